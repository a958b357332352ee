// The HTTP service: one synchronous POST, for the order web-service client.
#pragma once

#include <cstddef>
#include <string>

namespace kv::platform {

inline constexpr int kHttpTimeoutMs = 30000;                     // a post ends after this long
inline constexpr std::size_t kHttpReplyMax = 16u * 1024 * 1024;  // a longer reply is a failure

// What a post gives: a reply of some status, or the reason none came.
struct HttpReply {
    bool received = false;  // a whole reply arrived (of any status)
    int status = 0;         // its HTTP status
    std::string body;       // its body, as sent
    std::string error;      // without a reply: why (connection, certificate, timeout, size)
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Posts the body to the URL and waits for the whole reply, or the timeout. Gives no user input to
    // the program while it waits.
    virtual HttpReply Post(const std::string& url, const std::string& contentType,
                           const std::string& userAgent, const std::string& body) = 0;
};

// The service in force. Without a windowing layer there is no network: every post fails with a reason.
HttpClient& GetHttpClient();
void SetHttpClient(HttpClient* service);  // null restores the default

}  // namespace kv::platform
