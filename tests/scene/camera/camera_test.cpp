// The camera: projections of the free and the fixed views, the cursor ray, the switch between them,
// the control table, the memories and the camera the room form leaves.
#include "scene/camera/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scene/camera/camera_presets.h"
#include "scene/opengl/gl_layer.h"
#include "scene/room/room_form.h"
#include "scene/room/room_geometry.h"
#include "support/camera_room.h"
#include "support/camera_scope.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

class Camera : public test::PlacingTest {
protected:
    Camera() {
        plan.Room(1, {.height = 2500, .width = 4000, .depth = 3000});
        ViewLayout[1] = {0, 120, 1300, 626};
    }
    test::CameraScope camera;
};

TVector Unit(TVector v) {
    VectorNormalizeSelf(v);
    return v;
}

void ExpectNear(const TVector& a, const TVector& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(Camera, TheFreeMainViewIsWideAndNearTheFixedViewsNarrowAndFar) {
    CameraRestoreFree();
    CameraSetup(1);
    EXPECT_FLOAT_EQ(CameraFov, 60.0f);
    EXPECT_FLOAT_EQ(CameraHFov, 124.62f);
    EXPECT_EQ(FrustumNear, 50.0f);
    EXPECT_EQ(FrustumFar, 20000.0f);
    EXPECT_EQ(ViewHalfWidth, 650);
    EXPECT_EQ(ViewHalfHeight, 313);
    EXPECT_FLOAT_EQ(GLState.FrustumRight, 50.0f * std::tan(62.31f / 180.0f * 3.14159265f));
    EXPECT_FLOAT_EQ(GLState.FrustumTop, GLState.FrustumRight / 2.077f);
    EXPECT_EQ(GLState.FrustumLeft, -GLState.FrustumRight);
    EXPECT_EQ(GLState.Viewport[1], 120);

    CameraSetViewType(3);
    CameraSetup(1);
    EXPECT_FLOAT_EQ(CameraFov, 4.5f);
    EXPECT_NEAR(CameraHFov, 9.35f, 0.005f);
    EXPECT_EQ(FrustumNear, 10000.0f);
    EXPECT_EQ(FrustumFar, 200000.0f);
    // From the -x side, 60 m out, facing the centre.
    EXPECT_EQ(CameraPose.Coord.x, 2000.0f - 60000.0f);
    EXPECT_EQ(CameraPose.Coord.z, 1500.0f);

    // A gallery place takes its own aspect and the free projection.
    ViewLayout[3] = {10, 10, 200, 100};
    CameraSetup(3);
    EXPECT_FLOAT_EQ(CameraHFov, 120.0f);
    EXPECT_EQ(FrustumNear, 50.0f);
    EXPECT_THROW(CameraSetup(4), ERangeError);
}

TEST_F(Camera, TheRayThroughTheMiddleOfTheMainViewIsTheViewDirection) {
    CameraRestoreFree();
    CameraPose.gier = 30.0f;
    CameraPose.nick = -20.0f;
    CameraSetup(1);
    CameraUpdateVectors();
    const float g = 30.0f / 180.0f * 3.14159265f, p = -20.0f / 180.0f * 3.14159265f;
    ExpectNear(Unit(CursorRay), TVector{-std::sin(g) * std::cos(p), std::sin(p), -std::cos(g) * std::cos(p)});
    ExpectNear(CameraHorizontalDir, TVector{-std::sin(g), 0.0f, -std::cos(g)});
    // The right edge of the view lies half the horizontal field to the right.
    CameraPose.nick = 0.0f;
    EXPECT_NEAR(std::acos(VectorDot(Unit(CameraMainViewRay(650, 313)), Unit(CameraMainViewRay(1300, 313)))),
                124.62f / 2.0f / 180.0f * 3.14159265f, 1e-4f);
}

TEST_F(Camera, ThePlanViewLooksStraightDownFrom80000AboveTheCentre) {
    CameraRestoreFree();
    EXPECT_EQ(CameraPresetApply(TCameraControl::rc2D), false);
    CameraSetup(1);
    CameraUpdateVectors();
    EXPECT_EQ(CameraPose.Coord, (TVector{2000.0f, 80000.0f, 1500.0f}));
    EXPECT_EQ(CameraPose.nick, -90.0f);
    ExpectNear(Unit(CursorRay), TVector{0.0f, -1.0f, 0.0f});
    EXPECT_NEAR(CameraHFov, 9.35f, 0.005f);
}

TEST_F(Camera, SwitchingKeepsTheFirstFreePoseAndRestoringTakesItBack) {
    CameraRestoreFree();
    const T3DObject free{{100, 1600, 200}, 0, 45, 0};
    CameraPose = free;
    CameraSetViewType(1);
    CameraPose.Coord.y = 80000.0f;
    CameraSetViewType(2);
    EXPECT_EQ(CameraFreePose, free);
    EXPECT_EQ(CameraViewType, 2);
    EXPECT_FALSE(CameraFree);
    CameraRestoreFree();
    EXPECT_EQ(CameraPose, free);
    EXPECT_TRUE(CameraFree);
    EXPECT_EQ(CameraViewType, 0);
    // In the free camera nothing but the (already 0) view type changes.
    CameraPose.gier = 90.0f;
    CameraRestoreFree();
    EXPECT_EQ(CameraPose.gier, 90.0f);
    EXPECT_THROW(CameraSetViewType(6), ERangeError);
}

TEST_F(Camera, PositionButtonsPlaceTheFreeCameraFacingTheCentreAndSwitchFixedViews) {
    CameraRestoreFree();
    CameraPose.Coord.y = 1600.0f;
    struct Case {
        TCameraControl control;
        float x, z, gier;
    };
    for (const Case& c : {Case{TCameraControl::rc1, 10, 1500, 270}, Case{TCameraControl::rc3, 2000, 2990, 0},
                          Case{TCameraControl::rc5, 3990, 1500, 90}, Case{TCameraControl::rc7, 2000, 10, 180},
                          Case{TCameraControl::rc4, 3990, 2990, -1}, Case{TCameraControl::rc8, 10, 10, -1}}) {
        EXPECT_EQ(CameraPresetApply(c.control), std::nullopt);
        EXPECT_EQ(CameraPose.Coord.x, c.x);
        EXPECT_EQ(CameraPose.Coord.z, c.z);
        EXPECT_EQ(CameraPose.Coord.y, 1600.0f);
        if (c.gier >= 0) EXPECT_NEAR(CameraPose.gier, c.gier, 1e-3f) << c.x << "," << c.z;
        // Whatever the yaw, the camera looks at the room's centre.
        float s = 0, co = 1;
        SinCosSingle(CameraPose.gier / 180.0f * 3.14159265f, s, co);
        const TVector toCentre = Unit(TVector{2000.0f - c.x, 0.0f, 1500.0f - c.z});
        ExpectNear(TVector{-s, 0.0f, -co}, toCentre);
    }
    // In a fixed view the odd buttons switch the wall view, the corners still move the camera.
    CameraPresetApply(TCameraControl::rc_2dside);
    EXPECT_EQ(CameraViewType, 2);
    EXPECT_EQ(CameraPose.Coord.y, 2000.0f);
    CameraPresetApply(TCameraControl::rc1);
    EXPECT_EQ(CameraViewType, 3);
    CameraPresetApply(TCameraControl::rc2);
    EXPECT_EQ(CameraViewType, 3);
    EXPECT_EQ(CameraPose.Coord.x, 10.0f);
    EXPECT_EQ(CameraPose.Coord.z, 2990.0f);
    EXPECT_EQ(CameraPresetApply(TCameraControl::r_250), true);
    EXPECT_TRUE(CameraFree);
    EXPECT_EQ(CameraPose.Coord.y, 3500.0f);
    EXPECT_EQ(CameraPose.nick, -30.0f);
}

TEST(CameraControlByName, EveryControlByItsComponentName) {
    for (const CameraControlName& row : CameraControlNames())
        EXPECT_EQ(CameraControlByName(row.name), row.control);
    EXPECT_EQ(CameraControlNames().size(), 12u);
    EXPECT_EQ(CameraControlByName("rc9"), std::nullopt);
}

TEST_F(Camera, AMemoryKeepsTheViewItShowedLast) {
    const T3DObject first{{1, 2, 3}, 0, 10, 0};
    CameraPose = first;
    KameraSlotSelect(1);
    EXPECT_EQ(KameraAktiv, 1);
    EXPECT_FALSE(KameraSlots[1].IsSet) << "no memory was active";
    const T3DObject second{{4, 5, 6}, 0, 20, 0};
    CameraPose = second;
    KameraSlotSelect(2);
    EXPECT_EQ(KameraSlots[1].Pose, second);
    EXPECT_TRUE(KameraSlots[1].IsSet);
    EXPECT_EQ(CameraPose, second) << "memory 2 is empty";
    CameraPose = first;
    KameraSlotSelect(1);
    EXPECT_EQ(CameraPose, second);
    EXPECT_EQ(KameraSlots[2].Pose, first);
    EXPECT_THROW(KameraSlotSelect(0), ERangeError);
}

TEST_F(Camera, TheRoomFormLeavesTheFreeCameraAtTheFrontWallInEveryMemory) {
    MainwinHasKeyboard = false;
    std::int32_t buttons = 0;
    PlanningHooks().UpdateKojenButtons = [&](std::int32_t n) { buttons = n; };
    RoomFormCloseCamera();
    EXPECT_TRUE(MainwinHasKeyboard);
    EXPECT_TRUE(CameraFree);
    EXPECT_EQ(CameraViewType, 0);
    EXPECT_EQ(CameraPose.Coord, (TVector{2000.0f, 1600.0f, 2990.0f}));
    EXPECT_EQ(CameraPose.gier, 0.0f);
    EXPECT_EQ(CameraPose.nick, 0.0f);
    EXPECT_EQ(KameraAktiv, 1);
    for (long n = 1; n <= 3; ++n) {
        EXPECT_TRUE(KameraSlots[n].IsSet) << n;
        EXPECT_EQ(KameraSlots[n].Pose, CameraPose) << n;
    }
    EXPECT_EQ(buttons, 1);
}

// The ceiling over a floor point of a room whose slopes come down toward walls A (z = 0) and C (z = depth),
// worked out from their knees and lengths: the slope rises from its knee at the wall to the room's height
// at its length into the room.
float DeckeAC(const TRaum& r, float z) {
    float decke = static_cast<float>(r.HEIGHT);
    const auto schraege = [&](const TDachschraege& s, float abstand) {
        if (!s.used) return;
        const float rise = static_cast<float>(r.HEIGHT - s.kneeHeight) / static_cast<float>(s.slopeLength);
        decke = std::min(decke, static_cast<float>(s.kneeHeight) + rise * abstand);
    };
    schraege(r.Dachschraegen[1], z);
    schraege(r.Dachschraegen[3], static_cast<float>(r.DEPTH) - z);
    return decke;
}

constexpr TCameraControl kPositionen[] = {TCameraControl::rc1, TCameraControl::rc2, TCameraControl::rc3,
                                          TCameraControl::rc4, TCameraControl::rc5, TCameraControl::rc6,
                                          TCameraControl::rc7, TCameraControl::rc8};

// At "1,60m" in a 4,50 x 4,00 x 2,50 attic room each position button puts the eye below the ceiling: at
// the button's own place where the ceiling leaves it 100 mm there, else at the nearest place on the line
// from there toward the centre that does, facing the centre at the height chosen.
TEST_F(Camera, AtEyeHeightEveryPositionStandsBelowTheSlopedCeilings) {
    const struct {
        const char* name;
        TDachschraege a, c;
    } rooms[] = {
        {"A and C, knee 1,00", {true, 1000, 1200}, {true, 1000, 1200}},
        {"C, knee 1,00", {}, {true, 1000, 1200}},
        {"C, knee 1,50", {}, {true, 1500, 1200}},
        {"C, knee 1,70", {}, {true, 1700, 1200}},
    };
    for (const auto& room : rooms)
        for (const TCameraControl button : kPositionen) {
            SCOPED_TRACE(testing::Message() << room.name << ", rc" << static_cast<int>(button) + 1);
            plan.Room(1, {.height = 2500, .width = 4500, .depth = 4000});
            CameraPresetApply(TCameraControl::r_160);
            CameraPresetApply(button);
            const T3DObject eben = CameraPose;  // the place without slopes
            TRaum& r = Kojen.Koje[1].Raum;
            r.Dachschraegen[1] = room.a;
            r.Dachschraegen[3] = room.c;
            CameraPresetApply(TCameraControl::r_160);
            CameraPresetApply(button);

            const TVector& p = CameraPose.Coord;
            EXPECT_EQ(p.y, 1600.0f);
            EXPECT_EQ(CameraPose.gier, eben.gier) << "facing the centre";
            EXPECT_TRUE(CameraOnRoomFloor(p.x, p.z, r));
            EXPECT_LT(p.y, DeckeAC(r, p.z));
            if (DeckeAC(r, eben.Coord.z) >= 1700.0f) {
                EXPECT_EQ(p, eben.Coord) << "the button's own place";
                continue;
            }
            // On the line from the button's place to the centre, no nearer to the place than the ceiling
            // allows.
            const float t = (p.z - eben.Coord.z) / (2000.0f - eben.Coord.z);
            EXPECT_GT(t, 0.0f);
            EXPECT_LT(t, 1.0f);
            EXPECT_NEAR(p.x, eben.Coord.x + t * (2250.0f - eben.Coord.x), 0.01f);
            EXPECT_NEAR(DeckeAC(r, p.z), 1700.0f, 0.5f);
        }
    // Under the slope of A and C the room form leaves the camera facing wall A below the ceiling.
    RoomFormCloseCamera();
    EXPECT_EQ(CameraPose.Coord.y, 1600.0f);
    EXPECT_LT(CameraPose.Coord.y, DeckeAC(Kojen.Koje[1].Raum, CameraPose.Coord.z));
}

// A ceiling lower than the eye along the whole line: the camera stands at the room's centre with its eye
// just below the ceiling there. "3,50m" looks down from above the ceiling and keeps its places.
TEST_F(Camera, UnderACeilingLowerThanTheEyeTheCameraStandsAtTheCentreBelowIt) {
    plan.Room(1, {.height = 2500, .width = 4500, .depth = 4000});
    TRaum& r = Kojen.Koje[1].Raum;
    r.Dachschraegen[1] = {.used = true, .kneeHeight = 0, .slopeLength = 4000};
    r.Dachschraegen[3] = {.used = true, .kneeHeight = 0, .slopeLength = 4000};
    ASSERT_LT(DeckeAC(r, 2000.0f), 1600.0f);
    CameraPresetApply(TCameraControl::r_160);
    CameraPresetApply(TCameraControl::rc7);
    EXPECT_EQ(CameraPose.Coord.x, 2250.0f);
    EXPECT_EQ(CameraPose.Coord.z, 2000.0f);
    EXPECT_LT(CameraPose.Coord.y, DeckeAC(r, 2000.0f));
    EXPECT_GE(CameraPose.Coord.y, DeckeAC(r, 2000.0f) - 100.0f);

    CameraPresetApply(TCameraControl::r_250);
    CameraPresetApply(TCameraControl::rc7);
    EXPECT_EQ(CameraPose.Coord, (TVector{2250.0f, 3500.0f, 10.0f}));
    // Back at eye height the camera steps in from there toward the centre.
    CameraPresetApply(TCameraControl::r_160);
    EXPECT_EQ(CameraPose.Coord.x, 2250.0f);
    EXPECT_LT(CameraPose.Coord.y, DeckeAC(r, CameraPose.Coord.z));
}

// A position whose place lies in a used corner cut-out, or so near its faces that the view would start in
// them, steps toward the centre to 10 mm clear of the cut-out.
TEST_F(Camera, APositionInACornerCutOutStepsOutOfIt) {
    plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
    TRaum& r = Kojen.Koje[1].Raum;
    r.Ecken[1] = {.used = true, .width = 2000, .depth = 1500, .x = 0, .z = 0};
    CameraPresetApply(TCameraControl::r_160);
    for (const TCameraControl button : kPositionen) {
        SCOPED_TRACE(static_cast<int>(button) + 1);
        CameraPresetApply(button);
        const TVector& p = CameraPose.Coord;
        EXPECT_TRUE(CameraOnRoomFloor(p.x, p.z, r));
        EXPECT_TRUE(p.x >= 2010.0f - 0.01f || p.z >= 1510.0f - 0.01f) << p.x << " / " << p.z;
    }
    // The corner at the cut-out: on the diagonal toward the centre, just beyond the cut-out's face.
    CameraPresetApply(TCameraControl::rc8);
    EXPECT_NEAR(CameraPose.Coord.z, 1510.0f, 0.01f);
    EXPECT_NEAR(CameraPose.Coord.x, 10.0f + (1510.0f - 10.0f) / (2000.0f - 10.0f) * (2500.0f - 10.0f), 0.05f);
}

// The two eye heights: the button, the eye's height and pitch it sets.
struct Augenhoehe {
    TCameraControl button;
    float y, nick;
};
constexpr Augenhoehe kAugenhoehen[] = {{TCameraControl::r_160, 1600.0f, 0.0f},
                                       {TCameraControl::r_250, 3500.0f, -30.0f}};

// The pose a click on `button` at that eye height gives in the current room.
T3DObject PoseNach(const Augenhoehe& auge, TCameraControl button) {
    CameraPresetApply(auge.button);
    CameraPresetApply(button);
    return CameraPose;
}

// Under a flat ceiling the camera moves only where the view would be cut. In a 5,00 x 4,00 room each
// button puts it at its own place, facing the centre, at the eye height and pitch chosen; a room only a
// little higher than the eye (1,68 m at "1,60m", 3,55 m at "3,50m") gives every pose as one of ordinary
// height does, for the near plane still lies below its ceiling. Where the near plane would reach the
// ceiling, the eye comes down below it, never below the floor.
TEST_F(Camera, UnderAFlatCeilingOnlyACutViewMovesTheCamera) {
    const struct {
        TCameraControl button;
        float x, z;
    } plaetze[] = {
        {TCameraControl::rc1, 10, 2000},   {TCameraControl::rc2, 10, 3990},
        {TCameraControl::rc3, 2500, 3990}, {TCameraControl::rc4, 4990, 3990},
        {TCameraControl::rc5, 4990, 2000}, {TCameraControl::rc6, 4990, 10},
        {TCameraControl::rc7, 2500, 10},   {TCameraControl::rc8, 10, 10},
    };
    const struct {
        std::int32_t height;
        std::size_t auge;  // into kAugenhoehen
        bool geschnitten;  // the near plane would reach the ceiling at the button's place
    } raeume[] = {{1680, 0, false}, {3550, 1, false}, {1640, 0, true}, {3510, 1, true}};
    for (const auto& raum : raeume)
        for (const auto& platz : plaetze) {
            const Augenhoehe& auge = kAugenhoehen[raum.auge];
            SCOPED_TRACE(testing::Message() << raum.height << ", rc" << static_cast<int>(platz.button) + 1);
            plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
            const T3DObject gewoehnlich = PoseNach(auge, platz.button);
            EXPECT_EQ(gewoehnlich.Coord, (TVector{platz.x, auge.y, platz.z}));
            EXPECT_EQ(gewoehnlich.nick, auge.nick);

            plan.Room(1, {.height = raum.height, .width = 5000, .depth = 4000});
            const T3DObject pose = PoseNach(auge, platz.button);
            if (!raum.geschnitten) {
                EXPECT_EQ(pose, gewoehnlich);
                continue;
            }
            EXPECT_GT(pose.Coord.y, 0.0f);
            EXPECT_LE(pose.Coord.y + test::NearPlaneReach(), static_cast<float>(raum.height) + 0.01f);
        }
}

// A slope whose knee lies at or above the room's height never comes below the flat ceiling: within its
// length its plane lies above it, beyond the flat ceiling holds, as the room draws it. Knee 2,60 and length
// 0,30 in a room lowered to 2,50, and knee 3,00 and length 0,30 in a 2,50 room: every position at "1,60m"
// and the room form's OK leave the camera where it stands without the slope, its eye above the floor and
// below the ceiling.
TEST_F(Camera, ASlopeWithItsKneeAboveTheRoomLeavesEveryPlaceAsWithoutIt) {
    const test::SlopedCeiling schraegen[] = {{.wall = 1, .kneeHeight = 2600, .slopeLength = 300},
                                             {.wall = 4, .kneeHeight = 3000, .slopeLength = 300}};
    for (const test::SlopedCeiling& schraege : schraegen) {
        SCOPED_TRACE(testing::Message() << "wall " << schraege.wall << ", knee " << schraege.kneeHeight);
        for (const TCameraControl button : kPositionen) {
            SCOPED_TRACE(static_cast<int>(button) + 1);
            plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
            const T3DObject ohne = PoseNach(kAugenhoehen[0], button);
            plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000, .slopedCeilings = {schraege}});
            const T3DObject pose = PoseNach(kAugenhoehen[0], button);
            EXPECT_EQ(pose, ohne);
            EXPECT_GT(pose.Coord.y, 0.0f);
            EXPECT_LT(pose.Coord.y, 2500.0f);
        }
        RoomFormCloseCamera();
        EXPECT_EQ(CameraPose.Coord, (TVector{2500.0f, 1600.0f, 3990.0f}));
    }
}

// A corner cut-out over the room's centre (preset 5 with E1 3,00 and E2 2,50 in 5,00 x 4,00: x 0..3,00,
// z 1,50..4,00) and a partition wall across the middle (V: A 0, B 2,45, C 0, D 2,45; H: A 1,95, B 0,
// C 1,95, D 0). At both eye heights every position stands on the floor at least 10 mm clear of the
// cut-out and of the wall's body, with the eye, pitch and direction its button gives; a button whose own
// place is that clear keeps it. The room form's OK leaves the camera clear too.
TEST_F(Camera, EveryPositionStandsClearOfACutOutOrAPartitionWallOverTheCentre) {
    const struct {
        const char* name;
        test::RoomShape shape;
        TRaumEcke ecke4;
    } raeume[] = {
        {"cut-out", {}, {.used = true, .width = 3000, .depth = 2500, .x = 0, .z = 1500}},
        {"V", {.innerWalls = {{.nummer = 1, .distanceB = 2450, .distanceD = 2450}}}, {}},
        {"H", {.innerWalls = {{.nummer = 2, .distanceA = 1950, .distanceC = 1950}}}, {}},
    };
    const auto raumAufbauen = [&](const auto& raum) { plan.Room(1, raum.shape).Ecken[4] = raum.ecke4; };
    for (const auto& raum : raeume) {
        for (const Augenhoehe& auge : kAugenhoehen)
            for (const TCameraControl button : kPositionen) {
                SCOPED_TRACE(testing::Message()
                             << raum.name << ", " << auge.y << ", rc" << static_cast<int>(button) + 1);
                plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
                const T3DObject frei = PoseNach(auge, button);
                raumAufbauen(raum);
                const TRaum& r = Kojen.Koje[1].Raum;
                const T3DObject pose = PoseNach(auge, button);
                EXPECT_TRUE(CameraOnRoomFloor(pose.Coord.x, pose.Coord.z, r));
                EXPECT_GE(test::BlockClearance(r, pose.Coord.x, pose.Coord.z), 10.0f - 0.01f)
                    << pose.Coord.x << " / " << pose.Coord.z;
                EXPECT_EQ(pose.Coord.y, auge.y);
                EXPECT_EQ(pose.nick, auge.nick);
                EXPECT_EQ(pose.gier, frei.gier);
                if (test::BlockClearance(r, frei.Coord.x, frei.Coord.z) >= 10.0f) EXPECT_EQ(pose, frei);
            }
        SCOPED_TRACE(raum.name);
        raumAufbauen(raum);
        RoomFormCloseCamera();
        EXPECT_GE(test::BlockClearance(Kojen.Koje[1].Raum, CameraPose.Coord.x, CameraPose.Coord.z),
                  10.0f - 0.01f);
        EXPECT_EQ(CameraPose.Coord.y, 1600.0f);
    }
    // As near the button's place as that lets it: 10 mm beyond the face nearest to it.
    raumAufbauen(raeume[0]);
    EXPECT_EQ(PoseNach(kAugenhoehen[0], TCameraControl::rc1).Coord, (TVector{10.0f, 1600.0f, 1490.0f}));
    EXPECT_EQ(PoseNach(kAugenhoehen[0], TCameraControl::rc3).Coord, (TVector{3010.0f, 1600.0f, 3990.0f}));
    raumAufbauen(raeume[1]);
    const TVector c = PoseNach(kAugenhoehen[0], TCameraControl::rc3).Coord;
    EXPECT_EQ(std::abs(c.x - 2500.0f), 60.0f);
    EXPECT_EQ(c.z, 3990.0f);

    // A room too low for the eye anywhere (1,62 m at "1,60m"): the eye comes down, still clear of the
    // cut-out.
    plan.Room(1, {.height = 1620}).Ecken[4] = raeume[0].ecke4;
    for (const TCameraControl button : kPositionen) {
        SCOPED_TRACE(testing::Message() << "1,62 m, rc" << static_cast<int>(button) + 1);
        const TVector p = PoseNach(kAugenhoehen[0], button).Coord;
        EXPECT_GE(test::BlockClearance(Kojen.Koje[1].Raum, p.x, p.z), 10.0f - 0.01f) << p.x << " / " << p.z;
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LE(p.y + test::NearPlaneReach(), 1620.0f + 0.01f);
    }
}

}  // namespace
}  // namespace kv
