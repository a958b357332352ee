// Placing a new article in a plan slot: the start pose of a new chain by alignment and camera heading,
// the insertion before or after the marked element, the full chain and the full slot, the messages of
// the door and handle rules, the cornice decision, the pair piece and the Palvo family's marks.
#include "planning/chains/koje_platzieren.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/palvo/palvo_element.h"
#include "elements/tesk3/tesk3_element.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/plan_slots.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "support/ambrix_fixture.h"
#include "support/palvo_fixture.h"
#include "support/placing_fixture.h"
#include "support/plan_file_fixture.h"
#include "support/tesk3_plan.h"

namespace kv {
namespace {

using test::FakeElement;
using test::Ref;

// General rows of series 24 and 65: a wardrobe of 400 (row 1), a pair piece of 800 (row 2), a swing door,
// a handle and a handle-strip package of series 65 (rows 3 to 5), a placeholder of series 24 (row 6).
constexpr std::string_view kArtikel =
    "general Modellreihe=24 Modellnummer=T Artikelnummer=T-1 Artikelname=1 Breite=400 Hoehe=2000 "
    "Tiefe=600\n"
    "general Modellreihe=24 Modellnummer=P Artikelnummer=P-4 Artikelname=4 Beschreibung=219 Breite=800\n"
    "general Modellreihe=65 Modellnummer=A Artikelnummer=A-8 Artikelname=8\n"
    "general Modellreihe=65 Modellnummer=A Artikelnummer=A-116 Artikelname=116\n"
    "general Modellreihe=65 Modellnummer=A Artikelnummer=A-118 Artikelname=118\n"
    "general Modellreihe=24 Modellnummer=PH Artikelnummer=PH-67 Artikelname=67\n";

// Placing runs here against fake elements, so positions come out of plain numbers instead of
// meshes. Row numbers in the tests are positions in kArtikel, counted from 1: a row inserted in
// the middle would make later tests place another article.
class KojePlatzieren : public test::PlacingTest {
protected:
    KojePlatzieren() {
        plan.catalogue.Publish(kArtikel, test::RowOrder::AsGiven);
        // A created fake has to carry the geometry that the chain code adds up. Its width comes
        // from the catalogue row and goes into the box and into nextPosElement alike: row 1 gives
        // 400, so the piece behind it starts 400 further on. If the two disagreed, the shifts
        // checked below would not fit the boxes.
        creators.setUp = [](FakeElement& e, const test::FakeCreators::Call& call) {
            // A row without a table entry gives width 0 instead of an index past the table.
            const std::int32_t breite =
                DataElementArray.HasRow(call.katalogIndex) ? DataElementArray[call.katalogIndex].Breite() : 0;
            e.breite = breite;
            e.tiefe1 = 600;
            e.box.maxX = static_cast<float>(breite);
            e.box.maxZ = 600.0f;
            e.nextPosElement.Coord.x = static_cast<float>(breite);
        };
    }

    // Chain `nr` of series 24 with `count` fake wardrobes of 1000, recalculated.
    TKette& Chain(std::int32_t count, std::uint8_t nr = 1) {
        TKette& kette = plan.FakeChain(1, nr, TMRTuvikA, count);
        for (std::int32_t i = 1; i <= count; ++i) {
            FakeElement& e = plan.Fake(Ref(1, nr, i));
            // The elements of FakeChain do not pass through creators.setUp, so their size is set
            // by hand. Both boxes get the same 1000 x 2000 x 600.
            e.BBoxMesh = e.box = TBoundingbox{0.0f, 1000.0f, 0.0f, 2000.0f, 0.0f, 600.0f};
            e.nextPosElement.Coord.x = 1000.0f;
        }
        // The recalculation has to follow the loop, because it reads the offsets set there: with
        // 1000 each, element 3 stands 2000 behind element 1.
        KetteRecalcPositions(kette);
        return kette;
    }
    TElement Place(TModellReihe reihe, std::int32_t row, std::int32_t kranzWahl = -1) {
        // The result starts as a reference that no test expects. A placement that gives up must
        // therefore empty it itself; if it left the variable alone, the checks for an empty result
        // would fail.
        TElement result = Ref(3, 3, 3);
        KojeNewElement(
            Kojen.Koje[1],
            {.reihe = reihe, .katalogIndex = row, .einfuegen = Option.INSERTION, .kranzWahl = kranzWahl},
            result);
        return result;
    }
};

// ---- A new chain's start pose ---------------------------------------------------------------------------

struct StartFall {
    std::uint8_t align;
    float cameraGier;
    float x, z, gier;
    bool zentriert;
    // Corners are numbered round the room: 1 at (0, 0), 2 at (4000, 0), 3 at (4000, 5000), 4 at
    // (0, 5000). Each wall case names the corner its own start lies in.
    std::uint8_t ecke;   // the corner that moves the start
    float eckeX, eckeZ;  // the start with that corner's cut-out of 600 x 700
};

TEST_F(KojePlatzieren, ANewChainStartsByAlignmentAndCameraQuadrantAtAWallOrInTheMiddle) {
    // The yaw divided by 90 and rounded picks the wall, the alignment picks the end of it. A
    // corner's cut-out moves the start along that wall only: yaw 0 and 180 shift x by 600 (4000
    // becomes 3400), yaw 90 and 270 shift z by 700 (5000 becomes 4300). With alignment 0 the start
    // is half the width and half the depth, 2000 and 2500, and the corner does not matter.
    const StartFall faelle[] = {
        {1, 0.0f, 0, 0, 0, false, 1, 600, 0},
        {1, 90.0f, 0, 5000, 90, false, 4, 0, 4300},
        {1, 180.0f, 4000, 5000, 180, false, 3, 3400, 5000},
        {1, 270.0f, 4000, 0, 270, false, 2, 4000, 700},
        {1, 359.0f, 0, 0, 0, false, 1, 600, 0},              // rounds to 4, which counts as 0
        {1, 135.0f, 4000, 5000, 180, false, 3, 3400, 5000},  // 1.5 rounds to the even 2
        {2, 0.0f, 4000, 0, 0, false, 2, 3400, 0},
        {2, 90.0f, 0, 0, 90, false, 1, 0, 700},
        {2, 180.0f, 0, 5000, 180, false, 4, 600, 5000},
        {2, 270.0f, 4000, 5000, 270, false, 3, 4000, 4300},
        {0, 0.0f, 2000, 2500, 0, true, 1, 2000, 2500},
        {0, 90.0f, 2000, 2500, 90, true, 1, 2000, 2500},
        {0, 180.0f, 2000, 2500, 180, true, 1, 2000, 2500},
        {0, 270.0f, 2000, 2500, 270, true, 1, 2000, 2500},
    };
    for (const StartFall& f : faelle) {
        for (const bool mitEcke : {false, true}) {
            for (const bool waZulassen : {false, true}) {
                // A fresh plan for each combination keeps the numbers fixed: the first chain must
                // get number 1 and the second number 2, which only holds in an empty slot.
                test::PlanScope leer{1};
                TRaum& raum = leer.Room(1, {.height = 2500, .width = 4000, .depth = 5000});
                if (mitEcke) raum.Ecken[f.ecke] = TRaumEcke{true, 600, 700};
                Option.ALIGN = f.align;
                fake.cameraGier = f.cameraGier;
                bool zentriert = false;
                ASSERT_EQ(KojeNewChain(Kojen.Koje[1], TMRTuvikA, 2, waZulassen, zentriert), 1);
                const TKette& kette = Kojen.Koje[1].Ketten[1];
                // The cut-out moves the start only when waZulassen is false; with true the chain
                // starts in the corner itself, as if nothing stood there.
                const bool versetzt = mitEcke && !waZulassen;
                const std::string fall = std::to_string(f.align) + "/" + std::to_string(f.cameraGier) +
                                         (mitEcke ? " corner" : "") + (waZulassen ? " allowed" : "");
                EXPECT_FLOAT_EQ(kette.position.Coord.x, versetzt ? f.eckeX : f.x) << fall;
                EXPECT_FLOAT_EQ(kette.position.Coord.z, versetzt ? f.eckeZ : f.z) << fall;
                EXPECT_FLOAT_EQ(kette.position.gier, f.gier) << fall;
                EXPECT_EQ(zentriert, f.zentriert) << fall;
                // The cornice choice 2 passed above must arrive twice: as the flag that the chain
                // has a cornice and as its kind.
                EXPECT_TRUE(kette.used && kette.hatKranz && kette.kranzArt == 2) << fall;

                // A second chain goes to the middle whatever the alignment says.
                bool zweiteZentriert = false;
                ASSERT_EQ(KojeNewChain(Kojen.Koje[1], TMRTuvikA, -1, waZulassen, zweiteZentriert), 2);
                const TKette& zweite = Kojen.Koje[1].Ketten[2];
                EXPECT_TRUE(zweiteZentriert) << fall;
                EXPECT_FLOAT_EQ(zweite.position.Coord.x, 2000.0f) << fall;
                EXPECT_FLOAT_EQ(zweite.position.Coord.z, 2500.0f) << fall;
                // Only the place ignores the alignment; the camera still turns the second chain,
                // so its yaw equals that of the first.
                EXPECT_FLOAT_EQ(zweite.position.gier, f.gier) << fall;
            }
        }
    }
}

// A partition wall stands where its distances put it: its chain starts at the room's origin, unturned,
// whatever the room holds, the alignment or the camera. A piece's chain after it still goes to the middle.
TEST_F(KojePlatzieren, APartitionWallsChainStartsAtTheOriginUnturnedAndAPieceAfterItInTheMiddle) {
    for (const std::uint8_t align : {0, 1, 2})
        for (const float gier : {0.0f, 90.0f, 180.0f, 270.0f})
            for (const bool belegt : {false, true}) {
                SCOPED_TRACE(testing::Message() << "ALIGN " << int{align} << ", yaw " << gier
                                                << (belegt ? ", a chain in use" : ""));
                test::PlanScope leer{1};
                leer.Room(1, {.height = 2500, .width = 4000, .depth = 5000});
                if (belegt) leer.FakeChain(1, 1, TMRTuvikA, 1);
                Option.ALIGN = align;
                fake.cameraGier = gier;
                // It starts as true so that the check for false proves that the call writes the
                // flag for a partition wall too.
                bool zentriert = true;
                const std::int32_t nr = KojeNewChain(Kojen.Koje[1], TMRPlannerIntern, 0, true, zentriert);
                // With chain 1 in use the wall takes number 2, and its pose must still be the
                // origin. For a piece, a used chain would have meant the middle of the room.
                ASSERT_EQ(nr, belegt ? 2 : 1);
                const T3DObject& pose = Kojen.Koje[1].Ketten[nr].position;
                EXPECT_FALSE(zentriert);
                EXPECT_EQ(pose.Coord.x, 0.0f);
                EXPECT_EQ(pose.Coord.z, 0.0f);
                EXPECT_EQ(pose.gier, 0.0f);

                bool stueckZentriert = false;
                // In the pass without a chain in use, the wall's own chain is the one that makes
                // the slot count as occupied, so this piece goes to the middle in both passes.
                const std::int32_t stueck =
                    KojeNewChain(Kojen.Koje[1], TMRTuvikA, -1, false, stueckZentriert);
                EXPECT_TRUE(stueckZentriert);
                EXPECT_FLOAT_EQ(Kojen.Koje[1].Ketten[stueck].position.Coord.x, 2000.0f);
                EXPECT_FLOAT_EQ(Kojen.Koje[1].Ketten[stueck].position.Coord.z, 2500.0f);
            }
}

TEST_F(KojePlatzieren, AFullSlotOpensNoChainAndPlacesNothingSilently) {
    // Fifty is the last chain number of a slot. With all of them used there is no free one to hand
    // out, and KojeNewChain answers 0, which is no valid chain number.
    for (std::uint8_t nr = 1; nr <= 50; ++nr) plan.FakeChain(1, nr, TMRTolva2, 1);
    bool zentriert = false;
    EXPECT_EQ(KojeNewChain(Kojen.Koje[1], TMRTuvikA, -1, false, zentriert), 0);
    EXPECT_TRUE(ElementIsEmpty(Place(TMRTuvikA, 1)));
    // No creator was called, so the placement gave up before it made an element that would have
    // had no chain to own it.
    EXPECT_TRUE(creators.calls.empty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KojePlatzieren, TheFirstArticleOfAnEmptyRoomOpensChainOneAtItsWall) {
    const TElement result = Place(TMRTuvikA, 1, 0);
    EXPECT_EQ(result, Ref(1, 1, 1));
    const TKette& kette = Kojen.Koje[1].Ketten[1];
    EXPECT_EQ(kette.ElementCount, 1);
    EXPECT_EQ(kette.Modellreihe, TMRTuvikA);
    EXPECT_TRUE(kette.hatKranz);
    // The distance to the right is read after the placing, with the piece's 400 already in the
    // chain. A value worked out while the chain was still empty would be too large by that width.
    EXPECT_EQ(kette.RaumAbstand.AbstandRechts, 3600);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KojePlatzieren, CancellingThePlaceholdersWidthFreesTheChainOpenedForIt) {
    // No number is queued in the fake, so the width dialog counts as cancelled. The chain is
    // opened before the dialog asks, which is why cancelling has to release it again; otherwise an
    // empty chain would stay in the plan.
    EXPECT_TRUE(ElementIsEmpty(Place(TMRTuvikA, 6)));
    EXPECT_EQ(fake.Count("TForm_EdNumber"), 1);
    EXPECT_FALSE(Kojen.Koje[1].Ketten[1].used);
    EXPECT_TRUE(creators.calls.empty());

    fake.zahlen = {45};
    // Getting chain 1 again shows that the cancelled try really gave its number back.
    EXPECT_EQ(Place(TMRTuvikA, 6), Ref(1, 1, 1));
    ASSERT_EQ(creators.calls.size(), 1u);
    // The entered number reaches the creator tenfold: 45 becomes a width of 450.
    EXPECT_EQ(creators.calls[0].userBreite, 450);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- Insertion -------------------------------------------------------------------------------------------

TEST_F(KojePlatzieren, TheNewElementGoesBeforeOrAfterTheMarkedOne) {
    for (const std::uint8_t einfuegen : {0, 1}) {
        Option.INSERTION = einfuegen;
        TKette& kette = Chain(5);
        // These are plain pointers to elements the chain owns. They are compared below to show
        // that an insertion moves the existing objects up and does not make new ones.
        std::vector<TMorvelElement*> vorher;
        std::vector<float> xVorher;
        for (std::int32_t i = 1; i <= 5; ++i) {
            vorher.push_back(kette.Elements[i].get());
            xVorher.push_back(kette.Elements[i]->pos3D.Coord.x);
        }
        MarkedListSet(Ref(1, 1, 3));

        const TElement result = Place(TMRTuvikB, 1);
        // Placed before the marked element 3, the new one takes number 3 and the marked one
        // becomes 4. Placed after it, the new one is number 4 and the marked one keeps 3.
        const int neu = einfuegen == 0 ? 3 : 4;
        ASSERT_EQ(result, Ref(1, 1, neu)) << int(einfuegen);
        ASSERT_EQ(kette.ElementCount, 6);
        for (int alt = 1; alt <= 5; ++alt) {
            // Elements from the new number onwards move up by one. With the new one at 3, the old
            // 1 and 2 keep their numbers and the old 3, 4 and 5 become 4, 5 and 6; ownPosition has
            // to follow, since it is how an element knows its own place.
            const int jetzt = alt < neu ? alt : alt + 1;
            TMorvelElement* e = kette.Elements[jetzt].get();
            EXPECT_EQ(e, vorher[static_cast<std::size_t>(alt - 1)]) << alt;
            EXPECT_EQ(e->ownPosition, Ref(1, 1, jetzt)) << alt;
            // Before the marked one, the ones in front move back by the new element's 400; after it, the
            // ones behind move on.
            const float versatz = einfuegen == 0 ? (alt < neu ? -400.0f : 0.0f) : (alt < neu ? 0.0f : 400.0f);
            // The marked element stays where it stands in both cases. Taking the first element's
            // old start as 0: inserted before, element 2 goes from 1000 to 600 and the marked one
            // stays at 2000; inserted after, element 4 goes from 3000 to 3400.
            EXPECT_FLOAT_EQ(e->pos3D.Coord.x, xVorher[static_cast<std::size_t>(alt - 1)] + versatz) << alt;
        }
        EXPECT_EQ(MarkedListFirst(), Ref(1, 1, einfuegen == 0 ? 4 : 3));  // the mark follows its element
        EXPECT_TRUE(test::PlanInvariantsHold());
        // The next pass builds chain 1 anew, so the old elements have to go first, and with them
        // the mark that names one of them.
        KetteClear(kette);
        MarkedListClear();
    }
}

TEST_F(KojePlatzieren, AFullChainTakesNoFiftyFirstAndLeavesElementFiftyAlone) {
    TKette& kette = Chain(50);
    FakeElement& letztes = plan.Fake(Ref(1, 1, 50));
    // Building the chain has already called the element. Clearing the record here means that
    // whatever is found later came from the refused placement.
    letztes.calls.clear();
    const T3DObject pose = letztes.pos3D;
    MarkedListSet(Ref(1, 1, 50));
    // A full chain is refused outright: the article does not fall back to a chain of its own,
    // although the slot has free ones.
    EXPECT_TRUE(ElementIsEmpty(Place(TMRTuvikA, 1)));
    EXPECT_EQ(kette.ElementCount, 50);
    EXPECT_EQ(kette.Elements[50].get(), &letztes);
    EXPECT_TRUE(letztes.calls.empty());
    EXPECT_EQ(letztes.pos3D, pose);
    EXPECT_TRUE(creators.calls.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KojePlatzieren, AnIncompatibleMarkedElementOrAPartitionWallStartsANewChain) {
    Chain(2);
    plan.FakeChain(1, 2, TMRPlannerIntern, 1);
    MarkedListSet(Ref(1, 1, 2));
    // The marked series does not take this one in, so the piece gets the next free number, 3, and
    // chains 1 and 2 are left alone.
    EXPECT_EQ(Place(TMRSkarnoBase, 1), Ref(1, 3, 1));
    MarkedListSet(Ref(1, 2, 1));
    // Here the marked element is of the same series and still the article does not join it: each
    // partition wall has a chain of its own.
    EXPECT_EQ(Place(TMRPlannerIntern, 1), Ref(1, 4, 1));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// A mark left in another slot (marked there, then the slot's button changed the room shown) is not in the
// room placed into: the article opens a chain of its own there, and the marked chain stays as it was.
TEST_F(KojePlatzieren, AMarkInAnotherSlotCountsAsNothingMarked) {
    TKette& markiert = Chain(2);
    Kojen.Anzahl = 2;
    // Slot 2 is now the one shown, while the mark set below still names slot 1. The slot passed to
    // KojeNewElement decides where the piece goes, so the mark must not lead it back into the
    // marked chain.
    Kojen.Aktuell = 2;
    MarkedListSet(Ref(1, 1, 2));
    TElement result;
    KojeNewElement(Kojen.Koje[2], {.reihe = TMRTuvikA, .katalogIndex = 1, .einfuegen = 1, .kranzWahl = -1},
                   result);
    EXPECT_EQ(result, Ref(2, 1, 1));
    EXPECT_EQ(markiert.ElementCount, 2);
    EXPECT_EQ(Kojen.Koje[2].Ketten[1].ElementCount, 1);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- Messages of the door and handle rules -----------------------------------------------------------

struct MeldungsFall {
    TLanguage sprache;
    TModellReihe reihe;
    std::int32_t row;
    const char* text;
};

TEST_F(KojePlatzieren, DoorsHandlesAndStripPackagesWithoutAFittingMarkedElementShowTheirMessage) {
    const MeldungsFall faelle[] = {
        {TLanguage::Deutsch, TMRAmbrix, 3, "Bitte planen/markieren Sie zuerst einen passenden Schrank!"},
        {TLanguage::English, TMRAmbrix, 3, "Please plan an appropriate wardrobe first!"},
        {TLanguage::Deutsch, TMRAmbrix, 4, "Bitte planen und markieren Sie zuerst eine passende Drehtüre!"},
        {TLanguage::English, TMRAmbrix, 4, "Please plan and mark first a suitable revolving door!"},
        {TLanguage::France, TMRAmbrix, 4, "#####CD"},
        {TLanguage::Deutsch, TMRAmbrix, 5,
         "Zur Auswahl der Griffleisten-Pakete markieren Sie bitte den Korpus."},
        {TLanguage::English, TMRAmbrix, 5, "To select the handle strip packages, please mark the body."},
        {TLanguage::Ungarisch, TMRAmbrix, 5, "#####CD"},
    };
    // One wardrobe of series 24 is enough: something is marked, but it is nothing an Ambrix door,
    // handle or strip package can be attached to.
    Chain(1);
    for (const MeldungsFall& f : faelle) {
        Option.LANGUAGE = f.sprache;
        boxes.shown.clear();
        MarkedListSet(Ref(1, 1, 1));  // no Ambrix carcass
        EXPECT_TRUE(ElementIsEmpty(Place(f.reihe, f.row))) << f.text;
        // Exactly one message per try, so a rule that refuses must also end the placement before a
        // later rule can speak.
        ASSERT_EQ(boxes.shown.size(), 1u) << f.text;
        EXPECT_EQ(boxes.shown[0].text, f.text);
        EXPECT_EQ(boxes.shown[0].caption, "");
        EXPECT_EQ(boxes.shown[0].buttons, platform::MsgButtons::Ok);
    }
    EXPECT_EQ(Kojen.Koje[1].Ketten[1].ElementCount, 1);
    EXPECT_TRUE(creators.calls.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KojePlatzieren, DifferentHandlesAfterATesk5CabinetAreQuestionedAndThePlacementGoesOn) {
    // Row 1 has handle 9 and row 2 handle 5, all else being equal, so a difference in handles is
    // the only thing the rule can find.
    const std::string zeilen =
        "tesk3 " + test::WithFields(test::kTesk3Schrank, {{"Modellreihe", 70}, {"Griff", 9}}) + "\ntesk3 " +
        test::WithFields(test::kTesk3Schrank, {{"Modellreihe", 70}, {"Griff", 5}}) + "\n";
    plan.catalogue.Publish(zeilen, test::RowOrder::AsGiven);
    const struct {
        TLanguage sprache;
        const char* text;
    } faelle[] = {
        {TLanguage::Deutsch, "Sie haben verschiedene Grifftypen geplant! Ist das korrekt?"},
        {TLanguage::English, "You have planned different types of handles! Is that correct?"},
        {TLanguage::Kroatisch, "###"},
    };
    for (const auto& f : faelle) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(std::make_unique<TTesk3Element>(1, 0, TElement{}));
        TKette& kette = plan.Chain(1, 1, TMRTESK5, std::move(elements));
        MarkedListSet(Ref(1, 1, 1));
        Option.LANGUAGE = f.sprache;
        boxes.shown.clear();
        // The marked cabinet has handle 9 and the new one 5, so the question appears. It does not
        // stop the placement: the piece stands at number 2.
        EXPECT_EQ(Place(TMRTESK5, 2), Ref(1, 1, 2));
        EXPECT_EQ(Shown(), std::vector<std::string>{f.text});
        boxes.shown.clear();
        // Row 1 goes in directly behind the marked element again and pushes the piece with handle
        // 5 to number 3. No question comes although that one is now its neighbour: the comparison
        // is with the marked element.
        EXPECT_EQ(Place(TMRTESK5, 1), Ref(1, 1, 2));  // the same handles: no question
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(kette.ElementCount, 3);
    }
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- The cornice decision
// ----------------------------------------------------------------------------------

TEST_F(KojePlatzieren, AnImpossibleZentaCorniceIsUndoneOrDroppedAsTheUserDecides) {
    plan.catalogue.Publish("tesk3 " + test::WithFields(test::kTesk3Schrank, {{"Modellreihe", 13}}) + "\n",
                           test::RowOrder::AsGiven);
    int kranzUpdates = 0;
    PlanningSeams().KranzUpdate = [&](TKranzObject&) { ++kranzUpdates; };
    struct Fall {
        TKettenFehler fehler;
        std::int32_t antwort;
        const char* dialog;
    };
    // The kind of error picks the dialog, 0 or 1, and the answer picks what follows: 1 takes the
    // placement back, 2 keeps the piece and drops the cornice, 0 keeps both.
    const Fall faelle[] = {
        {TKettenFehler::TKFZentaSchraegEckeKombination, 1, "TEntscheidungsDialog(0)"},
        {TKettenFehler::TKFZentaSchraegEckeKombination, 2, "TEntscheidungsDialog(0)"},
        {TKettenFehler::TKFZentaDTSTKombination, 1, "TEntscheidungsDialog(1)"},
        {TKettenFehler::TKFZentaDTSTKombination, 2, "TEntscheidungsDialog(1)"},
        {TKettenFehler::TKFZentaDTSTKombination, 0, "TEntscheidungsDialog(1)"},
    };
    for (const Fall& f : faelle) {
        // The chain logic is replaced so that it reports exactly the error of this case; no
        // cabinets have to be arranged to provoke it. It is set again in each pass because it
        // refers to that pass's case.
        PlanningSeams().Tesk3ZentaKettenLogik = [&f](std::int32_t, std::int32_t, const TElement&) {
            TKettenFehlerSet set;
            set.Include(f.fehler);
            return set;
        };
        fake.calls.clear();
        fake.entscheidungen = {f.antwort};
        kranzUpdates = 0;
        const TElement result = Place(TMRZenta1, 1, 0);
        const TKette& kette = Kojen.Koje[1].Ketten[1];
        EXPECT_EQ(fake.Count(f.dialog), 1) << f.antwort;
        EXPECT_EQ(fake.Count("TakeBackLastAction"), f.antwort == 1 ? 1 : 0);
        EXPECT_EQ(ElementIsEmpty(result), f.antwort == 1);
        // After answer 1 the cornice flag is still set, because the fake only records
        // TakeBackLastAction and restores nothing. For the same reason the chain has to be cleared
        // by hand at the end of the pass.
        EXPECT_EQ(kette.hatKranz, f.antwort != 2);
        // One update from the chain logic's after-action, one more when the cornice is dropped.
        EXPECT_EQ(kranzUpdates, f.antwort == 2 ? 2 : 1);
        KetteClear(Kojen.Koje[1].Ketten[1]);
    }
}

// ---- The pair piece
// --------------------------------------------------------------------------------------------

TEST_F(KojePlatzieren, APairPieceNextToAMarkedElementOfItsSeriesIsPlacedTwiceAndLinked) {
    Chain(1);
    MarkedListSet(Ref(1, 1, 1));
    const TElement result = Place(TMRTuvikA, 2);
    // The two halves do not join the marked chain 1; they open chains 2 and 3, and the result
    // names the second half.
    EXPECT_EQ(result, Ref(1, 3, 1));
    const TKette& erste = Kojen.Koje[1].Ketten[2];
    const TKette& zweite = Kojen.Koje[1].Ketten[3];
    ASSERT_TRUE(erste.used && zweite.used);
    // The halves stand side by side: the first begins one piece's width, 800, before the second.
    EXPECT_FLOAT_EQ(erste.position.Coord.x, zweite.position.Coord.x - 800.0f);
    // The link runs both ways, each half naming the other, but memberOfSet is set on the second
    // half only. Code that walks the pair can tell the two apart by that flag.
    EXPECT_EQ(erste.Elements[1]->memberOfSetElement, Ref(1, 3, 1));
    EXPECT_EQ(zweite.Elements[1]->memberOfSetElement, Ref(1, 2, 1));
    EXPECT_TRUE(zweite.Elements[1]->memberOfSet);
    EXPECT_FALSE(erste.Elements[1]->memberOfSet);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KojePlatzieren, APairPieceWithoutAnObjectGivesAnEmptyResult) {
    plan.FakeChain(1, 1, TMRTuvikA, 1);
    MarkedListSet(Ref(1, 1, 1));
    creators.setUp = [](FakeElement&, const test::FakeCreators::Call&) {};
    // With no creator for the class, the placement gets no object after its chain is already open.
    // That chain must be released, as an unused chain 2 shows.
    test::CreatorScope keine(TElementKlasse::Tuvik, nullptr);
    EXPECT_TRUE(ElementIsEmpty(Place(TMRTuvikA, 2)));
    EXPECT_EQ(Kojen.Koje[1].Ketten[2].used, false);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- The Palvo family's marks
// --------------------------------------------------------------------------------

TEST_F(KojePlatzieren, AMarkedShelfPanelStaysMarkedForABodyOnlyWhenTheWidthsMatch) {
    plan.catalogue.Publish(std::string(test::kPalvoGeneral) +
                               "general Modellreihe=5 Modellnummer=PK Artikelnummer=PK-100 Artikelname=11 "
                               "BreiteN=100 Breite=1000\n"
                               "general Modellreihe=5 Modellnummer=PK Artikelnummer=PK-50 Artikelname=11 "
                               "BreiteN=50 Breite=500\n",
                           test::RowOrder::AsGiven);
    for (const std::string_view korpus : {"PK-100", "PK-50"}) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        auto panel = std::make_unique<TPalvoElement>(test::GeneralRowOf("PW-51"), 0, 0, TElement{});
        panel->RegalWangenTyp = TTRW97;
        elements.push_back(std::move(panel));
        // The chain is built anew for each body, so the count of sub-elements starts at 0 and the
        // mark set next names a fresh panel.
        plan.Chain(1, 1, TMRPalvo, std::move(elements));
        MarkedListSet(Ref(1, 1, 1));
        const TElement result = Place(TMRPalvo, test::GeneralRowOf(korpus));
        // a body on the shelf panel it fits becomes a part of it
        EXPECT_EQ(result, korpus == "PK-100" ? Ref(1, 1, 1) : Ref(1, 2, 1)) << korpus;
        EXPECT_EQ(Kojen.Koje[1].Ketten[1].Elements[1]->SubElementCount, korpus == "PK-100" ? 1 : 0) << korpus;
        // The mark survives on the panel that took the body in; with a width that does not match
        // it is dropped, and the body is placed as if nothing were marked.
        EXPECT_EQ(MarkedListIsEmpty(), korpus == "PK-50") << korpus;
        KetteClear(Kojen.Koje[1].Ketten[2]);
    }
}

// ---- Ambrix doors
// ----------------------------------------------------------------------------------------------

class AmbrixPlatzieren : public ::testing::Test {
protected:
    test::AmbrixPlan a;
    test::PlanningFake fake;
};

TEST_F(AmbrixPlatzieren, ASwingDoorGoesToEachMarkedCarcassWithADoorPlaceLastMarkedFirst) {
    a.Kette({"K100-G", "K200-G", "K050-G"});
    MarkedListSet(Ref(1, 1, 1));
    MarkedListAdd(Ref(1, 1, 2));
    MarkedListAdd(Ref(1, 1, 3));
    std::vector<std::string> regeln;
    // The series' rule attaches the door to the marked element its number names.
    PlanningSeams().KettenSerienRegeln = [&](TKette&, KettenPlatzierung& platz, TElement&, TElement& neu) {
        regeln.push_back(std::to_string(platz.position) + "/" + std::to_string(platz.zahl));
        // Mark numbers run from the greatest reference down: number 1 is carcass 3 and number 3 is
        // carcass 1. The doors are placed from the highest number to the lowest.
        neu = MarkedListGet(platz.zahl);
        neu.Sub = 1;
        return false;
    };
    TElement result;
    KojeNewElement(Kojen.Koje[1], {.reihe = TMRAmbrixNeu, .katalogIndex = test::GeneralRowOf("DT050")},
                   result);
    // Marked 3, 2, 1 from the greatest: the last is carcass 1, then 3; the 200 has no door place.
    EXPECT_EQ(regeln, (std::vector<std::string>{"0/3", "0/1"}));
    // One call places several doors but returns one reference, that of the last door placed: mark
    // number 1, carcass 3.
    EXPECT_EQ(result, Ref(1, 1, 3, 1));
    for (const auto& box : a.boxes.shown)
        EXPECT_NE(box.text, "Bitte planen/markieren Sie zuerst einen passenden Schrank!");

    // Only the carcass without a door place is marked now. Skipping it was silent while others
    // took a door; with none left the message appears, and the result of the first call is
    // emptied.
    MarkedListSet(Ref(1, 1, 2));
    regeln.clear();
    KojeNewElement(Kojen.Koje[1], {.reihe = TMRAmbrixNeu, .katalogIndex = test::GeneralRowOf("DT050")},
                   result);
    EXPECT_TRUE(regeln.empty());
    EXPECT_TRUE(ElementIsEmpty(result));
    EXPECT_EQ(a.boxes.shown.back().text, "Bitte planen/markieren Sie zuerst einen passenden Schrank!");
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- A placement that fails half-way ---------------------------------------------------------------------

class KojePlatzierenScheitert : public test::PlanFileTest {};

// Whatever raises once the piece is in its chain (here the wall check of the chain logic) leaves the plan
// as it stood, marks and all: no unseen piece, no empty chain opened for it. The error goes on to the
// caller's event guard.
TEST_F(KojePlatzierenScheitert, AFailureAfterTheInsertionLeavesThePlanAsItStood) {
    struct Fall {
        const char* name;
        TElement markiert;  // empty: the piece opens a new chain
    };
    // The plan is built once for both cases, so the second one also relies on the first having
    // been rolled back completely.
    BuildRichPlan();
    Kojen.Aktuell = 2;
    for (const Fall& fall : {Fall{"into the marked chain", Ref(2, 2, 1)}, Fall{"a new chain", TElement{}}}) {
        SCOPED_TRACE(fall.name);
        MarkedListSet(fall.markiert);
        const auto markierte = [] {
            std::vector<TElement> refs;
            for (std::int32_t n = 1; n <= MarkedListCount(); ++n) refs.push_back(MarkedListGet(n));
            return refs;
        };
        const std::vector<TElement> markiert = markierte();
        // The snapshot is taken after the marks are set, so that setting them does not count as a
        // change made by the placement.
        const test::PlanStand vorher = test::PlanJetzt();
        bool geworfen = false;
        // Only the first wall check raises. Later ones succeed, so that putting the plan back may
        // run the same check without failing a second time; the flag is therefore set before the
        // throw.
        PlanningSeams().ElementPasstInRaum = [&](const TFootprint&, const TElement&, bool,
                                                 TKettenFehlerSet&) {
            if (geworfen) return true;
            geworfen = true;
            throw ERangeError();
        };
        TElement result;
        EXPECT_THROW(KojeNewElement(Kojen.Koje[2],
                                    {.reihe = TMRFennor,
                                     .katalogIndex = test::RowOf<TDataElementArrayEntry>("100-2T-WS"),
                                     .einfuegen = 1},
                                    result),
                     ERangeError);
        EXPECT_TRUE(geworfen);
        EXPECT_TRUE(ElementIsEmpty(result));
        EXPECT_EQ(test::PlanJetzt(), vorher);
        EXPECT_EQ(markierte(), markiert);
        EXPECT_EQ(Kojen.Aktuell, 2);
        // The snapshot comparison is backed by a direct rule: a chain in use holds at least one
        // element. This is what an opened chain would break if it were left behind after the
        // failure.
        for (const TKette& kette : Kojen.Koje[2].Ketten) EXPECT_TRUE(!kette.used || kette.ElementCount > 0);
    }
}

}  // namespace
}  // namespace kv
