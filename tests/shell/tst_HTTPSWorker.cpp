// The HTTPS worker and its client against fake services on 127.0.0.1.

#include "NetworkTestSupport.h"
#include "ShellTestSupport.h"

#include "framework/model/VerString.h"
#include "shell/UHTTPCOMWrapper.h"
#include "shell/UUserAgent.h"

#include <httplib.h>

#include <atomic>
#include <thread>

using namespace shelltest;

namespace {

// The member is built before each test body and destroyed after it, so it is in force for as long
// as that body's servers and workers exist.
class HTTPSWorkerTest : public ShellTest
{
protected:
    TrustFakes trust;
};

// What a fake service received, written on the server's thread. Only the counter is atomic; the
// other fields are plain, so the tests read them after RunAndWait has returned and the answer is
// in.
struct Seen
{
    std::atomic<int> requests{0};
    std::string method, body, contentType, userAgent;
    bool hasContentType = false;
};

// Keeps the last request only, while the counter adds up. A missing header reads as an empty
// string, hence the separate flag that tells an absent Content-Type from an empty one.
void Record(Seen &seen, const httplib::Request &request)
{
    ++seen.requests;
    seen.method = request.method;
    seen.body = request.body;
    seen.hasContentType = request.has_header("Content-Type");
    seen.contentType = request.get_header_value("Content-Type");
    seen.userAgent = request.get_header_value("User-Agent");
}

// Returns the worker not yet started, so the caller can still set its parameters and content type.
// Callers declare the window before the worker: locals go in reverse order, and the worker must
// not outlive the object it reports to.
std::unique_ptr<THTTPSThread> NewWorker(QObject *Window, TParamsType Type, const QString &Url)
{
    auto worker = std::make_unique<THTTPSThread>();
    worker->SetReportToHandle(Window);
    worker->SetParamsType(Type);
    worker->URL = Url;
    return worker;
}

// Each row checks the same outcome from three sides: the message the window got, the worker's own
// getters and the detailed result.
TEST_F(HTTPSWorkerTest, AnsweredRequestsReportStatusBodyAndDetails)
{
    vktest::FakeHttpsServer fake;
    Seen seen;
    fake.server().Post("/ok", [&](const httplib::Request &request, httplib::Response &response) {
        Record(seen, request);
        response.set_content("<Valasz/>", "text/xml");
    });
    fake.server().Post("/none", [&](const httplib::Request &request, httplib::Response &response) {
        Record(seen, request);
        response.status = 204;
    });
    fake.server().Post("/missing", [&](const httplib::Request &request, httplib::Response &response) {
        Record(seen, request);
        response.status = 404;
        response.set_content("nincs ilyen", "text/plain");
    });
    fake.start();

    struct Case
    {
        const char *path;
        int code;
        bool result;
        int status;
        QString statusText;
        QByteArray body;
    };
    // The posted code and the detailed status differ on purpose. An empty 204 posts 204, but its
    // details read 200 OK. A 404 posts HTTPOutcomeStatus, and the number 404 is found in the
    // details only; the body of the refused answer is kept.
    const Case cases[] = {
        {"/ok", 200, true, 200, QStringLiteral("OK"), "<Valasz/>"},
        {"/none", 204, true, 200, QStringLiteral("OK"), ""},
        {"/missing", HTTPOutcomeStatus, false, 404, QStringLiteral("Not Found"), "nincs ilyen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        DoneReceiver window;
        auto worker = NewWorker(&window, hptPost, fake.url(QString::fromLatin1(c.path)));
        worker->ParamsString = "cg=0109123456";
        window.RunAndWait(*worker);
        // Exactly one report per run; with none, the code and worker compared below would mean
        // nothing.
        ASSERT_EQ(window.messages, 1);
        EXPECT_EQ(window.code, c.code);
        EXPECT_EQ(window.worker, worker.get());
        EXPECT_EQ(worker->ReturnValue(), c.code);
        EXPECT_EQ(worker->Result(), c.result);
        EXPECT_EQ(worker->ResultStream(), c.body);
        const THTTPSThreadResult detail = worker->DetailedResult();
        EXPECT_EQ(detail.FSuccess, c.result);
        EXPECT_TRUE(detail.FServerContacted);
        EXPECT_FALSE(detail.FCancelled);
        EXPECT_EQ(detail.FStatus, c.status);
        EXPECT_EQ(detail.FStatusText, c.statusText);
        EXPECT_EQ(seen.body, "cg=0109123456");
    }
}

// Three ways to get no answer at all: no listener, a certificate that is not accepted, and a
// server that stays silent. All must look alike to the window, with the reason left in the status
// text.
TEST_F(HTTPSWorkerTest, RequestsThatCannotBeMadeEndWithMinusSix)
{
    vktest::FakeHttpsServer untrusted(false);
    // Answers normally, so a worker that accepted the certificate would report 200 and fail the
    // row.
    untrusted.server().Post("/", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("x", "text/plain");
    });
    untrusted.start();
    vktest::FakeHttpsServer stalled;
    stalled.server().Post("/", [&](const httplib::Request &, httplib::Response &response) {
        // Holds the answer back until released is set, which leaves the low-speed limit to end the
        // request.
        while (!stalled.released)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        response.set_content("late", "text/plain");
    });
    stalled.start();
    vk::HttpTimeouts shortened;
    // One second keeps the stalled row short. It has to be set before the workers run.
    shortened.lowSpeedSeconds = 1;
    vk::setHttpTimeouts(shortened);

    struct Case { const char *name; QString url; };
    const Case cases[] = {
        {"refused port", QStringLiteral("https://127.0.0.1:%1/").arg(vktest::ClosedLocalPort())},
        {"untrusted certificate", untrusted.url(QStringLiteral("/"))},
        {"stalled server", stalled.url(QStringLiteral("/"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DoneReceiver window;
        auto worker = NewWorker(&window, hptPost, c.url);
        window.RunAndWait(*worker);
        ASSERT_EQ(window.messages, 1);
        EXPECT_EQ(window.code, HTTPOutcomeException);
        EXPECT_FALSE(worker->Result());
        EXPECT_TRUE(worker->ResultStream().isEmpty());
        const THTTPSThreadResult detail = worker->DetailedResult();
        EXPECT_FALSE(detail.FSuccess);
        // True even for the refused port, where nobody listened: the flag tells that a request was
        // attempted, not that a server answered. The zero status shows that no answer came.
        EXPECT_TRUE(detail.FServerContacted);
        EXPECT_EQ(detail.FStatus, 0);
        EXPECT_FALSE(detail.FStatusText.isEmpty());
    }
    stalled.stop();
}

// The worker is built by hand because NewWorker would set a method. Both POST and GET are served,
// so a request sent by either would be counted.
TEST_F(HTTPSWorkerTest, WorkerWithoutMethodPostsMinusTwoWithoutTraffic)
{
    vktest::FakeHttpsServer fake;
    Seen seen;
    fake.server().Post("/", [&](const httplib::Request &request, httplib::Response &) { Record(seen, request); });
    fake.server().Get("/", [&](const httplib::Request &request, httplib::Response &) { Record(seen, request); });
    fake.start();
    DoneReceiver window;
    THTTPSThread worker;
    worker.SetReportToHandle(&window);
    worker.URL = fake.url(QStringLiteral("/"));
    window.RunAndWait(worker);
    EXPECT_EQ(window.messages, 1);
    EXPECT_EQ(window.code, HTTPOutcomeNoMethod);
    EXPECT_FALSE(worker.Result());
    EXPECT_FALSE(worker.DetailedResult().FServerContacted);
    EXPECT_EQ(seen.requests, 0);
}

TEST_F(HTTPSWorkerTest, ContentTypeAndUserAgentGoOutAsTheCallerMeantThem)
{
    vktest::FakeHttpsServer fake;
    Seen seen;
    // The handlers set no status, which the server library then sends as 200.
    fake.server().Post("/", [&](const httplib::Request &request, httplib::Response &) { Record(seen, request); });
    fake.server().Get("/", [&](const httplib::Request &request, httplib::Response &) { Record(seen, request); });
    fake.start();
    struct Case { const char *name; TParamsType type; QString contentType; const char *method; bool typed; std::string want; };
    // An empty content type on a POST becomes the form type, a given one goes out as it is, and a
    // GET carries no such header.
    const Case cases[] = {
        {"form POST", hptPost, QString(), "POST", true, "application/x-www-form-urlencoded"},
        {"document POST", hptPost, QStringLiteral("application/xml"), "POST", true, "application/xml"},
        {"GET", hptGet, QString(), "GET", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DoneReceiver window;
        auto worker = NewWorker(&window, c.type, fake.url(QStringLiteral("/")));
        worker->ContentType = c.contentType;
        // Set for the GET as well, to show that its body stays empty.
        worker->ParamsString = "<a/>";
        window.RunAndWait(*worker);
        // The record of the last request carries over from row to row, so this also guards against
        // reading the previous row's values.
        EXPECT_EQ(window.code, 200);
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.hasContentType, c.typed);
        EXPECT_EQ(seen.contentType, c.want);
        EXPECT_EQ(seen.body, c.type == hptGet ? "" : "<a/>");
        EXPECT_EQ(QString::fromStdString(seen.userAgent), QStringLiteral("Vendrik/") + GetFileVersion());
    }
    EXPECT_EQ(UserAgentString(), QStringLiteral("Vendrik/") + GetFileVersion());
}

// A second call to either worker setter is ignored without an error: the first window and hptPost
// stay.
TEST_F(HTTPSWorkerTest, SettersTakeTheirFirstValueOnly)
{
    DoneReceiver first, second;
    THTTPSThread worker;
    worker.SetReportToHandle(&first);
    worker.SetReportToHandle(&second);
    worker.SetParamsType(hptPost);
    worker.SetParamsType(hptGet);
    EXPECT_EQ(worker.ReportToHandle(), &first);
    EXPECT_EQ(worker.ParamsType(), hptPost);

    THTTPCOMWrapper client(QStringLiteral("x"));
    // The method name is stored in capitals. A name with an apostrophe is refused, and the message
    // quotes it with the apostrophe doubled, so it's becomes 'it''s'.
    client.SetHTTPMethod(QStringLiteral("post"));
    EXPECT_EQ(client.HTTPMethod(), QStringLiteral("POST"));
    try {
        client.SetHTTPMethod(QStringLiteral("it's"));
        ADD_FAILURE() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Invalid HTTP Method: 'it''s'");
    }

    THTTPSThreadResult result;
    // Success and cancellation exclude each other: cancelling after a success leaves FSuccess
    // false. Neither call marks the server as contacted, and marking it afterwards leaves
    // FCancelled false.
    result.SetSuccess(true);
    result.SetCancelled(true);
    EXPECT_FALSE(result.FSuccess);
    EXPECT_FALSE(result.FServerContacted);
    EXPECT_EQ(result.FStatus, 0);
    result.SetServerContacted(true);
    EXPECT_FALSE(result.FCancelled);
}

TEST_F(HTTPSWorkerTest, CancelAndDestructionStopAStalledRequest)
{
    vktest::FakeHttpsServer stalled;
    stalled.server().Post("/", [&](const httplib::Request &, httplib::Response &response) {
        while (!stalled.released)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        response.set_content("late", "text/plain");
    });
    stalled.start();
    {
        DoneReceiver window;
        auto worker = NewWorker(&window, hptPost, stalled.url(QStringLiteral("/")));
        // The timer fires in the test's own event loop while RunAndWait waits, by which time the
        // request should be held in the handler.
        QTimer::singleShot(150, &window, [&] { worker->Cancel(); });
        window.RunAndWait(*worker);
        EXPECT_EQ(window.code, HTTPOutcomeCancelled);
        EXPECT_FALSE(worker->Result());
        EXPECT_TRUE(worker->DetailedResult().FCancelled);
    }
    {
        DoneReceiver window;
        auto worker = NewWorker(&window, hptPost, stalled.url(QStringLiteral("/")));
        // Started without waiting for a report, since the worker is to be destroyed in
        // mid-request. The server cannot end that request, as it is stopped only after this block;
        // a destructor that did not cancel would be left waiting for the stalled answer.
        worker->start();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        worker.reset(); // the owner goes first: the request ends through the cancel callback
    }
    stalled.stop();
}

} // namespace
