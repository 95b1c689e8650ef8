// A town list that drops by itself picks only what the user chose. A postal
// code of several towns typed to its end drops its towns' list in the court
// form's seat, the contract template's and the founding document's address
// editors and the lawyer dialog; Enter at once (the user confirming what they
// typed), or after the mouse came to rest over a row, leaves the town empty,
// so the document shows it missing and the lawyer dialog asks for it. Down,
// typed letters or a click choose a row. The list opened with its first row
// current, and Enter took that town. A code of one town fills its town and
// hands the keyboard on to the street. The real windows, every key and press
// given to the window the user's would reach.

#include "DocumentWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Address.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/UVisualLODoc.h"
#include "founding/model/Uvk4TCTagoltCim.h"
#include "framework/model/Uvk4ZipNoLists.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FramedBoxes.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"
#include "shell/LawyerHandling.h"
#include "shell/ProgramSettings.h"
#include "shell/StoredSettings.h"
#include "support/AddressEditorDriver.h"
#include "support/FieldListDriver.h"
#include "support/InputPaths.h"
#include "support/WindowInput.h"
#include "support/XmlPaths.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

using namespace shelltest;

// Where the postal code and the town are typed.
enum TPlace { plRequestSeat, plTemplateEditor, plFoundingEditor, plLawyerDialog };

void PrintTo(TPlace Place, std::ostream *Out)
{
    const char *Names[] = {"RequestSeat", "TemplateEditor", "FoundingEditor", "LawyerDialog"};
    *Out << Names[Place];
}

// The controls of an address the filler serves.
struct TTownAddress
{
    QWidget *Code = nullptr; // four boxes or a plain edit
    TvkEditWithList *Town = nullptr;
    QWidget *Street = nullptr;
    // The town the address holds: its element, or the dialog's field that OK reads.
    std::function<QString()> Held;
};

// An address of a document: its town as the bound element holds it.
TTownAddress Bound(QWidget *Code, TvkEditWithList *Town, QWidget *Street)
{
    return {Code, Town, Street, [Town] { return vktest::BoundElement(Town).peekText(); }};
}

// What the user does once the towns dropped.
enum TAfter {
    afEnter,         // Enter at once
    afMouseRests,    // the pointer comes to rest over a row, then Enter
    afDownEnter,     // Down, Enter: the first row
    afDownDownEnter, // Down twice, Enter: the second row
    afClickLastRow,
    afTypedLetters, // the first letters of the last town, Enter
    afOneTown,      // guard: the code has one town, no list drops
};

struct TRow
{
    const char *Name;
    const char *Code;
    TAfter After;
};

const TRow CRows[] = {
    {"7839, Enter at once", "7839", afEnter},
    {"7838, Enter at once", "7838", afEnter},
    {"7839, the mouse resting on a row, Enter", "7839", afMouseRests},
    {"7839, Down, Enter", "7839", afDownEnter},
    {"7838, Down, Down, Enter", "7838", afDownDownEnter},
    {"7838, a click on the last row", "7838", afClickLastRow},
    {"7838, letters typed, Enter", "7838", afTypedLetters},
    {"1052, one town", "1052", afOneTown},
};

// The town the row leaves; Towns are the code's, in the list's order.
QString WantedTown(const TRow &Row, const QStringList &Towns)
{
    switch (Row.After) {
    case afEnter:
    case afMouseRests:
        return QString();
    case afDownEnter:
    case afOneTown:
        return Towns.value(0);
    case afDownDownEnter:
        return Towns.value(1);
    case afClickLastRow:
        return Towns.last();
    case afTypedLetters:
        for (const QString &Town : Towns)
            if (Town.startsWith(Towns.last().left(3), Qt::CaseInsensitive))
                return Town;
    }
    return QString();
}

class TownListTest : public DocumentWindowsManagedTest, public testing::WithParamInterface<TPlace>
{
protected:
    void TearDown() override
    {
        m_Dialog.reset();
        if (m_Main) {
            if (TvkVisualDocument *Host = m_Main->VisualDocument())
                for (IvkDocumentWindow *Document :
                     {Host->vkVisualFirmDoc(), Host->vkVisualSZMDoc(), Host->vkVisualLODoc()})
                    if (Document)
                        Document->StoreCurrentXML();
            m_Main->close();
            m_Main.reset();
        }
        DocumentWindowsManagedTest::TearDown();
    }

    // The place's address, its window shown and active; empty controls when
    // it could not be reached.
    TTownAddress Reach(TPlace Place)
    {
        if (Place == plLawyerDialog) {
            LoadStoredSettings();
            m_Dialog = std::make_unique<TFrmLawyerHandling>();
            m_Dialog->SetMode(fmAdd);
            if (!ShowActive(*m_Dialog))
                return {};
            TFrmLawyerHandling *Dialog = m_Dialog.get();
            return {Dialog->vkZipNoHandler1, Dialog->EdtWLVaros, Dialog->EdtUtca,
                    [Dialog] { return Dialog->EdtWLVaros->text(); }};
        }
        m_Main = std::make_unique<TForm1>();
        HideWelcomeWindow();
        HideDataProtectionNotice();
        m_Main->resize(1280, 900);
        if (!ShowActive(*m_Main))
            return {};
        switch (Place) {
        case plRequestSeat:
            return RequestSeat();
        case plTemplateEditor: {
            Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
            m_Main->ActFileOpenAccept(Copied(u"contract/filled-1.xml"_s));
            TvkVisualDocument *Host = m_Main->VisualDocument();
            auto *Window = Host && Host->vkVisualSZMDoc()
                               ? static_cast<TvkVisualSZMDoc *>(Host->vkVisualSZMDoc()->Widget())
                               : nullptr;
            if (!Window)
                return {};
            for (auto *Line : Window->findChildren<TvkSZM_Address_field *>())
                if (Line->TagoltCím() && vktest::ElementPath(Line->TagoltCím()->GetXMLNode()).contains(u"Székhely"_s)) {
                    Window->Paper()->AutoScrollInView(Line);
                    auto *Editor = static_cast<TvkSZM_Address *>(
                        EditorOpenedBy(Line->vkMemo1->viewport(), [Line] { return Line->Editor(); }));
                    if (!Editor)
                        return {};
                    return Bound(Editor->vkEdit1, Editor->vkEditWithList2, Editor->vkEdit3);
                }
            return {};
        }
        case plFoundingEditor: {
            m_Main->ActFileOpenAccept(Copied(u"founding/kft-full.xml"_s));
            TvkVisualDocument *Host = m_Main->VisualDocument();
            auto *Window = Host && Host->vkVisualLODoc()
                               ? static_cast<TvkVisualLODoc *>(Host->vkVisualLODoc()->Widget())
                               : nullptr;
            if (!Window)
                return {};
            for (QWidget *W : Window->findChildren<QWidget *>())
                if (auto *Line = dynamic_cast<TvkLOAddressInput *>(W); Line && Line->GetAddress()
                    && vktest::ElementPath(Line->GetAddress()->GetXMLNode()).contains(u"Székhely"_s)) {
                    Window->OiletPaperLO->AutoScrollInView(Line);
                    auto *Editor = static_cast<TvkLOAddressEdit *>(
                        EditorOpenedBy(Line->vkmemAddress->viewport(), [Line] { return Line->Editor(); }));
                    if (!Editor)
                        return {};
                    return Bound(Editor->vkedtIrsz, Editor->vkedtwlHelysegnev, Editor->vkedtKozterulet);
                }
            return {};
        }
        case plLawyerDialog:
            break;
        }
        return {};
    }

    // The lawyer dialog, while it is the place.
    TFrmLawyerHandling *Dialog() const { return m_Dialog.get(); }

private:
    // A fixture copied where a save does no harm; its path.
    QString Copied(const QString &Fixture)
    {
        const QString File = DataRoot() + Fixture.section(u'/', -1);
        QFile::remove(File);
        if (!QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/") + Fixture, File))
            return QString();
        QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);
        return File;
    }

    // The seat of a Kft registration, its page made and in view.
    TTownAddress RequestSeat()
    {
        m_Main->ActFileOpenAccept(Copied(u"declarations/kft-registration.xml"_s));
        TvkVisualDocument *Host = m_Main->VisualDocument();
        if (!Host || !Host->vkVisualFirmDoc())
            return {};
        TvkPaper &Paper = *static_cast<TvkVisualFirmDoc *>(Host->vkVisualFirmDoc()->Widget())->GetPaper();
        // The paper makes the frames of the pages near the view only.
        TStripeReferenceList &Pages = Paper.GetStripeReferenceList();
        for (int I = 0; I < Pages.Count(); ++I) {
            Paper.verticalScrollBar()->setValue(Pages.Items(I)->GetPosition().y());
            QApplication::processEvents();
            TvkStripe *Page = Pages.Items(I)->GetStripe();
            if (!Page)
                continue;
            for (QWidget *W : Page->findChildren<QWidget *>())
                if (auto *Seat = dynamic_cast<TvkAddress *>(W); Seat && Seat->vkIrszBoxes->isVisible()
                    && vktest::PathOf(vktest::BoundElement(Seat->vkIrszBoxes)).contains(u"CégSzékhelye"_s)) {
                    Paper.ScrollInView(Seat);
                    return Bound(Seat->vkIrszBoxes, Seat->vkHely, Seat->vkTerület);
                }
        }
        return {};
    }

    // The address editor a click into Line opens, made the active window, as
    // the window manager makes it; nil when none opened.
    static QWidget *EditorOpenedBy(QWidget *Line, const std::function<QWidget *()> &Editor)
    {
        vktest::WindowClick(Line, QPoint(20, Line->height() / 2));
        if (!QTest::qWaitFor([&] { return Editor() && Editor()->isVisible(); }, 2000))
            return nullptr;
        QApplication::setActiveWindow(Editor());
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == Editor(); }, 2000) ? Editor() : nullptr;
    }

    std::unique_ptr<TForm1> m_Main;
    std::unique_ptr<TFrmLawyerHandling> m_Dialog;
};

// A click into the field, where the user puts the caret (clear of a list's arrow).
void ClickInto(QWidget *Field)
{
    if (auto *Boxes = dynamic_cast<TFramedBoxes *>(Field))
        vktest::WindowClick(Field, Boxes->BoxRect(0).center());
    else
        vktest::WindowClick(Field, QPoint(8, Field->height() / 2));
    QApplication::processEvents();
}

// Empties the town, then the code, as the user does.
void EmptyTownAndCode(const TTownAddress &A)
{
    ClickInto(A.Town);
    vktest::WindowKey(A.Town, Qt::Key_A, Qt::ControlModifier);
    vktest::WindowKey(A.Town, Qt::Key_Backspace);
    if (auto *Boxes = dynamic_cast<TFramedBoxes *>(A.Code)) {
        vktest::WindowClick(Boxes, Boxes->BoxRect(Boxes->GetColCount() - 1).center());
        for (int I = 0; I < Boxes->GetColCount(); ++I)
            vktest::WindowKey(Boxes, Qt::Key_Backspace);
    } else {
        ClickInto(A.Code);
        vktest::WindowKey(A.Code, Qt::Key_A, Qt::ControlModifier);
        vktest::WindowKey(A.Code, Qt::Key_Backspace);
    }
    QApplication::processEvents();
}

TEST_P(TownListTest, EnterInTheDroppedTownListTakesOnlyATownTheUserChose)
{
    const TTownAddress A = Reach(GetParam());
    ASSERT_NE(A.Code, nullptr) << "the address could not be reached";

    for (const TRow &Row : CRows) {
        SCOPED_TRACE(Row.Name);
        const QString Code = QString::fromLatin1(Row.Code);
        const QStringList Towns = TZipNoLists::CitiesOfZipNo(Code);
        ASSERT_EQ(Towns.size() == 1, Row.After == afOneTown) << Code.toStdString();
        EmptyTownAndCode(A);
        ASSERT_TRUE(A.Town->text().isEmpty());
        ASSERT_TRUE(A.Held().isEmpty());

        ClickInto(A.Code);
        ASSERT_TRUE(A.Code->hasFocus()) << FocusName();
        vktest::WindowType(A.Code, Code);
        QApplication::processEvents();
        const QString Want = WantedTown(Row, Towns);

        if (Row.After == afOneTown) {
            EXPECT_FALSE(A.Town->IsListOpen());
            EXPECT_EQ(A.Town->text().toStdString(), Want.toStdString());
            EXPECT_EQ(A.Held().toStdString(), Want.toStdString());
            EXPECT_EQ(QApplication::focusWidget(), A.Street) << "the keyboard is on " << FocusName();
            continue;
        }

        ASSERT_TRUE(A.Town->IsListOpen()) << "the towns of the code do not drop down";
        QListWidget *List = A.Town->GetDropList();
        ASSERT_EQ(QApplication::activePopupWidget(), List);
        ASSERT_EQ(A.Town->GetLines(), Towns);
        EXPECT_FALSE(List->currentIndex().isValid()) << "row " << List->currentRow() << " is chosen at once";
        EXPECT_TRUE(List->selectedItems().isEmpty());

        switch (Row.After) {
        case afEnter:
            break;
        case afMouseRests: {
            const QPoint At =
                List->viewport()->mapTo(List, List->visualItemRect(List->item(1)).center());
            QTest::mouseMove(List->windowHandle(), At);
            QApplication::processEvents();
            break;
        }
        case afDownDownEnter:
            vktest::WindowKey(A.Town, Qt::Key_Down);
            [[fallthrough]];
        case afDownEnter:
            vktest::WindowKey(A.Town, Qt::Key_Down);
            break;
        case afClickLastRow:
            vktest::ClickRow(vktest::FieldListOf(A.Town), static_cast<int>(Towns.size()) - 1);
            break;
        case afTypedLetters:
            vktest::WindowType(A.Town, Towns.last().left(3));
            break;
        case afOneTown:
            break;
        }
        if (Row.After != afClickLastRow)
            vktest::WindowKey(A.Town, Qt::Key_Return);
        vktest::Settle();

        EXPECT_FALSE(A.Town->IsListOpen());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(A.Town->text().toStdString(), Want.toStdString());
        EXPECT_EQ(A.Held().toStdString(), Want.toStdString());
        EXPECT_EQ(QApplication::focusWidget(), A.Town) << "the keyboard is on " << FocusName();

        // The lawyer dialog asks for the town it was left without.
        if (TFrmLawyerHandling *Dialog = this->Dialog(); Dialog && Want.isEmpty()) {
            Dialog->EdtName->setText(u"Dr. Kiss Anna"_s);
            Dialog->EdtUtca->setText(u"Fő utca"_s);
            Dialog->EdtHsz->setText(u"1"_s);
            Dialog->EdtKASZ->setText(u"123"_s);
            Messages.expect(QString::fromUtf16(SMissingLawyerData));
            vktest::WindowClick(Dialog->BtnOK, Dialog->BtnOK->rect().center());
            QApplication::processEvents();
            EXPECT_TRUE(Dialog->isVisible()) << "OK took the lawyer without a town";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, TownListTest,
                         testing::Values(plRequestSeat, plTemplateEditor, plFoundingEditor, plLawyerDialog),
                         [](const testing::TestParamInfo<TPlace> &Info) {
                             std::ostringstream Out;
                             PrintTo(Info.param, &Out);
                             return Out.str();
                         });

} // namespace
