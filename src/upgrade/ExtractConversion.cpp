/*
 * Turns a company-registry extract into a change-request document. ImportExtractFile checks the
 * file's kind, loads it and has ConvertExtractToChangeRequest fill a fresh request, which is
 * handed out only on success. The general and the form-dependent containers are copied, then
 * reduced and renamed rovat by rovat as two tables prescribe. The data sheet is filled from the
 * converted general data, so it must follow that step. Last, passes over the whole document
 * convert persons, offices, firm identifiers and the addresses still in composite form. The
 * extract itself is only read.
 */
#include "ExtractConversion.h"

#include "UpgradeDocCommon.h"

#include "courtform/model/Uvk4XMLElementTypes.h"
#include "framework/model/UDocUtils.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"

#include <algorithm>
#include <initializer_list>
#include <span>

using XNode = vk::xml::Node;
using vk::xml::NodeType;

namespace {

QStringList Names(std::initializer_list<const char16_t *> Items)
{
    QStringList list;
    for (const char16_t *item : Items)
        list << QString::fromUtf16(item);
    return list;
}

const QString SAlrovatElem = QStringLiteral("Alrovat");
const QString SÁllapot = QStringLiteral("állapot");
const QString SHatályos = QStringLiteral("Hatályos");
const QString STagoltCím = QStringLiteral("TagoltCím");
const QString SÖsszetettCím = QStringLiteral("ÖsszetettCím");
const QString SVáltozásIdőpontja = QStringLiteral("VáltozásIdőpontja");
const QString SOrszág = QStringLiteral("Ország");

// The first child element named Name exactly; null when none.
XNode Find(const XNode &Parent, const QString &Name)
{
    if (Parent.isNull())
        return {};
    for (XNode c = Parent.firstChild(); c; c = c.nextSibling())
        if (c.isElement() && c.nodeName() == Name)
            return c;
    return {};
}

// The child named Name, appended empty when missing.
XNode Child(XNode Parent, const QString &Name)
{
    if (const XNode found = Find(Parent, Name))
        return found;
    return Parent.appendChild(Parent.createChildElement(Name));
}

// A null child gives an empty name, which equals no element name, so ConvertPerson can probe one
// position after another without testing for the end first.
QString NameAt(const XNode &Parent, int Index)
{
    const XNode c = Parent.child(Index);
    return c.isNull() ? QString() : c.nodeName();
}

// A list taken before the caller's loop starts. Callers remove, rename and replace children while
// going through it, which would upset a walk along the live sibling chain.
QList<XNode> Children(const XNode &Node)
{
    QList<XNode> list;
    if (Node.isNull())
        return list;
    for (XNode c = Node.firstChild(); c; c = c.nextSibling())
        list << c;
    return list;
}

QList<XNode> ElementChildren(const XNode &Node)
{
    QList<XNode> list;
    for (const XNode &c : Children(Node))
        if (c.isElement())
            list << c;
    return list;
}

void RemoveAllAttributes(XNode Node)
{
    // Takes the first attribute until none is left; the count falls with each removal, so no index
    // has to be kept in step.
    while (Node.attributeCount() > 0)
        Node.removeAttribute(Node.attributeAt(0).nodeName());
}

void KeepAttributes(XNode Node, const QStringList &Kept)
{
    // Goes backwards because a removal moves the later attributes down by one; going forward would
    // skip the one after each removed attribute.
    for (int i = Node.attributeCount() - 1; i >= 0; --i) {
        const QString name = Node.attributeAt(i).nodeName();
        if (!Kept.contains(name))
            Node.removeAttribute(name);
    }
}

// The last child whose "állapot" is "Hatályos"; null when none.
XNode LastInForce(const XNode &Rovat)
{
    if (Rovat.isNull())
        return {};
    // Walks from the end, so of several entries in force the last one in document order counts.
    for (XNode c = Rovat.lastChild(); c; c = c.previousSibling())
        if (c.isElement() && c.attribute(SÁllapot) == SHatályos)
            return c;
    return {};
}

bool IsForeignCountry(const XNode &Country)
{
    // A missing country means a domestic address. The text is trimmed and upper-cased first, so "
    // hu " is domestic too, while a country element that is present but empty counts as foreign.
    return !Country.isNull() && TrimSpacesAndControls(Country.peekText()).toUpper() != QLatin1String("HU");
}

// Renames every child named From of each entry of Rovat.
void RenameInEntries(const XNode &Rovat, const QString &From, const QString &To)
{
    // Works on the list of children, so all children with the name are renamed, in contrast to
    // RenameFirstInEntries, which stops at one for each entry.
    for (const XNode &entry : ElementChildren(Rovat))
        for (const XNode &c : ElementChildren(entry))
            if (c.nodeName() == From)
                RenameElement(c, To);
}

void RenameFirstInEntries(const XNode &Rovat, const QString &From, const QString &To)
{
    for (const XNode &entry : ElementChildren(Rovat))
        if (const XNode c = Find(entry, From))
            RenameElement(c, To);
}

template <class Converter>
void Pass(const XNode &Node, const QString &Target, Converter Convert)
{
    // The count is taken once, so a converter may change what is inside its node or replace it at
    // the same index, but must not add or remove siblings. ConvertCompositeAddress keeps to this:
    // the new address goes to the old one's index and the old one is removed.
    const int count = Node.childCount();
    for (int i = 0; i < count; ++i) {
        const XNode c = Node.child(i);
        if (c.isNull())
            break;
        if (!c.isElement())
            continue;
        // A match is handed over and not searched for further matches; any other element is
        // entered.
        if (c.nodeName() == Target)
            Convert(c);
        else
            Pass(c, Target, Convert);
    }
}

} // namespace

// --- building blocks --------------------------------------------------------------------

void KeepChildrenNamed(XNode Node, const QStringList &Allowed)
{
    // Whatever is not an element goes as well, so text and comments directly below Node are lost.
    // Call it only on nodes whose content is made of elements: on a value element it would delete
    // the value.
    for (const XNode &c : Children(Node))
        if (!c.isElement() || !Allowed.contains(c.nodeName()))
            Node.removeChild(c);
}

void DropNonEffectiveEntries(XNode Rovat)
{
    // An entry without the attribute is kept; only one that names another state than "Hatályos" is
    // removed.
    for (const XNode &c : ElementChildren(Rovat))
        if (c.hasAttribute(SÁllapot) && c.attribute(SÁllapot) != SHatályos)
            Rovat.removeChild(c);
}

void FilterRovat(XNode Rovat, const QStringList &Allowed)
{
    static const QStringList rovatAttributes = Names({u"rovat", u"fejléc"});
    static const QStringList entryAttributes =
        Names({u"sorszám", u"AktuálisSorszám", u"attrib", u"VáltozásIdeje", u"Törölve", u"Módosítva"});
    // Must come before the attributes are reduced: "állapot" is not among the kept entry
    // attributes, so after the loop below the entries in force could no longer be told from the
    // others.
    DropNonEffectiveEntries(Rovat);
    KeepAttributes(Rovat, rovatAttributes);
    for (const XNode &entry : ElementChildren(Rovat)) {
        KeepAttributes(entry, entryAttributes);
        // Allowed is compared with the names the children bear at this moment. A rename made
        // before the filter therefore needs the new name in the list, one made after it the old
        // name.
        KeepChildrenNamed(entry, Allowed);
    }
}

void RemoveEmptyRovats(XNode Container)
{
    // Looks at children of any kind: a rovat whose entries were all dropped goes, whatever
    // attributes it still has.
    for (const XNode &c : Children(Container))
        if (!c.hasChildren())
            Container.removeChild(c);
}

XNode CopyNodeAs(const XNode &Source, XNode TargetParent, const QString &Name)
{
    vk::xml::Document *document = TargetParent.ownerDocument();
    // A comment takes no name and has no children, so it is finished here.
    if (Source.isComment())
        return TargetParent.appendChild(document->createComment(Source.peekText()));
    // Name applies to this element alone; the recursion below passes none, so the descendants keep
    // their names. The copy is attached to its parent before it is filled.
    XNode copy = TargetParent.appendChild(TargetParent.createChildElement(Name.isEmpty() ? Source.nodeName() : Name));
    for (int i = 0; i < Source.attributeCount(); ++i)
        copy.setAttribute(Source.attributeAt(i).nodeName(), Source.attributeAt(i).peekText());
    for (const XNode &c : Children(Source)) {
        switch (c.type()) {
        // CDATA becomes plain text in the copy; the characters stay, the section is not kept.
        case NodeType::Text:
        case NodeType::CData:
            copy.appendChild(document->createText(c.peekText()));
            break;
        case NodeType::Other: {
            // An entity reference: its replacement text, never a further expansion.
            const QString replacement = c.peekText();
            // A replacement that itself contains "&" could hold another reference. It is refused
            // with an exception, which ends the whole conversion.
            if (replacement.contains(u'&'))
                throw vk::Exception(SInvalidXMLNodeType);
            copy.appendChild(document->createText(replacement));
            break;
        }
        case NodeType::Element:
        case NodeType::Comment:
            CopyNodeAs(c, copy);
            break;
        // Other node types, such as processing instructions, are left out of the copy.
        default:
            break;
        }
    }
    return copy;
}

void MoveNodeInto(const XNode &Node, XNode NewParent, int Index)
{
    // Callers count on the insertion taking Node out of its old parent. The pledge loop in
    // ConvertFormRovat would not end if the node stayed behind.
    NewParent.insertChild(Index, Node);
}

int FindPostalCode(const QString &Text)
{
    // Accepts only 0 to 9, and answers false outside the text, so the checks of the characters
    // before and after a match need no bounds of their own.
    const auto digit = [&](qsizetype i) { return i >= 0 && i < Text.size() && Text.at(i) >= u'0' && Text.at(i) <= u'9'; };
    // Finds the first group of exactly four digits that does not begin with 0: "Budapest 1051 Sas
    // u. 2" gives 9. In "12345" position 0 fails on the fifth digit and position 1 on the digit
    // before it, so the result is -1. Any such group is taken, whatever it stands for in the text.
    for (qsizetype i = 0; i + 3 < Text.size(); ++i) {
        if (Text.at(i) < u'1' || Text.at(i) > u'9' || !digit(i + 1) || !digit(i + 2) || !digit(i + 3))
            continue;
        // A run of digits longer than four is no postal code.
        if (digit(i - 1) || digit(i + 4))
            continue;
        return static_cast<int>(i);
    }
    return -1;
}

XNode ConvertCompositeAddress(XNode Address)
{
    // Needs an Address that has a parent. From "1051 Budapest, Sas u. 2." it makes a TagoltCím
    // with the comment first, then Irsz "1051", then Hely "Budapest, Sas u. 2.". The text is not
    // divided further: street and number stay in Hely.
    XNode parent = Address.parent();
    // Placed at the old address's index, so the replacement keeps its position among the siblings.
    // ConvertPerson and Pass rely on this, as they go by index.
    XNode address = InsertChildElement(parent, Address.indexInParent(), STagoltCím);
    XNode place = AppendChildElement(address, QStringLiteral("Hely"));
    QString text = Address.peekText();
    const int at = FindPostalCode(text);
    // Without a postal code no Irsz is made and Hely gets the entire text, trimmed.
    if (at >= 0) {
        InsertChildElement(address, 0, QStringLiteral("Irsz")).setText(text.mid(at, 4));
        text.remove(at, 4);
    }
    place.setText(TrimSpacesAndControls(text));
    // Only now, after its text has been read. Callers must go on with the returned node, because
    // the old one is no longer in the document.
    parent.removeChild(Address);
    address.insertChild(0, address.ownerDocument()->createComment(SKonvertáltÖsszetettCím));
    return address;
}

// --- the passes -------------------------------------------------------------------------

void ConvertPerson(XNode Person)
{
    // The children are expected in a fixed order: name, birth date, mother's name, tax identifier,
    // its country, the mark for a missing identifier, then the addresses. i is the index of the
    // next unread child; a missing one is passed over by not advancing.
    int i = 0;
    if (Person.hasChildren()) {
        if (NameAt(Person, 0) == QStringLiteral("Név"))
            i = 1;
        if (NameAt(Person, i) == QStringLiteral("SzületésiIdő"))
            ++i;
        if (NameAt(Person, i) == QStringLiteral("AnyjaNeve"))
            ++i;
    }
    // id stays set only while an identifier still has to be checked as a domestic one; country is
    // set only for a foreign identifier.
    XNode id, country;
    if (NameAt(Person, i) == QStringLiteral("AdóazonosítóJel")) {
        id = Person.child(i);
        ++i;
    }
    if (NameAt(Person, i) == QStringLiteral("AdóazonosítóJelOrszág")) {
        const XNode c = Person.child(i);
        // A country without an identifier has nothing to tell about.
        if (id.isNull() || c.peekText().toUpper() == QLatin1String("HU")) {
            // i is not advanced here, since the next child has moved into this position.
            Person.removeChild(c);
        } else {
            country = c;
            ++i;
        }
    }
    // With a foreign country both elements get their foreign names and the identifier keeps its
    // text. Clearing id keeps the domestic check below away from it.
    if (!country.isNull()) {
        RenameElement(id, QStringLiteral("KülföldiAdóazonosítóJel"));
        RenameElement(country, SOrszág);
        id = XNode();
    }
    if (!id.isNull()) {
        QString text = TrimSpacesAndControls(id.peekText());
        if (!text.isEmpty()) {
            // A valid identifier is written back in the form the check leaves in text. One that
            // fails keeps its original text under the foreign name, without a country. An empty
            // identifier is left as it is.
            if (Uvk4XMLGenerator::NormalizeTaxIdentifier(text))
                id.setText(text);
            else
                RenameElement(id, QStringLiteral("KülföldiAdóazonosítóJel"));
        }
    }
    if (NameAt(Person, i) == QStringLiteral("NincsAdóazonosítóJel"))
        ++i;

    // Limits how many address wrappers are created; wrappers already present in the extract are
    // not counted. Children that are not addresses are stepped over.
    int wrappersLeft = 2;
    while (i < Person.childCount() && wrappersLeft > 0) {
        XNode c = Person.child(i);
        if (c.isElement() && c.nodeName() == SÖsszetettCím)
            c = ConvertCompositeAddress(c);
        bool dropped = false;
        if (c.isElement() && c.nodeName() == STagoltCím) {
            const bool foreign = IsForeignCountry(Find(c, SOrszág));
            // The previous child decides the order: a domestic address that follows a
            // KülföldiLakóhely must be placed in front of it.
            if (i > 0 && NameAt(Person, i - 1) == QStringLiteral("KülföldiLakóhely")) {
                if (foreign) {
                    // A second foreign address right after a foreign one is dropped. i stays,
                    // because the next child now stands at this index.
                    Person.removeChild(c);
                    dropped = true;
                } else {
                    // Example with KülföldiLakóhely at 3 and the address at 4: the new Lakóhely
                    // goes to 3 and pushes them to 4 and 5, then the address moves into it. The
                    // step to 5 leads past the foreign wrapper.
                    XNode wrapper = InsertChildElement(Person, i - 1, QStringLiteral("Lakóhely"));
                    --wrappersLeft;
                    MoveNodeInto(c, wrapper, 0);
                }
            } else {
                // The wrapper takes index i and pushes the address to i + 1, from where it is
                // moved inside; the child count is then the same as before.
                XNode wrapper = InsertChildElement(Person, i, foreign ? QStringLiteral("KülföldiLakóhely") : QStringLiteral("Lakóhely"));
                --wrappersLeft;
                MoveNodeInto(c, wrapper, 0);
            }
        } else if (c.isElement() && c.nodeName() == QStringLiteral("KülföldiLakóhely")) {
            // An existing wrapper stays; only a composite address standing first in it is
            // converted.
            const XNode first = c.firstChild();
            if (first.isElement() && first.nodeName() == SÖsszetettCím)
                ConvertCompositeAddress(first);
        }
        if (!dropped)
            ++i;
    }
    // Removes what is left once two wrappers were made. When the loop ended at the last child, i
    // equals the count and nothing goes.
    while (Person.childCount() > i)
        Person.removeChildAt(i);
}

void ConvertOffice(XNode Office)
{
    // The office texts that are kept. They are compared exactly, case included: "ügyvezető" stays,
    // "Ügyvezető" would be removed. The office element itself remains even when its text child
    // goes.
    static const QStringList managers = Names({u"intézőbizottsági tag", u"igazgatósági tag", u"igazgató elnök",
                                               u"igazgatóság elnöke", u"ügyvezető", u"igazgatótanácsi tag",
                                               u"vezérigazgató", u"egyéb"});
    static const QStringList officers =
        Names({u"cégvezető", u"más munkavállaló", u"tag", u"felügyelőbiztos", u"végelszámoló", u"felszámoló", u"egyéb"});
    // The same name is used for the office and for a child of it. Pass does not enter a match, so
    // only the outer element gets here, and its inner ones are deleted.
    DeleteEveryChildByName(Office, QStringLiteral("Tisztség"));
    if (const XNode manager = Find(Office, QStringLiteral("VezetőTisztségviselő")))
        if (!managers.contains(manager.peekText()))
            Office.removeChild(manager);
    if (const XNode officer = Find(Office, QStringLiteral("Tisztségviselő")))
        if (!officers.contains(officer.peekText()))
            Office.removeChild(officer);
}

void ConvertFirmId(XNode FirmId)
{
    // Done before the early returns below, so the address is converted whether or not there is a
    // tax number.
    if (const XNode address = Find(FirmId, SÖsszetettCím))
        ConvertCompositeAddress(address);
    // The same decision as for a person's tax identifier, but the children are found by name, so
    // their order does not matter.
    XNode number = Find(FirmId, QStringLiteral("Adószám"));
    XNode country;
    if (const XNode c = Find(FirmId, QStringLiteral("AdószámOrszág"))) {
        // A country is dropped when there is no number or when it is "HU"; a number that stays
        // then goes through the domestic check.
        if (number.isNull() || c.peekText().toUpper() == QLatin1String("HU"))
            FirmId.removeChild(c);
        else
            country = c;
    }
    // A foreign number is only renamed, together with its country; its text is not checked.
    if (!country.isNull()) {
        RenameElement(number, QStringLiteral("KülföldiAdószám"));
        RenameElement(country, SOrszág);
        return;
    }
    if (number.isNull())
        return;
    QString text = TrimSpacesAndControls(number.peekText());
    if (text.isEmpty())
        return;
    // A number that passes is replaced by its normalized form; one that fails is kept unchanged as
    // a foreign number without a country.
    if (Uvk4XMLGenerator::NormalizeTaxNumber(text))
        number.setText(text);
    else
        RenameElement(number, QStringLiteral("KülföldiAdószám"));
}

void ConvertPersonsPass(XNode Node)
{
    Pass(Node, QStringLiteral("Személymutató"), ConvertPerson);
}

void ConvertOfficesPass(XNode Node)
{
    Pass(Node, QStringLiteral("Tisztség"), ConvertOffice);
}

void ConvertFirmIdsPass(XNode Node)
{
    Pass(Node, QStringLiteral("CégAzonosító"), ConvertFirmId);
}

void ConvertCompositeAddressesPass(XNode Node)
{
    // For the addresses the earlier conversions did not reach. The replacement bears another name,
    // so a second run finds nothing to do.
    Pass(Node, SÖsszetettCím, [](XNode Address) { ConvertCompositeAddress(Address); });
}

// --- general data ---------------------------------------------------------------------

int RepresentationModeOf(XNode Rovat)
{
    // Reads the mode and empties the rovat in the same step, so it can be asked only once. The
    // first child left after the entries not in force are dropped decides. The result is an index
    // into CRepresentationModes; 0 means no known wording was found.
    DropNonEffectiveEntries(Rovat);
    int mode = 0;
    if (const XNode first = Rovat.firstChild()) {
        if (const XNode definition = Find(first, QStringLiteral("Meghatározás"))) {
            const QString text = definition.peekText().toLower();
            // The order of the tests matters: a definition naming both "önálló" and "együttes"
            // gives 1.
            if (text.contains(QStringLiteral("önálló")))
                mode = 1;
            else if (text.contains(QStringLiteral("együttes")))
                mode = 2;
            else if (text.contains(QStringLiteral("a vezető tisztségviselő képviseleti jogot nem gyakorol")))
                mode = 3;
        }
    }
    // An emptied rovat is taken out by RemoveEmptyRovats at the end of ConvertGeneralData, as the
    // mode goes on only in the representatives' entries.
    Rovat.removeAllChildren();
    return mode;
}

namespace {

// Indexed by the result of RepresentationModeOf, so the order must match the numbers given there.
const char16_t *const CRepresentationModes[] = {u"", u"önálló", u"együttes",
                                                u"a vezető tisztségviselő képviseleti jogot nem gyakorol"};

// What a rovat needs beyond filtering and renaming; ConvertGeneralRovat has a branch for each
// value except None.
enum class TGeneralShape { None, Address, Capital, RepresentationMode, Representatives, WindingUp, Owner };

struct TRenameDef
{
    const char16_t *From;
    const char16_t *To;
};

// One rovat's conversion. RenameBefore is applied ahead of the filter, so Kept must list its new
// name (MunkavállalóKüldött). RenamesAfter follow the filter, so Kept must list their old names:
// Jogelőd keeps Név, which then becomes JogelődElnevezése.
struct TGeneralRovatDef
{
    const char16_t *Name;
    std::initializer_list<const char16_t *> Kept;
    TGeneralShape Shape = TGeneralShape::None;
    // A null From means there is nothing to rename.
    TRenameDef RenameBefore = {nullptr, nullptr};
    std::initializer_list<TRenameDef> RenamesAfter = {};
};

// Both address forms are listed because the composite one is converted only after the filter;
// leaving it out would lose the address.
#define ADDRESS_KEPT {u"TagoltCím", u"ÖsszetettCím", u"VáltozásIdőpontja"}
#define MERGER_KEPT                                                                                                      \
    {u"TőkeegyesítőJogutódlásTípus", u"Cégjegyzékszám", u"EUID", u"KülföldiNyilvántartásiSzám",                          \
     u"KülföldiNyilvántartóHatóságNeve", u"TársaságElnevezése", u"TagoltCím", u"TársaságiForma", u"ÁtalakulásDátuma"}

// The request's general-data rovats; the index of a name selects its conversion.
const TGeneralRovatDef CGeneralRovats[] = {
    {u"Cégnév", {u"Név", u"VáltozásIdőpontja"}},
    {u"CégRövidNeve", {u"Név", u"VáltozásIdőpontja"}},
    {u"CégIdegenNeve", {u"Név", u"Nyelv", u"VáltozásIdőpontja"}},
    {u"CégSzékhelye", ADDRESS_KEPT, TGeneralShape::Address},
    {u"CégTelephelye", ADDRESS_KEPT, TGeneralShape::Address},
    {u"CégFióktelepe", ADDRESS_KEPT, TGeneralShape::Address},
    {u"AlapítóOkiratKelte", {u"OkiratDátuma"}},
    {u"MűködésBefejezése", {u"BefejezésIdeje"}},
    {u"JegyzettTőke", {u"Összeg", u"Pénznem"}, TGeneralShape::Capital},
    {u"KépviseletMódja", {}, TGeneralShape::RepresentationMode},
    {u"KépviseletreJogosultak",
     {u"KépviseletMódja", u"Tisztség", u"MeghatározóAláíró", u"MásikAláíróNeve", u"TermészetesSzemély", u"Cégmutató",
      u"Jogviszony", u"VáltozásIdőpontja"},
     TGeneralShape::Representatives},
    {u"Könyvvizsgálók", {u"TermészetesSzemély", u"Cégmutató", u"Jogviszony", u"VáltozásIdőpontja"}},
    {u"FelügyelőbizottságiTagok",
     {u"Cégmutató", u"TermészetesSzemély", u"MunkavállalóKüldött", u"Jogviszony", u"VáltozásIdőpontja"},
     TGeneralShape::None,
     {u"MunkavállalóiKüldött", u"MunkavállalóKüldött"}},
    {u"Jogelőd",
     {u"Cégjegyzékszám", u"EUID", u"Név", u"TagoltCím", u"JogutódlásMeghatározottIdőpontja", u"JogutódlásMódja"},
     TGeneralShape::None,
     {nullptr, nullptr},
     {{u"Név", u"JogelődElnevezése"}, {u"JogutódlásMeghatározottIdőpontja", u"ÁtalakulásDátuma"},
      {u"JogutódlásMódja", u"JogutódlásTípus"}}},
    {u"KamaraiTagság", {u"Név", u"Számjel"}},
    {u"Jogutód",
     {u"Cégjegyzékszám", u"EUID", u"Név", u"TagoltCím", u"JogutódlásDátuma", u"JogutódlásMódja"},
     TGeneralShape::None,
     {nullptr, nullptr},
     {{u"Név", u"JogutódElnevezése"}, {u"JogutódlásDátuma", u"ÁtalakulásDátuma"}, {u"JogutódlásMódja", u"JogutódlásTípus"}}},
    {u"JogutódNélküliMegszűnés", {u"ElhatározásDátuma"}},
    {u"Végelszámolás", {u"VégelszámolásKezdete", u"VégelszámolásVége", u"NemEgyszerűsített", u"Fennmarad"},
     TGeneralShape::WindingUp},
    {u"ElektronikusElérhetőség",
     {u"ElektronikusKézbesítésiCím", u"Honlap", u"KözvetlenKözleményAHonlapon", u"Email", u"E-mail", u"VáltozásIdőpontja"},
     TGeneralShape::None,
     {nullptr, nullptr},
     {{u"Email", u"E-mail"}}},
    {u"VállalatcsoportiTagság", {u"Minőség", u"VáltozásIdőpontja"}},
    {u"VállalatcsoportCégei", {u"Cégmutató", u"VáltozásIdőpontja"}},
    {u"KözhasznúságiFokozat", {u"MegszerzésDátuma", u"TörlésDátuma"}},
    {u"KözpontiÜgyintézésHelye", ADDRESS_KEPT, TGeneralShape::Address},
    {u"ÖsszevontBeszámolóAdatai", {u"Anyavállalat", u"Leányvállalat", u"VáltozásIdőpontja"}},
    {u"ÖsszevontBeszámolóCégei", {u"Cégmutató", u"VáltozásIdőpontja"}},
    {u"Mérlegfordulónap", {u"MérlegfordulóHónap", u"MérlegfordulónapNap", u"VáltozásIdőpontja"},
     TGeneralShape::None,
     {nullptr, nullptr},
     {{u"MérlegfordulóHónap", u"MérlegfordulónapHónap"}}},
    {u"TulajdonosiJoggyakorló", {u"Cégmutató", u"VáltozásIdőpontja"}, TGeneralShape::Owner},
    {u"CégiratokFordítása", {u"Nyelv", u"VáltozásIdőpontja"},
     TGeneralShape::None,
     {nullptr, nullptr},
     {{u"Nyelv", u"CégiratNyelve"}}},
    {u"TőkeegyesítőJogelőd", MERGER_KEPT},
    {u"TőkeegyesítőJogutód", MERGER_KEPT},
};

// Extract rovats that the request names otherwise.
const TRenameDef CGeneralRovatRenames[] = {
    {u"KözhasznúságiFokozatAdatai", u"KözhasznúságiFokozat"},
    {u"CégKözpontiÜgyintézésénekHelye", u"KözpontiÜgyintézésHelye"},
    {u"ÉvesBeszámolóKészítéséreVonatkozóAdatok", u"ÖsszevontBeszámolóAdatai"},
    {u"ÉvesBeszámolóKészítésébeBevontTöbbiCégAdatai", u"ÖsszevontBeszámolóCégei"},
    {u"CégÜzletiÉvénekMérlegfordulóNapja", u"Mérlegfordulónap"},
    {u"MagyarÁllamTulajdonosEseténATulajdonosiJoggyakorló", u"TulajdonosiJoggyakorló"},
    {u"CégiratokNyelve", u"CégiratokFordítása"},
};

QStringList ListOf(std::initializer_list<const char16_t *> Items)
{
    return Names(Items);
}

template <class Def>
int IndexOfRovat(std::span<const Def> Defs, const QString &Name)
{
    // A linear search by exact name. It serves both tables, since it needs nothing of Def but a
    // Name member.
    for (std::size_t i = 0; i < Defs.size(); ++i)
        if (Name == QStringView(Defs[i].Name))
            return static_cast<int>(i);
    return -1;
}

void ConvertGeneralRovat(const TGeneralRovatDef &Def, XNode Rovat, int Mode)
{
    if (Def.RenameBefore.From)
        RenameInEntries(Rovat, QString::fromUtf16(Def.RenameBefore.From), QString::fromUtf16(Def.RenameBefore.To));
    // Leaves before the filter, as nothing of this rovat is carried over.
    if (Def.Shape == TGeneralShape::RepresentationMode) {
        // Read before any rovat was converted; only its entries are left to go.
        Rovat.removeAllChildren();
        return;
    }
    // From here on only entries in force are left, with the listed children alone, so the branches
    // below need not test the state again.
    FilterRovat(Rovat, ListOf(Def.Kept));
    for (const TRenameDef &rename : Def.RenamesAfter)
        RenameFirstInEntries(Rovat, QString::fromUtf16(rename.From), QString::fromUtf16(rename.To));

    switch (Def.Shape) {
    // Looks at the first child only; a composite address in another position waits for the last
    // pass over the document.
    case TGeneralShape::Address:
        for (const XNode &entry : ElementChildren(Rovat)) {
            const XNode first = entry.firstChild();
            if (first.isElement() && first.nodeName() == SÖsszetettCím)
                ConvertCompositeAddress(first);
        }
        break;
    case TGeneralShape::Capital:
        for (const XNode &entry : ElementChildren(Rovat)) {
            // Makes sure that both elements exist, empty if need be; a missing one is added at the
            // end of the entry.
            Child(entry, QStringLiteral("Összeg"));
            Child(entry, QStringLiteral("Pénznem"));
        }
        break;
    case TGeneralShape::Representatives:
        for (XNode entry : ElementChildren(Rovat)) {
            // Fills only a missing or empty text, so an entry's own mode wins over the common one.
            // With Mode 2, an entry without the element gets KépviseletMódja "együttes" as its
            // first child.
            if (Mode != 0) {
                XNode mode = Find(entry, QStringLiteral("KépviseletMódja"));
                if (mode.isNull())
                    mode = InsertChildElement(entry, 0, QStringLiteral("KépviseletMódja"));
                if (mode.peekText().isEmpty())
                    mode.setText(QString::fromUtf16(CRepresentationModes[Mode]));
            }
            if (XNode person = Find(entry, QStringLiteral("TermészetesSzemély")))
                for (XNode c = person.lastChild(); c;) {
                    const XNode previous = c.previousSibling();
                    // Compares the local name, so the element is found with any namespace prefix.
                    // The sibling is read before the removal, which unlinks c.
                    if (c.isElement() && c.localName() == QStringLiteral("AláíróTanúsítvány"))
                        person.removeChild(c);
                    c = previous;
                }
        }
        break;
    case TGeneralShape::WindingUp:
        for (XNode entry : ElementChildren(Rovat)) {
            if (XNode simplified = Find(entry, QStringLiteral("NemEgyszerűsített"))) {
                simplified.setText(QStringLiteral("nem"));
                RenameElement(simplified, QStringLiteral("TovábbiakbanNemEgyszerűsített"));
            } else {
                // Puts the new element behind the dates that are present: 0 without dates, 1 with
                // one, 2 with both. This relies on the dates standing first in the entry.
                const int index = (Find(entry, QStringLiteral("VégelszámolásKezdete")).isNull() ? 0 : 1)
                                  + (Find(entry, QStringLiteral("VégelszámolásVége")).isNull() ? 0 : 1);
                InsertChildElement(entry, index, QStringLiteral("TovábbiakbanNemEgyszerűsített")).setText(QStringLiteral("igen"));
            }
        }
        break;
    case TGeneralShape::Owner:
        for (XNode entry : ElementChildren(Rovat)) {
            // Entries of another name, or without a Cégmutató, stay as they are.
            if (entry.localName() != SAlrovatElem)
                continue;
            const XNode firm = Find(entry, QStringLiteral("Cégmutató"));
            if (firm.isNull())
                continue;
            // Name and address are lifted out of the firm's identifier into the entry, in that
            // order. This must happen before the firm is removed, which takes the rest of its
            // content along.
            if (const XNode id = Find(firm, QStringLiteral("CégAzonosító")))
                for (const QString &name : {QStringLiteral("Név"), STagoltCím})
                    if (const XNode part = Find(id, name))
                        entry.appendChild(part);
            entry.removeChild(firm);
        }
        break;
    default:
        break;
    }
}

} // namespace

void ConvertGeneralData(const XNode &Kiadmány, XNode Request)
{
    const XNode source = Find(Kiadmány, QStringLiteral("CégformátólFüggetlenAdatok"));
    // A missing source still yields an empty container. The selection dialog's tree finds the
    // containers by their position below the request, so this one must not be left out.
    XNode general = source.isNull() ? AppendChildElement(Request, QStringLiteral("ÁltalánosAdatok"))
                                    : CopyNodeAs(source, Request, QStringLiteral("ÁltalánosAdatok"));
    // Comes before the filter: the table of rovats has only the request's names, so an extract
    // name not yet replaced would be removed as unknown.
    for (const TRenameDef &rename : CGeneralRovatRenames)
        for (const XNode &rovat : ElementChildren(general))
            if (rovat.nodeName() == QStringView(rename.From))
                RenameElement(rovat, QString::fromUtf16(rename.To));
    QStringList names;
    for (const TGeneralRovatDef &def : CGeneralRovats)
        names << QString::fromUtf16(def.Name);
    KeepChildrenNamed(general, names);
    RemoveAllAttributes(general);

    // The mode of representation fills the representatives' entries wherever its
    // rovat stands in the extract.
    int mode = 0;
    if (const XNode modeRovat = Find(general, QStringLiteral("KépviseletMódja")))
        mode = RepresentationModeOf(modeRovat);
    for (const XNode &rovat : Children(general)) {
        const int index = IndexOfRovat<TGeneralRovatDef>(CGeneralRovats, rovat.nodeName());
        // The filter above used the same table, so each remaining child has a row; the check keeps
        // a missing row from being used as index -1.
        if (index < 0)
            throw EExtractConversion(SKonverziósHibaIsmeretlen);
        ConvertGeneralRovat(CGeneralRovats[index], rovat, mode);
    }
    // Goes last, because the filters empty rovats that had only entries no longer in force.
    RemoveEmptyRovats(general);
}

void ConvertDataSheet(XNode Request, const QString &RegistrationNumber)
{
    // Takes the sheet ConvertExtractToChangeRequest put at the front of the request. Creating it
    // only here would place it behind the general data.
    XNode sheet = Child(Request, QStringLiteral("Adatlap"));
    // Number and name are appended empty first, so they stand before the address copied below;
    // their texts follow at the end.
    XNode number = AppendChildElement(sheet, QStringLiteral("Cégjegyzékszám"));
    XNode name = AppendChildElement(sheet, QStringLiteral("Név"));
    const XNode general = Child(Request, QStringLiteral("ÁltalánosAdatok"));
    QString companyName;
    // The names are those after the general conversion, and entries not in force are gone by then,
    // so the first Alrovat is the current name.
    if (const XNode rovat = Find(general, QStringLiteral("Cégnév")))
        companyName = Find(Find(rovat, SAlrovatElem), QStringLiteral("Név")).peekText();
    if (const XNode seat = Find(general, QStringLiteral("CégSzékhelye"))) {
        bool copied = false;
        for (const XNode &c : ElementChildren(Child(seat, SAlrovatElem))) {
            if (c.nodeName() == STagoltCím) {
                CopyNodeAs(c, sheet);
                copied = true;
            } else if (c.nodeName() == SÖsszetettCím) {
                // Find returns the copy just made, because an earlier composite address in the
                // sheet was already replaced by a TagoltCím.
                CopyNodeAs(c, sheet);
                ConvertCompositeAddress(Find(sheet, SÖsszetettCím));
                copied = true;
            }
        }
        // A seat rovat without any address ends the whole conversion with this reason. When the
        // rovat itself is missing, the sheet simply gets no address.
        if (!copied)
            throw EExtractConversion(SKonverziósHibaCímadat);
    }
    number.setText(RegistrationNumber);
    name.setText(companyName);
}

// --- form-dependent data --------------------------------------------------------------

namespace {

// The lists of children kept for the rows of CFormRovats, several of them shared by many rows: a
// change to one affects each row that names it. They hold the names valid after the first switch
// of ConvertFormRovat, for instance CégjegyzékAlrovatszám in L25, not the extract's
// AlrovatSorszám.
const std::initializer_list<const char16_t *> L1 = {u"Típus", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L2 = {u"Forma", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L3 = {u"TermészetesSzemély", u"Cégmutató", u"Jogviszony",
                                                    u"VáltozásIdőpontja", u"BizalmiVagyonkezelő"};
const std::initializer_list<const char16_t *> L4 = {u"CsatlakozásIdőpontja", u"FelelősségKorlátozása", u"TermészetesSzemély",
                                                    u"Cégmutató", u"Jogviszony", u"VáltozásIdőpontja", u"BizalmiVagyonkezelő"};
const std::initializer_list<const char16_t *> L5 = {u"CsatlakozásIdőpontja", u"FelelősségKorlátozása", u"TermészetesSzemély",
                                                    u"Cégmutató", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L6 = {u"SzavazatiJogMértéke", u"TermészetesSzemély", u"Cégmutató",
                                                    u"KözösKépviselő", u"Jogviszony", u"VáltozásIdőpontja",
                                                    u"BizalmiVagyonkezelő"};
const std::initializer_list<const char16_t *> L7 = {u"SzavazatiJogMértéke", u"TermészetesSzemély", u"Cégmutató",
                                                    u"VáltozásIdőpontja", u"BizalmiVagyonkezelő"};
const std::initializer_list<const char16_t *> L8 = {u"Korlátozás", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L9 = {u"Részvény", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L10 = {u"Kötvény", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L11 = {u"KözzétételMódja", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L12 = {u"TermészetesSzemély", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L13 = {u"Cégmutató", u"Cégforma", u"NyilvántartóHatóság", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L14 = {u"Név", u"TagoltCím", u"ÖsszetettCím", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L15 = {u"TermészetesSzemély", u"Cégmutató", u"Jogviszony", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L16 = {u"MegszerzésDátuma", u"TörlésDátuma"};
const std::initializer_list<const char16_t *> L17 = {u"SzavazatiJogMértéke", u"TermészetesSzemély", u"Cégmutató",
                                                     u"Jogviszony", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L18 = {u"Cégmutató", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L19 = {u"TermészetesSzemély", u"Jogviszony", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L20 = {u"TermészetesSzemély", u"Cégmutató", u"VáltozásIdőpontja",
                                                     u"BizalmiVagyonkezelő"};
const std::initializer_list<const char16_t *> L21 = {u"Személymutató", u"SzavazatiJogTerjedelme", u"SzolgálatiHely",
                                                     u"Jogviszony", u"VáltozásIdőpontja"};
const std::initializer_list<const char16_t *> L22 = {u"CsatlakozásIdőpontja", u"FelelősségKorlátozása", u"TermészetesSzemély",
                                                     u"Cégmutató", u"VáltozásIdőpontja", u"BizalmiVagyonkezelő"};
const std::initializer_list<const char16_t *> L23 = {u"TermészetesSzemély", u"KözjegyzőTagokAdatai", u"VáltozásIdőpontja",
                                                     u"BizalmiVagyonkezelő"};
const std::initializer_list<const char16_t *> L24 = {u"Cégmutató", u"NyilvántartóHatóság"};
const std::initializer_list<const char16_t *> L25 = {u"CégjegyzékAlrovatszám", u"TermészetesSzemély", u"Cégmutató",
                                                     u"VáltozásIdőpontja", u"Bizományos"};
// S1 and S2 concern the content of a Részvény element, one level or more below the entry, where
// the L lists do not reach. S1 has no Név, because that is renamed to Szövegesen first.
const std::initializer_list<const char16_t *> S1 = {u"Darab", u"Névérték", u"Pénznem", u"Szövegesen"};
const std::initializer_list<const char16_t *> S2 = {u"Részvényfajta", u"Részvényosztály", u"Sorozatszám", u"Darab",
                                                    u"Névérték", u"Pénznem", u"Szövegesen", u"Név"};

// Selects the reshaping of a form-dependent rovat. Some shapes act before the filter, some after
// it, and Pledge does both; see the two switches in ConvertFormRovat.
enum class TFormShape {
    None,
    TypeRename,
    VotingShare,
    MembersOfKft, // co-representative flag, then the voting share
    Pledge,
    ShareContent,
    ShareData,
    OwnerPerson,
    AuthorityAddress,
    RepresentativeFirmAddress,
    BailiffMember,
    NotaryMembers,
    ForeignForm,
    Dropped, // no counterpart in the request
};

struct TFormRovatDef
{
    const char16_t *Name;
    std::initializer_list<const char16_t *> Kept;
    TFormShape Shape = TFormShape::None;
    // The new name of the Típus element; read only for TypeRename, so a row with that shape must
    // set it.
    const char16_t *TypeName = nullptr;
};

const TFormRovatDef CFormRovats[] = {
    {u"VállalatTípusa", L1, TFormShape::TypeRename, u"VállalatTípus"},
    {u"VállalatIrányításiForma", L2},
    {u"KözkeresetiTársaságTagjai", L3},
    {u"BetétiTársaságBeltagja", L3},
    {u"BetétiTársaságKültagja", L3},
    {u"EgyesülésTagjai", L4},
    {u"KözösVállalatTagjai", L5},
    {u"KftTagokAdatai", L6, TFormShape::MembersOfKft},
    {u"ÜzletrészenJelzálog", L25, TFormShape::Pledge},
    {u"RészvényesekAdatai", L7, TFormShape::VotingShare},
    {u"Részvényátruházás", L8},
    {u"BemutatóraSzólóRészvények", L9, TFormShape::ShareContent},
    {u"NévreSzólóRészvények", L9, TFormShape::ShareContent},
    {u"ÁtváltoztathatóKötvények", L10},
    {u"JegyzésiJogotBiztosítóKötvények", L10},
    {u"HirdetményekKözzététele", L11},
    {u"ÜgyvezetésTípusa", L1, TFormShape::TypeRename, u"RtÜgyvezetésTípusa"},
    {u"RészvényekSzámaNévértéke", L9, TFormShape::ShareData},
    {u"Cégtulajdonos", L12, TFormShape::OwnerPerson},
    {u"KülföldiVállalkozásAdatai", L13, TFormShape::ForeignForm},
    {u"KülföldiVállalkozástNyilvántartóHatóság", L14, TFormShape::AuthorityAddress},
    {u"KülföldiVállalkozásKépviselője", L15, TFormShape::RepresentativeFirmAddress},
    {u"KözhasznúságiFokozat", L16},
    {u"KhtTagokAdatai", L17, TFormShape::VotingShare},
    {u"KhtFelelősSzervezet", L18},
    {u"VízgazdálkodásiTársulatTípusa", L1, TFormShape::TypeRename, u"VízgazdálkodásiTársulatTípus"},
    {u"VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai", L19},
    {u"KülföldiVállalkozásFióktelepeAdatai", L13, TFormShape::ForeignForm},
    {u"KülföldiVállalkozásFióktelepétNyilvántartóHatóság", L14, TFormShape::AuthorityAddress},
    {u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői", L15, TFormShape::RepresentativeFirmAddress},
    {u"VégrehajtóIrodaTagjai", L20},
    {u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai", L21, TFormShape::BailiffMember},
    {u"EuGazdaságiEgyesülésTagjai", L22},
    {u"EuRtRészvényesekAdatai", L7, TFormShape::VotingShare},
    {u"EuRtRészvény", L9, TFormShape::ShareData},
    {u"EuRtÁtváltoztathatóKötvény", L10},
    {u"EuRtJegyzésiKötvény", L10},
    {u"EuRtHirdetményekKözzététele", L11},
    // The request has no rovat for the data under the previous seat: dropped.
    {u"EuRtElőzőSzékhelySzerintiAdatok", {}, TFormShape::Dropped},
    {u"EuRtÜgyvezetésTípusa", L1, TFormShape::TypeRename, u"RtÜgyvezetésTípusa"},
    {u"KözjegyzőiIrodaTagjai", L23, TFormShape::NotaryMembers},
    {u"KülföldiSzékhelyűEuGazdaságiEgyesülés", L24},
    {u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete", L15, TFormShape::RepresentativeFirmAddress},
    {u"EuSzövÜgyvezetésTípusa", L1},
    {u"KftKözösTulajdonúÜzletrészTulajdonosai", L3},
};

void StripVotingShareDot(const XNode &Rovat)
{
    for (const XNode &entry : ElementChildren(Rovat)) {
        XNode share = Find(entry, QStringLiteral("SzavazatiJogMértéke"));
        if (share.isNull())
            continue;
        // "25." becomes "25". One dot is cut, and a text that does not end in a dot is left as it
        // stands, blanks included.
        const QString trimmed = TrimSpacesAndControls(share.peekText());
        if (trimmed.endsWith(u'.'))
            share.setText(trimmed.chopped(1));
    }
}

void ConvertFormRovat(const TFormRovatDef &Def, XNode Rovat)
{
    // Works in three steps: a switch for what must be rescued or renamed ahead of the filter, the
    // filter itself, then a switch for what needs only the kept children.
    const QStringList kept = ListOf(Def.Kept);
    // Reshaping that needs the children the filter drops.
    switch (Def.Shape) {
    case TFormShape::Pledge:
        // L25 lists the new name alone, so without this rename the filter would delete the number.
        RenameFirstInEntries(Rovat, QStringLiteral("AlrovatSorszám"), QStringLiteral("CégjegyzékAlrovatszám"));
        break;
    case TFormShape::RepresentativeFirmAddress:
        for (const XNode &entry : ElementChildren(Rovat))
            for (const XNode &firm : ElementChildren(entry))
                if (firm.nodeName() == QStringLiteral("Cégmutató"))
                    if (const XNode address = Find(Find(firm, QStringLiteral("CégAzonosító")), SÖsszetettCím))
                        ConvertCompositeAddress(address);
        break;
    case TFormShape::BailiffMember:
        // L21 has no TermészetesSzemély, so the filter removes that element with all its content.
        // The extent of the voting right is therefore moved out in front of it first, and created
        // empty when missing.
        for (XNode entry : ElementChildren(Rovat)) {
            Child(entry, QStringLiteral("Személymutató"));
            if (XNode person = Find(entry, QStringLiteral("TermészetesSzemély")))
                MoveNodeInto(Child(person, QStringLiteral("SzavazatiJogTerjedelme")), entry, person.indexInParent());
        }
        break;
    case TFormShape::NotaryMembers:
        // The share lies inside KözjegyzőTagokAdatai, which the filter keeps whole, so it has to
        // be renamed here explicitly.
        for (const XNode &entry : ElementChildren(Rovat))
            if (const XNode members = Find(entry, QStringLiteral("KözjegyzőTagokAdatai")))
                if (const XNode share = Find(members, QStringLiteral("SzavazatiJogTerjedelmeSzázalék")))
                    RenameElement(share, QStringLiteral("SzavazatiJogTerjedelme"));
        break;
    default:
        break;
    }

    FilterRovat(Rovat, kept);

    switch (Def.Shape) {
    case TFormShape::TypeRename:
        RenameFirstInEntries(Rovat, QStringLiteral("Típus"), QString::fromUtf16(Def.TypeName));
        break;
    case TFormShape::MembersOfKft:
        // Any text that is not blank becomes "igen"; an empty element stays empty.
        for (const XNode &entry : ElementChildren(Rovat))
            if (XNode joint = Find(entry, QStringLiteral("KözösKépviselő")))
                if (!TrimSpacesAndControls(joint.peekText()).isEmpty())
                    joint.setText(QStringLiteral("igen"));
        StripVotingShareDot(Rovat);
        break;
    case TFormShape::VotingShare:
        StripVotingShareDot(Rovat);
        break;
    case TFormShape::Pledge:
        for (XNode entry : ElementChildren(Rovat)) {
            // The wrapper takes index 0, so the loop starts at 1 with the entry's former first
            // child.
            XNode pledger = InsertChildElement(entry, 0, QStringLiteral("Zálogkötelezett"));
            int i = 1;
            while (i < entry.childCount()) {
                const XNode c = entry.child(i);
                if (c.isElement() && c.nodeName() == SVáltozásIdőpontja)
                    ++i;
                else
                    MoveNodeInto(c, pledger, 0);
            }
        }
        break;
    case TFormShape::ShareContent:
        for (const XNode &entry : ElementChildren(Rovat)) {
            if (entry.nodeName() != SAlrovatElem)
                continue;
            const XNode share = Find(entry, QStringLiteral("Részvény"));
            if (share.isNull())
                continue;
            // The rename must precede the reduction to S1, which would otherwise delete Név with
            // its text.
            for (const XNode &c : ElementChildren(share))
                if (c.nodeName() == QStringLiteral("Név"))
                    RenameElement(c, QStringLiteral("Szövegesen"));
            KeepChildrenNamed(share, ListOf(S1));
        }
        break;
    case TFormShape::ShareData:
        for (const XNode &entry : ElementChildren(Rovat)) {
            if (entry.nodeName() != SAlrovatElem)
                continue;
            const XNode share = Find(entry, QStringLiteral("Részvény"));
            if (share.isNull())
                continue;
            // Treats the share as a rovat of its own: its children are checked for their state
            // like entries, and S2 is applied to the children of these, one level deeper than S1
            // in the branch above.
            FilterRovat(share, ListOf(S2));
            RenameElement(share, QStringLiteral("RészvényAdatok"));
        }
        break;
    case TFormShape::OwnerPerson:
        for (XNode entry : ElementChildren(Rovat)) {
            // Lifts Személymutató out of TermészetesSzemély to the front of the entry, then
            // removes the emptied wrapper with whatever else it holds. Both are created when
            // missing, so each entry ends up with a Személymutató.
            const XNode person = Child(entry, QStringLiteral("TermészetesSzemély"));
            MoveNodeInto(Child(person, QStringLiteral("Személymutató")), entry, 0);
            entry.removeChild(person);
        }
        break;
    case TFormShape::AuthorityAddress:
        for (const XNode &entry : ElementChildren(Rovat)) {
            // The address is expected in second place, behind the name. A composite one elsewhere
            // is left to the last pass.
            const XNode second = entry.child(1);
            if (second.isElement() && second.nodeName() == SÖsszetettCím)
                ConvertCompositeAddress(second);
        }
        break;
    case TFormShape::ForeignForm:
        RenameFirstInEntries(Rovat, QStringLiteral("Cégforma"), QStringLiteral("KülföldiCégforma"));
        break;
    default:
        break;
    }
}

} // namespace

void ConvertFirmDependentData(const XNode &Kiadmány, XNode Request)
{
    const XNode source = Find(Kiadmány, QStringLiteral("CégformátólFüggőAdatok"));
    // As with the general data, an empty container is made when the extract has none, so that it
    // can be found by its position.
    XNode data = source.isNull() ? AppendChildElement(Request, QStringLiteral("CégformátólFüggőAdatok"))
                                 : CopyNodeAs(source, Request);
    for (const XNode &rovat : ElementChildren(data))
        if (rovat.nodeName() == QStringLiteral("ÜzletrészenAlapítottZálogjogAdatai")) {
            RenameElement(rovat, QStringLiteral("ÜzletrészenJelzálog"));
            // Only the first rovat of this name is renamed; the filter below would remove a
            // further one as unknown.
            break;
        }
    QStringList names;
    for (const TFormRovatDef &def : CFormRovats)
        names << QString::fromUtf16(def.Name);
    KeepChildrenNamed(data, names);
    // The container's own attributes are not carried over; those of the rovats are reduced later
    // by FilterRovat.
    RemoveAllAttributes(data);
    for (const XNode &rovat : Children(data)) {
        const int index = IndexOfRovat<TFormRovatDef>(CFormRovats, rovat.nodeName());
        if (index < 0)
            throw EExtractConversion(SKonverziósHibaIsmeretlen);
        // Children returned a list beforehand, so removing the rovat does not disturb the loop.
        if (CFormRovats[index].Shape == TFormShape::Dropped)
            data.removeChild(rovat);
        else
            ConvertFormRovat(CFormRovats[index], rovat);
    }
    RemoveEmptyRovats(data);
}

// --- the whole conversion -------------------------------------------------------------

QString GetLimitedCompanyKindSuffix(const XNode &Kiadmány)
{
    // Must read the extract, not the request: RtMűködésiMód has no row in CFormRovats, so the
    // conversion drops it. Without an entry in force, or with neither mark in it, the suffix is
    // empty.
    const XNode entry =
        LastInForce(Find(Find(Kiadmány, QStringLiteral("CégformátólFüggőAdatok")), QStringLiteral("RtMűködésiMód")));
    if (entry.isNull())
        return QString();
    if (entry.nodeName() == SAlrovatElem && !Find(entry, QStringLiteral("Zárt")).isNull())
        return QStringLiteral("/Z");
    if (!Find(entry, QStringLiteral("Nyilvános")).isNull())
        return QStringLiteral("/Ny");
    return QString();
}

vk::xml::DocumentPtr NewExtractImportDocument()
{
    vk::xml::DocumentPtr document = vk::xml::Document::create(QStringLiteral("UTF-8"));
    // ConvertExtractToChangeRequest refuses a document without this root element.
    document->insertTopLevel(0, document->createElement(SNyomtatvány));
    FindFileInfoNode(*document);
    return document;
}

bool ConvertExtractToChangeRequest(const vk::xml::Document &Extract, vk::xml::Document &Request, QString *Reason)
{
    try {
        XNode register_;
        // Takes the first top-level element of this name; comments or other nodes before it do not
        // matter.
        for (int i = 0; i < Extract.topLevelCount(); ++i) {
            const XNode node = Extract.topLevelNode(i);
            if (node.isElement() && node.nodeName() == SCégjegyzék) {
                register_ = node;
                break;
            }
        }
        const XNode extract = Find(register_, QStringLiteral("Kiadmány"));
        // An extract without a general-data entry in force is refused here, before anything is
        // written to the request. The exception has an empty text, as there is no particular
        // reason to show.
        const XNode companyForm =
            LastInForce(Find(Find(extract, QStringLiteral("CégformátólFüggetlenAdatok")), QStringLiteral("ÁltalánosAdatok")));
        if (companyForm.isNull() || companyForm.nodeName() != SAlrovatElem)
            throw EExtractConversion(QString());

        const QString registrationNumber = extract.attribute(QStringLiteral("cégjegyzékszám"));
        // The form code is the third and fourth character: "0110041234" gives "10". For 10 alone
        // the kind of operation is added, for instance "10/Z".
        QString code = registrationNumber.mid(2, 2);
        if (code == QLatin1String("10"))
            code += GetLimitedCompanyKindSuffix(extract);

        XNode root = Request.documentElement();
        if (root.isNull() || root.nodeName() != SNyomtatvány)
            throw EExtractConversion(QString());
        XNode request = Child(root, SVáltozásbejegyzésiKérelem);
        request.setAttribute(QStringLiteral("cégjegyzékszám"), registrationNumber);
        request.setAttribute(SCégformaAttr, code);
        // Added empty before the data containers, so that it becomes the first child. The
        // selection tree skips exactly one child and takes the next two as its groups.
        AppendChildElement(request, QStringLiteral("Adatlap"));

        ConvertGeneralData(extract, request);
        ConvertDataSheet(request, registrationNumber);
        ConvertFirmDependentData(extract, request);

        // The provisional code set above is already in the document when this call gets it; the
        // result replaces it.
        request.setAttribute(SCégformaAttr, GetFirmFormCodeAsking(Request));

        // The passes start at the root, so the data sheet is covered too. They come after the
        // rovat conversions, which still look for elements by their extract names, and the address
        // pass is last, since persons and firm identifiers convert their own addresses in a
        // particular way.
        ConvertPersonsPass(root);
        ConvertOfficesPass(root);
        ConvertFirmIdsPass(root);
        ConvertCompositeAddressesPass(root);
        return true;
    } catch (const std::exception &e) {
        // On failure Request may already be partly filled; the caller has to discard it, as
        // ImportExtractFile does.
        if (Reason)
            *Reason = vk::exceptionText(e);
        return false;
    }
}

TExtractImport ImportExtractFile(const QString &FileName, vk::xml::DocumentPtr &Request, QString *Reason)
{
    // Cleared first, so that the caller holds no document from an earlier import when this one
    // fails.
    Request.reset();
    TDocumentInformation info;
    GetFileInformation(FileName, info);
    // A file of another kind is no error: Reason is left as it was, and only the result tells the
    // caller.
    if (info.DocumentKind != dkKiadmány)
        return TExtractImport::NotImportable;
    const vk::xml::ParseResult extract = vk::xml::Document::load(FileName);
    if (!extract) {
        if (Reason)
            *Reason = extract.error;
        return TExtractImport::Failed;
    }
    // The conversion fills a local document. Request is set only after it succeeded, so a partly
    // filled one does not get out.
    vk::xml::DocumentPtr request = NewExtractImportDocument();
    if (!ConvertExtractToChangeRequest(*extract.document, *request, Reason))
        return TExtractImport::Failed;
    Request = request;
    return TExtractImport::Converted;
}
