// A stub of the order service on 127.0.0.1 over HTTPS.
#include "support/https_stub.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "support/run_command.h"

namespace kv::test {
namespace {

// Plays an HTTPS server inside the test process: it makes a certificate, listens on a free local
// port, gathers the bytes of each connection until a request is complete, records it, and then
// answers as the mode says. The constructor wires this up with signal handlers that read mode,
// status and reply when a request completes, so a test may change them between requests.
// SendLongHead takes over for the streamed head and paces itself by the signals for written bytes.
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
    // The key is left without a passphrase (-nodes) so that it loads without a prompt. The address
    // stands in subjectAltName because clients check an IP address there, and 2>&1 brings
    // openssl's messages into the text of the exception.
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
    // The stub asks the client for no certificate; whether the client checks the stub's own is not
    // affected.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->server.setSslConfiguration(tls);
    // Port 0 lets the system pick a free port, which Port() then reads back.
    if (!server_->server.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("stub cannot listen");
    QObject::connect(&server_->server, &QTcpServer::pendingConnectionAvailable, &server_->server, [this] {
        while (QTcpSocket* socket = server_->server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Finds this connection's buffer or appends an empty one. The reference holds for
                // this run of the handler only, since a later append may move the entries.
                QByteArray& data = [&]() -> QByteArray& {
                    for (auto& [s, b] : server_->buffers)
                        if (s == socket) return b;
                    server_->buffers.emplace_back(socket, QByteArray());
                    return server_->buffers.back().second;
                }();
                data += socket->readAll();
                const qsizetype headEnd = data.indexOf("\r\n\r\n");
                // The head may arrive in pieces; what has come stays in the buffer for the next
                // readyRead.
                if (headEnd < 0) return;
                const std::string head = data.left(headEnd).toStdString();
                qsizetype length = 0;
                // Splitting at the line feed leaves a carriage return that trimmed() removes; 15
                // is the length of "content-length:". Without such a line the length stays 0 and
                // the request ends with its head.
                for (const QByteArray& line : data.left(headEnd).split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                // The 4 is the blank line's "\r\n\r\n". With a head of 34 bytes and a body of 3,
                // the request is complete at 41 bytes.
                if (data.size() < headEnd + 4 + length) return;
                Request request;
                request.requestLine = head.substr(0, head.find("\r\n"));
                request.head = head;
                request.body = data.mid(headEnd + 4, length).toStdString();
                requests.push_back(request);
                // Cuts off just this request, so bytes that follow it stay in the buffer.
                data.remove(0, headEnd + 4 + length);
                // Comes after the recording, so a test sees the request although the connection
                // stays open without an answer.
                if (mode == Mode::Silent) return;
                if (mode == Mode::LongHead) return SendLongHead(socket);
                const QByteArray body = QByteArray::fromStdString(reply);
                // Short announces 5000 bytes whatever the reply holds, so the reply has to be
                // shorter for the body to break off.
                QByteArray answer =
                    "HTTP/1.1 " + QByteArray::number(status) + " Stub\r\nContent-Type: text/xml\r\n" +
                    "Content-Length: " + QByteArray::number(mode == Mode::Short ? 5000 : body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body;
                socket->write(answer);
                socket->flush();
                // Qt closes the connection after the pending bytes are written, so the answer is
                // not cut off here.
                socket->disconnectFromHost();
            });
        }
    });
}

// The long header line goes out in blocks as the connection takes them, so that the stub holds little
// of it at a time; then the rest of the head and the reply, and the connection closes.
void HttpsStub::SendLongHead(QTcpSocket* socket) {
    sent = 0;
    // Shared because the pump is copied into the signal connections and outlives this call; the
    // copies must count down the same number.
    auto left = std::make_shared<std::size_t>(headBytes);
    const QByteArray block(64 * 1024, 'a');
    auto* tls = qobject_cast<QSslSocket*>(socket);
    // What the connection holds back, plain and encrypted: the kernel takes more only as the client reads.
    const auto queued = [socket, tls] {
        return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
    };
    const auto pump = [this, socket, left, block, queued] {
        // Tops the queue up to about four blocks (262144 bytes), then returns and waits for a
        // signal.
        while (*left > 0 && socket->state() == QAbstractSocket::ConnectedState &&
               queued() < 4 * block.size()) {
            // The last block may be smaller: 100000 header bytes go out as 65536 and 34464.
            const qsizetype n = static_cast<qsizetype>(std::min<std::size_t>(*left, block.size()));
            socket->write(block.constData(), n);
            *left -= static_cast<std::size_t>(n);
            sent += static_cast<std::size_t>(n);
            // The tail is written in the pass that brings the count to 0, so it goes out once and
            // later signals find nothing to do. This needs headBytes of at least 1.
            if (*left > 0) continue;
            const QByteArray body = QByteArray::fromStdString(reply);
            const QByteArray rest =
                "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
            socket->write(rest);
            sent += static_cast<std::size_t>(rest.size());
            socket->disconnectFromHost();
        }
    };
    const QByteArray start = "HTTP/1.1 " + QByteArray::number(status) + " Stub\r\nX-Long: ";
    socket->write(start);
    sent += static_cast<std::size_t>(start.size());
    QObject::connect(socket, &QIODevice::bytesWritten, socket, pump);
    if (tls) QObject::connect(tls, &QSslSocket::encryptedBytesWritten, socket, pump);
    // The first call starts the flow; after that the signals above drive it.
    pump();
}

// Defined here, where Server is complete, because the unique_ptr must be able to delete it.
HttpsStub::~HttpsStub() = default;

int HttpsStub::Port() const {
    return server_->server.serverPort();
}

int ClosedPort() {
    QTcpServer probe;
    // Listening on port 0 reserves a free port just long enough to learn its number.
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace kv::test
