// The camera: projections of the free and the fixed views, the cursor ray, the switch between them,
// the control table, the memories and the camera the room form leaves.
#include "scene/camera/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene/camera/camera_presets.h"
#include "scene/opengl/gl_layer.h"
#include "scene/room/room_form.h"
#include "scene/room/room_geometry.h"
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

}  // namespace
}  // namespace kv
