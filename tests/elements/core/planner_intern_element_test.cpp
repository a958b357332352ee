// The inner walls as chain elements: their box and plan rectangle from their own slot's room, the
// sizes a catalogue row cannot hold, the unknown object, and what they never are (stored, listed,
// picked).
#include "elements/core/planner_intern_element.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "base/tfile.h"
#include "elements/core/article_list.h"
#include "elements/core/elements_hooks.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"
#include "support/plan_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

// Builds inner walls from room shapes and checks what reaches the mesh hooks. The fixture
// publishes rooms through the plan scope, a wall's BuildMeshes reads its slot's room, and the
// catalogue row it makes up is then found in the last recorded element mesh call, while the plan
// rectangle arrives in wall2D. The log scope counts the two messages below, which tell a clamped
// size from an unknown object.
constexpr std::string_view kUnknown = "UPlannerIntern.TPlannerInternElement.BuildMeshes: Unbekanntes Object";
constexpr std::string_view kTooLarge =
    "UPlannerIntern.TPlannerInternElement.BuildMeshes: Wand passt nicht in die Masse eines Artikels";

class PlannerInternTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the rectangle hook is installed while
    // the hooks scope is already alive. The hook captures this and so may be called only during
    // the fixture's lifetime.
    PlannerInternTest() {
        ElementsHooks().Mesh2DWand = [this](TMesh2D&, std::int32_t breite, std::int32_t tiefe) {
            wall2D = {breite, tiefe};
        };
    }
    // The room of slot 1 (the current one) with both inner walls.
    void Room(test::RoomShape shape) { plan.Room(1, shape); }
    const ElementMeshCall& Built() const { return ElementsHooks().lastElementMesh; }

    test::HooksScope hooks;
    test::PlanScope plan;
    test::LogFileScope log;
    // Starts at -1 so that a hook that was not called differs from one called with size 0.
    std::pair<std::int32_t, std::int32_t> wall2D{-1, -1};
};

TEST_F(PlannerInternTest, AWallIsTheRoomLessItsDistancesAsOneTexturedBoxAndItsRectangle) {
    test::RoomShape shape{.height = 2500, .width = 4000, .depth = 3000};
    // Distances B and D reduce the width, A and C the depth: 4000 - 2500 - 1000 = 500 wide and
    // 3000 - 500 - 1000 = 1500 deep. The height is the room's own, 2500.
    shape.innerWalls = {
        {.nummer = 2, .distanceA = 500, .distanceB = 2500, .distanceC = 1000, .distanceD = 1000}};
    Room(shape);
    Kojen.Koje[1].Raum.WandTextur = 7;

    TPlannerInternElement wall(TPIOWand2, test::Ref(1, 1, 1));
    wall.BuildMeshes();
    ASSERT_EQ(Built().count, 1);
    const TDataElementArrayEntry& row = Built().row;
    EXPECT_EQ(row.Modellreihe(), TMRPlannerIntern);
    EXPECT_EQ(row.Artikelname(), 31);
    EXPECT_EQ(row.Breite(), 500);
    EXPECT_EQ(row.Tiefe(), 1500);
    EXPECT_EQ(row.Hoehe(), 2500);
    EXPECT_EQ(row.Textur(), 7);
    EXPECT_EQ(Built().args.zub, nullptr);
    EXPECT_EQ(wall2D, (std::pair<std::int32_t, std::int32_t>{500, 1500}));
    EXPECT_EQ(log.Lines(kTooLarge), 0);

    // The wall's corner lies at x = distanceD and z = distanceA. A wall the room lacks, or an
    // object number that is no inner wall, gives 0.
    const T3DObject at = GetPosition(TPIOWand2, 1);
    EXPECT_EQ(at.Coord.x, 1000.0F);
    EXPECT_EQ(at.Coord.z, 500.0F);
    EXPECT_EQ(GetPosition(TPIOWand1, 1).Coord.x, 0.0F) << "no first wall in this room";
    EXPECT_EQ(GetPosition(3, 1).Coord.x, 0.0F);
}

// An Open and the room form build every room with one slot shown: a wall of room 2 is made from room 2.
TEST_F(PlannerInternTest, AWallIsMadeFromTheRoomOfItsOwnSlotWhicheverSlotIsShown) {
    test::RoomShape eins{.height = 2500, .width = 4000, .depth = 3000};
    eins.innerWalls = {
        {.nummer = 1, .distanceA = 500, .distanceB = 1000, .distanceC = 1000, .distanceD = 1000}};
    test::RoomShape zwei{.height = 2400, .width = 6000, .depth = 5000};
    zwei.innerWalls = {
        {.nummer = 1, .distanceA = 700, .distanceB = 2000, .distanceC = 4000, .distanceD = 1500}};
    plan.Room(1, eins);
    plan.Room(2, zwei);
    Kojen.Koje[1].Raum.WandTextur = 3;
    Kojen.Koje[2].Raum.WandTextur = 8;
    Kojen.Anzahl = 2;
    // Slot 1 stays the current one while the wall refers to slot 2. Reading the current room would
    // give 4000 - 1000 - 1000 = 2000 wide; room 2 gives 6000 - 2000 - 1500 = 2500 wide and 5000 -
    // 700 - 4000 = 300 deep.
    Kojen.Aktuell = 1;

    TPlannerInternElement wall(TPIOWand1, test::Ref(2, 4, 1));
    wall.BuildMeshes();
    const TDataElementArrayEntry& row = Built().row;
    EXPECT_EQ(row.Breite(), 2500);
    EXPECT_EQ(row.Tiefe(), 300);
    EXPECT_EQ(row.Hoehe(), 2400);
    EXPECT_EQ(row.Textur(), 8);
    EXPECT_EQ(wall2D, (std::pair<std::int32_t, std::int32_t>{2500, 300}));
    EXPECT_EQ(GetPosition(TPIOWand1, 2).Coord.x, 1500.0F);
    EXPECT_EQ(GetPosition(TPIOWand1, 2).Coord.z, 700.0F);
    EXPECT_EQ(GetPosition(TPIOWand1, 1).Coord.x, 1000.0F);
}

TEST_F(PlannerInternTest, SizesARowCannotHoldAreClampedWithOneLogLine) {
    struct Case {
        std::int32_t width, distanceB, expectedBreite;
    };
    // A width of 40000 exceeds the 16-bit maximum 32767 and is cut to it; 4000 - 4500 = -500 is
    // raised to 0.
    for (const Case& c : {Case{40000, 0, 32767}, Case{4000, 4500, 0}}) {
        test::RoomShape shape{.height = 2500, .width = c.width, .depth = 3000};
        shape.innerWalls = {{.nummer = 1, .distanceB = c.distanceB}};
        Room(shape);
        // The log keeps the lines of the earlier case, so the test compares with the count taken
        // just before the build.
        const long before = log.Lines(kTooLarge);
        TPlannerInternElement wall(TPIOWand1, test::Ref(1, 1, 1));
        wall.BuildMeshes();
        EXPECT_EQ(Built().row.Breite(), c.expectedBreite) << c.width;
        EXPECT_EQ(log.Lines(kTooLarge), before + 1) << c.width;
    }
}

TEST_F(PlannerInternTest, AnUnknownObjectLogsAndBuildsNothing) {
    Room({});
    TPlannerInternElement other(3, test::Ref(1, 1, 1));
    other.BuildMeshes();
    EXPECT_EQ(log.Lines(kUnknown), 1);
    EXPECT_EQ(Built().count, 0);
    // The element still has a mesh object, so callers may read it; it merely holds no polygons.
    EXPECT_EQ(other.ElementMesh->polygonCount, 0);
}

TEST_F(PlannerInternTest, AWallIsNeitherStoredNorListedNorPickable) {
    TPlannerInternElement wall(TPIOWand1, test::Ref(1, 1, 1));
    EXPECT_EQ(wall.Modellreihe, TMRPlannerIntern);
    EXPECT_FALSE(wall.listed());
    EXPECT_FALSE(wall.Pointable());
    TArticleList list;
    ArticleListClear(list);
    wall.FillArticleList(list, {}, false, 1);
    EXPECT_EQ(list.count, 0);
    const test::RamDriveScope drive;
    // Saving writes no bytes and loading from an empty file succeeds, so the pair must stay
    // matched: a byte written by one alone would shift whatever follows in the stream.
    EXPECT_TRUE(test::RamWritten([&](TFile& f) { return wall.save(f); }).empty());
    EXPECT_TRUE(test::RamRead({}, [&](TFile& f) { return wall.load(f); }));
}

}  // namespace
}  // namespace kv
