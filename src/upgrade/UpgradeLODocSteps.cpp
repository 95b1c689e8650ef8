/*
 * Rewrites founding documents from one layout to the next, one UpgradeLOStep function for each
 * version that needs edits. The version table calls them in chain order, and each finds the
 * company-form element below the document's root and renames, moves or deletes what its layout
 * changed. The helpers look children up by local name in whatever namespace and answer a null
 * parent with null, so a missing branch makes the edits below it do nothing. Renaming replaces an
 * element, so code that goes on with it has to look it up under its new name.
 */
#include "UpgradeLODocSteps.h"

#include <initializer_list>

using XNode = vk::xml::Node;

namespace {

const QString SKftTársaságiSzerződés = QStringLiteral("KftTársaságiSzerződés");
const QString SESzKftAlapítóOkirat = QStringLiteral("ESzKftAlapítóOkirat");
const QString SÜzletrész = QStringLiteral("Üzletrész");
const QString SMegbízatás = QStringLiteral("Megbízatás");
const QString SMegbízatásTípusa = QStringLiteral("MegbízatásTípusa");
const QString SMegbízatásIdeje = QStringLiteral("MegbízatásIdeje");
const QString STörzsBetét = QStringLiteral("TörzsBetét");

// The company-form roots in the order the last step looks for them.
const char16_t *const CLORoots[] = {
    u"BtTársaságiSzerződés", u"KftTársaságiSzerződés", u"ESzKftAlapítóOkirat",
    u"ZrtAlapszabály", u"EszZrtAlapszabály", u"KKTTársaságiSzerződés",
    u"EgyéniCégAlapítóOkirat", u"VégrehajtóiIrodaAlapítóOkirat", u"EszVégrehajtóiIrodaAlapítóOkirat",
};

// The first child element (or attribute) of Parent whose local name is Name,
// whatever its prefix; null when there is none.
XNode Child(const XNode &Parent, const QString &Name)
{
    // This lets calls be nested without a test at each level: a missing link yields null through
    // to the end.
    if (Parent.isNull())
        return {};
    QList<XNode> children;
    for (XNode c = Parent.firstChild(); c; c = c.nextSibling())
        children << c;
    const int index = IndexOfChildByLocalName(children, Name);
    return index < 0 ? XNode() : children.at(index);
}

XNode Path(XNode Node, std::initializer_list<const char16_t *> Names)
{
    // After a missing name the remaining rounds run on null and the result is null.
    for (const char16_t *name : Names)
        Node = Child(Node, QString::fromUtf16(name));
    return Node;
}

// The element children of Parent whose local name is Name, in order.
QList<XNode> Children(const XNode &Parent, const QString &Name)
{
    // The list is complete before the caller starts editing, so renaming or moving its elements
    // does not disturb the loop over it.
    QList<XNode> children;
    if (Parent.isNull())
        return children;
    for (XNode c = Parent.firstChild(); c; c = c.nextSibling())
        if (c.isElement() && c.localName() == Name)
            children << c;
    return children;
}

void Rename(const XNode &Parent, const QString &Name, const QString &NewName)
{
    // The handle found here is dead after the rename and is deliberately not returned.
    if (const XNode child = Child(Parent, Name))
        RenameElement(child, NewName);
}

// Deletes the first child of each name, when there is one.
void Delete(XNode Parent, std::initializer_list<const char16_t *> Names)
{
    for (const char16_t *name : Names)
        if (const XNode child = Child(Parent, QString::fromUtf16(name)))
            Parent.removeChild(child);
}

XNode KftRoot(const vk::xml::Document &Document)
{
    return Child(Document.documentElement(), SKftTársaságiSzerződés);
}

XNode KftLikeRoot(const vk::xml::Document &Document)
{
    // The one-member form wins if both are present; with neither, the result is null and edits on
    // it do nothing.
    if (const XNode oneMember = Child(Document.documentElement(), SESzKftAlapítóOkirat))
        return oneMember;
    return KftRoot(Document);
}

// A new "Megbízatás" appended to Holder takes Holder's children of Names, in
// that order; nothing happens when Holder has none of them.
void WrapMandate(XNode Holder, std::initializer_list<const QString *> Names)
{
    // Collected before "Megbízatás" is created, so a Holder without such children gets no empty
    // wrapper. The order is that of Names: a manager's type comes before the time even if Holder
    // had them the other way round.
    QList<XNode> moved;
    for (const QString *name : Names)
        if (const XNode child = Child(Holder, *name))
            moved << child;
    if (moved.isEmpty())
        return;
    XNode mandate = AppendChildElement(Holder, SMegbízatás);
    for (const XNode &child : moved)
        mandate.appendChild(child);
}

// The member's contribution of the older layout under the current names.
void RenameContributionAmounts(const XNode &Contribution)
{
    Rename(Contribution, QStringLiteral("TörzsBetétÖsszege"), QStringLiteral("Összeg"));
    // Stays valid through both renames below, as they replace its children and not the element
    // itself.
    const XNode cash = Child(Contribution, QStringLiteral("PénzbeliVagyoniBetét"));
    Rename(cash, QStringLiteral("Összege"), QStringLiteral("Összeg"));
    Rename(cash, QStringLiteral("CégbejegyzésigSzolgáltatandóÖsszeg"), QStringLiteral("BejegyzésigSzolgáltatandóÖsszeg"));
}

// The decision-making choice of the members' meeting becomes the flag of
// decisions outside a meeting, first among the meeting's children.
void ConvertMeeting(const XNode &Kft)
{
    Rename(Kft, QStringLiteral("Taggyűlés"), QStringLiteral("TagGyűlés"));
    // Looked up after the rename, so a meeting that already had the new spelling is converted as
    // well.
    XNode meeting = Child(Kft, QStringLiteral("TagGyűlés"));
    if (meeting.isNull())
        return;
    // Added even when no decision is recorded; the flag then stays empty.
    XNode outside = InsertChildElement(meeting, 0, QStringLiteral("DöntéshozatalGyűlésenKivülIs"));
    if (const XNode decision = Child(meeting, QStringLiteral("Döntéshozatal"))) {
        // Only the two known texts set the flag: meeting and written decision give "true", meeting
        // alone "false". With any other text the flag stays empty, and the old choice is removed
        // all the same.
        const QString text = decision.peekText();
        if (text == QStringLiteral("TaggyűlésTartásávalÉsÍrásbeliDöntéshozatallal"))
            outside.setText(QStringLiteral("true"));
        else if (text == QStringLiteral("TaggyűlésTartásával"))
            outside.setText(QStringLiteral("false"));
        meeting.removeChild(decision);
    }
    // Only this one value is replaced; other texts stay as they are.
    XNode repeated = Child(meeting, QStringLiteral("MegismételtTaggyűlésNapja"));
    if (repeated && repeated.peekText() == QStringLiteral("TaggyűlésNapjánIs"))
        repeated.setText(QStringLiteral("Aznap"));
}

void ConvertAuditor(const XNode &KftLike)
{
    XNode firm = Path(KftLike, {u"Könyvvizsgáló", u"Cégmutató"});
    const XNode name = Child(firm, QStringLiteral("FelelősSzemélyNév"));
    const XNode address = Child(firm, QStringLiteral("FelelősSzemélyCím"));
    const XNode number = Child(firm, QStringLiteral("FelelősSzemélyKamaraiNyilvántartásiSzám"));
    // Without this exit, a firm lacking all three fields would get an empty person. It also covers
    // a missing firm, for which all three lookups are null.
    if (!name && !address && !number)
        return;
    // The fields are added in the order name, address, chamber number, whatever their order in the
    // firm was.
    XNode person = AppendChildElement(firm, QStringLiteral("FelelősSzemély"));
    if (name) {
        AppendChildElement(person, QStringLiteral("Név")).setText(name.peekText());
        firm.removeChild(name);
    }
    if (address) {
        XNode residence = AppendChildElement(person, QStringLiteral("Lakcím"));
        // Appending moves the node out of the old address, so the first child is a new one each
        // round and the loop ends when the address is empty.
        while (const XNode c = address.firstChild())
            residence.appendChild(c);
        firm.removeChild(address);
    }
    if (number) {
        AppendChildElement(person, QStringLiteral("KamaraiNyilvántartásiSzám")).setText(number.peekText());
        firm.removeChild(number);
    }
}

void ConvertMembers(const XNode &Kft)
{
    for (const XNode &member : Children(Child(Kft, QStringLiteral("Tagok")), QStringLiteral("Tag"))) {
        if (const XNode contribution = Child(member, STörzsBetét)) {
            RenameContributionAmounts(contribution);
            for (const XNode &item : Children(contribution, QStringLiteral("NemPénzbeliVagyoniHozzájárulás")))
                if (const XNode availability = Child(item, QStringLiteral("RendelkezésreBocsájtásIdőpontja"))) {
                    // The inner rename has to come first: renaming the availability element itself
                    // kills the handle this line uses.
                    Rename(availability, QStringLiteral("CégbejegyzéstKövetőenDátumig"), QStringLiteral("Dátumig"));
                    RenameElement(availability, QStringLiteral("RendelkezésreBocsátás"));
                }
        }
        if (XNode share = Child(member, SÜzletrész)) {
            // Added directly under the share, beside the old "ÖnállóÜzletrész" that holds an
            // element of the same name; the old value is therefore looked up in that child.
            // Without it the new element stays empty.
            XNode measure = AppendChildElement(share, QStringLiteral("ÜzletrészMértéke"));
            if (const XNode own = Child(share, QStringLiteral("ÖnállóÜzletrész"))) {
                // The text must be read before the old container, and the measure with it, is
                // removed.
                if (const XNode oldMeasure = Child(own, QStringLiteral("ÜzletrészMértéke")))
                    measure.setText(oldMeasure.peekText());
                share.removeChild(own);
            }
        }
    }
}

} // namespace

// Touches only the several-member Kft form; in other documents the lookups give null and Changed
// keeps its value.
void UpgradeLOStep_4_24_3(vk::xml::Document &Document, bool &Changed)
{
    XNode shares = Child(KftRoot(Document), SÜzletrész);
    if (const XNode old = Child(shares, QStringLiteral("TagokTörzsbetétjéhezIgazodik"))) {
        shares.removeChild(old);
        Changed = true;
    }
}

// Carries out the large change of layout. Unlike the steps before and after it, it sets Changed
// without checking whether an edit took place.
void UpgradeLOStep_4_25_1(vk::xml::Document &Document, bool &Changed)
{
    // Has to come first, because KftLikeRoot looks for the one-member form under its new name
    // only.
    Rename(Document.documentElement(), QStringLiteral("EgyszemélyesKftAlapítóOkirat"), SESzKftAlapítóOkirat);
    // In a several-member document both handles mean the same element. In a one-member document
    // kft is null, so the edits on the meeting, members and shares do nothing. Neither element may
    // be renamed below, or the handles would die.
    const XNode kftLike = KftLikeRoot(Document);
    const XNode kft = KftRoot(Document);
    // Later lines look for "Törzstőke" and "EgyüttesKépviselet", so these two renames must stay
    // ahead of them.
    Rename(kftLike, QStringLiteral("TörzsTőkeAdatok"), QStringLiteral("Törzstőke"));
    Rename(kftLike, QStringLiteral("Cégjegyzés"), QStringLiteral("EgyüttesKépviselet"));

    // Container and items swap their names.
    if (const XNode shares = Child(kft, SÜzletrész)) {
        // Items go first, while the container's handle is alive. An "Üzletrész" with two
        // "KözösÜzletrész" becomes a "KözösÜzletrész" with two "Üzletrész". Each rename takes one
        // item out of the search, which ends the loop.
        while (const XNode common = Child(shares, QStringLiteral("KözösÜzletrész")))
            RenameElement(common, SÜzletrész);
        RenameElement(shares, QStringLiteral("KözösÜzletrész"));
    }
    ConvertMeeting(kft);

    // An activity keeps only its name, as its own text.
    for (XNode item = Child(kftLike, QStringLiteral("TevékenységiKörök")).firstChild(); item; item = item.nextSibling())
        if (const XNode name = Child(item, QStringLiteral("TevékenységiKörMegnevezés"))) {
            // Saved first, since the name element disappears with the other children. An item
            // without that element is left unchanged.
            const QString text = name.peekText();
            item.removeAllChildren();
            item.setText(text);
        }

    Rename(Child(kftLike, QStringLiteral("Törzstőke")), QStringLiteral("TörzsTőkeÖsszege"), QStringLiteral("Összeg"));
    const XNode profit = Child(kftLike, QStringLiteral("NyereségFelosztás"));
    Rename(profit, QStringLiteral("ÜgyvezetőOsztalékelőlegFizetésérőlHatározhat"),
           QStringLiteral("OsztalékelőlegrőlÜgyvezetésHatározhat"));
    Delete(profit, {u"TörzsbetétekArányában"});
    for (const XNode &manager : Children(Child(kftLike, QStringLiteral("ÜgyvezetésKépviselet")), QStringLiteral("Ügyvezető")))
        WrapMandate(manager, {&SMegbízatásTípusa, &SMegbízatásIdeje});
    Delete(Child(kftLike, QStringLiteral("Cégvezetők")), {u"CégvezetőNemNevezhetőKi"});
    if (XNode joint = Child(kftLike, QStringLiteral("EgyüttesKépviselet")))
        while (const XNode alone = Child(joint, QStringLiteral("Önálló")))
            joint.removeChild(alone);
    if (const XNode board = Child(kftLike, QStringLiteral("FelügyelőBizottság"))) {
        Delete(board, {u"NincsVálasztás"});
        for (const XNode &member : Children(board, QStringLiteral("FelügyelőBizottságiTag")))
            WrapMandate(member, {&SMegbízatásIdeje});
    }
    ConvertAuditor(kftLike);
    // The founder's contribution exists in the one-member form; for other forms the path is null
    // and the renames do nothing.
    RenameContributionAmounts(
        Path(Child(Document.documentElement(), SESzKftAlapítóOkirat), {u"Alapító", u"TörzsBetét"}));
    ConvertMembers(kft);
    Delete(Child(kft, QStringLiteral("Pótbefizetés")), {u"NemÍrhatóElő", u"TörzsbetétekArányában"});
    Rename(Child(kft, QStringLiteral("ÜzletrészÁtruházás")),
           QStringLiteral("KívülállóraÁtruházáshozTaggyűlésBelegyezéseSzükséges"),
           QStringLiteral("KívülállóraÁtruházáshozBelegyezésSzükséges"));

    // No re-reading of the document is needed here: the DOM keeps no node list
    // that the moves and renames above could have left stale.
    Changed = true;
}

void UpgradeLOStep_4_25_2(vk::xml::Document &Document, bool &Changed)
{
    // Stays null when no known form is found, and the loop over the board members is then empty.
    XNode root;
    for (const char16_t *name : CLORoots)
        if ((root = Child(Document.documentElement(), QString::fromUtf16(name))))
            break;
    for (const XNode &member : Children(Child(root, QStringLiteral("FelügyelőBizottság")),
                                        QStringLiteral("FelügyelőBizottságiTag")))
        if (XNode mandate = Child(member, SMegbízatás))
            while (const XNode type = Child(mandate, SMegbízatásTípusa)) {
                // Board members lose the type and keep the rest of their mandate; the mandates of
                // managers are not visited.
                mandate.removeChild(type);
                Changed = true;
            }
}
