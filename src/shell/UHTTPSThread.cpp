/*
 * Runs one web request on a worker thread and posts WM_HTTPS_DONE to the chosen window when run
 * ends, whatever the outcome. The caller sets the fields and the request type, starts the thread
 * and reads the results through getters that take the lock. FTerminated both stops the work and
 * guards the first recorded failure against later ones.
 */
#include "UHTTPSThread.h"

#include "UHTTPCOMWrapper.h"
#include "UUserAgent.h"

#include "platform/WindowMessage.h"

#include <exception>

// --- THTTPSThreadResult

void THTTPSThreadResult::SetCancelled(bool Value)
{
    if (Value == FCancelled)
        return;
    // The setters keep the flags consistent: a cancelled result holds no success, contact, status
    // or failure kind, and setting contact or success takes the cancelled mark away.
    if (Value) {
        FSuccess = false;
        FServerContacted = false;
        FStatus = 0;
        FStatusText.clear();
        FFailure = vk::HttpFailure::None;
    }
    FCancelled = Value;
}

void THTTPSThreadResult::SetServerContacted(bool Value)
{
    if (Value == FServerContacted)
        return;
    if (Value)
        FCancelled = false;
    FServerContacted = Value;
}

void THTTPSThreadResult::SetSuccess(bool Value)
{
    if (Value == FSuccess)
        return;
    if (Value) {
        FCancelled = false;
        FServerContacted = true;
        // A fixed value: for an answer of 204 this says 200, while ReturnValue gives 204.
        FStatus = 200;
        FStatusText = QStringLiteral("OK");
    }
    FSuccess = Value;
}

// --- THTTPSThread

THTTPSThread::THTTPSThread()
{
    setObjectName(QStringLiteral("THTTPSThread"));
}

THTTPSThread::~THTTPSThread()
{
    // The thread works on this object's fields, so it is told to stop and waited for before they
    // are destroyed.
    FTerminated = true;
    wait();
}

void THTTPSThread::SetReportToHandle(QObject *Window)
{
    // The first window that is not null stays for good; passing null leaves the choice open.
    if (FReportToHandleSet)
        return;
    FReportToHandle = Window;
    FReportToHandleSet = Window != nullptr;
}

void THTTPSThread::SetParamsType(TParamsType Value)
{
    if (FParamsType == hptNone)
        FParamsType = Value;
}

bool THTTPSThread::Result() const
{
    std::lock_guard lock(FCriticalSection);
    return FResult;
}

int THTTPSThread::ReturnValue() const
{
    std::lock_guard lock(FCriticalSection);
    return FReturnValue;
}

THTTPSThreadResult THTTPSThread::DetailedResult() const
{
    std::lock_guard lock(FCriticalSection);
    return FDetailedResult;
}

void THTTPSThread::Cancel()
{
    if (FTerminated)
        return;
    {
        // The lock ends with this block because SetFailure takes it again.
        std::lock_guard lock(FCriticalSection);
        FDetailedResult.SetCancelled(true);
    }
    SetFailure(HTTPOutcomeCancelled);
}

void THTTPSThread::SetFailure(int Code)
{
    std::lock_guard lock(FCriticalSection);
    // The first failure wins: after a cancel (-1), an exception in the request does not turn the
    // code into -6.
    if (FTerminated)
        return;
    FTerminated = true;
    FResult = false;
    FReturnValue = Code;
}

void THTTPSThread::run()
{
    try {
        PerformRequest();
    } catch (const std::exception &e) {
        {
            std::lock_guard lock(FCriticalSection);
            FDetailedResult.FStatusText = QString::fromUtf8(e.what());
        }
        SetFailure(HTTPOutcomeException);
    }
    // Going through the signed type keeps a negative code intact: the receiver gets -1 back by
    // casting wParam to qintptr.
    vk::postWindowMessage(FReportToHandle.data(), WM_HTTPS_DONE, quintptr(qintptr(ReturnValue())), 0, this);
}

void THTTPSThread::PerformRequest()
{
    if (FParamsType == hptNone)
        SetFailure(HTTPOutcomeNoMethod);
    // Catches the missing type just recorded as -2 and also a Cancel made before the thread got
    // here; no request is sent then.
    if (FTerminated)
        return;
    THTTPCOMWrapper client(UserAgentString());
    client.SetHTTPMethod(FParamsType == hptPost ? QStringLiteral("POST") : QStringLiteral("GET"));
    client.URL = URL;
    if (!ContentType.isEmpty())
        client.Headers.insert(QStringLiteral("Content-Type"), ContentType);
    client.Username = Username;
    client.Password = Password;
    client.RequestBody = ParamsString;
    // Lets a request under way be stopped from another thread.
    client.OnCheckTerminated = [this] { return IsTerminated(); };

    const int outcome = client.Send();
    std::lock_guard lock(FCriticalSection);
    // A stopped request keeps its "cancelled" mark.
    if (outcome != HTTPOutcomeCancelled)
        FDetailedResult.SetServerContacted(true);
    FResultStream.clear();
    // The body of an error status is kept as well, so the caller can read the server's
    // explanation.
    if ((outcome >= 200 && outcome <= 299) || outcome == HTTPOutcomeStatus)
        FResultStream = client.ResponseStream();
    if (outcome >= 200 && outcome <= 299) {
        FDetailedResult.SetSuccess(true);
    } else {
        if (outcome == HTTPOutcomeException) {
            FDetailedResult.FStatusText = client.ErrorText;
            FDetailedResult.FFailure = client.ErrorKind;
        }
        if (outcome == HTTPOutcomeStatus) {
            FDetailedResult.FStatus = client.Status();
            FDetailedResult.FStatusText = client.StatusText();
        }
        // Written out here because the lock is already held and SetFailure would take it again.
        if (!FTerminated) {
            FTerminated = true;
            FResult = false;
            FReturnValue = outcome;
        }
    }
    // A stop recorded in the meantime keeps its false result and its code.
    if (!FTerminated) {
        FResult = true;
        FReturnValue = client.Status();
    }
}
