// The interior of the L-shaped corner wardrobes: the accessory places of the two-door wardrobe, its
// corner shelves and every accessory kind it draws, and the measures both corner builders share.
#pragma once

#include <array>
#include <cstdint>

#include "base/code_set.h"
#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "mesh/shapes/mesh_parts.h"

namespace kv {

class CZubElement;

// Shelf classes (+109) the corner wardrobes draw as shelves; other shelf classes keep their unit number
// but draw nothing.
inline constexpr CodeSet kFachbodenKlassen{9, 10, 78, 79, 80, 81};

// The measures of an L-shaped corner wardrobe after its head adjustment, in mm (x along the back wall,
// y up, z from the back wall toward the room).
struct EckMasse {
    TDataElementArrayEntry row;  // the working row (already adjusted)
    std::int32_t W = 0;          // extent of the first leg along the back wall (+88)
    std::int32_t S = 0;          // extent along the side wall (+90), the run of the second leg
    std::int32_t H = 0;          // height (+92)
    std::int32_t D = 0;          // depth of the first leg (+94)
    std::int32_t D2 = 0;         // depth of the second leg (+96)
    std::int32_t HC = 0;         // nominal height in cm (+100)
    std::int32_t P = 74;         // top of the plinth, or of the drawer zone / desk top below the interior
    std::int32_t ZT = 0;         // usable interior depth of the first leg
    std::int32_t ZT2 = 0;        // usable interior depth of the second leg
};

// The measures of a working row whose sizes are already adjusted; P starts at 74.
EckMasse EckMasseOf(const TDataElementArrayEntry& row);

// The texture of part kind k of the working row.
TextureId Teil(const EckMasse& m, int kind);

// A box w x d x h (MeshMakeBox) whose bottom (group 2) or top (group 1) face takes its own texture, at its
// place; false when a size below 1 left it out.
bool AppendBoxGruppe(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h, TextureId texture,
                     int gruppe, TextureId gruppenTextur, const Place& at);

// The eight places of the small hanging accessories of a two-door corner wardrobe: two per raster level
// from level 2 down, odd places in the second leg, even places in the first. Lives for one build.
class ZubehoerPlaetze {
public:
    static constexpr int kAnzahl = 8;

    // Every place whose height lies below H - 30 starts free.
    ZubehoerPlaetze(std::int32_t hoeheN, std::int32_t H, std::int32_t W, std::int32_t D);

    // Height of place i (1..8): the raster height of level (i - 1) div 2 + 2, less 200.
    float ZubehoerPlatzHoehe(int i) const;
    // The lowest free place that fits, marked taken; 0 when none fits. An odd place fits when W exceeds
    // needWidth, an even one when D exceeds needDepth; free places that do not fit stay free.
    int TakeZubehoerPlatz(std::int32_t needWidth, std::int32_t needDepth);
    // Takes place i whether it was free or not.
    void Belegen(int i);
    bool IstFrei(int i) const;

private:
    std::int32_t hoeheN_;
    std::int32_t W_;
    std::int32_t D_;
    std::array<bool, kAnzahl + 1> frei_{};  // index 1..8
};

// One corner shelf at y = 0 (the caller moves it up): the boards of both legs and the filler of the
// inner corner; withRail adds two short rails, the bent rail between them and its holder rod.
void MakeEckfachboden(TMeshData2& out, const EckMasse& m, bool withRail);

// The interior of the two-door corner wardrobe from its accessory list, appended into the mesh: the fixed
// kinds, the shelves, the place-table kinds and, for the corner-shelf series, the corner shelves and the
// small garment holders.
void BuildEckschrankZubehoer(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub);

// The small garment holders: none, the left one (Ausfuehrung 2) or the right one for one holder, both for
// two or more; raised by 35 when the row carries a cornice (+86 = 1).
void AddGarderobenhalterKlein(TMeshData2& mesh, const EckMasse& m, const CZubElement& zub);

// The board texture of an accessory row: the shelf material (kind 7) when it has no colour, else the
// colour's decor.
TextureId ZubBodenTextur(const EckMasse& m, const TDataZubArrayEntry& zub);

// Accessory master row n (1-based); a number outside the table raises ERangeError.
const TDataZubArrayEntry& ZubZeileNr(std::int32_t n);

}  // namespace kv
