// Cornice lamps: the positions of cabinets and pieces, the automatic choice, the lamps an element draws,
// the distance check, and the article lines of a cornice with its lamps.
#include "planning/kranz/kranz_lampen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/articles/article_list_steps.h"
#include "elements/core/elements_hooks.h"
#include "planning/chains/kette_logik.h"
#include "planning/kranz/kranz.h"
#include "planning/kranz/lampen_pos.h"
#include "support/golden.h"
#include "support/kranz_fixture.h"
#include "support/log_file.h"
#include "support/planning_fake.h"

namespace kv {
namespace {

using test::Fields;
using A = TLampenArt;
using Lampen = std::vector<std::pair<TLampenArt, double>>;

// Reads the two parallel arrays of a cabinet as pairs. Both count from 1 up to LampenAnzahl, so
// entry 0 is never read. Comparing the result checks number, order, kind and the exact double of
// each position at once.
Lampen SchrankLampen(const TKranzSchrankDaten& s) {
    Lampen out;
    for (std::int32_t n = 1; n <= s.LampenAnzahl; ++n) out.emplace_back(s.LampenArtListe[n], s.LampenPos[n]);
    return out;
}

// The same pairs from a TLampenPos, again counted from 1. The third field of an entry, its number,
// is left out, so comparisons made through this helper say nothing about it.
Lampen ListLampen(const TLampenPos& list) {
    Lampen out;
    for (std::int32_t n = 1; n <= list.Anzahl; ++n)
        out.emplace_back(list.Eintrag[n].Art, list.Eintrag[n].Position);
    return out;
}

// One element described by its fields, with the lamps it must offer in exactly this order; an
// empty list means that the cabinet is recorded but offers none.
struct SchrankCase {
    const char* name;
    Fields schrank;
    Lampen lampen;
};

// Door cabinets measure on their width plus 16: 600 gives 616 and a middle of 308, 1500 gives 1516
// and a middle of 758, with the outer doors at 256.5 from either end. Shelves use the bare width:
// 800 still has the single middle lamp, 801 adds the quarters 200.25 and 600.75. A side panel of
// 19 expects 9, not the exact half 9.5.
TEST(KranzLampen, EveryCabinetOffersThePositionsOfItsTypeAndCode) {
    const std::vector<SchrankCase> cases = {
        {"one door of 600", test::Tuerschrank(600, 2), {{A::MitteTuer, 308}}},
        {"code outside the table", test::Tuerschrank(600, 1), {}},
        {"type 6 of 150 cm, code 12",
         {{"Artikelname", 6}, {"Breite", 1500}, {"BreiteN", 150}, {"TuerenAnzahl", 12}},
         {{A::Zwischen2Tueren, 758}, {A::MitteTuer, 256.5}, {A::MitteTuer, 1516 - 256.5}}},
        {"type 6 of 150 cm, code 4",
         {{"Artikelname", 6}, {"Breite", 1500}, {"BreiteN", 150}, {"TuerenAnzahl", 4}},
         {}},
        {"shelf of 800", test::Regal(800), {{A::RegalMitte, 400}}},
        {"shelf of 801",
         test::Regal(801),
         {{A::RegalMitte, 400.5}, {A::RegalLinks, 200.25}, {A::RegalRechts, 600.75}}},
        {"shelf of 200", test::Regal(200), {}},
        {"side panel", test::Seitenwand(19), {{A::AufSeitenwand, 9}}},
        {"bed bridge of 213",
         test::Bettbruecke(213),
         {{A::Zwischen2Tueren, 380}, {A::Zwischen2Tueren, 760}, {A::Zwischen2Tueren, 1140}}},
        {"two-door corner", test::Eckschrank(45), {{A::MitteTuer, 257.5}, {A::MitteTuer, 316.5}}},
        {"corner 1052",
         test::Eckschrank(3),
         {{A::MitteTuer, 263}, {A::Zwischen2Tueren, 526}, {A::MitteTuer, 789}}},
        {"corner 578", test::Eckschrank(2), {{A::MitteTuer, 278}}},
        {"angled", test::Schraegschrank(580, 500), {{A::MitteTuer, 265.5}}},
        {"another type", {{"Artikelname", 53}, {"TuerenAnzahl", 2}}, {}},
    };
    for (const SchrankCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new plan for every case, so that the single cabinet is always number 1 and nothing is
        // left from the case before.
        test::KranzPlan plan;
        plan.Chain({c.schrank});
        KranzSchraenkeErfassen(plan.Kranz());
        // Must stop the test on failure, since the next line reads entry 1, which holds a cabinet
        // only if one was recorded.
        ASSERT_EQ(plan.Kranz().Schraenke.Anzahl, 1);
        EXPECT_EQ(SchrankLampen(plan.Kranz().Schraenke.Schrank[1]), c.lampen);
    }
}

// The door cabinet is cut from 600 to 500, so its lamps stand at 516 / 2 = 258, 129 + 4 = 133 and
// 387 - 4 = 383. The shelf takes its custom width of 1000 without the added 16; that is above 800,
// so it has three lamps, where its catalogue width of 500 would give only the middle one.
TEST(KranzLampen, DoorPositionsFollowTheCutWidthAndShelvesTheCustomWidth) {
    test::KranzPlan plan;
    plan.Chain({test::Tuerschrank(600, 12), {{"Artikelname", 8}, {"Breite", 500}, {"TuerenAnzahl", 0}}});
    // Both widths are set on the elements before the cabinets are recorded, because the recording
    // works out the positions from the widths it finds then.
    plan.At(1).breitenkuerzung = 100;
    plan.At(2).custombreite = 1000;
    KranzSchraenkeErfassen(plan.Kranz());
    // W = 500 + 16.
    EXPECT_EQ(SchrankLampen(plan.Kranz().Schraenke.Schrank[1]), (Lampen{{A::Zwischen2Tueren, 258},
                                                                        {A::MitteTuer, 516 / 4.0 + 4},
                                                                        {A::MitteTuer, 516 / 4.0 * 3 - 4}}));
    EXPECT_EQ(SchrankLampen(plan.Kranz().Schraenke.Schrank[2]),
              (Lampen{{A::RegalMitte, 500}, {A::RegalLinks, 250}, {A::RegalRechts, 750}}));
}

// The possible positions of the straight pieces of a chain after the update.
std::vector<Lampen> PiecePositions(const std::vector<Fields>& schraenke) {
    // Runs the whole update rather than single steps, so the lists have been collected, filtered
    // and sorted. Only straight pieces are returned, in chain order; one that lost all its
    // positions still appears, as an empty list.
    test::KranzPlan plan;
    plan.Chain(schraenke);
    KranzUpdate(plan.Kranz());
    std::vector<Lampen> out;
    for (std::int32_t p = 1; p <= plan.Kranz().Teile.Anzahl; ++p)
        if (plan.Kranz().Teile.Teil[p].Art == TKranzTeilArt::Gerade)
            out.push_back(ListLampen(plan.Kranz().Teile.Teil[p].LampenPositionen));
    return out;
}

// Two cabinets of 600 give 308, the joint at 600 + 8 = 608 and 600 + 308 = 908. A side panel of 19
// in front shifts all three by 19, to 327, 627 and 927, while its own lamp at 9 falls to the end
// distance. In the run up to the corner, the corner's first lamp lands at 1000 + 257.5 = 1257.5.
// The limit of 443 is twice 221.5: a shorter piece has no point far enough from both held ends.
TEST(KranzLampen, PiecesOfferTheirCabinetsPositionsAndTheJointsBetweenThem) {
    using test::Seitenwand;
    using test::Tuerschrank;
    // A joint next to a side panel has no lamp; a closing side panel loses its own.
    EXPECT_EQ(
        PiecePositions({Tuerschrank(600), Tuerschrank(600), Seitenwand()}),
        (std::vector<Lampen>{{{A::MitteTuer, 308}, {A::Zwischen2Schraenken, 608}, {A::MitteTuer, 908}}}));
    // The panel's lamp at the start lies too near the free end; the list comes out sorted.
    EXPECT_EQ(
        PiecePositions({Seitenwand(), Tuerschrank(600), Tuerschrank(600)}),
        (std::vector<Lampen>{{{A::MitteTuer, 327}, {A::Zwischen2Schraenken, 627}, {A::MitteTuer, 927}}}));
    // A two-door corner lights the run ending at it with its first lamp, the run beginning at it with its
    // second, unshifted.
    EXPECT_EQ(
        PiecePositions({Tuerschrank(1000), test::Eckschrank(45), Tuerschrank(1000)}),
        (std::vector<Lampen>{{{A::MitteTuer, 508}, {A::Zwischen2Schraenken, 1008}, {A::MitteTuer, 1257.5}},
                             {{A::MitteTuer, 316.5}, {A::Zwischen2Schraenken, 565}, {A::MitteTuer, 1065}}}));
    // The straight piece over a bed bridge offers the bridge's positions.
    EXPECT_EQ(PiecePositions({test::Bettbruecke(213)}),
              (std::vector<Lampen>{
                  {{A::Zwischen2Tueren, 380}, {A::Zwischen2Tueren, 760}, {A::Zwischen2Tueren, 1140}}}));
    // A piece shorter than 443 keeps none.
    EXPECT_EQ(PiecePositions({Tuerschrank(440)}), (std::vector<Lampen>{{}}));
}

// The limits themselves are allowed: on a length of 1000 everything from 221.5 to 778.5 stays.
// Both Frei and Stoss count as ends that hold a lamp back.
TEST(KranzLampen, PositionsNearerThan221AndAHalfToAHeldEndAreDropped) {
    TKranzP teil{.EndeLinks = TKranzEnde::Frei, .EndeRechts = TKranzEnde::Stoss, .Laenge = 1000};
    // The order matters for the result. 221 is dropped and 100 takes its place, 100 is dropped and
    // 779 moves up, 779 is dropped and 778.5 moves up and stays. Without testing the moved entry
    // again, 100 would survive at the front.
    for (const double pos : {221.0, 221.5, 500.0, 778.5, 779.0, 100.0})
        LampenPosAdd(teil.LampenPositionen, A::MitteTuer, pos);
    KranzLampenPositionenFiltern(teil);
    // Each dropped entry takes the last one's place, and that one is tested again.
    EXPECT_EQ(test::Positionen(teil.LampenPositionen), (std::vector<double>{778.5, 221.5, 500.0}));

    // On 300 no position could keep 221.5 from both ends, so the lamp at 10 survives only because
    // neither end is tested.
    TKranzP offen{.EndeLinks = TKranzEnde::Keine, .EndeRechts = TKranzEnde::Keine, .Laenge = 300};
    LampenPosAdd(offen.LampenPositionen, A::MitteTuer, 10.0);
    KranzLampenPositionenFiltern(offen);
    EXPECT_EQ(offen.LampenPositionen.Anzahl, 1) << "ends of kind 0 hold nothing back";
}

// Each position occurs twice with different kinds, so the kinds show whether equal entries kept
// the order in which they were added. Sorting has to come after filtering, since the filter moves
// last entries forward.
TEST(KranzLampen, SortingIsStable) {
    TKranzP teil;
    LampenPosAdd(teil.LampenPositionen, A::MitteTuer, 900);
    LampenPosAdd(teil.LampenPositionen, A::RegalLinks, 300);
    LampenPosAdd(teil.LampenPositionen, A::Zwischen2Schraenken, 900);
    LampenPosAdd(teil.LampenPositionen, A::RegalRechts, 300);
    KranzLampenPositionenSortieren(teil);
    EXPECT_EQ(ListLampen(teil.LampenPositionen), (Lampen{{A::RegalLinks, 300},
                                                         {A::RegalRechts, 300},
                                                         {A::MitteTuer, 900},
                                                         {A::Zwischen2Schraenken, 900}}));
}

// A cornice of pieces of the given kinds, lengths and possible positions.
TKranzObject Cornice(const std::vector<std::pair<TKranzP, std::vector<double>>>& teile) {
    // Builds the pieces directly, without cabinets or an update, so a test controls lengths and
    // positions freely. The first pair becomes piece 1. No lamp is chosen yet; the positions are
    // only offered.
    TKranzObject kranz;
    for (const auto& [teil, positionen] : teile) {
        // The positions must be added through the returned pointer, which is the piece inside the
        // cornice; the list passed in is const and stays as it was.
        TKranzP* neu = AddKranz(kranz.Teile, teil);
        for (const double pos : positionen) LampenPosAdd(neu->LampenPositionen, A::MitteTuer, pos);
    }
    return kranz;
}

// The counted length is divided by the number of lamps, and the targets lie in the middle of each
// share. For 3000 and three lamps the step is 1000 and the targets are 500, 1500 and 2500, whose
// nearest positions are 300, 1500 and 2700. Had the return pair counted, the length and so the
// targets would differ.
TEST(KranzLampen, TheAutomaticChoiceSpreadsTheLampsOverTheCountedPieces) {
    const TKranzP gerade3000{.Laenge = 3000, .Art = TKranzTeilArt::Gerade};
    TKranzObject kranz =
        Cornice({{{.Laenge = 200, .Laenge2 = 200, .Art = TKranzTeilArt::Rueckspruenge}, {50}},
                 {gerade3000, {300, 900, 1500, 2100, 2700}}});
    KranzLampenAutomatisch(kranz, 3);
    EXPECT_EQ(kranz.LampenAnzahl, 3);
    EXPECT_EQ(kranz.Teile.Teil[1].Lampen.Anzahl, 0) << "return pairs count for nothing";
    EXPECT_EQ(test::Positionen(kranz.Teile.Teil[2].Lampen), (std::vector<double>{300, 1500, 2700}));

    // Over two pieces, positions count from the start of the counted length; more lamps than positions
    // choose a position again.
    kranz = Cornice({{{.Laenge = 1000, .Art = TKranzTeilArt::Gerade}, {500}},
                     {{.Laenge = 578, .Art = TKranzTeilArt::Eck578}, {278}}});
    // The total is 1578, the step 526, the targets 263, 789 and 1315. Measured from the start the
    // positions are 500 and 1000 + 278 = 1278, so the first two targets both choose 500 and the
    // third chooses 1278.
    KranzLampenAutomatisch(kranz, 3);
    EXPECT_EQ(test::Positionen(kranz.Teile.Teil[1].Lampen), (std::vector<double>{500, 500}));
    EXPECT_EQ(test::Positionen(kranz.Teile.Teil[2].Lampen), (std::vector<double>{278}));

    // Runs on the cornice that still carries the three lamps, so it also shows that a new choice
    // removes the former one, and that a count of 0 is accepted.
    KranzLampenAutomatisch(kranz, 0);
    EXPECT_EQ(kranz.Teile.Teil[1].Lampen.Anzahl + kranz.Teile.Teil[2].Lampen.Anzahl, 0);
    EXPECT_EQ(kranz.LampenAnzahl, 0);
}

// The spread as written down: every target computed, the nearest position chosen, a full piece dropping it.
std::vector<Lampen> SpreadEveryTarget(TKranzObject kranz, std::int32_t n) {
    // A plain reference for KranzLampenAutomatisch that takes no short cuts. It must use the same
    // order of additions and the same comparisons, because the results are compared exactly.
    TKranzPArray& teile = kranz.Teile;
    double total = 0.0;
    for (std::int32_t p = 1; p <= teile.Anzahl; ++p)
        if (teile.Teil[p].Art != TKranzTeilArt::Keine && teile.Teil[p].Art != TKranzTeilArt::Rueckspruenge)
            total += teile.Teil[p].Laenge;
    // One list per piece, return pairs included, so piece p is found at p - 1; skipped pieces keep
    // an empty list.
    std::vector<Lampen> out(static_cast<std::size_t>(teile.Anzahl));
    const double step = total / n;
    // The last target lies half a step before the end, which leaves room for the rounding that
    // repeated addition builds up.
    for (double target = step / 2; target <= total; target += step) {
        std::int32_t bestTeil = 0, bestPos = 0;
        // The starting distance is also the reach of the search: a target with no position nearer
        // than 1000000 finds none.
        double bestAbstand = 1000000.0, acc = 0.0;
        for (std::int32_t p = 1; p <= teile.Anzahl; ++p) {
            const TKranzP& teil = teile.Teil[p];
            if (teil.Art == TKranzTeilArt::Keine || teil.Art == TKranzTeilArt::Rueckspruenge) continue;
            for (std::int32_t j = 1; j <= teil.LampenPositionen.Anzahl; ++j) {
                const double abstand = std::abs(target - (acc + teil.LampenPositionen.Eintrag[j].Position));
                // Strictly smaller, so of equally near positions the first one wins, as with the
                // repeated 230.5 in the test below.
                if (abstand < bestAbstand) {
                    bestAbstand = abstand;
                    bestTeil = p;
                    bestPos = j;
                }
            }
            // Advances only past counted pieces, as skipped ones have left the loop body already.
            // Positions are thus measured along the same length that total adds up.
            acc += teil.Laenge;
        }
        // A target out of reach is passed over without a lamp, so fewer than n lamps can result.
        if (bestTeil == 0) continue;
        Lampen& lampen = out[static_cast<std::size_t>(bestTeil - 1)];
        // A full piece drops the target; it is not handed on to the next nearest piece.
        if (lampen.size() < static_cast<std::size_t>(kMaxLampenPos)) {
            const TLampenPosEintrag& e = teile.Teil[bestTeil].LampenPositionen.Eintrag[bestPos];
            lampen.emplace_back(e.Art, e.Position);
        }
    }
    return out;
}

// Before the last piece lie 3898.55, so its position counts as 2403898.55 and is reached only from
// 1403898.55 on. The farthest of the others is 2317.25 + 3578 = 5895.25, reaching to 1005895.25.
// Targets between find nothing: a single lamp aims at 1251949.275, so a count of 1 places no lamp
// at all.
TEST(KranzLampen, ManyLampsFillEveryPieceAsTheFullSpreadDoesAndLogTheDropOnce) {
    test::LogFileScope log;
    const char* const kZuViele = "ULampenPos.TLampenPos.AddEntry: Zu viele Lampenpositionen!";
    // Three counted pieces around a return pair, with a repeated position, a position beyond its piece
    // and one more than the search reaches from the rest; odd lengths so that the targets round unevenly.
    const TKranzObject kranz = Cornice({
        {{.Laenge = 2317.25, .Art = TKranzTeilArt::Gerade}, {230.5, 230.5, 1158.625, 2086.75}},
        {{.Laenge = 200, .Laenge2 = 200, .Art = TKranzTeilArt::Rueckspruenge}, {50}},
        {{.Laenge = 578, .Art = TKranzTeilArt::Eck578}, {278, 3578}},
        {{.Laenge = 1003.3, .Art = TKranzTeilArt::Gerade}, {221.5, 781.8}},
        {{.Laenge = 2.5e6, .Art = TKranzTeilArt::Gerade}, {2.4e6}},
    });
    for (const std::int32_t n : {1, 3, 40, 121, 160, 997, 99991, 1 << 21}) {
        SCOPED_TRACE(n);
        // The choice writes into the pieces, so each count works on a copy and the reference
        // starts from the untouched cornice.
        TKranzObject verteilt = kranz;
        KranzLampenAutomatisch(verteilt, n);
        const std::vector<Lampen> erwartet = SpreadEveryTarget(kranz, n);
        for (std::int32_t p = 1; p <= kranz.Teile.Anzahl; ++p)
            EXPECT_EQ(ListLampen(verteilt.Teile.Teil[p].Lampen), erwartet[static_cast<std::size_t>(p - 1)])
                << p;
        // At most one line, not exactly one, because small counts fill no piece; however many
        // lamps are dropped, the message must not repeat within a run.
        EXPECT_LE(log.TakeLines(kZuViele), 1);
    }

    // The largest count fills every piece that offers a position with its nearest first position and
    // stops there; the chain keeps the count it asked for.
    TKranzObject voll = kranz;
    // The largest std::int32_t. The reference is not used here, as it would walk through some two
    // billion targets; the expected lists are stated directly instead.
    KranzLampenAutomatisch(voll, 2147483647);
    EXPECT_EQ(voll.LampenAnzahl, 2147483647);
    // Piece 2 is the return pair and is checked separately. The targets are so dense that each of
    // the others is full before they come nearer to its second position.
    for (const std::int32_t p : {1, 3, 4, 5}) {
        const TKranzP& teil = voll.Teile.Teil[p];
        EXPECT_EQ(test::Positionen(teil.Lampen),
                  std::vector<double>(kMaxLampenPos, teil.LampenPositionen.Eintrag[1].Position))
            << p;
    }
    EXPECT_EQ(voll.Teile.Teil[2].Lampen.Anzahl, 0);
    EXPECT_EQ(log.TakeLines(kZuViele), 1);
}

// Piece and position numbers both count from 1. The chosen lamps keep the order of choosing, 900
// before 300, and are not sorted. A position number above the two offered and a piece number above
// the single one both throw.
TEST(KranzLampen, TheDialogChoosesPossiblePositionsByNumber) {
    TKranzObject kranz = Cornice({{{.Laenge = 3000, .Art = TKranzTeilArt::Gerade}, {300, 900}}});
    KranzPAddLampe(kranz, 1, 2);
    KranzPAddLampe(kranz, 1, 1);
    EXPECT_EQ(test::Positionen(kranz.Teile.Teil[1].Lampen), (std::vector<double>{900, 300}));
    EXPECT_THROW(KranzPAddLampe(kranz, 1, 3), ERangeError);
    EXPECT_THROW(KranzPAddLampe(kranz, 2, 1), ERangeError);
    KranzLampenClear(kranz);
    EXPECT_EQ(kranz.Teile.Teil[1].Lampen.Anzahl, 0);
}

// A gap of exactly 447 is still allowed, 446 is reported. Both pieces have a lamp at 300, so a
// check that compared bare positions across pieces would report the allowed case as well.
TEST(KranzLampen, NeighbouringLampsMustStand447Apart) {
    for (const double abstand : {446.0, 447.0}) {
        TKranzObject kranz = Cornice({{{.Laenge = 3000, .Art = TKranzTeilArt::Gerade}, {300, 300 + abstand}},
                                      {{.Laenge = 3000, .Art = TKranzTeilArt::Gerade}, {300, 1000}}});
        for (const auto& [p, m] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}}) KranzPAddLampe(kranz, p, m);
        EXPECT_EQ(KranzLampenAbstandPruefen(kranz).Contains(TKettenFehler::TKFLampenUeberschneidenSich),
                  abstand < 447)
            << abstand;
    }
    // A cornice without pieces has no neighbours to compare and gives an empty set of errors.
    EXPECT_TRUE(KranzLampenAbstandPruefen(TKranzObject{}).Empty());
}

// An element is matched by the SchrankPos of a piece: the first two begin at cabinet 1, the third
// at 2 and is left out. The middle field of the entry is 1 for the piece with the Frei start and 2
// for the one with the Gehrung start.
TEST(KranzLampen, AnElementDrawsTheLampsOfThePiecesBeginningOverIt) {
    TKranzObject kranz = Cornice(
        {{{.EndeLinks = TKranzEnde::Frei, .Laenge = 1000, .SchrankPos = 1, .Art = TKranzTeilArt::Gerade},
          {500}},
         {{.EndeLinks = TKranzEnde::Gehrung, .Laenge = 900, .SchrankPos = 1, .Art = TKranzTeilArt::Gerade},
          {400}},
         {{.EndeLinks = TKranzEnde::Frei, .Laenge = 800, .SchrankPos = 2, .Art = TKranzTeilArt::Gerade},
          {300}}});
    // Only chosen lamps are drawn, so the offered positions alone would give an empty result.
    for (std::int32_t p = 1; p <= 3; ++p) KranzPAddLampe(kranz, p, 1);
    const TLampenPos lampen = KranzElementLampen(kranz, test::Ref(1, 1, 1));
    ASSERT_EQ(lampen.Anzahl, 2);
    EXPECT_EQ(lampen.Eintrag[1], (TLampenPosEintrag{500, 1, A::MitteTuer}));
    EXPECT_EQ(lampen.Eintrag[2], (TLampenPosEintrag{400, 2, A::MitteTuer}))
        << "a piece beginning at a corner";
    EXPECT_EQ(KranzElementLampen(kranz, test::Ref(1, 1, 1, 1)).Anzahl, 0) << "a sub-element draws none";
    // No piece begins at cabinet 3, so nothing is drawn there.
    EXPECT_EQ(KranzElementLampen(kranz, test::Ref(1, 1, 3)).Anzahl, 0);
}

TEST(KranzLampen, TheModuleHandsTheLampsToTheTesk3MeshAndTheLinesToTheArticleList) {
    test::KranzPlan plan;
    plan.Chain({test::Tuerschrank(1000), test::Tuerschrank(1000)}, 2);
    // The lamps must be chosen before the mesh is built, because the mesh takes what the cornice
    // holds at that moment.
    KranzUpdate(plan.Kranz());
    KranzModuleInit();
    plan.At(1).BuildMeshes();
    EXPECT_EQ(ElementsHooks().lastTesk3Mesh.lamps, KranzElementLampen(plan.Kranz(), test::Ref(1, 1, 1)));
    EXPECT_EQ(ElementsHooks().lastTesk3Mesh.lamps.Anzahl, 2);
    TArticleList list;
    ArticleListKranzLampen(list, {ALF_Screen});
    EXPECT_GT(list.count, 0);

    // After this call the same element and the same cornice yield neither lamps nor lines, which
    // shows that both came through the module's hooks.
    KranzModuleDone();
    plan.At(1).BuildMeshes();
    EXPECT_EQ(ElementsHooks().lastTesk3Mesh.lamps.Anzahl, 0);
    // Emptied first, so that a count of 0 proves no new lines were added.
    ArticleListClear(list);
    ArticleListKranzLampen(list, {ALF_Screen});
    EXPECT_EQ(list.count, 0);
}

// The first recalculation builds a return pair and a straight piece and chooses the two lamps the
// chain asks for. The second one runs with lamps set by hand.
TEST(KranzLampen, TheRecalculationUpdatesTheCorniceAndChecksItsLamps) {
    test::PlanningFake fake;
    test::KranzPlan plan;
    TKette& chain = plan.Chain({test::Tuerschrank(1000), test::Tuerschrank(1000)}, 2);
    KranzModuleInit();
    KetteCalcLogik(chain, test::Ref(1, 1, 1), true);
    EXPECT_EQ(plan.Kranz().Teile.Anzahl, 2);
    EXPECT_EQ(plan.Kranz().LampenAnzahl, 2);
    EXPECT_FALSE(chain.Fehler.Contains(TKettenFehler::TKFLampenUeberschneidenSich));

    // Lamps chosen by hand too close together are reported, and kept.
    KranzLampenClear(plan.Kranz());
    // Choosing the same position twice puts two lamps 0 apart, well below 447.
    KranzPAddLampe(plan.Kranz(), 2, 1);
    KranzPAddLampe(plan.Kranz(), 2, 1);
    // Matches the cornice's count to the number the chain asks for, so that the recalculation
    // finds the hand choice complete and leaves it in place.
    plan.Kranz().LampenAnzahl = chain.kranzArt;
    KetteCalcLogik(chain, test::Ref(1, 1, 1), true);
    EXPECT_TRUE(chain.Fehler.Contains(TKettenFehler::TKFLampenUeberschneidenSich));
    EXPECT_EQ(plan.Kranz().Teile.Teil[2].Lampen.Anzahl, 2);
    KranzModuleDone();
}

// The article numbers and quantities of a list.
std::vector<std::pair<std::string, std::int32_t>> Zeilen(const TArticleList& list) {
    // Keeps one pair per line without adding up equal articles, so tests see whether an article
    // appears once with quantity 2 or twice with 1.
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (std::int32_t n = 1; n <= list.count; ++n)
        out.emplace_back(list.lines[n].articleNumber, list.lines[n].quantity);
    return out;
}

// GoogleTest creates the fixture anew for each test, so the rows are published again and the log
// lines counted belong to that test alone.
class KranzLines : public ::testing::Test {
protected:
    void SetUp() override { plan.plan.catalogue.Publish(test::kZentaKranzZeilen, test::RowOrder::AsGiven); }

    // The lines of a cornice of model Z1 with one straight piece of that length carrying that many lamps.
    TArticleList Lines(double laenge, std::int32_t lampen, std::string modell = "Z1") {
        TKranzObject kranz = Cornice({{{.Laenge = laenge, .Art = TKranzTeilArt::Gerade}, {500}}});
        kranz.Schraenke.Modellnummer = std::move(modell);
        // Chooses the one position again and again; the lines depend on the number of lamps, and
        // their distance plays no part here.
        for (std::int32_t n = 0; n < lampen; ++n) KranzPAddLampe(kranz, 1, 1);
        TArticleList list;
        KranzLampenFillArticleList(kranz, list, {ALF_Screen}, false);
        return list;
    }

    test::LogFileScope log;
    test::KranzPlan plan;
};

// The transformers are the lamps divided by six, rounded up: 7 lamps need 2, 6 need 1. Without
// lamps both lamp lines are absent rather than present with quantity 0.
TEST_F(KranzLines, OneLampSetPerLampAndOneTransformerPerSixBegun) {
    EXPECT_EQ(Zeilen(Lines(1000, 7)), (std::vector<std::pair<std::string, std::int32_t>>{
                                          {"Z1-K100", 1}, {"Z1-LS", 7}, {"Z1-TR", 2}}));
    EXPECT_EQ(Zeilen(Lines(1000, 6)), (std::vector<std::pair<std::string, std::int32_t>>{
                                          {"Z1-K100", 1}, {"Z1-LS", 6}, {"Z1-TR", 1}}));
    EXPECT_EQ(Zeilen(Lines(1000, 0)), (std::vector<std::pair<std::string, std::int32_t>>{{"Z1-K100", 1}}));
}

// 4000 is 3000 + 1000. For 7500, two of 3000 leave 1500, which one piece of 2000 covers instead of
// two of 1000. Equal pieces stay separate lines of quantity 1.
TEST_F(KranzLines, AStraightPieceIsCutFromTheFewestRows) {
    EXPECT_EQ(Zeilen(Lines(4000, 0)),
              (std::vector<std::pair<std::string, std::int32_t>>{{"Z1-K300", 1}, {"Z1-K100", 1}}));
    EXPECT_EQ(Zeilen(Lines(7500, 0)), (std::vector<std::pair<std::string, std::int32_t>>{
                                          {"Z1-K300", 1}, {"Z1-K300", 1}, {"Z1-K200", 1}}));
    EXPECT_EQ(Zeilen(Lines(2000, 0)), (std::vector<std::pair<std::string, std::int32_t>>{{"Z1-K200", 1}}));
}

// The message must appear once, although a length of 4000 would take more than one row: the search
// for the piece ends at the first failure.
TEST_F(KranzLines, AModelWithoutCorniceRowsEndsWithNoLineForThePiece) {
    EXPECT_EQ(Lines(4000, 2, "Z9").count, 0) << "nor lamp lines: the model has none";
    EXPECT_EQ(log.Lines("UKranz.KranzLampenFillArticleList: Kein Kranz für Modell Z9 im Katalog!"), 1);
}

TEST_F(KranzLines, APieceWithoutArticleHasNoLine) {
    TKranzObject kranz;
    AddRuecklaeufer(kranz.Teile, 0, 200, 200);
    TArticleList list;
    KranzLampenFillArticleList(kranz, list, {ALF_Screen}, true);
    EXPECT_EQ(list.count, 0);
}

// A chain of three cabinets of 1200 with two lamps: the return pair, pieces of 1208 and 2392, the lamps.
std::string GoldenLines(TLanguage language) {
    // The language is given to the plan before anything is built, so the same chain can be written
    // out in either language.
    test::KranzPlan plan(language);
    plan.Chain({test::Tuerschrank(1200), test::Tuerschrank(1200), test::Tuerschrank(1200)}, 2);
    KranzUpdate(plan.Kranz());
    TArticleList list;
    KranzLampenFillArticleList(plan.Kranz(), list, {ALF_Screen}, true);
    std::string out;
    // Each line ends with a line feed, the last one too, and the golden files have to match that.
    for (std::int32_t n = 1; n <= list.count; ++n) out += ArticleLineText(ArticleListLine(list, n)) + "\n";
    return out;
}

TEST(KranzLampen, ArticleLinesOfACorniceInGermanAndEnglish) {
    EXPECT_TRUE(test::MatchesGolden(GoldenLines(TLanguage::Deutsch), "kranz/golden/kranz_lines_de.txt"));
    EXPECT_TRUE(test::MatchesGolden(GoldenLines(TLanguage::English), "kranz/golden/kranz_lines_en.txt"));
}

// Uses the sample catalogue instead of the fixture's rows, so it checks that the real article
// numbers for return, straight piece, lamp and transformer are found from chain to list.
TEST(KranzLampen, TheSampleCatalogueGivesTheZenta1ChainItsCorniceAndLamps) {
    test::KranzPlan plan;
    plan.plan.catalogue.Publish(test::ReadText(KV_SAMPLE_CATALOGUE));
    // Rows count from 1, so 0 stands for not found; the assertion below stops the test before 0
    // could be used as a row.
    std::int32_t row = 0;
    for (std::int32_t n = 1; n <= Tesk3DataArray.Count(); ++n)
        if (Tesk3DataArray[n].Artikelnummer() == "Z1100-2D-SO") row = n;
    ASSERT_NE(row, 0);
    std::vector<std::unique_ptr<TMorvelElement>> elements;
    for (int n = 0; n < 2; ++n) elements.push_back(std::make_unique<TTesk3Element>(row, 0, TElement{}));
    TKette& chain = plan.plan.Chain(1, 1, TMRZenta1, std::move(elements));
    // Both fields must be set before the update: the first gives the chain a cornice, the second
    // is the number of lamps and reappears as the quantity 2 in the list.
    chain.hatKranz = true;
    chain.kranzArt = 2;
    KranzUpdate(chain.Kranz);
    TArticleList list;
    KranzLampenFillArticleList(chain.Kranz, list, {ALF_Screen}, false);
    EXPECT_EQ(Zeilen(list),
              (std::vector<std::pair<std::string, std::int32_t>>{
                  {"Z1100-KR-RL", 1}, {"Z1100-KR-200", 1}, {"Z1100-LED-1", 2}, {"Z1100-TRAFO", 1}}));
}

}  // namespace
}  // namespace kv
