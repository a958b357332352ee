// Recording fakes of the platform services, installed for the lifetime of a test object.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/view_services.h"
#include "platform/files/file_memory.h"
#include "platform/files/replace_file.h"
#include "platform/platform.h"

namespace kv::test {

class RecordingOutput final : public platform::DebugOutput {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A clock that moves only when told to.
class ManualClock final : public platform::Clock {
public:
    std::int64_t MilliSeconds() override { return now; }
    platform::LocalDateTime LocalNow() override { return local; }
    void Advance(std::int64_t ms) { now += ms; }
    std::int64_t now = 1'000'000;
    platform::LocalDateTime local{2022, 8, 3, 14, 5, 9, 0};
};

class RecordingBeeper final : public platform::Beeper {
public:
    void Beep(int frequencyHz, int durationMs) override { beeps.emplace_back(frequencyHz, durationMs); }
    std::vector<std::pair<int, int>> beeps;
};

class FixedFolders final : public platform::ShellFolders {
public:
    std::string AppDataPath() override { return appData; }
    std::string DocumentsPath() override { return documents; }
    std::string appData, documents;
};

// Message boxes that record what they were asked and answer at once: OK for a message, `answer` for
// a question.
class RecordingBoxes final : public platform::MessageBoxes {
public:
    struct Shown {
        std::string caption, text;
        platform::MsgButtons buttons;
    };
    platform::MsgResult Show(const std::string& caption, const std::string& text,
                             platform::MsgButtons buttons) override {
        shown.push_back({caption, text, buttons});
        if (whenShown) whenShown();
        return buttons == platform::MsgButtons::Ok ? platform::MsgResult::Ok : answer;
    }
    std::vector<Shown> shown;
    platform::MsgResult answer = platform::MsgResult::No;
    // Runs while each box is up, for a test that looks at the program's state at that moment.
    std::function<void()> whenShown;
};

// Installs the fakes while it lives and restores the defaults afterwards.
class PlatformFakes {
public:
    PlatformFakes() {
        platform::SetDebugOutput(&output);
        platform::SetClock(&clock);
        platform::SetBeeper(&beeper);
        platform::SetShellFolders(&folders);
    }
    ~PlatformFakes() {
        platform::SetDebugOutput(nullptr);
        platform::SetClock(nullptr);
        platform::SetBeeper(nullptr);
        platform::SetShellFolders(nullptr);
    }
    PlatformFakes(const PlatformFakes&) = delete;
    PlatformFakes& operator=(const PlatformFakes&) = delete;

    RecordingOutput output;
    ManualClock clock;
    RecordingBeeper beeper;
    FixedFolders folders;
};

// File dialogs that answer from a script, in order, and record what they were asked; installed while the
// object lives. An exhausted script answers Cancel.
class ScriptedFileDialogs final : public platform::FileDialogs {
public:
    struct Asked {
        bool save = false;
        platform::FileDialogRequest request;
    };
    ScriptedFileDialogs() { platform::SetFileDialogs(this); }
    ~ScriptedFileDialogs() override { platform::SetFileDialogs(nullptr); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    std::optional<std::string> Open(const platform::FileDialogRequest& request) override {
        return Answer(false, request);
    }
    std::optional<std::string> Save(const platform::FileDialogRequest& request) override {
        return Answer(true, request);
    }

    // The answers still to give: a file name, or nothing for Cancel.
    std::deque<std::optional<std::string>> script;
    std::vector<Asked> asked;
    // Runs while each dialog is up, before it answers (a test may throw from here).
    std::function<void()> whenShown;

private:
    std::optional<std::string> Answer(bool save, const platform::FileDialogRequest& request) {
        asked.push_back({save, request});
        if (whenShown) whenShown();
        if (script.empty()) return std::nullopt;
        std::optional<std::string> answer = script.front();
        script.pop_front();
        return answer;
    }
};

// The screen cursor: where it is, every warp asked for, and whether warps are refused (as on Wayland).
class RecordingCursor final : public platform::Cursor {
public:
    void Position(std::int32_t& px, std::int32_t& py) override {
        px = x;
        py = y;
    }
    bool SetPosition(std::int32_t px, std::int32_t py) override {
        warps.emplace_back(px, py);
        if (refuse) return false;
        x = px;
        y = py;
        return true;
    }
    std::int32_t x = 0, y = 0;
    bool refuse = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> warps;
};

// Wave files played, in order; `device` false answers as a machine without audio.
class RecordingWave final : public platform::WaveSound {
public:
    bool PlayAsync(const std::string& file) override {
        played.push_back(file);
        return device;
    }
    std::vector<std::string> played;
    bool device = true;
};

// The cursor and the sound fakes installed while the object lives.
class ViewServiceFakes {
public:
    ViewServiceFakes() {
        platform::SetCursor(&cursor);
        platform::SetWaveSound(&wave);
    }
    ~ViewServiceFakes() {
        platform::SetCursor(nullptr);
        platform::SetWaveSound(nullptr);
    }
    ViewServiceFakes(const ViewServiceFakes&) = delete;
    ViewServiceFakes& operator=(const ViewServiceFakes&) = delete;

    RecordingCursor cursor;
    RecordingWave wave;
};

// The desktop's shell while the object lives: every file it was asked to open, in order, answered with
// `answer`.
class RecordingShell final : public platform::Shell {
public:
    RecordingShell() { platform::SetShell(this); }
    ~RecordingShell() override { platform::SetShell(nullptr); }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    bool OpenDocument(const std::string& file) override {
        opened.push_back(file);
        return answer;
    }
    std::vector<std::string> opened;
    bool answer = true;
};

// The memory a file is read into and the reads that fill it, the system's own while the object lives
// except as told: the memory refused with the errno `refuse`; every read failing with the errno `failRead`
// once `readBefore` bytes have been read (the reads before deliver them). `held` is the memory asked
// for meanwhile and not yet given back.
class FaultyFileMemory final : public platform::FileMemory {
public:
    FaultyFileMemory() : system_(platform::GetFileMemory()) { platform::SetFileMemory(this); }
    ~FaultyFileMemory() override { platform::SetFileMemory(nullptr); }
    FaultyFileMemory(const FaultyFileMemory&) = delete;
    FaultyFileMemory& operator=(const FaultyFileMemory&) = delete;

    void* Allocate(std::size_t size) override {
        if (refuse != 0) {
            errno = refuse;
            return nullptr;
        }
        void* memory = system_.Allocate(size);
        if (memory != nullptr) held.push_back(memory);
        return memory;
    }
    void Release(void* memory, std::size_t size) override {
        std::erase(held, memory);
        system_.Release(memory, size);
    }
    ssize_t Read(int fd, void* into, std::size_t count) override {
        if (failRead != 0) {
            if (read_ >= readBefore) {
                errno = failRead;
                return -1;
            }
            count = std::min(count, readBefore - read_);
        }
        const ssize_t n = system_.Read(fd, into, count);
        if (n > 0) read_ += static_cast<std::size_t>(n);
        return n;
    }

    int refuse = 0;
    int failRead = 0;
    std::size_t readBefore = 0;
    std::vector<void*> held;

private:
    platform::FileMemory& system_;
    std::size_t read_ = 0;
};

// The syncs and renames that put a written file in place, the system's own while the object lives, with a
// test's step run at each: `whileSyncing` before the sync goes ahead (as another program would act while a
// save is held in its sync), `beforeRename` just before the rename.
class SteppedReplaceCalls final : public platform::ReplaceCalls {
public:
    SteppedReplaceCalls() : system_(platform::GetReplaceCalls()) { platform::SetReplaceCalls(this); }
    ~SteppedReplaceCalls() override { platform::SetReplaceCalls(nullptr); }
    SteppedReplaceCalls(const SteppedReplaceCalls&) = delete;
    SteppedReplaceCalls& operator=(const SteppedReplaceCalls&) = delete;

    int Sync(int fd) override {
        if (whileSyncing) whileSyncing();
        return system_.Sync(fd);
    }
    int Rename(const char* from, const char* to) override {
        if (beforeRename) beforeRename();
        return system_.Rename(from, to);
    }

    std::function<void()> whileSyncing, beforeRename;

private:
    platform::ReplaceCalls& system_;
};

}  // namespace kv::test
