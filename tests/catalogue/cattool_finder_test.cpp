// The catalogue tool's finder commands on the sample catalogue: a text executed from the top with its
// context, one line with a context given, and the hint's look-back.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

#if defined(KV_CATTOOL_PATH) && defined(KV_SAMPLE_PROGRAM_FOLDER)

namespace kv {
namespace {

class CattoolFinderTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments, std::string& out) {
        const std::string mem = std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/REPS/Data.mem";
        const std::string command = arguments.substr(0, arguments.find(' '));
        return test::RunCommand("XDG_DATA_HOME='" + dir.Path().string() + "' '" + KV_CATTOOL_PATH + "' " +
                                    command + " '" + mem + "' " + arguments.substr(command.size()) + " 2>&1",
                                out);
    }
    test::TempDir dir;
};

// A text of the sample catalogue, one line per case.
constexpr char kText[] =
    "'f100 100-2T-SO\n"      // an element: the element context
    "100-2T-WS\n"            // its article number alone, through the context
    "2 SET02 SET-3FB-100\n"  // a set: its shelves, 2 x 3 of them, the accessory context
    "TZ09-50\n"              // through the accessory context
    "PS PS-55\n"             // a Palvo article leaves the context
    "F100 100-2T-SO X\n"     // a word left over
    "\n"
    "nothing'";

TEST_F(CattoolFinderTest, ParseShowsEveryLinesStatus) {
    std::string out;
    ASSERT_EQ(Run(std::string("parse ") + kText, out), 0) << out;
    for (const char* expected : {
             "0: f100 100-2T-SO -> status=0 kind=0 series=29",
             "model=\"F100\" article=\"100-2T-SO\"\n",
             "1: 100-2T-WS -> status=0 kind=0 series=29",
             "article=\"100-2T-WS\"\n",
             "2: 2 SET02 SET-3FB-100 -> status=0 kind=1 series=0 table=tesk3zub",
             "quantity=6 value=0 category=0 model=\"TZ09\" article=\"TZ09-100\"\n",
             "3: TZ09-50 -> status=0 kind=1",
             "article=\"TZ09-50\"\n",
             "4: PS PS-55 -> status=0 kind=0 series=5",
             "5: F100 100-2T-SO X -> status=2",
             "6:  -> status=3",
             "7: nothing -> status=1",
         })
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}

TEST_F(CattoolFinderTest, FindAndHint) {
    std::string out;
    ASSERT_EQ(Run("find '2 100-2T-WS' --context F100", out), 0) << out;
    EXPECT_NE(out.find("status=0 kind=0 series=29"), std::string::npos) << out;
    EXPECT_NE(out.find("quantity=2"), std::string::npos) << out;
    ASSERT_EQ(Run("find '100-2T-WS'", out), 0) << out;
    EXPECT_NE(out.find("status=1"), std::string::npos) << out;
    // The hint finds the context two lines up, past the Palvo line.
    ASSERT_EQ(Run("hint \"$(printf 'F100 100-2T-SO\\nPS PS-55\\n100-2T-WS')\" 2", out), 0) << out;
    EXPECT_NE(out.find("2: 100-2T-WS -> status=0"), std::string::npos) << out;
    // A line the text does not have: the message alone, not the usage after it.
    EXPECT_EQ(Run("hint 'one line' 1", out), 1) << out;
    EXPECT_EQ(out, "cattool: no line 1 in a text of 1 lines\n");
}

}  // namespace
}  // namespace kv

#endif
