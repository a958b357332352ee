// The Tolva2 head panel with its decors and swivel lights (kind 8) and the bed bench with its pad (9).
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

class CZubElement;

// Where a head-panel decor's picture comes from.
enum class TTolva2DekorQuelle : std::uint8_t {
    Farbe,         // colour B (the panel's own picture)
    Einlage,       // KopfteilEinlageTextur[index]
    Flaeche,       // KopfteilFlaecheTextur[index]
    DekorTabelle,  // KopfteilDekorTextur[index] at colour B
    Front,         // FrontTextur[colour B][index]
    GlasCreme,     // "glasplatte_cremeweiss.bmp"
    GlasKristall,  // "glasauflage_kristallweiss.bmp"
    GlasSchwarz,   // "glasplatte_schwarz.bmp"
    GlasBasalt,    // "glasplatte_basalt.bmp"
};
// Where an inlay stands (x is always Wn / 10).
enum class TTolva2EinlageLage : std::uint8_t {
    Keine,  // no inlay: the picture is the panel's front face, turned a quarter
    Oben,   // the top third, y H - H div 3, z 20
    Mitte,  // y H div 3, z 8
    Flach,  // y H div 3, z 5
};
// The decor of a style code (+112).
struct Tolva2Dekor {
    TTolva2DekorQuelle quelle = TTolva2DekorQuelle::Farbe;
    std::uint8_t index = 0;
    TTolva2EinlageLage lage = TTolva2EinlageLage::Keine;
    std::uint8_t hoeheTeiler = 3;  // the inlay is H div this high
};
const Tolva2Dekor& Tolva2DekorTafel(std::uint8_t stil);
// The picture of a decor at colour B.
TextureId Tolva2DekorBild(const Tolva2Dekor& dekor, std::uint8_t farbeB);

// Kind 8: for the Tolva2 table's series a 32-thick panel leaning back 3.5 degrees with the decor of its
// style code, centred on x 0; box := the mesh's box. Then the pairs of halogen and LED swivel lights the list
// holds (outside the box).
void BuildTolva2Kopfteil(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                         const CZubElement* zub);
// Kind 9: sides, back rail and seat in colour A; box := the mesh's box; with pads in the list, the first pad
// on the seat, in the picture of its kind, and the box again.
void BuildTolva2Bettbank(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                         const CZubElement* zub);

// The picture of a bench pad by its accessory kind (+109): 166 white, 167 black, 168 beige, 169 sahara, any
// other white.
TextureId Tolva2SitzauflageBild(std::uint8_t zubArt);

}  // namespace kv
