#include "framework/model/UDocUtils.h"

#include <QStringList>

#include <libxml/tree.h>

#include <algorithm>
#include <bitset>

using vk::xml::Node;

// ---------------------------------------------------------------------------
// walking children

QList<Node> ChildNodesOf(const Node &Node)
{
    QList<vk::xml::Node> children;
    for (vk::xml::Node child = FirstChildOf(Node); !child.isNull(); child = NextSiblingOf(child))
        children.append(child);
    return children;
}

Node FirstChildOf(const Node &Node)
{
    if (!Node.isElement())
        return {};
    return vk::xml::Node(Node.raw()->children);
}

Node NextSiblingOf(const Node &Node)
{
    if (Node.isNull() || Node.isAttribute())
        return {};
    return vk::xml::Node(Node.raw()->next);
}

int SkipCommentsAt(const Node &Parent, int Position)
{
    if (Position < 0)
        return Position;
    // One walk: to Position (running out first means it lies beyond the end),
    // then past the comments there.
    vk::xml::Node child = FirstChildOf(Parent);
    int index = 0;
    while (!child.isNull() && index < Position) {
        child = NextSiblingOf(child);
        ++index;
    }
    if (index < Position)
        return -1;
    while (!child.isNull() && child.isComment()) {
        child = NextSiblingOf(child);
        ++Position;
    }
    return Position;
}

// ---------------------------------------------------------------------------
// unexpected content

bool HasUnexpectedNode(const Node &Node, int Position, QString *Name)
{
    if (Name)
        Name->clear();
    if (Node.isNull())
        return false;
    for (vk::xml::Node child = Node.child(std::max(Position, 0)); !child.isNull(); child = NextSiblingOf(child)) {
        if (child.isComment())
            continue;
        if (!Node.isElement())
            return false;
        if (Name && child.isElement())
            *Name = child.localName();
        return true;
    }
    return false;
}

void CheckNoUnexpectedNode(const Node &Node, int Position)
{
    QString name;
    if (HasUnexpectedNode(Node, Position, &name))
        RaiseBadXMLElement(name);
}

void RaiseBadXMLElement(const QString &Name)
{
    if (Name.isEmpty())
        throw EBadXMLElement(SBadXMLElement);
    throw EBadXMLElement(SBadXMLElement + QStringLiteral(": <") + Name + QStringLiteral(">"));
}

// ---------------------------------------------------------------------------
// choices and characters

bool IsExclusiveChoice(bool RequireOne, std::initializer_list<bool> Flags)
{
    int set = 0;
    for (bool flag : Flags)
        if (flag)
            ++set;
    return RequireOne ? set == 1 : set <= 1;
}

namespace {

struct AllowedCharacters
{
    // Characters up to U+00FF as a set; the few above it as a list.
    std::bitset<256> Latin;
    QString Extra;

    AllowedCharacters()
    {
        const QString all =
            QStringLiteral(" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                           "ÁÉÍÓŐÖÚŰÜáéíóőöúűüäÄß!\"&'()*+-./,:;@?#$%=[]_{|}<>^~§");
        for (const QChar c : all) {
            if (c.unicode() <= 0xFF)
                Latin.set(c.unicode());
            else if (!Extra.contains(c))
                Extra.append(c);
        }
    }

    bool contains(QChar c) const
    {
        return c.unicode() <= 0xFF ? Latin.test(c.unicode()) : Extra.contains(c);
    }
};

const AllowedCharacters &allowedCharacters()
{
    static const AllowedCharacters set;
    return set;
}

} // namespace

void InitAllowedCharacters()
{
    (void)allowedCharacters();
}

bool HasOnlyAllowedCharacters(const QString &Text)
{
    if (Text.isEmpty())
        return true;
    if (Text.front() == QLatin1Char(' '))
        return false;
    const AllowedCharacters &allowed = allowedCharacters();
    for (const QChar c : Text)
        if (!allowed.contains(c))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// dates

bool TryParseDateYMD(const QString &Text, QDate &Date)
{
    const QStringList parts = Text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    const int maxDigits[3] = {4, 2, 2};
    const int minDigits[3] = {4, 1, 1};
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts[i];
        if (part.size() < minDigits[i] || part.size() > maxDigits[i])
            return false;
        for (const QChar c : part) {
            // ASCII digits only: QChar::isDigit would take other scripts' digits too.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            values[i] = values[i] * 10 + (c.unicode() - '0');
        }
    }
    const QDate date(values[0], values[1], values[2]);
    if (!date.isValid() || values[0] == 0)
        return false;
    Date = date;
    return true;
}
