// plantool lamps: the lamp positions dialog's tree of the sample plan's slot 1, before and after the
// automatic distribution.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"

namespace kv {
namespace {

// Error output is merged into the captured text, so a failing assertion that prints it also shows
// the tool's own message.
int PlantoolLamps(const std::string& arguments, std::string& out) {
    return test::RunCommand(
        test::WithTimeGuard(std::string(KV_PLANTOOL_PATH) + " lamps " + arguments + " 2>&1"), out);
}

TEST(PlantoolLamps, ShowsTheZentaCornicesTwoLampsTicked) {
    std::string out;
    ASSERT_EQ(PlantoolLamps(KV_SAMPLE_PLAN, out), 0) << out;
    // The whole output is compared, so order, indentation and the final newline count too. Only
    // the third Schrankwand has lines below it.
    EXPECT_EQ(out,
              "Schrankwand Nr.: 1\n"
              "Schrankwand Nr.: 2\n"
              "Schrankwand Nr.: 3\n"
              "  Kranz Gerade\n"
              "    [ ] Mitte Tür\n"
              "    [x] Zwischen 2 Türen\n"
              "    [ ] Mitte Tür\n"
              "    [ ] Zwischen 2 Schränken\n"
              "    [ ] Mitte Tür\n"
              "    [x] Zwischen 2 Türen\n"
              "    [ ] Mitte Tür\n");
    std::string automatisch;
    // The automatic distribution arrives at the same two ticks the plan already holds, hence the
    // identical text. This comparison has to come before the last call, which reuses out.
    ASSERT_EQ(PlantoolLamps(std::string(KV_SAMPLE_PLAN) + " --auto", automatisch), 0) << automatisch;
    EXPECT_EQ(automatisch, out);
    EXPECT_EQ(PlantoolLamps("/nonexistent.tesk3", out), 1) << out;
}

}  // namespace
}  // namespace kv
