// The HTTP service: one synchronous POST, for the order web-service client.
#pragma once

#include <cstddef>
#include <string>

namespace kv::platform {

inline constexpr int kHttpTimeoutMs = 30000;                     // a post ends after this long
inline constexpr std::size_t kHttpReplyMax = 16u * 1024 * 1024;  // a longer reply is a failure
inline constexpr std::size_t kHttpHeadMax = 64u * 1024;          // a reply with a longer head too

// What a post gives: a reply of some status, or the reason none came.
struct HttpReply {
    bool received = false;   // a whole reply arrived (of any status); one cut short is none
    int status = 0;          // its HTTP status
    std::string body;        // its body, as sent
    std::string error;       // without a reply: why (connection, certificate, timeout, size, cancel)
    bool cancelled = false;  // without a reply because Abort() ended the post
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Posts the body to the URL and waits for the whole reply, the timeout or Abort(). The program's
    // events (user input too) are handled while it waits, so that a cancel button can reach Abort();
    // a caller whose other windows must stay still while it waits shows a modal window.
    virtual HttpReply Post(const std::string& url, const std::string& contentType,
                           const std::string& userAgent, const std::string& body) = 0;
    // Ends the post in flight at once (from an event handler that runs while it waits): it gives no
    // reply, with the reason "Cancelled". Nothing without a post in flight.
    virtual void Abort() {}
};

// The service in force. Without a windowing layer there is no network: every post fails with a reason.
HttpClient& GetHttpClient();
void SetHttpClient(HttpClient* service);  // null restores the default

}  // namespace kv::platform
