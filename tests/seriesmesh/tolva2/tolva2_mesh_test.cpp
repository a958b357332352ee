// Tests of the Tolva2 dispatcher: the kind table, the part materials, the preview, the element layer's hook
// and the sweep of the family's series.
#include "seriesmesh/tolva2/tolva2_mesh.h"

#include <gtest/gtest.h>

#include <memory>

#include "elements/core/element_globals.h"
#include "elements/core/elements_hooks.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "seriesmesh/tolva2/tolva2_kommoden.h"
#include "seriesmesh/tolva2/tolva2_wandteile.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/series_mesh_kit.h"
#include "support/texture_fixture.h"
#include "support/tolva2_kit.h"

namespace kv {
namespace {

using test::MeshDigest;
using test::TextureName;
using test::Tolva2Row;

// Fixture for the dispatcher tests. They compare digests of two builds, mesh against other, one
// through the path under test and one through a direct call, so that geometry need not be spelt
// out here.
class Tolva2Mesh : public test::Tolva2BuildTest {
protected:
    static std::string Teil(const TTolva2DataEntry& row, int part) {
        // The texture is turned into its name, so a failed check shows which table and index were
        // read.
        return TextureName(Tolva2TeilMaterial(row, part));
    }
};

TEST_F(Tolva2Mesh, KindsWithoutABuilderLeaveTheEmptyMeshAndTheZeroBox) {
    // The whole range of a byte is run through, so a kind number from faulty data is covered as
    // well. Builders exist for 1 to 21 and for 27.
    for (int art = 0; art <= 255; ++art) {
        SCOPED_TRACE(art);
        const bool leer = art == 0 || (art >= 22 && art <= 26) || art >= 28;
        EXPECT_EQ(Tolva2ArtTafel(static_cast<std::uint8_t>(art)).bauer == TTolva2Bauer::Keiner, leer);
        TTolva2DataEntry row = Tolva2Row();
        // The kind is set on the finished row, and the other fields keep the values of the default
        // cupboard.
        row.SetArtikelname(static_cast<std::uint8_t>(art));
        Build(row);
        if (leer) {
            EXPECT_EQ(mesh->polygonCount, 0);
            EXPECT_TRUE(test::NearBox(box, test::MakeBox(0, 0, 0, 0, 0, 0)));
        }
    }
    for (const int art : {19, 20}) {
        Build(Tolva2Row({{"Artikelname", art}}));
        BuildTolva2Wandbord(*other, Tolva2Row({{"Artikelname", art}}), otherBox);
        EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other)) << art;
        // Two empty meshes would have equal digests too, so the comparison needs this check that
        // something was built.
        EXPECT_GT(mesh->polygonCount, 0) << art;
    }
    Build(Tolva2Row({{"Artikelname", 27}}));
    BuildTolva2Platzhalter(*other, Tolva2Row({{"Artikelname", 27}}), otherBox);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
}

TEST_F(Tolva2Mesh, OnlyTheKindsTheTableMarksReadTheList) {
    // Every accessory the builders ask for: a list changes each kind that reads it.
    const test::Tolva2Liste zub{test::kTVPlatte, test::kHalogen, test::kRollbettkasten, test::kAuflageWeiss};
    for (int art = 1; art <= 27; ++art) {
        SCOPED_TRACE(art);
        const TTolva2DataEntry row = Tolva2Row({{"Artikelname", art}, {"AufsatzOffset", 160}});
        Build(row);
        const std::string ohne = MeshDigest(*mesh);
        Build(row, &zub);
        // The comparison works both ways: a marked kind must change with the list, and an unmarked
        // one must give the same mesh. A builder that starts to read the list therefore fails here
        // until its table entry is changed too.
        EXPECT_EQ(MeshDigest(*mesh) != ohne, Tolva2ArtTafel(static_cast<std::uint8_t>(art)).mitListe);
    }
    // Two fixed entries, the bench and the make-up table, hold the table itself in place; the loop
    // alone would accept any table that agrees with the builders.
    EXPECT_TRUE(Tolva2ArtTafel(9).mitListe);
    EXPECT_FALSE(Tolva2ArtTafel(18).mitListe);
}

TEST_F(Tolva2Mesh, PartMaterials) {
    // The three colours are all different, so the index in the result shows which field a part
    // reads: 11 is Aussenfarbe, 9 is Farbe and 2 is Farbe3.
    const TTolva2DataEntry row = Tolva2Row({{"Aussenfarbe", 11}, {"Farbe", 9}, {"Farbe3", 2}});
    // Part 1 depends on the style: 84 and 71 give glass plates, while 72 falls back to the colour
    // in Aussenfarbe.
    EXPECT_EQ(Teil(Tolva2Row({{"Beschreibung", 72}}), 1), "ColourTextureTable[11]");
    EXPECT_EQ(Teil(Tolva2Row({{"Beschreibung", 84}}), 1), "glasplatte_schwarz.bmp");
    EXPECT_EQ(Teil(Tolva2Row({{"Beschreibung", 71}}), 1), "glasplatte_sahara.bmp");
    EXPECT_EQ(Teil(row, 0), "ColourTextureTable[2]");
    EXPECT_EQ(Teil(row, 2), "ColourTextureTable[11]");
    EXPECT_EQ(Teil(Tolva2Row({{"Beschreibung", 5}}), 3), "glasplatte_cremeweiss.bmp");
    EXPECT_EQ(Teil(row, 3), "FrontTextureTable[9][17]");
    EXPECT_EQ(Teil(row, 4), "ColourTextureTable[2]");
    // With Aussenfarbe 9 part 4 follows it, whereas the row with 11 gave colour 2. The outcome
    // thus depends on the value of Aussenfarbe.
    EXPECT_EQ(Teil(Tolva2Row({{"Aussenfarbe", 9}}), 4), "ColourTextureTable[9]");
    // Front 160 is read from row 0 of the front table and not from the row of colour 9, as part 3
    // does with front 17.
    EXPECT_EQ(Teil(Tolva2Row({{"Front", 160}}), 5), "FrontTextureTable[0][160]");
    EXPECT_EQ(Teil(row, 5), "ColourTextureTable[9]");
    EXPECT_EQ(Teil(Tolva2Row({{"Beschreibung", 55}}), 6), "glas_creme_sk.bmp");
    EXPECT_EQ(Teil(row, 6), "ColourTextureTableSk[9]");
    EXPECT_EQ(Teil(Tolva2Row({{"Front", 147}}), 7), "FrontTextureTableSk[147]");
    // Kinds 23 and 24 have no builder but still get their own pad picture, so a part material can
    // be asked for where no mesh exists.
    EXPECT_EQ(Teil(Tolva2Row({{"Artikelname", 23}}), 8), "sitzauflage_top_schwarz.bmp");
    EXPECT_EQ(Teil(Tolva2Row({{"Artikelname", 24}}), 8), "sitzauflage_top_beige.bmp");
    EXPECT_EQ(Teil(row, 8), "ColourTextureTable[27]");
    // From 9 upwards the wall picture is the fallback, while a negative part gives no texture at
    // all.
    for (const int part : {9, 10, 255}) EXPECT_EQ(Teil(row, part), "Wand.bmp") << part;
    EXPECT_EQ(Teil(row, -1), "none");
}

TEST_F(Tolva2Mesh, ACodeBeyondItsTableReadsNoTexture) {
    TTolva2DataEntry row = Tolva2Row();
    // The three codes lie beyond their tables. The lookups must answer with no texture instead of
    // reading past the end, and the mesh is still built, just without those pictures.
    row.SetAussenfarbe(200);
    row.SetFarbe(255);
    row.SetFront(400);
    EXPECT_EQ(Teil(row, 2), "none");
    EXPECT_EQ(Teil(row, 3), "none");
    EXPECT_EQ(Teil(row, 7), "none");
    Build(row);
    EXPECT_GT(mesh->polygonCount, 0);
}

TEST_F(Tolva2Mesh, ThePreviewIsClosedWithoutAccessoriesAndPutsTheContextBack) {
    const test::Tolva2Liste zub{test::kTVPlatte};
    const TTolva2DataEntry row = Tolva2Row();
    // The context is set to the opposite of what a preview needs. The preview must ignore both
    // values while it builds and leave them unchanged for its caller.
    CurrentBuild().doorsShown = false;
    CurrentBuild().doorOpening = 60.0f;
    BuildTolva2PreviewMesh(*mesh, row);
    EXPECT_FALSE(CurrentBuild().doorsShown);
    EXPECT_FLOAT_EQ(CurrentBuild().doorOpening, 60.0f);
    // The reset gives the direct build the default context. Its mesh, built without a list, has to
    // match the preview made under the altered context.
    ResetBuildContext();
    BuildTolva2Mesh(*other, row, otherBox, nullptr);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
    // The element built afterwards opens by its own value again.
    CurrentBuild().doorOpening = 60.0f;
    BuildTolva2Mesh(*other, row, otherBox, &zub);
    EXPECT_NE(MeshDigest(*mesh), MeshDigest(*other));
}

TEST_F(Tolva2Mesh, TheHookBuildsWithTheElementsDoorValueAndThePlansSwitch) {
    // The hook is called through ElementsHooks, so the builders must be registered first.
    RegisterSeriesMeshBuilders();
    const TTolva2DataEntry row = Tolva2Row();
    const test::Tolva2Liste zub{test::kTVPlatte};
    // The door value is passed as an argument here, while the direct build below takes it from the
    // context. Equal digests show that the hook hands its argument on.
    ElementsHooks().BuildTolva2Mesh(*mesh, row, box, &zub, 90.0f);
    CurrentBuild().doorOpening = 90.0f;
    BuildTolva2Mesh(*other, row, otherBox, &zub);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
    EXPECT_FLOAT_EQ(CurrentBuild().doorOpening, 90.0f);
    // Clears the 90 degrees, so the second half starts with closed doors and doorsShown set.
    ResetBuildContext();

    // The global DoorsShown is the switch the hook reads. The context's own flag must still be
    // true afterwards, and a direct build matches just when that flag is set to false by hand.
    DoorsShown = false;
    ElementsHooks().BuildTolva2Mesh(*mesh, row, box, nullptr, 0.0f);
    EXPECT_TRUE(CurrentBuild().doorsShown);
    CurrentBuild().doorsShown = false;
    BuildTolva2Mesh(*other, row, otherBox, nullptr);
    EXPECT_EQ(MeshDigest(*mesh), MeshDigest(*other));
}

// Every kind of the family's series through the element layer's hook, with every accessory kind the
// builders read in the list.
TEST_F(Tolva2Mesh, TheSweepOfTheFamiliesSeries) {
    RegisterSeriesMeshBuilders();
    // The list mixes accessories of different kinds, so each builder has to pick out its own and
    // pass over the rest.
    const test::Tolva2Liste zub{test::kTVPlatte,       test::kHalogen,    test::kLED,
                                test::kRollbettkasten, test::kAuflage175, test::kAuflageSchwarz};
    EXPECT_TRUE(test::SweepTolva2Mesh(ElementsHooks().BuildTolva2Mesh, Tolva2Row({{"Code123", 3}}),
                                      {6, 19, 54, 60}, &zub));
}

}  // namespace
}  // namespace kv
