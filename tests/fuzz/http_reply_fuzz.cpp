// Feeds arbitrary bytes to the HTTP reply reader as a server's reply, whole, in blocks and byte by byte,
// then closes the connection: each way must end alike, a failed reply keeps no body and names its
// reason, and no body ever passes its bound. The first three bytes choose the block size and the
// bounds of head and body; the rest is the reply.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/net/http_reply_reader.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Outcome {
    bool done = false, failed = false;
    int status = 0;
    std::string body, error;
    bool operator==(const Outcome&) const = default;
};

Outcome Ending(kv::platform::HttpReplyReader& reader) {
    if (reader.Failed()) Check(reader.Body().empty() && !reader.Error().empty());
    return {reader.Done(), reader.Failed(), reader.Status(), reader.Body(), reader.Error()};
}

// The reply fed in blocks of the given size; the outcome after the last block and after the close.
std::pair<Outcome, Outcome> Read(std::string_view reply, std::size_t block, std::size_t headMax,
                                 std::size_t bodyMax) {
    kv::platform::HttpReplyReader reader(headMax, bodyMax);
    for (std::size_t at = 0; at < reply.size(); at += block) {
        const bool going = reader.Feed(reply.substr(at, block));
        Check(going == !reader.Failed());
        Check(reader.Body().size() <= bodyMax);
    }
    const Outcome fed = Ending(reader);
    reader.Close();
    Check(reader.Done() != reader.Failed());
    Check(reader.Body().size() <= bodyMax);
    return {fed, Ending(reader)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t block = 1 + data[0];
    const std::size_t headMax = 1 + data[1] * std::size_t{2};
    const std::size_t bodyMax = data[2] * std::size_t{4};
    const std::string_view reply(reinterpret_cast<const char*>(data + 3), size - 3);

    const auto whole = Read(reply, reply.size() + 1, headMax, bodyMax);
    Check(Read(reply, block, headMax, bodyMax) == whole);
    Check(Read(reply, 1, headMax, bodyMax) == whole);
    return 0;
}
