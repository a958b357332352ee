// Both corner wardrobes over the fixture series, at their fullest, and as golden dumps.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "elements/zubehoer/zub_element.h"
#include "mesh/core/mesh_export.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "meshbuild/element_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/element_mesh_kit.h"
#include "support/golden.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// Every accessory kind the corner builders read, 40 entries in all.
std::vector<ZubZeile> VolleAusstattung() {
    const std::vector<ZubZeile> arten{
        {.klasse = 213, .code = 146},                             // L/T division right
        {.klasse = 38, .breiteN = 45, .hoeheN = 20, .farbe = 2},  // drawer, both passes
        {.klasse = 202, .hoeheN = 20, .farbe = 2},                // high/low drawer
        {.klasse = 210, .breiteN = 50},                           // wire shelf
        {.klasse = 209},                                          // mesh basket
        {.klasse = 187},                                          // shoe pull-out
        {.klasse = 211},                                          // shelf with shoe holder
        {.klasse = 83},                                           // trouser pull-out
        {.klasse = 81, .breiteN = 100, .farbe = 16, .code = 5},   // five shelves
        {.klasse = 5},                                            // pull-out shelf
        {.klasse = 201},                                          // top closing shelf
        {.klasse = 191},                                          // glass top shelf
        {.klasse = 21},                                           // trouser holder
        {.klasse = 29},                                           // tie and belt holder
        {.klasse = 20},                                           // hook rail
        {.klasse = 42},                                           // utensil basket
        {.klasse = 43},                                           // 40 cm mounting rail
        {.klasse = 53},                                           // coat hooks
        {.klasse = 27, .breiteN = 129},                           // clothes rail
        {.klasse = 48},                                           // corner shelf
        {.klasse = 47},                                           // corner shelf with rail
        {.klasse = 17},                                           // small garment holder
        {.klasse = 30},                                           // swivel tie holder
        {.klasse = 18},                                           // swivel garment holder
        {.klasse = 23},                                           // inner mirror
        {.klasse = 54, .code = 18},                               // lamp set of three
        {.klasse = 52},                                           // 129 cm mounting rail
        {.klasse = 41},                                           // utensil tray
        {.klasse = 3},                                            // A4 tray
        {.klasse = 13},                                           // function pole
        {.klasse = 45},                                           // swivel cross
        {.klasse = 46},                                           // rotating basket
    };
    std::vector<ZubZeile> zeilen;
    for (std::size_t i = 0; zeilen.size() < 40; ++i) zeilen.push_back(arten[i % arten.size()]);
    return zeilen;
}

TLampenPos VolleLampen() {
    TLampenPos lampen;
    for (int i = 1; i <= kMaxLampenPos; ++i) {
        ++lampen.Anzahl;
        lampen.Eintrag[i].Position = 50.0 * i;
        lampen.Eintrag[i].Kennung = 1 + i % 2;
    }
    return lampen;
}

class EckschrankVollTest : public ElementBuildTest {};

TEST_F(EckschrankVollTest, EveryFixtureSeriesBuildsSoundMeshesInEveryState) {
    const auto zub = PublishZubSet(catalogue, VolleAusstattung());
    const TLampenPos lampen = VolleLampen();
    for (const int serie : kEckschrankSerien) {
        for (const int typ : {18, 19, 20, 68}) {
            for (const int art : {12, 15, 17, 18}) {
                const TDataElementArrayEntry row = EckschrankZeile(
                    serie, typ,
                    {{"Beschreibung", 267}, {"TuerenAnzahl", art}, {"Schubkasten", 11}, {"Hoehenstufe", 1}});
                for (const bool doors : {true, false}) {
                    for (const float opening : {0.0f, 50.0f, -100.0f}) {
                        SCOPED_TRACE(testing::Message()
                                     << "series " << serie << ", type " << typ << ", kind " << art
                                     << ", doors " << doors << ", opening " << opening);
                        BuildElementMesh(mesh, row,
                                         {.lampen = &lampen,
                                          .zub = zub.get(),
                                          .propertys = 3,
                                          .doorsShown = doors,
                                          .offenheit = opening},
                                         box);
                        ASSERT_TRUE(MeshAudit(mesh));
                        ASSERT_GT(mesh->polygonCount, 0);
                    }
                }
            }
        }
    }
    ResetBuildContext();
}

// The fullest fixtures: 40 accessory entries, 40 lamps, four leaves (two on the walk-in), lighting and cones.
// The counts say how close they come to the capacity of 8000 vertices and 2000 polygons; parts beyond it
// are dropped whole by MeshAppend.
TEST_F(EckschrankVollTest, FullestFixturesStayWithinTheMesh) {
    const TLampenPos lampen = VolleLampen();
    // Narrow drawers are drawn by both drawer passes: 39 of them and a lamp set.
    std::vector<ZubZeile> schubkaesten(39, ZubZeile{.klasse = 38, .breiteN = 45, .hoeheN = 20, .farbe = 2});
    schubkaesten.push_back({.klasse = 54, .code = 18});
    struct Fall {
        int serie, typ;
        bool alleArten;  // every kind, else the drawers
        MeshCounts counts;
    };
    for (const Fall f :
         {Fall{13, 19, true, {4577, 1454}}, Fall{7, 19, true, {3565, 991}}, Fall{13, 20, true, {1839, 607}},
          Fall{24, 20, true, {915, 234}}, Fall{13, 19, false, {8000, 2000}}}) {
        SCOPED_TRACE(testing::Message()
                     << "series " << f.serie << ", type " << f.typ << (f.alleArten ? "" : ", drawers"));
        const auto zub = PublishZubSet(catalogue, f.alleArten ? VolleAusstattung() : schubkaesten);
        const TDataElementArrayEntry row =
            EckschrankZeile(f.serie, f.typ, {{"TuerenAnzahl", f.typ == 20 ? 12 : 15}, {"Schubkasten", 11}});
        BuildElementMesh(mesh, row, {.lampen = &lampen, .zub = zub.get(), .doorsShown = true}, box);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(CountsOf(mesh), f.counts);
        if (f.alleArten) continue;
        // The 39 wide drawers of the first pass fit; the narrow ones of the second pass fill the mesh, and
        // from then on MeshAppend keeps only parts (or their vertices) that still fit: of the leaves, lamps
        // and cones after the interior only a few small pieces remain.
        ScratchMesh ohneTueren;
        BuildElementMesh(ohneTueren, row, {.lampen = &lampen, .zub = zub.get(), .doorsShown = false}, box);
        EXPECT_EQ(CountsOf(ohneTueren), (MeshCounts{7920, 1980}));
        EXPECT_FALSE(PolygonsWithTexture(mesh, LichtkegelTexture).empty());
    }
}

// ---- Goldens -----------------------------------------------------------------------------------------

std::string Dump(const TMeshData2& mesh) {
    std::ostringstream out;
    WriteMeshDump(out, mesh);
    return out.str();
}

TEST_F(EckschrankVollTest, GoldenTwoDoorWardrobeOfDoorKind15WithDrawerZone) {
    const TDataElementArrayEntry row = EckschrankZeile(7, 19, {{"TuerenAnzahl", 15}, {"Schubkasten", 10}});
    BuildElementMesh(mesh, row, {.doorsShown = true}, box);
    // By hand: the box is the carcass, x 0..W, y 0..H, z 0..S (the end side closes the shortened leg).
    EXPECT_TRUE(NearBox(box, MakeBox(0, 1200, 0, 2230, 0, 1200)));
    EXPECT_TRUE(MatchesGolden(Dump(mesh), "eckschrank2trg_15_zone.txt"));
}

TEST_F(EckschrankVollTest, GoldenWalkInOfGroupA) {
    const TDataElementArrayEntry row = EckschrankZeile(24, 20);
    BuildElementMesh(mesh, row, {.doorsShown = true}, box);
    // By hand: the first part is the back panel of the first leg, x 16..W, y 74..H - 22, z 0..4.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, Range(1, 6)), MakeBox(16, 1200, 74, 2208, 0, 4)));
    EXPECT_TRUE(MatchesGolden(Dump(mesh), "begehbarer_eckschrank_a.txt"));
}

}  // namespace
}  // namespace kv::test
