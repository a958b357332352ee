// The HTTP service over Qt Network's sockets: HTTPS with TLS 1.2 or later and checked certificates.
#include "platform/qt/qt_http_client.h"

#include <QEventLoop>
#include <QList>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include "platform/net/http_reply_reader.h"

namespace kv::platform {

struct QtHttpClient::Trusted {
    QList<QSslCertificate> certificates;
};

struct QtHttpClient::InFlight {
    QSslSocket* socket = nullptr;
    QEventLoop* loop = nullptr;
    bool cancelled = false;
};

QtHttpClient::QtHttpClient() : trusted_(std::make_unique<Trusted>()) {}

QtHttpClient::~QtHttpClient() = default;

bool QtHttpClient::AddTrustedCertificates(const std::string& pem) {
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem);
    trusted_->certificates += certificates;
    return !certificates.isEmpty();
}

namespace {

// What the socket holds back of the connection, and what one read takes from it.
constexpr qint64 kReadBlock = 16 * 1024;

// Where a post goes, taken from its URL.
struct Target {
    bool tls = true;
    QString host;
    quint16 port = 443;
    std::string hostHeader;  // the Host line's value
    std::string path;        // path and query, as sent in the request line
};

bool ParseTarget(const std::string& url, Target& target) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() || (scheme != "https" && scheme != "http")) return false;
    target.tls = scheme == "https";
    const int defaultPort = target.tls ? 443 : 80;
    const int port = parsed.port(defaultPort);
    if (port <= 0 || port > 65535) return false;
    target.host = parsed.host();
    target.port = static_cast<quint16>(port);
    target.hostHeader = parsed.host(QUrl::FullyEncoded).toStdString();
    if (target.hostHeader.find(':') != std::string::npos) target.hostHeader = "[" + target.hostHeader + "]";
    if (port != defaultPort) target.hostHeader += ":" + std::to_string(port);
    target.path = parsed.path(QUrl::FullyEncoded).toStdString();
    if (target.path.empty()) target.path = "/";
    if (parsed.hasQuery()) target.path += "?" + parsed.query(QUrl::FullyEncoded).toStdString();
    return true;
}

// A header value must not end the line it stands in.
bool OneLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

void QtHttpClient::Abort() {
    if (!inFlight_ || inFlight_->cancelled) return;
    inFlight_->cancelled = true;
    inFlight_->socket->abort();
    inFlight_->loop->quit();
}

HttpReply QtHttpClient::Post(const std::string& url, const std::string& contentType,
                             const std::string& userAgent, const std::string& body) {
    HttpReply result;
    if (inFlight_) {
        result.error = "Another post is in flight";
        return result;
    }
    Target target;
    if (!ParseTarget(url, target) || !OneLine(contentType) || !OneLine(userAgent)) {
        result.error = "Not a URL to post to: " + url;
        return result;
    }
    // One connection a post, closed after the reply: a redirect is a reply of its own (not 200), never a
    // second post elsewhere; no content coding is asked for, so the body comes as the server sent it.
    const QByteArray request = QByteArray::fromStdString(
        "POST " + target.path + " HTTP/1.1\r\nHost: " + target.hostHeader +
        "\r\nContent-Type: " + contentType + "\r\nUser-Agent: " + userAgent +
        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);

    HttpReplyReader reader(headMax_, replyMax_);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    std::string transportError;
    QSslSocket socket;
    // The program reads no proxy settings from the environment: it talks to the host it is given.
    socket.setProxy(QNetworkProxy::NoProxy);
    // The socket holds back at most this much, so that a server sending without end fills no memory.
    socket.setReadBufferSize(kReadBlock);
    InFlight inFlight{&socket, &loop};
    inFlight_ = &inFlight;

    const auto drain = [&] {
        while (socket.isOpen() && socket.bytesAvailable() > 0 && !reader.Done() && !reader.Failed()) {
            const QByteArray block = socket.read(kReadBlock);
            if (block.isEmpty()) break;
            reader.Feed(std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
        }
        if (reader.Done() || reader.Failed()) {
            socket.abort();
            loop.quit();
        }
    };
    const auto closed = [&] {
        drain();
        reader.Close();
        loop.quit();
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        socket.abort();
        loop.quit();
    });
    QObject::connect(&socket, target.tls ? &QSslSocket::encrypted : &QSslSocket::connected, &loop,
                     [&] { socket.write(request); });
    QObject::connect(&socket, &QSslSocket::readyRead, &loop, drain);
    QObject::connect(&socket, &QSslSocket::disconnected, &loop, closed);
    QObject::connect(&socket, &QSslSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) return closed();
        if (transportError.empty()) transportError = socket.errorString().toStdString();
        socket.abort();
        loop.quit();
    });
    if (target.tls) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!trusted_->certificates.isEmpty()) tls.addCaCertificates(trusted_->certificates);
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted(target.host, target.port);
    } else {
        socket.connectToHost(target.host, target.port);
    }
    timer.start(timeoutMs_);
    // User input runs too: the status window's cancel button ends the post through Abort().
    if (!reader.Done() && !reader.Failed() && transportError.empty() && !inFlight.cancelled) loop.exec();
    timer.stop();
    inFlight_ = nullptr;
    QObject::disconnect(&socket, nullptr, nullptr, nullptr);
    socket.abort();

    if (inFlight.cancelled) {
        result.cancelled = true;
        result.error = "Cancelled";
    } else if (reader.Done()) {
        result.received = true;
        result.status = reader.Status();
        result.body = std::move(reader.Body());
    } else if (timedOut) {
        result.error = "Timeout after " + std::to_string(timeoutMs_) + " ms";
    } else if (!transportError.empty()) {
        // Before the reader's reason: the connection's end after an error cuts the reply short too.
        result.error = transportError;
    } else if (reader.Failed()) {
        result.error = reader.Error();
    } else {
        result.error = "The connection ended without a reply";
    }
    return result;
}

}  // namespace kv::platform
