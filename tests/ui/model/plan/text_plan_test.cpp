// The text plan window's rules headless on the sample catalogue: the check pass and its messages, the
// building pass into a fresh 9000 x 6500 x 3500 room, the question before the plan on screen goes, the
// caret-line information and the export through recording hooks; the export's chain check on the sample
// catalogue placed as a dealer places it.
#include "ui/model/plan/text_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "base/runtime_error.h"
#include "base/sys.h"
#include "elements/articles/article_finder.h"
#include "elements/core/article_list.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/planning_hooks.h"
#include "storage/options.h"
#include "support/plan_file_fixture.h"
#include "support/platform_fakes.h"
#include "support/sample_placing.h"
#include "support/temp_dir.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// These texts are compared letter for letter with the result's message, so a change of wording in
// the window's rules has to be repeated here.
constexpr const char* kBenutzerAbbruch = "Benutzer hat Verarbeitung abgebrochen";
constexpr const char* kAbgearbeitet = "Planungseingabe abgearbeitet";
constexpr const char* kPasstNicht = "Das Zubehör passt nicht zum vorangehenden Schrankelement.";

// Shared ground for the text plan tests: application folders inside a temporary directory, hooks
// that record their calls in order, and helpers that read the built plan back out of slot 1.
class TextPlanTest : public test::PlanFileTest {
protected:
    TextPlanTest() {
        // The trailing slash matters, because the subfolder two lines down is joined on by plain
        // concatenation.
        fakes.folders.appData = dir.Path().string() + "/data/";
        fakes.folders.documents = dir.Path().string() + "/docs/";
        std::filesystem::create_directories(fakes.folders.appData + "Kavento-22022");
        UiHooks().rc3Click = [this] { calls.push_back("rc3Click"); };
        // The slot number goes into the recorded text, so a test can tell which room was rebuilt
        // and at which point relative to the other calls. The hook does nothing but record.
        PlanningHooks().BuildRoomMeshes = [this](std::int32_t koje) {
            calls.push_back("BuildRoomMeshes(" + std::to_string(koje) + ")");
        };
    }
    // The marked list is not a member of the fixture, so it is emptied here lest marks from one
    // test reach the next.
    ~TextPlanTest() override { MarkedListClear(); }

    // The elements of each used chain of slot 1, by article number.
    static std::vector<std::vector<std::string>> Ketten() {
        // Unused chains are skipped, so the outer index counts used chains from 0 and need not
        // match the chain's number in the slot. Elements inside a chain are numbered from 1 up to
        // and including ElementCount.
        std::vector<std::vector<std::string>> out;
        for (TKette& k : Kojen.Koje[1].Ketten) {
            if (!k.used) continue;
            out.emplace_back();
            for (std::int32_t i = 1; i <= k.ElementCount; ++i)
                out.back().push_back(k.Elements[i]->SArtikelnummer());
        }
        return out;
    }
    // Takes the slot's own numbering, so Element(2, 1) is the first element of chain 2. Nothing is
    // checked: the caller must know that the element exists, and must read the reference before
    // another build replaces the plan.
    static TMorvelElement& Element(int kette, int pos) { return *Kojen.Koje[1].Ketten[kette].Elements[pos]; }

    // Declared before the other members, so it is destroyed after them and the folder outlives the
    // fakes that hold its paths.
    test::TempDir dir;
    test::PlatformFakes fakes;
    std::vector<std::string> calls;
};

TEST_F(TextPlanTest, AnEmptyTextBuildsAnEmptyPlanInTheTextPlanRoom) {
    // The building pass works with an insertion option of 1, so starting from 0 lets the last
    // expectation notice a missing restore.
    Option.INSERTION = 0;
    OptionsSave(Option);  // what the new plan reads again
    const TTextPlanErgebnis e = ProcessTextPlan({}, true);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.meldung, kAbgearbeitet);
    EXPECT_FALSE(e.failed);
    EXPECT_TRUE(Ketten().empty());
    const TRaum& raum = Kojen.Koje[1].Raum;
    EXPECT_EQ(raum.WIDTH, 9000);
    EXPECT_EQ(raum.DEPTH, 6500);
    EXPECT_EQ(raum.HEIGHT, 3500);
    // The last two recorded calls are checked from the end, so calls recorded earlier do not
    // matter. The room has to be rebuilt before the click is passed on.
    EXPECT_EQ(calls.back(), "rc3Click");
    EXPECT_EQ(calls[calls.size() - 2], "BuildRoomMeshes(1)") << "the room is rebuilt at its new size";
    EXPECT_EQ(Option.INSERTION, 0) << "the user's insertion choice comes back";
}

TEST_F(TextPlanTest, ABlankLineOpensANewChainAndACountPlacesCopies) {
    // Each chain starts with these articles (the chain logic may swap a Tesk3 construction version, whose
    // article number starts alike, and close a run with an end panel).
    const struct {
        // One text line per entry; a leading number is a count. The first two cases differ in the
        // blank line alone: with it the two articles land in two chains of one, without it in one
        // chain of two.
        std::vector<std::string> text;
        std::vector<std::vector<std::string>> ketten;
    } cases[] = {
        {{"K100 K100-2D-WS", "", "K050 K050-1D-WS"}, {{"K100-2D-WS"}, {"K050-1D-WS"}}},
        {{"K100 K100-2D-WS", "K050 K050-1D-WS"}, {{"K100-2D-WS", "K050-1D-WS"}}},
        {{"3 T610 T610-2D-WS"}, {{"T610-2D-WS", "T610-2D-WS", "T610-2D-WS"}}},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so each build meets the plan left by the case before. The
        // exact chain count below therefore also shows that nothing is carried over.
        const TTextPlanErgebnis e = ProcessTextPlan(c.text, true);
        EXPECT_TRUE(e.ok) << c.text[0];
        EXPECT_EQ(e.meldung, kAbgearbeitet);
        const auto ketten = Ketten();
        ASSERT_EQ(ketten.size(), c.ketten.size()) << c.text.size();
        for (std::size_t k = 0; k < ketten.size(); ++k) {
            // The inner loop indexes by the expected length, so a shorter chain has to end the
            // test here; a longer one is allowed because an end panel may follow.
            ASSERT_GE(ketten[k].size(), c.ketten[k].size());
            // rfind with start position 0 can match at the very beginning only, which makes this a
            // prefix test: a longer article number starting with the expected one passes.
            for (std::size_t i = 0; i < c.ketten[k].size(); ++i)
                EXPECT_EQ(ketten[k][i].rfind(c.ketten[k][i], 0), 0u) << ketten[k][i];
        }
        EXPECT_TRUE(MarkedListIsEmpty());
    }
    // Reads the plan left by the last case, so the "3 T610" case must stay last. The loop above
    // sets just a lower bound; this is the exact count.
    EXPECT_EQ(Ketten()[0].size(), 3u) << "three copies, nothing else";
}

TEST_F(TextPlanTest, AFailingLineStopsTheCheckWithItsMessageAndLeavesThePlan) {
    BuildRichPlan();
    // One snapshot is enough for the whole table: a change made by any single case would still
    // show in the comparison after the loop.
    const auto vorher = test::PlanAbbild();
    const struct {
        std::vector<std::string> text;
        std::int32_t zeile;
        // Several cases are near misses of accepted lines. K800 lacks the measure that follows it
        // in the cancelled-entry test, and 9P39 on K100 is refused at 50 and at 120 but accepted
        // at 80 in the build test.
        std::string meldung;
    } cases[] = {
        {{"K100 K100-2D-WS", "NIX DA"}, 1, "Unbekannter Artikel"},
        {{"K100 K100-2D-WS X Y"}, 0, "Zeilenende früher erwartet"},
        {{"K800 K800-MR-WS"}, 0, "Für diesen Artikel sind zu wenige Parameter angegeben worden."},
        {{"TZ09 TZ09-100"}, 0, kPasstNicht},                         // no element above
        {{"OL110 OL110-NT-WS", "TZ09 TZ09-100"}, 1, kPasstNicht},    // Tesk3 accessory on Olvena
        {{"K100 K100-2D-WS", "", "TZ09 TZ09-100"}, 2, kPasstNicht},  // a blank line ends the element
        {{"K100 K100-2D-WS", "A1000 9P20 80"},
         1,
         "Diese Sonderanfertigung ist für diesen Artikel nicht vorgesehen."},
        {{"T610 T610-2D-WS", "A1000 9P39 80"},
         1,
         "Diese Sonderanfertigung ist für diesen Artikel nicht vorgesehen."},
        {{"K100 K100-2D-WS", "A1000 9P39 50"}, 1, "Unzulässige Größe für diese Sonderanfertigung"},
        {{"K100 K100-2D-WS", "A1000 9P39 120"}, 1, "Unzulässige Größe für diese Sonderanfertigung"},
    };
    for (const auto& c : cases) {
        const TTextPlanErgebnis e = ProcessTextPlan(c.text, true);
        EXPECT_FALSE(e.ok) << c.meldung;
        EXPECT_EQ(e.failed, c.zeile) << c.meldung;
        EXPECT_EQ(e.meldung, c.meldung);
    }
    EXPECT_EQ(test::PlanAbbild(), vorher);
    EXPECT_TRUE(TakeShown().empty()) << "no question: nothing was to be built";
}

TEST_F(TextPlanTest, AnAccessoryThatDoesNotFitAsksAndNoFailsTheLine) {
    // The scripted answer has to be set before the call, as the question comes up while the check
    // is running. Unlike the refusals in the table above, this misfit can be overruled by the
    // user.
    boxes.answer = platform::MsgResult::No;
    const TTextPlanErgebnis e = ProcessTextPlan({"K050 K050-1D-WS", "TZ09 TZ09-100"}, false);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.failed, 1);
    EXPECT_EQ(e.meldung, kPasstNicht);
    // The expectations below index the first box, so the count is asserted first. The box carries
    // the typed line as its caption and adds the question to the message, while the result holds
    // the message alone.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "TZ09 TZ09-100");
    EXPECT_EQ(boxes.shown[0].text, std::string(kPasstNicht) + ". Weiter?");
    EXPECT_EQ(boxes.shown[0].buttons, platform::MsgButtons::YesNo);

    boxes.answer = platform::MsgResult::Yes;
    // The same two lines pass with Yes, so the answer alone decides the outcome.
    EXPECT_TRUE(ProcessTextPlan({"K050 K050-1D-WS", "TZ09 TZ09-100"}, false).ok);
}

TEST_F(TextPlanTest, TheBuildAttachesAccessoriesAndAppliesSpecialSizes) {
    boxes.answer = platform::MsgResult::Yes;  // should the shelf not fit, it is wanted all the same
    // The catalogue row found here identifies the shelf among the wardrobe's accessories further
    // down.
    TArticelFinderResult boden;
    ASSERT_TRUE(ArticelFinderFindByNumbers(ArticelFinder, "TZ09", "TZ09-100", boden));
    // The count of 2 applies to the shelf, but the special size after it goes to the wardrobe
    // above, not to the shelf. The blank line starts a second chain, so the last line changes the
    // second wardrobe.
    const TTextPlanErgebnis e = ProcessTextPlan(
        {"K100 K100-2D-WS", "2 TZ09 TZ09-100", "A1000 9P39 80", "", "K100 K100-2D-WS", "A1000 9P01 20"},
        true);
    ASSERT_TRUE(e.ok) << e.meldung.value_or("");
    ASSERT_EQ(Ketten().size(), 2u);
    TMorvelElement& schrank = Element(1, 1);
    int boeden = 0;
    // Entries are numbered from 1. Comparing catalogue rows leaves out any other accessory the
    // wardrobe has, so the result is exactly the number of shelves typed.
    for (std::int32_t i = 1; i <= schrank.theZubehoer->zubCount; ++i)
        boeden += schrank.theZubehoer->Entry(i).zIndex == boden.Index ? 1 : 0;
    // The element stores by how much it is shortened, not its final width, so the width is the
    // maximum less the shortening. The typed 80 gives 800 here, whereas the plinth's 20 is stored
    // as 20.
    EXPECT_EQ(boeden, 2);
    EXPECT_EQ(schrank.Maximale_Breite() - schrank.breitenkuerzung, 800)
        << "the width special manufacture's value is in cm";
    EXPECT_EQ(Element(2, 1).sockelkuerzung, 20) << "the plinth's value is in mm";
}

// A Zenta 2 wardrobe typed after a Zenta 1 wardrobe joins its chain and is made as typed alone: it lists
// its four handle bars there.
TEST_F(TextPlanTest, AWardrobeTypedIntoAChainOfAnotherSeriesIsMadeAsTypedAlone) {
    // Counts article lines equal to the whole text, so a bar with another number or length does
    // not count.
    const auto griffstangen = [] {
        const std::vector<std::string> zeilen = test::ArticleLines();
        return std::count(zeilen.begin(), zeilen.end(), "Z2580-GS-AL 1900");
    };
    ASSERT_TRUE(ProcessTextPlan({"Z2200 Z2200-4D-WS"}, true).ok);
    const TMorvelElement& alleinGetippt = Element(1, 1);
    // The class name is copied into a string before the second build replaces the plan, and the
    // later comparison is by content. Going through a reference makes typeid report the class the
    // element was really made as.
    const std::string allein = typeid(alleinGetippt).name();
    EXPECT_EQ(griffstangen(), 4);

    ASSERT_TRUE(ProcessTextPlan({"Z1100 Z1100-2D-SO", "Z2200 Z2200-4D-WS"}, true).ok);
    // The whole nested list is compared: one chain, the two wardrobes in typed order and no added
    // panel. Without this, the element read next might not be the typed Z2200.
    ASSERT_EQ(Ketten(), (std::vector<std::vector<std::string>>{{"Z1100-2D-SO", "Z2200-4D-WS"}}));
    const TMorvelElement& getippt = Element(1, 2);
    EXPECT_EQ(typeid(getippt).name(), allein);
    EXPECT_EQ(griffstangen(), 4);
}

// A wardrobe takes the shortenings meant for its door count: a one-door unit the one-door height option
// 9P05, never the two-door 9P06; a three-door unit 9P45.
TEST_F(TextPlanTest, AWardrobeTakesTheSpecialOptionsOfItsDoorCount) {
    boxes.answer = platform::MsgResult::No;  // the plan before each build is not saved
    // Each row is a wardrobe, an option it must refuse and the one it must accept. T610 has the
    // options of the T600 rows swapped, so neither option is simply refused everywhere. The value
    // 220 stays the same throughout, which leaves the option number as the sole difference.
    for (const auto& [schrank, falsch, richtig] :
         {std::tuple{"T600 T600-1L-WS", "9P06", "9P05"}, std::tuple{"T600 T600-1R-WS", "9P06", "9P05"},
          std::tuple{"T630 T630-3D-WS", "9P06", "9P45"}, std::tuple{"T610 T610-2D-WS", "9P05", "9P06"}}) {
        // The refused text comes first and ends in the check, so it builds nothing; the element
        // read further down comes from the accepted text.
        const TTextPlanErgebnis nein =
            ProcessTextPlan({schrank, std::string("A1000 ") + falsch + " 220"}, true);
        EXPECT_FALSE(nein.ok) << schrank << " " << falsch;
        EXPECT_EQ(nein.meldung, "Diese Sonderanfertigung ist für diesen Artikel nicht vorgesehen.")
            << schrank;
        const TTextPlanErgebnis ja =
            ProcessTextPlan({schrank, std::string("A1000 ") + richtig + " 220"}, true);
        ASSERT_TRUE(ja.ok) << schrank << " " << richtig << ": " << ja.meldung.value_or("");
        TArticleList list;
        ArticleListClear(list);
        // Looks past the check's verdict: the option has to reach the built element and come out
        // in its article list.
        Element(1, 1).FillArticleList(list, {ALF_Screen}, false, 1);
        bool gelistet = false;
        for (std::int32_t n = 1; n <= list.count; ++n) gelistet |= list.lines[n].articleNumber == richtig;
        EXPECT_TRUE(gelistet) << schrank << " lists " << richtig;
    }
}

TEST_F(TextPlanTest, AConfirmedAccessoryWithoutARowInTheElementsListIsLeftOutWithALogLine) {
    // A master row with the numbers of a Tesk3 accessory that the Mirek wardrobe's list does not hold.
    plan.catalogue.Load(test::SampleCatalogueLines() + "zub Modellnummer=T7Z Artikelnummer=7Z-HL\n");
    // Yes to the accessory, No to saving the plan before the second build.
    boxes.whenShown = [this] {
        boxes.answer =
            boxes.shown.back().caption.empty() ? platform::MsgResult::No : platform::MsgResult::Yes;
    };
    ASSERT_TRUE(ProcessTextPlan({"M100 M100-2D-LE"}, true).ok);
    // Taken from the wardrobe built alone, because it may have accessories of its own; what counts
    // is that the second build adds none.
    const std::int32_t ohne = Element(1, 1).theZubehoer->zubCount;
    const TTextPlanErgebnis e = ProcessTextPlan({"M100 M100-2D-LE", "T7Z 7Z-HL"}, true);
    ASSERT_TRUE(e.ok) << e.meldung.value_or("");
    // Guards the index below: with fewer than two boxes, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[boxes.shown.size() - 2].caption, "T7Z 7Z-HL") << "the check asked, then the save";
    EXPECT_EQ(Element(1, 1).theZubehoer->zubCount, ohne) << "no entry that names no row";
    bool geloggt = false;
    // Searches for a part of the line, so whatever the log puts around it does not matter.
    for (const std::string& line : fakes.output.lines)
        geloggt |= line.find("kein Zubehoer T7Z 7Z-HL") != std::string::npos;
    EXPECT_TRUE(geloggt);
}

TEST_F(TextPlanTest, ACancelledNumberEntryStopsTheBuildAndKeepsWhatWasPlaced) {
    // 1 cm is no width a made-to-measure shelf can have: placing it asks, and the entry is cancelled.
    const TTextPlanErgebnis e =
        ProcessTextPlan({"K100 K100-2D-WS", "K800 K800-MR-WS 1", "K050 K050-1D-WS"}, true);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.meldung, kBenutzerAbbruch);
    // No line is reported as failed, which sets a cancelled build apart from a check that stopped
    // at a line.
    EXPECT_FALSE(e.failed);
    ASSERT_EQ(Ketten().size(), 1u);
    EXPECT_EQ(Ketten()[0].size(), 1u);
    EXPECT_TRUE(MarkedListIsEmpty());
}

TEST_F(TextPlanTest, AnInsertionOptionAndTheMarkedListComeBackWhenTheBuildRaises) {
    Option.INSERTION = 0;
    OptionsSave(Option);
    ElementsHooks().UpdateSpins = [] {};
    // The entry dialog is used as a way to fail in the middle of a build, when the first element
    // is placed and the option is switched over. Were the hook not reached, nothing would be
    // thrown and the EXPECT_THROW would fail.
    PlanningHooks().TForm_EdNumber = [](const EdNumberFrage&) -> std::optional<std::int32_t> {
        EXPECT_EQ(Option.INSERTION, 1) << "the building pass inserts after the marked element";
        throw ERangeError();
    };
    EXPECT_THROW(ProcessTextPlan({"K100 K100-2D-WS", "K800 K800-MR-WS 1"}, true), ERangeError);
    // Both have to be put back while the exception passes through, since the normal end of the
    // build is not reached.
    EXPECT_EQ(Option.INSERTION, 0);
    EXPECT_TRUE(MarkedListIsEmpty());
}

TEST_F(TextPlanTest, ShowingOverAPlanWithElementsAsksFirstAndCancelKeepsIt) {
    BuildRichPlan();
    const auto vorher = test::PlanAbbild();
    boxes.answer = platform::MsgResult::Cancel;
    const TTextPlanErgebnis e = ProcessTextPlan({"K100 K100-2D-WS"}, true);
    EXPECT_FALSE(e.ok);
    // A cancelled question gives neither success nor a message, so the caller can tell it from a
    // failed check, which does bring one.
    EXPECT_FALSE(e.meldung);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Vor dem Schließen speichern?");
    EXPECT_EQ(test::PlanAbbild(), vorher);

    // No drops the old plan without saving: the same text is now built, and its single chain is
    // all that remains.
    boxes.answer = platform::MsgResult::No;
    EXPECT_TRUE(ProcessTextPlan({"K100 K100-2D-WS"}, true).ok);
    EXPECT_EQ(Ketten().size(), 1u);
}

// A text plan is a plan of one room: the plan-slot buttons of the three rooms before it go, and the one
// room's button is down.
TEST_F(TextPlanTest, AShownTextPlanLeavesTheSlotButtonsOfOneRoom) {
    using Knoepfe = test::PlanningFake::KojenKnoepfe;
    BuildRichPlan();
    // The state before has to differ from the expected end. The assertion on {3, 3} makes sure the
    // buttons really stood at three rooms, so {1, 1} afterwards can come only from the build.
    Kojen.Aktuell = 3;
    PlanningHooks().UpdateKojenButtons(Kojen.Anzahl);
    ASSERT_EQ(fake.kojenKnoepfe, (Knoepfe{3, 3}));
    boxes.answer = platform::MsgResult::No;
    ASSERT_TRUE(ProcessTextPlan({"K100 K100-2D-WS"}, true).ok);
    EXPECT_EQ(Kojen.Anzahl, 1);
    EXPECT_EQ(Kojen.Aktuell, 1);
    EXPECT_EQ(fake.kojenKnoepfe, (Knoepfe{1, 1}));
}

TEST_F(TextPlanTest, TheCaretLineShowsTheElementsHintsOrTheLinesMessage) {
    // Builds the expected text from an element made directly of the given class and catalogue row.
    // The hints are joined with line feed before carriage return, and the comparison covers these
    // separators too.
    const auto hints = [](TElementKlasse klasse, std::int32_t row) {
        auto e = NewElementOfKlasse(klasse, TElement{}, row, 0, 0);
        return e->Hintstring1() + "\n\r" + e->Hintstring2() + "\n\r" + e->Hintstring3() + "\n\r" +
               e->Hintstring4() + "\n\r" + e->Hintstring5();
    };
    // A line the finder cannot read alone and no line above helps is unknown, whatever its own status.
    const std::vector<std::string> text = {"K100 K100-2D-WS", "", "U100 100-2D-RI", "XX", "K800 K800-MR-WS"};
    // One result per line of the same text, so the indices of got match those of text.
    std::vector<std::optional<std::string>> got;
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(text.size()); ++n)
        got.push_back(ShowCaretLineInfo(text, n));
    TArticelFinderResult r;
    ASSERT_TRUE(ArticelFinderFindByNumbers(ArticelFinder, "K100", "K100-2D-WS", r));
    // r is filled again by the next lookup, so the K100 row has to be used before that.
    EXPECT_EQ(got[0], hints(TElementKlasse::Tesk3, r.Index));
    // This expects a value that is an empty string, which is different from having no value at
    // all.
    EXPECT_EQ(got[1], "") << "an empty line empties the area";
    ASSERT_TRUE(ArticelFinderFindByNumbers(ArticelFinder, "U100", "100-2D-RI", r));
    // Series 64 is hinted as a TESK4 element, while placement makes a Zenta5 element of it.
    EXPECT_EQ(got[2], hints(TElementKlasse::Tesk4, r.Index));
    EXPECT_EQ(got[3], "Unbekannter Artikel");
    // The check pass would say that this line has too few parameters; the caret information
    // reports it as unknown instead.
    EXPECT_EQ(got[4], "Unbekannter Artikel");
}

TEST(HintKlasseOfSeries, DiffersFromPlacementOnlyWhereTheWindowsTableSays) {
    // Runs over every value of the byte-sized series number. The counter is an int because a
    // uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int s = 0; s < 256; ++s) {
        const auto reihe = static_cast<std::uint8_t>(s);
        // Placement's class is the rule and the lines below are the exceptions. Any new difference
        // between hint and placement has to be added here, or the test fails for that series.
        TElementKlasse erwartet = ElementKlasseOfSeries(reihe);
        if (s == 64) erwartet = TElementKlasse::Tesk4;
        if (s == 66) erwartet = TElementKlasse::Skarno;
        if (s == 5 || s == 16 || s == 18 || s == 55 || s == 57 || s == 78) erwartet = TElementKlasse::Keine;
        EXPECT_EQ(HintKlasseOfSeries(reihe), erwartet) << s;
    }
}

TEST(TextPlanExportStem, OnlyATrailingTxtComesOff) {
    // The ending counts only at the very end of the whole path: in "a.txt.old" it is followed by
    // more text, and in "/x.txt/plan" it belongs to the folder.
    const std::pair<const char*, const char*> cases[] = {
        {"plan.txt", "plan"}, {"a.txt.old", "a.txt.old"}, {"/x.txt/plan", "/x.txt/plan"}, {"plan", "plan"}};
    for (const auto& [name, stem] : cases) EXPECT_EQ(TextPlanExportStem(name), stem) << name;
}

TEST(TextPlanZeilen, CountsLinesAsTheEditorDoes) {
    // An empty text is one empty line, not zero lines.
    EXPECT_EQ(TextPlanZeilen(""), std::vector<std::string>{""});
    // A carriage return with line feed is one break, and either character alone is one too. The
    // final break opens another, empty line, which gives four lines here.
    EXPECT_EQ(TextPlanZeilen("a\r\nb\nc\r"), (std::vector<std::string>{"a", "b", "c", ""}));
}

// Replaces the list and picture writers with recorders, so these tests see which files are asked
// for, and in what order, without any being written.
class TextPlanExportTest : public TextPlanTest {
protected:
    TextPlanExportTest() {
        Option.CODE1 = "4711";
        // Neither "export" nor "neu" exists yet, so the export has to create the nested folder
        // itself.
        Option.EXPORTPATH = dir.Path().string() + "/export/neu";
        UiHooks().KojeFillArticleList = [this](TArticleList& list, TArticleList_FlagSet) {
            written.push_back("list");
            list.count = 0;
            return false;
        };
        // The attempt is recorded before the outcome is decided, so a failed write still appears
        // in written. The flag is read at call time, so a test can change it after construction,
        // and the error text is set only if the caller passed a place for it.
        UiHooks().ArticleListExportText = [this](const std::string& file, const TArticleList&,
                                                 std::string* error) {
            written.push_back(file);
            if (!writerWorks && error) *error = "cannot create " + file + ": Read-only file system";
            return writerWorks;
        };
        UiHooks().ExportGrundriss = [this](const std::string& file) { written.push_back(file); };
        UiHooks().ExportKranz = [this](const std::string& file) { written.push_back(file); };
    }
    test::ScriptedFileDialogs dialogs;
    std::vector<std::string> written;
    bool writerWorks = true;
};

TEST_F(TextPlanExportTest, WritesTheListAndTheTickedPicturesUnderTheChosenStem) {
    const std::string folder = Option.EXPORTPATH;
    // One answer for each of the three clicks below, used in order.
    dialogs.script = {folder + "/plan.txt", folder + "/a.txt.old", folder + "/b"};
    // The first flag asks for the picture ending in _1, the second for the one ending in _2. The
    // three clicks cover both, the second alone and neither.
    EXPECT_TRUE(Bn_ExportClick({"K100 K100-2D-WS"}, true, true).ok);
    EXPECT_TRUE(Bn_ExportClick({}, false, true).ok);
    EXPECT_TRUE(Bn_ExportClick({}, false, false).ok);
    // For each click the list is filled first, then the text file is written, then the pictures.
    // The second name keeps its ".txt.old" and gets a fresh ".txt" after it, since only a trailing
    // ending is taken off.
    EXPECT_EQ(written, (std::vector<std::string>{"list", folder + "/plan.txt", folder + "/plan_1.jpg",
                                                 folder + "/plan_2.jpg", "list", folder + "/a.txt.old.txt",
                                                 folder + "/a.txt.old_2.jpg", "list", folder + "/b.txt"}));
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].request.folder, folder);
    EXPECT_EQ(dialogs.asked[0].request.proposedName, MakeExportFilename(Sys, ".txt", "4711"));
    // The function's result is also pinned as a literal; comparing the function with itself would
    // not notice a changed name format.
    EXPECT_EQ(dialogs.asked[0].request.proposedName, "4711X20220803140509.txt");
    EXPECT_EQ(dialogs.asked[0].request.filter, "KAVENTO Planungsdaten (*.txt)|*.txt");
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "the export folder is made when missing";
    EXPECT_TRUE(Ketten().empty()) << "the export writes the plan on screen; it builds nothing";
}

TEST_F(TextPlanExportTest, AFailedCheckOrACancelledDialogWritesNothing) {
    EXPECT_FALSE(Bn_ExportClick({"NIX DA"}, true, true).ok);
    // The check comes before the dialog, so a faulty text does not even ask for a file name.
    EXPECT_TRUE(dialogs.asked.empty());
    dialogs.script = {std::nullopt};
    // Cancelling the file dialog still counts as success; that nothing was exported shows only in
    // the empty record.
    EXPECT_TRUE(Bn_ExportClick({}, true, true).ok);
    EXPECT_TRUE(written.empty());
}

TEST_F(TextPlanExportTest, AListThatCannotBeWrittenIsShownAndNoPictureFollows) {
    writerWorks = false;
    dialogs.script = {Option.EXPORTPATH + "/plan"};
    // Both pictures are ticked, so their absence from the record is due to the failed list alone.
    EXPECT_FALSE(Bn_ExportClick({}, true, true).ok);
    EXPECT_EQ(written, (std::vector<std::string>{"list", Option.EXPORTPATH + "/plan.txt"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The file and, below, the system's reason.
    EXPECT_EQ(boxes.shown[0].text, "Die Datei konnte nicht geschrieben werden: " + Option.EXPORTPATH +
                                       "/plan.txt\ncannot create " + Option.EXPORTPATH +
                                       "/plan.txt: Read-only file system");
}

// The export writes the plan on screen only as the article list would export it: a row of two K100-2D-WS
// (1992 wide) placed in a room 1994 wide, the room then made 1990 wide, shows the chain error the article
// list command shows, asks for no name and writes neither the list nor a picture; the room as placed writes
// all three.
class TextPlanChainExportTest : public test::SamplePlacingTest {};

TEST_F(TextPlanChainExportTest, APlanWhoseChainsTheArticleListRefusesIsNotExported) {
    const std::string folder = dir.File("export");
    std::vector<std::string> bilder;
    UiHooks().ExportGrundriss = [&](const std::string& file) { bilder.push_back(file); };
    UiHooks().ExportKranz = [&](const std::string& file) { bilder.push_back(file); };
    std::vector<bool> listen;
    // Records whether the list was offered as exportable, one entry for each time it is shown.
    UiHooks().ShowArticleList = [&](bool exportierbar) { listen.push_back(exportierbar); };
    test::ScriptedFileDialogs dialogs;
    const test::SampleArticle k100 = test::SampleArticleNumbered("K100-2D-WS");
    // In both rounds the row is placed at 1994 and the tested width is set afterwards, so the
    // elements are the same and only the later chain check can differ.
    for (const std::int32_t breite : {1994, 1990}) {
        SCOPED_TRACE(breite);
        NewEmptyPlan();
        Kojen.Koje[1].Raum.WIDTH = 1994;
        PlanningHooks().BuildRoomMeshes(1);
        // The inner call runs first and its element is handed to the outer one, so the second
        // wardrobe is placed with reference to the first.
        ASSERT_FALSE(ElementIsEmpty(PlaceByDoubleClick(k100, PlaceByDoubleClick(k100))));
        ASSERT_EQ(TakeShown(), std::vector<std::string>{});
        Kojen.Koje[1].Raum.WIDTH = breite;
        PlanningHooks().BuildRoomMeshes(1);

        listen.clear();
        // The article list command runs first and supplies the reference: its messages are taken
        // here and compared with those of the export on the same plan.
        Button_listClick();
        const std::vector<std::string> listeZeigt = TakeShown();
        // The list is shown in both rounds; at 1990 it is shown as not exportable.
        ASSERT_EQ(listen, std::vector<bool>{breite == 1994});
        Option.EXPORTPATH = folder;
        // The first round leaves plan.txt behind, so without this the narrow room's check for a
        // missing file would fail. The recorders are emptied for the same reason.
        std::filesystem::remove_all(folder);
        bilder.clear();
        dialogs.asked.clear();
        // An answer is ready in the narrow round too, so the empty record of questions there shows
        // that the export stopped before the dialog.
        dialogs.script = {folder + "/plan.txt"};
        // The typed line only has to pass the check. The text writer is not replaced in this test,
        // so the list is looked for on disk.
        const TTextPlanErgebnis e = Bn_ExportClick({"K100 K100-2D-WS"}, true, true);
        EXPECT_EQ(TakeShown(), listeZeigt);
        if (breite == 1994) {
            EXPECT_TRUE(e.ok);
            EXPECT_TRUE(std::filesystem::exists(folder + "/plan.txt"));
            EXPECT_EQ(bilder, (std::vector<std::string>{folder + "/plan_1.jpg", folder + "/plan_2.jpg"}));
            continue;
        }
        // The expected message is made from a set holding just this one error, so any further
        // chain error in the text would fail the comparison.
        TKettenFehlerSet raummasse;
        raummasse.Include(TKettenFehler::TKFRaummasse);
        EXPECT_EQ(listeZeigt, std::vector<std::string>{KettenFehlerText(raummasse)});
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(dialogs.asked.empty());
        EXPECT_FALSE(std::filesystem::exists(folder + "/plan.txt"));
        EXPECT_TRUE(bilder.empty());
    }
}

}  // namespace
}  // namespace kv
