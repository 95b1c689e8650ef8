// The contract-template address editor as the user meets it in the program's
// window: entered by a click in the address line, closed by its buttons,
// followed by Ctrl+S, its lists opened and closed by the mouse and the keys.

#include "ContractEditorTestSupport.h"

#include "app/ContractTemplateDocumentWindow.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "shell/ShellTestSupport.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// Longer than their boxes (16 characters): an older file, an import.
const QString CLongStaircase = u"Teszt Lépcsőház 2"_s;
const QString CLongBuilding = u"Minta Irodaház B1"_s;

std::array<TvkParentedInputNH *, 11> PartsOf(const TSZM_TagoltCím *C)
{
    return {C->Ország, C->Irsz, C->Hely, C->Kerület, C->Terület, C->Jelleg,
            C->Hsz,    C->Épület, C->Lépcsőház, C->Szint, C->Ajtó};
}

QStringList TextsOf(const TSZM_TagoltCím *C)
{
    QStringList Texts;
    for (TvkParentedInputNH *Part : PartsOf(C))
        Texts << Part->GetXMLNode().peekText();
    return Texts;
}

// The parts as a reader compares them.
std::string Shown(const QStringList &Texts)
{
    return Texts.join(u" | "_s).toStdString();
}

void Fill(TSZM_TagoltCím *C, const QStringList &Texts)
{
    const auto Parts = PartsOf(C);
    for (size_t K = 0; K < Parts.size(); ++K)
        Parts[K]->GetXMLNode().setText(Texts.value(qsizetype(K)));
}

// The seat, with a staircase longer than its box, and the place of central
// administration, another address with a building longer than its box.
const QStringList CSeat = {u"HU"_s, u"1051"_s, u"Budapest"_s, u"V."_s, u"Fő"_s, u"utca"_s, u"1"_s,
                           QString(), CLongStaircase, QString(), QString()};
const QStringList COffice = {u"HU"_s, u"6720"_s, u"Szeged"_s, QString(), u"Kárász"_s, u"utca"_s, u"5"_s,
                             CLongBuilding, QString(), u"2"_s, u"7"_s};

// Every character typed as a key to the window that has the focus.
void Type(QWidget *InWindow, const char *Ascii)
{
    for (const char *C = Ascii; *C; ++C)
        QTest::keyClick(InWindow->window()->windowHandle(), *C);
}

void Chord(QWidget *InWindow, Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    QTest::keyClick(InWindow->window()->windowHandle(), Key, Modifiers);
}

class AddressEditorWindowTest : public shelltest::ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterContractTemplateDocumentWindow();
        ASSERT_TRUE(m_Dir.isValid());
        m_File = m_Dir.filePath(u"kft.xml"_s);
        {
            auto Maker = NewWindow();
            Maker->NewEmptyDocument(vkSZMKft);
            TAlrovat_Székhely *Seat = SeatOf(*Maker);
            Fill(Seat->Cím, CSeat);
            Fill(Seat->ÜgyintézésHelye->Cím, COffice);
            TSaveAnswer Answer(m_File);
            ASSERT_TRUE(Maker->SaveFileAs());
        }
        m_Window = std::make_unique<TForm1>();
        m_Window->resize(1280, 900);
        m_Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Window.get()));
        QApplication::setActiveWindow(m_Window.get());
        Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        m_Window->ActFileOpenAccept(m_File);
        ASSERT_TRUE(m_Window->VisualDocument() && m_Window->VisualDocument()->IsSZMDocumentOpen());
        m_Template = dynamic_cast<TvkVisualSZMDoc *>(m_Window->VisualDocument()->vkVisualSZMDoc()->Widget());
        ASSERT_NE(m_Template, nullptr);
        m_Cím = SeatOf(*m_Template)->Cím;
        for (TvkSZM_Address_field *Field : m_Template->findChildren<TvkSZM_Address_field *>())
            if (Field->TagoltCím() == m_Cím)
                m_Field = Field;
        ASSERT_NE(m_Field, nullptr);
        ASSERT_EQ(Shown(TextsOf(m_Cím)), Shown(CSeat));
        ASSERT_FALSE(Modified());
    }
    void TearDown() override
    {
        if (m_Window) {
            if (m_Template && m_Template->vkDocument())
                m_Template->vkDocument()->StoreCurrentXML(); // no save question
            m_Window->close();
            m_Window.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterDocumentWindow(dkSzerződésminta, nullptr);
        ShellTest::TearDown();
    }

    static TAlrovat_Székhely *SeatOf(TvkVisualSZMDoc &Window)
    {
        return static_cast<TAlrovat_Székhely *>(
            Window.Szerződésminta()->ÁltalánosAdatok->CégSzékhelye->GetAlrovatok().first());
    }
    bool Modified() const { return m_Template->vkDocument()->IsDocumentModified(); }
    TvkSZM_Address *ShownEditor() const
    {
        TvkSZM_Address *Editor = m_Field->Editor();
        return Editor && Editor->isVisible() ? Editor : nullptr;
    }

    // What the window system delivered meanwhile, and the work it posted.
    static void Settle()
    {
        for (int I = 0; I < 3; ++I) {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    }
    static QPoint Centre(const QWidget *W) { return W->rect().center(); }

    // A click in the address line enters it: its editor opens above it.
    TvkSZM_Address *EnterTheLine()
    {
        m_Template->Paper()->AutoScrollInView(m_Field);
        Settle();
        QWidget *Line = m_Field->vkMemo1->viewport();
        vktest::WindowClick(Line, QPoint(20, Line->height() / 2));
        Settle();
        return ShownEditor();
    }
    // The editor closed, the window manager gives the main window back.
    void BackToTheMainWindow()
    {
        QApplication::setActiveWindow(m_Window.get());
        Settle();
    }

    QTemporaryDir m_Dir;
    QString m_File;
    shelltest::ModalScript m_Modal{[](QDialog &) { return 0; }};
    std::unique_ptr<TForm1> m_Window;
    TvkVisualSZMDoc *m_Template = nullptr;
    TSZM_TagoltCím *m_Cím = nullptr;
    TvkSZM_Address_field *m_Field = nullptr;
};

} // namespace

// "Mégse" puts back what the address held when the editor was shown, whole:
// a staircase longer than its box stays as the file has it, and the document
// is as unmodified as before, whatever was typed or chosen meanwhile.
TEST_F(AddressEditorWindowTest, MégseLeavesEveryPartAndTheModifiedStateAsTheyWere)
{
    const QString Line = m_Field->vkMemo1->GetText();
    struct TCase
    {
        const char *Name;
        std::function<void(TvkSZM_Address &)> Edit;
    };
    // Each but the first reaches the document before "Mégse".
    const TCase Cases[] = {
        {"nothing done", [](TvkSZM_Address &) {}},
        {"the staircase retyped",
         [](TvkSZM_Address &E) {
             vktest::WindowClick(E.vkEdit7, Centre(E.vkEdit7));
             Chord(&E, Qt::Key_A, Qt::ControlModifier);
             Type(&E, "B");
         }},
        {"the street typed on, the staircase shortened",
         [](TvkSZM_Address &E) {
             vktest::WindowClick(E.vkEdit3, Centre(E.vkEdit3));
             Type(&E, " sor");
             vktest::WindowClick(E.vkEdit7, Centre(E.vkEdit7));
             Chord(&E, Qt::Key_End, Qt::NoModifier);
             Chord(&E, Qt::Key_Backspace, Qt::NoModifier);
         }},
        {"the office's address chosen from the known ones",
         [](TvkSZM_Address &E) {
             vktest::WindowClick(E.vkEditWithList3, Centre(E.vkEditWithList3));
             auto *List = qobject_cast<QListWidget *>(QApplication::activePopupWidget());
             ASSERT_NE(List, nullptr);
             const QList<QListWidgetItem *> Office = List->findItems(u"Szeged"_s, Qt::MatchContains);
             ASSERT_EQ(Office.size(), 1);
             vktest::WindowClick(List->viewport(), List->visualItemRect(Office.first()).center());
         }},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TvkSZM_Address *Editor = ShownEditor();
        if (!Editor) {
            // Entered the first time; after "Mégse" a key in the line brings it back.
            Editor = &Case == &Cases[0] ? EnterTheLine() : nullptr;
            if (!Editor) {
                Type(m_Field->vkMemo1, "x");
                Settle();
                Editor = ShownEditor();
            }
        }
        ASSERT_NE(Editor, nullptr);
        Case.Edit(*Editor);
        Settle();
        ASSERT_EQ(ShownEditor(), Editor);
        EXPECT_EQ(Modified(), &Case != &Cases[0]);
        vktest::WindowClick(Editor->Button2, Centre(Editor->Button2));
        Settle();
        EXPECT_EQ(ShownEditor(), nullptr);
        EXPECT_EQ(Shown(TextsOf(m_Cím)), Shown(CSeat));
        EXPECT_FALSE(Modified());
        EXPECT_EQ(m_Field->vkMemo1->GetText().toStdString(), Line.toStdString());
        BackToTheMainWindow();
        ASSERT_TRUE(m_Field->vkMemo1->hasFocus());
    }
}

// Ctrl+S in the address line after "Mégse" saves and leaves the editor
// closed (the Ctrl key alone brought it back over the paper); a typed key
// still brings it back.
TEST_F(AddressEditorWindowTest, CtrlSAfterMégseSavesAndOpensNoEditor)
{
    TvkSZM_Address *Editor = EnterTheLine();
    ASSERT_NE(Editor, nullptr);
    vktest::WindowClick(Editor->vkEdit3, Centre(Editor->vkEdit3));
    Type(Editor, " sor");
    vktest::WindowClick(Editor->Button2, Centre(Editor->Button2));
    Settle();
    BackToTheMainWindow();
    ASSERT_TRUE(m_Field->vkMemo1->hasFocus());
    ASSERT_EQ(ShownEditor(), nullptr);
    const QByteArray Before = shelltest::FileBytes(m_File);
    Chord(m_Field->vkMemo1, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_NE(shelltest::FileBytes(m_File), Before); // saved: its history has grown
    EXPECT_EQ(ShownEditor(), nullptr);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(Shown(TextsOf(m_Cím)), Shown(CSeat));
    Type(m_Field->vkMemo1, "x");
    Settle();
    EXPECT_EQ(ShownEditor(), Editor);
}

// Each list of the editor opens with a press and closes with Esc, with a
// press elsewhere in the editor or with a click on a row; the editor stays
// open throughout, only a chosen row changes the address, and whole.
TEST_F(AddressEditorWindowTest, ItsListsOpenAndCloseInsideTheEditor)
{
    TvkSZM_Address *Editor = EnterTheLine();
    ASSERT_NE(Editor, nullptr);
    // Several towns share this postal code: typing it offers them in the town's list.
    vktest::WindowClick(Editor->vkEdit1, Centre(Editor->vkEdit1));
    Chord(Editor, Qt::Key_A, Qt::ControlModifier);
    Type(Editor, "7838");
    Settle();
    if (auto *Offered = qobject_cast<QListWidget *>(QApplication::activePopupWidget()))
        vktest::WindowKey(Offered, Qt::Key_Escape);
    Settle();
    ASSERT_EQ(ShownEditor(), Editor);
    ASSERT_TRUE(Editor->vkEditWithList2->GetButtonVisible());
    // Bare spots of the editor, for a press beside an open list.
    const QPoint Bare[] = {QPoint(596, 160), QPoint(300, 160)};
    for (const QPoint &At : Bare)
        ASSERT_EQ(Editor->childAt(At), nullptr);

    struct TList
    {
        const char *Name;
        TvkEditWithList *Edit;
        // The row to choose, and the parts it gives the address.
        QString Row;
        std::function<QStringList(QStringList)> Chosen;
    };
    // The town first, while the postal code offers its towns; the known
    // address last, as it brings a postal code of its own.
    const TList Lists[] = {
        {"town", Editor->vkEditWithList2, QString(), [](QStringList T) { return T; }},
        {"country", Editor->vkEditWithList1, u"AT - "_s,
         [](QStringList T) {
             T[0] = u"AT"_s;
             return T;
         }},
        {"known addresses", Editor->vkEditWithList3, u"Szeged"_s, [](QStringList) { return COffice; }},
    };
    for (const TList &L : Lists) {
        SCOPED_TRACE(L.Name);
        const auto Open = [&]() -> QListWidget * {
            vktest::WindowPress(L.Edit, QPoint(L.Edit->width() - 4, L.Edit->height() / 2));
            vktest::WindowRelease(L.Edit, QPoint(L.Edit->width() - 4, L.Edit->height() / 2));
            Settle();
            auto *List = qobject_cast<QListWidget *>(QApplication::activePopupWidget());
            return List && List->isVisible() && L.Edit->IsListOpen() ? List : nullptr;
        };
        for (const char *Closing : {"Esc", "a press elsewhere"}) {
            SCOPED_TRACE(Closing);
            const QStringList Before = TextsOf(m_Cím);
            const bool WasModified = Modified();
            QListWidget *List = Open();
            ASSERT_NE(List, nullptr);
            if (Closing[0] == 'E')
                vktest::WindowKey(List, Qt::Key_Escape);
            else {
                const QRect Covered(List->mapToGlobal(QPoint(0, 0)), List->size());
                const QPoint *At = std::find_if(std::begin(Bare), std::end(Bare), [&](const QPoint &P) {
                    return !Covered.contains(Editor->mapToGlobal(P));
                });
                ASSERT_NE(At, std::end(Bare));
                vktest::WindowClick(Editor, *At);
            }
            Settle();
            EXPECT_FALSE(L.Edit->IsListOpen());
            EXPECT_EQ(ShownEditor(), Editor);
            EXPECT_EQ(Shown(TextsOf(m_Cím)), Shown(Before));
            EXPECT_EQ(Modified(), WasModified);
        }
        QListWidget *List = Open();
        ASSERT_NE(List, nullptr);
        // The town's rows are the towns of the postal code: the one not chosen yet.
        QListWidgetItem *Row = nullptr;
        for (int I = 0; I < List->count() && !Row; ++I) {
            const QString Text = List->item(I)->text();
            if (L.Row.isEmpty() ? Text != m_Cím->Hely->GetXMLNode().peekText() : Text.contains(L.Row))
                Row = List->item(I);
        }
        ASSERT_NE(Row, nullptr);
        List->scrollToItem(Row);
        QStringList Want = L.Chosen(TextsOf(m_Cím));
        if (L.Row.isEmpty())
            Want[2] = Row->text();
        vktest::WindowClick(List->viewport(), List->visualItemRect(Row).center());
        Settle();
        EXPECT_FALSE(L.Edit->IsListOpen());
        EXPECT_EQ(ShownEditor(), Editor);
        EXPECT_EQ(Shown(TextsOf(m_Cím)), Shown(Want));
        EXPECT_TRUE(Modified());
    }
}
