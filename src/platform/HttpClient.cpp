/*
 * Sends one request through a libcurl easy handle driven by a private multi handle, which lets the
 * calling thread look at the cancel callback between steps. While the transfer runs, the two
 * callbacks fill the response with body, reason phrase and content type; the status code and the
 * outcome are set after the loop. Time limits and the certificate file are process-wide settings
 * guarded by one mutex, and each request takes its own copy at the start.
 */
#include "HttpClient.h"

#include <curl/curl.h>

#include <mutex>

namespace vk {

namespace {

// Function-local statics are built on first use, so the settings can be reached even during static
// initialisation of other files.
std::mutex &settingsMutex()
{
    static std::mutex mutex;
    return mutex;
}

HttpTimeouts &timeoutsSetting()
{
    static HttpTimeouts timeouts;
    return timeouts;
}

QString &caFileSetting()
{
    static QString path;
    return path;
}

// How often a running request looks at its cancel callback.
constexpr int kPollMs = 20;

struct Transfer
{
    HttpResponse *response = nullptr;
    bool inHeaders = true;
};

// Called once for each piece of the body that arrives, so it appends. Returning any count other
// than the one offered would make libcurl abort the transfer.
size_t writeBody(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    transfer->response->body.append(data, qsizetype(size * count));
    return size * count;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found")
// and the content type of the final answer.
size_t readHeader(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        const QList<QByteArray> parts = line.split(' ');
        // The phrase starts after the second space and may hold spaces itself. In "HTTP/1.1 404
        // Not Found" the spaces are at 8 and 12, so the text from 13 is taken. A line with no
        // phrase gives an empty text.
        transfer->response->statusText = parts.size() > 2 ? line.mid(line.indexOf(' ', line.indexOf(' ') + 1) + 1)
                                                           : QByteArray();
        // Each status line opens a new header block, for instance after an interim 1xx answer, so
        // a type from the earlier block must not survive.
        transfer->response->contentType.clear();
    } else if (line.toLower().startsWith("content-type:")) {
        // "content-type:" is 13 characters long. Only the comparison uses the lowercased copy; the
        // value keeps its case.
        transfer->response->contentType = line.mid(13).trimmed();
    }
    return size * count;
}

QByteArray headerLine(const QByteArray &name, const QByteArray &value)
{
    // "Name:" removes a header, "Name: value" sets it.
    return value.isEmpty() ? name + ':' : name + ": " + value;
}

} // namespace

HttpTimeouts httpTimeouts()
{
    std::lock_guard lock(settingsMutex());
    return timeoutsSetting();
}

void setHttpTimeouts(const HttpTimeouts &timeouts)
{
    std::lock_guard lock(settingsMutex());
    timeoutsSetting() = timeouts;
}

QString httpCaFile()
{
    std::lock_guard lock(settingsMutex());
    return caFileSetting();
}

void setHttpCaFile(const QString &path)
{
    std::lock_guard lock(settingsMutex());
    caFileSetting() = path;
}

void httpGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

// Groups libcurl's codes into the kinds the user can be told about. Codes not listed become Other,
// with the detail left in the response's error text.
HttpFailure failureOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::NameNotFound;
    case CURLE_COULDNT_CONNECT:
        return HttpFailure::NoConnection;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return HttpFailure::Secure;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return HttpFailure::ConnectionLost;
    default:
        return HttpFailure::Other;
    }
}

} // namespace

HttpResponse httpSend(const HttpRequest &request)
{
    httpGlobalInit();
    HttpResponse response;
    // The method is accepted in any letter case. A refused one returns before any handle exists,
    // and the outcome keeps its default, Failed.
    const QByteArray method = request.method.toUpper();
    if (method != "GET" && method != "POST") {
        response.error = QStringLiteral("Invalid HTTP Method: '%1'").arg(QString::fromLatin1(request.method));
        response.failure = HttpFailure::Other;
        return response;
    }
    CURL *easy = curl_easy_init();
    CURLM *multi = curl_multi_init();
    curl_slist *headers = nullptr;
    // Each way out after this point must run this once. The easy handle leaves the multi handle
    // before either is freed, and the header list goes last because the easy handle refers to it
    // until then.
    const auto cleanUp = [&] {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    };
    if (!easy || !multi) {
        response.error = QStringLiteral("libcurl could not be initialised");
        response.failure = HttpFailure::Other;
        cleanUp();
        return response;
    }

    const HttpTimeouts timeouts = httpTimeouts();
    const QByteArray caFile = httpCaFile().toLocal8Bit();
    const QByteArray url = request.url.toUtf8();
    const QByteArray userAgent = request.userAgent.toUtf8();
    const QByteArray username = request.username.toUtf8();
    const QByteArray password = request.password.toUtf8();
    // libcurl keeps plain pointers to this and to the error buffer, so both must live until the
    // clean-up.
    Transfer transfer{&response};
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.constData());
    // The own machine is never reached through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    // Keeps libcurl from using signals for timeouts, which would not suit requests running on
    // worker threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, timeouts.lowSpeedBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeouts.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    if (!userAgent.isEmpty())
        curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.constData());
    if (!username.isEmpty() && !password.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(easy, CURLOPT_USERNAME, username.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
    }
    if (method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets a body with zero bytes in it go out whole. libcurl does not copy
        // the data given next, so the request's body must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.constData());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // The body goes at once: no waiting for "100 Continue".
    headers = curl_slist_append(headers, "Expect:");
    // curl_slist_append copies the text, so the temporary line may go at once. The list itself
    // must last as long as the transfer.
    for (const auto &[name, value] : request.headers)
        headers = curl_slist_append(headers, headerLine(name, value).constData());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    curl_multi_add_handle(multi, easy);
    bool cancelled = false;
    CURLcode code = CURLE_OK;
    bool done = false;
    while (!done) {
        // Asked before the first step too, so a request cancelled beforehand never opens a
        // connection.
        if (request.cancelled && request.cancelled()) {
            cancelled = true;
            break;
        }
        int running = 0;
        const CURLMcode multiCode = curl_multi_perform(multi, &running);
        if (multiCode != CURLM_OK) {
            response.error = QString::fromUtf8(curl_multi_strerror(multiCode));
            response.failure = HttpFailure::Other;
            cleanUp();
            return response;
        }
        int queued = 0;
        // The transfer's result arrives only as a message here; curl_multi_perform itself reports
        // just the state of the multi handle.
        while (CURLMsg *message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                code = message->data.result;
                done = true;
            }
        }
        // With nothing running and no message left, waiting longer would never end the loop.
        if (!done && running == 0)
            done = true;
        // Wakes early when the socket has work; otherwise the cancel callback is asked again after
        // at most kPollMs.
        if (!done)
            curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }

    // The status stays 0 when no status line came. It is read for every outcome, so a cancelled or
    // failed request can still carry a status and part of a body.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    response.statusReceived = status != 0;
    if (cancelled) {
        response.outcome = HttpResponse::Outcome::Cancelled;
    } else if (code != CURLE_OK) {
        response.outcome = HttpResponse::Outcome::Failed;
        // The buffer holds the more specific text when libcurl wrote one; otherwise the general
        // text for the code is used.
        response.error = QString::fromUtf8(*errorBuffer ? errorBuffer : curl_easy_strerror(code));
        response.failure = failureOf(code);
    } else {
        // Completed speaks of the transport only: a 404 answer ends here too, and the caller must
        // look at the status.
        response.outcome = HttpResponse::Outcome::Completed;
    }
    cleanUp();
    return response;
}

} // namespace vk
