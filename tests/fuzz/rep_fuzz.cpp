// Feeds arbitrary bytes to the archive reader as an archive file: look-ups, directory reads, entry copies.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "storage/rep_file.h"
#include "support/log_nowhere.h"
#include "support/memory_file.h"

namespace {

// Reads an entry the way callers do; whatever the directory claims, the reader stays in the file.
void ReadFound(kv::CRepFile& rep, std::size_t fileSize) {
    const kv::TVerEntry entry = rep.itsLastDirEntry;
    if (entry.Size < 0 || entry.Offset < 0 ||
        std::uint64_t(entry.Offset) + std::uint64_t(entry.Size) > fileSize)
        __builtin_trap();  // a found entry always lies inside the file
    std::vector<std::uint8_t> stream;
    if (!rep.GetFileAsMemoryStream(stream) || stream.size() != static_cast<std::size_t>(entry.Size))
        __builtin_trap();  // and can always be copied whole
    if (entry.Size > 0 && rep.SeekTo(entry.Offset)) {
        std::uint8_t b = 0;
        for (int i = 0; i < 300 && !rep.IsEOF(); ++i)
            if (!rep.GetByte(b)) break;
    }
}

}  // namespace

// The log is sent nowhere: no input's lines reach a file or the terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The archive lives in memory under a file name, so that no run leaves a file behind.
    static const kv::test::MemoryFile file("kv-rep-fuzz");
    if (!file.Write(data, size)) return 0;
    kv::CRepFile rep;
    if (!rep.OpenFileForRead(file.Name())) return 0;

    for (const char* path : {"", "A", "a.bin", "MM.BIN", "Z.BIN", "sub/x.bmp", "TEXTUREN\\RAUM\\WAND.BMP"}) {
        if (rep.FileExists(path)) ReadFound(rep, size);
        rep.IsEOF();
    }

    if (rep.ReadHeader()) {
        const std::int32_t last = rep.itsDateiEntrys < 40 ? rep.itsDateiEntrys : 40;
        for (std::int32_t i = -1; i <= last + 1; ++i) {
            kv::TVerEntry entry;
            if (!rep.ReadDirEntry(i, entry)) continue;
            std::string stored = entry.Name;
            while (!stored.empty() && stored.back() == ' ') stored.pop_back();
            if (rep.FileExists(kv::Cp1252ToUtf8(stored))) ReadFound(rep, size);
        }
    }
    rep.GetTimeStamp();
    std::vector<std::uint8_t> stream;
    rep.GetFileAsMemoryStream(stream);
    rep.CloseFile();
    return 0;
}
