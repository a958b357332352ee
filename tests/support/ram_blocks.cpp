// Stored blocks on the RAM drive.
#include "support/ram_blocks.h"

#include <gtest/gtest.h>

#include "storage/ram_drive.h"

namespace kv::test {

namespace {

// Moves bytes through TFile_RAM objects so that tests can compare what a writer stored or see how
// a reader answers. RamWritten and RamRead share this one file name, so the block of one call is
// not kept for the next; AcceptedTruncations calls RamRead once for each shortened copy.
constexpr const char* kBlockFile = "block.test";

}  // namespace

// Ownership is settled once here, so a scope nested in another leaves the outer one's drive alone.
RamDriveScope::RamDriveScope() : owned_(RamDrive == nullptr) {
    if (owned_) RamDriveModuleInit();
}

RamDriveScope::~RamDriveScope() {
    if (owned_) RamDriveModuleDone();
}

Bytes RamFileBytes(const std::string& name) {
    Bytes bytes;
    TFile_RAM file;
    if (file.OpenFileForRead(name, true))
        for (std::uint8_t b = 0; file.GetByte(b);) bytes.push_back(b);
    file.CloseFile();
    return bytes;
}

bool RamFileWrite(const std::string& name, const Bytes& bytes) {
    TFile_RAM file;
    const bool ok = file.OpenFileForWrite(name, true) &&
                    file.PutBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    // CloseFile stands first so that a failed write still closes the file.
    return file.CloseFile() && ok;
}

Bytes RamWritten(const std::function<bool(TFile&)>& write) {
    TFile_RAM file;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
    // steps after a failure still run.
    EXPECT_TRUE(file.OpenFileForWrite(kBlockFile, true));
    EXPECT_TRUE(write(file)) << "the writer failed";
    EXPECT_TRUE(file.CloseFile());
    Bytes bytes;
    EXPECT_TRUE(file.OpenFileForRead(kBlockFile, true));
    for (std::uint8_t b = 0; file.GetByte(b);) bytes.push_back(b);
    file.CloseFile();
    return bytes;
}

bool RamRead(const Bytes& bytes, const std::function<bool(TFile&)>& read) {
    TFile_RAM file;
    EXPECT_TRUE(file.OpenFileForWrite(kBlockFile, true));
    EXPECT_TRUE(file.PutBlock(bytes.data(), static_cast<std::int32_t>(bytes.size())));
    EXPECT_TRUE(file.CloseFile());
    EXPECT_TRUE(file.OpenFileForRead(kBlockFile, true));
    // Only the reader's answer counts; bytes it leaves unread go unnoticed.
    const bool ok = read(file);
    file.CloseFile();
    return ok;
}

std::vector<std::size_t> AcceptedTruncations(const Bytes& bytes, const std::function<bool(TFile&)>& read) {
    std::vector<std::size_t> accepted;
    // Three bytes are tried at lengths 0, 1 and 2, never whole.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        if (RamRead(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)), read))
            accepted.push_back(length);
    return accepted;
}

}  // namespace kv::test
