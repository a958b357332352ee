// Tests of the Olvena dispatcher: kinds without a builder, which kinds read the accessory list, the
// preview, the element layer's hook and the sweep over every kind.
#include "seriesmesh/olvena/olvena_mesh.h"

#include <gtest/gtest.h>

#include <memory>

#include "elements/core/element_globals.h"
#include "elements/core/elements_hooks.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/lookups/build_context.h"
#include "seriesmesh/dispatch/series_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"
#include "support/mesh_kit.h"
#include "support/olvena_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::MeshAudit;
using test::NearBox;
using test::OlvenaRow;
using test::SameMesh;

// Master rows 1: a top unit, 2: a shelf.
constexpr const char* kZubehoer =
    "zub Artikelnummer=AUFSATZ Zubehoername=121 BreiteN=60 HoeheN=30 TiefeN=40 Farbe=9\n"
    "zub Artikelnummer=BODEN Zubehoername=9 BreiteN=60 HoeheN=2 TiefeN=40 Farbe=9\n";

// The tests compare whole meshes rather than measuring them, so a reference mesh is built first
// and the second must equal it. Members are constructed before the constructor's body runs, so the
// catalogue is in place when AddZub names its rows. CurrentBuild() is state shared between tests,
// hence the reset at both ends.
class OlvenaMesh : public ::testing::Test {
protected:
    OlvenaMesh() {
        ResetBuildContext();
        zub.AddZub(2, 1, TMROlvena);
        zub.AddZub(1, 1, TMROlvena);
    }
    ~OlvenaMesh() override { ResetBuildContext(); }

    test::HooksScope hooks;
    test::TextureTablesScope textures;
    test::CatalogueScope catalogue{kZubehoer, test::RowOrder::AsGiven};
    CZubElement zub;
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
    TBoundingbox box, otherBox;

    // A row whose sizes every kind builds with (a mirror of 58 cm, a placeholder 80 cm wide).
    static TOlvenaDataEntry Row(int kind) {
        TOlvenaDataEntry row = OlvenaRow({{"Offset119", 58}, {"Code110", 1}, {"Griff", 3}});
        // The cast is lossless for the 0 to 255 the loops pass, so no kind wraps round to another
        // one.
        row.SetArtikelname(static_cast<std::uint8_t>(kind));  // beyond the source format's kinds too
        return row;
    }
    void Build(TMeshData2& m, TBoundingbox& b, const TOlvenaDataEntry& row, const CZubBasis* list = nullptr) {
        // Mesh and box go in with leftovers, so a kind that builds nothing passes only if both are
        // cleared: the box has to come back as zeros, not as 1 to 6.
        test::Prefill(m);
        b = test::MakeBox(1, 2, 3, 4, 5, 6);
        BuildOlvenaMesh(m, row, b, list);
        ASSERT_TRUE(MeshAudit(m));
    }
};

TEST_F(OlvenaMesh, KindsWithoutABuilderLeaveTheEmptyMeshAndTheZeroBox) {
    for (int kind = 0; kind <= 255; ++kind) {
        SCOPED_TRACE(kind);
        Build(*mesh, box, Row(kind), &zub);
        // Kinds 0 and 22 to 255 must stay empty even though they are handed the list: a top unit
        // may not end up in a mesh without a cabinet.
        const bool gebaut = kind >= 1 && kind <= 21;
        EXPECT_EQ(mesh->polygonCount > 0, gebaut);
        if (!gebaut) EXPECT_TRUE(NearBox(box, test::MakeBox(0, 0, 0, 0, 0, 0)));
    }
}

TEST_F(OlvenaMesh, OnlyTheCabinetsReadTheList) {
    for (int kind = 0; kind <= 255; ++kind) {
        SCOPED_TRACE(kind);
        Build(*mesh, box, Row(kind), &zub);
        Build(*other, otherBox, Row(kind));
        // Kind 9 sits in the gap between 8 and 10 and ignores the list. Kinds without a builder
        // give two empty meshes, which are equal, so the comparison holds for them too.
        const bool liste = kind == 8 || (kind >= 10 && kind <= 17);
        EXPECT_EQ(!SameMesh(*mesh, *other), liste);
        EXPECT_EQ(box.maxY > otherBox.maxY, liste);
    }
}

TEST_F(OlvenaMesh, ThePreviewShowsDoorsClosedAndNoAccessories) {
    CurrentBuild().doorOpening = 0.0f;
    CurrentBuild().doorsShown = true;
    Build(*other, otherBox, Row(16));
    // Both values now differ from those of the reference mesh, so the preview matches it only by
    // using its own. The checks at the end want the caller's 70 and hidden doors back.
    CurrentBuild().doorOpening = 70.0f;
    CurrentBuild().doorsShown = false;
    test::Prefill(*mesh);
    BuildOlvenaPreviewMesh(*mesh, Row(16));
    EXPECT_TRUE(SameMesh(*mesh, *other));
    EXPECT_EQ(CurrentBuild().doorOpening, 70.0f);
    EXPECT_FALSE(CurrentBuild().doorsShown);
}

TEST_F(OlvenaMesh, TheElementsHookBuildsWithTheElementsDoorValue) {
    RegisterSeriesMeshBuilders();
    for (const int kind : {9, 16}) {
        SCOPED_TRACE(kind);
        CurrentBuild().doorOpening = 60.0f;
        Build(*other, otherBox, Row(kind), &zub);
        // The context holds 5 while the hook is handed 60, so a hook that ignored its argument
        // would miss the reference. The corner console caps 60 at 45, which still differs from 5.
        CurrentBuild().doorOpening = 5.0f;
        test::Prefill(*mesh);
        ElementsHooks().BuildOlvenaMesh(*mesh, Row(kind), box, &zub, 60.0f);
        EXPECT_TRUE(SameMesh(*mesh, *other));
        EXPECT_TRUE(NearBox(box, otherBox));
        EXPECT_EQ(CurrentBuild().doorOpening, 5.0f);
    }
    // The plan's switch hides the doors; the build context's flag is put back.
    CurrentBuild().doorsShown = false;
    // The opening in the context is still 5 here while the hook gets 0; the meshes can agree
    // because hidden doors leave no leaf to turn.
    Build(*other, otherBox, Row(16));
    CurrentBuild().doorsShown = true;
    // The element layer's own flag is set against the context's true, so the doors vanish only if
    // the hook carries this flag over.
    DoorsShown = false;
    ElementsHooks().BuildOlvenaMesh(*mesh, Row(16), box, nullptr, 0.0f);
    ResetElementGlobals();
    EXPECT_TRUE(SameMesh(*mesh, *other));
    EXPECT_TRUE(CurrentBuild().doorsShown);
}

TEST_F(OlvenaMesh, SweepWithATopUnitInTheList) {
    const test::LogFileScope log;  // the unknown plinth's lines
    RegisterSeriesMeshBuilders();
    const TOlvenaDataEntry zweiTueren = OlvenaRow({{"Griff", 3}, {"Front", 180}, {"Code113", 1}});
    // Six drawers over the full width; front 178 with colour 9 brings in the Sanremo picture for
    // kind 12.
    const TOlvenaDataEntry schubkaesten = OlvenaRow(
        {{"Griff", 4}, {"Front", 178}, {"Farbe", 9}, {"Code110", 1}, {"Code111", 6}, {"Code112", 0}});
    const TOlvenaDataEntry drittel = OlvenaRow(
        {{"Griff", 4}, {"Front", 95}, {"Code110", 3}, {"Code111", 5}, {"Code112", 3}, {"Aussenfarbe", 64}});
    // A half front with a frosted one above it, chosen by option 30.
    const TOlvenaDataEntry halbe = OlvenaRow({{"Front", 144},
                                              {"Code110", 2},
                                              {"Code111", 2},
                                              {"Code112", 0},
                                              {"Beschreibung", 30},
                                              {"Code113", 0}});
    EXPECT_TRUE(test::SweepOlvenaMesh(ElementsHooks().BuildOlvenaMesh,
                                      {zweiTueren, schubkaesten, drittel, halbe}, &zub));
}

}  // namespace
}  // namespace kv
