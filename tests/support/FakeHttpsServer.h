#pragma once

// Fake web services for the network tests: cpp-httplib HTTPS servers on
// 127.0.0.1 only, with a certificate made when the test runs. The client trusts
// that certificate through the file caFile() names.

#include <QString>

#include <atomic>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace vktest {

class FakeHttpsServer
{
public:
    // Trusted: the certificate is the one of TrustedCaFile(). Otherwise the
    // server shows a certificate of its own that nothing trusts.
    explicit FakeHttpsServer(bool trusted = true);
    ~FakeHttpsServer();
    FakeHttpsServer(const FakeHttpsServer &) = delete;
    FakeHttpsServer &operator=(const FakeHttpsServer &) = delete;

    // Add handlers before start().
    httplib::SSLServer &server() { return *m_server; }
    // Binds a free port of 127.0.0.1 and serves on a thread of its own.
    void start();
    // Stops serving (handlers that wait for release() are released first).
    void stop();

    int port() const { return m_port; }
    // "127.0.0.1:PORT", the text for ".VK_HOSTNAME".
    QString host() const;
    // "https://127.0.0.1:PORT" + path.
    QString url(const QString &path) const;

    // A handler that stalls waits until this turns true (stop() sets it).
    std::atomic<bool> released{false};

private:
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};

// The PEM file of the certificate the trusted fakes show (made once per run).
QString TrustedCaFile();

// A port of 127.0.0.1 on which nothing listens (bound, then closed at once).
int ClosedLocalPort();

} // namespace vktest
