// The Ambrix chain door check on chains of the plan fixture: its tables against the catalogue department's
// lists, base elements, door kinds, special and surplus sliding doors, compositions, strips and handles.
#include "elements/ambrix/ambrix_kette.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "elements/ambrix/ambrix_element.h"
#include "elements/core/elements_hooks.h"
#include "support/ambrix_fixture.h"

namespace kv {
namespace {

using test::Ref;
using Strings = std::vector<std::string>;

// Gathers the expected faults through Include, so a test can compare the whole returned set and an
// extra fault fails it as surely as a lacking one.
TKettenFehlerSet Set(std::initializer_list<TKettenFehler> fehler) {
    TKettenFehlerSet set;
    for (TKettenFehler f : fehler) set.Include(f);
    return set;
}

// ---- The tables, as the type list states them ---------------------------------------------------------

TEST(AmbrixTabellen, DoorWidthsByTheSideWidth) {
    // W, then the doors 1..4 (cm); "-" none.
    const std::array<std::array<int, 5>, 6> liste = {{
        {150, 75, 75, 0, 0},
        {200, 100, 100, 0, 0},
        {250, 125, 125, 0, 0},
        {300, 100, 100, 100, 0},
        {350, 100, 75, 75, 100},
        {400, 100, 100, 100, 100},
    }};
    // Steps of 25 also reach widths the list lacks, such as 175 or 450, and n runs one past each
    // end of the doors 1 to 4. All of these must answer 0.
    for (int W = 0; W <= 500; W += 25)
        for (int n = 0; n <= 5; ++n) {
            int erwartet = 0;
            // The bounds on n guard the row itself: n = 0 would read the side width as a door
            // width, and n = 5 would read past the five entries.
            for (const auto& zeile : liste)
                if (zeile[0] == W && n >= 1 && n <= 4) erwartet = zeile[static_cast<std::size_t>(n)];
            EXPECT_EQ(AmbrixSchwebetuerBreite(W, n), erwartet) << W << " " << n;
        }
}

TEST(AmbrixTabellen, StripCodesByTheSideWidth) {
    // Each string holds two codes, the plain one first and the one for a special door second. A
    // side of 200 therefore gives ' without and , with a special door, while 150 gives the same
    // code for both.
    const std::array<std::pair<int, std::string>, 6> liste = {
        {{150, "''"}, {200, "',"}, {250, "''"}, {300, "',"}, {350, ".."}, {400, ".."}}};
    for (int W = 0; W <= 500; W += 25)
        for (bool spezial : {false, true}) {
            // Widths without a row keep 0, which is the answer expected for no strip code.
            std::uint8_t erwartet = 0;
            for (const auto& [breite, codes] : liste)
                if (breite == W) erwartet = static_cast<std::uint8_t>(codes[spezial ? 1 : 0]);
            EXPECT_EQ(AmbrixGriffleistenCode(W, spezial), erwartet) << W << " " << spezial;
        }
}

TEST(AmbrixTabellen, CompositionsOfASlidingRun) {
    // W, the first carcass ("*" any), the neighbours on one side of it.
    struct Zeile {
        int W;
        std::string e;
        // These must equal the first entries of the side; further carcasses may follow them.
        std::vector<std::string> nachbarn;
    };
    const std::vector<Zeile> liste = {
        {150, "*", {}},
        {200, "G100", {"A100"}},
        {250, "G150", {"A100"}},
        {250, "A100", {"G150"}},
        {300, "G100", {"A100", "A100"}},
        {350, "G150", {"A100", "A100"}},
        {400, "G100", {"A100", "A100", "A100"}},
    };
    const std::vector<std::string> namen = {"G50", "A50", "G100", "A100", "G150", "A150"};
    // Turns a short name into the type the check takes: the letter gives the kind, 2 for G and 1
    // for A, and the digits give the width, so "G150" becomes {2, 150}.
    const auto typ = [](const std::string& name) {
        return AmbrixKorpusTyp{static_cast<std::uint8_t>(name[0] == 'G' ? 2 : 1),
                               static_cast<std::int16_t>(std::stoi(name.substr(1)))};
    };
    // The expected answer, worked out from the list alone. Only the start of the side counts: for
    // 200 and G100, the side A100, G50 passes because its first entry is A100.
    const auto passt = [&](int W, const std::string& e, const std::vector<std::string>& seite) {
        for (const Zeile& z : liste) {
            // The size comparison must come before std::equal, which is given no end for the side
            // and would read past a shorter one.
            if (z.W != W || (z.e != "*" && z.e != e) || seite.size() < z.nachbarn.size()) continue;
            if (std::equal(z.nachbarn.begin(), z.nachbarn.end(), seite.begin())) return true;
        }
        return false;
    };
    // Every first carcass with up to three neighbours on one side, before or after it.
    std::vector<std::vector<std::string>> seiten = {{}};
    // Each round lengthens the lists of the round before by every name, giving 1 + 6 + 36 + 216 =
    // 259 sides. The count n is taken before the inner loop because the vector grows meanwhile.
    for (std::size_t laenge = 0; laenge < 3; ++laenge)
        for (std::size_t s = 0, n = seiten.size(); s < n; ++s)
            if (seiten[s].size() == laenge)
                for (const std::string& name : namen) {
                    // The list is copied and then extended at the back, so the shorter one stays
                    // in the set as a case of its own.
                    seiten.push_back(seiten[s]);
                    seiten.back().push_back(name);
                }
    // 100 and 450 have no row in the list, so every combination must fail there, even the wildcard
    // that lets any carcass pass at 150.
    for (int W = 100; W <= 450; W += 50)
        for (const std::string& e : namen)
            for (const auto& seite : seiten) {
                std::vector<AmbrixKorpusTyp> typen;
                for (const std::string& name : seite) typen.push_back(typ(name));
                const bool erwartet = passt(W, e, seite);
                // The same side is passed once as the neighbours after the carcass and once as
                // those before it, since the rule must not depend on the direction.
                EXPECT_EQ(AmbrixZusammenstellungPasst(W, typ(e), {}, typen), erwartet) << W << " " << e;
                EXPECT_EQ(AmbrixZusammenstellungPasst(W, typ(e), typen, {}), erwartet) << W << " " << e;
            }
    // Neighbours that do not match before it, but after it.
    const std::vector<AmbrixKorpusTyp> falsch = {typ("A50")}, richtig = {typ("A100")};
    // One matching side is enough, so a wrong neighbour on the other side does not spoil the
    // composition.
    EXPECT_TRUE(AmbrixZusammenstellungPasst(200, typ("G100"), falsch, richtig));
    EXPECT_FALSE(AmbrixZusammenstellungPasst(200, typ("G100"), falsch, falsch));
}

// ---- The chain check ----------------------------------------------------------------------------------

class AmbrixKetteTest : public ::testing::Test {
protected:
    // Runs the check on the chain that Korpusse reads. The returned set carries only the faults;
    // changes to articles, doors and strips have to be read from the plan afterwards.
    TKettenFehlerSet Check() { return UpdateKettenTueren(1, 1, Ref(1, 1, 1)); }
    // Lists the carcass articles in chain order. Positions count from 1 up to and including
    // ElementCount.
    Strings Korpusse() {
        Strings out;
        const TKette& kette = Kojen.Koje[1].Ketten[1];
        for (int p = 1; p <= kette.ElementCount; ++p) out.push_back(a.Artikel(*kette.Elements[p]));
        return out;
    }
    // A carcass of the kind with sliding doors of the articles, numbered 1, 2, ...
    TAmbrixElement& Schiebend(int pos, const Strings& tueren) {
        TAmbrixElement& korpus = a.At(pos);
        // The kind has to be set along with the doors, because the check removes doors that stand
        // on a carcass without a matching kind.
        korpus.tuerenartDesKorpuses = TTASchwebetuere;
        std::uint8_t n = 0;
        for (const std::string& t : tueren) a.Sub(korpus, t, ++n);
        return korpus;
    }

    test::AmbrixPlan a;
};

TEST_F(AmbrixKetteTest, AnUnusedChainAnswersTheEmptySetAndStaysAsItIs) {
    a.Kette({"K100-G", "K100-G"});
    Schiebend(2, {"ST100"});
    // On a used chain the second K100-G would turn into an add-on carcass and the sliding door on
    // position 2 would go, so both expectations below would fail if the flag were ignored.
    Kojen.Koje[1].Ketten[1].used = false;
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(Korpusse(), (Strings{"K100-G", "K100-G"}));
    EXPECT_EQ(a.Subs(a.At(2)), Strings{"ST100"});
}

TEST_F(AmbrixKetteTest, TheCarcassesNextToTheCornerBecomeTheBaseElements) {
    // The corner stands at 3, so 2 and 4 become base elements and keep their widths, as K150-A
    // turns into K150-G. The base element at 5 is not next to the corner and becomes an add-on.
    a.Kette({"K100-A", "K100-A", "ECK", "K150-A", "K100-G"});
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(Korpusse(), (Strings{"K100-A", "K100-G", "ECK", "K150-G", "K100-A"}));
}

TEST_F(AmbrixKetteTest, WithoutACornerTheFirstBaseElementStays) {
    a.Kette({"K100-A", "K100-G", "K100-A", "K100-G"});
    EXPECT_TRUE(Check().Empty());
    // The base element at 2 is the first and stays, though an add-on stands before it; the one at
    // 4 is turned into K100-A.
    EXPECT_EQ(Korpusse(), (Strings{"K100-A", "K100-G", "K100-A", "K100-A"}));

    a.Kette({"K100-A", "K150-A"});
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(Korpusse(), (Strings{"K100-G", "K150-A"})) << "the first that can become one";

    a.Kette({"SWS250-XL"});
    EXPECT_TRUE(Check().Empty()) << "a run without carcasses has no base element to find";

    // A later base element without an add-on article keeps its article; the chain stands unstable.
    a.Kette({"K100-G", "K200-G"});
    // Unlike K100-G above, K200-G finds no add-on counterpart, so two base elements remain and the
    // fault is the only sign of it.
    EXPECT_EQ(Check(), Set({TKettenFehler::TKFInstabil}));
    EXPECT_EQ(Korpusse(), (Strings{"K100-G", "K200-G"}));
}

TEST_F(AmbrixKetteTest, TwoCornerCarcassesAreReportedAndSetNoBaseElement) {
    a.Kette({"K100-A", "ECK", "K100-A", "ECK", "K100-A"});
    EXPECT_EQ(Check(), Set({TKettenFehler::TKFKeine2EckenErlaubt}));
    // With one corner its neighbours would have become K100-G. Here all three carcasses stay
    // add-ons, so the report comes without any change to the chain.
    EXPECT_EQ(Korpusse(), (Strings{"K100-A", "ECK", "K100-A", "ECK", "K100-A"}));
}

TEST_F(AmbrixKetteTest, SlidingDoorsGetTheirWidthsAndTheStripTheSidesLengthAndCode) {
    a.Kette({"K100-G", "K100-A"});
    // Two carcasses of 100 make a side of 200, whose list row gives 100 for both doors. Neither
    // ST150 nor ST075 fits, so both articles must change.
    TAmbrixElement& korpus = Schiebend(1, {"ST150", "ST075"});
    a.Sub(korpus, "LEISTE-100");
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(a.Subs(korpus), (Strings{"ST100", "ST100", "LEISTE-200"}));
    // The doors run one behind the other: door 1 comes to z = 556 and door 2 to z = 564.
    korpus.SetGeschlosseneTuerenPosition();
    EXPECT_EQ(korpus.SubElementPos[1].Coord.z, 580.0f - 24) << "door 1 at the back";
    EXPECT_EQ(korpus.SubElementPos[2].Coord.z, 580.0f - 16);
    EXPECT_TRUE(a.boxes.shown.empty());

    a.Kette({"K100-G", "K100-A"});
    TAmbrixElement& spezial = Schiebend(1, {"ST100-SP", "ST100"});
    a.Sub(spezial, "LEISTE-100");
    EXPECT_TRUE(Check().Empty());
    // The special door keeps its article as door 1, and it alone turns the strip from LEISTE-200
    // into LEISTE-200S.
    EXPECT_EQ(a.Subs(spezial), (Strings{"ST100-SP", "ST100", "LEISTE-200S"}));
}

TEST_F(AmbrixKetteTest, ASpecialDoorOutOfPlaceGoesThroughTheChainsRemoval) {
    std::vector<TElement> entfernt;
    // The present hook must be copied before it is replaced. The recorder passes each call on to
    // it, so the door is really removed and the expectations on the carcass hold.
    const auto standIn = ElementsHooks().KetteRemoveElement;
    ElementsHooks().KetteRemoveElement = [&](TKette& kette, const TElement& element) {
        entfernt.push_back(element);
        return standIn(kette, element);
    };
    a.Kette({"K100-G", "K100-A"});
    // The special door stands second here, whereas as door 1 it was kept in the test before.
    TAmbrixElement& korpus = Schiebend(1, {"ST100", "ST100-SP"});
    a.Sub(korpus, "LEISTE-100");
    EXPECT_TRUE(Check().Empty());
    // With the special door gone the strip takes the plain article, so its code follows the doors
    // that remain and not those the carcass began with.
    EXPECT_EQ(a.Subs(korpus), (Strings{"ST100", "LEISTE-200"}));
    // The reference names the second sub-element of the first carcass. The list holds nothing
    // else, so no other removal went through the hook.
    EXPECT_EQ(entfernt, std::vector<TElement>{Ref(1, 1, 1, 2)});
}

TEST_F(AmbrixKetteTest, ASideWiderThan400StandsUnstableAndLosesItsSlidingDoorsSilently) {
    // 150 + 150 + 150 = 450, beyond the last row of the width list, so no door width exists for
    // this side.
    a.Kette({"K150-G", "K150-A", "K150-A"});
    TAmbrixElement& korpus = Schiebend(1, {"ST150", "ST150"});
    EXPECT_EQ(Check(), Set({TKettenFehler::TKFInstabil}));
    EXPECT_TRUE(a.Subs(korpus).empty());
    // No message comes up here, in contrast to a side of a listed width whose carcasses do not
    // match.
    EXPECT_TRUE(a.boxes.shown.empty());
}

TEST_F(AmbrixKetteTest, ACompositionThatDoesNotMatchItsWidthShowsTheMessageOnceAndLosesTheDoors) {
    // 100 + 50 + 150 = 300 is a listed width and takes three doors, but its row asks for two A100
    // beside the G100. Only the composition is wrong.
    a.Kette({"K100-G", "K050-A", "K150-A"});
    TAmbrixElement& korpus = Schiebend(1, {"ST100", "ST100", "ST100"});
    // The returned set stays empty: this case is told through the message box and the lost doors,
    // not as a chain fault.
    EXPECT_TRUE(Check().Empty());
    ASSERT_EQ(a.boxes.shown.size(), 1u);
    EXPECT_EQ(a.boxes.shown[0].caption, "");
    EXPECT_EQ(
        a.boxes.shown[0].text,
        "Diese Korpuszusammenstellung entspricht nicht den Vorgaben für Schwebetüren! (siehe Typenliste)");
    EXPECT_EQ(a.boxes.shown[0].buttons, platform::MsgButtons::Ok);
    // The carcass loses its door kind together with the doors, so it no longer counts as one with
    // sliding doors.
    EXPECT_EQ(korpus.tuerenartDesKorpuses, TTANotSet);
    EXPECT_TRUE(a.Subs(korpus).empty());

    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(AmbrixZusammenstellungText(),
              "This body composition does not meet the specifications for sliding doors!");
    for (TLanguage sprache :
         {TLanguage::Nederlands, TLanguage::France, TLanguage::Kroatisch, TLanguage::Ungarisch}) {
        Option.LANGUAGE = sprache;
        // These languages have no wording of their own and answer the placeholder, not the German
        // or English text.
        EXPECT_EQ(AmbrixZusammenstellungText(), "#####");
    }
}

TEST_F(AmbrixKetteTest, SlidingDoorsStayOnlyOnTheFirstCarcassOfASideAndWithinItsCount) {
    a.Kette({"K100-G", "K100-A"});
    TAmbrixElement& erster = Schiebend(1, {"ST100", "ST100", "ST100"});
    // The second carcass belongs to the same side, which the first one already serves, so its door
    // goes and its kind is reset.
    TAmbrixElement& zweiter = Schiebend(2, {"ST100"});
    a.Sub(erster, "LEISTE-100");
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(a.Subs(erster), (Strings{"ST100", "ST100", "LEISTE-200"})) << "a side of 200 takes two";
    EXPECT_TRUE(a.Subs(zweiter).empty());
    EXPECT_EQ(zweiter.tuerenartDesKorpuses, TTANotSet);
}

TEST_F(AmbrixKetteTest, OfTwoStripsTheHigherSubNumberStays) {
    a.Kette({"K100-G", "K100-A"});
    TAmbrixElement& korpus = Schiebend(1, {"ST100", "ST100"});
    a.Sub(korpus, "LEISTE-100");
    const TAmbrixElement& zweite = a.Sub(korpus, "LEISTE-100");
    EXPECT_TRUE(Check().Empty());
    ASSERT_EQ(korpus.SubElementCount, 3);
    // Both strips began with the same article, so only the address tells which one survived. It
    // moved from sub number 4 to 3 and must still be the same object, not a copy.
    EXPECT_EQ(korpus.SubElements[3].get(), &zweite);
    EXPECT_EQ(a.Artikel(zweite), "LEISTE-200");
}

TEST_F(AmbrixKetteTest, StripsAgainstDoors) {
    a.Kette({"K100-G", "K100-A"});
    Schiebend(1, {"ST100", "ST100"});
    EXPECT_EQ(Check(), Set({TKettenFehler::TKFGriffLeistenfehlen})) << "sliding doors without a strip";

    a.Kette({"K100-G", "K100-A"});
    TAmbrixElement& ohne = a.At(1);
    a.Sub(ohne, "LEISTE-100");
    // Without sliding doors the strip has no use: it is removed, and the fault tells that this was
    // done.
    EXPECT_EQ(Check(), Set({TKettenFehler::TKFGriffLeistenentefernt}));
    EXPECT_TRUE(a.Subs(ohne).empty());

    // A strip whose length the catalogue lacks keeps its article.
    a.Kette({"K150-G", "K100-A", "K100-A"});
    // 150 + 100 + 100 = 350 is a listed composition, and the doors already have its widths 100,
    // 75, 75, 100. The strip is therefore the only thing left to complain about.
    TAmbrixElement& lang = Schiebend(1, {"ST100", "ST075", "ST075", "ST100"});
    a.Sub(lang, "LEISTE-100");
    EXPECT_EQ(Check(), Set({TKettenFehler::TKFGriffLeistenfehlen}));
    EXPECT_EQ(a.Subs(lang), (Strings{"ST100", "ST075", "ST075", "ST100", "LEISTE-100"}));
}

// The strip kept while the doors below it go is the one removed at the end, wherever it then stands.
TEST_F(AmbrixKetteTest, AStripOnAHingedSideGoesAfterTheDoorsBelowItWent) {
    a.Kette({"K150-G"});
    TAmbrixElement& korpus = a.At(1);
    korpus.tuerenartDesKorpuses = TTADrehtuere;
    a.Sub(a.Sub(korpus, "DT050", 3), "GRIFF");
    a.Sub(a.Sub(korpus, "DT100", 2), "GRIFF");
    // The strip is added last and gets sub number 3. The double door at place 2 drives out door 3,
    // which is sub-element 1, so the strip moves down to 2 before it is removed. A number
    // remembered from earlier would miss it.
    a.Sub(korpus, "LEISTE-100");
    // The catalogue has no strip of 150 cm either.
    EXPECT_EQ(Check(), Set({TKettenFehler::TKFGriffLeistenentefernt, TKettenFehler::TKFGriffLeistenfehlen}));
    EXPECT_EQ(a.Subs(korpus), Strings{"DT100"});
}

// ---- Hinged doors and handles ---------------------------------------------------------------------------

TEST_F(AmbrixKetteTest, TheOnePerPairHandleMovesToDoor1AndTheDummyToDoor2) {
    a.Kette({"K100-G", "ECK"});
    // The straight carcass and the corner run through the same steps, since the handle rule holds
    // for both.
    for (int p : {1, 2}) {
        TAmbrixElement& korpus = a.At(p);
        korpus.tuerenartDesKorpuses = TTADrehtuere;
        a.Sub(a.Sub(korpus, "DT050", 1), "GRIFF");
        // The handles start the wrong way round, with the pair's handle on door 2. The plain
        // handle on door 1 has to give way to it.
        a.Sub(a.Sub(korpus, "DT050", 2), "GRIFF-PAAR");
    }
    EXPECT_TRUE(Check().Empty());
    for (int p : {1, 2}) {
        EXPECT_EQ(a.Subs(a.At(p, 1)), Strings{"GRIFF-PAAR"}) << p;
        EXPECT_EQ(a.Subs(a.At(p, 2)), Strings{"DUMMY"}) << p;
    }
}

TEST_F(AmbrixKetteTest, AHingedDoorWithoutAHandleGetsTheDummy) {
    a.Kette({"K100-G"});
    a.At(1).tuerenartDesKorpuses = TTADrehtuere;
    TAmbrixElement& tuer = a.Sub(a.At(1), "DT050", 1);
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(a.Subs(tuer), Strings{"DUMMY"});
}

TEST_F(AmbrixKetteTest, WithoutADummyRowNoHandleIsAddedAndDoor2KeepsItsHandle) {
    std::string ohneDummy(test::kAmbrixKatalog);
    const std::size_t zeile = ohneDummy.find("general Modellreihe=71 Modellnummer=G Artikelnummer=DUMMY");
    // Cuts the row together with its line break. The search text must match the fixture's row
    // exactly, for erase throws when find came back without a position.
    ohneDummy.erase(zeile, ohneDummy.find('\n', zeile) + 1 - zeile);
    a.plan.catalogue.Publish(ohneDummy);
    a.Kette({"K100-G"});
    TAmbrixElement& korpus = a.At(1);
    korpus.tuerenartDesKorpuses = TTADrehtuere;
    a.Sub(korpus, "DT050", 1);
    a.Sub(a.Sub(korpus, "DT050", 2), "GRIFF-PAAR");
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(a.Subs(a.At(1, 1)), Strings{}) << "no handle";
    // Moving the pair's handle to door 1 would leave door 2 in need of the dummy. As there is
    // none, the handle stays where it is and no fault is reported.
    EXPECT_EQ(a.Subs(a.At(1, 2)), Strings{"GRIFF-PAAR"});
}

TEST_F(AmbrixKetteTest, FramedDoorsTakeTheCarcassHeightOtherFrontsKeepTheirs) {
    a.Kette({"K100-G"});
    TAmbrixElement& korpus = a.At(1);
    korpus.tuerenartDesKorpuses = TTADrehtuere;
    a.Sub(a.Sub(korpus, "DT050-220", 1), "GRIFF");
    // Both doors begin with a -220 article and get a handle, so the only difference the check can
    // act on is the kind of front.
    a.Sub(a.Sub(korpus, "GLAS-220", 2), "GRIFF");
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(a.Subs(korpus), (Strings{"DT050", "GLAS-220"}));
}

TEST_F(AmbrixKetteTest, ADoubleDoorAt2RemovesDoor3) {
    a.Kette({"K150-G"});
    TAmbrixElement& korpus = a.At(1);
    korpus.tuerenartDesKorpuses = TTADrehtuere;
    // The first entry names std::pair because the list takes its type from it; the bare braces
    // after it could not supply one.
    for (const auto& [tuer, n] : {std::pair{"DT050", 1}, {"DT100", 2}, {"DT050", 3}})
        a.Sub(a.Sub(korpus, tuer, static_cast<std::uint8_t>(n)), "GRIFF");
    EXPECT_TRUE(Check().Empty());
    EXPECT_EQ(a.Subs(korpus), (Strings{"DT050", "DT100"}));
}

TEST_F(AmbrixKetteTest, DoorsOfAnotherKindThanTheCarcassAndCornerDoorsOfSchubkasten8Go) {
    a.Kette({"K100-G", "ECK"});
    TAmbrixElement& korpus = a.At(1);
    a.Sub(korpus, "DT050", 1);  // the carcass has no kind
    TAmbrixElement& eck = a.At(2);
    // The corner has the kind that suits its doors, so they go because of their article and not
    // because of a mismatch as on the first carcass.
    eck.tuerenartDesKorpuses = TTADrehtuere;
    a.Sub(a.Sub(eck, "DT050-S8", 1), "GRIFF");
    a.Sub(a.Sub(eck, "DT050-S8", 2), "GRIFF");
    EXPECT_TRUE(Check().Empty());
    EXPECT_TRUE(a.Subs(korpus).empty());
    EXPECT_TRUE(a.Subs(eck).empty());
    // Three doors went but only two messages came, so the door removed for its kind goes silently.
    EXPECT_EQ(a.boxes.shown.size(), 2u) << "one message for each door";
}

}  // namespace
}  // namespace kv
