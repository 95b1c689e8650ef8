#pragma once

// One interactive web request on a worker thread of its own, owned by a small
// modal wait window. The window posts WM_HTTPS_START to itself when shown and
// starts the worker there; the worker ends by posting WM_HTTPS_DONE to the
// window (wParam: the outcome code, object: the worker) and the window closes.
// The owner then reads Result, ResultStream and DetailedResult.

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <mutex>

// A wait window starts its worker.
inline constexpr int WM_HTTPS_START = 0x1FC1;
// The worker has ended.
inline constexpr int WM_HTTPS_DONE = 0x1FC0;

enum TParamsType { hptNone, hptPost, hptGet };

// What became of the request. The flags change only through the setters,
// which keep them consistent.
struct THTTPSThreadResult
{
    bool FSuccess = false;
    bool FCancelled = false;
    bool FServerContacted = false;
    int FStatus = 0;
    QString FStatusText;
    // After a transport failure: its kind (FStatusText holds its text).
    vk::HttpFailure FFailure = vk::HttpFailure::None;

    void SetCancelled(bool Value);
    void SetServerContacted(bool Value);
    void SetSuccess(bool Value);
};

class THTTPSThread : public QThread
{
public:
    THTTPSThread();
    // Stops a running request through the cancel callback and waits for it.
    ~THTTPSThread() override;

    // Write-once: the first value set stays.
    void SetReportToHandle(QObject *Window);
    QObject *ReportToHandle() const { return FReportToHandle; }
    void SetParamsType(TParamsType Value);
    TParamsType ParamsType() const { return FParamsType; }

    QString Username;
    QString Password;
    QString URL;
    // Sent as "Content-Type" when not empty (form data otherwise).
    QString ContentType;
    // The request body: form data or a document's bytes.
    QByteArray ParamsString;

    // Read after WM_HTTPS_DONE.
    bool Result() const;
    int ReturnValue() const;
    const QByteArray &ResultStream() const { return FResultStream; }
    THTTPSThreadResult DetailedResult() const;

    // Gives up the request: it ends with -1 at once.
    void Cancel();
    void SetFailure(int Code);
    // The client's cancel callback.
    bool IsTerminated() const { return FTerminated.load(); }

protected:
    void run() override;

private:
    void PerformRequest();

    QPointer<QObject> FReportToHandle;
    bool FReportToHandleSet = false;
    TParamsType FParamsType = hptNone;
    mutable std::mutex FCriticalSection;
    std::atomic<bool> FTerminated{false};
    bool FResult = false;
    int FReturnValue = 0;
    QByteArray FResultStream;
    THTTPSThreadResult FDetailedResult;
};
