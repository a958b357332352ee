// Start-up in a real window: the message loop with a grey 3D view, the boxes as Qt shows them, and the two
// ways start-up ends early.
#include "app/program_main.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <sys/stat.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QOpenGLTexture>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/subsystems.h"
#include "base/runtime_error.h"
#include "base/startup_state.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "mesh/core/scratch_mesh.h"
#include "planning/file/new_plan.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "platform/desktop/message_box.h"
#include "platform/platform.h"
#include "scene/camera/camera.h"
#include "scene/camera/camera_presets.h"
#include "scene/camera/picking.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/texture_table.h"
#include "scene/scene_hooks.h"
#include "scene/windows/room_window.h"
#include "scene/windows/splash_window.h"
#include "storage/database.h"
#include "storage/options.h"
#include "storage/rep_writer.h"
#include "support/answering_boxes.h"
#include "support/bitmap_fixture.h"
#include "support/catalogue_fixture.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/platform_fakes.h"
#include "support/scene_kit.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

// True when every pixel has the colour of the first.
bool OneColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0)) return false;
    return true;
}

// A program folder with a small catalogue and a picture archive, in a fresh folder.
class ProgramTest : public ::testing::Test {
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
        platform::SetShellFolders(&folders);
        StartSubsystems(SzenenArt::GL);
        program = dir.File("program");
        std::filesystem::create_directories(program + "/REPS");
        SetProgramFolder(program + "/kavento");
    }
    void TearDown() override {
        EndSubsystems();
        platform::SetShellFolders(nullptr);
        if (savedRuntime)
            ::setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    void WriteCatalogue(std::int32_t cutBytes = 0) {
        const std::string file = program + "/REPS/Data.mem";
        test::WriteCatalogueFile(
            file,
            "general Modellreihe=29 Modellnummer=F100 Artikelnummer=100-2T Artikelname=29 "
            "BreiteN=100 HoeheN=210 TiefeN=58\n"
            // A sliding door, the Fennor panel's default kind: the series can be planned.
            "general Modellreihe=29 Modellnummer=F200 Artikelnummer=200-ST Artikelname=10 "
            "BreiteN=92 HoeheN=229 TiefeN=2\n");
        if (cutBytes > 0) std::filesystem::resize_file(file, std::filesystem::file_size(file) - cutBytes);
    }
    void WriteArchive() {
        const std::string pictures = dir.File("pictures");
        std::filesystem::create_directories(pictures + "/MATERIAL");
        test::WriteFileText(pictures + "/MATERIAL/decke3.bmp", "not a picture");
        std::string error;
        ASSERT_EQ(WriteRepArchive(pictures, program + "/REPS/TEXTUREN.rep", error), RepWriteStatus::Ok)
            << error;
    }
    int Run(const ProgramHooks& hooks) {
        char name[] = "kavento";
        char* argv[] = {name, nullptr};
        return ProgramMain(1, argv, hooks);
    }

    test::HooksScope hookScope;
    test::TempDir dir;
    std::optional<std::string> savedRuntime;
    test::FixedFolders folders;
    std::string program;
    test::RecordingBoxes boxes;
};

TEST_F(ProgramTest, StartUpReachesTheMessageLoopWithAGreyView) {
    WriteCatalogue();
    WriteArchive();
    bool looped = false;
    ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    hooks.messageLoop = [&] {
        looped = true;
        EXPECT_TRUE(PlannerStarted);
        EXPECT_TRUE(Mainwin->isVisible());
        EXPECT_FALSE(Windows.splash->isVisible());
        EXPECT_EQ(Windows.splash->Position(), 7) << "four steps in the loader, three after it";
        EXPECT_EQ(Windows.splash->Maximum(), 25);
        EXPECT_EQ(Windows.room->ShowCount(), 1);
        EXPECT_EQ(Windows.room->CloseCount(), 1);
        EXPECT_EQ(NewPlanCounter, 2) << "the first plan after start-up is number 2";
        // The room form's close left the free camera at the front wall; the new plan emptied the memories.
        const TRaum& room = Kojen.Koje[1].Raum;
        EXPECT_TRUE(CameraFree);
        EXPECT_EQ(CameraPose.Coord, (TVector{static_cast<float>(room.WIDTH) / 2.0f, 1600.0f,
                                             static_cast<float>(room.DEPTH - 10)}));
        EXPECT_EQ(CameraPose.gier, 0.0f);
        EXPECT_EQ(KameraAktiv, 1);
        EXPECT_FALSE(KameraSlots[1].IsSet);
        ASSERT_NE(Kojen.Koje[1].RaumMeshes[15], nullptr) << "the new plan built its room";
        EXPECT_GE(Kojen.Koje[1].RaumMeshes[15]->polygonCount, 1);
        EXPECT_EQ(Mainwin->RenderInterval(), 50);
        EXPECT_TRUE(OpenGlHasToUpdated) << "closing the room window asks for a frame";
        const QImage frame = Mainwin->View()->grabFramebuffer();
        ASSERT_FALSE(frame.isNull());
        // The main view, the top band, shows the new plan's room; below it the clear colour grey 0.6.
        const int band = ViewLayout[1].height;
        ASSERT_LT(band, frame.height());
        EXPECT_NE(frame.pixelColor(frame.width() / 2, band / 2), QColor(153, 153, 153)) << "the room";
        EXPECT_EQ(frame.pixelColor(frame.width() / 2, frame.height() - 1), QColor(153, 153, 153));
        EXPECT_GE(Mainwin->View()->FramesDrawn(), 1);
        EXPECT_EQ(Mainwin->View()->FramesBeforeStart(), 0);
        // The elements build through the real builders: a handle strip, which the stand-in leaves empty.
        TDataElementArrayEntry strip;
        strip.SetArtikelname(118);
        strip.SetBeschreibung(100);
        ScratchMesh mesh;
        TBoundingbox box;
        ElementsHooks().BuildElementMesh(mesh, strip, {}, box);
        EXPECT_GT(mesh->vertexCount, 0);
    };
    EXPECT_EQ(Run(hooks), 0);
    EXPECT_TRUE(looped);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(std::filesystem::exists(folders.appData + "Kavento-22022/options.ini"));
    // A first start found no options.ini: it takes the defaults and keeps nothing.
    EXPECT_FALSE(std::filesystem::exists(folders.appData + "Kavento-22022/options.ini.bak"));
    const std::string log = test::ReadFileText(folders.appData + "Kavento-22022/Debugfile.log");
    EXPECT_EQ(log.find("options.ini"), std::string::npos) << log;
}

TEST_F(ProgramTest, ClosingAsksWhetherToSaveAndCancelKeepsThePlannerOpen) {
    WriteCatalogue();
    WriteArchive();
    ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    hooks.messageLoop = [&] {
        std::filesystem::remove(folders.appData + "Kavento-22022/options.ini");
        boxes.answer = platform::MsgResult::Cancel;
        Mainwin->close();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Vor dem Schließen speichern?");
        EXPECT_EQ(boxes.shown[0].caption, "");
        EXPECT_EQ(boxes.shown[0].buttons, platform::MsgButtons::YesNoCancel);
        EXPECT_TRUE(Mainwin->isVisible()) << "cancel keeps the window open";
        EXPECT_TRUE(GLState.Loaded);

        boxes.answer = platform::MsgResult::No;
        Mainwin->close();
        EXPECT_FALSE(Mainwin->isVisible());
        EXPECT_TRUE(std::filesystem::exists(folders.appData + "Kavento-22022/options.ini"))
            << "options written";
        EXPECT_FALSE(GLState.Loaded) << "graphics shut down";
    };
    EXPECT_EQ(Run(hooks), 0);
}

// Qt's own button texts follow the program's language: German after start-up, then whatever language
// a new plan reads from the options.
TEST_F(ProgramTest, TheCloseQuestionsButtonsSpeakTheProgramsLanguage) {
    WriteCatalogue();
    WriteArchive();
    test::AnsweringQtBoxes qtBoxes;
    qtBoxes.press = QMessageBox::Cancel;
    std::vector<std::string> buttons;
    qtBoxes.look = [&](QMessageBox& box) {
        buttons.clear();
        for (const QMessageBox::StandardButton button :
             {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            buttons.push_back(box.button(button) ? box.button(button)->text().remove('&').toStdString() : "");
        return true;
    };
    struct Case {
        TLanguage language;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {TLanguage::Deutsch, {"Ja", "Nein", "Abbrechen"}},  // the default of a first start
        {TLanguage::Ungarisch, {"Igen", "Nem", "Mégse"}},
        {TLanguage::Kroatisch, {"Da", "Ne", "Odustani"}},
        {TLanguage::France, {"Oui", "Non", "Annuler"}},
        {TLanguage::Nederlands, {"Ja", "Nee", "Annuleren"}},
        {TLanguage::English, {"Yes", "No", "Cancel"}},
    };
    ProgramHooks hooks;
    hooks.messageBoxes = &qtBoxes;
    hooks.messageLoop = [&] {
        // Hidden, so that the boxes' loops present no frame: the software GL driver leaks a few bytes
        // per presented window, which the leak checker cannot trace.
        Mainwin->hide();
        for (const Case& c : cases) {
            SCOPED_TRACE(LanguageName(c.language));
            if (Option.LANGUAGE != c.language) {
                Option.LANGUAGE = c.language;
                OptionsSave(Option);
                Option.LANGUAGE = TLanguage::Deutsch;
                NewPlan(false);  // reads the options again
            }
            ASSERT_EQ(Option.LANGUAGE, c.language);
            buttons.clear();
            Mainwin->close();
            EXPECT_EQ(buttons, c.buttons);
            EXPECT_TRUE(GLState.Loaded) << "answered Cancel";
        }
    };
    EXPECT_EQ(Run(hooks), 0);
    EXPECT_EQ(qtBoxes.shown, static_cast<int>(std::size(cases)));
}

TEST_F(ProgramTest, ARunTimeErrorInAnEventHandlerIsShownLoggedAndTheLoopGoesOn) {
    WriteCatalogue();
    WriteArchive();
    ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    const std::function<void()> raisers[] = {
        [] { throw ERangeError(); },
        [] { throw EInOutError("Datei kann nicht geöffnet werden"); },
        [] { throw std::out_of_range("vector::at"); },
    };
    bool laterTimerFired = false;
    hooks.messageLoop = [&] {
        // Timers of the same interval fire in the order they were started.
        std::vector<std::unique_ptr<QTimer>> timers;
        const auto startTimer = [&](const std::function<void()>& onTimeout) {
            auto& timer = timers.emplace_back(std::make_unique<QTimer>());
            timer->setSingleShot(true);
            QObject::connect(timer.get(), &QTimer::timeout, onTimeout);
            timer->start(0);
        };
        for (const auto& raise : raisers) startTimer(raise);
        startTimer([&] {
            laterTimerFired = true;
            QCoreApplication::exit(0);  // quit() would close the windows first
        });
        // Hidden, so that the loop presents no frame: the software GL driver leaks a few bytes per
        // presented window, which the leak checker cannot trace once the driver is unloaded.
        Mainwin->hide();
        EXPECT_EQ(QCoreApplication::exec(), 0);
    };
    EXPECT_EQ(Run(hooks), 0);
    EXPECT_TRUE(laterTimerFired) << "the loop runs on after each error";

    const char* const texts[] = {"Range check error", "Datei kann nicht geöffnet werden", "vector::at"};
    ASSERT_EQ(boxes.shown.size(), std::size(texts));
    const test::Bytes logBytes = test::ReadFileBytes(folders.appData + "Kavento-22022/Debugfile.log");
    const std::string log(logBytes.begin(), logBytes.end());
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(boxes.shown[i].caption, kApplicationTitle);
        EXPECT_EQ(boxes.shown[i].text, texts[i]);
        EXPECT_EQ(boxes.shown[i].buttons, platform::MsgButtons::Ok);
        EXPECT_NE(log.find(std::string(texts[i]) + "\n"), std::string::npos) << log;
    }
}

TEST_F(ProgramTest, AShortCatalogueEndsStartUpWithItsMessage) {
    WriteCatalogue(1);
    WriteArchive();
    ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    bool mainwinVisible = true;
    int splashPosition = -1;
    boxes.whenShown = [&] {
        mainwinVisible = Mainwin->isVisible();
        splashPosition = Windows.splash->Position();
    };
    bool looped = false;
    hooks.messageLoop = [&] { looped = true; };
    EXPECT_EQ(Run(hooks), 1);
    EXPECT_FALSE(looped);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Data load");
    EXPECT_EQ(boxes.shown[0].text, "Error loading data. Refer to logfile for details.");
    EXPECT_FALSE(mainwinVisible) << "the main window is never shown";
    EXPECT_EQ(splashPosition, 7);
    EXPECT_FALSE(PlannerStarted);
}

// The box of a damaged catalogue stands over the splash: what reaches the screen must be the box as it
// paints itself, text and button, not an empty rectangle.
TEST_F(ProgramTest, TheDataLoadBoxIsPaintedOnTheScreenOverTheSplash) {
    WriteCatalogue(1);
    WriteArchive();
    test::AnsweringQtBoxes qtBoxes;
    qtBoxes.press = QMessageBox::Ok;
    QImage onScreen, painted;
    QString title;
    bool overSplash = false, labelHoldsText = false;
    qtBoxes.look = [&](QMessageBox& box) {
        if (box.windowHandle() == nullptr || !box.windowHandle()->isExposed()) return false;
        const QRect area(box.mapToGlobal(QPoint(0, 0)), box.size());
        onScreen = QGuiApplication::primaryScreen()
                       ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
        painted = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        title = box.windowTitle();
        overSplash = Windows.splash->isVisible() && Windows.splash->frameGeometry().intersects(area);
        labelHoldsText = false;
        for (const QLabel* label : box.findChildren<QLabel*>())
            if (label->isVisible() && label->text() == "Error loading data. Refer to logfile for details.")
                labelHoldsText = true;
        // The first frames may still be on their way to the screen.
        return onScreen == painted;
    };
    ProgramHooks hooks;
    hooks.messageBoxes = &qtBoxes;
    EXPECT_EQ(Run(hooks), 1);
    ASSERT_EQ(qtBoxes.shown, 1);
    EXPECT_EQ(title, "Data load");
    EXPECT_TRUE(labelHoldsText);
    EXPECT_TRUE(overSplash);
    ASSERT_FALSE(onScreen.isNull());
    EXPECT_FALSE(OneColour(onScreen)) << "the box's body reached the screen";
    EXPECT_TRUE(onScreen == painted) << "the screen shows the box as it paints itself";
}

TEST_F(ProgramTest, AMissingOrDamagedArchiveIsAFatalStopBeforeAnyTexture) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteCatalogue();
    const std::string archive = program + "/REPS/TEXTUREN.rep";
    for (const char* what : {"no archive", "an empty archive", "a pipe"}) {
        if (what == std::string("an empty archive")) test::WriteFileText(archive, "");
        // Nobody writes to the pipe: opening it as a file would wait for good.
        if (what == std::string("a pipe"))
            ASSERT_TRUE(std::filesystem::remove(archive) && ::mkfifo(archive.c_str(), 0600) == 0);
        EXPECT_EXIT(
            {
                ProgramHooks hooks;
                hooks.messageBoxes = &boxes;
                hooks.messageLoop = [] {};  // a start that goes through must not wait in the loop
                Run(hooks);
            },
            ::testing::ExitedWithCode(1), "SYS_BREAKPROGRAM: ERROR open Repfiles\\.")
            << what;
    }
}

// ---- Textures in the real GL context ---------------------------------------------------------------

// Draws texture id over the whole of the 3D view's framebuffer (cleared red first) and reads the
// colours at a quarter and three quarters of its width.
std::pair<QColor, QColor> DrawTextured(std::uint16_t id, std::uint8_t blendMode) {
    GLView* view = Mainwin->View();
    view->makeCurrent();
    const int w = view->width() * view->devicePixelRatio();
    const int h = view->height() * view->devicePixelRatio();
    gl.glViewport(0, 0, w, h);
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_LIGHTING);
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
    gl.glClearColor(1, 0, 0, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    SetBlendMode(blendMode);
    SetColor(255, 255, 255, 255);
    BindTexture(0);
    BindTexture(id);
    GLBegin(GL_QUADS);
    gl.glTexCoord2f(0, 0);
    gl.glVertex2f(-1, -1);
    gl.glTexCoord2f(1, 0);
    gl.glVertex2f(1, -1);
    gl.glTexCoord2f(1, 1);
    gl.glVertex2f(1, 1);
    gl.glTexCoord2f(0, 1);
    gl.glVertex2f(-1, 1);
    gl.glEnd();
    BindTexture(0);
    std::uint8_t left[4] = {}, right[4] = {};
    gl.glReadPixels(w / 4, h / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, left);
    gl.glReadPixels(3 * w / 4, h / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, right);
    view->doneCurrent();
    return {QColor(left[0], left[1], left[2]), QColor(right[0], right[1], right[2])};
}

// The tests below draw: llvmpipe compiles its shaders and registers their unwind tables, which
// deadlocks the sanitizer's slow unwinder the GL tests run with. Mesa's softpipe interprets instead;
// the driver is chosen when the first context of the process is made.
class SoftpipeScope {
public:
    SoftpipeScope() {
        if (const char* given = std::getenv("GALLIUM_DRIVER")) saved_ = given;
        ::setenv("GALLIUM_DRIVER", "softpipe", 1);
    }
    ~SoftpipeScope() {
        if (saved_)
            ::setenv("GALLIUM_DRIVER", saved_->c_str(), 1);
        else
            ::unsetenv("GALLIUM_DRIVER");
    }

private:
    std::optional<std::string> saved_;
};

// Softpipe keeps a few bytes of its first draw until it is unloaded, and unloaded it leaves the leak
// check no stack to suppress by: what the draws allocate is not checked.
class DriverAllocationsUnchecked {
public:
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    DriverAllocationsUnchecked() {
        __lsan_disable();
    }
    ~DriverAllocationsUnchecked() {
        __lsan_enable();
    }
#endif
#endif
};

// No context current, as in an event handler between frames.
void LeaveEveryContext() {
    if (QOpenGLContext* current = QOpenGLContext::currentContext()) current->doneCurrent();
}

// The bits a texture keeps of red, green, blue and alpha in the driver.
std::array<GLint, 4> StoredBits(std::uint16_t id) {
    Mainwin->View()->makeCurrent();
    using Query = void (*)(GLenum, GLint, GLenum, GLint*);
    const auto query =
        reinterpret_cast<Query>(QOpenGLContext::currentContext()->getProcAddress("glGetTexLevelParameteriv"));
    std::array<GLint, 4> bits{};
    gl.glBindTexture(GL_TEXTURE_2D, TextureGLName(id));
    const GLenum sizes[] = {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE,
                            GL_TEXTURE_ALPHA_SIZE};
    for (int c = 0; c < 4; ++c) query(GL_TEXTURE_2D, 0, sizes[c], &bits[static_cast<std::size_t>(c)]);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    GLState.CurrentTexture = 0;
    Mainwin->View()->doneCurrent();
    return bits;
}

TEST_F(ProgramTest, PicturesLoadedBetweenFramesDrawAndKeyedTexelsAreCut) {
    const SoftpipeScope driver;
    WriteCatalogue();
    WriteArchive();
    // Left half black (the key), right half white; nearest texels keep the halves apart.
    test::WritePicture(program + "/MATERIAL/halb.bmp", test::MakeBitmap(8, 8, [](int x, int) {
                           return x < 4 ? test::Bgr{} : test::Bgr{255, 255, 255};
                       }));
    test::WritePicture(program + "/MATERIAL/gruen.bmp", test::PlainBitmap(8, 8, {0, 255, 0}));
    ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    hooks.messageLoop = [&] {
        LeaveEveryContext();
        const auto solid =
            static_cast<std::uint16_t>(TextureIdByName("MATERIAL\\", "gruen.bmp", tx_solid, true, 0));
        ASSERT_NE(TextureGLName(solid), 0u);
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        EXPECT_EQ(DrawTextured(solid, 3), std::make_pair(QColor(0, 255, 0), QColor(0, 255, 0)));
        // Kept at 16 bits in the driver, not widened to 8 bits a channel.
        EXPECT_EQ(StoredBits(solid), (std::array<GLint, 4>{5, 6, 5, 0}));

        LeaveEveryContext();
        const auto keyed =
            static_cast<std::uint16_t>(TextureIdByName("MATERIAL\\", "halb.bmp", tx_colorkeyed, false, 0));
        ASSERT_NE(TextureGLName(keyed), 0u);
        for (const std::uint8_t mode : {1, 2})
            EXPECT_EQ(DrawTextured(keyed, mode), std::make_pair(QColor(255, 0, 0), QColor(255, 255, 255)))
                << "blend mode " << int(mode) << ": the key shows the red behind it";
        EXPECT_EQ(StoredBits(keyed), (std::array<GLint, 4>{5, 5, 5, 1}));
    };
    EXPECT_EQ(Run(hooks), 0);
}

TEST_F(ProgramTest, TextureNamesNeverCollideWithQtsOwn) {
    const SoftpipeScope driver;
    WriteCatalogue();
    WriteArchive();
    for (const char* name : {"a", "b", "c"})
        test::WritePicture(program + "/MATERIAL/" + name + ".bmp", test::PlainBitmap(8, 8));
    ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    hooks.messageLoop = [&] {
        Mainwin->View()->makeCurrent();
        QOpenGLTexture before(QImage(4, 4, QImage::Format_RGB32));
        Mainwin->View()->doneCurrent();
        std::set<GLuint> names = {before.textureId()};
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
            LeaveEveryContext();
            const GLuint ours = TextureGLName(
                static_cast<std::uint16_t>(TextureIdByName("MATERIAL\\", name, tx_solid, true, 0)));
            EXPECT_NE(ours, 0u);
            EXPECT_TRUE(names.insert(ours).second) << ours;
        }
        Mainwin->View()->makeCurrent();
        QOpenGLTexture after(QImage(4, 4, QImage::Format_RGB32));
        EXPECT_TRUE(names.insert(after.textureId()).second);
        after.destroy();
        before.destroy();
        Mainwin->View()->doneCurrent();
    };
    EXPECT_EQ(Run(hooks), 0);
}

// The sample catalogue's articles through the real builders after start-up on the sample folder: every
// texture a polygon names is a picture that was read.
TEST_F(ProgramTest, SampleArticlesNameNoMissingPicture) {
    for (const char* file : {"/REPS/Data.mem", "/REPS/TEXTUREN.rep"})
        std::filesystem::copy_file(std::string(KV_SAMPLE_PROGRAM_FOLDER) + file, program + file);
    // The pictures on disk too: the builders find those that start-up does not load there.
    std::filesystem::copy(std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/MATERIAL", program + "/MATERIAL",
                          std::filesystem::copy_options::recursive);
    ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    hooks.messageLoop = [&] {
        EXPECT_EQ(TextureCount, 309) << "the start-up pictures";
        int built = 0;
        std::set<std::string> faults;
        const auto sweep = [&](auto& table) {
            for (std::int32_t i = 1; i <= table.Count(); ++i) {
                const TElement at{1, 1, 1, 0, 0};
                auto element = NewElementOfKlasse(ElementKlasseOfSeries(table[i].Modellreihe()), at, i, 0, 0);
                if (!element) continue;
                try {
                    element->BuildMeshes();
                } catch (const ERunTimeError&) {
                    continue;
                }
                ++built;
                const TMeshData2& mesh = *element->ElementMesh;
                for (int p = 1; p <= mesh.polygonCount; ++p) {
                    const std::uint16_t id = mesh.polygons[p].texture.value;
                    if (id != 0 && (id > TextureCount || Textur[id].breite == 0))
                        faults.insert("row " + std::to_string(i) + " texture " + std::to_string(id));
                }
            }
        };
        sweep(DataElementArray);
        sweep(Tesk3DataArray);
        EXPECT_GT(built, 20);
        EXPECT_TRUE(faults.empty()) << *faults.begin();
    };
    EXPECT_EQ(Run(hooks), 0);
}

// The base colour of a sample picture as data/sample/pictures.txt gives it ("... stone 236 232 222").
std::optional<QColor> SamplePictureColour(const std::string& file) {
    std::ifstream lines(std::string(KV_SAMPLE_DIR) + "/pictures.txt");
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string path, kind;
        int r = 0, g = 0, b = 0;
        if (!(fields >> path >> kind >> r >> g >> b)) continue;
        const std::string name = path.substr(path.find_last_of('\\') + 1);
        if (QString::fromStdString(name).compare(QString::fromStdString(file), Qt::CaseInsensitive) == 0)
            return QColor(r, g, b);
    }
    return std::nullopt;
}

// A pixel shows a picture of this base colour when lit: every channel scaled alike (the picture's
// grain and the shading between the floor of 0.63 and full light).
::testing::AssertionResult ShowsColour(const QColor& pixel, const QColor& base) {
    const double r = pixel.red() / double(base.red()), g = pixel.green() / double(base.green()),
                 b = pixel.blue() / double(base.blue());
    const double lo = std::min({r, g, b}), hi = std::max({r, g, b});
    if (lo > 0.45 && hi < 1.12 && hi / lo < 1.2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel " << pixel.name().toStdString() << " base " << base.name().toStdString();
}

// The sample plan loaded into the running planner as Open does, seen from the middle of wall C: wall A,
// the floor and the front of the first chain in their pictures' colours, and the pick under the front
// names that element.
TEST_F(ProgramTest, TheSamplePlansFirstRoomShowsInTheView) {
    for (const char* file : {"/REPS/Data.mem", "/REPS/TEXTUREN.rep"})
        std::filesystem::copy_file(std::string(KV_SAMPLE_PROGRAM_FOLDER) + file, program + file);
    ProgramHooks hooks;
    hooks.messageBoxes = &boxes;
    hooks.messageLoop = [&] {
        const TPlanLadeErgebnis loaded =
            LoadPlan(PlanLoadState, std::string(KV_SAMPLE_PROGRAM_FOLDER) + "/sample-plan.tesk3", false);
        ASSERT_EQ(loaded, TPlanLadeErgebnis::Geladen);
        SceneHooks().r_160Click();
        SceneHooks().rc3Click();
        GLView* view = Mainwin->View();
        const QImage frame = GrabSceneImage(*view);
        ASSERT_FALSE(frame.isNull());
        const TKoje& koje = Kojen.Koje[1];
        const float w = static_cast<float>(koje.Raum.WIDTH);
        const auto pixelOf = [&](const TVector& p) -> std::optional<QPoint> {
            const auto at = test::ProjectToMainView(p);
            if (!at) return std::nullopt;
            return QPoint(at->first, frame.height() - 1 - at->second);
        };
        // What the pick under a pixel finds.
        const auto pickAt = [&](const QPoint& at) {
            // The main view is the top band of the 3D view: its rows count from the view's top.
            const int top = frame.height() - ViewLayout[1].height - ViewLayout[1].y;
            SceneHooks().CalcCursorPos = [at, top] { return TCursorPos{at.x(), at.y() - top}; };
            return PickAtMouse(false);
        };
        const TMorvelElement& first = *koje.Ketten[1].Elements[1];
        const TBoundingbox& box = first.BBox3D;
        // The first chain stands on wall A: its front is its box's face toward the room.
        const TVector front{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2, box.maxZ};
        const TVector wallA{w - 1000.0f, 1200.0f, 0.0f};
        const TVector floor{w / 2, 0.0f, 1400.0f};
        struct Spot {
            const char* what;
            TVector point;
            std::string picture;
        } spots[] = {
            {"wall A", wallA, "Wand.bmp"},
            {"floor", floor, "Boden.bmp"},
        };
        for (const Spot& spot : spots) {
            const auto at = pixelOf(spot.point);
            ASSERT_TRUE(at && frame.rect().contains(*at) && at->y() < ViewLayout[1].height) << spot.what;
            const TPickResult r = pickAt(*at);
            EXPECT_TRUE(r.element == TElement{}) << spot.what << " is hidden by an element";
            const auto base = SamplePictureColour(spot.picture);
            ASSERT_TRUE(base) << spot.picture;
            EXPECT_TRUE(ShowsColour(frame.pixelColor(*at), *base)) << spot.what;
        }
        const auto at = pixelOf(front);
        ASSERT_TRUE(at && frame.rect().contains(*at));
        const TPickResult r = pickAt(*at);
        ASSERT_TRUE(r.hit);
        EXPECT_EQ(r.element, (TElement{1, 1, 1, 0, 0}));
        const std::string decor = TextureFileName(first.ElementMesh->polygons[r.polygon].texture.value);
        const auto base = SamplePictureColour(decor);
        ASSERT_TRUE(base) << decor;
        EXPECT_TRUE(ShowsColour(frame.pixelColor(*at), *base)) << "the front in " << decor;
    };
    EXPECT_EQ(Run(hooks), 0);
}

}  // namespace
}  // namespace kv
