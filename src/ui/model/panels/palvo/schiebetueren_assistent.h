// The sliding-door assistant without its windows: the wall choice (modal), the dimensions step (shown
// without waiting) and the placement step (modal) as one small state machine with Back and Cancel; the rail
// code, the pose of the rail by wall as data, the placement with its undo snapshot and line check, and the
// end panels measured along rays through a picker that the caller passes in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/vector.h"
#include "storage/element_ref.h"

namespace kv {

// Which window of the assistant is open.
enum class TAssistentSchritt : std::uint8_t { Aus, Wandwahl, Abmessungen, Platzierung };

// The rows of the assistant's text table (its three windows, its messages and the Palvo panel's question).
enum TSchiebetuerenText : std::int32_t {
    ST_Caption = 0,
    ST_Erklaerung = 1,
    ST_Abbrechen = 2,
    ST_Zurueck = 3,
    ST_Bitte = 4,
    ST_Mehr1 = 5,
    ST_Mehr2 = 6,
    ST_ErstesLabel = 7,    // H1 .. B3 in rows 7 .. 12
    ST_ErsteSchiene = 13,  // the rail lengths in rows 13 .. 15
    ST_Fertig = 16,
    ST_Links = 17,
    ST_Rechts = 18,
    ST_Wand = 19,
    ST_WangeL = 20,
    ST_WangeR = 21,
    ST_Warnung = 22,
    ST_ZuHoch = 23,
    ST_NurEineSchiene = 24,
    ST_KeinPlatz = 25,
    ST_ZuLang = 26,
    ST_KeineSchiene = 27,
    ST_KeineWand = 28,
};
// One row in the program's language.
std::string SchiebetuerenText(TSchiebetuerenText row);

// The answer of one measuring ray: what it hit first (an element, or a wall with the element empty).
struct TAssistentTreffer {
    bool hit = false;
    TElement element;  // empty for a wall
    TVector point;     // the point hit
};
// A ray from origin in direction (not normalised), against every element whether pointable or not and,
// when none is hit, the room's walls.
using TAssistentPicker = std::function<TAssistentTreffer(const TVector& origin, const TVector& direction)>;

// The pose of the rail along a wall of a room W wide (x) and D deep (z), lx/rx the distances of its start
// and end from the side walls, hz its distance from the wall; and the footprint corners (1..4: min x min z,
// max x min z, max x max z, min x max z) whose front edge ends at the rail's left end.
struct TSchieneAnWand {
    float x = 0.0f, z = 0.0f, gier = 0.0f;
    std::int32_t laenge = 0;
};
TSchieneAnWand SchieneAnWand(std::int32_t wand, std::int32_t W, std::int32_t D, std::int32_t lx,
                             std::int32_t rx, std::int32_t hz);
// The two footprint corners of a rail end: A at the end, B at the other end of the same (front) edge.
struct TWangenEcken {
    std::int32_t a = 0, b = 0;
};
TWangenEcken WangenEcken(std::int32_t wand, bool rechts);

// The rail code of the lane choice (0 none, 1..3): 0, 107, 108, 109.
std::int32_t SchienenCode(std::int32_t spuren);

// The picture of the dimensions step for a wall and the wall of the last sloped-ceiling click (0 none):
// 1 without a sloped neighbour, 2 with the slope on the next wall, 3 on the previous wall.
std::int32_t AbmessungenBild(std::int32_t wand, std::int32_t pos);
inline std::int32_t NextWall(std::int32_t wand) {
    return wand % 4 + 1;
}
inline std::int32_t LastWall(std::int32_t wand) {
    return (wand + 2) % 4 + 1;
}

// The dimensions step's six fields (edit_rh1..3, edit_rb1..3) and what OK confirmed of them.
inline constexpr std::size_t kAbmessungenFelder = 6;
struct TAbmessungenBestaetigt {
    bool ST = false;                                      // OK was pressed once (nothing sets it back)
    std::array<std::string, kAbmessungenFelder> masse{};  // RH_1, RH_2, RH_3, RB_1, RB_2, RB_3
};

class TSchiebetuerenAssistent {
public:
    TAssistentSchritt schritt = TAssistentSchritt::Aus;

    // ---- Wall choice (TFormSchiebetuerenWandwahl) ----
    std::int32_t WandwahlResult = 0;  // its FormResult
    // FormResult 0; a room higher than 2600 mm warns (the window is shown all the same).
    void Wandwahl_FormShow();
    // A wall button (1..4) or Cancel (0): the dimensions step for a wall, its picture by `pos` (the wall of
    // the last sloped-ceiling click in the room form, 0 none); the wall choice closes.
    void WandwahlErgebnis(std::int32_t wand, std::int32_t pos);

    // ---- Dimensions step (TFormSchiebetuerenAbmessungen) ----
    std::int32_t FormResult = 0, nextwall = 0, lastwall = 0;
    std::int32_t bild = 1;  // Image1..Image3
    std::array<std::string, kAbmessungenFelder> felder{"0000", "0000", "0000", "0000", "0000", "0000"};
    std::int32_t spuren = 0;  // RB_Schiene1..3 chosen; 0 none
    TAbmessungenBestaetigt bestaetigt;
    // The picture for the wall and the last sloped-ceiling wall `pos`, then the step shown without waiting.
    void showme(std::int32_t wand, std::int32_t pos);
    void Abmessungen_BnOKClick();
    void Abmessungen_BnCancelClick();
    void Abmessungen_BnBackClick();

    // ---- Placement step (TFormSchiebetuerenAssistent) ----
    std::int32_t Wandnr = 0;
    std::int32_t lx = 0, rx = 0, hz = 1000;  // mm, kept from run to run
    TElement Schienenteil;                   // the rail of the last OK
    std::string Edit1, Edit2, Edit3;         // lx, rx, hz in metres
    bool wangeLinks = false, wangeRechts = false;
    bool wangeLinksEnabled = true, wangeRechtsEnabled = true;
    void ShowExt(std::int32_t wand);
    void Platzierung_FormShow();
    // The end-panel boxes are offered only beside a gap (a side distance other than 0).
    void SchieneFelderAktualisieren();
    void Bn_BackClick();
    void BnCancelClick();
    // Places the rail and its end panels; true when the line check passed and the step closed. A failed
    // check, and an error raised on the way (which then goes on), leave the plan and the undo ring as
    // they were before.
    bool BnOKClick(const TAssistentPicker& picker);
    // The rail's meshes and its chain's positions.
    void ResizeObject();
    // One end panel at the left (false) or right end of the rail, measured from A away from B: beside the
    // end toward the side wall, then from the panel's front edge to the wall behind. The rays meet the faces
    // of the room's corner cut-outs as walls, and a wall under a sloped ceiling up to the ceiling; each face
    // only from the room's side. A failure goes back with the rail through the snapshot BnOKClick took.
    void WangeAnlegen(bool rechts, const TVector& A, const TVector& B, const TAssistentPicker& picker);
};

// The assistant of the main window (its fields live as long as the program).
TSchiebetuerenAssistent& SchiebetuerenAssistent();

}  // namespace kv
