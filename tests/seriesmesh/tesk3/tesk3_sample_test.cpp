// The Tesk3 wardrobes of the sample catalogue as a placed element builds them, doors shown and closed:
// each as wide as its nominal width, and no shelf standing in front of its closed leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "cabinet/schrank_element.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "mesh/lookups/build_context.h"
#include "meshbuild/element_mesh.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/plan_file_fixture.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

class Tesk3SampleRows : public ::testing::Test {
protected:
    Tesk3SampleRows() {
        ResetBuildContext();
        catalogue.Load(test::SampleCatalogueLines());
        RegisterElementMeshBuilders();
        RegisterCabinetBodyBuilder();
    }
    ~Tesk3SampleRows() override { ResetBuildContext(); }

    // The row built as a placed element builds it: no lamps, cuts or accessories, doors closed.
    void Build(TMeshData2& into, const TTesk3DataEntry& row, bool doors) {
        const BuildContextScope scope;
        CurrentBuild() = {.doorOpening = 0.0f, .doorsShown = doors};
        TBoundingbox box;
        BuildTesk3ArticleMesh(into, row, {}, box);
    }
    // The sample's Tesk3 rows of these types.
    static std::vector<const TTesk3DataEntry*> RowsOfTypes(std::initializer_list<int> types) {
        std::vector<const TTesk3DataEntry*> rows;
        for (std::int32_t i = 1; i <= Tesk3DataArray.Count(); ++i)
            if (std::find(types.begin(), types.end(), Tesk3DataArray[i].Artikelname()) != types.end())
                rows.push_back(&Tesk3DataArray[i]);
        return rows;
    }

    test::HooksScope hooks;
    test::TextureTablesScope textures;
    test::CatalogueScope catalogue;
    std::unique_ptr<TMeshData2> body = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> full = std::make_unique<TMeshData2>();
};

TEST_F(Tesk3SampleRows, WardrobesAreAsWideAsTheirNominalWidth) {
    int paar = 0;
    for (const TTesk3DataEntry* wardrobe : RowsOfTypes({1, 56})) {
        const TTesk3DataEntry& row = *wardrobe;
        SCOPED_TRACE(std::string(row.Artikelnummer()));
        Build(*full, row, true);
        ASSERT_TRUE(test::MeshAudit(*full));
        const TBoundingbox box = test::BoxOf(*full);
        const float nominal = static_cast<float>(row.BreiteN()) * 10.0f;
        // The wardrobes of series 7 and 64 are built by the general builders at exactly their width;
        // the Tesk3 builder's leaves may stand out a few millimetres.
        const bool mirekUlmora = row.Modellreihe() == TMRMirek || row.Modellreihe() == TMRZenta6;
        paar += mirekUlmora;
        EXPECT_NEAR(box.minX, 0.0f, mirekUlmora ? 0.01f : 5.0f);
        EXPECT_NEAR(box.maxX, nominal, mirekUlmora ? 0.01f : 20.0f);
    }
    EXPECT_GE(paar, 7) << "the sample's wardrobes of series 7 and 64";
}

// A wardrobe with a door count has leaves: the count is one of the compartment's door layouts, or of the
// complete wardrobe's (20 to 22: compartments of two leaves).
TEST_F(Tesk3SampleRows, WardrobesWithADoorCountBuildTheirLeaves) {
    int checked = 0;
    for (const TTesk3DataEntry* wardrobe : RowsOfTypes({1, 6, 28, 42})) {
        const TTesk3DataEntry& row = *wardrobe;
        if (row.TuerenAnzahl() == 0) continue;
        SCOPED_TRACE(std::string(row.Artikelnummer()));
        Build(*body, row, false);
        Build(*full, row, true);
        EXPECT_GT(full->polygonCount, body->polygonCount);
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// The leaves stand within the carcass's height: nothing the doors add reaches above what the row builds
// without them (a nominal height the height measures do not hold builds every measure ten times the
// code, so that the leaves of H(7) stand over the body of H(0)).
TEST_F(Tesk3SampleRows, LeavesStayUnderTheTopOfTheirBody) {
    for (std::int32_t i = 1; i <= Tesk3DataArray.Count(); ++i) {
        const TTesk3DataEntry& row = Tesk3DataArray[i];
        SCOPED_TRACE(std::string(row.Artikelnummer()));
        Build(*body, row, false);
        Build(*full, row, true);
        if (body->polygonCount == 0) continue;
        EXPECT_LE(test::BoxOf(*full).maxY, test::BoxOf(*body).maxY + 0.01f);
    }
}

// The leaves are what the build with doors adds to the build without. Inside the carcass (between the
// bottom and the top board, over the leaves' width and from their lower edge up) nothing of the body may
// reach past the leaves' back face.
TEST_F(Tesk3SampleRows, NoShelfStandsInFrontOfTheClosedLeaves) {
    int checked = 0;
    for (const TTesk3DataEntry* wardrobe : RowsOfTypes({1, 56})) {
        const TTesk3DataEntry& row = *wardrobe;
        SCOPED_TRACE(std::string(row.Artikelnummer()));
        Build(*body, row, false);
        Build(*full, row, true);
        if (full->polygonCount <= body->polygonCount) continue;  // a wardrobe without leaves
        float links = 1e9f, rechts = -1e9f, unten = 1e9f, hinten = 1e9f;
        for (std::int32_t p = body->polygonCount + 1; p <= full->polygonCount; ++p)
            for (int k = 1; k <= 4; ++k) {
                const TMeshVertex& c = full->vertices[full->polygons[p].corners[k]];
                links = std::min(links, c.x);
                rechts = std::max(rechts, c.x);
                unten = std::min(unten, c.y);
                hinten = std::min(hinten, c.z);
            }
        const float oben = static_cast<float>(GetHeightDimension(row.HoeheN(), 0) - 22);
        unten = std::max(unten, 74.0f);
        ++checked;
        for (std::int32_t v = 1; v <= body->vertexCount; ++v) {
            const TMeshVertex& c = body->vertices[v];
            if (c.x <= links || c.x >= rechts || c.y <= unten || c.y >= oben) continue;
            ASSERT_LE(c.z, hinten + 0.01f) << "a body vertex at x " << c.x << ", y " << c.y;
        }
    }
    EXPECT_GT(checked, 20);
}

// A handle stands on its leaf: every small part (at most 300 across) in front of a closed leaf (a board 16
// thick, more than 150 wide and high) that reaches past the leaf's face strips and overlaps it lies within
// the leaf's height. Drawer fronts are such boards too, with their handles.
TEST_F(Tesk3SampleRows, HandlesStayOnTheirLeaves) {
    int leaves = 0;
    for (std::int32_t i = 1; i <= Tesk3DataArray.Count(); ++i) {
        const TTesk3DataEntry& row = Tesk3DataArray[i];
        SCOPED_TRACE(std::string(row.Artikelnummer()));
        Build(*full, row, true);
        const std::vector<TBoundingbox> parts = test::PartBoxes(*full);
        for (const TBoundingbox& leaf : parts) {
            const bool board = std::abs(leaf.maxZ - leaf.minZ - 16.0f) < 0.5f &&
                               leaf.maxX - leaf.minX > 150.0f && leaf.maxY - leaf.minY > 150.0f;
            if (!board) continue;
            ++leaves;
            for (const TBoundingbox& part : parts) {
                const bool davor = part.minZ >= leaf.maxZ - 1.0f && part.minZ <= leaf.maxZ + 45.0f &&
                                   part.maxZ > leaf.maxZ + 4.5f;
                const bool ueber = part.maxX > leaf.minX && part.minX < leaf.maxX && part.maxY > leaf.minY &&
                                   part.minY < leaf.maxY;
                if (!davor || !ueber || part.maxX - part.minX > 300.0f) continue;
                EXPECT_TRUE(part.minY >= leaf.minY - 1.0f && part.maxY <= leaf.maxY + 1.0f)
                    << "a handle at y " << part.minY << ".." << part.maxY << " on a leaf at y " << leaf.minY
                    << ".." << leaf.maxY << ", x " << leaf.minX << ".." << leaf.maxX;
            }
        }
    }
    EXPECT_GT(leaves, 100);
}

// The chests the general builders build for the Tesk3 table show fronts: each builds more than its bare
// body, the same row without drawers and doors (a drawer and door code the chest layouts do not hold for
// the series builds that body alone).
TEST_F(Tesk3SampleRows, ChestsShowTheirFronts) {
    const auto chests = RowsOfTypes({53});
    for (const TTesk3DataEntry* chest : chests) {
        const TTesk3DataEntry& row = *chest;
        SCOPED_TRACE(std::string(row.Artikelnummer()));
        TTesk3DataEntry bare = row;
        bare.SetSchubkasten(0);
        bare.SetTuerenAnzahl(0);
        Build(*body, bare, true);
        Build(*full, row, true);
        EXPECT_GT(full->polygonCount, body->polygonCount);
    }
    EXPECT_GE(chests.size(), 4u);
}

// The gallery captions and the article lines give a row's own sizes (width x depth x height): a bed, its
// headboard and its luggage compartment carry the sizes of what is built from them, never a wardrobe's
// 60 x 236 (the rows' height and depth against the built box).
TEST_F(Tesk3SampleRows, BedsAndTheirPiecesCarryTheSizesTheyAreBuiltTo) {
    const std::vector<const TTesk3DataEntry*> rows = RowsOfTypes({14, 15, 16, 17, 18, 19, 20, 21});
    EXPECT_GE(rows.size(), 8u);
    for (const TTesk3DataEntry* bett : rows) {
        const TTesk3DataEntry& row = *bett;
        SCOPED_TRACE(std::string(row.Artikelnummer()));
        Build(*full, row, true);
        const TBoundingbox box = test::BoxOf(*full);
        EXPECT_NEAR(box.maxY - box.minY, row.HoeheN() * 10.0f, 100.0f) << "height";
        // Series 1's beds give their lying length apart from the depth (their gallery shows width x length).
        if (row.Modellreihe() == TMRTESK5)
            EXPECT_NEAR(box.maxZ - box.minZ, row.TiefeN() * 10.0f, 150.0f) << "depth";
    }
}

}  // namespace
}  // namespace kv
