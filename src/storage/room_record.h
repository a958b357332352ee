// The room record of a plan slot and of the options' default room, with its wall objects, its
// defaults and its stored block. The plan slot holds the room's meshes beside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/checked.h"
#include "base/vector.h"
#include "storage/database.h"
#include "storage/element_ref.h"

namespace kv {

// A cut-out of the room rectangle at a corner (corners 1..4, E1..E4 in the room form).
struct TRaumEcke {
    bool used = false;       // the cut-out exists
    std::int32_t width = 0;  // its size along x
    std::int32_t depth = 0;  // its size along z
    std::int32_t x = 0;      // its x position
    std::int32_t z = 0;      // its z position
    friend bool operator==(const TRaumEcke&, const TRaumEcke&) = default;
};

// A free-standing inner wall, shown as an element of the planner's own series in a chain.
struct TTrennwand {
    bool present = false;        // the partition wall exists
    std::int32_t distanceA = 0;  // distances to walls A, B, C and D
    std::int32_t distanceB = 0;
    std::int32_t distanceC = 0;
    std::int32_t distanceD = 0;
    TElement element;  // the chain element that shows it; rebuilt with the room, never stored
    friend bool operator==(const TTrennwand&, const TTrennwand&) = default;
};

// The floor rectangle a partition wall's body covers: x from its distance to wall D up to the room's width
// less its distance to wall B, z from its distance to wall A up to the depth less its distance to wall C.
// In 64 bits for any stored value; distances that leave no wall give an empty one (x2 <= x1 or z2 <= z1).
struct TTrennwandFlaeche {
    std::int64_t x1 = 0, x2 = 0;
    std::int64_t z1 = 0, z2 = 0;
};

// A ceiling that slopes down toward one wall.
struct TDachschraege {
    bool used = false;             // the ceiling slopes toward this wall
    std::int32_t kneeHeight = 0;   // height of the wall under the slope
    std::int32_t slopeLength = 0;  // horizontal depth of the slope from the wall into the room
    friend bool operator==(const TDachschraege&, const TDachschraege&) = default;
};

// A wall object: window, radiator or door. A slot of kind TTONotSet is free.
struct TDing {
    TThingObjects kind = TTONotSet;
    std::uint8_t wall = 0;          // wall 1..4 that carries it
    std::int32_t width = 0;         // along the wall
    std::int32_t depth = 0;         // thickness out of the wall
    std::int32_t height = 0;        // vertical size
    std::int32_t sideDistance = 0;  // from the start of its wall along the wall
    std::int32_t floorHeight = 0;   // height of its lower edge above the floor
    std::int32_t backDistance = 0;  // toward the back; kept and stored, not edited
    std::uint8_t hingeSide = 0;     // doors: 0 left inside, 1 left outside, 2 right inside, 3 right outside
    friend bool operator==(const TDing&, const TDing&) = default;
};

// The base line of one wall.
struct TWandLinie {
    TVector start;
    TVector end;
    friend bool operator==(const TWandLinie&, const TWandLinie&) = default;
};

// A room: x 0..WIDTH along wall 1 (A), z 0..DEPTH along wall 2 (B), y 0..HEIGHT, in millimetres.
struct TRaum {
    std::int32_t HEIGHT = 0;
    std::int32_t WIDTH = 0;
    std::int32_t DEPTH = 0;
    std::int32_t SCHEMA = 0;                          // floor-plan preset 1..7 of the room form
    CheckedArray<TRaumEcke, 1, 4> Ecken;              // corner cut-outs
    CheckedArray<TTrennwand, 1, 2> Trennwaende;       // 1 the vertical, 2 the horizontal partition wall
    CheckedArray<TDing, 1, 20> Dinge;                 // wall objects
    std::int32_t WandTextur = 0;                      // texture id of the wall picture
    std::int32_t BodenTextur = 0;                     // texture id of the floor picture
    CheckedArray<TWandLinie, 1, 4> WandLinien;        // set when the room meshes are built
    CheckedArray<TDachschraege, 1, 4> Dachschraegen;  // one per wall
    TVector LampPos;                                  // the room's point light
    friend bool operator==(const TRaum&, const TRaum&) = default;
};

class TFile;

// The folders of the room's wall and floor pictures.
inline constexpr const char* kRaumWandBildOrdner = "MATERIAL\\TEXTUREN\\RAUM\\WAND\\";
inline constexpr const char* kRaumBodenBildOrdner = "MATERIAL\\TEXTUREN\\RAUM\\BODEN\\";

// The plain room: 200 mm each way, schema 1, pictures 1, no corner, partition wall, wall object or
// slope, every point at the origin.
void RaumDefaults(TRaum& room);
// The height of the wall 1..4 (else ERangeError) as the room draws it: the knee height when its slope
// comes down (SchraegeSenkt), else the room height. A slope that does not come down leaves the flat ceiling
// and the full wall; its stored knee stays as stored.
std::int32_t RaumWandHoehe(const TRaum& room, std::int32_t wall);
// Whether the slope of wall 1..4 gives a ceiling plane: used and with a slope length above 0 (a length of
// 0 or below gives none; its stored values stay).
bool SchraegeWirksam(const TRaum& room, std::int32_t wand);
// Whether the slope of wall 1..4 brings the ceiling down below the flat one, which is what the room fit, the
// camera, the guide rails, the room meshes and the floor plan reckon with: it gives a plane (SchraegeWirksam)
// and its knee lies below the room's height. Such a plane lies below the flat ceiling within the slope's
// length and above it beyond. Any other slope (no plane, or a knee at or above the height, as a room lowered
// under the knees set before leaves it) leaves the flat ceiling over the whole floor and the full wall.
bool SchraegeSenkt(const TRaum& room, std::int32_t wand);
// The rectangle of the room's partition wall, present or not.
TTrennwandFlaeche TrennwandFlaeche(const TRaum& room, const TTrennwand& wall);
// The wall object in room coordinates: sideDistance becomes its x, backDistance its z (the corner
// nearest the room origin), width and depth its extents along x and z. Walls 1..4 of the room turn
// the wall-relative values; another wall number gives the object unchanged. A result beyond 32 bits
// raises EIntOverflow.
TDing DingRaumPosition(const TRaum& room, const TDing& ding);

// The room block, written as version 8 (920 bytes and the two picture names); versions 5 to 8 are
// read. The picture names go through the texture table (by id in memory, by file name in the file).
// Both stop at the first field that fails; what was read before a failure stays in the record.
bool RaumLoad(TRaum& room, TFile& file);
bool RaumSave(const TRaum& room, TFile& file);

// The sub-blocks of the room block. A used wall object must stand on a wall 1..4; a partition
// wall's element is empty after a read, whatever its outcome.
bool DingLoad(TDing& ding, TFile& file);
bool DingSave(const TDing& ding, TFile& file);
bool PartitionWallLoad(TTrennwand& wall, TFile& file);
bool PartitionWallSave(const TTrennwand& wall, TFile& file);
bool SlopedCeilingLoad(TDachschraege& slope, TFile& file);
bool SlopedCeilingSave(const TDachschraege& slope, TFile& file);

// A stored picture name as the file name it may stand for: backslashes count as slashes, and only
// the last component that is not empty, "." or ".." is kept (empty when none), so a plan file names
// no picture outside the room picture folders.
std::string RaumBildDateiname(std::string_view stored);

}  // namespace kv
