#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Highlighter.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// Types Text as the user would, one key event a character (accented ones too).
void TypeInto(QWidget *Control, const QString &Text)
{
    for (const QChar Ch : Text) {
        QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Control, &Press);
        QKeyEvent Release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Control, &Release);
    }
}

class AddressTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Document = std::make_unique<TvkDocument>(vk::xml::Document::create());
        Root = InitContractTemplateDocument(Document.get(), SZMFirmFormWord(vkSZMKft));
        auto *Seat = static_cast<TAlrovat_Székhely *>(Root->ÁltalánosAdatok->CégSzékhelye->GetAlrovatok().first());
        Cím = Seat->Cím;
        ASSERT_NE(Cím, nullptr);
    }
    void Write(TvkParentedInputNH *Part, const QString &Text)
    {
        Part->GetXMLNode().setText(Text);
        Part->SetControlValueFromXML();
    }
    QString Text(TvkParentedInputNH *Part) const { return Part->GetXMLNode().peekText(); }

    std::unique_ptr<TvkDocument> Document;
    TSzerződésminta *Root = nullptr;
    TSZM_TagoltCím *Cím = nullptr;
};

} // namespace

TEST_F(AddressTest, CancelRestoresTheAddressAndTheMemo)
{
    Write(Cím->Hely, u"Budapest"_s);
    Write(Cím->Terület, u"Fő"_s);
    TvkSZM_Address_field Field;
    Field.SetNodeHandler(Cím);
    const QString Before = Field.vkMemo1->GetText();
    EXPECT_TRUE(Before.contains(u"Fő"_s));
    Field.DoEnter();
    QApplication::processEvents();
    TvkSZM_Address *Editor = Field.Editor();
    ASSERT_NE(Editor, nullptr);
    EXPECT_TRUE(Editor->isVisible());
    EXPECT_EQ(Editor->vkEdit3->GetText(), u"Fő"_s);
    Editor->vkEdit3->SetText(u"Kossuth"_s);
    EXPECT_EQ(Text(Cím->Terület), u"Kossuth"_s);
    EXPECT_TRUE(Field.vkMemo1->GetText().contains(u"Kossuth"_s));
    Editor->CancelClick();
    EXPECT_EQ(Text(Cím->Terület), u"Fő"_s);
    EXPECT_EQ(Field.vkMemo1->GetText(), Before);
    EXPECT_FALSE(Editor->isVisible());
}

TEST_F(AddressTest, ClearEmptiesAllPartsAndTheMemo)
{
    Write(Cím->Hely, u"Budapest"_s);
    Write(Cím->Hsz, u"12"_s);
    TvkSZM_Address_field Field;
    Field.SetNodeHandler(Cím);
    Field.DoEnter();
    QApplication::processEvents();
    ASSERT_NE(Field.Editor(), nullptr);
    Field.Editor()->ClearClick();
    EXPECT_TRUE(Text(Cím->Hely).isEmpty());
    EXPECT_TRUE(Text(Cím->Hsz).isEmpty());
    EXPECT_TRUE(Field.vkMemo1->GetText().isEmpty());
    EXPECT_TRUE(Field.Editor()->vkEditWithList2->GetText().isEmpty());
    // Leaving the field releases the editor.
    Field.DoExit();
    EXPECT_EQ(Field.Editor(), nullptr);
}

TEST_F(AddressTest, PublicSpaceTypeWarningBlinksUntilAccepted)
{
    TvkSZM_Address Editor;
    Editor.CheckJelleg = true;
    Editor.SetTagoltCím(Cím);
    Editor.vkEdit4->SetText(u"utca"_s);
    EXPECT_FALSE(Editor.WarningActive());
    Editor.vkEdit4->SetText(u"qqqq"_s);
    EXPECT_TRUE(Editor.WarningActive());
    EXPECT_FALSE(Editor.WarningHint().isEmpty());
    EXPECT_EQ(Text(Cím->Jelleg), u"qqqq"_s); // still written
    Editor.vkEdit4->SetText(QString());
    EXPECT_FALSE(Editor.WarningActive());
}

TEST_F(AddressTest, KnownAddressesAreListedOnceAndCopyAllParts)
{
    // A second seat entry with the same address, and a member's different one.
    Write(Cím->Hely, u"Szeged"_s);
    Write(Cím->Terület, u"Kárász"_s);
    Write(Cím->Jelleg, u"utca"_s);
    auto *Second = static_cast<TAlrovat_Székhely *>(
        Root->ÁltalánosAdatok->CégSzékhelye->ContinueAlrovat(Root->ÁltalánosAdatok->CégSzékhelye->GetAlrovatok().first()));
    ASSERT_NE(Second, nullptr);
    Write(Second->Cím->Hely, u"Szeged"_s);
    Write(Second->Cím->Terület, u"Kárász"_s);
    Write(Second->Cím->Jelleg, u"utca"_s);
    TvkSZM_Address Editor;
    Editor.SetTagoltCím(Second->Cím);
    ASSERT_EQ(Editor.KnownAddresses().size(), 1);
    // Choosing it on an empty address copies every part.
    TvkSZM_Address Other;
    Write(Second->Cím->Hely, u"Pécs"_s);
    Other.SetTagoltCím(Second->Cím);
    ASSERT_EQ(Other.KnownAddresses().size(), 2);
    const QString SzegedLine = AddressToText(Cím->GetXMLNode());
    Other.vkEditWithList3->SetText(SzegedLine);
    EXPECT_EQ(Text(Second->Cím->Hely), u"Szeged"_s);
    EXPECT_EQ(Text(Second->Cím->Jelleg), u"utca"_s);
}

TEST_F(AddressTest, AnEditorReleasedBeforeItsDocumentIsFreedDoesNotTouchIt)
{
    QPointer<TvkSZM_Address> Editor;
    {
        TvkSZM_Address_field Field;
        Field.SetNodeHandler(Cím);
        Field.DoEnter();
        QApplication::processEvents();
        Editor = Field.Editor();
        ASSERT_NE(Editor, nullptr);
        Field.DoExit(); // the editor goes on the next turn of the event loop
    }
    ASSERT_FALSE(Editor.isNull());
    Document.reset(); // closing the document frees it first
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Editor.isNull());
}

// The highlight of an address is the line's: marking or unmarking it while its
// editor is open stays in the file through typing in the editor, "OK" and
// "Mégse" (the town's input carried the mark it had when the editor opened,
// and wrote it back over the line's with every key).
TEST_F(AddressTest, TheLinesHighlightSurvivesTheEditor)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TvkSZM_Address &)> Act;
    };
    const TCase Cases[] = {
        {"typing the town, OK",
         [](TvkSZM_Address &E) {
             E.vkEditWithList2->selectAll();
             TypeInto(E.vkEditWithList2, u"Pécs"_s);
             E.Button1->click();
         }},
        {"typing the street, Mégse",
         [](TvkSZM_Address &E) {
             TypeInto(E.vkEdit3, u" köz"_s);
             TypeInto(E.vkEditWithList2, u"i"_s);
             E.Button2->click();
         }},
        {"Mégse", [](TvkSZM_Address &E) { E.Button2->click(); }},
    };
    for (const TCase &Case : Cases)
        for (const bool MarkedBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << Case.Name << (MarkedBefore ? ", unmarking" : ", marking"));
            Write(Cím->Hely, u"Budapest"_s);
            Write(Cím->Terület, u"Fő"_s);
            vk::xml::Node Mark = Cím->Hely->Változott->GetXMLNode();
            Mark.setText(MarkedBefore ? u"1"_s : QString());
            TvkSZM_Address_field Field;
            Field.SetNodeHandler(Cím);
            ASSERT_EQ(Field.vkMemo1->GetVáltozott(), MarkedBefore);
            Field.DoEnter();
            QApplication::processEvents();
            TvkSZM_Address *Editor = Field.Editor();
            ASSERT_NE(Editor, nullptr);
            ASSERT_NE(Field.vkMemo1->GetHighlighter(), nullptr);
            Field.vkMemo1->GetHighlighter()
                ->Item(MarkedBefore ? TdmHighlighter::miNoHighlight : TdmHighlighter::miHighlight)
                ->trigger();
            const QString Want = MarkedBefore ? QString() : u"1"_s;
            EXPECT_EQ(Mark.peekText(), Want);
            Case.Act(*Editor);
            EXPECT_FALSE(Editor->isVisible());
            EXPECT_EQ(Mark.peekText(), Want);
            EXPECT_EQ(Field.vkMemo1->GetVáltozott(), !MarkedBefore);
            EXPECT_EQ(Field.vkMemo1->font().bold(), !MarkedBefore);
            Field.SetNodeHandler(nullptr);
        }
}
