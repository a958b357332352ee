// The two-door corner wardrobe: head, top finish, drawer zone, leaves by door kind, handles, lighting and
// light cones, and the relations between doors hidden, shown and opened.
#include "meshbuild/corner/eckschrank_2trg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "catalogue/tesk3/dimension_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/doors/front_builders.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/handles/handle_table.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/element_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

constexpr int kZweitrg = 18;
// Series 7 is adjusted in the head and has front pictures; series 1 keeps its sizes.
constexpr int kAngepasst = 7;
constexpr int kBreiteBleibt = 1;

// Lamp sets (class 54): code 17 holds two lamps.
const ZubZeile kLampenset2{.klasse = 54, .code = 17};
constexpr MeshCounts kBrett{24, 6};  // one box

class Eckschrank2trgTest : public ElementBuildTest {
protected:
    // The polygons of the row's first front picture: the outer faces of the leaves.
    std::vector<int> Fronten(const TDataElementArrayEntry& row) const {
        return PolygonsWithTexture(mesh, GetFrontTextur(row, 1));
    }
    // Those facing +z: the leaves of the first leg, closed.
    std::vector<int> NachVorne(const std::vector<int>& polygons) const {
        std::vector<int> out;
        for (const int p : polygons)
            if (mesh->polygons[p].nz > 0.999f) out.push_back(p);
        return out;
    }
};

TEST_F(Eckschrank2trgTest, HeadAdjustsSideRunAndHeightOnlyOutsideTheKeepWidthSeries) {
    struct Fall {
        int serie, hoehenstufe;
        float S, H;  // after the head
    };
    for (const Fall f : {Fall{kBreiteBleibt, 0, 1200, 2230}, Fall{kBreiteBleibt, 1, 1200, 2230},
                         Fall{kAngepasst, 0, 1184, 2230}, Fall{kAngepasst, 1, 1184, 2195}}) {
        SCOPED_TRACE(testing::Message() << "series " << f.serie << ", +86 " << f.hoehenstufe);
        Build(EckschrankZeile(f.serie, kZweitrg, {{"Hoehenstufe", f.hoehenstufe}}), nullptr, nullptr, false);
        // The second part is the back panel of the second leg: it runs to S and ends 22 below the top.
        ScratchMesh panel;
        MakeRueckwand(panel, 100, 1000, 74, kNoTexture);
        const int n = CountsOf(panel).polygons;
        EXPECT_TRUE(
            NearBox(BoxOfPolygons(mesh, Range(n + 1, 2 * n)), MakeBox(1196, 1200, 74, f.H - 22, 4, f.S)));
        // The floor-plan points come from the row as planned.
        const float outline = static_cast<float>(GetHeightDimension(223, 1));
        EXPECT_EQ(box.extraCount, 2);
        EXPECT_TRUE(Near(box.extraPoints[1], {0, outline, 655}));
        EXPECT_TRUE(Near(box.extraPoints[2], {655, outline, 1200}));
    }
}

TEST_F(Eckschrank2trgTest, TopFinishByCode) {
    const float H = 2230;
    Build(EckschrankZeile(kBreiteBleibt, kZweitrg, {{"Hoehenstufe", 3}}), nullptr, nullptr, false);
    EXPECT_EQ(box.maxY, H);  // no top finish
    const MeshCounts ohne = CountsOf(mesh);
    // Code 5 is the working copy's code for crown boards; the catalogue holds 0..4.
    TDataElementArrayEntry krone5 = EckschrankZeile(kBreiteBleibt, kZweitrg);
    krone5.SetHoehenstufe(5);
    Build(krone5, nullptr, nullptr, false);
    EXPECT_EQ(box.maxY, H + 22);  // two crown boards on top
    EXPECT_EQ(CountsOf(mesh), ohne + 2 * kBrett);
    const std::vector<int> krone = Range(ohne.polygons + 1, ohne.polygons + 12);
    // 160 deep, from D - 130 to D + 30, along both legs.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, krone),
                        MakeBox(0, 600 - 30 + 160, H, H + 22, 470, 470 + 1200 - 600 + 146)));
    // A cornice reaches 55 in front of the first leg.
    Build(EckschrankZeile(kBreiteBleibt, kZweitrg, {{"Hoehenstufe", 4}}), nullptr, nullptr, false);
    EXPECT_EQ(box.maxY, H + 35);
}

TEST_F(Eckschrank2trgTest, HiddenDoorsEndTheBuildAfterTheInteriorAsAPrefixOfTheVisibleBuild) {
    const auto zub = PublishZubSet(catalogue, {kLampenset2});
    const TLampenPos lampen = LampenListe({{300.0, 1}, {300.0, 2}});
    const TDataElementArrayEntry row = EckschrankZeile(kAngepasst, kZweitrg, {{"Griff", 8}});
    Build(row, zub.get(), &lampen, false);
    ScratchMesh hidden;
    MeshAppend(hidden, mesh);
    EXPECT_TRUE(Fronten(row).empty());
    EXPECT_TRUE(PolygonsWithTexture(mesh, LichtkegelTexture).empty());

    Build(row, zub.get(), &lampen, true);
    EXPECT_GT(mesh->polygonCount, hidden->polygonCount);
    EXPECT_FALSE(Fronten(row).empty());
    EXPECT_FALSE(PolygonsWithTexture(mesh, LichtkegelTexture).empty());
    ScratchMesh prefix;
    MeshAppend(prefix, mesh);
    prefix->vertexCount = hidden->vertexCount;
    prefix->polygonCount = hidden->polygonCount;
    EXPECT_TRUE(SameMesh(prefix, hidden));
}

// A handle code that both leaves show at any leaf bottom (the left leaf's inner strip leaves some out),
// with the handle reference of the plinth (789 - 74) and of the drawer zone (789 - 622).
std::uint8_t GriffBeiderFluegel() {
    for (int code = 1; code <= 81; ++code) {
        const HandleCode griff(static_cast<std::uint8_t>(code));
        const GriffRow& row = GriffRowOf(griff);
        if (GetGriffPosition(griff, 2134, 789 - 74) >= 0 && GetGriffPosition(griff, 2134, 789 - 622) >= 0 &&
            row.left.place.kind != LeafHandle::None && row.right.place.kind != LeafHandle::None &&
            !row.left.leftOutByInnerStrip && row.left.raisedFrom == Angehoben::Nie &&
            row.right.raisedFrom == Angehoben::Nie)
            return static_cast<std::uint8_t>(code);
    }
    return 0;
}

TEST_F(Eckschrank2trgTest, DoorKind12HandlesAndTheDrawerZone) {
    const std::uint8_t griff = GriffBeiderFluegel();
    ASSERT_NE(griff, 0);
    // The handle's share of the leaves: visible less hidden, with and without a handle code.
    auto leafHandles = [&](const Fields& changes) {
        auto leaves = [&](int griff) {
            Fields f = changes;
            f.push_back({"Griff", griff});
            const TDataElementArrayEntry row = EckschrankZeile(kAngepasst, kZweitrg, f);
            Build(row, nullptr, nullptr, false);
            const MeshCounts hidden = CountsOf(mesh);
            Build(row);
            return CountsOf(mesh).polygons - hidden.polygons;
        };
        return leaves(griff) - leaves(0);
    };
    const int einer = leafHandles({});
    EXPECT_GT(einer, 0);  // without the zone only the right leaf has one
    EXPECT_EQ(leafHandles({{"Schubkasten", 11}}), 2 * einer);

    const TDataElementArrayEntry row = EckschrankZeile(kAngepasst, kZweitrg, {{"Schubkasten", 11}});
    Build(row);
    // Both leaves start 10 above the zone's top (P = 622): placed at 62 with their bottom at 570.
    const TBoundingbox leaves = BoxOfPolygons(mesh, Fronten(row));
    EXPECT_FLOAT_EQ(leaves.minY, 632);
    EXPECT_FLOAT_EQ(leaves.maxY, static_cast<float>(62 + GetTuerhoehe(row)));
    // Two fronts in each leg, 274 apart.
    const std::vector<int> fronten = PolygonsWithTexture(mesh, ColourTextureTableSk[9]);
    ASSERT_EQ(fronten.size(), 4u);
    std::vector<float> unten;
    for (const int p : fronten) unten.push_back(BoxOfPolygons(mesh, {p}).minY);
    std::sort(unten.begin(), unten.end());
    EXPECT_EQ(unten, (std::vector<float>{74, 74, 348, 348}));
}

TEST_F(Eckschrank2trgTest, FourLeafKindsPutTheShortLeavesWhereTheKindSays) {
    const std::int32_t P = 74, TH = 2230 - 96;
    // Kind 17: the 570-high leaves on top.
    TDataElementArrayEntry row = EckschrankZeile(kAngepasst, kZweitrg, {{"TuerenAnzahl", 17}});
    Build(row);
    std::vector<int> links = NachVorne(Fronten(row));
    ASSERT_EQ(links.size(), 2u);
    const TBoundingbox a = BoxOfPolygons(mesh, {links[0]}), b = BoxOfPolygons(mesh, {links[1]});
    EXPECT_TRUE(NearBox(a, MakeBox(a.minX, a.maxX, TH + P - 565, TH + P + 5, a.minZ, a.maxZ)));
    EXPECT_TRUE(NearBox(b, MakeBox(b.minX, b.maxX, P, TH + P - 565, b.minZ, b.maxZ)));

    // Kind 15: the long leaves above, the 570-high ones below in the carcass decor; kind 16 shows its
    // fronts there.
    for (const int art : {15, 16}) {
        SCOPED_TRACE(art);
        row = EckschrankZeile(kAngepasst, kZweitrg, {{"TuerenAnzahl", art}});
        Build(row);
        links = NachVorne(Fronten(row));
        ASSERT_EQ(links.size(), art == 15 ? 1u : 2u);
        EXPECT_FLOAT_EQ(BoxOfPolygons(mesh, {links[0]}).minY, P + 575);
        EXPECT_FLOAT_EQ(BoxOfPolygons(mesh, {links[0]}).maxY, P + 5 + TH);
        const TextureId unten = art == 15 ? GetTeilMaterial(row, 1) : GetFrontTextur(row, 1);
        int lower = 0;
        for (const int p : NachVorne(PolygonsWithTexture(mesh, unten))) {
            const TBoundingbox q = BoxOfPolygons(mesh, {p});
            if (q.minY == P && q.maxY == P + 570 && q.minZ == 600) ++lower;
        }
        EXPECT_EQ(lower, 1);
    }
}

TEST_F(Eckschrank2trgTest, OpeningTurnsTheLeavesAndHidesTheCones) {
    const TDataElementArrayEntry row = EckschrankZeile(kAngepasst, kZweitrg);
    const TLampenPos lampen = LampenListe({{300.0, 1}});
    Build(row, nullptr, &lampen, true, 0.0f);
    ASSERT_EQ(NachVorne(Fronten(row)).size(), 1u);
    EXPECT_FALSE(PolygonsWithTexture(mesh, LichtkegelTexture).empty());
    for (const float opening : {50.0f, 0.5f, -0.5f}) {
        SCOPED_TRACE(opening);
        Build(row, nullptr, &lampen, true, opening);
        EXPECT_TRUE(PolygonsWithTexture(mesh, LichtkegelTexture).empty());
    }
    // Openness 50 turns each leaf by 90 degrees: every outer face stands across its closed direction.
    Build(row);
    const std::vector<int> fronten = Fronten(row);
    std::vector<TVector> zu;
    for (const int p : fronten) zu.push_back(PolygonNormal(mesh->polygons[p]));
    Build(row, nullptr, nullptr, true, 50.0f);
    ASSERT_EQ(Fronten(row), fronten);
    for (std::size_t i = 0; i < fronten.size(); ++i) {
        const TVector offen = PolygonNormal(mesh->polygons[fronten[i]]);
        EXPECT_NEAR(offen.x * zu[i].x + offen.y * zu[i].y + offen.z * zu[i].z, 0.0f, 1e-3f) << fronten[i];
        EXPECT_NEAR(offen.y, 0.0f, 1e-3f);
    }
}

TEST_F(Eckschrank2trgTest, OpeningLeavesEverythingBeforeTheLeavesAndTheHingeEdgesInPlace) {
    const TDataElementArrayEntry row = EckschrankZeile(kAngepasst, kZweitrg, {{"TuerenAnzahl", 15}});
    Build(row, nullptr, nullptr, false);
    const MeshCounts carcass = CountsOf(mesh);
    Build(row);
    ScratchMesh closed;
    MeshAppend(closed, mesh);
    Build(row, nullptr, nullptr, true, 40.0f);
    ASSERT_EQ(CountsOf(mesh), CountsOf(closed));
    for (int v = 1; v <= carcass.vertices; ++v) ASSERT_EQ(mesh->vertices[v], closed->vertices[v]) << v;
    // The leaves turn about their hinges, the left ones at x = 19, z = D - 8, the right ones at
    // x = S - D + 24, z = S - 4: every leaf vertex keeps its height and its distance to one of them.
    const float S = 1184, D = 600;
    auto abstand = [](const TMeshVertex& v, float x, float z) { return std::hypot(v.x - x, v.z - z); };
    int fest = 0;
    for (int v = carcass.vertices + 1; v <= closed->vertexCount; ++v) {
        const TMeshVertex &c = closed->vertices[v], &o = mesh->vertices[v];
        EXPECT_FLOAT_EQ(c.y, o.y);
        const bool links = std::fabs(abstand(c, 19, D - 8) - abstand(o, 19, D - 8)) < 0.05f;
        const bool rechts = std::fabs(abstand(c, S - D + 24, S - 4) - abstand(o, S - D + 24, S - 4)) < 0.05f;
        fest += links || rechts;
    }
    EXPECT_EQ(fest, closed->vertexCount - carcass.vertices);
}

TEST_F(Eckschrank2trgTest, Series70DrawsItsFlatHandleOnTheCarcass) {
    ScratchMesh griff;
    MakeGriff215Flach(griff, Side::Right);
    const int k = griff->polygonCount;
    MeshTranslate(griff, 1200, 500, 0);
    for (const int code : {74, 8}) {
        SCOPED_TRACE(code);
        Build(EckschrankZeile(70, kZweitrg, {{"Griff", code}}));
        const int n = mesh->polygonCount;
        const bool letzterIstGriff = NearBox(BoxOfPolygons(mesh, Range(n - k + 1, n)), BoxOf(griff));
        EXPECT_EQ(letzterIstGriff, code == 74);
    }
}

TEST_F(Eckschrank2trgTest, LightingPutsOneGroupInEachLegAndNothingForFourLamps) {
    const TDataElementArrayEntry row = EckschrankZeile(kAngepasst, kZweitrg);
    Build(row);
    const MeshCounts ohne = CountsOf(mesh);
    {
        const auto vier = PublishZubSet(catalogue, {kLampenset2, kLampenset2});
        Build(row, vier.get());
        EXPECT_EQ(CountsOf(mesh), ohne);
    }
    const auto zwei = PublishZubSet(catalogue, {kLampenset2});
    ScratchMesh gruppe;
    ASSERT_EQ(MakeBeleuchtung(gruppe, *zwei, 700, 2230 - 58, true), 2);
    const int k = CountsOf(gruppe).polygons;
    Build(row, zwei.get());
    ASSERT_EQ(CountsOf(mesh), ohne + 2 * CountsOf(gruppe));
    const int n = mesh->polygonCount;
    const TBoundingbox erste = BoxOfPolygons(mesh, Range(n - 2 * k + 1, n - k));
    const TBoundingbox zweite = BoxOfPolygons(mesh, Range(n - k + 1, n));
    // The first runs along the back wall's leg, the second along the side wall's.
    EXPECT_GT(erste.maxX - erste.minX, erste.maxZ - erste.minZ);
    EXPECT_GT(zweite.maxZ - zweite.minZ, zweite.maxX - zweite.minX);
    EXPECT_LT(erste.maxZ, zweite.maxZ);
}

TEST_F(Eckschrank2trgTest, ConesHangWhereTheirSideCodeSays) {
    const TDataElementArrayEntry row = EckschrankZeile(kAngepasst, kZweitrg);
    const float E = 1184 - 600, D = 600;
    struct Fall {
        Lampe lampe;
        bool da;
        float x, z;  // the cone's centre on the floor plan
    };
    for (const Fall f : {Fall{{300.0, 2}, true, E - 10, D + 250}, Fall{{300.0, 1}, true, 300, D + 10},
                         Fall{{300.0, 3}, false, 0, 0}}) {
        SCOPED_TRACE(f.lampe.seite);
        const TLampenPos lampen = LampenListe({f.lampe});
        Build(row, nullptr, &lampen);
        const std::vector<int> kegel = PolygonsWithTexture(mesh, LichtkegelTexture);
        ASSERT_EQ(kegel.empty(), !f.da);
        if (!f.da) continue;
        const TBoundingbox b = BoxOfPolygons(mesh, kegel);
        EXPECT_NEAR((b.minX + b.maxX) / 2, f.x, 1e-2f);
        EXPECT_NEAR((b.minZ + b.maxZ) / 2, f.z, 1e-2f);
        EXPECT_FLOAT_EQ(b.maxY, 2230);
    }
}

}  // namespace
}  // namespace kv::test
