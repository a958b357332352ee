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

// The text as one word of a shell command line, in single quotes.
inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The command with its writes limited to the first kilobyte or so of a file: a write beyond fails
// with "File too large" once the program ignores the signal that would otherwise end it. The command
// starts with the signal's default, as from a login shell, so the program must ignore it itself (a test
// process that ignores it would hand that on). A real failing write that also fails for a test running
// as root, which file permissions do not stop.
inline std::string WithSmallFileSizeLimit(const std::string& command, int kilobytes = 2) {
    return "ulimit -f " + std::to_string(kilobytes) + "; exec env --default-signal=XFSZ sh -c " +
           ShellQuoted(command);
}

// The command killed once it has run for the given seconds (exit status 137): a guard for a command
// that, should the fault under test come back, would wait or read without end. No measure of speed.
inline std::string WithTimeGuard(const std::string& command, int seconds = 60) {
    return "timeout -s KILL " + std::to_string(seconds) + " sh -c " + ShellQuoted(command);
}

}  // namespace kv::test
