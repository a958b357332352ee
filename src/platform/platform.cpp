// Default platform services for Linux: stderr, std::chrono, the terminal bell and the XDG folders.
#include "platform/platform.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace kv::platform {
namespace {

class StderrOutput final : public DebugOutput {
public:
    void Write(std::string_view line) override {
        // Written by length, since a string_view need not end in a null character.
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
};

// Uses two clocks: a steady one for measuring intervals, which a change of the system time does
// not disturb, and the system's for the calendar.
class SystemClock final : public Clock {
public:
    std::int64_t MilliSeconds() override {
        using namespace std::chrono;
        // The steady clock's starting point is unspecified, so only differences between two
        // readings mean anything.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    LocalDateTime LocalNow() override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t t = system_clock::to_time_t(now);
        std::tm tm{};
        // The _r form fills the caller's tm instead of a buffer shared by the whole process.
        localtime_r(&t, &tm);
        // Taken from the same reading as the seconds, so that the two belong together:
        // 1700000000123 gives 123.
        const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
        // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,          tm.tm_hour,
                tm.tm_min,         tm.tm_sec,     static_cast<int>(ms)};
    }
};

// A terminal has no tone generator; the bell is the nearest thing, and only on a terminal.
class TerminalBell final : public Beeper {
public:
    void Beep(int, int) override {
        // With stderr sent to a file or a pipe, the bell character would only end up in the text.
        if (isatty(STDERR_FILENO)) {
            std::fputc('\a', stderr);
            std::fflush(stderr);
        }
    }
};

// An empty HOME counts as unset. The account's entry in the user database comes next, and an empty
// result means that no home is known.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string WithSeparator(std::string path) {
    // An empty path stays empty: a separator alone would name the root folder instead of "none".
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// XDG_DOCUMENTS_DIR from the environment or from user-dirs.dirs, else ~/Documents.
std::string XdgDocuments(const std::string& home) {
    if (const char* dir = std::getenv("XDG_DOCUMENTS_DIR"); dir && *dir) return dir;
    std::string config;
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c)
        config = c;
    else if (!home.empty())
        config = home + "/.config";
    std::ifstream dirs(config + "/user-dirs.dirs");
    // A file that could not be opened yields no lines, which leads to the default below.
    for (std::string line; std::getline(dirs, line);) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Works only after the quotes are gone. With a home of /home/u, "$HOME/Texte" in quotes
        // becomes /home/u/Texte: the five characters of $HOME are replaced and the rest is kept.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty()) return value;
    }
    return home.empty() ? std::string() : home + "/Documents";
}

// The data home may not exist yet on a fresh account; like the shell's folder it must be there
// for the per-user folder to be made in it (created with 0700, as the XDG rules ask).
std::string EnsureFolder(std::string path) {
    if (path.empty()) return path;
    std::error_code ec;
    // Errors go into ec instead of being thrown, and the path is returned either way. A folder
    // that already exists keeps its permissions.
    if (!std::filesystem::is_directory(path, ec)) {
        std::filesystem::create_directories(path, ec);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    }
    return path;
}

class XdgFolders final : public ShellFolders {
public:
    std::string AppDataPath() override {
        if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d) return EnsureFolder(WithSeparator(d));
        const std::string home = HomeFolder();
        return home.empty() ? std::string() : EnsureFolder(WithSeparator(home + "/.local/share"));
    }
    // Unlike the data folder, this one is not created when it is absent.
    std::string DocumentsPath() override { return WithSeparator(XdgDocuments(HomeFolder())); }
};

StderrOutput defaultOutput;
SystemClock defaultClock;
TerminalBell defaultBeeper;
XdgFolders defaultFolders;

// These pointers are never null, because the setters put the default in place of null; the getters
// rely on that.
DebugOutput* currentOutput = &defaultOutput;
Clock* currentClock = &defaultClock;
Beeper* currentBeeper = &defaultBeeper;
ShellFolders* currentFolders = &defaultFolders;

}  // namespace

DebugOutput& GetDebugOutput() {
    return *currentOutput;
}
Clock& GetClock() {
    return *currentClock;
}
Beeper& GetBeeper() {
    return *currentBeeper;
}
ShellFolders& GetShellFolders() {
    return *currentFolders;
}
// Only the pointer is kept, here and in the other setters: the caller still owns the service and
// must restore the default before destroying it.
void SetDebugOutput(DebugOutput* service) {
    currentOutput = service ? service : &defaultOutput;
}
void SetClock(Clock* service) {
    currentClock = service ? service : &defaultClock;
}
void SetBeeper(Beeper* service) {
    currentBeeper = service ? service : &defaultBeeper;
}
void SetShellFolders(ShellFolders* service) {
    currentFolders = service ? service : &defaultFolders;
}

}  // namespace kv::platform
