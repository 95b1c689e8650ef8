/*
 * Picks RTF templates for company declarations from a request XML and fills in their tags. A
 * lookup goes from the registration or change request element to a rovat of the general data, and
 * then to the Alrovat entries not marked as deleted. The Choose functions turn an entry's office
 * and the company form into a template name; an empty name means the entry gets no such
 * declaration, and the Has predicates and person lists rely on that. The Generate functions choose
 * the template again, so they need the entry and form the list was made with. Guarded readers turn
 * an exception into an empty or false result, while errors in loading a template reach the caller.
 */
#include "rtf/URTFGeneratorVK.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/URTFReplacer.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"

#include "framework/model/UTextUtils.h"
#include "platform/HungarianLocale.h"

#include <QCollator>

#include <algorithm>

using vk::xml::Node;

namespace {

// The choosers' rules, in one place. An empty office matches any non-empty one.
struct TOfficeRule
{
    // One form may have several rows, told apart by the office.
    TFirmTypeID Form;
    const char16_t *Office; // "VezetőTisztségviselő" (T2); nullptr: any non-empty
    const char16_t *Template;
};

// The rows of one form differ in office, so their order has no effect. Form 8 with "vezérigazgató"
// gives "10b_Gt23nyil", while "igazgatósági tag" gives "10_Gt23nyil" for both 8 and 9. A form
// without a row gives no template.
const TOfficeRule Gt23Rules[] = {
    {2, u"igazgatósági tag", u"02_Gt23nyil"},
    {2, u"igazgató elnök", u"02_Gt23nyilE"},
    {3, nullptr, u"03_Gt23nyil"},
    {4, nullptr, u"06_Gt23nyil"},
    {7, u"ügyvezető", u"09_Gt23nyil"},
    {8, u"vezérigazgató", u"10b_Gt23nyil"},
    {8, u"igazgatósági tag", u"10_Gt23nyil"},
    {9, u"igazgatósági tag", u"10_Gt23nyil"},
    {10, u"ügyvezető", u"11_Gt23nyil"},
};
// Not tied to a form: ChooseGt23Template returns it for a cégvezető before it looks at the table.
const char16_t *const Gt23ProcuratorTemplate = u"Gt23nyilC";

// Stricter than the Gt23 rows: forms 3 and 4 need exactly "ügyvezető" here. The names are stems,
// because a mandate with an end date adds a suffix; each row therefore stands for two templates,
// such as "03_Elfogadnyil" and "03_ElfogadnyilH".
const TOfficeRule AcceptanceRules[] = {
    {2, u"igazgatósági tag", u"02_Elfogadnyil"},
    {2, u"igazgató elnök", u"02_ElfogadnyilE"},
    {3, u"ügyvezető", u"03_Elfogadnyil"},
    {4, u"ügyvezető", u"06_Elfogadnyil"},
    {7, u"ügyvezető", u"09_Elfogadnyil"},
    {8, u"igazgatósági tag", u"10_Elfogadnyil"},
    {8, u"vezérigazgató", u"10b_Elfogadnyil"},
    {9, u"igazgatósági tag", u"10_Elfogadnyil"},
    {9, u"igazgatótanácsi tag", u"10c_Elfogadnyil"},
    {10, u"ügyvezető", u"11_Elfogadnyil"},
};
// Form 10 is not here, so a végelszámoló of that form is looked up in AcceptanceRules like other
// officers.
const TFirmTypeID LiquidatorForms[] = {2, 3, 4, 7, 8, 9, 11};
const char16_t *const LiquidatorTemplate = u"ElfogadnyilV";
// Consulted last, after the liquidator test and the table have given no name. This template never
// takes the fixed-term suffix.
const TFirmTypeID AcceptanceProcuratorForms[] = {3, 4, 7, 8, 9, 10};
const char16_t *const AcceptanceProcuratorTemplate = u"ElfogadnyilC";
// The suffix of a mandate with an end date.
const char16_t *const FixedTermSuffix = u"H";

// There is no office column: standing in the supervisors' rovat is enough, and the form alone
// decides.
struct TSupervisorRule
{
    TFirmTypeID Form;
    const char16_t *Template;
};
const TSupervisorRule SupervisorRules[] = {
    {2, u"02_ElfogadnyilFB"},
    {3, u"Elfogadnyil-FB"},
    {4, u"Elfogadnyil-FB"},
    {7, u"Elfogadnyil-FB"},
    {8, u"Elfogadnyil-FB"},
};

// The array is taken by reference so that its length is deduced; as a pointer it would have no
// std::end.
template <size_t N>
bool contains(const TFirmTypeID (&forms)[N], TFirmTypeID form)
{
    return std::find(std::begin(forms), std::end(forms), form) != std::end(forms);
}

// Gives the first row that fits both form and office, or an empty name. For form 2 and "igazgató
// elnök" the first row fails on the office, the search goes on, and the second gives
// "02_Gt23nyilE".
template <size_t N>
QString ruleTemplate(const TOfficeRule (&rules)[N], TFirmTypeID form, const QString &office)
{
    for (const TOfficeRule &rule : rules) {
        if (rule.Form != form)
            continue;
        // The office is compared exactly, with case and without trimming. A row with a null office
        // still refuses an empty one, so an entry that states no office gets no template.
        if (rule.Office ? office == QStringView(rule.Office) : !office.isEmpty())
            return QString::fromUtf16(rule.Template);
    }
    return {};
}

bool isBlank(const QString &text)
{
    return TrimSpacesAndControls(text).isEmpty();
}

// A null parent gives false, since VKChild and VKText carry a missing element through as empty
// text.
bool anyNonBlank(const Node &parent, std::initializer_list<QString> names)
{
    for (const QString &name : names) {
        if (!isBlank(VKText(VKChild(parent, name))))
            return true;
    }
    return false;
}

// The last current entry of a rovat of the general data.
Node lastCurrentEntry(const vk::xml::Document &XML, const QString &rovat)
{
    // When several entries are current, the later one in the document wins. With none the result
    // is a null node, which VKChild and VKPath accept, so callers need no check of their own.
    const QList<Node> entries = CurrentEntries(GeneralDataRovat(XML, rovat));
    return entries.isEmpty() ? Node() : entries.last();
}

// Guards a reader: a failed walk reads as empty.
template <typename F>
auto guarded(F &&f, decltype(f()) fallback = {}) -> decltype(f())
{
    // The default fallback is the value-initialised result: false for a predicate, an empty text
    // for a reader. The result type comes from the lambda, so its return statements must agree on
    // one type.
    try {
        return f();
    } catch (...) {
        return fallback;
    }
}

// A current entry of the rovat satisfies the test.
template <typename F>
bool anyCurrentEntry(const vk::xml::Document &XML, const QString &rovat, F &&test)
{
    // The guard stands around the whole loop, so an exception while testing one entry makes the
    // answer false without looking at the later ones.
    return guarded([&] {
        for (const Node &entry : CurrentEntries(GeneralDataRovat(XML, rovat))) {
            if (test(entry))
                return true;
        }
        return false;
    });
}

// The readers of names and addresses expect this inner element, not the entry. It is null when
// either level is missing.
Node personOf(const Node &entry)
{
    return VKPath(entry, {SVK_TermészetesSzemély, SVK_Személymutató});
}

bool hasPersonName(const Node &entry)
{
    return !isBlank(VKText(VKChild(personOf(entry), SVK_Név)));
}

// `which` selects one of the two office fields, SVK_Tisztségviselő or SVK_VezetőTisztségviselő.
// The text comes back untrimmed, and the rules compare it as it is.
QString officeText(const Node &entry, const QString &which)
{
    return VKText(VKPath(entry, {SVK_Tisztség, which}));
}

// Left unformatted because the choosers only ask whether it is empty; ReadOfficeHolder formats it
// for the document.
QString endDateText(const Node &entry)
{
    return VKText(VKPath(entry, {SVK_Jogviszony, SVK_Vége}));
}

// A template loaded and stamped with the program's version.
QString loadStamped(const QString &name)
{
    return StampRtfGenerator(LoadRtfTemplate(name), RtfFileVersion());
}

// Name, mother's name (dots when blank) and address of an officer.
void replaceOfficerTags(QString &rtf, const TOfficeHolder &holder, const TRtfTag &nameTag, const TRtfTag &motherTag)
{
    // The name tags are parameters because the supervisor papers use the FBtag pair and the other
    // declarations the cj pair. The address tags are common to both.
    ReplaceTag(rtf, nameTag, holder.Procurator.Name);
    const QString mother = holder.Procurator.MothersName;
    ReplaceTag(rtf, motherTag, isBlank(mother) ? RtfEmptyMothersName : mother);
    ReplaceSignatoryAddressTags(holder.Procurator.Address, rtf);
}

void replacePlaceAndDate(QString &rtf, const vk::xml::Document &XML)
{
    // The Kelt tag takes the place, not the date. The city may stay empty, while the date normally
    // falls back to today.
    ReplaceTag(rtf, RtfTag_Kelt, ReadSeatCity(XML));
    ReplaceTag(rtf, RtfTag_Dátum, ReadFoundingDocumentDate(XML));
}

// The generators get just an entry, so the document with the company's data is reached through it.
// An entry without a document throws, and no guard catches that here; the reference is valid only
// while the document lives.
const vk::xml::Document &ownerOf(const Node &entry)
{
    const vk::xml::Document *document = entry.ownerDocument();
    if (!document)
        throw vk::xml::XmlError(QStringLiteral("A személy eleme nem tartozik dokumentumhoz."));
    return *document;
}

// Shared by the three officer declarations. `mandate` decides whether the start and end dates are
// filled in; the Gt23 declaration passes false.
QString generateOfficerDeclaration(const QString &name, const Node &entry, const TLawyer &lawyer, bool mandate,
                                   const TRtfTag &nameTag, const TRtfTag &motherTag)
{
    const vk::xml::Document &XML = ownerOf(entry);
    QString rtf = loadStamped(name);
    const TOfficeHolder holder = ReadOfficeHolder(entry);
    replaceOfficerTags(rtf, holder, nameTag, motherTag);
    ReplaceTag(rtf, RtfTag_CégTeljesNeve, ReadCompanyName(XML));
    if (mandate) {
        // A mandate without a start date begins on the founding document's date, which is today if
        // the XML has none.
        ReplaceTag(rtf, RtfTag_JogviszonyKezdeteDátum,
                   holder.StartDate.isEmpty() ? ReadFoundingDocumentDate(XML) : holder.StartDate);
        // Empty for an open-ended mandate, whose template was chosen without the fixed-term
        // suffix.
        ReplaceTag(rtf, RtfTag_JogviszonyVégeDátum, holder.EndDate);
    }
    ReplaceLawyerTags(lawyer, rtf);
    replacePlaceAndDate(rtf, XML);
    return rtf;
}

} // namespace

// --- element lookup and rovats

Node VKChild(const Node &Parent, const QString &Name)
{
    // Null in gives null out, which lets VKPath and the readers walk a path without testing each
    // step.
    if (Parent.isNull() || !Parent.isElement())
        return {};
    const QString ns = Parent.namespaceURI();
    for (Node child = Parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        // Either form of the name will do, so a prefixed element is found by its local name too.
        if (child.localName() != Name && child.nodeName() != Name)
            continue;
        // The child must share its parent's namespace, ignoring case; a parent without one accepts
        // any. A child of the right name in another namespace is passed over and the search goes
        // on.
        if (ns.isEmpty() || child.namespaceURI().compare(ns, Qt::CaseInsensitive) == 0)
            return child;
    }
    return {};
}

// A missing step makes the node null and the remaining steps keep it null. An empty list returns
// the starting node.
Node VKPath(const Node &From, std::initializer_list<QString> Names)
{
    Node node = From;
    for (const QString &name : Names)
        node = VKChild(node, name);
    return node;
}

// A missing element and an empty one both read as empty, so callers can test just for isEmpty.
QString VKText(const Node &Node)
{
    return Node.isNull() ? QString() : Node.peekText();
}

// A registration request wins if both kinds are present; the result is null when neither is.
Node RequestElement(const vk::xml::Document &XML)
{
    const Node root = XML.documentElement();
    const Node registration = VKChild(root, SVK_CégbejegyzésiKérelem);
    return registration.isNull() ? VKChild(root, SVK_VáltozásbejegyzésiKérelem) : registration;
}

Node GeneralDataRovat(const vk::xml::Document &XML, const QString &Rovat)
{
    return VKPath(RequestElement(XML), {SVK_ÁltalánosAdatok, Rovat});
}

// The attribute must be present and read exactly "false". An entry without it does not count as
// current.
bool IsCurrentEntry(const Node &Node)
{
    return Node.isElement() && (Node.localName() == SVK_Alrovat || Node.nodeName() == SVK_Alrovat)
           && Node.hasAttribute(SVK_TörölveAttr) && Node.attribute(SVK_TörölveAttr) == QLatin1String("false");
}

// Looks at direct children only and keeps document order, which lastCurrentEntry depends on.
QList<Node> CurrentEntries(const Node &Rovat)
{
    QList<Node> entries;
    if (Rovat.isNull())
        return entries;
    for (Node child = Rovat.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (IsCurrentEntry(child))
            entries << child;
    }
    return entries;
}

// --- value readers

namespace {

// The rovat comes first. If it gives nothing but blanks, a change request falls back to the name
// on its Adatlap, while a registration request gives an empty text.
QString readName(const vk::xml::Document &XML, const QString &rovat)
{
    return guarded([&] {
        QString name = TrimSpacesAndControls(VKText(VKChild(lastCurrentEntry(XML, rovat), SVK_Név)));
        if (name.isEmpty() && IsChangeRequestXML(XML))
            name = VKText(VKPath(RequestElement(XML), {SVK_Adatlap, SVK_Név}));
        return name;
    });
}

} // namespace

QString ReadCompanyName(const vk::xml::Document &XML)
{
    return readName(XML, SVK_Cégnév);
}

QString ReadCompanyShortName(const vk::xml::Document &XML)
{
    return readName(XML, SVK_CégRövidNeve);
}

QString ReadSeatCity(const vk::xml::Document &XML)
{
    // The same order as in readName: the current seat entry first, then the Adatlap for a change
    // request only.
    return guarded([&] {
        QString city = TrimSpacesAndControls(
            VKText(VKPath(lastCurrentEntry(XML, SVK_CégSzékhelye), {SVK_TagoltCím, QStringLiteral("Hely")})));
        if (city.isEmpty() && IsChangeRequestXML(XML))
            city = VKText(VKPath(RequestElement(XML), {SVK_Adatlap, SVK_TagoltCím, QStringLiteral("Hely")}));
        return city;
    });
}

QString ReadFoundingDocumentDate(const vk::xml::Document &XML)
{
    // A date that is missing or formats to nothing becomes today. If the walk throws, the guard
    // gives an empty text instead.
    return guarded([&] {
        const QString date = FormatRtfDate(
            TrimSpacesAndControls(VKText(VKChild(lastCurrentEntry(XML, SVK_AlapítóOkiratKelte), SVK_OkiratDátuma))));
        return date.isEmpty() ? TodayDateText() : date;
    });
}

// Expects the number without hyphens. "0109123456" becomes "01-09123456" and then "01-09-123456";
// the second position, 5, already counts the first hyphen. Short input gets only the hyphens that
// have something after them: "01" stays as it is and "0109" gives "01-09".
QString HyphenateRegistrationNumber(const QString &Number)
{
    QString text = TrimSpacesAndControls(Number);
    if (text.size() > 2)
        text.insert(2, u'-');
    if (text.size() > 5)
        text.insert(5, u'-');
    return text;
}

QString ReadRegistrationNumber(const vk::xml::Document &XML)
{
    // A change request carries the number as an attribute of the request element, a registration
    // request as an element under its Adatlap.
    return guarded([&] {
        const Node request = RequestElement(XML);
        const QString stored = IsChangeRequestXML(XML)
                                   ? request.attribute(SVK_cégjegyzékszámAttr)
                                   : VKText(VKPath(request, {SVK_Adatlap, SVK_EljárásAdatai, SVK_Cégjegyzékszám}));
        return HyphenateRegistrationNumber(stored);
    });
}

QString ReadCompanyAddress(const vk::xml::Document &XML)
{
    return guarded([&] {
        // The address sits directly on the Adatlap of a change request, but one level deeper,
        // under the applicant's data, in a registration request.
        const Node sheet = VKChild(RequestElement(XML), SVK_Adatlap);
        const Node address = IsChangeRequestXML(XML) ? VKChild(sheet, SVK_TagoltCím)
                                                     : VKPath(sheet, {SVK_KérelmezőAdatai, SVK_TagoltCím});
        return address.isNull() ? QString() : RtfFrameworkServices().AddressToText(address);
    });
}

// The kind is read from the position in the tree: the address's parent is the entry and its
// grandparent the rovat. The node must therefore be the element in the document, not a detached
// copy. Any other rovat gives an empty text.
QString PropertyKindText(const Node &Address)
{
    return guarded([&] {
        const QString rovat = Address.parentElement().parentElement().localName();
        if (rovat == SVK_CégSzékhelye)
            return SVK_székhely;
        if (rovat == SVK_CégTelephelye)
            return SVK_telephely;
        if (rovat == SVK_CégFióktelepe)
            return SVK_fióktelep;
        return QString();
    });
}

// Needs a city and at least one finer part. A postcode or district does not count as one: Hely
// with Hsz passes, Hely with just Irsz does not.
bool HasCompleteHungarianAddress(const Node &Person)
{
    const Node home = VKChild(Person, SVK_Lakóhely);
    if (home.isNull())
        return false;
    const Node address = VKChild(home, SVK_TagoltCím);
    return !isBlank(VKText(VKChild(address, QStringLiteral("Hely"))))
           && anyNonBlank(address, {QStringLiteral("Terület"), QStringLiteral("Jelleg"), QStringLiteral("Hsz"),
                                    QStringLiteral("Épület"), QStringLiteral("Lépcsőház"), QStringLiteral("Szint"),
                                    QStringLiteral("Ajtó")});
}

// Needs a country and a city besides one further part, and here a postcode or district is enough
// for that part.
bool HasCompleteForeignAddress(const Node &Person)
{
    const Node home = VKChild(Person, SVK_KülföldiLakóhely);
    if (home.isNull())
        return false;
    const Node address = VKChild(home, SVK_TagoltCím);
    return !isBlank(VKText(VKChild(address, QStringLiteral("Ország"))))
           && !isBlank(VKText(VKChild(address, QStringLiteral("Hely"))))
           && anyNonBlank(address, {QStringLiteral("Irsz"), QStringLiteral("Ker"), QStringLiteral("Terület"),
                                    QStringLiteral("Jelleg"), QStringLiteral("Hsz"), QStringLiteral("Épület"),
                                    QStringLiteral("Lépcsőház"), QStringLiteral("Szint"), QStringLiteral("Ajtó")});
}

TOfficeHolder ReadOfficeHolder(const Node &Entry)
{
    TOfficeHolder holder;
    const Node person = personOf(Entry);
    // The foreign address is used only when it is complete and the Hungarian one is not. If
    // neither is complete, whatever the Hungarian one holds is read.
    const bool hungarian = HasCompleteHungarianAddress(person) || !HasCompleteForeignAddress(person);
    TProcurator &p = holder.Procurator;
    p.Name = VKText(VKChild(person, SVK_Név));
    p.MothersName = VKText(VKChild(person, SVK_AnyjaNeve));
    const Node address =
        VKPath(person, {hungarian ? SVK_Lakóhely : SVK_KülföldiLakóhely, SVK_TagoltCím});
    auto part = [&](const char16_t *name) { return VKText(VKChild(address, QString::fromUtf16(name))); };
    // Country stays at its default for a Hungarian address.
    if (!hungarian)
        p.Address.Country = part(u"Ország");
    p.Address.ZipNo = part(u"Irsz");
    p.Address.City = part(u"Hely");
    p.Address.PublicPlaceName = part(u"Terület");
    p.Address.PublicPlaceType = part(u"Jelleg");
    p.Address.HouseNo = part(u"Hsz");
    p.Address.Building = part(u"Épület");
    p.Address.Level = part(u"Szint");
    p.Address.Door = part(u"Ajtó");
    p.Address.District = part(u"Ker");
    p.Address.Staircase = part(u"Lépcsőház");
    holder.StartDate = FormatRtfDate(VKText(VKPath(Entry, {SVK_Jogviszony, SVK_Kezdete})));
    holder.EndDate = FormatRtfDate(endDateText(Entry));
    return holder;
}

// --- predicates

bool IsRegistrationRequestXML(const vk::xml::Document &XML)
{
    return guarded([&] { return !VKChild(XML.documentElement(), SVK_CégbejegyzésiKérelem).isNull(); });
}

bool IsChangeRequestXML(const vk::xml::Document &XML)
{
    return guarded([&] { return !VKChild(XML.documentElement(), SVK_VáltozásbejegyzésiKérelem).isNull(); });
}

bool IsContractTemplateRequest(const vk::xml::Document &XML)
{
    return guarded([&] {
        // The text must be exactly the value of SVK_igen; a missing element counts as no.
        return VKText(VKPath(RequestElement(XML), {SVK_Adatlap, SVK_EljárásAdatai, SVK_Szerződésminta})) == SVK_igen;
    });
}

bool HasRepresentatives(const vk::xml::Document &XML)
{
    return anyCurrentEntry(XML, SVK_KépviseletreJogosultak, hasPersonName);
}

// Asks for more than hasPersonName: the mother's name and a complete address of either kind are
// needed as well.
bool IsSignatureCandidate(const Node &Entry)
{
    const Node person = personOf(Entry);
    return !isBlank(VKText(VKChild(person, SVK_Név))) && !isBlank(VKText(VKChild(person, SVK_AnyjaNeve)))
           && (HasCompleteHungarianAddress(person) || HasCompleteForeignAddress(person));
}

bool HasSignatureTemplateCandidate(const vk::xml::Document &XML)
{
    return anyCurrentEntry(XML, SVK_KépviseletreJogosultak, IsSignatureCandidate);
}

bool HasPropertyAddresses(const vk::xml::Document &XML)
{
    // One city in any of the three rovats is enough. Each rovat has its own guard, so a failed
    // walk in one still leaves the others to be tested.
    for (const QString &rovat : {SVK_CégSzékhelye, SVK_CégTelephelye, SVK_CégFióktelepe}) {
        if (anyCurrentEntry(XML, rovat, [](const Node &entry) {
                return !isBlank(VKText(VKPath(entry, {SVK_TagoltCím, QStringLiteral("Hely")})));
            }))
            return true;
    }
    return false;
}

bool HasGt23Candidates(const vk::xml::Document &XML, TFirmTypeID Form)
{
    // Asks the chooser the generator uses, so a true answer means at least one named entry has a
    // template for this form.
    return anyCurrentEntry(XML, SVK_KépviseletreJogosultak, [&](const Node &entry) {
        return hasPersonName(entry) && !ChooseGt23Template(entry, Form).isEmpty();
    });
}

bool HasAcceptanceCandidates(const vk::xml::Document &XML, TFirmTypeID Form)
{
    return anyCurrentEntry(XML, SVK_KépviseletreJogosultak, [&](const Node &entry) {
        return hasPersonName(entry) && !ChooseAcceptanceTemplate(entry, Form).isEmpty();
    });
}

bool HasSupervisorCandidates(const vk::xml::Document &XML, TFirmTypeID Form)
{
    return anyCurrentEntry(XML, SVK_FelügyelőbizottságiTagok, [&](const Node &entry) {
        return hasPersonName(entry) && !ChooseSupervisorTemplate(entry, Form).isEmpty();
    });
}

// --- template choice

QString ChooseGt23Template(const Node &Entry, TFirmTypeID Form)
{
    return guarded([&] {
        // Tested before the table, so a cégvezető gets this template even for a form that has no
        // row.
        if (officeText(Entry, SVK_Tisztségviselő) == SVK_cégvezető)
            return QString::fromUtf16(Gt23ProcuratorTemplate);
        return ruleTemplate(Gt23Rules, Form, officeText(Entry, SVK_VezetőTisztségviselő));
    });
}

QString ChooseAcceptanceTemplate(const Node &Entry, TFirmTypeID Form)
{
    return guarded([&] {
        const QString t1 = officeText(Entry, SVK_Tisztségviselő);
        QString name;
        // A végelszámoló of a listed form takes precedence over whatever VezetőTisztségviselő
        // says; everyone else goes through the table.
        if (t1 == SVK_végelszámoló && contains(LiquidatorForms, Form))
            name = QString::fromUtf16(LiquidatorTemplate);
        else
            name = ruleTemplate(AcceptanceRules, Form, officeText(Entry, SVK_VezetőTisztségviselő));
        if (!name.isEmpty()) {
            // With form 3 and "ügyvezető" an end date turns "03_Elfogadnyil" into
            // "03_ElfogadnyilH"; the liquidator template becomes "ElfogadnyilVH" in the same way.
            if (!endDateText(Entry).isEmpty())
                name += QString::fromUtf16(FixedTermSuffix);
            return name;
        }
        // Reached only when the steps above gave no name, so a cégvezető whose
        // VezetőTisztségviselő fits a row gets that row's template.
        if (contains(AcceptanceProcuratorForms, Form) && t1 == SVK_cégvezető)
            return QString::fromUtf16(AcceptanceProcuratorTemplate);
        return QString();
    });
}

QString ChooseSupervisorTemplate(const Node &Entry, TFirmTypeID Form)
{
    return guarded([&] {
        // The first row of the form decides. Form 7 with an end date gives "Elfogadnyil-FBH", form
        // 2 without one "02_ElfogadnyilFB".
        for (const TSupervisorRule &rule : SupervisorRules) {
            if (rule.Form == Form) {
                QString name = QString::fromUtf16(rule.Template);
                if (!endDateText(Entry).isEmpty())
                    name += QString::fromUtf16(FixedTermSuffix);
                return name;
            }
        }
        return QString();
    });
}

QString ChooseSpecimenSignatureTemplate(const vk::xml::Document &XML)
{
    const bool contract = IsContractTemplateRequest(XML);
    // A document that is not a registration request gets the modification templates, even if it is
    // not a change request either.
    if (IsRegistrationRequestXML(XML))
        return contract ? SVK_aminta_szminta_alapitas : SVK_aminta;
    return contract ? SVK_aminta_szminta_modositas : SVK_aminta_modositas;
}

// --- generators

QString GenerateGt23Declaration(const Node &Entry, TFirmTypeID Form, const TLawyer &Lawyer)
{
    // The entry must be one the chooser accepts for this form; otherwise an empty name goes on to
    // LoadRtfTemplate.
    return generateOfficerDeclaration(ChooseGt23Template(Entry, Form), Entry, Lawyer, false, RtfTag_cjNeve,
                                      RtfTag_cjAnyjaNeve);
}

QString GenerateAcceptanceDeclaration(const Node &Entry, TFirmTypeID Form, const TLawyer &Lawyer)
{
    return generateOfficerDeclaration(ChooseAcceptanceTemplate(Entry, Form), Entry, Lawyer, true, RtfTag_cjNeve,
                                      RtfTag_cjAnyjaNeve);
}

QString GenerateSupervisorAcceptance(const Node &Entry, TFirmTypeID Form, const TLawyer &Lawyer)
{
    return generateOfficerDeclaration(ChooseSupervisorTemplate(Entry, Form), Entry, Lawyer, true, RtfTag_FBtagNeve,
                                      RtfTag_FBtagAnyjaNeve);
}

QString GenerateSpecimenSignature(const vk::xml::Document &XML, const TProcurator &Procurator, const TLawyer &Lawyer)
{
    // The person is passed in as data rather than as an entry, so the document has to come
    // separately for the company name, place and date.
    QString rtf = loadStamped(ChooseSpecimenSignatureTemplate(XML));
    ReplaceSignatoryTags(Procurator, rtf);
    ReplaceTag(rtf, RtfTag_CégTeljesNeve, ReadCompanyName(XML));
    ReplaceLawyerTags(Lawyer, rtf);
    replacePlaceAndDate(rtf, XML);
    return rtf;
}

QString GeneratePropertyUseDeclaration(const vk::xml::Document &XML, const QString &RepresentativeName,
                                       const Node &Property, const TLawyer &Lawyer)
{
    // One template serves every kind of property; the kind is written in through a tag. Property
    // must still hang in its rovat, because PropertyKindText looks at its ancestors.
    QString rtf = loadStamped(SVK_ingatlanhasznalati_nyilatkozat);
    ReplaceTag(rtf, RtfTag_CégTeljesNeve, ReadCompanyName(XML));
    ReplaceTag(rtf, RtfTag_Cégjegyzékszám, ReadRegistrationNumber(XML));
    ReplaceTag(rtf, RtfTag_KépviseletreJogosultNeve, TrimSpacesAndControls(RepresentativeName));
    ReplaceTag(rtf, RtfTag_CégCíme, ReadCompanyAddress(XML));
    ReplaceTag(rtf, RtfTag_IngatlanCíme,
               Property.isNull() ? QString() : RtfFrameworkServices().AddressToText(Property));
    ReplaceTag(rtf, RtfTag_IngatlanTípusa, PropertyKindText(Property));
    ReplaceTag(rtf, RtfTag_CégRövidNeve, ReadCompanyShortName(XML));
    replacePlaceAndDate(rtf, XML);
    ReplaceLawyerTags(Lawyer, rtf);
    return rtf;
}

// --- the persons a declaration dialog offers

QString DeclarationRovat(TDeclarationKind Kind)
{
    // Gt23 and acceptance declarations draw on the same rovat and differ just in their choosers.
    return Kind == TDeclarationKind::Supervisor ? SVK_FelügyelőbizottságiTagok : SVK_KépviseletreJogosultak;
}

QString ChooseDeclarationTemplate(TDeclarationKind Kind, const Node &Entry, TFirmTypeID Form)
{
    switch (Kind) {
    case TDeclarationKind::Gt23:
        return ChooseGt23Template(Entry, Form);
    case TDeclarationKind::Acceptance:
        return ChooseAcceptanceTemplate(Entry, Form);
    case TDeclarationKind::Supervisor:
        return ChooseSupervisorTemplate(Entry, Form);
    }
    return {};
}

QString GenerateDeclaration(TDeclarationKind Kind, const Node &Entry, TFirmTypeID Form, const TLawyer &Lawyer)
{
    // Kind and Form must be those the person was listed with, since the template is chosen anew
    // from them.
    switch (Kind) {
    case TDeclarationKind::Gt23:
        return GenerateGt23Declaration(Entry, Form, Lawyer);
    case TDeclarationKind::Acceptance:
        return GenerateAcceptanceDeclaration(Entry, Form, Lawyer);
    case TDeclarationKind::Supervisor:
        return GenerateSupervisorAcceptance(Entry, Form, Lawyer);
    }
    return {};
}

// The list is taken by value, so trimming does not touch the caller's items. Persons whose
// description is blank are dropped.
QList<TDeclarationPerson> SortedUniquePersons(QList<TDeclarationPerson> Persons)
{
    QCollator collator{vk::hungarianLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<TDeclarationPerson> out;
    for (TDeclarationPerson &person : Persons) {
        person.Description = TrimSpacesAndControls(person.Description);
        if (person.Description.isEmpty())
            continue;
        // Duplicates are found by exact text after trimming, and the first one keeps its node.
        // "Person A", "Person A " and "PERSON A" leave two items.
        const bool listed = std::any_of(out.cbegin(), out.cend(), [&](const TDeclarationPerson &p) {
            return p.Description == person.Description;
        });
        if (!listed)
            out << person;
    }
    std::stable_sort(out.begin(), out.end(), [&](const TDeclarationPerson &a, const TDeclarationPerson &b) {
        const int order = collator.compare(a.Description, b.Description);
        // Texts that differ only in case are equal to the collator, so plain comparison settles
        // them: "PERSON A" comes before "Person A".
        return order != 0 ? order < 0 : a.Description < b.Description;
    });
    return out;
}

QList<TDeclarationPerson> DeclarationPersons(const vk::xml::Document &XML, TDeclarationKind Kind, TFirmTypeID Form)
{
    QList<TDeclarationPerson> persons;
    for (const Node &entry : CurrentEntries(GeneralDataRovat(XML, DeclarationRovat(Kind)))) {
        // Leaves out entries for which no template exists, so a listed person can be generated
        // with the same Kind and Form.
        if (ChooseDeclarationTemplate(Kind, entry, Form).isEmpty())
            continue;
        // The whole entry is kept, because the generators read the office and the mandate from it
        // as well as the person.
        persons << TDeclarationPerson{PersonDescription(personOf(entry)), entry};
    }
    return SortedUniquePersons(persons);
}

QList<TDeclarationPerson> SignatureCandidates(const vk::xml::Document &XML)
{
    QList<TDeclarationPerson> persons;
    for (const Node &entry : CurrentEntries(GeneralDataRovat(XML, SVK_KépviseletreJogosultak))) {
        // The node kept here is the natural person element, not the entry as in
        // DeclarationPersons. ReadOfficeHolder and the choosers cannot work from it, as they look
        // for that element or the office below an entry.
        if (IsSignatureCandidate(entry))
            persons << TDeclarationPerson{PersonDescription(personOf(entry)), VKChild(entry, SVK_TermészetesSzemély)};
    }
    return SortedUniquePersons(persons);
}

// SVK_Tisztségviselő decides when it is filled: a cégvezető or végelszámoló is returned, any other
// value gives an empty text. SVK_VezetőTisztségviselő is read only when the first field is empty.
QString OfficeNameOf(const Node &Entry)
{
    const Node office = VKChild(Entry, SVK_Tisztség);
    if (office.isNull())
        return {};
    const QString t1 = VKText(VKChild(office, SVK_Tisztségviselő));
    if (t1.isEmpty())
        return VKText(VKChild(office, SVK_VezetőTisztségviselő));
    if (t1 == SVK_cégvezető || t1 == SVK_végelszámoló)
        return t1;
    return {};
}

QString JoinDeclarations(const QStringList &Declarations)
{
    QString document;
    for (const QString &declaration : Declarations)
        document = document.isEmpty() ? declaration : AppendRtfPage(document, declaration);
    return document;
}
