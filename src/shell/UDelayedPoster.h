#pragma once

// Delivers window messages that must wait until their target is ready: a
// first-in-first-out queue whose head is sent synchronously once a tick; the
// head leaves the queue only when its target answers 0.

#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>

class QTimer;

struct TDelayedMessage
{
    QPointer<QObject> hWnd; // a target that goes answers 0, so its messages drop out
    int Msg = 0;
    quintptr wParam = 0;
    qintptr lParam = 0;
    quint64 Serial = 0;     // tells a delivered head from one queued behind it
};

class TDelayedPoster
{
public:
    static constexpr int DefaultInterval = 1000;

    TDelayedPoster();
    ~TDelayedPoster();
    TDelayedPoster(const TDelayedPoster &) = delete;
    TDelayedPoster &operator=(const TDelayedPoster &) = delete;

    // Appends a message; queueing restarts the wait for the next tick.
    void PostMessage(QObject *hWnd, int Msg, quintptr wParam, qintptr lParam);

    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    // One timer tick: sends the head and drops it when answered 0. The timer
    // calls it; tests call it directly instead of waiting.
    void Tick();

    // The timer, for tests that check when it runs.
    const QTimer &Timer() const { return *FTimer; }

private:
    void SetTimerRunning(bool Running);

    bool FEnabled = false;
    bool FInTick = false;
    quint64 FNextSerial = 1;
    std::deque<TDelayedMessage> FQueue;
    std::unique_ptr<QTimer> FTimer;
};
