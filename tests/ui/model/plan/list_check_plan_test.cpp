// Opening the article list runs the chain check over the plan slot and then the list's own pass over its
// pieces. Neither changes the plan a placing left: a plan saved at once and one saved after the list are
// the same bytes, a piece keeps its row across the list, a save and a reopen, and the list is the same
// list throughout. The Tesk3 double unit stands in front of its partner, its build's move kept in its
// mesh, its room box and its plan symbol by every check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "mesh/shapes/mesh_primitives.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "support/mesh2d_kit.h"
#include "support/mesh_kit.h"
#include "support/plan_file_fixture.h"
#include "support/sample_placing.h"
#include "ui/model/plan/toolbar_commands.h"

namespace kv {
namespace {

using ListCheckPlanTest = test::SamplePlacingTest;

// The sample double unit: no custom width, 60 cm deep, so its build moves it back by 600 + 100 mm.
constexpr const char* kDoppel = "T536-DK-WS";
constexpr float kZurueck = -700.0f;

// Pieces placed one after the other by a double click, each with the one placed before it marked.
// The list prices them as it always did ("article number, unit price in cents" a unit).
struct Platzierung {
    const char* name;
    std::vector<const char*> artikel;
    std::vector<std::string> liste;
};

const std::vector<Platzierung>& Platzierungen() {
    static const std::vector<Platzierung> kFaelle = {
        {"double unit between two wardrobes",
         {"T610-2D-WS", kDoppel, "T610-2D-WS"},
         {"T610-2D-WS 89900", "T536-DK-WS 54900", "T610-2D-WS 89900"}},
        // A shelf corner alone stands as two corner sides, which every list prices as the plain side.
        {"shelf corner alone", {"Z3W-54-WS"}, {"Z3W-51-97-WS 8900", "Z3W-51-97-WS 8900"}},
    };
    return kFaelle;
}

// The list as the dealer opens it: the chain check (no chain errors here), then the list itself.
std::vector<std::string> ListeGeoeffnet() {
    EXPECT_TRUE(PlanOhneKettenFehler());
    return test::PricedListLines();
}

// The double unit of the plan slot on screen; null when there is none.
TMorvelElement* Doppel() {
    for (TKette& kette : Kojen.Koje[Kojen.Aktuell].Ketten)
        if (kette.used)
            for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
                if (kette.Elements[i]->SArtikelnummer() == kDoppel) return kette.Elements[i].get();
    return nullptr;
}

// The double unit's mesh, room box and plan symbol stand where its build puts them: moved back from the
// builder's box by its depth and 100 mm, the room box that moved box placed by the unit's pose.
void StehtWieGebaut(const TMorvelElement& e) {
    TBoundingbox gebaut = e.BBoxMesh;
    EXPECT_NEAR(gebaut.minZ, 0.0f, 0.5f);
    BoundingboxTranslate(gebaut, 0.0f, 0.0f, kZurueck);
    EXPECT_TRUE(test::NearBox(test::BoxOf(*e.ElementMesh), gebaut)) << "mesh";
    EXPECT_NEAR(test::QuadBox(*e.Element2DMesh).minY, kZurueck, 0.5f) << "plan symbol";
    TBoundingbox platziert = gebaut;
    BoundingboxTransformByPose(platziert, e.pos3D);
    EXPECT_TRUE(test::NearBox(e.BBox3D, platziert, 0.01f)) << "room box";
}

TEST_F(ListCheckPlanTest, TheListLeavesThePlanAPlacingLeftAndListsItAlike) {
    for (const Platzierung& fall : Platzierungen()) {
        SCOPED_TRACE(fall.name);
        NewEmptyPlan();
        TElement markiert;
        for (const char* artikel : fall.artikel) {
            markiert = PlaceByDoubleClick(test::SampleArticleNumbered(artikel), markiert);
            ASSERT_FALSE(ElementIsEmpty(markiert)) << artikel;
        }
        TakeShown();
        const std::string gezeigt = test::PlanDump();
        const test::Bytes platziert = test::PlanDateiSchreiben("platziert.tesk3");

        const std::vector<std::string> liste = ListeGeoeffnet();
        EXPECT_EQ(test::ArticleLines(), fall.liste);
        EXPECT_EQ(ListeGeoeffnet(), liste) << "opened again";
        EXPECT_EQ(test::PlanDump(), gezeigt) << "after the list";
        EXPECT_EQ(test::PlanDateiSchreiben("gelistet.tesk3"), platziert) << "after the list";
        if (TMorvelElement* doppel = Doppel()) StehtWieGebaut(*doppel);

        EXPECT_TRUE(test::OpensAsSaved("geoeffnet.tesk3"));
        EXPECT_EQ(test::PlanDump(), gezeigt) << "saved and opened again";
        EXPECT_EQ(ListeGeoeffnet(), liste) << "saved and opened again";
        EXPECT_EQ(test::PlanDateiSchreiben("wieder.tesk3"), platziert) << "saved, opened and listed";
    }
}

// A plan the build before saved after a check holds the double unit's room box without its build's move;
// it opens with the unit where its build puts it, and the list changes no byte of it.
TEST_F(ListCheckPlanTest, APlanSavedAfterAnEarlierCheckOpensWithTheDoubleUnitWhereItsBuildPutsIt) {
    TElement markiert;
    for (const char* artikel : Platzierungen()[0].artikel)
        markiert = PlaceByDoubleClick(test::SampleArticleNumbered(artikel), markiert);
    TakeShown();
    TMorvelElement* doppel = Doppel();
    ASSERT_NE(doppel, nullptr);
    doppel->BBox3D = doppel->BBoxMesh;
    BoundingboxTransformByPose(doppel->BBox3D, doppel->pos3D);
    ASSERT_TRUE(SavePlan("frueher.tesk3", true));

    NewEmptyPlan();
    ASSERT_EQ(LoadPlan(PlanLoadState, "frueher.tesk3", true), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    doppel = Doppel();
    ASSERT_NE(doppel, nullptr);
    StehtWieGebaut(*doppel);
    const test::Bytes geoeffnet = test::PlanDateiSchreiben("geoeffnet.tesk3");
    ListeGeoeffnet();
    StehtWieGebaut(*doppel);
    EXPECT_EQ(test::PlanDateiSchreiben("gelistet.tesk3"), geoeffnet);
}

}  // namespace
}  // namespace kv
