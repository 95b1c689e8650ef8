#include "UDelayedPoster.h"

#include "platform/WindowMessage.h"

#include <QTimer>

TDelayedPoster::TDelayedPoster() : FTimer(std::make_unique<QTimer>())
{
    FTimer->setInterval(DefaultInterval);
    QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] { Tick(); });
}

TDelayedPoster::~TDelayedPoster() = default; // queued messages are dropped unsent

void TDelayedPoster::SetTimerRunning(bool Running)
{
    if (Running)
        FTimer->start(); // (re)starts the full interval
    else
        FTimer->stop();
}

void TDelayedPoster::PostMessage(QObject *hWnd, int Msg, quintptr wParam, qintptr lParam)
{
    SetTimerRunning(false);
    FQueue.push_back(TDelayedMessage{hWnd, Msg, wParam, lParam, FNextSerial++});
    // A message queued by the target while it handles a tick waits for that tick's end.
    SetTimerRunning(FEnabled && !FInTick);
}

void TDelayedPoster::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    SetTimerRunning(FEnabled && !FInTick);
}

void TDelayedPoster::Tick()
{
    // A target that runs a modal window inside its handler spins the event loop;
    // no second tick may start meanwhile.
    if (FInTick)
        return;
    struct TTickScope
    {
        TDelayedPoster &Poster;
        explicit TTickScope(TDelayedPoster &P) : Poster(P) { Poster.FInTick = true; Poster.SetTimerRunning(false); }
        ~TTickScope() { Poster.FInTick = false; Poster.SetTimerRunning(Poster.FEnabled); }
    } scope(*this);
    if (FQueue.empty())
        return;
    const TDelayedMessage head = FQueue.front();
    const qintptr result = vk::sendWindowMessage(head.hWnd.data(), head.Msg, head.wParam, head.lParam);
    if (result == 0 && !FQueue.empty() && FQueue.front().Serial == head.Serial)
        FQueue.pop_front();
}
