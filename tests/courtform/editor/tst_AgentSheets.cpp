#include "courtform/editor/Uvk4PotlapCommon.h"

#include "framework/model/Uvk4Document.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A removed agent's data goes back to the defaults of the handlers that own it;
// whatever no handler owns stays.
TEST(AgentSheets, ResetGivesEveryHandledTextItsDefault)
{
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(
        u"<Kérelem><Megbízott Jel=\"a\"><Név>Nagy Péter</Név><Lakóhely><Hely>Pécs</Hely><Irsz/></Lakóhely>"
        u"<Megjegyzés>marad</Megjegyzés></Megbízott></Kérelem>"_s);
    ASSERT_TRUE(parsed);
    auto document = std::make_unique<TvkDocument>(parsed.document);
    int position = 0;
    IvkXMLHandlerComponent *agent =
        document->GetDocumentElementHandler()->AutoChild(u"Megbízott"_s, position, true, {}, {}, false, {}, {}, {});
    int inAgent = 0;
    agent->AutoChild(u"Név"_s, inAgent, false, {}, {}, false, {}, {}, {});
    IvkXMLHandlerComponent *home = agent->AutoChild(u"Lakóhely"_s, inAgent, false, {}, {}, false, {}, {}, {});
    int inHome = 0;
    home->AutoChild(u"Hely"_s, inHome, false, u"Budapest"_s, {}, false, {}, {}, {});
    home->AutoChild(u"Irsz"_s, inHome, false, u"1011"_s, {}, false, {}, {}, {});

    ResetNodeToDefaults(agent);
    const vk::xml::Node element = agent->GetXMLNode();
    EXPECT_EQ(element.findChild(u"Név"_s).peekText(), QString());
    EXPECT_EQ(element.findChild(u"Lakóhely"_s).findChild(u"Hely"_s).peekText(), u"Budapest"_s);
    EXPECT_EQ(element.findChild(u"Lakóhely"_s).findChild(u"Irsz"_s).peekText(), u"1011"_s);
    EXPECT_EQ(element.findChild(u"Megjegyzés"_s).peekText(), u"marad"_s);
    EXPECT_EQ(element.attribute(u"Jel"_s), u"a"_s);
    ResetNodeToDefaults(nullptr); // no handler: nothing to do
}

} // namespace
