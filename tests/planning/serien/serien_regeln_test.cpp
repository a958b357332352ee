// The per-series placement rules that size, pose or refuse an article: the free shelves and the wardrobe
// of free height with their prompts, the Palvo shelf pieces, the turned start pieces and the partition walls.
#include "planning/serien/serien_regeln.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/vector.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

using test::Ref;

// Rows of the rules below, found by their article numbers.
constexpr std::string_view kZeilen =
    "tesk3 Modellreihe=1 Modellnummer=T Artikelnummer=T-REGAL Artikelname=8 BreiteN=80 HoeheN=200 TiefeN=40\n"
    "tesk3 Modellreihe=1 Modellnummer=T Artikelnummer=T-35 Artikelname=35 BreiteN=60 HoeheN=200 TiefeN=40\n"
    "tesk3 Modellreihe=7 Modellnummer=T Artikelnummer=T-ECK Artikelname=2 Breite=120 BreiteN=60 HoeheN=200\n"
    "general Modellreihe=8 Modellnummer=Q Artikelnummer=Q-REGAL6 Artikelname=23 Beschreibung=6\n"
    "general Modellreihe=8 Modellnummer=Q Artikelnummer=Q-REGAL Artikelname=23 Beschreibung=7\n"
    "general Modellreihe=8 Modellnummer=Q Artikelnummer=Q-19 Artikelname=19 Breite=450\n"
    "general Modellreihe=40 Modellnummer=I Artikelnummer=I-107 Artikelname=107 HoeheN=236 BreiteN=100\n"
    "general Modellreihe=5 Modellnummer=PW Artikelnummer=PW-108 Artikelname=108 Beschreibung=100 BreiteN=50 "
    "HoeheN=265\n"
    "general Modellreihe=5 Modellnummer=PW Artikelnummer=PW-KOMBI Artikelname=108 Beschreibung=180 "
    "BreiteN=40 "
    "HoeheN=220\n"
    "general Modellreihe=5 Modellnummer=PE Artikelnummer=PE-52 Artikelname=52 Farbe=2\n"
    "general Modellreihe=5 Modellnummer=PX Artikelnummer=PX-54 Artikelname=54 Farbe=2 BreiteN=56\n"
    "general Modellreihe=5 Modellnummer=PY Artikelnummer=PY-54 Artikelname=54 Farbe=3 BreiteN=56\n"
    "general Modellreihe=5 Modellnummer=PY Artikelnummer=PY-51 Artikelname=51 Ausfuehrung=5 Farbe=3 "
    "BreiteN=56\n"
    "general Modellreihe=5 Modellnummer=PR Artikelnummer=PR-51 Artikelname=51 Farbe=2 BreiteN=97\n";

// Fixture for rules that choose the size or the pose of an article. What a rule decided is read
// from the recorded creator calls and from the chain's position, and prompts are answered from a
// list prepared by the test.
class SerienRegelnGroessen : public test::PlacingTest {
protected:
    SerienRegelnGroessen() { plan.catalogue.Publish(kZeilen); }

    // Takes a row index, so that articles outside the general table can be placed too; Tesk3 rows
    // need this form. The insertion option is read at each call, so a test may change it in
    // between.
    TElement Place(TModellReihe reihe, std::int32_t row) {
        TElement result;
        KojeNewElement(Kojen.Koje[1], {.reihe = reihe, .katalogIndex = row, .einfuegen = Option.INSERTION},
                       result);
        return result;
    }
    // Looks in the general table only. A Tesk3 article has to go through the other overload with
    // its own row lookup.
    TElement Place(TModellReihe reihe, std::string_view artikel) {
        return Place(reihe, test::GeneralRowOf(artikel));
    }
};

// ---- Prompts
// ------------------------------------------------------------------------------------------------

struct Eingabe {
    const char* name;
    TModellReihe reihe;
    const char* artikel;
    // Selects the table in which the article is looked up, since a row index fits one table only.
    bool tesk3;
    // One answer for each time the prompt is shown; an empty one stands for cancelling.
    std::vector<std::optional<std::int32_t>> antworten;
    const char* caption;
    const char* frage;
    const char* zweiteZeile;
    // Its length is also the number of prompts expected. One less is the number of error boxes, as
    // the last answer, accepted or cancelled, causes none.
    std::vector<std::int32_t> vorgaben;  // of each showing
    std::int32_t userBreite;             // 0: not asserted; -1: nothing placed
    // Zero means not asserted. For the wardrobe of free height this is in tenths of a millimetre,
    // while the widths in this table are in whole millimetres.
    std::int32_t userHoehe;
};

// A number above the range puts the upper limit into the field, one below it the lower limit. For
// T-REGAL, 81 leads to 80 and 10 leads to 20, then 60 cm is accepted and becomes 600 mm. The
// limits themselves count as valid, as 102 and 1000 show.
TEST_F(SerienRegelnGroessen, PromptsAskUntilTheNumberLiesWithinAndResetTheFieldToTheLimitPassed) {
    // The grid starts at 849, not at 0, and rounds down. From 2360 it is (2360 - 849) / 16 = 94
    // whole steps, so 849 + 1504 = 2353 mm, or 23530 tenths: even the upper limit itself does not
    // survive the rounding.
    const std::vector<Eingabe> faelle = {
        {"Tesk3 free shelf of 80 cm",
         TMRTesk3Classic,
         "T-REGAL",
         true,
         {81, 10, 60},
         "Maßregal einfügen",
         "Bitte geben Sie eine Breite zwischen 20 und 80 cm ein",
         "",
         {80, 80, 20},
         600,
         0},
        {"Quenta free shelf of model 6",
         TMRQuentaA,
         "Q-REGAL6",
         false,
         {103, 102},
         "Maßregal einfügen",
         "Bitte geben Sie eine Breite zwischen 20 und 102 cm ein",
         "",
         {102, 102},
         1020,
         0},
        {"Quenta free shelf",
         TMRQuentaA,
         "Q-REGAL",
         false,
         {5, 1000},
         "Maßregal einfügen",
         "Bitte geben Sie eine Breite zwischen 10 und 1000 cm ein",
         "",
         {1000, 10},
         10000,
         0},
        {"wardrobe of free height",
         TMRIvettaA,
         "I-107",
         false,
         {800, 2400, 900},
         "Drehtürenschrank auf Maß",
         "Bitte geben Sie eine Höhe zwischen 849 und 2360 mm ein.",
         "Raster: 16mm, es wird automatisch zum nächsten Schritt abgerundet.",
         {2360, 849, 2360},
         0,
         8970},  // 849 + 3 x 16 = 897, kept in tenths of a millimetre
        {"free height on the grid's top step",
         TMRIvettaA,
         "I-107",
         false,
         {2360},
         "Drehtürenschrank auf Maß",
         "Bitte geben Sie eine Höhe zwischen 849 und 2360 mm ein.",
         "Raster: 16mm, es wird automatisch zum nächsten Schritt abgerundet.",
         {2360},
         0,
         23530},
        {"cancelled after a wrong number",
         TMRQuentaA,
         "Q-REGAL",
         false,
         {2000, std::nullopt},
         "Maßregal einfügen",
         "Bitte geben Sie eine Breite zwischen 10 und 1000 cm ein",
         "",
         {1000, 1000},
         -1,
         0},
    };
    for (const Eingabe& f : faelle) {
        SCOPED_TRACE(f.name);
        // The recorders belong to the fixture and outlive a case, so answers, prompts, boxes and
        // creator calls are all reset before the next one.
        fake.zahlen.assign(f.antworten.begin(), f.antworten.end());
        fake.fragen.clear();
        boxes.shown.clear();
        creators.calls.clear();
        const std::int32_t row =
            f.tesk3 ? test::RowOf<TTesk3DataEntry>(f.artikel) : test::GeneralRowOf(f.artikel);
        const TElement result = Place(f.reihe, row);

        // Fatal, because the loop below reads one recorded prompt for each expected default.
        ASSERT_EQ(fake.fragen.size(), f.vorgaben.size());
        for (std::size_t i = 0; i < f.vorgaben.size(); ++i) {
            EXPECT_EQ(fake.fragen[i].caption, f.caption);
            EXPECT_EQ(fake.fragen[i].frage, f.frage);
            EXPECT_EQ(fake.fragen[i].zweiteZeile, f.zweiteZeile);
            EXPECT_EQ(fake.fragen[i].vorgabe, f.vorgaben[i]) << i;
        }
        // every number outside the limits said so once
        EXPECT_EQ(Shown(), std::vector<std::string>(f.vorgaben.size() - 1, "Ungültige Eingabe"));
        // Cancelling must end before anything is built: no creator call, no result and no chain
        // left open.
        if (f.userBreite == -1) {
            EXPECT_TRUE(ElementIsEmpty(result));
            EXPECT_TRUE(creators.calls.empty());
            EXPECT_FALSE(Kojen.Koje[1].Ketten[1].used);
        } else {
            ASSERT_EQ(result, Ref(1, 1, 1));
            ASSERT_EQ(creators.calls.size(), 1u);
            if (f.userBreite != 0) EXPECT_EQ(creators.calls[0].userBreite, f.userBreite);
            if (f.userHoehe != 0) EXPECT_EQ(creators.calls[0].userHoehe, f.userHoehe);
        }
        EXPECT_TRUE(test::PlanInvariantsHold());
        // The next case expects its article at Ref(1, 1, 1) again, which needs an empty chain.
        KetteClear(Kojen.Koje[1].Ketten[1]);
    }
}

TEST_F(SerienRegelnGroessen, AFreeShelfWhoseNumberLiesWithinIsNotAsked) {
    TKette& kette = Kojen.Koje[1].Ketten[1];
    // KettePlaceNewElement works on a chain that is already open, and it is told no series, so the
    // chain has to be set up with one first.
    KetteInit(kette, TMRTesk3Classic, 1, 1, -1);
    TElement weiter, result;
    // The width of 45 cm is handed over with the call and lies between 20 and 80, so no form is
    // opened and 450 mm reaches the creator.
    KettePlaceNewElement(kette, test::RowOf<TTesk3DataEntry>("T-REGAL"), 1, 45, weiter, result);
    EXPECT_EQ(result, Ref(1, 1, 1));
    EXPECT_EQ(fake.Count("TForm_EdNumber"), 0);
    ASSERT_EQ(creators.calls.size(), 1u);
    EXPECT_EQ(creators.calls[0].userBreite, 450);
}

// ---- Sizes and poses ------------------------------------------------------------------------------------

TEST_F(SerienRegelnGroessen, PalvoShelfSidesTakeTheirSizesAndAnEmptyChainTakesNoEndPiece) {
    // the row's width; the height code capped at 2600
    EXPECT_EQ(Place(TMRPalvo, "PW-108"), Ref(1, 1, 1));
    // Row PW-108 has BreiteN=50 and HoeheN=265. The width becomes 500 mm, while the height would
    // come to 2650 and is cut to 2600.
    ASSERT_EQ(creators.calls.size(), 1u);
    EXPECT_EQ(creators.calls[0].userBreite, 500);
    EXPECT_EQ(creators.calls[0].userHoehe, 2600);
    // Without clearing, the next piece would meet an occupied chain and could not land at 1 as the
    // first element.
    KetteClear(Kojen.Koje[1].Ketten[1]);

    // a shelf side opens the room's height
    EXPECT_EQ(Place(TMRPalvo, "PR-51"), Ref(1, 1, 1));
    // The calls are not reset between the two pieces, so the newest record is read. BreiteN=97
    // gives 970; the row carries no height of its own.
    EXPECT_EQ(creators.calls.back().userBreite, 970);
    EXPECT_EQ(creators.calls.back().userHoehe, 2500);
    KetteClear(Kojen.Koje[1].Ketten[1]);

    // an end piece needs a chain to end
    creators.calls.clear();
    // Refused without a message, so the missing creator call and the unused chain are what shows
    // that nothing happened.
    EXPECT_TRUE(ElementIsEmpty(Place(TMRPalvo, "PE-52")));
    EXPECT_TRUE(creators.calls.empty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(Kojen.Koje[1].Ketten[1].used);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The corner side is swapped for a row with Artikelname 51 that agrees with it. PY-51 shares
// Modellnummer, Farbe and BreiteN with PY-54. For PX-54 there is only PR-51 of the same Farbe,
// with another Modellnummer and a width of 97 in place of 56, and that does not count as a match.
TEST_F(SerienRegelnGroessen, APalvoCornerSideBecomesTheShelfSideOfItsKeysOrIsRefused) {
    EXPECT_TRUE(ElementIsEmpty(Place(TMRPalvo, "PX-54")));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Keine Regalwange gefunden bei Umwandlung von WangeEcke"});
    EXPECT_TRUE(creators.calls.empty());
    EXPECT_FALSE(Kojen.Koje[1].Ketten[1].used);

    EXPECT_EQ(Place(TMRPalvo, "PY-54"), Ref(1, 1, 1));
    ASSERT_EQ(creators.calls.size(), 1u);
    // The creator must receive the row found, not the one asked for; the width of 560 comes from
    // BreiteN=56.
    EXPECT_EQ(creators.calls[0].katalogIndex, test::GeneralRowOf("PY-51"));
    EXPECT_EQ(creators.calls[0].userBreite, 560);
    EXPECT_EQ(creators.calls[0].userHoehe, 2500);
    EXPECT_FLOAT_EQ(Kojen.Koje[1].Ketten[1].position.gier, 90.0f);  // turned a quarter
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The chain itself is turned and shifted, not the element in it. Q-19 moves it by its Breite of
// 450; T-ECK has Breite=120 and a further 900 is added, 1020 in all.
TEST_F(SerienRegelnGroessen, CornerPiecesStartTurnedAndMovedByTheirWidth) {
    struct Fall {
        TModellReihe reihe;
        const char* artikel;
        bool tesk3;
        float laenge;  // how far the chain's origin moves
    };
    for (const Fall& f :
         {Fall{TMRQuentaA, "Q-19", false, 450.0f}, Fall{TMRMirek, "T-ECK", true, 120.0f + 900.0f}}) {
        SCOPED_TRACE(f.artikel);
        TKette& kette = Kojen.Koje[1].Ketten[1];
        KetteInit(kette, f.reihe, 1, 1, -1);
        TElement weiter, result;
        const std::int32_t row =
            f.tesk3 ? test::RowOf<TTesk3DataEntry>(f.artikel) : test::GeneralRowOf(f.artikel);
        KettePlaceNewElement(kette, row, 1, -1, weiter, result);
        EXPECT_EQ(result, Ref(1, 1, 1));
        EXPECT_FLOAT_EQ(kette.position.gier, 90.0f);
        // Measures the distance on the floor plane only, so the test fixes how far the origin
        // moves but not in which direction. The tolerance allows for rounding in the turned
        // coordinates.
        EXPECT_NEAR(VectorLengthXZ(kette.position.Coord), f.laenge, 0.01f);
        KetteClear(kette);
    }
}

// The row's BreiteN=60 would give 600, so the expected 590 shows that the width does not come from
// the catalogue.
TEST_F(SerienRegelnGroessen, Tesk3Type35TakesItsFixedWidth) {
    TKette& kette = Kojen.Koje[1].Ketten[1];
    KetteInit(kette, TMRTesk3Classic, 1, 1, -1);
    TElement weiter, result;
    KettePlaceNewElement(kette, test::RowOf<TTesk3DataEntry>("T-35"), 1, -1, weiter, result);
    ASSERT_EQ(creators.calls.size(), 1u);
    EXPECT_EQ(creators.calls[0].userBreite, 590);
}

// Every room is built in turn whichever slot is shown: a wall of slot 2 starts where room 2 puts it.
TEST_F(SerienRegelnGroessen, PartitionWallsStartAtTheirOwnRoomsDistancesToWallsDAndA) {
    // The distances to walls A and D differ between both rooms and both walls, so reading the
    // wrong room, wall or side gives a different position and fails.
    plan.Room(1,
              {.height = 2500,
               .width = 4000,
               .depth = 5000,
               .innerWalls = {
                   {.nummer = 1, .distanceA = 700, .distanceB = 100, .distanceC = 200, .distanceD = 1500},
                   {.nummer = 2, .distanceA = 2200, .distanceB = 300, .distanceC = 400, .distanceD = 600}}});
    plan.Room(2,
              {.height = 2400,
               .width = 6000,
               .depth = 4500,
               .innerWalls = {
                   {.nummer = 1, .distanceA = 1200, .distanceB = 100, .distanceC = 3000, .distanceD = 2500},
                   {.nummer = 2, .distanceA = 300, .distanceB = 3000, .distanceC = 300, .distanceD = 2900}}});
    Kojen.Anzahl = 2;
    // Slot 1 stays the current one while slot 2 is built. A rule that took the room shown would
    // put wall 1 of slot 2 at x = 1500 and not at 2500.
    Kojen.Aktuell = 1;
    for (const std::uint8_t koje : {1, 2})
        for (const std::int32_t artikel : {1, 2}) {
            // The slot number is an 8-bit integer and would be printed as a character without the
            // conversion.
            SCOPED_TRACE(testing::Message() << "slot " << int{koje} << " wall " << artikel);
            // For partition walls one number has three uses: it names the chain, is passed as the
            // article and picks the wall in the room.
            TKette& kette = Kojen.Koje[koje].Ketten[artikel];
            KetteInit(kette, TMRPlannerIntern, koje, static_cast<std::uint8_t>(artikel), -1);
            TElement weiter, result;
            KettePlaceNewElement(kette, artikel, 1, -1, weiter, result);
            EXPECT_EQ(result, Ref(koje, artikel, 1));
            // The expected place is read from the room of the slot being built, whichever slot is
            // current. Distance D gives x and distance A gives z, so wall 1 of slot 2 starts at x
            // = 2500 and z = 1200.
            const TTrennwand& wand = Kojen.Koje[koje].Raum.Trennwaende[artikel];
            EXPECT_FLOAT_EQ(kette.position.Coord.x, static_cast<float>(wand.distanceD));
            EXPECT_FLOAT_EQ(kette.position.Coord.z, static_cast<float>(wand.distanceA));
        }
}

}  // namespace
}  // namespace kv
