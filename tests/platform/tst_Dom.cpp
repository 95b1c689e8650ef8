/*
 * Pins down how XML documents are parsed, edited, compared and written. The tests typically parse
 * a small literal, hold on to nodes, change the tree through them and then check both the live
 * nodes and a copy that was serialised and read back, because names can be right in memory and
 * still be written without the declarations they need. A Node is a handle that keeps meaning the
 * same node when it moves, and the nodes belong to their document, so that has to stay alive while
 * handles are used. Refused edits throw XmlError, whereas parsing and loading return a result that
 * tests false and carries a message.
 */
#include "platform/xml/Dom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace vk::xml;

// Readable failure messages.
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. After a failed parse the test goes on with whatever document the result holds, so a caller
// that needs one asserts it.
DocumentPtr parsed(const QString &text, bool keepWhitespace = false)
{
    ParseResult r = Document::parseString(text, ParseOptions{keepWhitespace});
    EXPECT_TRUE(r) << r.error.toStdString();
    return r.document;
}

// Lets a QString be streamed into a failure message.
std::string str(const QString &s)
{
    return s.toStdString();
}

// Lists children of every kind in order, so text and comments appear as "#text" and "#comment"
// beside the element names.
QStringList childNames(const Node &element)
{
    QStringList names;
    for (int i = 0; i < element.childCount(); ++i)
        names << element.child(i).nodeName();
    return names;
}

// Serialise and read back: what a saved file would give.
DocumentPtr roundTrip(const Document &doc)
{
    ParseResult r = Document::parse(doc.serialize());
    EXPECT_TRUE(r) << r.error.toStdString();
    return r.document;
}

// The same URIs are spelled out in the XML literals below; changing one here means changing those
// too.
const QString kNsA = QStringLiteral("urn:a");
const QString kNsB = QStringLiteral("urn:b");

} // namespace

TEST(Dom, WhitespaceOnlyTextIsDroppedUnlessKeptOrPreserved)
{
    const QString xml = QStringLiteral("<r>\n  <a> </a>\n  <b>x </b>\n  <c xml:space=\"preserve\"> </c>\n"
                                       "  <d><![CDATA[ ]]></d>\n</r>");
    struct Case { const char *name; bool keep; int rootChildren; int aChildren; int cChildren; int dChildren; };
    // Kept, the root has its 4 elements and the 5 runs of white space around them, 9 in all.
    // Dropped, only the elements remain and the blank in a goes too, while the one in c stays
    // because of xml:space and the one in d because it is CDATA. The blank after x is part of a
    // longer text and stays either way.
    const Case cases[] = {
        {"dropped", false, 4, 0, 1, 1},
        {"kept", true, 9, 1, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DocumentPtr doc = parsed(xml, c.keep);
        ASSERT_TRUE(doc);
        const Node root = doc->documentElement();
        EXPECT_EQ(root.childCount(), c.rootChildren);
        EXPECT_EQ(root.findChild(QStringLiteral("a")).childCount(), c.aChildren);
        EXPECT_EQ(root.findChild(QStringLiteral("b")).peekText(), QStringLiteral("x "));
        EXPECT_EQ(root.findChild(QStringLiteral("c")).childCount(), c.cChildren);
        EXPECT_EQ(root.findChild(QStringLiteral("d")).childCount(), c.dChildren);
    }
}

TEST(Dom, MalformedAndHostileInput)
{
    // The last two have matching tags and still break a rule of well-formedness: a document has
    // one root, and an attribute name occurs once in a tag.
    const char *bad[] = {"", "<a>", "<a></b>", "no xml", "<a/><b/>", "<a x='1' x='2'/>"};
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        ParseResult r = Document::parse(QByteArray(text));
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.isEmpty());
    }

    // An external entity is neither loaded nor expanded.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString secretPath = dir.filePath(QStringLiteral("secret.txt"));
    {
        QFile f(secretPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TOPSECRET");
    }
    // The entity points to a file that really exists and can be read, so its text would turn up if
    // the parser loaded it. The parse itself must succeed, and the element after the reference
    // must still be readable.
    const QByteArray xxe = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY s SYSTEM \"file://"
        + QFile::encodeName(secretPath) + "\">]><r><a>&s;</a><b>x</b></r>";
    ParseResult r = Document::parse(xxe);
    ASSERT_TRUE(r) << str(r.error);
    {
        EXPECT_FALSE(r.document->serialize().contains("TOPSECRET"));
        EXPECT_FALSE(r.document->documentElement().peekText().contains(QStringLiteral("TOPSECRET")));
        EXPECT_EQ(r.document->documentElement().findChild(QStringLiteral("b")).text(), QStringLiteral("x"));
    }

    // Nested internal entities are not expanded, neither by the parser nor by
    // reading text: the parser may refuse the file, or it stays small.
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY l0 \"haha\">";
    // Each level repeats the one below ten times, so l9 stands for 10^9 copies of "haha", four
    // thousand million characters, from a text of about a kilobyte.
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" + QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    laughs += "]><r a=\"&l9;\">&l9;</r>";
    r = Document::parse(laughs);
    // Refusing the text is an accepted outcome too, so the sizes are checked only when there is a
    // document.
    if (r) {
        const Node root = r.document->documentElement();
        EXPECT_LT(root.peekText().size(), 1000);
        EXPECT_LT(root.attribute(QStringLiteral("a")).size(), 1000);
        EXPECT_LT(r.document->serialize().size(), 10000);
    }

    // The message has to name the file, since the caller gets no other hint of which one could not
    // be read.
    ParseResult missing = Document::load(dir.filePath(QStringLiteral("none.xml")));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("none.xml")));
}

TEST(Dom, FileLargerThanAnyDocumentIsRefusedByItsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sparse: 300 MB of size without the disk blocks. Read whole it would fail
    // to parse too, but only after taking the memory; the size refuses it first.
    const QString path = dir.filePath(QStringLiteral("huge.xml"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<r>");
        ASSERT_TRUE(f.resize(qint64(300) * 1024 * 1024));
    }
    // Guards the premise: if the limit were raised past 300 MB, the test would stop here and not
    // go on to read the whole file.
    ASSERT_GT(QFileInfo(path).size(), MaxDocumentFileSize);
    const ParseResult r = Document::load(path);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, path + QStringLiteral(": The document is too large."));
}

TEST(Dom, AttributeFloodsAreRefusedBeforeTheParser)
{
    // The names a0, a1 and so on differ, so a refusal cannot come from a repeated attribute. Each
    // attribute has a leading blank, so the text can follow a tag name directly.
    const auto attributes = [](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += " a" + QByteArray::number(i) + "=\"v\"";
        return text;
    };
    // Equals signs inside quoted values: a count that took each one for an attribute would refuse
    // a tag that has only two.
    const QByteArray quotedEquals(2000, '=');
    struct Case
    {
        const char *name;
        QByteArray text;
        bool refused;
        // The line on which the overfull tag begins, which the message must name; 0 where nothing
        // is refused, and then it is not looked at.
        int line;
    };
    // The limit holds for one tag, not for the document: 256 attributes pass and 257 do not, while
    // 200 elements with 20 each, 4000 in all, are accepted.
    const Case cases[] = {
        {"100,000 on the root", "<r" + attributes(100000) + "/>", true, 1},
        {"just over the limit, deep down", "<r>\n<s>\n<t" + attributes(257) + "></t></s></r>", true, 3},
        {"at the limit", "<r" + attributes(256) + "/>", false, 0},
        {"many elements with a few each", "<r>" + QByteArray("<e" + attributes(20) + "/>").repeated(200) + "</r>",
         false, 0},
        {"look-alikes in values, comments, CDATA and PIs",
         "<?xml version=\"1.0\"?><?pi" + attributes(300) + "?><!--" + attributes(300) + "--><r a='" + quotedEquals
             + "' b=\"" + quotedEquals + "\"><![CDATA[<x" + attributes(300) + ">]]></r>",
         false, 0},
        // Damaged markup before the tag hides nothing: the parser reads on into it.
        {"after a damaged XML declaration",
         "<?xml vence\" xsi:schemaLocation=\"urn:x x.xsd\">\n<r" + attributes(100000) + "/>", true, 2},
        {"after a damaged XML declaration with a \"?>\" further on",
         "<?xml vence\" xsi:schemaLocation=\"urn:x x.xsd\">\n<r" + attributes(300) + "><?pi x?></r>", true, 2},
        {"after a comment that is never closed", "<!-- \n<r" + attributes(300) + "/>", true, 2},
        {"after a processing instruction that is never closed", "<?pi \n<r" + attributes(300) + "/>", true, 2},
        {"after a CDATA section that is never closed", "<r><![CDATA[\n<s" + attributes(300) + "/></r>", true, 2},
        {"after an unpaired quote", "<r a=\"x>\n<s" + attributes(300) + "/></r>", true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Bytes and strings come in through different functions, and both have to apply the limit
        // and count lines alike.
        for (const bool asString : {false, true}) {
            const ParseResult r = asString ? Document::parseString(QString::fromUtf8(c.text)) : Document::parse(c.text);
            EXPECT_EQ(!r, c.refused) << str(r.error);
            if (c.refused)
                EXPECT_TRUE(r.error.startsWith(QStringLiteral("Line %1: ").arg(c.line))) << str(r.error);
        }
    }
}

// One entity referenced many times stands for far more text than the file
// holds; whoever took each reference as its text would need all of it.
TEST(Dom, EntityReferencesStandingForTooMuchTextAreRefused)
{
    // Builds one entity and a number of references to it, so the text on disk grows by a few bytes
    // for each reference while the text it stands for grows by the whole entity.
    const auto document = [](int entitySize, int references, bool inAttributes) {
        QByteArray text = "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(entitySize, 'x') + "\">]><r>";
        for (int i = 0; i < references; ++i)
            text += inAttributes ? "<a v=\"&e;\"/>" : "<a>&e;</a>";
        return text + "</r>";
    };
    struct Case
    {
        const char *name;
        QByteArray text;
        bool refused;
    };
    // With 8000 characters used 200 times, a file of about 10 KB stands for 1,600,000 characters.
    // Used twice it stands for 16,000, which is still accepted, so size alone or a repeated
    // reference is no ground for refusal.
    const Case cases[] = {
        {"a short entity used a few times", document(20, 5, false), false},
        {"an entity as large as the file, used twice", document(8000, 2, false), false},
        {"8 KB used 200 times in text", document(8000, 200, false), true},
        {"8 KB used 200 times in attribute values", document(8000, 200, true), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ParseResult r = Document::parse(c.text);
        EXPECT_EQ(!r, c.refused) << str(r.error);
        if (c.refused)
            EXPECT_TRUE(r.error.startsWith(QStringLiteral("The document's entity references stand for more than")))
                << str(r.error);
    }
}

TEST(Dom, TextRulesOfElements)
{
    struct Case {
        const char *name;
        QString xml;
        // True when the element has one child and that is text or CDATA.
        bool textElement;
        // Wider than the field above: an empty element counts as well, because it can take a text
        // without losing anything.
        bool holdsText;
        QString peek;
        // Whether text() refuses the element. It does so where other children are present, even if
        // peekText() finds some text among them.
        bool readThrows;
        // Counted after text() was called, because that call gives an empty element its text
        // child: 0 children before, 1 after.
        int childrenAfterRead;
    };
    const Case cases[] = {
        {"text element", QStringLiteral("<e>abc</e>"), true, true, QStringLiteral("abc"), false, 1},
        {"cdata element", QStringLiteral("<e><![CDATA[a<b]]></e>"), true, true, QStringLiteral("a<b"), false, 1},
        {"empty element gets a text child", QStringLiteral("<e/>"), false, true, QString(), false, 1},
        {"element children", QStringLiteral("<e><x>1</x><y>2</y></e>"), false, false, QStringLiteral("12"), true, 2},
        {"comment only", QStringLiteral("<e><!--c--></e>"), false, false, QString(), true, 1},
        {"text and comment", QStringLiteral("<e>a<!--c--></e>"), false, false, QStringLiteral("a"), true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DocumentPtr doc = parsed(c.xml);
        ASSERT_TRUE(doc);
        Node e = doc->documentElement();
        // The order matters: the questions that change nothing come first, and text(), which may
        // add a child, comes after them.
        EXPECT_EQ(e.isTextElement(), c.textElement);
        EXPECT_EQ(e.holdsTextValue(), c.holdsText);
        EXPECT_EQ(e.peekText(), c.peek);
        if (c.readThrows)
            EXPECT_THROW(e.text(), XmlError);
        else
            EXPECT_EQ(e.text(), c.peek);
        EXPECT_EQ(e.childCount(), c.childrenAfterRead);
    }
}

// Reading with peekText() leaves an empty element empty, while text() turns it into a text
// element. Code that only looks at a document must therefore use the first, or it alters the tree.
TEST(Dom, PeekTextHasNoSideEffectAndTextMakesATextElement)
{
    DocumentPtr doc = parsed(QStringLiteral("<r><e/></r>"));
    Node e = doc->documentElement().child(0);
    EXPECT_EQ(e.peekText(), QString());
    EXPECT_EQ(e.childCount(), 0);
    EXPECT_FALSE(e.isTextElement());
    EXPECT_EQ(e.text(), QString());
    EXPECT_TRUE(e.isTextElement());
    EXPECT_TRUE(e.child(0).holdsTextValue()); // a text node of a live document
}

TEST(Dom, SetTextReplacesChildrenWithOneTextNode)
{
    DocumentPtr doc = parsed(QStringLiteral("<r a=\"1\"><x>1</x><!--c--><y/><!--k--></r>"));
    Node r = doc->documentElement();
    // The argument is plain text, not markup: angle brackets, ampersands and quotes come back as
    // they were given, and the earlier elements and comments are gone.
    r.setText(QStringLiteral("új <érték> & \"idézet\""));
    EXPECT_TRUE(r.isTextElement());
    EXPECT_EQ(r.text(), QStringLiteral("új <érték> & \"idézet\""));
    // Setting a null string leaves one empty text node behind, so the element stays a text element
    // and does not become childless.
    r.setText(QString());
    EXPECT_EQ(r.childCount(), 1);
    EXPECT_TRUE(r.isTextElement());

    Node a = r.attributeNode(QStringLiteral("a"));
    // An XML parser turns a literal line break or tab in an attribute value into a blank. The
    // value survives the round trip only if the writer puts them out as character references.
    a.setText(QStringLiteral("x\ny\t\"z\"&"));
    EXPECT_EQ(a.text(), QStringLiteral("x\ny\t\"z\"&"));
    DocumentPtr back = roundTrip(*doc);
    EXPECT_EQ(back->documentElement().attribute(QStringLiteral("a")), QStringLiteral("x\ny\t\"z\"&"));
}

TEST(Dom, TextThatXmlCannotCarryIsRefused)
{
    DocumentPtr doc = parsed(QStringLiteral("<r><e>old</e><!--c--></r>"));
    Node e = doc->documentElement().child(0);
    Node comment = doc->documentElement().child(1);
    struct Case { const char *name; std::function<void()> act; };
    // Some of these characters have no place in XML at all, and others would end the construct
    // early, such as "?>" within an instruction. The target "XML" is reserved in any mix of cases,
    // and a prefix needs a namespace to stand for.
    const Case cases[] = {
        {"vertical tab in text", [&] { e.setText(QStringLiteral("a\vb")); }},
        {"NUL in attribute", [&] { e.setAttribute(QStringLiteral("x"), QString(QChar(0)) + QStringLiteral("y")); }},
        {"lone surrogate", [&] { e.setText(QString(QChar(0xD800))); }},
        {"double hyphen in comment", [&] { comment.setText(QStringLiteral("a--b")); }},
        {"comment ending in hyphen", [&] { doc->createComment(QStringLiteral("a-")); }},
        {"PI data closing early", [&] { doc->createProcessingInstruction(QStringLiteral("p"), QStringLiteral("a?>b")); }},
        {"PI target xml", [&] { doc->createProcessingInstruction(QStringLiteral("XML"), QString()); }},
        {"bad element name", [&] { doc->createElement(QStringLiteral("a b")); }},
        {"prefix without namespace", [&] { doc->createElement(QStringLiteral("p:a")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.act(), XmlError);
    }
    // A refused call must leave the old content as it was, so a value has to be checked before
    // anything is replaced or added.
    EXPECT_EQ(e.text(), QStringLiteral("old"));
    EXPECT_EQ(comment.text(), QStringLiteral("c"));
    EXPECT_FALSE(e.hasAttribute(QStringLiteral("x")));
    // Astral characters are fine.
    e.setText(QStringLiteral("\U0001F600"));
    EXPECT_EQ(roundTrip(*doc)->documentElement().child(0).text(), QStringLiteral("\U0001F600"));
}

TEST(Dom, MovingChildrenKeepsIdentity)
{
    DocumentPtr doc = parsed(QStringLiteral("<r><A/><B/><C/><D/></r>"));
    Node r = doc->documentElement();
    // Handles taken before any move. At the end they must still equal the nodes in the tree, which
    // shows that nodes were moved and not copied.
    const Node a = r.child(0), d = r.child(3);

    struct Case { const char *name; int from; int to; QStringList want; };
    // The cases share one tree, each starting from the order the last one left. The target is the
    // place in the finished list: B moved from 0 to 2 in B, A, D, C gives A, D, B, C, without the
    // caller allowing for the gap it leaves.
    const Case cases[] = {
        {"later element moves up", 3, 1, {"A", "D", "B", "C"}},
        {"to the front", 2, 0, {"B", "A", "D", "C"}},
        {"down to a middle place", 0, 2, {"A", "D", "B", "C"}},
        {"old count appends", 2, 4, {"A", "D", "C", "B"}},
        {"in place", 2, 2, {"A", "D", "C", "B"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Node moving = r.child(c.from);
        EXPECT_EQ(r.insertChild(c.to, moving), moving);
        EXPECT_EQ(childNames(r), c.want);
        // An insert at the old count of 4 ends at index 3, because the moved node was itself one
        // of the four.
        EXPECT_EQ(r.indexOf(moving), std::min(c.to, r.childCount() - 1));
        EXPECT_EQ(moving.indexInParent(), r.indexOf(moving));
    }
    EXPECT_EQ(r.child(0), a);
    EXPECT_EQ(r.child(1), d);

    // Across parents, also into a deeper level.
    Node b = r.findChild(QStringLiteral("B"));
    Node c = r.findChild(QStringLiteral("C"));
    c.appendChild(b);
    EXPECT_EQ(b.parent(), c);
    EXPECT_EQ(childNames(r), (QStringList{"A", "D", "C"}));
    EXPECT_THROW(b.appendChild(c), XmlError);   // into its own descendant
    EXPECT_THROW(c.appendChild(c), XmlError);   // into itself
    EXPECT_THROW(r.insertChild(4, a), XmlError); // past the end
    EXPECT_THROW(r.insertChild(-1, a), XmlError);
    EXPECT_THROW(r.appendChild(Node()), XmlError);
    // After five refused inserts the order is what it was, so a node is not taken from its place
    // before the new place has been accepted.
    EXPECT_EQ(childNames(r), (QStringList{"A", "D", "C"}));
}

TEST(Dom, AdjacentTextNodesAreNotMerged)
{
    DocumentPtr doc = parsed(QStringLiteral("<r>a<x/>b</r>"));
    Node r = doc->documentElement();
    const Node first = r.child(0), last = r.child(2);
    // With the element gone, the texts "a" and "b" are neighbours. They stay two nodes, and a
    // third can be put between them, so handles to either remain good.
    r.removeChildAt(1);
    const Node extra = doc->createText(QStringLiteral("c"));
    r.insertChild(1, extra);
    EXPECT_EQ(r.childCount(), 3);
    EXPECT_EQ(r.child(0), first);
    EXPECT_EQ(r.child(1), extra);
    EXPECT_EQ(r.child(2), last);
    EXPECT_EQ(r.peekText(), QStringLiteral("acb"));
    // More than one child is too many for text(), even when they are all text; peekText() joins
    // them to "acb".
    EXPECT_THROW(r.text(), XmlError);
}

TEST(Dom, NodesOfAnotherDocumentAreRefused)
{
    DocumentPtr one = parsed(QStringLiteral("<r/>"));
    DocumentPtr two = parsed(QStringLiteral("<s><t/></s>"));
    // Refused for a node sitting in the other tree and for a detached one alike, since either
    // belongs to the document that made it.
    EXPECT_THROW(one->documentElement().appendChild(two->documentElement().child(0)), XmlError);
    EXPECT_THROW(one->documentElement().appendChild(two->createElement(QStringLiteral("u"))), XmlError);
    EXPECT_THROW(one->setDocumentElement(two->createElement(QStringLiteral("u"))), XmlError);
    EXPECT_EQ(two->documentElement().childCount(), 1);
    EXPECT_EQ(one->documentElement().ownerDocument(), one.get());
    // The underlying document leads back to the very object that wraps it, not to a second
    // wrapper.
    EXPECT_EQ(Document::fromRaw(two->raw()), two.get());
}

TEST(Dom, RemovingChildren)
{
    DocumentPtr doc = parsed(QStringLiteral("<r><a/>t<!--c--><b/></r>"));
    Node r = doc->documentElement();
    r.removeChild(r.findChild(QStringLiteral("a")));
    EXPECT_EQ(childNames(r), (QStringList{"#text", "#comment", "b"}));
    // Three nodes or places that are not r's to remove: an attribute, a child of another element,
    // and index 3 where the children end at 2.
    EXPECT_THROW(r.removeChild(r.findChild(QStringLiteral("b")).attributeOrCreate(QStringLiteral("x"))), XmlError);
    EXPECT_THROW(r.findChild(QStringLiteral("b")).removeChild(r.child(0)), XmlError);
    EXPECT_THROW(r.removeChildAt(3), XmlError);
    r.removeChildAt(0);
    EXPECT_EQ(childNames(r), (QStringList{"#comment", "b"}));
    r.removeAllChildren();
    EXPECT_EQ(r.childCount(), 0);
    // Once emptied, the element may hold a text value again, which its mixed content had ruled
    // out.
    EXPECT_TRUE(r.holdsTextValue());
}

TEST(Dom, NamedChildAccess)
{
    DocumentPtr doc = parsed(QStringLiteral("<p:r xmlns:p=\"urn:a\"><!--x--><p:a>1</p:a><b/><p:a>2</p:a></p:r>"));
    Node r = doc->documentElement();
    // A child is found by its local name or by its full name, and the first of several wins: the
    // answer is "1", not "2".
    EXPECT_EQ(r.findChild(QStringLiteral("a")).text(), QStringLiteral("1"));
    EXPECT_EQ(r.findChild(QStringLiteral("p:a")).text(), QStringLiteral("1"));
    EXPECT_TRUE(r.findChild(QStringLiteral("c")).isNull());
    EXPECT_EQ(r.childCount(), 4); // findChild never creates

    // The new child takes the prefix of its parent and becomes p:c, so asking again for either "c"
    // or "p:c" finds it and adds no second one.
    const Node c = r.childOrCreate(QStringLiteral("c"));
    EXPECT_EQ(r.childCount(), 5);
    EXPECT_EQ(r.child(4), c);
    EXPECT_EQ(r.childOrCreate(QStringLiteral("c")), c);
    EXPECT_EQ(r.childOrCreate(QStringLiteral("p:c")), c);
    EXPECT_EQ(r.childCount(), 5);
    EXPECT_EQ(c.nodeName(), QStringLiteral("p:c"));
}

TEST(Dom, NewChildElementsTakeTheParentsNamespace)
{
    // Gives the cases three kinds of parent: one in the default namespace, one with a prefix it
    // declares itself, and one that switches the default namespace off.
    DocumentPtr doc = parsed(QStringLiteral("<r xmlns=\"urn:a\" xmlns:q=\"urn:b\"><p:s xmlns:p=\"urn:c\"/><t xmlns=\"\"/></r>"));
    Node r = doc->documentElement();
    struct Case { const char *name; Node parent; QString childName; QString wantName; QString wantUri; };
    const Case cases[] = {
        {"default namespace", r, QStringLiteral("x"), QStringLiteral("x"), kNsA},
        {"parent's prefix", r.child(0), QStringLiteral("x"), QStringLiteral("p:x"), QStringLiteral("urn:c")},
        {"own prefix at parent", r.child(0), QStringLiteral("q:x"), QStringLiteral("q:x"), kNsB},
        {"parent in no namespace", r.child(1), QStringLiteral("x"), QStringLiteral("x"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the handle, because the case is const and appending needs a handle that is
        // not; both mean the same element.
        Node parent = c.parent;
        Node e = parent.createChildElement(c.childName);
        // Only creates the element. It already has its name and namespace but no parent until the
        // caller appends it, and appending must not change either.
        EXPECT_TRUE(e.parent().isNull());
        EXPECT_EQ(e.nodeName(), c.wantName);
        EXPECT_EQ(e.namespaceURI(), c.wantUri);
        parent.appendChild(e);
        EXPECT_EQ(e.namespaceURI(), c.wantUri);
        // Written and read back, the element is where the tree had it.
        DocumentPtr back = roundTrip(*doc);
        const Node backRoot = back->documentElement();
        // Finds the same parent in the copy by its position, as handles into one document mean
        // nothing in another.
        const Node backParent = parent == r ? backRoot : backRoot.child(r.indexOf(parent));
        const Node same = backParent.child(parent.indexOf(e));
        EXPECT_EQ(same.nodeName(), c.wantName);
        EXPECT_EQ(same.namespaceURI(), c.wantUri);
    }
    // A prefix declared nowhere above the parent cannot be resolved and is refused.
    EXPECT_THROW(r.createChildElement(QStringLiteral("z:x")), XmlError);
}

TEST(Dom, MovedElementsKeepTheirNamespaceWhenTheirDeclaringAncestorGoes)
{
    DocumentPtr doc = parsed(QStringLiteral(
        "<r><old xmlns:p=\"urn:a\" xmlns=\"urn:b\"><p:x p:at=\"1\"><y/></p:x></old><new xmlns:p=\"urn:c\"/></r>"));
    Node r = doc->documentElement();
    Node old = r.child(0), fresh = r.child(1);
    Node x = old.child(0);
    // The new parent binds p to urn:c, so x cannot just be written under its old prefix there:
    // read back, it would land in the wrong namespace.
    fresh.appendChild(x);
    r.removeChild(old); // frees the declarations x was read with
    EXPECT_EQ(x.namespaceURI(), kNsA);
    EXPECT_EQ(x.attributeAt(0).namespaceURI(), kNsA);
    EXPECT_EQ(x.child(0).namespaceURI(), kNsB);

    DocumentPtr back = roundTrip(*doc);
    // The old element is gone, so the first child of the root is now "new", and x is its first
    // child.
    const Node bx = back->documentElement().child(0).child(0);
    // Compares local name and namespace only, because a new prefix may be needed to keep x in
    // urn:a.
    EXPECT_EQ(bx.localName(), QStringLiteral("x"));
    EXPECT_EQ(bx.namespaceURI(), kNsA);
    EXPECT_EQ(bx.attributeAt(0).namespaceURI(), kNsA);
    EXPECT_EQ(bx.attributeAt(0).localName(), QStringLiteral("at"));
    EXPECT_EQ(bx.child(0).namespaceURI(), kNsB);
    EXPECT_EQ(back->documentElement().child(0).namespaceURI(), QString());
}

TEST(Dom, SubtreeBuiltApartIsDeclaredOnlyWhereNeeded)
{
    // The clean-copy pattern: declarations on the root, elements created in
    // their namespaces and appended; the copy must not repeat declarations.
    DocumentPtr doc = Document::create();
    Node root = doc->createElement(QStringLiteral("Nyomtatvány"), kNsA);
    doc->setDocumentElement(root);
    root.declareNamespace(QStringLiteral("b"), kNsB);
    Node sheet = doc->createElement(QStringLiteral("b:Adatlap"), kNsB);
    Node value = doc->createElement(QStringLiteral("Érték"), kNsA);
    // Belongs to no namespace, yet ends up under a default one, so it needs an empty declaration
    // of its own when written.
    Node plain = doc->createElement(QStringLiteral("Sima"));
    value.setText(QStringLiteral("1"));
    sheet.appendChild(value); // built while detached
    sheet.appendChild(plain);
    root.appendChild(sheet);

    const QString xml = doc->toString();
    // The sheet and its children were joined before they hung under the root. Declarations they
    // may have needed in the meantime must not appear again in the output, where the root already
    // makes them.
    EXPECT_EQ(xml.count(QStringLiteral("xmlns=\"urn:a\"")), 1) << str(xml);
    EXPECT_EQ(xml.count(QStringLiteral("xmlns:b=")), 1) << str(xml);
    EXPECT_EQ(xml.count(QStringLiteral("xmlns=\"\"")), 1) << str(xml); // Sima is in no namespace
    EXPECT_EQ(root.namespaceDeclarations(),
              (QList<std::pair<QString, QString>>{{QString(), kNsA}, {QStringLiteral("b"), kNsB}}));

    DocumentPtr back = roundTrip(*doc);
    const Node bs = back->documentElement().child(0);
    EXPECT_EQ(bs.nodeName(), QStringLiteral("b:Adatlap"));
    EXPECT_EQ(bs.namespaceURI(), kNsB);
    EXPECT_EQ(bs.child(0).namespaceURI(), kNsA);
    EXPECT_EQ(bs.child(0).text(), QStringLiteral("1"));
    EXPECT_EQ(bs.child(1).namespaceURI(), QString());
}

TEST(Dom, NamespaceDeclarationsAreNotAttributes)
{
    DocumentPtr doc = parsed(QStringLiteral(
        "<r xmlns=\"urn:a\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" a=\"1\" "
        "xsi:schemaLocation=\"urn:a a.xsd\"><e/></r>"));
    Node r = doc->documentElement();
    // The tag holds four name and value pairs; two of them are declarations and are not counted.
    EXPECT_EQ(r.attributeCount(), 2);
    EXPECT_EQ(r.attributeAt(1).nodeName(), QStringLiteral("xsi:schemaLocation"));
    EXPECT_EQ(r.attributeAt(1).localName(), QStringLiteral("schemaLocation"));
    EXPECT_EQ(r.attribute(QStringLiteral("xsi:schemaLocation")), QStringLiteral("urn:a a.xsd"));
    // Attributes are looked up by their full name. Unlike a child element, a prefixed one is not
    // found by its local name.
    EXPECT_TRUE(r.attribute(QStringLiteral("schemaLocation")).isEmpty());
    EXPECT_FALSE(r.hasAttribute(QStringLiteral("xmlns")));
    EXPECT_EQ(r.namespaceDeclarations().size(), 2);
    EXPECT_EQ(r.attributeAt(0).namespaceURI(), QString()); // unprefixed attributes have none
    // A null prefix asks for the default namespace.
    EXPECT_EQ(r.lookupNamespaceURI(QString()), kNsA);
    EXPECT_EQ(r.child(0).lookupNamespaceURI(QStringLiteral("xsi")),
              QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    EXPECT_EQ(r.lookupNamespaceURI(QStringLiteral("zz")), QString());

    // New attributes go after the last one; prefixes resolve where the element stands.
    Node e = r.child(0);
    e.setAttribute(QStringLiteral("b"), QStringLiteral("2"));
    // The prefix is declared on the root only and is looked up through the ancestors of e.
    e.setAttribute(QStringLiteral("xsi:nil"), QStringLiteral("true"));
    const Node created = e.attributeOrCreate(QStringLiteral("c"));
    EXPECT_EQ(e.attributeOrCreate(QStringLiteral("c")), created);
    EXPECT_EQ(e.attributeCount(), 3);
    EXPECT_EQ(e.attributeAt(2), created);
    EXPECT_EQ(e.attributeAt(1).namespaceURI(), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    // An attribute knows the element it sits on but is nobody's child, so parent() is null for it.
    EXPECT_EQ(created.parentElement(), e);
    EXPECT_TRUE(created.parent().isNull());
    EXPECT_TRUE(created.holdsTextValue());

    // Declarations go through declareNamespace(), which checks them against the names in use;
    // setting them as attributes would bypass that, so it is refused.
    EXPECT_THROW(e.setAttribute(QStringLiteral("xmlns:x"), kNsB), XmlError);
    EXPECT_THROW(e.setAttribute(QStringLiteral("xmlns"), kNsB), XmlError);
    EXPECT_THROW(e.setAttribute(QStringLiteral("zz:x"), QString()), XmlError);
    e.removeAttribute(QStringLiteral("b"));
    // Removing an attribute that is not there does nothing and does not throw.
    e.removeAttribute(QStringLiteral("nothing"));
    EXPECT_EQ(e.attributeCount(), 2);
    EXPECT_EQ(e.attributeAt(0).nodeName(), QStringLiteral("xsi:nil"));
}

TEST(Dom, RemovingNamespaceDeclarations)
{
    DocumentPtr doc = parsed(QStringLiteral(
        "<r xmlns=\"urn:a\" xmlns:u=\"urn:u\" xmlns:b=\"urn:b\"><b:x b:y=\"1\"/></r>"));
    Node r = doc->documentElement();
    // The result tells whether there was such a declaration, so the second try for the same prefix
    // gives false.
    EXPECT_TRUE(r.removeNamespaceDeclaration(QStringLiteral("u")));
    EXPECT_FALSE(r.removeNamespaceDeclaration(QStringLiteral("u")));
    EXPECT_FALSE(r.removeNamespaceDeclaration(QStringLiteral("nope")));
    // Still in use below: the names keep their namespace.
    EXPECT_TRUE(r.removeNamespaceDeclaration(QStringLiteral("b")));
    // The root's own list no longer has b, although b:x below still lies in that namespace. When
    // written, the declaration has to appear again where the name needs it.
    EXPECT_EQ(r.namespaceDeclarations(), (QList<std::pair<QString, QString>>{{QString(), kNsA}}));
    EXPECT_EQ(r.child(0).namespaceURI(), kNsB);
    DocumentPtr back = roundTrip(*doc);
    const Node x = back->documentElement().child(0);
    EXPECT_EQ(x.nodeName(), QStringLiteral("b:x"));
    EXPECT_EQ(x.namespaceURI(), kNsB);
    EXPECT_EQ(x.attributeAt(0).namespaceURI(), kNsB);
    EXPECT_FALSE(doc->toString().contains(QStringLiteral("urn:u")));
}

TEST(Dom, DeclaringNamespaces)
{
    DocumentPtr doc = parsed(QStringLiteral("<p:r xmlns:p=\"urn:a\"><e/><p:f/></p:r>"));
    Node r = doc->documentElement();
    r.declareNamespace(QStringLiteral("q"), kNsB);
    r.declareNamespace(QStringLiteral("q"), kNsB); // the same again is fine
    EXPECT_EQ(r.lookupNamespaceURI(QStringLiteral("q")), kNsB);
    Node e = r.child(0);
    EXPECT_EQ(e.createChildElement(QStringLiteral("q:g")).namespaceURI(), kNsB);

    struct Case { const char *name; Node on; QString prefix; QString uri; };
    // The first two would change the meaning of names already there: p:r would leave urn:a, and
    // the plain element e would slip into it when written. The rest are not permitted by the
    // namespace rules: no empty URI for a prefix, no use of xmlns as a prefix, and no prefix that
    // starts with a digit.
    const Case refused[] = {
        {"element's own prefix rebound", r, QStringLiteral("p"), kNsB},
        {"default namespace over an element in none", e, QString(), kNsA},
        {"prefix to the empty namespace", r, QStringLiteral("z"), QString()},
        {"xmlns prefix", r, QStringLiteral("xmlns"), kNsA},
        {"bad prefix", r, QStringLiteral("1x"), kNsA},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        Node on = c.on;
        EXPECT_THROW(on.declareNamespace(c.prefix, c.uri), XmlError);
    }
    EXPECT_EQ(r.namespaceURI(), kNsA);

    // A declaration on an inner element does not capture what used the outer one.
    Node f = r.child(1);
    Node g = f.appendChild(f.createChildElement(QStringLiteral("g")));
    // Refused on f, whose own name uses p. On e, which has no prefix, the same declaration is
    // accepted.
    EXPECT_THROW(f.declareNamespace(QStringLiteral("p"), kNsB), XmlError);
    e.declareNamespace(QStringLiteral("p"), kNsB);
    e.appendChild(g); // g was p:g in urn:a, and stays there
    EXPECT_EQ(g.namespaceURI(), kNsA);
    DocumentPtr back = roundTrip(*doc);
    const Node bg = back->documentElement().child(0).child(0);
    EXPECT_EQ(bg.localName(), QStringLiteral("g"));
    EXPECT_EQ(bg.namespaceURI(), kNsA);
}

TEST(Dom, TopLevelNodes)
{
    DocumentPtr doc = parsed(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--one-->\n<?xml-stylesheet type=\"text/xsl\" href=\"s\"?>\n"
        "<r/>\n<!--two-->\n"));
    ASSERT_TRUE(doc);
    struct Want { NodeType type; QString name; QString text; };
    const Want want[] = {
        {NodeType::Comment, QStringLiteral("#comment"), QStringLiteral("one")},
        {NodeType::ProcessingInstruction, QStringLiteral("xml-stylesheet"), QStringLiteral("type=\"text/xsl\" href=\"s\"")},
        {NodeType::Element, QStringLiteral("r"), QString()},
        {NodeType::Comment, QStringLiteral("#comment"), QStringLiteral("two")},
    };
    // The XML declaration and the line breaks between the nodes are not counted, which leaves two
    // comments, the instruction and the root.
    ASSERT_EQ(doc->topLevelCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Node n = doc->topLevelNode(i);
        EXPECT_EQ(n.type(), want[i].type);
        EXPECT_EQ(n.nodeName(), want[i].name);
        EXPECT_EQ(n.peekText(), want[i].text);
        EXPECT_EQ(doc->topLevelIndexOf(n), i);
        // Top-level nodes have no parent node, so indexInParent() gives -1 and their place has to
        // be asked of the document.
        EXPECT_TRUE(n.parent().isNull());
        EXPECT_EQ(n.indexInParent(), -1);
    }
    EXPECT_TRUE(doc->topLevelNode(4).isNull());
    EXPECT_EQ(doc->topLevelIndexOf(doc->documentElement()), 2);

    const Node stamp = doc->insertTopLevel(0, doc->createComment(QStringLiteral("Generated by Vendrik 4.25.3.3")));
    EXPECT_EQ(doc->topLevelNode(0), stamp);
    // The count is 5 with the stamp already among them, so moving it to the end puts it at index
    // 4.
    doc->insertTopLevel(doc->topLevelCount(), stamp); // moved to the end
    EXPECT_EQ(doc->topLevelIndexOf(stamp), 4);
    doc->removeTopLevel(doc->topLevelNode(0));
    EXPECT_EQ(doc->topLevelNode(0).type(), NodeType::ProcessingInstruction);

    // A second root, text outside the root, an index past the end and a node from inside the tree
    // are each refused.
    EXPECT_THROW(doc->insertTopLevel(0, doc->createElement(QStringLiteral("second"))), XmlError);
    EXPECT_THROW(doc->insertTopLevel(0, doc->createText(QStringLiteral("t"))), XmlError);
    EXPECT_THROW(doc->insertTopLevel(9, doc->createComment(QStringLiteral("x"))), XmlError);
    EXPECT_THROW(doc->removeTopLevel(doc->documentElement().childOrCreate(QStringLiteral("c"))), XmlError);

    const QString xml = doc->toString();
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet")))
        << str(xml);
    EXPECT_TRUE(xml.trimmed().endsWith(QStringLiteral("<!--Generated by Vendrik 4.25.3.3-->"))) << str(xml);
}

TEST(Dom, ReplacingTheRoot)
{
    DocumentPtr doc = Document::create();
    EXPECT_TRUE(doc->documentElement().isNull());
    EXPECT_EQ(doc->topLevelCount(), 0);
    doc->insertTopLevel(0, doc->createComment(QStringLiteral("before")));
    Node first = doc->createElement(QStringLiteral("first"));
    doc->setDocumentElement(first);
    // The comment was there first, so a root set later goes behind it, to index 1.
    EXPECT_EQ(doc->topLevelIndexOf(first), 1);
    Node inner = first.appendChild(doc->createElement(QStringLiteral("inner")));
    inner.setText(QStringLiteral("x"));
    doc->insertTopLevel(2, doc->createComment(QStringLiteral("after")));

    // An element from inside the old root becomes the root; the old root goes.
    doc->setDocumentElement(inner);
    EXPECT_EQ(doc->documentElement(), inner);
    // The inner element takes the old root's place between the two comments. It has to be taken
    // out before the old root is dropped, or its text would go with it.
    EXPECT_EQ(doc->topLevelCount(), 3);
    EXPECT_EQ(doc->topLevelIndexOf(inner), 1);
    EXPECT_EQ(inner.text(), QStringLiteral("x"));
    EXPECT_THROW(doc->setDocumentElement(doc->createComment(QStringLiteral("c"))), XmlError);
}

TEST(Dom, DetachedNodesDieWithTheirDocument)
{
    // Run under the leak checker: nodes that were never inserted, and subtrees
    // built apart, belong to the document.
    DocumentPtr doc = parsed(QStringLiteral("<r xmlns:p=\"urn:a\"><p:a/></r>"));
    // The results are dropped on purpose here and in the next lines: the document has to free
    // nodes that nobody inserted.
    doc->createElement(QStringLiteral("lonely"), kNsB);
    doc->createComment(QStringLiteral("c"));
    doc->createText(QStringLiteral("t"));
    doc->createProcessingInstruction(QStringLiteral("pi"), QStringLiteral("d"));
    Node holder = doc->createElement(QStringLiteral("holder"));
    holder.appendChild(doc->createElement(QStringLiteral("x")));
    holder.appendChild(doc->documentElement().child(0)); // out of the tree into a detached one
    // The prefix has to be resolved although the element now hangs in a detached subtree, away
    // from the root that declares p.
    holder.child(1).setAttribute(QStringLiteral("p:at"), QStringLiteral("1"));
    doc->documentElement().createChildElement(QStringLiteral("p:never"));
    // Takes the declaration away while detached elements still use its namespace; they must not
    // lose it.
    doc->documentElement().removeNamespaceDeclaration(QStringLiteral("p"));
    EXPECT_EQ(holder.child(1).namespaceURI(), kNsA);
    doc->documentElement().appendChild(holder);
    // The root's only child had been moved out, so the holder is child 0 here, and the moved
    // element is the holder's child 1.
    EXPECT_EQ(roundTrip(*doc)->documentElement().child(0).child(1).namespaceURI(), kNsA);
}

TEST(Dom, DeclaredEncodingIsWrittenAndRead)
{
    // The euro sign and the tick do not exist in ISO-8859-2, so the writer has to use character
    // references for them, while the accented letters fit into single bytes.
    const QString text = QStringLiteral("Árvíztűrő tükörfúrógép € ✓");
    DocumentPtr doc = Document::create(QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(doc->encoding(), QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(doc->version(), QStringLiteral("1.0"));
    Node root = doc->createElement(QStringLiteral("Vendrik"));
    doc->setDocumentElement(root);
    root.childOrCreate(QStringLiteral("Név")).setText(text);
    root.setAttribute(QStringLiteral("Verzió"), QStringLiteral("ő"));

    const QByteArray bytes = doc->serialize();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\xC1rv\xEDzt\xFBr\xF5")) << bytes.toStdString(); // Latin-2 bytes
    DocumentPtr back = Document::parse(bytes).document;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->encoding(), QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(back->documentElement().findChild(QStringLiteral("Név")).text(), text);
    EXPECT_EQ(back->documentElement().attribute(QStringLiteral("Verzió")), QStringLiteral("ő"));

    // As text, the declaration still names the document's encoding.
    const QString asText = doc->toString();
    EXPECT_TRUE(asText.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>")));
    EXPECT_TRUE(asText.contains(text));
    DocumentPtr fromText = Document::parseString(asText).document;
    // The string is already Unicode, whatever encoding its declaration names. The parser must keep
    // that name for later writing but not decode by it, and the bytes written from this copy are
    // then the same as before.
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->encoding(), QStringLiteral("ISO-8859-2"));
    EXPECT_EQ(fromText->documentElement().findChild(QStringLiteral("Név")).text(), text);
    EXPECT_EQ(fromText->serialize(), bytes);

    EXPECT_THROW(doc->setEncoding(QStringLiteral("no-such-encoding")), XmlError);
    // An encoding that is not known is refused in both directions, when set on a document and when
    // declared in a text.
    EXPECT_FALSE(Document::parseString(QStringLiteral("<?xml version=\"1.0\" encoding=\"no-such\"?><a/>")));
    DocumentPtr none = parsed(QStringLiteral("<a>ő</a>"));
    EXPECT_EQ(none->encoding(), QString());
    // With no encoding declared the text still survives writing and reading, as XML then defaults
    // to UTF-8.
    EXPECT_EQ(Document::parse(none->serialize()).document->documentElement().text(), QStringLiteral("ő"));
}

TEST(Dom, NormalizedTextIgnoresLayoutOnly)
{
    const QString compact = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"1\"><!--c--><x>1</x><y/></r>");
    const QString indented = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"1\">\n  <!--c-->\n"
                                            "  <x>1</x>\n\t<y></y>\n</r>\n");
    struct Case { const char *name; QString other; bool same; };
    // A blank that is an element's whole content is a value and counts, while white space between
    // elements does not. Escaped markup must not compare equal to a real element. The CDATA case
    // declares no encoding and still matches the UTF-8 base, so a missing declaration counts as
    // UTF-8.
    const Case cases[] = {
        {"indentation", indented, true},
        {"value changed", QStringLiteral("<r a=\"1\"><!--c--><x>2</x><y/></r>"), false},
        {"attribute changed", QStringLiteral("<r a=\"2\"><!--c--><x>1</x><y/></r>"), false},
        {"comment changed", QStringLiteral("<r a=\"1\"><!--d--><x>1</x><y/></r>"), false},
        {"child added", QStringLiteral("<r a=\"1\"><!--c--><x>1</x><y/><z/></r>"), false},
        {"value blank-padded", QStringLiteral("<r a=\"1\"><!--c--><x> 1</x><y/></r>"), false},
        {"a blank value", QStringLiteral("<r a=\"1\"><!--c--><x>1</x><y> </y></r>"), false},
        {"text that reads as markup", QStringLiteral("<r a=\"1\"><!--c--><x>1</x><y>&lt;z/&gt;</y></r>"), false},
        {"the value as CDATA", QStringLiteral("<r a=\"1\"><!--c--><x><![CDATA[1]]></x><y/></r>"), true},
        {"encoding declared", QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><r a=\"1\"><!--c--><x>1</x><y/></r>"), false},
    };
    const QByteArray base = parsed(compact)->normalizedText();
    const QByteArray baseDigest = parsed(compact)->normalizedDigest();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed with white space kept, so the indentation is really in the tree and it is the
        // normalising that has to ignore it.
        const QByteArray other = parsed(c.other, true)->normalizedText();
        EXPECT_EQ(other == base, c.same) << base.toStdString() << "\n" << other.toStdString();
        // The digest has to agree with the text in each case, since callers may compare either
        // one.
        EXPECT_EQ(parsed(c.other, true)->normalizedDigest() == baseDigest, c.same);
    }

    // Reading an empty element's text gives it a text child; that is no change.
    DocumentPtr doc = parsed(compact);
    doc->documentElement().findChild(QStringLiteral("y")).text();
    EXPECT_EQ(doc->normalizedText(), base);

    // An element left out counts as absent, with what it holds.
    DocumentPtr grown = parsed(QStringLiteral("<r a=\"1\"><!--c--><x>1</x><y/><z><w>2</w></z></r>"));
    // Shows first that the extra element does count, so the equality below can only come from
    // leaving it out.
    EXPECT_NE(grown->normalizedText(), base);
    EXPECT_EQ(grown->normalizedText({grown->documentElement().findChild(QStringLiteral("z"))}), base);
}

TEST(Dom, SaveToFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    DocumentPtr doc = parsed(QStringLiteral("<r><a>ő</a></r>"));
    // Returns an error message, so an empty string means success. The second argument asks for
    // indented output, which the search for a line break and two blanks before the element
    // confirms.
    EXPECT_EQ(doc->saveToFile(path, true), QString());
    ParseResult back = Document::load(path);
    ASSERT_TRUE(back) << str(back.error);
    EXPECT_EQ(back.document->documentElement().findChild(QStringLiteral("a")).text(), QStringLiteral("ő"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\n  <a>"));

    // A missing folder is reported and not created.
    EXPECT_FALSE(doc->saveToFile(dir.filePath(QStringLiteral("missing/doc.xml"))).isEmpty());
    // A target that cannot be replaced stays what it was.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    EXPECT_FALSE(doc->saveToFile(dir.filePath(QStringLiteral("taken"))).isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken"))).isDir());
}

// On a null node, questions get an empty answer, so lookups can be chained without a check at each
// step. Calls that would have to change something, and text(), which may add a child, throw.
TEST(Dom, NullNodes)
{
    Node null;
    EXPECT_EQ(null.type(), NodeType::Null);
    EXPECT_EQ(null.childCount(), 0);
    EXPECT_TRUE(null.child(0).isNull());
    EXPECT_EQ(null.peekText(), QString());
    EXPECT_FALSE(null.holdsTextValue());
    EXPECT_EQ(null.ownerDocument(), nullptr);
    EXPECT_THROW(null.text(), XmlError);
    EXPECT_THROW(null.setText(QStringLiteral("x")), XmlError);
    EXPECT_THROW(null.appendChild(null), XmlError);
    EXPECT_THROW(null.childOrCreate(QStringLiteral("x")), XmlError);
    EXPECT_THROW(null.setAttribute(QStringLiteral("x"), QString()), XmlError);
}

TEST(DomSiblings, LinksWalkEveryKindOfChildInOrder)
{
    auto parsed = vk::xml::Document::parseString(QStringLiteral("<r a=\"1\"><x/><!--c-->t<y/></r>"));
    ASSERT_TRUE(parsed);
    vk::xml::Node root = parsed.document->documentElement();
    // Going backward, each name is put in front, so both lists are in document order and can be
    // compared directly.
    QStringList forward, backward;
    for (vk::xml::Node n = root.firstChild(); n; n = n.nextSibling())
        forward << n.nodeName();
    for (vk::xml::Node n = root.lastChild(); n; n = n.previousSibling())
        backward.prepend(n.nodeName());
    EXPECT_EQ(forward, (QStringList{"x", "#comment", "#text", "y"}));
    EXPECT_EQ(backward, forward);
    // Attributes are not linked to one another as siblings, and an element without children has no
    // first child.
    EXPECT_TRUE(root.attributeNode(QStringLiteral("a")).nextSibling().isNull());
    EXPECT_TRUE(root.child(0).firstChild().isNull());
}
