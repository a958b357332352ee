// reptool: packs a folder into a repository archive, lists an archive, extracts one entry.
// Listing and extracting go through the planner's own archive reader.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "base/sys.h"
#include "base/text_encoding.h"
#include "platform/files/replace_file.h"
#include "storage/rep_file.h"
#include "storage/rep_writer.h"

namespace {

// Runs one archive operation per call and reports the outcome as the exit status. main picks Pack,
// List or Extract by the command word and the number of arguments, and anything else ends in the
// usage text. List and Extract both go through OpenArchive first, because entries can be looked up
// only after the header has been read on the same reader object. Results go to standard output and
// complaints to standard error, so a redirected listing or entry stays free of messages.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: reptool pack FOLDER ARCHIVE\n"
                 "       reptool list ARCHIVE\n"
                 "       reptool extract ARCHIVE NAME [OUT]\n"
                 "           writes the entry to OUT, or to the standard output (never binary data to\n"
                 "           a terminal)\n";
    return kUsage;
}

int Pack(const std::string& folder, const std::string& archive) {
    std::string error;
    // A refusal returns 2, the same status as a wrong command line; Failed only leaves the switch
    // and returns 1 below with the plain error text.
    switch (kv::WriteRepArchive(folder, archive, error)) {
        case kv::RepWriteStatus::Ok:
            return kOk;
        case kv::RepWriteStatus::Refused:
            std::cerr << "reptool: refused: " << error << '\n';
            return kUsage;
        case kv::RepWriteStatus::Failed:
            break;
    }
    std::cerr << "reptool: " << error << '\n';
    return kFailed;
}

// On false the message is already out, so callers just return kFailed; on true rep is open with
// its header read.
bool OpenArchive(kv::CRepFile& rep, const std::string& archive) {
    if (!rep.OpenFileForRead(archive)) {
        std::cerr << "reptool: cannot open " << archive << '\n';
        return false;
    }
    if (!rep.ReadHeader()) {
        std::cerr << "reptool: " << archive << " is not a readable archive\n";
        return false;
    }
    return true;
}

// Lists every entry; one the planner could not read (a cut-off archive) is marked, and fails the run.
int List(const std::string& archive) {
    kv::CRepFile rep;
    if (!OpenArchive(rep, archive)) return kFailed;
    int damaged = 0;
    // Directory entries count from 1 up to and including itsDateiEntrys. An entry that
    // ReadDirEntry cannot deliver ends the listing at once, whereas one with a fault is still
    // printed and counted.
    for (std::int32_t i = 1; i <= rep.itsDateiEntrys; ++i) {
        kv::TVerEntry entry;
        if (!rep.ReadDirEntry(i, entry)) {
            std::cerr << "reptool: entry " << i << " of " << archive << " cannot be read\n";
            return kFailed;
        }
        // The trailing blanks come off a copy, since the entry itself still goes to EntryFault
        // below.
        std::string name = entry.Name;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        std::cout << kv::Cp1252ToUtf8(name) << '\t' << entry.Size << '\t' << entry.Offset;
        if (const char* fault = rep.EntryFault(entry)) {
            std::cout << "  (" << fault << ')';
            ++damaged;
        }
        std::cout << '\n';
    }
    // Flushing here brings a late write error, such as a full disk, into the stream state that the
    // return statement tests, and puts the listing out before the summary on standard error.
    std::cout.flush();
    if (damaged > 0)
        std::cerr << "reptool: " << archive << " is damaged: " << damaged << " of " << rep.itsDateiEntrys
                  << " entries cannot be read\n";
    return std::cout && damaged == 0 ? kOk : kFailed;
}

// Bytes a terminal would take for control sequences or show as garbage: anything but text.
bool Binaer(const std::vector<std::uint8_t>& bytes) {
    // Tab, line feed, carriage return and all bytes from 0x80 up count as text, so a Cp1252 letter
    // such as 0xE4 passes while an escape byte 0x1B does not. No bytes at all also count as text.
    return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) {
        return (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F;
    });
}

// Writes the bytes to a new or replaced file; false with the message out.
bool InDatei(const std::vector<std::uint8_t>& bytes, const std::string& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        std::cerr << "reptool: cannot write " << file << ": " << std::generic_category().message(errno)
                  << '\n';
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose may overwrite errno, so the reason for a short write is kept before it.
    const int fehler = errno;
    // fclose stands first in the condition so that it runs even after a short write. It also
    // writes out what is still buffered, so a full disk may show only here; errno is then the
    // right reason, but only if fwrite itself succeeded.
    if (std::fclose(out) != 0 || !ok) {
        std::cerr << "reptool: cannot write " << file << ": "
                  << std::generic_category().message(ok ? errno : fehler) << '\n';
        return false;
    }
    return true;
}

int Extract(const std::string& archive, const std::string& name, const std::string& file) {
    kv::CRepFile rep;
    if (!OpenArchive(rep, archive)) return kFailed;
    // False covers two cases: no such name, or a directory entry whose data has a fault.
    // FindDirEntry tells them apart and leaves the entry in itsLastDirEntry for EntryFault.
    if (!rep.FileExists(name)) {
        const char* fault = rep.FindDirEntry(name) ? rep.EntryFault(rep.itsLastDirEntry) : nullptr;
        if (fault)
            std::cerr << "reptool: " << name << " in " << archive << " cannot be read (" << fault << ")\n";
        else
            std::cerr << "reptool: " << name << " not found in " << archive << '\n';
        return kFailed;
    }
    std::vector<std::uint8_t> bytes;
    // This call takes no name: it reads the entry that the lookup above selected, so no other
    // lookup on rep may come between.
    if (!rep.GetFileAsMemoryStream(bytes)) {
        std::cerr << "reptool: " << name << " cannot be read from " << archive << '\n';
        return kFailed;
    }
    if (!file.empty()) return InDatei(bytes, file) ? kOk : kFailed;
    // Only a terminal is protected; a pipe or a redirected file gets the bytes whatever they hold.
    if (::isatty(STDOUT_FILENO) && Binaer(bytes)) {
        std::cerr << "reptool: " << name
                  << " holds binary data: not written to the terminal; give a file "
                     "(reptool extract ARCHIVE NAME OUT) or redirect the output\n";
        return kUsage;
    }
    // The flush is part of the check because fwrite may only have filled the buffer.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::cerr << "reptool: cannot write to standard output\n";
        return kFailed;
    }
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    kv::platform::IgnoreFileSizeSignal();
    // A tool leaves the planner's log alone: its lines go to the debugger output only.
    kv::Sys.logDatei = kv::TLogDatei::Keine;
    kv::SysStartClock(kv::Sys);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Each command demands its exact number of arguments, so a missing or extra one falls through
    // to the usage text.
    if (args.size() == 3 && args[0] == "pack") return Pack(args[1], args[2]);
    if (args.size() == 2 && args[0] == "list") return List(args[1]);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "extract")
        return Extract(args[1], args[2], args.size() == 4 ? args[3] : "");
    return Usage();
}
