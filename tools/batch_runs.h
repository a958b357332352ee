// A tool's batch: each line of a list run as a run of its own in one process, so that start-up, and under
// the sanitizers the leak check at exit, is paid once.
#pragma once

#include <cstddef>
#include <iostream>
#include <istream>
#include <string>

namespace kv::tools {

// Runs every line of the list that is not blank, its output between "== HEADER LINE" and "== exit STATUS".
// A line is taken without the blanks and CRs around it, so that a list written on Windows (CR LF line
// ends) or by hand runs as a plain one. The frame lines are flushed, so that a message on the error
// stream, where both streams go to one place, stays inside its run's lines. 0 when every run gave 0, else
// failed.
template <typename Run>
int RunEachLine(std::istream& list, const std::string& header, int failed, Run run) {
    constexpr const char* kBlanks = " \t\r";
    int status = 0;
    for (std::string line; std::getline(list, line);) {
        const std::size_t first = line.find_first_not_of(kBlanks);
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(kBlanks) + 1 - first);
        std::cout << "== " << header << line << std::endl;
        const int result = run(line);
        std::cout << "== exit " << result << std::endl;
        if (result != 0) status = failed;
    }
    return status;
}

}  // namespace kv::tools
