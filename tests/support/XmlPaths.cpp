/*
 * Turns an element into a textual path, turns such a path back into an element, and searches a
 * subtree by name. PathOf writes positions counted from 1 and NodeAt reads them, so both have to
 * count siblings by the same test, isElementNamed.
 */
#include "XmlPaths.h"

namespace vktest {

QString PathOf(vk::xml::Node Node)
{
    QString Path;
    // Climbs to the root, putting each step in front; the document node above is no element and
    // ends the loop.
    for (; !Node.isNull() && Node.isElement(); Node = Node.parent()) {
        int Index = 1;
        for (vk::xml::Node Sibling = Node.previousSibling(); !Sibling.isNull(); Sibling = Sibling.previousSibling())
            Index += Sibling.isElementNamed(Node.localName()) ? 1 : 0;
        Path.prepend(QStringLiteral("/%1[%2]").arg(Node.localName()).arg(Index));
    }
    return Path;
}

vk::xml::Node NodeAt(const vk::xml::Document &Document, const QString &Path)
{
    vk::xml::Node Node;
    for (const QString &Step : Path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString Name = Step.section(QLatin1Char('['), 0, 0);
        // "Cím[2]" splits into the name "Cím" and, with the closing bracket chopped off, the index
        // 2.
        int Index = Step.contains(QLatin1Char('[')) ? Step.section(QLatin1Char('['), 1).chopped(1).toInt() : 1;
        // The first step names the root element itself, not a child of it.
        vk::xml::Node Child = Node.isNull() ? Document.documentElement() : Node.firstChild();
        for (; !Child.isNull(); Child = Child.nextSibling())
            if (Child.isElementNamed(Name) && --Index == 0)
                break;
        if (Child.isNull())
            return {};
        Node = Child;
    }
    return Node;
}

vk::xml::Node FindElement(const vk::xml::Node &Element, const QString &Name)
{
    for (vk::xml::Node Child = Element.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
        if (!Child.isElement())
            continue;
        // A child is tested before its descendants, which gives document order.
        if (Child.localName() == Name)
            return Child;
        if (vk::xml::Node Found = FindElement(Child, Name); !Found.isNull())
            return Found;
    }
    return vk::xml::Node();
}

} // namespace vktest
