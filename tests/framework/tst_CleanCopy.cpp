// Clean export copy of a handler-bound document.

#include "ModelTestSupport.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/Uvk4XMLCleanCopy.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/model/VerString.h"

#include <gtest/gtest.h>

namespace {

// A working document whose handlers are: A (filled), Opt (optional, unfilled,
// with a mandatory child), Mand (mandatory, empty), Keep (kept), T (mandatory,
// "Törölve" at its default) and U ("Törölve" set); "NoHandler" has none.
class CleanCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root declares "urn:work" and carries an attribute, "Mellék", that gets no handler
        // below, so the document holds one attribute and one element, "NoHandler", that the clean
        // copy has to leave out. The three comments stand before, inside and after the root,
        // because each of those places is copied.
        Doc = modeltest::LoadDocument(QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--before--><R xmlns=\"urn:work\" Mellék=\"x\">"
            "<A>x</A><Opt><M/></Opt><Mand/><Keep/><!--inside--><T Törölve=\"false\"/><U Törölve=\"true\"/>"
            "<NoHandler>t</NoHandler></R><!--after-->"));
        IvkXMLHandlerComponent *root = Doc->GetDocumentElementHandler();
        // One position counter, passed by reference, serves the children of the root, which are
        // created in document order. The child of Opt uses its own counter q because it is placed
        // within another parent.
        int p = 0;
        TvkParentedNodeHandler::Create(root, QStringLiteral("A"), p);
        auto *opt = TvkParentedNodeHandler::Create(root, QStringLiteral("Opt"), p);
        int q = 0;
        // M is mandatory but its parent is optional and unfilled. The expected copy has neither,
        // so a mandatory child does not pull an empty optional parent into the copy.
        TvkParentedNodeHandler::CreateAsMandatory(opt, QStringLiteral("M"), q, QString());
        TvkParentedNodeHandler::CreateAsMandatory(root, QStringLiteral("Mand"), p, QString());
        // Keep is empty and not mandatory, so SetMustKeep is what brings it into the copy.
        TvkParentedNodeHandler::Create(root, QStringLiteral("Keep"), p)->SetMustKeep(true);
        auto *t = TvkParentedNodeHandler::CreateAsMandatory(root, QStringLiteral("T"), p, QString());
        // T and U share the default "false". T holds just that value, so the attribute is dropped
        // and an empty T remains because T is mandatory. U holds "true", which differs from the
        // default, so U is written with its attribute although it is optional.
        TvkParentedNodeHandler::CreateAttributed(t, QStringLiteral("Törölve"))->SetDefaultValue(QStringLiteral("false"));
        auto *u = TvkParentedNodeHandler::Create(root, QStringLiteral("U"), p);
        TvkParentedNodeHandler::CreateAttributed(u, QStringLiteral("Törölve"))->SetDefaultValue(QStringLiteral("false"));
    }

    std::unique_ptr<TvkDocument> Doc;
};

// Labels the document's top-level nodes in order, so that one list comparison checks both which
// nodes were written and where they stand around the root.
QStringList TopLevel(const vk::xml::Document &Document)
{
    QStringList nodes;
    for (int i = 0; i < Document.topLevelCount(); ++i) {
        const vk::xml::Node node = Document.topLevelNode(i);
        // Anything that is neither a comment nor an element falls to the last branch; a stylesheet
        // instruction thus reads "?xml-stylesheet".
        nodes << (node.isComment() ? node.peekText() : node.isElement() ? "<" + node.localName() + ">" : "?" + node.nodeName());
    }
    return nodes;
}

} // namespace

TEST_F(CleanCopyTest, KeepsMandatoryChangedAndKeptNodesAndComments)
{
    // Serialized before the copy is built and compared at the end, since building must read the
    // working document without altering it.
    const QByteArray working = Doc->GetXMLDocument()->serialize();
    auto target = vk::xml::Document::create();
    ASSERT_TRUE(BuildCleanXML(*Doc, *target, QStringLiteral("urn:clean"), QString(), QStringLiteral("urn:clean c.xsd"),
                              SXsiNamespace));
    EXPECT_EQ(TopLevel(*target), (QStringList{"before", "<R>", "after"}));
    const vk::xml::Node root = target->documentElement();
    // Opt, NoHandler and "Mellék" are gone, T has lost its default attribute, and the root carries
    // the new default namespace in place of "urn:work". The comment between Keep and T keeps its
    // place.
    EXPECT_EQ(root.toXml(),
              "<R xmlns=\"urn:clean\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xsi:schemaLocation=\"urn:clean c.xsd\"><A>x</A><Mand/><Keep/><!--inside--><T/>"
              "<U Törölve=\"true\"/></R>");
    // The text above shows the namespace at the root alone, so a child is asked for its own.
    EXPECT_EQ(root.findChild(QStringLiteral("A")).namespaceURI(), "urn:clean");
    EXPECT_EQ(Doc->GetXMLDocument()->serialize(), working) << "the copy changed the working document";
}

TEST_F(CleanCopyTest, AnEmptiedElementIsCopiedAsItReadsBack)
{
    // Emptying a filled element leaves an empty text node in the working copy;
    // the saved file must not differ from the clean copy of what it reads back.
    vk::xml::Node mand = Doc->GetXMLDocument()->documentElement().findChild(QStringLiteral("Mand"));
    mand.setText(QStringLiteral("y"));
    mand.setText(QString());
    // Guards the premise: if emptying the element left no text node, the check below would pass
    // without testing anything.
    ASSERT_TRUE(mand.isTextElement());
    auto target = vk::xml::Document::create();
    ASSERT_TRUE(BuildCleanXML(*Doc, *target, QStringLiteral("urn:clean"), QString(), QString(), QString()));
    EXPECT_TRUE(target->documentElement().toXml().contains("<Mand/>")) << target->documentElement().toXml().toStdString();
}

TEST_F(CleanCopyTest, WithoutInstanceNamespaceTheRootHasNoAttributes)
{
    auto target = vk::xml::Document::create();
    ASSERT_TRUE(BuildCleanXML(*Doc, *target, QStringLiteral("urn:clean"), QString(), QString(), QString()));
    const vk::xml::Node root = target->documentElement();
    // Namespace declarations are not counted as attributes: the count is 0 although the default
    // namespace is declared, as the next check shows.
    EXPECT_EQ(root.attributeCount(), 0);
    EXPECT_EQ(root.namespaceDeclarations(), (QList<std::pair<QString, QString>>{{QString(), "urn:clean"}}));
}

TEST_F(CleanCopyTest, StylesheetInstructionComesFirst)
{
    auto target = vk::xml::Document::create();
    ASSERT_TRUE(BuildCleanXML(*Doc, *target, QStringLiteral("urn:clean"), QStringLiteral("minta.xslt"), QString(),
                              SXsiNamespace));
    // The instruction goes ahead of the document's own leading comment, not merely ahead of the
    // root.
    EXPECT_EQ(TopLevel(*target), (QStringList{"?xml-stylesheet", "before", "<R>", "after"}));
    EXPECT_EQ(target->topLevelNode(0).peekText(), "type=\"text/xsl\" href=\"minta.xslt\"");
}

TEST_F(CleanCopyTest, ContractTemplateSaveStampsTheCopy)
{
    auto target = vk::xml::Document::create();
    ASSERT_TRUE(BuildCleanXML(*Doc, *target, GetSchemaPrefix(), GetSZMStylesheet(), GetSZMSchemaLocation(),
                              SXsiNamespace));
    // The stamp is placed relative to the root, so the copy has to be built first.
    StampGeneratorComment(*target, TStampPlace::BeforeRoot);
    const QString v3 = GetFileVersion3();
    // GetSchemaPrefix already includes the version, so the namespace must match the three-part
    // version used in the schema file name below.
    EXPECT_EQ(target->documentElement().namespaceURI(), "Vendrik_" + v3);
    EXPECT_EQ(target->documentElement().attribute(QStringLiteral("xsi:schemaLocation")),
              "Vendrik_" + v3 + " Szerzodesminta_" + v3 + ".xsd");
    // The template's own comments keep their place; the stamp stands directly before the root.
    EXPECT_EQ(TopLevel(*target), (QStringList{"before", "Generated by Vendrik " + GetFileVersion(), "<R>", "after"}));
}

// A loaded file's prefixes do not matter: its elements are written unprefixed
// in the copy's namespace, never with the old prefix bound to the new one.
TEST(CleanCopyPrefixes, ForeignPrefixesAreDropped)
{
    std::unique_ptr<TvkDocument> doc = modeltest::LoadDocument(QStringLiteral(
        "<p:R xmlns:p=\"urn:foreign\"><p:A n=\"1\">x</p:A><p:B><p:C>y</p:C></p:B></p:R>"));
    IvkXMLHandlerComponent *root = doc->GetDocumentElementHandler();
    int p = 0;
    auto *a = TvkParentedNodeHandler::Create(root, QStringLiteral("A"), p);
    // No default is set for this attribute, so its value "1" has to be written.
    TvkParentedNodeHandler::CreateAttributed(a, QStringLiteral("n"));
    auto *b = TvkParentedNodeHandler::Create(root, QStringLiteral("B"), p);
    int q = 0;
    TvkParentedNodeHandler::Create(b, QStringLiteral("C"), q);
    auto target = vk::xml::Document::create();
    ASSERT_TRUE(BuildCleanXML(*doc, *target, QStringLiteral("urn:clean"), QString(), QString(), QString()));
    const QString written = QString::fromUtf8(target->serialize());
    // Checked on the serialized text because a leftover prefix would show there: the one
    // declaration stands on the root and the elements carry none.
    EXPECT_TRUE(written.contains(QStringLiteral("<R xmlns=\"urn:clean\"><A n=\"1\">x</A><B><C>y</C></B></R>")))
        << written.toStdString();
    // Read back, every element is in the copy's namespace.
    vk::xml::ParseResult back = vk::xml::Document::parseString(written);
    ASSERT_TRUE(back) << back.error.toStdString();
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")})
        EXPECT_EQ(back.document->documentElement().findChild(name).namespaceURI(), "urn:clean") << name.toStdString();
}
