/*
 * Sends a document's text to a web service from a small modal window and saves the PDF that comes
 * back. The window posts itself a start message when shown, the worker thread reports its end with
 * another message, and that closes the window and lets the modal call return. The answer stays
 * inside the worker, which the window owns, so the window object must live until the file is
 * written. Failures of the request are turned into a message text by status and transport reason.
 */
#include "UploadWait.h"

#include "UExportDialogs.h"
#include "UHTTPSThread.h"
#include "UMainWindow.h"

#include "framework/model/AnsiCodec.h"
#include "framework/model/Cipher.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "platform/FileOperations.h"
#include "platform/WindowMessage.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/xml/Dom.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The portal's URL and the body's content type, kept as Base64 until used.
// The host is a build setting (VK_LO_PDF_URL_BASE64).
constexpr char SBuiltInEndpoint[] = VK_LO_PDF_URL_BASE64;
constexpr char SXMLContentType[] = "YXBwbGljYXRpb24veG1s";

// One value for the whole process, shared by the getter and the setter through the reference.
// While it is empty the built-in endpoint applies.
QString &EndpointOverride()
{
    static QString value;
    return value;
}

} // namespace

QString LODocumentPDFEndpoint()
{
    return EndpointOverride().isEmpty() ? QString::fromLatin1(SBuiltInEndpoint) : EndpointOverride();
}

void SetLODocumentPDFEndpoint(const QString &Base64URL)
{
    // The text must be Base64, as UploadLODocument decodes whichever endpoint it gets. An empty
    // text brings the built-in one back.
    EndpointOverride() = Base64URL;
}

// --- TfrmUploadWait

TfrmUploadWait::TfrmUploadWait(QWidget *Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("frmUploadWait"));
    setWindowTitle(QCoreApplication::applicationName());
    // No border icons: only the request's end closes the window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::WaitCursor);
    setFont(QFont(QStringLiteral("Tahoma")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    lblUploadInProgress = new QLabel(S(SUploadInProgress), this);
    lblUploadInProgress->setObjectName(QStringLiteral("lblUploadInProgress"));
    lblUploadInProgress->setAlignment(Qt::AlignCenter);
    QFont bold = lblUploadInProgress->font();
    bold.setBold(true);
    lblUploadInProgress->setFont(bold);
    column->addWidget(lblUploadInProgress);
    setFixedSize(207, 49);

    // The worker is made here but started only by WMStartThread, so UploadLODocument can still
    // fill in its URL, content type and body.
    FHTTPSThread = std::make_unique<THTTPSThread>();
    FHTTPSThread->SetReportToHandle(this);
    FHTTPSThread->SetParamsType(hptPost);
}

TfrmUploadWait::~TfrmUploadWait()
{
    // Freed in the body, while the window that the worker reports to is still whole.
    FHTTPSThread.reset();
}

const QByteArray &TfrmUploadWait::ResponseBytes() const
{
    // The reference points into the worker and is valid only as long as this window exists.
    return FHTTPSThread->ResultStream();
}

void TfrmUploadWait::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Posted instead of called, so the request starts from the event loop after the show event has
    // been handled. Should two shows post two messages, WMStartThread ignores the second.
    if (!FStarted)
        vk::postWindowMessage(this, WM_HTTPS_START);
}

bool TfrmUploadWait::event(QEvent *Event)
{
    if (vk::WindowMessage *message = vk::asWindowMessage(Event)) {
        // A done message counts only when it comes from this window's own worker; other window
        // messages are consumed without effect.
        if (message->msg() == WM_HTTPS_START)
            WMStartThread();
        else if (message->msg() == WM_HTTPS_DONE && message->object == FHTTPSThread.get())
            WMThreadDone(int(qintptr(message->wParam)));
        return true;
    }
    return QDialog::event(Event);
}

void TfrmUploadWait::WMStartThread()
{
    if (FStarted)
        return;
    FStarted = true;
    FHTTPSThread->start();
}

void TfrmUploadWait::WMThreadDone(int ReturnValue)
{
    FReturnValue = ReturnValue;
    // Set before done, because closeEvent refuses to close as long as it is false. Accepted only
    // means that the request ended; UploadLODocument judges whether it succeeded.
    FDone = true;
    done(QDialog::Accepted);
}

void TfrmUploadWait::closeEvent(QCloseEvent *Event)
{
    if (!FDone)
        Event->ignore();
}

void TfrmUploadWait::keyPressEvent(QKeyEvent *Event)
{
    // QDialog would turn Escape into a reject and end the modal run while the worker is still
    // sending.
    if (Event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(Event);
}

bool TfrmUploadWait::UploadLODocument(const QString &DocumentText)
{
    // The worker's inputs have to be complete before runModal, since showing the window starts the
    // request.
    FHTTPSThread->URL = Base64DecodeString(LODocumentPDFEndpoint());
    FHTTPSThread->ContentType = Base64DecodeString(QString::fromLatin1(SXMLContentType));
    FHTTPSThread->ParamsString = DocumentText.toUtf8();
    vk::runModal(*this);
    // A window closed before its worker ended (never in the program) waits for it here.
    if (FStarted && !FDone) {
        // Waiting after the cancel makes sure the worker has stopped before its results are read
        // below.
        FHTTPSThread->Cancel();
        FHTTPSThread->wait();
    }
    // A cancelled request passes this test but must still hold a PDF to pass the next one. If the
    // window was never shown, nothing was sent and the result is false.
    bool result = FStarted && (FHTTPSThread->Result() || FHTTPSThread->DetailedResult().FCancelled);
    // An answer that is no PDF (a portal's error page with 200) is no success.
    if (result && !FHTTPSThread->ResultStream().startsWith(PDFSignature))
        result = false;
    if (!result)
        ShowUploadFailed(GetUploadErrorText());
    return result;
}

QString TfrmUploadWait::GetUploadErrorText() const
{
    const THTTPSThreadResult detail = FHTTPSThread->DetailedResult();
    // The order narrows the cause: no contact at all, then contact without an HTTP status, then
    // the class of the status.
    if (!detail.FServerContacted)
        return S(SUploadCannotConnect);
    if (detail.FStatus <= 0)
        return UploadTransportReason(detail.FFailure, detail.FStatusText);
    QString word;
    if (detail.FStatus >= 200 && detail.FStatus <= 299)
        word = S(SUploadNotPDF); // an answer, but not the document
    else if (detail.FStatus >= 300 && detail.FStatus <= 399)
        word = S(SUploadRedirect);
    else if (detail.FStatus >= 400 && detail.FStatus <= 499)
        word = S(SUploadClientError);
    else if (detail.FStatus >= 500 && detail.FStatus <= 599)
        word = S(SUploadServerError);
    // Status 404 with an empty body gives the client-error wording followed by "(404)", as the
    // trim removes the line break. A status outside 200 to 599 leaves the wording empty but still
    // shows its number.
    return S(SUploadServerAnswer) + word + QLatin1Char(' ')
        + TrimSpacesAndControls(QStringLiteral("(%1)\r\n").arg(detail.FStatus) + GetUploadResponseText());
}

QString TfrmUploadWait::GetUploadResponseText() const
{
    return vk::fromAnsi(FHTTPSThread->ResultStream());
}

QString UploadTransportReason(vk::HttpFailure Failure, const QString &Detail)
{
    const char16_t *what = SUploadTransportError;
    switch (Failure) {
    case vk::HttpFailure::NameNotFound:
        what = SUploadNameNotFound;
        break;
    case vk::HttpFailure::NoConnection:
        what = SUploadNoConnection;
        break;
    case vk::HttpFailure::TimedOut:
        what = SUploadTimedOut;
        break;
    case vk::HttpFailure::Secure:
        what = SUploadNotSecure;
        break;
    case vk::HttpFailure::ConnectionLost:
        what = SUploadConnectionLost;
        break;
    case vk::HttpFailure::None:
    case vk::HttpFailure::Other:
        break;
    }
    // A detail of nothing but blanks is treated as none, so the technical-reason label never
    // stands without text after it.
    const QString detail = TrimSpacesAndControls(Detail);
    return detail.isEmpty() ? S(what) : S(what) + S(SUploadTechnicalReason) + detail;
}

// --- the operation

QString ReadLODocumentText(const QString &FileName)
{
    QFile file(FileName);
    QByteArray bytes;
    if (!vk::fileOperations()->openForReading(file)
        || vk::readBounded(file, vk::xml::MaxDocumentFileSize, bytes) != vk::BoundedRead::Read) {
        // An unreadable file and one that readBounded does not accept within the size limit get
        // the same message. The empty text returned then tells the caller to stop.
        ShowFileOpenFailed(FileName);
        return {};
    }
    return TrimSpacesAndControls(QString::fromUtf8(bytes));
}

void GenerateLODocumentPDF(const QString &FileName, QWidget *Parent)
{
    const QString text = ReadLODocumentText(FileName);
    // Also ends here, without a message, when the file holds only blanks.
    if (text.isEmpty())
        return;
    TfrmUploadWait form(Parent);
    // UploadLODocument has already told the user why it failed.
    if (!form.UploadLODocument(text))
        return;

    // Only the last suffix is replaced: "a.b.xml" is offered as "a.b.pdf".
    const QFileInfo document(FileName);
    vk::SaveFileRequest request;
    request.title = S(SPDFSaveTitle);
    request.filter = S(SPDFSaveFilter);
    request.defaultSuffix = QStringLiteral("pdf");
    request.overwritePrompt = true;
    // In the document's folder, under its name with ".pdf".
    request.fileName = document.absolutePath() + QLatin1Char('/') + document.completeBaseName()
        + QStringLiteral(".pdf");
    // Asked again after a failed write, until saved or cancelled; the answer
    // is written unchanged and atomically, so a failed write leaves an
    // existing file whole.
    for (;;) {
        const QString target = vk::getSaveFileName(Parent, request);
        if (target.isEmpty())
            return;
        QString error;
        // The answer is still held by the form, so another try after a failed write needs no
        // second upload.
        if (vk::fileOperations()->replace(target, form.ResponseBytes(), &error))
            return;
        ShowCannotSave();
    }
}

void RegisterLODocumentPDFExport()
{
    TExportRegistration registration;
    // What gets sent is the file on disk under the document's name, not its state in memory.
    // Without a founding document the command does nothing.
    registration.Run = [](const TExportContext &Context) {
        if (Context.Founding)
            GenerateLODocumentPDF(Context.Founding->Filename(), Context.Parent);
    };
    RegisterExport(ActExportGeneratePDF, dkLétesítőOkirat, AnyExportForm, registration);
}
