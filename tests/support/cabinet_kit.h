// Test kit of the wardrobe body builder: body rows from source fields, accessory sets, one build that
// returns mesh, box and piece record, and the sweep over every road, type and block code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cabinet/piece_record.h"
#include "catalogue/catalogue_rows.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/hooks_scope.h"
#include "support/texture_fixture.h"

namespace kv {
struct Layout;
}

namespace kv::test {

// A four-door wardrobe of series 37 (type 29, kind 1, option 20, no block), 2000 x 2100 x 600, height
// code 210 (interior depth 517), colours and front 2, handle 9; the changes replace or add fields.
TDataElementArrayEntry SchrankZeile(const Fields& changes = {});
// A sliding-door wardrobe (type 28, kind 3, option 12) of the series, nominal width (Breite its tenfold
// unless given) and model; the changes replace or add fields.
TDataElementArrayEntry SchiebeZeile(int serie, int breiteN, int modell = 0, const Fields& changes = {});

// The accessory kinds of the interior, one row each (kind byte +109; sizes in cm).
ZubZeile Zub(int klasse, int breiteN = 100, int hoeheN = 0, int farbe = 2, int code = 0);

// Every interior kind the fill and the doors read, with two lamp sets of one lamp: shelves (3), rails (2),
// a drawer 100 wide, a half division, a lift, trouser and shelf pull-outs, laundry baskets, side, basket
// and shoe pull-outs, tie holders, hook rails, trouser holders, two mirrors and a swivel tie holder; and
// the open cabinets' kinds: high and low drawers, a mesh basket, shoe-holder, wire and end shelves (one
// of glass), a scarf holder, a utensil basket, a small clothes holder and a TL division of each side.
std::vector<ZubZeile> VollesSet();

// One build: the mesh, the box the builder wrote and its record.
struct SchrankBuild {
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    TBoundingbox box;
    PieceRecord record;
};

// The y, the x or the compartment of each recorded piece, in build order; the items of a step left out.
std::vector<float> Ys(const std::vector<RecordedPiece>& pieces);
std::vector<float> Xs(const std::vector<RecordedPiece>& pieces);
std::vector<int> FachOf(const std::vector<RecordedPiece>& pieces);
std::size_t LeftOutOf(const PieceRecord& record, const std::string& step);
// The left faces (box minimum x) of the pieces: where middle sides stand after their moves.
std::vector<float> LeftFaces(const std::vector<RecordedPiece>& pieces);

// Float places compare to 0.1 mm.
inline constexpr float kZehntelMm = 0.05f;
void ExpectNear(const std::vector<float>& ist, const std::vector<float>& soll);
// The compartments a layout set up, with their floors after the build.
struct FachSoll {
    float x;
    int breite;
    int boden;
};
void ExpectFaecher(const PieceRecord& record, const std::vector<FachSoll>& soll);

// One compartment over the whole inner width with the standard fill, the drawer block under it: the fill
// engine's own tests run it through BuildMit.
const Layout& EinFachStandard();

// The textures, a catalogue of its own and the hook tables, for tests that build bodies.
class CabinetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Publishes the rows as the accessory master table and returns a set of them.
    std::unique_ptr<CZubElement> Set(const std::vector<ZubZeile>& zeilen) {
        return PublishZubSet(catalogue, zeilen);
    }
    // Builds the row straight through the builder with its record, doors as given, and audits the mesh.
    SchrankBuild Build(const TDataElementArrayEntry& row, CZubElement* zub = nullptr, bool doors = true,
                       float opening = 0.0f);
    // The same without doors, with the given layout in place of the one the row's road chooses.
    SchrankBuild BuildMit(const TDataElementArrayEntry& row, CZubElement& zub, const Layout& layout);

    HooksScope hooks;
    TextureTablesScope textures;
    CatalogueScope catalogue;
    CZubElement leer;
};

// The interior pieces of a build (the fill's and the common end's) that leave their room: each stands
// between two neighbouring uprights (the sides and the middle sides), one line per fault with how far it
// reaches past the faces of the room it fits best; reaching no more than `toleranz` past them is no fault.
std::vector<std::string> PiecesOutsideTheirRoom(const PieceRecord& record, std::int32_t breite,
                                                float toleranz = 0.0f);
// The interior pieces of a build that reach below `unter` (the bottom board's top face), one line per
// fault with the depth.
std::vector<std::string> PiecesBelowTheBottom(const PieceRecord& record, float unter);
// Interior boards that stand where another interior piece of the same builder and size already stands.
std::vector<std::string> DoubledBoards(const PieceRecord& record);

// The open cabinets (compartment kind 0 at 50, 100 and 150): at their nominal width at a height of every
// raster and one without, in each series group of the top interior; 50 narrower, 100 wider, 300 and 3000
// wide at two heights; and with a drawer block. And the accessory sets that reach every step of their
// layouts (a TL division of either side among them).
std::vector<TDataElementArrayEntry> OffenRows();
std::vector<std::vector<ZubZeile>> OffenSets();

// The rows of the sweep: every road of the road table at the widths its families name, each cabinet
// type and drawer block code, with and without a cornice; and bodies of other widths (600, 3600, the
// door kinds at 2000). With `nurNennbreiten` only the rows at a width their layout is made for.
std::vector<TDataElementArrayEntry> SweepRows(bool nurNennbreiten = false);

// Builds every sweep row through the element dispatcher with doors at 0 and 90 and hidden, with the
// empty set and with `voll`: each mesh passes MeshAudit, the row and the set stay unchanged, and the box
// equals the box of the empty, doors-hidden build. The message names the first few faults.
::testing::AssertionResult SweepCabinetBodies(CZubElement& voll);

}  // namespace kv::test
