// A stub of the order service on 127.0.0.1: HTTPS with a throw-away certificate made by openssl at test
// time, one HTTP/1.1 reply per request, served by the event loop of the thread that made it.
#pragma once

#include <QSsl>

#include <cstddef>

#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"

class QTcpSocket;

namespace kv::test {

// A self-signed certificate for 127.0.0.1 and its key, both PEM; throws std::runtime_error when
// openssl fails.
struct TestCertificate {
    std::string certificatePem;
    std::string keyPem;
};
TestCertificate MakeTestCertificate(const TempDir& folder);

class HttpsStub {
public:
    enum class Mode {
        Answer,    // answers every request with status and reply
        Silent,    // reads requests and never answers
        Short,     // announces a body of 5000 bytes, sends the reply (shorter) and closes
        LongHead,  // answers with a head of one header line of headBytes, streamed as the client reads
    };
    struct Request {
        std::string requestLine;  // "POST /path HTTP/1.1"
        std::string head;         // the header lines as sent
        std::string body;
    };

    // Listens on 127.0.0.1 at a free port, offering only the protocol given.
    explicit HttpsStub(const TestCertificate& certificate, QSsl::SslProtocol protocol = QSsl::TlsV1_2OrLater);
    ~HttpsStub();
    HttpsStub(const HttpsStub&) = delete;
    HttpsStub& operator=(const HttpsStub&) = delete;

    int Port() const;

    Mode mode = Mode::Answer;
    int status = 200;
    std::string reply;
    std::size_t headBytes = 0;  // LongHead: the bytes of its long header line
    std::size_t sent = 0;       // LongHead: the bytes of the reply handed to the connection so far
    std::vector<Request> requests;

private:
    void SendLongHead(QTcpSocket* socket);

    struct Server;
    std::unique_ptr<Server> server_;
};

// A port of 127.0.0.1 that nothing listens on (it was free a moment ago).
int ClosedPort();

}  // namespace kv::test
