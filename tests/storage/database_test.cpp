// The Database module: enumeration blocks, stored camera views, program folder and scene start values.
#include "storage/database.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <string>

#include "base/little_endian.h"
#include "base/tfile.h"
#include "support/file_bytes.h"
#include "support/file_fixture.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using test::Bytes;

// The 26 bytes of a stored pose.
Bytes PoseBytes(float x, float y, float z, float gier, float nick, float roll) {
    // Two leading bytes of value 1 and six floats of four bytes each make up the 26.
    // SlotLoadingStopsAtTheFirstFailure overwrites the first byte with 2 to get a pose that the
    // loader rejects.
    Bytes bytes = {1, 1};
    for (float value : {x, y, z, gier, nick, roll}) le::Append<float>(bytes, value);
    return bytes;
}

// Takes its arguments in the same order as PoseBytes, so a test can state one pose both as an
// object and as the expected bytes.
T3DObject Pose(float x, float y, float z, float gier, float nick, float roll) {
    T3DObject p;
    p.Coord = MakeVector(x, y, z);
    p.gier = gier;
    p.nick = nick;
    p.roll = roll;
    return p;
}

class DatabaseTest : public test::FileFixture {
protected:
    // The module keeps its state in globals, so it is set up again before and after each test. The
    // second call also brings back what a test has spoiled, or cleared with DatabaseDone.
    void SetUp() override { DatabaseInit(); }
    void TearDown() override { DatabaseInit(); }
};

// ---- Enumeration blocks -------------------------------------------------------------------------

struct EnumCase {
    // One version byte followed by the value as four bytes, lowest byte first.
    Bytes bytes;
    bool ok;
    int expected;  // the value after the read (the untouched start value when it fails)
};

TEST_F(DatabaseTest, LoadLiReAcceptsOnlyVersion1AndTheTwoSides) {
    // The rows with five bytes ending in 0xFF and in 1 show that all four value bytes count: 1, 0,
    // 0, 0, 1 is 16777216, not side 0. The three-byte row is a block that ends too early.
    const EnumCase cases[] = {
        {{1, 0, 0, 0, 0}, true, LRLinks},   {{1, 1, 0, 0, 0}, true, LRRechts},
        {{1, 2, 0, 0, 0}, false, LRRechts}, {{1, 0xFF, 0xFF, 0xFF, 0xFF}, false, LRRechts},
        {{2, 0, 0, 0, 0}, false, LRRechts}, {{1, 0, 0}, false, LRRechts},
        {{1, 0, 0, 0, 1}, false, LRRechts},
    };
    for (const EnumCase& c : cases) {
        TFile f;
        OpenWith(f, c.bytes);
        // Starting at LRRechts makes the LRLinks row prove that the value is written, while the
        // failing rows prove that the variable is left alone.
        TLiRe side = LRRechts;
        EXPECT_EQ(LoadLiRe(f, side), c.ok) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(side, c.expected) << ::testing::PrintToString(c.bytes);
    }
    EXPECT_EQ(Written([](TFile& f) { return SaveLiRe(f, LRRechts); }), (Bytes{1, 1, 0, 0, 0}));
    EXPECT_EQ(Written([](TFile& f) { return SaveLiRe(f, LRLinks); }), (Bytes{1, 0, 0, 0, 0}));
}

TEST_F(DatabaseTest, LoadThingObjectsAcceptsTheFourKinds) {
    // Value 3 is the highest accepted and 4 the first one refused. The last row has a valid value
    // but version 0, so the version alone makes it fail.
    const EnumCase cases[] = {
        {{1, 0, 0, 0, 0}, true, TTONotSet},
        {{1, 3, 0, 0, 0}, true, TTOTuer},
        {{1, 4, 0, 0, 0}, false, TTOHeizung},
        {{0, 1, 0, 0, 0}, false, TTOHeizung},
    };
    for (const EnumCase& c : cases) {
        TFile f;
        OpenWith(f, c.bytes);
        // Neither successful row expects this start value, so both show a real assignment.
        TThingObjects kind = TTOHeizung;
        EXPECT_EQ(LoadThingObjects(f, kind), c.ok) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(kind, c.expected) << ::testing::PrintToString(c.bytes);
    }
    EXPECT_EQ(Written([](TFile& f) { return SaveThingObjects(f, TTOFenster); }), (Bytes{1, 1, 0, 0, 0}));
    EXPECT_EQ(Written([](TFile& f) { return SaveThingObjects(f, TTOTuer); }), (Bytes{1, 3, 0, 0, 0}));
}

// ---- Camera views -------------------------------------------------------------------------------

TEST_F(DatabaseTest, AViewIsItsFlagThenItsPose) {
    // Six different numbers, so that two swapped fields would show up in the byte comparison.
    const TKameraSave view{Pose(1, 2, 3, 10, 20, 30), true};
    Bytes expected = {1};
    const Bytes pose = PoseBytes(1, 2, 3, 10, 20, 30);
    expected.insert(expected.end(), pose.begin(), pose.end());
    const Bytes bytes = Written([&](TFile& f) { return KameraSaveSave(f, view); });
    // One flag byte plus the 26 bytes of the pose.
    EXPECT_EQ(bytes.size(), 27u);
    EXPECT_EQ(bytes, expected);

    TFile f;
    OpenWith(f, bytes);
    TKameraSave read;
    ASSERT_TRUE(KameraSaveLoad(f, read));
    EXPECT_EQ(read, view);
}

TEST_F(DatabaseTest, TheThreeSlotsAreStoredInOrderAndReadBack) {
    // Slot 2 stays unset between two set ones, to show that an unset slot still takes up its full
    // place in the file.
    KameraSlots[1] = TKameraSave{Pose(1, 1, 1, 10, 0, 0), true};
    KameraSlots[3] = TKameraSave{Pose(3, 3, 3, 30, 5, 0), true};
    // A copy is needed because the slots are cleared before they are read back.
    const TKameraSlots saved = KameraSlots;
    const Bytes bytes = Written([](TFile& f) { return KameraSlotsSave(f); });
    // Three views of 27 bytes with no header or count, so slot n begins at (n - 1) * 27: 0, 27 and
    // 54.
    ASSERT_EQ(bytes.size(), 81u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[27], 0);  // slot 2 not set
    EXPECT_EQ(bytes[54], 1);
    // The pose of slot 3 begins one byte after its flag at 54.
    EXPECT_EQ(Bytes(bytes.begin() + 55, bytes.end()), PoseBytes(3, 3, 3, 30, 5, 0));

    // Without clearing, the comparison at the end would pass even if loading did nothing.
    KameraSlotsClear();
    for (const TKameraSave& view : KameraSlots) EXPECT_FALSE(view.IsSet);

    TFile f;
    OpenWith(f, bytes);
    ASSERT_TRUE(KameraSlotsLoad(f));
    EXPECT_EQ(KameraSlots, saved);
}

TEST_F(DatabaseTest, SlotLoadingStopsAtTheFirstFailure) {
    Bytes bytes = {1};
    const Bytes pose = PoseBytes(7, 7, 7, 70, 0, 0);
    bytes.insert(bytes.end(), pose.begin(), pose.end());
    // The flag of slot 2 is valid and says "set"; only the pose behind it is bad.
    bytes.push_back(1);
    Bytes badPose = PoseBytes(8, 8, 8, 80, 0, 0);
    badPose[0] = 2;  // a pose of an unknown version
    bytes.insert(bytes.end(), badPose.begin(), badPose.end());

    TFile f;
    OpenWith(f, bytes);
    EXPECT_FALSE(KameraSlotsLoad(f));
    // What was read before the failure stays; loading does not roll back slot 1.
    EXPECT_EQ(KameraSlots[1], (TKameraSave{Pose(7, 7, 7, 70, 0, 0), true}));
    // Slot 2 equals an empty view although its flag byte was 1, so a half-read view does not reach
    // the slot.
    EXPECT_EQ(KameraSlots[2], TKameraSave{});
    EXPECT_EQ(KameraSlots[3], TKameraSave{});
}

// ---- Program folder -----------------------------------------------------------------------------

TEST_F(DatabaseTest, ProgramFolderIsTheFolderPartWithATrailingSeparator) {
    // Both slash and backslash end a folder, and a path without either gives "./". A path that
    // already ends in a separator is returned whole.
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/opt/kavento/kavento", "/opt/kavento/"},
        {"/kavento", "/"},
        {"C:\\Programme\\Kavento\\Kavento.exe", "C:\\Programme\\Kavento\\"},
        {"/opt/kv\\x/prog", "/opt/kv\\x/"},
        {"/opt/kavento/", "/opt/kavento/"},
        {"kavento", "./"},
        {"", "./"},
    };
    for (const auto& c : cases) {
        SetProgramFolder(c.path);
        EXPECT_EQ(ProgramFolder, c.folder) << c.path;
    }
}

TEST_F(DatabaseTest, InitTakesTheFolderOfTheRunningProgramAndDoneClearsIt) {
    // On Linux this link leads to the running executable. The folder was already set by the
    // DatabaseInit call in SetUp.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramFolder, exe.parent_path().string() + "/");
    DatabaseDone();
    EXPECT_TRUE(ProgramFolder.empty());
}

// ---- Scene start values -------------------------------------------------------------------------

TEST_F(DatabaseTest, InitSetsTheSceneStartValues) {
    // Spoil everything first: the initialisation doubles as the reset.
    CameraPose = Pose(1, 2, 3, 4, 5, 6);
    // The default pose is spoiled as well, so a reset that merely copied it to the camera would
    // fail.
    DefaultCameraPose = CameraPose;
    CameraPreset = 3;
    KameraSlots[2].IsSet = true;
    NullObject.gier = 9;
    LightPosition = MakeVector(1, 1, 1);
    SceneSettings.ShadowAlpha = 0;
    SceneSettings.FogColour[2] = 1.0f;
    TArticleAuswahlRect[14].entry = 5;
    MainwinHasKeyboard = false;
    DatabaseInit();

    const T3DObject camera = Pose(1200, 1600, 4000, 14, 0, 0);
    EXPECT_EQ(DefaultCameraPose, camera);
    EXPECT_EQ(CameraPose, camera);
    EXPECT_EQ(CameraPreset, 0);
    for (const TKameraSave& view : KameraSlots) EXPECT_FALSE(view.IsSet);
    EXPECT_TRUE(Is3DObjectNull(NullObject));
    EXPECT_EQ(LightPosition, NullVector());
    // This is VertexLightDirection scaled to length 1. The length of (-0.7, -0.3, 0.4) is the root
    // of 0.74, about 0.86023, and -0.7 / 0.86023 gives -0.81373.
    EXPECT_NEAR(LightDirection.x, -0.81373f, 1e-5f);
    EXPECT_NEAR(LightDirection.y, -0.34874f, 1e-5f);
    EXPECT_NEAR(LightDirection.z, 0.46499f, 1e-5f);
    EXPECT_EQ(VertexLightDirection, MakeVector(-0.7f, -0.3f, 0.4f));

    const TSceneSettings& s = SceneSettings;
    EXPECT_EQ(s.SceneValue1, 0.02f);
    EXPECT_EQ(s.SceneValue2, 0.0f);
    EXPECT_EQ(s.SceneValue3, 0.01f);
    EXPECT_FALSE(s.SceneSwitch1);
    EXPECT_FALSE(s.SceneSwitch2);
    EXPECT_EQ(s.SceneValue4, 0);
    EXPECT_EQ(s.SceneValue5, 0);
    EXPECT_EQ(s.SceneValue6, 0.002f);
    EXPECT_EQ(s.SceneValue7, 0);
    EXPECT_FALSE(s.SceneSwitch3);
    EXPECT_EQ(s.SceneColour, (std::array<std::uint8_t, 4>{230, 230, 255, 255}));
    EXPECT_EQ(s.LightResetValues, (std::array<float, 3>{0.666f, 3.0f, 3.0f}));
    EXPECT_EQ(s.ShadowAlpha, 20);
    EXPECT_EQ(s.SceneDistances, (std::array<float, 2>{2500.0f, 10000.0f}));
    EXPECT_EQ(s.FogColour, (std::array<float, 4>{}));

    // Goes over the whole array, which includes entry 14 changed above.
    for (const TAuswahlRect& place : TArticleAuswahlRect) EXPECT_EQ(place, TAuswahlRect{});
    EXPECT_TRUE(MainwinHasKeyboard);
    EXPECT_FALSE(ProgramFolder.empty());
    EXPECT_EQ(ProgramFolder.back(), '/');
}

}  // namespace
}  // namespace kv
