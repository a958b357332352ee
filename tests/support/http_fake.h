// A recording HTTP service: records every post and answers from a script; installed while it lives.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace kv::test {

class RecordingHttp final : public platform::HttpClient {
public:
    struct Posted {
        std::string url, contentType, userAgent, body;
    };
    RecordingHttp() { platform::SetHttpClient(this); }
    ~RecordingHttp() override { platform::SetHttpClient(nullptr); }
    RecordingHttp(const RecordingHttp&) = delete;
    RecordingHttp& operator=(const RecordingHttp&) = delete;

    platform::HttpReply Post(const std::string& url, const std::string& contentType,
                             const std::string& userAgent, const std::string& body) override {
        posted.push_back({url, contentType, userAgent, body});
        if (replies.empty()) return {.error = "No reply scripted"};
        platform::HttpReply reply = replies.front();
        replies.pop_front();
        return reply;
    }
    // A reply of that status and body next.
    void Answer(int status, std::string body) { replies.push_back({true, status, std::move(body), {}}); }
    // No reply next, for that reason.
    void Fail(std::string error) { replies.push_back({false, 0, {}, std::move(error)}); }

    std::vector<Posted> posted;
    std::deque<platform::HttpReply> replies;
};

}  // namespace kv::test
