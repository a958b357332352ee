// Reading an HTTP reply as it arrives: its forms of body, its bounds and its faults, fed whole and in
// single bytes.
#include "platform/net/http_reply_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::platform {
namespace {

// Feeds canned server replies to the reply reader and checks the status and body, or the exact
// error text. Each table row goes through Read in several block sizes and must end the same way,
// so the result cannot depend on where the network splits the bytes. A separate test drives a
// reader directly with interim replies that never lead to a final one, and measures how much it
// accepts before failing.
struct Case {
    const char* what;
    std::string bytes;  // what the server sends before it closes the connection
    int status;         // 0: no reply
    // The expected body when status is not 0, otherwise the full error message.
    std::string bodyOrError;
};

// The reply fed in blocks of the given size, then the connection closed (unless the reply was whole).
HttpReplyReader Read(const std::string& bytes, std::size_t block, std::size_t headMax = 64,
                     std::size_t bodyMax = 32) {
    HttpReplyReader reader(headMax, bodyMax);
    // Stops at Done but not at a failure, so a reader that has failed is still fed the rest and
    // must keep its first error.
    for (std::size_t at = 0; at < bytes.size() && !reader.Done(); at += block)
        reader.Feed(std::string_view(bytes).substr(at, block));
    // Also called on a finished reply, which must stay as it was. A body without a length becomes
    // whole only through this call.
    reader.Close();
    return reader;
}

TEST(HttpReplyReader, BodiesBoundsAndFaults) {
    const std::string head = "HTTP/1.1 200 OK\r\n";
    // The limits are Read's defaults, 64 bytes of head and 32 of body. The status line in head
    // takes 17 bytes, so the head at the limit is 17 + 3 + 40 + 4 = 64, and one more 'a' makes 65.
    // Interim replies count towards the same 64: the row with one first uses 25 + 38 = 63. Chunk
    // sizes are hexadecimal, so 20 fills the 32 bytes exactly and the next chunk of 1 goes over.
    const Case cases[] = {
        {"a length", head + "Content-Length: 5\r\n\r\nhello and more", 200, "hello"},
        {"until the close", head + "\r\nhello", 200, "hello"},
        {"bare line feeds", "HTTP/1.0 500 Oops\nContent-Length: 2\n\nab", 500, "ab"},
        {"chunks", head + "Transfer-Encoding: chunked\r\n\r\n3;x=y\r\nhel\r\n2\r\nlo\r\n0\r\nT: 1\r\n\r\n",
         200, "hello"},
        {"an interim reply first", "HTTP/1.1 100 Continue\r\n\r\n" + head + "Content-Length: 2\r\n\r\nok",
         200, "ok"},
        {"no body for 204", "HTTP/1.1 204 No Content\r\n\r\n", 204, ""},
        {"a head at the limit", head + "X: " + std::string(64 - head.size() - 7, 'a') + "\r\n\r\n", 200, ""},
        {"a head beyond the limit", head + "X: " + std::string(64 - head.size() - 6, 'a') + "\r\n\r\n", 0,
         "Reply head larger than 64 bytes"},
        {"a header line without end", head + "X: " + std::string(1000, 'a'), 0,
         "Reply head larger than 64 bytes"},
        {"interim replies only", "HTTP/1.1 100 Go\r\n\r\nHTTP/1.1 102 Go\r\n\r\n", 0,
         "The reply was cut short"},
        {"a protocol switch", "HTTP/1.1 101 Switching\r\n\r\n", 0, "Malformed reply from the server"},
        {"a body beyond the limit", head + "Content-Length: 33\r\n\r\n", 0, "Reply larger than 32 bytes"},
        {"chunks beyond the limit",
         head + "Transfer-Encoding: chunked\r\n\r\n20\r\n" + std::string(32, 'a') + "\r\n1\r\n", 0,
         "Reply larger than 32 bytes"},
        {"a body until the close beyond the limit", head + "\r\n" + std::string(33, 'a'), 0,
         "Reply larger than 32 bytes"},
        {"cut short", head + "Content-Length: 9\r\n\r\nhello", 0, "The reply was cut short"},
        {"chunks cut short", head + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", 0,
         "The reply was cut short"},
        {"nothing", "", 0, "The server closed the connection without a reply"},
        {"no status line", "hello\r\n\r\n", 0, "Malformed reply from the server"},
        {"a bad length", head + "Content-Length: -1\r\n\r\n", 0, "Malformed reply from the server"},
        {"two lengths", head + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", 0,
         "Malformed reply from the server"},
        {"a bad chunk size", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", 0,
         "Malformed chunk in the reply"},
        {"a huge chunk size", head + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n", 0,
         "Malformed chunk in the reply"},
    };
    for (const Case& c : cases) {
        // Single bytes split every line end and chunk size, 7 cuts at shifting places, and the
        // size plus one hands over everything in one call.
        for (const std::size_t block : {std::size_t{1}, std::size_t{7}, c.bytes.size() + 1}) {
            SCOPED_TRACE(std::string(c.what) + ", blocks of " + std::to_string(block));
            HttpReplyReader reader = Read(c.bytes, block);
            if (c.status != 0) {
                ASSERT_TRUE(reader.Done()) << reader.Error();
                EXPECT_EQ(reader.Status(), c.status);
                EXPECT_EQ(reader.Body(), c.bodyOrError);
            } else {
                ASSERT_TRUE(reader.Failed());
                EXPECT_EQ(reader.Error(), c.bodyOrError);
                // Even where part of the body had arrived, as in the row cut short after "hello",
                // a failed reader gives none of it out.
                EXPECT_TRUE(reader.Body().empty());
            }
        }
    }
}

// A server repeating interim replies without end fails the reply by the head bound, however it is fed.
TEST(HttpReplyReader, EndlessInterimRepliesFail) {
    for (const std::string interim : {"HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 102 Processing\r\n\r\n"}) {
        for (const std::size_t block : {std::size_t{1}, interim.size()}) {
            SCOPED_TRACE(interim + ", blocks of " + std::to_string(block));
            HttpReplyReader reader(64, 32);
            std::size_t fed = 0;
            // The cap of 10000 replies ends the loop for a reader that never fails, so the test
            // reports that instead of hanging.
            for (int reply = 0; reply < 10000 && !reader.Failed(); ++reply)
                for (std::size_t at = 0; at < interim.size() && !reader.Failed(); at += block, fed += block)
                    reader.Feed(std::string_view(interim).substr(at, block));
            ASSERT_TRUE(reader.Failed());
            EXPECT_EQ(reader.Error(), "Reply head larger than 64 bytes");
            // The failure must come within one reply of the limit. Fed whole, 25-byte replies
            // reach 50 and then 75, which is past 64 and below 64 + 25 = 89.
            EXPECT_LE(fed, 64 + interim.size());
        }
    }
}

}  // namespace
}  // namespace kv::platform
