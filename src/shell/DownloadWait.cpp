/*
 * Sends one HTTPS POST behind a small modal window and gives the checked reply to the caller. A
 * free function puts the window on the stack, and the window's method passes script and post data
 * to RunRequest(), which enters the modal loop. Showing the window posts a start message to
 * itself; the worker reports its end with a second message, and that closes the window. The reply
 * is then parsed and judged by its root element, so the caller gets either data or false after an
 * error message.
 */
#include "DownloadWait.h"

#include "UHTTPSThread.h"
#include "UVKHost.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "platform/WindowMessage.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/xml/Dom.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The reply's root element, or null when it is no XML.
vk::xml::DocumentPtr ParseReply(const QByteArray &Bytes)
{
    return vk::xml::Document::parse(Bytes).document;
}

// A missing child and an empty one both give an empty string, so callers test the text alone.
QString ChildText(const vk::xml::Node &Parent, const QString &Name)
{
    const vk::xml::Node child = Parent.findChild(Name);
    return child.isNull() ? QString() : child.peekText();
}

} // namespace

TfrmDownloadWait::TfrmDownloadWait(QWidget *Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("frmDownloadWait"));
    setWindowTitle(QCoreApplication::applicationName());
    // CustomizeWindowHint drops the default title bar buttons; with only the title asked for, no
    // close button appears.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::WaitCursor);
    auto *column = new QVBoxLayout(this);
    auto *label = new QLabel(S(SDownloadInProgress), this);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    setFixedSize(260, 70);
    FWorker = std::make_unique<THTTPSThread>();
    FWorker->SetReportToHandle(this);
    FWorker->SetParamsType(hptPost);
}

TfrmDownloadWait::~TfrmDownloadWait()
{
    FWorker.reset(); // stops and joins a running request before the window goes
}

void TfrmDownloadWait::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Posted, not started here, so the request begins once the event loop runs and the showing is
    // finished. FStarted makes a second start message harmless.
    if (!FStarted)
        vk::postWindowMessage(this, WM_HTTPS_START);
}

bool TfrmDownloadWait::event(QEvent *Event)
{
    if (vk::WindowMessage *message = vk::asWindowMessage(Event)) {
        if (message->msg() == WM_HTTPS_START && !FStarted) {
            FStarted = true;
            FWorker->start();
        } else if (message->msg() == WM_HTTPS_DONE && message->object == FWorker.get()) {
            // From here closeEvent() lets a close through, and RunRequest() knows that there is
            // nothing left to wait for.
            FDone = true;
            done(QDialog::Accepted);
        }
        // Window messages end here whether or not they were acted on, such as an end message of
        // another worker.
        return true;
    }
    return QDialog::event(Event);
}

void TfrmDownloadWait::closeEvent(QCloseEvent *Event)
{
    // No closing by hand: the request ends the window.
    if (!FDone)
        Event->ignore();
}

void TfrmDownloadWait::keyPressEvent(QKeyEvent *Event)
{
    // QDialog would take Escape as reject() and leave the modal loop while the request still runs.
    if (Event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(Event);
}

// Serves one request per window: FStarted and FDone are not reset, so a second call would start no
// worker. Address and body are set before the loop because the worker starts inside it.
bool TfrmDownloadWait::RunRequest(const char16_t *Script, const QByteArray &PostData)
{
    FWorker->URL = QStringLiteral("https://") + GetServerHostName() + S(SOnlinePathPrefix) + S(Script);
    FWorker->ParamsString = PostData;
    vk::runModal(*this);
    // A window closed before its worker ended (never in the program) waits for it here.
    if (FStarted && !FDone) {
        FWorker->Cancel();
        FWorker->wait();
    }
    // A window that closed before its start message came has no result to ask for, so FStarted is
    // tested first.
    if (!FStarted || !FWorker->Result()) {
        ShowDatabaseConnectFailed();
        return false;
    }
    return true;
}

bool TfrmDownloadWait::DownloadSectionList(QByteArray &SectionsStream, const QByteArray &PostData)
{
    if (!RunRequest(SScriptSectionList, PostData))
        return false;
    const QByteArray &reply = FWorker->ResultStream();
    const vk::xml::DocumentPtr document = ParseReply(reply);
    // Bad XML becomes a null node, so the next test covers it together with a wrong root.
    const vk::xml::Node root = document ? document->documentElement() : vk::xml::Node();
    if (root.isNull() || root.localName() != QLatin1String("Valasz")) {
        ShowErrorMessage(S(SSectionListFault));
        return false;
    }
    const vk::xml::Node error = root.findChild(QStringLiteral("VendrikError"));
    if (!error.isNull()) {
        ShowErrorMessage(error.peekText());
        return false;
    }
    // The raw bytes are handed on, not the parsed document; after a failure the caller's buffer is
    // unchanged.
    SectionsStream = reply;
    return true;
}

bool TfrmDownloadWait::DownloadPriceOffer(QString &CommID, QString &BalanceInfo, const QByteArray &PostData)
{
    if (!RunRequest(SScriptPriceOffer, PostData))
        return false;
    const vk::xml::DocumentPtr document = ParseReply(FWorker->ResultStream());
    const vk::xml::Node root = document ? document->documentElement() : vk::xml::Node();
    if (root.isNull() || root.localName() != QLatin1String("Valasz")) {
        ShowErrorMessage(S(SPriceOfferFault));
        return false;
    }
    const vk::xml::Node error = root.findChild(QStringLiteral("VendrikError"));
    if (!error.isNull()) {
        ShowErrorMessage(error.peekText());
        return false;
    }
    // Trimmed first, so an identifier of blanks counts as missing. Both outputs are already
    // written when that test fails: the caller must go by the return value.
    CommID = TrimSpacesAndControls(ChildText(root, QStringLiteral("Azonosito")));
    BalanceInfo = ChildText(root, QStringLiteral("Arajanlat"));
    if (CommID.isEmpty()) {
        ShowErrorMessage(S(SPriceOfferFault));
        return false;
    }
    return true;
}

bool TfrmDownloadWait::DownloadFirmDataToStream(QByteArray &Stream, const QByteArray &PostData)
{
    if (!RunRequest(SScriptExtract, PostData))
        return false;
    const QByteArray &reply = FWorker->ResultStream();
    const vk::xml::DocumentPtr document = ParseReply(reply);
    const vk::xml::Node root = document ? document->documentElement() : vk::xml::Node();
    // Success is told by the root alone: the extract has a root of its own, while an answer
    // element in its place means failure, with or without an error text.
    if (!root.isNull() && root.localName() == QString::fromUtf8("Cégjegyzék")) {
        Stream = reply;
        return true;
    }
    if (!root.isNull() && root.localName() == QLatin1String("Valasz")) {
        const QString error = TrimSpacesAndControls(ChildText(root, QStringLiteral("VendrikError")));
        ShowErrorMessage(error.isEmpty() ? S(SExtractFault) : error);
        return false;
    }
    ShowErrorMessage(S(SExtractFault));
    return false;
}

bool GetSectionList(QByteArray &SectionsStream, const QByteArray &PostData, QWidget *Parent)
{
    TfrmDownloadWait window(Parent);
    return window.DownloadSectionList(SectionsStream, PostData);
}

bool GetPriceOffer(QString &CommID, QString &BalanceInfo, const QByteArray &PostData, QWidget *Parent)
{
    TfrmDownloadWait window(Parent);
    return window.DownloadPriceOffer(CommID, BalanceInfo, PostData);
}

bool GetFirmData(QByteArray &Stream, const QByteArray &PostData, QWidget *Parent)
{
    // The window's destructor joins the worker, so the reply must be in the caller's stream before
    // this function returns.
    TfrmDownloadWait window(Parent);
    return window.DownloadFirmDataToStream(Stream, PostData);
}
