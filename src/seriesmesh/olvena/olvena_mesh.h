// The Olvena mesh dispatcher: chooses the builder of a row of the Olvena table by its kind (+109), and the
// gallery's preview of a row.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

class CZubBasis;

// The builders of the Olvena kinds.
enum class TOlvenaBauer : std::uint8_t {
    Keiner,
    Bett,
    Schrank,
    EckKonsole,
    Boden,
    Haengespiegel,
    Platzhalter
};

struct OlvenaArt {
    TOlvenaBauer bauer = TOlvenaBauer::Keiner;
    bool mitListe = false;  // the builder reads the accessory list
};
// The builder of a kind byte: 1..7 beds, 8 and 10..17 cabinets (with the list), 9 the corner console,
// 18 and 19 shelf boards, 20 the wall mirror, 21 the placeholder; 0 and 22 and above none.
OlvenaArt OlvenaArtVon(std::uint8_t kind);

// Clears mesh and box and builds the row by its kind; only the cabinets read the accessory list (null:
// none), whose top units of kind 121 stand on them. The door value and whether doors are shown are the
// build context's (CurrentBuild()), set by the caller; a kind without a builder leaves the empty mesh and
// the zero box.
void BuildOlvenaMesh(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box, const CZubBasis* zub);

// The gallery's preview: doors shown and closed, no accessories; the build context is put back afterwards.
void BuildOlvenaPreviewMesh(TMeshData2& mesh, const TOlvenaDataEntry& row);

}  // namespace kv
