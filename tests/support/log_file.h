// The diagnostic log for one test: the platform fakes with the per-user folder inside a fresh temporary
// folder, so that SysLog writes a log file the test can read.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "base/sys.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv::test {

class LogFileScope {
public:
    LogFileScope() {
        fakes.folders.appData = tmp.Path().string() + "/";
        fakes.folders.documents = tmp.Path().string() + "/";
        std::filesystem::create_directories(SysUserFolder());
    }

    // The lines of the log file equal to the text.
    long Lines(std::string_view text) const {
        long n = 0;
        std::ifstream in(SysLogFileName());
        for (std::string line; std::getline(in, line);) n += line == text;
        return n;
    }
    // The lines of the log file that contain the text.
    long LinesWith(std::string_view part) const {
        long n = 0;
        std::ifstream in(SysLogFileName());
        for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
        return n;
    }
    // Lines, then the log file is emptied, so that the next count starts afresh.
    long TakeLines(std::string_view text) const {
        const long n = Lines(text);
        std::filesystem::remove(SysLogFileName());
        return n;
    }

    TempDir tmp;
    PlatformFakes fakes;
};

}  // namespace kv::test
