// The element mesh dispatcher: the type table, the cuts, the previews and the entries of the Tesk3 and
// Palvo rows.
#include "meshbuild/element_mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/palvo/zub_palvo.h"
#include "elements/tesk3/zub_tesk3.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/meshbuild_hooks.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/test_data_element.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// Drives catalogue rows through the element mesh dispatcher and checks the builder picked, the
// mesh and its box. A base wardrobe row is varied field by field, then built directly, as a
// catalogue element with cuts, or as a preview. Where a test must know what reached the wardrobe
// body, a recorder takes the place of that hook and keeps each row together with the doors flag of
// that moment. Builds share one global build context and reuse the mesh and box of the fixture, so
// a test that compares two builds saves the first result before the second build runs.
constexpr const char* kSchrank =
    "Modellreihe=29 Artikelname=27 Breite=1000 Breite2=900 Hoehe=2000 Tiefe=600 Tiefe2=500";

// Lays the changes over the wardrobe row, so a test names only the fields that matter to it; all
// others keep the sizes 1000/900 x 2000 x 600/500.
TDataElementArrayEntry Zeile(const Fields& changes) {
    return CatalogueRow<TDataElementArrayEntry>(kSchrank, changes);
}

// Records the rows the wardrobe body hook gets, then builds what the stand-in builds.
struct SchrankRecorder {
    SchrankRecorder() {
        MeshbuildHooks().BuildSchrankElement = [this, standIn = MeshbuildHookTable{}.BuildSchrankElement](
                                                   TMeshData2& mesh, const TDataElementArrayEntry& row,
                                                   CZubElement& zub, TBoundingbox& box) {
            rows.push_back(row);
            // Read during the build, because a preview puts the flag back before it returns and a
            // later look would miss it.
            doorsShown.push_back(CurrentBuild().doorsShown);
            standIn(mesh, row, zub, box);
        };
    }
    std::vector<TDataElementArrayEntry> rows;
    std::vector<bool> doorsShown;
};

class ElementMeshTest : public ::testing::Test {
protected:
    // Fixture members are new for each test and outlive the recorders declared inside a test body.
    // Mesh and box are not cleared between two builds of the same test; the builds have to do that
    // themselves.
    HooksScope hooks;
    TextureTablesScope textures;
    ScratchMesh mesh;
    TBoundingbox box;
};

// The types the dispatcher leaves empty, whatever the flags.
bool BautNichts(int typ) {
    // The gaps count as much as the ranges: 83 and 141 are not listed, so the table test expects a
    // builder for them.
    return typ == 0 || typ == 9 || (typ >= 51 && typ <= 66) || (typ >= 74 && typ <= 82) ||
           (typ >= 84 && typ <= 94) || typ == 112 || typ == 113 || typ == 140 || typ >= 142;
}

TEST_F(ElementMeshTest, EveryTypeByteGoesWhereTheTableSays) {
    // The counter is an int because a byte counter would wrap from 255 to 0 and the loop would not
    // end.
    for (int typ = 0; typ <= 255; ++typ) {
        SCOPED_TRACE(typ);
        TDataElementArrayEntry row = Zeile({});
        row.SetArtikelname(static_cast<std::uint8_t>(typ));
        for (const bool handles : {false, true}) {
            // Old content in mesh and box gives the zero checks below their meaning: an empty type
            // must clear both, not just leave them alone.
            Prefill(mesh);
            box.maxX = 1.0f;
            BuildElementMesh(mesh, row, {.doorsShown = true, .buildHandles = handles}, box);
            EXPECT_TRUE(MeshAudit(mesh));
            if (BautNichts(typ)) {
                EXPECT_EQ(ElementBuilderOf(row, handles, true), TElementBuilder::Nichts);
                EXPECT_EQ(mesh->vertexCount, 0);
                EXPECT_EQ(box, TBoundingbox{});
            } else {
                // Only the choice of a builder is checked here, not a filled mesh, since a chosen
                // builder may still produce nothing: type 124 goes to the handle builder and
                // yields no vertices in the handle test below.
                EXPECT_NE(ElementBuilderOf(row, handles, true), TElementBuilder::Nichts);
            }
        }
    }
}

TEST_F(ElementMeshTest, CarcassOfModel267IsTheCornerWardrobeAndAnyOtherTheBody) {
    SchrankRecorder body;
    TDataElementArrayEntry row = Zeile({{"Artikelname", 68}, {"Beschreibung", 267}});
    EXPECT_EQ(ElementBuilderOf(row, false, true), TElementBuilder::Eckschrank2trg);
    BuildElementMesh(mesh, row, {}, box);
    EXPECT_TRUE(body.rows.empty());
    // Only the model number changes, from 267 to 266. Exactly one recorded row afterwards shows
    // that the first build did not pass through the body hook.
    row.SetBeschreibung(266);
    EXPECT_EQ(ElementBuilderOf(row, false, true), TElementBuilder::SchrankElement);
    BuildElementMesh(mesh, row, {}, box);
    ASSERT_EQ(body.rows.size(), 1u);
    EXPECT_EQ(body.rows[0].Beschreibung(), 266);
}

TEST_F(ElementMeshTest, AmbrixHandlesBuildOnlyWithTheHandlesFlag) {
    for (const int typ : {116, 117, 124, 126}) {
        // The enumerators are turned into int so that they and the plain 29 deduce one list type.
        for (const int series : {int{TMRAmbrix}, int{TMRAmbrixNeu}, int{TMRAmbrixKK}, 29}) {
            SCOPED_TRACE(testing::Message() << "type " << typ << " series " << series);
            const TDataElementArrayEntry row =
                Zeile({{"Artikelname", typ}, {"Modellreihe", series}, {"Beschreibung", 248}});
            const bool ambrix = series != 29;
            EXPECT_EQ(ElementBuilderOf(row, false, true),
                      ambrix ? TElementBuilder::Nichts : TElementBuilder::Griff);
            // The handles flag alone is enough, even with the doors hidden; above, shown doors
            // alone were not enough for the three Ambrix series.
            EXPECT_EQ(ElementBuilderOf(row, true, false), TElementBuilder::Griff);
            // Through the entry of the catalogue-driven elements they never get the flag.
            BuildDataElementMesh(mesh, row, {.doorsShown = true}, {}, box);
            // Two separate reasons for an empty mesh: the Ambrix series get no builder without the
            // flag, while type 124 stays empty in any of these series although a builder is
            // chosen.
            EXPECT_EQ(mesh->vertexCount == 0, ambrix || typ == 124);
            BuildPreviewElementMesh(mesh, row);
            // The preview builds with the handles flag, so the Ambrix rows now have vertices and
            // only type 124 remains empty.
            EXPECT_EQ(mesh->vertexCount == 0, typ == 124);
        }
    }
}

TEST_F(ElementMeshTest, HandleStripsBuildWithTheFlagOrWhileDoorsAreShown) {
    const TDataElementArrayEntry row = Zeile({{"Artikelname", 118}, {"Beschreibung", 100}});
    EXPECT_EQ(ElementBuilderOf(row, false, false), TElementBuilder::Nichts);
    EXPECT_EQ(ElementBuilderOf(row, true, false), TElementBuilder::Griff);
    EXPECT_EQ(ElementBuilderOf(row, false, true), TElementBuilder::Griff);
    BuildDataElementMesh(mesh, row, {.doorsShown = false}, {}, box);
    EXPECT_EQ(mesh->vertexCount, 0);
    BuildDataElementMesh(mesh, row, {.doorsShown = true}, {}, box);
    EXPECT_GT(mesh->vertexCount, 0);
    // Hidden doors in the context must not reach the preview, which turns both doors and handles
    // on for its own build.
    CurrentBuild().doorsShown = false;
    BuildPreviewElementMesh(mesh, row);
    EXPECT_GT(mesh->vertexCount, 0);
}

TEST_F(ElementMeshTest, TheDispatcherSetsTheBuildContext) {
    SchrankRecorder body;
    // A negative opening has to arrive unchanged, neither clamped nor made positive.
    BuildElementMesh(mesh, Zeile({}), {.doorsShown = false, .offenheit = -37.5f}, box);
    EXPECT_FALSE(CurrentBuild().doorsShown);
    EXPECT_EQ(CurrentBuild().doorOpening, -37.5f);
    ASSERT_EQ(body.doorsShown.size(), 1u);
    // The builder itself saw the flag, so the context is set before the builder is called and not
    // after it.
    EXPECT_FALSE(body.doorsShown[0]);
}

// ---- Cuts -----------------------------------------------------------------------------------------------

struct CutCase {
    int typ;
    // Sizes after a width cut of 100, a height cut of 20 and a depth cut of 50.
    int breite, breite2, hoehe, tiefe, tiefe2;
};

TEST_F(ElementMeshTest, CutsShortenTheSizesOfTheirType) {
    // The plinth cut is given too, but must leave the sizes alone: the height becomes 2000 - 20 =
    // 1980, not 1950.
    const MeshCuts cuts{
        .tiefenkuerzung = 50, .breitenkuerzung = 100, .hoehenkuerzung = 20, .sockelkuerzung = 30};
    // On the corner types the cuts cross over: the width cut takes 100 off Breite and Tiefe2 (500
    // to 400), the depth cut 50 off Tiefe and Breite2 (900 to 850). Type 107 loses height only.
    const CutCase cases[] = {
        {19, 900, 850, 1980, 550, 400},  // corner: width off +88 and +96, depth off +90 and +94
        {21, 900, 850, 1980, 550, 400},
        {27, 900, 800, 1980, 550, 450},  // width off both widths, depth off both depths
        {107, 1000, 900, 1980, 600, 500},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.typ);
        const TDataElementArrayEntry cut = GekuerzteZeile(Zeile({{"Artikelname", c.typ}}), cuts);
        EXPECT_EQ(cut.Breite(), c.breite);
        EXPECT_EQ(cut.Breite2(), c.breite2);
        EXPECT_EQ(cut.Hoehe(), c.hoehe);
        EXPECT_EQ(cut.Tiefe(), c.tiefe);
        EXPECT_EQ(cut.Tiefe2(), c.tiefe2);
    }
}

TEST_F(ElementMeshTest, ACutBodyDropsByThePlinthCutAndKeepsItsFront) {
    SchrankRecorder body;
    // Type 27 becomes 50 shallower and is moved forward by 50, so its front stays: a body 600 deep
    // then reaches from 50 to 600.
    for (const int typ : {27, 107}) {
        SCOPED_TRACE(typ);
        const TDataElementArrayEntry row = Zeile({{"Artikelname", typ}});
        TBoundingbox whole;
        BuildDataElementMesh(mesh, row, {}, {}, whole);
        BuildDataElementMesh(mesh, row, {},
                             {.tiefenkuerzung = 50, .hoehenkuerzung = 20, .sockelkuerzung = 30}, box);
        // The row handed to the body carries the depth and height cuts but not the plinth cut,
        // which is applied by moving the finished mesh down.
        EXPECT_EQ(body.rows.back(), GekuerzteZeile(row, {.tiefenkuerzung = 50, .hoehenkuerzung = 20}));
        EXPECT_FLOAT_EQ(box.minY, whole.minY - 30.0f);
        // The top falls by both cuts: a body standing from 0 to 2000 ends up from -30 to 1950.
        EXPECT_FLOAT_EQ(box.maxY, whole.maxY - 30.0f - 20.0f);
        // Type 107 keeps its depth but still moves forward by the depth cut.
        EXPECT_FLOAT_EQ(box.maxZ, whole.maxZ + (typ == 107 ? 50.0f : 0.0f));
        // The vertices and the reported box must be moved together.
        EXPECT_TRUE(NearBox(BoxOf(mesh), box));
    }
}

TEST_F(ElementMeshTest, ACutBeyondSixteenBitsIsAnErrorNotAWrap) {
    const TDataElementArrayEntry row = Zeile({});
    // 1000 - 40000 is -39000, below the signed 16-bit minimum; wrapped it would pass as a
    // plausible 26536. The negative depth cut goes over the other end, 600 + 40000 = 40600.
    EXPECT_THROW(GekuerzteZeile(row, {.breitenkuerzung = 40000}), ERangeError);
    EXPECT_THROW(BuildDataElementMesh(mesh, row, {}, {.tiefenkuerzung = -40000}, box), ERangeError);
}

// ---- Previews -------------------------------------------------------------------------------------------

struct PreviewCase {
    Fields fields;
    // What the preview row must say. The type is listed as well because the preview can change it:
    // 115 and 136 both become 137.
    int typ, breite, hoehe;
};

TEST_F(ElementMeshTest, PreviewSizesByTypeThenSeries) {
    // Series 77 with type 23 gives 3500 although type 23 alone gives 1200. Series 38 changes the
    // width at BreiteN 315 but leaves it at 1000 for BreiteN 200.
    const PreviewCase cases[] = {
        {{{"Modellreihe", 38}, {"BreiteN", 315}}, 27, 2900, 2000},
        {{{"Modellreihe", 77}, {"BreiteN", 405}, {"Artikelname", 23}}, 23, 3500, 2000},  // the series wins
        {{{"Modellreihe", 38}, {"BreiteN", 200}}, 27, 1000, 2000},
        {{{"Artikelname", 23}}, 23, 1200, 2000},
        {{{"Artikelname", 107}, {"HoeheN", 236}}, 107, 1000, 2360},
        {{{"Artikelname", 108}, {"BreiteN", 348}}, 108, 1700, 2000},
        {{{"Artikelname", 136}}, 137, 100, 2000},
        {{{"Artikelname", 115}}, 137, 100, 2000},
        {{{"Artikelname", 138}}, 138, 45, 2000},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(FieldsText(c.fields));
        const TDataElementArrayEntry row = VorschauZeile(Zeile(c.fields));
        EXPECT_EQ(row.Artikelname(), c.typ);
        EXPECT_EQ(row.Breite(), c.breite);
        EXPECT_EQ(row.Hoehe(), c.hoehe);
    }
    BuildPreviewElementMesh(mesh, Zeile({{"Modellreihe", 38}, {"BreiteN", 315}}));
    EXPECT_FLOAT_EQ(BoxOf(mesh).maxX, 2900.0f);
    // A 360 sliding-door wardrobe previews 3200 wide: its layout, made for 3600, sets up no compartment
    // that would stand outside the carcass.
    BuildPreviewElementMesh(mesh, Zeile({{"Modellreihe", 56},
                                         {"BreiteN", 360},
                                         {"TuerenArt", 3},
                                         {"TuerenAnzahl", 12},
                                         {"Artikelname", 27}}));
    EXPECT_FLOAT_EQ(BoxOf(mesh).maxX, 3200.0f);
}

TEST_F(ElementMeshTest, APairIsShownAtMinusAndPlus500) {
    // The box is 400 wide, so the copies stand at -500..-100 and 500..900, and the pair spans -500
    // to 900 in x.
    MeshMakeBox(mesh, 400, 300, 500, kNoTexture);
    const MeshCounts single = CountsOf(mesh);
    MeshAlsPaar(mesh);
    EXPECT_EQ(CountsOf(mesh), 2 * single);
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(-500, 900, 0, 500, 0, 300)));
    EXPECT_TRUE(MeshAudit(mesh));
    // The preview of a bedside table of model 219 is the pair of its single build.
    const TDataElementArrayEntry row = Zeile({{"Artikelname", 4}, {"Beschreibung", 219}});
    ScratchMesh einzeln;
    // Repeats the steps of the preview by hand: the preview row, doors and handles both on, and
    // the doubling last.
    BuildElementMesh(einzeln, VorschauZeile(row), {.doorsShown = true, .buildHandles = true}, box);
    MeshAlsPaar(einzeln);
    BuildPreviewElementMesh(mesh, row);
    EXPECT_TRUE(SameMesh(mesh, einzeln));
}

TEST_F(ElementMeshTest, ThePreviewPutsTheDoorsFlagBackAlsoWhenABuilderThrows) {
    SchrankRecorder body;
    // Starting from false lets the test tell a restored flag from one the preview left at true.
    CurrentBuild().doorsShown = false;
    BuildPreviewElementMesh(mesh, Zeile({}));
    EXPECT_TRUE(body.doorsShown.at(0));
    EXPECT_FALSE(CurrentBuild().doorsShown);
    // This replaces the recorder's hook, so the flag has to come back while the exception leaves
    // the preview.
    MeshbuildHooks().BuildSchrankElement = [](TMeshData2&, const TDataElementArrayEntry&, CZubElement&,
                                              TBoundingbox&) { throw std::runtime_error("body"); };
    EXPECT_THROW(BuildPreviewElementMesh(mesh, Zeile({})), std::runtime_error);
    EXPECT_FALSE(CurrentBuild().doorsShown);
}

// The fronts of a carcass are the Fennor front builder's (its tests); any other row is its general preview.
TEST_F(ElementMeshTest, AFennorPreviewOfARowOtherThanACarcassHasNoFronts) {
    BuildPreviewFennorMesh(mesh, {.Breite = 181, .Muster = 8}, Zeile({}));
    ScratchMesh allgemein;
    BuildPreviewElementMesh(allgemein, Zeile({}));
    EXPECT_TRUE(SameMesh(mesh, allgemein));
}

// ---- The wall, the Tesk3 rows and the Palvo parts -------------------------------------------------------

TEST_F(ElementMeshTest, TheWallIsAnUprightBoardInTheRowsTexture) {
    const TDataElementArrayEntry row = Zeile({{"Artikelname", 31}, {"Breite", 100}, {"Textur", 17}});
    BuildElementMesh(mesh, row, {.doorsShown = false}, box);
    EXPECT_TRUE(NearBox(box, MakeBox(0, 100, 0, 2000, 0, 600)));
    // One board has six faces, and all six must carry the texture of the row.
    EXPECT_EQ(PolygonsWithTexture(mesh, TextureId(17)).size(), 6u);
}

TEST_F(ElementMeshTest, ATesk3RowBuildsAsItsConvertedGeneralRow) {
    SchrankRecorder body;
    const TTesk3DataEntry tesk3 = CatalogueRow<TTesk3DataEntry>(
        "Modellreihe=1 Artikelname=1 BreiteN=100 HoeheN=223 TiefeN=60 Breite=100 Tiefe=600");
    const CZubehoerTesk3 zub;
    const TLampenPos lampen;
    BuildTesk3ElementMesh(mesh, tesk3, zub, {.lampen = &lampen, .doorsShown = false, .offenheit = 12.0f},
                          {.breitenkuerzung = 100, .sockelkuerzung = 10}, box);
    ASSERT_EQ(body.rows.size(), 1u);
    EXPECT_EQ(body.rows[0].Artikelname(), 27);
    // The Tesk3 row gives its width as 100 and the body gets 1000 - 100 = 900, so the conversion
    // runs before the cut; the other way round nothing would be left.
    EXPECT_EQ(body.rows[0].Breite(), 900);
    EXPECT_FALSE(body.doorsShown[0]);
    EXPECT_EQ(CurrentBuild().doorOpening, 12.0f);
    EXPECT_FLOAT_EQ(box.minY, -10.0f);
    BuildTesk3PreviewMesh(mesh, tesk3);
    EXPECT_EQ(body.rows.size(), 2u);
    // The preview shows the doors although the build before it left them hidden in the context.
    EXPECT_TRUE(body.doorsShown[1]);
}

TEST_F(ElementMeshTest, APalvoPartMovesBackByItsDepthOffsetWithItsAccessories) {
    CZubehoerPalvo palvo;
    palvo.AddZub(1, 1, 3, TMRPalvo);
    palvo.AddZub(2, 1, 5, TMRPalvo);
    // A marker that has to survive the build, which works on a converted set and writes its
    // results back into these entries.
    palvo.Entry(1).polyNrFirst = 99;
    const TDataElementArrayEntry row = Zeile({{"Modellreihe", 5}});
    BuildPalvoZubElementMesh(mesh, row, box, {.breite = 800, .hoehe = 2200, .tiefenversatz = 40}, palvo);
    // Width and height come from the part's 800 and 2200, not from the row; the depth of 600 is
    // the row's, moved from 0..600 to -40..560.
    EXPECT_TRUE(NearBox(box, MakeBox(0, 800, 0, 2200, -40, 560)));
    EXPECT_TRUE(NearBox(BoxOf(mesh), box));
    // The Palvo entries take back what the converted set's entries carry.
    for (std::int32_t i = 1; i <= 2; ++i) EXPECT_FLOAT_EQ(palvo.Entry(i).boundingbox.minZ, -40.0f);
    EXPECT_EQ(palvo.Entry(1).polyNrFirst, 99);
    EXPECT_EQ(palvo.Entry(2).yPos, 5);
    EXPECT_THROW(BuildPalvoZubElementMesh(mesh, row, box, {.breite = 40000, .hoehe = 2200}, palvo),
                 ERangeError);
}

// ---- The element layer's hooks --------------------------------------------------------------------------

TEST_F(ElementMeshTest, StartUpInstallsTheEntriesInTheElementHooks) {
    SchrankRecorder body;
    // Fills the element layer's table only. The recorder sits in the separate mesh builder table
    // and keeps receiving the bodies.
    RegisterElementMeshBuilders();
    CZubElement zub;
    const ElementMeshArgs args{&zub, 5.0f, false, 0};
    ElementsHooks().BuildDataElementMesh(mesh, Zeile({}), args, {.sockelkuerzung = 30}, 0, box);
    ASSERT_EQ(body.rows.size(), 1u);
    EXPECT_FLOAT_EQ(box.minY, -30.0f);
    EXPECT_EQ(ElementsHooks().lastElementMesh.count, 0);  // the stand-in no longer answers
    ElementsHooks().BuildElementMeshDirect(mesh, Zeile({}), args, box);
    EXPECT_EQ(body.rows.size(), 2u);
    // A Palvo list is converted; no list builds with an empty set.
    CZubehoerPalvo palvo;
    ElementsHooks().BuildElementMesh(mesh, Zeile({}), {&palvo, 0.0f, true, 0}, box);
    ElementsHooks().BuildElementMesh(mesh, Zeile({{"Artikelname", 31}}), {}, box);
    // Three rows from four builds: the wall of type 31 does not go through the body hook, so its
    // vertices are checked instead.
    EXPECT_EQ(body.rows.size(), 3u);
    EXPECT_GT(mesh->vertexCount, 0);
}

// The element classes' box is the one the real build sets: a cut body keeps its front, a foot has none.
TEST_F(ElementMeshTest, CatalogueElementsTakeTheBoxOfTheRealBuild) {
    CatalogueScope catalogue(
        "general Modellreihe=29 Modellnummer=S Artikelnummer=SCHRANK Artikelname=29 Breite=1000 Hoehe=2100 "
        "Tiefe=580 BreiteN=100 HoeheN=210 TiefeN=58\n"
        "general Modellreihe=29 Modellnummer=F Artikelnummer=FUSS Artikelname=84 Breite=50 Hoehe=100 "
        "Tiefe=50\n");
    RegisterElementMeshBuilders();
    TestDataElement schrank(GeneralRowOf("SCHRANK"), TElement{}, 0);
    schrank.tiefenkuerzung = 120;
    schrank.BuildMeshes();
    // The cut leaves 580 - 120 = 460 of depth, moved forward by 120, hence z from 120 to 580.
    EXPECT_TRUE(NearBox(schrank.BBoxMesh, MakeBox(0, 1000, 0, 2100, 120, 580)));
    EXPECT_TRUE(NearBox(BoxOf(*schrank.ElementMesh), schrank.BBoxMesh));
    TestDataElement fuss(GeneralRowOf("FUSS"), TElement{}, 0);
    fuss.BuildMeshes();
    // Type 84 belongs to the types without a builder, so the element ends with a zero box.
    EXPECT_EQ(fuss.BBoxMesh, TBoundingbox{});
}

}  // namespace
}  // namespace kv::test
