// A tool's batch: each line of a list run as a run of its own in one process, so that start-up, and under
// the sanitizers the leak check at exit, is paid once.
#pragma once

#include <iostream>
#include <istream>
#include <string>

namespace kv::tools {

// Runs every non-empty line of the list, its output between "== HEADER LINE" and "== exit STATUS". The
// frame lines are flushed, so that a message on the error stream, where both streams go to one place,
// stays inside its run's lines. 0 when every run gave 0, else failed.
template <typename Run>
int RunEachLine(std::istream& list, const std::string& header, int failed, Run run) {
    int status = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << "== " << header << line << std::endl;
        const int result = run(line);
        std::cout << "== exit " << result << std::endl;
        if (result != 0) status = failed;
    }
    return status;
}

}  // namespace kv::tools
