// The smallest Tesk3 parts: the colour of a part kind, the drawer-front picture, the thin back panel,
// the 52-mm front strips and the five cornice pieces.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"

namespace kv {

// The colour code of a part kind of a Tesk3 article: kinds 0, 2, 4, 6, 9, 10, 12 take the row's Farbe3
// (+94), kinds 1, 3, 5, 7, 8, 14 its Aussenfarbe (+92), kinds 11 and 13 its Farbe (+93); any other kind 0.
std::uint8_t Tesk3TeilFarbe(const TTesk3DataEntry& row, std::uint8_t kind);
// A hinged leaf of the row, `hoehe` x `breite` at reference `ref`: its series, inner (part 12) and front
// (part 13) colours, front and handle codes, the row's mirror, flag A of the handle rule (a drawer block,
// +115 not 0) and the build's door value.
Tesk3DrehtuerParams Tesk3Drehfluegel(const TTesk3DataEntry& row, std::int32_t hoehe, std::int32_t breite,
                                     std::int32_t ref);
// A folding leaf of the row, `hoehe` high over an opening `breite` wide, at reference `ref`: its series,
// inner (part 12) and front (part 13) colours, front and handle codes, article type (+110) and the
// build's door value; no mirror sharing and no handle flags.
Tesk3TuerParams Tesk3Faltfluegel(const TTesk3DataEntry& row, std::int32_t hoehe, std::int32_t breite,
                                 std::int32_t ref);

// The picture of a drawer front of article type `type` (+110): widths above 60 cm take the wide tables,
// the rest the narrow ones; a table without a picture for the colour gives 0. Callers pass the row's
// Farbe (+93) as colour1, Farbe3 (+94) as colour2 and BreiteN (+96) as the width.
TextureId Tesk3SchubkastenFrontTextur(std::uint8_t colour1, std::uint8_t colour2, std::uint8_t type,
                                      std::int32_t widthCm);

// Every builder below starts the mesh afresh.

// A 4-mm back panel in the colour's decor over x 0..width, y bottom..top, z 0..4.
void MakeTesk3Rueckwand(TMeshData2& mesh, std::int32_t width, std::int32_t top, std::int32_t bottom,
                        std::uint8_t colour);
// The 52-high, 16-deep front strip (the plinth board), its front flush with z = depth.
void MakeTesk3Blende52(TMeshData2& mesh, std::int32_t width, std::int32_t depth, TextureId texture);
// The same strip with its right end skewed by `skew` along z, its back at z.
void MakeTesk3Blende52Schraeg(TMeshData2& mesh, std::int32_t width, std::int32_t z, std::int32_t skew,
                              TextureId texture);

// The cornice pieces are 16 thick, as high as the article's height code makes its cornice
// (GetHeightDimension measure 1 less measure 0), and reach 55 in front of the body's depth.
// The side piece at x 0..16 from y: with `full` over z 0..depth + 55, without a 75-deep piece over
// z depth - 20..depth + 55.
void MakeTesk3KranzSeite(TMeshData2& mesh, std::int32_t depth, std::int32_t heightCode, std::int32_t y,
                         TextureId texture, bool full);
// The side piece standing on its edge: box 16 x (depth + 55) x H from (0, y, 0).
void MakeTesk3KranzSeiteStehend(TMeshData2& mesh, std::int32_t depth, std::int32_t heightCode, std::int32_t y,
                                TextureId texture);
// The end piece on an end panel: the full side piece.
void MakeTesk3KranzAbschluss(TMeshData2& mesh, std::int32_t depth, std::int32_t heightCode, std::int32_t y,
                             TextureId texture);
// The front board, width x 75 x H at (16, y, depth - 20).
void MakeTesk3KranzBlende(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t heightCode,
                          std::int32_t y, TextureId texture);
// The front board with its right end skewed to depth z2.
void MakeTesk3KranzBlendeSchraeg(TMeshData2& mesh, std::int32_t depth, std::int32_t z2, std::int32_t width,
                                 std::int32_t heightCode, std::int32_t y, TextureId texture);
// The angled board that joins the front cornice of one body to that of a body standing at another angle.
void MakeTesk3KranzBlendeEck(TMeshData2& mesh, std::int32_t depth, std::int32_t z2, std::int32_t width,
                             std::int32_t heightCode, std::int32_t y, TextureId texture);

}  // namespace kv
