/*
 * Runs HTTPS servers on the loopback address with certificates made at run time: one shared
 * identity that a client can trust through a PEM file, or a fresh one for a single server. The
 * constructor picks the identity, the caller adds handlers, start() binds and spawns the serving
 * thread, and stop(), which the destructor also calls, ends and joins it. The port, and with it
 * host() and url(), has meaning only after start().
 */
#include "FakeHttpsServer.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vktest {

namespace {

// Plain pointers without a destructor: whoever holds the identity must free both or keep them for
// the whole run.
struct Identity
{
    EVP_PKEY *key = nullptr;
    X509 *certificate = nullptr;
};

void addExtension(X509 *certificate, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate stands as both issuer and subject, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        throw std::runtime_error("test certificate extension");
    // X509_add_ext stores a copy, so the extension is freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A self-signed certificate for IP 127.0.0.1, valid for a day.
Identity makeIdentity()
{
    Identity identity;
    identity.key = EVP_EC_gen("P-256");
    identity.certificate = X509_new();
    if (!identity.key || !identity.certificate)
        throw std::runtime_error("test certificate");
    X509 *certificate = identity.certificate;
    // The field counts from zero: 2 means X.509 version 3, which extensions need.
    X509_set_version(certificate, 2);
    static long serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    // The start lies an hour back, so the certificate is valid at once.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, identity.key);
    X509_NAME *name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    addExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    // Clients match an IP address against this entry, not against the common name.
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // The signature covers all the fields above, so it comes last.
    if (X509_sign(certificate, identity.key, EVP_sha256()) == 0)
        throw std::runtime_error("test certificate signature");
    return identity;
}

// The file holds the certificate without its key and lasts as long as folder, which removes itself
// when destroyed.
struct TrustedIdentity
{
    Identity identity = makeIdentity();
    QTemporaryDir folder;
    QString pemPath;

    TrustedIdentity()
    {
        pemPath = folder.path() + QStringLiteral("/trusted-ca.pem");
        FILE *file = std::fopen(QFile::encodeName(pemPath).constData(), "wb");
        if (!file)
            throw std::runtime_error("test certificate file");
        PEM_write_X509(file, identity.certificate);
        std::fclose(file);
    }
};

// Built on first use, by a server or by TrustedCaFile(), whichever comes first, so both speak of
// the same certificate.
TrustedIdentity &trusted()
{
    static TrustedIdentity instance;
    return instance;
}

} // namespace

FakeHttpsServer::FakeHttpsServer(bool trustedCertificate)
{
    if (trustedCertificate) {
        const Identity &identity = trusted().identity;
        m_server = std::make_unique<httplib::SSLServer>(identity.certificate, identity.key);
    } else {
        const Identity identity = makeIdentity();
        m_server = std::make_unique<httplib::SSLServer>(identity.certificate, identity.key);
        // The server's SSL context keeps its own references. The shared identity in the other
        // branch is not freed, as later servers use it too.
        X509_free(identity.certificate);
        EVP_PKEY_free(identity.key);
    }
    if (!m_server->is_valid())
        throw std::runtime_error("test server");
    // One request per connection, so no idle connection lingers.
    m_server->set_keep_alive_max_count(1);
}

FakeHttpsServer::~FakeHttpsServer()
{
    stop();
}

void FakeHttpsServer::start()
{
    // Bound before the thread starts, so the port is known when start() returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("test server port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Waits until the server runs, so that a stop() right after start() finds it listening.
    while (!m_server->is_running())
        std::this_thread::yield();
}

void FakeHttpsServer::stop()
{
    // Comes first: a handler still waiting for it would keep join() from returning. A second
    // stop() finds no joinable thread and does nothing more.
    released = true;
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

QString FakeHttpsServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString FakeHttpsServer::url(const QString &path) const
{
    return QStringLiteral("https://") + host() + path;
}

QString TrustedCaFile()
{
    return trusted().pemPath;
}

int ClosedLocalPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname then reads back. The result is 0
    // if a call fails.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

} // namespace vktest
