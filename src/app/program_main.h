// The entry of the planner: start-up in its fixed order, the message loop, and the end.
#pragma once

#include <functional>

namespace kv {

namespace platform {
class FileDialogs;
class MessageBoxes;
}  // namespace platform
class Tladescreen_win;
class TForm_Room;
class TOption_win;
class TForm_Eigenschaften;
class TForm_EdNumber;
class TEntscheidungsDialog;

// What a test puts in place of the interactive parts of a run.
struct ProgramHooks {
    // Runs in place of the message loop with the windows of the run; the run ends when it returns.
    std::function<void()> messageLoop;
    // Takes the place of the platform's message boxes for the run.
    platform::MessageBoxes* messageBoxes = nullptr;
    // Takes the place of the platform's file dialogs for the run.
    platform::FileDialogs* fileDialogs = nullptr;
    // Takes the place of the start-up texture preloader (a benchmark's stand-in); it steps the
    // splash as the preloader does.
    std::function<void(const std::function<void()>& step)> loadStartTextures;
};

// The windows of the running program (null outside a run); the main window is ui's Mainwin.
struct ProgramWindows {
    Tladescreen_win* splash = nullptr;
    TForm_Room* room = nullptr;
    TOption_win* options = nullptr;
    TForm_Eigenschaften* eigenschaften = nullptr;
    TForm_EdNumber* edNumber = nullptr;
    TEntscheidungsDialog* entscheidung = nullptr;
};
extern ProgramWindows Windows;

// Start-up, message loop and end; the process's exit status (0, or 1 when start-up failed).
// The subsystems are started before it (StartSubsystems with the GL scene) and ended after it (see main).
int ProgramMain(int argc, char** argv, const ProgramHooks& hooks = {});

}  // namespace kv
