// scenetool render: one frame of the planner's 3D view of a plan, drawn offscreen by the renderer and
// written as a PNG picture. Needs a display (xvfb-run).
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLFramebufferObject>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/subsystems.h"
#include "elements/core/marked_elements.h"
#include "platform/files/replace_file.h"
#include "platform/qt/qt_services.h"
#include "scene/camera/camera.h"
#include "scene/camera/camera_presets.h"
#include "scene/drawing/scene_drawing.h"
#include "scene/drawing/start_textures.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/gl_lighting.h"
#include "scene/opengl/texture_table.h"
#include "scene/room/room_form.h"
#include "scenetool.h"
#include "storage/database.h"
#include "storage/options.h"
#include "storage/rep_file.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define KV_LSAN 1
#endif
#endif

namespace kv::scenetool {
namespace {

constexpr std::int32_t kDefaultWidth = 1300;
constexpr std::int32_t kDefaultHeight = 626;
// The planner's clear colour.
constexpr float kGrey = 0.6f;

// The program folder of a catalogue file: the folder above its REPS folder.
std::filesystem::path ProgramFolderOf(const std::string& catalogue) {
    return std::filesystem::absolute(std::filesystem::path(catalogue)).parent_path().parent_path();
}

// The pictures the planner loads at start-up, from the program folder's archive, into the context.
bool LoadPictures(const std::filesystem::path& folder) {
    ProgramFolder = folder.string() + "/";
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    RepositoryFolder = "REPS\\";
    DataFileName = "Data.mem";
    if (!OpenRepFiles()) {
        std::cerr << "scenetool: cannot open the archives in " << folder.string() << '\n';
        return false;
    }
    LoadStartTextures([] {});
    // The options after the pictures, as the program reads them: the default room's pictures are loaded.
    StartOptionsDefaults();
    return true;
}

}  // namespace

int Render(Args args, const std::string& catalogue) {
    bool bad = false;
    const auto pngText = TakeOption(args, "--png", bad);
    const auto slotText = TakeOption(args, "--slot", bad);
    const auto presetText = TakeOption(args, "--preset", bad);
    const auto cameraText = TakeOption(args, "--camera", bad);
    const auto sizeText = TakeOption(args, "--size", bad);
    const auto shadowsText = TakeOption(args, "--shadows", bad);
    const auto markText = TakeOption(args, "--mark", bad);
    if (bad || args.size() != 1 || !pngText || (presetText && cameraText)) return kUsage;
    const std::optional<std::int32_t> slot = slotText ? WholeNumber(*slotText, 1, 3) : std::nullopt;
    const std::optional<TCameraControl> preset = presetText ? CameraControlByName(*presetText) : std::nullopt;
    const auto pose = cameraText ? Numbers(*cameraText, 5) : std::nullopt;
    const auto size =
        sizeText ? Numbers(*sizeText, 2) : std::optional<std::vector<float>>({kDefaultWidth, kDefaultHeight});
    const auto shadows = shadowsText ? WholeNumber(*shadowsText, 0, 1) : std::optional<std::int32_t>(0);
    const auto mark = markText ? Numbers(*markText, 2) : std::nullopt;
    if ((slotText && !slot) || (presetText && !preset) || (cameraText && !pose) || !size || !shadows ||
        (markText && !mark))
        return kUsage;
    if (!((*size)[0] >= 1 && (*size)[0] <= 8192 && (*size)[1] >= 1 && (*size)[1] <= 8192)) return kUsage;
    const int width = static_cast<int>((*size)[0]), height = static_cast<int>((*size)[1]);

#ifdef KV_LSAN
    // Mesa keeps a few bytes until it is unloaded and leaves the leak check no stack to name them by.
    __lsan_disable();
#endif
    // The program folder becomes current below: the plan, the catalogue and the picture are named as given
    // here.
    const std::string plan = std::filesystem::absolute(args[0]).string();
    const std::string data = std::filesystem::absolute(catalogue).string();
    const std::string png = std::filesystem::absolute(*pngText).string();
    platform::SetDefaultGLFormat();
    int argc = 1;
    char name[] = "scenetool";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    platform::QtGLPlatform binding;
    platform::SetGLPlatform(&binding);
    struct Unbind {
        ~Unbind() {
            ShutdownGL();
            platform::SetGLPlatform(nullptr);
        }
    } unbind;
    if (!InitGLContext(nullptr, width, height, 32)) {
        std::cerr << "scenetool: no OpenGL context (run under xvfb-run)\n";
        return kFailed;
    }
    QOpenGLFramebufferObject frame(width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
    frame.bind();
    gl.glClearColor(kGrey, kGrey, kGrey, 1.0f);
    GLSetLighting(false);

    // Pictures and options before the catalogue, as the program loads them.
    if (!LoadPictures(ProgramFolderOf(data)) || !SceneUmgebung(data) || !PlanLaden(plan, slot))
        return kFailed;
    Option.SHADOWS = *shadows == 1;
    ViewLayout[1] = {0, 0, width, height};
    RoomFormCloseCamera();
    if (preset) {
        CameraPresetApply(*preset);
    } else if (pose) {
        CameraRestoreFree();
        CameraPose = T3DObject{{(*pose)[0], (*pose)[1], (*pose)[2]}, 0.0f, (*pose)[3], (*pose)[4]};
    }
    if (mark)
        MarkedListSet(TElement{Kojen.Aktuell, static_cast<std::uint8_t>((*mark)[0]),
                               static_cast<std::uint8_t>((*mark)[1]), 0, 0});

    RenderFrame();
    const QImage picture = frame.toImage();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    std::string why = "cannot write " + png + ": the picture could not be encoded";
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG") ||
        !platform::ReplaceFile(
            png, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &why)) {
        std::cerr << "scenetool: " << why << '\n';
        return kFailed;
    }
    std::cout << "camera " << CameraPose.Coord.x << ' ' << CameraPose.Coord.y << ' ' << CameraPose.Coord.z
              << " gier " << CameraPose.gier << " nick " << CameraPose.nick << '\n'
              << "wrote " << *pngText << " (" << width << " x " << height << ")\n";
    return kOk;
}

}  // namespace kv::scenetool
