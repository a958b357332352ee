// The default platform services: paths with separators, a clock that moves forward.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file_paths.h"
#include "platform/platform.h"

namespace kv::platform {
namespace {

TEST(FilePaths, BackslashesBecomeSlashes) {
    EXPECT_EQ(NativePath("REPS\\Data.mem"), "REPS/Data.mem");
    EXPECT_EQ(NativePath("MATERIAL\\TEXTUREN\\RAUM\\WAND\\"), "MATERIAL/TEXTUREN/RAUM/WAND/");
    EXPECT_EQ(NativePath("/abs/plain"), "/abs/plain");
}

TEST(DefaultFolders, FollowTheXdgVariablesAndEndInASeparator) {
    setenv("XDG_DATA_HOME", "/tmp/kv-xdg-data", 1);
    setenv("XDG_DOCUMENTS_DIR", "/tmp/kv-docs", 1);
    EXPECT_EQ(GetShellFolders().AppDataPath(), "/tmp/kv-xdg-data/");
    EXPECT_EQ(GetShellFolders().DocumentsPath(), "/tmp/kv-docs/");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    const std::string home = "/tmp/kv-home-" + std::to_string(getpid());
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(GetShellFolders().AppDataPath(), home + "/.local/share/");
    EXPECT_TRUE(std::filesystem::is_directory(home + "/.local/share")) << "a fresh account gets its data folder";
    std::filesystem::remove_all(home);
}

TEST(DefaultClock, NeverRunsBackwards) {
    const auto a = GetClock().MilliSeconds();
    const auto b = GetClock().MilliSeconds();
    EXPECT_LE(a, b);
    const LocalDateTime now = GetClock().LocalNow();
    EXPECT_GE(now.year, 2000);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

}  // namespace
}  // namespace kv::platform
