#include "EditorTestSupport.h"

#include "founding/editor/Uvk4DateMonthDay.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"

#include "framework/model/Uvk4ZipNoLists.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"

#include "support/LayoutChecks.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

TCím FullAddress()
{
    TCím A;
    A.Ország = u"HU"_s;
    A.Irsz = u"1011"_s;
    A.Hely = u"Budapest"_s;
    A.Kerület = u"I."_s;
    A.Terület = u"Fő"_s;
    A.Jelleg = u"utca"_s;
    A.Hsz = u"1."_s;
    A.Épület = u"A"_s;
    A.Lépcsőház = u"2"_s;
    A.Szint = u"3"_s;
    A.Ajtó = u"4"_s;
    return A;
}

bool Same(const TCím &A, const TCím &B)
{
    return A.Ország == B.Ország && A.Irsz == B.Irsz && A.Hely == B.Hely && A.Kerület == B.Kerület &&
           A.Terület == B.Terület && A.Jelleg == B.Jelleg && A.Hsz == B.Hsz && A.Épület == B.Épület &&
           A.Lépcsőház == B.Lépcsőház && A.Szint == B.Szint && A.Ajtó == B.Ajtó;
}

class AddressInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Document = NewLODocument(tlotKftTársaságiSzerződés);
        m_Tagok = LODocumentRoot(*m_Document)->KftTársaságiSzerződés->Tagok;
        m_Host.resize(700, 300);
        m_Input = new TvkLOAddressInput(&m_Host);
        m_Input->move(10, 200);
        m_Input->SetNodeHandler(Address(0));
        m_Input->SetOnMemoFilled([this] { ++m_Filled; });
        m_Host.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete m_Input;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the released editor goes
        m_Document.reset();
    }
    TTCTagoltCím *Address(int Member)
    {
        auto *Tag = static_cast<TKFTTag *>(m_Tagok->Tag->Items(Member));
        return Tag->SzemélyAdatok->TermészetesSzemély->Lakcím->TagoltCím;
    }
    TCím Read(TTCTagoltCím *Handler)
    {
        TCím R;
        Handler->GetCím(R);
        return R;
    }

    std::unique_ptr<TvkDocument> m_Document;
    TKFTTagok *m_Tagok = nullptr;
    QWidget m_Host;
    TvkLOAddressInput *m_Input = nullptr;
    int m_Filled = 0;
};

TEST_F(AddressInputTest, AnEmptyDocumentOffersNoAddressAndTheEditorOpensAboveTheInput)
{
    m_Input->OpenEditor();
    TvkLOAddressEdit *Editor = m_Input->Editor();
    ASSERT_NE(Editor, nullptr);
    EXPECT_TRUE(Editor->isVisible());
    EXPECT_EQ(Editor->windowTitle(), u"Címszerkesztés..."_s);
    EXPECT_TRUE(Editor->OfferedAddresses().isEmpty());
    EXPECT_FALSE(Editor->vkedtwlCimek->GetButtonVisible());
    // Its frame's bottom 3 pixels above the input.
    const QPoint Corner = m_Input->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(Editor->frameGeometry().topLeft(), QPoint(Corner.x(), Corner.y() - Editor->frameGeometry().height() - 3));
}

TEST_F(AddressInputTest, AListedAddressCopiesAllElevenPartsAndIsListedOnce)
{
    TCím Other = FullAddress();
    Address(1)->SetCím(Other);
    // The second member's district is left empty: empty parts are copied too.
    TCím Third = FullAddress();
    m_Tagok->Tag->AddNewItemAfter(m_Tagok->Tag->Items(1));
    Address(2)->SetCím(Third);
    TCím Mine = FullAddress();
    Mine.Hely = u"Szeged"_s;
    Mine.Ajtó = u"9"_s;
    Address(0)->SetCím(Mine);
    Other.Kerület.clear();
    Address(1)->SetCím(Other);

    m_Input->OpenEditor();
    TvkLOAddressEdit *Editor = m_Input->Editor();
    QStringList Offered = Editor->OfferedAddresses();
    EXPECT_EQ(Offered.size(), 3);
    EXPECT_EQ(Offered.removeDuplicates(), 0);
    EXPECT_TRUE(Editor->vkedtwlCimek->GetButtonVisible());
    Editor->vkedtwlCimek->SetText(Other.AsString());
    EXPECT_TRUE(Same(Read(Address(0)), Other));
    EXPECT_EQ(m_Input->vkmemAddress->GetText(), Other.AsString());
    // Mégse puts back the parts as they were when the editor was shown.
    Editor->btnCancelClick();
    EXPECT_TRUE(Same(Read(Address(0)), Mine));
    EXPECT_FALSE(Editor->isVisible());
    EXPECT_EQ(m_Input->vkmemAddress->GetText(), Mine.AsString());
}

TEST_F(AddressInputTest, OKKeepsTheEditsAndTorlesEmptiesTheAddress)
{
    m_Input->OpenEditor();
    TvkLOAddressEdit *Editor = m_Input->Editor();
    Editor->vkedtwlHelysegnev->SetText(u"Pécs"_s);
    Editor->btnOKClick();
    EXPECT_EQ(Read(Address(0)).Hely, u"Pécs"_s);
    EXPECT_EQ(m_Input->vkmemAddress->GetText(), u"Pécs"_s);
    m_Input->OpenEditor();
    const int Before = m_Filled;
    Editor->btnClearClick();
    EXPECT_TRUE(Read(Address(0)).IsEmpty());
    EXPECT_TRUE(m_Input->vkmemAddress->GetText().isEmpty());
    EXPECT_EQ(m_Filled, Before);
}

TEST_F(AddressInputTest, APostalCodeFillsCityAndDistrict)
{
    m_Input->OpenEditor();
    TvkLOAddressEdit *Editor = m_Input->Editor();
    QApplication::setActiveWindow(Editor);
    Editor->vkedtIrsz->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Editor->vkedtIrsz->hasFocus());
    TypeInto(Editor->vkedtIrsz, u"1011"_s);
    EXPECT_EQ(Read(Address(0)).Irsz, u"1011"_s);
    EXPECT_EQ(Editor->vkedtwlHelysegnev->text(), TZipNoLists::CitiesOfZipNo(u"1011"_s).value(0));
    EXPECT_EQ(Read(Address(0)).Hely, u"Budapest"_s);
    EXPECT_EQ(Read(Address(0)).Kerület, TZipNoLists::DistrictOfZipNo(u"1011"_s));
    EXPECT_FALSE(Read(Address(0)).Kerület.isEmpty());
}

TEST_F(AddressInputTest, AltF4DoesNotCloseAndLeavingTheInputReleasesTheEditor)
{
    m_Input->OpenEditor();
    QPointer<TvkLOAddressEdit> Editor = m_Input->Editor();
    QKeyEvent AltF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    QApplication::sendEvent(Editor, &AltF4);
    EXPECT_TRUE(Editor->isVisible());
    QKeyEvent Esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Editor, &Esc);
    EXPECT_FALSE(Editor->isVisible());
    m_Input->UnassignControls();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Editor.isNull());
}

// On a desktop the window manager hands the activation back to the main window
// when the editor goes, and the focus returns to the address: that return is no
// new entry, so the editor stays closed until the user enters the address again.
TEST_F(AddressInputTest, EveryWayOfClosingTheEditorKeepsItClosedWhenTheFocusComesBack)
{
    struct Case
    {
        const char *name;
        std::function<void(TvkLOAddressEdit &)> close;
        QString wantCity;
    };
    const auto Key = [](TvkLOAddressEdit &Editor, Qt::Key Which) {
        QWidget *Target = QApplication::focusWidget() ? QApplication::focusWidget() : &Editor;
        QKeyEvent Press(QEvent::KeyPress, Which, Qt::NoModifier);
        QApplication::sendEvent(Target, &Press);
    };
    const Case Cases[] = {
        {"OK", [](TvkLOAddressEdit &E) { E.btnOK->click(); }, u"Pécs"_s},
        {"Mégse", [](TvkLOAddressEdit &E) { E.btnCancel->click(); }, u"Szeged"_s},
        // Esc is "Mégse": it puts the town back.
        {"Esc", [&](TvkLOAddressEdit &E) { Key(E, Qt::Key_Escape); }, u"Szeged"_s},
        {"close button", [](TvkLOAddressEdit &E) { E.close(); }, u"Pécs"_s},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.name);
        TCím Start = FullAddress();
        Start.Hely = u"Szeged"_s;
        Address(0)->SetCím(Start);
        // The user enters the address: the editor opens through the posted message.
        QApplication::setActiveWindow(&m_Host);
        m_Input->vkmemAddress->setFocus(Qt::MouseFocusReason);
        QCoreApplication::sendPostedEvents();
        QPointer<TvkLOAddressEdit> Editor = m_Input->Editor();
        ASSERT_FALSE(Editor.isNull());
        ASSERT_TRUE(Editor->isVisible());
        QApplication::processEvents(); // the shown editor's own activation
        QApplication::setActiveWindow(Editor);
        Editor->vkedtwlHelysegnev->setFocus(Qt::MouseFocusReason);
        Editor->vkedtwlHelysegnev->SetText(u"Pécs"_s);

        C.close(*Editor);
        EXPECT_TRUE(Editor.isNull() || !Editor->isVisible());
        QApplication::processEvents();
        // What the window manager does next.
        QApplication::setActiveWindow(&m_Host);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        EXPECT_TRUE(m_Input->vkmemAddress->hasFocus());
        EXPECT_TRUE(Editor.isNull() || !Editor->isVisible());
        EXPECT_EQ(Read(Address(0)).Hely, C.wantCity);
        EXPECT_EQ(m_Input->vkmemAddress->GetText(), Read(Address(0)).AsString());

        // Leaving the address for another control and coming back opens it again.
        QWidget Other(&m_Host);
        Other.setFocusPolicy(Qt::StrongFocus);
        Other.show();
        Other.setFocus(Qt::TabFocusReason);
        m_Input->vkmemAddress->setFocus(Qt::TabFocusReason);
        QCoreApplication::sendPostedEvents();
        ASSERT_NE(m_Input->Editor(), nullptr);
        EXPECT_TRUE(m_Input->Editor()->isVisible());
        m_Input->Editor()->btnOK->click();
        Other.setFocus(Qt::TabFocusReason);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(DateMonthDay, StoresGMonthDayAndEmptyAsEmpty)
{
    TvkDateMonthDay Boxes;
    Boxes.SetXMLValue(u"--02-29"_s);
    EXPECT_EQ(Boxes.GetBoxChar(0), u'0');
    EXPECT_EQ(Boxes.GetBoxChar(1), u'2');
    EXPECT_EQ(Boxes.GetBoxChar(3), u'2');
    EXPECT_EQ(Boxes.GetBoxChar(4), u'9');
    EXPECT_EQ(Boxes.GetXMLValue(), u"--02-29"_s);
    Boxes.SetXMLValue(QString());
    EXPECT_EQ(Boxes.GetXMLValue(), QString());
    // Four characters or fewer are shown as they are.
    Boxes.SetXMLValue(u"0315"_s);
    EXPECT_EQ(Boxes.GetBoxChar(0), u'0');
    EXPECT_EQ(Boxes.GetBoxChar(1), u'3');
}

} // namespace

// The editor closed by "Mégse", Esc or its close box leaves the focus in the
// address line: clicking the line again brings the editor back at once (it
// did nothing until another field had had the focus).
TEST_F(AddressInputTest, AClickOnTheLineBringsBackTheClosedEditor)
{
    const std::pair<const char *, std::function<void(TvkLOAddressEdit &)>> Closings[] = {
        {"Mégse", [](TvkLOAddressEdit &E) { E.btnCancel->click(); }},
        {"Esc", [](TvkLOAddressEdit &E) { QTest::keyClick(&E, Qt::Key_Escape); }},
        {"close box", [](TvkLOAddressEdit &E) { E.close(); }},
    };
    // The user enters the address: the editor opens through the posted message.
    QApplication::setActiveWindow(&m_Host);
    m_Input->vkmemAddress->setFocus(Qt::MouseFocusReason);
    QCoreApplication::sendPostedEvents();
    for (const auto &[Name, Close] : Closings) {
        SCOPED_TRACE(Name);
        QPointer<TvkLOAddressEdit> Editor = m_Input->Editor();
        ASSERT_FALSE(Editor.isNull());
        ASSERT_TRUE(Editor->isVisible());
        QApplication::processEvents();
        QApplication::setActiveWindow(Editor);
        Close(*Editor);
        QApplication::processEvents();
        // What the window manager does next: the focus is back in the line.
        QApplication::setActiveWindow(&m_Host);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        ASSERT_TRUE(m_Input->vkmemAddress->hasFocus());
        ASSERT_TRUE(Editor.isNull() || !Editor->isVisible());
        QTest::mouseClick(m_Input->vkmemAddress->viewport(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        ASSERT_NE(m_Input->Editor(), nullptr);
        EXPECT_TRUE(m_Input->Editor()->isVisible());
    }
}

// Every part of a long, real address shows whole in its box of the editor
// ("nta 0" was what a box four characters wide showed of "Minta 0"), and the
// editor's captions stay clear of each other and of the boxes.
TEST_F(AddressInputTest, TheEditorShowsEveryPartOfALongAddressWhole)
{
    TCím Long = FullAddress();
    Long.Irsz = u"8230"_s;
    Long.Hely = u"Balatonfüred"_s;
    Long.Kerület = u"XIII."_s;
    Long.Terület = u"Dr. Batthyány-Strattmann László"_s;
    Long.Jelleg = u"sétány"_s;
    Long.Hsz = u"1234/56 hrsz."_s;
    Long.Épület = u"Minta 0"_s;
    Long.Lépcsőház = u"II/B"_s;
    Long.Szint = u"földszint"_s;
    Long.Ajtó = u"12/B"_s;
    Address(0)->SetCím(Long);
    m_Input->OpenEditor();
    TvkLOAddressEdit *Editor = m_Input->Editor();
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(Editor->vkedtEp->text(), u"Minta 0"_s);
    const QStringList Problems = vktest::ValueFitProblems(Editor) + vktest::LayoutProblems(Editor);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
}

// --- the editor's drop-down lists, worked through the window system

namespace {

// The editor's lists are popups of their own window: opening one took the
// focus out of the editor, and the address line released the whole editor at
// once, so no list of it could be used.
class AddressEditorListTest : public AddressInputTest
{
protected:
    // The user clicks into the address line; the window manager then
    // activates the editor that opened.
    TvkLOAddressEdit *Enter()
    {
        QApplication::setActiveWindow(&m_Host);
        vktest::WindowClick(m_Input->vkmemAddress->viewport(), QPoint(10, 10));
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        TvkLOAddressEdit *Editor = m_Input->Editor();
        if (Editor)
            QApplication::setActiveWindow(Editor);
        return Editor;
    }
    // The editor is open, through the turns of the event loop that free a
    // released one.
    bool EditorStillOpen(const QPointer<TvkLOAddressEdit> &Editor)
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Editor && m_Input->Editor() == Editor && Editor->isVisible();
    }
    // A point of the editor clear of its controls and of the open list.
    static QPoint BareSpot(TvkLOAddressEdit *Editor, const QListWidget *List)
    {
        const QPoint Spot(Editor->width() - 30, Editor->btnOK->y() - 8);
        EXPECT_EQ(Editor->childAt(Spot), nullptr);
        EXPECT_FALSE(List && List->geometry().contains(Editor->mapToGlobal(Spot)));
        return Spot;
    }
    // A click on a row of the open list, where the editor's window system
    // sees the pointer.
    static void ClickRow(TvkLOAddressEdit *Editor, QListWidget *List, int Row)
    {
        const QPoint At = List->viewport()->mapTo(List, List->visualItemRect(List->item(Row)).center());
        ASSERT_TRUE(List->rect().contains(At)) << "row " << Row << " is not in view";
        vktest::WindowClick(Editor, Editor->mapFromGlobal(List->mapToGlobal(At)));
    }
    static QListWidget *OpenList()
    {
        return qobject_cast<QListWidget *>(QApplication::activePopupWidget());
    }
};

TEST_F(AddressEditorListTest, EveryListOpensClosesAndChoosesInsideTheOpenEditor)
{
    TCím Known = FullAddress();
    Known.Irsz = u"7621"_s;
    Known.Hely = u"Pécs"_s;
    Known.Kerület.clear(); // an empty part is copied too
    Known.Terület = u"Király"_s;
    Address(1)->SetCím(Known);
    TCím Mine = FullAddress();
    Mine.Ország = u"HU"_s;
    enum class TList { Country, Known };
    enum class TAct { Esc, PressOutside, ClickRow };
    struct Case
    {
        const char *Name;
        TList List;
        TAct Act;
    };
    const Case Cases[] = {
        {"country list, Esc", TList::Country, TAct::Esc},
        {"country list, press outside it", TList::Country, TAct::PressOutside},
        {"country list, click on a row", TList::Country, TAct::ClickRow},
        {"known addresses, Esc", TList::Known, TAct::Esc},
        {"known addresses, press outside it", TList::Known, TAct::PressOutside},
        {"known addresses, click on a row", TList::Known, TAct::ClickRow},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Address(0)->SetCím(Mine);
        m_Document->StoreCurrentXML();
        const QPointer<TvkLOAddressEdit> Editor = Enter();
        ASSERT_FALSE(Editor.isNull());
        ASSERT_TRUE(Editor->isVisible());
        TvkEditWithList *Field = C.List == TList::Country ? Editor->vkedtwlOrszagkod : Editor->vkedtwlCimek;
        const QString Before = Field->text();

        vktest::WindowClick(Field, Field->ButtonRect().center());
        ASSERT_TRUE(EditorStillOpen(Editor)) << "opening the list closed the editor";
        ASSERT_TRUE(Field->IsListOpen());
        QListWidget *List = OpenList();
        ASSERT_NE(List, nullptr);
        ASSERT_EQ(List, Field->GetDropList());
        ASSERT_TRUE(List->isVisible());

        TCím Want = Mine;
        QString WantText = Before;
        switch (C.Act) {
        case TAct::Esc:
            vktest::WindowKey(Editor, Qt::Key_Escape);
            break;
        case TAct::PressOutside:
            vktest::WindowClick(Editor, BareSpot(Editor, List));
            break;
        case TAct::ClickRow: {
            int Row = -1;
            if (C.List == TList::Country) {
                // A row in view that is not the current country.
                Row = List->indexAt(QPoint(2, 2)).row();
                if (Row == List->currentRow())
                    ++Row;
                WantText = Field->GetValueLines().at(Row);
                Want.Ország = WantText;
            } else {
                WantText = Known.AsString();
                Row = static_cast<int>(Field->GetLines().indexOf(WantText));
                Want = Known;
            }
            ASSERT_GE(Row, 0);
            ClickRow(Editor, List, Row);
            break;
        }
        }
        EXPECT_FALSE(Field->IsListOpen());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Field->text(), WantText);
        EXPECT_TRUE(Same(Read(Address(0)), Want)) << Read(Address(0)).AsString().toStdString();
        EXPECT_EQ(m_Input->vkmemAddress->GetText(), Want.AsString());
        EXPECT_EQ(m_Document->IsDocumentModified(), C.Act == TAct::ClickRow);
        EXPECT_TRUE(EditorStillOpen(Editor));
        EXPECT_EQ(Field->GetDropList(), nullptr) << "the closed list is freed";

        Editor->btnOK->click();
        QApplication::processEvents();
    }
}

// A postal code shared by several settlements drops the town list down inside
// the editor (it used to close the editor, leaving the new code beside the old
// town); the list works as every other, and choosing a town fills the town.
TEST_F(AddressEditorListTest, APostalCodeOfSeveralTownsOffersThemInTheOpenEditor)
{
    const QStringList Towns = TZipNoLists::CitiesOfZipNo(u"2066"_s);
    ASSERT_GT(Towns.size(), 1);
    TCím Start = FullAddress();
    Start.Irsz = u"7621"_s;
    Start.Hely = u"Pécs"_s;
    Start.Kerület = u"I."_s;
    Start.Terület = u"Király"_s;
    Address(0)->SetCím(Start);
    m_Document->StoreCurrentXML();
    const QPointer<TvkLOAddressEdit> Editor = Enter();
    ASSERT_FALSE(Editor.isNull());
    TvkEditWithList *Town = Editor->vkedtwlHelysegnev;

    // The user retypes the postal code.
    vktest::WindowClick(Editor->vkedtIrsz, QPoint(5, 5));
    ASSERT_TRUE(Editor->vkedtIrsz->hasFocus());
    vktest::WindowKey(Editor, Qt::Key_End);
    for (int I = 0; I < 4; ++I)
        vktest::WindowKey(Editor, Qt::Key_Backspace);
    for (const Qt::Key Digit : {Qt::Key_2, Qt::Key_0, Qt::Key_6, Qt::Key_6})
        vktest::WindowKey(Editor, Digit);
    TCím Want = Start;
    Want.Irsz = u"2066"_s;
    // A new postal code typed in its field takes the old district with it, and
    // the old town too: Pécs is none of the code's towns.
    Want.Kerület.clear();
    Want.Hely.clear();
    EXPECT_TRUE(Same(Read(Address(0)), Want)) << Read(Address(0)).AsString().toStdString();

    enum class TAct { Esc, PressOutside, ClickRow };
    struct Step
    {
        const char *Name;
        TAct Act;
    };
    const Step Steps[] = {
        {"Esc", TAct::Esc},
        {"press outside the list", TAct::PressOutside},
        {"click on a town", TAct::ClickRow},
    };
    bool First = true;
    for (const Step &S : Steps) {
        SCOPED_TRACE(S.Name);
        // The postal code opened the list the first time; the town's arrow
        // opens it again.
        if (!First)
            vktest::WindowClick(Town, Town->ButtonRect().center());
        First = false;
        ASSERT_TRUE(EditorStillOpen(Editor)) << "the list closed the editor";
        ASSERT_TRUE(Town->IsListOpen());
        QListWidget *List = OpenList();
        ASSERT_NE(List, nullptr);
        ASSERT_EQ(List, Town->GetDropList());
        QStringList Offered;
        for (int I = 0; I < List->count(); ++I)
            Offered.append(List->item(I)->text());
        EXPECT_EQ(Offered, Towns);

        switch (S.Act) {
        case TAct::Esc:
            vktest::WindowKey(Editor, Qt::Key_Escape);
            break;
        case TAct::PressOutside:
            vktest::WindowClick(Editor, BareSpot(Editor, List));
            break;
        case TAct::ClickRow:
            ClickRow(Editor, List, 1);
            Want.Hely = Towns.at(1);
            break;
        }
        EXPECT_FALSE(Town->IsListOpen());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Town->text(), Want.Hely);
        EXPECT_TRUE(Same(Read(Address(0)), Want)) << Read(Address(0)).AsString().toStdString();
        EXPECT_EQ(m_Input->vkmemAddress->GetText(), Want.AsString());
        EXPECT_TRUE(m_Document->IsDocumentModified());
        EXPECT_TRUE(EditorStillOpen(Editor));
    }
}

// The editor still goes when the user really leaves it: a press on another
// field of the window while a list is open closes the list and the editor.
TEST_F(AddressEditorListTest, APressOnAnotherFieldWithAListOpenLeavesTheEditor)
{
    auto *Other = new TvkEdit(&m_Host);
    Other->setGeometry(400, 260, 150, 26); // clear of the editor above the line
    Other->show();
    TvkLOAddressEdit *Editor = Enter();
    ASSERT_NE(Editor, nullptr);
    QPointer<TvkLOAddressEdit> Guard = Editor;
    vktest::WindowClick(Editor->vkedtwlOrszagkod, Editor->vkedtwlOrszagkod->ButtonRect().center());
    ASSERT_NE(OpenList(), nullptr);
    vktest::WindowClick(Other, QPoint(10, 10));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // What the window manager does with the click: the main window is active.
    // A platform that does not pass the closing press on gets a second one.
    QApplication::setActiveWindow(&m_Host);
    vktest::WindowClick(Other, QPoint(10, 10));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Other->hasFocus());
    EXPECT_EQ(m_Input->Editor(), nullptr);
    EXPECT_TRUE(Guard.isNull() || !Guard->isVisible());
}

// --- "Mégse" and a stored part longer than its box

// An older file, an import or a copy from the client database can hold a part
// longer than the editor's box for it (16 characters for the building and the
// staircase, 64 for the public space). The box shows it cut; "Mégse" wrote the
// cut text back, and a known address was copied through the boxes, cut.
class AddressEditorLongPartTest : public AddressEditorListTest
{
protected:
    void SetUp() override
    {
        AddressEditorListTest::SetUp();
        m_Mine = FullAddress();
        m_Mine.Épület = u"Minta Irodaház B1"_s;      // 17 characters
        m_Mine.Lépcsőház = u"Teszt Lépcsőház 2"_s;   // 17 characters
        m_Known = FullAddress();
        m_Known.Irsz = u"7621"_s;
        m_Known.Hely = u"Pécs"_s;
        m_Known.Kerület.clear();
        m_Known.Terület = QString(70, u'K');          // 70 characters
        m_Known.Ajtó = u"hátsó udvari lakás"_s;       // 18 characters
        Address(0)->SetCím(m_Mine);
        Address(1)->SetCím(m_Known);
        m_Document->StoreCurrentXML(); // as a file opened
    }
    void ClickMégse(TvkLOAddressEdit *Editor)
    {
        vktest::WindowClick(Editor->btnCancel, Editor->btnCancel->rect().center());
        QApplication::processEvents();
    }

    TCím m_Mine;
    TCím m_Known;
};

TEST_F(AddressEditorLongPartTest, MégseLeavesEveryPartWholeAndTheDocumentUnmodified)
{
    const auto Chord = [](QWidget *InWindow, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
        QTest::keyClick(InWindow->window()->windowHandle(), Key, Modifiers);
    };
    struct Case
    {
        const char *Name;
        std::function<void(TvkLOAddressEdit &)> Edit;
        // What the address holds before "Mégse", when the edit reaches it.
        std::function<TCím(const TCím &)> Reached;
    };
    const Case Cases[] = {
        {"nothing done", [](TvkLOAddressEdit &) {}, nullptr},
        {"the staircase retyped",
         [&](TvkLOAddressEdit &E) {
             vktest::WindowClick(E.vkedtLph, E.vkedtLph->rect().center());
             Chord(&E, Qt::Key_A, Qt::ControlModifier);
             vktest::WindowKey(&E, Qt::Key_B);
         },
         [](const TCím &Start) {
             TCím A = Start;
             A.Lépcsőház = u"b"_s;
             return A;
         }},
        {"a known address chosen from the list",
         [](TvkLOAddressEdit &E) {
             TvkEditWithList *List = E.vkedtwlCimek;
             vktest::WindowClick(List, List->ButtonRect().center());
             QListWidget *Rows = OpenList();
             ASSERT_NE(Rows, nullptr);
             const qsizetype Row = List->GetLines().indexOf(List->GetLines().filter(u"Pécs"_s).value(0));
             ASSERT_GE(Row, 0);
             ClickRow(&E, Rows, static_cast<int>(Row));
         },
         // Copied whole, the parts longer than their boxes too.
         [this](const TCím &) { return m_Known; }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts from the file as opened.
        Address(0)->SetCím(m_Mine);
        m_Document->StoreCurrentXML();
        const QPointer<TvkLOAddressEdit> Editor = Enter();
        ASSERT_FALSE(Editor.isNull());
        ASSERT_TRUE(Editor->isVisible());
        C.Edit(*Editor);
        QApplication::processEvents();
        ASSERT_TRUE(EditorStillOpen(Editor));
        if (C.Reached) {
            const TCím Want = C.Reached(m_Mine);
            EXPECT_TRUE(Same(Read(Address(0)), Want)) << Read(Address(0)).AsString().toStdString();
            EXPECT_EQ(m_Input->vkmemAddress->GetText().toStdString(), Want.AsString().toStdString());
            EXPECT_TRUE(m_Document->IsDocumentModified());
        }
        ClickMégse(Editor);
        EXPECT_FALSE(Editor->isVisible());
        EXPECT_TRUE(Same(Read(Address(0)), m_Mine)) << Read(Address(0)).AsString().toStdString();
        EXPECT_FALSE(m_Document->IsDocumentModified());
        EXPECT_EQ(m_Input->vkmemAddress->GetText().toStdString(), m_Mine.AsString().toStdString());
        EXPECT_TRUE(Same(Read(Address(1)), m_Known));
    }
}

// The parts longer than their boxes show whole in the open editor, from their
// start (the box cut them at its limit: "Minta Irodaház B" for "Minta
// Irodaház B1"); typing at their end adds nothing, and an emptied box takes
// keys up to its limit, no more.
TEST_F(AddressEditorLongPartTest, ALongerPartShowsWholeInItsBoxAndTypingStopsAtTheLimit)
{
    const QPointer<TvkLOAddressEdit> Editor = Enter();
    ASSERT_FALSE(Editor.isNull());
    const std::pair<TvkEdit *, QString> Long[] = {{Editor->vkedtEp, m_Mine.Épület},
                                                  {Editor->vkedtLph, m_Mine.Lépcsőház}};
    EXPECT_TRUE(vktest::ValueStartProblems(Editor).isEmpty()) << vktest::ValueStartProblems(Editor).join(u'\n').toStdString();
    for (const auto &[Box, Part] : Long) {
        SCOPED_TRACE(Box->toolTip().toStdString());
        EXPECT_EQ(Box->GetMaxLength(), 16);
        EXPECT_EQ(Box->GetText(), Part) << "shown whole";
        vktest::WindowClick(Box, Box->rect().center());
        vktest::WindowKey(Box, Qt::Key_End);
        vktest::WindowType(Box, u"3"_s);
        EXPECT_EQ(Box->GetText(), Part) << "typed at its end";
    }
    EXPECT_TRUE(Same(Read(Address(0)), m_Mine));
    EXPECT_FALSE(m_Document->IsDocumentModified()) << "showing writes nothing";

    vktest::WindowClick(Editor->vkedtEp, Editor->vkedtEp->rect().center());
    QTest::keyClick(Editor->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    vktest::WindowKey(Editor->vkedtEp, Qt::Key_Delete);
    vktest::WindowType(Editor->vkedtEp, u"Minta Irodaház B épület"_s);
    EXPECT_EQ(Editor->vkedtEp->GetText(), u"Minta Irodaház B"_s) << "typing stops at 16";
    EXPECT_EQ(Read(Address(0)).Épület, u"Minta Irodaház B"_s);
    ClickMégse(Editor);
    EXPECT_TRUE(Same(Read(Address(0)), m_Mine));
}

// After "Mégse" the focus is back in the address line. A key that types
// nothing there (Ctrl alone, Ctrl+S that nothing took, Ctrl+C to copy the
// line) leaves the editor closed; a typed key brings it back.
TEST_F(AddressEditorLongPartTest, AKeyThatTypesNothingInTheLineOpensNoEditor)
{
    const QPointer<TvkLOAddressEdit> Editor = Enter();
    ASSERT_FALSE(Editor.isNull());
    ClickMégse(Editor);
    QApplication::setActiveWindow(&m_Host);
    QApplication::processEvents();
    ASSERT_TRUE(m_Input->vkmemAddress->hasFocus());
    ASSERT_FALSE(Editor->isVisible());
    const std::pair<const char *, std::pair<Qt::Key, Qt::KeyboardModifiers>> Keys[] = {
        {"Ctrl alone", {Qt::Key_Control, Qt::NoModifier}},
        {"Ctrl+S", {Qt::Key_S, Qt::ControlModifier}},
        {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier}},
        {"Alt+X", {Qt::Key_X, Qt::AltModifier}},
    };
    for (const auto &[Name, Key] : Keys) {
        SCOPED_TRACE(Name);
        QTest::keyClick(m_Host.windowHandle(), Key.first, Key.second);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        EXPECT_EQ(m_Input->Editor(), Editor.data());
        EXPECT_FALSE(Editor->isVisible());
        EXPECT_TRUE(Same(Read(Address(0)), m_Mine));
        EXPECT_FALSE(m_Document->IsDocumentModified());
    }
    vktest::WindowKey(m_Input->vkmemAddress, Qt::Key_X);
    QApplication::processEvents();
    EXPECT_TRUE(Editor->isVisible());
    EXPECT_FALSE(m_Document->IsDocumentModified());
}

} // namespace
