// loprefixmap OUT: writes the founding-document path-prefix map, a zlib stream
// of the JSON object {path hash in upper-case hex: prefix}, for every element
// path of a new document of each company form. Only the root and the elements
// of the shared types carry a prefix:
//
// - the root: "lo";
// - the inner "TagoltCím" of an address and its parts: "tc", except its
//   "Ország": "orszag";
// - the "Pénznem" of an amount: "pn";
// - every "Cégjegyzékszám": "cgjsz"; every "NyilvántartásiSzám": "nysz".
//
// It prints how many paths it wrote.

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "framework/model/XSD.Namespace.Collections.h"

#include "platform/Resources.h"
#include "platform/xml/Dom.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdio>
#include <memory>

using namespace Uvk4LOXML;
using vk::xml::Node;

namespace {

QString PrefixOf(const Node &Element)
{
    const QString name = Element.localName();
    const Node parent = Element.parent();
    const QString parentName = parent.isNull() ? QString() : parent.localName();
    if (parent.isNull() || !parent.isElement())
        return QStringLiteral("lo");
    if (name == QStringView(u"TagoltCím"))
        return QStringLiteral("tc");
    if (parentName == QStringView(u"TagoltCím"))
        return name == QStringView(u"Ország") ? QStringLiteral("orszag") : QStringLiteral("tc");
    if (name == QStringView(u"Pénznem"))
        return QStringLiteral("pn");
    if (name == QStringView(u"Cégjegyzékszám"))
        return QStringLiteral("cgjsz");
    if (name == QStringView(u"NyilvántartásiSzám"))
        return QStringLiteral("nysz");
    return {};
}

struct TMap
{
    QList<QPair<QString, QString>> Paths; // path, prefix, in first-seen order
    QHash<QString, bool> Seen;
};

void Add(const Node &Element, const QString &Path, TMap &Map)
{
    if (Map.Seen.contains(Path))
        return;
    Map.Seen.insert(Path, true);
    const QString prefix = PrefixOf(Element);
    if (!prefix.isEmpty())
        Map.Paths.append({Path, prefix});
}

void Walk(const Node &Element, const QString &Path, TMap &Map)
{
    for (Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString path = Path + QLatin1Char('/') + child.localName();
        Add(child, path, Map);
        Walk(child, path, Map);
    }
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
        std::fputs("usage: loprefixmap OUT\n", stderr);
        return 2;
    }
    TMap map;
    try {
        for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++type) {
            std::unique_ptr<TvkDocument> document = NewLODocument(static_cast<TLOType>(type));
            const Node root = document->GetXMLDocument()->documentElement();
            const QString path = QLatin1Char('/') + root.localName();
            Add(root, path, map);
            Walk(root, path, map);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "loprefixmap: %s\n", e.what());
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(vk::zlibDeflate(ToJson(map))) < 0) {
        std::fprintf(stderr, "loprefixmap: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("loprefixmap: %d paths\n", int(map.Paths.size()));
    return 0;
}
