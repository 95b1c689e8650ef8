#pragma once

// Shows a document in the user's web browser through the local preview
// server: the document at "/", the stylesheet resource beside it. The server
// runs until both have been fetched or the time limit passes; it is freed on
// the GUI thread, and only then is the launcher available again.

#include "UPreviewServer.h"

#include "platform/xml/Dom.h"

#include <QString>

#include <functional>
#include <memory>

class QTimer;

inline constexpr char16_t SPreviewStylesheetName[] = u"Stylesheet";
inline constexpr int CPreviewTimeLimitMs = 30000;
// Shown, followed by the preview's address, when no browser could be started.
inline constexpr char16_t SPreviewNoBrowser[] =
    u"Nem található böngésző, amely megjeleníthetné az előnézetet.\r\n"
    u"Fél percig ezen a címen nyitható meg egy böngészőben:\r\n";

class TPreviewLauncher
{
public:
    TPreviewLauncher();
    ~TPreviewLauncher();
    TPreviewLauncher(const TPreviewLauncher &) = delete;
    TPreviewLauncher &operator=(const TPreviewLauncher &) = delete;

    // True while no preview server runs.
    bool Available() const;
    // Serves the document and the stylesheet resource and opens the browser on
    // "http://localhost:<port>/"; when no browser starts, tells the user the
    // address. Does nothing while a preview runs.
    void PreviewDocument(const vk::xml::Document &XMLDocument, const QString &ResourceName);

    // Called whenever Available changes, on the GUI thread.
    std::function<void(TPreviewLauncher *)> OnAvailableChanged;

    // For tests and measurements: the time limit and where ports come from.
    void SetTimeLimit(int Milliseconds) { FTimeLimit = Milliseconds; }
    void SetPortSource(TPreviewServer::TPortSource Source) { FPortSource = std::move(Source); }
    // The running server, or null.
    TPreviewServer *PreviewServer() const { return FPreviewServer.get(); }
    // Whether the last preview ended with every item fetched (not by the time limit).
    bool LastPreviewServed() const { return FLastServed; }

private:
    void ServerFinished();
    void TimerFired();
    void NotifyAvailableChanged();

    std::unique_ptr<QTimer> FTimer;
    std::unique_ptr<TPreviewServer> FPreviewServer;
    TPreviewServer::TPortSource FPortSource;
    int FTimeLimit = CPreviewTimeLimitMs;
    // Tells a late end signal of an earlier server from the running one's.
    quint64 FGeneration = 0;
    bool FLastServed = false;
};
