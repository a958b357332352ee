// Replacing a whole file: the new file appears whole, or the old one stays byte for byte and no
// temporary file is left; permissions and symbolic links are kept.
#include "platform/files/replace_file.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/platform_fakes.h"
#include "support/stopped_child.h"
#include "support/temp_dir.h"

namespace kv::platform {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// Old contents with every byte value, so that any change shows.
Bytes OldBytes() {
    Bytes bytes;
    for (int i = 0; i < 3000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
    return bytes;
}

unsigned ModeOf(const std::string& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_mode & 07777;
}

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = dir.File("plan.dat");
        WriteOldFile();
    }
    void WriteOldFile() {
        test::WriteFileBytes(target, OldBytes());
        ::chmod(target.c_str(), 0640);
    }
    // The old file is there as it was, and nothing else is.
    void ExpectOldFileAlone() {
        EXPECT_EQ(test::ReadFileBytes(target), OldBytes());
        EXPECT_EQ(ModeOf(target), 0640u);
        EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"plan.dat"});
    }

    test::TempDir dir;
    std::string target;
};

TEST_F(ReplaceFileTest, ANewFileReplacesTheOldOneAndKeepsItsPermissions) {
    std::string error;
    ASSERT_TRUE(ReplaceFile(
        target,
        [](std::ostream& out) {
            out << "new";
            return true;
        },
        &error))
        << error;
    EXPECT_EQ(test::ReadFileBytes(target), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"plan.dat"});

    // Bytes in memory, large enough to pass through the buffer more than once.
    const Bytes big(200000, 0x5A);
    ASSERT_TRUE(ReplaceFile(target, big, &error)) << error;
    EXPECT_EQ(test::ReadFileBytes(target), big);
    EXPECT_EQ(ModeOf(target), 0640u);
}

TEST_F(ReplaceFileTest, ANewTargetIsCreatedWithTheUsualPermissions) {
    const std::string fresh = dir.File("fresh.txt");
    const mode_t saved = ::umask(022);
    const bool ok = ReplaceFile(fresh, std::string_view("text"));
    ::umask(saved);
    ASSERT_TRUE(ok);
    EXPECT_EQ(test::ReadFileBytes(fresh), (Bytes{'t', 'e', 'x', 't'}));
    EXPECT_EQ(ModeOf(fresh), 0644u);
}

TEST_F(ReplaceFileTest, AWriterThatFailsHalfWayLeavesTheOldFile) {
    struct Case {
        const char* what;
        std::function<bool(std::ostream&)> write;
    };
    const std::string half(100000, 'h');  // beyond the buffer, so part of it reached the disk
    const Case cases[] = {
        {"gives up", [&](std::ostream& out) { return !(out << half); }},
        {"fails its stream",
         [&](std::ostream& out) {
             out << half;
             out.setstate(std::ios::failbit);
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReplaceFile(target, c.write));
        ExpectOldFileAlone();
    }
    EXPECT_THROW(ReplaceFile(target,
                             [&](std::ostream& out) -> bool {
                                 out << half;
                                 throw std::runtime_error("writer");
                             }),
                 std::runtime_error);
    ExpectOldFileAlone();
}

// A real failing write: in a child process whose files may not grow past 1 KiB, so that a write
// fails with "File too large" half-way through.
TEST_F(ReplaceFileTest, AFailedWriteLeavesTheOldFile) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool ok = ReplaceFile(target, Bytes(100000, 1), &error);
        ::_exit(!ok && error.find("too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write should fail as too large";
    ExpectOldFileAlone();
}

// A child killed in the middle of its write leaves its hidden temporary; the next write to that target
// removes it, and every other dead writer's temporary of that target, while a running writer's stays.
// The folder may be shared with another computer, whose process ids mean nothing here, so a temporary
// of another target goes once it has not changed for an hour (one dated ahead of this clock is fresh),
// whatever its process id: a low one such as 1 always runs. A file that merely looks like one stays.
TEST_F(ReplaceFileTest, AWriteRemovesTheTemporariesOfKilledWriters) {
    test::StoppedChild writer([&](const std::function<void()>& ready) {
        ReplaceFile(target, [&](std::ostream& out) {
            out << std::string(5000, 'x') << std::flush;
            ready();  // killed here, in the middle of its write
            return true;
        });
    });
    ASSERT_TRUE(writer.Stopped());
    writer.Kill();
    std::string killed;  // ".plan.dat.tmp-PID-N", N counting this process's temporaries
    for (const std::string& name : test::EntryNames(dir.Path()))
        if (name.starts_with(".plan.dat.tmp-" + std::to_string(writer.Pid()) + "-")) killed = name;
    ASSERT_FALSE(killed.empty()) << "the killed writer's temporary";

    test::StoppedChild alive([](const std::function<void()>&) {});  // a process that still runs
    ASSERT_TRUE(alive.Stopped());
    const std::string dead = std::to_string(writer.Pid()), live = std::to_string(alive.Pid());
    const std::string own = std::to_string(::getpid());
    using std::chrono::minutes;
    const minutes fresh{0}, old{61}, nearlyOld{59}, older{120}, ahead{-24 * 60};  // age at the write
    struct Case {
        std::string name;
        minutes age;
        bool removed;
    };
    const std::vector<Case> cases = {
        // The target's own: a dead writer's goes at once.
        {killed, fresh, true},
        {".plan.dat.print-" + dead + "-4", fresh, true},
        {".plan.dat.tmp-" + dead + "-5", ahead, true},
        // Other targets: any writer's goes once an hour old.
        {".other.dat.tmp-" + dead + "-1", fresh, false},
        {".order.pdf.print-" + dead + "-7", nearlyOld, false},
        {".other.dat.tmp-" + dead + "-3", ahead, false},
        {".plan.dat.old.tmp-" + dead + "-1", fresh, false},
        {".other.dat.tmp-" + live + "-4", nearlyOld, false},
        {".other.dat.tmp-" + dead + "-2", old, true},
        {".order.pdf.print-" + dead + "-8", old, true},
        {".plan.dat.old.tmp-" + dead + "-2", old, true},
        {".a.tmp-1.print-" + dead + "-2", old, true},
        {".other.dat.tmp-" + live + "-2", old, true},
        {".order.pdf.print-" + own + "-9", old, true},
        {".old.tesk3.tmp-1-1", older, true},
        // The target's own of a running writer, however old.
        {".plan.dat.tmp-" + live + "-3", old, false},
        {".plan.dat.print-" + live + "-1", old, false},
        {".plan.dat.tmp-1-6", older, false},
        // No temporaries.
        {".plan.dat.tmp-" + dead + "-1x", old, false},
        {".plan.dat.tmp-" + dead + "-", old, false},
        {".plan.dat.tmp--" + dead + "-1", old, false},
        {"plan.dat.tmp-" + dead + "-1", old, false},
        {"..tmp-" + dead + "-1", old, false},
        {".plan.dat.tmp-" + dead + "-2/file", old, false},  // a folder of that name is no temporary
        {".plan.dat.tmp-99999999999-1", old, false},        // no process id
    };
    const auto now = fs::file_time_type::clock::now();
    for (const Case& c : cases) {
        const fs::path path = dir.Path() / c.name;
        fs::create_directories(path.parent_path());
        if (c.name != killed) test::WriteFileText(path.string(), "temporary");
        fs::last_write_time(path, now - c.age);
        if (path.parent_path() != dir.Path()) fs::last_write_time(path.parent_path(), now - c.age);
    }

    std::string error;
    EXPECT_TRUE(ReplaceFile(target, Bytes{1, 2, 3}, &error)) << error;
    EXPECT_EQ(test::ReadFileBytes(target), (Bytes{1, 2, 3}));
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir.Path() / c.name), !c.removed) << c.name;
}

// Two writers in different process-id namespaces, or on two computers sharing the folder, may have
// the same process id and so give their temporaries the same name. While a save is held in its sync,
// another writer removes its temporary (as a dead writer's of that target) and a third takes the freed
// name. The save must then fail with its reason, and rename or remove only the file it wrote itself.
// Where the name is taken between its last look and its rename, it can only tell afterwards, and fails.
TEST_F(ReplaceFileTest, ASaveWhoseTemporaryAnotherWriterTookFailsAndLeavesTheOtherFile) {
    const std::string otherPlan = "the other writer's plan";
    std::string temporary;  // the name the save wrote to
    // Another writer removes the save's temporary, and with `take` a third creates its own of that name.
    const auto takeTheName = [&](bool take) {
        for (const std::string& name : test::EntryNames(dir.Path()))
            if (name.starts_with(".plan.dat.tmp-")) temporary = name;
        ASSERT_FALSE(temporary.empty());
        fs::remove(dir.Path() / temporary);
        if (take) test::WriteFileText(dir.File(temporary), otherPlan);
    };
    const std::string taken =
        "cannot replace " + target + ": Temporary file removed or replaced by another program";
    enum When { Syncing, Writing, Renaming };
    struct Case {
        const char* what;
        When when;
        bool take;
        std::string error;
    };
    const Case cases[] = {
        {"removed while syncing", Syncing, false, taken},
        {"taken while syncing", Syncing, true, taken},
        {"taken while the writer gives up", Writing, true, ""},
        {"taken before the rename", Renaming, true,
         "cannot replace " + target + ": Another program's file took its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SteppedReplaceCalls calls;
        if (c.when == Syncing) calls.whileSyncing = [&] { takeTheName(c.take); };
        if (c.when == Renaming) calls.beforeRename = [&] { takeTheName(c.take); };
        WriteOldFile();
        temporary.clear();
        std::string error, reason;
        const bool saved = ReplaceFile(
            target,
            [&](std::ostream& out) {
                out << "this save's plan" << std::flush;
                if (c.when != Writing) return true;
                takeTheName(c.take);
                return false;
            },
            &error, &reason);
        EXPECT_FALSE(saved);
        EXPECT_EQ(error, c.error);
        if (!c.error.empty()) EXPECT_EQ(error, "cannot replace " + target + ": " + reason);
        if (c.when == Renaming) {
            // The other writer's file went into place by this save's rename: it is not removed.
            EXPECT_EQ(test::ReadFileText(target), otherPlan);
            EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"plan.dat"});
            continue;
        }
        if (c.take) {
            EXPECT_EQ(test::ReadFileText(dir.File(temporary)), otherPlan) << "the other writer's file stays";
            fs::remove(dir.Path() / temporary);
        }
        ExpectOldFileAlone();
    }
}

TEST_F(ReplaceFileTest, ASymbolicLinkStaysAndTheFileItNamesIsReplaced) {
    // plan.dat moves into a sub-folder; a relative link in the main folder points at it.
    fs::create_directory(dir.Path() / "real");
    const fs::path real = dir.Path() / "real" / "plan.dat";
    fs::rename(target, real);
    const fs::path link = dir.Path() / "link.dat";
    fs::create_symlink("real/plan.dat", link);

    std::vector<std::string> besideTheFile;
    ASSERT_TRUE(ReplaceFile(link.string(), [&](std::ostream& out) {
        besideTheFile = test::EntryNames(real.parent_path());
        out << "new";
        return true;
    }));
    ASSERT_EQ(besideTheFile.size(), 2u) << "the temporary file lies beside the file the link names";
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("real/plan.dat"));
    EXPECT_EQ(test::ReadFileBytes(real.string()), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(ModeOf(real.string()), 0640u);
    EXPECT_EQ(test::EntryNames(dir.Path()), (std::vector<std::string>{"link.dat", "real"}));
    EXPECT_EQ(test::EntryNames(real.parent_path()), std::vector<std::string>{"plan.dat"});
}

TEST_F(ReplaceFileTest, AMissingFolderOrAFolderAsTargetFailsCleanly) {
    bool called = false;
    const FileWriter write = [&](std::ostream&) { return called = true; };
    std::string error;
    EXPECT_FALSE(ReplaceFile(dir.File("missing/plan.dat"), write, &error));
    EXPECT_EQ(error, "cannot create " + dir.File("missing/plan.dat") + ": No such file or directory");
    EXPECT_FALSE(fs::exists(dir.Path() / "missing"));

    fs::create_directory(dir.Path() / "folder");
    error.clear();
    EXPECT_FALSE(ReplaceFile(dir.File("folder"), write, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir.Path() / "folder"));
    EXPECT_TRUE(fs::is_empty(dir.Path() / "folder"));
    EXPECT_FALSE(called) << "nothing to write into";
}

}  // namespace
}  // namespace kv::platform
