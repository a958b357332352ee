// The Palvo sliding-door line: the line builder that rebuilds every piece of a line together, its guide
// rail and end panels, and the gallery preview of every Palvo article.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "storage/database.h"
#include "storage/element_ref.h"

namespace kv {

// Rebuilds the line of the reference's chain: nothing for a reference with slot, chain or position 0. The
// line walk (PalvoLinieBauen) writes room height, door width and sloped-ceiling reductions; then the rail
// gets its profile and the labels of the missing doors, each door and frame is built in its track (only
// those of the -36 track slide) with its plan symbol, and each end panel stands on its own side with
// its plan symbol.
void BuildPalvoElementMeshes(const TElement& element);

// The guide rail `breite` long and `hoehe` high in brushed aluminium, with the number labels of the doors
// doorCount + 1 .. n as glass pictures in their places along the rail. The box is the mesh's.
void BuildPalvoFuehrungsschiene(TMeshData2& mesh, TBoundingbox& box, std::int32_t breite, std::int32_t hoehe,
                                std::int32_t n, std::int32_t doorCount);

// An end panel 16 thick, reaching `breite` from the wall forward, `hoehe` high in the row's colour (+76):
// at x = linienbreite on the right (LRRechts), at x = -16 on the left. The box is the mesh's.
void BuildPalvoWange(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box,
                     std::int32_t breite, std::int32_t hoehe, TLiRe seite, std::int32_t linienbreite);

// The gallery preview of a Palvo article by its type: doors and frames 800 x 2300; shelf bodies by the
// shelf builder's selection previews; the corner body as the corner selection; any other type the general
// preview.
void BuildPalvoPreviewMesh(TMeshData2& mesh, const TDataElementArrayEntry& row);

}  // namespace kv
