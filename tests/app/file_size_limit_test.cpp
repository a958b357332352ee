// The planner's start-up under a real file-size limit: a save beyond it fails with its reason and the
// program goes on, instead of being ended by the signal in the middle of the write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/subsystems.h"
#include "planning/file/plan_file.h"
#include "platform/desktop/message_box.h"
#include "support/file_bytes.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

TEST(FileSizeLimit, ASaveBeyondItFailsAndKeepsTheOldPlan) {
    test::TempDir dir;
    const std::string plan = dir.File("old.tesk3");
    test::WriteFileText(plan, "the old plan");
    // In a child process that starts as the planner does, from the signal's default (as a login shell
    // hands it on), with its files limited to a few hundred bytes.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        StartSubsystems(SzenenArt::GL);
        test::RecordingBoxes boxes;
        platform::SetMessageBoxes(&boxes);
        const rlimit limit{300, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        const bool saved = SavePlan(plan, false, &why);
        const std::string reason = "cannot write " + plan + ": File too large";
        const bool told =
            boxes.shown.size() == 1 && boxes.shown[0].text == "Fehler beim Speichern\n" + reason;
        ::_exit(!saved && why == reason && told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save should fail as too large";
    EXPECT_EQ(test::ReadFileText(plan), "the old plan");
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"old.tesk3"});
}

}  // namespace
}  // namespace kv
