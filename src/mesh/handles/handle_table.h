// The handle code tables: the handle a hinged wardrobe leaf carries on either side and where, the height
// rule GetGriffPosition applies, the materials of the handle builders that take a code, and the handles of
// the stacked fronts and single door leaves.
#pragma once

#include <cstdint>

#include "base/code_set.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// The handle shapes a hinged wardrobe leaf places, one Make... builder of mesh/handles/handle_builders.h
// each.
enum class LeafHandle : std::uint8_t {
    None,
    Knopf,
    Griff215Bogen,
    Griff215,
    Griff430,
    Bogengriff,
    BogengriffChrom,
    Griff250,
    Stangengriff900,
    Tuergriff900,
    Tuergriff250,
    Griff215Flach,
    Griff215Farbe,
    Griff215FarbeQuer,
};

// How GetGriffPosition finds a handle's height from the leaf top and the base height the leaf passes.
// Every rule but BasisPlus100 needs a leaf taller than its minimum; a lower leaf has no handle (-1).
enum class GriffHoehe : std::uint8_t {
    None,           // no handle at all
    Standard,       // leaf above 50: base + 100, at most 25 below the top
    Knopf,          // leaf above 50: base - 50 while base + 150 stays 25 below the top, else 25 below it
    Griff215Bogen,  // leaf above 245: base - 200 while the base is 225 below the top, else 225 below it
    Griff215,       // leaf above 245: the base, at most half the leaf + 200
    Griff430,       // leaf above 490: the base, at most 450 below the top
    Bogengriff,     // leaf above 490: the base, at most 730
    BasisPlus100,   // any leaf: base + 100
    Griff250,       // leaf above 345: the base, at most 730
    Stange60,       // leaf above 900: 60
    Tuergriff100,   // leaf above 100: 100
    Flach,          // leaf above 345: base + 90 for a base below 900, else 900
    Quer,           // leaf above 345: the base, at most 900
};

// What the height of a leaf's handle counts from.
enum class GriffBasis : std::uint8_t {
    Hoehe,  // the handle height of GetGriffPosition
    Boden,  // the floor (y = 0 whatever the leaf's bottom)
    Unten,  // the handle height plus the leaf's bottom edge
};

// One place of a handle on a leaf.
struct LeafPlace {
    LeafHandle kind = LeafHandle::None;  // None: no handle
    std::int32_t x = 0;                  // along +x from the leaf's free edge
    GriffBasis from = GriffBasis::Hoehe;
    std::int32_t y = 0;  // added to the height it counts from
    float roll = 0.0f;   // the handle's turn about z (the crosswise handle stands upright)
};

// From which leaf bottom a leaf counts as raised.
enum class Angehoben : std::uint8_t {
    Nie,       // never: the place holds for every leaf
    Ab250,     // a bottom of 250 or more
    Ueber250,  // a bottom above 250 (250 itself stays below)
};

// The handle of one side's leaf for a code, asked in this order: left out for the inner strip or a glass
// leaf, the mirror front's place, the raised leaf's place, else the place.
struct LeafRule {
    LeafPlace place;  // the handle of a leaf at the floor
    Angehoben raisedFrom = Angehoben::Nie;
    LeafPlace raised;                  // the handle of a raised leaf (kind None: none)
    LeafPlace mirror;                  // with a mirror front, when its kind is set
    bool leftOutByInnerStrip = false;  // the inner strip over the free edge leaves no room for it
    bool leftOutOnGlass = false;       // a glass leaf has none
};

// Materials of the handles whose builder takes the code.
enum class GriffMaterial : std::uint8_t { None, Aluminium, Alpinweiss, Graphit, Artisan };

// The shape MakeTuergriff900 builds for a code.
enum class Tuergriff900Form : std::uint8_t {
    None,
    Flach,          // plate and flat bar
    FlachMitEnden,  // plate and a bar with two 25 long ends
    Rundstange,     // a round rod on two feet, in the rod material
};

// What the handle builders that take a code build for it.
struct CodedHandles {
    GriffMaterial arch = GriffMaterial::None;  // MakeBogengriff; None builds nothing
    Tuergriff900Form door900 = Tuergriff900Form::None;
    GriffMaterial rod = GriffMaterial::None;  // the round rods of MakeTuergriff900 and MakeTuergriff250
    bool door250 = false;                     // MakeTuergriff250 builds its short rod
};

// One row of the table: a set of handle codes that share every column.
struct GriffRow {
    CodeSet codes;
    GriffHoehe height = GriffHoehe::None;
    LeafRule left;   // MakeSchranktuerLinks, hinged at the left edge
    LeafRule right;  // MakeSchranktuerRechts, hinged at the right edge
    CodedHandles coded;
};

// The row of a handle code; a code without a row gets an empty one (no handle anywhere).
const GriffRow& GriffRowOf(HandleCode code);

// ---- Fronts and single leaves ---------------------------------------------------------------------------

// The handle shapes the stacked fronts (MakeFronten) and the single leaves (MakeTuerLinks, MakeTuerRechts)
// place.
enum class FrontGriff : std::uint8_t {
    None,
    Griff115Quer,
    Griff250Quer,
    BogengriffQuer,
    LeisteFull,      // a strip over the whole width less 8
    Leiste250,       // a 250 strip along the top edge
    Leiste250Farbe,  // a 250 strip in one of the strip colours, set off the edge
    FarbeQuer,       // the crosswise 215 handle in the caller's texture
    AluQuer,
    ChromQuer,
    SchwarzQuer,
    Griff215,   // the upright 215 handle laid crosswise by its pose
    BogenQuer,  // the bowed 215 handle laid crosswise
};

// The texture of a strip handle: a colour code's decor, or the "Chrom.bmp" picture itself.
struct LeistenDekor {
    int colour = 0;
    bool chromBild = false;
};

// A handle of a front or single leaf, with the texture of a strip handle.
struct FrontPlace {
    FrontGriff kind = FrontGriff::None;
    LeistenDekor strip;
};

// One row of the front table: a set of handle codes that share every column.
struct FrontGriffRow {
    CodeSet codes;
    FrontPlace stack;                      // the top front of a stack, and the lower ones' copies
    FrontGriff lowest = FrontGriff::None;  // the lowest, taller front of a stack with an extra bottom
    FrontPlace leaf;                       // a single leaf
    bool leftLeafOnly = false;             // the right single leaf has none
    bool stripOnTop = false;               // the strip covers the top edge: the board is 4 lower
};

// The front row of a handle code; a code without a row has no handle on fronts and single leaves.
const FrontGriffRow& FrontGriffRowOf(HandleCode code);

}  // namespace kv
