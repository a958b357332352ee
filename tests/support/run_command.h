// Running the built tools from tests: a shell command's exit status and standard output.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kv::test {

// Runs the command with /bin/sh; its exit status (-1 when it did not end normally), with its standard
// output in out.
inline int RunCommand(const std::string& command, std::string& out) {
    out.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The command with its writes limited to the first kilobyte or so of a file: a write beyond fails
// with "File too large" (the signal that would end the program is ignored). A real failing write
// that also fails for a test running as root, which file permissions do not stop.
inline std::string WithSmallFileSizeLimit(const std::string& command) {
    return "trap '' XFSZ; ulimit -f 2; " + command;
}

}  // namespace kv::test
