// The Zrt flag that no consent is needed for a transfer of shares follows the
// reasons for refusing consent only as the user edits them. A file is shown
// as it is, however its reason rows come into view (picked in the chapter
// list, paged past), and saves back as it was read; only a file holding
// neither the flag nor a reason gets the flag, as it is read, and counts as
// untouched.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LO_Uzletresz.h"
#include "founding/model/Uvk4LOXML.Atruhazas.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"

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

// The filled Zrt document whose share transfer holds the flag (or not) and
// Reasons reasons for refusal, written into Dir.
QString ZrtFile(const QTemporaryDir &Dir, const QString &Name, bool Flag, int Reasons)
{
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-zrt.xml"));
    if (!Fixture.open(QIODevice::ReadOnly))
        return QString();
    QString Text = QString::fromUtf8(Fixture.readAll());
    const QString Open = u"<RészvényÁtruházás>"_s;
    const QString Close = u"</RészvényÁtruházás>"_s;
    const qsizetype From = Text.indexOf(Open);
    const qsizetype To = Text.indexOf(Close);
    if (From < 0 || To < From)
        return QString();
    QString Transfer;
    if (Flag)
        Transfer += u"\n      <KívülállóraÁtruházáshozBelegyezésNemSzükséges>true"
                    u"</KívülállóraÁtruházáshozBelegyezésNemSzükséges>"_s;
    for (int I = 1; I <= Reasons; ++I)
        Transfer += u"\n      <MegtagadásOka>Versenytárs részvényszerzése, %1. ok</MegtagadásOka>"_s.arg(I);
    Text.replace(From + Open.size(), To - From - Open.size(), Transfer + u"\n    "_s);
    const QString Path = Dir.filePath(Name + u".xml"_s);
    QFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Text.toUtf8()) < 0)
        return QString();
    return Path;
}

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

} // namespace

// Every combination of the flag with none, one, two and three reasons: its
// chapter picked in the list, every reason row built, paged to the end and
// saved, the document stays untouched and saves back as the file holds it.
TEST_F(ZrtConsentFlagTest, OpenedFilesKeepTheirConsentValuesWhateverIsViewed)
{
    const TConsentCase Cases[] = {
        {"flag-only", true, 0},     {"flag-one-reason", true, 1}, {"flag-two-reasons", true, 2},
        {"flag-three-reasons", true, 3}, {"one-reason", false, 1}, {"two-reasons", false, 2},
        {"three-reasons", false, 3}, {"neither", false, 0},
    };
    const QString FlagOnly = ZrtFile(m_Dir, u"expected-flag-only"_s, true, 0);
    ASSERT_FALSE(FlagOnly.isEmpty());
    for (const TConsentCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const QString File = ZrtFile(m_Dir, QString::fromLatin1(Case.Name), Case.Flag, Case.Reasons);
        ASSERT_FALSE(File.isEmpty());
        auto Window = OpenAndPick(File);
        ASSERT_TRUE(Window);
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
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
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());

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
    const QString File = ZrtFile(m_Dir, u"neither"_s, false, 0);
    ASSERT_FALSE(File.isEmpty());
    auto Window = OpenAndPick(File);
    ASSERT_TRUE(Window);
    TTrueBoolean *Flag = Transfer(*Window)->KívülállóraÁtruházáshozBelegyezésNemSzükséges;
    TvkCheckBox *Box = Frame(*Window)->vkcbBeleegyezesNemKell;
    TvkLORSAtruhazasRAMegtagadasOka *First = ReasonRow(*Window, 0);
    ASSERT_TRUE(First);
    EXPECT_TRUE(Flag->IsTrue());
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());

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
    const QString File = ZrtFile(m_Dir, u"flag-two-reasons"_s, true, 2);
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
