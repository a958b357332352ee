// A desktop of the test's own: an X server (Xvfb) with a window manager (openbox) that frames, focuses and
// stacks windows as a dealer's desktop does, windows that stay on top included; and input that travels
// through that X server (xdotool, XTEST), so that a click reaches whichever window lies on top at its point.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv::test {

// The X server and its window manager run while the scope lives, and DISPLAY names them meanwhile: the
// planner started then, and the tools the test runs, use them. A display of its own, not the one the
// window tests share (xvfb-run -a under ctest -j): a window manager there would frame and move the windows
// of the tests running beside this one, and a second one could not start.
class WindowManagerDisplay {
public:
    WindowManagerDisplay() {
        if (const char* given = std::getenv("DISPLAY")) savedDisplay_ = given;
        // Under a loaded machine the window manager now and then gives up on a display just made: a new
        // display and window manager are tried then, a few times.
        for (int versuch = 0; versuch < 3 && !ready_; ++versuch) {
            Stop(manager_);
            Stop(server_);
            manager_ = server_ = -1;
            Starten();
        }
    }
    ~WindowManagerDisplay() {
        Stop(manager_);
        Stop(server_);
        if (savedDisplay_)
            ::setenv("DISPLAY", savedDisplay_->c_str(), 1);
        else
            ::unsetenv("DISPLAY");
    }
    WindowManagerDisplay(const WindowManagerDisplay&) = delete;
    WindowManagerDisplay& operator=(const WindowManagerDisplay&) = delete;

    // The X server runs and the window manager manages it.
    bool Ready() const { return ready_; }

private:
    // One X server of its own and openbox on it; ready_ once the window manager has taken over.
    void Starten() {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        // Xvfb picks a free display number and writes it to the pipe once it takes connections.
        server_ = Start({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp"},
                        {}, pipe[1]);
        ::close(pipe[1]);
        const std::optional<std::string> number = ReadLine(pipe[0], 10000);
        ::close(pipe[0]);
        if (!number || number->empty()) return;
        ::setenv("DISPLAY", (":" + *number).c_str(), 1);
        // Its settings are the system's (no user's own), its log goes to the scope's folder.
        manager_ = Start(
            {"openbox", "--sm-disable"},
            {"XDG_CONFIG_HOME=" + folder_.File("config"), "XDG_CACHE_HOME=" + folder_.File("cache")}, -1);
        // The window manager has taken over once the root window names its check window.
        for (int i = 0; i < 200 && !ready_ && Running(manager_); ++i) {
            std::string out;
            ready_ = RunCommand("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", out) == 0 &&
                     out.find("window id") != std::string::npos;
            if (!ready_) ::usleep(50 * 1000);
        }
    }
    // The program with the environment and `more` (NAME=value), its output thrown away; the descriptor
    // `keep` stays open in it (-1: none).
    static pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& more, int keep) {
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        const auto replaced = [&more](std::string_view entry) {
            const std::string_view name = entry.substr(0, entry.find('=') + 1);
            for (const std::string& given : more)
                if (given.starts_with(name)) return true;
            return false;
        };
        for (char** entry = environ; *entry != nullptr; ++entry)
            if (!replaced(*entry)) envp.push_back(*entry);
        for (const std::string& entry : more) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        const int nothing = ::open("/dev/null", O_RDWR);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            if (fd != keep) ::dup2(nothing, fd);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    static bool Running(pid_t pid) { return pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0; }
    static void Stop(pid_t pid) {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    // One line from the descriptor, without its end; none when nothing came within the milliseconds.
    static std::optional<std::string> ReadLine(int fd, int milliseconds) {
        std::string line;
        for (;;) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, milliseconds) <= 0) return std::nullopt;
            char c = 0;
            const ::ssize_t n = ::read(fd, &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return line.empty() ? std::nullopt : std::optional<std::string>(line);
            if (c == '\n') return line;
            line += c;
        }
    }

    TempDir folder_;
    std::optional<std::string> savedDisplay_;
    pid_t server_ = -1;
    pid_t manager_ = -1;
    bool ready_ = false;
};

// Input as the X server delivers it to the window on top at the pointer or with the keyboard (xdotool
// through XTEST), on the display DISPLAY names. Each returns whether xdotool ran.
// A left click at a point of the screen.
inline bool XClick(int x, int y) {
    std::string out;
    return RunCommand(
               "xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1 2>&1",
               out) == 0;
}
// Keys by their names, e.g. "ctrl+a".
inline bool XKeys(const std::string& keys) {
    std::string out;
    return RunCommand("xdotool key " + ShellQuoted(keys) + " 2>&1", out) == 0;
}
// The text typed into the window that has the keyboard.
inline bool XType(const std::string& text) {
    std::string out;
    return RunCommand("xdotool type --delay 20 " + ShellQuoted(text) + " 2>&1", out) == 0;
}

}  // namespace kv::test
