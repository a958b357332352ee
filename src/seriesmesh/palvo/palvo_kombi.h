// The ready-made panel combinations of series 55: models 179..196, each from copies of the left panel,
// shelf stacks and drawer blocks, all one table.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_data.h"
#include "mesh/lookups/texture_tables.h"

namespace kv {

// A measure of the combination table: a fixed number, or a number added to the unit width W, to half of
// it (exact, not rounded), to the nominal width NW (+98 x 10), to NW div 2 or to the nominal height NH
// (+100 x 10).
enum class KombiBasis : std::uint8_t { Fest, W, WHalb, NW, NWHalb, NH };
struct KombiMass {
    KombiBasis basis = KombiBasis::Fest;
    std::int16_t plus = 0;
};

// The values the measures refer to.
struct KombiBezug {
    std::int32_t W = 0;
    std::int32_t NW = 0;
    std::int32_t NH = 0;
};
double KombiWert(KombiMass mass, const KombiBezug& bezug);

// Up to N measures of one kind.
template <typename T, std::size_t N>
struct KombiListe {
    T werte[N]{};
    std::uint8_t anzahl = 0;
    constexpr std::span<const T> Alle() const { return {werte, anzahl}; }
};

// A stack of shelves of one width at one x, at the heights given.
struct KombiBodenstapel {
    KombiMass breite, x;
    KombiListe<KombiMass, 4> hoehen;
};

// The drawer-front picture tables of the combinations.
enum class KombiBild : std::uint8_t { Sk2Neben, Sk1Neben, Sk2NebenHoch, Sk2Ueber, Sk1Klein };
const ColourTextures& KombiBildTabelle(KombiBild bild);

// A drawer block: boards at its heights (the first the lowest), fronts at each x and height with the
// picture, backs 300 high at the lowest height, upright sides at the lowest height.
struct KombiSchubkastenblock {
    KombiMass bodenBreite, bodenX;
    KombiListe<std::int16_t, 3> bodenHoehen;
    std::int16_t frontHoehe;
    KombiMass frontBreite;
    KombiListe<KombiMass, 2> frontX;
    KombiListe<std::int16_t, 4> frontHoehen;
    KombiBild bild;
    KombiMass rueckBreite;
    KombiListe<KombiMass, 2> rueckX;
    std::int16_t seitenHoehe;
    KombiListe<KombiMass, 3> seitenX;
};

// One combination: where the copies of the left panel stand, its shelf stacks (the top ones first) and
// its drawer blocks (indexes into PalvoKombiBloecke, 'a' = 0).
struct PalvoKombination {
    std::uint16_t modell;
    KombiListe<KombiMass, 4> wangen;
    KombiListe<KombiBodenstapel, 4> boeden;
    KombiListe<std::uint8_t, 2> bloecke;
};

// The eighteen combinations by model number and their eighteen drawer blocks a..r.
std::span<const PalvoKombination> PalvoKombinationen();
std::span<const KombiSchubkastenblock> PalvoKombiBloecke();
// The combination of a model number; null outside 179..196.
const PalvoKombination* FindPalvoKombination(std::uint16_t modell);

// Appends the combination of the row's model number (+73) to the mesh, which holds the unit's left panel
// with its rods; a unit W wide. Nothing for another model number. Every part in the row's colour (+76).
void PalvoKombinationAnfuegen(TMeshData2& mesh, const TDataElementArrayEntry& row, std::int32_t W);

}  // namespace kv
