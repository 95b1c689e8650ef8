#pragma once

// One HTTP or HTTPS request on libcurl, the way every web request of the
// program goes out: the server's certificate and host name are always
// verified, HTTP/1.1 only, http and https only, redirects are not followed,
// bodies travel as bytes. A caller's cancel callback stops a running request
// within a few tens of milliseconds.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace vk {

// Time limits of every request: a connection (with the TLS handshake) must be
// made within `connectMs`, and a transfer that moves fewer than
// `lowSpeedBytes` bytes a second for `lowSpeedSeconds` seconds ends as failed,
// so a stalled server never holds a request for ever.
struct HttpTimeouts
{
    long connectMs = 60000;
    long lowSpeedBytes = 1;
    long lowSpeedSeconds = 30;
};

// The limits of the requests that start from now on (tests shorten them).
HttpTimeouts httpTimeouts();
void setHttpTimeouts(const HttpTimeouts &timeouts);

// A file of trusted certificates used in place of the system's; empty for the
// system's own. Set only by code (the tests and the benchmark trust their own
// certificate), never from the environment or a file beside the program.
QString httpCaFile();
void setHttpCaFile(const QString &path);

// Initialises libcurl once per process; safe to call from any thread, but the
// program calls it on the GUI thread at start, before any worker runs.
void httpGlobalInit();

struct HttpRequest
{
    QByteArray method = "GET"; // "GET" or "POST"
    QString url;
    // Sent in order; a header with an empty value is removed from the request
    // (so one that libcurl would add on its own is not sent).
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;           // POST only
    QString userAgent;
    QString username;          // basic credentials, used only when both are set
    QString password;
    std::function<bool()> cancelled; // polled while the request runs; true stops it
};

// What kind of transport failure ended a request, so that the user can be
// told in words what went wrong.
enum class HttpFailure {
    None,
    NameNotFound,      // the host name could not be resolved
    NoConnection,      // the server could not be reached or refused the connection
    TimedOut,          // no connection in time, or the transfer stalled
    Secure,            // the TLS handshake or the certificate check failed
    ConnectionLost,    // the connection broke or the server answered nothing
    Other
};

struct HttpResponse
{
    enum class Outcome { Completed, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    bool statusReceived = false; // a status line came from the server
    int status = 0;
    QByteArray statusText;       // the reason phrase of the last status line
    QByteArray contentType;
    QByteArray body;
    QString error;               // why a Failed request failed
    HttpFailure failure = HttpFailure::None; // its kind
};

// Runs the request to its end on the calling thread.
HttpResponse httpSend(const HttpRequest &request);

} // namespace vk
