/*
 * Builds the caption tree of a converted change request and later cuts the request down to the
 * entries that were kept. BuildConvertTree reads the containers by position and gives each rovat
 * and entry a caption; an entry's text comes from DescribeNode, which walks its children and looks
 * up their names in the two caption tables. The tree items carry the request's own nodes, and
 * RemoveUnkeptEntries finds the kept entries by these nodes, so both steps must work on the same
 * document.
 */
#include "ConvertSelection.h"

#include "framework/model/UTextUtils.h"

#include <span>

using XNode = vk::xml::Node;

namespace {

struct TCaption
{
    const char16_t *Element;
    const char16_t *Caption;
};

// Value elements: the caption, then the element's text.
const TCaption CValueCaptions[] = {
    {u"Ajtó", u"Ajtó: "},
    {u"AnyjaNeve", u"Anyja neve: "},
    {u"ÁtalakulásDátuma", u"Átalakulás dátuma: "},
    {u"BefejezésIdeje", u"Befejezés ideje: "},
    {u"BíróságNeve", u"Bíróság neve: "},
    {u"Cégforma", u"Cégforma: "},
    {u"Cégjegyzékszám", u"Cégjegyzékszám: "},
    {u"CsatlakozásIdőpontja", u"Csatlakozás időpontja: "},
    {u"Darab", u"Darab: "},
    {u"NemEgyszerűsített", u"Nem egyszerűsített: "},
    {u"ElektronikusKézbesítésiCím", u"Elektronikus kézbesítési cím: "},
    {u"ElhatározásDátuma", u"Elhatározás dátuma: "},
    {u"Elnevezése", u"Elnevezése: "},
    {u"Email", u"Email: "},
    {u"EUID", u"Európai Egyedi Azonosító: "},
    {u"Épület", u"Épület: "},
    {u"ÉrvényességKezdete", u"Érvényesség kezdete: "},
    {u"ÉrvényességVége", u"Érvényesség vége: "},
    {u"FelelősségKorlátozása", u"Felelősség korlátozása: "},
    {u"Fennmarad", u"Fennmarad: "},
    {u"Fokozat", u"Fokozat: "},
    {u"Forma", u"Forma: "},
    {u"Hely", u"Helységnév: "},
    {u"Honlap", u"Honlap: "},
    {u"Hsz", u"Házszám: "},
    {u"IlletékességKiterjesztése", u"Illetékesség kiterjesztése: "},
    {u"Irsz", u"Irányítószám: "},
    {u"Jelleg", u"Közterület jellege: "},
    {u"JelzőSzám", u"Jelzőszám: "},
    {u"KépviseletMódja", u"Képviselet módja: "},
    {u"Ker", u"Kerület: "},
    {u"Kezdete", u"Kezdete: "},
    {u"Korlátozás", u"Korlátozás: "},
    {u"KözzétételMódja", u"Közzététel módja: "},
    {u"KülföldiNyilvántartásiSzám", u"Külföldi nyilvántartási szám: "},
    {u"KülföldiNyilvántartóHatóságNeve", u"Külföldi nyilvántartó hatóság neve: "},
    {u"Lépcsőház", u"Lépcsőház: "},
    {u"MásikAláíróNeve", u"Másik aláíró neve: "},
    {u"MeghatározóAláíró", u"Meghatározó aláíró: "},
    {u"Megnevezés", u"Megnevezés: "},
    {u"MegszerzésDátuma", u"Megszerzés dátuma: "},
    {u"Minőség", u"Minőség: "},
    {u"MunkavállalóKüldött", u"Munkavállaló küldött: "},
    {u"Név", u"Név: "},
    {u"Névérték", u"Névérték: "},
    {u"NyilvántartásiSzám", u"Nyilvántartási szám: "},
    {u"OkiratDátuma", u"Okirat dátuma: "},
    {u"Ország", u"Ország: "},
    {u"Összeg", u"Összeg: "},
    {u"Pénznem", u"Pénznem: "},
    {u"Részvényfajta", u"Részvényfajta: "},
    {u"Részvényosztály", u"Részvényosztály: "},
    {u"Sorozatszám", u"Sorozatszám: "},
    {u"Száma", u"Száma: "},
    {u"Számjel", u"Számjel: "},
    {u"SzavazatiJogMértéke", u"Szavazati jog mértéke: "},
    {u"SzavazatiJogTerjedelme", u"Szavazati jog terjedelme: "},
    {u"Szint", u"Emelet: "},
    {u"Szövegesen", u"Szövegesen: "},
    {u"Terület", u"Közterület neve: "},
    {u"Típus", u"Típus: "},
    {u"Tisztségviselő", u"Tisztségviselő: "},
    {u"TörlésDátuma", u"Törlés dátuma: "},
    {u"VáltozásIdőpontja", u"Változás időpontja: "},
    {u"Vége", u"Vége: "},
    {u"VégelszámolásKezdete", u"Végelszámolás kezdete: "},
    {u"VégelszámolásVége", u"Végelszámolás vége: "},
    {u"VezetőTisztségviselő", u"Vezető tisztségviselő: "},
};

// Containers: the caption, then their children described.
const TCaption CContainerCaptions[] = {
    {u"CégAzonosító", u"Cégazonosító:"},
    {u"Cégmutató", u"Cég adatai:"},
    {u"HatóságiEngedély", u"Hatósági engedély:"},
    {u"Jogviszony", u"Jogviszony:"},
    {u"KépviselőAdatai", u"Képviselő adatai:"},
    {u"KézbesítésiMegbízott", u"Kézbesítési megbízott:"},
    {u"KiskorúKépviselője", u"Kiskorú képviselője:"},
    {u"Kötvény", u"Kötvény:"},
    {u"KözjegyzőTagokAdatai", u"Közjegyző tagok adatai:"},
    {u"KülföldiLakóhely", u"Lakcím:"},
    {u"Lakóhely", u"Lakcím:"},
    {u"NyilvántartóHatóság", u"Nyilvántartó hatóság:"},
    {u"Részvény", u"Részvény:"},
    {u"Személymutató", u"Személy adatai:"},
    {u"SzolgálatiHely", u"Szolgálati hely:"},
    {u"TagoltCím", u"Cím:"},
    {u"TermészetesSzemély", u"Személy:"},
    {u"Tisztség", u"Tisztség:"},
};

// Searches by exact name, so the rows need no order; were a name listed twice, the first row would
// win. Null sends DescribeNode on to the container table, or makes it leave the element out.
const char16_t *CaptionOf(std::span<const TCaption> Table, const QString &Name)
{
    for (const TCaption &row : Table)
        if (Name == QStringView(row.Element))
            return row.Caption;
    return nullptr;
}

// The list is complete before the caller starts, so RemoveUnkeptEntries can remove a rovat while
// going through it.
QList<XNode> ElementChildren(const XNode &Node)
{
    QList<XNode> list;
    if (Node.isNull())
        return list;
    for (XNode c = Node.firstChild(); c; c = c.nextSibling())
        if (c.isElement())
            list << c;
    return list;
}

// The two containers of a converted request: its children after the data sheet.
QList<XNode> Containers(const XNode &Request)
{
    QList<XNode> containers;
    if (Request.isNull())
        return containers;
    // The data sheet is skipped by its place, not its name: of the children Adatlap,
    // ÁltalánosAdatok and CégformátólFüggőAdatok the last two are taken.
    for (XNode c = Request.firstChild() ? Request.firstChild().nextSibling() : XNode(); c; c = c.nextSibling())
        containers << c;
    return containers;
}

} // namespace

void DescribeNode(const XNode &Node, QStringList &List)
{
    if (!Node.isElement())
        return;
    const QString name = Node.nodeName();
    // The value table is tried first. A name in neither table ends the descent, so even known
    // elements below it are not described. A value element without text still adds its caption.
    if (const char16_t *caption = CaptionOf(CValueCaptions, name)) {
        List << QString::fromUtf16(caption) + Node.peekText();
    } else if (const char16_t *caption = CaptionOf(CContainerCaptions, name)) {
        List << QString::fromUtf16(caption);
        for (XNode c = Node.firstChild(); c; c = c.nextSibling())
            DescribeNode(c, List);
    }
}

QString DescribeConvertedNode(const XNode &Entry)
{
    QStringList list;
    for (XNode c = Entry.firstChild(); c; c = c.nextSibling())
        DescribeNode(c, list);
    // An entry holding Összeg 3000000 and Pénznem HUF gives "Összeg: 3000000  Pénznem: HUF". The
    // trim takes off the blank that an empty last value leaves behind its caption.
    return TrimSpacesAndControls(list.join(QStringLiteral("  ")));
}

QList<TConvertGroupItem> BuildConvertTree(const XNode &Request)
{
    // Both groups exist from the start, so the tree has them even when the request holds fewer
    // containers. Group g takes container g; a further container is ignored.
    QList<TConvertGroupItem> groups = {{SÁltalánosAdatokCsoport, {}}, {SCégformátólFüggőAdatokCsoport, {}}};
    const QList<XNode> containers = Containers(Request);
    for (int g = 0; g < 2 && g < containers.size(); ++g) {
        for (const XNode &rovat : ElementChildren(containers.at(g))) {
            TConvertRovatItem item;
            // The attributes rovat="1" and fejléc="Cégnév" give "1. Cégnév".
            item.Caption = rovat.attribute(QStringLiteral("rovat")) + QStringLiteral(". ") + rovat.attribute(QStringLiteral("fejléc"));
            item.Rovat = rovat;
            for (const XNode &entry : ElementChildren(rovat))
                item.Entries.append({u'/' + entry.attribute(QStringLiteral("sorszám")) + QStringLiteral(". ")
                                         + DescribeConvertedNode(entry),
                                     entry});
            groups[g].Rovats.append(item);
        }
    }
    return groups;
}

void RemoveUnkeptEntries(const XNode &Request, const QSet<XNode> &Kept)
{
    // Kept must hold nodes of this request, such as the Entry nodes BuildConvertTree returned. An
    // empty Kept clears each container.
    for (XNode container : Containers(Request)) {
        for (XNode rovat : ElementChildren(container)) {
            // Text and comments between the entries are tested as well and go unless kept; one
            // left behind would make the rovat count as filled in the check below.
            for (XNode c = rovat.firstChild(); c;) {
                // Must be read before the removal, which takes c out of the sibling chain.
                const XNode next = c.nextSibling();
                if (!Kept.contains(c))
                    rovat.removeChild(c);
                c = next;
            }
            if (!rovat.hasChildren())
                container.removeChild(rovat);
        }
    }
}
