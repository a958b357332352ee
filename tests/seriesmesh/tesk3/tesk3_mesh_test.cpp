// Tests of the Tesk3 article dispatcher: the type table, the plinth shift, the hand-over to the element
// mesh builders, the working copy of the accessories, the preview and the hook's build context.
#include "seriesmesh/tesk3/tesk3_mesh.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "elements/core/elements_hooks.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "meshbuild/element_mesh.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/series_mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::MeshAudit;
using test::MeshDigest;

// Tesk3 accessory rows 1: shelf, 2: cornice lamp; master rows 5 names Tesk3 row 2, 6 names none.
constexpr const char* kKatalog =
    "tesk3zub Zubehoername=9 Artikelnummer=Z-BODEN\n"
    "tesk3zub Zubehoername=30 Artikelnummer=Z-LAMPE\n"
    "zub Artikelnummer=M1\nzub Artikelnummer=M2\nzub Artikelnummer=M3\nzub Artikelnummer=M4\n"
    "zub Artikelnummer=M5 AltNummer=2\n"
    "zub Artikelnummer=M6 AltNummer=0\n";

// Series 1 with type 1 is a row the dispatcher builds itself rather than handing over, so each
// test changes only the fields it is about. A change that also moves the row to the hand-over path
// would alter what the test compares.
constexpr const char* kArtikel =
    "Modellreihe=1 Artikelname=1 BreiteN=100 HoeheN=223 TiefeN=58 Breite=1000 Aussenfarbe=2 Farbe=2 "
    "Farbe3=26 Front=1 Griff=5 TuerenAnzahl=2";

// The build context is global state shared by all builders, so it is reset on both sides of each
// test; otherwise doors set by one test would leak into the next. The constructor body runs after
// the members are built, which means the element builders are registered while the hooks scope is
// already open.
class Tesk3Mesh : public ::testing::Test {
protected:
    Tesk3Mesh() {
        ResetBuildContext();
        RegisterElementMeshBuilders();
    }
    ~Tesk3Mesh() override { ResetBuildContext(); }

    test::HooksScope hooks;
    test::TextureTablesScope textures;
    test::CatalogueScope catalogue{kKatalog, test::RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
    TBoundingbox box, otherBox;

    static TTesk3DataEntry Row(const test::Fields& changes = {}) {
        return test::CatalogueRow<TTesk3DataEntry>(kArtikel, changes);
    }
    // Builds into a mesh that already holds content, so a builder relying on an empty target shows
    // up. The assertion ends only this helper, not the calling test.
    void Build(const TTesk3DataEntry& row, const Tesk3ArticleArgs& args = {}) {
        test::Prefill(*mesh);
        BuildTesk3ArticleMesh(*mesh, row, args, box);
        ASSERT_TRUE(MeshAudit(*mesh));
    }
};

TEST_F(Tesk3Mesh, TypesWithoutABuilderLeaveTheEmptyMeshAndTheZeroBox) {
    // 0 to 255 is the whole range of the std::uint8_t that the type is stored in, so no type value
    // escapes the table check.
    for (int typ = 0; typ <= 255; ++typ) {
        SCOPED_TRACE(typ);
        TTesk3DataEntry row = Row();
        row.SetArtikelname(static_cast<std::uint8_t>(typ));
        Build(row);
        // Handed-over rows still pass the audit in Build; whether they hold polygons is not this
        // table's business.
        if (Tesk3GehtAnElementMesh(row)) continue;
        // Type 43, for example, lies outside the list, so unless it is handed over it must give no
        // polygons and a zero box, while 57 must give polygons. Types 0, 3 and 26 fall within the
        // range up to 42 and therefore need their own exception.
        const bool gebaut = typ <= 42 || typ == 49 || typ == 57 || typ == 62 || typ == 70;
        const bool ohne = typ == 0 || typ == 3 || typ == 26;
        EXPECT_EQ(mesh->polygonCount > 0, gebaut && !ohne);
        if (!gebaut || ohne) EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 0, 0, 0, 0, 0)));
    }
}

TEST_F(Tesk3Mesh, MadeToMeasureShelvesTakeNoWidthCut) {
    for (const int typ : {8, 41}) {
        Build(Row({{"Artikelname", typ}, {"Breite", 0}}), {.cuts = {.breitenkuerzung = 100}});
        const float ohne = box.maxX - box.minX;
        Build(Row({{"Artikelname", typ}, {"Breite", 0}}));
        EXPECT_FLOAT_EQ(box.maxX - box.minX, ohne) << typ;
    }
    // The counter-check: type 7 does lose the 100, so the equal widths of 8 and 41 cannot come
    // from a cut that is ignored everywhere.
    Build(Row({{"Artikelname", 7}, {"Breite", 0}}), {.cuts = {.breitenkuerzung = 100}});
    const float gekuerzt = box.maxX - box.minX;
    Build(Row({{"Artikelname", 7}, {"Breite", 0}}));
    EXPECT_FLOAT_EQ(box.maxX - box.minX, gekuerzt + 100.0f);
}

TEST_F(Tesk3Mesh, ThePlinthCutLowersMeshAndBox) {
    Build(Row());
    // The reported box and the box measured from the vertices are kept apart, because lowering one
    // without the other would leave the element's extent wrong.
    const TBoundingbox oben = box, obenMesh = BoxOf(*mesh);
    Build(Row(), {.cuts = {.sockelkuerzung = 20}});
    EXPECT_FLOAT_EQ(box.minY, oben.minY - 20.0f);
    EXPECT_FLOAT_EQ(box.maxY, oben.maxY - 20.0f);
    EXPECT_FLOAT_EQ(BoxOf(*mesh).minY, obenMesh.minY - 20.0f);
    // Only a positive cut lowers the unit; a negative one must not raise it.
    for (const int cut : {0, -20}) {
        Build(Row(), {.cuts = {.sockelkuerzung = cut}});
        EXPECT_TRUE(test::NearBox(box, oben)) << cut;
    }
    // This type builds no polygons, yet its box is still lowered: the zero box with a cut of 30
    // ends at y -30 to -30.
    Build(Row({{"Artikelname", 47}}), {.cuts = {.sockelkuerzung = 30}});
    EXPECT_EQ(mesh->polygonCount, 0);
    EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 0, -30, -30, 0, 0)));
}

TEST_F(Tesk3Mesh, HandedOverTypesReachTheElementMeshBuildersUnchanged) {
    // Four different values, so that two cuts swapped on the way would change the result. The
    // plinth cut is among them: a further shift of 10 by the dispatcher would make mesh and box
    // differ from the direct build.
    const MeshCuts cuts{
        .tiefenkuerzung = 40, .breitenkuerzung = 30, .hoehenkuerzung = 20, .sockelkuerzung = 10};
    CZubehoerTesk3 zub;
    zub.AddZub(1, 1, TMRNix);
    for (const auto& [reihe, typ] : {std::pair{1, 3}, std::pair{64, 1}, std::pair{7, 47}}) {
        SCOPED_TRACE(testing::Message() << reihe << "/" << typ);
        const TTesk3DataEntry row = Row({{"Modellreihe", reihe}, {"Artikelname", typ}});
        ASSERT_TRUE(Tesk3GehtAnElementMesh(row));
        Build(row, {.cuts = cuts, .zub = &zub});
        BuildTesk3ElementMesh(*other, row, zub, {.doorsShown = true}, cuts, otherBox);
        EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
        EXPECT_TRUE(test::NearBox(box, otherBox));
    }
    const TTesk3DataEntry hier = Row();
    EXPECT_FALSE(Tesk3GehtAnElementMesh(hier));
    Build(hier, {.cuts = {.tiefenkuerzung = 40}});
    // For a row that stays here, the depth cut must arrive as the wardrobe builder's depthCut.
    BuildTesk3Schrank(*other, hier, {.depthCut = 40}, otherBox);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
}

TEST_F(Tesk3Mesh, TheWorkingCopyMapsMasterRowsAndLeavesTheListAlone) {
    // Series 13 numbers its accessories by master row, so the list has to be translated through
    // AltNummer before the builder reads it.
    const TTesk3DataEntry row = Row({{"Modellreihe", 13}});
    CZubehoerTesk3 zub;
    zub.AddZub(5, 1, TMRNix);
    zub.AddZub(6, 1, TMRNix);    // names no Tesk3 row: left out
    zub.AddZub(900, 1, TMRNix);  // beyond the master table: left out
    Build(row, {.zub = &zub});
    // Master row 5 names the cornice lamp: its cone hangs in the middle.
    ASSERT_EQ(test::PolygonsWithTexture(*mesh, LichtkegelTexture).size(), 1u);
    // The caller's list must keep its master numbers. Translated in place, entry 1 would hold 2,
    // and the next build would look up master row 2, which names no Tesk3 row, and lose the lamp.
    ASSERT_EQ(zub.zubCount, 3);
    EXPECT_EQ(zub.Entry(1).zIndex, 5);
    EXPECT_EQ(zub.Entry(2).zIndex, 6);
    // Series 1 reads the Tesk3 rows themselves: row 5 is none, row 2 the lamp.
    CZubehoerTesk3 direkt;
    direkt.AddZub(5, 1, TMRNix);
    Build(Row(), {.zub = &direkt});
    EXPECT_TRUE(test::PolygonsWithTexture(*mesh, LichtkegelTexture).empty());
}

TEST_F(Tesk3Mesh, ThePreviewShowsClosedDoorsAndPutsTheContextBack) {
    // Hidden doors and an opening of 45 are the opposite of what the preview uses, so a context
    // left unrestored is noticed.
    CurrentBuild().doorsShown = false;
    CurrentBuild().doorOpening = 45.0f;
    BuildTesk3ArticlePreviewMesh(*mesh, Row());
    EXPECT_FALSE(CurrentBuild().doorsShown);
    EXPECT_FLOAT_EQ(CurrentBuild().doorOpening, 45.0f);
    CurrentBuild().doorsShown = true;
    CurrentBuild().doorOpening = 0.0f;
    BuildTesk3ArticleMesh(*other, Row(), {}, otherBox);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));

    // For a handed-over type the preview must equal an element build with shown doors, no
    // accessories and no cuts.
    const TTesk3DataEntry typ3 = Row({{"Artikelname", 3}});
    BuildTesk3ArticlePreviewMesh(*mesh, typ3);
    BuildTesk3ElementMesh(*other, typ3, CZubehoerTesk3{}, {.doorsShown = true}, {}, otherBox);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));

    const TTesk3DataEntry typ44 = Row({{"Artikelname", 44}});
    BuildTesk3ArticlePreviewMesh(*mesh, typ44);
    BuildTesk3PreviewMesh(*other, typ44);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
}

TEST_F(Tesk3Mesh, TheHookBuildsWithTheElementsDoorsAndPutsTheContextBackWhenABuilderThrows) {
    // The fixture registers only the element builders; the hook called below is filled here.
    RegisterSeriesMeshBuilders();
    CurrentBuild().doorsShown = true;
    CurrentBuild().doorOpening = 0.0f;
    const TLampenPos lamps;
    ElementsHooks().BuildTesk3ArticleMesh(*mesh, Row(), lamps, {nullptr, 0.0f, false, 0}, {}, box);
    BuildTesk3ArticleMesh(*other, Row(), {}, otherBox);
    EXPECT_LT(mesh->polygonCount, other->polygonCount) << "doors hidden by the element";
    EXPECT_TRUE(CurrentBuild().doorsShown);
    // The smallest 32-bit width cut makes the builder throw after the hook has taken over the
    // element's doors. Its opening of 30 differs from the context's 0, so a restore skipped on the
    // exception path would show.
    EXPECT_THROW(ElementsHooks().BuildTesk3ArticleMesh(*mesh, Row(), lamps, {nullptr, 30.0f, false, 0},
                                                       {.breitenkuerzung = INT32_MIN}, box),
                 ERangeError);
    EXPECT_TRUE(CurrentBuild().doorsShown);
    EXPECT_FLOAT_EQ(CurrentBuild().doorOpening, 0.0f);
}

// Every type of the families' series, through the element layer's hook, with lamps, drawers, shelves and
// fittings in the list (master rows for the series that number their accessories there).
TEST_F(Tesk3Mesh, TheSweepOfTheFamiliesSeries) {
    // Master row n names Tesk3 row n here, so the one list of rows 1 to 5 means the same
    // accessories in either numbering.
    catalogue.Publish(
        "tesk3zub Zubehoername=9 Artikelnummer=Z-BODEN\n"
        "tesk3zub Zubehoername=30 Artikelnummer=Z-LAMPE\n"
        "tesk3zub Zubehoername=72 Beschreibung=48 BreiteN=150 HoeheN=20 TiefeN=58 Artikelnummer=Z-SK\n"
        "tesk3zub Zubehoername=20 Artikelnummer=Z-SPIEGEL\n"
        "tesk3zub Zubehoername=53 Beschreibung=13 Artikelnummer=Z-TSET\n"
        "zub Artikelnummer=M1 AltNummer=1\nzub Artikelnummer=M2 AltNummer=2\nzub Artikelnummer=M3 "
        "AltNummer=3\n"
        "zub Artikelnummer=M4 AltNummer=4\nzub Artikelnummer=M5 AltNummer=5\n",
        test::RowOrder::AsGiven);
    RegisterSeriesMeshBuilders();
    CZubehoerTesk3 zub;
    for (std::int32_t i = 1; i <= 5; ++i) zub.AddZub(i, 1, TMRNix);
    const TTesk3DataEntry vorlage =
        Row({{"Schubkasten", 3}, {"Hoehenstufe", 1}, {"Griff", 26}, {"Front", 108}});
    // The predicate holds only for rows the dispatcher builds itself, which keeps handed-over
    // types out of the sweep.
    EXPECT_TRUE(test::SweepSeriesMesh(
        ElementsHooks().BuildTesk3ArticleMesh, vorlage, {1, 7, 13, 14, 20, 59, 62, 64, 70}, &zub,
        [](const TTesk3DataEntry& row) { return !Tesk3GehtAnElementMesh(row); }));
}

}  // namespace
}  // namespace kv
