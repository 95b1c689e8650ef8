/*
 * Serves a small set of items over HTTP, each to one GET request only. The Add methods fill a
 * dictionary, Start binds a port and runs httplib's loop on the Listener thread, and the handler
 * takes items out on httplib's connection threads under Lock. The request that leaves or finds the
 * dictionary empty calls Finish, which tells the owner through OnFinished. Add all items and set
 * OnFinished before Start, since an early request could otherwise empty a half-filled dictionary.
 */
#include "UPreviewServer.h"

#include "UContentObject.h"

#include <QIODevice>
#include <QRandomGenerator>

#include <httplib.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

// A browser keeps its connection open for more requests; a short wait lets
// the server end soon after its items have gone.
constexpr time_t CKeepAliveSeconds = 1;
constexpr time_t CReadTimeoutSeconds = 2;

} // namespace

// The atomics are shared between the owner's, the listener and the connection threads. Listening
// is a plain bool because only Start writes it, before the listener thread exists.
struct TPreviewServer::TImpl
{
    httplib::Server Server;
    std::thread Listener;
    std::atomic<bool> ListenerEnded{false};
    // Taken from by the connection threads, so every touch holds the lock.
    std::mutex Lock;
    std::map<std::string, std::shared_ptr<const TContentObject>> FContentDictionary;
    std::atomic<bool> Finished{false};
    std::atomic<int> ServerPort{0};
    bool Listening = false;
    TPortSource PortSource;
};

int TPreviewServer::RandomPort()
{
    return MinPort + int(QRandomGenerator::global()->bounded(PortSpan));
}

TPreviewServer::TPreviewServer() : d(std::make_unique<TImpl>())
{
    d->PortSource = &TPreviewServer::RandomPort;
    // The library's default would share a port another program listens on
    // (SO_REUSEPORT): a taken port must count as taken.
    d->Server.set_socket_options([](socket_t Socket) {
        int yes = 1;
        ::setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    d->Server.set_keep_alive_timeout(CKeepAliveSeconds);
    d->Server.set_read_timeout(CReadTimeoutSeconds, 0);
    // The pattern matches every path, so unknown ones get their 404 here too. httplib also sends
    // HEAD requests to a Get handler, and those must not use up an item.
    d->Server.Get(R"(.*)", [this](const httplib::Request &Request, httplib::Response &Response) {
        std::shared_ptr<const TContentObject> item;
        bool empty = false;
        if (Request.method == "GET") {
            std::lock_guard<std::mutex> guard(d->Lock);
            auto found = d->FContentDictionary.find(Request.path);
            if (found != d->FContentDictionary.end()) {
                // Found and erased under one lock, so two connections asking for the same path
                // cannot both get the item. The shared pointer keeps it alive while the response
                // is built without the lock.
                item = std::move(found->second);
                d->FContentDictionary.erase(found);
            }
            empty = d->FContentDictionary.empty();
        } else {
            std::lock_guard<std::mutex> guard(d->Lock);
            empty = d->FContentDictionary.empty();
        }
        if (item) {
            const QByteArray type = (item->ContentType + QStringLiteral("; charset=") + item->CharSet).toUtf8();
            Response.status = 200;
            Response.set_content(item->ContentStream.constData(), size_t(item->ContentStream.size()),
                                 type.toStdString());
        } else {
            // Served already, or never offered: no content.
            Response.status = 404;
        }
        // With "/" and "/Stylesheet" offered, the first GET leaves one item, the second leaves
        // none and finishes the server, and a third gets 404 and finishes it again. The response
        // is written only after this handler returns, so the owner must not destroy the server
        // from inside OnFinished.
        if (empty)
            Finish();
    });
}

TPreviewServer::~TPreviewServer()
{
    if (d->Listener.joinable()) {
        // The listener may not have reached its loop yet, when a stop would
        // go unnoticed: stop until it has ended.
        while (!d->ListenerEnded.load()) {
            d->Server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        d->Listener.join();
    }
}

bool TPreviewServer::AddItem(const QString &AFileName, const QString &AContentType, const QString &ACharset,
                             const QByteArray &ABytes)
{
    // The handler looks items up by the request's path, which begins with a slash: "Stylesheet" is
    // stored as "/Stylesheet".
    const QString path = AFileName.startsWith(QLatin1Char('/')) ? AFileName : QLatin1Char('/') + AFileName;
    auto item = std::make_shared<const TContentObject>(
        TContentObject::CreateFromBytes(path, AContentType, ACharset, ABytes));
    std::lock_guard<std::mutex> guard(d->Lock);
    // emplace leaves an existing entry as it is and reports false, so the first item under a path
    // wins.
    return d->FContentDictionary.emplace(path.toStdString(), std::move(item)).second;
}

bool TPreviewServer::AddContentFromStream(const QString &AFileName, const QString &AContentType,
                                          const QString &ACharset, QIODevice &ASourceStream)
{
    // This object only reads the stream into bytes; AddItem builds the one that is kept.
    const TContentObject item = TContentObject::CreateFromStream(AFileName, AContentType, ACharset, ASourceStream);
    return AddItem(AFileName, AContentType, ACharset, item.ContentStream);
}

bool TPreviewServer::AddContentFromBytes(const QString &AFileName, const QString &AContentType,
                                         const QString &ACharset, const QByteArray &ASource)
{
    return AddItem(AFileName, AContentType, ACharset, ASource);
}

bool TPreviewServer::AddContentFromZResource(const QString &AFileName, const QString &AContentType,
                                             const QString &ACharset, const QString &ZResourceName)
{
    // Only a missing resource becomes false; other exceptions reach the caller.
    try {
        const TContentObject item =
            TContentObject::CreateFromZResource(AFileName, AContentType, ACharset, ZResourceName);
        return AddItem(AFileName, AContentType, ACharset, item.ContentStream);
    } catch (const EResourceNotFound &) {
        return false;
    }
}

void TPreviewServer::SetPortSource(TPortSource Source)
{
    // An empty function would throw when Start calls it, so it brings back the random port.
    d->PortSource = Source ? std::move(Source) : TPortSource(&TPreviewServer::RandomPort);
}

void TPreviewServer::Start()
{
    bool empty = false;
    {
        std::lock_guard<std::mutex> guard(d->Lock);
        empty = d->FContentDictionary.empty();
    }
    // Here OnFinished runs on the caller's thread, before Start returns.
    if (empty) {
        Finish();
        return;
    }
    if (d->Listening)
        return;
    for (int attempt = 0; attempt < MaxStartAttempts; ++attempt) {
        const int port = d->PortSource();
        d->ServerPort = port;
        if (d->Server.bind_to_port("127.0.0.1", port)) {
            d->Listening = true;
            break;
        }
    }
    // When every attempt failed, no thread is started, Finished stays false and OnFinished is not
    // called.
    if (!d->Listening)
        return;
    d->Listener = std::thread([this] {
        // The port was bound on the caller's thread, so a taken port is noticed in the loop above
        // and this thread only serves.
        d->Server.listen_after_bind();
        d->ListenerEnded = true;
    });
    // Requests are answered once the loop runs; wait for it briefly.
    for (int i = 0; i < 2000 && !d->Server.is_running() && !d->ListenerEnded.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int TPreviewServer::ServerPort() const
{
    return d->ServerPort;
}

bool TPreviewServer::Listening() const
{
    return d->Listening && !d->ListenerEnded.load();
}

bool TPreviewServer::Finished() const
{
    return d->Finished;
}

void TPreviewServer::Finish()
{
    // Set before the call, so that a callback asking Finished gets true.
    d->Finished = true;
    if (OnFinished)
        OnFinished(this);
}
