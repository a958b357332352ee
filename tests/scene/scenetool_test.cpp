// scenetool on the build's sample plan: the room meshes of its first room, what lies under a pixel and
// the rendered frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/vector.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

int Scenetool(const std::string& arguments, std::string& out) {
    return test::RunCommand(test::WithTimeGuard(std::string(KV_SCENETOOL_PATH) + " " + arguments + " 2>&1"),
                            out);
}

bool Has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
}

TEST(Scenetool, RoomPrintsTheFifteenMeshesAndTheViewLeavesOutItsLetter) {
    std::string out;
    ASSERT_EQ(Scenetool("room " KV_SAMPLE_PLAN, out), 0) << out;
    EXPECT_TRUE(Has(out, "plan slot 1 of 3: room 4500 x 3800 x 2500, view 0")) << out;
    EXPECT_TRUE(Has(out, "wall line 2: (4500, 0, 0) -> (4500, 0, 3800)")) << out;
    EXPECT_TRUE(Has(out, "mesh 1 wall 1: 12 vertices, 3 polygons")) << out;
    EXPECT_TRUE(Has(out, "mesh 9 letter A: 4 vertices, 1 polygons")) << out;
    EXPECT_TRUE(Has(out, "textures decke3.bmp x1")) << out;
    EXPECT_TRUE(Has(out, "partition wall 1: absent")) << out;
    ASSERT_EQ(Scenetool("room " KV_SAMPLE_PLAN " --view 4 --slot 2", out), 0) << out;
    EXPECT_TRUE(Has(out, "plan slot 2 of 3")) << out;
    EXPECT_TRUE(Has(out, "mesh 9 letter A: 0 vertices, 0 polygons")) << out;
    EXPECT_EQ(Scenetool("room " KV_SAMPLE_PLAN " --view 6", out), 2);
}

TEST(Scenetool, PickNamesTheFurnitureBeforeTheFrontCameraAndTheWallAboveIt) {
    std::string out;
    // The first room's Tesk3 run stands along the back wall: the middle of the view meets its shelf unit.
    ASSERT_EQ(Scenetool("pick " KV_SAMPLE_PLAN " --preset rc3 --at 650,400", out), 0) << out;
    EXPECT_TRUE(Has(out, "camera 2250 1600 3790 gier 0 nick 0 free view 0")) << out;
    EXPECT_TRUE(Has(out, "element (1,1,4,0,0) series 1 article \"K800-MR-WS\" polygon")) << out;
    ASSERT_EQ(Scenetool("pick " KV_SAMPLE_PLAN " --camera 2250,1600,1500,90,0 --at 650,313 --pointable", out),
              0)
        << out;
    EXPECT_TRUE(Has(out, "\nwall polygon 1 point 0 1600 1500 distance 2250\n")) << out;
    ASSERT_EQ(Scenetool("pick " KV_SAMPLE_PLAN " --camera 2250,1600,3790,0,90 --at 650,313", out), 0) << out;
    EXPECT_TRUE(Has(out, "\nnothing\n")) << out;
    EXPECT_EQ(Scenetool("pick " KV_SAMPLE_PLAN " --preset rc9 --at 1,1", out), 2);
    EXPECT_EQ(Scenetool("pick " KV_SAMPLE_PLAN " --at 1,1", out), 2) << "a camera is needed";
}

// The point of a pick's answer line ("... point X Y Z distance D").
TVector PickPoint(const std::string& out) {
    TVector p{-1, -1, -1};
    const std::string::size_type at = out.find(" point ");
    if (at != std::string::npos) std::istringstream(out.substr(at + 7)) >> p.x >> p.y >> p.z;
    return p;
}

TEST(Scenetool, ALevelCameraPicksTheMiddleRowLikeTheRowsAroundIt) {
    // An empty room 4000 x 3000; the front camera stands level at (2000, 1600, 2990) and looks along -z,
    // so the middle row of a 626-high view casts level rays.
    test::TempDir dir;
    const std::string rezept = dir.File("leer.txt"), plan = dir.File("leer.tesk3");
    std::ofstream(rezept) << "room 4000 3000 2500\n";
    std::string out;
    ASSERT_EQ(
        test::RunCommand(std::string(KV_PLANTOOL_PATH) + " sample " + rezept + " " + plan + " 2>&1", out), 0)
        << out;
    const auto pick = [&](const std::string& at) {
        EXPECT_EQ(Scenetool("pick " + plan + " --preset rc3 --at " + at, out), 0) << out;
        EXPECT_TRUE(Has(out, "camera 2000 1600 2990 gier 0 nick 0 free view 0\nwall polygon")) << out;
        return PickPoint(out);
    };
    // Column 100 meets the left wall (x = 0) at one depth on rows 312 to 314, the middle row at eye height.
    const TVector oben = pick("100,312"), mitte = pick("100,313"), unten = pick("100,314");
    for (const TVector& p : {oben, mitte, unten}) {
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_NEAR(p.z, oben.z, 0.01f);
    }
    EXPECT_EQ(mitte.y, 1600.0f);
    EXPECT_NEAR(oben.y - 1600.0f, 1600.0f - unten.y, 0.01f);
    // Column 0 turns further left: the same wall, nearer the camera, never a wall behind it.
    const TVector rand = pick("0,313");
    EXPECT_EQ(rand.x, 0.0f);
    EXPECT_EQ(rand.y, 1600.0f);
    EXPECT_GT(rand.z, mitte.z);
    EXPECT_LT(rand.z, 2990.0f);
}

TEST(Scenetool, AGeneralWardrobeIsItsCabinetBodyAndShadowsDraw) {
    // The guest room's Donsa wardrobe on the right wall, seen level from inside the room: the ray meets a
    // polygon of its body's doors, not one of the six faces of the stand-in box of its sizes.
    std::string out;
    ASSERT_EQ(Scenetool("pick " KV_SAMPLE_PLAN " --slot 2 --camera 4300,1000,1400,270,0 --at 650,313", out),
              0)
        << out;
    const std::string kopf = "element (2,2,1,0,0) series 37 article \"D100-2T-WS\" polygon ";
    const std::string::size_type at = out.find(kopf);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_GT(std::stoi(out.substr(at + kopf.size())), 6) << out;

    // The same frame with and without shadows: the stencil shadow darkens the shelves and sides.
    test::TempDir dir;
    std::string bilder[2];
    for (const int schatten : {0, 1}) {
        const std::string png = dir.File("schatten" + std::to_string(schatten) + ".png");
        ASSERT_EQ(Scenetool("render " KV_SAMPLE_PLAN " --preset rc3 --size 320,154 --shadows " +
                                std::to_string(schatten) + " --png " + png,
                            out),
                  0)
            << out;
        bilder[schatten] = test::ReadFileText(png);
    }
    EXPECT_FALSE(bilder[0].empty());
    EXPECT_NE(bilder[0], bilder[1]) << "the shadow drew nothing";
}

TEST(Scenetool, RenderWritesTheFrameOfTheViewAsAPicture) {
    test::TempDir dir;
    const std::string png = dir.File("room.png");
    std::string out;
    ASSERT_EQ(
        Scenetool("render " KV_SAMPLE_PLAN " --preset rc3 --size 320,154 --shadows 1 --mark 1,1 --png " + png,
                  out),
        0)
        << out;
    EXPECT_TRUE(Has(out, "camera 2250 1600 3790 gier 0 nick 0\nwrote " + png + " (320 x 154)")) << out;
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    EXPECT_EQ(Scenetool("render " KV_SAMPLE_PLAN " --preset rc3", out), 2) << "a picture file is needed";
    EXPECT_EQ(Scenetool("render " KV_SAMPLE_PLAN " --png x.png --shadows 2", out), 2);
}

}  // namespace
}  // namespace kv
