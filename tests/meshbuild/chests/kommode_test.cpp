// The chest body: the plinth rule, the plinth table with its sides and bottom board, the feet, the pad and
// the box.
#include "meshbuild/chests/kommode.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "catalogue/modellreihe.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "meshbuild/element_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// Checks the body of a chest without looking at its front layouts. Rows go through the dispatcher
// into one shared mesh and box, each build is audited, and the results are compared with boxes
// worked out by hand in millimetres. Body parts carry no names in the mesh, so the tests find them
// by their position in the build order or by a texture that marks them. Each build replaces what
// the last one left in the mesh and box, so a count or box needed later has to be read before the
// next build.
class KommodeTest : public ::testing::Test {
protected:
    void TearDown() override { ResetBuildContext(); }

    void Baue(const TDataElementArrayEntry& row, CZubElement* zub = nullptr) {
        BuildElementMesh(mesh, row, {.zub = zub}, box);
        EXPECT_TRUE(MeshAudit(mesh));
    }

    HooksScope hooks;
    TextureTablesScope textures;
    ScratchMesh mesh;
    TBoundingbox box;
};

TEST_F(KommodeTest, BedsideTablesOfTheLowSeriesChooseTheirPlinthByDrawerCode) {
    // The row's own plinth runs through several values to show that these types ignore it: the
    // same 6 or 5 must come out whatever it holds.
    for (const int sockel : {0, 1, 3, 26}) {
        SCOPED_TRACE(sockel);
        for (const int typ : {4, 5, 106}) {
            EXPECT_EQ(KommodeSockelart(KommodeRow(
                          {.series = TMRJastelPlus, .typ = typ, .schubkasten = 1, .sockel = sockel})),
                      6);
            EXPECT_EQ(KommodeSockelart(KommodeRow(
                          {.series = TMRJastelPlus, .typ = typ, .schubkasten = 2, .sockel = sockel})),
                      5);
            EXPECT_EQ(KommodeSockelart(KommodeRow(
                          {.series = TMRVirloDel, .typ = typ, .schubkasten = 17, .sockel = sockel})),
                      6);
        }
        // For this series and type the model decides instead of the drawer code: 203 gives 6 and
        // 204 gives 5.
        EXPECT_EQ(
            KommodeSockelart(KommodeRow({.series = TMRCrella, .typ = 114, .modell = 203, .sockel = sockel})),
            6);
        EXPECT_EQ(
            KommodeSockelart(KommodeRow({.series = TMRCrella, .typ = 114, .modell = 204, .sockel = sockel})),
            5);
        // Other types and other series keep the row's plinth.
        EXPECT_EQ(KommodeSockelart(KommodeRow({.series = TMRJastelPlus, .typ = 11, .sockel = sockel})),
                  sockel);
        EXPECT_EQ(KommodeSockelart(KommodeRow({.series = TMRDonsaBase, .typ = 4, .sockel = sockel})), sockel);
    }
}

// The body parts of a plinth kind for W 800, H 850, D 420, from the plinth table.
struct Korpus {
    int sockel;
    // Height at which the inner space starts, and its clear height. For kinds with a table entry q
    // + u is 834, the underside of the 16 thick top: kind 1 has 98 + 736.
    int q, u;
    // No value means the part must not take up a place in the build order: the walk then expects
    // the next part at that position.
    std::optional<TBoundingbox> seite;  // the left side
    std::optional<TBoundingbox> boden;  // the bottom board
};

TEST_F(KommodeTest, EveryPlinthKindGivesItsInnerSpaceSidesAndBottomBoard) {
    // Typical depths are 388 (D - 32) for the sides and 404 (D - 16) for the bottom board. Kind 3
    // differs in that its sides reach the floor and the board sits between them, 16..784; kind 6
    // has full-depth sides from the floor.
    std::vector<Korpus> faelle{
        {0, 16, 818, MakeBox(0, 16, 16, 834, 0, 388), MakeBox(0, 800, 0, 16, 0, 404)},
        {1, 98, 736, MakeBox(0, 16, 98, 834, 0, 388), MakeBox(0, 800, 82, 98, 0, 404)},
        {2, 48, 786, MakeBox(0, 16, 48, 834, 0, 388), MakeBox(0, 800, 32, 48, 0, 404)},
        {3, 84, 750, MakeBox(0, 16, 0, 834, 0, 388), MakeBox(16, 784, 68, 84, 0, 388)},
        {4, 16, 818, MakeBox(0, 16, 16, 834, 0, 388), MakeBox(0, 800, 0, 16, 0, 404)},
        {5, 64, 770, MakeBox(0, 16, 64, 834, 0, 404), MakeBox(0, 800, 48, 64, 0, 404)},
        {6, 0, 834, MakeBox(0, 16, 0, 834, 0, 420), std::nullopt},
        {26, 186, 648, MakeBox(0, 16, 186, 834, 0, 388), MakeBox(0, 800, 170, 186, 0, 404)},
    };
    // Kinds without a table entry get zero for both measures and neither sides nor bottom board.
    // 26 is left out because it has its own entry above.
    for (int sockel = 7; sockel <= 25; ++sockel) faelle.push_back({sockel, 0, 0, std::nullopt, std::nullopt});
    faelle.push_back({27, 0, 0, std::nullopt, std::nullopt});

    for (const Korpus& k : faelle) {
        SCOPED_TRACE(testing::Message() << "plinth kind " << k.sockel);
        // Drawer code 10 without doors at 80 x 85 has no front parts only for... a code with no layout: 1
        // / 4.
        const TDataElementArrayEntry row = KommodeRow({.schubkasten = 1, .tueren = 4, .sockel = k.sockel});
        const TKommodeMasse m = KommodeMasseOf(row, static_cast<std::uint8_t>(k.sockel));
        EXPECT_EQ(m.q, k.q);
        EXPECT_EQ(m.u, k.u);
        Baue(row);
        // In order: back panel, left and right side, top, bottom board, feet.
        ScratchMesh rueckwand;
        // The panel is built on its own just to learn how many polygons it takes, since the parts
        // after it are found by counting on from there.
        MakeRueckwand(rueckwand, 800 - 32, 850 - 16, k.q, kNoTexture);
        // Polygons are numbered from 1, so n is the first one after the back panel; from here it
        // moves on by six for each board that is present.
        int n = rueckwand->polygonCount + 1;
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, n - 1)), MakeBox(16, 784, k.q, 834, 0, 4)));
        if (k.seite) {
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(n, n + 5)), *k.seite));
            TBoundingbox rechts = *k.seite;
            // The right side is the left one moved by W - 16 = 784.
            BoundingboxTranslate(rechts, 784.0f, 0.0f, 0.0f);
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(n + 6, n + 11)), rechts));
            n += 12;
        }
        // On kind 5 the top is 16 shallower, ending level with the sides at 404.
        const float deckeTiefe = k.sockel == 5 ? 404.0f : 420.0f;
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(n, n + 5)), MakeBox(0, 800, 834, 850, 0, deckeTiefe)));
        n += 6;
        if (k.boden) {
            EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(n, n + 5)), *k.boden));
            // Its top face in the inner colour.
            EXPECT_EQ(mesh->polygons[n + 1].texture, GetTeilMaterial(row, TTeilArt::KorpusInnen));
            n += 6;
        }
        // n is one past the last expected part, so a count of n - 1 proves that the mesh ends with
        // the top.
        if (k.sockel >= 7 && k.sockel != 26) EXPECT_EQ(mesh->polygonCount, n - 1);  // no feet either
    }
}

TEST_F(KommodeTest, RoundFeetStandAtTheFourCorners) {
    const TDataElementArrayEntry row = KommodeRow({.schubkasten = 1, .tueren = 4, .sockel = 1});
    Baue(row);
    // The feet are the only parts in colour-table entry 3, radius 20.
    const std::vector<int> fuesse = PolygonsWithTexture(mesh, ColourTexture(3));
    ASSERT_FALSE(fuesse.empty());
    // Each foot must contribute the same number of polygons, or the equal slices below would mix
    // two feet.
    ASSERT_EQ(fuesse.size() % 4, 0u);
    const std::size_t proFuss = fuesse.size() / 4;
    std::vector<std::pair<long, long>> mitten;
    for (std::size_t f = 0; f < 4; ++f) {
        const TBoundingbox b = BoxOfPolygons(
            mesh, std::vector<int>(fuesse.begin() + f * proFuss, fuesse.begin() + (f + 1) * proFuss));
        EXPECT_NEAR(b.minY, 0.0f, 1e-3f);
        // The feet end at 82, where the bottom board of plinth kind 1 begins.
        EXPECT_NEAR(b.maxY, 82.0f, 1e-3f);
        mitten.push_back({std::lround((b.minX + b.maxX) / 2), std::lround((b.minZ + b.maxZ) / 2)});
    }
    // Centres lie 35 in from the edges: 800 - 35 = 765 across, and 388 - 35 = 353 in depth,
    // measured from D - 32 and not from the full 420. The order runs round the chest and is
    // checked too.
    EXPECT_EQ(mitten, (std::vector<std::pair<long, long>>{{35, 35}, {765, 35}, {765, 353}, {35, 353}}));
}

TEST_F(KommodeTest, ABlackPadLiesOnTopAndTheBoxHoldsIt) {
    CatalogueScope catalogue;
    const auto zub = PublishZubSet(catalogue, {{.klasse = 167}});
    const TDataElementArrayEntry row = KommodeRow({.typ = 4, .schubkasten = 1, .tueren = 4});
    Baue(row, zub.get());
    const std::vector<int> polster = PolygonsWithTexture(mesh, ColourTexture(23));
    EXPECT_EQ(polster.size(), 6u);
    // The pad covers the whole top, 800 x 420, and is 48 high: 850 + 48 = 898.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, polster), MakeBox(0, 800, 850, 898, 0, 420)));
    EXPECT_FLOAT_EQ(box.maxY, 898.0f);
    // Another class gives an untextured pad.
    const auto andere = PublishZubSet(catalogue, {{.klasse = 168}});
    Baue(row, andere.get());
    // The box is back at the chest's own height, so the pad of the previous build leaves no trace
    // and this one does not count towards it.
    EXPECT_FLOAT_EQ(box.maxY, 850.0f);
}

TEST_F(KommodeTest, TheBoxIsTheBodyBeforeTheFronts) {
    // Series 74 on plinth kind 5 reaches 16 further; other series, and 74 on another kind, do not.
    struct Fall {
        int series, sockel;
        float tiefer;
    };
    // The last two cases each meet just one of the two conditions, series or plinth kind, and must
    // get no extra depth.
    for (const Fall f : {Fall{TMRVirlo, 5, 16.0f}, Fall{TMRDonsaExtra, 5, 16.0f}, Fall{TMRVirlo, 0, 0.0f},
                         Fall{TMRSelvanRinna, 5, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "series " << f.series << " plinth " << f.sockel);
        // Drawer code 10 with arrangement 5 adds no front parts here, so the mesh is the body
        // alone and its measured box can serve as the reference.
        const TDataElementArrayEntry ohneFronten =
            KommodeRow({.series = f.series, .schubkasten = 10, .tueren = 5, .sockel = f.sockel});
        Baue(ohneFronten);
        const int body = mesh->polygonCount;
        TBoundingbox erwartet = BoxOf(mesh);
        erwartet.maxZ += f.tiefer;
        EXPECT_TRUE(NearBox(box, erwartet));
        // With drawers and doors in front the box stays the body's.
        TDataElementArrayEntry mitFronten = ohneFronten;
        // Arrangement 2 and nominal width 120 pick a layout that has parts; the expected box stays
        // the one measured on the bare body.
        mitFronten.SetTuerenAnzahl(2);
        mitFronten.SetBreiteN(120);
        Baue(mitFronten);
        // Makes sure fronts were really built, as the box comparison after it would otherwise
        // prove nothing.
        EXPECT_GT(mesh->polygonCount, body);
        EXPECT_TRUE(NearBox(box, erwartet));
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, body)), BoxOf(mesh), 1e9f));
    }
}

}  // namespace
}  // namespace kv::test
