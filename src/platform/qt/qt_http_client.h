// The HTTP service over Qt Network's sockets: HTTPS with TLS 1.2 or later and checked certificates.
#pragma once

#include <memory>
#include <string>

#include "platform/net/http_client.h"

namespace kv::platform {

class QtHttpClient final : public HttpClient {
public:
    QtHttpClient();
    ~QtHttpClient() override;
    // Waits in a local event loop; needs the application object. Each post opens its own connection
    // and reads the reply through a bounded reader, so that memory stays bounded whatever the server
    // sends. A post while one is in flight gives no reply.
    HttpReply Post(const std::string& url, const std::string& contentType, const std::string& userAgent,
                   const std::string& body) override;
    void Abort() override;

    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    void SetReplyMax(std::size_t bytes) { replyMax_ = bytes; }
    void SetHeadMax(std::size_t bytes) { headMax_ = bytes; }
    // Certificates (PEM) trusted beside the system's; false when the text holds none.
    bool AddTrustedCertificates(const std::string& pem);

private:
    int timeoutMs_ = kHttpTimeoutMs;
    std::size_t replyMax_ = kHttpReplyMax;
    std::size_t headMax_ = kHttpHeadMax;
    struct Trusted;
    std::unique_ptr<Trusted> trusted_;
    struct InFlight;
    InFlight* inFlight_ = nullptr;  // the post waiting now
};

}  // namespace kv::platform
