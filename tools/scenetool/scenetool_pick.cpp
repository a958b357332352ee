// scenetool pick: what lies under a pixel of the main view, for a camera preset or a given pose.
#include <cstdint>
#include <iostream>
#include <string>

#include "base/text_encoding.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "mesh/core/mesh_export.h"
#include "scene/camera/camera.h"
#include "scene/camera/camera_presets.h"
#include "scene/camera/picking.h"
#include "scene/room/room_form.h"
#include "scene/room/room_geometry.h"
#include "scene/scene_hooks.h"
#include "scenetool.h"

namespace kv::scenetool {
namespace {

// The main view of the planner's usual window, in device pixels.
constexpr std::int32_t kDefaultWidth = 1300;
constexpr std::int32_t kDefaultHeight = 626;

// Every coordinate, angle and distance in the report passes through here, so all of them share one
// number format.
std::string N(float v) {
    return FormatMeshNumber(v, 2);
}

}  // namespace

// Checks the whole command line before anything is loaded, so a usage error costs no catalogue or
// plan load. After the load the order matters: view rectangle, camera pose, CameraSetup, cursor,
// then the pick that relies on all four.
int Pick(Args args, const std::string& catalogue) {
    bool bad = false;
    const std::optional<std::string> slotText = TakeOption(args, "--slot", bad);
    const std::optional<std::string> presetText = TakeOption(args, "--preset", bad);
    const std::optional<std::string> cameraText = TakeOption(args, "--camera", bad);
    const std::optional<std::string> atText = TakeOption(args, "--at", bad);
    const std::optional<std::string> sizeText = TakeOption(args, "--size", bad);
    bool pointable = false;
    // Erasing invalidates the iterator, so the loop must stop right after it. A second --pointable
    // therefore stays in args, makes its size 2 and ends as a usage error.
    for (auto it = args.begin(); it != args.end(); ++it)
        if (*it == "--pointable") {
            pointable = true;
            args.erase(it);
            break;
        }
    // The two has_value results are equal when both camera options are given or neither is, so
    // exactly one must be present.
    if (bad || args.size() != 1 || !atText || presetText.has_value() == cameraText.has_value()) return kUsage;
    const std::optional<std::int32_t> slot = slotText ? WholeNumber(*slotText, 1, 3) : std::nullopt;
    const std::optional<TCameraControl> preset = presetText ? CameraControlByName(*presetText) : std::nullopt;
    const auto pose = cameraText ? Numbers(*cameraText, 5) : std::nullopt;
    const auto at = Numbers(*atText, 2);
    const auto size =
        sizeText ? Numbers(*sizeText, 2) : std::optional<std::vector<float>>({kDefaultWidth, kDefaultHeight});
    // An empty optional can mean an absent option or a malformed one; checking the text beside the
    // parsed value tells them apart, so a bad --slot is refused instead of being taken as no slot.
    if ((slotText && !slot) || (presetText && !preset) || (cameraText && !pose) || !at || !size)
        return kUsage;
    // Written as a negated range test so that a NaN, which fails every comparison, is refused too.
    // The bounds also keep the later casts to int32 in range; a fraction is cut off, so 1300.7
    // becomes 1300.
    if (!((*size)[0] >= 1 && (*size)[0] <= 16384 && (*size)[1] >= 1 && (*size)[1] <= 16384)) return kUsage;
    if (!SceneUmgebung(catalogue) || !PlanLaden(args[0], slot)) return kFailed;

    ViewLayout[1] = {0, 0, static_cast<std::int32_t>((*size)[0]), static_cast<std::int32_t>((*size)[1])};
    // The camera start-up leaves, then the preset's click; or the pose as given, free.
    RoomFormCloseCamera();
    if (preset) {
        CameraPresetApply(*preset);
    } else {
        CameraRestoreFree();
        // The five numbers are X, Y, Z, gier and nick: 100,200,300,45,10 puts the camera at (100,
        // 200, 300) with gier 45 and nick 10.
        CameraPose = T3DObject{{(*pose)[0], (*pose)[1], (*pose)[2]}, 0.0f, (*pose)[3], (*pose)[4]};
    }
    CameraSetup(1);
    const TCursorPos cursor{static_cast<std::int32_t>((*at)[0]), static_cast<std::int32_t>((*at)[1])};
    // PickAtMouse takes no position; it gets the pixel through this hook. The lambda holds its own
    // copy of the cursor, so it stays valid even after this function returns.
    SceneHooks().CalcCursorPos = [cursor] { return cursor; };
    const TPickResult r = PickAtMouse(pointable);

    std::cout << "camera " << N(CameraPose.Coord.x) << ' ' << N(CameraPose.Coord.y) << ' '
              << N(CameraPose.Coord.z) << " gier " << N(CameraPose.gier) << " nick " << N(CameraPose.nick)
              << (CameraFree ? " free" : " fixed") << " view " << CameraViewType << '\n';
    // Hitting nothing is a valid answer, so the exit status is still kOk.
    if (!r.hit) {
        std::cout << "nothing\n";
        return kOk;
    }
    // A hit whose element reference equals the default one belongs to no placed element and is
    // reported as a wall.
    if (r.element == TElement{}) {
        std::cout << "wall";
    } else {
        TMorvelElement* element = GetElementObjectOrNull(r.element);
        // The int casts make the parts of the reference print as numbers, as a byte-sized field
        // would otherwise be streamed as a character.
        std::cout << "element (" << int(r.element.Koje) << ',' << int(r.element.Kette) << ','
                  << int(r.element.Pos) << ',' << int(r.element.Sub) << ',' << int(r.element.SubSub) << ")";
        // The reference may resolve to no object; then the line carries the reference alone,
        // without series and article.
        if (element)
            std::cout << " series " << static_cast<int>(element->Modellreihe) << " article \""
                      << Cp1252ToUtf8(element->SArtikelnummer()) << '"';
    }
    std::cout << " polygon " << r.polygon << " point " << N(r.point.x) << ' ' << N(r.point.y) << ' '
              << N(r.point.z) << " distance " << N(r.distance) << '\n';
    return kOk;
}

}  // namespace kv::scenetool
