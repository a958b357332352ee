// The Tolva2 mesh dispatcher: the kind table that chooses a builder for a row of the Tolva2 table (series
// 6, 19, 54, 60), the gallery's preview and the part materials the builders share.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

class CZubElement;

// The builders of the Tolva2 kinds (+110).
enum class TTolva2Bauer : std::uint8_t {
    Keiner,         // nothing: an empty mesh in a zero box
    Futonbett,      // 1..4
    KomfortBett,    // 5..7
    Kopfteil,       // 8
    Bettbank,       // 9
    Kommode,        // 10..17
    Schminktisch,   // 18
    Wandbord,       // 19, 20
    Haengespiegel,  // 21
    Platzhalter,    // 27
};

struct Tolva2Art {
    TTolva2Bauer bauer = TTolva2Bauer::Keiner;
    bool mitListe = false;  // the builder reads the element's accessory list
};

// The row of kind `art` of the kind table (every byte has one).
const Tolva2Art& Tolva2ArtTafel(std::uint8_t art);

// The part kinds of Tolva2TeilMaterial.
enum class TTolva2Teil : std::uint8_t {
    Innen = 0,         // inner boards, back panel, shelves: colour C
    Deckplatte = 1,    // top board: a glass by the style code, else as Korpus
    Korpus = 2,        // carcass: colour A
    TuerAussen = 3,    // outer face of door leaves: a glass by the style code, else the front picture
    TuerInnen = 4,     // inner face of door leaves: colour A when A = B, else C
    FrontKoerper = 5,  // body of fronts and leaves: the colourless front of some fronts, else colour B
    FrontOben = 6,     // outer face of the top drawer front: a glass by the style code, else as Front
    Front = 7,         // outer face of drawer fronts: the front's edge picture for some fronts, else B's
    Sitzauflage = 8,   // bench pad: by the kind, else white
};

// The texture of a part kind; a part number above 8 is the room's wall picture ("Wand.bmp"). A colour or
// front code beyond its table reads 0.
TextureId Tolva2TeilMaterial(const TTolva2DataEntry& row, int part);
inline TextureId Tolva2TeilMaterial(const TTolva2DataEntry& row, TTolva2Teil part) {
    return Tolva2TeilMaterial(row, static_cast<int>(part));
}

// Clears mesh and box and builds the row by its kind, in the build context's door value and doors flag;
// only the kinds the table marks get the list (null: none). A kind without a builder leaves the empty
// mesh and the zero box.
void BuildTolva2Mesh(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                     const CZubElement* zub);

// The gallery's preview: doors shown and closed, no accessories; the build context is put back.
void BuildTolva2PreviewMesh(TMeshData2& mesh, const TTolva2DataEntry& row);

// The sizes every builder reads, in mm: W = +115 x 10 (the body width), H = +98 x 10, D = +100 x 10,
// L = +119 x 10, Wn = +96 x 10 (the nominal width).
struct Tolva2Masse {
    std::int32_t W, H, D, L, Wn;
};
Tolva2Masse Tolva2MasseVon(const TTolva2DataEntry& row);

}  // namespace kv
