// The chests of the sample catalogue show fronts: each builds more than its body alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/catalogue_tables.h"
#include "mesh/lookups/build_context.h"
#include "meshbuild/element_mesh.h"
#include "meshbuild/element_types.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/plan_file_fixture.h"
#include "support/texture_fixture.h"

namespace kv::test {
namespace {

// Every general row the chest builder builds, with doors shown, adds fronts or doors to its body: the same
// row built with a drawer code and door arrangement whose layout has no parts. A drawer and door code the
// layouts do not hold for the series and size builds that bare body.
TEST(SampleChestsTest, EveryChestShowsFronts) {
    const HooksScope hooks;
    const TextureTablesScope textures;
    CatalogueScope catalogue;
    catalogue.Load(SampleCatalogueLines());
    auto mesh = std::make_unique<TMeshData2>();
    TBoundingbox box;
    int chests = 0;
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i) {
        const TDataElementArrayEntry& row = DataElementArray[i];
        if (ElementBuilderOf(row, false, true) != TElementBuilder::Kommode) continue;
        SCOPED_TRACE(std::string(row.Artikelnummer()));
        ++chests;
        TDataElementArrayEntry bare = row;
        const bool niedrig = row.Schubkasten() == 1 || row.Schubkasten() == 16 || row.Schubkasten() == 17;
        bare.SetSchubkasten(niedrig ? 1 : 10);
        bare.SetTuerenAnzahl(niedrig ? 4 : 5);
        BuildElementMesh(*mesh, bare, {.doorsShown = true}, box);
        const int body = mesh->polygonCount;
        BuildElementMesh(*mesh, row, {.doorsShown = true}, box);
        EXPECT_TRUE(MeshAudit(*mesh));
        EXPECT_GT(mesh->polygonCount, body);
    }
    EXPECT_GE(chests, 10);
    ResetBuildContext();
}

}  // namespace
}  // namespace kv::test
