// Tests of the Palvo sliding-door line: what the line gives its pieces, the tracks and the slide, the rail's
// labels, the end panels and their plan symbols, and the gallery previews of the family.
#include "seriesmesh/palvo/palvo_linie.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/core/element_globals.h"
#include "elements/core/elements_hooks.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/palvo_line.h"
#include "mesh/lookups/texture_tables.h"
#include "meshbuild/element_mesh.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/options_scope.h"
#include "support/palvo_fixture.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::MeshAudit;
using test::PalvoAt;
using test::PalvoChain;
using test::PalvoTeil;
using test::PolygonsWithTexture;

// The hooks record each plan symbol call in the two vectors, and the references below are bound to
// them, so the hooks member has to be declared first. The records grow with every build; a test
// that builds twice clears them in between.
class PalvoLinieTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::PublishPalvoCatalogue(plan);
        plan.Room(1, {.height = 2500});
        DoorsShown = true;
    }

    // A rail of width w followed by the pieces; the line built through its first piece.
    void Linie(std::int32_t w, const std::vector<PalvoTeil>& nach, const std::vector<PalvoTeil>& vor = {}) {
        // The pieces are counted from 1, so the rail's position is the number of pieces before it
        // plus one. The line's width is the rail's custombreite, which is set only once the chain
        // exists.
        std::vector<PalvoTeil> teile = vor;
        teile.push_back({"PS-55", 108});
        teile.insert(teile.end(), nach.begin(), nach.end());
        PalvoChain(plan, teile);
        schiene = static_cast<std::int32_t>(vor.size()) + 1;
        PalvoAt(schiene).custombreite = w;
    }
    // The reference names the first piece, which is not the rail when pieces stand before it; the
    // whole line is built all the same.
    void Bauen() { BuildPalvoElementMeshes(test::Ref(1, 1, 1)); }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    test::TextureTablesScope textures;
    std::vector<PalvoLineSymbolCall>& tueren = hooks.RecordPalvoSchiebetueren();
    std::vector<PalvoLineSymbolCall>& wangen = hooks.RecordPalvoWangen();
    std::int32_t schiene = 1;
};

TEST_F(PalvoLinieTest, AReferenceWithAZeroPartBuildsAndWritesNothing) {
    Linie(2400, {{"PR-32", 1000}, {"PE-53", 600}});
    // Each of the three parts of a reference is set to zero in turn. The height of 2000, the width
    // of 1000 and the empty mesh show that the build stops before it writes anything.
    for (const TElement ref : {test::Ref(0, 1, 1), test::Ref(1, 0, 1), test::Ref(1, 1, 0)}) {
        BuildPalvoElementMeshes(ref);
        EXPECT_EQ(PalvoAt(1).urhoehe, 2000);
        EXPECT_EQ(PalvoAt(2).custombreite, 1000);
        EXPECT_EQ(PalvoAt(2).ElementMesh->polygonCount, 0);
    }
    EXPECT_TRUE(tueren.empty());
    EXPECT_TRUE(wangen.empty());
}

TEST_F(PalvoLinieTest, ThreeDoorsRunInAlternateTracksAndOnlyTheMiddleOneSlides) {
    Linie(2400, {{"PR-32", 1000}, {"PR-32", 1000}, {"PR-32", 1000}});
    Bauen();
    ASSERT_EQ(tueren.size(), 3u);
    for (int p = 2; p <= 4; ++p) PalvoAt(p).offenheit = 40;
    // Without this the second build would add its three calls to the first three, and the checks
    // would read the closed doors.
    tueren.clear();
    Bauen();
    ASSERT_EQ(tueren.size(), 3u);
    // The tracks lie 24 apart, and neighbouring doors must not share one: first and third run in
    // one track, the middle door in the other.
    const std::int32_t spuren[] = {-60, -36, -60};
    // An opening of 40 is half of the full 80, so the slide is half of the door's width less 35:
    // 788 × 40 / 80 = 394.
    const float schub = (823 - 35) * 40 / 80;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tueren[i].spurversatz, spuren[i]) << i;
        EXPECT_EQ(tueren[i].breite, 823) << i;
        EXPECT_EQ(tueren[i].raumhoehe, 2500) << i;
        const TPalvoElement& tuer = PalvoAt(i + 2);
        // All three doors carry the same opening, yet only the middle one moves, towards negative
        // x. Each mesh starts at its own x = 0, so the slide can be read straight from minX.
        ASSERT_TRUE(MeshAudit(*tuer.ElementMesh));
        // The door sits as far forward as its track is deep, and slides along x.
        EXPECT_NEAR(BoxOf(*tuer.ElementMesh).minX, i == 1 ? -schub : 0.0f, 1e-3f) << i;
        EXPECT_FLOAT_EQ(tuer.BBoxMesh.minZ - BoxOf(*PalvoAt(2).ElementMesh).minZ, i == 1 ? -24.0f : 0.0f)
            << i;
    }
}

TEST_F(PalvoLinieTest, A2400LineNeedsThreeDoorsOf823AndEveryPieceTakesTheRoomHeightAndANewStamp) {
    // Only one door is placed, but its width still comes from the three doors that the line needs.
    // With 35 of overlap at each of the two joints this is (2400 + 2 × 35) / 3 = 823.3, cut to
    // 823. The end panel keeps its own 600.
    Linie(2400, {{"PR-32", 1000}, {"PE-53", 600}});
    std::vector<std::uint64_t> vorher;
    // The stamps are read before the build, as a new stamp is what shows that a piece's mesh has
    // been rebuilt. The vector counts from 0 and the pieces from 1, hence the p - 1 below.
    for (int p = 1; p <= 3; ++p) vorher.push_back(PalvoAt(p).ElementMesh->stamp);
    Bauen();
    EXPECT_EQ(PalvoAt(2).custombreite, 823);
    EXPECT_EQ(PalvoAt(3).custombreite, 600);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(PalvoAt(p).urhoehe, 2500) << p;
        EXPECT_NE(PalvoAt(p).ElementMesh->stamp, vorher[static_cast<std::size_t>(p - 1)]) << p;
        EXPECT_TRUE(MeshAudit(*PalvoAt(p).ElementMesh)) << p;
    }
}

TEST_F(PalvoLinieTest, TheRoomHeightIsThatOfTheLinesOwnSlot) {
    test::PlanScope zwei(2);
    test::PublishPalvoCatalogue(zwei);
    zwei.Room(1, {.height = 2500});
    zwei.Room(2, {.height = 2200});
    std::vector<std::unique_ptr<TMorvelElement>> teile;
    teile.push_back(std::make_unique<TPalvoElement>(test::PalvoRow("PS-55"), 108, 2000, TElement{}));
    teile.push_back(std::make_unique<TPalvoElement>(test::PalvoRow("PR-32"), 1000, 2000, TElement{}));
    TKette& kette = zwei.Chain(2, 1, TMRPalvo, std::move(teile));
    // The current slot is set to the other room on purpose: a build that took the height from
    // there would give 2500 instead of the 2200 of the line's own slot 2.
    Kojen.Aktuell = 1;
    BuildPalvoElementMeshes(test::Ref(2, 1, 2));
    // HoeheN is in centimetres, so 2200 reads as 220. The rail gets the height too, although the
    // reference names the door behind it.
    EXPECT_EQ(kette.Elements[1]->HoeheN(), 220);
    EXPECT_EQ(dynamic_cast<TPalvoElement&>(*kette.Elements[2]).urhoehe, 2200);
}

TEST_F(PalvoLinieTest, ARailAskingForFourDoorsWithTwoPlacedShowsLabelsThreeAndFourAsGlass) {
    Linie(4000, {{"PR-32", 1000}, {"PR-32", 1000}});
    Bauen();
    const TMeshData2& rail = *PalvoAt(1).ElementMesh;
    ASSERT_TRUE(MeshAudit(rail));
    // Every label is looked up, so the test also proves that the labels of the two placed doors
    // and those above four are absent.
    for (std::size_t i = 0; i < kLabelTextureCount; ++i) {
        const std::vector<int> label = PolygonsWithTexture(rail, LabelTextures[i]);
        const int nummer = static_cast<int>(i) + 1;
        if (nummer != 3 && nummer != 4) {
            EXPECT_TRUE(label.empty()) << nummer;
            continue;
        }
        ASSERT_EQ(label.size(), 1u) << nummer;
        // Labels 3 and 4 mark the fields of the two doors still to be placed. Each field is a
        // quarter of the rail, 1000 wide, so label 3 spans x 2000 to 3000; in height it keeps 8
        // off both ends, from 8 to 2492.
        EXPECT_TRUE(rail.polygons[label[0]].flags & kPolygonGlass) << nummer;
        EXPECT_TRUE(
            test::NearBox(BoxOfPolygons(rail, label),
                          test::MakeBox(1000.0f * (nummer - 1), 1000.0f * nummer, 8, 8 + 2500 - 16, 60, 60)))
            << nummer;
    }
    // The rail's profile reaches the full width and height, 8 to 88 deep.
    EXPECT_TRUE(test::NearBox(PalvoAt(1).BBoxMesh, BoxOf(rail)));
    EXPECT_FLOAT_EQ(BoxOf(rail).maxX, 4000.0f);
    EXPECT_FLOAT_EQ(BoxOf(rail).maxY, 2500.0f);
}

TEST_F(PalvoLinieTest, PiecesBeforeTheRailGetNoCeilingCut) {
    // The chain is door, end panel, rail, door, end panel, which puts the rail at position 3.
    Linie(2400, {{"PR-32", 1000}, {"PE-53", 600}}, {{"PR-32", 1000}, {"PE-53", 600}});
    // The pieces before the rail start with a cut of their own, so the 0 expected later shows that
    // the build clears it instead of leaving it alone.
    PalvoAt(1).HK_SCH = 55;
    PalvoAt(2).HK_SCH = 55;
    PalvoAt(schiene).HK_SCH = 100;
    Bauen();
    // The rail's cut of 100 passes to the pieces behind it only. Door 4 is therefore 2500 - 100 =
    // 2400 high, while door 1 keeps the full room height and ends 100 above it.
    const std::int32_t erwartet[] = {0, 0, 100, 100, 100};
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(PalvoAt(p).HK_SCH, erwartet[p - 1]) << p;
    EXPECT_EQ(PalvoAt(4).Hoehe(), 2400);
    EXPECT_FLOAT_EQ(PalvoAt(1).BBoxMesh.maxY - PalvoAt(4).BBoxMesh.maxY, 100.0f);
}

TEST_F(PalvoLinieTest, EndPanelsStandOnTheirOwnSideAndTheSymbolsLearnIt) {
    struct Case {
        std::int32_t w;  // line width; 0 without a rail
        TLiRe seite;
        float minX;
    };
    // A right panel starts at the line's width, and a left one lies outside the start, from -16 to
    // 0. Without a rail the line's width counts as 0, so the right panel starts at 0.
    for (const Case c :
         {Case{2400, LRRechts, 2400.0f}, Case{2400, LRLinks, -16.0f}, Case{0, LRRechts, 0.0f}}) {
        wangen.clear();
        if (c.w > 0)
            Linie(c.w, {{"PE-53", 600}});
        else
            PalvoChain(plan, {{"PR-32", 1000}, {"PE-53", 600}});
        // The end panel is the second piece in both chains, behind either the rail or the door.
        TPalvoElement& wange = PalvoAt(2);
        wange.Seite = c.seite;
        Bauen();
        ASSERT_TRUE(MeshAudit(*wange.ElementMesh));
        // The panel is 16 thick and its depth of 600 runs backwards from z = 20 to -580.
        EXPECT_TRUE(test::NearBox(wange.BBoxMesh, test::MakeBox(c.minX, c.minX + 16, 0, 2500, 20 - 600, 20)))
            << c.w << " " << c.seite;
        ASSERT_EQ(wangen.size(), 1u);
        EXPECT_EQ(wangen[0].rechts, c.seite == LRRechts);
        EXPECT_EQ(wangen[0].linienbreite, c.w);
        EXPECT_EQ(wangen[0].breite, 600);
    }
}

TEST_F(PalvoLinieTest, TheElementBuildsThroughTheRegisteredBuilders) {
    // BuildMeshes reaches the series code through the registered builders, so they have to be
    // registered before it is called.
    RegisterSeriesMeshBuilders();
    Linie(2400, {{"PR-32", 1000}, {"PR-32", 1000}, {"PE-53", 600}});
    PalvoAt(4).Seite = LRRechts;
    // The build starts from the second door, in the middle of the chain, and still covers the
    // whole line: both doors report their symbols, and the rail and the end panel get their
    // meshes.
    PalvoAt(3).BuildMeshes();
    ASSERT_EQ(tueren.size(), 2u);
    EXPECT_EQ(tueren[1].spurversatz, -36);
    EXPECT_FLOAT_EQ(PalvoAt(4).BBoxMesh.minX, 2400.0f);
    EXPECT_GT(PalvoAt(1).ElementMesh->polygonCount, 0);
}

// ---- Gallery previews ----

class PalvoVorschauTest : public ::testing::Test {
protected:
    // The fields ending in N are in centimetres and the others in millimetres, so width and height
    // are written twice, a factor of ten apart. The depth is the same for all rows, 40 and 400.
    TDataElementArrayEntry Zeile(std::uint8_t series, std::uint8_t art, std::int16_t breiteN,
                                 std::int16_t hoeheN = 200) {
        TDataElementArrayEntry row;
        row.SetModellreihe(series);
        row.SetArtikelname(art);
        row.SetBreiteN(breiteN);
        row.SetHoeheN(hoeheN);
        row.SetTiefeN(40);
        row.SetBreite(static_cast<std::int16_t>(breiteN * 10));
        row.SetHoehe(static_cast<std::int16_t>(hoeheN * 10));
        row.SetTiefe(400);
        row.SetFarbe(2);
        return row;
    }
    std::vector<int> Platzhalter() const { return PolygonsWithTexture(*mesh, PlatzhalterTexture); }

    test::HooksScope hooks;
    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
};

// The row says 1000 by 2000, but the preview of these two types has a fixed size, so the row's
// measures must not show in the result.
TEST_F(PalvoVorschauTest, DoorsAndFramesShow800By2300) {
    for (const std::uint8_t art : {PalvoArt::kSchiebetuer, PalvoArt::kKonstruktionsrahmen}) {
        test::Prefill(*mesh);
        BuildPalvoPreviewMesh(*mesh, Zeile(5, art, 100));
        ASSERT_TRUE(MeshAudit(*mesh)) << int(art);
        const TBoundingbox box = BoxOf(*mesh);
        EXPECT_NEAR(box.maxX - box.minX, 800.0f, 1.0f) << int(art);
        EXPECT_NEAR(box.maxY - box.minY, 2300.0f, 16.0f) << int(art);
    }
}

TEST_F(PalvoVorschauTest, AShelfBodyShowsTheSelectionOfItsSeriesAndWidth) {
    struct Case {
        std::uint8_t series;
        std::int16_t breiteN;
        float hoehe;       // of the panels
        bool platzhalter;  // between two panels W + 32 apart
    };
    // Series and width together decide: 49 and 97 bring up a selection in series 5, 55 and 110 in
    // series 55. Width 55 in series 5 matches none, so a single panel, 32 thick, is left at the
    // row's height of 2000. The series 5 selections are 2300 high whatever the row says.
    const Case cases[] = {{5, 49, 2300, true},
                          {5, 97, 2300, true},
                          {55, 55, 2000, true},
                          {55, 110, 2000, true},
                          {5, 55, 2000, false}};
    for (const Case& c : cases) {
        BuildPalvoPreviewMesh(*mesh, Zeile(c.series, PalvoArt::kRegalwangen, c.breiteN));
        ASSERT_TRUE(MeshAudit(*mesh));
        const float w = c.breiteN * 10.0f;
        const TBoundingbox box = BoxOf(*mesh);
        EXPECT_FLOAT_EQ(box.maxY, c.hoehe) << c.series << " " << c.breiteN;
        if (!c.platzhalter) {
            EXPECT_TRUE(Platzhalter().empty());
            EXPECT_FLOAT_EQ(box.maxX, 32.0f);
            continue;
        }
        // The second panel starts at W + 32 and is 32 thick, so the preview ends at W + 64; for
        // width 49 that is 554. The placeholder keeps 2 off each panel, from 34 to W + 30, here
        // 520.
        EXPECT_FLOAT_EQ(box.maxX, w + 64) << c.breiteN;
        EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, Platzhalter()),
                                  test::MakeBox(34, 30 + w, 200, c.hoehe - 200, 218, 250)))
            << c.breiteN;
    }
}

TEST_F(PalvoVorschauTest, TheSeries55CombinationWidthShowsTheCombination) {
    TDataElementArrayEntry row = Zeile(55, 108, 120, 222);
    // The combination is chosen by the model number in Beschreibung; 192 has panels at 0 and W.
    // The right one starts at 1200 and is 32 thick, which gives 1232.
    row.SetBeschreibung(192);
    BuildPalvoPreviewMesh(*mesh, row);
    ASSERT_TRUE(MeshAudit(*mesh));
    // Left and right panel, three shelves.
    EXPECT_FLOAT_EQ(BoxOf(*mesh).maxX, 1232.0f);
    EXPECT_FLOAT_EQ(BoxOf(*mesh).maxY, 2220.0f);
}

TEST_F(PalvoVorschauTest, TheCornerBodyShowsTheCornerSelection) {
    BuildPalvoPreviewMesh(*mesh, Zeile(5, PalvoArt::kWangenregalEcke, 56));
    ASSERT_TRUE(MeshAudit(*mesh));
    // The corner selection is 2300 high too, although the row says 2000.
    EXPECT_FLOAT_EQ(BoxOf(*mesh).maxY, 2300.0f);
    ASSERT_FALSE(Platzhalter().empty());
    // The placeholder turned half toward the corner reaches deeper than a straight one.
    EXPECT_GT(BoxOfPolygons(*mesh, Platzhalter()).maxZ, 260.0f);
    // The second panel turned to the corner wall: it reaches the corner's depth.
    EXPECT_GT(BoxOf(*mesh).maxZ, 500.0f);
}

TEST_F(PalvoVorschauTest, AnyOtherTypeShowsTheGeneralPreview) {
    auto allgemein = std::make_unique<TMeshData2>();
    // These types have no preview of their own in the family, so the result must equal the mesh
    // that the general preview builds from the same row.
    for (const std::uint8_t art : {std::uint8_t{4}, std::uint8_t{53}, std::uint8_t{55}, std::uint8_t{67}}) {
        const TDataElementArrayEntry row = Zeile(5, art, 60);
        BuildPalvoPreviewMesh(*mesh, row);
        BuildPreviewElementMesh(*allgemein, row);
        EXPECT_TRUE(test::SameMesh(*mesh, *allgemein)) << int(art);
    }
}

}  // namespace
}  // namespace kv
