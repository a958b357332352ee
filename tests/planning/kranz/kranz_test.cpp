// Cornices: the pieces of fixture chains, the splits of long runs, the change test, the full arrays, and
// chains of every size and kind that must finish with a sound plan.
#include "planning/kranz/kranz.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "base/runtime_error.h"
#include "planning/kranz/kranz_lampen.h"
#include "support/kranz_fixture.h"
#include "support/log_file.h"
#include "support/plan_invariants.h"

namespace kv {
namespace {

using test::Fields;
using test::Stueck;
using E = TKranzEnde;
using T = TKranzTeilArt;
namespace Z = test::KranzZeile;

// The return pair of two 200 mm returns (depth code 58) on the model's return row.
const Stueck kRueck200{T::Rueckspruenge, 200, E::Keine, E::Keine, 0, Z::kRuecklaeufer, 200};

// Appends only: an entry of the same name already in `fields` is kept and stands ahead of the new
// one. The first argument is taken by value, so the caller's list does not change.
Fields Mit(Fields fields, const Fields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// `name` becomes part of the test's name, so it must be unique in the suite and consist of
// letters, digits and underscores. `stuecke` is the full expected piece array in its order, return
// pairs included.
struct PieceCase {
    const char* name;
    std::vector<Fields> schraenke;
    std::vector<Stueck> stuecke;
};

class KranzPieces : public ::testing::TestWithParam<PieceCase> {};

// Goes the whole way from chain to pieces with a single KranzUpdate and compares number, order and
// every listed field of the pieces. A piece too many or in another place fails just like a wrong
// length.
TEST_P(KranzPieces, FollowTheCabinets) {
    test::LogFileScope log;
    test::KranzPlan plan;
    plan.Chain(GetParam().schraenke);
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(test::Stuecke(plan.Kranz()), GetParam().stuecke);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

using test::Bettbruecke;
using test::Eckschrank;
using test::Schraegschrank;
using test::Seitenwand;
using test::Tuerschrank;

// For 1000, 1000 and 1001 the shifted joints are 1008 and 2008; the last is not used before a free
// end, so the run becomes 1008 and 3001 - 1008 = 1993. Three cabinets of 1500 before a corner make
// 4500 + 16 = 4516, cut at the unshifted joint 3000 with 1516 left. At a two-door corner the
// neighbouring runs get 1000 + 573 = 1573 and 557 + 1000 = 1557.
INSTANTIATE_TEST_SUITE_P(
    Cases, KranzPieces,
    ::testing::Values(
        PieceCase{"RunOf3000IsOnePiece",
                  {Tuerschrank(3000)},
                  {kRueck200, {T::Gerade, 3000, E::Frei, E::Frei, 1, Z::k3000}}},
        PieceCase{"RunOf3001IsSplit",
                  {Tuerschrank(1000), Tuerschrank(1000), Tuerschrank(1001)},
                  {kRueck200,
                   {T::Gerade, 1008, E::Frei, E::Stoss, 1, Z::k2000},
                   {T::Gerade, 1993, E::Stoss, E::Frei, 2, Z::k2000}}},
        // Joints at 1208 and 2408; the last is not used, and half of 3600 is nearest to 1208.
        PieceCase{"ThreeCabinetsOf1200",
                  {Tuerschrank(1200), Tuerschrank(1200), Tuerschrank(1200)},
                  {kRueck200,
                   {T::Gerade, 1208, E::Frei, E::Stoss, 1, Z::k2000},
                   {T::Gerade, 2392, E::Stoss, E::Frei, 2, Z::k3000}}},
        // Before a special cabinet the joints are not shifted and the last one may be cut.
        PieceCase{"SplitBeforeASpecialCabinet",
                  {Tuerschrank(1500), Tuerschrank(1500), Tuerschrank(1500), Eckschrank(3)},
                  {{T::Gerade, 3000, E::Frei, E::Stoss, 1, Z::k3000},
                   {T::Gerade, 1516, E::Stoss, E::Stoss, 3, Z::k2000},
                   kRueck200}},
        // The open run before a special cabinet is 16 longer; the lone left return is paired with itself.
        PieceCase{"EndingInCorner1052GetsNoSpecialPiece",
                  {Tuerschrank(1000), Eckschrank(3)},
                  {{T::Gerade, 1016, E::Frei, E::Stoss, 1, Z::k2000}, kRueck200}},
        PieceCase{"EndingInCorner578GetsNoSpecialPiece",
                  {Tuerschrank(1000), Eckschrank(2)},
                  {{T::Gerade, 1016, E::Frei, E::Stoss, 1, Z::k2000}, kRueck200}},
        PieceCase{"EndingInAngledCabinetGetsNoSpecialPiece",
                  {Tuerschrank(1000), Schraegschrank(580, 500)},
                  {{T::Gerade, 1016, E::Frei, E::Stoss, 1, Z::k2000}, kRueck200}},
        PieceCase{"OneLeftReturnIsAPairOfEqualLengths",
                  {Mit(Tuerschrank(1000), {{"TiefeN", 41}}), Schraegschrank(580, 600)},
                  {{T::Gerade, 1016, E::Frei, E::Stoss, 1, Z::k2000},
                   {T::Rueckspruenge, 374, E::Keine, E::Keine, 0, Z::kRuecklaeufer, 374}}},
        PieceCase{"BedBridgeAtTheEnd",
                  {Tuerschrank(1000), Bettbruecke(213)},
                  {{T::Gerade, 1016, E::Frei, E::Stoss, 1, Z::k2000},
                   {T::BettbrueckeEnde, 390, E::Stoss, E::Frei, 2, Z::kS53, 390},
                   {T::Gerade, 1516, E::Stoss, E::Stoss, 2, Z::k2000},
                   kRueck200}},
        PieceCase{"BedBridgeOf233",
                  {Bettbruecke(233)},
                  {{T::BettbrueckeEnde, 390, E::Frei, E::Frei, 1, Z::kS53, 390},
                   {T::Gerade, 1716, E::Stoss, E::Stoss, 1, Z::k2000},
                   kRueck200}},
        // A run ends at the corner and the next begins there, with mitred ends.
        PieceCase{"TwoDoorCornerBetweenTwoRuns",
                  {Tuerschrank(1000), Eckschrank(45), Tuerschrank(1000)},
                  {{T::Gerade, 1573, E::Frei, E::Gehrung, 1, Z::k2000},
                   kRueck200,
                   {T::Gerade, 1557, E::Gehrung, E::Frei, 2, Z::k2000}}},
        PieceCase{"CornerPieceBetweenRunsTakesCornerEnds",
                  {Tuerschrank(1000), Eckschrank(2), Tuerschrank(1000)},
                  {{T::Gerade, 1016, E::Frei, E::Stoss, 1, Z::k2000},
                   {T::Eck578, 578, E::Gehrung, E::Gehrung, 2, Z::kS32},
                   kRueck200,
                   {T::Gerade, 1000, E::Stoss, E::Frei, 3, Z::k1000}}},
        PieceCase{"Corner1052AtTheStart",
                  {Eckschrank(3), Tuerschrank(1000)},
                  {{T::Eck1052, 1052, E::EckstueckFrei, E::Gehrung, 1, Z::kS36},
                   kRueck200,
                   {T::Gerade, 1000, E::Stoss, E::Frei, 2, Z::k1000}}},
        // A side panel after a special cabinet: covered when the chain ends there, else the next run's.
        PieceCase{"SidePanelClosingAnAngledCabinet",
                  {Schraegschrank(580, 500), Seitenwand()},
                  {{T::Winkel31, 531, E::Frei, E::Frei, 1, Z::kS31}, kRueck200}},
        PieceCase{"SidePanelBeginningTheNextRun",
                  {Schraegschrank(500, 580), Seitenwand(), Tuerschrank(1000)},
                  {{T::Winkel30, 531, E::Frei, E::Stoss, 1, Z::kS30},
                   kRueck200,
                   {T::Gerade, 1019, E::Stoss, E::Frei, 2, Z::k2000}}},
        // A taller neighbour closes the run without a return; the next run gets its left return.
        PieceCase{"TallerNeighbourEndsTheRun",
                  {Tuerschrank(1000), Mit(Tuerschrank(1000), {{"HoeheN", 250}})},
                  {{T::Gerade, 1000, E::Frei, E::Frei, 1, Z::k1000},
                   kRueck200,
                   {T::Gerade, 1000, E::Frei, E::Frei, 2, Z::k1000},
                   kRueck200}},
        // Elements of other series are cabinets of kind 0: skipped.
        PieceCase{"CabinetOfAnotherSeriesIsSkipped",
                  {Mit(Tuerschrank(1000), {{"Modellreihe", 1}}), Tuerschrank(1000)},
                  {kRueck200, {T::Gerade, 1000, E::Frei, E::Frei, 2, Z::k1000}}}),
    [](const ::testing::TestParamInfo<PieceCase>& info) { return std::string(info.param.name); });

// Adds a second row that fits the 2000 mm piece as well as the existing one. It goes at the end of
// the table, so the row numbers in KranzZeile remain valid and the earlier row must win.
TEST(Kranz, EqualBestRowsTakeTheEarlier) {
    test::KranzPlan plan;
    const std::string zub =
        std::string(test::kZentaKranzZeilen) +
        "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-K200B Zubehoername=30 Art=32 Beschreibung=35 "
        "Farbe=11 BreiteN=200 Mass=2000 Preis=1\n";
    plan.Chain({Tuerschrank(2000)}, 0, zub);
    KranzUpdate(plan.Kranz());
    ASSERT_EQ(plan.Kranz().Teile.Anzahl, 2);
    // Piece 1 is the return pair, so the straight piece to be checked is piece 2.
    EXPECT_EQ(plan.Kranz().Teile.Teil[2].ZubIndex, Z::k2000);
}

TEST(Kranz, ModelWithoutCorniceRowsGetsStraightPiecesOfNoRow) {
    test::LogFileScope log;
    test::KranzPlan plan;
    std::string zub(test::kZentaKranzZeilen);
    // Changes each model Z1 to Z9 in place; `at + 2` is the digit behind "=Z". The search can
    // start from the front every time because a changed row no longer matches, which also ends the
    // loop.
    for (std::size_t at = zub.find("=Z1 "); at != std::string::npos; at = zub.find("=Z1 ")) zub[at + 2] = '9';
    plan.Chain({Tuerschrank(1000), Tuerschrank(1000)}, 0, zub);
    KranzUpdate(plan.Kranz());
    // The returns fall back on the table's last return row, of another model.
    EXPECT_EQ(test::Stuecke(plan.Kranz()),
              (std::vector<Stueck>{kRueck200, {T::Gerade, 2000, E::Frei, E::Frei, 1, 0}}));
    // The fallback is reported although a return row was found in the end. The straight piece of
    // 1000 + 1000 = 2000 just gets row 0.
    EXPECT_EQ(log.Lines("UKranz.SetKranzdaten.DoKranzRuecklaeufer: Kein passender Rückläuferkranz gefunden"),
              1);
}

// With an empty table there is no return row to fall back on either. Both pieces are still created
// with their lengths, and only their article stays 0, so the geometry does not depend on the
// catalogue having rows.
TEST(Kranz, TableWithoutReturnRowsLeavesTheReturnPairWithoutAnArticle) {
    test::LogFileScope log;
    test::KranzPlan plan;
    plan.Chain({Tuerschrank(1000)}, 0, "");
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(test::Stuecke(plan.Kranz()),
              (std::vector<Stueck>{{T::Rueckspruenge, 200, E::Keine, E::Keine, 0, 0, 200},
                                   {T::Gerade, 1000, E::Frei, E::Frei, 1, 0}}));
}

// Unlike straight pieces and returns, a special piece is not added without its row. The corner is
// passed over with one log line, and the cabinet behind it still gets its return pair and straight
// piece.
TEST(Kranz, MissingSpecialRowAddsNoSpecialPiece) {
    test::LogFileScope log;
    test::KranzPlan plan;
    plan.Chain({Eckschrank(2), Tuerschrank(1000)}, 0, "");
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(plan.Kranz().Teile.Anzahl, 2) << "the return pair and the straight piece";
    EXPECT_EQ(log.Lines("UKranz.SetKranzdaten.DoSonderKranz: Kein passender SonderKranz gefunden"), 1);
}

// Runs no choice of joints keeps within 3000 are cut at every usable joint, and the chain is named.
struct UnsplittableCase {
    // `gerade` leaves out the return pair, which is the same in every case and is compared
    // separately.
    const char* name;
    std::vector<Fields> schraenke;
    std::vector<Stueck> gerade;  // the straight pieces
    const char* logLine;
};

TEST(Kranz, RunsThatCannotBeSplitWithin3000EndCutAtEveryUsableJoint) {
    // One cabinet has no joint at all. For two of 1600 the only joint is also the last, which
    // cannot be used before a free end, so 3200 stays whole. For 3500, 1000 and 1000 the usable
    // joint is 3500 + 8 = 3508, and 5500 - 3508 = 1992 remains. Pieces above 3000 get row 0, while
    // 1992 still finds the 2000 row.
    const std::vector<UnsplittableCase> cases = {
        {"one cabinet",
         {Tuerschrank(3500)},
         {{T::Gerade, 3500, E::Frei, E::Frei, 1, 0}},
         "UKranz.TKranz.KranzLaufAufteilen: Lauf von 3500 mm nicht in Kränze bis 3000 mm teilbar (Koje 1, "
         "Kette 1)"},
        {"two cabinets, free right end",
         {Tuerschrank(1600), Tuerschrank(1600)},
         {{T::Gerade, 3200, E::Frei, E::Frei, 1, 0}},
         "UKranz.TKranz.KranzLaufAufteilen: Lauf von 3200 mm nicht in Kränze bis 3000 mm teilbar (Koje 1, "
         "Kette 1)"},
        {"a cabinet wider than 3000",
         {Tuerschrank(3500), Tuerschrank(1000), Tuerschrank(1000)},
         {{T::Gerade, 3508, E::Frei, E::Stoss, 1, 0}, {T::Gerade, 1992, E::Stoss, E::Frei, 2, Z::k2000}},
         "UKranz.TKranz.KranzLaufAufteilen: Lauf von 5500 mm nicht in Kränze bis 3000 mm teilbar (Koje 1, "
         "Kette 1)"},
    };
    for (const UnsplittableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A log of its own for each case, so the count of 1 below means this chain's update
        // reported the run exactly once.
        test::LogFileScope log;
        test::KranzPlan plan;
        plan.Chain(c.schraenke);
        KranzUpdate(plan.Kranz());
        std::vector<Stueck> stuecke = test::Stuecke(plan.Kranz());
        // Stops the test on an empty list, since `front()` and `begin() + 1` below need at least
        // one piece.
        ASSERT_FALSE(stuecke.empty());
        EXPECT_EQ(stuecke.front(), kRueck200);
        EXPECT_EQ(std::vector<Stueck>(stuecke.begin() + 1, stuecke.end()), c.gerade);
        EXPECT_EQ(log.Lines(c.logLine), 1);
    }
}

// Works on a bare cornice filled by hand, without a plan or catalogue. The six cabinets are chosen
// so that each result from 0 to 5 occurs once.
TEST(Kranz, TheTransitionComparesHeightsThenFrontLines) {
    TKranzObject kranz;
    const auto schrank = [&kranz](std::int32_t hoehe, std::int32_t tiefe, std::int32_t z) {
        AddSchrank(kranz.Schraenke,
                   {.Art = TKranzSchrankArt::Tuerschrank, .Tiefe = tiefe, .Hoehe = hoehe, .ZVersatz = z});
    };
    schrank(2360, 580, 0);
    // The front line is depth plus wall offset: 560 + 20 equals the 580 + 0 of the first cabinet.
    // A comparison of depths alone would see a step here.
    schrank(2360, 560, 20);  // the same front line
    // Height takes precedence: the front line drops from 580 to 100 as well, yet the result has to
    // be the one for a different height.
    schrank(2500, 100, 0);   // taller
    schrank(2230, 580, 0);   // lower
    // 580 + 1 = 581 against 580: a single millimetre already counts, as there is no tolerance.
    schrank(2230, 580, 1);   // further forward
    schrank(2230, 400, 0);   // further back
    const std::vector<std::int32_t> expected = {0, 4, 5, 3, 2, 1};
    for (std::int32_t i = 1; i <= 6; ++i)
        EXPECT_EQ(KranzUebergang(kranz, i), expected[static_cast<std::size_t>(i - 1)]) << i;
}

// The return length depends on the depth code and does not rise evenly with it: 58 gives 200, the
// smaller 41 gives 374, and 60 and 64 share 566.
TEST(Kranz, ReturnLengthsAndRunShares) {
    EXPECT_EQ(KranzRuecklaeuferLaenge(41), 374);
    EXPECT_EQ(KranzRuecklaeuferLaenge(60), 566);
    EXPECT_EQ(KranzRuecklaeuferLaenge(64), 566);
    EXPECT_EQ(KranzRuecklaeuferLaenge(58), 200);
    for (const TKranzSchrankArt art :
         {TKranzSchrankArt::Tuerschrank, TKranzSchrankArt::Seitenwand, TKranzSchrankArt::Regal}) {
        // Door cabinets, side panels and shelves add their full width to a run, whether the run
        // begins or ends with them.
        const TKranzSchrankDaten s{.Art = art, .Breite = 812};
        EXPECT_EQ(KranzSchrankLaengeAnfang(s), 812);
        EXPECT_EQ(KranzSchrankLaengeEnde(s), 812);
    }
    // A two-door corner gives 573 to the run ending in it and 557 to the one beginning there,
    // which is neither half of its width nor the same on both sides. Mixing up the two functions
    // moves the run lengths by 16.
    const TKranzSchrankDaten eck{.Art = TKranzSchrankArt::Eck2Tueren, .Breite = 1000};
    EXPECT_EQ(KranzSchrankLaengeEnde(eck), 573);
    EXPECT_EQ(KranzSchrankLaengeAnfang(eck), 557);
    // This corner adds nothing to the run, whatever its width, since it is covered by a special
    // piece of its own.
    EXPECT_EQ(KranzSchrankLaengeAnfang({.Art = TKranzSchrankArt::Eck1052, .Breite = 1000}), 0);
}

TEST(Kranz, TheCabinetDescriptionReadsTheRowAndTheElement) {
    test::KranzPlan plan;
    plan.Chain({Tuerschrank(1000), Eckschrank(45), Schraegschrank(580, 560), test::Regal(500)});
    // The changes are made to the placed elements after the chain is built, so the description
    // must combine the catalogue row with the element: 1000 from the row less a cut of 100 gives
    // 900.
    plan.At(1).breitenkuerzung = 100;
    // Rounding goes to the nearest Integer and, at exactly one half, to the even one: 12.5 becomes
    // 12, where rounding up would give 13.
    plan.At(1).posModyUser.Coord.z = 12.5f;  // halves to the even neighbour
    plan.At(4).custombreite = 1000;          // read by made-to-measure shelves only
    // Only records the cabinets; no pieces are computed. KranzUpdate is not needed to look at the
    // description.
    KranzSchraenkeErfassen(plan.Kranz());
    const TKranzSchrankDatenArray& s = plan.Kranz().Schraenke;
    ASSERT_EQ(s.Anzahl, 4);
    EXPECT_EQ(s.Modellnummer, "Z1");
    const TKranzSchrankDaten& tuer = s.Schrank[1];
    EXPECT_EQ(tuer.Art, TKranzSchrankArt::Tuerschrank);
    EXPECT_EQ(tuer.KettenPos, 1);
    EXPECT_EQ(tuer.Breite, 900) << "less the width cut";
    EXPECT_EQ(tuer.Tiefe, 580);
    EXPECT_EQ(tuer.Hoehe, 2360);
    EXPECT_EQ(tuer.ZVersatz, 12);
    EXPECT_EQ(s.Schrank[2].Art, TKranzSchrankArt::Eck2Tueren);
    EXPECT_EQ(s.Schrank[2].Breite2, 1000);
    EXPECT_EQ(s.Schrank[2].Tiefe2, 580);
    // The depth falls from 580 to 560 here, which makes the cabinet a Winkel31; the second depth
    // goes into Tiefe2, while Breite2 stays 0.
    EXPECT_EQ(s.Schrank[3].Art, TKranzSchrankArt::Winkel31);
    EXPECT_EQ(s.Schrank[3].Breite2, 0);
    EXPECT_EQ(s.Schrank[3].Tiefe2, 560);
    EXPECT_EQ(s.Schrank[4].Art, TKranzSchrankArt::Regal);
    EXPECT_EQ(s.Schrank[4].Breite, 500) << "a shelf of type 7 keeps the row's width";
}

// A distance from the wall that no Integer holds is a run-time error, never a conversion out of range.
TEST(Kranz, ADistanceNoIntegerHoldsIsARangeError) {
    test::KranzPlan plan;
    plan.Chain({Tuerschrank(1000)});
    // Values above and below the 32-bit range, one far beyond it, and not-a-number, which fails
    // every ordered comparison. A check written as "too small or too large" would let that last
    // one through.
    for (const float z : {3e9f, -3e9f, 5.8e13f, std::numeric_limits<float>::quiet_NaN()}) {
        plan.At(1).posModyUser.Coord.z = z;
        EXPECT_THROW(KranzSchraenkeErfassen(plan.Kranz()), ERangeError) << z;
    }
    // Exactly the smallest Integer, and a float holds it without rounding, so the lower limit
    // itself is accepted. That the call succeeds also shows the plan can still be used after the
    // errors above.
    plan.At(1).posModyUser.Coord.z = -2147483648.0f;
    KranzSchraenkeErfassen(plan.Kranz());
    EXPECT_EQ(plan.Kranz().Schraenke.Schrank[1].ZVersatz, std::numeric_limits<std::int32_t>::min());
}

TEST(Kranz, MadeToMeasureShelfTakesTheCustomWidth) {
    test::KranzPlan plan;
    // Type 8 is the made-to-measure shelf: the 1000 set on the element replaces the 500 of the
    // row. For type 7 the same setting has no effect.
    plan.Chain({Mit(test::Regal(500), {{"Artikelname", 8}})});
    plan.At(1).custombreite = 1000;
    KranzSchraenkeErfassen(plan.Kranz());
    EXPECT_EQ(plan.Kranz().Schraenke.Schrank[1].Art, TKranzSchrankArt::Regal);
    EXPECT_EQ(plan.Kranz().Schraenke.Schrank[1].Breite, 1000);
}

// What the tests do to the pieces to see whether the next update computed them again.
void MarkChosenLamps(TKranzObject& kranz) {
    // Clears the chosen lamps of every piece, then puts one back on piece 2. The result differs
    // from what an update distributes, so it survives only if the pieces are not computed again.
    // The cornice needs at least two pieces, with a lamp position on the second.
    for (std::int32_t p = 1; p <= kranz.Teile.Anzahl; ++p) kranz.Teile.Teil[p].Lampen = TLampenPos{};
    KranzPAddLampe(kranz, 2, 1);
}

// The steps build on each other: each change is made to the chain left by the one before, and the
// lamps are marked again wherever the next check depends on them.
TEST(Kranz, OnlyAChangeOfTheCornicesCabinetsOrLampCountComputesThePiecesAgain) {
    test::KranzPlan plan;
    // Element 2 is the same cabinet in another colour on row 2.
    TKette& chain =
        plan.Chain({Tuerschrank(1000), Mit(Tuerschrank(1000), {{"Farbe", 2}, {"Aussenfarbe", 2}})}, 2);
    KranzUpdate(plan.Kranz());
    ASSERT_EQ(plan.Kranz().LampenAnzahl, 2);
    MarkChosenLamps(plan.Kranz());
    // A full copy, because the next check is that the update changes nothing in the cornice, not
    // just that the lamps stay.
    const TKranzObject marked = plan.Kranz();

    chain.Elements[2]->indexID = 1;  // the colour changes
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(plan.Kranz(), marked) << "the lamps chosen by hand stay";

    // The cabinets are as before and only the count goes from 2 to 3. That alone must trigger the
    // computation, and the marked lamp has to give way to a complete distribution.
    chain.kranzArt = 3;
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(plan.Kranz().LampenAnzahl, 3);
    std::int32_t lampen = 0;
    for (std::int32_t p = 1; p <= plan.Kranz().Teile.Anzahl; ++p)
        lampen += plan.Kranz().Teile.Teil[p].Lampen.Anzahl;
    EXPECT_EQ(lampen, 3) << "the new count is distributed";

    MarkChosenLamps(plan.Kranz());
    // A width change reaches the pieces through the cabinet description: 1000 + (1000 - 50) =
    // 1950, still one piece. Its three lamps replace the single marked one.
    plan.At(2).breitenkuerzung = 50;
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(plan.Kranz().Teile.Teil[2].Laenge, 1950.0);
    EXPECT_EQ(plan.Kranz().Teile.Teil[2].Lampen.Anzahl, 3) << "computed again";

    // The front line of cabinet 1 is now 580 + 30 = 610 against 580 for cabinet 2. Two runs
    // result, each with a return pair and a straight piece, which makes four pieces.
    plan.At(1).posModyUser.Coord.z = 30.0f;
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(plan.Kranz().Teile.Anzahl, 4) << "the front moved forward ends the run at the first cabinet";
}

// Turning the cornice off must clear the cabinet description, model number and lamp count along
// with the pieces. The check before it makes sure there was something to clear.
TEST(Kranz, SwitchingTheCorniceOffEmptiesIt) {
    test::KranzPlan plan;
    TKette& chain = plan.Chain({Tuerschrank(1000)}, 2);
    KranzUpdate(plan.Kranz());
    ASSERT_GT(plan.Kranz().Teile.Anzahl, 0);
    chain.hatKranz = false;
    chain.kranzArt = 0;
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(plan.Kranz().Teile.Anzahl, 0);
    EXPECT_EQ(plan.Kranz().Schraenke.Anzahl, 0);
    EXPECT_EQ(plan.Kranz().Schraenke.Modellnummer, "");
    EXPECT_EQ(plan.Kranz().LampenAnzahl, 0);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST(Kranz, FullArraysRefuseThe21stCabinetAndPiece) {
    test::LogFileScope log;
    test::KranzPlan plan;
    plan.Chain(std::vector<Fields>(21, Tuerschrank(500)));
    // The 21st cabinet is refused with a single log line and the first 20 stay in order. Its lamp
    // must be skipped with it: lamps are added to the last recorded cabinet, so it would otherwise
    // raise the count of the 20th to 2.
    KranzSchraenkeErfassen(plan.Kranz());
    EXPECT_EQ(plan.Kranz().Schraenke.Anzahl, 20);
    EXPECT_EQ(plan.Kranz().Schraenke.Schrank[20].KettenPos, 20);
    EXPECT_EQ(plan.Kranz().Schraenke.Schrank[20].LampenAnzahl, 1) << "no lamp of the 21st lands on the 20th";
    EXPECT_EQ(log.Lines("UKranzP.TKranzSchrankDatenArray.AddSchrank: Zu viele Schränke in der Kette!"), 1);

    TKranzPArray teile;
    // The lengths 1 to 20 make every piece different, so the comparison with the copy below would
    // show an overwritten or shifted one.
    for (int n = 1; n <= 20; ++n)
        ASSERT_NE(AddKranz(teile, {.Laenge = double(n), .Art = T::Gerade}), nullptr);
    const TKranzPArray voll = teile;
    EXPECT_EQ(AddKranz(teile, {.Laenge = 21, .Art = T::Gerade}), nullptr);
    // A return pair needs a free slot too, but it reports a full array under its own name, so the
    // log count for AddKranz stays at 1.
    EXPECT_FALSE(AddRuecklaeufer(teile, 4, 200, 200));
    EXPECT_EQ(teile, voll);
    EXPECT_EQ(log.Lines("UKranzP.TKranzPArray.AddKranz: Zu viele Kränze in der Kette!"), 1);
    EXPECT_EQ(log.Lines("UKranzP.TKranzPArray.AddRuecklaeufer: Zu viele Kränze in der Kette!"), 1);

    TKranzSchrankDatenArray s;
    AddSchrank(s, {.Art = TKranzSchrankArt::Regal});
    // Position n goes into slot n. After the 11th call slot 10 still holds 10.0: the surplus lamp
    // is dropped and does not replace the last one.
    for (int n = 1; n <= 11; ++n) LastSchrankAddLampen(s, TLampenArt::RegalMitte, n);
    EXPECT_EQ(s.Schrank[1].LampenAnzahl, 10);
    EXPECT_EQ(s.Schrank[1].LampenPos[10], 10.0);
    EXPECT_EQ(
        log.Lines("UKranzP.TKranzSchrankDatenArray.LastSchrankAddLampen: Zu viele Lampen für den Schrank!"),
        1);
}

// A bed bridge adds two pieces, the end piece and the straight one over the bridge. When AddKranz
// returns null, there is no new piece to fill in, and writing to the last existing one instead
// would change piece 20.
TEST(Kranz, ABedBridgeOnAFullPieceArrayChangesNoPiece) {
    test::LogFileScope log;
    test::KranzPlan plan;
    plan.Chain({Bettbruecke(213)});
    // Must come first: DoSonderKranz is called directly for cabinet 1 and needs its description,
    // which KranzUpdate would otherwise have recorded. The 20 filler pieces are then added by
    // hand.
    KranzSchraenkeErfassen(plan.Kranz());
    for (int n = 1; n <= 20; ++n) AddKranz(plan.Kranz().Teile, {.Laenge = 100, .Art = T::Gerade});
    const TKranzPArray voll = plan.Kranz().Teile;
    DoSonderKranz(plan.Kranz(), 53, 1, E::Frei, E::Frei);
    EXPECT_EQ(plan.Kranz().Teile, voll);
    EXPECT_EQ(log.Lines("UKranzP.TKranzPArray.AddKranz: Zu viele Kränze in der Kette!"), 2)
        << "the end piece and the piece over the bridge";
}

TEST(Kranz, AChainOfManyRunsStopsAt20Pieces) {
    test::LogFileScope log;
    test::KranzPlan plan;
    std::vector<Fields> schraenke;
    // The heights alternate, so no two neighbours match and each of the 20 cabinets is a run of
    // its own. The 20 straight pieces would fill the array alone, and the return pairs push the
    // total beyond it.
    for (int n = 0; n < 20; ++n) schraenke.push_back(Mit(Tuerschrank(500), {{"HoeheN", n % 2 ? 223 : 236}}));
    plan.Chain(schraenke, 4);
    KranzUpdate(plan.Kranz());
    EXPECT_EQ(plan.Kranz().Teile.Anzahl, 20);
    EXPECT_GT(log.Lines("UKranzP.TKranzPArray.AddKranz: Zu viele Kränze in der Kette!"), 0);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// Chains of 1 to 20 cabinets of every kind, widths from a fixed seed (some above 3000), heights and
// fronts mixed: every update finishes, keeps the plan sound, and lists its articles.
TEST(Kranz, ChainsOfEveryKindAndSizeFinish) {
    test::LogFileScope log;
    test::KranzPlan plan;
    // The fixed seed makes a failing round repeatable. The generator's sequence is laid down by
    // the C++ standard but the distribution's is not, so another standard library may build other
    // chains from the same seed.
    std::mt19937 rng(20261212);
    const auto zahl = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 160; ++round) {
        // The lengths run from 1 to 20 and start again, so 160 rounds cover each length eight
        // times.
        const int count = 1 + round % 20;
        std::vector<Fields> schraenke;
        for (int n = 0; n < count; ++n) {
            Fields f;
            // `zahl` includes both limits: 0 to 5 pick a particular kind, and 6 to 9 fall through
            // to the door cabinet, four draws in ten. Door cabinets form the long runs, and widths
            // up to 3600 include some that cannot be split within 3000.
            switch (zahl(0, 9)) {
                case 0:
                    f = Seitenwand();
                    break;
                case 1:
                    f = Eckschrank(45);
                    break;
                case 2:
                    f = Eckschrank(zahl(0, 1) ? 2 : 3);
                    break;
                case 3:
                    f = Schraegschrank(580, zahl(0, 1) ? 500 : 600);
                    break;
                case 4:
                    f = Bettbruecke(zahl(0, 1) ? 213 : 233);
                    break;
                case 5:
                    f = test::Regal(zahl(150, 1200));
                    break;
                default:
                    f = Tuerschrank(zahl(300, 3600), zahl(0, 20));
                    break;
            }
            // About one cabinet in six gets another height and, independently, one in six another
            // depth. These steps break the chain into several runs and bring in return lengths
            // other than 200.
            if (zahl(0, 5) == 0) f.push_back({"HoeheN", 223});
            if (zahl(0, 5) == 0) f.push_back({"TiefeN", zahl(0, 1) ? 41 : 60});
            schraenke.push_back(f);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        // Zero to nine lamps are asked for, including more than some of these chains have
        // positions for.
        TKette& chain = plan.Chain(schraenke, zahl(0, 9));
        // Roughly one element in five is moved by up to 40 mm either way, which shifts front lines
        // without touching the catalogue rows.
        for (int n = 1; n <= count; ++n)
            if (zahl(0, 4) == 0) plan.At(n).posModyUser.Coord.z = static_cast<float>(zahl(-40, 40));
        KranzUpdate(plan.Kranz());
        ASSERT_TRUE(test::PlanInvariantsHold());
        for (std::int32_t p = 1; p <= plan.Kranz().Teile.Anzahl; ++p)
            EXPECT_LE(plan.Kranz().Teile.Teil[p].Lampen.Anzahl, kMaxLampenPos);
        TArticleList list;
        KranzLampenFillArticleList(plan.Kranz(), list, {ALF_Screen}, false);
        EXPECT_GT(list.count, 0);
        // Random chains may well place lamps that overlap, so that one error is allowed. Masking
        // its bit out of the result leaves every other chain error to fail the test.
        TKettenFehlerSet nurLampen;
        nurLampen.Include(TKettenFehler::TKFLampenUeberschneidenSich);
        EXPECT_EQ(KranzLampenAbstandPruefen(plan.Kranz()).bits & ~nurLampen.bits, 0u);
        // The cornice keeps the count that was asked for, even when the pieces could not take that
        // many lamps.
        EXPECT_EQ(plan.Kranz().LampenAnzahl, chain.kranzArt);
    }
}

}  // namespace
}  // namespace kv
