// Whether a placed element fits its room in height: under the ceiling, under the sloped ceilings of the
// walls and beside the corner cut-outs, adapting the element where allowed; and the fit rule of the Olvena
// accessories. Nothing here shows anything: the answer is a Boolean and bits in an error set.
#pragma once

#include <array>
#include <cstdint>

#include "base/vector.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "storage/element_ref.h"
#include "storage/room_record.h"

namespace kv {

// The angle cut-out choice of the series panel: true lets an element that reaches into a corner cut-out
// ask for its own cut-out; false leaves it none, so that it stands beyond the room's walls there. False at
// start.
extern bool WAZulassen;
// Back to the start value.
void RoomFitReset();

// The sloped ceiling of one wall: its height over a floor point is Knie + Steigung * the point's distance
// from the wall, the distance being Abstand0 + AbstandX * x + AbstandZ * z; Winkel is the yaw of an
// element with its back to the wall.
struct TWandSchraege {
    float Knie = 0.0f;      // height at the wall, mm
    float Steigung = 0.0f;  // rise per mm into the room: (HEIGHT - knee height) / slope length
    float Winkel = 0.0f;    // 0, -90, 180, 90 for walls 1..4
    float Abstand0 = 0.0f;
    float AbstandX = 0.0f;
    float AbstandZ = 0.0f;
};

// The slope of wall 1..4 of the room (else ERangeError), whether used or not. A slope length of 0 gives
// no number; callers ask SchraegeWirksam first.
TWandSchraege WandSchraege(const TRaum& room, std::int32_t wand);
// The ceiling height of the slope over (x, z).
float SchraegeHoehe(const TWandSchraege& schraege, float x, float z);

// The room fit hands ceiling heights and the room height to the pieces, which take them as whole
// millimetres (checked): within the Integer range a bevel is worked out or refused with a message. The
// steepest slope the room form makes (a knee 32.76 m below a room 32.76 m high, 1 mm long, over a floor
// 32.76 m deep) stays within it, so every room the form makes opens again.
inline constexpr double kRaumPassungHoeheGrenze = 2147483647.0;
// Whether the room fit can reckon with the room: its height and, over the whole of its floor, the plane
// of every sloped ceiling that gives one (SchraegeWirksam, whether it comes down or not) lie within
// kRaumPassungHoeheGrenze either way. A room from a damaged file can hold values beyond it, which no room
// form makes.
bool RaumPassungRechenbar(const TRaum& room);

// Whether the four points reach into the rectangle by some area: false when all of them lie beyond one
// side of it or on that side (all x at most xMin, all at least xMax, all z at most zMin or all at least
// zMax), and for a rectangle of no area; true otherwise.
bool QuadOverlapsRect(const TVector& p1, const TVector& p2, const TVector& p3, const TVector& p4, float xMin,
                      float xMax, float zMin, float zMax);

// True when the first four points of the footprint reach into a used corner cut-out of the room of the
// reference's plan slot (QuadOverlapsRect: touching it is not reaching into it).
bool RaumEckeBetroffen(const TElement& ref, const TFootprint& footprint);

// With WAZulassen the element's own corner cut-out decides (and may add its errors). Without, the element
// stands in the cut-out's block: false with TKFRaummasse, as beyond the room's walls.
bool WinkelausschnittPruefen(TMorvelElement& element, TKettenFehlerSet& errors);

// The walls beside the used corner cut-outs that elements of the chain reach into while WAZulassen is
// false (elements that take part in the fit, partition walls aside), in the order of the wall distances:
// D (left), B (right), A (back), C (front). A cut-out stands beside the wall of each direction it lies
// nearer to, so a cut-out in a room corner beside the two walls of that corner.
std::array<bool, 4> KetteEckWaende(const TKette& kette);

// Whether the element at `ref` fits its room with the footprint given (its box, possibly moved). An empty
// reference, an element that takes no part in the fit, or one of the room's partition walls (which stand
// as the room form puts them) fits. Otherwise its earlier special sizes are reset, an element taller than
// the room is cut to the room height (it does not fit when it cannot be), and under every sloped ceiling
// that comes down (SchraegeSenkt) the element is bevelled at the back or a side by its yaw to the wall; one
// that comes down to the floor or below over the footprint (rounded to the millimetre) leaves no
// height there, and the element does not fit, with TKFRaummasse. With `anpassen` false any footprint point
// under such a slope, or any reach into a corner cut-out, makes it not fit. The chain errors that arise are
// added to `errors`.
bool ElementPasstInRaum(const TElement& ref, const TFootprint& footprint, bool anpassen,
                        TKettenFehlerSet& errors);

// Whether accessory master row `zubehoer` (1..13000) fits Olvena article row `artikel` (1..100): only Olvena
// accessories of kinds 121 to 128 fit, each by the article's kind, colour and sizes. A row the loaded
// tables do not hold is an ERangeError.
bool OlvenaZubehoerPasstZuArtikel(std::int32_t artikel, std::int32_t zubehoer);

}  // namespace kv
