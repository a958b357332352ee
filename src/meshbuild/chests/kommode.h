// Chests, bedside tables and consoles of the general rows: the body (plinth, back panel, sides, top, pad,
// bottom board, feet) and the front layout chosen by drawer code and door arrangement.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubElement;

// The sizes every part of a chest is made of: width W, height H, depth D, the top of the bottom board Q
// (the floor of the inner space) and the inner height U, in mm.
struct TKommodeMasse {
    std::int32_t w = 0;
    std::int32_t h = 0;
    std::int32_t d = 0;
    std::int32_t q = 0;
    std::int32_t u = 0;
};

// The plinth kind a chest is built with: the row's (+85), except the bedside tables (types 4, 5, 106) of
// series 31..34, 55, 56, 74 and 75, which stand on kind 6 with drawer code 1, 16 or 17 and on kind 5
// otherwise, and type 114 of those series: kind 6 for models 203 and 208, else 5.
std::uint8_t KommodeSockelart(const TDataElementArrayEntry& row);

// W, H and D of the row, Q and U of the plinth kind: 0 and 4 Q 16, 1 Q 98, 2 Q 48, 3 Q 84, 5 Q 64, 6 Q 0,
// 26 Q 186, each with U = H - Q - 16; kinds 7..25 and above 26 have Q = U = 0.
TKommodeMasse KommodeMasseOf(const TDataElementArrayEntry& row, std::uint8_t sockel);

// Element types 4..7, 11..17, 48..50, 69, 70, 106 and 114. Rebuilds the mesh: the body of the row's
// plinth kind (KommodeSockelart), a bedside-table pad from the accessory set (classes 166, 167, 173, 174
// in white, black, lava grey and sand grey; another class untextured), then the front layout of the
// drawer code and door arrangement (BuildKommodeFronten) with the build context's doors flag and
// opening. The box is the body's, pad included, fronts and doors not; for series 31..37, 55, 74 and 75
// on plinth kind 5 it reaches 16 further to the front.
void BuildKommode(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                  TBoundingbox& box);

// ---- Front layouts ---------------------------------------------------------------------------------------

// Key value of a layout cell that stands for every value not named in a cell of its own.
inline constexpr std::uint8_t kKommodeJede = 255;

// What a layout reads: the row (series, type, model, nominal sizes, +84 inner shelves, textures, handle),
// the sizes, and the doors flag and opening of the build.
struct KommodeLayoutInput {
    const TDataElementArrayEntry& row;
    TKommodeMasse m;
    bool tuerenSichtbar = true;
    float offenheit = 0.0f;
};

class KommodeTeile;
using KommodeRezept = void (*)(KommodeTeile& teile);

// One article case a layout cell tells apart: series, nominal width and height in cm, element type and
// model number, and the inner shelves it is shown with. Series 0 ends a cell's list.
struct KommodeFall {
    std::uint8_t series = 0;
    std::int16_t breiteN = 0;
    std::int16_t hoeheN = 0;
    std::uint8_t typ = 11;
    std::uint16_t modell = 0;
    std::uint8_t boeden = 0;  // +84, the inner shelves the case is shown with
};

// One layout: its drawer code (+83) and door arrangement (+80, kKommodeJede for the rest of its drawer
// code; a drawer code of kKommodeJede is every drawer code without cells of its own), the recipe, and the
// cases the recipe tells apart.
struct KommodeZelle {
    std::uint8_t schubkasten = 0;
    std::uint8_t tueren = 0;
    KommodeRezept rezept = nullptr;
    KommodeFall faelle[5]{};
};

// Every layout cell, keyed as above. Drawer code 9 builds as 8, 11 as 10.
std::span<const KommodeZelle> KommodeZellen();
// The cell a drawer code and door arrangement build with: the exact key, else the drawer code's rest,
// else the cell of every other drawer code.
const KommodeZelle& KommodeZelleOf(std::uint8_t schubkasten, std::uint8_t tueren);
// The cases of a cell (up to the first of series 0).
std::span<const KommodeFall> Faelle(const KommodeZelle& zelle);

// Appends the front layout of the row's drawer code and door arrangement: drawer fronts, hinged doors
// (some only while doors are shown), dividers, partitions and inner shelves. Parts of a size below 1 are
// left out.
void BuildKommodeFronten(TMeshData2& mesh, const KommodeLayoutInput& input);

}  // namespace kv
