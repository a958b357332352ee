// The Tolva2 case furniture: cupboards, chests and bedside tables (kinds 10..17) with their TV board, and
// the make-up table (18); their parts: back panel, feet, drawer-front stacks, door leaves and handles.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

class CZubElement;

// ---- Handles by handle code (+95) -------------------------------------------------------------------------
// The piece a handle code puts on a drawer front, and where.
enum class TTolva2FrontGriff : std::uint8_t {
    Keiner,
    Stange115,   // 4: a 115 bar in the middle; two on a front wider than 600
    Stange230,   // 5, 11, 12, 45, 46: a 230 bar in the middle
    Profil,      // 29: a profile in the middle
    Einlage,     // 30, 31: an inlaid handle in the middle
    Leiste,      // 8, 9, 47..50: a strip at the top edge; on a front wider than 600 by series
    LeisteOben,  // 19, 20: a strip of the front's width at the top edge
};
// The piece a handle code puts on a door leaf.
enum class TTolva2TuerGriff : std::uint8_t {
    Leiste,     // 8, 9, 19, 20, 49, 50 a strip at the free edge; every other code without a piece nothing
    Stange115,  // 4, 11, 12, 45, 46: a 115 bar upright near the free edge
    Profil,     // 29
    Einlage,    // 30, 31
    Leiste370,  // 47, 48: a 370 strip across the leaf's middle
};
// The picture of a strip handle.
enum class TTolva2GriffBild : std::uint8_t { Aluminium, Chrom, Weiss };

struct Tolva2Griff {
    TTolva2FrontGriff front = TTolva2FrontGriff::Keiner;
    TTolva2TuerGriff tuer = TTolva2TuerGriff::Leiste;
    std::int32_t leistenLaenge =
        0;  // of a strip: 185 or 370; 0: the front's width - 4, the door's height - 8
    TTolva2GriffBild frontBild = TTolva2GriffBild::Aluminium;  // of a drawer front's strip
    TTolva2GriffBild tuerBild = TTolva2GriffBild::Aluminium;   // of a door's strip
};
// The row of handle code `code` of the handle table (every byte has one).
const Tolva2Griff& Tolva2GriffTafel(std::uint8_t code);

// ---- Parts ------------------------------------------------------------------------------------------------
// Feet: F = 50 high and E = 55 in from the sides for series 19, 54 and 60, else 35 and 35.
std::int32_t Tolva2FussHoehe(std::uint8_t series);
std::int32_t Tolva2FussEinzug(std::uint8_t series);
// A foot centred on the origin: a 100 x 100 x 50 aluminium block for series 19, 54 and 60, else an aluminium
// cylinder 35 high of radius 20. A fresh mesh.
void MakeTolva2Fuss(TMeshData2& mesh, std::uint8_t series);

// The textures and handle of drawer fronts and door leaves.
struct Tolva2FrontBilder {
    TextureId aussenOben;  // outer face of the top front (fronts only)
    TextureId aussen;      // outer face
    TextureId innen;       // inner face
    TextureId koerper;     // body
    std::uint8_t griff = 0;
    std::uint8_t farbe = 0;  // colour B: the inlaid handle's colour
};
// n drawer fronts (1 or more), height / n high (the bottom one 50 taller with tallBottom), stacked from
// y 0, x 0..width, z -16..0 with their outer faces at z 0, each with the handle of its code. A fresh mesh.
void MakeTolva2Fronten(TMeshData2& mesh, std::uint8_t series, std::int32_t height, std::int32_t width,
                       std::int32_t n, const Tolva2FrontBilder& bilder, bool tallBottom);
// A door leaf, closed x 0..width, z 0..16 (outer face at z 16), hinged at x 0, z 0; with rebate a 16-wide
// strip behind its free edge reaching 10 past it. A fresh mesh.
void MakeTolva2TuerLinks(TMeshData2& mesh, std::int32_t height, std::int32_t width,
                         const Tolva2FrontBilder& bilder, bool rebate);
// The right-hinged twin: closed x -width..0, hinged at x 0, z 0. A fresh mesh.
void MakeTolva2TuerRechts(TMeshData2& mesh, std::int32_t height, std::int32_t width,
                          const Tolva2FrontBilder& bilder);

// ---- Builders ---------------------------------------------------------------------------------------------
// Kinds 10..17: carcass by plinth kind (0 on the floor, 1 on four feet, any other kind a frameless case of
// top, inner bottom, interior and fronts), shelves, dividers and drawer fronts by kind, door leaves by the
// door layout while the build context shows doors (turned by its door value), the TV board of the list on
// top; box := the carcass's box (grown by the TV board). Kind 14 is centred on x 0.
void BuildTolva2Kommode(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                        const CZubElement* zub);
// Kind 18: legs, desk top, modesty panel, a three-compartment top unit with a flap, a bow handle and a lid,
// all in colour A; box := the mesh's box.
void BuildTolva2Schminktisch(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box);

}  // namespace kv
