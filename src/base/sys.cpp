// The diagnostic log, the timed debugger output, the fatal stop and the small path services.
#include "base/sys.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/base_hooks.h"
#include "base/module_registry.h"
#include "base/program_version.h"
#include "base/runtime_error.h"
#include "base/text_encoding.h"
#include "platform/desktop/display.h"
#include "platform/platform.h"

namespace kv {

TSys Sys;

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kMsPerSecond = 1'000;
constexpr std::size_t kTimeFieldWidth = 13;
constexpr const char* kLogName = "Debugfile.log";

std::string WithSeparator(std::string path) {
    if (path.empty()) throw ERangeError();
    if (path.back() != '/') path += '/';
    return path;
}

// The log file, or empty when the shell names no per-user folder: logging must never fail its caller.
std::string LogFileOrEmpty() {
    try {
        return SysLogFileName();
    } catch (const ERangeError&) {
        return {};
    }
}

// "<number> (<unit>)": the largest unit whose count reaches its threshold, cut toward zero.
std::string ElapsedText(std::int64_t ms) {
    if (ms >= kMsPerDay) return std::to_string(ms / kMsPerDay) + " (Tage)";
    if (ms / kMsPerMinute >= 120) return std::to_string(ms / kMsPerMinute) + " (Minu)";
    if (ms / kMsPerSecond >= 120) return std::to_string(ms / kMsPerSecond) + " (Seku)";
    return std::to_string(ms) + " (mSek)";
}

}  // namespace

void SysInit(TSys& sys) {
    try {
        const std::string folder = SysUserFolder();
        std::error_code ec;
        // One level only; a failure leaves logging without its file, so it is told on stderr instead.
        std::filesystem::create_directory(folder, ec);
        std::error_code typeError;
        if (!std::filesystem::is_directory(folder, typeError)) {
            const std::string why = ec ? ec.message() : typeError ? typeError.message() : "not a folder";
            std::fprintf(stderr,
                         "Kavento: cannot create the per-user folder %s (%s); the log file is not written\n",
                         folder.c_str(), why.c_str());
        }
        if (sys.logDatei == TLogDatei::Programm)
            std::ofstream(SysLogFileName(), std::ios::binary | std::ios::trunc);
    } catch (const ERangeError&) {
        // No per-user folder from the shell: log to the debugger output only.
    }
    SysStartClock(sys);
}

void SysStartClock(TSys& sys) {
    sys.lastTime = platform::GetClock().MilliSeconds();
    sys.lastText.clear();
}

void SysDone(TSys& sys) {
    sys.lastText.clear();
    sys.lastText.shrink_to_fit();
}

void SysModuleInit() {
    SysInit(Sys);
}
void SysModuleDone() {
    SysDone(Sys);
}

void SysDebugOut(TSys& sys, std::string_view text) {
    const std::int64_t now = platform::GetClock().MilliSeconds();
    if (now == sys.lastTime && text == sys.lastText) return;
    std::string field = ElapsedText(now - sys.lastTime);
    if (field.size() < kTimeFieldWidth) field.insert(0, kTimeFieldWidth - field.size(), ' ');
    platform::GetDebugOutput().Write(field + " : " + std::string(text));
    sys.lastTime = platform::GetClock().MilliSeconds();
    sys.lastText = text;
}

void SysLog(TSys& sys, std::string_view text) {
    SysDebugOut(sys, text);
    if (sys.logDatei != TLogDatei::Programm) return;
    const std::string file = LogFileOrEmpty();
    if (file.empty()) return;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return;
    out << text << '\n';
}

[[noreturn]] void SYS_BREAKPROGRAM(TSys& sys, std::string_view message) {
    // 0: not stopping, 1: shutting down, 2: exit under way. A stop raised again from the shutdown
    // or a finalisation still ends the process with a failure status, and never enters exit twice.
    static int stage = 0;
    const std::string line = "SYS_BREAKPROGRAM: " + std::string(message);
    if (stage != 0) {
        try {
            SysLog(sys, line);
        } catch (...) {
        }
        if (stage == 2) std::_Exit(1);
        stage = 2;
        std::exit(1);
    }
    stage = 1;
    // Nothing that fails on the way may keep the program alive.
    try {
        platform::GetBeeper().Beep(1000, 1);
    } catch (...) {
    }
    try {
        SysLog(sys, line);
    } catch (...) {
    }
    try {
        BaseHooks().ShutdownGL();
    } catch (...) {
    }
    try {
        Modules().FinalizeAll();
    } catch (...) {
    }
    stage = 2;
    std::exit(1);
}

bool SysSetDisplayMode(TSys& sys, std::int32_t width, std::int32_t height, void* window, std::int32_t bits) {
    if (window == nullptr) {
        SysLog(sys, "Ungültiger DC bei Versuch, die Auflösung umzuschalten");
        return false;
    }
    platform::DisplayMode current;
    platform::GetDisplay().CurrentMode(window, current);
    sys.width = sys.startWidth = current.width;
    sys.height = sys.startHeight = current.height;
    sys.bits = sys.startBits = current.bits;
    const auto mode = [](std::int32_t w, std::int32_t h, std::int32_t b) {
        return std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(b);
    };
    SysLog(sys, "Aktuelle Auflösung ist " + mode(sys.width, sys.height, sys.bits));
    if (width == sys.width && height == sys.height && bits == sys.bits) return true;
    SysLog(sys, "Auflösung umschalten nach " + mode(width, height, bits));
    // No mode of the desktop can be switched to safely; the program keeps the one in force.
    SysLog(sys, "Anzeigemodus wird beibehalten");
    return false;
}

std::string SysGetAppDataPath() {
    return WithSeparator(platform::GetShellFolders().AppDataPath());
}

std::string SysGetDocumentsPath() {
    return WithSeparator(platform::GetShellFolders().DocumentsPath());
}

std::string SysUserFolder() {
    return SysGetAppDataPath() + "Kavento" + GetVersionSuffix() + "/";
}

std::string SysLogFileName() {
    return SysUserFolder() + kLogName;
}

void SysForceDir(TSys& /*sys*/, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (folder.empty()) throw EInOutError("Cannot create an empty folder name");
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder))
            throw EInOutError("Cannot create folder " + folder + (ec ? ": " + ec.message() : std::string()));
    }
    fs::current_path(folder, ec);
    if (ec) throw EInOutError("Cannot change to folder " + folder + ": " + ec.message());
}

std::string MakeExportFilename(TSys& /*sys*/, std::string_view suffix, std::string_view code) {
    const platform::LocalDateTime t = platform::GetClock().LocalNow();
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return Utf8Left(std::string(code) + "XXXXX", 5) + stamp + std::string(suffix);
}

}  // namespace kv
