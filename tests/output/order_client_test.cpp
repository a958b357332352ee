// The order client's rules: markers, results, the order's message, endpoints, failures.
#include "output/order_client.h"

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "support/http_fake.h"
#include "support/platform_fakes.h"

namespace kv {
namespace {

using Op = TOrderOperation;

// A reply succeeds when its status is exactly 200 and its body contains the marker of the
// operation that was sent. A login answered with the logoff marker therefore fails, and so does a
// 201 with the right marker.
TEST(OrderClient, JudgesARepliesStatusAndMarker) {
    struct Case {
        Op op;
        int status;
        const char* body;
        bool result;
    };
    const Case cases[] = {
        {Op::Login, 200, "&lt;r s=\"1\"&gt;Login&lt;/r&gt;", true},
        {Op::Login, 200, "<x>before &lt;r s=\"1\"&gt;Login&lt;/r&gt; after</x>", true},  // anywhere
        {Op::Login, 500, "&lt;r s=\"1\"&gt;Login&lt;/r&gt;", false},
        {Op::Login, 201, "&lt;r s=\"1\"&gt;Login&lt;/r&gt;", false},
        {Op::Login, 200, "&lt;r s=\"1\"&gt;login&lt;/r&gt;", false},  // case counts
        {Op::Login, 200, "<r s=\"1\">Login</r>", false},              // the marker is the escaped text
        {Op::Login, 200, "&lt;r s=\"1\"&gt;Logoff&lt;/r&gt;", false},
        {Op::LogOff, 200, "&lt;r s=\"1\"&gt;Logoff&lt;/r&gt;", true},
        {Op::Order, 200, "&lt;r s=\"1\"&gt;&lt;InternalTag&gt;", true},
        {Op::Order, 200, "&lt;r s=\"0\"&gt;&lt;InternalTag&gt;", false},
    };
    for (const Case& c : cases) {
        const TOrderJudgement j = OrderJudgeReply(c.op, c.status, c.body);
        EXPECT_EQ(j.result, c.result) << c.status << " " << c.body;
        // The message depends on the operation and the status, not on the marker: the last row
        // expects result false and still a message, while a login never asks for one, whether it
        // succeeds or fails.
        EXPECT_EQ(j.showMessage, c.op == Op::Order && c.status == 200) << c.body;
    }
}

TEST(OrderClient, TheOrderShowsTheWholeReplyEitherWay) {
    // Line breaks, indentation and the escaped tags are part of the expected text, so the
    // comparison fails if the reply is trimmed or unescaped on its way to the message.
    const std::string good =
        "<Reply>\n  &lt;r s=\"1\"&gt;&lt;InternalTag&gt;42&lt;/InternalTag&gt;\n</Reply>";
    const std::string bad = "<Reply>\n  &lt;r s=\"0\"&gt;Fehler&lt;/r&gt;\n</Reply>";
    TOrderJudgement j = OrderJudgeReply(Op::Order, 200, good);
    EXPECT_EQ(j.title, "Export erfolgreich");
    EXPECT_EQ(j.text, good);
    j = OrderJudgeReply(Op::Order, 200, bad);
    EXPECT_EQ(j.title, "Error - Export gescheitert");
    EXPECT_EQ(j.text, bad);
    // A status other than 200 fails without a message.
    EXPECT_FALSE(OrderJudgeReply(Op::Order, 404, good).showMessage);
}

TEST(OrderClient, PostsToTheServiceAndShowsTheOrdersMessage) {
    test::RecordingHttp http;
    test::RecordingBoxes boxes;
    platform::SetMessageBoxes(&boxes);
    const TOrderService service{"orders.example", 443};
    // Each answer is set just before the post it belongs to; the three posts succeed, fail on the
    // marker and fail on the status.
    http.Answer(200, "&lt;r s=\"1\"&gt;Login&lt;/r&gt;");
    EXPECT_TRUE(OrderPost(service, Op::Login, OrderUserAgent(), "<login/>"));
    http.Answer(200, "no marker");
    EXPECT_FALSE(OrderPost(service, Op::Order, OrderUserAgent(), "<order/>"));
    // The marker is right here, so the status alone makes this post fail. It adds no box either,
    // as the operation is not the order.
    http.Answer(500, "&lt;r s=\"1\"&gt;Logoff&lt;/r&gt;");
    EXPECT_FALSE(OrderPost(service, Op::LogOff, OrderUserAgent(), "<logoff/>"));
    // The registered pointer refers to a local object, so it is taken back before the first
    // ASSERT, which could leave the test early.
    platform::SetMessageBoxes(nullptr);

    ASSERT_EQ(http.posted.size(), 3u);
    // Login and logoff name port 443 in the URL, while the order leaves it out, although all three
    // posts use the same service.
    EXPECT_EQ(http.posted[0].url, "https://orders.example:443/ZUVoriz/ws/CmdS.asmx");
    EXPECT_EQ(http.posted[1].url, "https://orders.example/ZUVoriz/ws/CmdS.asmx");
    EXPECT_EQ(http.posted[2].url, "https://orders.example:443/ZUVoriz/ws/CmdS.asmx");
    for (const auto& p : http.posted) {
        EXPECT_EQ(p.contentType, "text/xml");
        EXPECT_EQ(p.userAgent, "MORVEL KAVENTO 22.0.2.2");
    }
    EXPECT_EQ(http.posted[1].body, "<order/>");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Error - Export gescheitert");
    EXPECT_EQ(boxes.shown[0].text, "no marker");
    EXPECT_EQ(boxes.shown[0].buttons, platform::MsgButtons::Ok);
    // A test's own port is named in every URL.
    EXPECT_EQ(OrderServiceUrl({"127.0.0.1", 8443}, Op::Order), "https://127.0.0.1:8443/ZUVoriz/ws/CmdS.asmx");
}

TEST(OrderClient, NoReplyIsARunTimeErrorWithTheReason) {
    test::RecordingHttp http;
    // A failed exchange differs from a bad reply: OrderPost throws instead of returning false, and
    // the transport's reason arrives unchanged as the error's text.
    http.Fail("Connection refused");
    try {
        OrderPost({"orders.example"}, Op::Login, OrderUserAgent(), "<login/>");
        FAIL() << "no error";
    } catch (const ERunTimeError& e) {
        EXPECT_STREQ(e.what(), "Connection refused");
    }
    // Without a host nothing is posted.
    EXPECT_FALSE(OrderPost({}, Op::Login, OrderUserAgent(), "<login/>"));
    // The one recorded post is the refused login above; the call with the empty service returned
    // false without adding a second.
    EXPECT_EQ(http.posted.size(), 1u);
}

TEST(OrderClient, InitResetsTheExchange) {
    // The 3, 9 and "x" differ from the values expected after the reset, so a field that
    // OrderExchangeInit leaves alone fails the test.
    TOrderExchange exchange{false, true, 3, 9, "x"};
    OrderExchangeInit(exchange);
    EXPECT_TRUE(exchange.nichtAbbrechen);
    EXPECT_FALSE(exchange.bitteSchliessen);
    EXPECT_EQ(exchange.position, 0);
    EXPECT_EQ(exchange.maximum, 5);
    EXPECT_EQ(exchange.userAgent, "MORVEL KAVENTO 22.0.2.2");
}

}  // namespace
}  // namespace kv
