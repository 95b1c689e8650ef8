// cfprefixmap OUT: writes the court-form path-prefix map, a zlib stream of the
// JSON object {path hash in upper-case hex: prefix}, for every element path of
// every request the model builds. The prefix of an element is the schema module
// that declares it, decided by the rules below; a path the rules leave without
// a prefix is listed as a warning (the clean copy then writes it unprefixed).

#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/XSD.Namespace.Collections.h"

#include "platform/Resources.h"
#include "platform/xml/Dom.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <memory>

using namespace Uvk4XMLGenerator;
using vk::xml::Node;

namespace {

// --- the rules ----------------------------------------------------------------
//
// 1. A request element is in its request's module (ck, vk, nk).
// 2. A rovat element (a child of the general or company-form data with a
//    "rovat" number) is in the rovat's module: "r" and the number for rovat N,
//    "r" and two digits of N and the company-form code for rovat N(MM).
// 3. An element named in the table is in that module, wherever it stands: the
//    data-sheet blocks and the common types.
// 4. Any other element is in the module of its parent (the entries of a rovat,
//    the parts of a type).

struct TPrefixRule
{
    const char16_t *Element;
    const char16_t *Prefix;
};

constexpr TPrefixRule CRequestRules[] = {
    {u"CégbejegyzésiKérelem", u"ck"},
    {u"VáltozásbejegyzésiKérelem", u"vk"},
    {u"NévfoglalásiKérelem", u"nk"},
};

constexpr TPrefixRule CElementRules[] = {
    // data-sheet blocks
    {u"ÁfaNyilatkozat", u"afa"},
    {u"ÁtalakulásNapja", u"an"},
    {u"IlletékÖsszeg", u"io"},
    {u"JogiKépviselőAdatai", u"jka"},
    {u"KöltségtérítésÖsszeg", u"ko"},
    {u"Mellékletek", u"melleklet"},
    {u"NévfoglalásiHatározat", u"nfh"},
    {u"OnlineEljárás", u"oe"},
    // common basic types
    {u"AdóazonosítóJel", u"aj"},
    {u"AdóAzonosítóJel", u"aj"},
    {u"Cégjegyzékszám", u"cgjsz"},
    {u"CsatlakozásIdőpontja", u"ci"},
    {u"Darab", u"db"},
    {u"E-mail", u"emailcim"},
    {u"EUID", u"euid"},
    {u"EgyéniVállalkozóiNyilvántartásiSzám", u"evnysz"},
    {u"JogutódlásTípus", u"jt"},
    {u"Jogviszony", u"jv"},
    {u"NincsAdóazonosítóJel", u"naj"},
    {u"Névérték", u"nevertek"},
    {u"Nyelv", u"nyelv"},
    {u"Ország", u"orszag"},
    {u"Pénznem", u"pn"},
    {u"RtÜgyvezetésTípusa", u"rtut"},
    {u"SzavazatiJogMértéke", u"szjm"},
    {u"TEÁOR25", u"teaor"},
    {u"TőkeegyesítőJogutódlásTípus", u"tjt"},
    {u"ÜzletrésztTerhelőTilalomTípus", u"ut"},
    {u"VáltozásIdőpontja", u"vi"},
    // common simple types
    {u"AnyjaNeve", u"anev"},
    {u"ÁtalakulásDátuma", u"atd"},
    {u"BizalmiVagyonkezelő", u"bv"},
    {u"FelelősségKorlátozása", u"fk"},
    {u"KülföldiCégforma", u"kcf"},
    {u"KülföldiNyilvántartásiSzám", u"kny"},
    {u"Korlátozás", u"korlatozas"},
    {u"KözzétételMódja", u"ktm"},
    {u"Név", u"nev"},
    {u"NyilvántartásiSzám", u"nysz"},
    {u"Szövegesen", u"szovegesen"},
    {u"TársaságElnevezése", u"te"},
    {u"TársaságiForma", u"tf"},
    {u"TermészetesSzemély", u"tsz"},
    // common complex types
    {u"CégAzonosító", u"ca"},
    {u"Cégmutató", u"cm"},
    {u"KézbesítésiMegbízott", u"km"},
    {u"Kötvény", u"kotveny"},
    {u"NyilvántartóHatóság", u"nyh"},
    {u"Részvény", u"reszveny"},
    {u"RészvényAdatok", u"reszveny"},
    {u"Személymutató", u"szm"},
    {u"TagoltCím", u"tc"},
    {u"Tisztség", u"tisztseg"},
};

// The groups whose children are rovats.
constexpr const char16_t *CRovatGroups[] = {SÁltalánosAdatok, SCégformátólFüggőAdatok};

QString Lookup(std::span<const TPrefixRule> Rules, const QString &Element)
{
    for (const TPrefixRule &rule : Rules)
        if (Element == QString::fromUtf16(rule.Element))
            return QString::fromUtf16(rule.Prefix);
    return {};
}

// "2" gives "r2", "3(10)" gives "r0310"; anything else nothing.
QString RovatPrefix(const QString &Number)
{
    static const QRegularExpression general(QStringLiteral("^(\\d+)$"));
    static const QRegularExpression companyForm(QStringLiteral("^(\\d+)\\((\\d\\d)\\)$"));
    if (const auto m = general.match(Number); m.hasMatch())
        return QStringLiteral("r") + m.captured(1);
    if (const auto m = companyForm.match(Number); m.hasMatch())
        return QStringLiteral("r%1%2").arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0')).arg(m.captured(2));
    return {};
}

bool IsRovat(const Node &Element)
{
    const Node parent = Element.parent();
    if (parent.isNull() || !Element.hasAttribute(SRovatAttr))
        return false;
    for (const char16_t *group : CRovatGroups)
        if (parent.localName() == QString::fromUtf16(group))
            return true;
    return false;
}

// The prefix of Element whose parent has ParentPrefix (empty for the root's children).
QString PrefixOf(const Node &Element, const QString &ParentPrefix, bool UnderRoot)
{
    if (UnderRoot)
        return Lookup(CRequestRules, Element.localName());
    if (IsRovat(Element))
        return RovatPrefix(Element.attribute(SRovatAttr));
    const QString named = Lookup(CElementRules, Element.localName());
    return named.isEmpty() ? ParentPrefix : named;
}

// --- the walk -------------------------------------------------------------------

struct TMap
{
    QList<QPair<QString, QString>> Paths; // path, prefix, in first-seen order
    QHash<QString, QString> PrefixByPath;
    QStringList Unprefixed;
};

void Walk(const Node &Element, const QString &Path, const QString &Prefix, TMap &Map)
{
    for (Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString path = Path + QLatin1Char('/') + child.localName();
        const QString prefix = PrefixOf(child, Prefix, Path.count(QLatin1Char('/')) == 1);
        if (!Map.PrefixByPath.contains(path)) {
            Map.PrefixByPath.insert(path, prefix);
            if (prefix.isEmpty())
                Map.Unprefixed << path;
            else
                Map.Paths.append({path, prefix});
        } else if (Map.PrefixByPath.value(path) != prefix) {
            std::fprintf(stderr, "warning: %s gets both %s and %s\n", qPrintable(path),
                         qPrintable(Map.PrefixByPath.value(path)), qPrintable(prefix));
        }
        Walk(child, path, prefix, Map);
    }
}

void AddRequest(TDocumentType Kind, TFirmTypeID FirmTypeID, TMap &Map)
{
    std::unique_ptr<TvkDocument> document(NewCourtFormRequest(Kind, FirmTypeID));
    const Node root = document->GetXMLDocument()->documentElement();
    // Every place of the form, also those made only when first asked for.
    MakeAllDeferredChildren(*document, root);
    Walk(root, QLatin1Char('/') + root.localName(), QString(), Map);
}

QByteArray ToJson(const TMap &Map)
{
    QByteArray json = "{";
    QHash<std::uint32_t, QString> seen;
    for (const auto &[path, prefix] : Map.Paths) {
        const std::uint32_t hash = TXSDPathPrefixes::PathHash(path);
        if (seen.contains(hash)) {
            if (seen.value(hash) != prefix)
                std::fprintf(stderr, "warning: hash %X of %s collides with another path of another prefix\n",
                             hash, qPrintable(path));
            continue;
        }
        seen.insert(hash, prefix);
        if (json.size() > 1)
            json += ",";
        json += "\n\"" + QByteArray::number(hash, 16).toUpper() + "\":\"" + prefix.toUtf8() + "\"";
    }
    return json + "\n}\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: cfprefixmap OUT\n", stderr);
        return 2;
    }
    TMap map;
    try {
        for (TDocumentType kind : {dtRegistration, dtChange})
            for (int form = 0; form <= MaxFirmTypeID; ++form)
                AddRequest(kind, static_cast<TFirmTypeID>(form), map);
        AddRequest(dtReservation, 0, map);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "cfprefixmap: %s\n", e.what());
        return 1;
    }
    for (const QString &path : map.Unprefixed)
        std::fprintf(stderr, "warning: no prefix for %s\n", qPrintable(path));

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(vk::zlibDeflate(ToJson(map))) < 0) {
        std::fprintf(stderr, "cfprefixmap: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("cfprefixmap: %d paths\n", int(map.Paths.size()));
    return 0;
}
