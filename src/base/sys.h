// The diagnostic log, the timed debugger output, the fatal stop and the small path services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Whose log a run writes.
enum class TLogDatei : std::uint8_t {
    Programm,  // the planner's "Debugfile.log": emptied at start, every line appended
    Keine,     // a tool's: lines go to the debugger output only, the planner's log is left alone
};

// All state of the log and the display-mode switch.
struct TSys {
    std::string lastText;       // text of the previous debugger output
    std::int64_t lastTime = 0;  // moment of the previous debugger output, platform milliseconds
    std::int32_t startWidth = 0, startHeight = 0, startBits = 0;  // mode found before a switch
    std::int32_t width = 0, height = 0, bits = 0;                 // mode in force as far as known
    TLogDatei logDatei = TLogDatei::Programm;                     // whose log: read by SysInit and SysLog
};

// The one global record.
extern TSys Sys;

// Creates the per-user folder (one level), empties "Debugfile.log" there (not when the run writes no log
// file) and starts the clock.
void SysInit(TSys& sys);
// Starts the clock of the timed lines alone, leaving the log file as it is: for the tools, so that
// their first line shows the time since they started.
void SysStartClock(TSys& sys);
// Releases the texts of the record.
void SysDone(TSys& sys);
// The USys module's initialisation and finalisation: SysInit(Sys) and SysDone(Sys).
void SysModuleInit();
void SysModuleDone();
// The timed debugger line: elapsed time since the previous output, right-aligned in 13
// characters with its unit, then " : " and the text.
void SysDebugOut(TSys& sys, std::string_view text);
// SysDebugOut, then the text as one line at the end of "Debugfile.log" when the run writes it; a log
// file that cannot be opened (or a per-user folder the shell does not name) loses the line silently.
void SysLog(TSys& sys, std::string_view text);
// The fatal stop: beep, "SYS_BREAKPROGRAM: " + message to the debugger output and the log,
// graphics shut down (BaseHooks().ShutdownGL), module finalisations, exit status 1. Never
// returns, even when raised again from the shutdown or a finalisation.
[[noreturn]] void SYS_BREAKPROGRAM(TSys& sys, std::string_view message);

// The display-mode switch the main window asks for when the screen is smaller than it needs:
// logs the mode in force and returns true when it already is the wanted one. Display modes are
// never switched on Linux desktops, so any other wanted mode logs that the mode is kept and
// returns false. A null window is logged and returns false.
bool SysSetDisplayMode(TSys& sys, std::int32_t width, std::int32_t height, void* window, std::int32_t bits);

// The current user's application-data and documents folders, each with a trailing separator.
// An empty folder from the shell is a range error.
std::string SysGetAppDataPath();
std::string SysGetDocumentsPath();
// The per-user folder of this version ("Kavento-22022" in the application-data folder), with
// a trailing separator, and the log file in it.
std::string SysUserFolder();
std::string SysLogFileName();
// Creates the folder and its missing parents, then makes it the current folder;
// a folder that cannot be created raises EInOutError.
void SysForceDir(TSys& sys, const std::string& folder);
// code + "XXXXX" cut to five characters, the local time as yyyymmddhhmmss, then the suffix.
std::string MakeExportFilename(TSys& sys, std::string_view suffix, std::string_view code);

}  // namespace kv
