/*
 * Helpers for walking the children of XML nodes, reporting content that does not belong, checking
 * characters, reading dates and keeping a document's version stamp and history. The walkers go
 * from sibling to sibling, and the content checks and version lookups build on them. Two kinds of
 * bookkeeping live in comments at the document's top level: a generator stamp in plain text, and a
 * file-information frame whose lines are packed between two markers. Both are found by their
 * marker text, so reading and writing must keep using the same constants. Failure is reported in
 * several ways: schema violations throw, date parsing returns false, and version lookup falls back
 * to a default or an empty text.
 */
#include "framework/model/UDocUtils.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/VerString.h"

#include <QStringList>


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

void CollectChildNodes(const Node &Node, TChildNodeList &Children)
{
    CollectSiblingsFrom(FirstChildOf(Node), Children);
}

// Fills the capacity the list already has, then counts what is left before growing. With room for
// 16 and 20 siblings, 16 are appended, the count gives 4, and one reserve for 20 covers the rest.
// The walk resumes at the node where the first loop stopped, so none is skipped or taken twice.
void CollectSiblingsFrom(const Node &First, TChildNodeList &Nodes)
{
    Nodes.clear();
    vk::xml::Node node = First;
    for (; !node.isNull() && Nodes.size() < Nodes.capacity(); node = NextSiblingOf(node))
        Nodes.append(node);
    if (node.isNull())
        return;
    // A long list (a section's entries): counted, so it is allocated once.
    qsizetype rest = 0;
    for (vk::xml::Node n = node; !n.isNull(); n = NextSiblingOf(n))
        ++rest;
    Nodes.reserve(Nodes.size() + rest);
    for (; !node.isNull(); node = NextSiblingOf(node))
        Nodes.append(node);
}

Node FirstChildOf(const Node &Node)
{
    if (!Node.isElement())
        return {};
    return Node.firstChild();
}

Node NextSiblingOf(const Node &Node)
{
    return Node.nextSibling();
}

QString LeafText(const Node &Element)
{
    // Only element children are refused. Comments beside the text do no harm, and an element
    // without children passes.
    for (Node child = FirstChildOf(Element); !child.isNull(); child = NextSiblingOf(child))
        if (child.isElement())
            throw vk::xml::XmlError(QStringLiteral("<%1> has no text.").arg(Element.nodeName()));
    return Element.peekText();
}

QString ChildLeafText(const Node &Parent, const QString &Name)
{
    return Parent.isNull() ? QString() : LeafText(Parent.findChild(Name));
}

// Steps over comments only, so any other node stops it. With the children a, comment, comment, b,
// position 1 becomes 3. Position 4 is the end of that list and stays 4, while 5 lies beyond it and
// gives -1.
int SkipCommentsAt(const Node &Parent, int Position)
{
    if (Position < 0)
        return Position;
    vk::xml::Node child;
    if (Position >= CLongChildWalk) {
        // By position: the DOM remembers its place in a long list (a section's
        // entries), so it need not walk there from the start each time.
        if (Position > Parent.childCount())
            return -1;
        child = Parent.child(Position);
    } else {
        // One walk: to Position (running out first means it lies beyond the end).
        child = FirstChildOf(Parent);
        int index = 0;
        while (!child.isNull() && index < Position) {
            child = NextSiblingOf(child);
            ++index;
        }
        // The walk ran out of children before reaching Position. When it runs out exactly at
        // Position, the index matches and the end position is returned.
        if (index < Position)
            return -1;
    }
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
    // A position of -1 is raised to 0, so an appending constructor has all of its element's
    // children examined.
    for (vk::xml::Node child = Node.child(std::max(Position, 0)); !child.isNull(); child = NextSiblingOf(child)) {
        if (child.isComment())
            continue;
        if (!Node.isElement())
            return false;
        // The name stays empty for text, and CheckNoUnexpectedNode then raises the message without
        // a name. Text counts as unexpected even when it is blank, because only comments are
        // skipped.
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
    // Counting covers the empty list too: with no flags the result is true when none is required
    // and false when one is.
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

    // Sorts the characters by code. Ő, ő, Ű and ű lie above U+00FF and go to Extra, the other
    // accented letters fit the bit set. To allow another character it is enough to add it to the
    // literal.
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
        // The range test must come first, since bitset::test throws for an index of 256 or more.
        return c.unicode() <= 0xFF ? Latin.test(c.unicode()) : Extra.contains(c);
    }
};

// A function-local static is built on the first call and only once, even when several threads
// arrive together.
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
    // Only the first place is barred to a blank: " a" fails, while "a " passes because the blank
    // is in the set. Tabs and line breaks are not in the set and fail anywhere.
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

namespace {

// Year, month and day as TryParseDateYMD reads them, already split.
bool DateOfParts(const QStringList &parts, QDate &Date)
{
    // A separator too many shows up as an extra, empty part: "2024-02-09-" splits into four and is
    // refused.
    if (parts.size() != 3)
        return false;
    // Length limits for year, month and day. "2024-2-9" passes, "24-02-09" fails on its year. At
    // most four digits also keeps the sums below far from overflow.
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
    // Assigned only after every check, so a failed parse leaves the caller's Date as it was.
    Date = date;
    return true;
}

} // namespace

bool TryParseDateYMD(const QString &Text, QDate &Date)
{
    return DateOfParts(Text.split(QLatin1Char('-')), Date);
}

// All white space is dropped and one closing point removed before the split: "2024. 02. 09."
// becomes "2024.02.09". Without removing that point the split would give a fourth, empty part. A
// second closing point is not removed and makes the parse fail.
bool TryParseHungarianDate(const QString &Text, QDate &Date)
{
    QString Compact;
    for (const QChar c : Text)
        if (!c.isSpace())
            Compact.append(c);
    if (Compact.endsWith(QLatin1Char('.')))
        Compact.chop(1);
    return DateOfParts(Compact.split(QLatin1Char('.')), Date);
}

// ---------------------------------------------------------------------------
// version stamp

namespace {

// A list taken beforehand lets StampGeneratorComment remove nodes while looping, which would shift
// the positions in a loop by index.
QList<Node> TopLevelNodes(const vk::xml::Document &XMLDocument)
{
    QList<Node> nodes;
    const int count = XMLDocument.topLevelCount();
    for (int i = 0; i < count; ++i)
        nodes.append(XMLDocument.topLevelNode(i));
    return nodes;
}

Node FirstElementChild(const Node &Parent)
{
    for (Node child = FirstChildOf(Parent); !child.isNull(); child = NextSiblingOf(child))
        if (child.isElement())
            return child;
    return {};
}

} // namespace

QStringList GetDocumentComments(const vk::xml::Document &XMLDocument)
{
    QStringList comments;
    for (const Node &node : TopLevelNodes(XMLDocument))
        if (node.isComment())
            comments.append(TrimSpacesAndControls(node.peekText()));
    return comments;
}

QString GetGeneratorVersion(const vk::xml::Document &XMLDocument)
{
    const QStringList comments = GetDocumentComments(XMLDocument);
    // Searched from the end, so with several stamps the last one in the document counts.
    for (auto it = comments.crbegin(); it != comments.crend(); ++it)
        if (it->contains(SGeneratedByVendrik))
            return NormalizeVersion4(*it);
    return QStringLiteral("0.0.0.0");
}

QString GetDocumentVersion(const vk::xml::Document &XMLDocument)
{
    try {
        const Node request = FirstElementChild(XMLDocument.documentElement());
        if (request.isNull())
            return {};
        const Node lapLista = request.findChild(QStringLiteral("LapLista"));
        if (lapLista.isNull())
            return GetGeneratorVersion(XMLDocument);
        const Node version = lapLista.findChild(QStringLiteral("Version"));
        return ChildLeafText(version, QStringLiteral("Major")) + QLatin1Char('.')
               + ChildLeafText(version, QStringLiteral("Minor")) + QLatin1Char('.')
               + ChildLeafText(version, QStringLiteral("Release")) + QStringLiteral(".0");
    } catch (const std::exception &) {
        return {};
    }
}

QString GetDocumentVersion3(const vk::xml::Document &XMLDocument)
{
    return NormalizeVersion3(GetDocumentVersion(XMLDocument));
}

void InsertTopLevelComment(vk::xml::Document &XMLDocument, const QString &Text, bool BeforeComments)
{
    // The XML declaration is no node here, so index 0 is the place right after it.
    int index = XMLDocument.topLevelIndexOf(XMLDocument.documentElement());
    if (index < 0)
        index = 0;
    // For a comment, a processing instruction and then the root, index starts at 2, directly
    // before the root. With BeforeComments it moves to 0, in front of the first comment. With no
    // comment ahead of the root both choices give the same place.
    if (BeforeComments) {
        for (int i = 0; i < index; ++i)
            if (XMLDocument.topLevelNode(i).isComment()) {
                index = i;
                break;
            }
    }
    XMLDocument.insertTopLevel(index, XMLDocument.createComment(Text));
}

void StampGeneratorComment(vk::xml::Document &XMLDocument, TStampPlace Place)
{
    // Old stamps go first, so that the new one is not joined by an outdated one. Only comments
    // that begin with the marker are removed, whereas GetGeneratorVersion also accepts the marker
    // further inside a comment.
    for (const Node &node : TopLevelNodes(XMLDocument))
        if (node.isComment() && TrimSpacesAndControls(node.peekText()).startsWith(SGeneratedByVendrik))
            XMLDocument.removeTopLevel(node);
    InsertTopLevelComment(XMLDocument, SGeneratedByVendrik + GetFileVersion(), Place == TStampPlace::BeforeComments);
}

// ---------------------------------------------------------------------------
// file-history comment

namespace {

const QString SHashLine = QStringLiteral("Hash=");
const QString SSaverLine = QStringLiteral("Saver=");
const QString SHistoryLine = QStringLiteral("History=");
const QString SUTF8Line = QStringLiteral("UTF8=");
const QString SUTF8True = QStringLiteral("True");
const QString SLineBreak = QStringLiteral("\r\n");

} // namespace

bool IsFileInfoComment(const Node &Node)
{
    if (!Node.isComment())
        return false;
    const QString text = Node.peekText();
    // Two whole marks: a lone marker is no frame.
    return text.size() >= 2 * SFileInfoMarker.size() && text.startsWith(SFileInfoMarker)
           && text.endsWith(SFileInfoMarker);
}

// Finds the last frame or, when there is none, appends an empty one after all top-level nodes, so
// a mere lookup can change the document. A null node means that an exception was caught.
Node FindFileInfoNode(vk::xml::Document &XMLDocument)
{
    try {
        for (int i = XMLDocument.topLevelCount() - 1; i >= 0; --i) {
            const Node node = XMLDocument.topLevelNode(i);
            if (IsFileInfoComment(node))
                return node;
        }
        return XMLDocument.insertTopLevel(XMLDocument.topLevelCount(),
                                          XMLDocument.createComment(SFileInfoMarker + SFileInfoMarker));
    } catch (const std::exception &) {
        return {};
    }
}

// Each value takes one line, ended by CR LF. A value must not contain that pair itself, because
// ReadFileInfo splits there and would drop the remainder.
void WriteFileInfo(const QString &Hash, const QString &Saver, const QString &History, Node Node)
{
    const QString lines = SHashLine + Hash + SLineBreak + SSaverLine + Saver + SLineBreak + SHistoryLine + History
                          + SLineBreak + SUTF8Line + SUTF8True + SLineBreak;
    Node.setText(SFileInfoMarker + PackText(lines) + SFileInfoMarker);
}

bool ReadFileInfo(const Node &Node, TFileInfo &Info)
{
    Info = TFileInfo();
    if (!IsFileInfoComment(Node))
        return false;
    const QString text = Node.peekText();
    const QString packed = text.mid(SFileInfoMarker.size(), text.size() - 2 * SFileInfoMarker.size());
    // Two markers with nothing between them are the frame FindFileInfoNode creates: valid, with
    // Info left at its defaults. Packed content that unpacks to nothing is a failure instead.
    if (packed.isEmpty())
        return true;
    const QString lines = UnpackText(packed);
    if (lines.isEmpty())
        return false;
    // Lines are recognised by prefix, so their order is free and unknown ones are passed over, as
    // is the empty piece after the last line break. Of repeated lines the last one counts.
    for (const QString &line : lines.split(SLineBreak)) {
        if (line.startsWith(SHashLine))
            Info.Hash = line.mid(SHashLine.size());
        else if (line.startsWith(SSaverLine))
            Info.Saver = line.mid(SSaverLine.size());
        else if (line.startsWith(SHistoryLine))
            Info.History = line.mid(SHistoryLine.size());
        else if (line.startsWith(SUTF8Line))
            Info.UTF8 = line.mid(SUTF8Line.size()).compare(SUTF8True, Qt::CaseInsensitive) == 0;
    }
    return true;
}

void AddHistoryLineAt(const QString &Text, QStringList &Lines, const QDateTime &Moment)
{
    // A fixed format: the separators never follow the locale.
    Lines.append(Moment.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")) + QLatin1Char(' ') + Text);
}

void AddHistoryLine(const QString &Text, QStringList &Lines)
{
    AddHistoryLineAt(Text, Lines, QDateTime::currentDateTime());
}

void AddCreatedHistory(QStringList &Lines)
{
    AddHistoryLine(SHistoryCreated + GetFileVersion(), Lines);
}

void AddCreatedFromOnlineHistory(QStringList &Lines)
{
    AddHistoryLine(SHistoryCreatedFromOnline + GetFileVersion(), Lines);
}

// OldVersion has to be read before StampGeneratorComment runs, since the stamp then already
// carries the current version.
void AddUpdatedHistory(const QString &OldVersion, QStringList &Lines)
{
    AddHistoryLine(SHistoryUpdated + OldVersion + SHistoryUpdatedArrow + GetFileVersion(), Lines);
}
