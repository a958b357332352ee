// The placement rules of the Ambrix doors, handles and handle strips: door numbers, full carcasses, the
// two-door combinations, the mirror door's own handle, the exchanged handles and the one strip package.
#include "planning/serien_regeln.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/ambrix_element.h"
#include "elements/marked_elements.h"
#include "planning/kette_platzieren.h"
#include "planning/koje_platzieren.h"
#include "support/ambrix_fixture.h"
#include "support/plan_invariants.h"
#include "support/planning_fake.h"

namespace kv {
namespace {

using test::Ref;

// The Ambrix fixture's rows with a mirror door and a sliding-door combination (option byte 8).
const std::string kKatalog =
    std::string(test::kAmbrixKatalog) +
    "general Modellreihe=71 Modellnummer=D Artikelnummer=SPIEGEL Artikelname=8 Farbe=2 Front=192 Breite=497 "
    "Hoehe=2300 Tiefe=19 BreiteN=50 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=S Artikelnummer=ST-KOMBI Artikelname=10 Farbe=2 Front=251 "
    "Schubkasten=8 Breite=1020 Hoehe=2300 Tiefe=20 BreiteN=100 HoeheN=236\n";

class AmbrixRegeln : public ::testing::Test {
protected:
    TElement Place(std::string_view artikel) {
        TElement result;
        KojeNewElement(Kojen.Koje[1], {.reihe = TMRAmbrixNeu, .katalogIndex = test::GeneralRowOf(artikel)},
                       result);
        return result;
    }
    // The door numbers of the carcass's doors, in sub-element order.
    static std::vector<int> Tueren(const TMorvelElement& korpus) {
        std::vector<int> nummern;
        for (int k = 1; k <= korpus.SubElementCount; ++k) {
            const auto* tuer = dynamic_cast<const TAmbrixElement*>(korpus.SubElements[k].get());
            const TDataElementArrayEntry* row = AmbrixRow(tuer);
            if (IsAmbrixDrehtuer(row) || IsAmbrixSchwebetuer(row))
                nummern.push_back(tuer->tuerensubElementID);
        }
        return nummern;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : a.boxes.shown) texts.push_back(box.text);
        return texts;
    }

    test::AmbrixPlan a{kKatalog};
    test::PlanningFake fake;
};

TEST_F(AmbrixRegeln, SwingDoorsTakeTheNextFreeNumberUntilTheCarcassIsFull) {
    a.Kette({"K100-G"});
    for (const std::vector<int>& erwartet :
         {std::vector<int>{1}, std::vector<int>{1, 2}, std::vector<int>{1, 2}}) {
        MarkedListSet(Ref(1, 1, 1));
        Place("DT050");
        EXPECT_EQ(Tueren(a.At(1)), erwartet);
    }
    EXPECT_TRUE(a.boxes.shown.empty());  // a full carcass takes a single door silently
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(AmbrixRegeln, ACombinationNeedsTwoFreePlaces) {
    a.Kette({"K100-G", "K100-A"});
    MarkedListSet(Ref(1, 1, 1));
    EXPECT_EQ(Place("DT100"), Ref(1, 1, 1));
    EXPECT_EQ(Tueren(a.At(1)), std::vector<int>{1});

    MarkedListSet(Ref(1, 1, 2));
    Place("DT050");
    MarkedListSet(Ref(1, 1, 2));
    Place("DT100");
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"An dieser Stelle kann kein Kombielement mit 2 Türen erstellt "
                                       "werden. Löschen Sie vorher nicht benötigte Türen."});
    EXPECT_EQ(Tueren(a.At(2)), std::vector<int>{1});
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(AmbrixRegeln, WithSeveralMarkedEveryCarcassIsFilled) {
    a.Kette({"K100-G", "K150-A"});
    MarkedListSet(Ref(1, 1, 1));
    MarkedListAdd(Ref(1, 1, 2));
    Place("DT050");
    EXPECT_EQ(Tueren(a.At(1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Tueren(a.At(2)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(a.boxes.shown.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(AmbrixRegeln, AMirrorDoorKeepsItsOwnHandle) {
    a.Kette({"K100-G"});
    a.Sub(a.At(1), "SPIEGEL", 1);
    MarkedListSet(Ref(1, 1, 1, 1));
    EXPECT_TRUE(ElementIsEmpty(Place("GRIFF")));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Spiegelgriff bereits im Lieferumfang enthalten."});
    EXPECT_EQ(a.At(1, 1).SubElementCount, 0);
}

TEST_F(AmbrixRegeln, AHandleReplacesTheDoorsHandlesAndAPairHandleThoseOfTheSecondDoorToo) {
    a.Kette({"K100-G"});
    a.At(1).InitTueren(TTADrehtuere);
    TAmbrixElement& erste = a.Sub(a.At(1), "DT050", 1);
    a.Sub(erste, "GRIFF");
    TAmbrixElement& zweite = a.Sub(a.At(1), "DT050", 2);
    a.Sub(zweite, "GRIFF");
    // straight through the rules: the chain's door check afterwards sorts pair handles its own way
    const auto griff = [](std::string_view artikel) {
        MarkedListSet(Ref(1, 1, 1, 1));
        TElement weiter, result;
        KettePlaceNewElement(Kojen.Koje[1].Ketten[1], test::GeneralRowOf(artikel), 0, 1, weiter, result);
        return result;
    };
    EXPECT_EQ(griff("DUMMY"), Ref(1, 1, 1, 1));
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1, 1)), std::vector<std::string>{"DUMMY"});
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1, 2)), std::vector<std::string>{"GRIFF"});

    EXPECT_EQ(griff("GRIFF-PAAR"), Ref(1, 1, 1, 1));
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1, 1)), std::vector<std::string>{"GRIFF-PAAR"});
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1, 2)), std::vector<std::string>{"GRIFF-PAAR"});
    EXPECT_TRUE(a.boxes.shown.empty());
}

TEST_F(AmbrixRegeln, TheHandleStripPackageGoesOnceToTheFirstCarcassOfItsSide) {
    a.Kette({"K100-G", "K100-A"});
    MarkedListSet(Ref(1, 1, 1));
    Place("ST100");  // strips go with sliding doors
    MarkedListSet(Ref(1, 1, 2));
    EXPECT_EQ(Place("LEISTE-100"), Ref(1, 1, 2));
    ASSERT_EQ(a.At(1).GetGriffleistenPackSubID(), 2);  // the chain's door check picks its strip afterwards
    EXPECT_EQ(a.At(1).SubElementCount, 2);

    // a second package takes the place of the first (straight through the rules: the chain's door check
    // chooses strips by the doors afterwards)
    TElement weiter = Ref(3, 3, 3), result;
    KettePlaceNewElement(Kojen.Koje[1].Ketten[1], test::GeneralRowOf("LEISTE-200S"), 7, 0, weiter, result);
    EXPECT_EQ(weiter, Ref(1, 1, 1));  // a place outside the chain counts as its first
    EXPECT_EQ(result, Ref(1, 1, 1));
    EXPECT_EQ(test::AmbrixPlan::Subs(a.At(1)), (std::vector<std::string>{"ST100", "LEISTE-200S"}));
    EXPECT_EQ(a.At(2).SubElementCount, 0);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(AmbrixRegeln, SlidingDoorsGoToTheFirstCarcassOfTheRun) {
    a.Kette({"K100-G", "K100-A"});
    MarkedListSet(Ref(1, 1, 2));
    EXPECT_EQ(Place("ST100"), Ref(1, 1, 1));
    EXPECT_EQ(Tueren(a.At(1)), std::vector<int>{1});
    EXPECT_EQ(a.At(2).SubElementCount, 0);
    EXPECT_TRUE(a.boxes.shown.empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(AmbrixRegeln, ASlidingCombinationGoesLeftOnTwoMetresOrInTheMiddleOfThree) {
    a.Kette({"K100-G", "K100-A"});
    MarkedListSet(Ref(1, 1, 1));
    EXPECT_EQ(Place("ST-KOMBI"), Ref(1, 1, 1));
    EXPECT_EQ(Tueren(a.At(1)), std::vector<int>{1});

    // a second one finds number 1 taken
    MarkedListSet(Ref(1, 1, 1));
    Place("ST-KOMBI");
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Das Kombielement kann nur bei einem 200 cm Schrank links und "
                                       "bei einem 300 cm Mittig plaziert werden."});
    EXPECT_EQ(Tueren(a.At(1)), std::vector<int>{1});
}

}  // namespace
}  // namespace kv
