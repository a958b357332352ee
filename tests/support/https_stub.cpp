// A stub of the order service on 127.0.0.1 over HTTPS.
#include "support/https_stub.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/run_command.h"

namespace kv::test {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TestCertificate MakeTestCertificate(const TempDir& folder) {
    const std::string key = folder.File("stub-key.pem"), cert = folder.File("stub-cert.pem");
    std::string out;
    const int rc = RunCommand(
        WithTimeGuard("openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + key + "' -out '" + cert +
                      "' -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>&1"),
        out);
    if (rc != 0) throw std::runtime_error("openssl failed: " + out);
    return {ReadFile(cert), ReadFile(key)};
}

struct HttpsStub::Server {
    QSslServer server;
    // What each connection has received so far.
    std::vector<std::pair<QTcpSocket*, QByteArray>> buffers;
};

HttpsStub::HttpsStub(const TestCertificate& certificate, QSsl::SslProtocol protocol)
    : server_(std::make_unique<Server>()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(
        QSslCertificate(QByteArray::fromStdString(certificate.certificatePem), QSsl::Pem));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(certificate.keyPem), QSsl::Rsa, QSsl::Pem));
    tls.setProtocol(protocol);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->server.setSslConfiguration(tls);
    if (!server_->server.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("stub cannot listen");
    QObject::connect(&server_->server, &QTcpServer::pendingConnectionAvailable, &server_->server, [this] {
        while (QTcpSocket* socket = server_->server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                QByteArray& data = [&]() -> QByteArray& {
                    for (auto& [s, b] : server_->buffers)
                        if (s == socket) return b;
                    server_->buffers.emplace_back(socket, QByteArray());
                    return server_->buffers.back().second;
                }();
                data += socket->readAll();
                const qsizetype headEnd = data.indexOf("\r\n\r\n");
                if (headEnd < 0) return;
                const std::string head = data.left(headEnd).toStdString();
                qsizetype length = 0;
                for (const QByteArray& line : data.left(headEnd).split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                if (data.size() < headEnd + 4 + length) return;
                Request request;
                request.requestLine = head.substr(0, head.find("\r\n"));
                request.head = head;
                request.body = data.mid(headEnd + 4, length).toStdString();
                requests.push_back(request);
                data.remove(0, headEnd + 4 + length);
                if (mode == Mode::Silent) return;
                const QByteArray body = QByteArray::fromStdString(reply);
                QByteArray answer =
                    "HTTP/1.1 " + QByteArray::number(status) + " Stub\r\nContent-Type: text/xml\r\n" +
                    "Content-Length: " + QByteArray::number(mode == Mode::Short ? 5000 : body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body;
                socket->write(answer);
                socket->flush();
                socket->disconnectFromHost();
            });
        }
    });
}

HttpsStub::~HttpsStub() = default;

int HttpsStub::Port() const {
    return server_->server.serverPort();
}

int ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace kv::test
