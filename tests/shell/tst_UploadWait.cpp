// The official PDF of a saved founding document against a stand-in of the
// registry portal on 127.0.0.1.

#include "NetworkTestSupport.h"
#include "ShellTestSupport.h"

#include "framework/model/Cipher.h"
#include "framework/model/UsrMessages.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/UExportDialogs.h"
#include "shell/UMainWindow.h"
#include "shell/UploadWait.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include <mutex>
#include <thread>

using namespace shelltest;

namespace {

// Uploads a saved XML document to a loopback HTTPS server and checks what becomes of the answer.
// The fixture points the endpoint at the fake portal, lets the wait window run for real and
// answers the save dialog from a queue. GenerateLODocumentPDF() returns when the whole run is
// over, so a case sets the reply and the answers first and compares the request, messages, dialogs
// and files afterwards. The remaining cases check the failure texts and the built-in endpoint
// without the fixture.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Starts with the three bytes of the byte-order mark and ends with two line breaks, which must not
// be posted. The accented element name shows whether the text stays UTF-8 on its way.
const QByteArray CDocument = "\xEF\xBB\xBF"
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KftTársaságiSzerződés/>\r\n\r\n";
// The text of the file, trimmed, in UTF-8 without the byte-order mark.
const QByteArray CPosted = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KftTársaságiSzerződés/>";
// The bytes after the second percent sign are not valid UTF-8, so passing the PDF through a text
// conversion would change it. The array ends in a zero byte, hence the "sizeof CPdf - 1" where a
// length is given.
const char CPdf[] = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n%%EOF\n";

// The portal's stand-in: answers its path with the reply a test sets, or
// stalls until released; records what it got.
class FakePortal
{
public:
    struct Reply
    {
        int status = 200;
        std::string body;
        std::string contentType = "application/pdf";
        // Holds the answer back after the request was recorded, so the client has to give up by
        // its own time limit.
        bool silent = false;
    };

    FakePortal()
    {
        fake.server().Post("/api/creationDocument", [this](const httplib::Request &request,
                                                           httplib::Response &response) {
            // A copy taken under the lock: the handler can then wait and answer without holding
            // it. The local name hides the member, which is why the member is read through this->.
            Reply reply;
            {
                std::lock_guard lock(mutex);
                ++requests;
                body = request.body;
                contentType = request.get_header_value("Content-Type");
                reply = this->reply;
            }
            if (reply.silent) {
                while (!fake.released)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            response.status = reply.status;
            // The target has no handler on this server, so a client that followed the redirect
            // would end with 404, not with the 302 the case expects.
            if (reply.status == 302)
                response.set_header("Location", fake.url(QStringLiteral("/alapito.pdf")).toStdString());
            response.set_content(reply.body, reply.contentType.c_str());
        });
        fake.start();
    }

    vktest::FakeHttpsServer fake;
    std::mutex mutex;
    Reply reply;
    int requests = 0;
    std::string body;
    std::string contentType;
};

// A founding-document window that only tells its file.
class FoundingWindow final : public QWidget, public IvkDocumentWindow
{
public:
    explicit FoundingWindow(const QString &File) : FFile(File) {}
    QWidget *Widget() override { return this; }
    bool OpenFile(const QString &) override { return false; }
    bool NewEmptyDocument(int) override { return false; }
    bool CloseDocument() override { return true; }
    bool SaveFile() override { return true; }
    bool SaveFileAs() override { return true; }
    void HandleEvents(bool) override {}
    vk::xml::DocumentPtr XMLDocument() const override { return {}; }
    void StoreCurrentXML() override {}
    // The export case depends on this path: XMLDocument() is empty, so what is uploaded has to
    // come from the file on disk.
    QString Filename() const override { return FFile; }
    void Print() override {}

private:
    QString FFile;
};

class UploadWaitTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Folder = DataRoot() + QStringLiteral("Iratok/");
        QDir().mkpath(Folder);
        Document = Folder + QStringLiteral("alapito.xml");
        WriteFile(Document, CDocument);
        // The portal already listens, as the fixture's members are built before SetUp() runs, so
        // its URL is known here.
        UsePortal(Portal.fake.url(QStringLiteral("/api/creationDocument")));
        // Keeps each request and answers from the front of the queue. An empty queue gives an
        // empty name, which counts as a cancelled dialog.
        vk::setSaveFileHook([this](const vk::SaveFileRequest &request) {
            Requests.push_back(request);
            return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst();
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture and must be gone before the fixture is. The endpoint and
        // the registered exports also outlive a single test unless they are cleared.
        vk::setSaveFileHook(nullptr);
        SetLODocumentPDFEndpoint(QString());
        ClearExports();
        ShellTest::TearDown();
    }
    // The endpoint is kept as Base64, so a plain URL has to be encoded first.
    void UsePortal(const QString &Url) { SetLODocumentPDFEndpoint(Base64EncodeString(Url)); }
    // The wait windows run for real; what they read is kept.
    int Dialogs(QDialog &Dialog)
    {
        auto *wait = dynamic_cast<TfrmUploadWait *>(&Dialog);
        // Any other dialog is turned away without being run, so it cannot wait for a user.
        if (!wait)
            return QDialog::Rejected;
        // Read before exec(), which returns only when the wait is over.
        WaitTexts << wait->lblUploadInProgress->text();
        WaitSizes << wait->size();
        EXPECT_TRUE(wait->lblUploadInProgress->font().bold());
        EXPECT_TRUE(wait->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(wait->windowFlags() & Qt::WindowCloseButtonHint);
        // Running the window itself lets the upload go on while it is shown; its result goes back
        // to the caller unchanged.
        return wait->exec();
    }

    TrustFakes trust;
    FakePortal Portal;
    QString Folder;
    QString Document;
    QList<vk::SaveFileRequest> Requests;
    QStringList SaveAnswers;
    QStringList WaitTexts;
    QList<QSize> WaitSizes;
    // Declared last, so it is destroyed first, while the lists that Dialogs() fills still exist.
    ModalScript Script{[this](QDialog &dialog) { return Dialogs(dialog); }};
};

TEST_F(UploadWaitTest, PdfAnswerIsSavedBesideTheDocumentUnchanged)
{
    Portal.reply.body = std::string(CPdf, sizeof CPdf - 1);
    SaveAnswers << Folder + QStringLiteral("alapito.pdf");
    GenerateLODocumentPDF(Document);

    EXPECT_EQ(WaitTexts, QStringList{QStringLiteral("Feltöltés folyamatban...")});
    EXPECT_EQ(WaitSizes, QList<QSize>{QSize(207, 49)});
    EXPECT_EQ(Portal.requests, 1);
    EXPECT_EQ(QByteArray::fromStdString(Portal.body), CPosted) << "the file as stored, trimmed";
    EXPECT_EQ(Portal.contentType, "application/xml");
    ASSERT_EQ(Requests.size(), 1);
    EXPECT_EQ(Requests[0].title, QStringLiteral("Generált dokumentum mentése..."));
    EXPECT_EQ(Requests[0].filter, QStringLiteral("PDF dokumentum|*.pdf"));
    EXPECT_EQ(Requests[0].defaultSuffix, QStringLiteral("pdf"));
    EXPECT_TRUE(Requests[0].overwritePrompt);
    // The suggested name is the document's own path with the suffix changed: alapito.xml gives
    // alapito.pdf in the same folder.
    EXPECT_EQ(Requests[0].fileName, Folder + QStringLiteral("alapito.pdf"));
    EXPECT_EQ(FileBytes(Folder + QStringLiteral("alapito.pdf")), QByteArray(CPdf, sizeof CPdf - 1));
}

TEST_F(UploadWaitTest, FailedAnswersShowTheirReasonAndSaveNothing)
{
    struct Case
    {
        const char *name;
        FakePortal::Reply reply;
        QString reason;
    };
    const std::string html = "<html><body>Karbantartas</body></html>\r\n";
    // The reason is a word for the status class, the status in brackets and, on a new line, the
    // trimmed body if there is one. 600 has no class word, which leaves two blanks before "(600)".
    // The lone byte E1 must appear as "á", so a body that is not UTF-8 stays readable. The last
    // case shows that the PDF content type alone is not enough.
    const Case cases[] = {
        {"404 with a body", {404, "x", "text/plain"},
         QStringLiteral("A szerver válasza: a kérés nem végrehajtható (404)\r\nx")},
        {"600: no class word", {600, "ismeretlen\r\n", "text/plain"},
         QStringLiteral("A szerver válasza:  (600)\r\nismeretlen")},
        {"302 is not followed", {302, "", "text/plain"}, QStringLiteral("A szerver válasza: átirányítás (302)")},
        {"503", {503, "\xE1ll", "text/plain"}, QStringLiteral("A szerver válasza: belső szerverhiba (503)\r\náll")},
        {"an HTML page with 200", {200, html, "text/html"},
         QStringLiteral("A szerver válasza: nem PDF dokumentum (200)\r\n<html><body>Karbantartas</body></html>")},
        {"200 without a body", {200, "", "application/pdf"}, QStringLiteral("A szerver válasza: nem PDF dokumentum (200)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Portal.reply = c.reply;
        // Assigned, not appended: no save dialog opens in these cases, so the answer of the case
        // before is still in the list.
        SaveAnswers = {Folder + QStringLiteral("alapito.pdf")};
        Messages.expect(S(SShowUploadFailed) + c.reason);
        // The presenter's list grows over the cases, so the new message is counted from here.
        const qsizetype shown = Messages.shown().size();
        GenerateLODocumentPDF(Document);
        EXPECT_EQ(Messages.shown().size(), shown + 1);
        EXPECT_TRUE(Requests.isEmpty()) << "no save dialog";
        EXPECT_FALSE(QFileInfo::exists(Folder + QStringLiteral("alapito.pdf")));
    }
    EXPECT_EQ(WaitTexts.size(), int(std::size(cases)));
}

TEST_F(UploadWaitTest, TransportFailuresEndTheWaitWithTheirReason)
{
    // Its certificate must be refused. It would answer with a proper PDF, so the certificate is
    // the one thing that can fail this case.
    vktest::FakeHttpsServer untrusted(false);
    untrusted.server().Post("/api/creationDocument", [](const httplib::Request &, httplib::Response &response) {
        response.set_content(CPdf, "application/pdf");
    });
    untrusted.start();
    vk::HttpTimeouts shortened;
    // Lets the silent server's case end after about a second without data.
    shortened.lowSpeedSeconds = 1;
    vk::setHttpTimeouts(shortened);
    Portal.reply.silent = true;

    // What failed is said in Hungarian; the transport's own words follow.
    struct Case { const char *name; QString url; QString said; };
    const Case cases[] = {
        {"closed port", QStringLiteral("https://127.0.0.1:%1/api/creationDocument").arg(vktest::ClosedLocalPort()),
         QStringLiteral("Nem sikerült kapcsolódni a szerverhez: a szerver nem érhető el, vagy visszautasította a kapcsolatot.")},
        {"silent server", Portal.fake.url(QStringLiteral("/api/creationDocument")),
         QStringLiteral("A szerver nem válaszolt időben.")},
        {"untrusted certificate", untrusted.url(QStringLiteral("/api/creationDocument")),
         QStringLiteral("Nem sikerült biztonságos kapcsolatot létesíteni a szerverrel: a szerver tanúsítványa nem fogadható el.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UsePortal(c.url);
        SaveAnswers = {Folder + QStringLiteral("alapito.pdf")};
        // Made anew for each case, so its list starts empty. The full text cannot be given in
        // advance because it ends in the transport's own words; the start is compared instead.
        RecordingPresenter recorded;
        GenerateLODocumentPDF(Document);
        ASSERT_EQ(recorded.texts.size(), 1);
        const QString prefix = S(SShowUploadFailed) + c.said + QStringLiteral("\r\nRészletek: ");
        EXPECT_TRUE(recorded.texts[0].startsWith(prefix)) << recorded.texts[0].toStdString();
        // The prefix already ends in "Részletek: ", so a longer text means that a reason really
        // follows it.
        EXPECT_GT(recorded.texts[0].size(), prefix.size()) << "the transport's reason follows";
        EXPECT_TRUE(Requests.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Folder + QStringLiteral("alapito.pdf")));
    }
    // One for each failure: the wait window opened and also ended without any answer from the
    // portal.
    EXPECT_EQ(WaitTexts.size(), 3);
    // The silent request may still be held in its handler, so the server is stopped before the
    // fixture goes.
    Portal.fake.stop();
}

// Every kind of failure before an answer reads in Hungarian, the technical
// reason (when there is one) after it.
TEST(UploadTransportReason, SaysWhatFailedThenTheTechnicalReason)
{
    struct Case { vk::HttpFailure failure; const char16_t *said; };
    const Case cases[] = {
        {vk::HttpFailure::NameNotFound, SUploadNameNotFound},   {vk::HttpFailure::NoConnection, SUploadNoConnection},
        {vk::HttpFailure::TimedOut, SUploadTimedOut},           {vk::HttpFailure::Secure, SUploadNotSecure},
        {vk::HttpFailure::ConnectionLost, SUploadConnectionLost}, {vk::HttpFailure::Other, SUploadTransportError},
    };
    for (const Case &c : cases) {
        const QString said = S(c.said);
        SCOPED_TRACE(said.toStdString());
        // The line break at the end of the technical reason is trimmed; with no reason the
        // "Részletek" line is left out altogether.
        EXPECT_EQ(UploadTransportReason(c.failure, QStringLiteral("Could not resolve host: x\n")),
                  said + QStringLiteral("\r\nRészletek: Could not resolve host: x"));
        EXPECT_EQ(UploadTransportReason(c.failure, QString()), said);
    }
    EXPECT_TRUE(S(SUploadNameNotFound).contains(QStringLiteral("a szerver neve nem található")));
}

TEST_F(UploadWaitTest, UnreadableOrEmptyDocumentPostsNothing)
{
    // A good PDF is ready, so a request sent by mistake would lead on to a save dialog and be
    // noticed.
    Portal.reply.body = CPdf;
    {
        // The fault ends with this block, so the file can be rewritten and read normally below.
        FileFaults faults;
        faults.unreadable << Document;
        Messages.expect(Document + QStringLiteral(" fájl megnyitása sikertelen."));
        GenerateLODocumentPDF(Document);
        EXPECT_EQ(Messages.shown().size(), 1);
    }
    // Nothing is left after trimming, so the upload stops before the wait window. The counts below
    // cover both calls.
    WriteFile(Document, " \r\n\t ");
    GenerateLODocumentPDF(Document);
    EXPECT_EQ(Portal.requests, 0);
    EXPECT_TRUE(WaitTexts.isEmpty());
    EXPECT_TRUE(Requests.isEmpty());
}

TEST_F(UploadWaitTest, FailedWriteAsksAgainAndCancelDiscards)
{
    Portal.reply.body = CPdf;
    const QString locked = Folder + QStringLiteral("zarolt.pdf");
    const QString chosen = Folder + QStringLiteral("masik.pdf");
    WriteFile(locked, "old");
    {
        FileFaults faults;
        faults.unreplaceable << locked;
        // The first answer cannot be written, so after the message the dialog must open again and
        // take the second.
        SaveAnswers << locked << chosen;
        Messages.expect(S(SShowCannotSave));
        GenerateLODocumentPDF(Document);
        EXPECT_EQ(Messages.shown().size(), 1);
    }
    EXPECT_EQ(Requests.size(), 2);
    EXPECT_EQ(FileBytes(locked), "old") << "a failed write leaves the old file whole";
    EXPECT_EQ(FileBytes(chosen), CPdf);

    // Cancelled: the PDF is dropped without a word.
    Requests.clear();
    // The answers are used up, so the hook returns an empty name and the dialog counts as
    // cancelled.
    GenerateLODocumentPDF(Document);
    EXPECT_EQ(Requests.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(Folder + QStringLiteral("alapito.pdf")));
    // One upload for each of the two calls: asking again after the failed write reused the PDF
    // already received.
    EXPECT_EQ(Portal.requests, 2);
}

TEST_F(UploadWaitTest, RegisteredExportUploadsTheOpenFoundingDocumentsFile)
{
    Portal.reply.body = CPdf;
    RegisterLODocumentPDFExport();
    const TExportRegistration *registration = FindExport(ActExportGeneratePDF, dkLétesítőOkirat, 2);
    // Stops the test here if the lookup fails, since the pointer is used right after.
    ASSERT_NE(registration, nullptr);
    ASSERT_TRUE(registration->Run);
    FoundingWindow founding(Document);
    TExportContext context;
    context.Founding = &founding;
    SaveAnswers << Folder + QStringLiteral("alapito.pdf");
    // Calls the export the way a registered one is run, with the founding window as its source of
    // the file name.
    registration->Run(context);
    EXPECT_EQ(Portal.requests, 1);
    EXPECT_EQ(FileBytes(Folder + QStringLiteral("alapito.pdf")), CPdf);
}

TEST(UploadEndpoint, BuiltInPortalIsKeptAsBase64OfAnHttpsUrl)
{
    // No fixture sets a portal here, so this reads the endpoint in force by default; it relies on
    // TearDown() having cleared the one used by earlier cases.
    const QString url = Base64DecodeString(LODocumentPDFEndpoint());
    EXPECT_TRUE(url.startsWith(QStringLiteral("https://"))) << url.toStdString();
    EXPECT_TRUE(url.endsWith(QStringLiteral("/api/creationDocument"))) << url.toStdString();
    // The stored text must differ from the address itself, which a plain URL put there by mistake
    // would not.
    EXPECT_NE(LODocumentPDFEndpoint(), url);
}

} // namespace
