// The Database module: shared enumerations with their blocks, camera views, program folder, scene globals.
#include "storage/database.h"

#include <filesystem>
#include <system_error>

#include "base/tfile.h"

namespace kv {

// Holds the globals for camera, light and scene and gives them their start values, and moves two
// small enumerations and the camera views to and from files. The file functions return false at
// the first failure, and a loader of a single value assigns its target only after everything was
// read. DatabaseInit has to run before the globals are used; MainwinHasKeyboard, for one, is false
// until then.
std::string ProgramFolder;

T3DObject DefaultCameraPose;
T3DObject CameraPose;
std::int32_t CameraPreset = 0;
TKameraSlots KameraSlots;
T3DObject NullObject;
TVector LightPosition;
TVector LightDirection;
TVector VertexLightDirection;
TSceneSettings SceneSettings;
CheckedArray<TAuswahlRect, 1, 14> TArticleAuswahlRect;
bool MainwinHasKeyboard = false;

namespace {

constexpr std::uint8_t kLiReVersion = 1;
constexpr std::uint8_t kThingObjectsVersion = 1;

}  // namespace

// ---- Enumeration blocks ------------------------------------------------------------------------------

bool LoadLiRe(TFile& file, TLiRe& value) {
    std::int32_t ordinal = 0;
    // LRRechts is the highest ordinal accepted, so the cast below yields a named side. A value
    // added to the enumeration after it needs this bound raised.
    if (!file.LoadEnumBlock(kLiReVersion, LRRechts, ordinal)) return false;
    value = static_cast<TLiRe>(ordinal);
    return true;
}

bool SaveLiRe(TFile& file, TLiRe value) {
    return file.SaveEnumBlock(kLiReVersion, value);
}

bool LoadThingObjects(TFile& file, TThingObjects& value) {
    std::int32_t ordinal = 0;
    if (!file.LoadEnumBlock(kThingObjectsVersion, TTOTuer, ordinal)) return false;
    value = static_cast<TThingObjects>(ordinal);
    return true;
}

bool SaveThingObjects(TFile& file, TThingObjects value) {
    return file.SaveEnumBlock(kThingObjectsVersion, value);
}

// ---- Camera views ---------------------------------------------------------------------------------

void KameraSaveClear(TKameraSave& view) {
    view.IsSet = false;
}

bool KameraSaveLoad(TFile& file, TKameraSave& view) {
    // Read into a copy: if the pose failed after the flag was read, the view would otherwise pair
    // a new flag with its old pose.
    TKameraSave read = view;
    if (!file.GetBool(read.IsSet) || !Load3DObject(file, read.Pose)) return false;
    view = read;
    return true;
}

bool KameraSaveSave(TFile& file, const TKameraSave& view) {
    return file.PutBool(view.IsSet) && Save3DObject(file, view.Pose);
}

void KameraSlotsClear() {
    for (TKameraSave& view : KameraSlots) KameraSaveClear(view);
}

bool KameraSlotsLoad(TFile& file) {
    for (long slot = TKameraSlots::Low; slot <= TKameraSlots::High; ++slot)
        if (!KameraSaveLoad(file, KameraSlots[slot])) return false;
    return true;
}

bool KameraSlotsSave(TFile& file) {
    for (long slot = TKameraSlots::Low; slot <= TKameraSlots::High; ++slot)
        if (!KameraSaveSave(file, KameraSlots[slot])) return false;
    return true;
}

// ---- Program folder -------------------------------------------------------------------------------

void SetProgramFolder(std::string_view programPath) {
    const auto cut = programPath.find_last_of("/\\");
    // A bare file name lies in the current folder.
    if (cut == std::string_view::npos) {
        ProgramFolder = "./";
        return;
    }
    // The + 1 keeps the separator: "/opt/kv/prog" is cut at index 7 and gives "/opt/kv/".
    ProgramFolder.assign(programPath.substr(0, cut + 1));
}

// ---- Module initialisation ------------------------------------------------------------------------

void DatabaseInit() {
    std::error_code error;
    // With the error code the call reports failure without throwing. The path is then passed on as
    // empty, which makes the folder "./".
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    SetProgramFolder(error ? std::string() : exe.string());

    DefaultCameraPose = T3DObject{};
    DefaultCameraPose.Coord = MakeVector(1200.0f, 1600.0f, 4000.0f);
    DefaultCameraPose.gier = 14.0f;
    // Copies the default pose, so it has to follow the three lines that set it.
    CameraPose = DefaultCameraPose;
    CameraPreset = 0;
    KameraSlots.Fill(TKameraSave{});
    Clear3DObject(NullObject);
    VectorClear(LightPosition);
    // The vector has length 0.86, so this stores about (-0.81, -0.35, 0.47), while
    // VertexLightDirection below keeps the raw numbers.
    VectorNormalize(MakeVector(-0.7f, -0.3f, 0.4f), LightDirection);
    VertexLightDirection = MakeVector(-0.7f, -0.3f, 0.4f);

    // Resets the whole struct first, so that on a repeated call the fields not named below, such
    // as the switches and FogColour, also return to their defaults.
    SceneSettings = TSceneSettings{};
    SceneSettings.SceneValue1 = 0.02f;
    SceneSettings.SceneValue2 = 0.0f;
    SceneSettings.SceneValue3 = 0.01f;
    SceneSettings.SceneValue6 = 0.002f;
    SceneSettings.SceneColour = {230, 230, 255, 255};
    SceneSettings.LightResetValues = {0.666f, 3.0f, 3.0f};
    SceneSettings.ShadowAlpha = 20;
    SceneSettings.SceneDistances = {2500.0f, 10000.0f};

    TArticleAuswahlRect.Fill(TAuswahlRect{});

    MainwinHasKeyboard = true;
}

void DatabaseDone() {
    // The scene globals keep their last values here; only the next DatabaseInit resets them.
    ProgramFolder.clear();
}

}  // namespace kv
