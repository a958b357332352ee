// The HTTP service in force; the default reaches no network.
#include "platform/net/http_client.h"

namespace kv::platform {
namespace {

class NoNetwork final : public HttpClient {
public:
    HttpReply Post(const std::string&, const std::string&, const std::string&, const std::string&) override {
        HttpReply reply;
        reply.error = "No HTTP client";
        return reply;
    }
};

NoNetwork defaultClient;
HttpClient* current = &defaultClient;

}  // namespace

HttpClient& GetHttpClient() {
    return *current;
}

void SetHttpClient(HttpClient* service) {
    current = service ? service : &defaultClient;
}

}  // namespace kv::platform
