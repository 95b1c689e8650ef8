/*
 * Plays the browser against the web preview and checks what it is handed. A launcher puts a
 * document and a stylesheet resource on a local HTTP server and asks the shell opener to show the
 * address; the fixture records that address and the tests fetch from its port. An item is given
 * out once, and the preview ends when its items are fetched or its time limit passes. That end
 * reaches the launcher's state through the GUI thread's events, so a test fetches first and then
 * pumps events with WaitFor.
 */
#include "ShellTestSupport.h"

#include "app/CourtFormDocumentWindow.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/Uvk4Document.h"
#include "platform/Resources.h"
#include "shell/UContentObject.h"
#include "shell/UPreviewLauncher.h"
#include "shell/UPreviewServer.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include <QAction>
#include <QScopeGuard>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <httplib.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace shelltest;

namespace {

// The relative href makes a browser ask the same server for /Stylesheet, the path the tests fetch.
// The accented names and text let an encoding mistake show up when bytes are compared.
const QString CDocument = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<?xml-stylesheet type=\"text/xsl\" href=\"Stylesheet\"?>\n"
    "<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"09\"><Név>Árvíztűrő Kft.</Név></CégbejegyzésiKérelem></Nyomtatvány>");

vk::xml::DocumentPtr SmallDocument()
{
    return vk::xml::Document::parseString(CDocument).document;
}

// Runs the GUI thread's events until Done holds or five seconds pass.
bool WaitFor(const std::function<bool()> &Done)
{
    QElapsedTimer timer;
    timer.start();
    // processEvents returns at once when nothing is pending, so the short sleep keeps this loop
    // from spinning at full load.
    while (!Done() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    // Asked once more, so a condition that came true during the last round still counts. Done must
    // therefore bear being called repeatedly.
    return Done();
}

// With port 4321 the address has 22 characters and the prefix 17, so mid takes 22 - 17 - 1 = 4 of
// them and leaves out the closing slash. An address of another shape gives -1, and one without a
// valid number gives 0, so callers check for a positive port.
int PortOf(const QString &Url)
{
    const QString prefix = QStringLiteral("http://localhost:");
    if (!Url.startsWith(prefix) || !Url.endsWith(QLatin1Char('/')))
        return -1;
    return Url.mid(prefix.size(), Url.size() - prefix.size() - 1).toInt();
}

// A status of 0 means that no HTTP answer came at all, for instance because nobody listens; a
// refusal by a running server carries its own status.
struct Fetched
{
    int status = 0;
    std::string type;
    std::string body;
};

// Blocks the calling thread and pumps no events. Called from a test body it holds up the GUI
// thread, so an answer can come only from a server that works without that thread's event loop.
Fetched Get(int Port, const char *Path)
{
    httplib::Client client("127.0.0.1", Port);
    client.set_connection_timeout(2, 0);
    client.set_read_timeout(5, 0);
    Fetched fetched;
    if (auto answer = client.Get(Path)) {
        fetched.status = answer->status;
        fetched.type = answer->get_header_value("Content-Type");
        fetched.body = answer->body;
    }
    return fetched;
}

// A socket on 127.0.0.1 at a port the system picks; listening or merely bound.
int BoundSocket(bool Listen, int &Port)
{
    // The caller owns the returned descriptor and has to close it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    // The order matters: getsockname can tell the chosen port only after bind, and it overwrites
    // the zero in address. A failed step is recorded as a test failure but does not stop the
    // caller, who then gets port 0.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || (Listen && ::listen(fd, 5) != 0) || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        ADD_FAILURE() << "no socket";
    Port = ntohs(address.sin_port);
    return fd;
}

// Ports someone else listens on.
class TakenPorts
{
public:
    // The sockets stay open as long as the object lives, which is what keeps the ports occupied.
    // Ports and m_sockets run in step, one entry each per socket.
    explicit TakenPorts(int Count)
    {
        for (int i = 0; i < Count; ++i) {
            int port = 0;
            m_sockets.push_back(BoundSocket(true, port));
            Ports.push_back(port);
        }
    }
    ~TakenPorts()
    {
        for (int fd : m_sockets)
            ::close(fd);
    }
    std::vector<int> Ports;

private:
    std::vector<int> m_sockets;
};

// A port nobody listens on (as far as one can know).
int FreePort()
{
    // The socket was bound but took no connection, so nothing lingers after the close and the port
    // can be bound again straight away.
    int port = 0;
    ::close(BoundSocket(false, port));
    return port;
}

// Opened is declared before Launcher and so outlives it. AvailableChanges logs the launcher's
// state at each notification, which lets a test check the order of the changes and not just the
// last state.
class PreviewTest : public ShellTest
{
protected:
    ShellOpenRecorder Opened;
    TPreviewLauncher Launcher;
    QList<bool> AvailableChanges;

    void SetUp() override
    {
        ShellTest::SetUp();
        Launcher.OnAvailableChanged = [this](TPreviewLauncher *Sender) { AvailableChanges << Sender->Available(); };
    }
    // Gives the port of the latest recorded address, or -1 when none was recorded. A preview that
    // is refused adds no address, so the port of the earlier one comes back.
    int StartPreview(const vk::xml::Document &Document, const QString &Resource = QStringLiteral("Stylesheet"))
    {
        Launcher.PreviewDocument(Document, Resource);
        return Opened.opened.isEmpty() ? -1 : PortOf(Opened.opened.last());
    }
};

} // namespace

TEST(ContentObject, TakesTheWholeStreamAndInflatesNamedResources)
{
    QByteArray bytes("abcdef");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    buffer.seek(4); // copied from the start whatever the position
    const TContentObject item = TContentObject::CreateFromStream(QStringLiteral("/"), QStringLiteral("text/xml"),
                                                                 QStringLiteral("utf-8"), buffer);
    EXPECT_EQ(item.ContentStream, bytes);
    EXPECT_EQ(item.ContentType, QStringLiteral("text/xml"));

    // The name is in lower case here, "Stylesheet" in the launcher tests and "STYLESHEET" where
    // the bytes are compared, so the lookup has to ignore case.
    const TContentObject sheet = TContentObject::CreateFromZResource(
        QStringLiteral("/Stylesheet"), QStringLiteral("text/xsl"), QStringLiteral("utf-8"), QStringLiteral("stylesheet"));
    EXPECT_TRUE(sheet.ContentStream.contains("xsl:stylesheet"));
    EXPECT_THROW(TContentObject::CreateFromZResource(QStringLiteral("/x"), QStringLiteral("text/xsl"),
                                                     QStringLiteral("utf-8"), QStringLiteral("NoSuchSheet")),
                 EResourceNotFound);
}

// "a" and "/a" count as the same path, so the second one is refused. A missing resource is
// reported as false here, whereas CreateFromZResource throws for it.
TEST(PreviewServer, PathsAreTakenOnceAndAnEmptyServerIsFinishedAtOnce)
{
    TPreviewServer server;
    EXPECT_TRUE(server.AddContentFromBytes(QStringLiteral("a"), QStringLiteral("text/plain"), QStringLiteral("utf-8"), "1"));
    EXPECT_FALSE(server.AddContentFromBytes(QStringLiteral("/a"), QStringLiteral("text/plain"), QStringLiteral("utf-8"), "2"));
    EXPECT_FALSE(server.AddContentFromZResource(QStringLiteral("/b"), QStringLiteral("text/xsl"), QStringLiteral("utf-8"),
                                                QStringLiteral("NoSuchSheet")));

    TPreviewServer empty;
    int finished = 0;
    // Set before Start, because a server with no content finishes inside that call: no events are
    // pumped before the counter is checked.
    empty.OnFinished = [&](TPreviewServer *) { ++finished; };
    empty.Start();
    EXPECT_TRUE(empty.Finished());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(empty.Listening());
}

// A sample of 2000 draws; both ends of the range are allowed values.
TEST(PreviewServer, RandomPortsStayInTheirRange)
{
    for (int i = 0; i < 2000; ++i) {
        const int port = TPreviewServer::RandomPort();
        ASSERT_GE(port, 1025);
        ASSERT_LE(port, 65534);
    }
}

TEST_F(PreviewTest, ServesTheDocumentAndTheStylesheetOnceThenIsAvailableAgain)
{
    const vk::xml::DocumentPtr document = SmallDocument();
    // No events run between this call and the checks below, so the address must be opened and the
    // change to unavailable reported before PreviewDocument returns.
    const int port = StartPreview(*document);
    ASSERT_EQ(Opened.opened.size(), 1);
    ASSERT_GE(port, 1025);
    ASSERT_LE(port, 65534);
    EXPECT_FALSE(Launcher.Available());
    EXPECT_EQ(AvailableChanges, QList<bool>{false});

    const Fetched page = Get(port, "/");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.type, "text/xml; charset=utf-8");
    // Compared byte for byte with the serialized document, so a change of encoding or whitespace
    // on the way fails too.
    EXPECT_EQ(QByteArray::fromStdString(page.body), document->serialize());
    EXPECT_NE(page.body.find("<?xml-stylesheet type=\"text/xsl\" href=\"Stylesheet\"?>"), std::string::npos);

    // Neither a second "/" nor an icon gets anything.
    EXPECT_TRUE(Get(port, "/").body.empty());
    // A path that was not added must not count as one of the items: the launcher has to stay busy
    // until the stylesheet is fetched as well.
    const Fetched icon = Get(port, "/favicon.ico");
    EXPECT_NE(icon.status, 200);
    EXPECT_TRUE(icon.body.empty());
    EXPECT_FALSE(Launcher.Available());

    // The last item still waiting; fetching it completes the preview without the time limit.
    const Fetched sheet = Get(port, "/Stylesheet");
    EXPECT_EQ(sheet.status, 200);
    EXPECT_EQ(sheet.type, "text/xsl; charset=utf-8");
    EXPECT_EQ(QByteArray::fromStdString(sheet.body), vk::inflatedResource(QStringLiteral("STYLESHEET")).value());

    ASSERT_TRUE(WaitFor([&] { return Launcher.Available(); }));
    EXPECT_TRUE(Launcher.LastPreviewServed());
    EXPECT_EQ(AvailableChanges, (QList<bool>{false, true}));
    EXPECT_EQ(Get(port, "/").status, 0); // nobody listens any more
}

TEST_F(PreviewTest, TheTimeLimitEndsAPreviewNobodyFetched)
{
    // Set before the preview starts. Nothing is fetched, so only the limit can end it, and
    // LastPreviewServed has to tell this end from a complete one.
    Launcher.SetTimeLimit(50);
    const int port = StartPreview(*SmallDocument());
    ASSERT_GT(port, 0);
    ASSERT_TRUE(WaitFor([&] { return Launcher.Available(); }));
    EXPECT_FALSE(Launcher.LastPreviewServed());
    EXPECT_EQ(AvailableChanges, (QList<bool>{false, true}));

    // A second preview while one runs does nothing; after it, one may start again.
    StartPreview(*SmallDocument());
    // Refused while the preview before it runs: one address from the first preview and one from
    // the second make 2, where an accepted third would make 3.
    StartPreview(*SmallDocument());
    EXPECT_EQ(Opened.opened.size(), 2);
    ASSERT_TRUE(WaitFor([&] { return Launcher.Available(); }));
}

// Without a browser the user is told in Hungarian where the preview can be
// opened, and the server keeps serving it there until its time limit.
TEST_F(PreviewTest, WithoutABrowserTheUserIsGivenTheAddress)
{
    // Returning false is how an opener reports that it could not show the target; the address is
    // kept for the comparison with the message.
    struct NoBrowser final : vk::ShellOpener
    {
        QStringList asked;
        bool open(const QString &target) override
        {
            asked << target;
            return false;
        }
    } noBrowser;
    vk::setShellOpener(&noBrowser);
    // The opener is set globally but lives on this stack. The guard is declared after it and so
    // runs first, clearing the pointer before the object goes.
    const auto restore = qScopeGuard([] { vk::setShellOpener(nullptr); });
    // The port is known only once the server runs: the text is checked
    // against the address the opener was asked for.
    RecordingPresenter told;
    const vk::xml::DocumentPtr document = SmallDocument();
    // StartPreview would be no use here: the address goes to noBrowser, Opened stays empty and the
    // result would be -1.
    Launcher.PreviewDocument(*document, QStringLiteral("Stylesheet"));
    ASSERT_EQ(noBrowser.asked.size(), 1);
    const int port = PortOf(noBrowser.asked.first());
    ASSERT_GT(port, 0);
    EXPECT_EQ(told.texts, QStringList{QString::fromUtf16(SPreviewNoBrowser) + noBrowser.asked.first()});
    EXPECT_EQ(Get(port, "/").status, 200);
}

TEST_F(PreviewTest, TakenPortsAreSkippedUpToTheTenthAttempt)
{
    // Nine taken, the tenth free: served there.
    TakenPorts taken(10);
    // Nine occupied ports and then a free one. The tenth socket in taken is left for the second
    // half of the test, which needs ten occupied ports.
    std::vector<int> ports(taken.Ports.begin(), taken.Ports.begin() + 9);
    ports.push_back(FreePort());
    size_t next = 0;
    // at throws beyond the end of the list, so an eleventh attempt could not pass unnoticed.
    Launcher.SetPortSource([&] { return ports.at(next++); });
    // Only the page is fetched below, so the stylesheet stays unserved and this preview ends by
    // its limit.
    Launcher.SetTimeLimit(200);
    int port = StartPreview(*SmallDocument());
    EXPECT_EQ(port, ports.back());
    EXPECT_EQ(Get(port, "/").status, 200);
    ASSERT_TRUE(WaitFor([&] { return Launcher.Available(); }));

    // Ten taken: nobody listens, the browser is still sent to the last port
    // tried, and the time limit frees the server.
    next = 0;
    Launcher.SetPortSource([&] { return taken.Ports.at(next++); });
    Launcher.SetTimeLimit(50);
    port = StartPreview(*SmallDocument());
    // Exactly ten ports were asked for: the launcher gives up after the tenth and does not go on
    // searching.
    EXPECT_EQ(next, 10u);
    EXPECT_EQ(port, taken.Ports.back());
    EXPECT_FALSE(Launcher.Available());
    ASSERT_TRUE(WaitFor([&] { return Launcher.Available(); }));
}

TEST_F(PreviewTest, ParallelFetchesServeEachItemExactlyOnce)
{
    const int port = StartPreview(*SmallDocument());
    ASSERT_GT(port, 0);
    // Atomic, because the eight threads count at the same time.
    std::atomic<int> pages{0}, sheets{0}, empty{0};
    std::vector<std::thread> browsers;
    for (int i = 0; i < 8; ++i) {
        browsers.emplace_back([&, i] {
            // Even numbers ask for the page and odd ones for the stylesheet, four threads each.
            // One of each four may get status 200; the other six must leave with nothing.
            const Fetched fetched = Get(port, i % 2 ? "/Stylesheet" : "/");
            if (fetched.status == 200)
                ++(i % 2 ? sheets : pages);
            else if (fetched.body.empty())
                ++empty;
        });
    }
    // The GUI thread runs meanwhile: the end signal may arrive mid-fetch.
    WaitFor([&] { return Launcher.Available(); });
    // The threads use locals of this test by reference, so they must end before the counters are
    // read or the test returns. No ASSERT may stand between their start and this loop, since it
    // would return with threads still running.
    for (std::thread &browser : browsers)
        browser.join();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(sheets, 1);
    ASSERT_TRUE(WaitFor([&] { return Launcher.Available(); }));
    EXPECT_TRUE(Launcher.LastPreviewServed());
}

// The missing stylesheet is not among the items, so one fetch of the page already completes the
// preview and it counts as served.
TEST_F(PreviewTest, AMissingStylesheetStillServesTheDocument)
{
    const int port = StartPreview(*SmallDocument(), QStringLiteral("NoSuchSheet"));
    EXPECT_EQ(Get(port, "/").status, 200);
    ASSERT_TRUE(WaitFor([&] { return Launcher.Available(); }));
    EXPECT_TRUE(Launcher.LastPreviewServed());
}

namespace {

// Every text of an element of the document, in document order.
void CollectTexts(xmlNode *Node, QStringList &Texts)
{
    // Walks the siblings and goes down into each element before moving on, which gives document
    // order. Blank texts are dropped and the rest trimmed; attribute values are not collected.
    for (xmlNode *child = Node; child; child = child->next) {
        if (child->type == XML_TEXT_NODE) {
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(child->content)).trimmed();
            if (!text.isEmpty())
                Texts << text;
        }
        if (child->type == XML_ELEMENT_NODE)
            CollectTexts(child->children, Texts);
    }
}

} // namespace

TEST_F(PreviewTest, TheStylesheetRendersEveryTextOfACleanRequest)
{
    // The exported copy goes through the server and is then transformed with libxslt, so the test
    // covers the bytes a browser would receive and not the tree in memory.
    std::unique_ptr<TvkDocument> request =
        Uvk4XMLGenerator::LoadCourtFormRequest(QStringLiteral(VK_FIXTURES_DIR "/declarations/kft-registration.xml"));
    vk::xml::DocumentPtr clean;
    ASSERT_TRUE(Uvk4XMLGenerator::ExportCleanCourtForm(*request, clean, QStringLiteral("Stylesheet")));

    // What a browser gets.
    const int port = StartPreview(*clean);
    const Fetched page = Get(port, "/");
    const Fetched sheet = Get(port, "/Stylesheet");
    ASSERT_EQ(page.status, 200);
    ASSERT_EQ(sheet.status, 200);

    // XML_PARSE_NONET keeps the parser off the network; the file name only serves as the
    // document's base address and in messages.
    xmlDoc *source = xmlReadMemory(page.body.data(), int(page.body.size()), "request.xml", nullptr, XML_PARSE_NONET);
    xmlDoc *sheetDoc = xmlReadMemory(sheet.body.data(), int(sheet.body.size()), "Stylesheet", nullptr, XML_PARSE_NONET);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(sheetDoc, nullptr);
    xsltStylesheet *stylesheet = xsltParseStylesheetDoc(sheetDoc); // takes sheetDoc
    ASSERT_NE(stylesheet, nullptr);
    xmlDoc *html = xsltApplyStylesheet(stylesheet, source, nullptr);
    ASSERT_NE(html, nullptr);

    QStringList texts;
    CollectTexts(xmlDocGetRootElement(source), texts);
    // Guards the loop below, which would pass without checking anything if no texts were found.
    ASSERT_GT(texts.size(), 20);
    // Joins the text below the root and leaves out attributes, so a value rendered only into an
    // attribute would count as missing. The string belongs to the caller, hence xmlFree.
    xmlChar *content = xmlNodeGetContent(xmlDocGetRootElement(html));
    const QString rendered = QString::fromUtf8(reinterpret_cast<const char *>(content));
    xmlFree(content);
    for (const QString &text : texts)
        EXPECT_TRUE(rendered.contains(text)) << text.toStdString();
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char *>(xmlDocGetRootElement(html)->name)), QStringLiteral("html"));

    // sheetDoc is not freed here because xsltFreeStylesheet releases it together with the
    // stylesheet.
    xmlFreeDoc(html);
    xsltFreeStylesheet(stylesheet);
    xmlFreeDoc(source);
    ASSERT_TRUE(WaitFor([&] { return Launcher.Available(); }));
}

TEST_F(PreviewTest, ThePreviewCommandServesTheOpenRequestsCleanCopy)
{
    RegisterCourtFormDocumentWindow();
    // These registrations are global and would otherwise carry over into later tests.
    auto unregister = qScopeGuard([] {
        RegisterDocumentWindow(dkKérelem, nullptr);
        SetSecondDocumentSink(nullptr);
    });
    // Put in place before the window, so dialogs opened by the commands below are answered and do
    // not block the test.
    ModalScript modal([](QDialog &) { return 0; });
    TForm1 window;
    window.FirmMenuItem(TFirmMenu::Registration, 7)->trigger();
    ASSERT_NE(window.VisualDocument(), nullptr);
    ASSERT_TRUE(window.Action(ActFileWebPreview)->isEnabled());
    window.Action(ActFileWebPreview)->trigger();
    ASSERT_EQ(Opened.opened.size(), 1);
    EXPECT_FALSE(window.Action(ActFileWebPreview)->isEnabled());
    window.Action(ActFileWebPreview)->trigger(); // off while the first runs
    EXPECT_EQ(Opened.opened.size(), 1);

    const int port = PortOf(Opened.opened.first());
    const Fetched page = Get(port, "/");
    EXPECT_EQ(page.type, "text/xml; charset=utf-8");
    EXPECT_NE(page.body.find("<?xml-stylesheet type=\"text/xsl\" href=\"Stylesheet\"?>"), std::string::npos);
    EXPECT_NE(page.body.find("CégbejegyzésiKérelem"), std::string::npos) << page.body.substr(0, 400);
    EXPECT_EQ(Get(port, "/Stylesheet").type, "text/xsl; charset=utf-8");
    // The window has a launcher of its own; the fixture's Launcher takes no part in this test.
    // Both items were fetched above, so the preview ends and the command is enabled again.
    ASSERT_TRUE(WaitFor([&] { return window.PreviewLauncher()->Available(); }));
    EXPECT_TRUE(window.Action(ActFileWebPreview)->isEnabled());
    window.close();
}
