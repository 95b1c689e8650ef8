#pragma once

// One web request at a time on the program's HTTP client: method, URL,
// credentials, headers and body in; outcome code, status and body out. The
// update check reuses one object for several requests (CleanSlate between
// them); the HTTPS worker makes one per request.

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

// Outcome codes of Send (200 to 299: the HTTP status).
inline constexpr int HTTPOutcomeCancelled = -1;
inline constexpr int HTTPOutcomeNoMethod = -2;
inline constexpr int HTTPOutcomeStatus = -5;
inline constexpr int HTTPOutcomeException = -6;

inline constexpr char16_t SFormContentType[] = u"application/x-www-form-urlencoded";

class THTTPCOMWrapper
{
public:
    explicit THTTPCOMWrapper(const QString &UserAgent);

    // Prepares the next request: URL, credentials and body empty, method GET,
    // every header's value emptied (the names stay), the answer dropped.
    void CleanSlate();
    // Runs the request to its end: the HTTP status (200 to 299), -1 when the
    // cancel callback stopped it, -5 for any other status, -6 when it could
    // not be made (the reason in ErrorText).
    int Send();

    QString HTTPMethod() const { return FHTTPMethod; }
    // Upper-cases the value; raises vk::Exception for anything but GET and POST.
    void SetHTTPMethod(const QString &Value);

    QString URL;
    QString Username;
    QString Password;
    // Extra headers; an empty value sends none of that name.
    QMap<QString, QString> Headers;
    QString UserAgent;
    QByteArray RequestBody;
    std::function<bool()> OnCheckTerminated;
    bool Finished = false;
    QString ErrorText;
    // The kind of the failure behind ErrorText.
    vk::HttpFailure ErrorKind = vk::HttpFailure::None;

    int Status() const { return FStatus; }
    QString StatusText() const { return FStatusText; }
    // The body decoded by the charset the answer names (UTF-8 when none).
    QString ResponseText() const;
    const QByteArray &ResponseStream() const { return FResponseStream; }

private:
    QString FHTTPMethod = QStringLiteral("GET");
    int FStatus = 0;
    QString FStatusText;
    QByteArray FContentType;
    QByteArray FResponseStream;
};
