// A test fixture for stored layouts: the bytes a writer leaves, and a file opened on given bytes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/tfile.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kv::test {

class FileFixture : public ::testing::Test {
protected:
    // The bytes the writer leaves in a fresh file.
    Bytes Written(const std::function<bool(TFile&)>& write) {
        const std::string name = dir.File("w.bin");
        TFile f;
        EXPECT_TRUE(f.OpenFileForWrite(name));
        EXPECT_TRUE(write(f));
        EXPECT_TRUE(f.CloseFile());
        return ReadFileBytes(name);
    }
    // Opens f for reading on a file holding the bytes.
    void OpenWith(TFile& f, const Bytes& bytes) {
        const std::string name = dir.File("r.bin");
        WriteFileBytes(name, bytes);
        ASSERT_TRUE(f.OpenFileForRead(name));
    }
    TempDir dir;
};

}  // namespace kv::test
