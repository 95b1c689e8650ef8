/*
 * Runs one browser preview at a time, with a single timer as both time limit and place of release.
 * PreviewDocument starts the timer, fills and starts the server and opens the browser. The
 * server's end signal is queued to the timer's thread, where ServerFinished shortens the wait to 1
 * ms, and TimerFired then frees the server outside the signal's own call.
 */
#include "UPreviewLauncher.h"

#include "framework/model/UsrMessages.h"
#include "platform/widgets/ShellOpen.h"

#include <QMetaObject>
#include <QTimer>

TPreviewLauncher::TPreviewLauncher() : FTimer(std::make_unique<QTimer>())
{
    FTimer->setSingleShot(true);
    QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] { TimerFired(); });
}

TPreviewLauncher::~TPreviewLauncher()
{
    // The server first: its connection threads post to the timer until it has gone.
    FPreviewServer.reset();
    FTimer.reset();
}

bool TPreviewLauncher::Available() const
{
    return !FPreviewServer;
}

void TPreviewLauncher::NotifyAvailableChanged()
{
    if (OnAvailableChanged)
        OnAvailableChanged(this);
}

void TPreviewLauncher::PreviewDocument(const vk::xml::Document &XMLDocument, const QString &ResourceName)
{
    if (FPreviewServer)
        return;
    // Started before anything else, so a server nobody fetches from, or one that found no port, is
    // freed as well.
    FTimer->start(FTimeLimit);
    FPreviewServer = std::make_unique<TPreviewServer>();
    FPreviewServer->SetPortSource(FPortSource);
    // If server 1 ran out of time and server 2 is running, a late signal from the first still
    // carries 1, differs from FGeneration and is ignored.
    const quint64 generation = ++FGeneration;
    NotifyAvailableChanged();
    // From a connection thread: only hand the end over to the GUI thread.
    FPreviewServer->OnFinished = [this, generation](TPreviewServer *) {
        QMetaObject::invokeMethod(
            FTimer.get(),
            [this, generation] {
                if (generation == FGeneration && FPreviewServer)
                    ServerFinished();
            },
            Qt::QueuedConnection);
    };
    // The browser reads the document as UTF-8, as the answer says.
    const QString encoding = XMLDocument.encoding();
    const QByteArray bytes = encoding.isEmpty() || encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
                                 ? XMLDocument.serialize()
                                 : XMLDocument.toString().toUtf8();
    FPreviewServer->AddContentFromBytes(QStringLiteral("/"), QStringLiteral("text/xml"), QStringLiteral("utf-8"), bytes);
    FPreviewServer->AddContentFromZResource(QLatin1Char('/') + ResourceName, QStringLiteral("text/xsl"),
                                            QStringLiteral("utf-8"), ResourceName);
    FPreviewServer->Start();
    const QString address = QStringLiteral("http://localhost:%1/").arg(FPreviewServer->ServerPort());
    if (!vk::shellOpen(address))
        ShowInformationMessage(QString::fromUtf16(SPreviewNoBrowser) + address);
}

void TPreviewLauncher::ServerFinished()
{
    FTimer->start(1);
}

void TPreviewLauncher::TimerFired()
{
    FTimer->stop();
    if (!FPreviewServer)
        return;
    // Read before the reset destroys the server; the notice comes after it, because Available
    // tests this pointer.
    FLastServed = FPreviewServer->Finished();
    FPreviewServer.reset();
    NotifyAvailableChanged();
}
