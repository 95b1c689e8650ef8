/*
 * Fills court-form requests with sample data in two ways. The all-fields way goes round the rovats
 * and puts a text into the leaves it finds, chosen by element name; the realistic way writes
 * chosen paths through TRealisticFiller, with people, addresses and activities derived from a
 * running number. GenerateRequest makes a new document and picks the filler by the request's type,
 * while the other two entry points fill a registration the caller already has. Nothing is random,
 * so the same arguments lead to the same choices.
 */
#include "URequestSamples.h"

#include "UChoiceTexts.h"

#include "Uvk4XMLRequests.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4TEAORList.h"

#include "platform/xml/Dom.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <iterator>
#include <optional>

using namespace Uvk4XMLGenerator;

namespace URequestSamples {

namespace {

// Plausible texts for the leaves of generated entries, by element name.
struct TSample
{
    // Compared with the element's local name as a whole, case included.
    const char16_t *Element;
    const char16_t *Text;
};
constexpr TSample CSamples[] = {
    {u"Irsz", u"1011"},           {u"Hely", u"Budapest"},      {u"Terület", u"Fő"},
    {u"Jelleg", u"utca"},         {u"Hsz", u"1"},              {u"Pénznem", u"HUF"},
    {u"Összeg", u"3000000"},      {u"Darab", u"10"},           {u"Névérték", u"100000"},
    {u"TEÁOR25", u"6210"},        {u"MérlegfordulónapHónap", u"12"}, {u"MérlegfordulónapNap", u"31"},
};

// The elements whose pages offer a choice, with the text of one choice: what
// a user who ticks it writes (as a rule the option's caption).
constexpr TSample CChoices[] = {
    {u"SzavazatiJogMértéke", CVotingRightOver50},
    {u"Anyavállalat", CConsolidatingParent},
    {u"Leányvállalat", CConsolidatedSubsidiary},
    {u"KépviseletMódja", u"önálló"},
    {u"Korlátozás", u"nem"},
    {u"RtÜgyvezetésTípusa", u"igazgatóság"},
    {u"Típus", u"igazgatóság"},
    {u"VízgazdálkodásiTársulatTípus", u"Vízitársulat"},
    {u"ZálogjogosultVagyBizományos", u"zálogjogosult"},
    {u"EgyéniCégTagja", u"Az egyéni cég tagja a cégtulajdonos"},
    {u"VezetőTisztségviselő", u"ügyvezető"},
    {u"Tisztségviselő", u"cégvezető"},
    {u"Nyelv", u"angol"},
    // Yes-or-no boxes.
    {u"BizalmiVagyonkezelő", u"nem"},
    {u"CímpéldányCsatolva", u"igen"},
    {u"Fennmarad", u"igen"},
    {u"KözvetlenKözleményAHonlapon", u"nem"},
    {u"KözösKépviselő", u"nem"},
    {u"MeghatározóAláíró", u"nem"},
    {u"MunkavállalóKüldött", u"nem"},
    {u"TovábbiakbanNemEgyszerűsített", u"nem"},
};

// Returns the first match, or nullopt when the name isn't listed, so that the caller can tell a
// missing entry from a text and try the next table.
std::optional<QString> Lookup(const auto &Table, const QString &Element)
{
    for (const TSample &sample : Table)
        if (Element == QString::fromUtf16(sample.Element))
            return QString::fromUtf16(sample.Text);
    return std::nullopt;
}

QString SampleFor(const QString &Element, int Number)
{
    // The order matters: a listed choice wins over a sample, and both win over the date pattern
    // and the numbered text, which would otherwise be written into elements that expect one of a
    // few values.
    if (std::optional<QString> choice = Lookup(CChoices, Element))
        return *choice;
    if (std::optional<QString> sample = Lookup(CSamples, Element))
        return *sample;
    // Matches the end of the name, so one pattern covers many date elements. The day stays within
    // 1 to 28: Number 30 gives 1 + 30 % 28 = 3, hence "2020-01-03".
    static const QRegularExpression date(QStringLiteral("(Időpontja|Dátuma|Ideje|Kelte|Kezdete|Vége|SzületésiIdő)$"));
    if (date.match(Element).hasMatch())
        return QStringLiteral("2020-01-%1").arg(1 + Number % 28, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Teszt %1 %2").arg(Element).arg(Number);
}

// Parts left empty in generated entries: organisations (an entry holds a
// person or nothing), agents and representatives, foreign data and the
// identifiers whose check digits a sample text would not pass.
constexpr const char16_t *CLeftEmpty[] = {
    u"Cégmutató", u"KézbesítésiMegbízott", u"KiskorúKépviselője", u"KülföldiLakóhely", u"Ország",
    u"KülföldiAdóazonosítóJel", u"NincsAdóazonosítóJel", u"AdóazonosítóJel", u"EUID", u"NincsEUID",
    u"Cégjegyzékszám", u"KülföldiNyilvántartásiSzám", u"KülföldiNyilvántartóHatóságNeve", u"Zálogjogosult",
    u"TőkeegyesítőJogutódlásTípus", u"Kerület", u"Épület", u"Lépcsőház", u"Szint", u"Ajtó", u"E-mail",
};

// A match makes FillLeaves pass over the element with all that lies below it, not just its own
// text.
bool LeftEmpty(const QString &Element)
{
    for (const char16_t *name : CLeftEmpty)
        if (Element == QString::fromUtf16(name))
            return true;
    return false;
}

// Fills the text leaves below Element with samples.
void FillLeaves(TvkDocument &Document, const vk::xml::Node &Element, int Number)
{
    // Only nodes already in the tree are visited; places that the model makes on first request
    // stay out unless something has asked for them.
    for (vk::xml::Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement() || LeftEmpty(child.localName()))
            continue;
        TvkNodeHandler *handler = Document.GetHandler(child);
        if (!handler)
            continue;
        // An element with element children is descended into. A leaf gets a text only when its
        // handler has no default value, so the model's own defaults are kept.
        if (child.hasChildren() && !child.isTextElement())
            FillLeaves(Document, child, Number);
        else if (handler->GetDefaultValue().isEmpty())
            handler->SetXMLNodeText(SampleFor(child.localName(), Number));
    }
}

QList<TRovat *> RepeatableRovats(TÁltalánosAdatokBase *General, TCégformátólFüggőAdatok *FirmData)
{
    QList<TRovat *> rovats;
    // General rovats without an entry class are left out, since the caller works on entries; those
    // of the company form are all taken.
    for (TRovat *rovat : General->GetRovatok())
        if (rovat->GetAlrovatClass())
            rovats << rovat;
    for (TRovat *rovat : FirmData->GetRovatok())
        rovats << rovat;
    return rovats;
}


// Every entry filled: what the request holds at most, states mixed.
void FillAllFields(TvkDocument &Document, TÁltalánosAdatokBase *General, TCégformátólFüggőAdatok *FirmData, int Count)
{
    // Entries are dealt out in turn. With 10 rovats and a Count of 25, numbers 0 to 9 fill the
    // first entries, 10 to 19 add a second one to each, and 20 to 24 add a third to the first
    // five. The emptiness test in the loop also keeps the remainder from dividing by zero.
    const QList<TRovat *> rovats = RepeatableRovats(General, FirmData);
    for (int made = 0; made < Count && !rovats.isEmpty(); ++made) {
        TRovat *rovat = rovats.at(made % rovats.size());
        // The first round fills the entry every rovat starts with.
        if (made >= rovats.size())
            rovat->ContinueLastAlrovat();
        FillLeaves(Document, rovat->GetAlrovatok().last()->GetXMLNode(), made);
    }
}

} // namespace

// Request must belong to Document, because the handlers of its nodes are looked up there.
void GenerateAllFields(TvkDocument &Document, TCégbejegyzésiKérelem *Request, int Count)
{
    FillAllFields(Document, Request->ÁltalánosAdatok, Request->CégformátólFüggőAdatok, Count);
}

namespace {

// --- a realistic request ------------------------------------------------------------
//
// What a large company's request holds: the data sheet and the mandatory rovats
// filled once, then many members, activities, representatives and sites, each
// a resident natural person or a plain address. Optional blocks (a minor's
// representative, a service agent, pledges) appear on a few entries only.

constexpr const char16_t *CFamilyNames[] = {u"Kovács", u"Szabó", u"Tóth", u"Nagy", u"Horváth", u"Kiss",
                                            u"Molnár", u"Varga", u"Farkas", u"Balogh", u"Papp", u"Lakatos"};
constexpr const char16_t *CGivenNames[] = {u"Anna", u"Péter", u"Katalin", u"László", u"Éva", u"Zoltán",
                                           u"Mária", u"István", u"Judit", u"Gábor", u"Erzsébet", u"Tamás"};
// Postcode and town stand in pairs so that Address can take both with one index and they always
// agree.
constexpr const char16_t *CTowns[][2] = {{u"1052", u"Budapest"}, {u"6720", u"Szeged"}, {u"4025", u"Debrecen"},
                                         {u"7621", u"Pécs"},     {u"9021", u"Győr"},   {u"3525", u"Miskolc"}};
constexpr const char16_t *CStreets[] = {u"Kossuth Lajos", u"Petőfi Sándor", u"Rákóczi", u"Dózsa György",
                                        u"Széchenyi", u"Ady Endre", u"Arany János", u"Bartók Béla"};

// Wraps round at the end of the list, so callers may pass a running number of any size: 14 in a
// list of twelve gives index 2.
QString Pick(const auto &List, int Number)
{
    return QString::fromUtf16(List[static_cast<size_t>(Number) % std::size(List)]);
}

QString PersonName(int Number)
{
    // The given name moves one step further every seven numbers. Numbers 0 and 12 share the family
    // name at index 0 but take the given names at 0 and 1 (12 / 7 + 12 = 13, 13 % 12 = 1), so full
    // names don't repeat every twelve.
    return Pick(CFamilyNames, Number) + QLatin1Char(' ') + Pick(CGivenNames, Number / 7 + Number);
}

// Between 1950 and 2004, and the matching tax identifier.
QDate BirthDate(int Number)
{
    // The multiplier spreads neighbouring numbers over the years, and the remainder keeps the date
    // from 1950-01-01 to 2004-10-03. Number 3 gives 23757 % 20000 = 3757 days, which is
    // 1960-04-15.
    return QDate(1950, 1, 1).addDays((Number * 7919) % 20000);
}

QString TaxIdentifier(const QDate &BirthDate, int Number)
{
    // The first nine digits: an 8, the days from 1867-01-01 to the birth date in five places, and
    // a three-digit serial. For 1950-01-01 and Number 0 that is 30315 days, so "830315000".
    QString digits = QStringLiteral("8%1%2")
                         .arg(QDate(1867, 1, 1).daysTo(BirthDate), 5, 10, QLatin1Char('0'))
                         .arg(Number % 1000, 3, 10, QLatin1Char('0'));
    for (int serial = 0;; ++serial) {
        int sum = 0;
        // Each digit is weighted by its place, 1 to 9. "830315000" sums to 8 + 6 + 0 + 12 + 5 + 30
        // = 61, and 61 % 11 = 6 becomes the tenth digit: "8303150006".
        for (int i = 1; i <= 9; ++i)
            sum += i * digits.at(i - 1).digitValue();
        if (sum % 11 < 10)
            return digits + QString::number(sum % 11);
        // A remainder of 10 has no check digit: take the next serial.
        digits.replace(6, 3, QStringLiteral("%1").arg((Number + serial + 1) % 1000, 3, 10, QLatin1Char('0')));
    }
}

// The activity codes of the reference list, found once.
const QStringList &ActivityCodes()
{
    // The list is built on the first call and kept for the rest of the run, since it takes a
    // lookup for each number from 100 to 9999. The numbers are padded to four digits, so 111 is
    // looked up as "0111".
    static const QStringList codes = [] {
        QStringList found;
        for (int code = 100; code < 10000; ++code) {
            const QString text = QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0'));
            if (TTEAORList::TEAORExists(text))
                found << text;
        }
        return found;
    }();
    return codes;
}

// Writes sample values into a request by path. A place that a company form doesn't have is skipped
// silently, which lets the same calls serve different forms and request kinds.
class TRealisticFiller
{
public:
    explicit TRealisticFiller(TvkDocument &Document) : FDocument(Document) {}

    // The element at the slash-separated Path of local names below Element, or null.
    static vk::xml::Node At(vk::xml::Node Element, const QString &Path)
    {
        // Goes down one name at a time and stops at the first that is missing. An empty path gives
        // back Element itself, and a null Element stays null, so results can be passed on without
        // a test.
        for (const QString &name : Path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (Element.isNull())
                break;
            Element = Element.findChild(name);
        }
        return Element;
    }

    void Put(const vk::xml::Node &Element, const QString &Path, const QString &Value)
    {
        const vk::xml::Node node = At(Element, Path);
        if (node.isNull())
            return;
        // The text is set through the model's handler and not on the node itself; a node without a
        // handler is left alone.
        if (TvkNodeHandler *handler = FDocument.GetHandler(node))
            handler->SetXMLNodeText(Value);
    }

    void Address(const vk::xml::Node &TagoltCím, int Number)
    {
        if (TagoltCím.isNull())
            return;
        // Number 7 takes town 7 % 6 = 1, street 7 / 3 = 2 and house number 8. Dividing by three
        // makes the street change more slowly than the town, so the pairs vary.
        const auto &town = CTowns[static_cast<size_t>(Number) % std::size(CTowns)];
        Put(TagoltCím, QStringLiteral("Irsz"), QString::fromUtf16(town[0]));
        Put(TagoltCím, QStringLiteral("Hely"), QString::fromUtf16(town[1]));
        Put(TagoltCím, QStringLiteral("Terület"), Pick(CStreets, Number / 3));
        Put(TagoltCím, QStringLiteral("Jelleg"), QStringLiteral("utca"));
        Put(TagoltCím, QStringLiteral("Hsz"), QString::number(1 + Number % 120));
    }

    // A resident natural person with a Hungarian tax identifier.
    void Person(const vk::xml::Node &Személymutató, int Number)
    {
        if (Személymutató.isNull())
            return;
        // The same date goes into the birth date and the tax identifier, whose digits encode it;
        // setting one without the other would make them disagree.
        const QDate born = BirthDate(Number);
        Put(Személymutató, QStringLiteral("Név"), PersonName(Number));
        Put(Személymutató, QStringLiteral("SzületésiIdő"), born.toString(Qt::ISODate));
        // The shift by 5 gives the mother another name than the person.
        Put(Személymutató, QStringLiteral("AnyjaNeve"), PersonName(Number + 5));
        Put(Személymutató, QStringLiteral("AdóazonosítóJel"), TaxIdentifier(born, Number));
        Address(At(Személymutató, QStringLiteral("Lakóhely/TagoltCím")), Number);
    }

    void NaturalPerson(const vk::xml::Node &Entry, int Number)
    {
        Person(At(Entry, QStringLiteral("TermészetesSzemély/Személymutató")), Number);
    }

    // A member under age, with the parent who represents them.
    void Minor(const vk::xml::Node &Entry, int Number)
    {
        // Expects NaturalPerson to have filled the entry with the same Number: only the birth date
        // and the identifier derived from it are replaced here, while the name, the mother's name
        // and the address stay.
        const vk::xml::Node person = At(Entry, QStringLiteral("TermészetesSzemély"));
        // The representatives' places are made when first asked for.
        if (auto *handler = dynamic_cast<TTermészetesSzemély *>(FDocument.GetHandler(person)))
            (void)handler->KiskorúKépviselője.get();
        const vk::xml::Node minor = At(person, QStringLiteral("Személymutató"));
        // A fixed range from 2012-01-01 to 2017-06-22, not counted from today's date.
        const QDate born = QDate(2012, 1, 1).addDays(Number % 2000);
        Put(minor, QStringLiteral("SzületésiIdő"), born.toString(Qt::ISODate));
        Put(minor, QStringLiteral("AdóazonosítóJel"), TaxIdentifier(born, Number));
        // Both parents represent the minor.
        int parentNumber = Number + 3;
        // The numbers start 3 after the minor's and rise by 2 with every sibling node, matching or
        // not, so each parent becomes a different person.
        for (vk::xml::Node parent = At(person, QStringLiteral("KiskorúKépviselője")).firstChild(); !parent.isNull();
             parent = parent.nextSibling(), parentNumber += 2) {
            if (!parent.isElementNamed(u"KépviselőAdatai"))
                continue;
            const QDate parentBorn = BirthDate(parentNumber);
            Put(parent, QStringLiteral("Név"), PersonName(parentNumber));
            Put(parent, QStringLiteral("SzületésiIdő"), parentBorn.toString(Qt::ISODate));
            Put(parent, QStringLiteral("AnyjaNeve"), PersonName(parentNumber + 5));
            Put(parent, QStringLiteral("AdóazonosítóJel"), TaxIdentifier(parentBorn, parentNumber));
            // Uses the minor's Number, not the parent's, so that the parents live at the child's
            // address.
            Address(At(parent, QStringLiteral("Lakóhely/TagoltCím")), Number);
        }
    }

    void ServiceAgent(const vk::xml::Node &Entry, int Number)
    {
        // The agent's place is made when first asked for.
        if (auto *handler = dynamic_cast<TTermészetesSzemély *>(
                FDocument.GetHandler(At(Entry, QStringLiteral("TermészetesSzemély")))))
            (void)handler->KézbesítésiMegbízott.get();
        // The agent's place has to be requested before this path is looked up, or At would find
        // nothing and the agent would stay empty. The shift by 11 makes the agent someone other
        // than the person represented.
        Person(At(Entry, QStringLiteral("TermészetesSzemély/KézbesítésiMegbízott/Személymutató")), Number + 11);
    }

    void Pledge(const vk::xml::Node &Entry, int Number)
    {
        // The two sides of the pledge are numbered 17 apart, so they are different people.
        Person(At(Entry, QStringLiteral("Zálogkötelezett/TermészetesSzemély/Személymutató")), Number);
        Put(Entry, QStringLiteral("Zálogjogosult/ZálogjogosultVagyBizományos"), QStringLiteral("zálogjogosult"));
        Person(At(Entry, QStringLiteral("Zálogjogosult/TermészetesSzemély/Személymutató")), Number + 17);
        Put(Entry, QStringLiteral("Összeg"), QStringLiteral("500000"));
        Put(Entry, QStringLiteral("Pénznem"), QStringLiteral("HUF"));
    }

    void Activity(const vk::xml::Node &Entry, int Number)
    {
        const QStringList &codes = ActivityCodes();
        if (codes.isEmpty())
            return;
        const QString code = codes.at(Number % codes.size());
        // Code and description come from the same list entry and therefore match. Once the codes
        // run out, the remainder starts again from the first.
        Put(Entry, QStringLiteral("TEÁOR25"), code);
        Put(Entry, QStringLiteral("TevékenységiKörMegnevezés"), TTEAORList::TextFromTEAOR(code));
    }

private:
    // Held by reference, so the document must outlive the filler.
    TvkDocument &FDocument;
};

} // namespace

namespace {

// The applicant's and the lawyer's data on a data sheet.
void FillSheetParties(TRealisticFiller &Fill, const vk::xml::Node &Sheet)
{
    // Shared by registration and change; a reservation fills the lawyer's part by itself, as it
    // sets no applicant.
    Fill.Put(Sheet, QStringLiteral("KérelmezőAdatai/Név"), QStringLiteral("Példa Kereskedelmi Kft."));
    Fill.Address(TRealisticFiller::At(Sheet, QStringLiteral("KérelmezőAdatai/TagoltCím")), 1);
    Fill.Put(Sheet, QStringLiteral("JogiKépviselőAdatai/Név"), QStringLiteral("dr. Kovács Péter ügyvéd"));
    Fill.Address(TRealisticFiller::At(Sheet, QStringLiteral("JogiKépviselőAdatai/TagoltCím")), 2);
    Fill.Put(Sheet, QStringLiteral("JogiKépviselőAdatai/E-mail"), QStringLiteral("iroda@kovacs-ugyved.hu"));
}

// The lists a large company has: members first, then activities,
// representatives and sites; about Count entries in all.
void FillLists(TRealisticFiller &Fill, TÁltalánosAdatokBase *General, TCégformátólFüggőAdatok *FirmData, int Count)
{
    // value(0) gives null for an empty list where at(0) would not be allowed; the loop below copes
    // with a null rovat.
    TRovat *members = FirmData->GetRovatok().value(0);
    TRovat *activities = General->RovatByNumber(QStringLiteral("9"));
    TRovat *representatives = General->Rovat_13;
    TRovat *sites = General->Rovat_06;
    struct TBulk
    {
        // Null when the company form has no such rovat.
        TRovat *Rovat;
        int Share; // of every ten entries
        // Set once the loop has filled an entry here, so that an entry already present at the
        // start is used before new ones are added.
        bool Started = false;
    };
    TRovat *pledges = nullptr;
    // Recognised by the end of the element name, as it differs between company forms; with none
    // found, pledges stays null.
    for (TRovat *rovat : FirmData->GetRovatok())
        if (rovat->GetXMLNode().localName().endsWith(QStringLiteral("Jelzálog")))
            pledges = rovat;
    // The shares add up to ten, so one round makes five members, two activities, two
    // representatives and a site. The 0 for pledges is replaced in the loop.
    TBulk bulk[] = {{members, 5}, {activities, 2}, {representatives, 2}, {sites, 1}, {pledges, 0}};
    int memberCount = 0;
    // The other person rovats a company form requires (a limited partnership's
    // limited partner) get one resident person each.
    for (TRovat *rovat : FirmData->GetRovatok()) {
        // Members are left to the loop below, and a rovat the model doesn't report as an error
        // needs nothing.
        if (rovat == members || rovat->GetAlrovatok().isEmpty() || rovat->GetState() != vksError)
            continue;
        const vk::xml::Node entry = rovat->GetAlrovatok().first()->GetXMLNode();
        // Count + 1 lies outside the numbers 0 to Count - 1 that the loop hands out.
        Fill.NaturalPerson(entry, Count + 1);
    }
    for (int made = 0; made < Count;) {
        // The pledge share is worked out when its turn comes at the end of a round. Rounds of ten
        // first bring made to 200 there, which gives one pledge; that one shifts the count, so the
        // next falls at 401. A Count of 200 or less therefore has none.
        for (TBulk &b : bulk) {
            // A pledge on about one entry in two hundred.
            const int share = b.Rovat == pledges ? (made % 200 < 10 && made >= 100 ? 1 : 0) : b.Share;
            for (int i = 0; i < share && made < Count; ++i, ++made) {
                // made still goes up for a missing rovat, so the loop ends in any case, but the
                // request then gets fewer than Count entries.
                if (!b.Rovat)
                    continue;
                // The mandatory rovats start with an entry; the others get theirs here.
                if (b.Started || b.Rovat->GetAlrovatok().isEmpty())
                    b.Rovat->ContinueLastAlrovat();
                b.Started = true;
                const vk::xml::Node entry = b.Rovat->GetAlrovatok().last()->GetXMLNode();
                if (b.Rovat == activities) {
                    Fill.Activity(entry, made + 1);
                } else if (b.Rovat == sites) {
                    Fill.Address(TRealisticFiller::At(entry, QStringLiteral("TagoltCím")), made);
                } else if (b.Rovat == representatives) {
                    Fill.Put(entry, QStringLiteral("KépviseletMódja"), QStringLiteral("önálló"));
                    Fill.Put(entry, QStringLiteral("Tisztség/VezetőTisztségviselő"), QStringLiteral("ügyvezető"));
                    Fill.NaturalPerson(entry, made);
                    // The remainder is tested only for numbers that fall to a representative: 7
                    // does and gets an agent, while 104 falls to a member and is passed over.
                    if (made % 97 == 7)
                        Fill.ServiceAgent(entry, made);
                } else if (b.Rovat == pledges) {
                    Fill.Pledge(entry, made);
                } else {
                    // One member may hold the majority of the votes; a sole
                    // trader's member is the owner.
                    if (memberCount++ == 0)
                        Fill.Put(entry, QStringLiteral("SzavazatiJogMértéke"), QString::fromUtf16(CVotingRightOver50));
                    // Written for every member; Put skips it where the entry has no such element.
                    Fill.Put(entry, QStringLiteral("EgyéniCégTagja"), QStringLiteral("Az egyéni cég tagja a cégtulajdonos"));
                    Fill.NaturalPerson(entry, made);
                    // A sole trader's owner is a person without the natural-person wrapper.
                    if (b.Rovat == FirmData->Cégtulajdonos)
                        Fill.Person(TRealisticFiller::At(entry, QStringLiteral("Személymutató")), made);
                    // Must follow NaturalPerson, whose birth date it replaces. Among the first
                    // hundred or so numbers 11 and 100 are members and become minors.
                    if (made % 89 == 11)
                        Fill.Minor(entry, made);
                }
            }
        }
    }
}

void FillRegistration(TvkDocument &Document, TCégbejegyzésiKérelem *Request, int Count)
{
    TRealisticFiller fill(Document);
    const vk::xml::Node request = Request->GetXMLNode();
    const vk::xml::Node sheet = TRealisticFiller::At(request, QStringLiteral("Adatlap"));
    FillSheetParties(fill, sheet);
    fill.Put(sheet, QStringLiteral("Mellékletek/Melléklet/Megnevezés"), QStringLiteral("Társasági szerződés"));
    fill.Put(sheet, QStringLiteral("Mellékletek/Melléklet/Nyelv"), QStringLiteral("magyar"));
    // The number the data sheet counts.
    fill.Put(sheet, QStringLiteral("Mellékletek/MellékletekSzáma"), QStringLiteral("1"));
    // The VAT declaration: the general rules, or where the form allows no
    // b) point (a foreign company's office, a water-management association)
    // "no economic activity" under a).
    const QString code = GetFirmIDString(Request->GetFirmTypeID()).left(2);
    // Compares only the first two characters of the firm identifier; exactly one of the two points
    // is filled.
    if (code == u"12" || code == u"16")
        fill.Put(sheet, QStringLiteral("ÁfaNyilatkozat/a-pont"), QStringLiteral("1"));
    else
        fill.Put(sheet, QStringLiteral("ÁfaNyilatkozat/b-pont-1"), QStringLiteral("1"));

    const vk::xml::Node general = TRealisticFiller::At(request, QStringLiteral("ÁltalánosAdatok"));
    fill.Put(general, QStringLiteral("Cégnév/Alrovat/Név"), QStringLiteral("Példa Kereskedelmi Korlátolt Felelősségű Társaság"));
    fill.Address(TRealisticFiller::At(general, QStringLiteral("CégSzékhelye/Alrovat/TagoltCím")), 3);
    fill.Put(general, QStringLiteral("AlapítóOkiratKelte/Alrovat/OkiratDátuma"), QStringLiteral("2024-03-15"));
    // Number 0 takes the first code of the list, whereas FillLists passes made + 1.
    fill.Activity(TRealisticFiller::At(general, QStringLiteral("CégTevékenységiKöre/Alrovat1")), 0);
    fill.Put(general, QStringLiteral("JegyzettTőke/Alrovat/Összeg"), QStringLiteral("3000000"));
    fill.Put(general, QStringLiteral("JegyzettTőke/Alrovat/Pénznem"), QStringLiteral("HUF"));
    fill.Put(general, QStringLiteral("ElektronikusElérhetőség/Alrovat/ElektronikusKézbesítésiCím"),
             QStringLiteral("peldakft@cegkapu.hu"));
    FillLists(fill, Request->ÁltalánosAdatok, Request->CégformátólFüggőAdatok, Count);
}

// A change of an existing company: who files it, and new members,
// activities, representatives and sites.
void FillChange(TvkDocument &Document, TVáltozásbejegyzésiKérelem *Request, int Count)
{
    TRealisticFiller fill(Document);
    const vk::xml::Node sheet = TRealisticFiller::At(Request->GetXMLNode(), QStringLiteral("Adatlap"));
    // Identifies the existing company, which a registration has no need to do.
    fill.Put(sheet, QStringLiteral("Cégjegyzékszám"), QStringLiteral("01-09-123456"));
    fill.Put(sheet, QStringLiteral("Név"), QStringLiteral("Példa Kereskedelmi Korlátolt Felelősségű Társaság"));
    fill.Address(TRealisticFiller::At(sheet, QStringLiteral("TagoltCím")), 3);
    FillSheetParties(fill, sheet);
    FillLists(fill, Request->ÁltalánosAdatok, Request->CégformátólFüggőAdatok, Count);
}

// The names to reserve, up to Count of the five places, and the future seat.
void FillReservation(TvkDocument &Document, TNévfoglalásiKérelem *Request, int Count)
{
    TRealisticFiller fill(Document);
    const vk::xml::Node sheet = TRealisticFiller::At(Request->GetXMLNode(), QStringLiteral("Adatlap"));
    fill.Address(TRealisticFiller::At(sheet, QStringLiteral("TagoltCím")), 4);
    fill.Put(sheet, QStringLiteral("JogiKépviselőAdatai/Név"), QStringLiteral("dr. Kovács Péter ügyvéd"));
    fill.Address(TRealisticFiller::At(sheet, QStringLiteral("JogiKépviselőAdatai/TagoltCím")), 2);
    const QList<TNévfoglalás *> names = Request->Névfoglalások->GetNévfoglalások();
    // At least one name is filled even for a Count of 0, and no more than there are places: with
    // five places, 3 fills three and 9 fills five.
    for (int i = 0; i < std::max(1, std::min(Count, int(names.size()))); ++i) {
        const QString family = Pick(CFamilyNames, i);
        // The long and the short name use the same family name, so they belong together.
        names.at(i)->Név->SetXMLNodeText(family + QStringLiteral(" és Társa Kereskedelmi Korlátolt Felelősségű Társaság"));
        names.at(i)->RövidNév->SetXMLNodeText(family + QStringLiteral(" és Társa Kft."));
    }
}

} // namespace

void GenerateRealistic(TvkDocument &Document, TCégbejegyzésiKérelem *Request, int Count)
{
    FillRegistration(Document, Request, Count);
}

// The caller owns the returned document. Count means entries for a registration or a change, but
// names for a reservation.
std::unique_ptr<TvkDocument> GenerateRequest(TDocumentType Kind, TFirmTypeID FirmTypeID, int Count, bool AllFields)
{
    std::unique_ptr<TvkDocument> document(NewCourtFormRequest(Kind, FirmTypeID));
    // The request is the first child of the document's root element, not the root itself.
    IvkXMLHandlerComponent *request =
        document->GetHandler(document->GetXMLDocument()->documentElement().firstChild());
    // The branch follows the type of the handler actually made, not Kind. A request of none of the
    // three types is returned unfilled.
    if (auto *registration = dynamic_cast<TCégbejegyzésiKérelem *>(request)) {
        if (AllFields)
            FillAllFields(*document, registration->ÁltalánosAdatok, registration->CégformátólFüggőAdatok, Count);
        else
            FillRegistration(*document, registration, Count);
    } else if (auto *change = dynamic_cast<TVáltozásbejegyzésiKérelem *>(request)) {
        if (AllFields)
            FillAllFields(*document, change->ÁltalánosAdatok, change->CégformátólFüggőAdatok, Count);
        else
            FillChange(*document, change, Count);
    } else if (auto *reservation = dynamic_cast<TNévfoglalásiKérelem *>(request)) {
        // AllFields makes no difference here, as a reservation has only this one way of being
        // filled.
        FillReservation(*document, reservation, Count);
    }
    return document;
}

} // namespace URequestSamples
