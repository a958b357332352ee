// The room form's rules headless: metre texts, presets and corners, applying, the snapshot that Cancel
// puts back, a further plan slot, the close sequence and the sloped-ceiling dialog.
#include "scene/room/room_form.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/sys.h"
#include "scene/room/wall_object_form.h"
#include "support/placing_fixture.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Fixture for the room form. A test starts with one room 5000 wide, 4000 deep and 2500 high in
// slot 1. The hooks only record slot numbers and counts, so a test can check which slots an OK
// rebuilt, and in what order, without any meshes being made.
class RoomForm : public test::PlacingTest {
protected:
    // The body runs after the members below are constructed, so dir and folders can be used here.
    // The shell folders lead into the temporary directory before a form is opened, because an OK
    // writes options.ini.
    RoomForm() {
        platform::SetShellFolders(&folders);
        folders.appData = dir.Path().string() + "/";
        plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
        PlanningHooks().BuildRoomMeshes = [this](std::int32_t koje) { built.push_back(koje); };
        PlanningHooks().UpdateKojenButtons = [this](std::int32_t anzahl) { kojenButtons.push_back(anzahl); };
    }
    // The body runs before the members are destroyed, so the platform gives up its pointer while
    // folders still exists. Without this it would hold a dangling pointer into a finished test.
    ~RoomForm() override { platform::SetShellFolders(nullptr); }

    // Gives a reference into the global plan, so assigning through it changes the slot itself.
    // Slots count from 1.
    TRaum& Room(std::uint8_t koje = 1) { return Kojen.Koje[koje].Raum; }
    // Shows the form, lets the test change its fields, and applies them.
    void Apply(const std::function<void(TRoomFormFelder&)>& change) {
        // The fields are a copy of texts that the form hands out. The form reads them again only
        // at FormClose, so the change may both edit texts and press buttons of the open form. The
        // result of FormClose is dropped here, so a test that expects a refusal calls FormClose
        // itself.
        TRoomFormFelder felder = form.FormShow();
        change(felder);
        form.FormClose(true, felder);
    }

    test::TempDir dir;
    test::FixedFolders folders;
    TRoomForm form;
    // Slot numbers in the order BuildRoomMeshes was called for them; it stays empty as long as
    // nothing was applied by OK.
    std::vector<std::int32_t> built;
    std::vector<std::int32_t> kojenButtons;
};

// The room as a plan file keeps it, without what its build derives.
TRaum Gespeichert(TRaum room) {
    // The room comes in by value, so clearing its derived parts leaves the slot in the plan
    // untouched. Both sides of a comparison must go through this, because an OK makes wall lines
    // and wall elements anew.
    room.WandLinien = {};
    for (TTrennwand& wall : room.Trennwaende) wall.element = {};
    return room;
}

TEST(MeterText, TwoDecimalsAndAPointReadBackWithCommaOrPointToTheNearestMillimetre) {
    // The metre text always has two decimals, so a length below ten centimetres keeps its zero: 30
    // mm becomes 0.03.
    for (const auto& [mm, text] : std::vector<std::pair<std::int32_t, std::string>>{{5000, "5.00"},
                                                                                    {4000, "4.00"},
                                                                                    {2500, "2.50"},
                                                                                    {2450, "2.45"},
                                                                                    {0, "0.00"},
                                                                                    {30, "0.03"},
                                                                                    {-1000, "-1.00"}})
        EXPECT_EQ(MeterText(mm), text) << mm;
    // Text that is no number, and empty text, reads as 0 instead of failing. Finer input rounds to
    // the nearest millimetre: 1,2344 m is 1234.4 mm and gives 1234, while 1.2346 m gives 1235. The
    // last pair is the largest 32-bit value.
    for (const auto& [text, mm] :
         std::vector<std::pair<std::string, std::int32_t>>{{"3,75", 3750},
                                                           {"2.5", 2500},
                                                           {"abc", 0},
                                                           {"", 0},
                                                           {"-1", -1000},
                                                           {"0", 0},
                                                           {"1,2344", 1234},
                                                           {"1.2346", 1235},
                                                           {"2147483.647", 2147483647}})
        EXPECT_EQ(MeterWert(text), mm) << text;
    // One millimetre past either end of the 32-bit range throws instead of wrapping round. Callers
    // therefore have to read their texts before they write anything to the room.
    for (const char* text : {"99999999", "2147483.648", "-2147483.649", "1e300"})
        EXPECT_THROW(MeterWert(text), ERangeError) << text;
}

TEST_F(RoomForm, ShowsTheRoomInMetresTakesTheKeyboardAndChoosesTheModeByPreset) {
    // Set to true first, so that the check after FormShow proves the form took the keyboard away
    // from the main window.
    MainwinHasKeyboard = true;
    Room().SCHEMA = 3;
    // Corner 2 lies at the far end of the width, so its x is 5000 - 1200 = 3800.
    Room().Ecken[2] = {.used = true, .width = 1200, .depth = 800, .x = 3800, .z = 0};
    Room().Dachschraegen[2].used = true;
    Room().Trennwaende[2] = {
        .present = true, .distanceA = 1500, .distanceB = 0, .distanceC = 0, .distanceD = 250};
    TRoomFormFelder felder = form.FormShow();
    EXPECT_FALSE(MainwinHasKeyboard);
    EXPECT_EQ(felder.EditBreite, "5.00");
    EXPECT_EQ(felder.EditTiefe, "4.00");
    EXPECT_EQ(felder.EditHoehe, "2.50");
    // E3 is the corner's depth, E4 its width; fields the preset does not use show 0.00.
    EXPECT_EQ(felder.EditE[1], "0.00");
    EXPECT_EQ(felder.EditE[2], "0.00");
    EXPECT_EQ(felder.EditE[3], "0.80");
    EXPECT_EQ(felder.EditE[4], "1.20");
    EXPECT_EQ(felder.CBDach[1], false);
    EXPECT_EQ(felder.CBDach[2], true);
    EXPECT_EQ(felder.SpeedButtonWall[1], false);
    EXPECT_EQ(felder.SpeedButtonWall[2], true);
    EXPECT_EQ(felder.EditWand[2][1], "1.50");
    EXPECT_EQ(felder.EditWand[2][4], "0.25");
    EXPECT_EQ(form.Zustand().Preset, 3);
    EXPECT_EQ(form.Zustand().Modus, 2);
    form.FormClose(false, felder);

    // Preset 1 is the one shown with mode 1; preset 3 above came up in mode 2.
    Room().SCHEMA = 1;
    form.FormShow();
    EXPECT_EQ(form.Zustand().Modus, 1);
    // Another preset presses no button and keeps the mode.
    form.Button_MoreRoomsClick();
    // 9 is no preset of the form. The mode 2 seen afterwards comes from the button just pressed,
    // and Preset 1 is left over from the show before.
    Room().SCHEMA = 9;
    form.FormShow();
    EXPECT_EQ(form.Zustand().Modus, 2);
    EXPECT_EQ(form.Zustand().Preset, 1);
}

TEST_F(RoomForm, EachPresetCutsItsCornersFromItsFields) {
    // E1 0.50, E2 0.60, E3 0.80, E4 1.20 in the room 5000 x 4000: the corners each preset stores.
    const TRaumEcke c1{.used = true, .width = 500, .depth = 600, .x = 0, .z = 0};
    // Corners 1 and 4 take their width from E1 and their depth from E2; corners 2 and 3 take their
    // depth from E3 and their width from E4. The far corners are placed from the room's size: x =
    // 5000 - 1200 = 3800, z = 4000 - 800 = 3200, and for corner 4 z = 4000 - 600 = 3400.
    const TRaumEcke c2{.used = true, .width = 1200, .depth = 800, .x = 3800, .z = 0};
    const TRaumEcke c3{.used = true, .width = 1200, .depth = 800, .x = 3800, .z = 3200};
    const TRaumEcke c4{.used = true, .width = 500, .depth = 600, .x = 0, .z = 3400};
    const TRaumEcke none{};
    // One preset with the field pairs it reads and the four corners it must leave behind. The
    // array counts from 0, the room's corners from 1, hence the n - 1 in the comparison.
    struct Case {
        std::int32_t preset;
        bool e12, e34;  // fields enabled
        std::array<TRaumEcke, 4> corners;
    };
    const std::vector<Case> cases = {
        {1, false, false, {none, none, none, none}}, {2, true, false, {c1, none, none, none}},
        {3, false, true, {none, c2, none, none}},    {4, true, true, {c1, c2, none, none}},
        {5, true, false, {none, none, none, c4}},    {6, false, true, {none, none, c3, none}},
        {7, true, true, {none, none, c3, c4}},
    };
    for (const Case& c : cases) {
        Room().Ecken[1] = c1;  // a stale corner is always cleared
        Apply([&](TRoomFormFelder& f) {
            form.SpeedButtonPClick(c.preset);
            // All four fields are filled for each preset, also those it does not read. A preset
            // that wrongly took a disabled pair would show up as a corner that should be empty.
            f.EditE[1] = "0.50";
            f.EditE[2] = "0.60";
            f.EditE[3] = "0,80";
            f.EditE[4] = "1.20";
        });
        EXPECT_EQ(Room().SCHEMA, c.preset);
        EXPECT_EQ(RaumPreset(c.preset).eckeE12 != 0, c.e12) << c.preset;
        EXPECT_EQ(RaumPreset(c.preset).eckeE34 != 0, c.e34) << c.preset;
        for (long n = 1; n <= 4; ++n)
            EXPECT_EQ(Room().Ecken[n], c.corners[n - 1]) << c.preset << " corner " << n;
    }
}

TEST_F(RoomForm, AppliesSizesAndDistancesAndACutOutWithoutWidthOrDepthIsUnused) {
    Apply([&](TRoomFormFelder& f) {
        form.SpeedButtonPClick(2);
        f.EditBreite = "3,75";
        // With a width of 0 the cut-out has no area, so corner 1 ends up unused although its depth
        // of 1.00 is valid.
        f.EditE[1] = "0";
        f.EditE[2] = "1.00";
        // The second index runs through the distances A to D, so 3 is distance C. It is stored
        // although the wall was never pressed.
        f.EditWand[1][3] = "1,25";
    });
    EXPECT_EQ(Room().WIDTH, 3750);
    // Depth and height were not typed, so they must come through the OK unchanged beside the new
    // width.
    EXPECT_EQ(Room().DEPTH, 4000);
    EXPECT_EQ(Room().HEIGHT, 2500);
    EXPECT_FALSE(Room().Ecken[1].used);
    EXPECT_EQ(Room().Trennwaende[1].distanceC, 1250);
}

// Rooms held to the millimetre, and as older plans hold them (released walls at the ends of 32 bits, a
// cut-out and a standing wall's distances below 0): an OK with nothing typed, and a further room followed
// by one, keep every length as the room holds it, without a word. The fields show whole centimetres.
TEST_F(RoomForm, AnOkWithNothingTypedKeepsEveryLengthAsTheRoomHoldsIt) {
    // None of these lengths is a whole centimetre, so reading them back from the shown text would
    // change them: 1234 shows as 1.23 and would return as 1230. The same distances serve for both
    // partition walls.
    const TTrennwand wandV{
        .present = true, .distanceA = 1234, .distanceB = 2401, .distanceC = 999, .distanceD = 1305};
    // Each entry alters a fresh base room of 5004 x 3996 x 2503. The first entry is used once more
    // after the loop, by its index.
    const struct {
        const char* name;
        std::function<void(TRaum&)> room;
    } rooms[] = {
        {"5004 x 3996 x 2503, corner 1 1004 x 803, wall V",
         [&](TRaum& r) {
             r.SCHEMA = 2;
             r.Ecken[1] = {.used = true, .width = 1004, .depth = 803, .x = 0, .z = 0};
             r.Trennwaende[1] = wandV;
         }},
        {"preset 7, corners 3 and 4, wall H",
         [&](TRaum& r) {
             r.SCHEMA = 7;
             // The positions agree with the room's size, as applying derives them: x = 5004 - 1207
             // = 3797, z = 3996 - 803 = 3193, and for corner 4 z = 3996 - 597 = 3399. Values that
             // did not agree would differ after the OK for that reason alone.
             r.Ecken[3] = {.used = true, .width = 1207, .depth = 803, .x = 3797, .z = 3193};
             r.Ecken[4] = {.used = true, .width = 1004, .depth = 597, .x = 0, .z = 3399};
             r.Trennwaende[2] = wandV;
         }},
        {"released walls at the ends of 32 bits",
         [](TRaum& r) {
             // The smallest 32-bit value is written as -2147483647 - 1, because 2147483648 does
             // not fit an int as a literal. Released walls may hold such distances, and an OK that
             // only showed them must neither refuse nor clip them.
             r.Trennwaende[1] = {.distanceA = 2147483647,
                                 .distanceB = -2147483647 - 1,
                                 .distanceC = 2147483600,
                                 .distanceD = -2147483600};
             r.Trennwaende[2] = {.distanceA = -2147483647 - 1, .distanceB = 2147483647, .distanceC = 7};
         }},
        {"a cut-out and a standing wall below 0",
         [&](TRaum& r) {
             r.SCHEMA = 3;
             // A negative width moves the derived position beyond the room: x = 5004 - (-1004) =
             // 6008.
             r.Ecken[2] = {.used = true, .width = -1004, .depth = 803, .x = 6008, .z = 0};
             r.Trennwaende[1] = wandV;
             r.Trennwaende[1].distanceA = -503;
             r.Trennwaende[1].distanceD = -1;
         }},
    };
    for (const auto& c : rooms) {
        SCOPED_TRACE(c.name);
        plan.Room(1, {.height = 2503, .width = 5004, .depth = 3996});
        c.room(Room());
        // Taken before the form opens and without the derived parts, as the OK rebuilds those.
        const TRaum room = Gespeichert(Room());
        TRoomFormFelder felder = form.FormShow();
        EXPECT_EQ(felder.EditBreite, "5.00");
        ASSERT_TRUE(form.FormClose(true, felder));
        EXPECT_EQ(Gespeichert(Room()), room);

        // Same check by the other way in. The further room applies the fields and makes slot 2
        // current while the form stays open with the same texts, so the OK after it must still
        // recognise them as unchanged, now against slot 2.
        felder = form.FormShow();
        ASSERT_TRUE(form.Button_NEWKOJEClick(felder));
        ASSERT_TRUE(form.FormClose(true, felder));
        EXPECT_EQ(Gespeichert(Room(1)), room);
        EXPECT_EQ(Gespeichert(Room(2)), room);
        EXPECT_TRUE(Shown().empty());
        // The further room left two slots in use and the second one current. Without putting this
        // back, the next case would open the form on slot 2.
        Kojen.Anzahl = 1;
        Kojen.Aktuell = 1;
    }

    // What is typed is read to the millimetre, also when it reads as what the field showed; the further
    // room and an OK after it keep it.
    plan.Room(1, {.height = 2503, .width = 5004, .depth = 3996});
    rooms[0].room(Room());
    TRoomFormFelder felder = form.FormShow();
    felder.EditHoehe = "3,454";
    // The room is 3996 deep already and the field shows it rounded to centimetres. Typing the
    // exact length makes the text differ from the shown one, so it is read, and it gives the same
    // 3996.
    felder.EditTiefe = "3,996";
    felder.EditE[2] = "0,805";
    // This differs from the shown 1.23, so distance A becomes 1200, while distance B beside it was
    // left alone and keeps its 2401.
    felder.EditWand[1][1] = "1.2";
    ASSERT_TRUE(form.Button_NEWKOJEClick(felder));
    ASSERT_TRUE(form.FormClose(true, felder));
    // Slot 1 has the typed values because they are applied before the copy is made; slot 2 has
    // them from the copy, and the OK after it must not round them.
    for (const std::uint8_t koje : {1, 2}) {
        EXPECT_EQ(Room(koje).WIDTH, 5004);
        EXPECT_EQ(Room(koje).DEPTH, 3996);
        EXPECT_EQ(Room(koje).HEIGHT, 3454);
        EXPECT_EQ(Room(koje).Ecken[1],
                  (TRaumEcke{.used = true, .width = 1004, .depth = 805, .x = 0, .z = 0}));
        EXPECT_EQ(Room(koje).Trennwaende[1].distanceA, 1200);
        EXPECT_EQ(Room(koje).Trennwaende[1].distanceB, 2401);
    }
}

// A corner field keeps the corner it showed; after another preset it feeds a corner that never held its
// value, and is read from its text.
TEST_F(RoomForm, ACornerFieldKeepsOnlyTheCornerItShowed) {
    const TRaumEcke ecke1{.used = true, .width = 1004, .depth = 803, .x = 0, .z = 0};
    // The room starts with preset 2, so E1 and E2 show corner 1 as 1.00 and 0.80, and E3 and E4
    // show 0.00. Preset 4 builds corner 2 from those zeros: unused, at x = 5000 - 0. Preset 5
    // feeds corner 4 from the texts, giving 1000 x 800 at z = 4000 - 800 = 3200. Going back to 2
    // finds corner 1 again with its 1004 x 803.
    const struct {
        const char* name;
        std::vector<std::int32_t> presets;  // clicked in turn
        std::array<TRaumEcke, 4> corners;
    } cases[] = {
        {"preset 4: corner 1 kept, corner 2 from 0.00", {4}, {ecke1, {.x = 5000}, {}, {}}},
        {"preset 5 and back to 2", {5, 2}, {ecke1, {}, {}, {}}},
        {"preset 5: corner 4 from 1.00 and 0.80",
         {5},
         {TRaumEcke{}, {}, {}, {.used = true, .width = 1000, .depth = 800, .z = 3200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
        Room().SCHEMA = 2;
        Room().Ecken[1] = ecke1;
        // No text is edited here; the presets clicked are the sole change, so a difference in the
        // corners comes from which corner a field feeds.
        Apply([&](TRoomFormFelder&) {
            for (const std::int32_t p : c.presets) form.SpeedButtonPClick(p);
        });
        for (long n = 1; n <= 4; ++n) EXPECT_EQ(Room().Ecken[n], c.corners[n - 1]) << n;
    }
}

TEST_F(RoomForm, OkRebuildsEverySlotInUseWritesTheOptionsAndRunsTheCameraSteps) {
    // Two slots are in use although only the first room is edited, so the list of rebuilt slots
    // shows that OK goes through both.
    Kojen.Anzahl = 2;
    Apply([](TRoomFormFelder& f) { f.EditHoehe = "2.40"; });
    EXPECT_EQ(Room().HEIGHT, 2400);
    EXPECT_EQ(built, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(std::filesystem::exists(SysUserFolder() + "options.ini"));
    EXPECT_TRUE(MainwinHasKeyboard);
    // The buttons are updated once, with the number of slots in use.
    EXPECT_EQ(kojenButtons, (std::vector<std::int32_t>{2}));
    EXPECT_FALSE(form.Offen());
}

TEST_F(RoomForm, CancelPutsEveryRoomAndTheSlotCountBackExactly) {
    Room().Trennwaende[1].element = {1, 7, 1, 0, 0};
    // Slot 2 is not in use yet but holds a value of its own. The further room overwrites it, so
    // the snapshot has to cover slots beyond the count too.
    Room(2).WIDTH = 1234;
    const TRaum room1 = Room(), room2 = Room(2), room3 = Room(3);
    TRoomFormFelder felder = form.FormShow();
    form.SpeedButtonPClick(4);
    form.SpeedButtonWallClick(true, true);
    // The dialog stands in as a function that answers 1, its OK, so the slope on wall 3 really is
    // switched on and Cancel has something to undo.
    form.CBDachClickAll(3, true, [] { return 1; });
    felder.EditTiefe = "7";
    ASSERT_TRUE(form.Button_NEWKOJEClick(felder));
    // Written straight into the plan after the copy, past the form's fields. Cancel must still
    // bring slot 2 back, which works only from a stored copy of the room.
    Room(2).HEIGHT = 99;
    form.FormClose(false, felder);
    // The camera steps rebuild the current room from the record put back: only its derived parts (wall
    // lines, partition-wall elements) are made anew.
    EXPECT_EQ(Gespeichert(Room(1)), Gespeichert(room1));
    EXPECT_EQ(Room(2), room2);
    EXPECT_EQ(Room(3), room3);
    EXPECT_EQ(Kojen.Anzahl, 1);
    EXPECT_EQ(Kojen.Aktuell, 1);
    // Cancel does not go through the BuildRoomMeshes hook, unlike OK.
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(MainwinHasKeyboard);
}

TEST_F(RoomForm, NewKojeCopiesTheRoomIntoTheNextSlotAndMakesItCurrentUpToThree) {
    // The wall's element belongs to slot 1. The copy has to drop it, or both slots would refer to
    // the same element; the window set below is part of the room and is copied.
    Room().Trennwaende[1] = {.present = true, .distanceA = 1000, .element = {1, 7, 1, 0, 0}};
    Room().Dinge[1] = {.kind = TTOFenster, .wall = 3, .width = 1000};
    TRoomFormFelder felder = form.FormShow();
    felder.EditBreite = "6";
    ASSERT_TRUE(form.Button_NEWKOJEClick(felder));
    EXPECT_EQ(Kojen.Anzahl, 2);
    EXPECT_EQ(Kojen.Aktuell, 2);
    EXPECT_EQ(Room(1).WIDTH, 6000) << "the fields are applied first";
    TRaum expected = Room(1);
    expected.Trennwaende[1].element = {};
    EXPECT_EQ(Room(2), expected);
    EXPECT_EQ(Room(1).Trennwaende[1].element, (TElement{1, 7, 1, 0, 0}));
    EXPECT_TRUE(form.Button_NEWKOJEClick(felder));
    EXPECT_EQ(Kojen.Anzahl, 3);
    EXPECT_TRUE(boxes.shown.empty());

    // With three slots in use a further room is refused by a message and a false result. Count and
    // current slot stay at 3, and the form remains open, so the OK below can still close it and
    // build the three rooms.
    EXPECT_FALSE(form.Button_NEWKOJEClick(felder));
    EXPECT_EQ(Kojen.Anzahl, 3);
    EXPECT_EQ(Kojen.Aktuell, 3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "");
    EXPECT_EQ(boxes.shown[0].text, "Die Maximale Anzahl an Kojen sind schon geplant.");
    EXPECT_EQ(boxes.shown[0].buttons, platform::MsgButtons::Ok);
    form.FormClose(true, felder);
    EXPECT_EQ(built, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(RoomForm, NoTextInAnyFieldCrashesAndOneThatDoesNotFitChangesNothingAndKeepsTheFormOpen) {
    // Preset 7 reads both pairs of corner fields, so none of the four is idle in the loop below.
    form.SpeedButtonPClick(7);
    std::vector<std::string TRoomFormFelder::*> sizes = {
        &TRoomFormFelder::EditBreite, &TRoomFormFelder::EditTiefe, &TRoomFormFelder::EditHoehe};
    for (const char* text : {"abc", "-1", "0", "99999999"}) {
        // Each entry returns a reference to one text of whatever fields it is given, so sizes,
        // corners and distances run through the same steps. That makes 3 + 4 + 8 = 15 fields for
        // each text.
        std::vector<std::function<std::string&(TRoomFormFelder&)>> fields;
        for (auto size : sizes)
            fields.push_back([size](TRoomFormFelder& f) -> std::string& { return f.*size; });
        for (long n = 1; n <= 4; ++n)
            fields.push_back([n](TRoomFormFelder& f) -> std::string& { return f.EditE[n]; });
        for (long w = 1; w <= 2; ++w)
            for (long n = 1; n <= 4; ++n)
                fields.push_back([w, n](TRoomFormFelder& f) -> std::string& { return f.EditWand[w][n]; });
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const TRaum before = Room();
            TRoomFormFelder felder = form.FormShow();
            fields[i](felder) = text;
            // 99999999 m is far more millimetres than 32 bits hold, so reading it throws. The
            // other texts give 0 or -1000, which may be refused or taken but must not throw.
            if (std::string(text) == "99999999") {
                EXPECT_THROW(form.FormClose(true, felder), ERangeError) << i;
                EXPECT_EQ(Room(), before) << i;
                EXPECT_TRUE(form.Offen()) << i;
                // The form is still open after the exception, so the further room can be tried
                // with the same bad text. It must throw before a slot is added.
                EXPECT_THROW(form.Button_NEWKOJEClick(felder), ERangeError) << i;
                EXPECT_EQ(Kojen.Anzahl, 1);
                form.FormClose(false, felder);
            } else {
                EXPECT_NO_THROW(form.FormClose(true, felder)) << text << " " << i;
            }
            // A text that was taken has changed the room, so the next field starts from the base
            // room with preset 7 again.
            plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
            Room().SCHEMA = 7;
        }
    }
}

// Every length that reaches the room's geometry (sizes, the corner fields of preset 7, the distances of
// both partition walls, standing or not) up to the limit is taken, a size only above 0, a corner and a
// distance from 0; one millimetre beyond it, an absurd 30000 m, or a value typed below 0, is refused at OK
// and at a further room: "Ungültige Eingabe", the form stays, and nothing of the room or the slots changes.
// A size or corner beyond the limit shows the limit it passed; a refused distance, and any value below 0,
// what the field held (a released wall would stand there once pressed).
TEST_F(RoomForm, ALengthBeyondWhatARoomIsDrawnWithIsRefusedAndChangesNothing) {
    ASSERT_EQ(MeterText(kRaumMassGrenze), "32.76");
    form.SpeedButtonPClick(7);
    // Both walls released, at distances a wall of this room could stand at.
    for (TTrennwand& wall : Room().Trennwaende)
        wall = {.distanceA = 500, .distanceB = 1000, .distanceC = 1500, .distanceD = 2000};
    // The kind of field decides what it shows after a refusal: a size or corner may be set to the
    // limit, a distance goes back to what it held.
    enum class Art { Groesse, Ecke, Abstand };
    struct Feld {
        std::string name;
        Art art;
        std::function<std::string&(TRoomFormFelder&)> text;
    };
    std::vector<Feld> fields = {
        {"EditBreite", Art::Groesse, [](TRoomFormFelder& f) -> std::string& { return f.EditBreite; }},
        {"EditTiefe", Art::Groesse, [](TRoomFormFelder& f) -> std::string& { return f.EditTiefe; }},
        {"EditHoehe", Art::Groesse, [](TRoomFormFelder& f) -> std::string& { return f.EditHoehe; }}};
    for (long n = 1; n <= 4; ++n)
        fields.push_back({"EditE" + std::to_string(n), Art::Ecke,
                          [n](TRoomFormFelder& f) -> std::string& { return f.EditE[n]; }});
    for (long w = 1; w <= 2; ++w)
        for (long n = 1; n <= 4; ++n)
            fields.push_back({"EditWand" + std::to_string(w) + std::to_string(n), Art::Abstand,
                              [w, n](TRoomFormFelder& f) -> std::string& { return f.EditWand[w][n]; }});
    // Keeps preset 7 and the released walls, so each case below can start from exactly this room.
    const TRaum start = Room();
    // -32.76 lies within the limit but is refused for being negative. -2147483 m still fits into
    // 32 bits as millimetres, so it reaches the refusal by message instead of throwing while it is
    // read.
    const struct {
        const char* typed;
        bool beyond;
    } cases[] = {{"32.76", false},  {"-32.76", false}, {"32.761", true},
                 {"-32.761", true}, {"30000", true},   {"-2147483", true}};
    for (const Feld& field : fields)
        for (const auto& c : cases)
            for (const bool newKoje : {false, true}) {
                SCOPED_TRACE(field.name + " " + c.typed + (newKoje ? " further room" : " OK"));
                plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
                Room() = start;
                Kojen.Anzahl = 1;
                built.clear();
                boxes.shown.clear();
                TRoomFormFelder felder = form.FormShow();
                // Read before the text is replaced, as this is what a refused distance or negative
                // value must show again.
                const std::string held = field.text(felder);
                field.text(felder) = c.typed;
                const TRaum before = Room();
                if (newKoje)
                    form.Button_NEWKOJEClick(felder);
                else
                    form.FormClose(true, felder);
                const bool negative = c.typed[0] == '-';
                if (!c.beyond && !negative) {
                    EXPECT_TRUE(Shown().empty());
                    EXPECT_EQ(form.Offen(), newKoje);
                    EXPECT_EQ(Kojen.Anzahl, newKoje ? 2 : 1);
                    EXPECT_EQ(field.text(felder), c.typed);
                    // An OK has closed the form already, but a further room leaves it open.
                    // Cancelling closes it before the next case shows it.
                    if (newKoje) form.FormClose(false, felder);
                    continue;
                }
                EXPECT_EQ(Shown(), std::vector<std::string>{"Ungültige Eingabe"});
                // For the width, 32.761 turns into 32.76, while -32.761 goes back to the held
                // 5.00. For distance A of wall 1, 30000 goes back to the held 0.50.
                EXPECT_EQ(field.text(felder), field.art == Art::Abstand || negative ? held : "32.76");
                EXPECT_TRUE(form.Offen());
                EXPECT_EQ(Room(), before);
                EXPECT_EQ(Kojen.Anzahl, 1);
                EXPECT_TRUE(built.empty());
                form.FormClose(false, felder);
            }

    // The same distances of standing walls.
    plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
    Room() = start;
    // Pressed before the form is shown, so the room taken as before already has both walls
    // standing.
    form.SpeedButtonWallClick(true, true);
    for (long w = 1; w <= 2; ++w)
        for (long n = 1; n <= 4; ++n)
            for (const bool newKoje : {false, true}) {
                SCOPED_TRACE(testing::Message() << "standing wall " << w << " field " << n
                                                << (newKoje ? " further room" : " OK"));
                boxes.shown.clear();
                TRoomFormFelder felder = form.FormShow();
                const std::string held = felder.EditWand[w][n];
                felder.EditWand[w][n] = "30000";
                const TRaum before = Room();
                // Both ways answer false on a refusal, which is how a caller learns that the form
                // is still open.
                EXPECT_FALSE(newKoje ? form.Button_NEWKOJEClick(felder) : form.FormClose(true, felder));
                EXPECT_EQ(Shown(), std::vector<std::string>{"Ungültige Eingabe"});
                EXPECT_EQ(felder.EditWand[w][n], held);
                EXPECT_TRUE(form.Offen());
                EXPECT_EQ(Room(), before);
                EXPECT_EQ(Kojen.Anzahl, 1);
                form.FormClose(false, felder);
            }

    // Taken at the limit, as typed.
    TRoomFormFelder felder = form.FormShow();
    // Leaves wall 1 standing and releases wall 2, so the distance at the limit below is that of a
    // wall that does not stand.
    form.SpeedButtonWallClick(true, false);
    felder.EditHoehe = "32.76";
    felder.EditTiefe = "32.76";
    felder.EditWand[2][1] = "32.76";
    // Under preset 7, E3 is the depth of corner 3, and 0 is the lowest value a corner takes.
    felder.EditE[3] = "0";
    form.FormClose(true, felder);
    EXPECT_FALSE(form.Offen());
    EXPECT_EQ(Room().HEIGHT, 32760);
    EXPECT_EQ(Room().DEPTH, 32760);
    EXPECT_EQ(Room().Trennwaende[2].distanceA, 32760);
    EXPECT_EQ(Room().Ecken[3].depth, 0);
}

// A length a file stored just beyond the limit shows the limit's own text. Unchanged OKs bring it to the
// limit within two, in the room form and in both of its dialogs; one at the limit is kept at the first.
TEST_F(RoomForm, ALengthStoredJustBeyondTheLimitComesToItWithinTwoUnchangedOks) {
    enum class Dialog { Raum, Dach, Ding };
    // Its lengths are well inside the limit, so a refusal in a window case can come only from the
    // one length the case replaces.
    const TDing fenster{.kind = TTOFenster,
                        .wall = 2,
                        .width = 1200,
                        .depth = 50,
                        .height = 1200,
                        .sideDistance = 300,
                        .floorHeight = 800};
    // laenge picks the one length that is both set before the dialog and checked after it. 32763
    // shows as 32.76, which is the limit, so the first OK takes it as 32760. 32766 rounds to
    // 32.77, so the first OK is refused and sets the field to 32.76, and the second takes 32760.
    const struct {
        const char* name;
        Dialog dialog;
        std::function<std::int32_t&(TRaum&)> laenge;
        std::int32_t stored, taken;
        int oks;
    } cases[] = {
        {"room width 32763", Dialog::Raum, [](TRaum& r) -> std::int32_t& { return r.WIDTH; }, 32763, 32760,
         1},
        {"room height 32766", Dialog::Raum, [](TRaum& r) -> std::int32_t& { return r.HEIGHT; }, 32766, 32760,
         2},
        {"room width 32760", Dialog::Raum, [](TRaum& r) -> std::int32_t& { return r.WIDTH; }, 32760, 32760,
         1},
        {"corner 1 depth -32763", Dialog::Raum, [](TRaum& r) -> std::int32_t& { return r.Ecken[1].depth; },
         -32763, -32760, 1},
        // Set to the limit's text at the first OK, a corner field left so is not one typed below 0.
        {"corner 1 depth -32766", Dialog::Raum, [](TRaum& r) -> std::int32_t& { return r.Ecken[1].depth; },
         -32766, -32760, 2},
        {"corner 1 width -40000", Dialog::Raum, [](TRaum& r) -> std::int32_t& { return r.Ecken[1].width; },
         -40000, -32760, 2},
        {"standing wall V's distance A -32765", Dialog::Raum,
         [](TRaum& r) -> std::int32_t& { return r.Trennwaende[1].distanceA; }, -32765, -32760, 1},
        {"knee 32763", Dialog::Dach, [](TRaum& r) -> std::int32_t& { return r.Dachschraegen[1].kneeHeight; },
         32763, 32760, 1},
        {"slope length -32770", Dialog::Dach,
         [](TRaum& r) -> std::int32_t& { return r.Dachschraegen[1].slopeLength; }, -32770, -32760, 2},
        {"knee 32760", Dialog::Dach, [](TRaum& r) -> std::int32_t& { return r.Dachschraegen[1].kneeHeight; },
         32760, 32760, 1},
        {"window 32762 wide", Dialog::Ding, [](TRaum& r) -> std::int32_t& { return r.Dinge[1].width; }, 32762,
         32760, 1},
        {"window at -32766 from the side", Dialog::Ding,
         [](TRaum& r) -> std::int32_t& { return r.Dinge[1].sideDistance; }, -32766, -32760, 2},
        {"window 32760 wide", Dialog::Ding, [](TRaum& r) -> std::int32_t& { return r.Dinge[1].width; }, 32760,
         32760, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
        // With preset 2 the fields E1 and E2 feed corner 1, so a length stored there really passes
        // through the form.
        Room().SCHEMA = 2;
        Room().Ecken[1] = {.used = true, .width = 1004, .depth = 803, .x = 0, .z = 0};
        Room().Trennwaende[1] = {
            .present = true, .distanceA = 500, .distanceB = 1000, .distanceC = 1500, .distanceD = 2000};
        Room().Dachschraegen[1] = {.used = true, .kneeHeight = 1500, .slopeLength = 1000};
        Room().Dinge[1] = fenster;
        // Written directly into the room, as loading a plan would bring it, since the forms would
        // refuse such a length if it were typed.
        c.laenge(Room()) = c.stored;
        boxes.shown.clear();

        // Declared outside the switch because ok keeps references to them and is called after it.
        // The same fields must go into each OK, as a refusal changes their text and the next OK
        // depends on it.
        TRoomFormFelder raum;
        TDachFormFelder dach;
        TDingFelder ding;
        std::function<bool()> ok;
        switch (c.dialog) {
            case Dialog::Raum:
                raum = form.FormShow();
                ok = [&] { return form.FormClose(true, raum); };
                break;
            case Dialog::Dach:
                dach = DachFormShow(1);
                ok = [&] { return DachFormClose(1, dach); };
                break;
            case Dialog::Ding:
                ding = DingFormShow(Room(), 1, 2);
                ok = [&] { return DingFormClose(Room(), 1, ding); };
                break;
        }
        // Counts the OKs up to the one that is taken. Stopping at three turns an endless refusal
        // into a failed count instead of a hanging test.
        int oks = 1;
        while (!ok() && oks < 3) ++oks;
        EXPECT_EQ(oks, c.oks);
        EXPECT_EQ(c.laenge(Room()), c.taken);
        // One message for each refused OK and none for the one that was taken.
        EXPECT_EQ(Shown(),
                  std::vector<std::string>(static_cast<std::size_t>(c.oks - 1), "Ungültige Eingabe"));
        // Still open only if the room form refused to the end; closing it keeps the next case
        // independent.
        if (form.Offen()) form.FormClose(false, raum);
    }
}

TEST_F(RoomForm, ASlopeIsSwitchedOnOnlyWhenItsDialogAnswersOkAndTheWallGoesToTheSlidingDoors) {
    // What the user ticks, what the dialog would answer (1 is its OK), and whether the slope is on
    // afterwards.
    struct Case {
        bool ticked;
        int answer;
        bool on;
    };
    for (const Case& c : {Case{true, 1, true}, Case{true, 2, false}, Case{false, 1, false}}) {
        // Starts from the opposite of the expected result, so the flag must really be written in
        // each case.
        Room().Dachschraegen[2].used = !c.on;
        SchiebetuerenAbmessungenPos = 1;
        int asked = 0;
        EXPECT_EQ(form.CBDachClickAll(2, c.ticked, [&] { return ++asked, c.answer; }), c.on);
        // Unticking never opens the dialog, so the answer 1 in the third case has no effect.
        EXPECT_EQ(asked, c.ticked ? 1 : 0);
        EXPECT_EQ(Room().Dachschraegen[2].used, c.on);
        // The wall number is handed on even when the dialog was not confirmed or not asked.
        EXPECT_EQ(SchiebetuerenAbmessungenPos, 2);
    }
}

// The dialog closed with nothing typed keeps the slope as the wall holds it; a value typed is read to the
// millimetre.
TEST_F(RoomForm, TheSlopeDialogKeepsWhatItShowedAndReadsWhatIsTyped) {
    Room().Dachschraegen[3] = {.used = true, .kneeHeight = 1234, .slopeLength = 1505};
    TDachFormFelder felder = DachFormShow(3);
    EXPECT_EQ(felder.Edit1, "1.23");
    ASSERT_TRUE(DachFormClose(3, felder));
    EXPECT_EQ(Room().Dachschraegen[3],
              (TDachschraege{.used = true, .kneeHeight = 1234, .slopeLength = 1505}));
    felder = DachFormShow(3);
    // Only the knee is typed. The slope length of 1505 has to survive although its field cannot
    // show the last millimetres.
    felder.Edit1 = "1,236";
    ASSERT_TRUE(DachFormClose(3, felder));
    EXPECT_EQ(Room().Dachschraegen[3],
              (TDachschraege{.used = true, .kneeHeight = 1236, .slopeLength = 1505}));
    EXPECT_TRUE(Shown().empty());
}

// A knee typed below 0 would bring the ceiling down through the floor: refused as the room form refuses a
// corner typed below 0, the wall's slope kept and its field showing again what it held. A knee of 0 is
// taken; one below 0 that an older plan brought and the dialog only showed stays.
TEST_F(RoomForm, TheSlopeDialogRefusesAKneeTypedBelowTheFloor) {
    const TDachschraege vorher{.used = true, .kneeHeight = 1000, .slopeLength = 1500};
    // -0,001 is one millimetre below the floor and is refused, while -0,00 reads as 0 and is taken
    // with its text left as typed. The third case pairs a bad knee with a new, valid length, which
    // must be dropped along with it.
    const struct {
        const char* knie;
        const char* laenge;
        bool genommen;
        std::int32_t knieDanach;
        const char* feldDanach;
    } faelle[] = {
        {"-1,50", "1,50", false, 1000, "1.00"}, {"-0,001", "1,50", false, 1000, "1.00"},
        {"-1,50", "2,00", false, 1000, "1.00"}, {"0,00", "1,50", true, 0, "0,00"},
        {"-0,00", "1,50", true, 0, "-0,00"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.knie) + " " + f.laenge);
        Room().Dachschraegen[1] = vorher;
        boxes.shown.clear();
        TDachFormFelder felder = DachFormShow(1);
        felder.Edit1 = f.knie;
        felder.Edit2 = f.laenge;
        EXPECT_EQ(DachFormClose(1, felder), f.genommen);
        EXPECT_EQ(felder.Edit1, f.feldDanach);
        if (f.genommen) {
            EXPECT_EQ(Room().Dachschraegen[1],
                      (TDachschraege{.used = true, .kneeHeight = f.knieDanach, .slopeLength = 1500}));
            EXPECT_TRUE(Shown().empty());
        } else {
            EXPECT_EQ(Room().Dachschraegen[1], vorher) << "neither is written";
            EXPECT_EQ(Shown(), std::vector<std::string>{"Ungültige Eingabe"});
        }
    }
    // Brought by a plan and only shown, a knee below 0 stays, and so does the limit the dialog set into the
    // field of one beyond it.
    for (const auto& [gespeichert, oks, danach] :
         std::vector<std::array<std::int32_t, 3>>{{-1500, 1, -1500}, {-40000, 2, -32760}}) {
        // -1500 is within the limit and was only shown, so the first OK keeps it. -40000 is beyond
        // it: the first OK is refused and sets the field to -32.76, and the second takes -32760,
        // since a text the dialog set itself does not count as typed below 0.
        SCOPED_TRACE(gespeichert);
        Room().Dachschraegen[1] = {.used = true, .kneeHeight = gespeichert, .slopeLength = 1500};
        boxes.shown.clear();
        TDachFormFelder felder = DachFormShow(1);
        int n = 1;
        while (!DachFormClose(1, felder) && n < 3) ++n;
        EXPECT_EQ(n, oks);
        EXPECT_EQ(Room().Dachschraegen[1].kneeHeight, danach);
        EXPECT_EQ(Shown(), std::vector<std::string>(static_cast<std::size_t>(oks - 1), "Ungültige Eingabe"));
    }
}

TEST_F(RoomForm, TheSlopeDialogShowsAndWritesItsWallsMeasuresInMetres) {
    Room().Dachschraegen[2] = {.used = false, .kneeHeight = 2450, .slopeLength = 1000};
    TDachFormFelder felder = DachFormShow(2);
    EXPECT_EQ(felder.Edit1, "2.45");
    EXPECT_EQ(felder.Edit2, "1.00");
    // Picture and label positions depend on the wall, so walls 2, 3 and 4 are checked for
    // different layout values.
    EXPECT_EQ(felder.bild, 2);
    EXPECT_EQ(felder.label1Left, 134);
    EXPECT_EQ(DachFormShow(3).bild, 1);
    EXPECT_EQ(DachFormShow(4).edit1Left, 155);
    felder.Edit1 = "2,5";
    DachFormClose(2, felder);
    EXPECT_EQ(Room().Dachschraegen[2].kneeHeight, 2500);
    EXPECT_EQ(Room().Dachschraegen[2].slopeLength, 1000);
    EXPECT_FALSE(Room().Dachschraegen[2].used) << "the used flag is the room form's";
    felder.Edit1 = "1";
    // The knee text is valid and only the length overflows. The dialog must therefore read both
    // texts before it writes either one.
    felder.Edit2 = "99999999";
    EXPECT_THROW(DachFormClose(2, felder), ERangeError);
    EXPECT_EQ(Room().Dachschraegen[2].kneeHeight, 2500) << "neither is written";
    // Beyond the room's limit: refused like the room form's fields, neither written, the limit shown.
    for (const auto& [knie, laenge, knieShown, laengeShown] :
         std::vector<std::array<std::string, 4>>{{"30000", "1", "32.76", "1"},
                                                 {"1", "-32.761", "1", "-32.76"},
                                                 {"32.761", "2147483", "32.76", "32.76"}}) {
        // The same fields go through all three cases, so both texts are set anew each time. A
        // field within the limit keeps its typed text, as the 1 does, while one beyond it shows
        // the limit with its own sign.
        boxes.shown.clear();
        felder.Edit1 = knie;
        felder.Edit2 = laenge;
        DachFormClose(2, felder);
        EXPECT_EQ(Shown(), std::vector<std::string>{"Ungültige Eingabe"}) << knie << " " << laenge;
        EXPECT_EQ(felder.Edit1, knieShown);
        EXPECT_EQ(felder.Edit2, laengeShown);
        EXPECT_EQ(Room().Dachschraegen[2].kneeHeight, 2500);
        EXPECT_EQ(Room().Dachschraegen[2].slopeLength, 1000);
    }
    felder.Edit1 = "32.76";
    // Unlike the knee, a slope length may be typed below 0, down to the limit.
    felder.Edit2 = "-32.76";
    DachFormClose(2, felder);
    EXPECT_EQ(Room().Dachschraegen[2].kneeHeight, 32760);
    EXPECT_EQ(Room().Dachschraegen[2].slopeLength, -32760);
    // A room has walls 1 to 4, so asking for a fifth is a range error.
    EXPECT_THROW(DachFormShow(5), ERangeError);
}

}  // namespace
}  // namespace kv
