#pragma once

// What the network tests of the shell share: a window stand-in that waits for
// the HTTPS worker's completion message, and the fake service's trust.

#include "platform/HttpClient.h"
#include "platform/WindowMessage.h"
#include "shell/UHTTPSThread.h"
#include "support/FakeHttpsServer.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace shelltest {

// Receives WM_HTTPS_DONE as a wait window would.
class DoneReceiver : public QObject
{
public:
    bool event(QEvent *Event) override
    {
        if (vk::WindowMessage *message = vk::asWindowMessage(Event)) {
            if (message->msg() == WM_HTTPS_DONE) {
                ++messages;
                code = int(qintptr(message->wParam));
                worker = message->object;
                m_loop.quit();
            }
            return true;
        }
        return QObject::event(Event);
    }
    // Starts the worker and runs the event loop until its message came (at most 20 s).
    void RunAndWait(THTTPSThread &Worker)
    {
        Worker.start();
        QTimer::singleShot(20000, &m_loop, &QEventLoop::quit);
        if (messages == 0)
            m_loop.exec();
    }

    int messages = 0;
    int code = 0;
    QPointer<QObject> worker;

private:
    QEventLoop m_loop;
};

// Trusts the fakes' certificate while it lives; restores the time limits.
struct TrustFakes
{
    TrustFakes() { vk::setHttpCaFile(vktest::TrustedCaFile()); }
    ~TrustFakes()
    {
        vk::setHttpCaFile(QString());
        vk::setHttpTimeouts(vk::HttpTimeouts{});
    }
};

} // namespace shelltest

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace shelltest {

// The maker's online company-extract service: answers the three scripts with
// the replies a test sets and records every body it got.
class FakeOnlineService
{
public:
    struct Reply
    {
        int status = 200;
        std::string body;
    };

    FakeOnlineService()
    {
        for (const char *script : {"getRovat.php", "getArajanlat.php", "getextract.php"}) {
            const std::string name = script;
            fake.server().Post("/vendrik/" + name, [this, name](const httplib::Request &request,
                                                                httplib::Response &response) {
                std::lock_guard lock(mutex);
                calls.push_back({name, request.body});
                const Reply reply = replies[name];
                response.status = reply.status;
                response.set_content(reply.body, "text/xml");
            });
        }
        fake.start();
    }

    void Set(const std::string &script, Reply reply)
    {
        std::lock_guard lock(mutex);
        replies[script] = std::move(reply);
    }
    // The bodies sent to one script, in order.
    std::vector<std::string> Bodies(const std::string &script)
    {
        std::lock_guard lock(mutex);
        std::vector<std::string> result;
        for (const auto &[name, body] : calls) {
            if (name == script)
                result.push_back(body);
        }
        return result;
    }

    vktest::FakeHttpsServer fake;

private:
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<std::pair<std::string, std::string>> calls;
};

} // namespace shelltest
