// The services of higher layers that the scene layer calls. The layer that offers one installs it
// at start-up; until then the least stand-in below answers.
#pragma once

#include <cstdint>
#include <functional>

#include "base/vector.h"
#include "mesh/core/mesh_data.h"
#include "storage/database.h"

namespace kv {

// A mouse position in the 3D view, device pixels, y from the top.
struct TCursorPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One entry of the main window's article gallery as its 3D preview reads it.
struct TGalleryEntry {
    std::int32_t series = 0;           // the entry's series code
    std::int32_t index = 0;            // its article row
    std::int32_t optionWidth = 0;      // the first Integer of its option block (a width)
    const TMeshData2* mesh = nullptr;  // the preview mesh; null draws nothing
    std::uint64_t stamp = 0;           // the mesh's stamp (mesh/core/mesh_data.h)
};

// The measuring line of the main window: its mode and its two points.
struct TMeasuringLine {
    TMessModus mode = MM_Aus;
    TVector point1, point2;  // MessCoord of MessPunkt1 and MessPunkt2
};

struct SceneHookTable {
    // Sets the stand-ins of the camera's hooks, which call the camera above this table
    // (services/scene_hook_stand_ins.cpp); the others are given below.
    SceneHookTable();

    // The main window draws a new frame at the next tick of its render timer. The stand-in has no
    // window to draw.
    std::function<void()> DoRenderNextFrame = [] {};
    // The mouse position in the 3D view. Stand-in: the middle of the main view.
    std::function<TCursorPos()> CalcCursorPos;
    // The main window's camera buttons "1,60m" and 3 and its camera memory buttons 1..3. Stand-ins: what
    // the buttons do to the camera, without a window to show it.
    std::function<void()> r_160Click;
    std::function<void()> rc3Click;
    std::function<void(std::int32_t n)> KamerasaveButtonClick;
    // The gallery as the previews read it: shown at all, its scroll position (from 1), its entry count
    // and entry k (1..count). Stand-in: hidden and empty.
    std::function<bool()> GalleryVisible = [] { return false; };
    std::function<std::int32_t()> GalleryScrollPosition = [] { return 1; };
    std::function<std::int32_t()> GalleryCount = [] { return 0; };
    std::function<TGalleryEntry(std::int32_t k)> GalleryEntry = [](std::int32_t) { return TGalleryEntry{}; };
    // The series code chosen in the series panel. Stand-in: 0.
    std::function<std::int32_t()> PanelSeries = [] { return 0; };
    // The measuring line. Stand-in: off.
    std::function<TMeasuringLine()> MeasuringLine = [] { return TMeasuringLine{}; };
    // Whether the sloped ceiling is drawn see-through. Stand-in: false.
    std::function<bool()> DachschraegeTransparent = [] { return false; };
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   ui/mainwin/main_window.cpp: CalcCursorPos, DachschraegeTransparent, DoRenderNextFrame,
//       KamerasaveButtonClick, r_160Click, rc3Click
//   ui/panels/series_controller.cpp: GalleryCount, GalleryEntry, GalleryScrollPosition, GalleryVisible,
//       PanelSeries
// (end of the installs)

// The hooks in force.
SceneHookTable& SceneHooks();
// Puts every hook back to its stand-in.
void ResetSceneHooks();

}  // namespace kv
