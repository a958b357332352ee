// Tests of the Tesk3 wardrobe interior: top shelves, rail and drawer block without a list, the half
// division, the 50-wide shelves, drawers that do not fit, the split compartment's parts, the garment
// holders, the fullest list and the sweep with interior lists.
#include "seriesmesh/tesk3/interior/tesk3_innen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"
#include "seriesmesh/tesk3/interior/tesk3_schubkaesten.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/series_mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOfPolygons;
using test::MeshAudit;
using test::PolygonsWithTexture;

// The Tesk3 accessory rows, numbered as listed.
constexpr const char* kZubehoer =
    "tesk3zub Zubehoername=1 Artikelnummer=Z-HALB\n"                                          // 1
    "tesk3zub Zubehoername=23 Artikelnummer=Z-LIFT\n"                                         // 2
    "tesk3zub Zubehoername=81 Artikelnummer=Z-TVSET\n"                                        // 3
    "tesk3zub Zubehoername=80 Artikelnummer=Z-TVHALTER\n"                                     // 4
    "tesk3zub Zubehoername=9 Art=5 BreiteN=50 Beschreibung=4 Mass2=54 Artikelnummer=Z-B50\n"  // 5
    "tesk3zub Zubehoername=34 BreiteN=100 HoeheN=10 TiefeN=58 Artikelnummer=Z-SK10\n"         // 6
    "tesk3zub Zubehoername=34 BreiteN=100 HoeheN=250 TiefeN=58 Artikelnummer=Z-SK250\n"       // 7
    "tesk3zub Zubehoername=87 Artikelnummer=Z-WAESCHE\n"                                      // 8
    "tesk3zub Zubehoername=9 BreiteN=50 Beschreibung=4 Mass2=54 Artikelnummer=Z-FB50\n"       // 9
    "tesk3zub Zubehoername=14 Artikelnummer=Z-GKLEIN\n"                                       // 10
    "tesk3zub Zubehoername=13 Artikelnummer=Z-GGROSS\n"                                       // 11
    "tesk3zub Zubehoername=9 BreiteN=100 Beschreibung=4 Mass2=54 Artikelnummer=Z-FB100\n"     // 12
    "tesk3zub Zubehoername=5 BreiteN=100 Beschreibung=4 Mass2=54 Artikelnummer=Z-AB100\n"     // 13
    "tesk3zub Zubehoername=16 BreiteN=100 Mass2=54 Artikelnummer=Z-GB100\n"                   // 14
    "tesk3zub Zubehoername=71 Artikelnummer=Z-HOSE\n"                                         // 15
    "tesk3zub Zubehoername=79 Artikelnummer=Z-HOSEFB\n"                                       // 16
    "tesk3zub Zubehoername=90 Artikelnummer=Z-GLAS\n"                                         // 17
    "tesk3zub Zubehoername=17 Artikelnummer=Z-HAKEN\n"                                        // 18
    "tesk3zub Zubehoername=18 Artikelnummer=Z-HOSENH\n"                                       // 19
    "tesk3zub Zubehoername=25 Artikelnummer=Z-KRAWATTE\n"                                     // 20
    "tesk3zub Zubehoername=38 Artikelnummer=Z-UTENSIL\n"                                      // 21
    "tesk3zub Zubehoername=78 Artikelnummer=Z-SPIEGEL\n"                                      // 22
    "tesk3zub Zubehoername=88 Artikelnummer=Z-SEITL\n"                                        // 23
    "tesk3zub Zubehoername=24 BreiteN=100 Artikelnummer=Z-STANGE\n"                           // 24
    "tesk3zub Zubehoername=22 Artikelnummer=Z-BUEGEL\n"                                       // 25
    "tesk3zub Zubehoername=86 Beschreibung=65 BreiteN=100 HoeheN=20 Artikelnummer=Z-EINS\n"   // 26
    "tesk3zub Zubehoername=72 Beschreibung=48 BreiteN=100 HoeheN=20 Artikelnummer=Z-SKB\n"    // 27
    "tesk3zub Zubehoername=30 Artikelnummer=Z-LAMPE\n";                                       // 28

// A 100-wide wardrobe of series 1 without rail code, drawer block or cornice.
constexpr const char* kSchrank =
    "Modellreihe=1 Artikelname=1 BreiteN=100 HoeheN=223 TiefeN=58 Aussenfarbe=2 Farbe=2 Farbe3=26 Front=1 "
    "Griff=5 TuerenAnzahl=2";

// Builds whole wardrobes from a catalogue row and an optional accessory list and checks which
// interior pieces go in, where they land and which are left out. Row supplies the wardrobe, Liste
// the analysed accessories, and Build runs the builder and audits the mesh. Many tests first build
// the wardrobe without the piece in question and then look only at the polygons added, so they
// rely on the added pieces coming last. The constant is the bare body: five boxes of six faces, 30
// polygons.
constexpr int kKorpus = 5 * 6;

class Tesk3Innen : public ::testing::Test {
protected:
    // The build context is shared state outside the fixture, so it is reset first and then told to
    // leave out the doors. With doors in the mesh, the exact polygon counts based on kKorpus would
    // not hold.
    Tesk3Innen() {
        ResetBuildContext();
        CurrentBuild().doorsShown = false;
    }
    // Resets the context again so that a test which switches the doors on does not pass that
    // setting to the next one.
    ~Tesk3Innen() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    // The rows stay in the order given, so the number passed to AddZub is the position noted
    // beside each row of kZubehoer.
    test::CatalogueScope catalogue{kZubehoer, test::RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
    TBoundingbox box;

    // Takes the standard wardrobe and overrides the named fields only; HoeheN 197, for example,
    // gives a lower wardrobe that is otherwise the same.
    static TTesk3DataEntry Row(const test::Fields& changes = {}) {
        return test::CatalogueRow<TTesk3DataEntry>(kSchrank, changes);
    }
    // Takes pairs of row number and count, and analyses the list once all entries are in. The
    // caller owns the result. In a call such as Build(row, Liste(...).get()) the temporary lives
    // until the whole expression ends, so the pointer stays valid during the build but must not be
    // kept after it.
    static std::unique_ptr<CZubehoerTesk3> Liste(std::initializer_list<std::pair<int, int>> eintraege) {
        auto zub = std::make_unique<CZubehoerTesk3>();
        for (const auto& [zeile, anzahl] : eintraege) zub->AddZub(zeile, anzahl, TMRNix);
        zub->Analyse();
        return zub;
    }
    // A failed audit ends only this helper, not the calling test, so the checks after the call
    // still run. A null list stands for a wardrobe without any accessory list, which is a
    // different input from an empty list.
    void Build(const TTesk3DataEntry& row, const CZubehoerTesk3* zub = nullptr) {
        BuildTesk3Schrank(*mesh, row, {.zub = zub}, box);
        ASSERT_TRUE(MeshAudit(*mesh));
    }
    std::int32_t H(int k, int hoeheN = 223) const { return GetHeightDimension(hoeheN, k); }
    // The heights of the downward faces in the texture that span x from..to: boards of that width.
    std::vector<int> Boards(TextureId texture, float from, float to) const {
        // Matching both ends of the x range within 0.5 keeps out boards of other widths at the
        // same height. The heights come in polygon order and are not sorted or merged, so a caller
        // that compares whole vectors also checks the order of building.
        std::vector<int> ys;
        for (const int p : PolygonsWithTexture(*mesh, texture)) {
            const TBoundingbox b = BoxOfPolygons(*mesh, {p});
            if (mesh->polygons[p].ny < -0.99f && b.minX > from - 0.5f && b.minX < from + 0.5f &&
                b.maxX > to - 0.5f && b.maxX < to + 0.5f)
                ys.push_back(static_cast<int>(b.minY));
        }
        return ys;
    }
    int Count(TextureId texture) const {
        return static_cast<int>(PolygonsWithTexture(*mesh, texture).size());
    }
};

TEST_F(Tesk3Innen, WithoutAListTopShelvesRailAndDrawerBlockOnly) {
    const TextureId boden = ColourTexture(26);
    const float w = static_cast<float>(GetWidthDimension(100, 14));
    struct Case {
        int hoeheN, schiene, block;
        std::vector<int> boeden;
        bool stange;
    };
    // The upper shelf lies H(11) + 44 below the full height, and the second one another H(10) + 22
    // below that. Only the 223 wardrobe without a drawer block gets the second.
    const std::int32_t L197 = H(0, 197) - H(11, 197) - 44, L223 = H(0) - H(11) - 44;
    // Rail codes 2, 4 and 6 give a rail here, while 0 and 5 give none. The last two cases show
    // that a drawer block does not decide about the rail.
    const Case cases[] = {
        {197, 0, 0, {L197}, false},
        {197, 4, 0, {L197}, true},
        {223, 0, 0, {L223, L223 - H(10) - 22}, false},
        {223, 2, 0, {L223, L223 - H(10) - 22}, true},
        {223, 6, 3, {L223}, true},  // a drawer block keeps the second shelf out
        {223, 5, 1, {L223}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hoeheN << " rail code " << c.schiene << " block " << c.block);
        Build(Row({{"HoeheN", c.hoeheN}, {"TiefeCode", c.schiene}, {"Schubkasten", c.block}}));
        // Three undersides of the same width have to be sorted out: the back panel's at 74, the
        // drawer block's cover, up to 74 + 570 = 644, and the top board's, 22 below the full
        // height.
        std::vector<int> boeden;
        // Not the back panel's lower edge, the drawer block's cover or the top board.
        for (const int y : Boards(boden, 16.0f, w))
            if (y > (c.block ? 74 + 570 : 74) && y != GetHeightDimension(c.hoeheN, 0) - 22)
                boeden.push_back(y);
        EXPECT_EQ(boeden, c.boeden);
        EXPECT_EQ(Count(ChromTexture) > 0, c.stange);
        // What remains after body, shelves and rail are taken off belongs to the drawer block. Its
        // exact size is not fixed here, only that it is at least two boxes, 12 polygons.
        const int block = c.block ? mesh->polygonCount - kKorpus - 6 * static_cast<int>(c.boeden.size()) -
                                        Count(ChromTexture)
                                  : 0;
        // Without a block the sum must come out exactly, which shows that nothing else was built.
        if (!c.block)
            EXPECT_EQ(mesh->polygonCount,
                      kKorpus + 6 * static_cast<int>(c.boeden.size()) + Count(ChromTexture));
        if (c.block) EXPECT_GE(block, 12);
    }
}

TEST_F(Tesk3Innen, AHalfDivisionKeepsTheTopShelfHighAndTakesNoRailLiftOrTv) {
    // Half division, lift, TV set and TV bracket, one of each; the row's rail code 2 would also
    // ask for a rail.
    const auto zub = Liste({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    const TTesk3DataEntry row = Row({{"HoeheN", 197}, {"TiefeCode", 2}});
    Build(row, zub.get());
    const std::vector<int> oben =
        Boards(ColourTexture(26), 16.0f, static_cast<float>(GetWidthDimension(100, 14)));
    ASSERT_FALSE(oben.empty());
    for (const int y : oben)
        if (y > 74) EXPECT_GE(y, 74 + 1482);  // not the back panel's lower edge
    EXPECT_EQ(Count(SchwarzGlattTexture), 0) << "no lift";
    EXPECT_EQ(Count(ColourTexture(23)), 0) << "no TV bracket";
    EXPECT_EQ(Count(EdgeTextureTable[26]), 0) << "no TV shelf set";
    // A single rail serves as the measure: if the wardrobe's own rail were built beside the
    // division's, the chrome polygons would be more than this count.
    MakeTesk3Kleiderstange(*other, 100);
    EXPECT_EQ(Count(ChromTexture), other->polygonCount) << "the division's own rail only";
    // Without the division the lift, the TV set and the bracket hang in.
    Build(row, Liste({{2, 1}, {3, 1}, {4, 1}}).get());
    EXPECT_GT(Count(SchwarzGlattTexture), 0);
    EXPECT_GT(Count(ColourTexture(23)), 0);
    EXPECT_GT(Count(EdgeTextureTable[26]), 0);
}

TEST_F(Tesk3Innen, TheEleventh50WideShelfGoesToTheRight) {
    const TTesk3DataEntry row = Row({{"BreiteN", 200}, {"HoeheN", 236}});
    // Counts polygons whose left edge lies at x 1518, where the right-hand stack of 50-wide
    // shelves begins. Ten shelves must give none there, and the eleventh must give some.
    const auto an1518 = [&] {
        int n = 0;
        for (int p = 1; p <= mesh->polygonCount; ++p)
            n += BoxOfPolygons(*mesh, {p}).minX > 1517.5f && BoxOfPolygons(*mesh, {p}).minX < 1518.5f;
        return n;
    };
    Build(row, Liste({{5, 10}}).get());
    EXPECT_EQ(an1518(), 0);
    EXPECT_FALSE(Boards(ColourTexture(26), 24.0f, 492.0f).empty()) << "the first ones stand at the left";
    Build(row, Liste({{5, 11}}).get());
    EXPECT_GT(an1518(), 0);
}

TEST_F(Tesk3Innen, ADrawerThatWouldReachLIsLeftOutAndLaterOnesStillFit) {
    const TTesk3DataEntry row = Row({{"HoeheN", 197}});
    Build(row, Liste({}).get());
    // An empty list, not a missing one, is the base, so the difference to the later builds comes
    // from the drawers alone.
    const int ohne = mesh->polygonCount;
    MakeTesk3Schubkasten(*other, 100, 100, 100, 26, {});
    const int einer = other->polygonCount;
    struct Case {
        std::vector<int> zeilen;
        int drawers;
        float top;
    };
    // Row 6 is a drawer 100 high and row 7 one of 2500, which cannot fit. For 6, 7, 6 the tall one
    // is skipped without using up any height, so the top is 74 + 2 x 100 = 274; for 7, 6 it is
    // 174.
    const Case cases[] = {{{6, 7, 6}, 2, 274.0f}, {{7, 6}, 1, 174.0f}, {{7}, 0, 0.0f}};
    for (const Case& c : cases) {
        auto zub = std::make_unique<CZubehoerTesk3>();
        for (const int z : c.zeilen) zub->AddZub(z, 1, TMRNix);
        zub->Analyse();
        Build(row, zub.get());
        // This has to stop the test on failure, because the range below takes every polygon after
        // the base to be a drawer.
        ASSERT_EQ(mesh->polygonCount, ohne + c.drawers * einer) << c.zeilen.size();
        if (c.drawers == 0) continue;
        const TBoundingbox b = BoxOfPolygons(*mesh, test::Range(ohne + 1, mesh->polygonCount));
        EXPECT_FLOAT_EQ(b.minY, 74.0f);
        EXPECT_FLOAT_EQ(b.maxY, c.top);
    }
}

TEST_F(Tesk3Innen, TheSplitCompartmentTakesTwoLaundryBasketsOfThree) {
    // Three baskets are asked for; the split compartment has two places, so the third is dropped.
    // The basket texture occurs once per basket, which makes the polygon count the number of
    // baskets.
    const auto zub = Liste({{8, 3}});
    Build(Row({{"Modellreihe", 14}, {"BreiteN", 150}, {"Breite", 1500}}), zub.get());
    const std::vector<int> korb = PolygonsWithTexture(*mesh, Waeschekorb1Texture);
    ASSERT_EQ(korb.size(), 2u);
    // The second at (998, L - 500, 0).
    MakeTesk3Waeschekorb(*other);
    // A basket built alone gives the position before placing, so the differences below are purely
    // the offset of the second place.
    const TBoundingbox einzeln = BoxOfPolygons(*other, PolygonsWithTexture(*other, Waeschekorb1Texture));
    const TBoundingbox zweiter = BoxOfPolygons(*mesh, {korb[1]});
    const float L = static_cast<float>(H(0) - H(11) - 22 - H(10) - 100);
    EXPECT_NEAR(zweiter.minX, einzeln.minX + 998.0f, 0.01f);
    EXPECT_NEAR(zweiter.minY, einzeln.minY + L - 500.0f, 0.01f);
    EXPECT_NEAR(zweiter.minZ, einzeln.minZ, 0.01f);
    // The standard compartment takes one.
    Build(Row(), zub.get());
    EXPECT_EQ(Count(Waeschekorb1Texture), 1);
}

TEST_F(Tesk3Innen, AShelfOfTheSplitsRightPartGoesInOnlyMoreThan30AboveItsLowerCursor) {
    // The right part: its top shelf at O = H(0) - 22 - H(10) above the drawers from Q = 74 + 570, the
    // 50-wide shelf another H(10) lower.
    const std::int32_t oben = H(0) - 22 - H(10);
    const std::int32_t y = oben - H(10);
    // The shelf goes in only if this space is more than the drawer's height; a drawer that fills
    // it exactly already keeps the shelf out.
    const std::int32_t frei = y - 30 - 644;  // what a drawer may fill below it
    const TTesk3DataEntry row = Row({{"Modellreihe", 14}, {"BreiteN", 150}, {"Breite", 1500}});
    for (const bool passt : {true, false}) {
        // A 50-wide drawer ending just below or at the limit (heights come in 10-mm steps).
        const int hoeheN = passt ? (frei - 1) / 10 : (frei + 9) / 10;
        // The extra drawer is appended after the 28 fixed rows and so becomes row 29, leaving the
        // other row numbers as they are.
        catalogue.Publish(std::string(kZubehoer) + "tesk3zub Zubehoername=34 BreiteN=50 HoeheN=" +
                              std::to_string(hoeheN) + " TiefeN=58 Artikelnummer=Z-SK50\n",
                          test::RowOrder::AsGiven);
        Build(row, Liste({{29, 1}}).get());
        // The drawer alone is the base, so the difference below is the shelf: six faces or
        // nothing.
        const int ohne = mesh->polygonCount;
        Build(row, Liste({{29, 1}, {9, 1}}).get());
        EXPECT_EQ(mesh->polygonCount - ohne, passt ? 6 : 0) << hoeheN;
    }
}

TEST_F(Tesk3Innen, GarmentHoldersBySideAndCount) {
    const float w = static_cast<float>(GetWidthDimension(100, 14));
    struct Case {
        int klein, gross, ausfuehrung;
        int links, rechts;  // holders whose parts lie left of the body's middle / right of it
    };
    // A single holder goes right, or left when Ausfuehrung is 2, and two of a kind go one to each
    // side. In the mixed case with Ausfuehrung 2 the small holder keeps the left.
    const Case cases[] = {
        {1, 0, 0, 0, 1}, {1, 0, 2, 1, 0}, {2, 0, 0, 1, 1}, {0, 1, 0, 0, 1},
        {0, 1, 2, 1, 0}, {1, 1, 2, 1, 1},  // the large one goes right when a small one is there
        {0, 2, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.klein << " small " << c.gross << " large, +111 " << c.ausfuehrung);
        Build(Row({{"Ausfuehrung", c.ausfuehrung}}), Liste({}).get());
        // The base is built with the same Ausfuehrung, so that whatever else this field changes
        // does not count as part of a holder.
        const int ohne = mesh->polygonCount;
        auto zub = std::make_unique<CZubehoerTesk3>();
        if (c.klein) zub->AddZub(10, c.klein, TMRNix);
        if (c.gross) zub->AddZub(11, c.gross, TMRNix);
        zub->Analyse();
        Build(Row({{"Ausfuehrung", c.ausfuehrung}}), zub.get());
        int links = 0, rechts = 0;
        for (const int p : test::Range(ohne + 1, mesh->polygonCount)) {
            const TBoundingbox b = BoxOfPolygons(*mesh, {p});
            ((b.minX + b.maxX) / 2 < w / 2 ? links : rechts)++;
        }
        // Only the presence of parts on each side is compared, since the two holder sizes need not
        // have the same number of polygons.
        EXPECT_EQ(links > 0, c.links > 0);
        EXPECT_EQ(rechts > 0, c.rechts > 0);
    }
}

// Every interior accessory at once, 40 entries, in a tall, wide wardrobe with its doors and lamps: what the
// fullest list builds (pieces past the mesh's capacity would be dropped by MeshAppend).
TEST_F(Tesk3Innen, TheFullestListsCounts) {
    // Overrides the fixture's setting, because the doors belong to the fullest wardrobe; it has to
    // happen before Build.
    CurrentBuild().doorsShown = true;
    auto zub = std::make_unique<CZubehoerTesk3>();
    // Rows 5 to 28 with row 5 taken eleven times make 23 + 11 = 34 entries, and the six further
    // rows bring the list to 40.
    for (int z = 5; z <= 28; ++z) zub->AddZub(z, z == 5 ? 11 : 1, TMRNix);
    for (const int z : {18, 19, 20, 21, 23, 10}) zub->AddZub(z, 1, TMRNix);
    zub->Analyse();
    ASSERT_EQ(zub->zubCount, 40);
    Build(Row({{"BreiteN", 200}, {"HoeheN", 236}, {"TiefeCode", 2}, {"TuerenAnzahl", 12}}), zub.get());
    // Exact counts, so any change to the geometry of a piece in this list, or a piece dropped for
    // lack of room, shows up here and the numbers must then be worked out again.
    EXPECT_EQ(test::CountsOf(*mesh), (test::MeshCounts{2440, 892}));
}

// The sweep of the families' series with the interior accessories in the list.
TEST_F(Tesk3Innen, TheSweepWithInteriorLists) {
    test::HooksScope hooks;
    // Must come before the sweep, which takes the mesh builder from the hooks.
    RegisterSeriesMeshBuilders();
    std::string katalog = kZubehoer;
    for (int i = 1; i <= 28; ++i)
        katalog += "zub Artikelnummer=M" + std::to_string(i) + " AltNummer=" + std::to_string(i) + "\n";
    // Publishes the accessory rows again together with 28 general ones of matching AltNummer. The
    // new rows are of another kind and follow the old ones, so the numbers used below still apply.
    catalogue.Publish(katalog, test::RowOrder::AsGiven);
    CZubehoerTesk3 zub;
    // Twenty-one of the 28 rows, two of each. Rows 3, 4, 7, 16, 20, 21 and 28 are not in the list,
    // so the sweep says nothing about the TV parts or the lamp.
    for (const int z : {1, 2, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 22, 23, 24, 25, 26, 27})
        zub.AddZub(z, 2, TMRNix);
    const TTesk3DataEntry vorlage = Row({{"Schubkasten", 1}, {"TiefeCode", 2}, {"Hoehenstufe", 1}});
    // Sweeps series 1, 14, 15 and 70 from the template row, with the same list each time. The
    // lambda answers true just for rows that Tesk3GehtAnElementMesh does not claim.
    EXPECT_TRUE(
        test::SweepSeriesMesh(ElementsHooks().BuildTesk3ArticleMesh, vorlage, {1, 14, 15, 70}, &zub,
                              [](const TTesk3DataEntry& row) { return !Tesk3GehtAnElementMesh(row); }));
}

}  // namespace
}  // namespace kv
