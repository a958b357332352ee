// The small fixed pieces of the general rows: wall mirror, wall and glass shelves, mirror plate, spacer
// bar, the panel sets beside a bed, passepartout frames and post pairs, passepartout sides, placeholder.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "meshbuild/element_mesh.h"

namespace kv {

// Every builder here starts from the cleared mesh and ends with the mesh's box.

// Type 35: a framed mirror (nominal width 58) or a mirror on a board (63), hung at 1200; other nominal
// widths build nothing.
void BuildHaengespiegel(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);
// The glass of a framed mirror w x h at the front z = d, inset 40 on every side, "Spiegel.bmp" once; its
// lower corners take u 80 / w and 1 - 80 / w, so that the picture's frame is cut off at the sides (the
// upper corners keep 1 and 0). Added to the mesh.
void AddSpiegelflaeche(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::int32_t d);
// A framed mirror w x h, d deep, added to the mesh: the back at z 0 in `back`; the glass at z d; the four
// sides up to the outer edge at z e and the bevels from the outer edge to the glass in `t`.
void Rahmenspiegel(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::int32_t d, std::int32_t e,
                   TextureId back, TextureId t);
// A mirror on a board: the board h high, w wide, d deep in the texture and a 5-mm glass 25 in from each
// edge in front of it, the whole turned to face the room (x 0..w, z 0..d + 5). A fresh mesh.
void Brettspiegel(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::int32_t d, TextureId t);
// Types 36 (wall shelf at 1300), 37 (glass shelf at 800) and 141 (mirror plate above 800).
void BuildWandbord(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);
// Type 34: one upright board, its thickness the row's width.
void BuildDistanzleiste(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);
// The board itself: hoehe up, tiefe deep, dicke thick (along x), in the texture.
void BuildDistanzleiste(TMeshData2& mesh, std::int32_t hoehe, std::int32_t tiefe, std::int32_t dicke,
                        TextureId texture, TBoundingbox& box);
// Types 44..46: the upholstered panel with its aluminium strip, light or frosted glass, stood up.
void BuildPaneel(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);

// The thickness of a passepartout's posts by element type: 60 for 115 and 135, 23 for 133, 15 for 134
// and 136, 35 for 137, else 0.
std::int32_t GetPassepartoutDicke(std::uint8_t typ);
// Types 133..135 (frames: two posts and a top) and 115, 136, 137 (pairs of posts the width x 10 apart).
void BuildPassepartout(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);
// Type 138: one upright board like the spacer bar.
void BuildPassepartoutSeiten(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);
// Type 67: three upright faces of the placeholder picture, the nominal width wide and 2000 high.
void BuildPlatzhalter(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);
// The three faces themselves, w mm wide: the picture repeats w / 1000 times across and twice up.
void BuildPlatzhalter(TMeshData2& mesh, std::int32_t w, TBoundingbox& box);

// The dispatcher's entry of each builder above (none reads the accessory set).
template <void (*Builder)(TMeshData2&, const TDataElementArrayEntry&, TBoundingbox&)>
void WandteilEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs&,
                   TBoundingbox& box) {
    Builder(mesh, row, box);
}

}  // namespace kv
