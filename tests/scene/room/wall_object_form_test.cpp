// The wall-object dialogs' rules headless: defaults, the 20 slots, the window rule, the size floor, the
// edit fields and the wall preview's geometry.
#include "scene/room/wall_object_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue_texts.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

// Each test starts with a freshly built room 1, 5000 wide, 4000 deep and 2500 high, and puts
// objects into its Dinge slots directly or through the dialog's own sequence. That sequence is
// fixed: the show call fills a TDingFelder from the slot, the test changes fields as a user would,
// the close writes them back and WandobjektNachEdit then corrects the stored sizes. The fields are
// metres as text, the slots whole millimetres, and slots count from 1. The preview tests skip the
// dialog and read only the slots.
class WallObjects : public test::PlacingTest {
protected:
    WallObjects() { plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000}); }
    // A reference into the plan itself, so what a test writes to Dinge is what the dialog calls
    // then work on.
    TRaum& Room() { return Kojen.Koje[1].Raum; }

    // A new object of the kind on the wall, its dialog closed with `change` applied to its fields.
    std::int32_t NewEdited(TThingObjects kind, std::int32_t wall,
                           const std::function<void(TDingFelder&)>& change) {
        const std::int32_t slot = WandobjektNew(Room(), kind);
        // Slot 0 is the refusal of a full room; showing a dialog for it would work on no object.
        if (slot == 0) return 0;
        // The wall goes in here and not into WandobjektNew: the show call writes it to the slot.
        TDingFelder felder = DingFormShow(Room(), slot, wall);
        change(felder);
        DingFormClose(Room(), slot, felder);
        // Has to follow the close, which stores typed values uncorrected. Only this step fits a
        // window's height to its floor height and raises a width or height of zero or less to 50.
        WandobjektNachEdit(Room(), slot);
        return slot;
    }
};

TEST_F(WallObjects, NewObjectsTakeTheirKindsDefaultsAndAWindowEnds2000AboveTheFloor) {
    struct Case {
        TThingObjects kind;
        const char* floor;  // typed floor height, or null to keep it
        std::int32_t width, height, depth, floorHeight;
    };
    // A window's height becomes 2000 minus its floor height: the default 800 leaves 1200, "1.00"
    // leaves 1000. "2" leaves 0 and "2,1" leaves -100, and both end at the minimum of 50. Comma
    // and point are both read as the decimal sign.
    const std::vector<Case> cases = {
        {TTOFenster, nullptr, 1000, 1200, 50, 800}, {TTOFenster, "1.00", 1000, 1000, 50, 1000},
        {TTOFenster, "2,1", 1000, 50, 50, 2100},    {TTOFenster, "2", 1000, 50, 50, 2000},
        {TTOHeizung, nullptr, 1000, 900, 100, 0},   {TTOTuer, nullptr, 1000, 2000, 50, 0},
    };
    for (const Case& c : cases) {
        // Rebuilding the room empties its slots, so each case gets slot 1 again; without it the
        // second case would land in slot 2.
        plan.Room(1, {.height = 2500, .width = 5000, .depth = 4000});
        const std::int32_t slot = NewEdited(c.kind, 3, [&](TDingFelder& f) {
            // With null the text from the show call stays, so the case checks the kind's own
            // defaults.
            if (c.floor) f.Edit[6] = c.floor;
        });
        ASSERT_EQ(slot, 1);
        const TDing& d = Room().Dinge[1];
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.wall, 3);
        EXPECT_EQ(d.width, c.width) << c.kind << " " << (c.floor ? c.floor : "");
        EXPECT_EQ(d.height, c.height) << c.kind << " " << (c.floor ? c.floor : "");
        EXPECT_EQ(d.depth, c.depth);
        EXPECT_EQ(d.floorHeight, c.floorHeight);
        EXPECT_EQ(d.sideDistance, 0);
        EXPECT_EQ(d.hingeSide, 0);
    }
}

TEST_F(WallObjects, SizesTypedBelow50StayAndOnlyZeroOrLessBecomes50) {
    // Edit[3] is the width, Edit[4] the depth and Edit[5] the height. The typed 0.03 m stays 30 mm
    // because the raise to 50 for small sizes happens when the dialog is shown, not when it is
    // left.
    const std::int32_t slot = NewEdited(TTOTuer, 2, [](TDingFelder& f) {
        f.Edit[3] = "0.03";
        f.Edit[5] = "-1";
        f.Edit[4] = "0";
    });
    EXPECT_EQ(Room().Dinge[slot].width, 30);
    EXPECT_EQ(Room().Dinge[slot].height, 50);
    EXPECT_EQ(Room().Dinge[slot].depth, 0) << "the depth is stored as typed";
}

TEST_F(WallObjects, TheTwentyFirstIsRefusedWhereverTheOthersStandAndAFreedSlotIsTakenNext) {
    // 1 + n % 4 deals the objects out over walls 2, 3, 4, 1 and so on, five to each, so the limit
    // of 20 is shown to count per room and not per wall. Each new object must also take the lowest
    // free slot, n.
    for (std::int32_t n = 1; n <= 20; ++n)
        ASSERT_EQ(NewEdited(TTOHeizung, 1 + n % 4, [](TDingFelder&) {}), n);
    // A refusal is the return value 0 together with exactly one message box.
    EXPECT_EQ(WandobjektNew(Room(), TTOFenster), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Sie können nicht mehr als 20 Objekte in einem Raum verwenden.");
    EXPECT_EQ(boxes.shown[0].caption, "");
    const TDing twentieth = Room().Dinge[20];
    EXPECT_EQ(twentieth.kind, TTOHeizung) << "the refusal changes no slot";

    // "Delete object" frees the slot; the close still writes the fields into it.
    TDingFelder felder = DingFormShow(Room(), 7, Room().Dinge[7].wall);
    // The fields were read before the deletion and still describe the radiator. Neither the close
    // nor the step after it may bring its kind back, or the slot would count as taken again.
    DingLoeschen(Room(), 7);
    DingFormClose(Room(), 7, felder);
    WandobjektNachEdit(Room(), 7);
    EXPECT_EQ(Room().Dinge[7].kind, TTONotSet);
    // Slot 7 is now the only free one. The height of 2000 below is the door's default; the
    // radiator's leftover would be 900.
    EXPECT_EQ(NewEdited(TTOTuer, 4, [](TDingFelder&) {}), 7);
    EXPECT_EQ(Room().Dinge[7].wall, 4);
    EXPECT_EQ(Room().Dinge[7].height, 2000);
}

TEST_F(WallObjects, TheEditFieldsShowMetresRaiseSmallSizesTo50AndWriteBackEveryField) {
    // Width 30 and depth 10 lie below 50 and get raised, while the back distance of 20 must not
    // be: the minimum holds for sizes, not for distances.
    Room().Dinge[5] = {.kind = TTOTuer,
                       .wall = 1,
                       .width = 30,
                       .depth = 10,
                       .height = 2000,
                       .sideDistance = 1250,
                       .floorHeight = 0,
                       .backDistance = 20,
                       .hingeSide = 2};
    // The object was stored on wall 1; the wall passed here replaces it at once, before any close.
    TDingFelder felder = DingFormShow(Room(), 5, 3);
    EXPECT_EQ(Room().Dinge[5].wall, 3);
    EXPECT_EQ(felder.Edit[1], "1.25");
    EXPECT_EQ(felder.Edit[2], "0.02");
    EXPECT_EQ(felder.Edit[3], "0.05");
    EXPECT_EQ(felder.Edit[4], "0.05");
    EXPECT_EQ(felder.Edit[5], "2.00");
    EXPECT_EQ(felder.Edit[6], "0.00");
    EXPECT_EQ(felder.anschlag, 2);
    EXPECT_TRUE(felder.anschlagSichtbar);
    felder.anschlag = 1;
    felder.Edit[1] = "1,5";
    DingFormClose(Room(), 5, felder);
    const TDing& d = Room().Dinge[5];
    // Width and depth were not typed, yet the slot holds the raised 50 after the close, matching
    // the "0.05" the fields showed.
    EXPECT_EQ(d.width, 50);
    EXPECT_EQ(d.depth, 50);
    EXPECT_EQ(d.sideDistance, 1500);
    EXPECT_EQ(d.backDistance, 20);
    EXPECT_EQ(d.hingeSide, 1);

    // A window has no hinge, so the choice of hinge side is shown for the door above but not here.
    Room().Dinge[6] = {.kind = TTOFenster, .wall = 1};
    EXPECT_FALSE(DingFormShow(Room(), 6, 1).anschlagSichtbar);
}

TEST_F(WallObjects, NoTextInAnyEditFieldCrashesAndOneThatDoesNotFitWritesNothing) {
    for (const char* text : {"abc", "-1", "0", "99999999"})
        for (std::size_t field = 1; field <= 6; ++field) {
            // Set anew for each of the 24 pairs of text and field, since a close that succeeds
            // changes the slot.
            Room().Dinge[1] = {.kind = TTOFenster,
                               .wall = 2,
                               .width = 1000,
                               .depth = 50,
                               .height = 1200,
                               .sideDistance = 300,
                               .floorHeight = 800};
            TDingFelder felder = DingFormShow(Room(), 1, 2);
            // Taken after the show call, which can itself write to the slot, so that the
            // comparison below judges the close alone.
            const TDing shown = Room().Dinge[1];
            felder.Edit[field] = text;
            // 99999999 m would be 99,999,999,000 mm, more than 32 bits hold. This ends in an
            // exception and not in the message box that a merely too large value gets.
            if (std::string(text) == "99999999") {
                EXPECT_THROW(DingFormClose(Room(), 1, felder), ERangeError);
                EXPECT_EQ(Room().Dinge[1], shown) << field;
            } else {
                EXPECT_NO_THROW(DingFormClose(Room(), 1, felder));
                EXPECT_NO_THROW(WandobjektNachEdit(Room(), 1));
                EXPECT_GT(Room().Dinge[1].width, 0);
                EXPECT_GT(Room().Dinge[1].height, 0);
            }
        }
    // Slots run from 1 to 20, so 21 is out of range for the show call too.
    EXPECT_THROW(DingFormShow(Room(), 21, 1), ERangeError);
}

// Closed with nothing typed, the dialog keeps the object as its slot holds it; a value typed is read to the
// millimetre, the others kept.
TEST_F(WallObjects, AnUnchangedCloseKeepsTheSlotAndATypedValueIsReadToTheMillimetre) {
    // The sizes are chosen so that two decimals cannot hold them: 1234 shows as "1.23", which read
    // back would give 1230. The close must therefore leave a field alone whose text did not
    // change.
    const TDing fenster{.kind = TTOFenster,
                        .wall = 2,
                        .width = 1234,
                        .depth = 103,
                        .height = 1416,
                        .sideDistance = 517,
                        .floorHeight = 903,
                        .backDistance = 7};
    Room().Dinge[3] = fenster;
    TDingFelder felder = DingFormShow(Room(), 3, 2);
    EXPECT_EQ(felder.Edit[3], "1.23");
    ASSERT_TRUE(DingFormClose(Room(), 3, felder));
    EXPECT_EQ(Room().Dinge[3], fenster);
    felder = DingFormShow(Room(), 3, 2);
    // Three decimals are read in full, 0,905 m as 905 mm. The height stays 1416 although 905 +
    // 1416 passes 2000, because WandobjektNachEdit is not called here.
    felder.Edit[6] = "0,905";
    ASSERT_TRUE(DingFormClose(Room(), 3, felder));
    TDing getippt = fenster;
    getippt.floorHeight = 905;
    EXPECT_EQ(Room().Dinge[3], getippt);
}

// Each of the six fields up to the room's limit either way is stored as typed; beyond it the field shows
// the limit, "Ungültige Eingabe", nothing is stored (the dialog stays). A deleted object's fields are
// written as they stand.
TEST_F(WallObjects, AValueBeyondTheRoomsLimitIsRefusedAndStoresNothing) {
    const TDing vorher{.kind = TTOTuer,
                       .wall = 2,
                       .width = 1000,
                       .depth = 50,
                       .height = 2000,
                       .sideDistance = 300,
                       .floorHeight = 0};
    // The limit is 32.76 m, or 32760 mm, in both directions. An empty second text marks a value
    // that is accepted; otherwise it is what the field must show after the refusal, so 32.761
    // turns into "32.76" and -30000 into "-32.76".
    for (std::size_t field = 1; field <= 6; ++field)
        for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
                 {"32.76", ""}, {"-32.76", ""}, {"32.761", "32.76"}, {"-30000", "-32.76"}}) {
            SCOPED_TRACE("Edit" + std::to_string(field) + " " + typed);
            Room().Dinge[1] = vorher;
            // The boxes gather over the passes; without clearing, the exact comparison of messages
            // would see earlier ones.
            boxes.shown.clear();
            TDingFelder felder = DingFormShow(Room(), 1, 2);
            felder.Edit[field] = typed;
            DingFormClose(Room(), 1, felder);
            if (shown.empty()) {
                EXPECT_TRUE(Shown().empty());
                // No field of the starting object is 32760 or -32760, so any stored value makes a
                // difference.
                EXPECT_NE(Room().Dinge[1], vorher);
                continue;
            }
            EXPECT_EQ(Shown(), std::vector<std::string>{"Ungültige Eingabe"});
            // The close corrects the caller's TDingFelder in place, which is why the fields are
            // passed as a variable that can be read again.
            EXPECT_EQ(felder.Edit[field], shown);
            EXPECT_EQ(Room().Dinge[1], vorher);
        }
    Room().Dinge[1] = vorher;
    boxes.shown.clear();
    TDingFelder felder = DingFormShow(Room(), 1, 2);
    // Deleted while its dialog is open: the same kind of value that was refused above now passes
    // without a message, and the slot stays free.
    DingLoeschen(Room(), 1);
    felder.Edit[3] = "30000";
    DingFormClose(Room(), 1, felder);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Room().Dinge[1].kind, TTONotSet);
}

TEST_F(WallObjects, ThePreviewScalesTheWallIntoTheBevelAndPlacesEachPictureOnIt) {
    Room().Dinge[2] = {
        .kind = TTOTuer, .wall = 3, .width = 900, .height = 2000, .sideDistance = 1000, .hingeSide = 0};
    Room().Dinge[4] = {.kind = TTOFenster,
                       .wall = 3,
                       .width = 1000,
                       .height = 1200,
                       .sideDistance = 2500,
                       .floorHeight = 800};
    Room().Dinge[5] = {.kind = TTOTuer, .wall = 3, .width = 900, .height = 2000, .hingeSide = 2};
    // Stands on wall 1 and must be missing from the preview of wall 3.
    Room().Dinge[6] = {.kind = TTOHeizung, .wall = 1, .width = 900, .height = 600};
    // The picture area is 697 x 577 pixels. The scaled wall is 5000 * 0.1072 = 536 wide and 2500 *
    // 0.1072 = 268 high and sits in the middle: (697 - 536) / 2 = 80.5 gives the left edge 80,
    // (577 - 268) / 2 = 154.5 the top edge 154.
    const TWandVorschau v = WandVorschau(Room(), 3, 697, 577);
    ASSERT_TRUE(v.gueltig);
    EXPECT_DOUBLE_EQ(v.g, 536.0 / 5000.0);  // min(444 / 2500, 536 / 5000) = 0.1072
    EXPECT_EQ(v.w, 536);
    EXPECT_EQ(v.h, 268);
    EXPECT_EQ(v.m, 80);
    EXPECT_EQ(v.o, 154);
    // The door: left 80 + [107.2], top (154 + 268) - [214.4] - 0; the window: its floor height lifts it.
    const std::vector<TDingBild> expected = {
        {.slot = 2, .kind = TTOTuer, .left = 187, .top = 208, .width = 96, .height = 214, .gespiegelt = true},
        {.slot = 4,
         .kind = TTOFenster,
         .left = 348,
         .top = 207,
         .width = 107,
         .height = 129,
         .gespiegelt = false},
        {.slot = 5, .kind = TTOTuer, .left = 80, .top = 208, .width = 96, .height = 214, .gespiegelt = false},
    };
    // Pictures come in slot order with sizes rounded to the nearest pixel. For the window, 1200 *
    // 0.1072 = 128.64 gives 129 and the floor height 85.76 gives 86, so its top is 422 - 129 - 86
    // = 207. Only the door with hinge side 0 is mirrored, not the one with 2 and not the window,
    // whose hinge side is also 0.
    EXPECT_EQ(v.bilder, expected);
    // Walls 2 and 4 run along the depth.
    EXPECT_DOUBLE_EQ(WandVorschau(Room(), 2, 697, 577).g, 536.0 / 4000.0);
}

TEST_F(WallObjects, AWallWithoutLengthOrHeightShowsItsOutlineOnlyATinyOneStillPaintsAndAnotherWallNothing) {
    Room().Dinge[1] = {.kind = TTOFenster, .wall = 1, .width = 1000, .height = 1200};
    for (const test::RoomShape& shape :
         {test::RoomShape{.height = 0}, test::RoomShape{.height = 2500, .width = 0},
          test::RoomShape{.height = 2500, .width = -5000}}) {
        plan.Room(1, shape);
        // Has to come after the room is rebuilt, which empties the slots; otherwise the empty
        // picture list below would prove nothing.
        Room().Dinge[1] = {.kind = TTOFenster, .wall = 1, .width = 1000, .height = 1200};
        const TWandVorschau v = WandVorschau(Room(), 1, 697, 577);
        // The wall number is good, so the preview is valid, but the scale is 0. The outline
        // shrinks to no width at the middle, 697 / 2 = 348.
        EXPECT_TRUE(v.gueltig);
        EXPECT_EQ(v.g, 0.0);
        EXPECT_EQ(v.w, 0);
        EXPECT_EQ(v.m, 348);
        EXPECT_TRUE(v.bilder.empty());
    }
    // A wall of 1 mm with an object of two billion: its picture is held within a million pixels.
    plan.Room(1, {.height = 1, .width = 1, .depth = 1});
    // The scale is min(444 / 1, 536 / 1) = 444, so the unbounded width would be 888,000,000,000
    // pixels, too much for a 32-bit number.
    Room().Dinge[1] = {.kind = TTOFenster, .wall = 1, .width = 2'000'000'000, .height = 1};
    EXPECT_EQ(WandVorschau(Room(), 1, 697, 577).bilder.at(0).width, 1'000'000);
    // Walls are numbered 1 to 4; the numbers on either side give an invalid preview instead of an
    // exception.
    EXPECT_FALSE(WandVorschau(Room(), 0, 697, 577).gueltig);
    EXPECT_FALSE(WandVorschau(Room(), 5, 697, 577).gueltig);
}

TEST(WallObjectTexts, TheMessageAndTheHingeSidesInAllSixLanguages) {
    const std::vector<std::string> message = {"Sie können nicht mehr als 20 Objekte in einem Raum verwenden.",
                                              "You cannot have more than 20 objects in one room.",
                                              "U mag niet meer dan 20 objecten in één ruimte gebruiken.",
                                              "Vous ne pouvez ps avoir plus de 20 objets dans une pièce.",
                                              "Ne možete imati više od 20 objekata u prostoriji",
                                              "20 db-nál több objektum nem használható egy helységben"};
    const std::vector<std::string> linksInnen = {"Links Innen",    "Left inside",
                                                 "Links binnen",   "à gauche à l´intérieur",
                                                 "lijevo iznutra", "Ball/belsö"};
    // Both lists are in the order of TLanguage and hold six entries. A further language needs an
    // entry in each, or the index runs past their end.
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(kWandobjektTexte.Text(5, static_cast<TLanguage>(l)), message[l]);
        EXPECT_EQ(kWandobjektTexte.Text(15, static_cast<TLanguage>(l)), linksInnen[l]);
    }
    // The outer hinge sides are "outside" (izvana) in Croatian, as in the side-name table.
    EXPECT_STREQ(kWandobjektTexte.Text(16, TLanguage::Kroatisch), "lijevo izvana");
    EXPECT_STREQ(kWandobjektTexte.Text(18, TLanguage::Kroatisch), "desni izvana");
}

}  // namespace
}  // namespace kv
