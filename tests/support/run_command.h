// Running the built tools from tests: a shell command's exit status and standard output.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// A command whose standard output the test reads a piece at a time. The pipe holds one page, so the
// command gets at most a page (and its own output buffer) ahead of what the test has read: between two
// reads the test can change what the command will read next.
class SteppedCommand {
public:
    explicit SteppedCommand(const std::string& command) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        ::fcntl(fds[0], F_SETPIPE_SZ, 4096);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = pid_ > 0 ? fds[0] : -1;
        if (pid_ < 0) ::close(fds[0]);
    }
    ~SteppedCommand() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0) ::close(out_);
    }
    SteppedCommand(const SteppedCommand&) = delete;
    SteppedCommand& operator=(const SteppedCommand&) = delete;

    // Reads until the output so far holds at least the given number of bytes, or the output ends.
    const std::string& ReadAtLeast(std::size_t bytes) {
        char buffer[4096];
        while (out_ >= 0 && output_.size() < bytes) {
            const ::ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            output_.append(buffer, static_cast<std::size_t>(n));
        }
        return output_;
    }
    // Reads the rest of the output; the exit status, -1 when the command did not end normally (a signal).
    int Finish(std::string& output) {
        ReadAtLeast(std::string::npos);
        output = output_;
        return pid_ > 0 ? Wait() : -1;
    }

private:
    int Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

}  // namespace kv::test
