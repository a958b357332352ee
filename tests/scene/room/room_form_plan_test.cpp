// The room form over furnished sample plans: an OK with nothing typed, and a further room, keep rooms held
// to the millimetre as they are, so rows planned to the millimetre stay clean.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/plan_record.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/plan_slots.h"
#include "scene/room/room_form.h"
#include "support/camera_scope.h"
#include "support/plan_file_fixture.h"
#include "support/plan_invariants.h"
#include "support/sample_placing.h"
#include "ui/model/mainwin/mainwin_rules.h"

namespace kv {
namespace {

// The chain errors of every slot in use as the article list tells them; empty when all is clean.
std::string Kettenfehler() {
    std::string text;
    for (std::uint8_t k = 1; k <= Kojen.Anzahl; ++k) text += KettenFehlerText(KojeCheckChains(Kojen.Koje[k]));
    return text;
}

// The room as its plan file keeps it, without what its build derives.
TRaum Gespeichert(TRaum room) {
    room.WandLinien = {};
    for (TTrennwand& wall : room.Trennwaende) wall.element = {};
    return room;
}

class RoomFormPlan : public test::SamplePlacingTest {
protected:
    // The room form with `change` applied to its fields, closed with OK.
    void Ok(const std::function<void(TRoomFormFelder&)>& change) {
        TRoomFormFelder felder = form.FormShow();
        change(felder);
        ASSERT_TRUE(form.FormClose(true, felder));
        EXPECT_EQ(TakeShown(), std::vector<std::string>{});
    }
    // The plan's sample wardrobes, each beside the one before, planned from wall D.
    void Schraenke(int anzahl) {
        Radio_AlignClick(1);
        TElement letzter;
        for (int i = 0; i < anzahl; ++i) {
            letzter = PlaceByDoubleClick(test::SampleArticleNumbered("K100-2D-WS"), letzter);
            ASSERT_FALSE(ElementIsEmpty(letzter));
        }
        TakeShown();
    }
    // An OK with nothing typed leaves the plan as it stands, byte for byte; "Weiteren Raum hinzufügen"
    // and then an OK with nothing typed keep the room, and its copy is the same room.
    void UnveraendertGenommen() {
        const test::PlanStand vorher = test::PlanJetzt();
        const TRaum raum = Gespeichert(Kojen.Koje[1].Raum);
        Ok([](TRoomFormFelder&) {});
        EXPECT_EQ(test::PlanJetzt(), vorher);
        EXPECT_EQ(Kettenfehler(), "");

        TRoomFormFelder felder = form.FormShow();
        ASSERT_TRUE(form.Button_NEWKOJEClick(felder));
        ASSERT_TRUE(form.FormClose(true, felder));
        EXPECT_EQ(TakeShown(), std::vector<std::string>{});
        EXPECT_EQ(Gespeichert(Kojen.Koje[1].Raum), raum);
        EXPECT_EQ(Gespeichert(Kojen.Koje[2].Raum), raum);
        EXPECT_EQ(Kettenfehler(), "");
        EXPECT_TRUE(test::PartitionWallsStandAsTyped());
        EXPECT_TRUE(test::PlanInvariantsHold());
    }

    test::CameraScope camera;
    TRoomForm form;
};

// A room typed 1,994 m wide holds two wardrobes of 996 from wall D with 2 mm to spare; the form shows it
// as 1.99.
TEST_F(RoomFormPlan, ARoomTwoMillimetresWiderThanItsRowStaysSoThroughAnOkWithNothingTyped) {
    Ok([](TRoomFormFelder& f) { f.EditBreite = "1,994"; });
    ASSERT_EQ(Kojen.Koje[1].Raum.WIDTH, 1994);
    Schraenke(2);
    ASSERT_EQ(Kettenfehler(), "");
    TRoomFormFelder gezeigt = form.FormShow();
    EXPECT_EQ(gezeigt.EditBreite, "1.99");
    form.FormClose(false, gezeigt);
    UnveraendertGenommen();
}

// A room of 5004 x 3996 x 2503, corner 1 cut out 1004 x 803 and wall V standing at A 1234, B 2401,
// C 999, D 1305, all typed to the millimetre, with a wardrobe at wall A.
TEST_F(RoomFormPlan, ARoomWithACornerAndAWallHeldToTheMillimetreStaysSoThroughAnOkWithNothingTyped) {
    Ok([this](TRoomFormFelder& f) {
        form.SpeedButtonPClick(2);
        form.SpeedButtonWallClick(true, false);
        f.EditBreite = "5,004";
        f.EditTiefe = "3,996";
        f.EditHoehe = "2,503";
        f.EditE[1] = "1,004";
        f.EditE[2] = "0,803";
        f.EditWand[1][1] = "1,234";
        f.EditWand[1][2] = "2,401";
        f.EditWand[1][3] = "0,999";
        f.EditWand[1][4] = "1,305";
    });
    const TRaum& raum = Kojen.Koje[1].Raum;
    ASSERT_EQ(raum.WIDTH, 5004);
    ASSERT_EQ(raum.HEIGHT, 2503);
    ASSERT_EQ(raum.Ecken[1], (TRaumEcke{.used = true, .width = 1004, .depth = 803, .x = 0, .z = 0}));
    ASSERT_EQ(raum.Trennwaende[1].distanceB, 2401);
    Schraenke(1);
    ASSERT_EQ(Kettenfehler(), "");
    UnveraendertGenommen();
}

}  // namespace
}  // namespace kv
