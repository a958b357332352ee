// The Database module: shared small enumerations, the program folder, the stored camera views
// and the scene globals with their start values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/checked.h"
#include "base/vector.h"

namespace kv {

class TFile;

// ---- Shared enumerations (one byte in memory and in records) --------------------------------------

// Texture kinds of the GL layer.
enum TTexturestate : std::uint8_t { tx_solid, tx_colorkeyed, tx_alphamap, tx_coloredalpha };

// State of the measuring tool: off, first point set, measuring.
enum TMessModus : std::uint8_t { MM_Aus, MM_Klick1, MM_Mess };

// Kind of a wall object of a room: free slot, window, radiator, door.
enum TThingObjects : std::uint8_t { TTONotSet, TTOFenster, TTOHeizung, TTOTuer };

// A side: left or right.
enum TLiRe : std::uint8_t { LRLinks, LRRechts };

// Enumeration blocks: version byte 1, then the ordinal as Integer. A reader fails on another
// version or an ordinal out of range and then leaves the target unchanged.
bool LoadLiRe(TFile& file, TLiRe& value);
bool SaveLiRe(TFile& file, TLiRe value);
bool LoadThingObjects(TFile& file, TThingObjects& value);
bool SaveThingObjects(TFile& file, TThingObjects value);

// ---- Stored camera views ---------------------------------------------------------------------------

// One stored camera view of a plan.
struct TKameraSave {
    T3DObject Pose;      // the camera pose of the view
    bool IsSet = false;  // whether the view holds a pose

    friend bool operator==(const TKameraSave&, const TKameraSave&) = default;
};

// The three views behind the main window's buttons 1 to 3.
using TKameraSlots = CheckedArray<TKameraSave, 1, 3>;

// One view: Boolean (view set), then the pose as a T3DObject record (27 bytes).
void KameraSaveClear(TKameraSave& view);  // IsSet := false; the pose stays
bool KameraSaveLoad(TFile& file, TKameraSave& view);
bool KameraSaveSave(TFile& file, const TKameraSave& view);

// The three views of KameraSlots, slots 1, 2, 3 in order (81 bytes); both stop at the first
// failure (slots read before it keep their new value).
void KameraSlotsClear();
bool KameraSlotsLoad(TFile& file);
bool KameraSlotsSave(TFile& file);

// ---- Program folder ---------------------------------------------------------------------------------

// The folder of the program file, ending in '/'; empty before DatabaseInit and after DatabaseDone.
extern std::string ProgramFolder;

// Keeps the folder part of a program path (split at the last '/' or '\') and appends '/' when it
// does not end in a separator. A bare file name gives "./".
void SetProgramFolder(std::string_view programPath);

// ---- Scene globals ----------------------------------------------------------------------------------

// One place of the article gallery, in pixels of the 3D view.
struct TAuswahlRect {
    std::int32_t x = 0;  // from the left edge
    std::int32_t y = 0;  // from the bottom edge
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t entry = 0;  // number of the gallery entry the place shows

    friend bool operator==(const TAuswahlRect&, const TAuswahlRect&) = default;
};

// Values of the 3D scene without a fixed meaning at this level; the scene gives them their roles.
// Fields in their declared order, start values after DatabaseInit in brackets.
struct TSceneSettings {
    float SceneValue1 = 0.0f;                   // [0.02]
    float SceneValue2 = 0.0f;                   // [0]
    float SceneValue3 = 0.0f;                   // [0.01]
    bool SceneSwitch1 = false;                  // [false]
    bool SceneSwitch2 = false;                  // [false]
    std::int32_t SceneValue4 = 0;               // [0]
    std::int32_t SceneValue5 = 0;               // [0]
    float SceneValue6 = 0.0f;                   // [0.002]
    std::int32_t SceneValue7 = 0;               // [0]
    bool SceneSwitch3 = false;                  // [false]
    std::array<std::uint8_t, 4> SceneColour{};  // red, green, blue, alpha [230, 230, 255, 255]
    std::array<float, 3> LightResetValues{};    // used by the GL light reset with flag true [0.666, 3, 3]
    std::uint8_t ShadowAlpha = 0;               // alpha of the rectangle that darkens shadowed pixels [20]
    std::array<float, 2> SceneDistances{};      // [2500, 10000]
    std::array<float, 4> FogColour{};           // red, green, blue, alpha of the (never enabled) fog [0]

    friend bool operator==(const TSceneSettings&, const TSceneSettings&) = default;
};

// Camera pose the camera set-up starts from [(1200, 1600, 4000), gier 14, roll and nick 0].
extern T3DObject DefaultCameraPose;
// Current camera pose: presets, mouse orbit and scene drawing [a copy of DefaultCameraPose].
extern T3DObject CameraPose;
// Current camera preset [0].
extern std::int32_t CameraPreset;
// Stored camera views of the current plan [all not set].
extern TKameraSlots KameraSlots;
// All-zero pose the scene drawing passes to draw meshes in place [zero].
extern T3DObject NullObject;
// Point light of vertex shading and shadow volumes; the scene drawing sets it each frame [0, 0, 0].
extern TVector LightPosition;
// Direction of the GL light reset [(-0.7, -0.3, 0.4) normalised].
extern TVector LightDirection;
// Light direction of vertex shading, overwritten per vertex by the mesh drawing [(-0.7, -0.3, 0.4)].
extern TVector VertexLightDirection;
// Further scene values (see TSceneSettings).
extern TSceneSettings SceneSettings;
// The 14 gallery places (1..14) [all zero].
extern CheckedArray<TAuswahlRect, 1, 14> TArticleAuswahlRect;
// Whether key messages go to the main window's key handlers [true].
extern bool MainwinHasKeyboard;

// Module initialisation: sets ProgramFolder from the running executable first, then every scene
// global to its start value, MainwinHasKeyboard last. Also the reset for tests.
void DatabaseInit();
// Module finalisation: clears ProgramFolder.
void DatabaseDone();

}  // namespace kv
