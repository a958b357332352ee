// The room record: wall heights, the wall-object block, picture names, and the room block of every
// version it is read in.
#include "storage/room_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "support/block_roundtrip.h"
#include "support/block_writer.h"
#include "support/hooks_scope.h"
#include "support/log_file.h"
#include "support/plan_fixture.h"
#include "support/plan_invariants.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::BlockWriter;
using test::Bytes;

constexpr const char* kWandBild = "Wand.bmp";
constexpr const char* kBodenBild = "Parkett_eiche.bmp";

// A room with every kind of field set: two corners, one partition wall, wall objects in slots 1, 3 and
// 20 around free ones, two sloped ceilings, wall lines and a light.
TRaum SampleRoom() {
    // The values differ from field to field, so a field read into its neighbour's place shows up
    // when rooms are compared.
    TRaum r;
    r.HEIGHT = 2450;
    r.WIDTH = 5200;
    r.DEPTH = 3900;
    r.SCHEMA = 3;
    r.Ecken[1] = {true, 600, 400, 0, 0};
    r.Ecken[3] = {false, 100, 200, 300, 400};
    // The element reference is set on purpose: it is not part of the room block, so a room read
    // back differs from this one here until the expectation empties it.
    r.Trennwaende[2] = {true, 1000, 2000, 1500, 900, TElement{1, 5, 1, 0, 0}};
    r.Dinge[1] = {TTOFenster, 1, 1200, 100, 1300, 800, 900, 5, 0};
    r.Dinge[3] = {TTOTuer, 4, 900, 80, 2050, 150, 0, 0, 3};
    r.Dinge[20] = {TTOHeizung, 2, 1000, 120, 600, 2400, 150, 0, 0};
    // Slot 7 is written out as a free slot and equals the slots left untouched, provided their
    // defaults are zero as well.
    r.Dinge[7] = {TTONotSet, 0, 0, 0, 0, 0, 0, 0, 0};
    // The room holds texture ids, not names, so the ids come from the hook with the arguments 0,
    // 1, 0 that RaumLoad also passes. The hooks must therefore be in place before this function
    // runs.
    r.WandTextur = StorageHooks().TextureIdByName(kRaumWandBildOrdner, kWandBild, 0, 1, 0);
    r.BodenTextur = StorageHooks().TextureIdByName(kRaumBodenBildOrdner, kBodenBild, 0, 1, 0);
    for (int n = 1; n <= 4; ++n)
        r.WandLinien[n] = {MakeVector(float(n), 0.0f, 0.5f), MakeVector(5200.0f, 0.0f, float(-n))};
    // Slope 2 is present and slope 4 is not, though both carry a knee height below 2450; the wall
    // height test relies on this pair.
    r.Dachschraegen[2] = {true, 1200, 800};
    r.Dachschraegen[4] = {false, 1000, 500};
    r.LampPos = MakeVector(2000.0f, 2600.0f, 2000.0f);
    return r;
}

// Assembles the expected bytes through BlockWriter instead of RaumSave, so the saver is checked
// against a second source. The names are passed separately because the room keeps only their ids,
// which also lets a test store a name that differs from the room's textures.
Bytes RaumBlock(std::uint8_t version, const TRaum& r, const std::string& wand, const std::string& boden) {
    return BlockWriter().Raum(version, r, wand, boden).bytes();
}

// Gives each test its own hooks and RAM drive, and pairs RaumSave with RaumLoad so that the
// round-trip helpers can run them.
class RoomRecord : public ::testing::Test {
protected:
    test::HooksScope hooks;
    test::RamDriveScope drive;
    const test::BlockCodec<TRaum> codec{RaumSave, RaumLoad};
};

// Wall 2 yields 1200 because its slope is present, its knee height lies below the room height of
// 2450 and its length of 800 is positive. If one of these conditions fails, the room height
// counts.
TEST_F(RoomRecord, TheWallHeightIsTheKneeHeightOnlyUnderASlopeThatComesDown) {
    TRaum r = SampleRoom();
    EXPECT_EQ(RaumWandHoehe(r, 1), 2450);
    EXPECT_EQ(RaumWandHoehe(r, 2), 1200);
    EXPECT_EQ(RaumWandHoehe(r, 4), 2450) << "a knee height without its slope";
    // Each slope breaks one condition: knee height equal to the room height, knee height above it,
    // length zero, length negative.
    for (const TDachschraege flat : {TDachschraege{true, 2450, 800}, TDachschraege{true, 3000, 800},
                                     TDachschraege{true, 1200, 0}, TDachschraege{true, 1200, -800}}) {
        r.Dachschraegen[3] = flat;
        EXPECT_EQ(RaumWandHoehe(r, 3), 2450) << flat.kneeHeight << ", length " << flat.slopeLength;
    }
    // Walls are numbered 1 to 4, so 0 and 5 are the nearest numbers outside the range.
    EXPECT_THROW(RaumWandHoehe(r, 0), ERangeError);
    EXPECT_THROW(RaumWandHoehe(r, 5), ERangeError);
}

TEST_F(RoomRecord, AVersion8BlockIsItsFixedPartAndTheTwoNames) {
    const TRaum r = SampleRoom();
    Bytes written;
    ASSERT_TRUE(test::RoundTripsByteIdentical(r, codec, &written));
    // Each name takes 4 bytes plus 2 per character: 8 characters give 20 and 17 give 38, so the
    // whole block is 920 + 20 + 38 = 978 bytes.
    EXPECT_EQ(written.size(),
              920u + (4 + 2 * std::string(kWandBild).size()) + (4 + 2 * std::string(kBodenBild).size()));
    EXPECT_EQ(written, RaumBlock(8, r, kWandBild, kBodenBild));

    TRaum read;
    // Filled beforehand so that the comparison proves the load clears an old element reference
    // instead of merely leaving the field alone.
    read.Trennwaende[1].element = TElement{2, 2, 2, 0, 0};
    ASSERT_TRUE(test::RamRead(written, [&](TFile& f) { return RaumLoad(read, f); }));
    TRaum expected = r;
    expected.Trennwaende[2].element = TElement{};
    EXPECT_EQ(read, expected) << "the slots keep their order, free ones included, and no element is read";
}

TEST_F(RoomRecord, OlderVersionsReadIntoTheSameRoom) {
    const TRaum r = SampleRoom();
    // The reference is a room read from version 8, not the sample itself, because reading drops
    // the element reference of partition wall 2.
    TRaum fromToday;
    ASSERT_TRUE(test::RamRead(RaumBlock(8, r, kWandBild, kBodenBild),
                              [&](TFile& f) { return RaumLoad(fromToday, f); }));
    for (const std::uint8_t version : {5, 6, 7}) {
        TRaum read;
        const Bytes bytes = RaumBlock(version, r, kWandBild, kBodenBild);
        // The extra byte 0x5A follows the block directly. A loader that stopped early or ran on
        // would leave another byte, or none, for GetByte.
        std::uint8_t next = 0;
        ASSERT_TRUE(test::RamRead(BlockWriter().Append(bytes).Byte(0x5A).bytes(),
                                  [&](TFile& f) { return RaumLoad(read, f) && f.GetByte(next); }))
            << "version " << int(version);
        EXPECT_EQ(read, fromToday) << "version " << int(version);
        EXPECT_EQ(next, 0x5A) << "version " << int(version) << " is read to its end and no further";
        EXPECT_TRUE(test::AcceptedTruncations(bytes, codec.ReadFresh()).empty())
            << "version " << int(version);
    }
    // These are zero and the neighbours of the accepted range 5 to 8. The version is the first
    // byte of the block, so changing that byte alone is enough.
    for (const std::uint8_t version : {0, 4, 9}) {
        Bytes bytes = RaumBlock(8, r, kWandBild, kBodenBild);
        bytes[0] = version;
        EXPECT_FALSE(test::RamRead(bytes, codec.ReadFresh())) << "version " << int(version);
    }
}

// Loads straight into the room of plan slot 1, so whatever a failed load leaves behind stays in
// the plan and must still satisfy its rules. The lengths run from 0 to one byte short of the full
// block, and each load starts from the room the previous cut left.
TEST_F(RoomRecord, ATruncatedBlockFailsAndLeavesAPlanTheRulesAccept) {
    test::PlanScope plan;
    const Bytes bytes = RaumBlock(8, SampleRoom(), kWandBild, kBodenBild);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_FALSE(test::RamRead(cut, [&](TFile& f) { return RaumLoad(Kojen.Koje[1].Raum, f); })) << length;
        ASSERT_TRUE(test::PlanInvariantsHold()) << "cut at " << length;
        // The element references must be empty after a failed load too, even where the data ended
        // before the partition walls.
        for (const TTrennwand& wall : Kojen.Koje[1].Raum.Trennwaende) EXPECT_EQ(wall.element, TElement{});
    }
}

TEST_F(RoomRecord, TheWallObjectBlockOfEachVersion) {
    struct Case {
        Bytes bytes;
        bool ok;
        TThingObjects kind;
        std::uint8_t hingeSide;
        const char* what;
    };
    // Builds the part shared by versions 1 and 2. The hinge side byte is left to each case because
    // version 1 ends without it; the last integer, 6, is the back distance checked below.
    const auto ding = [](std::uint8_t version, std::int32_t kind, std::uint8_t wall) {
        return BlockWriter().Byte(version).Enum(1, kind).Byte(wall).Int(1).Int(2).Int(3).Int(4).Int(5).Int(6);
    };
    const Case cases[] = {
        {ding(2, 3, 4).Byte(3).bytes(), true, TTOTuer, 3, "hinge side 3"},
        {ding(2, 3, 4).Byte(7).bytes(), true, TTOTuer, 0, "hinge side 7 reads as 0"},
        {ding(1, 1, 1).bytes(), true, TTOFenster, 0, "version 1 has no hinge side"},
        {ding(2, 0, 0).Byte(0).bytes(), true, TTONotSet, 0, "a free slot on no wall"},
        {ding(2, 2, 0).Byte(0).bytes(), false, TTONotSet, 0, "a radiator on wall 0"},
        {ding(2, 2, 5).Byte(0).bytes(), false, TTONotSet, 0, "a radiator on wall 5"},
        {ding(2, 4, 1).Byte(0).bytes(), false, TTONotSet, 0, "kind 4"},
        {ding(3, 1, 1).Byte(0).bytes(), false, TTONotSet, 0, "version 3"},
        {BlockWriter().Byte(2).Enum(2, 1).Byte(1).bytes(), false, TTONotSet, 0, "kind block version 2"},
    };
    for (const Case& c : cases) {
        TDing read;
        // A value no case expects, so version 1 passes only if the load itself sets the hinge side
        // to 0.
        read.hingeSide = 9;
        EXPECT_EQ(test::RamRead(c.bytes, [&](TFile& f) { return DingLoad(read, f); }), c.ok) << c.what;
        // For a rejected block only the return value counts; the kind and hinge side listed in
        // those cases are never compared.
        if (!c.ok) continue;
        EXPECT_EQ(read.kind, c.kind) << c.what;
        EXPECT_EQ(read.hingeSide, c.hingeSide) << c.what;
        EXPECT_EQ(read.backDistance, 6) << c.what;
    }
}

TEST_F(RoomRecord, PartitionWallsAndSlopedCeilingsAcceptOnlyTheirFirstVersion) {
    const Bytes wall = BlockWriter().Byte(1).Bool(true).Byte(1).Int(1).Int(2).Int(3).Int(4).bytes();
    // Offset 0 is the version of the wall block, and offset 2 is the second version byte, behind
    // the flag.
    for (std::size_t at : {std::size_t{0}, std::size_t{2}}) {
        Bytes other = wall;
        other[at] = 2;
        TTrennwand read{.element = TElement{1, 1, 1, 0, 0}};
        EXPECT_FALSE(test::RamRead(other, [&](TFile& f) { return PartitionWallLoad(read, f); })) << at;
        EXPECT_EQ(read.element, TElement{}) << "emptied whatever the outcome";
    }
    TDachschraege slope;
    EXPECT_TRUE(test::RamRead(BlockWriter().Byte(1).Bool(true).Int(5).Int(6).bytes(),
                              [&](TFile& f) { return SlopedCeilingLoad(slope, f); }));
    EXPECT_EQ(slope, (TDachschraege{true, 5, 6}));
    EXPECT_FALSE(test::RamRead(BlockWriter().Byte(2).Bool(true).Int(5).Int(6).bytes(),
                               [&](TFile& f) { return SlopedCeilingLoad(slope, f); }));
}

// Both slash directions separate parts, and the last part that is neither empty nor ".." is the
// result. Thus "x.bmp\.." skips the dots and gives "x.bmp", a trailing slash still gives "WAND",
// and a text without such a part gives an empty name.
TEST_F(RoomRecord, AStoredPictureNameStandsForItsFileNameOnly) {
    struct Case {
        const char* stored;
        const char* name;
    };
    const Case cases[] = {
        {"x.bmp", "x.bmp"},
        {"..\\..\\x.bmp", "x.bmp"},
        {"C:\\Bilder\\Holz hell.BMP", "Holz hell.BMP"},
        {"../../etc/passwd", "passwd"},
        {"MATERIAL/TEXTUREN/RAUM/WAND/", "WAND"},
        {"x.bmp\\..", "x.bmp"},
        {"..", ""},
        {"\\\\", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RaumBildDateiname(c.stored), c.name) << c.stored;
}

TEST_F(RoomRecord, APictureIsLookedUpByItsFileNameInTheFolderOfItsKind) {
    test::LogFileScope log;
    using LookUp = std::pair<std::string, std::string>;  // folder, file name
    const TRaum room = SampleRoom();
    std::vector<LookUp> lookUps;
    StorageHooks().TextureIdByName = [&](std::string_view folder, std::string_view name, int mode,
                                         int bilinear, int level) {
        EXPECT_EQ((std::array{mode, bilinear, level}), (std::array{0, 1, 0}));
        lookUps.push_back({std::string(folder), std::string(name)});
        // The id is the number of look-ups so far plus 40, so the wall picture gets 41 and the
        // floor picture 42 only if they are asked for in that order.
        return static_cast<std::int32_t>(lookUps.size() + 40);
    };
    for (const std::uint8_t version : {5, 8}) {
        // Starts the count again, so both versions expect the same ids.
        lookUps.clear();
        TRaum read;
        ASSERT_TRUE(test::RamRead(RaumBlock(version, room, "..\\..\\x.bmp", "Boden.bmp"),
                                  [&](TFile& f) { return RaumLoad(read, f); }));
        EXPECT_EQ(lookUps,
                  (std::vector<LookUp>{{kRaumWandBildOrdner, "x.bmp"}, {kRaumBodenBildOrdner, "Boden.bmp"}}))
            << "version " << int(version);
        EXPECT_EQ(read.WandTextur, 41);
        EXPECT_EQ(read.BodenTextur, 42);
    }
    // One line for each of the two versions read; "Boden.bmp" is already a bare file name.
    EXPECT_EQ(log.Lines("URoom.RaumLoad: Bildname \"..\\..\\x.bmp\" gekürzt auf \"x.bmp\""), 2);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A wall object's place along its wall becomes its corner and extents in the room.
TEST(DingRaumPosition, EachWallTurnsItsObjectIntoRoomCoordinates) {
    TRaum room;
    room.WIDTH = 5000;
    room.DEPTH = 4000;
    // The result is again a TDing: x and z arrive in sideDistance and backDistance, the extents in
    // width and depth.
    struct Case {
        std::uint8_t wall;
        std::int32_t x, z, extentX, extentZ;
    };
    // side 1000, back 0, width 900, depth 100.
    for (const Case& c : {Case{1, 1000, 0, 900, 100}, Case{2, 4900, 1000, 100, 900},
                          Case{3, 3100, 3900, 900, 100}, Case{4, 0, 2100, 100, 900}}) {
        SCOPED_TRACE(static_cast<int>(c.wall));
        const TDing door{.kind = TTOTuer,
                         .wall = c.wall,
                         .width = 900,
                         .depth = 100,
                         .height = 2000,
                         .sideDistance = 1000,
                         .floorHeight = 5,
                         .backDistance = 0,
                         .hingeSide = 2};
        // Wall 1 keeps the values. Wall 2 gives x = 5000 - 0 - 100 = 4900 and z = 1000. Wall 3
        // gives x = 5000 - 1000 - 900 = 3100 and z = 4000 - 0 - 100 = 3900. Wall 4 gives x = 0 and
        // z = 4000 - 1000 - 900 = 2100. On walls 2 and 4 width and depth change places.
        const TDing placed = DingRaumPosition(room, door);
        EXPECT_EQ(placed.sideDistance, c.x);
        EXPECT_EQ(placed.backDistance, c.z);
        EXPECT_EQ(placed.width, c.extentX);
        EXPECT_EQ(placed.depth, c.extentZ);
        EXPECT_EQ(placed.kind, TTOTuer);
        EXPECT_EQ(placed.wall, c.wall);
        EXPECT_EQ(placed.height, 2000);
        EXPECT_EQ(placed.floorHeight, 5);
        EXPECT_EQ(placed.hingeSide, 2);
    }
    // The back distance moves the object into the room on every wall.
    const TDing window{
        .kind = TTOFenster, .wall = 2, .width = 1200, .depth = 100, .sideDistance = 500, .backDistance = 300};
    EXPECT_EQ(DingRaumPosition(room, window).sideDistance, 5000 - 300 - 100);
    // A wall number outside 1 to 4 has no conversion, so the object comes back unchanged instead
    // of raising an error.
    for (const std::uint8_t wall : {0, 5}) {
        const TDing odd{.kind = TTOHeizung,
                        .wall = wall,
                        .width = 700,
                        .depth = 80,
                        .sideDistance = 10,
                        .backDistance = 20};
        EXPECT_EQ(DingRaumPosition(room, odd), odd) << static_cast<int>(wall);
    }
}

TEST(DingRaumPosition, AResultBeyond32BitsRaises) {
    TRaum room;
    // Only 48 above the smallest 32-bit value, so on wall 3 subtracting the side distance of 1000
    // or the width of 900 already leaves the range.
    room.WIDTH = -2147483600;
    const TDing ding{.kind = TTOFenster, .wall = 3, .width = 900, .sideDistance = 1000};
    EXPECT_THROW(DingRaumPosition(room, ding), EIntOverflow);
}

}  // namespace
}  // namespace kv
