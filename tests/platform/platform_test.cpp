// The default platform services: paths with separators, a clock that moves forward.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/file_paths.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace kv::platform {
namespace {

// Checks path translation, per-user folders and the clock against the real file system and process
// environment. The path tests build a small tree in a temporary folder and ask for it in other
// spellings. The folder test steers its results through environment variables, which, like the
// current folder, belong to the whole process, so later tests see whatever is left changed.
TEST(FilePaths, BackslashesBecomeSlashes) {
    EXPECT_EQ(NativePath("REPS\\Data.mem"), "REPS/Data.mem");
    EXPECT_EQ(NativePath("MATERIAL\\TEXTUREN\\RAUM\\WAND\\"), "MATERIAL/TEXTUREN/RAUM/WAND/");
    EXPECT_EQ(NativePath("/abs/plain"), "/abs/plain");
}

TEST(FilePaths, ResolvesEachComponentRegardlessOfCase) {
    const test::TempDir dir;
    const std::string root = dir.Path().string();
    std::filesystem::create_directories(root + "/Material/Texturen/Raum");
    std::ofstream(root + "/Material/Texturen/Raum/artisan.bmp") << "x";
    std::ofstream(root + "/Material/Überzug.bmp") << "x";
    struct Case {
        std::string asked, found;
    };
    // The spelling on disk wins for each component that exists; from the first one not found, the
    // rest stays as asked: MATERIAL/missing/new.bmp becomes Material/missing/new.bmp.
    const Case cases[] = {
        {root + "\\MATERIAL\\TEXTUREN\\RAUM\\Artisan.bmp", root + "/Material/Texturen/Raum/artisan.bmp"},
        {root + "/material/texturen/raum/ARTISAN.BMP", root + "/Material/Texturen/Raum/artisan.bmp"},
        {root + "/MATERIAL/ÜBERZUG.BMP", root + "/Material/Überzug.bmp"},
        {root + "/MATERIAL/missing/new.bmp", root + "/Material/missing/new.bmp"},
        {root + "\\Material\\", root + "/Material/"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.asked), c.found) << c.asked;
    EXPECT_TRUE(FileExists(root + "\\MATERIAL\\TEXTUREN\\RAUM\\ARTISAN.BMP"));
    // The folder exists under another case, but a folder does not count as a file.
    EXPECT_FALSE(FileExists(root + "\\MATERIAL"));
    EXPECT_TRUE(DirectoryExists(root + "\\MATERIAL\\texturen"));
    EXPECT_FALSE(FileExists(root + "/MATERIAL/none.bmp"));

    // Relative paths resolve against the current folder and stay relative.
    const auto cwd = std::filesystem::current_path();
    // EXPECT failures do not leave the test, so the old folder is set again below even after a
    // mismatch.
    std::filesystem::current_path(root);
    EXPECT_EQ(ResolvePath("MATERIAL\\TEXTUREN\\raum\\ARTISAN.bmp"), "Material/Texturen/Raum/artisan.bmp");
    std::filesystem::current_path(cwd);
}

TEST(DefaultFolders, FollowTheXdgVariablesAndEndInASeparator) {
    const test::TempDir dir;
    setenv("XDG_DATA_HOME", dir.File("xdg-data").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", dir.File("docs").c_str(), 1);
    EXPECT_EQ(GetShellFolders().AppDataPath(), dir.File("xdg-data") + "/");
    EXPECT_EQ(GetShellFolders().DocumentsPath(), dir.File("docs") + "/");
    // With XDG_DATA_HOME gone, the data path has to come from HOME.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    const std::string home = dir.File("home");
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = savedHome ? savedHome : "";
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(GetShellFolders().AppDataPath(), home + "/.local/share/");
    EXPECT_TRUE(std::filesystem::is_directory(home + "/.local/share"))
        << "a fresh account gets its data folder";
    // An unset HOME is removed again, not left as an empty string.
    if (savedHome)
        setenv("HOME", saved.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST(DefaultClock, NeverRunsBackwards) {
    const auto a = GetClock().MilliSeconds();
    const auto b = GetClock().MilliSeconds();
    // Equality passes, since both readings can fall in the same millisecond.
    EXPECT_LE(a, b);
    const LocalDateTime now = GetClock().LocalNow();
    EXPECT_GE(now.year, 2000);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

}  // namespace
}  // namespace kv::platform
