// The real main window under Xvfb: the planner started by ProgramMain on the sample catalogue in a fresh
// program folder and per-user folders, its message loop replaced by the test's body, which drives the
// windows with QTest. Message boxes and file dialogs answer from the test (RecordingBoxes,
// ScriptedFileDialogs). Only for tests that link the program (kv_app) and Qt Test.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/program_main.h"
#include "app/subsystems.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/new_plan.h"
#include "platform/platform.h"
#include "storage/database.h"
#include "support/hooks_scope.h"
#include "support/modal_window.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/series_selection.h"

namespace kv::test {

class MainwinTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.appData = dir.File("home") + "/";
        folders.documents = dir.File("docs") + "/";
        std::filesystem::create_directories(folders.appData);
        // Without it Qt leaves a runtime folder in the system's temporary folder.
        const std::string runtime = dir.File("runtime");
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        if (const char* given = std::getenv("XDG_RUNTIME_DIR")) savedRuntime = given;
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // Mesa's software rasteriser without its shader compiler: the compiler registers the unwind
        // tables of the code it makes, and the sanitizer's full unwinding on allocation (the gl label's
        // leak options) then deadlocks inside the unwinder.
        ::setenv("GALLIUM_DRIVER", "softpipe", 1);
        platform::SetShellFolders(&folders);
        StartSubsystems(SzenenArt::GL);
        program = dir.File("program");
        std::filesystem::create_directories(program + "/REPS");
        for (const char* file : {"/REPS/Data.mem", "/REPS/TEXTUREN.rep"})
            std::filesystem::copy_file(std::string(KV_SAMPLE_PROGRAM_FOLDER) + file, program + file);
        SetProgramFolder(program + "/kavento");
        // Every run starts as the program does: its first new plan is number 2.
        NewPlanCounter = 1;
    }
    void TearDown() override {
        EndSubsystems();
        platform::SetShellFolders(nullptr);
        if (savedRuntime)
            ::setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        ::unsetenv("GALLIUM_DRIVER");
    }

    // Starts the planner and runs the body in place of its message loop, the main window shown; the run
    // ends when the body returns. Its message boxes are `boxes`, or `andere` where given. The exit status
    // of the run.
    int RunPlanner(const std::function<void()>& body, platform::MessageBoxes* andere = nullptr) {
        ProgramHooks hooks;
        hooks.messageBoxes = andere != nullptr ? andere : &boxes;
        hooks.fileDialogs = &dialogs;
        hooks.messageLoop = [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Mainwin));
            body();
        };
        char name[] = "kavento";
        char* argv[] = {name, nullptr};
        return ProgramMain(1, argv, hooks);
    }

    // A component of the main window by its name; fails the test when there is none.
    template <typename T = QAbstractButton>
    static T* Component(const char* name) {
        T* widget = Mainwin->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A left click into the middle of a component.
    static void Click(const char* name) {
        if (QWidget* widget = Component<QWidget>(name)) QTest::mouseClick(widget, Qt::LeftButton);
    }
    // The series box on `reihe`, chosen as a dealer chooses it: its panel and gallery follow.
    static void ReiheWaehlen(std::uint8_t reihe) {
        auto* box = Component<QComboBox>("CB_Reihe");
        const int item = SeriesPanels().combo.ModellReiheID[reihe];
        ASSERT_GE(item, 0);
        box->setCurrentIndex(item);
        emit box->activated(item);
        ASSERT_EQ(AktModellReihe, reihe);
    }
    // The pieces in the chains of a slot.
    static std::int32_t Stuecke(std::int32_t koje) {
        std::int32_t n = 0;
        for (const TKette& kette : Kojen.Koje[koje].Ketten) n += kette.used ? kette.ElementCount : 0;
        return n;
    }
    // The toolbar's Save, its file dialog answered with `file` (the plan file's name without ".tesk3").
    void SaveAs(const std::string& file) {
        dialogs.script = {file};
        Click("Button_Save");
    }
    // The main window closed, its question whether to save answered No.
    void CloseWithoutSaving() {
        boxes.answer = platform::MsgResult::No;
        Mainwin->close();
    }

    HooksScope hookScope;
    TempDir dir;
    std::optional<std::string> savedRuntime;
    FixedFolders folders;
    std::string program;
    RecordingBoxes boxes;
    ScriptedFileDialogs dialogs;
};

}  // namespace kv::test
