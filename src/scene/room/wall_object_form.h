// The rules of the wall-object dialogs, without a window: the wall preview (scale, outline and each
// object's picture), new objects with their defaults, the window rule after editing, and the edit
// dialog's fields. The windows only show and forward.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/room_record.h"

namespace kv {

inline constexpr std::int32_t kWandobjektAnzahl = 20;
// The smallest width, depth and height the edit dialog shows, and what a size of 0 or below becomes.
inline constexpr std::int32_t kDingMindestmass = 50;
// A window ends this high above the floor.
inline constexpr std::int32_t kFensterOberkante = 2000;

// The defaults of a new wall object by kind (1 window, 2 radiator, 3 door).
struct TDingVorgabe {
    std::int32_t width, height, depth, floorHeight;
};
inline constexpr std::array<TDingVorgabe, 4> kDingVorgaben = {{
    {0, 0, 0, 0},
    {1000, 1200, 50, 800},  // window
    {1000, 900, 100, 0},    // radiator
    {1000, 2000, 50, 0},    // door
}};

// The sizes of the three template pictures (window, radiator, door), pixels.
struct TBildGroesse {
    int width, height;
};
inline constexpr std::array<TBildGroesse, 4> kDingBildGroessen = {
    {{0, 0}, {128, 128}, {128, 64}, {128, 256}}};

// One object's picture in the preview, in the form's client pixels.
struct TDingBild {
    std::int32_t slot = 0;  // the wall-object slot 1..20 (the picture's Tag)
    TThingObjects kind = TTONotSet;
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    bool gespiegelt = false;  // doors hinged on the left show their picture mirrored
    friend bool operator==(const TDingBild&, const TDingBild&) = default;
};

// The preview of one wall in a bevel of the given size: the scale g, the drawn wall (m, o)-(m + w, o + h)
// and the pictures of the objects on it in slot order. A wall of length or height 0 or below has scale
// 0 and shows its outline only; a wall number outside 1..4 shows nothing (gueltig false).
struct TWandVorschau {
    bool gueltig = false;
    double g = 0.0;
    std::int32_t m = 0, o = 0, w = 0, h = 0;
    std::vector<TDingBild> bilder;
};
TWandVorschau WandVorschau(const TRaum& room, std::int32_t wand, std::int32_t bevelWidth,
                           std::int32_t bevelHeight);

// A new object of the kind (1..3) in the lowest free slot of the room, set to its defaults. When all 20
// are taken the message is shown and 0 returned; else the slot.
std::int32_t WandobjektNew(TRaum& room, TThingObjects kind);
// After its edit dialog: a window ends 2000 above the floor; a width or height of 0 or below becomes 50
// (such an object could never be seen or opened again).
void WandobjektNachEdit(TRaum& room, std::int32_t slot);

// ---- The edit dialog (TForm_Ding) ------------------------------------------------------------------------

// Its six fields in metres (Edit1 side distance, Edit2 back distance, Edit3 width, Edit4 depth, Edit5
// height, Edit6 floor height), the hinge side and whether the hinge group shows (doors only).
struct TDingFelder {
    std::array<std::string, 7> Edit;  // 1..6; 0 unused
    std::int32_t anschlag = 0;
    bool anschlagSichtbar = false;
};
// Showing slot 1..20 (else ERangeError) for wall `wandnr`: the slot's wall := wandnr, its width, depth and
// height raised to 50; the fields.
TDingFelder DingFormShow(TRaum& room, std::int32_t slot, std::int32_t wandnr);
// Closing, however: width, depth and height raised to 50, then every field taken (all before any is
// stored: a typed value that does not fit raises ERangeError and changes nothing). A field still showing
// what it showed keeps the slot's value to the millimetre; another is read from its text. For an object that
// is not deleted, a value beyond kRaumMassGrenze is refused as the room form refuses it: its field set to the
// limit, "Ungültige Eingabe", nothing stored, false (the dialog stays).
bool DingFormClose(TRaum& room, std::int32_t slot, TDingFelder& felder);
// "Delete object": the slot is free (the close still writes the fields into it).
void DingLoeschen(TRaum& room, std::int32_t slot);

}  // namespace kv
