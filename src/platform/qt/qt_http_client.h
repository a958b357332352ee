// The HTTP service over Qt Network: HTTPS with TLS 1.2 or later and checked certificates.
#pragma once

#include <memory>
#include <string>

#include "platform/http_client.h"

class QNetworkAccessManager;

namespace kv::platform {

class QtHttpClient final : public HttpClient {
public:
    QtHttpClient();
    ~QtHttpClient() override;
    // Waits in a local event loop that takes no user input; needs the application object.
    HttpReply Post(const std::string& url, const std::string& contentType, const std::string& userAgent,
                   const std::string& body) override;

    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    void SetReplyMax(std::size_t bytes) { replyMax_ = bytes; }
    // Certificates (PEM) trusted beside the system's; false when the text holds none.
    bool AddTrustedCertificates(const std::string& pem);

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    int timeoutMs_ = kHttpTimeoutMs;
    std::size_t replyMax_ = kHttpReplyMax;
    struct Trusted;
    std::unique_ptr<Trusted> trusted_;
};

}  // namespace kv::platform
