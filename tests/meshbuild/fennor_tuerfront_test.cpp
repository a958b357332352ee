// The Fennor door fronts: the pattern table, fields, grooves and profiles, decor strips and the slide.
#include "meshbuild/fennor_tuerfront.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>

#include "catalogue/modellreihe.h"
#include "elements/element_factory.h"
#include "elements/element_globals.h"
#include "elements/fennor_element.h"
#include "elements/zub_element.h"
#include "mesh/build_context.h"
#include "mesh/mesh_export.h"
#include "mesh/mesh_primitives.h"
#include "mesh/scratch_mesh.h"
#include "meshbuild/element_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/element_classes_scope.h"
#include "support/element_mesh_kit.h"
#include "support/golden.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/plan_fixture.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// A three-door wardrobe 316 cm wide (doors 920, 1370, 920) in colours 9 and 11.
TFennorElementSchrank Schrank(std::uint8_t muster, std::int32_t breite = 316) {
    // The pattern is taken as it is, so a test can also pass 0 or 16, which the pattern table does
    // not hold.
    return {.Modellreihe = TMRFennor,
            .Breite = breite,
            .FarbeFront1 = static_cast<TFarbe>(9),
            .FarbeFront2 = static_cast<TFarbe>(11),
            .Muster = muster};
}

// The counts of one board: six faces with four vertices each of their own. The four fields of a
// door therefore make 96 vertices and 24 polygons.
constexpr MeshCounts kBrett{24, 6};
// Divides evenly into four fields of 500.
constexpr std::int32_t kHoehe = 2000;

class FennorTuerfrontTest : public ::testing::Test {
protected:
    // The opening lives in the global build context, so it is reset before and after each test and
    // none inherits the door position of another.
    void SetUp() override { ResetBuildContext(); }
    void TearDown() override { ResetBuildContext(); }

    void Build(std::int32_t position, const TFennorElementSchrank& schrank, float offen = 0.0f,
               const CZubElement* zub = nullptr, bool shown = true) {
        // The front builder has no parameter for the opening and reads it from the context.
        // Setting it on every call also closes the door again after a build that opened it.
        CurrentBuild().doorOpening = offen;
        BuildFennorTuerfront(mesh, box, position, schrank, zub, shown, kHoehe);
    }
    // The fields (1 top .. 4 bottom) whose face toward the room shows the second colour.
    std::string ZweiteFarbe() const {
        // Relies on the fields being the first four boards of the mesh, top to bottom, with six
        // polygons each: the second polygon of every board gives 2, 8, 14 and 20. Any board placed
        // before the fields would shift these numbers.
        std::string felder;
        for (int k = 1; k <= 4; ++k)
            if (TextureOf(mesh, 6 * (k - 1) + 2) == "GlattTextur[11]") felder += static_cast<char>('0' + k);
        return felder;
    }

    const TextureTablesScope textures;
    ScratchMesh mesh;
    TBoundingbox box;
};

TEST_F(FennorTuerfrontTest, ThePatternSaysWhichFieldsOfWhichDoorShowTheSecondColour) {
    struct Case {
        int muster;
        const char* felder[3];
    };
    // One string per door, listing its fields in the second colour. Pattern 4 reads: door 1 fields
    // 1 and 3, door 2 fields 2 and 4, door 3 none.
    const Case cases[] = {
        {1, {"", "1234", ""}}, {2, {"12", "34", ""}},      {3, {"13", "13", ""}},    {4, {"13", "24", ""}},
        {5, {"23", "23", ""}}, {6, {"14", "14", ""}},      {7, {"2", "2", ""}},      {8, {"", "1234", ""}},
        {9, {"2", "2", "2"}},  {10, {"23", "23", "23"}},   {11, {"14", "14", "14"}}, {12, {"23", "", "23"}},
        {13, {"2", "", "2"}},  {14, {"23", "1234", "23"}}, {15, {"2", "1234", "2"}}, {0, {"", "", ""}},
        {16, {"", "", ""}},
    };
    for (const Case& c : cases) {
        // Door 3 is built for the two-door patterns too; it still gets its four fields, all in the
        // first colour.
        for (int position = 1; position <= 3; ++position) {
            SCOPED_TRACE(testing::Message() << "pattern " << c.muster << " door " << position);
            Build(position, Schrank(static_cast<std::uint8_t>(c.muster)));
            EXPECT_EQ(ZweiteFarbe(), c.felder[position - 1]);
            // The lookup function must agree with the mesh field by field, as both express the
            // same table.
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(FennorFeldZweiteFarbe(static_cast<std::uint8_t>(c.muster), position, k),
                          ZweiteFarbe().find(static_cast<char>('0' + k)) != std::string::npos);
            EXPECT_TRUE(MeshAudit(mesh));
        }
    }
}

TEST_F(FennorTuerfrontTest, GroovesAndProfilesGoByTheKindOfFront) {
    // Four fields alone for patterns 14 and 15 and the patterns outside the table.
    for (const int muster : {0, 14, 15, 16}) {
        for (int position = 1; position <= 3; ++position) {
            Build(position, Schrank(static_cast<std::uint8_t>(muster)));
            EXPECT_EQ(CountsOf(mesh), 4 * kBrett) << muster << " " << position;
        }
    }
    // A groove takes 2 off the width; the fields of a left groove stand 2 to the right.
    Build(2, Schrank(9));
    // Door 2 is 1370 wide with a groove on either side: it starts at 2 and ends at 1370 - 2 =
    // 1368. Door 3 below loses 2 at its right edge only, 920 to 918.
    EXPECT_TRUE(NearBox(box, MakeBox(2, 1368, 0, 2000, -16, 0)));
    Build(3, Schrank(9));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 918, 0, 2000, -16, 0)));
    Build(3, Schrank(4));
    EXPECT_TRUE(NearBox(box, MakeBox(0, 920, 0, 2000, -16, 0))) << "a third door of a two-door front";
    // The profiles and grooves lie behind the fields; the box never holds them.
    for (int position = 1; position <= 3; ++position) {
        Build(position, Schrank(9));
        // More than the 24 polygons of the four fields, so at least one groove or profile was
        // added.
        EXPECT_GT(CountsOf(mesh).polygons, 24);
        // The box is compared with the fields alone; the whole mesh reaches further back than -16,
        // as the next check shows.
        EXPECT_TRUE(NearBox(box, BoxOfPolygons(mesh, Range(1, 24))));
        EXPECT_LT(BoxOf(mesh).minZ, -16.0f);
    }
}

TEST_F(FennorTuerfrontTest, FrostedGlassShowsOnBothFacesAndAnyOtherColourOnOne) {
    TFennorElementSchrank schrank = Schrank(1);
    schrank.FarbeFront2 = static_cast<TFarbe>(21);
    // Pattern 1 shows the second colour on all of door 2 and nowhere on door 1, so the two doors
    // give the frosted and the plain case.
    Build(2, schrank);
    for (const int p : {1, 2}) {
        EXPECT_EQ(TextureOf(mesh, p), "GlattTextur[21]");
        // Both flag bits must be set, which is why the masked value is compared and not merely
        // tested for non-zero.
        EXPECT_EQ(mesh->polygons[p].flags & (kPolygonMilchglas | kPolygonGlass),
                  kPolygonMilchglas | kPolygonGlass);
    }
    Build(1, schrank);
    EXPECT_EQ(TextureOf(mesh, 2), "GlattTextur[9]");
    // The plain door carries its colour on the room side, polygon 2, and a different texture on
    // the back, polygon 1.
    EXPECT_EQ(TextureOf(mesh, 1), "ColourTextureTable[3]");
    EXPECT_EQ(mesh->polygons[2].flags & kPolygonMilchglas, 0);
    // Field k shows its quarter of the picture: the top field v 0.75..1.
    EXPECT_FLOAT_EQ(std::min(CornerUV(mesh, 2, 1).v, CornerUV(mesh, 2, 3).v), 0.75f);
    // Polygon 20 is the room side of the fourth field, 6 * 3 + 2, and shows the lowest quarter, up
    // to v 0.25. Taking the maximum of two corners makes the check independent of which one lies
    // higher.
    EXPECT_FLOAT_EQ(std::max(CornerUV(mesh, 20, 1).v, CornerUV(mesh, 20, 3).v), 0.25f);
}

TEST_F(FennorTuerfrontTest, FieldsAndDecorStripsAtTheirHeights) {
    CatalogueScope catalogue;
    const auto zub = PublishZubSet(catalogue, {{.klasse = 144, .farbe = 23}});
    // Pattern 14 has neither grooves nor profiles, so every board after the fourth is a decor
    // strip.
    Build(1, Schrank(14), 0.0f, zub.get());
    for (int k = 1; k <= 4; ++k) {
        const TBoundingbox feld = BoxOfPolygons(mesh, Board(k));
        // Counted from the top: field 1 starts at 1500 and field 4 at 0.
        EXPECT_NEAR(feld.minY, static_cast<float>(2000 - 500 * k), 1e-3f);
        EXPECT_NEAR(feld.maxY - feld.minY, 500.0f, 1e-3f);
    }
    // Four fields and five strips. This has to stop the test on failure, since the loop below
    // addresses boards 5 to 9.
    ASSERT_EQ(CountsOf(mesh), 9 * kBrett);
    const float leisten[] = {250, 625, 875, 1250, 1750};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(BoxOfPolygons(mesh, Board(5 + i)).minY, leisten[i], 1e-3f);
        // The first polygon of each strip, 25 for the first one, shows the colour 23 given in the
        // accessory set.
        EXPECT_EQ(TextureOf(mesh, 6 * (4 + i) + 1), "ColourTextureTable[23]");
    }
}

TEST_F(FennorTuerfrontTest, DoorsTwoAndThreeSlideByTheOpening) {
    for (const auto& [position, weg] : {std::pair{1, 0.0f}, std::pair{2, -920.0f}, std::pair{3, -1470.0f}}) {
        Build(position, Schrank(9));
        // Saved before the next build overwrites the mesh. Comparing the open door with the closed
        // one cancels the 2 that a left groove adds.
        const float zu = BoxOf(mesh).minX;
        Build(position, Schrank(9), 90.0f);
        EXPECT_NEAR(BoxOf(mesh).minX - zu, weg, 1e-2f) << position;
    }
}

TEST_F(FennorTuerfrontTest, HiddenOrOfAnUnknownWidthTheFrontIsEmptyWithAZeroBox) {
    Prefill(mesh);
    box.maxX = 5.0f;
    // Pattern, door and width are all valid here, so only the hidden flag can empty the front.
    Build(2, Schrank(9), 0.0f, nullptr, false);
    EXPECT_EQ(mesh->vertexCount, 0);
    EXPECT_EQ(box, TBoundingbox{});
    for (const std::int32_t breite : {0, 100, -5}) {
        Build(1, Schrank(9, breite));
        EXPECT_EQ(mesh->vertexCount, 0);
        EXPECT_EQ(box, TBoundingbox{});
    }
    // There are three door positions at most; a fourth gives an empty mesh, not an error.
    Build(4, Schrank(9));
    EXPECT_EQ(mesh->vertexCount, 0);
}

TEST_F(FennorTuerfrontTest, GoldenDumpsOfThePattern4Fronts) {
    for (const int position : {1, 2}) {
        Build(position, Schrank(4, 181));
        // Each door 920 wide less its grooves: 918 for door 1, 916 for door 2.
        EXPECT_NEAR(box.maxX - box.minX, position == 1 ? 918.0f : 916.0f, 1e-3f);
        // The whole mesh is compared as text with a stored file per door, so a deliberate change
        // of geometry, texture or polygon order needs new files.
        std::ostringstream dump;
        WriteMeshDump(dump, mesh);
        EXPECT_TRUE(MatchesGolden(dump.str(), "fennor_muster4_tuer" + std::to_string(position) + ".txt"));
    }
}

// ---- The gallery preview and the element layer's hook
// ------------------------------------------------------

TEST_F(FennorTuerfrontTest, ThePreviewShowsTwoOrThreeFrontsOnTheirRails) {
    const HooksScope hooks;
    // A carcass 3160 wide and 650 deep: doors 920, 1370 and 920 wide, 2230 - 96 high.
    const TDataElementArrayEntry row = CatalogueRow<TDataElementArrayEntry>(
        "Modellreihe=29 Artikelname=68 Breite=3160 Hoehe=2230 Tiefe=650");
    ScratchMesh korpus, vorschau;
    // The carcass is built alone to learn how many polygons come before the first front.
    BuildPreviewElementMesh(korpus, row);
    struct Ort {
        float x, y, z;
    };
    // Neighbouring doors overlap in x, door 1 ending at 16 + 920 = 936 and door 2 starting at 911,
    // so they run on separate rails. With fields 16 thick, door 1 fills z 602..618 and door 2
    // 618..634, and they just touch.
    const Ort drei[] = {{16, 74, 618}, {911, 74, 634}, {2224, 74, 618}};
    const Ort zwei[] = {{16, 74, 618}, {1774, 74, 634}};
    // Both cases use the same 316 wardrobe, so the number of fronts follows from the pattern and
    // not from the width.
    for (const auto& [muster, orte] : {std::pair{std::uint8_t{8}, std::span<const Ort>(drei)},
                                       std::pair{std::uint8_t{7}, std::span<const Ort>(zwei)}}) {
        SCOPED_TRACE(int{muster});
        BuildPreviewFennorMesh(vorschau, Schrank(muster), row);
        EXPECT_TRUE(MeshAudit(vorschau));
        // The carcass first, then each front as it is built alone, moved to its place.
        int erstes = korpus->polygonCount + 1;
        for (std::size_t i = 0; i < orte.size(); ++i) {
            CurrentBuild().doorOpening = 0.0f;
            BuildFennorTuerfront(mesh, box, static_cast<std::int32_t>(i) + 1, Schrank(muster), nullptr, true,
                                 2230 - 96);
            TBoundingbox erwartet = BoxOf(mesh);
            // The expected box comes from the whole mesh and not from the builder's own box, which
            // leaves out the profiles behind the fields that the preview contains.
            BoundingboxTranslate(erwartet, orte[i].x, orte[i].y, orte[i].z);
            const int letztes = erstes + mesh->polygonCount - 1;
            EXPECT_TRUE(NearBox(BoxOfPolygons(vorschau, Range(erstes, letztes)), erwartet)) << i + 1;
            // The next front must follow without a gap; the final check then proves that nothing
            // comes after the last one.
            erstes = letztes + 1;
        }
        EXPECT_EQ(erstes - 1, vorschau->polygonCount) << "no further front";
    }
}

TEST_F(FennorTuerfrontTest, StartUpInstallsTheBuilderInTheElementHook) {
    const HooksScope hooks;
    RegisterElementMeshBuilders();
    CatalogueScope catalogue;
    const auto zub = PublishZubSet(catalogue, {{.klasse = 145, .farbe = 2}});
    ElementsHooks().BuildFennorTuerfront(mesh, box, 2, Schrank(9), zub.get(), true, kHoehe);
    EXPECT_EQ(ElementsHooks().lastFennorTuerfront.count, 0) << "the stand-in no longer answers";
    // A second mesh built by a direct call, so that the hook is shown to pass on every argument,
    // the accessory set included.
    ScratchMesh direkt;
    TBoundingbox direktBox;
    BuildFennorTuerfront(direkt, direktBox, 2, Schrank(9), zub.get(), true, kHoehe);
    EXPECT_TRUE(SameMesh(mesh, direkt));
    EXPECT_EQ(box, direktBox);
}

// A placed carcass with three doors builds each door's front into the door's own mesh, its box the fields'.
TEST(FennorTuerfrontElementTest, APlacedCarcassBuildsItsFrontsIntoItsDoors) {
    const HooksScope hooks;
    PlanScope plan;
    const ElementClassesScope classes;
    const TextureTablesScope textures;
    plan.catalogue.Publish(
        "general Modellreihe=29 Modellnummer=K316 Artikelnummer=KORPUS-316 Artikelname=68 Aussenfarbe=3 "
        "HoeheN=229 Griff=19 BreiteN=316 Breite=3160 Tiefe=650 Hoehe=2290 TuerenAnzahl=19\n"
        "general Modellreihe=29 Modellnummer=T1 Artikelnummer=TUER Artikelname=10 Ausfuehrung=24 Farbe=2 "
        "HoeheN=229\n",
        RowOrder::AsGiven);
    RegisterElementMeshBuilders();
    std::vector<std::unique_ptr<TMorvelElement>> elements;
    elements.push_back(
        NewElementOfKlasse(TElementKlasse::Fennor, TElement{}, GeneralRowOf("KORPUS-316"), 0, 0));
    // The chain takes over the elements, so the carcass is fetched back from it, at index 1.
    TKette& chain = plan.Chain(1, 1, TMRFennor, std::move(elements));
    auto& korpus = dynamic_cast<TFennorElement&>(*chain.Elements[1]);
    for (int i = 0; i < 3; ++i) korpus.AddSubElement(GeneralRowOf("TUER"), 0, 0);
    // Pattern and width are set on the carcass before the build; its three doors take their fronts
    // from this one record.
    korpus.SchrankDaten = Schrank(9);
    // With hidden doors the fronts would be empty and could not match the visible ones built
    // below.
    ASSERT_TRUE(DoorsShown);
    korpus.BuildMeshes();
    ScratchMesh front;
    TBoundingbox frontBox;
    for (std::int32_t d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        // A placed carcass takes 52 off its height, 2290 - 52 = 2238, whereas the gallery preview
        // takes off 96.
        BuildFennorTuerfront(front, frontBox, d, korpus.SchrankDaten, nullptr, true, 2290 - 52);
        EXPECT_TRUE(SameMesh(*korpus.SubElements[d]->ElementMesh, front));
        EXPECT_EQ(korpus.SubElements[d]->BBoxMesh, frontBox);
    }
}

}  // namespace
}  // namespace kv::test
