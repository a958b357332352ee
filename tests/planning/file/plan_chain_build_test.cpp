// Opening a plan whose chains cannot be placed, with the subsystems started as the planner starts them: a
// chain origin, a heading or a piece's offset that is no number or lies where no piece can stand is refused
// as any unreadable file is, and the plan shown before it stays. A heading far out and an origin beyond the
// room load as stored, and their floor plan, sketch, chain check and article list all come to an end
// without a range error. Two of the damaged plans as the plan file fuzz target's seeds. A piece opened with a
// bevel stands as its mesh is built.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "support/file_bytes.h"
#include "support/floor_plan_kit.h"
#include "support/golden.h"
#include "support/plan_file_fixture.h"
#include "support/sample_placing.h"

namespace kv {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A damage done to the sample plan as it loads, and what opening the file must make of it.
struct Schaden {
    const char* name;
    std::function<void()> setzen;
    bool abgelehnt;
    const char* seed = nullptr;  // the file joins the plan file fuzz corpus under this name
};

// The first chain of the first room (the Tesk3 run on the back wall) and its first piece.
TKette& Kette1() {
    return Kojen.Koje[1].Ketten[1];
}
TMorvelElement& Stueck1() {
    return *Kette1().Elements[1];
}

std::function<void()> StartX(float v) {
    return [v] { Kette1().position.Coord.x = v; };
}
std::function<void()> StartY(float v) {
    return [v] { Kette1().position.Coord.y = v; };
}
std::function<void()> StartZ(float v) {
    return [v] { Kette1().position.Coord.z = v; };
}
std::function<void()> Kurs(float v) {
    return [v] { Kette1().position.gier = v; };
}

using PlanChainLimits = test::SamplePlacingTest;

TEST_F(PlanChainLimits, AChainTheCheckCannotPlaceIsRefusedAndAFarHeadingIsDrawnAndListed) {
    const std::vector<Schaden> faelle = {
        {"start x no number", StartX(kNaN), true},
        {"start x infinite", StartX(kInf), true},
        {"start x 1e30", StartX(1e30f), true},
        {"start x 3e9", StartX(3e9f), true},
        {"start x 1e8", StartX(1e8f), true, "chain_start_far_out.tesk3"},
        {"start y 1e8", StartY(1e8f), true},
        {"start y no number", StartY(kNaN), true},
        {"start z -3e9", StartZ(-3e9f), true},
        {"start z -infinite", StartZ(-kInf), true},
        {"heading no number", Kurs(kNaN), true},
        {"heading infinite", Kurs(kInf), true},
        {"heading 1e30", Kurs(1e30f), false, "chain_heading_far_out.tesk3"},
        {"heading -1e30", Kurs(-1e30f), false},
        {"heading 3e9", Kurs(3e9f), false},
        {"heading 1e8", Kurs(1e8f), false},
        {"piece heading 5e9",
         [] {
             Stueck1().pos3D.gier = 5e9f;
             Stueck1().UpdatePos3DBoundingbox();
         },
         false},
        {"piece z offset 1e8", [] { Stueck1().posModyUser.Coord.z = 1e8f; }, true},
        {"start x 40000, beyond the room", StartX(40000.0f), false},
    };
    const std::string datei = dir.File("kette.tesk3");
    for (const Schaden& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_EQ(LoadPlan(PlanLoadState, KV_SAMPLE_PLAN, false), TPlanLadeErgebnis::Geladen);
        fall.setzen();
        const test::Bytes gespeichert = SavedAsSeed(datei, KV_PLAN_CORPUS, fall.seed);
        if (!OpenedOverAPlan(datei, fall.abgelehnt)) continue;
        EXPECT_TRUE(test::PlanJetzt().datei == gespeichert) << "the plan opened is not the plan stored";
        // The damaged room printed and exported as opened; then shown and listed as the 2D window and the
        // article list show it, after their chain check.
        Kojen.Aktuell = 1;
        EXPECT_NO_THROW(test::GrundrissUndSkizze());
        MarkedListClear();
        EXPECT_NO_THROW(KojeCheckChains(Kojen.Koje[1]));
        EXPECT_NO_THROW(test::GrundrissUndSkizze());
        EXPECT_NO_THROW(test::ArticleLines());
        for (const std::string& text : TakeShown()) {
            EXPECT_EQ(text.find("Range check error"), std::string::npos);
            EXPECT_EQ(text.find("Integer overflow"), std::string::npos);
        }
    }
}

// The sample plan saved with a back bevel of 100 mm for every piece and opened again: each piece stands as
// its mesh is built, when opened and when the chain check has cleared the bevel to measure it (a Tesk3 mesh
// takes the bevel off, most others take the ordered cut alone or none).
TEST_F(PlanChainLimits, APieceOpenedWithABevelIsMeasuredAsItsMeshStands) {
    ASSERT_EQ(LoadPlan(PlanLoadState, KV_SAMPLE_PLAN, false), TPlanLadeErgebnis::Geladen);
    const auto jedesStueck = [](const std::function<void(TMorvelElement&, const std::string&)>& f) {
        for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
            for (TKette& k : Kojen.Koje[s].Ketten)
                for (std::int32_t i = 1; k.used && i <= k.ElementCount; ++i) {
                    TMorvelElement& e = *k.Elements[i];
                    f(e, std::to_string(s) + "." + std::to_string(k.KettenNr) + "." + std::to_string(i) +
                             " " + typeid(e).name());
                }
    };
    jedesStueck([](TMorvelElement& e, const std::string&) { e.HK_SCH_H = 100; });
    const std::string datei = dir.File("abgeschraegt.tesk3");
    ASSERT_TRUE(SavePlan(datei, false));
    ASSERT_EQ(LoadPlan(PlanLoadState, datei, false), TPlanLadeErgebnis::Geladen);
    // Measured as the fit measures a piece: its footprint, whole millimetres.
    const auto umriss = [](const TBoundingbox& box) {
        TFootprint footprint;
        BoundingboxToFootprint(box, footprint);
        return footprint;
    };
    jedesStueck([&umriss](TMorvelElement& e, const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_EQ(e.HK_SCH_H, 100);
        EXPECT_TRUE(umriss(e.StehendeBox()) == umriss(e.BBox3D));
        e.KollisionsSonderAnfertigungenNullen();
        const TBoundingbox stehend = e.StehendeBox();
        e.BuildMeshes();
        EXPECT_TRUE(umriss(stehend) == umriss(e.BBox3D))
            << "standing top " << stehend.maxY << ", its mesh's " << e.BBox3D.maxY;
    });
}

}  // namespace
}  // namespace kv
