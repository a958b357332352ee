// The in-memory drive: sector chains, the ten name slots, rewinding, and the same format as on disk.
#include "storage/ram_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

class RamDriveTest : public ::testing::Test {
protected:
    void SetUp() override { RamDriveModuleInit(); }
    void TearDown() override { RamDriveModuleDone(); }

    static bool WriteRam(const std::string& name, int count) {
        TFile_RAM f;
        if (!f.OpenFileForWrite(name, true)) return false;
        for (int i = 0; i < count; ++i)
            if (!f.PutByte(static_cast<std::uint8_t>(i % 251))) return false;
        return f.CloseFile();
    }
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
        EXPECT_TRUE(f.CloseFile());
    }
}

TEST_F(RamDriveTest, TenNamesFillTheDrive) {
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
    ASSERT_TRUE(WriteRam("x", 1));
    int count = 0;
    std::uint8_t b = 0;
    while (reader.GetByte(b)) ++count;
    EXPECT_EQ(count, 3000) << "the reader finishes the data it opened";
}

TEST_F(RamDriveTest, TheSameRecordsOnDiskAndInMemory) {
    test::TempDir dir;
    const auto write = [](TFile_RAM& f) {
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
    ASSERT_TRUE(disk.GetByte(version) && disk.GetShortString(text));
    EXPECT_EQ(text, "Tür");
}

}  // namespace
}  // namespace kv
