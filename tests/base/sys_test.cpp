// The diagnostic log, the timed debugger line, the fatal stop and the path services.
#include "base/sys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/base_hooks.h"
#include "base/module_registry.h"
#include "base/runtime_error.h"
#include "platform/desktop/display.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Runs the log, the timed debugger line, the fatal stop, the path services and the display report
// against fakes for the clock, the debugger output and the shell folders. A test sets the fakes,
// calls SysInit to prepare the log and start the time measurement, then compares
// fakes.output.lines with what stands in the log file. The fatal stops run in a forked child,
// which reports back through stderr and the log file on disk. Later tests swap in a display and
// restore the current folder, since both reach beyond one test.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fakes in place, and the per-user folder inside a fresh temporary folder.
class SysTest : public ::testing::Test {
protected:
    SysTest() {
        fakes.folders.appData = tmp.Path().string() + "/";
        fakes.folders.documents = tmp.File("Docs") + "/";
    }
    fs::path UserFolder() const { return tmp.Path() / "Kavento-22022"; }
    fs::path LogFile() const { return UserFolder() / "Debugfile.log"; }

    // Members are destroyed in reverse order: sys and the fakes go before the temporary folder
    // their paths point into, and the hook scope goes last.
    test::HooksScope hookScope;
    test::TempDir tmp;
    test::PlatformFakes fakes;
    TSys sys;
};

struct UnitCase {
    std::int64_t elapsedMs;
    const char* line;
};

TEST_F(SysTest, DebugLineShowsElapsedTimeInTheLargestUnitRightAligned) {
    // The cases sit on both sides of each change of unit: milliseconds up to 119999, seconds from
    // 120000, minutes from 7200000, days from 86400000. The division cuts off: 86399999 ms is 1439
    // minutes, not 1440. The number is padded to six characters.
    const UnitCase cases[] = {
        {0, "     0 (mSek) : x"},
        {5, "     5 (mSek) : x"},
        {119'900, "119900 (mSek) : x"},
        {119'999, "119999 (mSek) : x"},
        {120'000, "   120 (Seku) : x"},
        {7'199'000, "  7199 (Seku) : x"},
        {7'200'000, "   120 (Minu) : x"},
        {86'399'999, "  1439 (Minu) : x"},
        {86'400'000, "     1 (Tage) : x"},
        {3 * 86'400'000 + 5, "     3 (Tage) : x"},
        {1'234'567 * 86'400'000LL, "1234567 (Tage) : x"},  // longer than the field: no padding, no cut
    };
    for (const UnitCase& c : cases) {
        SysInit(sys);
        // Removes the line of the case before, so index 0 below is this case's line.
        fakes.output.lines.clear();
        fakes.clock.Advance(c.elapsedMs);
        SysDebugOut(sys, "x");
        // An ASSERT, because the next line would index an empty vector if nothing had been
        // written.
        ASSERT_EQ(fakes.output.lines.size(), 1u) << c.elapsedMs;
        EXPECT_EQ(fakes.output.lines[0], c.line) << c.elapsedMs;
    }
}

TEST_F(SysTest, DebugLineMeasuresFromThePreviousLineAndDropsARepeatInTheSameTick) {
    SysInit(sys);
    fakes.clock.Advance(300);
    SysDebugOut(sys, "a");
    SysDebugOut(sys, "a");  // same text, same tick: dropped
    SysDebugOut(sys, "b");  // other text, same tick: shown
    fakes.clock.Advance(40);
    SysDebugOut(sys, "b");  // same text, later tick: shown
    // The first b reads 0 because a was shown in that same tick; the second reads 40, counted from
    // the first b.
    EXPECT_EQ(fakes.output.lines,
              (std::vector<std::string>{"   300 (mSek) : a", "     0 (mSek) : b", "    40 (mSek) : b"}));
}

TEST_F(SysTest, InitEmptiesAnOldLogAndLogAppendsPlainLines) {
    fs::create_directories(UserFolder());
    // The unnamed stream closes at the end of the statement, so the old text is on disk before
    // SysInit runs.
    std::ofstream(LogFile()) << "old line\n";
    SysInit(sys);
    // Checked separately because ReadFile also returns an empty text for a file that does not
    // exist.
    ASSERT_TRUE(fs::exists(LogFile()));
    EXPECT_EQ(ReadFile(LogFile()), "");

    SysLog(sys, "USonderAnf.AddSonder: Zuviele verschiedene Sonderanfertigungen!");
    SysLog(sys, "Aktuelle Auflösung ist 800x600x32");
    EXPECT_EQ(ReadFile(LogFile()),
              "USonderAnf.AddSonder: Zuviele verschiedene Sonderanfertigungen!\n"
              "Aktuelle Auflösung ist 800x600x32\n");
    ASSERT_EQ(fakes.output.lines.size(), 2u);
    // The time prefix belongs to the debugger output only; the file received the bare text.
    EXPECT_EQ(fakes.output.lines[1], "     0 (mSek) : Aktuelle Auflösung ist 800x600x32");
}

// A tool's run beside the planner: the planner's log keeps what it holds, the tool's lines reach the
// debugger output only; the per-user folder is still made.
TEST_F(SysTest, ARunWithoutALogFileLeavesThePlannersLogAlone) {
    fs::create_directories(UserFolder());
    std::ofstream(LogFile()) << "planner line\n";
    // Must be set before SysInit, which would otherwise empty the existing log.
    sys.logDatei = TLogDatei::Keine;
    SysInit(sys);
    SysLog(sys, "tool line");
    EXPECT_EQ(ReadFile(LogFile()), "planner line\n");
    EXPECT_EQ(fakes.output.lines, std::vector<std::string>{"     0 (mSek) : tool line"});

    // Starts again without the folder, to show that SysInit makes it even when no log file is
    // wanted.
    fs::remove_all(UserFolder());
    SysInit(sys);
    EXPECT_TRUE(fs::is_directory(UserFolder()));
    EXPECT_FALSE(fs::exists(LogFile()));
}

TEST_F(SysTest, ALogThatCannotBeWrittenLosesTheLineSilently) {
    // The per-user folder is made one level deep only, so under a missing parent it stays missing.
    fakes.folders.appData = tmp.File("missing/deeper") + "/";
    SysInit(sys);
    EXPECT_NO_THROW(SysLog(sys, "lost"));
    EXPECT_FALSE(fs::exists(tmp.Path() / "missing"));

    fakes.folders.appData.clear();  // the shell names no folder at all
    EXPECT_NO_THROW(SysInit(sys));
    EXPECT_NO_THROW(SysLog(sys, "also lost"));
    // Counts one line from each half of the test. Both fall in the same tick, but their texts
    // differ, so neither is dropped as a repeat.
    EXPECT_EQ(fakes.output.lines.size(), 2u);  // the debugger output still gets both
}

TEST_F(SysTest, APerUserFolderThatCannotBeMadeIsToldOnceOnStderrAndTheStartGoesOn) {
    // A folder that is there, or is made, says nothing.
    for (int run = 0; run < 2; ++run) {
        ::testing::internal::CaptureStderr();
        // The first run makes the folder and the second finds it there; both must stay quiet.
        SysInit(sys);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
    fs::remove_all(UserFolder());
    // A plain file takes the folder's name, so the folder can neither be made nor used.
    test::WriteFileText(UserFolder().string(), "a file in the way");
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(SysInit(sys));
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Compares the whole captured text, so a second message would fail the test as well.
    EXPECT_EQ(said, "Kavento: cannot create the per-user folder " + UserFolder().string() +
                        "/ (File exists); the log file is not written\n");
    EXPECT_NO_THROW(SysLog(sys, "only on the debugger output"));
    EXPECT_EQ(fakes.output.lines.back(), "     0 (mSek) : only on the debugger output");
    EXPECT_EQ(ReadFile(UserFolder()), "a file in the way");
}

TEST_F(SysTest, PathServicesAddTheSeparatorAndRejectAnEmptyFolder) {
    // The folder comes back with its closing separator, ready for a file name to be appended.
    EXPECT_EQ(SysUserFolder(), UserFolder().string() + "/");
    EXPECT_EQ(SysLogFileName(), LogFile().string());
    fakes.folders.documents = "/home/u/Documents";
    EXPECT_EQ(SysGetDocumentsPath(), "/home/u/Documents/");

    fakes.folders.appData.clear();
    fakes.folders.documents.clear();
    // Asked directly, an empty folder name throws, whereas SysInit gets through the same situation
    // without an exception.
    EXPECT_THROW(SysGetAppDataPath(), ERangeError);
    EXPECT_THROW(SysGetDocumentsPath(), ERangeError);
}

// Stand-ins that report on stderr, the only channel a dying child has back.
class StderrBeeper final : public platform::Beeper {
public:
    void Beep(int hz, int ms) override { std::cerr << "beep " << hz << "/" << ms << std::endl; }
};

TEST_F(SysTest, FatalStopBeepsLogsShutsDownFinalisesAndExitsWithFailure) {
    GTEST_FLAG_SET(death_test_style, "fast");  // forks in place, so the child logs into this TempDir
    StderrBeeper beeper;
    platform::SetBeeper(&beeper);
    // The fake would collect the lines in the child's memory, where the parent cannot see them.
    platform::SetDebugOutput(nullptr);  // the real debugger output: stderr
    SysInit(sys);
    // Runs in the child only, so the hook and the registered module do not leak into the parent's
    // globals.
    const auto stop = [this] {
        BaseHooks().ShutdownGL = [] { std::cerr << "ShutdownGL" << std::endl; };
        Modules().Add({22, "USys", nullptr, [] { std::cerr << "finalised" << std::endl; }});
        // Needed because the registry finalises only modules that were initialised, even one
        // without an initialiser.
        Modules().InitializeAll();
        SYS_BREAKPROGRAM(sys, "ERROR open Repfiles.");
    };
    // The pattern fixes the order: beep, log line, ShutdownGL, then finalisers. The .* skips the
    // time prefix.
    EXPECT_EXIT(stop(), ::testing::ExitedWithCode(1),
                "beep 1000/1\n.*SYS_BREAKPROGRAM: ERROR open Repfiles\\.\nShutdownGL\nfinalised\n");
    EXPECT_EQ(ReadFile(LogFile()), "SYS_BREAKPROGRAM: ERROR open Repfiles.\n");
}

TEST_F(SysTest, FatalStopRaisedAgainDuringShutdownStillExitsWithFailure) {
    GTEST_FLAG_SET(death_test_style, "fast");
    platform::SetDebugOutput(nullptr);
    SysInit(sys);
    const auto stop = [this] {
        // A hook that throws must not keep the finalisers from running.
        BaseHooks().ShutdownGL = [] { throw std::runtime_error("no context"); };
        // Calls the fatal stop from inside the shutdown of the first one. It goes through the
        // global Sys, yet its line lands in the same file, since the log's name comes from the
        // per-user folder and not from the object.
        Modules().Add({22, "USys", nullptr, [] { SYS_BREAKPROGRAM(Sys, "again"); }});
        Modules().InitializeAll();
        SYS_BREAKPROGRAM(sys, "first");
    };
    EXPECT_EXIT(stop(), ::testing::ExitedWithCode(1), "SYS_BREAKPROGRAM: first\n.*SYS_BREAKPROGRAM: again\n");
    EXPECT_EQ(ReadFile(LogFile()), "SYS_BREAKPROGRAM: first\nSYS_BREAKPROGRAM: again\n");
}

TEST_F(SysTest, ExportFilenameIsFiveCodeCharactersLocalTimeAndSuffix) {
    // Short codes are filled up with X and long ones cut: AB becomes ABXXX, 1234567 becomes 12345.
    const struct {
        const char* code;
        const char* suffix;
        const char* name;
    } cases[] = {
        {"AB", ".txt", "ABXXX20220803140509.txt"},
        {"", "_1.jpg", "XXXXX20220803140509_1.jpg"},
        {"1234567", "_2.jpg", "1234520220803140509_2.jpg"},
        {"Müller", ".txt", "Mülle20220803140509.txt"},  // five characters, not five bytes
    };
    // The suffix is passed before the code, the reverse of the table's columns; both are texts, so
    // a swap would still compile.
    for (const auto& c : cases) EXPECT_EQ(MakeExportFilename(sys, c.suffix, c.code), c.name) << c.code;

    // The 999 milliseconds are dropped, not rounded up, so the name ends in 58 seconds.
    fakes.clock.local = {2023, 12, 31, 23, 59, 58, 999};
    EXPECT_EQ(MakeExportFilename(sys, ".txt", "K"), "KXXXX20231231235958.txt");
}

// Changes the current folder; puts it back afterwards.
class SysForceDirTest : public SysTest {
protected:
    // Runs before the base class's members are destroyed, so the process has left the temporary
    // folder by the time tmp goes.
    ~SysForceDirTest() override { fs::current_path(saved); }
    fs::path saved = fs::current_path();
};

TEST_F(SysForceDirTest, CreatesMissingParentsAndChangesIntoTheFolder) {
    const fs::path nested = tmp.Path() / "plans" / "2022" / "export";
    SysForceDir(sys, nested.string());
    EXPECT_TRUE(fs::is_directory(nested));
    // equivalent() asks whether both paths lead to the same folder, so a symbolic link in the
    // temporary path does no harm.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), nested));

    SysForceDir(sys, tmp.Path().string() + "/plans/");  // an existing folder: only the change
    EXPECT_TRUE(fs::equivalent(fs::current_path(), tmp.Path() / "plans"));
}

TEST_F(SysForceDirTest, AFolderThatCannotBeMadeIsAnInputOutputError) {
    std::ofstream(tmp.File("file")) << "x";
    // The parent is a plain file, so no folder can be made below it.
    EXPECT_THROW(SysForceDir(sys, tmp.File("file") + "/sub"), EInOutError);
    EXPECT_THROW(SysForceDir(sys, ""), EInOutError);
    // Neither failed call may have moved the current folder.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), saved));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Reports whatever mode the test has set, ignoring the handle, and offers no mode to switch to.
class FixedDisplay final : public platform::Display {
public:
    bool CurrentMode(void*, platform::DisplayMode& m) override {
        m = mode;
        return true;
    }
    std::vector<platform::DisplayMode> SwitchableModes() override { return {}; }
    platform::DisplayMode mode{1024, 768, 32};
};

TEST(SysSetDisplayMode, ReportsTheModeAndNeverSwitches) {
    test::PlatformFakes fakes;
    FixedDisplay display;
    platform::SetDisplay(&display);
    int window = 0;
    // Cuts off everything up to the first " : " and empties the list, so each call returns just
    // the texts written since the last one.
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& line : fakes.output.lines) out.push_back(line.substr(line.find(" : ") + 3));
        fakes.output.lines.clear();
        return out;
    };

    // Without a handle the answer is false, and no current mode is reported.
    EXPECT_FALSE(SysSetDisplayMode(Sys, 1024, 768, nullptr, 32));
    EXPECT_EQ(texts(), std::vector<std::string>{"Ungültiger DC bei Versuch, die Auflösung umzuschalten"});

    // Any non-null address serves as the handle, since FixedDisplay never looks at it.
    EXPECT_TRUE(SysSetDisplayMode(Sys, 1024, 768, &window, 32)) << "the mode in force is the wanted one";
    EXPECT_EQ(texts(), std::vector<std::string>{"Aktuelle Auflösung ist 1024x768x32"});

    display.mode = {800, 600, 24};
    EXPECT_FALSE(SysSetDisplayMode(Sys, 1024, 768, &window, 32));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Aktuelle Auflösung ist 800x600x24",
                                                 "Auflösung umschalten nach 1024x768x32",
                                                 "Anzeigemodus wird beibehalten"}));
    // The sizes come from the reported mode, 800, not from the 1024 asked for.
    EXPECT_EQ(Sys.startWidth, 800);
    EXPECT_EQ(Sys.width, 800) << "the mode in force stays";
    // The display lives on this test's stack, so it must be unregistered before the function
    // returns.
    platform::SetDisplay(nullptr);
}

}  // namespace
}  // namespace kv
