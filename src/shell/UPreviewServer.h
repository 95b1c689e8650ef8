#pragma once

// The local web preview's tiny HTTP server: it listens on the loopback address
// at a random port and serves each of its items exactly once. When every item
// has gone (or a request finds none left) the server is finished and says so;
// its owner frees it on the GUI thread, never on a connection thread.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

class TPreviewServer
{
public:
    // The port to try next; the program draws one from 1025..65534.
    using TPortSource = std::function<int()>;
    static constexpr int MinPort = 1025;
    static constexpr int PortSpan = 64510; // 1025 + 0..64509 = 1025..65534
    static constexpr int MaxStartAttempts = 10;
    static int RandomPort();

    TPreviewServer();
    // Stops listening, waits for every running request to end, then frees the
    // items nobody fetched.
    ~TPreviewServer();
    TPreviewServer(const TPreviewServer &) = delete;
    TPreviewServer &operator=(const TPreviewServer &) = delete;

    // Add an item under AFileName ("/" put in front when missing). False when
    // the path is taken or the resource is missing; the item is then dropped.
    bool AddContentFromStream(const QString &AFileName, const QString &AContentType, const QString &ACharset,
                              QIODevice &ASourceStream);
    bool AddContentFromBytes(const QString &AFileName, const QString &AContentType, const QString &ACharset,
                             const QByteArray &ASource);
    bool AddContentFromZResource(const QString &AFileName, const QString &AContentType, const QString &ACharset,
                                 const QString &ZResourceName);

    // Listens on 127.0.0.1 at a port from the source, up to ten attempts. With
    // no item at all the server is finished at once.
    void Start();
    void SetPortSource(TPortSource Source);
    // The port finally chosen (the last one tried when none could be had).
    int ServerPort() const;
    bool Listening() const;
    // Every item has been served (or there was none).
    bool Finished() const;

    // Called when the server is finished, from a connection thread (or from
    // Start); it may come more than once.
    std::function<void(TPreviewServer *)> OnFinished;

private:
    void Finish();
    bool AddItem(const QString &AFileName, const QString &AContentType, const QString &ACharset,
                 const QByteArray &ABytes);

    struct TImpl;
    std::unique_ptr<TImpl> d;
};
