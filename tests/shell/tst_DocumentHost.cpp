/*
 * Runs the document area, the main window and the lawyer dialog against fake document windows that
 * the area creates through registered factories. A test opens documents by a host call, a menu
 * action or a window message, then reaches the created window through Fake() to read or set its
 * flags. What the fakes did is gathered in one shared log, which outlives the windows and is reset
 * before each fixture test. Questions and warnings are scripted: the expected message and its
 * answer must be queued before the command that raises it, in the order they appear.
 */
#include "ShellTestSupport.h"

#include "app/CourtFormDocumentWindow.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/widgets/UDocumentHost.h"
#include "framework/widgets/Uvk4TabControl.h"

#include "framework/model/UsrMessages.h"
#include "platform/WindowMessage.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/LawyerHandling.h"
#include "shell/MRUfiles.h"
#include "shell/StoredSettings.h"
#include "shell/UDocumentWindow.h"
#include "shell/UPreviewLauncher.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLabel>
#include <QTabBar>
#include <QMouseEvent>
#include <QWidget>

using namespace shelltest;

namespace {

// Turns the UTF-16 message texts of the shell into strings that can be compared with what was
// shown; the text must end in a zero character.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// What the fake windows did, across all of them.
struct FakeLog
{
    // Makes OpenFile throw before it reads anything, so the window holds no document at that
    // moment.
    bool ThrowOnOpen = false;
    // When false, OpenAndConvertFile reports failure and leaves the window's document, name and
    // modified flag as they were.
    bool ConvertSucceeds = true;
    // Counts attempts, so a failed import is included.
    int Imports = 0;
    QStringList Closed; // titles of the documents closed
    QList<bool> PrintTEAOR; // the TEÁOR printing switches handed to a window
};

FakeLog &Log()
{
    // One static object serves every fake window, so a test can still read which documents were
    // closed after their windows are gone.
    static FakeLog log;
    return log;
}

// A document window that keeps the file's XML and asks the real save question.
class FakeWindow final : public QWidget, public IvkDocumentWindow
{
public:
    // The parent is passed on to QWidget, which is why a test can look for leftover fakes among
    // the children of a tab sheet.
    explicit FakeWindow(QWidget *Parent) : QWidget(Parent) {}

    QWidget *Widget() override { return this; }
    bool OpenFile(const QString &Filename) override
    {
        if (Log().ThrowOnOpen)
            throw vk::Exception(QStringLiteral("broken"));
        vk::xml::ParseResult parsed = vk::xml::Document::load(Filename);
        // A file that does not parse leaves the previous document, name and modified flag
        // untouched.
        if (!parsed)
            return false;
        FXML = parsed.document;
        // The name is kept exactly as it was passed in, so a test that reads Filename() sees
        // whether the caller handed over a relative or an absolute path.
        FFile = Filename;
        // A file just opened closes without a question until a test sets the flag itself.
        FModified = false;
        return true;
    }
    // The form is ignored: founding documents and contract templates alike get a ZrtAlapszabály
    // document. Beside a request with Cégforma 09 this leads to the mismatch warning, whichever
    // form was asked for.
    bool NewEmptyDocument(int Form) override
    {
        (void)Form;
        FXML = vk::xml::Document::parseString(QStringLiteral("<LétesítőOkirat><ZrtAlapszabály/></LétesítőOkirat>")).document;
        FFile = QStringLiteral("Új");
        // A new document starts as modified, so closing it asks the save question under the title
        // "Új" unless the caller has cleared the flag.
        FModified = true;
        return true;
    }
    bool CloseDocument() override
    {
        // Yes and No both let the document close, and Yes saves nothing here. Any other answer,
        // such as Cancel, returns false and leaves the window as it was.
        if (FModified) {
            const vk::MessageButton answer = AskSaveChanges(FFile);
            if (answer != vk::Yes && answer != vk::No)
                return false;
        }
        // Logged only once the question is settled, so an empty list shows that no document was
        // given up, not even one that needed no question.
        Log().Closed << FFile;
        return true;
    }
    // Writes no file; clearing the flag is the whole effect, and SaveFileAs shares it.
    bool SaveFile() override
    {
        FModified = false;
        return true;
    }
    bool SaveFileAs() override { return SaveFile(); }
    void HandleEvents(bool) override {}
    vk::xml::DocumentPtr XMLDocument() const override { return FXML; }
    void StoreCurrentXML() override { FModified = false; }
    QString Filename() const override { return FFile; }
    void Print() override {}
    void SetPrintTEAOR(bool PrintTEAOR) override { Log().PrintTEAOR << PrintTEAOR; }
    // Every kind except dtReservation gets a registration request, with Cégforma filled in from
    // FirmTypeID. A reservation leaves the firm type unused, so the tests pass 0 for it.
    void NewEmptyRequest(TDocumentType Kind, TFirmTypeID FirmTypeID) override
    {
        // A name reservation names no company form.
        FXML = vk::xml::Document::parseString(
                   Kind == dtReservation
                       ? QStringLiteral("<Nyomtatvány><NévfoglalásiKérelem/></Nyomtatvány>")
                       : QStringLiteral("<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"%1\"/></Nyomtatvány>")
                             .arg(GetShortFirmIDString(FirmTypeID)))
                   .document;
        FFile = QStringLiteral("Új");
        // Set on purpose even for an untouched request: a test that later finds the flag false
        // knows that the code which created the request cleared it.
        FModified = true;
    }
    bool OpenAndConvertFile(const QString &Filename) override
    {
        // Counted before the failure switch is looked at.
        ++Log().Imports;
        if (!Log().ConvertSucceeds)
            return false;
        // The result is a change request with Cégforma 09, whatever the imported file holds; the
        // file is not read.
        FXML = vk::xml::Document::parseString(QStringLiteral("<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"09\"/></Nyomtatvány>")).document;
        FFile = Filename;
        FModified = true;
        return true;
    }
    bool IsRegRequest() const override { return true; }
    // Both conditions are needed: a reminder that is switched on stays invisible while the request
    // is unmodified.
    bool ShouldShowSaveWarning() override { return FShowingWarning && FModified; }
    // Flips the state instead of setting it, so an odd number of steps from off leaves the
    // reminder on and an even number leaves it off.
    void StepSaveWarningState() override { FShowingWarning = !FShowingWarning; }
    // Only the reminder goes away; the request remains modified, and the next step turns the
    // reminder on again.
    void SaveWarningClicked() override { FShowingWarning = false; }
    // The handler is kept in a public field so that a test can fire the timer by hand instead of
    // waiting for it.
    void SetOnSaveTimer(std::function<void()> Handler) override { OnSaveTimer = std::move(Handler); }
    void WriteLawyer(const TLawyerData &Lawyer) override
    {
        WrittenLawyer = Lawyer.Name;
        FModified = true; // writing changes the document
    }
    QString WrittenLawyer;

    bool FModified = false;
    bool FShowingWarning = false;
    std::function<void()> OnSaveTimer;

private:
    vk::xml::DocumentPtr FXML;
    QString FFile;
};

// Gives null for a null pointer and for a window of another class, so tests that are not sure of
// either check the result before using it.
FakeWindow *Fake(IvkDocumentWindow *Window)
{
    return dynamic_cast<FakeWindow *>(Window);
}

// Gives each test three registered fake window kinds, a sink that records the second document, and
// small XML files written on demand.
class DocumentHostTest : public ShellTest
{
public:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The log is shared by the whole process, so switches and counts left by the previous test
        // must be cleared here.
        Log() = FakeLog();
        // The same fake serves all three kinds; what differs is the document a test opens in it. A
        // test may replace or remove a registration afterwards, but must do so before the window
        // of that kind is created.
        for (TDocumentKind kind : {dkKérelem, dkSzerződésminta, dkLétesítőOkirat})
            RegisterDocumentWindow(kind, [](QWidget *Parent) { return std::make_unique<FakeWindow>(Parent); });
        // Keeps the latest document reported by the area; it becomes null when the founding
        // document closes.
        SetSecondDocumentSink([this](const vk::xml::DocumentPtr &Document) { SecondDocument = Document; });
    }
    void TearDown() override
    {
        for (TDocumentKind kind : {dkKérelem, dkSzerződésminta, dkLétesítőOkirat})
            RegisterDocumentWindow(kind, nullptr);
        // The sink captures this fixture, so it has to be dropped before the fixture is destroyed.
        SetSecondDocumentSink(nullptr);
        // A test may have replaced the file dialog with its own hook, which would otherwise stay
        // in force for the tests that follow.
        vk::setOpenFileHook(nullptr);
        ShellTest::TearDown();
    }
    // Rewrites the file on each call and returns the same path for the same name. Calling
    // Request7() again in an expectation therefore gives the very title under which the file was
    // opened.
    QString Fixture(const QString &Name, const QByteArray &Content)
    {
        const QString path = DataRoot() + Name;
        WriteFile(path, Content);
        return path;
    }
    // Cégforma 09 agrees with KftFounding() and disagrees with ZrtFounding(); the mismatch tests
    // rest on this pairing.
    QString Request7() { return Fixture(QStringLiteral("kft.xml"), "<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"09\"/></Nyomtatvány>"); }
    // Same content as Request7() under another path, so that a command can try to replace one
    // request with another.
    QString Request7b() { return Fixture(QStringLiteral("kft2.xml"), "<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"09\"/></Nyomtatvány>"); }
    QString ZrtFounding() { return Fixture(QStringLiteral("zrt.xml"), "<LétesítőOkirat><ZrtAlapszabály/></LétesítőOkirat>"); }
    QString KftFounding() { return Fixture(QStringLiteral("kftlo.xml"), "<LétesítőOkirat><KftTársaságiSzerződés/></LétesítőOkirat>"); }
    // The root element alone makes the main window treat the file as an extract to import instead
    // of a document to open.
    QString Extract() { return Fixture(QStringLiteral("kivonat.xml"), "<Cégjegyzék/>"); }
    // The missing closing tags make the XML load fail, so OpenFile returns false without throwing.
    QString Damaged() { return Fixture(QStringLiteral("damaged.xml"), "<Nyomtatvány><unclosed"); }
    // Compared as raw bytes, so even a reordering of the recent files counts as a change.
    QByteArray MRUBytes() { return FileBytes(MRUFilePath()); }
    QStringList Recent(TForm1 &Window) { return Window.RecentFiles()->Files(); }

    vk::xml::DocumentPtr SecondDocument;
    // Answers a modal dialog with 0, the value of QDialog::Rejected.
    ModalScript Modal{[](QDialog &) { return 0; }};
};

// The default number makes the record complete; passing an empty one creates a record with a
// missing field.
void AddLawyer(const QString &Name, const QString &KASZ = QStringLiteral("123"))
{
    AddLawyerRecord(Name, KASZ);
}

QString AskSave(const QString &Title)
{
    // The message text carries a "%s" placeholder, which QString::arg would not fill in, so the
    // title is put in by plain replacement.
    return S(SAskSaveChanges).replace(QStringLiteral("%s"), Title);
}

} // namespace

// --- the area itself

TEST_F(DocumentHostTest, MismatchWarnsOnceAndTabsShowOnlyWithTwoDocuments)
{
    TvkVisualDocument host;
    ASSERT_TRUE(host.OpenKérelem(Request7()));
    EXPECT_FALSE(host.TabShown(host.TabSheet1));
    // Queued before the second open, because the forms are compared when the founding document
    // joins the request.
    Messages.expect(S(SShowRequestTemplateFirmTypeDiffer));
    ASSERT_TRUE(host.OpenLO(ZrtFounding()));
    EXPECT_EQ(Messages.shown().size(), 1);
    EXPECT_TRUE(host.IsVKDocumentOpen());
    EXPECT_TRUE(host.IsLODocumentOpen());
    EXPECT_EQ(host.ActivePage(), host.TabSheet3);
    EXPECT_TRUE(host.TabShown(host.TabSheet1));
    EXPECT_TRUE(host.TabShown(host.TabSheet3));
    EXPECT_FALSE(host.TabShown(host.TabSheet2));
    // Compares with the window's own document, so the sink must have been handed that one.
    EXPECT_EQ(SecondDocument, host.vkVisualLODoc()->XMLDocument());

    // The founding document in front closes alone; the request shows without tabs.
    ASSERT_TRUE(host.CloseActiveDocument());
    EXPECT_TRUE(host.IsVKDocumentOpen());
    EXPECT_FALSE(host.IsLODocumentOpen());
    EXPECT_EQ(host.ActivePage(), host.TabSheet1);
    EXPECT_FALSE(host.TabShown(host.TabSheet1));
    EXPECT_EQ(SecondDocument, nullptr);
}

TEST_F(DocumentHostTest, MatchingFormsGiveNoWarning)
{
    TvkVisualDocument host;
    ASSERT_TRUE(host.OpenKérelem(Request7()));
    ASSERT_TRUE(host.OpenLO(KftFounding()));
    EXPECT_TRUE(Messages.shown().isEmpty());
}

// A name reservation has no company form: beside a founding document or a
// contract template of any form, in either order, nothing is compared.
TEST_F(DocumentHostTest, ANameReservationBesideAnotherDocumentGivesNoWarning)
{
    {
        TvkVisualDocument host;
        // A Zrt document beside a request with Cégforma 09 would bring the warning, so silence
        // here comes from the reservation having no form.
        host.OpenEmptyLODocument(tlotZrtAlapszabály);
        host.OpenEmptyVKDocument(dtReservation, 0);
        EXPECT_TRUE(host.IsVKDocumentOpen());
        EXPECT_TRUE(host.IsLODocumentOpen());
    }
    {
        TvkVisualDocument host;
        host.OpenEmptyVKDocument(dtReservation, 0);
        host.OpenEmptySZMDocument(vkSZMKft);
        EXPECT_TRUE(host.IsSZMDocumentOpen());
    }
    // Covers both blocks at once, since the shown messages are collected for the whole test.
    EXPECT_TRUE(Messages.shown().isEmpty());
}

TEST_F(DocumentHostTest, CancelInCloseAllDocumentsClosesNothing)
{
    TvkVisualDocument host;
    ASSERT_TRUE(host.OpenKérelem(Request7()));
    Messages.expect(S(SShowRequestTemplateFirmTypeDiffer));
    host.OpenEmptyLODocument(tlotZrtAlapszabály);
    // Only the new document is modified, so only it is asked about. The request would close
    // without a question, which is why the empty log below matters: it shows that the request was
    // not closed ahead of the Cancel.
    Messages.expect(AskSave(QStringLiteral("Új")), vk::Cancel);
    EXPECT_FALSE(host.CloseAllDocuments());
    EXPECT_TRUE(host.IsVKDocumentOpen());
    EXPECT_TRUE(host.IsLODocumentOpen());
    EXPECT_TRUE(Log().Closed.isEmpty());
}

TEST_F(DocumentHostTest, AWindowThatThrowsWhileOpeningIsFreed)
{
    TvkVisualDocument host;
    Log().ThrowOnOpen = true;
    EXPECT_THROW(host.OpenKérelem(Request7()), vk::Exception);
    EXPECT_FALSE(host.IsVKDocumentOpen());
    // The throw must leave neither an open document nor an orphaned widget under the request's tab
    // sheet.
    EXPECT_TRUE(host.TabSheet1->findChildren<FakeWindow *>().isEmpty());
}

// --- the commands of the main window

TEST_F(DocumentHostTest, CommandsStayDisabledWithoutAWindowOfTheirKind)
{
    for (TDocumentKind kind : {dkKérelem, dkSzerződésminta, dkLétesítőOkirat})
        RegisterDocumentWindow(kind, nullptr);
    TForm1 window;
    for (TActionId id : {ActFileOpen, ActFileNewCégbejegyzés, ActFileImport, ActFileNewSzerződésminta})
        EXPECT_FALSE(window.Action(id)->isEnabled()) << id;
    RegisterDocumentWindow(dkKérelem, [](QWidget *Parent) { return std::make_unique<FakeWindow>(Parent); });
    // The window was built while no kind was registered; the refresh brings the command states up
    // to date with the new registration. Contract templates remain unregistered, so their command
    // is left out of the list below.
    window.RefreshWindowState();
    for (TActionId id : {ActFileOpen, ActFileNewCégbejegyzés, ActFileImport})
        EXPECT_TRUE(window.Action(id)->isEnabled()) << id;
    EXPECT_FALSE(window.Action(ActFileSave)->isEnabled()); // nothing open yet
}

TEST_F(DocumentHostTest, OpeningThrowingWindowLeavesNoAreaAndOneMessage)
{
    TForm1 window;
    Log().ThrowOnOpen = true;
    // The exception must not escape from the command: it ends in this one message, and the area
    // created for the file is gone again.
    Messages.expect(S(SShowFileCorrupt));
    window.ActFileOpenAccept(Request7());
    EXPECT_EQ(window.VisualDocument(), nullptr);
    EXPECT_EQ(Messages.shown().size(), 1);
    EXPECT_TRUE(Recent(window).isEmpty());
}

TEST_F(DocumentHostTest, NewRequestCountsUnmodifiedAndEnablesTheFileCommands)
{
    TForm1 window;
    window.FirmMenuItem(TFirmMenu::Registration, 7)->trigger();
    ASSERT_NE(window.VisualDocument(), nullptr);
    FakeWindow *request = Fake(window.VisualDocument()->vkVisualFirmDoc());
    ASSERT_NE(request, nullptr);
    // The fake marks a new request as modified, so false here means the main window cleared the
    // flag after creating it.
    EXPECT_FALSE(request->FModified);
    EXPECT_TRUE(request->OnSaveTimer != nullptr);
    EXPECT_TRUE(window.Action(ActFileSave)->isEnabled());
    EXPECT_TRUE(window.Action(ActFileClose)->isEnabled());
    // With a request already open, another registration cannot be started.
    EXPECT_FALSE(window.Action(ActFileNewCégbejegyzés)->isEnabled());
    EXPECT_TRUE(window.Action(ActFilePrintAPEH)->isEnabled());
    // No save question is queued, because the untouched request must close silently.
    window.Action(ActFileClose)->trigger();
    EXPECT_EQ(window.VisualDocument(), nullptr);
    EXPECT_FALSE(window.Action(ActFileSave)->isEnabled());
}

TEST_F(DocumentHostTest, CancelAtTheSaveQuestionOpensNothing)
{
    // Each command would replace the open request, so all must stop at the same question and leave
    // the same state behind.
    struct Case { const char *name; std::function<void(TForm1 &, DocumentHostTest &)> command; };
    const Case cases[] = {
        {"new registration", [](TForm1 &w, DocumentHostTest &) { w.ÚjBejegyzés(4); }},
        {"open", [](TForm1 &w, DocumentHostTest &t) { w.ActFileOpenAccept(t.Request7b()); }},
        {"open through the dialog", [](TForm1 &w, DocumentHostTest &t) {
             // The file is written before the hook is set, and the hook then returns its path in
             // place of a choice in the dialog.
             const QString file = t.Request7b();
             vk::setOpenFileHook([file](const vk::OpenFileRequest &) { return file; });
             w.Action(ActFileOpen)->trigger();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TForm1 window;
        window.ActFileOpenAccept(Request7());
        // Read after the first file has been opened, so that only the cancelled command could make
        // a difference.
        const QByteArray mruBefore = MRUBytes();
        FakeWindow *request = Fake(window.VisualDocument()->vkVisualFirmDoc());
        request->FModified = true;
        Messages.expect(AskSave(Request7()), vk::Cancel);
        c.command(window, *this);
        ASSERT_NE(window.VisualDocument(), nullptr);
        // Compares the window object itself; a reopened request with equal content would fail.
        EXPECT_EQ(Fake(window.VisualDocument()->vkVisualFirmDoc()), request);
        EXPECT_TRUE(request->FModified);
        EXPECT_EQ(MRUBytes(), mruBefore);
        // The request is still modified, so closing asks again. No ends this case and lets the
        // next one start with a new window.
        Messages.expect(AskSave(Request7()), vk::No);
        window.close();
        EXPECT_EQ(window.VisualDocument(), nullptr);
    }
}

TEST_F(DocumentHostTest, DamagedFileBesideAFoundingDocumentIsNotRecent)
{
    TForm1 window;
    window.ActFileOpenAccept(KftFounding());
    ASSERT_EQ(Recent(window), QStringList{KftFounding()});
    Messages.expect(S(SShowFileCorrupt));
    window.ActFileOpenAccept(Damaged());
    // The failed open must neither add the damaged file to the list nor take down the area, since
    // the founding document is still in it.
    EXPECT_EQ(Recent(window), QStringList{KftFounding()});
    EXPECT_TRUE(window.VisualDocument()->IsLODocumentOpen());
}

TEST_F(DocumentHostTest, ExtractIsImportedAndTopsTheRecentFiles)
{
    TForm1 window;
    window.ActFileOpenAccept(Request7());
    FakeWindow *request = Fake(window.VisualDocument()->vkVisualFirmDoc());
    request->FModified = true;
    // The order matters: the import is announced first, and only then is the old request asked
    // about.
    Messages.expect(S(SShowExtractWillBeImported));
    Messages.expect(AskSave(Request7()), vk::No);
    window.ActFileOpenAccept(Extract());
    EXPECT_EQ(Log().Imports, 1);
    ASSERT_NE(window.VisualDocument()->vkVisualFirmDoc(), nullptr);
    EXPECT_TRUE(Fake(window.VisualDocument()->vkVisualFirmDoc())->FModified); // an import asks to be saved
    // The latest file comes first, so the extract pushes the earlier request down to second place.
    EXPECT_EQ(Recent(window).value(0), Extract());
    EXPECT_EQ(Recent(window).value(1), Request7());
}

TEST_F(DocumentHostTest, FailedImportLeavesNoAreaAndNoRecentFile)
{
    TForm1 window;
    Log().ConvertSucceeds = false;
    Messages.expect(S(SShowExtractWillBeImported));
    window.ActFileOpenAccept(Extract());
    EXPECT_EQ(window.VisualDocument(), nullptr);
    EXPECT_TRUE(Recent(window).isEmpty());
}

TEST_F(DocumentHostTest, CommandLineMessageAndRecentClickOpenAsFileOpen)
{
    {
        TForm1 window(ZrtFounding());
        // The path was handed to the constructor; the message is what opens it, sent here
        // directly.
        vk::sendWindowMessage(&window, WM_OPEN_COMMAND_LINE_FILE);
        ASSERT_NE(window.VisualDocument(), nullptr);
        EXPECT_TRUE(window.VisualDocument()->IsLODocumentOpen());
        EXPECT_EQ(Recent(window).value(0), ZrtFounding());
        window.close();
    }
    TForm1 window;
    // Calls the click handler with a path, as a choice from the recent files would.
    window.RecentFiles()->OnClick(nullptr, Request7());
    ASSERT_NE(window.VisualDocument(), nullptr);
    EXPECT_TRUE(window.VisualDocument()->IsVKDocumentOpen());
    EXPECT_EQ(Recent(window).value(0), Request7());
    EXPECT_EQ(Recent(window).value(1), ZrtFounding()); // kept in "VendrikMRU.ini"
}

// Started in one folder with a path relative to it, the program names the
// document by its whole path: its Save As dialog and the recent files then
// point into the document's own folder, wherever the program goes on working.
TEST_F(DocumentHostTest, ARelativeCommandLinePathNamesTheDocumentsOwnFolder)
{
    QDir().mkpath(DataRoot() + QStringLiteral("Iratok"));
    const QString document = DataRoot() + QStringLiteral("Iratok/zrt.xml");
    QFile::copy(ZrtFounding(), document);
    const QString started = QDir::currentPath();
    // ASSERT macros return from the test early, so the working folder is restored by a guard and
    // not by a last statement.
    const auto back = qScopeGuard([&] { QDir::setCurrent(started); });
    // Must come before the window is built, so that the relative path refers to this folder.
    ASSERT_TRUE(QDir::setCurrent(DataRoot()));
    TForm1 window(QStringLiteral("Iratok/zrt.xml"));
    vk::sendWindowMessage(&window, WM_OPEN_COMMAND_LINE_FILE);
    ASSERT_NE(window.VisualDocument(), nullptr);
    ASSERT_TRUE(window.VisualDocument()->IsLODocumentOpen());
    const QString named = window.VisualDocument()->vkVisualLODoc()->Filename();
    EXPECT_TRUE(QFileInfo(named).isAbsolute()) << named.toStdString();
    // Canonical paths are compared because the same file may be reached through a symbolic link,
    // where the plain strings would differ.
    EXPECT_EQ(QFileInfo(named).canonicalFilePath(), QFileInfo(document).canonicalFilePath());
    EXPECT_EQ(QFileInfo(Recent(window).value(0)).canonicalFilePath(), QFileInfo(document).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(Recent(window).value(0)).isAbsolute());
    window.close();
}

TEST_F(DocumentHostTest, ClosingTheWindowStopsAtTheSecondCancel)
{
    TForm1 window;
    window.ActFileOpenAccept(Request7());
    Messages.expect(S(SShowRequestTemplateFirmTypeDiffer));
    window.ActFileOpenAccept(ZrtFounding());
    Fake(window.VisualDocument()->vkVisualFirmDoc())->FModified = true;
    Fake(window.VisualDocument()->vkVisualLODoc())->FModified = true;
    // The founding document is in front: it is asked first.
    Messages.expect(AskSave(ZrtFounding()), vk::No);
    // The No before it has already closed the founding document, so this Cancel keeps only the
    // request open. Nothing is restored.
    Messages.expect(AskSave(Request7()), vk::Cancel);
    EXPECT_FALSE(window.close());
    ASSERT_NE(window.VisualDocument(), nullptr);
    EXPECT_TRUE(window.VisualDocument()->IsVKDocumentOpen());
    EXPECT_FALSE(window.VisualDocument()->IsLODocumentOpen());
    // The refused close left the request modified, so a second attempt raises the same question.
    Messages.expect(AskSave(Request7()), vk::No);
    EXPECT_TRUE(window.close());
}

TEST_F(DocumentHostTest, SaveReminderShowsForAModifiedRequestAndHidesOnClick)
{
    TForm1 window;
    window.show();
    window.ActFileOpenAccept(Request7());
    FakeWindow *request = Fake(window.VisualDocument()->vkVisualFirmDoc());
    ASSERT_TRUE(request->OnSaveTimer != nullptr);
    request->OnSaveTimer(); // the reminder period starts on an unmodified request
    EXPECT_TRUE(window.SaveReminderBanner()->isHidden());
    // With one step per tick the reminder is on after the first tick but hidden, since nothing is
    // modified. This second tick turns it off, and the third turns it on again, now for a modified
    // request.
    request->OnSaveTimer();
    request->FModified = true;
    request->OnSaveTimer();
    EXPECT_FALSE(window.SaveReminderBanner()->isHidden());
    EXPECT_EQ(window.SaveReminderBanner()->text(), S(SSaveReminder));
    // The banner reacts to the release of the button, so no press event is sent first.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.SaveReminderBanner(), &release);
    EXPECT_TRUE(window.SaveReminderBanner()->isHidden());
    // Clicking the reminder away did not save anything, so the question still comes.
    Messages.expect(AskSave(Request7()), vk::No);
    window.close();
}

TEST_F(DocumentHostTest, NewRegistrationWithALawyerHoldsTheLawyerUnmodified)
{
    LoadStoredSettings();
    AddLawyer(QStringLiteral("Dr. Kovács Anna"));
    SaveStoredSettingsIfChanged(); // the window loads the settings file itself
    CloseStoredSettings();
    TForm1 window;
    ASSERT_TRUE(window.LawyerSelected()); // the only lawyer is chosen at start
    window.FirmMenuItem(TFirmMenu::Registration, 7)->trigger();
    FakeWindow *request = Fake(window.VisualDocument()->vkVisualFirmDoc());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->WrittenLawyer, QStringLiteral("Dr. Kovács Anna"));
    // Writing the lawyer sets the modified flag, so it must have been cleared after the lawyer was
    // written and not before.
    EXPECT_FALSE(request->FModified);
    window.close();
}

// Needs no window or settings, only two text functions. The comparison respects case: the two "Dr.
// Kiss" entries become (1) and (2), while "dr. kiss" is unique and gets no number.
TEST(LawyerRegistry, EqualNamesAreNumberedInRegistryOrder)
{
    const QStringList names{QStringLiteral("Dr. Kiss"), QStringLiteral("dr. kiss"), QStringLiteral("Dr. Kiss"),
                            QStringLiteral("Nagy")};
    EXPECT_EQ(LawyerComboTexts(names),
              (QStringList{QStringLiteral("Dr. Kiss (1)"), QStringLiteral("dr. kiss"), QStringLiteral("Dr. Kiss (2)"),
                           QStringLiteral("Nagy")}));
    // Only the tilde and circumflex letters are exchanged, with their case kept; ö and ü are
    // proper letters already and pass through.
    EXPECT_EQ(FixHungarianLookAlikes(QStringLiteral("õ Õ û Û ö ü")), QStringLiteral("ő Ő ű Ű ö ü"));
}

TEST_F(DocumentHostTest, OneLawyerIsSelectedAtStartOfTwoNone)
{
    struct Case { QStringList names; bool selected; };
    // One stored name gives a selection and an enabled online command; two names leave the choice
    // to the user, with both listed but none selected.
    const Case cases[] = {{{QStringLiteral("Egy")}, true}, {{QStringLiteral("Egy"), QStringLiteral("Kettő")}, false}};
    for (const Case &c : cases) {
        // Without this the lawyer stored by the first case would be counted in the second.
        ResetFolders();
        LoadStoredSettings();
        for (const QString &name : c.names)
            AddLawyer(name);
        SaveStoredSettingsIfChanged();
        CloseStoredSettings();
        TForm1 window;
        EXPECT_EQ(window.LawyerSelected(), c.selected) << c.names.size();
        EXPECT_EQ(window.LawyerCombo()->count(), c.names.size());
        EXPECT_EQ(window.Action(ActOnlineNew)->isEnabled(), c.selected); // no request open, a lawyer selected
        window.close();
    }
}

TEST_F(DocumentHostTest, PastingFixesTheLookAlikeLetters)
{
    LoadStoredSettings();
    TFrmLawyerHandling dialog;
    dialog.SetMode(fmAdd);
    // Holds a lower case õ and an upper case Û, so both letters and both cases pass through the
    // paste button.
    QApplication::clipboard()->setText(QStringLiteral("Dr. Kõrösi Ûrsula"));
    dialog.spbName->click();
    EXPECT_EQ(dialog.EdtName->text(), QStringLiteral("Dr. Kőrösi Űrsula"));
    dialog.EdtKASZ->setText(QStringLiteral("õ")); // typed text stays as it is
    EXPECT_EQ(dialog.EdtKASZ->text(), QStringLiteral("õ"));
}

TEST_F(DocumentHostTest, PasteButtonsInsertAtTheCursor)
{
    LoadStoredSettings();
    TFrmLawyerHandling dialog;
    dialog.SetMode(fmAdd);
    struct Case
    {
        const char *name;
        QLineEdit *edit;
        QToolButton *button;
        int cursor, selected; // the selection runs from the cursor
        QString typed, clipboard, want;
    };
    // In the first case the text goes in after "Dr. ", at position 4. In the last one the
    // selection covers positions 2 to 4, the "xxx", so "12" + "345" + "67" gives "1234567".
    const Case cases[] = {
        {"name, cursor in the middle", dialog.EdtName, dialog.spbName, 4, 0, QStringLiteral("Dr. Anna"), QStringLiteral("Kõvári "),
         QStringLiteral("Dr. Kővári Anna")},
        {"name, cursor at the start", dialog.EdtName, dialog.spbName, 0, 0, QStringLiteral("Anna"), QStringLiteral("Dr. "), QStringLiteral("Dr. Anna")},
        {"chamber number over a selection", dialog.EdtKASZ, dialog.spbNyilvSzam, 2, 3, QStringLiteral("12xxx67"), QStringLiteral("345"),
         QStringLiteral("1234567")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.edit->setText(c.typed);
        c.edit->setSelection(c.cursor, c.selected);
        // Setting the cursor drops a selection, so it is done only when there is none; otherwise
        // the paste would insert instead of replacing.
        if (c.selected == 0)
            c.edit->setCursorPosition(c.cursor);
        QApplication::clipboard()->setText(c.clipboard);
        c.button->click();
        EXPECT_EQ(c.edit->text(), c.want);
        // Since everything is selected afterwards, a further paste would replace the whole text.
        // Each case therefore sets its own text and position first.
        EXPECT_EQ(c.edit->selectedText(), c.want); // the whole text is selected after a paste
    }
}

TEST_F(DocumentHostTest, DeletingARecordWithAMissingFieldIsRefused)
{
    LoadStoredSettings();
    // The empty number is what makes this record incomplete.
    AddLawyer(QStringLiteral("Hiányos"), QString());
    AddLawyer(QStringLiteral("Teljes"));
    TFrmLawyerHandling dialog;
    dialog.SetMode(fmDelete);
    dialog.RefreshCbLawyers();
    dialog.CbLawyers->setCurrentIndex(dialog.CbLawyers->findText(QStringLiteral("Hiányos")));
    dialog.CbLawyersChange();
    Messages.expect(QStringLiteral("Az adatok mentéséhez töltse ki a hiányzó adatokat!"));
    // Finishing the dialog is where the record is checked and the deletion carried out. The
    // missing field brings a message instead of the question, and both records remain.
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(dialog.CbLawyers->count(), 2);

    // A complete record is deleted after the question.
    dialog.CbLawyers->setCurrentIndex(dialog.CbLawyers->findText(QStringLiteral("Teljes")));
    dialog.CbLawyersChange();
    Messages.expect(QStringLiteral("Biztos benne, hogy törli a jogi képviselőt az adatbázisból?"), vk::Yes);
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(dialog.CbLawyers->count(), 1);
}

TEST_F(DocumentHostTest, PreviewCommandIsOffWhileAPreviewRuns)
{
    // Records what the shell is asked to open, so the test can count it.
    ShellOpenRecorder opened;
    TForm1 window;
    window.FirmMenuItem(TFirmMenu::Registration, 7)->trigger();
    ASSERT_NE(window.VisualDocument(), nullptr);
    EXPECT_TRUE(window.Action(ActFileWebPreview)->isEnabled());
    TPreviewLauncher *launcher = window.PreviewLauncher();
    ASSERT_NE(launcher, nullptr);
    // A small limit lets the preview end by itself during the wait below.
    launcher->SetTimeLimit(20);
    launcher->PreviewDocument(*window.VisualDocument()->vkVisualFirmDoc()->XMLDocument(), QStringLiteral("Stylesheet"));
    EXPECT_EQ(opened.opened.size(), 1);
    EXPECT_FALSE(window.Action(ActFileWebPreview)->isEnabled());
    QElapsedTimer waited;
    waited.start();
    // The launcher becomes available only if events are handled while waiting. The bound of 5000
    // milliseconds turns a preview that does not end into a failed check instead of a hang.
    while (!launcher->Available() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    EXPECT_TRUE(window.Action(ActFileWebPreview)->isEnabled());
    window.close();
}

// --- what the second document asks of the area

TEST_F(DocumentHostTest, ActivitiesOfTheOpenRegistrationRequestReachTheSecondDocument)
{
    // Replaces the fake for requests, because the activities are read from the sections of an
    // actual court form.
    RegisterDocumentWindow(dkKérelem, [](QWidget *Parent) { return std::make_unique<TCourtFormDocumentWindow>(Parent); });
    TvkVisualDocument host;
    // A widget inside a tab sheet must find its area through its parents; a null widget gives
    // null.
    QWidget *inner = new QWidget(host.TabSheet2);
    EXPECT_EQ(FindDocumentHost(inner), &host);
    EXPECT_EQ(FindDocumentHost(nullptr), nullptr);
    EXPECT_FALSE(host.HasRequestActivities()); // no request open

    host.OpenEmptyVKDocument(dtRegistration, TFirmTypeID(7));
    auto *window = dynamic_cast<TCourtFormDocumentWindow *>(host.vkVisualFirmDoc());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->CégbejegyzésiKérelem(), nullptr);
    Uvk4XMLGenerator::TRovat_09 *section = window->CégbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_09;
    section->Alrovat1->TEÁOR25->GetXMLNode().setText(QStringLiteral("6920"));
    // The surrounding spaces are there to show that the name is trimmed on its way into the list.
    section->Alrovat1->TevékenységiKörMegnevezés->GetXMLNode().setText(QStringLiteral(" Számviteli tevékenység "));
    ASSERT_TRUE(host.HasRequestActivities());
    TTevékenységiKörList list;
    host.AddRequestActivities(list);
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first().TEÁOR, QStringLiteral("6920"));
    EXPECT_EQ(list.first().Megnevezés, QStringLiteral("Számviteli tevékenység"));
    EXPECT_EQ(host.FoundingDocument(), nullptr);

    // A change request has no activity section to copy from.
    Messages.expect(AskSave(QStringLiteral("Új cégbejegyzési kérelem")), vk::No);
    ASSERT_TRUE(host.CloseVKDocument());
    // Same firm type as before, so only the kind of request accounts for the missing activities.
    host.OpenEmptyVKDocument(dtChange, TFirmTypeID(7));
    ASSERT_TRUE(host.IsVKDocumentOpen());
    EXPECT_FALSE(host.HasRequestActivities());
    TTevékenységiKörList none;
    host.AddRequestActivities(none);
    EXPECT_TRUE(none.isEmpty());
}

// The document area's tabs are named as they always were, the request's
// first, and are as wide as their captions need.
TEST_F(DocumentHostTest, DocumentTabsShowTheirCaptionsWhole)
{
    TvkVisualDocument area;
    area.resize(1000, 700);
    area.show();
    QTabBar *bar = area.PageControl()->tabBar();
    // Expects exactly two visible documents and takes the caption of the second. A failed ASSERT
    // in here leaves only this function, not the test.
    const auto check = [&](const QString &Second) {
        ASSERT_EQ(bar->count(), 2);
        EXPECT_EQ(bar->tabText(0), QStringLiteral("Kérelem"));
        EXPECT_EQ(bar->tabText(1), Second);
        for (int i = 0; i < bar->count(); ++i) {
            SCOPED_TRACE(bar->tabText(i).toStdString());
            const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            // The tab needs a little more than the bare text width, or the caption would be cut
            // short.
            EXPECT_GE(bar->tabRect(i).width(), needed + 8);
        }
    };
    // The founding document is opened before the request, so the request's first place cannot come
    // from the order of opening.
    ASSERT_TRUE(area.OpenLO(KftFounding()));
    ASSERT_TRUE(area.OpenKérelem(Request7()));
    check(QStringLiteral("Alapító okirat"));
    ASSERT_TRUE(area.CloseLODocument());
    // The template names no form that matches Cégforma 09, so the comparison with the request
    // warns here as well.
    Messages.expect(S(SShowRequestTemplateFirmTypeDiffer));
    ASSERT_TRUE(area.OpenSZM(Fixture(QStringLiteral("minta.xml"), "<SzerződésMinta><ÁltalánosAdatok/></SzerződésMinta>")));
    check(QStringLiteral("Szerződésminta"));
}

// The TEÁOR printing switch is handed to an open template as soon as it is
// clicked, not only when the next template opens.
TEST_F(DocumentHostTest, TheTEAORSwitchReachesTheOpenTemplateAtOnce)
{
    TForm1 window;
    window.ActFileOpenAccept(Fixture(QStringLiteral("minta.xml"), "<SzerződésMinta><ÁltalánosAdatok/></SzerződésMinta>"));
    ASSERT_NE(window.VisualDocument(), nullptr);
    ASSERT_NE(Fake(window.VisualDocument()->vkVisualSZMDoc()), nullptr);
    // Opening hands over the stored setting (off).
    EXPECT_FALSE(Log().PrintTEAOR.isEmpty());
    EXPECT_FALSE(Log().PrintTEAOR.contains(true));
    // The switch starts off, so the first click must hand over true and the second false.
    for (bool ticked : {true, false}) {
        // Cleared before each click, so the list compared below shows exactly one call, made by
        // that click.
        Log().PrintTEAOR.clear();
        window.MenuItem(miTEÁORnyomtatásaszerőzdésmintára)->trigger();
        EXPECT_EQ(window.MenuItem(miTEÁORnyomtatásaszerőzdésmintára)->isChecked(), ticked);
        EXPECT_EQ(Log().PrintTEAOR, QList<bool>{ticked});
    }
}
