// The rules of the room form and of its sloped-ceiling dialog, without a window: lengths as metre texts,
// the seven floor-plan presets, applying the fields to the current room, the snapshot that Cancel puts
// back, a further plan slot, the picture choice and the close sequence. The windows only show and forward.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/checked.h"
#include "planning/file/plan_file.h"
#include "storage/room_record.h"

namespace kv {

// ---- Lengths in metres ----------------------------------------------------------------------------------

// The millimetre length as metres with two decimals and a point (2450 -> "2.45").
std::string MeterText(std::int32_t mm);
// The millimetres of a typed metre text ("," or "." as the point; not a number counts as 0), rounded
// to the nearest millimetre, halves to even. A value that does not fit 32 bits raises ERangeError.
std::int32_t MeterWert(std::string_view text);

// A length field taken: the millimetres it stands for, and whether they were typed. A field whose text is
// still the metre text of the value it showed keeps that value (the field shows whole centimetres of a
// length held to the millimetre); another text is typed and read (ERangeError when it does not fit).
// A value beyond kRaumMassGrenze is kept only `ohneGrenze` (a released partition wall's distance): else
// its untouched text is read too, so that an OK brings it within the limit instead of refusing it
// again and again.
struct TFeldwert {
    std::int32_t mm = 0;
    bool getippt = false;
};
TFeldwert Feldwert(const std::string& text, std::int32_t gehalten, bool ohneGrenze = false);

// The longest length, either way, that the room form and its dialogs take for a room's size, corner,
// partition-wall distance, slope or wall object, mm. The partition walls stand in the chains as elements
// whose sizes are 16-bit row fields, and a metre field shows whole centimetres: every room within it is
// drawn, saved and reopened as typed. Further out its walls vanish, its partition walls come out the
// wrong size, or its plan file cannot be opened again.
inline constexpr std::int32_t kRaumMassGrenze = 32760;
// Whether the typed length lies within +-kRaumMassGrenze; one beyond sets its field to the limit it passed.
bool RaumMassPruefen(std::int32_t mm, std::string& feld);
// "Ungültige Eingabe", as the number entries show it.
void RaumMassUngueltig();

// ---- Floor-plan presets ------------------------------------------------------------------------------

inline constexpr std::int32_t kRaumPresetAnzahl = 7;

// One preset: the corner that E1 (width) and E2 (depth) feed, and the corner that E3 (depth) and E4
// (width) feed; 0 where the preset has none. A field pair is enabled exactly when it feeds a corner.
struct TRaumPreset {
    std::int32_t eckeE12;
    std::int32_t eckeE34;
};
inline constexpr std::array<TRaumPreset, kRaumPresetAnzahl + 1> kRaumPresets = {{
    {0, 0},  // no preset
    {0, 0},  // 1 the plain rectangle
    {1, 0},  // 2 cut-out at corner 1
    {0, 2},  // 3 cut-out at corner 2
    {1, 2},  // 4 cut-outs at corners 1 and 2
    {4, 0},  // 5 cut-out at corner 4
    {0, 3},  // 6 cut-out at corner 3
    {4, 3},  // 7 cut-outs at corners 4 and 3
}};
// The preset's row; the empty row for a value outside 1..7.
TRaumPreset RaumPreset(std::int32_t schema);

// ---- The room form -------------------------------------------------------------------------------------

// The controls of the room form as texts and states; fields and boxes are numbered as the room's records.
struct TRoomFormFelder {
    std::string EditBreite, EditTiefe, EditHoehe;
    CheckedArray<std::string, 1, 4> EditE;       // EditE1..EditE4
    CheckedArray<bool, 1, 4> CBDach{};           // CBDachA..CBDachD
    CheckedArray<bool, 1, 2> SpeedButtonWall{};  // SpeedButtonWallV, SpeedButtonWallH
    // EditVA..EditVD and EditHA..EditHD: [partition wall][distance to A..D]
    CheckedArray<CheckedArray<std::string, 1, 4>, 1, 2> EditWand;
};

// What the form keeps between showings: the layout mode (1 the plain rectangle, 2 the seven presets) and
// the preset whose button is down (0 none), which decides the enabled corner fields.
struct TRoomFormZustand {
    std::int32_t Modus = 1;
    std::int32_t Preset = 0;
};

// The rooms of the three plan slots, the current slot and the number in use, as the form found them.
// Nothing creates or frees an element while the form is open, so the rooms' partition-wall references
// stay valid when they are put back.
struct TRoomFormSnapshot {
    CheckedArray<TRaum, 1, 3> Raeume;
    std::uint8_t Aktuell = 1;
    std::uint8_t Anzahl = 1;
};

// The room form's rules over the plan record (the current plan slot's room).
class TRoomForm {
public:
    // Fills the fields from the current room, sets the preset and mode, takes the keyboard from the main
    // window and keeps the snapshot and the whole plan as it stands.
    TRoomFormFelder FormShow();
    // Takes every length field first (ERangeError, and nothing changes, when a typed one does not fit): a
    // field still showing what the form showed keeps the room's value to the millimetre, any other is read
    // from its text. A corner field keeps its value only while it feeds the corner it was shown for (or
    // that the last apply wrote); after another preset it is read. Then checks the sizes, the corner fields
    // of the preset and the distances of both partition walls, standing or not (the room keeps them all),
    // against kRaumMassGrenze, the sizes for above 0, and typed corners and distances for 0 or above. A
    // size or corner beyond the limit is set to the limit it passed (a corner field left so counts as
    // untouched at the next OK); a size of 0 or below, a corner typed below 0 and a distance beyond the
    // limit or typed below 0 is set back to what the field held; a released wall's distance that was not
    // typed passes, and so does a corner or distance below 0 that the room brought. Any of these:
    // "Ungültige Eingabe" is shown, nothing changes and false is returned.
    // Then a standing partition wall that its distances leave no length or thickness is refused with a
    // message naming it (V or H), nothing changed, false. Else sets the room's sizes, corners by its preset
    // and partition-wall distances; the fields then stand for that room.
    bool RoomFormUebernehmen(TRoomFormFelder& felder);
    // Closing: with ok the fields are applied (a range error or a refused length or wall leaves everything
    // as it was and the form open: false), every room in use rebuilt and the options written; otherwise the
    // snapshot is put back. Then the keyboard goes back to the main window and the camera steps run.
    // Whatever raises after the fields were taken (a room build, the camera's) puts the whole plan back as
    // the form found it, chains and marks included, closes the form and goes on to the caller.
    bool FormClose(bool ok, TRoomFormFelder& felder);

    // A preset button 1..7: its button down, the room's preset set at once.
    void SpeedButtonPClick(std::int32_t preset);
    // Other floor plans: the seven presets are shown.
    void Button_MoreRoomsClick() { zustand_.Modus = 2; }
    // A sloped-ceiling box of wall 1..4 now `ticked`. A ticked box asks the sloped-ceiling dialog
    // (`showDach` shows it for the wall and answers its modal result) and stays ticked only on 1. The
    // wall's slope follows the box; the wall goes to the sliding-door assistant. The box's new state.
    bool CBDachClickAll(std::int32_t wand, bool ticked, const std::function<int()>& showDach);
    // The partition-wall buttons: the room's two flags follow their down states.
    void SpeedButtonWallClick(bool downV, bool downH);
    // Another plan slot whose room starts as a copy of this one (the fields applied first; a refused length
    // or wall adds none). The fourth is refused with the message. True when a slot was added.
    bool Button_NEWKOJEClick(TRoomFormFelder& felder);
    // The wall (true) or floor picture: the open dialog in the room picture folder; a chosen picture that
    // loads becomes the room's, and the options are written at once. True when the room's picture changed.
    bool BildWahl(bool wand);

    const TRoomFormZustand& Zustand() const { return zustand_; }
    // Whether the form holds a snapshot (between FormShow and FormClose).
    bool Offen() const { return snapshot_.has_value(); }

private:
    // The plan as the form found it, in place of a plan that failed half-way.
    void PlanZurueck();
    // The room records, the slot shown and the slots in use as the form found them (its Cancel).
    void RaeumeZurueck();

    TRoomFormZustand zustand_;
    // The preset whose corners E1..E4 showed, and their texts then (at the showing, or as the last apply
    // took them).
    std::int32_t eckenPreset_ = 0;
    CheckedArray<std::string, 1, 4> eckenText_;
    // The limit's text a refused OK set into a corner field beyond it (empty for none): left as it is, the
    // next OK takes the limit as a value the room brought, not as one typed below 0.
    CheckedArray<std::string, 1, 4> eckenGrenzText_;
    std::optional<TRoomFormSnapshot> snapshot_;
    std::optional<TPlanStand> planStand_;
};

// The current plan slot's room.
TRaum& AktuellerRaum();

// The wall whose dimensions the sliding-door assistant asks for (its `pos`); the room form's sloped-
// ceiling boxes set it. 0 until the first click.
extern std::int32_t SchiebetuerenAbmessungenPos;

// ---- The sloped-ceiling dialog ----------------------------------------------------------------------------

// Its fields and layout by wall: walls 1 and 2 show Image2 with the knee-height caption right-aligned,
// walls 3 and 4 Image1 with it left-aligned.
struct TDachFormFelder {
    std::string Edit1;      // knee height, metres
    std::string Edit2;      // slope length, metres
    std::int32_t bild = 2;  // 1 Image1, 2 Image2
    std::int32_t label1Left = 134;
    bool label1Rechts = true;  // right-aligned
    std::int32_t edit1Left = 252;
    std::int32_t label6Left = 299;
};
// The fields of wall `pos` (1..4, else ERangeError) of the current room.
TDachFormFelder DachFormShow(std::int32_t pos);
// Writes both fields into wall `pos` of the current room, however the dialog closes: a field still showing
// what it showed keeps the wall's value to the millimetre, another is read from its text. Both are taken
// first, so a typed value that does not fit (ERangeError) changes neither, and one beyond kRaumMassGrenze
// is refused as the room form refuses it (false, the dialog stays); so is a knee height typed below 0, its
// field showing again what it held. A knee below 0 the wall brought and the field only showed stays.
bool DachFormClose(std::int32_t pos, TDachFormFelder& felder);

// The camera the room form leaves when it closes: the keyboard back to the main window, the free
// camera at eye height in the middle of the front wall looking into the room (yaw 0), that view in
// every empty memory with memory 1 active, and the plan-slot buttons shown anew.
void RoomFormCloseCamera();

}  // namespace kv
