// The in-memory drive: sector chains, the ten name slots, rewinding, and the same format as on disk.
#include "storage/ram_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/tfile_buffer.h"

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Drives the in-memory drive mostly through TFile_RAM, whose second open argument picks the drive
// (true) or the disk (false). Module init and done run around each test, so no stored name carries
// over into the next. WriteRam fills a file with bytes that can be worked out from their position,
// while SectorSizes looks past TFile_RAM at the stored chain, so layout and content are checked
// separately. The later tests write the same records to disk, drive and memory buffer and expect
// identical bytes.
class RamDriveTest : public ::testing::Test {
protected:
    void SetUp() override { RamDriveModuleInit(); }
    void TearDown() override { RamDriveModuleDone(); }

    // Puts one byte at a time and gives up at the first failure, the close included. The pattern
    // repeats after 251 bytes, which does not divide 1024, so a lost or swapped sector shows: byte
    // 1024 is 20, not 0 again.
    static bool WriteRam(const std::string& name, int count) {
        TFile_RAM f;
        if (!f.OpenFileForWrite(name, true)) return false;
        for (int i = 0; i < count; ++i)
            if (!f.PutByte(static_cast<std::uint8_t>(i % 251))) return false;
        return f.CloseFile();
    }
    // Asks RamDrive itself for the file and follows itsNextSector to the null at the end. A name
    // that is not stored gives an empty list, while a stored empty file gives {0}, since it still
    // has one sector. The local file stays in scope during the walk because the loop holds only
    // raw pointers.
    static std::vector<std::int32_t> SectorSizes(const std::string& name) {
        std::vector<std::int32_t> sizes;
        const auto file = RamDrive->OpenFileForRead(name);
        for (const TRFSector* s = file ? file->RFEFirstSektor.get() : nullptr; s; s = s->itsNextSector.get())
            sizes.push_back(s->itsSectorSize);
        return sizes;
    }
};

TEST_F(RamDriveTest, FilesAreChainsOf1024ByteSectors) {
    struct Case {
        int bytes;
        std::vector<std::int32_t> sectors;
    };
    // The sizes sit on both sides of a sector border. A full sector gets no empty successor: 1024
    // bytes make one sector, and only byte 1025 opens a second.
    const Case cases[] = {
        {0, {0}}, {1, {1}}, {1024, {1024}}, {1025, {1024, 1}}, {2048, {1024, 1024}}, {2049, {1024, 1024, 1}},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.bytes) + ".undo";
        ASSERT_TRUE(WriteRam(name, c.bytes));
        EXPECT_EQ(SectorSizes(name), c.sectors) << c.bytes << " bytes";

        TFile_RAM f;
        ASSERT_TRUE(f.OpenFileForRead(name, true));
        std::uint8_t b = 0;
        for (int i = 0; i < c.bytes; ++i) {
            ASSERT_TRUE(f.GetByte(b)) << "byte " << i << " of " << c.bytes;
            ASSERT_EQ(b, i % 251);
        }
        EXPECT_FALSE(f.GetByte(b)) << "end of data after " << c.bytes;
        EXPECT_FALSE(f.GetByte(b)) << "and it stays at the end";
        // Running into the end is no error for the file as a whole, so the close still succeeds.
        EXPECT_TRUE(f.CloseFile());
    }
}

// Blocks of any size leave the chain that byte by byte leaves, and read back across the sectors in step
// with the byte slot, stopping at the end exactly where it stops.
TEST_F(RamDriveTest, BlocksRunThroughTheSectorsAsBytesDo) {
    for (const int size : {0, 1, 1023, 1024, 1025, 2048, 2049, 5000}) {
        std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 251);
        // The reference chain, written byte by byte with the same pattern as data.
        ASSERT_TRUE(WriteRam("bytes", size));
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{7}, std::size_t{1024}, std::size_t{3000}}) {
            const std::string what = std::to_string(size) + " bytes in pieces of " + std::to_string(piece);
            TFile_RAM w;
            ASSERT_TRUE(w.OpenFileForWrite("blocks", true));
            // The last piece may be short: 1025 bytes in pieces of 1024 go out as 1024 and 1. For
            // size 0 nothing is written, and the file must still get its one empty sector.
            for (std::size_t at = 0; at < data.size(); at += piece) {
                const std::size_t n = std::min(piece, data.size() - at);
                ASSERT_EQ(w.WriteNextBytes(data.data() + at, n), n) << what;
            }
            ASSERT_TRUE(w.CloseFile());
            EXPECT_EQ(SectorSizes("blocks"), SectorSizes("bytes")) << what;

            // A block, then a byte, in turn: each takes up where the other stopped.
            TFile_RAM r;
            ASSERT_TRUE(r.OpenFileForRead("blocks", true));
            std::vector<std::uint8_t> read;
            std::vector<std::uint8_t> buffer(piece);
            // Ends on a short block or on a failed byte. With 1025 bytes and pieces of 1024, the
            // block takes 1024, the byte takes the last one, and the next block returns 0. With
            // 1024 bytes the block is full and GetByte finds the end.
            for (;;) {
                const std::size_t n = r.ReadNextBytes(buffer.data(), piece);
                read.insert(read.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
                std::uint8_t b = 0;
                if (n < piece || !r.GetByte(b)) break;
                read.push_back(b);
            }
            EXPECT_EQ(read, data) << what;
            std::uint8_t b = 0;
            EXPECT_EQ(r.ReadNextBytes(buffer.data(), piece), 0u) << what << ": it stays at the end";
            EXPECT_FALSE(r.GetByte(b)) << what;
        }
    }
}

// Texts longer than the piece the readers take at a time, with a character of two UTF-16 units across
// the pieces' border, on the disk, the RAM drive and a buffer alike; cut short, they fail.
TEST_F(RamDriveTest, LongTextsReadBackWholeAndFailWhenCutShort) {
    std::string unicode;
    // "€" takes three bytes in UTF-8 but one UTF-16 unit, so the two lengths differ: these 2047
    // units are 3413 bytes. A reader that mixes up the counts fails.
    for (int i = 0; i < 2047; ++i) unicode += i % 3 == 0 ? "€" : "a";
    unicode += "\xF0\x9D\x84\x9E";  // one character, two units: the 2048th and the 2049th
    unicode += std::string(3000, 'z');
    const std::string ansi(9000, 'q');
    const auto write = [&](TFile& f) { return f.PutUnicodeString(unicode) && f.PutAnsiString(ansi); };
    const auto read = [&](TFile& f) {
        std::string u, a;
        return f.GetUnicodeString(u) && f.GetAnsiString(a) && u == unicode && a == ansi;
    };
    test::TempDir dir;
    TFile_RAM disk, ram;
    ASSERT_TRUE(disk.OpenFileForWrite(dir.File("texts"), false) && write(disk) && disk.CloseFile());
    ASSERT_TRUE(ram.OpenFileForWrite("texts", true) && write(ram) && ram.CloseFile());
    TFile_Buffer buffer;
    buffer.OpenForWrite();
    ASSERT_TRUE(write(buffer) && buffer.CloseFile());
    EXPECT_EQ(buffer.bytes, test::ReadFileBytes(dir.File("texts")));

    ASSERT_TRUE(disk.OpenFileForRead(dir.File("texts"), false));
    EXPECT_TRUE(read(disk));
    ASSERT_TRUE(ram.OpenFileForRead("texts", true));
    EXPECT_TRUE(read(ram));
    buffer.OpenForRead();
    EXPECT_TRUE(read(buffer));

    // A copy, because the loop below overwrites buffer.bytes with its shortened versions.
    const std::vector<std::uint8_t> whole = buffer.bytes;
    // A length of 4 bytes, then two bytes for each of 5049 units: 10102. The first two cuts fall
    // inside the two-unit character, leaving half of its first unit or half of its second. The
    // others drop the last byte of the Unicode text, stop 4096 characters into the ANSI text, or
    // drop that text's last byte.
    const std::size_t unicodeEnd = 4 + 2 * (2047 + 2 + 3000);
    for (const std::size_t cut : {std::size_t{4 + 4095}, std::size_t{4 + 4097}, unicodeEnd - 1,
                                  unicodeEnd + 4 + 4096, whole.size() - 1}) {
        buffer.bytes.assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        buffer.OpenForRead();
        EXPECT_FALSE(read(buffer)) << "cut after " << cut << " bytes";
    }
}

TEST_F(RamDriveTest, TenNamesFillTheDrive) {
    // WriteRam closes its file, so a slot belongs to the stored name and not to an open file.
    for (int i = 1; i <= 10; ++i) ASSERT_TRUE(WriteRam(std::to_string(i) + ".undo", 3));
    TFile_RAM f;
    EXPECT_FALSE(f.OpenFileForWrite("11.undo", true)) << "an eleventh name does not fit";
    EXPECT_TRUE(WriteRam("4.undo", 2000)) << "a known name reuses its slot";
    EXPECT_EQ(SectorSizes("4.undo"), (std::vector<std::int32_t>{1024, 976}));
    ASSERT_TRUE(WriteRam("4.undo", 0));
    EXPECT_EQ(SectorSizes("4.undo"), std::vector<std::int32_t>{0}) << "its old data is gone";
}

TEST_F(RamDriveTest, NamesAreComparedExactly) {
    ASSERT_TRUE(WriteRam("A", 5));
    TFile_RAM f;
    // Tried before "a" exists, so only a comparison that ignores case could find something here.
    EXPECT_FALSE(f.OpenFileForRead("a", true));
    ASSERT_TRUE(WriteRam("a", 7));
    EXPECT_EQ(SectorSizes("A"), std::vector<std::int32_t>{5});
    EXPECT_EQ(SectorSizes("a"), std::vector<std::int32_t>{7});
}

TEST_F(RamDriveTest, ReadingAFileNeverWrittenFailsAtOpening) {
    TFile_RAM f;
    EXPECT_FALSE(f.OpenFileForRead("1.undo", true));
    std::uint8_t b = 0;
    EXPECT_FALSE(f.GetByte(b));
}

TEST_F(RamDriveTest, SeekToBeginRewinds) {
    ASSERT_TRUE(WriteRam("plan", 100));
    TFile_RAM f;
    ASSERT_TRUE(f.OpenFileForRead("plan", true));
    std::uint8_t header[40];
    ASSERT_TRUE(f.GetBlock(header, 40));
    ASSERT_TRUE(f.SeekToBegin());
    // Starts at a value other than the expected 0, so GetByte has to set it.
    std::uint8_t b = 99;
    ASSERT_TRUE(f.GetByte(b));
    EXPECT_EQ(b, 0);
    ASSERT_TRUE(f.CloseFile());

    TFile_RAM w;
    ASSERT_TRUE(w.OpenFileForWrite("plan", true));
    ASSERT_TRUE(w.PutInteger(1234));
    ASSERT_TRUE(w.SeekToBegin());
    ASSERT_TRUE(w.PutByte(7));
    ASSERT_TRUE(w.CloseFile());
    EXPECT_EQ(SectorSizes("plan"), std::vector<std::int32_t>{1})
        << "rewinding a written file starts it empty";
}

TEST_F(RamDriveTest, ReplacingAFileWhileItIsReadKeepsTheReaderSafe) {
    ASSERT_TRUE(WriteRam("x", 3000));
    TFile_RAM reader;
    ASSERT_TRUE(reader.OpenFileForRead("x", true));
    // The reader is still at its first byte when the name gets new content. Its old chain of 1024,
    // 1024 and 952 bytes has to live on for as long as the reader uses it.
    ASSERT_TRUE(WriteRam("x", 1));
    int count = 0;
    std::uint8_t b = 0;
    while (reader.GetByte(b)) ++count;
    EXPECT_EQ(count, 3000) << "the reader finishes the data it opened";
}

TEST_F(RamDriveTest, TheSameRecordsOnDiskAndInMemory) {
    test::TempDir dir;
    const auto write = [](TFile_RAM& f) {
        // The 3000-byte block crosses sector borders on the drive. Its temporary string lives
        // until the whole return expression is done, so the pointer from data() holds during the
        // call.
        return f.PutByte(3) && f.PutShortString("Tür") && f.PutUnicodeString("Kranz") && f.PutSingle(1.5f) &&
               f.PutBlock(std::string(3000, 'q').data(), 3000);
    };
    TFile_RAM disk, ram;
    ASSERT_TRUE(disk.OpenFileForWrite(dir.File("plan.tesk3"), false) && write(disk) && disk.CloseFile());
    ASSERT_TRUE(ram.OpenFileForWrite("plan.tesk3", true) && write(ram) && ram.CloseFile());
    EXPECT_FALSE(disk.IsInRam());

    const test::Bytes onDisk = test::ReadFileBytes(dir.File("plan.tesk3"));
    test::Bytes inRam;
    ASSERT_TRUE(ram.OpenFileForRead("plan.tesk3", true));
    for (std::uint8_t b = 0; ram.GetByte(b);) inRam.push_back(b);
    EXPECT_EQ(inRam, onDisk);

    ASSERT_TRUE(disk.OpenFileForRead(dir.File("plan.tesk3"), false));
    std::string text;
    std::uint8_t version = 0;
    // Records carry no position of their own, so the leading byte must be read before the short
    // string.
    ASSERT_TRUE(disk.GetByte(version) && disk.GetShortString(text));
    EXPECT_EQ(text, "Tür");
}

}  // namespace
}  // namespace kv
