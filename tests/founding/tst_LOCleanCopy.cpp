// The clean copy of a founding document: prefixed root with its schema
// location, prefixes only on the shared types, only the used namespaces, the
// form-filler data, the version comment before the root, and a copy that
// loads back to the same tree and states.

#include "FoundingTestSupport.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/VerString.h"
#include "framework/model/XSD.Namespace.Collections.h"

#include <QRegularExpression>

#include <functional>

using namespace foundingtest;

namespace {

// Every element's path with its state, in document order.
QStringList TreeAndStates(TvkDocument &Document)
{
    // A line reads path=text, a space, then the state number and the hint run together, or "-"
    // where an element has no handler. The text is empty for elements that hold other elements.
    // Repeated elements share a path and are told apart by their position in the list.
    QStringList lines;
    // A std::function held by reference, because the lambda has to call itself for the children.
    std::function<void(const vk::xml::Node &, const QString &)> walk = [&](const vk::xml::Node &Node,
                                                                          const QString &Path) {
        for (vk::xml::Node child = Node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement())
                continue;
            // The local name leaves the prefix out, so pn:Pénznem in a clean copy gives the same
            // line as an unprefixed Pénznem. Without this the comparison would fail on spelling
            // alone.
            const QString path = Path + QLatin1Char('/') + child.localName();
            TvkNodeHandler *handler = Document.GetHandler(child);
            lines << path + QLatin1Char('=') + (child.isTextElement() ? child.peekText() : QString()) + QLatin1Char(' ')
                         + (handler ? QString::number(handler->GetState()) + handler->GetStateString() : "-");
            walk(child, path);
        }
    };
    // Starting at the company form leaves out NyomtatványkitöltőAdatok, which stands beside it and
    // holds a generation time that differs between documents.
    walk(LODocumentRoot(Document)->CompanyForm()->GetXMLNode(), QString());
    return lines;
}

} // namespace

TEST(LOCleanCopy, FilledKftIsWrittenAsTheCourtTakesIt)
{
    std::unique_ptr<TvkDocument> document = LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/founding/kft.xml"));
    vk::xml::DocumentPtr clean;
    ASSERT_TRUE(ExportCleanLODocument(*document, clean));
    const vk::xml::Node root = clean->documentElement();
    EXPECT_EQ(root.nodeName(), "lo:LétesítőOkirat");
    EXPECT_EQ(root.namespaceURI(), LONamespace());
    EXPECT_EQ(root.attribute("xsi:schemaLocation"), LONamespace() + " " + LOSchemaLocation());

    // Only the namespaces in use (and xsi) are declared.
    QStringList prefixes;
    for (const auto &[prefix, uri] : root.namespaceDeclarations())
        prefixes << prefix;
    // Sorted because the order of the declarations is of no interest here, only which ones there
    // are.
    prefixes.sort();
    // The path map also knows nysz, but it is absent here because undeclared prefixes are expected
    // for types the document does not use. xsi is needed by the schemaLocation attribute on the
    // root.
    EXPECT_EQ(prefixes, QStringList({"cgjsz", "lo", "orszag", "pn", "tc", "xsi"}));

    struct Case
    {
        const char *path;
        const char *name;
        const char *uriPrefix; // the prefix whose namespace it is in; "" for none
    };
    // An unprefixed parent may hold a prefixed child, as Székhely holds tc:TagoltCím, and a tc
    // element may hold one from another namespace, as with orszag:Ország. Siblings differ too:
    // within Összeg, Pénznem is prefixed and Számmal is not.
    const Case cases[] = {
        {"KftTársaságiSzerződés", "KftTársaságiSzerződés", ""},
        {"KftTársaságiSzerződés/ÁltalánosAdatok/Cégnév", "Cégnév", ""},
        {"KftTársaságiSzerződés/ÁltalánosAdatok/Székhely", "Székhely", ""},
        {"KftTársaságiSzerződés/ÁltalánosAdatok/Székhely/TagoltCím", "tc:TagoltCím", "tc"},
        {"KftTársaságiSzerződés/ÁltalánosAdatok/Székhely/TagoltCím/Ország", "orszag:Ország", "orszag"},
        {"KftTársaságiSzerződés/ÁltalánosAdatok/Székhely/TagoltCím/Hely", "tc:Hely", "tc"},
        {"KftTársaságiSzerződés/Törzstőke/Összeg/Pénznem", "pn:Pénznem", "pn"},
        {"KftTársaságiSzerződés/Törzstőke/Összeg/Számmal", "Számmal", ""},
        {"KftTársaságiSzerződés/Tagok/Tag[2]/SzemélyAdatok/Cégmutató/Cégjegyzékszám", "cgjsz:Cégjegyzékszám", "cgjsz"},
        {"NyomtatványkitöltőAdatok/AlkalmazásNeve", "AlkalmazásNeve", ""},
    };
    for (const Case &c : cases) {
        const vk::xml::Node node = At(root, c.path);
        ASSERT_FALSE(node.isNull()) << c.path;
        EXPECT_EQ(node.nodeName(), c.name) << c.path;
        // The expected address is looked up at the root from the prefix, so none has to be written
        // out here. An element without a prefix must be in no namespace at all; a default
        // namespace on some ancestor would fail this check.
        EXPECT_EQ(node.namespaceURI(), QString(c.uriPrefix).isEmpty() ? QString() : root.lookupNamespaceURI(c.uriPrefix))
            << c.path;
    }

    // Form-filler data, kept although they are no change of the user's.
    EXPECT_EQ(At(root, "NyomtatványkitöltőAdatok/CégMegnevezése").peekText(), "Morvell Kft");
    EXPECT_EQ(At(root, "NyomtatványkitöltőAdatok/AlkalmazásNeve").peekText(), "Vendrik");
    EXPECT_EQ(At(root, "NyomtatványkitöltőAdatok/AlkalmazásVerziója").peekText(), GetFileVersion());
    // The time differs on each run, so only its shape is checked: UTC to the second, such as
    // 2025-03-01T09:30:00Z.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")
                    .match(At(root, "NyomtatványkitöltőAdatok/XmlGenerálásIdőpontja").peekText())
                    .hasMatch());
    // Unfilled optional chapters are left out.
    EXPECT_TRUE(At(root, "KftTársaságiSzerződés/Pótbefizetés").isNull());

    // The version comment stands before the root; no file-history comment.
    ASSERT_GE(clean->topLevelCount(), 2);
    EXPECT_TRUE(clean->topLevelNode(0).isComment());
    EXPECT_TRUE(clean->topLevelNode(0).peekText().contains(SGeneratedByVendrik));
    // Goes through the top-level nodes one by one, since such a comment could stand anywhere
    // beside the root.
    for (int i = 0; i < clean->topLevelCount(); ++i)
        EXPECT_FALSE(IsFileInfoComment(clean->topLevelNode(i)));
    // The root being last means that nothing follows it and that the comments come before it.
    EXPECT_EQ(clean->topLevelNode(clean->topLevelCount() - 1), root);

    // Loaded back: the same tree and the same states.
    std::unique_ptr<TvkDocument> again = BindLODocument(vk::xml::Document::parse(clean->serialize()).document);
    EXPECT_EQ(TreeAndStates(*again), TreeAndStates(*document));
}

TEST(LOCleanCopy, NewDocumentOfEveryFormLoadsBack)
{
    // Counts through the enum values, so it relies on the forms being consecutive from the first
    // to the last one named here. A form added outside that range would not be tested.
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++type) {
        std::unique_ptr<TvkDocument> document = NewLODocument(static_cast<TLOType>(type));
        vk::xml::DocumentPtr clean;
        ASSERT_TRUE(ExportCleanLODocument(*document, clean)) << type;
        std::unique_ptr<TvkDocument> again;
        // The copy goes through its serialized bytes, so what is tested is the written file and
        // not the tree in memory. The pointer is declared outside because the macro wraps its
        // statement in a block.
        ASSERT_NO_THROW(again = BindLODocument(vk::xml::Document::parse(clean->serialize()).document)) << type;
        // Nobody tells the loader which form to expect; it has to find the type from the content.
        EXPECT_EQ(LODocumentRoot(*again)->GetLOType(), type);
        EXPECT_EQ(TreeAndStates(*again), TreeAndStates(*document)) << type;
    }
}

TEST(LOCleanCopy, PathMapPrefixesOnlyTheSharedTypes)
{
    // The map is queried directly, without a document, so it can be checked for forms and elements
    // that the fixture does not contain.
    const TXSDPathPrefixes map(Q(SLOPathPrefixesResource));
    struct Case
    {
        const char *path;
        const char *prefix;
    };
    // Paths are absolute and use names without prefixes. The answer depends on the whole path:
    // only the root gets lo, and the prefix of a parent is not passed on, as TagoltCím with tc and
    // its child Ország with orszag show.
    const Case cases[] = {
        {"/LétesítőOkirat", "lo"},
        {"/LétesítőOkirat/KftTársaságiSzerződés", ""},
        {"/LétesítőOkirat/KftTársaságiSzerződés/ÁltalánosAdatok/Székhely", ""},
        {"/LétesítőOkirat/KftTársaságiSzerződés/ÁltalánosAdatok/Székhely/TagoltCím", "tc"},
        {"/LétesítőOkirat/KftTársaságiSzerződés/ÁltalánosAdatok/Székhely/TagoltCím/Ker", "tc"},
        {"/LétesítőOkirat/KftTársaságiSzerződés/ÁltalánosAdatok/Székhely/TagoltCím/Ország", "orszag"},
        {"/LétesítőOkirat/ZrtAlapszabály/Részvény/Névérték/Pénznem", "pn"},
        {"/LétesítőOkirat/ZrtAlapszabály/Részvény/Névérték/Számmal", ""},
        {"/LétesítőOkirat/BtTársaságiSzerződés/Könyvvizsgáló/Cégmutató/Cégjegyzékszám", "cgjsz"},
        {"/LétesítőOkirat/EgyéniCégAlapítóOkirat/Tag/SzemélyAdatok/NyilvántartásiSzám", "nysz"},
        {"/LétesítőOkirat/EszVégrehajtóiIrodaAlapítóOkirat/Alapító/SzemélyAdatok/HivatalCíme/TagoltCím/Hely", "tc"},
        {"/LétesítőOkirat/NyomtatványkitöltőAdatok/AlkalmazásNeve", ""},
    };
    // An element without a prefix yields an empty string, the same as a valid answer "no prefix".
    for (const Case &c : cases)
        EXPECT_EQ(map.PrefixOf(c.path), c.prefix) << c.path;
}
