// The element mesh dispatcher of the general rows and the entries through which the element classes,
// the gallery and the series builders reach it.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/fennor_schrank.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "meshbuild/element_types.h"

namespace kv {

class CZubElement;
class CZubehoerPalvo;
class CZubehoerTesk3;

// Coordinates of every builder: millimetres, x along the width from the left outer edge, y up from the
// floor, z from the wall (z = 0) toward the front. A builder works on its own copy of the row, starts
// from the cleared mesh and sets the box itself.

// What a build reads besides the row: one record with named fields in place of a long argument list.
struct ElementMeshParams {
    const TLampenPos* lampen = nullptr;  // lamp positions for the corner wardrobes; null: none
    CZubElement* zub = nullptr;          // the accessory set; the builders note their polygon ranges in
                                         // its entries. Null: an empty set
    std::uint8_t propertys = 0;          // the element's property byte (distance strips, hinge side, ES90)
    std::int32_t griffIndex = 0;         // a hinged or sliding door's handle row (1..70000), 0 none
    bool doorsShown = true;              // becomes the build context's doors flag
    float offenheit = 0.0f;              // door opening -100..100; becomes the build context's opening
    bool buildHandles = false;           // lets the handles of the Ambrix series build
};

// What the builder of a type reads besides the row and the build context.
struct ElementBuildInputs {
    const TLampenPos& lampen;
    CZubElement& zub;
    std::uint8_t propertys;
    std::int32_t griffIndex;
};

// One builder of the type table.
using ElementMeshBuilder = void (*)(TMeshData2& mesh, const TDataElementArrayEntry& row,
                                    const ElementBuildInputs& in, TBoundingbox& box);

// The builder of each entry of TElementBuilder.
ElementMeshBuilder ElementMeshBuilderOf(TElementBuilder builder);

// The dispatcher: clears mesh and box, sets the build context's doors flag and door opening from the
// parameters, and hands the row to the builder its element type (+71) goes to (ElementBuilderOf). A
// type that builds nothing leaves the empty mesh and the zero box.
void BuildElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementMeshParams& params,
                      TBoundingbox& box);

// The dispatcher on a copy of the row shortened by the cuts, without the handles flag; then the result
// is lowered by the plinth cut and moved forward by the depth cut (mesh and box). Corner types 18..21
// take the width cut off width and second depth and the depth cut off second width and depth; type 107
// only the height cut; every other type the width cut off both widths and the depth cut off both
// depths. A size driven out of 16 bits is an ERangeError.
void BuildElementMeshOffset(TMeshData2& mesh, const TDataElementArrayEntry& row,
                            const ElementMeshParams& params, const MeshCuts& cuts, TBoundingbox& box);

// The copy of the row that BuildElementMeshOffset hands to the dispatcher: shortened by the cuts.
TDataElementArrayEntry GekuerzteZeile(const TDataElementArrayEntry& row, const MeshCuts& cuts);

// The entry of the catalogue-driven elements: BuildElementMeshOffset with a lamp list of its own (the
// params' lamps are not read) and without the handles flag.
void BuildDataElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row,
                          const ElementMeshParams& params, const MeshCuts& cuts, TBoundingbox& box);

// The direct entry of the Palvo pieces: the dispatcher with a lamp list of its own, handle row 0 and
// without the handles flag.
void BuildElementMeshDirect(TMeshData2& mesh, const TDataElementArrayEntry& row,
                            const ElementMeshParams& params, TBoundingbox& box);

// The gallery preview of a general row: doors shown and closed, the handles flag set, an empty accessory
// set, preview sizes by type and series; a bedside table of model 219 and type 138 are shown as a pair
// at -500 and +500 on x. The build context's doors flag is put back afterwards, also when a builder
// throws.
void BuildPreviewElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row);

// The copy of the row that the gallery preview builds: width 1200 for type 23, the nominal height for
// type 107, width 1700 for type 108 of nominal width 348, types 115, 136 and 137 as type 137 of width 100,
// width 45 for type 138; then the series 38, 39, 56, 68, 69 and 77 take their width from the nominal width
// (270/271 -> 2700, 315/316 -> 2900, 360/361 -> 3200, 405 -> 3500).
TDataElementArrayEntry VorschauZeile(const TDataElementArrayEntry& row);
// A preview piece shown as a pair: the mesh moved by -500 on x and a copy of it moved by +500 appended.
void MeshAlsPaar(TMeshData2& mesh);

// The gallery preview of a Fennor article: the general preview, and for a carcass (type 68) with a pattern
// its two or three door fronts (patterns 8..15 three) from the Fennor door-front builder on two rails 16
// apart. A carcass without a pattern (0) gets no door articles when placed and shows as the carcass alone.
void BuildPreviewFennorMesh(TMeshData2& mesh, const TFennorElementSchrank& schrank,
                            const TDataElementArrayEntry& row);

// Type 31, the planner's inner wall: an upright board, its thickness the row's width, its height and
// depth the row's, in the texture the row names (+104). The box is the mesh's.
void BuildWand(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
               TBoundingbox& box);

// A Tesk3 article built as a general element type: its row converted into a general row, its accessory
// list into a catalogue set, then BuildElementMeshOffset with the params' lamps, property byte, doors
// flag and opening (the Tesk3 opening); the params' accessory set and handle row are not read.
void BuildTesk3ElementMesh(TMeshData2& mesh, const TTesk3DataEntry& tesk3Row, const CZubehoerTesk3& tesk3Zub,
                           const ElementMeshParams& params, const MeshCuts& cuts, TBoundingbox& box);
// Its preview: the general preview of the converted row.
void BuildTesk3PreviewMesh(TMeshData2& mesh, const TTesk3DataEntry& tesk3Row);

// One part (door field or frame) of a Palvo element.
struct PalvoZubMeshParams {
    std::int32_t breite = 0;         // the part's width, mm (16 bits, else ERangeError)
    std::int32_t hoehe = 0;          // the part's height, mm (16 bits, else ERangeError)
    std::int32_t tiefenversatz = 0;  // how far back the part sits: mesh, box and accessory boxes move -z
    float offenheit = 0.0f;
    bool doorsShown = true;
};
// Builds the part through the dispatcher with the Palvo list converted into a catalogue set, moves it
// back by the depth offset, and gives each Palvo entry the polygon range, position and box of its
// converted entry.
void BuildPalvoZubElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box,
                              const PalvoZubMeshParams& params, CZubehoerPalvo& palvoZub);

// Installs the dispatcher's entries in the element layer's mesh-builder hooks (start-up, and tests that
// build through the element classes with the real builders).
void RegisterElementMeshBuilders();

}  // namespace kv
