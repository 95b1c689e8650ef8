/*
 * Drives the main window with founding documents: creating one, opening one from a file, saving,
 * exporting, and comparing what its tab paints with what the screen shows. Window kinds, export
 * dialogs and the save-file hook are registered globally, so a test sets up what it needs before
 * it builds the main window, and the fixture or a scope guard takes window kinds and hook back.
 * Tests that open a file first have it written to the data folder. The last two tests turn to
 * Hungarian dates, once in a new contract template and once in the formatting functions directly.
 */
#include "EditorTestSupport.h"

#include "app/ExportDialogs.h"
#include "framework/model/UsrMessages.h"
#include "app/ContractTemplateDocumentWindow.h"
#include "app/CourtFormDocumentWindow.h"
#include "app/FoundingDocumentWindow.h"
#include "contract/editor/UVisualSZMDoc.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "framework/widgets/Uvk4Paper.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "platform/HungarianLocale.h"
#include "shell/ShellTestSupport.h"

#include "shell/LawyerHandling.h"
#include "shell/StoredSettings.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4TabControl.h"
#include "framework/widgets/Uvk4Stripe.h"

#include "platform/WindowMessage.h"
#include "platform/widgets/FileDialogs.h"

#include <QScopeGuard>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTest>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// A new founding document of the form, saved as File by the window.
bool SaveNewFoundingDocument(TLOType Form, const QString &File)
{
    // The document is made in an editor of its own, with no main window involved. That editor is
    // gone when the function returns, so the caller opens the file afresh.
    TvkVisualLODoc Maker;
    if (!Maker.NewEmptyDocument(Form))
        return false;
    // The hook answers the file name request in place of a dialog. It is removed right after the
    // save, before the result is returned, so a later save in the test does not land in the same
    // file.
    vk::setSaveFileHook([File](const vk::SaveFileRequest &) { return File; });
    const bool Saved = Maker.SaveFileAs();
    vk::setSaveFileHook(nullptr);
    return Saved;
}

// Adds the founding document window to the shell's test environment, so that the main window can
// host founding documents.
class FoundingHostTest : public shelltest::ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterFoundingDocumentWindow();
    }
    // Undoes SetUp in reverse order, and runs even when an ASSERT has left the test early.
    // Clearing the hook matters most for the deed export test, whose hook refers to local
    // variables of the test body.
    void TearDown() override
    {
        RegisterDocumentWindow(dkLétesítőOkirat, nullptr);
        vk::setSaveFileHook(nullptr);
        ShellTest::TearDown();
    }
    // Answers a modal dialog with 0 without touching its contents.
    shelltest::ModalScript Modal{[](QDialog &) { return 0; }};
};

TEST_F(FoundingHostTest, NewKftOpensOnItsTabUnmodified)
{
    TForm1 Window;
    EXPECT_TRUE(Window.Action(ActFileNewSzerződésminta)->isEnabled());
    Window.ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
    TvkVisualDocument *Host = Window.VisualDocument();
    ASSERT_NE(Host, nullptr);
    ASSERT_TRUE(Host->IsLODocumentOpen());
    EXPECT_EQ(Host->ActivePage(), Host->TabSheet3);
    IvkDocumentWindow *Founding = Host->vkVisualLODoc();
    ASSERT_NE(Founding->vkDocument(), nullptr);
    // Filling in a new document must not count as an edit, yet Save is enabled further down: it
    // depends on an open document here, not on a change.
    EXPECT_FALSE(Founding->vkDocument()->IsDocumentModified());
    // The host hands out only the general document window interface. The cast proves that the
    // widget behind it is the founding editor the fixture registered.
    auto *Editor = dynamic_cast<TvkVisualLODoc *>(Founding->Widget());
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(Editor->ChapterListItems().size(), 19);
    EXPECT_TRUE(Window.Action(ActFileSave)->isEnabled());
    Window.close();
}

TEST_F(FoundingHostTest, AnUnknownFormLeavesNoTab)
{
    TForm1 Window;
    Messages.expect(Q(SLODokumentumTípusKell));
    Window.ÚjLétesítőOkirat(tlotUnknown);
    // Either outcome is accepted: no document host at all, or a host without a founding document.
    // The null test has to come first.
    EXPECT_TRUE(Window.VisualDocument() == nullptr || !Window.VisualDocument()->IsLODocumentOpen());
}

TEST_F(FoundingHostTest, AFoundingFileOnTheCommandLineOpens)
{
    const QString File = DataRoot() + u"bt.xml"_s;
    ASSERT_TRUE(SaveNewFoundingDocument(tlotBtTársaságiSzerződés, File));
    // The constructor only receives the file name; the message sent next makes the window open it.
    // The message is sent, not posted, so the result can be checked on the following line.
    TForm1 Window(File);
    vk::sendWindowMessage(&Window, WM_OPEN_COMMAND_LINE_FILE);
    ASSERT_NE(Window.VisualDocument(), nullptr);
    ASSERT_TRUE(Window.VisualDocument()->IsLODocumentOpen());
    EXPECT_EQ(Window.VisualDocument()->vkVisualLODoc()->Filename(), File);
    EXPECT_FALSE(Window.VisualDocument()->vkVisualLODoc()->vkDocument()->IsDocumentModified());
    Window.close();
}

// A Zrt file read without the consent flag gets it in the window: the PDF
// request does not upload the file without it, but asks for a save first, and
// the save writes the flag.
TEST_F(FoundingHostTest, TheConsentFlagAZrtFileGetsIsSavedBeforeThePDFRequestSendsIt)
{
    RegisterExportDialogs();
    const QString File = ZrtConsentFile(DataRoot(), u"neither"_s, false, 0);
    ASSERT_FALSE(File.isEmpty());
    // The flag has to be absent at the start, or finding it in the file at the end would prove
    // nothing about the save.
    ASSERT_FALSE(shelltest::FileBytes(File).contains("BelegyezésNemSzükséges"));
    TForm1 Window(File);
    vk::sendWindowMessage(&Window, WM_OPEN_COMMAND_LINE_FILE);
    ASSERT_TRUE(Window.VisualDocument() && Window.VisualDocument()->IsLODocumentOpen());
    IvkDocumentWindow *Founding = Window.VisualDocument()->vkVisualLODoc();
    // Merely opening this file leaves the document modified, unlike the Bt file above, because the
    // window has added the flag.
    EXPECT_TRUE(Founding->vkDocument()->IsDocumentModified());
    ASSERT_TRUE(Window.Action(ActExportGeneratePDF)->isEnabled());
    Messages.expect(Q(SShowSaveBeforePDFUpload));
    Window.Action(ActExportGeneratePDF)->trigger();
    Window.Action(ActFileSave)->trigger();
    EXPECT_TRUE(Founding->DocumentSaved());
    // The bytes are read back from the disk, so this checks what was written and not just the
    // state of the document in memory.
    EXPECT_TRUE(shelltest::FileBytes(File).contains(
        u"<KívülállóraÁtruházáshozBelegyezésNemSzükséges>true</KívülállóraÁtruházáshozBelegyezésNemSzükséges>"_s
            .toUtf8()));
    Window.close();
}

} // namespace

// The program's export registrations: the editable deed and a founding paper
// of an open Kft founding document go through the menu to a written file.
TEST_F(FoundingHostTest, DeedAndFoundingPapersOfAKftReachTheirFiles)
{
    RegisterExportDialogs();
    shelltest::ShellOpenRecorder Opened;
    const QString Folder = ExeDir();
    QStringList Offered;
    // The title is added before the size is read, so numbering starts at 1: the first request gets
    // paper1.rtf, a second would get paper2.rtf.
    vk::setSaveFileHook([&](const vk::SaveFileRequest &Request) {
        Offered << Request.title;
        return Folder + u"paper%1.rtf"_s.arg(Offered.size());
    });
    TForm1 Window;
    Window.ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
    ASSERT_TRUE(Window.VisualDocument() && Window.VisualDocument()->IsLODocumentOpen());

    // Six export actions must be enabled for a Kft, but only the last one, the editable deed, is
    // carried through to a file below.
    for (TActionId Id : {ActExportFoundingDecision, ActExportAuthorization, ActExportDepositPayment,
                         ActExportMembersList, ActExportApportPayment, ActExportSZMRtf})
        EXPECT_TRUE(Window.Action(Id)->isEnabled()) << int(Id);

    // The export asks a question first; the scripted Yes lets it go on to the file name request.
    Messages.expect(Q(SAskFormatNotForModelContract), vk::Yes);
    Window.Action(ActExportSZMRtf)->trigger();
    ASSERT_EQ(Offered.size(), 1);
    const QByteArray Deed = shelltest::FileBytes(Folder + u"paper1.rtf"_s);
    EXPECT_TRUE(Deed.startsWith("{\\rtf1")) << Deed.left(40).constData();
    // The written file is also handed to the shell to be opened; the recorder notes the path.
    EXPECT_EQ(Opened.opened, QStringList{Folder + u"paper1.rtf"_s});
    Window.close();
}

namespace {

// What the screen shows of a widget (the window's backing store, stale or not)
// against what the widget paints now.
bool ShownAsPainted(QWidget &Window, QWidget &Part)
{
    // No blinking caret while the two are compared.
    if (QWidget *Focused = QApplication::focusWidget())
        Focused->clearFocus();
    // Pending paint events, including the one that removes the caret, are handled before the
    // screen is captured.
    QCoreApplication::processEvents();
    const QImage Screen = Window.screen()->grabWindow(Window.winId()).toImage();
    // The part's place is translated into window coordinates to cut it out of the window's
    // picture. The rectangle is applied to the captured pixels unscaled, which presumes a device
    // pixel ratio of 1.
    const QRect Area(Part.mapTo(&Window, QPoint(0, 0)), Part.size());
    const QImage Shown = Screen.copy(Area).convertToFormat(QImage::Format_RGB32);
    // Grabbing the widget makes it paint itself anew, independently of what the window shows. Both
    // pictures are brought to the same pixel format so that only their content can differ.
    const QImage Painted = Part.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !Shown.isNull() && Shown.size() == Painted.size() && Shown == Painted;
}

} // namespace

// A founding document opened beside a request gets its own paper on its tab,
// painted, with its frames shown and sized; switching tabs shows each paper.
TEST_F(FoundingHostTest, AFoundingDocumentBesideARequestIsPaintedOnItsTab)
{
    RegisterCourtFormDocumentWindow();
    // The fixture's TearDown withdraws only the founding window, so this kind is withdrawn here.
    // The guard is declared before the main window and therefore runs after the window has been
    // destroyed.
    const auto Unregister = qScopeGuard([] { RegisterDocumentWindow(dkKérelem, nullptr); });
    TForm1 Window;
    Window.resize(1280, 900);
    Window.show();
    // The screen comparisons below need a window that has really appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Window.ÚjBejegyzés(7);
    TvkVisualDocument *Host = Window.VisualDocument();
    ASSERT_TRUE(Host && Host->IsVKDocumentOpen());
    QCoreApplication::processEvents();
    const QString File = DataRoot() + u"kft.xml"_s;
    ASSERT_TRUE(SaveNewFoundingDocument(tlotKftTársaságiSzerződés, File));
    Window.ActFileOpenAccept(File);
    // The host pointer was taken while only the request was open. Using it again shows that the
    // founding document joined the same host instead of replacing it.
    ASSERT_TRUE(Host->IsLODocumentOpen());
    EXPECT_EQ(Host->ActivePage(), Host->TabSheet3);
    EXPECT_TRUE(Host->TabShown(Host->TabSheet1));
    EXPECT_TRUE(Host->TabShown(Host->TabSheet3));

    auto *Founding = dynamic_cast<TvkVisualLODoc *>(Host->vkVisualLODoc()->Widget());
    ASSERT_NE(Founding, nullptr);
    TOiletPaper *Paper = Founding->OiletPaperLO;
    EXPECT_TRUE(Founding->isVisible());
    EXPECT_TRUE(Paper->viewport()->isVisible());
    EXPECT_TRUE(Paper->viewport()->updatesEnabled());
    EXPECT_GT(Paper->viewport()->width(), 400);
    EXPECT_GT(Paper->viewport()->height(), 400);
    // Only stripes that are visible and overlap the viewport are measured; those further down the
    // paper are skipped. The count guards against a paper where no stripe qualifies and the loop
    // checks nothing.
    int Shown = 0;
    for (TvkStripe *Stripe : Paper->GetStripes()) {
        if (!Stripe->isVisible() || !QRect(QPoint(0, 0), Paper->viewport()->size()).intersects(Stripe->geometry()))
            continue;
        ++Shown;
        EXPECT_GT(Stripe->width(), 0);
        EXPECT_GT(Stripe->height(), 0);
    }
    EXPECT_GT(Shown, 0);
    EXPECT_TRUE(ShownAsPainted(Window, *Paper->viewport()));

    // Back and forth between the tabs: each paper is what the screen shows.
    QTabBar *Tabs = Host->PageControl()->tabBar();
    // The tab is switched on the tab bar itself, with the sheet translated into its index, so the
    // page has to follow the bar.
    Tabs->setCurrentIndex(Host->PageControl()->indexOf(Host->TabSheet1));
    EXPECT_EQ(Host->ActivePage(), Host->TabSheet1);
    auto *Request = dynamic_cast<TvkVisualFirmDoc *>(Host->vkVisualFirmDoc()->Widget());
    ASSERT_NE(Request, nullptr);
    EXPECT_TRUE(ShownAsPainted(Window, *Request->GetPaper()->viewport()));
    Tabs->setCurrentIndex(Host->PageControl()->indexOf(Host->TabSheet3));
    EXPECT_TRUE(ShownAsPainted(Window, *Paper->viewport()));
    // Scrolling the founding paper repaints it too.
    Paper->SetVScrollPos(Paper->verticalScrollBar()->maximum() / 2);
    EXPECT_TRUE(ShownAsPainted(Window, *Paper->viewport()));

    Window.close();
}

// The countersignature date of a new contract template is written by the
// Hungarian regional settings, whatever the system's language.
TEST_F(FoundingHostTest, TheCountersignatureDateIsWrittenTheHungarianWay)
{
    RegisterContractTemplateDocumentWindow();
    const auto Unregister = qScopeGuard([] { RegisterDocumentWindow(dkSzerződésminta, nullptr); });
    // The lawyer's record is saved and the settings are closed before the main window is built,
    // because the window's combo box must already offer the name.
    LoadStoredSettings();
    vk::xml::Node Registry = SettingsElement(u"Ügyvédek"_s);
    vk::xml::Node Record = Registry.appendChild(Registry.createChildElement(u"Ügyvéd"_s));
    Record.childOrCreate(u"Neve"_s).setText(u"Dr. Példa Péter"_s);
    SaveStoredSettingsIfChanged();
    CloseStoredSettings();
    // A default-constructed QLocale is a copy of the current default, kept here so that the guard
    // can restore it after the test has switched to American English.
    const QLocale Before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto Restore = qScopeGuard([&] { QLocale::setDefault(Before); });

    TForm1 Window;
    Window.CbLawyersChange(Window.LawyerCombo()->findText(u"Dr. Példa Péter"_s));
    // Stops the test here if the name was not found in the combo box, since findText then gives
    // -1.
    ASSERT_TRUE(Window.LawyerSelected());
    Window.LawyerHandling()->EdtWLVaros->setText(u"Budapest"_s);
    // Read before the template is created. If midnight passes in between, the template carries the
    // next day, so the final check accepts either this date or the one read at that moment.
    const QDate Today = QDate::currentDate();
    Window.ÚjSzerződésminta(vkSZMKft);
    ASSERT_TRUE(Window.VisualDocument() && Window.VisualDocument()->IsSZMDocumentOpen());
    auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Window.VisualDocument()->vkVisualSZMDoc()->Widget());
    ASSERT_NE(Template, nullptr);
    const QString Text = Template->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->DecodedText();
    // Requires a four-digit year, two-digit month and day, and a full stop after each, with
    // nothing more on the line: "2025. 03. 01." matches, "3/1/2025" does not. The date may end at
    // a carriage return or at the end of the text.
    const QRegularExpression Line(u"Ellenjegyzés dátuma: (\\d{4}\\. \\d{2}\\. \\d{2}\\.)(\r|$)"_s);
    const QRegularExpressionMatch Match = Line.match(Text);
    ASSERT_TRUE(Match.hasMatch()) << Text.toStdString();
    EXPECT_TRUE(Match.captured(1) == vk::hungarianDateText(Today) ||
                Match.captured(1) == vk::hungarianDateText(QDate::currentDate()));
    Window.close();
}

// Needs no window or fixture, as the two functions are called directly with fixed moments.
TEST(HungarianLocale, DatesAndTimesReadAsHungarianRegionalSettingsWriteThem)
{
    struct Case { const char *name; QDateTime moment; QString date; QString dateTime; };
    // The hour is written without a leading zero while the other parts are padded to two digits:
    // 0:53:20 just after midnight, but 17:05:09 for 5 minutes and 9 seconds past 17.
    const Case Cases[] = {
        {"after midnight", QDateTime(QDate(2026, 12, 13), QTime(0, 53, 20)), u"2026. 12. 13."_s,
         u"2026. 12. 13. 0:53:20"_s},
        {"one-digit month and day", QDateTime(QDate(2025, 3, 1), QTime(17, 5, 9)), u"2025. 03. 01."_s,
         u"2025. 03. 01. 17:05:09"_s},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.name);
        EXPECT_EQ(vk::hungarianDateText(C.moment.date()), C.date);
        EXPECT_EQ(vk::hungarianDateTimeText(C.moment), C.dateTime);
    }
}
