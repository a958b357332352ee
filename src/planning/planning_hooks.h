// The services of higher layers that the planning layer calls: the main window's number entry, its
// decision dialog, its undo and take-back, its Undo and Redo buttons, its alignment buttons, its redraw
// request and wall-distance display, and the camera's heading. The main window installs them at start-up;
// until then the least stand-in below answers, so placing and recalculating work without any window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kv {

struct TRaum;

// What the number entry shows: window caption, the question, a second explanatory line and the preset.
struct EdNumberFrage {
    std::string caption;
    std::string frage;
    std::string zweiteZeile;
    std::int32_t vorgabe = 0;
};

// The fixed questions of the decision dialog.
enum class TEntscheidungsTyp : std::uint8_t {
    TETZentaKranzNichtMoeglich,
    TETZentaKranzNichtMoeglich2,
    TETKranzblendeFuerSchrankwand,
};

struct PlanningHookTable {
    // Sets the stand-ins of the undo hooks, which call the undo ring above this table
    // (wiring/planning_stand_ins.cpp); the others are given below.
    PlanningHookTable();

    // The number entry: the typed number, or nothing after Cancel. Stand-in: Cancel.
    std::function<std::optional<std::int32_t>(const EdNumberFrage& frage)> TForm_EdNumber =
        [](const EdNumberFrage&) { return std::optional<std::int32_t>(); };
    // The decision dialog: 1 for the left button, 2 for the right one. Stand-in: 0, neither.
    std::function<std::int32_t(TEntscheidungsTyp typ)> TEntscheidungsDialog = [](TEntscheidungsTyp) {
        return 0;
    };
    // Undoes the last recorded action and refreshes the views. Stand-in: the undo ring's undo alone.
    std::function<void()> Button_UndoClick;
    // The main window takes back a change it has just made and found impossible (an illegal placement, a
    // colliding rotation, a delete that deleted nothing, a cornice the user gives up the placement for),
    // and refreshes the views; true when the plan went back. Stand-in: the undo ring's take-back alone.
    std::function<bool()> TakeBackLastAction;
    // Enables or disables the main window's Undo and Redo buttons.
    std::function<void(bool enabled)> Button_Undo_Enabled = [](bool) {};
    std::function<void(bool enabled)> Button_Redo_Enabled = [](bool) {};
    // Enables or disables the alignment buttons.
    std::function<void(bool enabled)> Group_Align_Enabled = [](bool) {};
    // Draws a new frame at the next tick of the render timer.
    std::function<void()> DoRenderNextFrame = [] {};
    // Shows the wall distances of the chain of the first marked element.
    std::function<void()> UpdateRestMassAnzeige = [] {};
    // The heading (gier) of the camera the scene is drawn from, degrees. Stand-in: 0.
    std::function<float()> CameraGier = [] { return 0.0f; };
    // Builds the room meshes of plan slot 1..3 (walls, floor, ceiling and the chains of the planner's own
    // walls). Stand-in: nothing.
    std::function<void(std::int32_t koje)> BuildRoomMeshes = [](std::int32_t) {};
    // Builds what the floor plan, its printed sketch and its picture reckon from the room alone (outline,
    // wall objects, dimension rows, sloped ceilings, the page fit), drawing nothing; raises what they raise.
    // A load refuses a room it raises for. Stand-in: nothing.
    std::function<void(const TRaum& raum)> GrundrissRaumBauen = [](const TRaum&) {};
    // Checks every element's accessories against the catalogue after a load. Stand-in: nothing.
    std::function<void()> ValidateAllZubehoer = [] {};
    // Shows the plan's name in the main window's caption.
    std::function<void()> RefreshCaption = [] {};
    // Shows the plan-slot buttons for the number of slots in use.
    std::function<void(std::int32_t anzahl)> UpdateKojenButtons = [](std::int32_t) {};
};

// Installed at start-up, by file (hook_installs_check.cmake keeps this list true):
//   app/program_main.cpp: TEntscheidungsDialog, TForm_EdNumber
//   app/subsystems.cpp: GrundrissRaumBauen, ValidateAllZubehoer
//   scene/services/scene_services.cpp: BuildRoomMeshes, CameraGier
//   ui/mainwin/main_window.cpp: Button_Redo_Enabled, Button_UndoClick, Button_Undo_Enabled,
//       DoRenderNextFrame, Group_Align_Enabled, RefreshCaption, TakeBackLastAction, UpdateKojenButtons,
//       UpdateRestMassAnzeige
// (end of the installs)

// The hooks in force.
PlanningHookTable& PlanningHooks();
// Puts every hook back to its stand-in.
void ResetPlanningHooks();

}  // namespace kv
