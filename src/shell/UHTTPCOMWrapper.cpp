/*
 * Turns the public fields into one request for the HTTP client, sends it and sorts the answer into
 * an outcome code, status and body. Callers set the fields, call Send and then read the results.
 * CleanSlate belongs between two requests, because Send does not clear what an earlier one left in
 * the error and body fields.
 */
#include "UHTTPCOMWrapper.h"

#include "platform/Exception.h"
#include "platform/HttpClient.h"

#include <QStringDecoder>

THTTPCOMWrapper::THTTPCOMWrapper(const QString &AUserAgent) : UserAgent(AUserAgent)
{
    CleanSlate();
}

void THTTPCOMWrapper::CleanSlate()
{
    // UserAgent and OnCheckTerminated are not reset and carry over to the next request.
    URL.clear();
    FHTTPMethod = QStringLiteral("GET");
    Username.clear();
    Password.clear();
    for (auto it = Headers.begin(); it != Headers.end(); ++it)
        it.value().clear();
    RequestBody.clear();
    Finished = false;
    FStatus = 0;
    FStatusText.clear();
    FContentType.clear();
    FResponseStream.clear();
    ErrorText.clear();
    ErrorKind = vk::HttpFailure::None;
}

void THTTPCOMWrapper::SetHTTPMethod(const QString &Value)
{
    // The method is stored only after the check, so a refused value leaves the earlier one in
    // force.
    const QString method = Value.toUpper();
    if (method != QLatin1String("GET") && method != QLatin1String("POST")) {
        QString quoted = Value;
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        throw vk::Exception(QStringLiteral("Invalid HTTP Method: '%1'").arg(quoted));
    }
    FHTTPMethod = method;
}

int THTTPCOMWrapper::Send()
{
    vk::HttpRequest request;
    request.method = FHTTPMethod.toLatin1();
    request.url = URL;
    request.userAgent = UserAgent;
    request.username = Username;
    request.password = Password;
    const QString contentTypeName = QStringLiteral("Content-Type");
    // Map keys are case-sensitive but header names are not, so "content-type" must be found too.
    // An empty value does not count, and a POST then gets the form type.
    bool typeGiven = false;
    for (auto it = Headers.cbegin(); it != Headers.cend(); ++it) {
        if (it.key().compare(contentTypeName, Qt::CaseInsensitive) == 0 && !it.value().isEmpty())
            typeGiven = true;
    }
    // A POST is form data unless its caller says otherwise; a GET has no type.
    if (FHTTPMethod == QLatin1String("POST")) {
        if (!typeGiven)
            request.headers.append({contentTypeName.toLatin1(), QString::fromUtf16(SFormContentType).toLatin1()});
    } else {
        request.headers.append({contentTypeName.toLatin1(), QByteArray()});
    }
    for (auto it = Headers.cbegin(); it != Headers.cend(); ++it) {
        // The type entry for a GET was added above, so the caller's own is passed over.
        if (FHTTPMethod != QLatin1String("POST") && it.key().compare(contentTypeName, Qt::CaseInsensitive) == 0)
            continue;
        if (!it.value().isEmpty())
            request.headers.append({it.key().toUtf8(), it.value().toUtf8()});
    }
    if (FHTTPMethod == QLatin1String("POST"))
        request.body = RequestBody;
    if (OnCheckTerminated)
        request.cancelled = OnCheckTerminated;

    const vk::HttpResponse response = vk::httpSend(request);
    Finished = response.outcome == vk::HttpResponse::Outcome::Completed;
    FStatus = response.status;
    FStatusText = QString::fromLatin1(response.statusText);
    FContentType = response.contentType;
    switch (response.outcome) {
    case vk::HttpResponse::Outcome::Cancelled:
        return HTTPOutcomeCancelled;
    case vk::HttpResponse::Outcome::Failed:
        ErrorText = response.error;
        ErrorKind = response.failure;
        return HTTPOutcomeException;
    case vk::HttpResponse::Outcome::Completed:
        break;
    }
    // Asks once more, since a cancel may arrive just as the answer completes. Finished and the
    // status are then already set, but the body is not taken.
    if (OnCheckTerminated && OnCheckTerminated())
        return HTTPOutcomeCancelled;
    FResponseStream = response.body;
    // 204 is returned as 204, while 404 gives -5, with 404 in Status() and the error page still
    // readable as the body.
    if (FStatus >= 200 && FStatus <= 299)
        return FStatus;
    return HTTPOutcomeStatus;
}

QString THTTPCOMWrapper::ResponseText() const
{
    // The lower-cased copy serves only the search; 8 is the length of "charset=". From `text/html;
    // charset="ISO-8859-2"; x=1` the steps below take `"ISO-8859-2"; x=1`, cut it at the semicolon
    // and drop the quotes.
    const int at = FContentType.toLower().indexOf("charset=");
    if (at >= 0) {
        QByteArray charset = FContentType.mid(at + 8).trimmed();
        const int end = charset.indexOf(';');
        if (end >= 0)
            charset.truncate(end);
        charset.replace('"', "");
        QStringDecoder decoder(charset.constData());
        // A charset name the decoder does not know falls through to UTF-8.
        if (decoder.isValid())
            return decoder(FResponseStream);
    }
    return QString::fromUtf8(FResponseStream);
}
