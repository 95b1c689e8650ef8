// The export, online, client and lawyer commands of the main window.

#include "NetworkTestSupport.h"
#include "ShellTestSupport.h"

#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4ClientBaseForm.h"
#include "framework/model/UsrMessages.h"
#include "shell/CszRequest.h"
#include "shell/ClickableLabel.h"
#include "shell/DownloadSaveWarning.h"
#include "shell/DownloadWait.h"
#include "shell/LawyerHandling.h"
#include "shell/StoredSettings.h"
#include "shell/UExportDialogs.h"
#include "shell/UMainWindow.h"
#include "shell/USectionSelector.h"
#include "shell/UVKHost.h"
#include "shell/UVisualDocument.h"
#include "platform/widgets/FileDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>

using namespace shelltest;

namespace {

// Passes no length, so the text must end in a null character.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// A request window that only records what the commands ask of it.
class RequestWindow final : public QWidget, public IvkDocumentWindow
{
public:
    explicit RequestWindow(QWidget *Parent) : QWidget(Parent) {}
    QWidget *Widget() override { return this; }
    bool OpenFile(const QString &) override { return false; }
    bool NewEmptyDocument(int) override { return false; }
    bool CloseDocument() override { return true; }
    bool SaveFile() override { return true; }
    bool SaveFileAs() override { return true; }
    void HandleEvents(bool) override {}
    // Null until one of the two request methods below has filled it.
    vk::xml::DocumentPtr XMLDocument() const override { return FXML; }
    void StoreCurrentXML() override {}
    QString Filename() const override { return FFile; }
    void Print() override {}
    // Both arguments are ignored: the same minimal registration request results whatever type or
    // firm is asked for.
    void NewEmptyRequest(TDocumentType, TFirmTypeID) override
    {
        FXML = vk::xml::Document::parseString(QStringLiteral("<Nyomtatvány><CégbejegyzésiKérelem/></Nyomtatvány>")).document;
    }
    // Reads nothing from disk. It notes the path, installs a fixed change request and reports
    // success, so tests must check the contents of the saved file separately.
    bool OpenAndConvertFile(const QString &Filename) override
    {
        Imported() << Filename;
        FXML = vk::xml::Document::parseString(QStringLiteral("<Nyomtatvány><VáltozásbejegyzésiKérelem/></Nyomtatvány>")).document;
        FFile = Filename;
        return true;
    }
    bool IsRegRequest() const override { return true; }
    void WriteLawyer(const TLawyerData &) override {}

    // Shared by all instances, because the registered factory creates the windows and a test holds
    // no pointer to them. Being static, it outlives each test, so SetUp has to clear it.
    static QStringList &Imported()
    {
        static QStringList files;
        return files;
    }

private:
    vk::xml::DocumentPtr FXML;
    QString FFile;
};

// An export dialog that records what the common road did with it.
struct ExportLog
{
    int Created = 0;
    int Inits = 0;
    int Shown = 0;
    int Generated = 0;
    QString Lawyer;
};

// Writes into a log owned by the test, since the dialog itself is handed over in a unique_ptr and
// may be gone by the time the counts are checked. The log must outlive the dialog.
class FakeExportDialog final : public IvkExportDialog
{
public:
    // Choices is copied here, so changing the test's variable affects only dialogs created
    // afterwards.
    FakeExportDialog(ExportLog &Log, bool Choices) : FLog(Log), FChoices(Choices) {}
    QDialog &Dialog() override { return FDialog; }
    void InitForm() override { ++FLog.Inits; }
    bool ChoicesAvailable() const override { return FChoices; }
    void Generate() override { ++FLog.Generated; }

private:
    ExportLog &FLog;
    bool FChoices;
    QDialog FDialog;
};

// Basis for the command tests: registers the recording request window and routes modal dialogs to
// OnDialog, which a test replaces to choose the answer.
class CommandsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RequestWindow::Imported().clear();
        // A main window in these tests that opens a dkKérelem document gets a RequestWindow, so no
        // real request editor is involved.
        RegisterDocumentWindow(dkKérelem, [](QWidget *Parent) { return std::make_unique<RequestWindow>(Parent); });
    }
    // Undoes the global registrations. The hooks and export callbacks capture locals of the test
    // by reference, so leaving them installed would let a later test call into dead variables.
    void TearDown() override
    {
        RegisterDocumentWindow(dkKérelem, nullptr);
        ClearExports();
        vk::setSaveFileHook(nullptr);
        vk::setOpenFileHook(nullptr);
        ShellTest::TearDown();
    }
    void Lawyers(const QStringList &Names) { StoreLawyers(Names); }

    // Rejects by default, so a dialog that a test did not plan for counts as cancelled.
    std::function<int(QDialog &)> OnDialog = [](QDialog &) { return int(QDialog::Rejected); };
    // Looks OnDialog up through this at each call instead of copying it, so a test can assign a
    // new answer between two commands.
    ModalScript Modal{[this](QDialog &dialog) { return OnDialog(dialog); }};
};

// Runs one export command four times and follows the counters: a dialog without choices, one
// accepted, one rejected, and finally a failed precondition.
TEST_F(CommandsTest, ExportsRunOnlyWithAFactoryAndSkipADialogWithoutChoices)
{
    TForm1 window;
    window.FirmMenuItem(TFirmMenu::Registration, 7)->trigger();
    ASSERT_TRUE(window.VisualDocument() && window.VisualDocument()->vkVisualFirmDoc());
    EXPECT_FALSE(window.Action(ActExportGenerateGt23)->isEnabled()) << "no factory: disabled";

    ExportLog log;
    bool choices = false;
    bool precondition = true;
    TExportRegistration registration;
    // Both callbacks capture by reference, so later changes to precondition and choices take
    // effect without registering again.
    registration.Precondition = [&](const TExportContext &Context) {
        EXPECT_NE(Context.Request, nullptr);
        EXPECT_EQ(Context.Parent, &window);
        return precondition;
    };
    registration.CreateDialog = [&](const TExportContext &Context) {
        ++log.Created;
        log.Lawyer = Context.Lawyer.Name;
        return std::make_unique<FakeExportDialog>(log, choices);
    };
    RegisterExport(ActExportGenerateGt23, dkKérelem, AnyExportForm, registration);
    // The factory was added after the document had been opened, so the action's state has to be
    // worked out anew.
    window.RefreshWindowState();
    ASSERT_TRUE(window.Action(ActExportGenerateGt23)->isEnabled());

    // Nothing to choose: generated at once, never shown.
    OnDialog = [&](QDialog &) { ++log.Shown; return int(QDialog::Accepted); };
    // Generated reaches 1 while Shown stays 0: InitForm has run, but the dialog was skipped
    // because ChoicesAvailable returned false.
    window.Action(ActExportGenerateGt23)->trigger();
    EXPECT_EQ(log.Created, 1);
    EXPECT_EQ(log.Inits, 1);
    EXPECT_EQ(log.Shown, 0);
    EXPECT_EQ(log.Generated, 1);

    // Choices: shown, generated on OK only.
    choices = true;
    window.Action(ActExportGenerateGt23)->trigger();
    EXPECT_EQ(log.Shown, 1);
    EXPECT_EQ(log.Generated, 2);
    // The third run raises Shown to 2 but leaves Generated at 2, because the rejected dialog must
    // not generate.
    OnDialog = [&](QDialog &) { ++log.Shown; return int(QDialog::Rejected); };
    window.Action(ActExportGenerateGt23)->trigger();
    EXPECT_EQ(log.Shown, 2);
    EXPECT_EQ(log.Generated, 2);

    // A failed precondition shows its message and makes no dialog.
    precondition = false;
    Messages.expect(S(SShowNoRepresentativeForExport));
    window.Action(ActExportGenerateGt23)->trigger();
    // Still 3, one for each earlier run: the precondition is asked before CreateDialog, so the
    // fourth run adds nothing.
    EXPECT_EQ(log.Created, 3);
    window.close();
}

// No document is opened here, so even with an export registered the command must stop at the
// message and never reach Run.
TEST_F(CommandsTest, PdfNeedsASavedFoundingDocument)
{
    TForm1 window;
    int runs = 0;
    TExportRegistration registration;
    registration.Run = [&](const TExportContext &) { ++runs; };
    RegisterExport(ActExportGeneratePDF, dkLétesítőOkirat, AnyExportForm, registration);
    Messages.expect(S(SShowSaveBeforePDFUpload));
    // Called directly because a disabled QAction ignores trigger(), which would leave the check
    // inside the handler untested.
    window.ActExportGeneratePDFExecute();
    EXPECT_EQ(runs, 0);
    window.close();
}

TEST_F(CommandsTest, ToolbarListSelectsALawyerAndEnablesWritingIntoTheRequest)
{
    // Stored before the window is built, so that its list can offer them.
    Lawyers({QStringLiteral("Dr. Első"), QStringLiteral("Dr. Második")});
    TForm1 window;
    EXPECT_FALSE(window.LawyerSelected());
    window.FirmMenuItem(TFirmMenu::Registration, 7)->trigger();
    EXPECT_FALSE(window.Action(ActLawyerLoad)->isEnabled());
    EXPECT_FALSE(window.Action(ActOnlineDownload)->isEnabled());
    const int index = window.LawyerCombo()->findText(QStringLiteral("Dr. Második"));
    // findText returns -1 when the name is missing; stopping here keeps that value out of
    // CbLawyersChange.
    ASSERT_GE(index, 0);
    // The handler is called without touching the combo box, so the currentText check below shows
    // that it also brings the list into line with the selection.
    window.CbLawyersChange(index);
    EXPECT_TRUE(window.LawyerSelected());
    EXPECT_EQ(window.LawyerHandling()->LawyerName(), QStringLiteral("Dr. Második"));
    EXPECT_EQ(window.LawyerCombo()->currentText(), QStringLiteral("Dr. Második"));
    EXPECT_TRUE(window.Action(ActLawyerLoad)->isEnabled());
    EXPECT_TRUE(window.Action(ActOnlineDownload)->isEnabled());
    window.close();
}

// Triggers six client commands, notes the class and mode of each dialog that appears, and rejects
// it so that nothing is entered.
TEST_F(CommandsTest, ClientCommandsOpenTheClientDialogsInTheirModes)
{
    TForm1 window;
    struct Seen { bool natural; TvkClientBaseFormMode mode; };
    QList<Seen> seen;
    OnDialog = [&](QDialog &dialog) {
        // Dialogs of other classes are not recorded. The second cast tells the two kinds of form
        // apart: natural is true only for a TvkClientBaseForm.
        if (auto *form = dynamic_cast<TvkClientBaseFormBase *>(&dialog))
            seen.append({dynamic_cast<TvkClientBaseForm *>(form) != nullptr, form->Mode()});
        return int(QDialog::Rejected);
    };
    // The order matters: the first three must open the natural form, the last three the other one,
    // each group as new, edit, delete.
    for (TActionId id : {ActClientsNewTSz, ActClientsEditTsz, ActClientsDeleteTSz, ActClientsNewNTSz,
                         ActClientsEditNTsz, ActClientsDeleteNTSz})
        window.Action(id)->trigger();
    // Must be an ASSERT, since the loop below indexes seen up to 5.
    ASSERT_EQ(seen.size(), 6);
    // The expected modes are read from a real form after calling its setters, so the test does not
    // depend on how the modes are represented.
    TvkClientBaseForm probe;
    probe.SetAddMode();
    const TvkClientBaseFormMode add = probe.Mode();
    probe.SetEditModeChoice();
    const TvkClientBaseFormMode edit = probe.Mode();
    probe.SetDeleteMode();
    const TvkClientBaseFormMode remove = probe.Mode();
    const TvkClientBaseFormMode modes[] = {add, edit, remove, add, edit, remove};
    for (int i = 0; i < 6; ++i) {
        // For example, i = 4 is ActClientsEditNTsz: natural must be false, and modes[4] is edit.
        EXPECT_EQ(seen[i].natural, i < 3) << i;
        EXPECT_EQ(seen[i].mode, modes[i]) << i;
    }
    window.close();
}

TEST_F(CommandsTest, ClientDatabaseIsExportedByteForByte)
{
    TForm1 window;
    // The length 15 covers the whole literal, control bytes included, and the filler brings the
    // total to 3015 bytes. A lone 0xFF is not valid UTF-8, so a detour through text would change
    // the data and fail the comparison.
    const QByteArray database = QByteArray("\x01\x02 enciphered \xFF", 15) + QByteArray(3000, '\x7F');
    WriteFile(ClientDatabasePath(), database);
    QList<vk::SaveFileRequest> asked;
    QString target = DataRoot() + QStringLiteral("kimentve.dat");
    // Stands in for the save dialog and returns target by reference, so the second export below
    // goes to whatever path is set by then.
    vk::setSaveFileHook([&](const vk::SaveFileRequest &Request) {
        asked.append(Request);
        return target;
    });
    window.Action(ActClientsSave)->trigger();
    EXPECT_EQ(FileBytes(target), database);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].fileName, QStringLiteral("Ügyfelek.dat"));
    EXPECT_EQ(asked[0].defaultSuffix, QStringLiteral("dat"));
    EXPECT_EQ(asked[0].filter, QStringLiteral("dat file-ok|*.dat"));

    // The folder does not exist, so the file cannot be created and the command must report it.
    target = DataRoot() + QStringLiteral("nincs/ilyen/mappa.dat");
    Messages.expect(S(SShowCannotSaveReadOnly));
    window.Action(ActClientsSave)->trigger();
    window.close();
}

// Adds a fake online service with canned replies and answers the dialogs of a whole download, so
// that a single trigger runs from the company number to the saved extract.
class OnlineCommandsTest : public CommandsTest
{
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        WriteFile(ExeDir() + QStringLiteral(".VK_HOSTNAME"), Service.fake.host().toLatin1());
        // Comes after the file is written, so that the next lookup finds the fake's host and not a
        // name remembered from before.
        ForgetServerHostName();
        Service.Set("getRovat.php", {200, "<Valasz><RovatCsoport><Rovat><RovatId>1</RovatId><RovatNev>A</RovatNev>"
                                          "</Rovat></RovatCsoport></Valasz>"});
        Service.Set("getArajanlat.php", {200, "<Valasz><Azonosito>X1</Azonosito><Arajanlat>100 Ft</Arajanlat></Valasz>"});
        Service.Set("getextract.php", {200, Extract});
        // Chooses the answer by dialog class. Anything not listed is rejected, which would break
        // off the command.
        OnDialog = [this](QDialog &dialog) {
            if (dynamic_cast<TfrmDownloadSaveWarning *>(&dialog)) {
                ++Warnings;
                return int(QDialog::Accepted);
            }
            // Not answered by the script but run for real, with its own result passed back.
            if (auto *wait = dynamic_cast<TfrmDownloadWait *>(&dialog))
                return wait->exec();
            if (auto *number = dynamic_cast<TFrmCszRequest *>(&dialog)) {
                // The three parts are joined in the request: 01, 09 and 000001 become
                // cg=0109000001.
                number->Edit1->setText(QStringLiteral("01"));
                number->Edit2->setText(QStringLiteral("09"));
                number->Edit3->setText(QStringLiteral("000001"));
                return int(QDialog::Accepted);
            }
            if (dynamic_cast<TfrmSectionSelector *>(&dialog))
                return int(QDialog::Accepted);
            return int(QDialog::Rejected);
        };
        Lawyers({QStringLiteral("Dr. Kő")});
    }

    TrustFakes trust;
    FakeOnlineService Service;
    int Warnings = 0;
    // Accented letters are spelled as UTF-8 bytes, so the reply does not depend on the encoding of
    // the source. A letter that is no hex digit follows each pair and ends the escape.
    const std::string Extract = "<?xml version=\"1.0\"?>\n<C\xC3\xA9gjegyz\xC3\xA9k><Kiadm\xC3\xA1ny/></C\xC3\xA9gjegyz\xC3\xA9k>\n";
};

TEST_F(OnlineCommandsTest, NewChangeRequestSavesTheExtractUnchangedThenImportsIt)
{
    TForm1 window;
    // Enabled although the test has selected no lawyer; the request checked below still carries
    // the stored one.
    ASSERT_TRUE(window.Action(ActOnlineNew)->isEnabled());
    // Handed out one per question. A third question would call takeFirst on an empty list, so
    // exactly two are allowed for.
    QStringList answers{DataRoot() + QStringLiteral("nincs/mappa.xml"), DataRoot() + QStringLiteral("kivonat.xml")};
    vk::setSaveFileHook([&](const vk::SaveFileRequest &) { return answers.takeFirst(); });
    // The price in front of the question comes from the getArajanlat.php reply set up in the
    // fixture.
    Messages.expect(QStringLiteral("100 Ft") + S(SAskAcceptPriceOffer), vk::Yes);
    Messages.expect(S(SShowCannotSave)); // the first folder does not exist: asked again
    window.Action(ActOnlineNew)->trigger();
    EXPECT_EQ(Warnings, 1);
    EXPECT_EQ(FileBytes(DataRoot() + QStringLiteral("kivonat.xml")), QByteArray::fromStdString(Extract));
    // Only the path that could be written is imported, not the failed first one.
    EXPECT_EQ(RequestWindow::Imported(), QStringList{DataRoot() + QStringLiteral("kivonat.xml")});
    // The single entry shows that the second save question did not send the request again. The
    // letter ő travels as the one byte F5, as in ISO 8859-2; UTF-8 would give %C5%91.
    EXPECT_EQ(Service.Bodies("getRovat.php"), std::vector<std::string>{"cg=0109000001&nev=Dr.%20K%F5&ka=77%201"});
    window.close();
}

TEST_F(OnlineCommandsTest, ExtractAsksForTheLawyerAsTypedAndSavesAsXmlDocuments)
{
    TForm1 window;
    // The fields hold what was typed, blanks included; the request carries it so.
    window.LawyerHandling()->EdtName->setText(QStringLiteral(" Dr. Kő "));
    // The blank at the end must reach the server as the final %20. Trimming either field would
    // change the body expected below.
    window.LawyerHandling()->EdtKASZ->setText(QStringLiteral("77 1 "));
    QList<vk::SaveFileRequest> asked;
    vk::setSaveFileHook([&](const vk::SaveFileRequest &request) {
        asked << request;
        return DataRoot() + QStringLiteral("kivonat.xml");
    });
    Messages.expect(QStringLiteral("100 Ft") + S(SAskAcceptPriceOffer), vk::Yes);
    window.Action(ActOnlineDownload)->trigger();
    EXPECT_EQ(Service.Bodies("getRovat.php"),
              std::vector<std::string>{"cg=0109000001&nev=%20Dr.%20K%F5%20&ka=77%201%20"});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].filter, QStringLiteral("XML dokumentumok|*.xml"));
    EXPECT_EQ(asked[0].defaultSuffix, QStringLiteral("xml"));
    EXPECT_TRUE(asked[0].overwritePrompt);
    EXPECT_EQ(FileBytes(DataRoot() + QStringLiteral("kivonat.xml")), QByteArray::fromStdString(Extract));
    window.close();
}

TEST_F(OnlineCommandsTest, CancelledSaveImportsNothing)
{
    TForm1 window;
    // An empty name is how the hook reports a cancelled dialog.
    vk::setSaveFileHook([](const vk::SaveFileRequest &) { return QString(); });
    Messages.expect(QStringLiteral("100 Ft") + S(SAskAcceptPriceOffer), vk::Yes);
    window.Action(ActOnlineNew)->trigger();
    EXPECT_TRUE(RequestWindow::Imported().isEmpty());
    // The offer was accepted and the dialog answered, yet no file name may be left behind for the
    // import to use.
    EXPECT_TRUE(window.OnlineSaveFileName().isEmpty());
    window.close();
}

} // namespace

namespace {

TEST_F(CommandsTest, SaveNoticeLinksToTheUserGuideOnTheWebHost)
{
    // Must exist before the click, so that the address is recorded in opened.
    ShellOpenRecorder opened;
    WriteFile(ExeDir() + QStringLiteral(".VK_HOSTNAME"), "web.example.hu");
    ForgetServerHostName();
    // Built after the host name has been replaced, since the link is expected to contain the new
    // host.
    TfrmDownloadSaveWarning notice;
    EXPECT_TRUE(notice.Label1->text().startsWith(QStringLiteral("Figyelem!\nÚj változásbejegyzési kérelemhez")));
    notice.LinkLabel->Click();
    EXPECT_EQ(opened.opened,
              QStringList{QStringLiteral("https://web.example.hu/download/Cegbizonyitvanyletoltes_v5.doc")});
}

} // namespace
