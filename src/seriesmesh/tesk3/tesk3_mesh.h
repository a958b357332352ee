// The Tesk3 article mesh dispatcher: hands some article types to the element mesh builders and builds
// the others by their type from a working copy of the accessory list.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/lookups/build_context.h"

namespace kv {

class CZubehoerTesk3;

// What the dispatcher reads besides the row. The door value and whether doors are shown are the build
// context's (CurrentBuild()), set by the caller.
struct Tesk3ArticleArgs {
    TLampenPos lamps;                     // the lamps of the cornice pieces above the element
    std::uint8_t flags = 0;               // the element's property byte, for the element mesh builders
    MeshCuts cuts;                        // plinth, height, width and depth cuts, mm
    const CZubehoerTesk3* zub = nullptr;  // the element's accessories, never changed; null: none
};

// Puts the build context (door value, doors shown) back when the scope ends, also on an exception.
using Tesk3BuildContextScope = BuildContextScope;

// Whether the element mesh builders build the article (types 3, 26, 43 to 46 and 53; series 7 and 64 with
// types 1, 2, 4, 8, 47, 48, 56 and 63 to 68).
bool Tesk3GehtAnElementMesh(const TTesk3DataEntry& row);

// Whether the row's builder takes its measures from the depth tables by the row's depth (+100): every type
// the dispatcher builds itself but the beds, the luggage compartment, the adjustment shield, the spacer
// bar and the placeholder. A depth the tables do not hold gives ten times the code for every part, so
// that shelves reach through the closed leaves.
bool Tesk3TiefeAusTabelle(const TTesk3DataEntry& row);

// Whether the accessory entries of the series are master rows (+128 naming their Tesk3 row): series 13 to
// 15, 17, 20, 47 to 53, 58, 59, 62 and 70.
bool Tesk3ZubehoerUeberStammzeile(std::uint8_t series);

// Builds the article: a handed-over type goes to BuildTesk3ElementMesh with everything unchanged; any other
// clears mesh and box, builds by its type (+110) from a working copy of the accessories (those of the
// series with their own accessory numbers first mapped to the Tesk3 rows their master rows name; entries
// that name no row are left out) and lowers mesh and box by a plinth cut above 0. A type without a
// builder leaves the empty mesh.
void BuildTesk3ArticleMesh(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3ArticleArgs& args,
                           TBoundingbox& bbox);

// The gallery's preview: type 44 by the element mesh builders' preview; any other through the dispatcher
// without lamps, cuts or accessories, with the doors shown and closed. The build context is put back
// afterwards, also when a builder throws.
void BuildTesk3ArticlePreviewMesh(TMeshData2& mesh, const TTesk3DataEntry& row);

}  // namespace kv
