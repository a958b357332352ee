// The element layer's hook table: stand-ins that are safe before any window, builder or chain logic
// exists, and the test scope that restores the table.
#include "elements/core/elements_hooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/tesk3/dimension_tables.h"
#include "elements/core/marked_elements.h"
#include "mesh/bodies/element_meshes.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/plan_fixture.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::CatalogueRow;

// The extent a builder stand-in leaves in the box.
struct Extent {
    float x, y, z;
    // The comparison is exact, without a tolerance: the expected sizes are whole numbers small
    // enough for a float to hold without rounding.
    friend bool operator==(const Extent&, const Extent&) = default;
};

// Each case calls one builder of the table on a mesh and a box that already hold leftovers, then
// compares what is left with the row's sizes in mm. Builders marked standInBox must fill the mesh
// with a box of that size; the others must leave it empty and report the size through the box
// alone.
TEST(ElementsHooks, EveryMeshBuilderStandInLeavesABoxOfTheRowsSizesFilledOnlyForPiecesWithoutABuilder) {
    test::HooksScope scope;
    const ElementsHookTable& h = ElementsHooks();
    const auto general = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=20 Breite=1000 Hoehe=2100 Tiefe=580");
    // Sizes in mm where given, else the nominal centimetres; a Tesk3 article is as wide as the carcass of
    // its width code (its own width in mm counts for the made-to-measure types only).
    const auto tesk3 = CatalogueRow<TTesk3DataEntry>(
        "Modellreihe=13 Artikelname=1 Modellnummer=U1 Artikelnummer=A1 Kennung=K BreiteN=100 HoeheN=236 "
        "TiefeN=59 Breite=1003");
    // The row gives nominal centimetres only, so the expected box is ten times each: 166, 40 and
    // 206 become 1660, 400 and 2060.
    const auto olvena = CatalogueRow<TOlvenaDataEntry>("Artikelname=2 BreiteN=166 HoeheN=40 TiefeN=206");
    const auto tolva2 =
        CatalogueRow<TTolva2DataEntry>("Modellreihe=6 Artikelname=3 BreiteN=166 HoeheN=42 TiefeN=206");

    struct Case {
        std::string builder;
        std::function<void(TMeshData2&, TBoundingbox&)> build;
        Extent extent;
        bool standInBox = false;  // the box is filled, so that the piece is seen and picked
    };
    // The lambdas hold the rows and the table by reference, so both must stay alive until the loop
    // is done. The Tesk3 row shows which width wins: the expected value comes from BreiteN=100
    // through GetWidthDimension, not from Breite=1003, while height and depth are 236 and 59 times
    // ten.
    const Case cases[] = {
        {"BuildElementMesh",
         [&](TMeshData2& m, TBoundingbox& b) { h.BuildElementMesh(m, general, {}, b); },
         {1000, 2100, 580}},
        {"BuildDataElementMesh",
         [&](TMeshData2& m, TBoundingbox& b) { h.BuildDataElementMesh(m, general, {}, {}, 0, b); },
         {1000, 2100, 580}},
        {"BuildElementMeshDirect",
         [&](TMeshData2& m, TBoundingbox& b) { h.BuildElementMeshDirect(m, general, {}, b); },
         {1000, 2100, 580}},
        {"BuildTesk3ArticleMesh",
         [&](TMeshData2& m, TBoundingbox& b) { h.BuildTesk3ArticleMesh(m, tesk3, TLampenPos{}, {}, {}, b); },
         {static_cast<float>(GetWidthDimension(100, 14)), 2360, 590},
         true},
        {"BuildOlvenaMesh",
         [&](TMeshData2& m, TBoundingbox& b) { h.BuildOlvenaMesh(m, olvena, b, nullptr, 0); },
         {1660, 400, 2060},
         true},
        {"BuildTolva2Mesh",
         [&](TMeshData2& m, TBoundingbox& b) { h.BuildTolva2Mesh(m, tolva2, b, nullptr, 0); },
         {1660, 420, 2060},
         true},
        {"BuildFennorTuerfront",
         [&](TMeshData2& m, TBoundingbox& b) {
             // The last argument, 2000, comes back as the height of the box. Breite is no nominal
             // width in centimetres here: 181 gives a front 920 wide, not 1810.
             h.BuildFennorTuerfront(m, b, 1, TFennorElementSchrank{.Breite = 181}, nullptr, true, 2000);
         },
         {920, 2000, 16}},
    };
    for (const Case& c : cases) {
        ScratchMesh mesh;
        mesh->vertexCount = 7;
        mesh->polygonCount = 3;
        TBoundingbox box;
        box.minX = -5;
        box.extraCount = 2;
        c.build(mesh, box);
        EXPECT_EQ(mesh->polygonCount, c.standInBox ? 6 : 0) << c.builder;
        if (c.standInBox) {
            TBoundingbox filled;
            // Measured from the mesh itself, so that a mesh of the wrong size is caught even when
            // the box handed back is right.
            MeshGetBoundingbox(filled, mesh);
            // The parentheses around Extent{...} are needed: the preprocessor does not group by
            // braces and would take the commas inside them as separators of macro arguments.
            EXPECT_EQ((Extent{filled.maxX, filled.maxY, filled.maxZ}), c.extent) << c.builder;
            EXPECT_EQ((Extent{filled.minX, filled.minY, filled.minZ}), (Extent{0, 0, 0})) << c.builder;
            // Comparing with the mask itself, not with zero, demands the complete mask, also if it
            // should hold more than one bit.
            EXPECT_EQ(mesh->polygons[1].flags & kPolygonLit, kPolygonLit) << c.builder;
        } else {
            EXPECT_EQ(mesh->vertexCount, 0) << c.builder;
        }
        // The planted minX of -5 must be gone. With the lower corner at the origin, the maxima
        // checked next are the sizes themselves.
        EXPECT_EQ((Extent{box.minX, box.minY, box.minZ}), (Extent{0, 0, 0})) << c.builder;
        EXPECT_EQ((Extent{box.maxX, box.maxY, box.maxZ}), c.extent) << c.builder;
        EXPECT_EQ(box.extraCount, 0) << c.builder;
    }
}

// A row every whole-element builder draws something of (the corner sizes read by the corner wardrobe).
constexpr std::string_view kBuiltRow =
    "Modellreihe=21 Breite=1000 Breite2=1000 Hoehe=2003 Tiefe=600 Tiefe2=600 HoeheN=197 TiefeN=60 "
    "TuerenAnzahl=2 Front=84 Aussenfarbe=27 Farbe=16 Farbe3=26 Ausfuehrung=3 Zusatz=4 Textur=7";

// Runs the same row once through the hook and once through the builder expected for its type, and
// compares the results. This pins the choice of builder by Artikelname without fixing polygon
// counts, which may change with the builders.
TEST(ElementsHooks, BuildElementMeshStandInBuildsTheLandedWholeElementMeshesByType) {
    test::HooksScope scope;
    test::TextureTablesScope textures;
    const FixedAccessories none;
    // Handed to both sides alike. BuildEckschrank and BuildKranzblende take it as an argument;
    // BuildTrapezkorpus does not, so for types 1 and 2 only the hook sees it.
    const std::uint8_t propertys = kPropertyDistanzLinks;
    struct Case {
        int artikelname;
        std::function<void(TMeshData2&, const TDataElementArrayEntry&, TBoundingbox&)> direct;
    };
    const Case cases[] = {
        {1, [&](TMeshData2& m, const TDataElementArrayEntry& r,
                TBoundingbox& b) { BuildTrapezkorpus(m, r, none, b); }},
        {2, [&](TMeshData2& m, const TDataElementArrayEntry& r,
                TBoundingbox& b) { BuildTrapezkorpus(m, r, none, b); }},
        {21, [&](TMeshData2& m, const TDataElementArrayEntry& r,
                 TBoundingbox& b) { BuildEckschrank(m, r, none, propertys, b); }},
        {139, [&](TMeshData2& m, const TDataElementArrayEntry& r,
                  TBoundingbox& b) { BuildKranzblende(m, r, propertys, b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.artikelname);
        // The shared row has no Artikelname, so each case adds its own. Type 139 is built with
        // Ausfuehrung 17, the others with 3.
        const auto row = CatalogueRow<TDataElementArrayEntry>(
            kBuiltRow, {{"Artikelname", c.artikelname}, {"Ausfuehrung", c.artikelname == 139 ? 17 : 3}});
        ScratchMesh viaHook, direct;
        // Only the hook's mesh starts with leftovers. The hook has to clear it first; if it
        // appended instead, its counts would exceed those of the directly built mesh.
        test::Prefill(viaHook);
        TBoundingbox hookBox, directBox;
        // Just propertys is given. The accessories stay at their default, which must draw the same
        // as the empty FixedAccessories of the direct call.
        ElementsHooks().BuildElementMesh(viaHook, row, {.propertys = propertys}, hookBox);
        c.direct(direct, row, directBox);
        // Without this check two empty meshes would count as equal, and a type that fell back to
        // its mere footprint would go unnoticed.
        EXPECT_GT(viaHook->polygonCount, 0);
        EXPECT_EQ(test::CountsOf(viaHook), test::CountsOf(direct));
        EXPECT_EQ(hookBox, directBox);
    }
    // The hook leaves its arguments in the build context, which outlives the test; the reset keeps
    // them from reaching the next one.
    ResetBuildContext();
}

TEST(ElementsHooks, BuildElementMeshStandInMakesTheWallATexturedBoardAndOtherTypesTheirFootprint) {
    test::HooksScope scope;
    const auto wall = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=78 Artikelname=31 Breite=100 Hoehe=2500 Tiefe=3000 Textur=7");
    ScratchMesh mesh;
    TBoundingbox box;
    ElementsHooks().BuildElementMesh(mesh, wall, {}, box);
    EXPECT_TRUE(test::MeshAudit(mesh));
    EXPECT_GT(mesh->polygonCount, 0);
    // The number of polygons with texture 7 equals the number of polygons, so no face of the wall
    // is left without the row's texture.
    EXPECT_EQ(test::PolygonsWithTexture(mesh, TextureId(7)).size(),
              static_cast<std::size_t>(mesh->polygonCount));
    // MakeBox takes the minimum and maximum of each axis in turn: x 0 to 100, y 0 to 2500, z 0 to
    // 3000.
    EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 100, 0, 2500, 0, 3000)));

    // Types whose builders have not landed.
    for (const int artikelname : {3, 141}) {
        const auto row = CatalogueRow<TDataElementArrayEntry>("Breite=800 Hoehe=700 Tiefe=500",
                                                              {{"Artikelname", artikelname}});
        // The mesh is reused and filled again before each call, and the box still holds the sizes
        // of the previous build, so both must be overwritten.
        test::Prefill(mesh);
        ElementsHooks().BuildElementMesh(mesh, row, {}, box);
        EXPECT_EQ(test::CountsOf(mesh), test::MeshCounts{}) << artikelname;
        EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 800, 0, 700, 0, 500))) << artikelname;
    }
    ResetBuildContext();
}

// The table keeps a record of the latest element build: a running count, the row, the arguments,
// the cuts and the handle row. Other tests can read from it what a caller asked for.
TEST(ElementsHooks, BuildElementMeshStandInRecordsItsCallsAndSetsTheBuildContext) {
    test::HooksScope scope;
    EXPECT_EQ(ElementsHooks().lastElementMesh.count, 0);
    const auto row = CatalogueRow<TDataElementArrayEntry>("Modellreihe=29 Artikelname=20 Breite=1000");
    ScratchMesh mesh;
    TBoundingbox box;
    // A first call with an empty row, so that the checks below can tell a record of the last call
    // from one of the first.
    ElementsHooks().BuildElementMesh(mesh, TDataElementArrayEntry{}, {}, box);
    ElementsHooks().BuildElementMesh(
        mesh, row, {.zub = nullptr, .offenheit = 40.0f, .doorsShown = false, .propertys = 3}, box);
    // A reference into the table, not a copy: the later calls show through it, and the checks
    // after them rely on that.
    const ElementMeshCall& last = ElementsHooks().lastElementMesh;
    EXPECT_EQ(last.count, 2);
    EXPECT_EQ(last.row.Artikelname(), 20);
    EXPECT_EQ(last.row.Breite(), 1000);
    EXPECT_EQ(last.args.offenheit, 40.0f);
    EXPECT_FALSE(last.args.doorsShown);
    EXPECT_EQ(last.args.propertys, 3);
    EXPECT_EQ(CurrentBuild().doorOpening, 40.0f);
    EXPECT_FALSE(CurrentBuild().doorsShown);

    // The catalogue element's builder goes through it, with its cuts and handle row; a plain call after
    // it records none.
    const MeshCuts cuts{.tiefenkuerzung = 80, .hoehenkuerzung = 120};
    ElementsHooks().BuildDataElementMesh(mesh, row, {.offenheit = 10.0f}, cuts, 17, box);
    // The count rises by one, not two, although the call passes through both builders.
    EXPECT_EQ(last.count, 3);
    EXPECT_EQ(last.row.Artikelname(), 20);
    EXPECT_EQ(last.args.offenheit, 10.0f);
    EXPECT_EQ(last.cuts.tiefenkuerzung, 80);
    EXPECT_EQ(last.cuts.hoehenkuerzung, 120);
    EXPECT_EQ(last.griffIndex, 17);
    ElementsHooks().BuildElementMesh(mesh, row, {}, box);
    EXPECT_EQ(last.count, 4);
    // The 80 and the 17 of the call before must not linger, or a plain build would look like one
    // with cuts and a handle row.
    EXPECT_EQ(last.cuts.tiefenkuerzung, 0);
    EXPECT_EQ(last.griffIndex, 0);
    ResetElementsHooks();
    // Fetched from the table again, not read through the reference taken before the reset.
    EXPECT_EQ(ElementsHooks().lastElementMesh.count, 0);
    ResetBuildContext();
}

TEST(ElementsHooks, Every2DSymbolStandInLeavesAnEmptySymbol) {
    test::HooksScope scope;
    const ElementsHookTable& h = ElementsHooks();
    const std::function<void(TMesh2D&)> builders[] = {
        [&](TMesh2D& s) { h.Mesh2DArticle(s, TDataElementArrayEntry{}, 0, false); },
        [&](TMesh2D& s) { h.Mesh2DTesk3Article(s, TTesk3DataEntry{}, "", false, 0, 0); },
        [&](TMesh2D& s) { h.Mesh2DOlvenaArticle(s, TOlvenaDataEntry{}, ""); },
        [&](TMesh2D& s) { h.Mesh2DTolva2Article(s, TTolva2DataEntry{}, ""); },
        [&](TMesh2D& s) { h.Mesh2DPalvoSchrank(s, TDataElementArrayEntry{}, "", nullptr, 0); },
        [&](TMesh2D& s) { h.Mesh2DFennorTuer(s, TDataElementArrayEntry{}, "", 0, 0); },
        [&](TMesh2D& s) { h.Mesh2DWand(s, 1000, 600); },
    };
    for (const auto& build : builders) {
        TMesh2D symbol;
        Mesh2DClear(symbol);
        symbol.QuadCount = 3;
        symbol.ArcCount = 1;
        symbol.Texts[TTTModellnummer].Text = "old";
        build(symbol);
        EXPECT_EQ(symbol.QuadCount, 0);
        EXPECT_EQ(symbol.ArcCount, 0);
        EXPECT_EQ(symbol.Texts[TTTModellnummer].Text, "");
    }
}

TEST(ElementsHooks, ChainAndDialogStandInsAnswerTheNeutralValue) {
    test::HooksScope scope;
    const ElementsHookTable& h = ElementsHooks();
    EXPECT_EQ(h.ShowFrage(5), 2) << "the question's preset";
    TKette chain;
    // Set to a real position beforehand, so that the empty element expected below proves that the
    // call wrote its answer.
    TElement placed = test::Ref(1, 1, 4);
    h.KettePlaceNewElement(chain, 17, 4, placed, test::Ref(1, 1, 1), 0);
    EXPECT_EQ(placed, TElement{}) << "nothing placed";
    EXPECT_FALSE(h.KetteRemoveElement(chain, test::Ref(1, 1, 1))) << "the chain did not become empty";
    TArticleList list;
    h.KranzLampenFillArticleList(chain.Kranz, list, {ALF_Screen}, false);
    EXPECT_EQ(list.count, 0);
}

TEST(ElementsHooks, PlaceNewElementStandInInsertsShiftsAndRenumbers) {
    test::HooksScope scope;
    test::PlanScope plan;
    std::vector<std::int32_t> breiten;
    // A factory for plain test elements that also notes the width it was asked for. The pointer it
    // returns owns the new element.
    ElementsHooks().CreateElementByIndex = [&](const TElement&, std::int32_t, std::int32_t breite,
                                               std::int32_t) {
        breiten.push_back(breite);
        return std::unique_ptr<TMorvelElement>(std::make_unique<test::TestElement>());
    };
    TKette& chain = plan.Chain(1, 2, TMRPalvo, 3);
    // Remembers the second element by address, to recognise it once it has moved; the chain goes
    // on owning it.
    TMorvelElement* zweites = chain.Elements[2].get();
    MarkedListSet(test::Ref(1, 2, 3));
    TElement placed;
    // Inserts at position 2 of three: the old second becomes the third, and the marked third
    // becomes the fourth.
    ElementsHooks().KettePlaceNewElement(chain, 7, 2, placed, {}, 0);
    EXPECT_EQ(placed, test::Ref(1, 2, 2));
    ASSERT_EQ(chain.ElementCount, 4);
    EXPECT_EQ(chain.Elements[2]->ownPosition, test::Ref(1, 2, 2));
    // The same object has moved, not a copy, so pointers to an element survive an insertion before
    // it.
    EXPECT_EQ(chain.Elements[3].get(), zweites);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(chain.Elements[p]->ownPosition, test::Ref(1, 2, p)) << p;
    EXPECT_EQ(MarkedListFirst(), test::Ref(1, 2, 4)) << "the selection follows";
    EXPECT_EQ(breiten, std::vector<std::int32_t>{0}) << "no general row 7: no width";

    // At the end; then nowhere beyond it, and not into a full chain.
    ElementsHooks().KettePlaceNewElement(chain, 7, 5, placed, {}, 0);
    EXPECT_EQ(placed, test::Ref(1, 2, 5));
    // The chain holds five elements by now, so 7 lies beyond position 6, the first free one. The
    // reference still held the fifth element and must come back empty.
    ElementsHooks().KettePlaceNewElement(chain, 7, 7, placed, {}, 0);
    EXPECT_EQ(placed, TElement{});
    // A chain of 50 is full. Position 1 would be valid in itself, so only the length can be the
    // reason for refusing.
    TKette& voll = plan.Chain(1, 3, TMRPalvo, 50);
    ElementsHooks().KettePlaceNewElement(voll, 7, 1, placed, {}, 0);
    EXPECT_EQ(placed, TElement{});
    EXPECT_EQ(voll.ElementCount, 50);
}

TEST(ElementsHooks, TheTestScopePutsTheInstalledTableBack) {
    int frames = 0;
    // Installed outside the scope, this counter stands for a table set up before a test begins.
    ElementsHooks().DoRenderNextFrame = [&] { ++frames; };
    {
        test::HooksScope scope;
        ElementsHooks().DoRenderNextFrame();
        EXPECT_EQ(frames, 0) << "the scope starts from the stand-ins";
        // Changed inside the scope only. If it survived, ShowFrage(5) would answer 5 below, not
        // the preset 2.
        ElementsHooks().ShowFrage = [](std::int32_t n) { return n; };
    }
    ElementsHooks().DoRenderNextFrame();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(ElementsHooks().ShowFrage(5), 2);
    // No scope covers this outer part, so the test removes its hook itself; the lambda refers to
    // the local counter, which is gone once the test returns.
    ResetElementsHooks();
    ElementsHooks().DoRenderNextFrame();
    EXPECT_EQ(frames, 1);
}

}  // namespace
}  // namespace kv
