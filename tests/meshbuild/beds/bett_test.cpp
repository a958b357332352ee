// The beds: post, panel and frame beds with their tables and accessories, the standard and futon beds,
// the pillow, the swivel lamps and the futon decor.
#include "meshbuild/beds/bett.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/core/mesh_export.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/beds/bett_teile.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/golden.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// A frame bed 1600 wide and 2150 long for a 1400 x 2000 mattress (model 19): sides 100, head board 50.
TDataElementArrayEntry Rahmenbett(const Fields& more = {}) {
    // Model 19 has a lying size of 1400 x 2000, so each side gets (1600 - 1400) / 2 = 100 and the
    // head board 2150 - 2000 - 100 = 50. Fields given in more replace those of the text, so a test
    // can change one measure and keep the rest.
    return CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=3 Beschreibung=19 Sockel=7 "
        "Breite=1600 Hoehe=400 Tiefe=2150 Farbe=9 Aussenfarbe=2",
        more);
}

// A post bed 1600 x 2100 outside for a 140 x 200 mattress.
TDataElementArrayEntry Pfostenbett(const Fields& more = {}) {
    // The outer sizes are in millimetres, the fields ending in N in centimetres: BreiteN=140 is a
    // mattress 1400 wide within a bed of 1600.
    return CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=3 Sockel=1 Breite=1600 Breite2=1600 Hoehe=1000 Tiefe=2100 Tiefe2=2100 "
        "BreiteN=140 HoeheN=45 TiefeN=200 Farbe=9 Aussenfarbe=2",
        more);
}

// A frame bed's polygons before its feet: four boards and the mattress.
constexpr int kRahmenPolygone = 5 * 6;

// Builds one part alone in a mesh of its own and counts it, so the sums expected below follow the
// maker itself and need no fixed numbers.
MeshCounts Counts(void (*make)(TMeshData2&)) {
    ScratchMesh part;
    make(part);
    return CountsOf(part);
}

// Radius and height are fixed because the callers compare only counts, and for these just the
// number of segments is varied.
MeshCounts CylinderCounts(int segments) {
    ScratchMesh part;
    MeshMakeCylinder(part, 10.0f, 5.0f, SegmentCount(segments), kNoTexture);
    return CountsOf(part);
}

// One pillow counted alone; the tests add or subtract it as a whole, so they still hold if the
// pillow is modelled with more polygons.
MeshCounts KissenCounts() {
    ScratchMesh part;
    MakeKissen(part, 400, 600, 80);
    return CountsOf(part);
}

// The mesh, the box, the catalogue and the empty accessory set come from the base class. Several
// builds in one test share the same mesh and box, and a count is read as that of the latest build
// alone. Whatever is to be compared with a later build must therefore be copied out first.
class BettTest : public PieceBuildTest {};

// ---- Tables -----------------------------------------------------------------------------------------

TEST(BettTabellen, LyingSizesFollowTheModelCodes) {
    // The range runs past both ends of the table, so the codes just outside it, 8 and 54, are
    // checked as well.
    for (int m = 0; m <= 60; ++m) {
        SCOPED_TRACE(m);
        const TLiegeflaeche l = GetLiegeflaeche(m);
        if (m < 9 || m > 53) {
            // A code without a size gives the zero-initialised value, not an error; the frame bed
            // builds on with it, as the test with model 60 shows.
            EXPECT_EQ(l, TLiegeflaeche{});
            continue;
        }
        // 18..33 come again as 38..53.
        if (m >= 38) EXPECT_EQ(l, GetLiegeflaeche(m - 20));
        if (m >= 34 && m <= 37) EXPECT_EQ(l.laenge, 1900);
        // Codes 9 to 17 form three groups of three, one width to a group: 9 to 11, 12 to 14 and 15
        // to 17.
        if (m <= 17) EXPECT_EQ(l.breite, m <= 11 ? 900 : m <= 14 ? 1000 : 1200);
        // Within a group the length grows by 100 from code to code: 13 gives (13 - 9) % 3 = 1 and
        // so 2100.
        if (m <= 17) EXPECT_EQ(l.laenge, 2000 + 100 * ((m - 9) % 3));
        // Codes 18 to 33 form four groups of four. The remainder sets the length and the quotient
        // the width: 27 gives 9 % 4 = 1 and 9 / 4 = 2, a size of 1800 x 2000.
        if (m >= 18 && m <= 33) EXPECT_EQ(l.laenge, 1900 + 100 * ((m - 18) % 4));
        if (m >= 18 && m <= 33) EXPECT_EQ(l.breite, 1400 + 200 * ((m - 18) / 4));
    }
    // The widths of 34 to 37 follow no step that a formula could give, so they are spelled out one
    // by one.
    EXPECT_EQ(GetLiegeflaeche(34), (TLiegeflaeche{900, 1900}));
    EXPECT_EQ(GetLiegeflaeche(35), (TLiegeflaeche{1000, 1900}));
    EXPECT_EQ(GetLiegeflaeche(36), (TLiegeflaeche{1200, 1900}));
    EXPECT_EQ(GetLiegeflaeche(37), (TLiegeflaeche{1900, 1900}));
}

// The polygons of the feet are not counted directly but left over when the known parts are taken
// from the total. The test therefore depends on the exact number of polygons in boards, mattress,
// trims and pillows; a new part on the frame bed has to be added to the sum here.
TEST_F(BettTest, FootKindsLiftTheFrameBedAndSomeStandOnFeet) {
    const std::vector<int> ohneFuesse{0,  2,  3,  4,  5,  6,  17, 18, 19, 20, 26, 27, 28, 29,
                                      30, 31, 32, 33, 34, 35, 36, 37, 46, 47, 48, 49, 50};
    // Trims and the two pillows of a bed over 1400 wide follow the feet.
    const int danach = 4 * 6 + 2 * KissenCounts().polygons;
    for (int f = 0; f <= 50; ++f) {
        // These two kinds switch BuildBett to another construction, for which the polygon sum of
        // the frame bed does not hold.
        if (f == kFussPfostenbett || f == kFussPaneelbett) continue;
        SCOPED_TRACE(f);
        // Kinds above 45 are beyond the source format: set on the row.
        TDataElementArrayEntry row = Rahmenbett();
        row.SetSockel(static_cast<std::uint8_t>(f));
        // Three heights occur: 280 for kinds 13 and 14, 230 for 17 to 20 and 200 for the rest,
        // including the kinds that add no feet.
        const int lift = f == 13 || f == 14 ? 280 : f >= 17 && f <= 20 ? 230 : 200;
        EXPECT_EQ(GetBettFussHoehe(row), lift);
        BuildBett(mesh, row, leer, box);
        EXPECT_TRUE(MeshAudit(mesh));
        // The third board is a side. Its lower edge must lie at the height that GetBettFussHoehe
        // reports, which ties the separate query to what is really built.
        EXPECT_FLOAT_EQ(BoxOfPolygons(mesh, Board(3)).minY, static_cast<float>(lift));
        const int fuesse = mesh->polygonCount - kRahmenPolygone - danach;
        const bool ohne = std::find(ohneFuesse.begin(), ohneFuesse.end(), f) != ohneFuesse.end();
        // The comparison works both ways: a listed kind must leave exactly zero polygons, and a
        // kind not listed must leave some. The number is printed to show how far off a failing
        // kind is.
        EXPECT_EQ(fuesse == 0, ohne) << fuesse;
    }
}

// ---- Frame bed ---------------------------------------------------------------------------------------

TEST_F(BettTest, AModelWithoutLyingSizeGetsASmallMattressAndThickBoards) {
    // Code 60 has no lying size, so the mattress falls back to 100 x 100 and the boards take up
    // the rest of the outer size.
    BuildBett(mesh, Rahmenbett({{"Beschreibung", 60}}), leer, box);
    // With these numbers s = (1600 - 100) / 2 = 750 and e = 2150 - 100 - 750 = 1300, against 100
    // and 50 for model 19.
    const int s = (1600 - 100) / 2, e = 2150 - 100 - s;
    const TBoundingbox matratze = BoxOfPolygons(mesh, Board(5));
    EXPECT_FLOAT_EQ(matratze.maxX - matratze.minX, 100.0f);
    EXPECT_FLOAT_EQ(matratze.maxZ - matratze.minZ, 100.0f);
    EXPECT_FLOAT_EQ(matratze.minX, static_cast<float>(s));
    const TBoundingbox seite = BoxOfPolygons(mesh, Board(3));
    EXPECT_FLOAT_EQ(seite.maxX - seite.minX, static_cast<float>(s));
    const TBoundingbox kopf = BoxOfPolygons(mesh, Board(1));
    EXPECT_NEAR(kopf.maxZ - kopf.minZ, static_cast<float>(e), 1e-3f);
}

TEST_F(BettTest, CornerTrimsAreHalfAgainTheSidePlusTenRoundedToEven) {
    // Sides 51 and 53: 86.5 rounds down to 86, 89.5 up to 90. The trims are 12 thick.
    for (const auto& [seite, tiefe] : std::vector<std::pair<int, float>>{{51, 86.0f}, {53, 90.0f}}) {
        // Model 19 keeps the mattress at 1400, so an outer width of 1400 + 2 * 51 = 1502 leaves a
        // side of exactly 51.
        BuildBett(mesh, Rahmenbett({{"Breite", 1400 + 2 * seite}}), leer, box);
        const std::vector<int> chrom = PolygonsWithTexture(mesh, ChromTexture);
        // The loops below index the first six chrome polygons, which make up one trim; with fewer
        // the test has to stop here.
        ASSERT_GE(chrom.size(), 6u);
        // Searches for the greatest distance in plan between two corners of the trim, its
        // diagonal. Unlike a bounding box, this does not change when the trim is turned about the
        // vertical axis.
        float weiteste = 0.0f;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                for (int a = 1; a <= 4; ++a)
                    for (int b = 1; b <= 4; ++b) {
                        // Polygons, corners and vertices are counted from 1 in the mesh, hence the
                        // corner loops from 1 to 4.
                        const TMeshVertex& p = mesh->vertices[mesh->polygons[chrom[i]].corners[a]];
                        const TMeshVertex& q = mesh->vertices[mesh->polygons[chrom[j]].corners[b]];
                        weiteste = std::max(weiteste, std::hypot(p.x - q.x, p.z - q.z));
                    }
        // For a depth of 86 the diagonal is about 86.83, for 87 it would be about 87.82, so the
        // tolerance of 0.01 tells neighbouring whole numbers apart.
        EXPECT_NEAR(weiteste, std::hypot(tiefe, 12.0f), 1e-2f) << seite;
    }
}

// The outer width decides, not the mattress: with model 60 the mattress stays 100 wide in both
// cases. Model 19 would leave no width for the sides at 1400.
TEST_F(BettTest, OnePillowUpTo1400WideAndTwoAbove) {
    const int kissen = KissenCounts().polygons;
    for (const auto& [breite, anzahl] : std::vector<std::pair<int, int>>{{1400, 1}, {1401, 2}}) {
        BuildBett(mesh, Rahmenbett({{"Breite", breite}, {"Beschreibung", 60}}), leer, box);
        EXPECT_EQ(static_cast<int>(PolygonsWithTexture(mesh, ColourTexture(17)).size()), anzahl * kissen)
            << breite;
    }
}

// Callers get the size of the bare bed in the box, whatever accessories it carries. The same row
// is built without and with them, and both boxes must agree.
TEST_F(BettTest, TheFrameBedsBoxLeavesOutEverythingAddedOnIt) {
    const auto zub =
        PublishZubSet(catalogue, {{.klasse = 98},
                                  {.klasse = 98},
                                  {.klasse = 6, .breiteN = 80, .hoeheN = 30, .tiefeN = 90, .farbe = 16},
                                  {.klasse = 88, .farbe = 11},
                                  {.klasse = 172, .breiteN = 60, .hoeheN = 40, .farbe = 9}});
    const TDataElementArrayEntry row = Rahmenbett({{"Artikelname", 73}});
    TBoundingbox ohne;
    BuildBett(mesh, row, leer, ohne);
    // Has to be taken before the next build, which uses the same mesh.
    const MeshCounts nackt = CountsOf(mesh);
    BuildBett(mesh, row, *zub, box);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_TRUE(NearBox(box, ohne));
    // Shows that the accessories were really built; otherwise the equal boxes above would prove
    // nothing.
    EXPECT_GT(mesh->polygonCount, nackt.polygons);
    // The trims at the corners and the drawers' sides reach outside the frame.
    EXPECT_LT(BoxOf(mesh).minX, box.minX);
    EXPECT_GT(BoxOf(mesh).maxY, box.maxY);
}

// A box of 80 cm counts as 800 + 100 = 900 wide. A single one starts at the left edge; two are
// centred together on the bed and may reach past it on both sides.
TEST_F(BettTest, OneBedBoxStandsAtTheLeftEdgeTwoSideBySide) {
    // Boxes 900 wide (+100) under a bed 1600 wide: two do not fit beside each other within the bed.
    const ZubZeile kasten{.klasse = 6, .breiteN = 80, .hoeheN = 30, .tiefeN = 90, .farbe = 16};
    const auto einer = PublishZubSet(catalogue, {kasten});
    BuildBett(mesh, Rahmenbett(), *einer, box);
    // Colour 16 belongs to the bed boxes alone here, as the bed itself uses 9 and 2, so the
    // picture is enough to pick them out.
    const TBoundingbox eins = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ColourTexture(16)));
    EXPECT_NEAR(eins.minX, 0.0f, 1e-3f);
    EXPECT_NEAR(eins.maxX, 900.0f, 1e-3f);
    EXPECT_NEAR(eins.minZ, 300.0f, 1e-3f);
    const auto zwei = PublishZubSet(catalogue, {kasten, kasten});
    BuildBett(mesh, Rahmenbett(), *zwei, box);
    const TBoundingbox beide = BoxOfPolygons(mesh, PolygonsWithTexture(mesh, ColourTexture(16)));
    // 1600 / 2 - 900 = -100, and the pair ends at -100 + 1800 = 1700: an overhang of 100 at each
    // side.
    EXPECT_NEAR(beide.minX, 1600.0f / 2 - 900.0f, 1e-3f);
    EXPECT_NEAR(beide.maxX, 1600.0f / 2 - 900.0f + 2 * 900.0f, 1e-3f);
}

TEST_F(BettTest, TraysAndDrawersTakeTheirAccessoriesDecor) {
    const auto zub = PublishZubSet(
        catalogue, {{.klasse = 172, .breiteN = 60, .hoeheN = 40, .farbe = 9}, {.klasse = 88, .farbe = 11}});
    // The bed is set to colour 2 because its usual 9 is also that of the tray; the picture of 9
    // could then come from the bed itself and the check would pass without a tray.
    BuildBett(mesh, Rahmenbett({{"Farbe", 2}}), *zub, box);
    EXPECT_TRUE(MeshAudit(mesh));
    EXPECT_FALSE(PolygonsWithTexture(mesh, QuerTextur[9]).empty());
    EXPECT_FALSE(PolygonsWithTexture(mesh, QuerTextur[11]).empty());
}

// ---- Post and panel beds ------------------------------------------------------------------------------

TEST_F(BettTest, PostBedLightsByArticleNumberOutsideItsBox) {
    // The bed without lights gives the reference: its box must stay the same and its counts are
    // the base to which the lamps are added.
    BuildBett(mesh, Pfostenbett(), leer, box);
    const TBoundingbox ohne = box;
    const MeshCounts nackt = CountsOf(mesh);
    const MeshCounts led100 = Counts(MakeLEDLeuchte100), led200 = Counts(MakeLEDLeuchte200);
    struct Fall {
        const char* artikel;
        MeshCounts lampen;
    };
    // Ending and length of the article number both matter: 99LR brings one lamp, 99LP a pair of
    // the same, 96L9 a pair of the larger kind. An unknown fourth character or a number of only
    // three characters adds nothing.
    for (const Fall& fall : {Fall{"99LR", led100}, Fall{"99LP", 2 * led100}, Fall{"96L9", 2 * led200},
                             Fall{"99LX", {}}, Fall{"96L", {}}}) {
        SCOPED_TRACE(fall.artikel);
        const auto zub = PublishZubSet(catalogue, {{.klasse = 66, .artikel = fall.artikel}});
        BuildBett(mesh, Pfostenbett(), *zub, box);
        // A pair of lights contains mirrored geometry, which the audit would otherwise report.
        EXPECT_TRUE(MeshAudit(mesh, {.allowMirrored = true}));
        EXPECT_TRUE(NearBox(box, ohne));
        EXPECT_EQ(CountsOf(mesh), nackt + fall.lampen);
    }
}

// Foot kind 45 or any other number is not written out here; the constant picks the panel
// construction from the same row that otherwise gives a post bed.
TEST_F(BettTest, PanelBedHasEightPostLegsAndEightTrimsOutsideItsBox) {
    BuildBett(mesh, Pfostenbett({{"Sockel", kFussPaneelbett}}), leer, box);
    EXPECT_TRUE(MeshAudit(mesh));
    // Head, foot and sides, the mattress, two pillows, eight post legs, then eight trims.
    const int trims = 8 * 6;
    EXPECT_EQ(mesh->polygonCount, 5 * 6 + 2 * KissenCounts().polygons + 8 * 6 + trims);
    // Colour 3 is found on exactly as many polygons as the eight trims have, so no other part may
    // wear it.
    EXPECT_EQ(PolygonsWithTexture(mesh, ColourTexture(3)).size(), static_cast<std::size_t>(trims));
    EXPECT_LT(BoxOf(mesh).minX, box.minX);
}

// ---- Standard and futon beds ------------------------------------------------------------------------

TEST_F(BettTest, StandardBedsStandOnTheirHeadBoardAndOnLegsAtTheFoot) {
    // All six types must have a box that fits the whole mesh. Only 38 and 41 are also checked for
    // the position of single parts, as the part numbers used there apply to them.
    for (const int typ : {38, 39, 40, 41, 42, 43}) {
        SCOPED_TRACE(typ);
        const auto row = CatalogueRow<TDataElementArrayEntry>(
            "Modellreihe=29 Beschreibung=1 Breite=1600 Hoehe=1000 Tiefe=2100 Farbe=28 Front=5",
            {{"Artikelname", typ}});
        BuildStandardBett(mesh, row, leer, box);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
        if (typ == 38 || typ == 41) {
            for (const int bein : {1, 2}) {
                // Depth runs from the wall at 0 to the foot end at 2100; the two legs, built
                // first, take up the last 400 and so begin at 1700.
                EXPECT_NEAR(BoxOfPolygons(mesh, Board(bein)).minZ, 2100.0f - 400.0f, 1e-3f);
                EXPECT_NEAR(BoxOfPolygons(mesh, Board(bein)).minY, 0.0f, 1e-3f);
            }
            // The head board (third part) reaches the floor at the wall.
            EXPECT_NEAR(BoxOfPolygons(mesh, Range(13, 18)).minZ, 0.0f, 1e-3f);
        }
    }
}

// One accessory of kind 97 brings two lamps. The difference is compared in vertices and polygons,
// so a lamp of another shape would show as well.
TEST_F(BettTest, StandardBedReadingLampsComeWithTheirAccessory) {
    const auto row = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=40 Breite=1600 Hoehe=1000 Tiefe=2100 Farbe=9");
    BuildStandardBett(mesh, row, leer, box);
    const MeshCounts ohne = CountsOf(mesh);
    const auto zub = PublishZubSet(catalogue, {{.klasse = 97}});
    BuildStandardBett(mesh, row, *zub, box);
    EXPECT_EQ(CountsOf(mesh), ohne + 2 * Counts(MakeLeseleuchte));
}

TEST_F(BettTest, WideFennorFutonsGetAThirdHeadFramePlateAndBar) {
    // Returns the polygon count as a number, since the next call builds into the same mesh.
    const auto futon = [&](int bc) {
        BuildFutonbett(
            mesh,
            CatalogueRow<TDataElementArrayEntry>(
                "Modellreihe=29 Artikelname=33 Breite=1400 Hoehe=800 Tiefe=2100 Farbe=9", {{"BreiteN", bc}}),
            box);
        EXPECT_TRUE(MeshAudit(mesh));
        return mesh->polygonCount;
    };
    // The limit lies between 130 and 131. Beyond it come one plate and one bar, each a board of
    // six polygons, 12 in all.
    EXPECT_EQ(futon(131) - futon(130), 2 * 6);
}

TEST_F(BettTest, EveryFutonConstructionBuildsASoundMeshInItsBox) {
    // Series 2 has to stay last: the decor check after the loop reads the mesh that the last pass
    // leaves behind. Its row has model A2810 and an article number beginning with 800Z, which lead
    // to slot 36.
    for (const int serie : {23, 28, 30, 31, 2}) {
        SCOPED_TRACE(serie);
        const auto row = CatalogueRow<TDataElementArrayEntry>(
            "Artikelname=95 Breite=1400 Hoehe=800 Tiefe=2100 BreiteN=140 Farbe=9 Modellnummer=A2810 "
            "Artikelnummer=800Z1",
            {{"Modellreihe", serie}});
        BuildFutonbett(mesh, row, box);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_TRUE(NearBox(box, BoxOf(mesh)));
    }
    // The decor of the back panel of the other series.
    EXPECT_FALSE(PolygonsWithTexture(mesh, FutonDekorTextur[36]).empty());
}

// The fourth character of the article number selects the list: Y the first, Z the second. A model
// is found only in its own list, so A2071 with 800Z and A2810 with 800Y both give no picture.
TEST_F(BettTest, FutonDecorListsByArticlePrefix) {
    const std::vector<std::pair<std::string, int>> erste{
        {"A2071", 0},  {"A2072", 1},  {"A2073", 2},  {"A2264", 3},  {"A2811", 4},  {"A2812", 5},
        {"A2813", 6},  {"A2809", 7},  {"A3402", 8},  {"A3403", 9},  {"A3404", 10}, {"A3405", 11},
        {"A5605", 12}, {"A5608", 13}, {"A5609", 14}, {"A6507", 15}, {"A9122", 16}, {"A9152", 17},
        {"A9162", 18}, {"A9672", 19}, {"A7805", 20}, {"A7806", 21}, {"A7807", 22}, {"A7808", 23},
        {"AP615", 25}, {"AP616", 26}, {"AP617", 27}, {"AP618", 28}, {"AJ164", 29}, {"A2564", 30},
        {"A6P64", 31}, {"AJ564", 32}, {"AJ264", 33}, {"AJ964", 34}};
    const std::vector<std::pair<std::string, int>> zweite{{"A2070", 35}, {"A2810", 36}, {"A3401", 37},
                                                          {"A7804", 38}, {"A5604", 39}, {"A9112", 40},
                                                          {"AP614", 41}};
    // Marks the slots reached from either list, so a gap or a wrong slot number in the tables
    // above shows up at the end.
    std::vector<bool> erreicht(kFutonDekorCount, false);
    for (const auto& [modell, slot] : erste) {
        EXPECT_EQ(TextureName(GetFutonDekorTextur(modell, "800Y123")),
                  "FutonDekorTextur[" + std::to_string(slot) + "]");
        EXPECT_EQ(GetFutonDekorTextur(modell, "800Z123"), kNoTexture) << modell;
        EXPECT_EQ(GetFutonDekorTextur(modell, "800X123"), kNoTexture) << modell;
        erreicht[static_cast<std::size_t>(slot)] = true;
    }
    for (const auto& [modell, slot] : zweite) {
        // Four characters are enough for a match; what follows them, as in 800Y123 above, does not
        // count.
        EXPECT_EQ(TextureName(GetFutonDekorTextur(modell, "800Z")),
                  "FutonDekorTextur[" + std::to_string(slot) + "]");
        EXPECT_EQ(GetFutonDekorTextur(modell, "800Y"), kNoTexture) << modell;
        erreicht[static_cast<std::size_t>(slot)] = true;
    }
    // Slot 24 has no key; every other slot has one.
    for (std::size_t slot = 0; slot < kFutonDekorCount; ++slot) EXPECT_EQ(erreicht[slot], slot != 24) << slot;
    // Numbers shorter than four characters have nothing to select a list by and must give no
    // picture.
    for (const char* kurz : {"", "8", "800"}) EXPECT_EQ(GetFutonDekorTextur("A2071", kurz), kNoTexture);
}

// ---- Every type with the bed accessories ---------------------------------------------------------------

TEST_F(BettTest, EveryTypeWithTheBedAccessoriesBuildsASoundMesh) {
    const ZubZeile kasten{.klasse = 6, .breiteN = 80, .hoeheN = 30, .tiefeN = 90, .farbe = 16};
    const ZubZeile rolle{.klasse = 135, .breiteN = 40};
    const auto zub = PublishZubSet(catalogue, {kasten,
                                               kasten,
                                               {.klasse = 98},
                                               {.klasse = 98},
                                               {.klasse = 88},
                                               {.klasse = 172, .breiteN = 60, .hoeheN = 40},
                                               {.klasse = 97},
                                               rolle,
                                               rolle,
                                               {.klasse = 169}});
    // The spec holds only the plain pointer from zub.get(), so the accessory set has to live until
    // the sweep has returned.
    SweepSpec spec{
        .rows = {Rahmenbett(), Pfostenbett({{"Sockel", 45}})}, .openings = {0.0f}, .zub = zub.get()};
    EXPECT_TRUE(SweepElementMeshes(spec));
}

// ---- Lamps and goldens ------------------------------------------------------------------------------------

TEST_F(BettTest, SwivelLampsAreFootHeadNeckRingAndGooseneck) {
    struct Fall {
        const char* name;
        void (*make)(TMeshData2&);
        int segmente;
    };
    for (const Fall& fall : {Fall{"leseleuchte", MakeLeseleuchte, 13}, Fall{"led30", MakeLEDLeuchte30, 14},
                             Fall{"led100", MakeLEDLeuchte100, 14}, Fall{"led200", MakeLEDLeuchte200, 14}}) {
        SCOPED_TRACE(fall.name);
        // The sum below describes a single lamp, so nothing of the lamp before may remain in the
        // shared mesh.
        fall.make(mesh);
        EXPECT_TRUE(MeshAudit(mesh));
        // Two boards, three round parts of 8 segments and the gooseneck's segments of 6.
        const MeshCounts board{24, 6};
        // The counts check the make-up of the lamp apart from the golden file: when only the
        // golden fails, parts have moved or changed their picture but not their number.
        EXPECT_EQ(CountsOf(mesh), 2 * board + 3 * CylinderCounts(8) + fall.segmente * CylinderCounts(6));
        EXPECT_TRUE(MatchesGolden(MeshDumpText(mesh), std::string("bett_lampe_") + fall.name + ".txt"));
    }
}

TEST_F(BettTest, GoldenPostBedWithMirroredLights) {
    const auto zub = PublishZubSet(catalogue, {{.klasse = 66, .artikel = "96L9"}});
    // The lamps reach outside the box, so the values below are those of the bed alone: 891 plus a
    // rail 50 high gives 941.
    BuildBett(mesh, Pfostenbett(), *zub, box);
    // Posts 940 high at the head end, the upper head rail on them at 891..941; the outer size across and
    // along.
    EXPECT_TRUE(NearBox(box, MakeBox(0, 1600, 0, 941, 0, 2100)));
    EXPECT_TRUE(MatchesGolden(MeshDumpText(mesh), "bett_pfosten_96L9.txt"));
}

TEST_F(BettTest, GoldenFrameBedOnRodBundles) {
    BuildBett(mesh, Rahmenbett({{"Sockel", 8}}), leer, box);
    // Each of the four feet is a leg and twelve rods.
    const int fuesse = mesh->polygonCount - kRahmenPolygone - 4 * 6 - 2 * KissenCounts().polygons;
    // Four feet of 1 + 12 = 13 parts with six polygons each make 312.
    EXPECT_EQ(fuesse, 4 * 13 * 6);
    EXPECT_TRUE(MatchesGolden(MeshDumpText(mesh), "bett_rahmen_fuss8.txt"));
}

}  // namespace
}  // namespace kv::test
