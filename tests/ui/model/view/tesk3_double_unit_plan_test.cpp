// A plan with Tesk3 double units, as the planner stored it before the unit's room box was turned with its
// pose, opened again: each unit stands in front of its place, moved back by its depth and 100 mm, its
// mesh, its room box and its plan symbol together however its run is turned.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/shapes/mesh_primitives.h"
#include "planning/chains/kette_logik.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "support/mesh2d_kit.h"
#include "support/mesh_kit.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

using Tesk3DoubleUnitPlanTest = test::SamplePlacingTest;

constexpr const char* kDatei = "doppel.tesk3";
// The sample row: 100 x 236 x 60 cm, no custom width, so the unit moves back by 600 + 100 only.
constexpr const char* kDoppel = "T536-DK-WS";
constexpr float kZurueck = -700.0f;

// A run amid the default room with one double unit, turned as a run stands at one of the walls, and where
// its unit's move back goes in the room.
struct Lage {
    float x, z, gier;
    float dx, dz;
};
constexpr Lage kLagen[] = {{1500, 2500, 0, 0, kZurueck},
                           {2500, 1500, 90, kZurueck, 0},
                           {2500, 3500, 180, 0, -kZurueck},
                           {1500, 2000, 270, -kZurueck, 0}};

const Lage& LageMit(float gier) {
    for (const Lage& lage : kLagen)
        if (lage.gier == gier) return lage;
    ADD_FAILURE() << "no run turned by " << gier;
    return kLagen[0];
}

test::SampleArticle Doppel() {
    for (const test::SampleArticle& a : test::SampleArticles())
        if (a.artikelnummer == kDoppel) return a;
    ADD_FAILURE() << "no sample row " << kDoppel;
    return {};
}

// The footprint (x, z) of the symbol placed by the pose, as the floor plan places it.
test::Box2D PlatziertesSymbol(const TMorvelElement& e) {
    TMesh2D symbol = *e.Element2DMesh;
    Mesh2DTransform(symbol, e.pos3D.Coord.x, e.pos3D.Coord.z, e.pos3D.gier);
    return test::QuadBox(symbol);
}

TEST_F(Tesk3DoubleUnitPlanTest, AStoredPlanOpensWithItsDoubleUnitsInFrontOfTheirPlaceHoweverTurned) {
    const test::SampleArticle doppel = Doppel();
    for (const Lage& lage : kLagen) {
        const TElement r = PlaceByDoubleClick(doppel);
        ASSERT_FALSE(ElementIsEmpty(r));
        TKette& kette = Kojen.Koje[r.Koje].Ketten[r.Kette];
        kette.position.Coord = TVector{lage.x, 0.0f, lage.z};
        kette.position.gier = lage.gier;
        KetteRecalcPositions(kette);
        KetteBuildMeshes(kette);
        // The room box as the earlier build stored it: moved along the room's axes.
        TMorvelElement& e = *kette.Elements[1];
        e.BBox3D = e.BBoxMesh;
        BoundingboxTransformByPose(e.BBox3D, e.pos3D);
        BoundingboxTranslate(e.BBox3D, 0.0f, 0.0f, kZurueck);
    }
    TakeShown();
    ASSERT_TRUE(SavePlan(kDatei, true));
    NewEmptyPlan();
    ASSERT_EQ(LoadPlan(PlanLoadState, kDatei, true), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{}) << "opening the plan";

    const auto platziert = std::make_unique<TMeshData2>();
    int gefunden = 0;
    for (std::int32_t c = 1; c <= 50; ++c) {
        const TKette& kette = Kojen.Koje[1].Ketten[c];
        if (!kette.used) continue;
        ASSERT_EQ(kette.ElementCount, 1);
        const TMorvelElement& e = *kette.Elements[1];
        SCOPED_TRACE("chain " + std::to_string(c) + " yaw " + std::to_string(e.pos3D.gier));
        ++gefunden;
        // The mesh and the symbol are moved back by 700 from where their build puts them; the box of
        // the mesh as built stays.
        TBoundingbox gebaut = e.BBoxMesh;
        EXPECT_NEAR(gebaut.minZ, 0.0f, 0.5f);
        BoundingboxTranslate(gebaut, 0.0f, 0.0f, kZurueck);
        EXPECT_TRUE(test::NearBox(test::BoxOf(*e.ElementMesh), gebaut));
        // The symbol (1012 x 602, its outline a little larger than the carcass) starts where the mesh does.
        const test::Box2D symbol = test::QuadBox(*e.Element2DMesh);
        EXPECT_EQ(symbol, (test::Box2D{0.0f, kZurueck, 1012.0f, kZurueck + 602.0f}));
        EXPECT_NEAR(symbol.minX, gebaut.minX, 0.5f);
        EXPECT_NEAR(symbol.minY, gebaut.minZ, 0.5f);
        // The room box is the moved mesh placed by the unit's pose: turned with it, not moved along the
        // room's axes.
        MeshClear(*platziert);
        MeshAppend(*platziert, *e.ElementMesh);
        MeshTransformByPose(*platziert, e.pos3D);
        EXPECT_TRUE(test::NearBox(e.BBox3D, test::BoxOf(*platziert), 0.01f));
        const Lage& lage = LageMit(e.pos3D.gier);
        TBoundingbox dort = e.BBoxMesh;
        BoundingboxTransformByPose(dort, e.pos3D);
        BoundingboxTranslate(dort, lage.dx, 0.0f, lage.dz);
        EXPECT_TRUE(test::NearBox(e.BBox3D, dort, 0.01f));
        // The symbol placed by the pose lies where the room box stands, but for its larger outline.
        const test::Box2D grundriss = PlatziertesSymbol(e);
        constexpr float kUmriss = 16.5f;
        EXPECT_NEAR(grundriss.minX, e.BBox3D.minX, kUmriss);
        EXPECT_NEAR(grundriss.maxX, e.BBox3D.maxX, kUmriss);
        EXPECT_NEAR(grundriss.minY, e.BBox3D.minZ, kUmriss);
        EXPECT_NEAR(grundriss.maxY, e.BBox3D.maxZ, kUmriss);
    }
    EXPECT_EQ(gefunden, 4);
}

}  // namespace
}  // namespace kv
