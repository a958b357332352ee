// The bed of the general rows (types 3, 72 and 73): post bed, panel bed with corner posts, and the frame
// bed on feet with its lying-size and feet tables and the accessories it carries.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "meshbuild/element_mesh.h"

namespace kv {

class CZubElement;

// The foot kinds (+85) that choose the construction; every other kind is a frame bed on feet.
inline constexpr std::uint8_t kFussPfostenbett = 1;
inline constexpr std::uint8_t kFussPaneelbett = 45;

// The lying size of a frame bed in mm, by the model code (+73); 100 x 100 for codes without one.
struct TLiegeflaeche {
    std::int32_t breite = 100;
    std::int32_t laenge = 100;
    friend bool operator==(const TLiegeflaeche&, const TLiegeflaeche&) = default;
};
TLiegeflaeche GetLiegeflaeche(std::int32_t modell);

// The feet of a frame bed by foot kind.
enum class TBettFuss : std::uint8_t {
    Keine,          // the bed is lifted all the same
    Zylinder,       // aluminium cylinders at the corners
    ZylinderChrom,  // chrome cylinders at the corners
    Stabbuendel,    // a leg with twelve thin rods round it
    Schraeg,        // slanted chrome cylinders, cut at the floor
    Vierkant,       // square chrome legs
    Holz,           // four slanted wooden legs
    Stern,          // star feet
    Kufen,          // runners
    Bretter,        // four slanted boards
    Querbretter,    // two more crosswise boards
};
TBettFuss GetBettFuss(std::uint8_t fussArt);

// The height a frame bed stands on its feet: 280 for foot kinds 13 and 14, 230 for 17..20, else 200.
std::int32_t GetBettFussHoehe(const TDataElementArrayEntry& row);

// Types 3, 72 and 73. The box is the frame's (and feet's) alone: pillows, trims, trays, bed boxes,
// drawers and lights are added after it is taken.
void BuildBett(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
               TBoundingbox& box);

// The dispatcher's entry.
void BuildBettEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                    TBoundingbox& box);

}  // namespace kv
