// The passe-partout sides of a wardrobe wall: placing the pair at both ends, the step of the chain logic
// that gathers, removes and pairs them and sets their depth, the cornice panels they lean on, and the
// search for a row in another height.
#include "planning/serien/passepartout_logik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/planning_seams.h"
#include "support/element_classes_scope.h"
#include "support/followed_pieces.h"
#include "support/placing_fixture.h"

namespace kv {
namespace {

using test::Ref;

// Series 24: wardrobes of 236 cm ("W"), 226 ("WL") and 200 ("WN") with the cornice panel "KB" of their
// colour; a wardrobe of colour 3 without one ("WF"); a wardrobe of type 30 ("W30"). Sides "PP" of 236 and
// 226, "PQ" of 236 (another article), "PS" of 226 only, "PX" of 180.
constexpr std::string_view kZeilen =
    "general Modellreihe=24 Modellnummer=W Artikelnummer=W Artikelname=29 Aussenfarbe=2 Breite=1000 "
    "Hoehe=2360 "
    "Tiefe=600 BreiteN=100 HoeheN=236 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=W Artikelnummer=WL Artikelname=29 Aussenfarbe=2 Breite=1000 "
    "Hoehe=2260 "
    "Tiefe=600 BreiteN=100 HoeheN=226 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=W Artikelnummer=WN Artikelname=29 Aussenfarbe=2 Breite=1000 "
    "Hoehe=2000 "
    "Tiefe=600 BreiteN=100 HoeheN=200 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=W Artikelnummer=WF Artikelname=29 Aussenfarbe=3 Breite=1000 "
    "Hoehe=2360 "
    "Tiefe=600 BreiteN=100 HoeheN=236 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=W Artikelnummer=W30 Artikelname=30 Aussenfarbe=2 Breite=1000 "
    "Hoehe=2360 Tiefe=600 BreiteN=100 HoeheN=236 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=KB Artikelnummer=KB-17 Artikelname=139 Ausfuehrung=17 Aussenfarbe=2 "
    "Breite=1000 Hoehe=100 Tiefe=600 BreiteN=100 HoeheN=10 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=KB Artikelnummer=KB Artikelname=139 Ausfuehrung=38 Aussenfarbe=2 "
    "Breite=1000 Hoehe=100 Tiefe=600 BreiteN=100 HoeheN=10 TiefeN=60\n"
    "general Modellreihe=24 Modellnummer=PP Artikelnummer=PP-236 Artikelname=138 Breite=100 Hoehe=2360 "
    "Tiefe=560 BreiteN=10 HoeheN=236 TiefeN=56\n"
    "general Modellreihe=24 Modellnummer=PP Artikelnummer=PP-226 Artikelname=138 Breite=100 Hoehe=2260 "
    "Tiefe=560 BreiteN=10 HoeheN=226 TiefeN=56\n"
    "general Modellreihe=24 Modellnummer=PQ Artikelnummer=PQ-236 Artikelname=138 Breite=100 Hoehe=2360 "
    "Tiefe=560 BreiteN=10 HoeheN=236 TiefeN=56\n"
    "general Modellreihe=24 Modellnummer=PS Artikelnummer=PS-226 Artikelname=138 Breite=100 Hoehe=2260 "
    "Tiefe=560 BreiteN=10 HoeheN=226 TiefeN=56\n"
    "general Modellreihe=24 Modellnummer=PX Artikelnummer=PX-180 Artikelname=138 Breite=100 Hoehe=1800 "
    "Tiefe=560 BreiteN=10 HoeheN=180 TiefeN=56\n";

// The two errors can occur together: a side removed for its height can leave its partner alone,
// which then goes for the missing cornice.
constexpr TKettenFehler kOhneKranz = TKettenFehler::TKFPassPartoutGeloeschtWegenFehlendemKranz;
constexpr TKettenFehler kHoehe = TKettenFehler::TKFPassPartoutGeloeschtWegenHohe;

// Each test builds its chain in chain 1 of bay 1 of the global plan, runs the step or places a
// side, and reads the same chain again. Helpers look articles up by name, so they depend on the
// rows the constructor publishes.
class Passepartouts : public test::PlacingTest {
protected:
    // The rows must be published before a test body runs, because Kette and Place turn article
    // names into row numbers of this table.
    Passepartouts() { plan.catalogue.Publish(kZeilen); }

    // Chain 1 of series 24 of the articles, put in place without the placement rules; a "+" after a name
    // gives the element the cornice panel KB.
    TKette& Kette(const std::vector<std::string>& artikel) {
        // The reference points into the global plan. A second call in the same test rebuilds this
        // slot, so chains read through an earlier reference then show the new content.
        TKette& kette = Kojen.Koje[1].Ketten[1];
        // Tests with several cases reuse the slot, so the chain left by the previous case is
        // cleared before KetteInit.
        if (kette.used) KetteClear(kette);
        KetteInit(kette, TMRTuvikA, 1, 1, -1);
        // The list counts from zero and the chain from one, so the first name goes to position 1.
        // Names must not be empty, since back() is read on each.
        for (std::size_t i = 0; i < artikel.size(); ++i) {
            std::string name = artikel[i];
            const bool blende = name.back() == '+';
            // The plus sign is only notation and must go before the row lookup: "W+" looks up "W".
            if (blende) name.pop_back();
            TElement result, weiter;
            // Placing without the rules lets a test start from a row the rules would rearrange,
            // such as a side between two wardrobes.
            KettePlaceElementAt(
                kette,
                {.katalogIndex = test::GeneralRowOf(name), .position = static_cast<std::int32_t>(i) + 1},
                result, weiter);
            // The panel is looked up by name, so this is KB and not KB-17. It becomes sub-element
            // 1 of the wardrobe, the place the depth tests reach into.
            if (blende) kette.Elements[result.Pos]->AddSubElement(test::GeneralRowOf("KB"), 0, 0);
        }
        return kette;
    }
    // The chain's article numbers in order.
    static std::vector<std::string> Artikel(const TKette& kette) {
        // Cornice panels are sub-elements and do not appear here, so a wardrobe built as "W+" is
        // listed as "W".
        std::vector<std::string> namen;
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
            namen.push_back(kette.Elements[i]->SArtikelnummer());
        return namen;
    }
    // Goes through the normal placing path, unlike Kette. No chain is named in the request, so a
    // test sets the mark first to say which wall is meant. An empty result means that nothing was
    // placed.
    TElement Place(std::string_view artikel) {
        TElement result;
        KojeNewElement(Kojen.Koje[1],
                       {.reihe = TMRTuvikA, .katalogIndex = test::GeneralRowOf(artikel), .einfuegen = 1},
                       result);
        return result;
    }
    // Turns the expected errors into a set, so their order in the list does not matter and an
    // empty list means no error.
    static TKettenFehlerSet Fehler(const std::vector<TKettenFehler>& liste) {
        TKettenFehlerSet set;
        for (const TKettenFehler f : liste) set.Include(f);
        return set;
    }

    // Held as a member so that it lasts as long as the fixture, through the body of each test.
    test::ElementClassesScope klassen;
};

// ---- The step of the chain logic
// ----------------------------------------------------------------------------

struct Seiten {
    // Shown by SCOPED_TRACE, so a failure inside the loop tells which case it belongs to.
    const char* name;
    // Written in the notation of Kette, with a plus sign for a panel, while the expected list
    // below has bare article numbers.
    std::vector<std::string> vorher;
    std::vector<std::string> nachher;
    std::vector<TKettenFehler> fehler;
    bool paar;  // the last side is a set member
};

// Each row gives a chain before the step and what must be left of it. Two removals are easy to
// misread: with the first wardrobe bare, both sides go although the last one has a panel beside
// it, and with three sides the surplus one is reported with the same error as a side without a
// cornice.
TEST_F(Passepartouts, SidesGoToTheEndsAndThoseThatCannotStandAreRemovedWithTheirError) {
    // The two height cases differ only in the catalogue. PP-226 beside a wardrobe of 236 stays
    // because a PP row of 236 exists; PS has no row of 236, so PS-226 goes with the height error
    // and the remaining PP-236 follows with the cornice error.
    const std::vector<Seiten> faelle = {
        {"a side in the middle moves to the end and pairs",
         {"PP-236", "W+", "PP-236", "W+"},
         {"PP-236", "W", "W", "PP-236"},
         {},
         true},
        {"two articles are no set", {"PP-236", "W+", "PQ-236"}, {"PP-236", "W", "PQ-236"}, {}, false},
        {"a first wardrobe without a panel",
         {"PP-236", "W", "W+", "PP-236"},
         {"W", "W"},
         {kOhneKranz},
         false},
        {"a single side", {"W+", "PP-236"}, {"W"}, {kOhneKranz}, false},
        {"a single side at the front", {"PP-236", "W+"}, {"W"}, {kOhneKranz}, false},
        {"three sides",
         {"PP-236", "W+", "PP-236", "W+", "PP-236"},
         {"PP-236", "W", "W", "PP-236"},
         {kOhneKranz},
         true},
        {"a lower side whose row exists in the wardrobe's height",
         {"PP-226", "W+", "PP-236"},
         {"PP-226", "W", "PP-236"},
         {},
         false},
        // The height check leaves one side, so the series' chain logic runs again and takes that one too.
        {"a lower side without such a row", {"PS-226", "W+", "PP-236"}, {"W"}, {kHoehe, kOhneKranz}, false},
        {"no side", {"W+", "W"}, {"W", "W"}, {}, false},
    };
    for (const Seiten& f : faelle) {
        SCOPED_TRACE(f.name);
        TKette& kette = Kette(f.vorher);
        // Left empty: these cases have no caller's piece to follow, which the step must accept.
        TElement element;
        const TKettenFehlerSet fehler = PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Daten);
        EXPECT_EQ(Artikel(kette), f.nachher);
        EXPECT_EQ(fehler, Fehler(f.fehler));
        // Only the last element carries the expectation. With a single element left there is no
        // pair to ask about, so the flag is not checked.
        if (kette.ElementCount >= 2) EXPECT_EQ(kette.Elements[kette.ElementCount]->memberOfSet, f.paar);
        // Moving and deleting shifts the pieces behind, and each must be told its new place. In
        // the first case the side from place 3 ends at 4 and the wardrobe from 4 at 3.
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
            EXPECT_EQ(kette.Elements[i]->ownPosition, Ref(1, 1, i)) << i;
        EXPECT_TRUE(test::PlanInvariantsHold());
    }
}

// Removing the last element must also give up the chain itself and empty the caller's reference,
// which otherwise would still name place 1 of a chain no longer in use.
TEST_F(Passepartouts, AChainOfOneSideBecomesEmpty) {
    TKette& kette = Kette({"PP-236"});
    TElement element = Ref(1, 1, 1);
    EXPECT_EQ(PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Daten), Fehler({kOhneKranz}));
    EXPECT_FALSE(kette.used);
    EXPECT_TRUE(ElementIsEmpty(element));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// The sides move to the ends one place at a time; the caller's reference, the mark and every followed
// reference stay on their pieces, and those on a side removed afterwards are emptied.
TEST_F(Passepartouts, TheCallersReferenceTheMarksAndTheFollowedOnesStayOnTheMovedElements) {
    const struct {
        const char* name;
        std::vector<std::string> artikel;
        // Counts from zero in the list of pieces, while chain places count from one. Index 3 in
        // the first case is the wardrobe WL, which starts at place 4 and must be followed to place
        // 3.
        std::size_t element;    // the piece the caller's reference and the mark name
        // One entry per piece in the starting order. In the last case it is the fifth piece that
        // goes, so the side that began in the middle survives and closes the row.
        std::vector<bool> weg;  // the pieces removed
    } faelle[] = {
        {"a side to the end", {"PP-236", "W+", "PP-236", "WL+"}, 3, {false, false, false, false}},
        {"a side to the front", {"W+", "PP-236", "W+", "PP-236"}, 0, {false, false, false, false}},
        {"sides to the end, and one of them goes",
         {"PP-236", "W+", "PP-236", "W+", "PP-236"},
         2,
         {false, false, false, false, true}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TKette& kette = Kette(f.artikel);
        // The pieces must be recorded before the step, because afterwards a place in the chain no
        // longer tells which piece stood there at the start.
        std::vector<test::FollowedPiece> pieces = test::FollowChain(kette);
        TElement element = pieces[f.element].ref.Ref();
        // The mark starts on the same piece as the caller's reference, so both can be checked
        // against one object afterwards.
        MarkedListSet(element);
        PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Daten);
        // The removed pieces are checked too: the flag tells Follows whether to expect a living
        // piece or an emptied reference.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_TRUE(test::Follows(pieces[i], f.weg[i])) << i + 1;
        // Comparing the object rather than the article matters here, because the sides share the
        // article PP-236 and a reference that slipped to the wrong one would look right.
        const TMorvelElement* verfolgt = pieces[f.element].object;
        EXPECT_TRUE(test::Follows(element, verfolgt, false)) << "the caller's reference";
        EXPECT_TRUE(test::Follows(MarkedListFirst(), verfolgt, false)) << "the mark";
        // The next case rebuilds the chain, so the mark must not stay on a piece of this one.
        MarkedListClear();
    }
}

// Both rules write the depth offset of a side from the panel of the wardrobe next to it: element 2
// for the left side, element 3 for the right.
TEST_F(Passepartouts, TheSidesDepthFollowsTheCornicePanelBesideThem) {
    // the data-driven rule: the panel's nominal depth 60 x 10 - 200
    TKette& kette = Kette({"PP-236", "W+", "W+", "PP-236"});
    TElement element;
    PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Daten);
    // 60 x 10 - 200 = 400 for both sides, since both neighbours carry the same panel.
    EXPECT_FLOAT_EQ(kette.Elements[1]->posModyUser.Coord.z, 400.0f);
    EXPECT_FLOAT_EQ(kette.Elements[4]->posModyUser.Coord.z, 400.0f);

    // the Ivetta rule: the panel's depth 600 minus the side's 560 plus the panel's own offset
    kette.Elements[2]->SubElements[1]->posModyUser.Coord.z = 15.0f;
    // Runs on the same chain, so it also shows that the offset is set anew and not added to the
    // 400 from before.
    PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Ivetta);
    // 600 - 560 + 15 = 55 on the left. Only the left wardrobe's panel was moved, so the right side
    // gets 600 - 560 = 40.
    EXPECT_FLOAT_EQ(kette.Elements[1]->posModyUser.Coord.z, 55.0f);
    EXPECT_FLOAT_EQ(kette.Elements[4]->posModyUser.Coord.z, 40.0f);
}

// A wardrobe pulled away from the wall takes its side along under both rules, but only the Ivetta
// rule also adds the panel's own offset.
TEST_F(Passepartouts, ASideGoesWithItsWardrobesDistanceFromTheWallAsThePanelDoes) {
    TKette& kette = Kette({"PP-236", "W+", "W+", "PP-236"});
    TMorvelElement& schrank = *kette.Elements[2];
    TMorvelElement& blende = *schrank.SubElements[1];
    // The two offsets differ, 300 for the wardrobe and 15 for its panel, so that the results show
    // which of them a rule has used.
    schrank.posModyUser.Coord.z = 300.0f;
    blende.posModyUser.Coord.z = 15.0f;
    TElement element;
    PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Daten);
    // 400 from the panel's nominal depth plus the wardrobe's 300. The panel's 15 does not enter;
    // with it the result would be 715.
    EXPECT_FLOAT_EQ(kette.Elements[1]->posModyUser.Coord.z, 700.0f);
    EXPECT_FLOAT_EQ(kette.Elements[4]->posModyUser.Coord.z, 400.0f) << "its wardrobe stands at the wall";

    PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Ivetta);
    TMorvelElement& seite = *kette.Elements[1];
    // 300 + (600 - 560) + 15 = 355, this time with the panel's offset.
    EXPECT_FLOAT_EQ(seite.posModyUser.Coord.z, 355.0f);
    // The side's front and the panel's front stand in one line, 915 from the wall.
    KetteRecalcPositions(kette);
    // The side stands at 355 and is 560 deep, which makes 915. The panel adds its own 15 to the
    // wardrobe's 300 and is 600 deep, which makes 915 as well.
    EXPECT_FLOAT_EQ(seite.pos3D.Coord.z + static_cast<float>(seite.Tiefe1()), 915.0f);
    EXPECT_FLOAT_EQ(blende.pos3D.Coord.z + static_cast<float>(blende.Tiefe1()), 915.0f);
}

// The step reaches the series' chain logic through a planning seam. The test puts a counter there
// that calls the step again, as a real series would, so an endless rerun or a missing one would
// show.
TEST_F(Passepartouts, OnlyASideTheHeightCheckRemovedRunsTheChainLogicOnceMore) {
    int laeufe = 0;
    // The counter is captured by reference and read by the test after each run.
    PlanningSeams().DataKettenLogik = [&laeufe](std::int32_t koje, std::int32_t nr, const TElement& e) {
        ++laeufe;
        // The seam hands the reference over as const, but the step needs one it can change, so it
        // gets a copy.
        TElement element = e;
        return PassepartoutSeitenLogik(Kojen.Koje[koje].Ketten[nr], element, PassepartoutTiefe::Daten);
    };
    TElement element;
    // Neither chain may cause a rerun: the first has no side at all, and in the second the side
    // goes for want of a partner, not for its height.
    for (const std::vector<std::string>& ohne :
         {std::vector<std::string>{"W+", "W"}, std::vector<std::string>{"W+", "PP-236"}}) {
        TKette& kette = Kette(ohne);
        PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Daten);
        EXPECT_EQ(laeufe, 0);
    }
    // the rerun removes the side left alone, and runs no further
    TKette& kette = Kette({"PS-226", "W+", "PP-236"});
    // The set joins both runs: the height error of PS-226 from the first and the cornice error of
    // PP-236 from the rerun.
    EXPECT_EQ(PassepartoutSeitenLogik(kette, element, PassepartoutTiefe::Daten),
              Fehler({kHoehe, kOhneKranz}));
    // Exactly one: the rerun removes PP-236 as a single side, which is no height removal and so
    // does not start another.
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(Artikel(kette), std::vector<std::string>{"W"});
}

// ---- Placing the pair -----------------------------------------------------------------------------------

TEST_F(Passepartouts, ThePairGoesToBothEndsOfTheMarkedWallInTheHeightOfEachEnd) {
    // The article asked for sets the model, and the wardrobe at each end sets the height. For
    // PP-236 on a row that begins with WL of 226, the left side becomes PP-226 while the right one
    // stays PP-236.
    struct Fall {
        const char* name;
        std::vector<std::string> kette;
        const char* artikel;
        std::vector<std::string> nachher;
        // Only two sides of the same article form a set, so a row with ends of different heights
        // has none.
        bool paar;
    };
    for (const Fall& f :
         {Fall{"equal ends", {"W+", "W+"}, "PP-236", {"PP-236", "W", "W", "PP-236"}, true},
          Fall{"a lower left end", {"WL+", "W+"}, "PP-236", {"PP-226", "WL", "W", "PP-236"}, false},
          Fall{"a lower right end", {"W+", "WL+"}, "PP-236", {"PP-236", "W", "WL", "PP-226"}, false}}) {
        SCOPED_TRACE(f.name);
        TKette& kette = Kette(f.kette);
        // The mark is on the second wardrobe, yet sides go to both ends: it picks the wall, not
        // the place.
        MarkedListSet(Ref(1, 1, 2));
        // The result names the right side, which is at place 4 once the left one has pushed the
        // two wardrobes to 2 and 3.
        EXPECT_EQ(Place(f.artikel), Ref(1, 1, 4));
        EXPECT_EQ(Artikel(kette), f.nachher);
        EXPECT_EQ(kette.Elements[4]->memberOfSet, f.paar);
        EXPECT_TRUE(boxes.shown.empty());
        // No question is asked, because each wardrobe of these rows already has its cornice panel.
        EXPECT_EQ(fake.Count("TEntscheidungsDialog(2)"), 0);
        EXPECT_TRUE(test::PlanInvariantsHold());
        MarkedListClear();
    }
}

// A refusal is all or nothing. With WN of 200 on the left and W of 236 on the right, PP-236 would
// fit the right end, yet no side is placed because the left has no row of 200.
TEST_F(Passepartouts, PassePartoutsThatCannotGoInAreRefusedWithTheirMessage) {
    struct Fall {
        std::vector<std::string> kette;
        // False leaves the mark empty, the only difference that leads to the last message.
        bool markiert;
        const char* artikel;
        const char* meldung;
    };
    // PX exists in 180 only, so it fits neither end of a wardrobe of 236. PP has rows of 236 and
    // 226, so only the end with the wardrobe of 200 fails, and the message names that side.
    const std::vector<Fall> faelle = {
        {{"W+"},
         true,
         "PX-180",
         "Die ausgewählten Passepartouts passen weder rechts noch links an die Schrankwand."},
        {{"WN+", "W+"},
         true,
         "PP-236",
         "Für die linke Seite der Schrankwand konnte kein passender Passepartout gefunden werden!"},
        {{"W+", "WN+"},
         true,
         "PP-236",
         "Für die rechte Seite der Schrankwand konnte kein passender Passepartout gefunden werden!"},
        {{"PP-236", "W+", "PP-236"}, true, "PP-236", "Passepartouts sind bereits geplant!"},
        {{"W+"},
         false,
         "PP-236",
         "Bitte markieren Sie für die Positionierung der Passepartouts ein Schrankelement"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        // The message boxes collect over the whole test, so each case starts with an empty list
        // and can expect exactly one.
        boxes.shown.clear();
        TKette& kette = Kette(f.kette);
        const std::vector<std::string> vorher = Artikel(kette);
        if (f.markiert) MarkedListSet(Ref(1, 1, 1));
        EXPECT_TRUE(ElementIsEmpty(Place(f.artikel)));
        EXPECT_EQ(Shown(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(Artikel(kette), vorher);
        // The refused sides must not end up in a new chain of the bay either.
        EXPECT_FALSE(Kojen.Koje[1].Ketten[2].used);
        EXPECT_TRUE(test::PlanInvariantsHold());
        MarkedListClear();
    }
}

// The same wall is tried twice with different answers to the question: 2 must leave it as it was,
// and 1 must add the missing panels and then place the sides.
TEST_F(Passepartouts, AWallWithoutCornicePanelsAsksAndGetsThemOrTakesNothing) {
    TKette& kette = Kette({"W", "W"});
    MarkedListSet(Ref(1, 1, 1));
    // Sets the answer the fake dialog gives, in place of a user.
    fake.entscheidungen = {2};
    EXPECT_TRUE(ElementIsEmpty(Place("PP-236")));
    EXPECT_EQ(fake.Count("TEntscheidungsDialog(2)"), 1);
    EXPECT_EQ(Artikel(kette), (std::vector<std::string>{"W", "W"}));
    // A refusal must also leave no panel behind on the wardrobe.
    EXPECT_EQ(kette.Elements[1]->SubElementCount, 0);

    MarkedListSet(Ref(1, 1, 1));
    fake.entscheidungen = {1};
    EXPECT_EQ(Place("PP-236"), Ref(1, 1, 4));
    EXPECT_EQ(Artikel(kette), (std::vector<std::string>{"PP-236", "W", "W", "PP-236"}));
    // The wardrobes now stand at 2 and 3, because the left side took place 1.
    for (const int i : {2, 3}) {
        // ASSERT stops here when the panel is missing, since the next line reads sub-element 1.
        ASSERT_EQ(kette.Elements[i]->SubElementCount, 1) << i;
        // KB and KB-17 agree in colour and size and differ in Ausfuehrung, and KB-17 comes first
        // in the table, so taking the first matching row would fail here.
        EXPECT_EQ(kette.Elements[i]->SubElements[1]->SArtikelnummer(), "KB") << i;
    }
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- Cornice panels and rows in another height ----------------------------------------------------------

TEST_F(Passepartouts, MissingCornicePanelsComeFromTheTableOfTheSeriesAndTheAnswerSaysWhetherAllHaveOne) {
    struct Fall {
        std::vector<std::string> kette;
        KranzblendenTabelle tabelle;
        bool alle;
        std::vector<int> blenden;  // sub-elements of each element afterwards
    };
    // The first case shows that a panel already there is not doubled. The last shows that a
    // failure does not end the work: WF at place 1 gets nothing, and W behind it still gets its
    // panel.
    const std::vector<Fall> faelle = {
        {{"W", "W+"}, KranzblendenTabelle::Daten, true, {1, 1}},
        {{"W", "W30"}, KranzblendenTabelle::Daten, false, {1, 0}},  // type 30 takes none from the first table
        {{"W", "W30"}, KranzblendenTabelle::Ivetta, true, {1, 1}},
        {{"WF", "W"}, KranzblendenTabelle::Daten, false, {0, 1}},  // no panel of its colour
    };
    for (const Fall& f : faelle) {
        TKette& kette = Kette(f.kette);
        EXPECT_EQ(KranzblendenErgaenzen(Kojen.Koje[1], kette, f.tabelle), f.alle);
        for (std::size_t i = 0; i < f.blenden.size(); ++i) {
            TMorvelElement& e = *kette.Elements[static_cast<std::int32_t>(i) + 1];
            ASSERT_EQ(e.SubElementCount, f.blenden[i]) << i;
            if (f.blenden[i] == 1) {
                EXPECT_EQ(e.SubElements[1]->SArtikelnummer(), "KB") << i;
            }
        }
        // A missing panel is told by the return value alone; no message appears.
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(test::PlanInvariantsHold());
    }
    // Ties series to their table: this data-driven one takes the first table, while TMRIvettaC and
    // TMRCrella share the second, which also serves type 30.
    EXPECT_EQ(KranzblendenTabelleFuer(TMRTuvikA), KranzblendenTabelle::Daten);
    EXPECT_EQ(KranzblendenTabelleFuer(TMRIvettaC), KranzblendenTabelle::Ivetta);
    EXPECT_EQ(KranzblendenTabelleFuer(TMRCrella), KranzblendenTabelle::Ivetta);
}

// The search changes the height only and keeps the other keys of the row. Zero means no row was
// found.
TEST_F(Passepartouts, ARowInAnotherHeightMatchesEveryOtherKey) {
    const TDataElementArrayEntry& pp = DataElementArray[test::GeneralRowOf("PP-236")];
    // PS-226 has the same type and measurements as PP-226, so only the model number keeps it from
    // matching.
    EXPECT_EQ(FindDataArtikelMitHoehe(pp, 226), test::GeneralRowOf("PP-226"));
    // Asking for the row's own height returns the row itself.
    EXPECT_EQ(FindDataArtikelMitHoehe(pp, 236), test::GeneralRowOf("PP-236"));
    EXPECT_EQ(FindDataArtikelMitHoehe(pp, 200), 0);
    const TDataElementArrayEntry& ps = DataElementArray[test::GeneralRowOf("PS-226")];
    EXPECT_EQ(FindDataArtikelMitHoehe(ps, 236), 0);  // PP-236 is another model
}

}  // namespace
}  // namespace kv
