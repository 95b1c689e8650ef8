// The HTTP client against fake HTTPS servers on 127.0.0.1.

#include "platform/HttpClient.h"
#include "support/FakeHttpsServer.h"

#include <httplib.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

using vk::HttpRequest;
using vk::HttpResponse;
using Outcome = vk::HttpResponse::Outcome;

// The CA file and the timeouts are set through free functions and outlast a single request.
// Teardown therefore puts back an empty path and default timeouts, so that a test which shortens a
// limit does not change the next one.
class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override { vk::setHttpCaFile(vktest::TrustedCaFile()); }
    void TearDown() override
    {
        vk::setHttpCaFile(QString());
        vk::setHttpTimeouts(vk::HttpTimeouts{});
    }
};

// What the fake saw of the last request.
struct Seen
{
    std::string method, body, contentType, userAgent, authorization;
    // Kept apart from contentType because get_header_value gives an empty string both for a
    // missing header and for one sent empty.
    bool hasContentType = false;
};

// Overwrites each field, so after a second request nothing is left over from the first.
void recordInto(Seen &seen, const httplib::Request &request)
{
    seen.method = request.method;
    seen.body = request.body;
    seen.hasContentType = request.has_header("Content-Type");
    seen.contentType = request.get_header_value("Content-Type");
    seen.userAgent = request.get_header_value("User-Agent");
    seen.authorization = request.get_header_value("Authorization");
}

TEST_F(HttpClientTest, GetAndPostCarryTheirBodiesAndHeadersAsGiven)
{
    vktest::FakeHttpsServer fake;
    Seen seen;
    fake.server().Get("/get", [&](const httplib::Request &request, httplib::Response &response) {
        recordInto(seen, request);
        // The explicit length 7 (three bytes and "body") keeps the leading zero byte, where a
        // plain C string would end. The literal is split because the b after \xFF would otherwise
        // be read as another hex digit.
        response.set_content(std::string("\x00\xF5\xFF" "body", 7), "application/octet-stream");
    });
    fake.server().Post("/post", [&](const httplib::Request &request, httplib::Response &response) {
        recordInto(seen, request);
        response.set_content("ok", "text/plain");
    });
    fake.start();

    HttpRequest get;
    get.url = fake.url(QStringLiteral("/get"));
    get.userAgent = QStringLiteral("Vendrik/1.2.3.4");
    // A header given with an empty value is expected to be left out of the request, which
    // hasContentType checks below.
    get.headers = {{"Content-Type", ""}};
    const HttpResponse got = vk::httpSend(get);
    EXPECT_EQ(got.outcome, Outcome::Completed);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.statusText, "OK");
    EXPECT_EQ(got.body, QByteArray("\x00\xF5\xFF" "body", 7));
    EXPECT_EQ(seen.method, "GET");
    EXPECT_FALSE(seen.hasContentType);
    EXPECT_EQ(seen.userAgent, "Vendrik/1.2.3.4");
    EXPECT_TRUE(seen.authorization.empty());

    HttpRequest post;
    post.method = "POST";
    post.url = fake.url(QStringLiteral("/post"));
    // The percent escape, ampersand and brackets would come out differently if the client encoded
    // the body again, so the test compares all 3013 bytes.
    post.body = QByteArray(3000, 'a') + "%F5&rovat[]=1"; // past the size where a client would wait for 100
    post.headers = {{"Content-Type", "application/xml"}};
    post.username = QStringLiteral("user");
    post.password = QStringLiteral("secret");
    const HttpResponse posted = vk::httpSend(post);
    EXPECT_EQ(posted.outcome, Outcome::Completed);
    EXPECT_EQ(posted.body, "ok");
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(QByteArray::fromStdString(seen.body), post.body);
    EXPECT_EQ(seen.contentType, "application/xml");
    // Basic authentication joins user name and password with a colon and encodes them in Base64,
    // so this value changes with the two fields above.
    EXPECT_EQ(seen.authorization, "Basic dXNlcjpzZWNyZXQ=");

    // Credentials go only as a pair.
    post.password.clear();
    // The user name is still set here. Since recordInto overwrites the earlier value, an empty
    // authorization must come from this second request.
    vk::httpSend(post);
    EXPECT_TRUE(seen.authorization.empty());
}

TEST_F(HttpClientTest, ErrorStatusesAndRedirectsComeBackAsAnswered)
{
    vktest::FakeHttpsServer fake;
    fake.server().Get("/missing", [](const httplib::Request &, httplib::Response &response) {
        response.status = 404;
        response.set_content("<nincs/>", "text/xml");
    });
    fake.server().Get("/moved", [](const httplib::Request &, httplib::Response &response) {
        // Without a status argument set_redirect answers 302, the number expected below.
        response.set_redirect("/missing");
    });
    fake.start();

    HttpRequest request;
    request.url = fake.url(QStringLiteral("/missing"));
    HttpResponse response = vk::httpSend(request);
    // An error status is still a completed exchange: outcome tells whether an answer came, status
    // what it said.
    EXPECT_EQ(response.outcome, Outcome::Completed);
    EXPECT_TRUE(response.statusReceived);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.statusText, "Not Found");
    EXPECT_EQ(response.body, "<nincs/>");

    request.url = fake.url(QStringLiteral("/moved"));
    response = vk::httpSend(request);
    EXPECT_EQ(response.status, 302); // never followed
}

TEST_F(HttpClientTest, RequestsThatCannotBeMadeFail)
{
    struct Case { const char *name; QString url; };
    // This server's certificate is not accepted under the CA file from SetUp. Its handler would
    // answer with a body, so the empty body checked below shows that nothing of it reached the
    // caller.
    vktest::FakeHttpsServer untrusted(false);
    untrusted.server().Get("/", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("secret", "text/plain");
    });
    untrusted.start();
    const Case cases[] = {
        {"refused port", QStringLiteral("https://127.0.0.1:%1/").arg(vktest::ClosedLocalPort())},
        {"untrusted certificate", untrusted.url(QStringLiteral("/"))},
        {"other scheme", QStringLiteral("ftp://127.0.0.1:%1/").arg(vktest::ClosedLocalPort())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        const HttpResponse response = vk::httpSend(request);
        EXPECT_EQ(response.outcome, Outcome::Failed);
        EXPECT_FALSE(response.statusReceived);
        EXPECT_FALSE(response.error.isEmpty());
        EXPECT_TRUE(response.body.isEmpty());
    }
    HttpRequest bad;
    bad.method = "put";
    bad.url = untrusted.url(QStringLiteral("/"));
    // The target is the untrusted server, yet the error names the method, so a bad method is
    // reported ahead of the certificate failure.
    EXPECT_EQ(vk::httpSend(bad).error, QStringLiteral("Invalid HTTP Method: 'put'"));
}

TEST_F(HttpClientTest, StalledServerEndsByTheLowSpeedLimitAndCancelStopsAtOnce)
{
    vktest::FakeHttpsServer fake;
    fake.server().Get("/stall", [&](const httplib::Request &, httplib::Response &response) {
        // Holds back the whole answer until the fake is released, so the client sees a connection
        // that sends nothing.
        while (!fake.released)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        response.set_content("late", "text/plain");
    });
    fake.start();

    vk::HttpTimeouts timeouts;
    // No cancelled callback is set yet, so the stall has to end as Failed through this one-second
    // limit.
    timeouts.lowSpeedSeconds = 1;
    vk::setHttpTimeouts(timeouts);
    HttpRequest request;
    request.url = fake.url(QStringLiteral("/stall"));
    HttpResponse response = vk::httpSend(request);
    EXPECT_EQ(response.outcome, Outcome::Failed);
    EXPECT_FALSE(response.error.isEmpty());

    // Default timeouts return before the cancel part, so that the one-second limit does not
    // compete with the flag raised after 200 ms.
    vk::setHttpTimeouts(vk::HttpTimeouts{});
    // Atomic because the stopper thread writes it while httpSend reads it through the callback.
    std::atomic<bool> stop{false};
    request.cancelled = [&] { return stop.load(); };
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop = true;
    });
    response = vk::httpSend(request);
    // Must come before the end of the scope: destroying a joinable std::thread terminates the
    // program, and the thread uses stop by reference.
    stopper.join();
    EXPECT_EQ(response.outcome, Outcome::Cancelled);
    fake.stop();
}

} // namespace
