// Tests of the Tesk3 beds, luggage compartment and overbed units: the frame's lift, the headboard alone,
// the compartment's boards, the bridge's clear height, the towers' cornice, end panel and joins.
#include "seriesmesh/tesk3/tesk3_betten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/tesk3/dimension_tables.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;

// Colours apart from the mattress's (2) and the aluminium's (3): 9 outside, 13 front, 16 inside.
constexpr const char* kBett =
    "Modellreihe=70 Artikelname=16 BreiteN=180 BreiteN2=200 HoeheN=236 TiefeN=60 Aussenfarbe=9 Farbe=13 "
    "Farbe3=16 Front=2 Griff=26";
constexpr const char* kBruecke =
    "Modellreihe=70 Artikelname=13 BreiteN=100 HoeheN=236 TiefeN=40 Aussenfarbe=9 Farbe=13 Farbe3=16 Front=2 "
    "Griff=26 TuerenArt=1";

class Tesk3Betten : public ::testing::Test {
protected:
    Tesk3Betten() { ResetBuildContext(); }
    ~Tesk3Betten() override { ResetBuildContext(); }

    test::TextureTablesScope textures;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
    TBoundingbox box, otherBox;

    static TTesk3DataEntry Bett(const test::Fields& changes = {}) {
        return test::CatalogueRow<TTesk3DataEntry>(kBett, changes);
    }
    static TTesk3DataEntry Bruecke(const test::Fields& changes = {}) {
        return test::CatalogueRow<TTesk3DataEntry>(kBruecke, changes);
    }
    void Build(const TTesk3DataEntry& row, const Tesk3ArticleArgs& args = {}) {
        test::Prefill(*mesh);
        BuildTesk3ArticleMesh(*mesh, row, args, box);
        ASSERT_TRUE(test::MeshAudit(*mesh));
        ASSERT_GT(mesh->polygonCount, 0);
    }
    // The boxes of the polygons that pass `keep`.
    template <typename F>
    std::vector<TBoundingbox> Faces(F&& keep) const {
        std::vector<TBoundingbox> faces;
        for (int p = 1; p <= mesh->polygonCount; ++p) {
            const TBoundingbox f = BoxOfPolygons(*mesh, {p});
            if (keep(p, f)) faces.push_back(f);
        }
        return faces;
    }
    // The box of the polygons in the texture.
    TBoundingbox BoxOfTexture(TextureId tex) const {
        return BoxOfPolygons(*mesh, test::PolygonsWithTexture(*mesh, tex));
    }
};

TEST_F(Tesk3Betten, TheFrameStandsAtItsTypesLift) {
    const std::pair<int, float> faelle[] = {{14, 150}, {15, 150}, {16, 74}, {17, 74}, {18, 154}, {19, 154}};
    for (const auto& [typ, rahmen] : faelle) {
        SCOPED_TRACE(typ);
        const TTesk3DataEntry row = Bett({{"Artikelname", typ}});
        Build(row);
        // The lowest piece in colour 1 that does not stand on the floor is the frame (type 15's frame
        // hangs 80 below its lift of 230).
        const TextureId farbe1 = Tesk3Farbe(row, 1);
        float unten = 1e9f;
        for (const TBoundingbox& f : Faces([&](int p, const TBoundingbox&b) {
                 return mesh->polygons[p].texture == farbe1 && b.minY > 0.5f;
             }))
            unten = std::min(unten, f.minY);
        EXPECT_FLOAT_EQ(unten, rahmen);
        // The mattress plate lies 100 above the lift, over the whole lying length from the headboard.
        const float lift = static_cast<float>(Tesk3BettAufbauHoehe(static_cast<std::uint8_t>(typ)));
        const TBoundingbox matratze = BoxOfTexture(ColourTexture(2));
        EXPECT_FLOAT_EQ(matratze.minY, lift + 100.0f);
        EXPECT_FLOAT_EQ(matratze.minX, 16.0f);
        EXPECT_FLOAT_EQ(matratze.maxX, 1800.0f + 68.0f);
        EXPECT_FLOAT_EQ(matratze.minZ, 16.0f);
        EXPECT_FLOAT_EQ(matratze.maxZ, 2000.0f + (typ <= 15 ? 69.0f : 56.0f));
        // The frame spans the bed's width plus 84 from x 0; only types 14 and 15 show colour 13 outside.
        EXPECT_FLOAT_EQ(box.minX, typ <= 15 ? -10.0f : 0.0f) << "the round foot stands out at the left";
        EXPECT_FLOAT_EQ(box.maxX, 1884.0f);
        const TBoundingbox aussen = BoxOfTexture(Tesk3Farbe(row, 13));
        EXPECT_EQ(aussen.maxX > 0.0f, typ <= 15);
    }
    EXPECT_EQ(Tesk3BettAufbauHoehe(21), 0);
    EXPECT_EQ(Tesk3BettAufbauHoehe(200), 0);
}

TEST_F(Tesk3Betten, TheLyingLengthSetsTheFootEnd) {
    for (const int laenge : {180, 200, 220}) {
        Build(Bett({{"BreiteN2", laenge}}));
        EXPECT_FLOAT_EQ(box.maxZ, static_cast<float>(laenge * 10 + 85)) << "the posts at the foot end";
        EXPECT_TRUE(test::NearBox(box, BoxOf(*mesh), 0.01f)) << "the box is the whole bed's";
        EXPECT_NEAR(BoxOfTexture(ColourTexture(2)).maxY, 74.0f + 200.0f + 357.0f, 0.01f)
            << "the cushions, bowed 7 at the top, stand on the plate";
    }
}

// The feet at the foot end (bed width 1800, frame 1884): types 14 and 15 stand on two square posts, the
// second moved by the width less 116, and one round foot at x 40; the other beds on two corner posts, the
// second 300 lower than the first under the cross board, or both A + 150 high without it (+112 = 23).
TEST_F(Tesk3Betten, TheFeetStandWhereTheirNumbersPutThem) {
    // The square posts by their left x, each with the height of its top: their 50 x 50 end faces.
    const auto pfosten = [&](TextureId tex) {
        std::map<float, float> oben;
        for (const TBoundingbox& f : Faces([&](int p, const TBoundingbox&b) {
                 return mesh->polygons[p].texture == tex && b.minY == b.maxY && b.maxX - b.minX == 50.0f &&
                        b.maxZ - b.minZ == 50.0f;
             }))
            oben[f.minX] = std::max(oben[f.minX], f.maxY);
        return oben;
    };
    for (const int typ : {14, 15}) {
        SCOPED_TRACE(typ);
        Build(Bett({{"Artikelname", typ}}));
        const float A = static_cast<float>(Tesk3BettAufbauHoehe(static_cast<std::uint8_t>(typ)));
        EXPECT_EQ(pfosten(ColourTexture(3)),
                  (std::map<float, float>{{100.0f, A + 20.0f}, {100.0f + 1800.0f - 116.0f, A + 20.0f}}));
        // One round foot, 50 round x 40: nothing in its texture beyond the second post.
        const TBoundingbox alu = BoxOfTexture(ColourTexture(3));
        EXPECT_FLOAT_EQ(alu.minX, -10.0f);
        EXPECT_FLOAT_EQ(alu.maxX, 1834.0f);
    }
    for (const auto& [griff, rechts] : {std::pair{0, 74.0f}, std::pair{23, 74.0f + 150.0f}}) {
        SCOPED_TRACE(griff);
        const TTesk3DataEntry row = Bett({{"Beschreibung", griff}});
        Build(row);
        const float links = griff == 23 ? 74.0f + 150.0f : 74.0f + 300.0f;
        EXPECT_EQ(pfosten(Tesk3Farbe(row, 1)), (std::map<float, float>{{0.0f, links}, {1834.0f, rechts}}));
    }
}

TEST_F(Tesk3Betten, TypeTwentyOneIsTheHeadboardAlone) {
    Build(Bett({{"Artikelname", 21}, {"Ausfuehrung", 6}}));
    EXPECT_EQ(mesh->polygonCount, 6);
    EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 1884, 0, 720, 0, 16)));
    // A bed with +111 = 6 has the low headboard.
    Build(Bett({{"Artikelname", 19}, {"Ausfuehrung", 6}}));
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, test::Board(1)).maxY, 480.0f);
}

TEST_F(Tesk3Betten, SidePanelsCloseTheSpaceUnderTheFrame) {
    Build(Bett({{"Artikelname", 18}}));
    const int ohne = mesh->polygonCount;
    for (const int griff : {23, 25}) {
        Build(Bett({{"Artikelname", 18}, {"Beschreibung", griff}}));
        // The foot panel and the left panel, 154 high from the floor.
        const auto panele = Faces([](int, const TBoundingbox& b) {
            return b.minY == 0.0f && b.maxY == 154.0f &&
                   (b.maxX - b.minX <= 16.0f || b.maxZ - b.minZ <= 16.0f);
        });
        EXPECT_FALSE(panele.empty()) << griff;
        // +112 = 23 also takes plain corner posts without the cross board.
        if (griff == 25) EXPECT_EQ(mesh->polygonCount, ohne + 12);
    }
}

TEST_F(Tesk3Betten, TheLuggageCompartmentsBottomAndLid) {
    const auto lid = [](float tiefe) {
        const double w = 65.0 * std::acos(-1.0) / 180.0;
        return std::pair{static_cast<float>(tiefe * std::cos(w) + 16.0 * std::sin(w)),
                         static_cast<float>(tiefe * std::sin(w) + 16.0 * std::cos(w))};
    };
    for (const auto& [griff, boden, deckel, z] :
         {std::tuple{4, 283.0f, 270.0f, 62.0f}, std::tuple{0, 475.0f, 265.0f, 254.0f}}) {
        SCOPED_TRACE(griff);
        Build(Bett({{"Artikelname", 20}, {"Beschreibung", griff}}));
        const auto unten = Faces([](int, const TBoundingbox& b) { return b.maxY <= 16.0f; });
        TBoundingbox b = unten.front();
        for (const TBoundingbox& f : unten) BoundingboxUnion(b, f);
        EXPECT_NEAR(b.minZ, 96.0f, 0.01f);
        EXPECT_NEAR(b.maxZ - b.minZ, boden, 0.01f);
        EXPECT_FLOAT_EQ(b.maxX, 1884.0f);
        const auto oben = Faces([](int, const TBoundingbox& f) { return f.minY > 400.5f; });
        TBoundingbox d = oben.front();
        for (const TBoundingbox& f : oben) BoundingboxUnion(d, f);
        EXPECT_NEAR(d.minZ, z, 0.01f);
        EXPECT_NEAR(d.maxZ - d.minZ, lid(deckel).first, 0.05f);
        EXPECT_NEAR(d.maxY - d.minY, lid(deckel).second, 0.05f);
    }
}

// The heights of the horizontal faces that span the bridge's whole inner width and depth.
std::vector<float> VolleBoeden(const std::vector<TBoundingbox>& faces) {
    std::vector<float> ys;
    for (const TBoundingbox& f : faces) ys.push_back(f.minY);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    return ys;
}

TEST_F(Tesk3Betten, TheBridgeHangsItsClearHeightBelowTheTop) {
    const float H0 = static_cast<float>(GetHeightDimension(236, 0));
    const float d27 = static_cast<float>(GetDepthDimension(40, 27));
    for (const auto& [typ, X] : {std::pair{13, 1110.0f}, std::pair{12, 1040.0f}}) {
        SCOPED_TRACE(typ);
        CurrentBuild().doorsShown = false;
        TBoundingbox b;
        BuildTesk3Bettenbruecke(*mesh, Bruecke({{"Artikelname", typ}}), {}, b);
        ASSERT_TRUE(test::MeshAudit(*mesh));
        const float w = static_cast<float>(GetWidthDimension(100, 14));
        const auto boeden = VolleBoeden(Faces([&](int, const TBoundingbox& f) {
            return f.minY == f.maxY && f.minX == 16.0f && f.maxX == w && f.minZ == 0.0f && f.maxZ == d27;
        }));
        // Bottom board underside and top face, top board underside and top face.
        EXPECT_EQ(boeden, (std::vector<float>{H0 - X - 44, H0 - X - 22, H0 - 22, H0}));
        // The cover behind the bed: from y 400, H(0) - X - 430 high.
        const auto blende =
            Faces([&](int, const TBoundingbox& f) { return f.minZ == 84.0f && f.maxZ == 100.0f; });
        ASSERT_FALSE(blende.empty());
        TBoundingbox bl = blende.front();
        for (const TBoundingbox& f : blende) BoundingboxUnion(bl, f);
        EXPECT_FLOAT_EQ(bl.minY, 400.0f);
        EXPECT_FLOAT_EQ(bl.maxY, 400.0f + H0 - X - 430);

        // The leaves fill the clear height from the bottom board.
        CurrentBuild().doorsShown = true;
        const int ohne = mesh->polygonCount;
        BuildTesk3Bettenbruecke(*mesh, Bruecke({{"Artikelname", typ}}), {}, b);
        ASSERT_GT(mesh->polygonCount, ohne);
        std::vector<int> blaetter = test::Range(ohne + 1, mesh->polygonCount);
        const TBoundingbox fl = BoxOfPolygons(*mesh, blaetter);
        EXPECT_NEAR(fl.minY, H0 - X - 22, 1.0f);
        EXPECT_NEAR(fl.maxY, H0 - 22, 1.0f);
    }
}

TEST_F(Tesk3Betten, TheBridgesConesHangOnlyWhileTheDoorsAreClosed) {
    TLampenPos lamps;
    lamps.Anzahl = 2;
    lamps.Eintrag[1].Position = 300.0;
    lamps.Eintrag[2].Position = 700.0;
    Build(Bruecke({{"Hoehenstufe", 1}}), {.lamps = lamps});
    const auto kegel = test::PolygonsWithTexture(*mesh, LichtkegelTexture);
    ASSERT_EQ(kegel.size(), 2u);
    EXPECT_FLOAT_EQ(BoxOfPolygons(*mesh, {kegel[0]}).minX + 350.0f, 300.0f);
    EXPECT_FLOAT_EQ(box.maxY, static_cast<float>(GetHeightDimension(236, 1))) << "the cornice front";
    CurrentBuild().doorOpening = 20.0f;
    Build(Bruecke({{"Hoehenstufe", 1}}), {.lamps = lamps});
    EXPECT_TRUE(test::PolygonsWithTexture(*mesh, LichtkegelTexture).empty());
}

// A bridge with towers of 250 cm: 304-wide towers, 1892 between them.
TTesk3DataEntry MitTuermen(const test::Fields& changes = {}) {
    test::Fields f{{"Artikelname", 12}, {"BreiteN", 250}, {"TiefeN", 60}};
    f.insert(f.end(), changes.begin(), changes.end());
    return test::CatalogueRow<TTesk3DataEntry>(kBruecke, f);
}

TEST_F(Tesk3Betten, TowersGetACorniceUnlessOfSeriesTwentyAndAnEndPanelFor3And4) {
    const float H0 = static_cast<float>(GetHeightDimension(236, 0));
    const float H1 = static_cast<float>(GetHeightDimension(236, 1));
    CurrentBuild().doorsShown = false;
    Build(MitTuermen());
    EXPECT_FLOAT_EQ(box.maxY, H1);
    Build(MitTuermen({{"Modellreihe", 20}}));
    EXPECT_FLOAT_EQ(box.maxY, H0) << "series 20 keeps its cornice code";
    Build(MitTuermen({{"Modellreihe", 20}, {"Hoehenstufe", 1}}));
    EXPECT_FLOAT_EQ(box.maxY, H1);
    for (const int ausf : {0, 1, 2, 3, 4}) {
        Build(MitTuermen({{"Ausfuehrung", ausf}}));
        const bool seite = ausf == 3 || ausf == 4;
        EXPECT_FLOAT_EQ(box.maxX, seite ? 2516.0f : 2500.0f) << ausf;
        // The end panel closes the right tower's deep end.
        if (seite)
            EXPECT_TRUE(!Faces([](int, const TBoundingbox& f) {
                             return f.minX == 2516.0f && f.maxX == 2516.0f &&
                                    f.maxZ >= static_cast<float>(GetDepthDimension(64, 27)) - 16.0f;
                         }).empty());
    }
}

TEST_F(Tesk3Betten, TheTowersAndTheBridgeMeet) {
    CurrentBuild().doorsShown = false;
    const TTesk3DataEntry row = MitTuermen({{"Modellreihe", 20}});
    const float H0 = static_cast<float>(GetHeightDimension(236, 0));
    const float tief = static_cast<float>(GetDepthDimension(64, 27));
    const float flach = static_cast<float>(GetDepthDimension(40, 27));
    // A tower runs from the deep depth at its outer side to the bridge's depth.
    TBoundingbox b;
    MakeTesk3Turm(*mesh, row, b, true);
    ASSERT_TRUE(test::MeshAudit(*mesh));
    EXPECT_TRUE(test::NearBox(b, test::MakeBox(0, 304, 0, H0, 0, tief), 0.01f));
    const auto innenKante =
        Faces([&](int, const TBoundingbox& f) { return f.minX == 304.0f && f.maxX == 304.0f; });
    ASSERT_FALSE(innenKante.empty());
    for (const TBoundingbox& f : innenKante) EXPECT_LE(f.maxZ, flach + 0.01f);
    MakeTesk3Turm(*other, row, otherBox, false);
    EXPECT_TRUE(test::NearBox(otherBox, test::MakeBox(0, 304, 0, H0, 0, tief), 0.01f));

    // The top faces of the whole run from 0 to 2500 without a gap: tower, bridge side, bridge, tower.
    Build(row);
    EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 2500, 0, H0, 0, tief), 0.01f));
    auto oben = Faces([&](int, const TBoundingbox& f) { return f.minY == H0 && f.maxY == H0; });
    std::sort(oben.begin(), oben.end(),
              [](const TBoundingbox& a, const TBoundingbox& c) { return a.minX < c.minX; });
    float bis = 0.0f;
    for (const TBoundingbox& f : oben) {
        EXPECT_LE(f.minX, bis + 1.0f) << "a gap before x " << f.minX;
        bis = std::max(bis, f.maxX);
    }
    EXPECT_FLOAT_EQ(bis, 2500.0f);
    // The bridge's boards reach from the left tower's inner side to the right tower's side.
    const auto bruecke = Faces([&](int, const TBoundingbox& f) {
        return f.minY == H0 && f.maxY == H0 && f.minX == 320.0f && f.maxZ == flach;
    });
    ASSERT_EQ(bruecke.size(), 1u);
    EXPECT_FLOAT_EQ(bruecke.front().maxX, 2500.0f - 304.0f);
}

TEST_F(Tesk3Betten, TheTowersBridgeHangsItsConesUnderTheirLamps) {
    TLampenPos lamps;
    lamps.Anzahl = 1;
    lamps.Eintrag[1].Position = 1250.0;
    Build(MitTuermen(), {.lamps = lamps});
    const auto kegel = test::PolygonsWithTexture(*mesh, LichtkegelTexture);
    ASSERT_EQ(kegel.size(), 1u);
    const TBoundingbox k = BoxOfPolygons(*mesh, kegel);
    EXPECT_FLOAT_EQ((k.minX + k.maxX) / 2.0f, 1250.0f);
}

TEST_F(Tesk3Betten, TheBedTypesReachTheirBuilders) {
    TLampenPos lamps;
    lamps.Anzahl = 1;
    lamps.Eintrag[1].Position = 500.0;
    for (int typ = 12; typ <= 21; ++typ) {
        SCOPED_TRACE(typ);
        const TTesk3DataEntry row =
            typ <= 13 ? Bruecke({{"Artikelname", typ}}) : Bett({{"Artikelname", typ}});
        Build(row,
              {.lamps = lamps, .cuts = {.tiefenkuerzung = 30, .breitenkuerzung = 20, .hoehenkuerzung = 10}});
        if (typ == 12)
            BuildTesk3BettenbrueckeMitTuermen(*other, row, lamps, otherBox);
        else if (typ == 13)
            BuildTesk3Bettenbruecke(*other, row, lamps, otherBox);
        else if (typ == 20)
            BuildTesk3Kofferfach(*other, row, otherBox);
        else
            BuildTesk3Bett(*other, row, otherBox);
        EXPECT_EQ(test::MeshDigest(*mesh), test::MeshDigest(*other)) << "the cuts do not reach these types";
        EXPECT_TRUE(test::NearBox(box, otherBox));
    }
}

}  // namespace
}  // namespace kv
