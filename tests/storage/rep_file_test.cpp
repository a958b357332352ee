// Repository archives: packing, the directory look-up, damaged archives, and where a request is served from.
#include "storage/rep_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/little_endian.h"
#include "platform/files/file_paths.h"
#include "storage/rep_writer.h"
#include "support/file_bytes.h"
#include "support/golden.h"
#include "support/platform_fakes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using Files = std::vector<std::pair<std::string, std::string>>;  // relative path, content

// Makes a folder the current one and restores the previous one at the end.
class CurrentFolder {
public:
    // The initializer stores the old folder before the body changes it; the other way round, the
    // new folder would be saved and restored.
    explicit CurrentFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(saved_); }
    // A copy would set the folder back a second time, at the end of its own life.
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path saved_;
};

// Builds from the range and not from a C string, so zero bytes inside an entry survive the
// comparison.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Overwrites a 32-bit field of an archive image with a little-endian value; the damage cases use
// it on the entry count, sizes and offsets.
void PutLE32(Bytes& bytes, std::size_t at, std::int32_t value) {
    le::Put<std::int32_t>(bytes, at, value);
}

// The common ground of the archive tests: the module's global state set up and taken down around
// each test, a temporary folder, and helpers that build source trees and pack them.
// RepositoryFolder and DataFileName are globals, so a test may change them for itself and the next
// SetUp puts them back.
class RepFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        RepFileModuleInit();
        // Relative and with a backslash: it is looked up from the current folder, which is why
        // ProgramFolderTest makes its program folder the current one.
        RepositoryFolder = "REPS\\";
        DataFileName = "Data.mem";
    }
    void TearDown() override {
        RepFileModuleDone();
        // Cleared by hand, whereas RepFileModuleDone empties RepositoryFolder itself.
        DataFileName.clear();
    }

    // Creates missing parent folders, so a relative name such as "Raum/Wand/kachel.bmp" is enough
    // to lay out a tree. It adds to what the folder already holds.
    static void MakeFiles(const fs::path& folder, const Files& files) {
        for (const auto& [name, content] : files) {
            const fs::path file = folder / name;
            fs::create_directories(file.parent_path());
            test::WriteFileText(file.string(), content);
        }
    }
    // Packs the files into archive (a path) with the packer the tool uses.
    void Pack(const Files& files, const fs::path& archive) {
        // A new source folder for each call, since the packer takes in whatever the folder
        // contains and files of an earlier pack would slip into the archive.
        const fs::path source = dir.Path() / ("src-" + std::to_string(packs++));
        fs::create_directories(source);
        MakeFiles(source, files);
        fs::create_directories(archive.parent_path());
        std::string error;
        // In a helper, a failed ASSERT leaves only the helper; the calling test runs on with the
        // failure recorded.
        ASSERT_EQ(WriteRepArchive(source.string(), archive.string(), error), RepWriteStatus::Ok) << error;
    }

    test::TempDir dir;
    int packs = 0;
};

// ---- The look-up ------------------------------------------------------------------------------------

// Stored names of mixed lengths, in and out of a sub-folder; the odd numbers exist, the even ones not.
std::string MemberName(int i) {
    // Five digits at least, so that names sort by number within a folder. Examples: 0 gives
    // "sub/f00001.jpeg", 1 gives "f00003.bmp", 3 gives "sub/f00007.bmp". The largest number used
    // is 3999, well within the 12 characters.
    char number[12];
    std::snprintf(number, sizeof number, "%05d", 2 * i + 1);
    return std::string(i % 3 == 0 ? "sub/" : "") + "f" + number + (i % 2 ? ".bmp" : ".jpeg");
}

TEST_F(RepFileTest, EveryEntryIsFoundAndAbsentNamesAreNot) {
    // One to three entries bring the first and last entry into play at once; 2000 makes the search
    // take many steps.
    for (const int count : {1, 2, 3, 2000}) {
        SCOPED_TRACE(std::to_string(count) + " entries");
        Files files;
        for (int i = 0; i < count; ++i) files.emplace_back(MemberName(i), "<" + MemberName(i) + ">");
        const fs::path archive = dir.Path() / ("a" + std::to_string(count) + ".rep");
        Pack(files, archive);

        CRepFile rep;
        ASSERT_TRUE(rep.OpenFileForRead(archive.string()));
        ASSERT_TRUE(rep.ReadHeader());
        ASSERT_EQ(rep.itsDateiEntrys, count);
        // The packer keeps the directory in descending order, as the search needs.
        TVerEntry previous, entry;
        // Directory entries count from 1, and previous has no meaning until the first one has been
        // read.
        for (std::int32_t i = 1; i <= count; ++i) {
            ASSERT_TRUE(rep.ReadDirEntry(i, entry));
            if (i > 1) {
                // Strictly greater, so a name stored twice would fail here as well as a wrong
                // order.
                ASSERT_GT(previous.Name, entry.Name) << "entry " << i;
            }
            previous = entry;
        }

        std::vector<std::uint8_t> stream;
        // The look-up and the copy work as a pair: FileExists leaves the entry it found in
        // itsLastDirEntry, and GetFileAsMemoryStream copies that entry without being told a name.
        for (const auto& [name, content] : files) {
            // Requests come in lower case and with either separator; the stored names are upper case.
            ASSERT_TRUE(rep.FileExists(name)) << name;
            EXPECT_EQ(rep.itsLastDirEntry.Size, std::ssize(content)) << name;
            ASSERT_TRUE(rep.GetFileAsMemoryStream(stream)) << name;
            EXPECT_EQ(Text(stream), content);
            std::string windows = name;
            std::replace(windows.begin(), windows.end(), '/', '\\');
            ASSERT_TRUE(rep.FileExists(RepFileKey(windows))) << windows;
        }
        // Misses at both ends of the order, between neighbours, and near a real name. The even
        // numbers fall between stored ones: "f00002.bmp" lies between 1 and 3.
        const std::string absent[] = {
            "",
            "0.bmp",
            "a.bmp",  // before every name
            "f00002.bmp",
            "f00000.jpeg",
            "sub/f00002.jpeg",  // between
            "zzz",
            "sub/zzz",
            "\xC3\xBF",  // after every name
            MemberName(0) + "x",
            MemberName(0).substr(0, 5),  // longer and shorter forms of a real name
        };
        for (const auto& name : absent) {
            EXPECT_FALSE(rep.FileExists(name)) << name;
            // The hit from before must be forgotten. Otherwise a caller that ignores the false
            // from FileExists would get the bytes of another file.
            EXPECT_FALSE(rep.GetFileAsMemoryStream(stream)) << "nothing to copy after a miss: " << name;
            EXPECT_TRUE(stream.empty());
        }
        // Asking again for the same name after a miss still finds it.
        EXPECT_TRUE(rep.FileExists(files.back().first));
        // The second request follows a hit on the same name instead of a miss, and must lead to
        // the same entry.
        EXPECT_TRUE(rep.FileExists(files.back().first));
        EXPECT_EQ(rep.itsLastDirEntry.Size, std::ssize(files.back().second));
    }
}

// Entries are copied in one block past the file's small read buffer: every size around the buffer's and a
// large one come back byte for byte, read in any order, and the entry ends where its size says.
TEST_F(RepFileTest, EntriesOfEverySizeAroundTheBufferComeBackWhole) {
    Files files;
    // 0 and 1 are the smallest entries, 254 to 256 surround the buffer's size, 511 and 1000 need
    // more than one filling, and 70001 is far larger than any of them.
    for (const int size : {0, 1, 254, 255, 256, 511, 1000, 70001}) {
        std::string content(static_cast<std::size_t>(size), '\0');
        // The size shifts the pattern, so bytes taken from a neighbouring entry do not match: the
        // 254-byte entry starts with 3, the 255-byte one with 4.
        for (int i = 0; i < size; ++i)
            content[static_cast<std::size_t>(i)] = static_cast<char>((i * 7 + size) % 251);
        files.emplace_back("e" + std::to_string(size) + ".bin", content);
    }
    const fs::path archive = dir.Path() / "sizes.rep";
    Pack(files, archive);
    CRepFile rep;
    ASSERT_TRUE(rep.OpenFileForRead(archive.string()));
    std::vector<std::uint8_t> stream;
    // Going backwards makes each copy jump to an earlier place in the archive, so none can lean on
    // the position the last one left.
    for (const bool backwards : {false, true}) {
        for (std::size_t k = 0; k < files.size(); ++k) {
            const auto& [name, content] = files[backwards ? files.size() - 1 - k : k];
            ASSERT_TRUE(rep.FileExists(name)) << name;
            ASSERT_TRUE(rep.GetFileAsMemoryStream(stream)) << name;
            EXPECT_EQ(Text(stream), content) << name;
            // Holds for the empty entry too, where start and end are the same place.
            EXPECT_TRUE(rep.IsEOF()) << name;
        }
    }
}

TEST_F(RepFileTest, IsEOFEndsWithTheEntryNotWithTheArchive) {
    const fs::path archive = dir.Path() / "eof.rep";
    // The data follow the directory order, so A.BIN's bytes come after TEN.BIN's.
    Pack({{"ten.bin", "0123456789"}, {"a.bin", "after the entry"}}, archive);
    CRepFile rep;
    ASSERT_TRUE(rep.OpenFileForRead(archive.string()));
    ASSERT_TRUE(rep.FileExists("TEN.BIN"));
    // Makes sure that bytes do follow the entry. Without them, the end of the entry and the end of
    // the archive would coincide and the test would prove nothing.
    ASSERT_GT(fs::file_size(archive), static_cast<std::uintmax_t>(rep.itsLastDirEntry.Offset) + 10);
    // Goes to the entry's first byte explicitly, because the loop reads with GetByte and not
    // through the copying call.
    ASSERT_TRUE(rep.SeekTo(rep.itsLastDirEntry.Offset));
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(rep.IsEOF()) << "before byte " << i + 1;
        std::uint8_t b = 0;
        ASSERT_TRUE(rep.GetByte(b));
        EXPECT_EQ(b, '0' + i);
    }
    EXPECT_TRUE(rep.IsEOF());
}

TEST_F(RepFileTest, APartOfAServedFileIsReadWithoutTheRestAndNeverPastItsEnd) {
    const fs::path archive = dir.Path() / "part.rep";
    Pack({{"ten.bin", "0123456789"}, {"a.bin", "after the entry"}}, archive);
    test::WriteFileText((dir.Path() / "disk.bin").string(), "abcdef");
    const struct {
        std::string repository, path;
        std::int64_t size;
        std::string middle;  // bytes 2..5
    } cases[] = {
        {"", (dir.Path() / "disk.bin").string(), 6, "cdef"},
        {archive.stem().string(), "TEN.BIN", 10, "2345"},
    };
    // An absolute folder this time, as the test does not change the current one. The archive is
    // then asked for by its bare name, "part".
    RepositoryFolder = dir.Path().string() + "/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // An empty repository leads to the plain disk file, a named one to the entry in the
        // archive. Callers use the same two calls for both.
        RepFileReader reader = OpenRepFile(c.repository, c.path);
        ASSERT_TRUE(reader.ok());
        EXPECT_EQ(reader->ServedSize(), c.size);
        std::string part(4, '?');
        ASSERT_TRUE(reader->ReadServedBytes(2, reinterpret_cast<std::uint8_t*>(part.data()), 4));
        EXPECT_EQ(part, c.middle);
        // The archive holds more bytes after the entry; they are no part of it.
        EXPECT_FALSE(reader->ReadServedBytes(c.size - 2, reinterpret_cast<std::uint8_t*>(part.data()), 3));
        EXPECT_FALSE(reader->ReadServedBytes(-1, reinterpret_cast<std::uint8_t*>(part.data()), 1));
        // Reading nothing at the very end is still inside the range, so an empty part is no error.
        EXPECT_TRUE(reader->ReadServedBytes(c.size, reinterpret_cast<std::uint8_t*>(part.data()), 0));
    }
}

TEST_F(RepFileTest, TheTimeStampIsTheLocalDateTimeOfPacking) {
    // Has to be in place before Pack, because the packer takes the time stamp from the local clock
    // while writing.
    test::PlatformFakes fakes;  // local time 2022-08-03 14:05:09
    const fs::path archive = dir.Path() / "stamp.rep";
    Pack({{"x", "1"}}, archive);
    CRepFile rep;
    ASSERT_TRUE(rep.OpenFileForRead(archive.string()));
    // Whole days plus the part of the day that has passed: 14:05:09 is 50709 of 86400 seconds,
    // about 0.587.
    EXPECT_DOUBLE_EQ(rep.GetTimeStamp(), 44776.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0);
    EXPECT_EQ(rep.itsVersion, 2);
}

// ---- Damaged archives -------------------------------------------------------------------------------

class DamagedRepTest : public RepFileTest {
protected:
    // The directory is in descending order, so Z.BIN is entry 1, MM.BIN entry 2 and A.BIN entry 3,
    // whatever order they are given in here. The contents have different lengths, 5, 4 and 3
    // bytes, which lets a cut be matched to an entry.
    void SetUp() override {
        RepFileTest::SetUp();
        Pack({{"z.bin", "zzzzz"}, {"mm.bin", "mmmm"}, {"a.bin", "aaa"}}, dir.Path() / "good.rep");
        good = test::ReadFileBytes((dir.Path() / "good.rep").string());
        // Byte 9 of a version 2 header, behind the version byte and the 8 bytes of the time stamp,
        // holds the width of the name field. The entry count follows at byte 10.
        pathLength = good[9];
    }
    // Which of the three names are found in an archive of these bytes.
    std::vector<bool> Found(const Bytes& bytes) {
        const std::string name = dir.File("damaged.rep");
        test::WriteFileBytes(name, bytes);
        CRepFile rep;
        // Opening succeeds whatever the content, even with no bytes at all; the damage shows only
        // when a name is looked up.
        EXPECT_TRUE(rep.OpenFileForRead(name));
        std::vector<bool> found;
        for (const char* member : {"Z.BIN", "MM.BIN", "A.BIN"}) {
            found.push_back(rep.FileExists(member));
            std::vector<std::uint8_t> stream;
            if (found.back()) {
                // A name that is reported as found must also be readable, so FileExists has to
                // check the entry's range and not just its name.
                EXPECT_TRUE(rep.GetFileAsMemoryStream(stream));
            }
        }
        return found;
    }
    // Entries are equally long and count from 1, so their place can be calculated. In an entry, a
    // length byte comes first, then the name field, the size and the offset. EntryAt(4) is one
    // past the third entry and therefore the end of the directory.
    std::size_t EntryAt(int i) const { return kRepHeaderSizeV2 + (i - 1) * (pathLength + kRepEntryExtra); }

    // Kept as packed; the tests damage copies of it.
    Bytes good;
    int pathLength = 0;
};

TEST_F(DamagedRepTest, ATruncatedArchiveFindsOnlyTheEntriesItStillHolds) {
    const std::size_t directoryEnd = EntryAt(4);
    ASSERT_EQ(Found(good), (std::vector<bool>{true, true, true}));
    // Tries each shorter length, from no bytes to one byte missing. A.BIN's 3 bytes are the last
    // in the archive, so it is lost at any cut. Example: a cut at directoryEnd + 7 keeps the 5
    // bytes of Z.BIN but only 2 of the 4 of MM.BIN, so Z.BIN alone is found.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        const Bytes cutBytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        // Data order is Z, MM, A: an entry survives when the directory and its own bytes do.
        const std::vector<bool> expected = {cut >= directoryEnd + 5, cut >= directoryEnd + 9, false};
        EXPECT_EQ(Found(cutBytes), expected) << "cut at " << cut;
    }
}

TEST_F(DamagedRepTest, DamagedFieldsFailCleanly) {
    // The two fields of entry 3, A.BIN: the size stands behind the length byte and the name field,
    // the offset 4 bytes further on.
    const std::size_t sizeA = EntryAt(3) + 1 + pathLength, offsetA = sizeA + 4;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::vector<bool> found;
    };
    // Damage in the header loses all three names, damage in A.BIN's own size or offset loses only
    // A.BIN. The limits are tight: A.BIN's 3 bytes end the archive, so a size of 4 is already one
    // too many, and an offset at the last byte leaves room for one of the three. The huge values
    // must be refused without an overflow when offset and size are added.
    const Case cases[] = {
        {"version 0", [](Bytes& b) { b[0] = 0; }, {false, false, false}},
        {"version 3", [](Bytes& b) { b[0] = 3; }, {false, false, false}},
        {"no entries", [](Bytes& b) { PutLE32(b, 10, 0); }, {false, false, false}},
        {"negative count", [](Bytes& b) { PutLE32(b, 10, -1); }, {false, false, false}},
        {"huge count", [](Bytes& b) { PutLE32(b, 10, 0x7FFFFFFF); }, {false, false, false}},
        {"one entry more than stored", [](Bytes& b) { PutLE32(b, 10, 4); }, {false, false, false}},
        {"name field longer", [](Bytes& b) { b[9] = 200; }, {false, false, false}},
        // The search reads entry 2 before it reaches entry 3, and a failed read ends it.
        {"length byte other than L", [&](Bytes& b) { b[EntryAt(2)] = 1; }, {true, false, false}},
        {"entry past the end",
         [&](Bytes& b) { PutLE32(b, offsetA, static_cast<std::int32_t>(b.size()) - 1); },
         {true, true, false}},
        {"size past the end", [&](Bytes& b) { PutLE32(b, sizeA, 4); }, {true, true, false}},
        {"huge size", [&](Bytes& b) { PutLE32(b, sizeA, 0x7FFFFFFF); }, {true, true, false}},
        {"negative size", [&](Bytes& b) { PutLE32(b, sizeA, -1); }, {true, true, false}},
        {"negative offset", [&](Bytes& b) { PutLE32(b, offsetA, -3); }, {true, true, false}},
    };
    for (const auto& c : cases) {
        Bytes bytes = good;
        c.damage(bytes);
        EXPECT_EQ(Found(bytes), c.found) << c.what;
    }
}

TEST_F(DamagedRepTest, VersionOneHasNoTimeStamp) {
    // The same archive in version 1: without the 8 bytes of the time stamp, every offset 8 less.
    Bytes v1 = good;
    // Bytes 1 to 8 are the time stamp; whatever follows moves forward by 8.
    v1.erase(v1.begin() + 1, v1.begin() + 9);
    v1[0] = 1;
    // EntryAt reckons with the longer header, hence the 8 taken off the place. The 5 skips the
    // length byte and the size around the name field. The stored offset drops by 8 as well,
    // because the data moved together with the directory.
    for (int i = 1; i <= 3; ++i) {
        const std::size_t at = EntryAt(i) - 8 + 5 + pathLength;
        PutLE32(v1, at, le::Get<std::int32_t>(v1, at) - 8);
    }
    const std::string name = dir.File("v1.rep");
    test::WriteFileBytes(name, v1);
    CRepFile rep;
    ASSERT_TRUE(rep.OpenFileForRead(name));
    std::vector<std::uint8_t> stream;
    for (const auto& [member, content] : Files{{"z.bin", "zzzzz"}, {"mm.bin", "mmmm"}, {"a.bin", "aaa"}}) {
        ASSERT_TRUE(rep.FileExists(member)) << member;
        ASSERT_TRUE(rep.GetFileAsMemoryStream(stream));
        EXPECT_EQ(Text(stream), content);
    }
    // With no stamp stored, the answer is 0 and not an error.
    EXPECT_EQ(rep.GetTimeStamp(), 0);
}

// ---- Serving requests -------------------------------------------------------------------------------

// A program folder: a disk file, a file in the repository's folder, the texture archive, another archive.
class ProgramFolderTest : public RepFileTest {
protected:
    // The base comes first, since it sets up the module and the folder names. B.BMP and
    // RAUM\WAND.BMP exist both on disk and in the archive with different contents, so the content
    // served tells which source won. The program folder becomes the current one last, when the
    // tree is complete; relative requests and "REPS\" are resolved from there.
    void SetUp() override {
        RepFileTest::SetUp();
        root = dir.Path() / "program";
        MakeFiles(root, {{"A.BMP", "disk A"},
                         {"TEXTUREN/B.BMP", "folder B"},
                         {"RAUM/WAND.BMP", "disk wand"},
                         {"REPS/Data.mem", "catalogue"}});
        Pack({{"c.bmp", "archive C"}, {"b.bmp", "archive B"}, {"raum/wand.bmp", "archive wand"}},
             root / "REPS" / "TEXTUREN.rep");
        Pack({{"d.bmp", "other D"}}, root / "REPS" / "OTHER.rep");
        cwd.emplace(root);
    }
    // Leaves the program folder first, while the temporary folder around it still exists, then
    // ends the module.
    void TearDown() override {
        cwd.reset();
        RepFileTest::TearDown();
    }
    // The bytes of a request served through the paired reader.
    std::string Served(const std::string& repository, const std::string& path) {
        RepFileReader reader = OpenRepFile(repository, path);
        // A marker that differs from the empty string, which is the right answer for an empty
        // entry.
        if (!reader.ok()) return "<not found>";
        std::vector<std::uint8_t> stream;
        EXPECT_TRUE(reader->GetFileAsMemoryStream(stream)) << path;
        return Text(stream);
    }

    fs::path root;
    // Optional because the folder to enter exists only once SetUp has built it, and because
    // TearDown has to end the stay before the fixture itself goes.
    std::optional<CurrentFolder> cwd;
};

TEST_F(ProgramFolderTest, RequestsAreServedFromDiskFirstThenFromTheArchive) {
    struct Case {
        const char* repository;
        const char* path;
        bool exists;
        bool inArchive;
        const char* servedPath;
        const char* content;
    };
    // The order of search is the path as given, then the same path in the folder named like the
    // repository, then the archive. B.BMP is therefore served as "TEXTUREN\B.BMP" from disk
    // although the archive has one too. inArchive tells how far the search came, not whether it
    // succeeded: OTHER has an archive without C.BMP and gives true with exists false, while NONE
    // has no archive and gives false.
    const Case cases[] = {
        {"TEXTUREN", "A.BMP", true, false, "A.BMP", "disk A"},
        {"TEXTUREN", "a.bmp", true, false, "a.bmp", "disk A"},
        {"TEXTUREN", "B.BMP", true, false, "TEXTUREN\\B.BMP", "folder B"},
        {"TEXTUREN", "RAUM\\WAND.BMP", true, false, "RAUM\\WAND.BMP", "disk wand"},
        {"TEXTUREN", "C.BMP", true, true, "C.BMP", "archive C"},
        {"texturen", "c.bmp", true, true, "c.bmp", "archive C"},
        {"OTHER", "D.BMP", true, true, "D.BMP", "other D"},
        {"OTHER", "C.BMP", false, true, "C.BMP", "<not found>"},
        {"NONE", "C.BMP", false, false, "C.BMP", "<not found>"},
        {"", "A.BMP", true, false, "A.BMP", "disk A"},
        {"", "C.BMP", false, false, "C.BMP", "<not found>"},
    };
    // The same table runs with the shared archive closed and then open, as the answers may not
    // depend on it.
    for (const bool shared : {false, true}) {
        if (shared) {
            ASSERT_TRUE(OpenRepFiles());
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.repository) + " " + c.path + (shared ? " (shared open)" : ""));
            std::string path = c.path;
            // Preset to the wrong value, so the call has to write the result in each case, a miss
            // included.
            bool inArchive = !c.inArchive;
            EXPECT_EQ(RepFileExists(c.repository, path, inArchive), c.exists);
            EXPECT_EQ(inArchive, c.inArchive);
            EXPECT_EQ(path, c.servedPath);
            EXPECT_EQ(RepFileAvailable(c.repository, c.path), c.exists);
            EXPECT_EQ(Served(c.repository, c.path), c.content);
        }
        EXPECT_EQ(TexturenRepFileIsOpen, shared) << "serving requests leaves the shared archive as it was";
    }
}

TEST_F(ProgramFolderTest, AnEmptyEntryAtTheVeryEndIsServed) {
    // The data follow the directory order, so the empty E.BMP sits at the end of the archive.
    Pack({{"e.bmp", ""}, {"y.bmp", "y"}}, root / "REPS" / "EMPTY.rep");
    // Its offset equals the size of the archive. With no bytes to read that is still a valid
    // place, and a range check must not refuse it.
    EXPECT_EQ(Served("EMPTY", "E.BMP"), "");
    EXPECT_EQ(Served("EMPTY", "Y.BMP"), "y");
}

TEST_F(ProgramFolderTest, AnEmptyRepositoryNeverLooksAtTheRoot) {
    if (!platform::FileExists("/etc/passwd")) GTEST_SKIP() << "no /etc/passwd to stand for a root file";
    // Joining an empty repository, a separator and the path would give "/etc/passwd", which exists
    // here. The folder step has to be left out when no repository is named.
    EXPECT_FALSE(RepFileAvailable("", "etc\\passwd"));
}

TEST_F(ProgramFolderTest, TheSharedArchiveServesTexturenWhileOpen) {
    ASSERT_TRUE(OpenRepFiles());
    // Replace the file on disk: the open shared archive still holds the old one.
    Pack({{"new.bmp", "new"}}, dir.Path() / "replacement.rep");
    // A rename swaps only the name on disk; a file that is already open goes on reading the old
    // content.
    fs::rename(dir.Path() / "replacement.rep", root / "REPS" / "TEXTUREN.rep");
    {
        bool ok = false;
        CRepFile* given = new CRepFile;
        // The object returned may be another than the one passed in, here the shared archive.
        // Callers must go on with the returned pointer and not with given.
        CRepFile* file = CRepFile::OpenFileForRead(given, "TEXTUREN", "C.BMP", ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(file, TexturenRepFile.get());
        EXPECT_TRUE(file->itsFileWasInRep);
        std::string text;
        std::uint8_t b = 0;
        while (!file->IsEOF() && file->GetByte(b)) text += static_cast<char>(b);
        EXPECT_EQ(text, "archive C") << "positioned at the entry's first byte, ending with it";
        EXPECT_TRUE(file->CloseFile());
        // Callers close and free whatever they were handed, without knowing whether it is shared.
        // Both calls must therefore spare the shared object.
        CRepFile::Free(file);
    }
    EXPECT_TRUE(TexturenRepFileIsOpen) << "closing and freeing the shared archive leaves it open";
    EXPECT_EQ(Served("TEXTUREN", "C.BMP"), "archive C");
    // NEW.BMP is only in the replacement on disk, so finding it would mean that the shared archive
    // had been passed over.
    EXPECT_EQ(Served("TEXTUREN", "NEW.BMP"), "<not found>");

    CloseRepFiles();
    EXPECT_FALSE(TexturenRepFileIsOpen);
    EXPECT_NE(TexturenRepFile, nullptr) << "closing keeps the object";
    EXPECT_EQ(Served("TEXTUREN", "C.BMP"), "<not found>") << "the archive on disk is opened anew";
    EXPECT_EQ(Served("TEXTUREN", "NEW.BMP"), "new");
}

TEST_F(ProgramFolderTest, OpenRepFilesNeedsTheArchiveAndTheCatalogue) {
    EXPECT_TRUE(OpenRepFiles());
    EXPECT_TRUE(TexturenRepFileIsOpen);

    fs::remove(root / "REPS" / "Data.mem");
    // By now the archive itself could be opened; the missing catalogue must undo that step, so
    // that the call leaves either both in order or nothing open.
    EXPECT_FALSE(OpenRepFiles());
    EXPECT_FALSE(TexturenRepFileIsOpen) << "the shared archive is closed again";
    EXPECT_EQ(Served("TEXTUREN", "C.BMP"), "archive C") << "requests still reach the archive on disk";

    // The catalogue is put back, so that the next failure can only come from the missing archive.
    test::WriteFileText((root / "REPS" / "Data.mem").string(), "catalogue");
    fs::remove(root / "REPS" / "TEXTUREN.rep");
    EXPECT_FALSE(OpenRepFiles());
    EXPECT_FALSE(TexturenRepFileIsOpen);

    // Only a regular file is an archive: a pipe nobody writes to would hold the open for good.
    fs::create_directory(root / "REPS" / "TEXTUREN.rep");
    // A folder with the archive's name exists as a path but is not a regular file.
    EXPECT_FALSE(OpenRepFiles());
    fs::remove(root / "REPS" / "TEXTUREN.rep");
    ASSERT_EQ(::mkfifo((root / "REPS" / "TEXTUREN.rep").c_str(), 0600), 0);
    EXPECT_FALSE(OpenRepFiles());
    EXPECT_FALSE(TexturenRepFileIsOpen);
    CRepFile pipe;
    // The plain open refuses the pipe by itself; the protection does not depend on OpenRepFiles.
    EXPECT_FALSE(pipe.OpenFileForRead((root / "REPS" / "TEXTUREN.rep").string()));
}

TEST_F(ProgramFolderTest, ADamagedArchiveFailsOpenRepFilesAsAMissingOne) {
    const fs::path archive = root / "REPS" / "TEXTUREN.rep";
    const Bytes good = test::ReadFileBytes(archive.string());
    // Entry 3 is the last in the directory: RAUM\WAND.BMP, C.BMP and B.BMP in descending order.
    // Its bytes are also the last in the archive.
    const std::size_t pathLength = good[9], entry3 = kRepHeaderSizeV2 + 2 * (pathLength + kRepEntryExtra);
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"zero length", [](Bytes& b) { b.clear(); }},
        {"random bytes",
         [](Bytes& b) {
             std::uint32_t x = 12345;
             // A fixed start value gives the same bytes on each run, so a failure can be repeated.
             for (auto& byte : b) byte = static_cast<std::uint8_t>((x = x * 1103515245 + 12345) >> 24);
         }},
        {"cut off in the last entry's bytes", [](Bytes& b) { b.pop_back(); }},
        {"cut off in the directory", [&](Bytes& b) { b.resize(entry3 + 3); }},
        {"version 3", [](Bytes& b) { b[0] = 3; }},
        {"no entries", [](Bytes& b) { PutLE32(b, 10, 0); }},
        {"an entry past the end", [&](Bytes& b) { PutLE32(b, entry3 + 5 + pathLength, 1 << 20); }},
        {"a negative size", [&](Bytes& b) { PutLE32(b, entry3 + 1 + pathLength, -1); }},
    };
    // Stricter than a single look-up, which still finds the undamaged names: one bad entry, even
    // the last, fails the whole open. Requests would otherwise miss single pictures later on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good;
        c.damage(bytes);
        test::WriteFileBytes(archive.string(), bytes);
        EXPECT_FALSE(OpenRepFiles());
        EXPECT_FALSE(TexturenRepFileIsOpen);
    }
    // With the good bytes back the same call succeeds, so the failures came from the damage and
    // left no state behind that blocks a new attempt.
    test::WriteFileBytes(archive.string(), good);
    EXPECT_TRUE(OpenRepFiles());
}

TEST_F(ProgramFolderTest, ArchiveAndFolderNamesMatchInAnyCase) {
    fs::rename(root / "REPS" / "TEXTUREN.rep", root / "REPS" / "texturen.REP");
    fs::rename(root / "REPS" / "OTHER.rep", root / "REPS" / "Other.rEp");
    fs::rename(root / "REPS" / "Data.mem", root / "REPS" / "DATA.MEM");
    // The folder comes last, because the three renames above still go through its old name.
    fs::rename(root / "REPS", root / "reps");
    EXPECT_EQ(Served("TEXTUREN", "C.BMP"), "archive C");
    EXPECT_EQ(Served("other", "d.bmp"), "other D");
    // Needs the catalogue as well, so the lookup in any case covers Data.mem and not only the
    // archives.
    ASSERT_TRUE(OpenRepFiles());
    EXPECT_EQ(Served("TEXTUREN", "C.BMP"), "archive C");
}

TEST_F(ProgramFolderTest, TheModuleEndsWithNoFolderAndNoSharedArchive) {
    ASSERT_TRUE(OpenRepFiles());
    // TearDown calls it a second time, so ending a module that has already ended must do no harm.
    RepFileModuleDone();
    EXPECT_EQ(RepositoryFolder, "");
    EXPECT_FALSE(TexturenRepFileIsOpen);
    EXPECT_EQ(TexturenRepFile, nullptr);
}

// ---- The packer and the tool ------------------------------------------------------------------------

TEST_F(RepFileTest, ThePackerRefusesWhatTheFormatCannotHold) {
    const std::string longFolder(200, 'd');
    struct Case {
        const char* what;
        Files files;
        std::uintmax_t sparseSize;  // a further file of this size, holes only, when not 0
    };
    // The first two names both become SUB\A.TXT. In the second case "abc" makes the name field 3
    // wide, and "a" and "a " look the same once filled up with spaces. The long name has 200 + 1 +
    // 60 = 261 bytes, but its length is kept in one byte. The last file has 2147483648 bytes, one
    // more than a signed 32-bit size can express.
    const Case cases[] = {
        {"two files with the same stored name", {{"sub/a.txt", "1"}, {"SUB/A.TXT", "2"}}, 0},
        {"names equal once padded", {{"a", "1"}, {"a ", "2"}, {"abc", "3"}}, 0},
        {"name over 255 bytes", {{longFolder + "/" + std::string(60, 'f'), "1"}}, 0},
        {"archive beyond 2 GiB", {{"small", "1"}}, std::uintmax_t{1} << 31},
    };
    for (const auto& c : cases) {
        const fs::path source = dir.Path() / "refused";
        // Clears the files of the case before, which would otherwise be refused again and hide the
        // result of this one.
        fs::remove_all(source);
        fs::create_directories(source);
        MakeFiles(source, c.files);
        if (c.sparseSize > 0) {
            test::WriteFileText((source / "big").string(), "");
            // Grows the empty file without writing data, so the 2 GiB cost next to no disk space.
            fs::resize_file(source / "big", c.sparseSize);
        }
        const std::string archive = dir.File("refused.rep");
        test::WriteFileText(archive, "old");
        std::string error;
        EXPECT_EQ(WriteRepArchive(source.string(), archive, error), RepWriteStatus::Refused) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(Text(test::ReadFileBytes(archive)), "old") << c.what << ": the archive stays untouched";
    }
    std::string error;
    // A source that cannot be read is Failed and not Refused: the files are not at fault, the
    // access is.
    EXPECT_EQ(WriteRepArchive(dir.File("missing"), dir.File("x.rep"), error), RepWriteStatus::Failed);
}

#ifdef KV_REPTOOL_PATH
// The tool's command line; its error output goes where the redirection says.
std::string ToolCommand(const std::string& arguments, const char* errors = "2>/dev/null") {
    // The quotes cover only the tool's path. Arguments are passed on as they are, so callers put
    // quotes around their own paths.
    return std::string("'") + KV_REPTOOL_PATH + "' " + arguments + " " + errors;
}

// Runs the tool; its exit status, with its standard output in out.
int RunTool(const std::string& arguments, std::string& out) {
    return test::RunCommand(ToolCommand(arguments), out);
}

// The same with the error output after the standard output.
int RunToolWithErrors(const std::string& arguments, std::string& out) {
    return test::RunCommand(ToolCommand(arguments, "2>&1"), out);
}

TEST_F(RepFileTest, ReptoolPacksListsAndExtracts) {
    const fs::path source = dir.Path() / "nested";
    MakeFiles(source, {{"top.txt", "T"},
                       {"Raum/Wand/kachel.bmp", "kachel!"},
                       {"Raum/boden.jpg", "boden"},
                       {"M\xC3\xB6"
                        "bel/t\xC3\xBCr.bmp",
                        "tuer"}});
    const std::string archive = (dir.Path() / "nested.rep").string();
    std::string out;
    ASSERT_EQ(RunTool("pack '" + source.string() + "' '" + archive + "'", out), 0);

    ASSERT_EQ(RunTool("list '" + archive + "'", out), 0);
    // A multiset, so that a name listed twice does not pass as one.
    std::multiset<std::string> names;
    std::size_t start = 0;
    // Takes only lines that end in a line feed, and from each the part before the first tab, which
    // is the name; the columns after it are not checked here.
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = out.substr(start, end - start);
        names.insert(line.substr(0, line.find('\t')));
    }
    // The names as stored: upper case a..z only, "\" separators; the ü and ö stay as they are.
    const std::multiset<std::string> expected = {"TOP.TXT", "RAUM\\WAND\\KACHEL.BMP", "RAUM\\BODEN.JPG",
                                                 "M\xC3\xB6"
                                                 "BEL\\T\xC3\xBCR.BMP"};
    EXPECT_EQ(names, expected) << out;

    EXPECT_EQ(RunTool("extract '" + archive + "' raum/wand/Kachel.bmp", out), 0);
    EXPECT_EQ(out, "kachel!");
    EXPECT_EQ(RunTool("extract '" + archive + "' raum/none.bmp", out), 1);
    // The exit status separates the cases: 0 for success, 1 when a name is not found or a file
    // cannot be read or written, 2 when the command line is wrong or the request is refused.
    EXPECT_EQ(RunTool("list", out), 2);
    // Lies next to top.txt on a file system that tells case apart; both would be stored as
    // TOP.TXT, so the packer refuses.
    MakeFiles(source, {{"TOP.TXT", "clash"}});
    EXPECT_EQ(RunTool("pack '" + source.string() + "' '" + archive + "'", out), 2);
}

// extract writes to a file it is given; binary data go to no terminal (the tool runs on a pseudo
// terminal here), text does.
TEST_F(RepFileTest, ReptoolExtractsToAFileAndKeepsBinaryDataOffATerminal) {
    const fs::path archive = dir.Path() / "bild.rep";
    // The length is given because the content holds a zero byte, at which a plain literal would
    // end after "BM".
    Pack({{"bild.bmp", std::string("BM\0\x01\x02", 5)}, {"text.txt", "Hallo\n"}}, archive);
    std::string out;
    const std::string ziel = dir.File("bild.bmp");
    ASSERT_EQ(RunToolWithErrors("extract '" + archive.string() + "' bild.bmp '" + ziel + "'", out), 0) << out;
    EXPECT_EQ(out, "");
    EXPECT_EQ(Text(test::ReadFileBytes(ziel)), std::string("BM\0\x01\x02", 5));
    // The folder "kein" does not exist, and the tool does not create it.
    EXPECT_EQ(RunToolWithErrors(
                  "extract '" + archive.string() + "' bild.bmp '" + dir.File("kein/x.bmp") + "'", out),
              1);
    EXPECT_EQ(out, "reptool: cannot write " + dir.File("kein/x.bmp") + ": No such file or directory\n");

    const auto amTerminal = [&](const std::string& name) {
        // The script command runs the tool on a pseudo terminal and, with -e, hands on its exit
        // status; the transcript goes to /dev/null. The inner command stands in double quotes, so
        // the single quotes around the paths stay intact.
        return test::RunCommand("script -qec \"" +
                                    ToolCommand("extract '" + archive.string() + "' " + name, "2>&1") +
                                    "\" /dev/null",
                                out);
    };
    EXPECT_EQ(amTerminal("bild.bmp"), 2) << out;
    // Searches instead of comparing the whole output, because a terminal may change line ends on
    // the way.
    EXPECT_NE(out.find("reptool: bild.bmp holds binary data: not written to the terminal"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("BM"), std::string::npos) << out;
    EXPECT_EQ(amTerminal("text.txt"), 0) << out;
    EXPECT_NE(out.find("Hallo"), std::string::npos) << out;
}

TEST_F(RepFileTest, ReptoolShowsEntriesPastTheEndOfACutOffArchive) {
    // The data follow the directory order: C.BIN, then B.BIN, then A.BIN.
    const fs::path archive = dir.Path() / "cut.rep";
    Pack({{"a.bin", std::string(100, 'a')},
          {"b.bin", std::string(100, 'b')},
          {"c.bin", std::string(100, 'c')}},
         archive);
    // 150 of the 300 data bytes remain: C.BIN is whole, B.BIN has lost its second half and A.BIN
    // is gone entirely. Both kinds of loss are reported alike.
    fs::resize_file(archive, fs::file_size(archive) - 150);
    std::string out;
    // The list is printed in full, and the status still tells a calling script that the archive is
    // damaged.
    EXPECT_EQ(RunToolWithErrors("list '" + archive.string() + "'", out), 1);
    const std::vector<std::string> lines = test::Lines(out);
    ASSERT_EQ(lines.size(), 4u) << out;
    EXPECT_EQ(lines[0].find("C.BIN\t100\t"), 0u) << lines[0];
    EXPECT_EQ(lines[0].find("past the end"), std::string::npos) << "C.BIN is whole";
    for (const std::size_t i : {1, 2})
        EXPECT_TRUE(lines[i].ends_with("  (past the end of the archive)")) << lines[i];
    EXPECT_EQ(lines[3], "reptool: " + archive.string() + " is damaged: 2 of 3 entries cannot be read");

    // Damage further back does not keep a whole entry from being extracted.
    EXPECT_EQ(RunToolWithErrors("extract '" + archive.string() + "' c.bin", out), 0);
    EXPECT_EQ(out, std::string(100, 'c'));
    EXPECT_EQ(RunToolWithErrors("extract '" + archive.string() + "' a.bin", out), 1);
    EXPECT_EQ(out,
              "reptool: a.bin in " + archive.string() + " cannot be read (past the end of the archive)\n");
    // A name that is not in the directory gets another message than one whose data are cut off,
    // though the status is 1 for both.
    EXPECT_EQ(RunToolWithErrors("extract '" + archive.string() + "' d.bin", out), 1);
    EXPECT_EQ(out, "reptool: d.bin not found in " + archive.string() + "\n");
}

TEST_F(RepFileTest, AFailedPackLeavesTheOldArchive) {
    const fs::path folder = dir.Path() / "out";
    const fs::path archive = folder / "kept.rep";
    Pack({{"old.txt", "old"}}, archive);
    const Bytes old = test::ReadFileBytes(archive.string());
    const fs::path source = dir.Path() / "big";
    // Large enough to run into the size limit set below, so the failure comes while data are being
    // written and not at the opening.
    MakeFiles(source, {{"big.bin", std::string(64 * 1024, 'b')}});
    // The new archive outgrows what the tool may write: a write fails half-way through.
    std::string out;
    EXPECT_EQ(test::RunCommand(test::WithSmallFileSizeLimit(
                                   ToolCommand("pack '" + source.string() + "' '" + archive.string() + "'")),
                               out),
              1);
    EXPECT_EQ(test::ReadFileBytes(archive.string()), old);
    // Only the archive may be left in its folder; a half-written file beside it would show up
    // here.
    EXPECT_EQ(test::EntryNames(folder), std::vector<std::string>{"kept.rep"});
    // Without the limit the same pack goes through.
    ASSERT_EQ(RunTool("pack '" + source.string() + "' '" + archive.string() + "'", out), 0);
    EXPECT_EQ(test::EntryNames(folder), std::vector<std::string>{"kept.rep"});
    // More than the 64 KiB of big.bin, since header and directory come on top. This shows that the
    // new archive really took the place of the old one.
    EXPECT_GT(test::ReadFileBytes(archive.string()).size(), 64u * 1024);
}
#endif

}  // namespace
}  // namespace kv
