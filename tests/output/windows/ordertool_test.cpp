// ordertool: the envelope it prints is the client's, and its judgement of replies with exit statuses.
#include <gtest/gtest.h>

#include <string>

#include "output/windows/order_envelope.h"
#include "support/run_command.h"

#if defined(KV_ORDERTOOL_PATH)

namespace kv {
namespace {

// Runs the ordertool binary with one argument string and checks what it prints together with its
// exit status. Error output is merged into `out`, so the exact comparisons also fail on a stray
// warning. The statuses tell three outcomes apart: 0 for success, 1 for a reply judged false and 2
// for wrong arguments.
int Ordertool(const std::string& arguments, std::string& out) {
    return test::RunCommand(std::string("'") + KV_ORDERTOOL_PATH + "' " + arguments + " 2>&1", out);
}

TEST(Ordertool, PrintsTheLogOffEnvelope) {
    std::string out;
    ASSERT_EQ(Ordertool("envelope", out), 0) << out;
    EXPECT_EQ(out, OrderLogOffEnvelope());
    // The carriage returns must be character references, since an XML parser turns a bare one into
    // a line feed.
    EXPECT_NE(out.find("<ReqDocString>&#13;&lt;r c=&quot;2&quot; /&gt;&#13;</ReqDocString>"),
              std::string::npos)
        << out;
}

TEST(Ordertool, JudgesReplies) {
    std::string out;
    EXPECT_EQ(Ordertool("judge login 200 'x &lt;r s=\"1\"&gt;Login&lt;/r&gt; y'", out), 0) << out;
    EXPECT_EQ(out, "result: true\n");
    // The marker is present, so the status 500 alone makes this false.
    EXPECT_EQ(Ordertool("judge login 500 '&lt;r s=\"1\"&gt;Login&lt;/r&gt;'", out), 1) << out;
    EXPECT_EQ(out, "result: false\n");
    EXPECT_EQ(Ordertool("judge order 200 'kaputt'", out), 1) << out;
    EXPECT_EQ(out, "result: false\ntitle: Error - Export gescheitert\ntext: kaputt\n");
    EXPECT_EQ(Ordertool("judge logoff 200 '&lt;r s=\"1\"&gt;Logoff&lt;/r&gt;'", out), 0) << out;
    for (const char* wrong : {"", "judge", "judge login", "judge send 200 x", "judge login 2x0 x", "post"})
        EXPECT_EQ(Ordertool(wrong, out), 2) << wrong;
}

}  // namespace
}  // namespace kv

#endif
