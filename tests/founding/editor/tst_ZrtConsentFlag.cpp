// The Zrt flag that no consent is needed for a transfer of shares follows the
// reasons for refusing consent only as the user edits them. A file is shown
// as it is, however its reason rows come into view (picked in the chapter
// list, paged past), and saves back as it was read; only a file holding
// neither the flag nor a reason gets the flag, as it is read, and then counts
// as changed: what is saved and uploaded is what the window shows.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LO_Uzletresz.h"
#include "founding/model/Uvk4LOXML.Atruhazas.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/xml/Dom.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

const QString SConflict =
    u"Vagy a beleegyezés nem szükséges, vagy a megtagadás oka megadható. A két eset kizárja egymást."_s;
const QString SChapter = u"Részvényátruházás"_s;

struct TConsentCase
{
    const char *Name;
    bool Flag;
    int Reasons;
};

class ZrtConsentFlagTest : public ::testing::Test
{
protected:
    // Opens File in a shown window and picks the transfer chapter in the
    // chapter list, as the user would.
    std::unique_ptr<TvkVisualLODoc> OpenAndPick(const QString &File)
    {
        auto Window = NewWindow();
        if (!Window->OpenFile(File))
            return nullptr;
        Window->show();
        Window->HandleEvents(true);
        QApplication::processEvents();
        Window->ListViewLO->setCurrentItem(ChapterItem(*Window));
        QApplication::processEvents();
        return Window;
    }

    static QListWidgetItem *ChapterItem(const TvkVisualLODoc &Window)
    {
        const QList<QListWidgetItem *> Found = Window.ListViewLO->findItems(SChapter, Qt::MatchExactly);
        return Found.value(0);
    }

    static TRészvényÁtruházás *Transfer(const TvkVisualLODoc &Window)
    {
        return Window.LétesítőOkirat()->ZrtAlapszabály->RészvényÁtruházás;
    }

    static TvkLOAtruhazasReszvenyAtruhazas *Frame(const TvkVisualLODoc &Window)
    {
        for (const auto &Item : Window.ChapterListItems())
            if (Item.Caption == SChapter)
                return dynamic_cast<TvkLOAtruhazasReszvenyAtruhazas *>(Item.Frame);
        return nullptr;
    }

    static TvkLORSAtruhazasRAMegtagadasOka *ReasonRow(const TvkVisualLODoc &Window, int Index)
    {
        TvkLOAtruhazasReszvenyAtruhazas *Chapter = Frame(Window);
        return Chapter ? dynamic_cast<TvkLORSAtruhazasRAMegtagadasOka *>(
                             Chapter->vkLORSCAtruhazasRAMegtagadasOka->Row(Index))
                       : nullptr;
    }

    // Pages down with the key, as the user would, until the paper's end.
    static void PageToTheEnd(TvkVisualLODoc &Window)
    {
        TOiletPaper *Paper = Window.OiletPaperLO;
        for (int Previous = -1; Paper->VertScrollPosition() != Previous;) {
            Previous = Paper->VertScrollPosition();
            QKeyEvent PageDown(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(Paper->viewport(), &PageDown);
            QApplication::processEvents();
        }
    }

    static void ClearMemo(TvkMemo *Memo)
    {
        QKeyEvent SelectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(Memo, &SelectAll);
        QKeyEvent Backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(Memo, &Backspace);
    }

    vktest::ScriptedPresenter m_Messages;
    QTemporaryDir m_Dir;
};

// The consent values: the flag, and the reasons given (empty rows aside).
struct TConsent
{
    bool Flag = false;
    int Reasons = 0;
    bool operator==(const TConsent &) const = default;
};

std::ostream &operator<<(std::ostream &Out, const TConsent &Consent)
{
    return Out << "{flag " << Consent.Flag << ", " << Consent.Reasons << " reasons}";
}

void CollectConsent(const vk::xml::Node &Element, TConsent &Consent)
{
    for (vk::xml::Node Child = Element.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
        if (!Child.isElement())
            continue;
        if (Child.localName() == u"KívülállóraÁtruházáshozBelegyezésNemSzükséges"_s)
            Consent.Flag = Consent.Flag || Child.peekText() == u"true"_s;
        else if (Child.localName() == u"MegtagadásOka"_s)
            Consent.Reasons += Child.peekText().isEmpty() ? 0 : 1;
        else
            CollectConsent(Child, Consent);
    }
}

// What the file on disk says.
TConsent ConsentInFile(const QString &Path)
{
    vk::xml::ParseResult Parsed = vk::xml::Document::load(Path);
    TConsent Consent;
    if (Parsed)
        CollectConsent(Parsed.document->documentElement(), Consent);
    else
        Consent.Reasons = -1;
    return Consent;
}

} // namespace

// Every combination of the flag with none, one, two and three reasons: its
// chapter picked in the list, every reason row built, paged to the end and
// saved, the document stays as it was read and saves back as the file holds
// it; a file holding neither counts as changed from the start, for the flag
// it got.
TEST_F(ZrtConsentFlagTest, OpenedFilesKeepTheirConsentValuesWhateverIsViewed)
{
    const TConsentCase Cases[] = {
        {"flag-only", true, 0},     {"flag-one-reason", true, 1}, {"flag-two-reasons", true, 2},
        {"flag-three-reasons", true, 3}, {"one-reason", false, 1}, {"two-reasons", false, 2},
        {"three-reasons", false, 3}, {"neither", false, 0},
    };
    const QString FlagOnly = ZrtConsentFile(m_Dir.path(), u"expected-flag-only"_s, true, 0);
    ASSERT_FALSE(FlagOnly.isEmpty());
    for (const TConsentCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const QString File = ZrtConsentFile(m_Dir.path(), QString::fromLatin1(Case.Name), Case.Flag, Case.Reasons);
        ASSERT_FALSE(File.isEmpty());
        auto Window = OpenAndPick(File);
        ASSERT_TRUE(Window);
        const bool Neither = !Case.Flag && Case.Reasons == 0;
        EXPECT_EQ(Window->vkDocument()->IsDocumentModified(), Neither);
        TRészvényÁtruházás *Handler = Transfer(*Window);
        TvkLOAtruhazasReszvenyAtruhazas *Chapter = Frame(*Window);
        ASSERT_TRUE(Chapter);
        TvkLORepeatStripeContainer *Rows = Chapter->vkLORSCAtruhazasRAMegtagadasOka;
        ASSERT_EQ(Rows->RowCount(), std::max(Case.Reasons, 1));
        // The chapter in view: each of its rows came near the view and was built.
        for (int I = 0; I < Rows->RowCount(); ++I)
            EXPECT_TRUE(Rows->RowBuilt(I)) << "row " << I;
        PageToTheEnd(*Window);
        EXPECT_GT(Window->OiletPaperLO->VertScrollPosition(), 0);
        EXPECT_EQ(Window->vkDocument()->IsDocumentModified(), Neither);

        // A file holding neither gets the flag its empty list calls for.
        const bool FlagShown = Case.Flag || Case.Reasons == 0;
        EXPECT_EQ(Handler->KívülállóraÁtruházáshozBelegyezésNemSzükséges->IsTrue(), FlagShown);
        EXPECT_EQ(Chapter->vkcbBeleegyezesNemKell->GetChecked(), FlagShown);
        if (Case.Flag && Case.Reasons > 0) {
            EXPECT_EQ(Handler->GetState(), vksError);
            EXPECT_EQ(Handler->GetStateString().toStdString(), SConflict.toStdString());
        } else {
            EXPECT_EQ(Handler->GetState(), vksOK) << Handler->GetStateString().toStdString();
        }
        for (const auto &Item : Window->ChapterListItems()) {
            if (Item.Caption == SChapter) {
                EXPECT_EQ(Item.State, Handler->GetState());
            }
        }

        EXPECT_EQ(SavedDifference(*Window, Case.Reasons == 0 ? FlagOnly : File, m_Dir), std::string());
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
        Window->HandleEvents(false);
    }
}

// The derived flag is the rule's, not a fixed value: the user's first reason
// clears it and taking the reasons away sets it again, whether the reason is
// typed and erased or a second row is added and deleted.
TEST_F(ZrtConsentFlagTest, TheUsersEditsOfTheReasonsMoveTheFlagOfAFileHoldingNeither)
{
    const QString File = ZrtConsentFile(m_Dir.path(), u"neither"_s, false, 0);
    ASSERT_FALSE(File.isEmpty());
    auto Window = OpenAndPick(File);
    ASSERT_TRUE(Window);
    TTrueBoolean *Flag = Transfer(*Window)->KívülállóraÁtruházáshozBelegyezésNemSzükséges;
    TvkCheckBox *Box = Frame(*Window)->vkcbBeleegyezesNemKell;
    TvkLORSAtruhazasRAMegtagadasOka *First = ReasonRow(*Window, 0);
    ASSERT_TRUE(First);
    EXPECT_TRUE(Flag->IsTrue());
    // The flag it got is not in the file.
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());

    TypeInto(First->vkmemMegtagadasOka, u"Versenytárs"_s);
    EXPECT_FALSE(Flag->Changed());
    EXPECT_FALSE(Box->GetChecked());
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
    ClearMemo(First->vkmemMegtagadasOka);
    EXPECT_EQ(First->vkmemMegtagadasOka->toPlainText(), QString());
    EXPECT_TRUE(Flag->IsTrue());
    EXPECT_TRUE(Box->GetChecked());

    // A second row must be filled: the list counts as given, the flag goes;
    // deleting the empty row brings it back.
    First->btnAdd->click();
    QApplication::processEvents();
    TvkLORepeatStripeContainer *Rows = Frame(*Window)->vkLORSCAtruhazasRAMegtagadasOka;
    ASSERT_EQ(Rows->RowCount(), 2);
    EXPECT_FALSE(Flag->Changed());
    Rows->Row(1)->btnDelete->click();
    QApplication::processEvents();
    ASSERT_EQ(Rows->RowCount(), 1);
    EXPECT_TRUE(Flag->IsTrue());
    EXPECT_TRUE(Box->GetChecked());
    Window->HandleEvents(false);
}

// A file holding the flag beside two reasons keeps both while its rows are
// built; the user's edit of a reason in a row built late settles the
// conflict as the rule does: the reasons stay, the flag goes.
TEST_F(ZrtConsentFlagTest, AnEditOfALateBuiltReasonSettlesTheConflict)
{
    const QString File = ZrtConsentFile(m_Dir.path(), u"flag-two-reasons"_s, true, 2);
    ASSERT_FALSE(File.isEmpty());
    auto Window = OpenAndPick(File);
    ASSERT_TRUE(Window);
    TRészvényÁtruházás *Handler = Transfer(*Window);
    PageToTheEnd(*Window);
    EXPECT_TRUE(Handler->KívülállóraÁtruházáshozBelegyezésNemSzükséges->IsTrue());
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());

    // Back at the chapter (picked already, so it is scrolled to directly).
    Window->ScrollToItem(ChapterItem(*Window));
    QApplication::processEvents();
    TvkLORSAtruhazasRAMegtagadasOka *Second = ReasonRow(*Window, 1);
    ASSERT_TRUE(Second);
    EXPECT_TRUE(Handler->KívülállóraÁtruházáshozBelegyezésNemSzükséges->IsTrue());
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    Second->vkmemMegtagadasOka->moveCursor(QTextCursor::End);
    TypeInto(Second->vkmemMegtagadasOka, u" is"_s);
    EXPECT_FALSE(Handler->KívülállóraÁtruházáshozBelegyezésNemSzükséges->Changed());
    EXPECT_FALSE(Frame(*Window)->vkcbBeleegyezesNemKell->GetChecked());
    EXPECT_EQ(Handler->MegtagadásOka->Count(), 2);
    EXPECT_EQ(Handler->GetState(), vksOK) << Handler->GetStateString().toStdString();
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
    Window->HandleEvents(false);
}

// Whatever the file held, and for a new document: once opened, the document
// counts as changed exactly when the file does not hold what the chapter
// shows. The PDF request uploads the file on disk only when the window reports
// it saved with no later change (otherwise it asks for a save first), so the
// file it would send, and the one Save writes, hold what the chapter shows.
TEST_F(ZrtConsentFlagTest, WhatIsSavedAndUploadedIsWhatTheChapterShows)
{
    const TConsentCase Cases[] = {
        {"flag-only", true, 0},          {"flag-one-reason", true, 1}, {"flag-two-reasons", true, 2},
        {"flag-three-reasons", true, 3}, {"one-reason", false, 1},     {"two-reasons", false, 2},
        {"three-reasons", false, 3},     {"neither", false, 0},        {"new", false, 0},
    };
    for (const TConsentCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const bool New = QByteArray(Case.Name) == "new";
        std::unique_ptr<TvkVisualLODoc> Window;
        if (New) {
            Window = NewWindow();
            ASSERT_TRUE(Window->NewEmptyDocument(tlotZrtAlapszabály));
            // As the main window does right after making it.
            Window->StoreCurrentXML();
            Window->show();
            Window->HandleEvents(true);
            QApplication::processEvents();
            Window->ListViewLO->setCurrentItem(ChapterItem(*Window));
            QApplication::processEvents();
        } else {
            const QString File = ZrtConsentFile(m_Dir.path(), QString::fromLatin1(Case.Name), Case.Flag, Case.Reasons);
            ASSERT_FALSE(File.isEmpty());
            Window = OpenAndPick(File);
        }
        ASSERT_TRUE(Window);
        TvkLOAtruhazasReszvenyAtruhazas *Chapter = Frame(*Window);
        ASSERT_TRUE(Chapter);
        TConsent Shown{Chapter->vkcbBeleegyezesNemKell->GetChecked(), 0};
        for (int I = 0; I < Chapter->vkLORSCAtruhazasRAMegtagadasOka->RowCount(); ++I) {
            TvkLORSAtruhazasRAMegtagadasOka *Row = ReasonRow(*Window, I);
            ASSERT_TRUE(Row);
            Shown.Reasons += Row->vkmemMegtagadasOka->toPlainText().isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(Shown, (TConsent{Case.Flag || Case.Reasons == 0, Case.Reasons}));

        const bool Neither = !New && !Case.Flag && Case.Reasons == 0;
        EXPECT_EQ(Window->vkDocument()->IsDocumentModified(), Neither);
        if (Window->DocumentSaved()) {
            EXPECT_FALSE(Neither || New);
            EXPECT_EQ(ConsentInFile(Window->Filename()), Shown) << "the file the PDF request uploads";
        }

        // Saved (a new document under a name of its own): the file holds
        // what the chapter shows, and the PDF request may send it.
        const QString Named = m_Dir.filePath(u"named-%1.xml"_s.arg(QString::fromLatin1(Case.Name)));
        vk::setSaveFileHook([Named](const vk::SaveFileRequest &) { return Named; });
        const bool Saved = Window->SaveFile();
        vk::setSaveFileHook(nullptr);
        ASSERT_TRUE(Saved);
        EXPECT_TRUE(Window->DocumentSaved());
        EXPECT_EQ(ConsentInFile(Window->Filename()), Shown) << "the file Save wrote";
        Window->HandleEvents(false);
    }
}
