// The room outline of the floor plan: the walls as bars outside the room, corner blocks as frames, and
// every window, radiator and door as a dashed outline with a dashed cross, doors with their swing. Also
// the dashed line and the door swing it is drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "elements/core/mesh2d.h"
#include "storage/room_record.h"

namespace kv {

namespace symbols {

inline constexpr std::int32_t kWandStaerke = 120;  // walls and corner frames
inline constexpr std::int32_t kStrichLaenge = 20;  // a dash of a dashed line
inline constexpr std::int32_t kStrichBreite = 5;
inline constexpr std::int32_t kStrichAbstand = 60;  // from one dash's start to the next
// The longest dashed line drawn: twice the longest room length, more than any edge of a room, its wall
// objects or its sloped ceilings. Only a plan file made by hand holds longer ones, and a line of kilometres
// would take the memory of millions of dashes.
inline constexpr std::int32_t kStrichlinieMaxLaenge = 65536;

// How a door swing of radius r is laid in the frame of wall 1 by the door's hinge side: the leaf first
// along +x or along -y, then, when `dreht`, turned by `winkel` and moved by (r, 0) when `umRadius`.
struct Anschlag {
    bool blattLaengsX = false;
    bool dreht = false;
    bool umRadius = false;
    float winkel = 0.0f;
};
// Hinge sides 0 "Links Innen", 1 "Links Aussen", 2 "Rechts Innen", 3 "Rechts Aussen"; another draws no
// swing.
inline constexpr std::array<Anschlag, 4> kAnschlaege = {{
    {true, true, false, -90.0f},  // hinge at 0, leaf into the room
    {false, false, false, 0.0f},  // hinge at 0, leaf out of the room
    {false, true, true, 180.0f},  // hinge at r, leaf into the room
    {true, true, true, 90.0f},    // hinge at r, leaf out of the room
}};

// How the swing then turns onto its wall: turned by `winkel`, moved by (dxR x r, dyR x r).
struct WandDrehung {
    float dxR = 0.0f, dyR = 0.0f, winkel = 0.0f;
};
// Walls 1..4 (index 0..3); wall 1 stays as it is.
inline constexpr std::array<WandDrehung, 4> kWandDrehungen = {{
    {0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, -90.0f},
    {1.0f, 0.0f, -180.0f},
    {0.0f, 1.0f, -270.0f},
}};

}  // namespace symbols

// A dashed line along x from 0 to the length, dashes 20 x 5 every 60 with the last one ending at the
// length; a length up to 20 gives one dash 0..20. A line longer than 255 dashes raises ERangeError.
void Mesh2DStrichlinie(TMesh2D& symbol, std::int32_t length);
// The same line as pieces of at most 255 dashes each, in the order of its dashes: a line that fits one
// symbol is the one piece Mesh2DStrichlinie gives, a longer one goes on in the next pieces. Any line a room
// can hold is drawn; one longer than kStrichlinieMaxLaenge raises ERangeError.
void Mesh2DStrichlinien(std::vector<TMesh2D>& teile, std::int32_t length);

// A quarter swing of radius r around (0, 0): the arc from (r, 0) counter-clockwise (y down) to (0, -r),
// the open leaf along +x when `blattLaengsX`, else along -y.
void Arc2DDrehtuer(TArc2D& arc, std::int32_t r, bool blattLaengsX);

// The room of a plan slot as a list of symbols in plan millimetres, cleared first: the first holds the
// four walls (1, 3, 4, 2) and then the frames of the used corner blocks; then one symbol per used wall
// object with its cross, its four edges and, for a door, its swing. A wall object whose dashes pass the
// 255 quads of one symbol goes on in the next, so nothing is left out.
void Mesh2DRaum(std::vector<TMesh2D>& symbols, const TRaum& room);

}  // namespace kv
