/*
 * Compares two XML trees in two ways. TreeDifference walks both in step and stops at the first
 * difference, so order counts; FileTreeDifference loads two files and hands it their roots.
 * TreeValues flattens a tree into sorted "path=value" lines without positions, and ValuesMissing
 * subtracts one such list from another, so moved elements do not count there. Both ways look at
 * the text of an element only when it has no child elements.
 */
#include "XmlTreeDifference.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace vktest {

namespace {

QStringList Attributes(const vk::xml::Node &Node)
{
    QStringList List;
    for (int I = 0; I < Node.attributeCount(); ++I)
        List << Node.attributeAt(I).nodeName() + u'=' + Node.attribute(Node.attributeAt(I).nodeName());
    // The order of attributes means nothing in XML, so it must not make two elements differ.
    List.sort();
    return List;
}

QList<vk::xml::Node> Elements(const vk::xml::Node &Node)
{
    QList<vk::xml::Node> List;
    for (vk::xml::Node Child = Node.firstChild(); Child; Child = Child.nextSibling())
        if (Child.isElement())
            List << Child;
    return List;
}

} // namespace

std::string TreeDifference(const vk::xml::Node &A, const vk::xml::Node &B, const QString &Path)
{
    const QString Here = Path + u'/' + A.nodeName();
    if (A.nodeName() != B.nodeName() || A.namespaceURI() != B.namespaceURI())
        return (Here + u" vs "_s + B.nodeName()).toStdString();
    if (Attributes(A) != Attributes(B))
        return (Here + u" attributes: "_s + Attributes(A).join(u' ') + u" vs "_s + Attributes(B).join(u' ')).toStdString();
    const QList<vk::xml::Node> ChildrenA = Elements(A);
    const QList<vk::xml::Node> ChildrenB = Elements(B);
    // If just one side has child elements, the loop below runs zero times and the size check
    // reports the first of them.
    if (ChildrenA.isEmpty() && ChildrenB.isEmpty()) {
        // These are exempt for their text alone: their names and attributes have been compared by
        // now.
        static const QStringList Renewed = {u"AlkalmazásVerziója"_s, u"XmlGenerálásIdőpontja"_s};
        if (!Renewed.contains(A.localName()) && A.peekText().trimmed() != B.peekText().trimmed())
            return (Here + u": '"_s + A.peekText() + u"' vs '"_s + B.peekText() + u"'"_s).toStdString();
        return {};
    }
    // The common length is walked first, so an element left out in the middle shows as a name
    // mismatch at its place: children A, B, C against A, C give "B vs C".
    for (qsizetype I = 0; I < std::min(ChildrenA.size(), ChildrenB.size()); ++I)
        if (std::string Difference = TreeDifference(ChildrenA[I], ChildrenB[I], Here); !Difference.empty())
            return Difference;
    if (ChildrenA.size() != ChildrenB.size()) {
        const auto &Longer = ChildrenA.size() > ChildrenB.size() ? ChildrenA : ChildrenB;
        // The first index without a partner: with 3 children against 2 it is 2, the third child of
        // the longer list.
        const qsizetype From = std::min(ChildrenA.size(), ChildrenB.size());
        return (Here + (ChildrenA.size() > ChildrenB.size() ? u" only in the first: "_s : u" only in the second: "_s) +
                Longer[From].nodeName())
            .toStdString();
    }
    return {};
}

std::string FileTreeDifference(const QString &FileA, const QString &FileB)
{
    vk::xml::ParseResult A = vk::xml::Document::load(FileA);
    vk::xml::ParseResult B = vk::xml::Document::load(FileB);
    // Both results are checked before either document is used; if both fail, the first file's
    // error is the one reported.
    if (!A)
        return (FileA + u": "_s + A.error).toStdString();
    if (!B)
        return (FileB + u": "_s + B.error).toStdString();
    return TreeDifference(A.document->documentElement(), B.document->documentElement());
}

namespace {

// Here grows by one local name per level, giving lines such as "/R/Cím/@k=1" for an attribute and
// "/R/Cím=x" for a leaf.
void CollectValues(const vk::xml::Node &Node, const QString &Path, QStringList &Values)
{
    const QString Here = Path + u'/' + Node.localName();
    for (int I = 0; I < Node.attributeCount(); ++I) {
        const vk::xml::Node Attribute = Node.attributeAt(I);
        if (const QString Text = Attribute.peekText().trimmed(); !Text.isEmpty())
            Values << Here + u"/@"_s + Attribute.localName() + u'=' + Text;
    }
    const QList<vk::xml::Node> Children = Elements(Node);
    if (Children.isEmpty()) {
        // A blank leaf adds no line, so to ValuesMissing an empty element and an absent one are
        // the same.
        if (const QString Text = Node.peekText().trimmed(); !Text.isEmpty())
            Values << Here + u'=' + Text;
        return;
    }
    for (const vk::xml::Node &Child : Children)
        CollectValues(Child, Here, Values);
}

} // namespace

QStringList TreeValues(const vk::xml::Node &A)
{
    QStringList Values;
    if (!A.isNull())
        CollectValues(A, QString(), Values);
    Values.sort();
    return Values;
}

// removeOne uses up one match for each value, so repeats count: a line held twice by A and once by
// B is returned once. Values that B alone holds are not reported; swap the arguments to get them.
QStringList ValuesMissing(const vk::xml::Node &A, const vk::xml::Node &B)
{
    QStringList Missing;
    QStringList Held = TreeValues(B);
    for (const QString &Value : TreeValues(A))
        if (!Held.removeOne(Value))
            Missing << Value;
    return Missing;
}

} // namespace vktest
