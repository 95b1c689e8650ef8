#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LOSzemelyTipusValaszto.h"
#include "founding/editor/Uvk4LOStripes.h"
#include "founding/editor/Uvk4LO_Konyvvizsgalo.h"
#include "founding/model/Uvk4LOXML.Cegformak.h"
#include "founding/model/Uvk4LOXML.Konyvvizsgalo.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/VclShape.h"

#include "platform/xml/Dom.h"

#include <QRegularExpression>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// The document's markup; an element bound to a control may get an empty text
// node, which is the same value, so empty elements are written one way.
QString DocumentText(TvkDocument &Document)
{
    static const QRegularExpression Empty(u"<([^<>/ ]+)></\\1>"_s);
    return Document.GetXMLDocument()->toString().replace(Empty, u"<\\1/>"_s);
}

// The document saved and opened again.
std::unique_ptr<TvkDocument> Reopened(TvkDocument &Document)
{
    return BindLODocument(vk::xml::Document::parse(Document.GetXMLDocument()->serialize()).document);
}

// One member of the person-type choice family: where its handler is, how its
// frame is made, and the natural person's name and the firm's name in it.
struct TChoiceCase
{
    const char *Name;
    TLOType Form;
    std::function<TLOParentedNodeHandler *(TLétesítőOkirat *)> Handler;
    std::function<std::unique_ptr<TvkLOSzemelyTipusValaszto>()> Frame;
    std::function<TTermészetesSzemély *(TLOParentedNodeHandler *)> Natural;
    std::function<TvkNodeHandler *(TLOParentedNodeHandler *)> FirmName;
};

std::vector<TChoiceCase> ChoiceCases()
{
    return {
        {"auditor", tlotKftTársaságiSzerződés,
         [](TLétesítőOkirat *Root) { return Root->KftTársaságiSzerződés->Könyvvizsgáló; },
         [] { return std::make_unique<TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus>(); },
         [](TLOParentedNodeHandler *H) -> TTermészetesSzemély * {
             return static_cast<TKönyvvizsgáló *>(H)->TermészetesSzemély;
         },
         [](TLOParentedNodeHandler *H) -> TvkNodeHandler * {
             return static_cast<TKönyvvizsgáló *>(H)->Cégmutató->Elnevezés;
         }},
    };
}

class PersonTypeChoiceTest : public ::testing::TestWithParam<TChoiceCase>
{
protected:
    void SetUp() override { RegisterFoundingEditorStripes(); }

    // The frame bound to the case's handler in Document, as the window binds it.
    std::unique_ptr<TvkLOSzemelyTipusValaszto> Bound(TvkDocument &Document)
    {
        auto Frame = GetParam().Frame();
        Frame->SetNodeHandler(Handler(Document));
        Frame->AssignControls();
        Frame->show();
        return Frame;
    }
    TLOParentedNodeHandler *Handler(TvkDocument &Document) { return GetParam().Handler(LODocumentRoot(Document)); }
    QString NaturalName(TvkDocument &Document)
    {
        return GetParam().Natural(Handler(Document))->Név->GetXMLNode().peekText();
    }

    vktest::ScriptedPresenter m_Messages;
};

TEST_P(PersonTypeChoiceTest, AFirmOnlyDocumentOpensWithTheFirmChosenAndBindingChangesNothing)
{
    auto Made = NewLODocument(GetParam().Form);
    GetParam().FirmName(Handler(*Made))->SetXMLNodeText(u"Könyv Kft."_s);
    auto Document = Reopened(*Made);
    const QString Before = DocumentText(*Document);

    auto Frame = Bound(*Document);
    EXPECT_TRUE(Frame->vkrbB->GetChecked());
    EXPECT_FALSE(Frame->vkrbA->GetChecked());
    EXPECT_EQ(Frame->SubFrame(lochA), nullptr);
    ASSERT_NE(Frame->SubFrame(lochB), nullptr);
    EXPECT_TRUE(Frame->SubFrame(lochB)->isVisible());
    EXPECT_TRUE(Frame->shpSzemelyTipusHiba->isHidden());
    EXPECT_EQ(DocumentText(*Document), Before);
    Frame->UnassignControls();
    EXPECT_EQ(DocumentText(*Document), Before);
}

TEST_P(PersonTypeChoiceTest, LeavingAFilledNaturalPersonAsksAndOnlyYesEmptiesIt)
{
    auto Document = NewLODocument(GetParam().Form);
    auto Frame = Bound(*Document);
    const int Empty = Frame->height();
    Frame->vkrbA->SetChecked(true);
    ASSERT_NE(Frame->SubFrame(lochA), nullptr);
    EXPECT_GT(Frame->height(), Empty);
    auto *Natural = static_cast<TvkLOCommonTermeszetesSzemely *>(Frame->SubFrame(lochA));
    Natural->vkmemNev->SetText(u"Fehér Ilona"_s);
    EXPECT_EQ(NaturalName(*Document), u"Fehér Ilona"_s);

    m_Messages.expect(Q(SAskDeleteNaturalPerson), vk::No);
    Frame->vkrbB->SetChecked(true);
    EXPECT_TRUE(Frame->vkrbA->GetChecked());
    EXPECT_FALSE(Frame->vkrbB->GetChecked());
    EXPECT_EQ(Frame->SubFrame(lochB), nullptr);
    EXPECT_EQ(NaturalName(*Document), u"Fehér Ilona"_s);

    m_Messages.expect(Q(SAskDeleteNaturalPerson), vk::Yes);
    Frame->vkrbB->SetChecked(true);
    EXPECT_TRUE(Frame->vkrbB->GetChecked());
    EXPECT_FALSE(Frame->vkrbA->GetChecked());
    EXPECT_EQ(Frame->SubFrame(lochA), nullptr);
    ASSERT_NE(Frame->SubFrame(lochB), nullptr);
    EXPECT_TRUE(NaturalName(*Document).isEmpty());
    EXPECT_FALSE(GetParam().Natural(Handler(*Document))->GetMandatory());
    Frame->UnassignControls();
}

TEST_P(PersonTypeChoiceTest, AnEmptyAlternativeSwitchesWithoutAQuestion)
{
    auto Document = NewLODocument(GetParam().Form);
    auto Frame = Bound(*Document);
    Frame->vkrbA->SetChecked(true);
    Frame->vkrbB->SetChecked(true); // an unexpected question would fail here
    EXPECT_EQ(Frame->SubFrame(lochA), nullptr);
    ASSERT_NE(Frame->SubFrame(lochB), nullptr);
    EXPECT_EQ(Frame->SubFrame(lochB)->y(), Frame->pnlSzemelyTipus->geometry().bottom() + 3);
    Frame->vkrbA->SetChecked(true);
    EXPECT_EQ(Frame->SubFrame(lochB), nullptr);
    EXPECT_TRUE(m_Messages.shown().isEmpty());
    Frame->UnassignControls();
}

TEST_P(PersonTypeChoiceTest, AnUntouchedOptionalChoiceShowsNoOutlineAndAChosenTypeCountsAsContent)
{
    auto Document = NewLODocument(GetParam().Form);
    auto Frame = Bound(*Document);
    TLOParentedNodeHandler *Choice = Handler(*Document);
    ASSERT_FALSE(Choice->GetMandatory());
    EXPECT_TRUE(Frame->shpSzemelyTipusHiba->isHidden());
    EXPECT_FALSE(Choice->Changed());
    EXPECT_NE(Choice->GetState(), vksError);

    // A chosen type without data is content: the chapter now reports what is missing.
    Frame->vkrbA->SetChecked(true);
    EXPECT_TRUE(Choice->Changed());
    EXPECT_TRUE(GetParam().Natural(Choice)->GetMandatory());
    // Clicking the checked button again takes the choice back: untouched again.
    Frame->vkrbA->SetChecked(false);
    EXPECT_EQ(Frame->SubFrame(lochA), nullptr);
    EXPECT_FALSE(Choice->Changed());
    EXPECT_TRUE(Frame->shpSzemelyTipusHiba->isHidden());
    Frame->UnassignControls();
}

TEST_P(PersonTypeChoiceTest, BothAlternativesFilledShowBothSubFramesWithNeitherButtonChecked)
{
    auto Made = NewLODocument(GetParam().Form);
    GetParam().FirmName(Handler(*Made))->SetXMLNodeText(u"Könyv Kft."_s);
    GetParam().Natural(Handler(*Made))->Név->SetXMLNodeText(u"Fehér Ilona"_s);
    auto Document = Reopened(*Made);
    const QString Before = DocumentText(*Document);

    auto Frame = Bound(*Document);
    ASSERT_NE(Frame->SubFrame(lochA), nullptr);
    ASSERT_NE(Frame->SubFrame(lochB), nullptr);
    EXPECT_FALSE(Frame->vkrbA->GetChecked());
    EXPECT_FALSE(Frame->vkrbB->GetChecked());
    EXPECT_EQ(Frame->SubFrame(lochB)->y(), Frame->SubFrame(lochA)->geometry().bottom() + 1);
    EXPECT_EQ(Handler(*Document)->GetState(), vksError);
    EXPECT_EQ(DocumentText(*Document), Before);
    Frame->UnassignControls();
}

INSTANTIATE_TEST_SUITE_P(Members, PersonTypeChoiceTest, ::testing::ValuesIn(ChoiceCases()),
                         [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
