// The diagnostic log for one test: the platform fakes with the per-user folder inside a fresh temporary
// folder, so that SysLog writes a log file the test can read; or, beside platform fakes a fixture holds,
// the log file read where those fakes put it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/sys.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv::test {

// The log file SysLog writes into the per-user folder of the platform fakes installed.
class LogFile {
public:
    // The per-user folder made, so that SysLog writes its file there.
    static void FolderMade() { std::filesystem::create_directories(SysUserFolder()); }

    // Every line of the log file.
    std::vector<std::string> All() const {
        std::vector<std::string> lines;
        std::ifstream in(SysLogFileName());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The lines of the log file equal to the text.
    long Lines(std::string_view text) const {
        long n = 0;
        for (const std::string& line : All()) n += line == text;
        return n;
    }
    // The lines of the log file that contain the text.
    long LinesWith(std::string_view part) const {
        long n = 0;
        for (const std::string& line : All()) n += line.find(part) != std::string::npos;
        return n;
    }
    // Lines, then the log file is emptied, so that the next count starts afresh.
    long TakeLines(std::string_view text) const {
        const long n = Lines(text);
        std::filesystem::remove(SysLogFileName());
        return n;
    }
};

class LogFileScope : public LogFile {
public:
    LogFileScope() {
        fakes.folders.appData = tmp.Path().string() + "/";
        fakes.folders.documents = tmp.Path().string() + "/";
        FolderMade();
    }

    TempDir tmp;
    PlatformFakes fakes;
};

}  // namespace kv::test
