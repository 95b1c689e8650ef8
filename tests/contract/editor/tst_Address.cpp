#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Highlighter.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

#include "support/LayoutChecks.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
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

// The editor reads as the printed address form: every box has its caption
// beside it (under it in the house row), in Arial, whole, two lines where the
// form has two, clear of every other text and box, also while the warning's
// icon of an unknown public-space type shows.
TEST_F(AddressTest, EveryBoxShowsItsCaptionBesideIt)
{
    Write(Cím->Hely, u"Budapest"_s);
    Write(Cím->Terület, u"Dr. Batthyány-Strattmann László"_s);
    TvkSZM_Address_field Field;
    Field.FCheckJelleg = true;
    Field.SetNodeHandler(Cím);
    Field.DoEnter();
    QApplication::processEvents();
    TvkSZM_Address *Editor = Field.Editor();
    ASSERT_NE(Editor, nullptr);
    enum TSide { LeftOf, RightOf, Under };
    struct TCase
    {
        const char16_t *Text;
        QWidget *Box;
        TSide Side;
    };
    const TCase Cases[] = {
        {u"Cím:", Editor->vkEditWithList1, LeftOf},
        {u"–", Editor->vkEdit1, LeftOf},
        {u"város,\nközség", Editor->vkEditWithList2, RightOf},
        {u"kerület", Editor->vkEdit2, RightOf},
        {u"közterület\nneve", Editor->vkEdit3, RightOf},
        {u"közterület jellege\n(út, utca, tér, stb.)", Editor->vkEdit4, RightOf},
        {u"házszám,\nhelyrajzi szám", Editor->vkEdit5, Under},
        {u"épület", Editor->vkEdit6, Under},
        {u"lépcsőház", Editor->vkEdit7, Under},
        {u"emelet", Editor->vkEdit8, Under},
        {u"ajtó", Editor->vkEdit9, Under},
    };
    const QList<QLabel *> Labels = Editor->findChildren<QLabel *>();
    for (const TCase &Case : Cases) {
        const QString Text = QString::fromUtf16(Case.Text);
        SCOPED_TRACE(Text.toStdString());
        QList<QLabel *> Found;
        for (QLabel *Label : Labels)
            if (Label->isVisibleTo(Editor) && Label->text() == Text)
                Found << Label;
        ASSERT_EQ(Found.size(), 1);
        QLabel *Label = Found.first();
        EXPECT_EQ(Label->font().family(), u"Arial"_s);
        const std::vector<vktest::TextBox> Boxes = vktest::ReadTextBoxes(Label);
        ASSERT_EQ(Boxes.size(), 1u);
        const QRect Ink = vktest::InkRect(Boxes.front()).translated(Label->pos());
        const QRect Box = Case.Box->geometry();
        // Beside the box: a few pixels off its edge, level with it (or under it, in line with it).
        switch (Case.Side) {
        case LeftOf:
            EXPECT_LT(Ink.right(), Box.left());
            EXPECT_LE(Box.left() - Ink.right(), 8);
            break;
        case RightOf:
            EXPECT_GT(Ink.left(), Box.right());
            EXPECT_LE(Ink.left() - Box.right(), 8);
            break;
        case Under:
            EXPECT_GT(Ink.top(), Box.bottom());
            EXPECT_LE(Ink.top() - Box.bottom(), 6);
            EXPECT_TRUE(Box.left() <= Ink.center().x() && Ink.center().x() <= Box.right());
            break;
        }
        if (Case.Side != Under)
            EXPECT_TRUE(Box.top() <= Ink.center().y() && Ink.center().y() <= Box.bottom());
    }
    // The dash stands between the country and the postal code; the row's heading is large and slanted.
    QLabel *Dash = nullptr;
    for (QLabel *Label : Labels)
        if (Label->text() == u"–"_s)
            Dash = Label;
    ASSERT_NE(Dash, nullptr);
    EXPECT_GT(Dash->x(), Editor->vkEditWithList1->geometry().right());
    for (QLabel *Label : Labels)
        if (Label->text() == u"Cím:"_s) {
            EXPECT_TRUE(Label->font().italic());
            EXPECT_EQ(Label->font().pixelSize(), 16);
        }
    // Whole, apart, inside the window.
    EXPECT_TRUE(vktest::LayoutProblems(Editor).isEmpty()) << vktest::LayoutProblems(Editor).join(u'\n').toStdString();
    EXPECT_TRUE(vktest::TextPastEdgeProblems(Editor).isEmpty());
    Editor->vkEdit4->SetText(u"qqqq"_s);
    ASSERT_TRUE(Editor->WarningActive());
    EXPECT_TRUE(vktest::OverlapProblems(Editor).isEmpty()) << vktest::OverlapProblems(Editor).join(u'\n').toStdString();
    const QRect Icon = Editor->vkStatusThumbnail1->geometry();
    ASSERT_TRUE(Editor->vkStatusThumbnail1->isVisibleTo(Editor));
    for (QLabel *Label : Labels)
        for (const vktest::TextBox &Box : vktest::ReadTextBoxes(Label))
            EXPECT_FALSE(vktest::InkRect(Box).translated(Label->pos()).intersects(Icon)) << Label->text().toStdString();
}

// A part longer than its box takes (an older file, an import, a copy from the
// client database) shows whole in the editor, from its start: the box cut it
// at its limit, so "Mégse" and the next keystroke left the cut text behind.
// "Mégse" keeps every part whole; typing at the end of a longer part adds
// nothing, and typing into an emptied box stops at its limit.
TEST_F(AddressTest, APartLongerThanItsBoxShowsWholeAndTypingStopsAtTheLimit)
{
    const std::array<TvkParentedInputNH *, 11> Parts{Cím->Ország,  Cím->Irsz,  Cím->Hely,      Cím->Kerület,
                                                     Cím->Terület, Cím->Jelleg, Cím->Hsz,       Cím->Épület,
                                                     Cím->Lépcsőház, Cím->Szint, Cím->Ajtó};
    // Each box's limit: the country code, the postal code, the town, the
    // district, the public space's name and type, the house number, and the
    // building, staircase, floor and door.
    const std::array<int, 11> Limits{3, 20, 64, 64, 64, 32, 50, 16, 16, 16, 16};
    // Digits only: the town and the postal code look up nothing, and every box shows them as they are.
    const auto Long = [](int I, int Limit) { return QString::number(I) + QString(Limit + 2, u'7'); };
    for (int I = 0; I < 11; ++I)
        Write(Parts[I], Long(I, Limits[I]));
    Document->StoreCurrentXML(); // as a file opened
    TvkSZM_Address_field Field;
    Field.SetNodeHandler(Cím);
    Field.show();
    Field.DoEnter();
    QApplication::processEvents();
    TvkSZM_Address *Editor = Field.Editor();
    ASSERT_NE(Editor, nullptr);
    const std::array<TvkEdit *, 11> Inputs = Editor->Inputs();
    for (int I = 0; I < 11; ++I) {
        SCOPED_TRACE(Parts[I]->GetXMLNode().localName().toStdString());
        EXPECT_EQ(Inputs[I]->GetMaxLength(), Limits[I]);
        EXPECT_EQ(Inputs[I]->GetText(), Long(I, Limits[I])) << "shown whole";
    }
    EXPECT_TRUE(vktest::ValueStartProblems(Editor).isEmpty()) << vktest::ValueStartProblems(Editor).join(u'\n').toStdString();
    EXPECT_FALSE(Document->IsDocumentModified()) << "showing writes nothing";

    QApplication::setActiveWindow(Editor);
    for (int I = 0; I < 11; ++I) {
        SCOPED_TRACE(Parts[I]->GetXMLNode().localName().toStdString());
        TvkEdit *Box = Inputs[I];
        Box->setFocus();
        Box->end(false);
        vktest::WindowType(Box, u"12"_s);
        EXPECT_EQ(Box->GetText(), Long(I, Limits[I])) << "typed at the end";
    }
    EXPECT_FALSE(Document->IsDocumentModified());
    Editor->CancelClick();
    for (int I = 0; I < 11; ++I)
        EXPECT_EQ(Text(Parts[I]), Long(I, Limits[I])) << "after Mégse";

    Field.DoEnter();
    QApplication::processEvents();
    Editor = Field.Editor();
    ASSERT_NE(Editor, nullptr);
    QApplication::setActiveWindow(Editor);
    TvkEdit *Building = Editor->Inputs()[7];
    Building->setFocus();
    Building->selectAll();
    vktest::WindowKey(Building, Qt::Key_Delete);
    vktest::WindowType(Building, u"Minta Irodaház B épület"_s);
    EXPECT_EQ(Building->GetText(), u"Minta Irodaház B"_s) << "typing stops at 16";
    EXPECT_EQ(Text(Cím->Épület), u"Minta Irodaház B"_s);
    Editor->CancelClick();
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

// The editor's lists are popup windows of their own: opening one, closing it
// with Esc and choosing from it, all through the window system, keep the
// editor open; only leaving the line for another field releases it.
TEST_F(AddressTest, TheEditorsListsWorkInsideTheOpenEditor)
{
    Write(Cím->Ország, u"HU"_s);
    QWidget Host;
    Host.resize(700, 400);
    auto *Field = new TvkSZM_Address_field(&Host);
    Field->setGeometry(10, 300, 400, 27);
    Field->SetNodeHandler(Cím);
    auto *Other = new QLineEdit(&Host);
    Other->setGeometry(450, 300, 150, 26);
    Host.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&Host);
    vktest::WindowClick(Field->vkMemo1->viewport(), QPoint(10, 10));
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    const QPointer<TvkSZM_Address> Editor = Field->Editor();
    ASSERT_FALSE(Editor.isNull());
    QApplication::setActiveWindow(Editor);
    const auto StillOpen = [&] {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Editor && Field->Editor() == Editor && Editor->isVisible();
    };
    TvkEditWithList *Country = Editor->vkEditWithList1;

    vktest::WindowClick(Country, Country->ButtonRect().center());
    ASSERT_TRUE(StillOpen());
    ASSERT_TRUE(Country->IsListOpen());
    vktest::WindowKey(Editor, Qt::Key_Escape);
    EXPECT_FALSE(Country->IsListOpen());
    EXPECT_EQ(Text(Cím->Ország), u"HU"_s);
    ASSERT_TRUE(StillOpen());

    vktest::WindowClick(Country, Country->ButtonRect().center());
    ASSERT_TRUE(StillOpen());
    QListWidget *List = Country->GetDropList();
    ASSERT_TRUE(List && List->isVisible());
    // A row in view that is not the current country.
    int Row = List->indexAt(QPoint(2, 2)).row();
    if (Row == List->currentRow())
        ++Row;
    const QPoint At = List->viewport()->mapTo(List, List->visualItemRect(List->item(Row)).center());
    vktest::WindowClick(Editor, Editor->mapFromGlobal(List->mapToGlobal(At)));
    EXPECT_FALSE(Country->IsListOpen());
    EXPECT_EQ(Text(Cím->Ország), Country->GetValueLines().at(Row));
    ASSERT_TRUE(StillOpen());

    // The window manager activates the main window on a click into it.
    QApplication::setActiveWindow(&Host);
    vktest::WindowClick(Other, QPoint(10, 10));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Other->hasFocus());
    EXPECT_EQ(Field->Editor(), nullptr);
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

// The editor serves one address after another while its code box may keep the
// keyboard: a code typed then that names no town brings back the town of the
// address bound, never that of the address served before.
TEST_F(AddressTest, ACodeRetypedAfterTheEditorServesAnotherAddressKeepsThatAddressesTown)
{
    Write(Cím->Irsz, u"9021"_s);
    Write(Cím->Hely, u"Győr"_s);
    TvkDocument OtherDocument(vk::xml::Document::create());
    TSzerződésminta *OtherRoot = InitContractTemplateDocument(&OtherDocument, SZMFirmFormWord(vkSZMKft));
    auto *OtherSeat = static_cast<TAlrovat_Székhely *>(OtherRoot->ÁltalánosAdatok->CégSzékhelye->GetAlrovatok().first());
    TSZM_TagoltCím *Other = OtherSeat->Cím;
    Write(Other->Irsz, u"6720"_s);
    Write(Other->Hely, u"Szeged"_s);

    TvkSZM_Address Editor;
    Editor.SetTagoltCím(Cím);
    Editor.show();
    Editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor));
    Editor.vkEdit1->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Editor.vkEdit1->hasFocus());

    Editor.SetTagoltCím(Other);
    ASSERT_TRUE(Editor.vkEdit1->hasFocus());
    ASSERT_EQ(Editor.vkEdit1->GetText(), u"6720"_s);
    Editor.vkEdit1->selectAll();
    TypeInto(Editor.vkEdit1, u"0"_s);
    EXPECT_EQ(Text(Other->Irsz), u"0"_s);
    EXPECT_EQ(Text(Other->Hely).toStdString(), "Szeged");
    EXPECT_EQ(Editor.vkEditWithList2->GetText().toStdString(), "Szeged");
    EXPECT_EQ(Text(Cím->Hely).toStdString(), "Győr");
    Editor.SetTagoltCím(nullptr);
}
