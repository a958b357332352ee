// The options window's rules headless: the access code, the factor grid's rows and places, the language
// item, the track bar, and the write-back that keeps options.ini when a factor is no number.
#include "ui/model/dialogs/options_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/sys.h"
#include "storage/database.h"
#include "support/catalogue_fixture.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_file_fixture.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Series that are not listed keep the default of TSeriesAvailability, which the tests rely on to
// mean not available. The numbers index the array directly and must be valid series.
TSeriesAvailability Available(std::initializer_list<int> series) {
    TSeriesAvailability avail;
    for (const int s : series) avail.available[s] = true;
    return avail;
}

// The loop variable is a reference; a copy would leave the array unchanged.
TSeriesAvailability AllSeries() {
    TSeriesAvailability avail;
    for (bool& a : avail.available) a = true;
    return avail;
}

// The model reads and writes globals: Option, RenderTimerInterval and MainwinHasKeyboard. The
// fixture therefore puts them into a known state before each test and sends all files to a
// temporary folder.
class OptionWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders are redirected and created before SysInit, so that options.ini and the log
        // land below the temporary folder, where the tests read them back.
        fakes.folders.appData = dir.Path().string() + "/data/";
        fakes.folders.documents = dir.Path().string() + "/docs/";
        std::filesystem::create_directories(fakes.folders.appData);
        SysInit(Sys);
        // The tests type "qemo7" as the valid code, which is this default.
        Option.CODECALC = std::string(kDefaultCalcCode);
        // Closing the window sets the interval from the track bar, so the value found here is put
        // back in TearDown.
        savedInterval = RenderTimerInterval;
    }
    void TearDown() override {
        RenderTimerInterval = savedInterval;
        // FormShow takes the keyboard from the main window and FormClose gives it back. Some tests
        // never close the window, and without this line the flag would stay false for the tests
        // after them.
        MainwinHasKeyboard = true;
    }
    std::string IniName() const { return fakes.folders.appData + "Kavento-22022/options.ini"; }
    // Types the text into the code field one key at a time; whether the grid was open after each key.
    std::string TypeCode(TOptionWinModel& model, const std::string& text) {
        std::string open;
        // Typing goes on from what the field already holds. With "qemo7" in the field, typing "x"
        // sends the single change "qemo7x".
        std::string field = model.code;
        for (const char c : text) {
            field += c;
            model.Edit_CodeChange(field);
            // One digit for each key, so "00001" means that only the fifth key opened the grid.
            open += model.CalcCodeActive ? '1' : '0';
        }
        return open;
    }

    test::HooksScope hookScope;
    test::OptionsScope options;
    test::TempDir dir;
    test::PlatformFakes fakes;
    std::int32_t savedInterval = 0;
};

TEST_F(OptionWinTest, TheCodeUnlocksAtItsLastKeyAndNeverByAPastedLongerText) {
    TOptionWinModel model;
    model.FormShow(Available({1}));
    EXPECT_FALSE(MainwinHasKeyboard) << "the main window loses the keyboard";
    EXPECT_EQ(TypeCode(model, "qemo7"), "00001");

    // The grid is open after the typing above, and showing the window must close it again. The
    // pasted text then holds the code with one letter more and is at no moment equal to it.
    model.FormShow(Available({1}));
    model.Edit_CodeChange("qemo7x");
    EXPECT_FALSE(model.CalcCodeActive);
    model.Edit_CodeChange("Qemo7");
    EXPECT_FALSE(model.CalcCodeActive) << "compared with its letter case";
}

TEST_F(OptionWinTest, AChangedCodeAndOnlyItUnlocksAfterClosing) {
    TOptionWinModel model;
    model.FormShow(Available({1}));
    // The fifth key opens the grid under the old code. The sixth then edits the field while the
    // grid is open, which makes "qemo7x" the new code once the window closes.
    TypeCode(model, "qemo7x");
    ASSERT_TRUE(model.FormClose());
    EXPECT_EQ(Option.CODECALC, "qemo7x");

    model.FormShow(Available({1}));
    // The old code is now one letter short and must fail. TypeCode then adds the missing letter to
    // it, so a single key completes the new code.
    model.Edit_CodeChange("qemo7");
    EXPECT_FALSE(model.CalcCodeActive);
    EXPECT_EQ(TypeCode(model, "x"), "1");
}

TEST_F(OptionWinTest, AnEmptiedCodeUnlocksOnAnyChangeThatLeavesTheFieldEmpty) {
    TOptionWinModel model;
    model.FormShow(Available({1}));
    TypeCode(model, "qemo7");
    // The field is emptied while the grid is open, so closing stores the empty text as the new
    // code.
    model.Edit_CodeChange("");
    ASSERT_TRUE(model.FormClose());
    EXPECT_EQ(Option.CODECALC, "");

    model.FormShow(Available({1}));
    EXPECT_FALSE(model.CalcCodeActive) << "showing alone does not unlock";
    // The code is compared only when the field changes. With an empty stored code, "a" does not
    // match, and deleting it again is the change that does.
    model.Edit_CodeChange("a");
    EXPECT_FALSE(model.CalcCodeActive);
    model.Edit_CodeChange("");
    EXPECT_TRUE(model.CalcCodeActive);
}

TEST_F(OptionWinTest, TheMasterCodeRestoresTheDefaultCodeAndUnlocks) {
    // A different code is stored first, so that the return to the default can be seen.
    Option.CODECALC = "geheim";
    TOptionWinModel model;
    model.FormShow(Available({1}));
    model.Label4DblClick();
    EXPECT_TRUE(model.masterVisible);
    // One letter short of the master code, so a match on the beginning alone would already unlock
    // here.
    model.Edit_MasterChange("mild831o");
    EXPECT_FALSE(model.CalcCodeActive);
    model.Edit_MasterChange("mild831ok");
    EXPECT_TRUE(model.CalcCodeActive);
    // The default is back in the options and in the field at once, before the window is closed.
    EXPECT_EQ(Option.CODECALC, "qemo7");
    EXPECT_EQ(model.code, "qemo7");
}

TEST_F(OptionWinTest, TheNumbersCheckBoxSaysSketchInEnglish) {
    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(OptionenText(TOptionenText::ArtikelnummernImGrundriss), "Article numbers in sketch");
}

TEST(CalcFactorGrid, EachFactorOnceAtThePlaceOfTheFirstSeriesThatAddsIt) {
    // A default set of options will do, as the places follow from the available series and the
    // options only supply the values shown.
    const TOption option;
    TAllCalcEntry rows;
    BuildCalcFactors(rows, Available({64, 77}), option);
    // 64: 18, then the assembled accessories (90); 77 adds 18 again, which keeps 64's place; always 91, 92.
    EXPECT_TRUE(rows[CF_Ulmora].used);
    EXPECT_EQ(rows[CF_Ulmora].place, 1);
    EXPECT_EQ(rows[CF_ZubMontiert].place, 2);
    EXPECT_EQ(rows[CF_ZubZerlegt].place, 3);
    EXPECT_EQ(rows[CF_Sonder].place, 4);
    int used = 0;
    // The flag adds 1 for each used row. The sum shows that the factor both series ask for takes
    // one row and not two.
    for (const TCalcEntry& row : rows) used += row.used;
    EXPECT_EQ(used, 4);

    // The same rows are filled a second time, so numbering has to start afresh: the factor that
    // stood at place 3 moves up to 1.
    BuildCalcFactors(rows, Available({}), option);
    EXPECT_EQ(rows[CF_ZubZerlegt].place, 1) << "the last group is always there";
    EXPECT_EQ(rows[CF_Sonder].place, 2);
}

TEST(CalcFactorGrid, EverySeriesGives78RowsOnDistinctNonOverlappingPlaces) {
    TOption option;
    // This factor is given a value but must get no row, as checked below: a stored value alone
    // does not put a factor into the grid.
    option.CF[CF_Tesk3M] = 1.5f;
    // The float nearest to 112.345 lies slightly above it, so two decimals give 112.35.
    option.CF[CF_Zenta1] = 112.345f;
    TAllCalcEntry rows;
    BuildCalcFactors(rows, AllSeries(), option);
    // Together, 78 distinct places, a smallest of 1 and a largest of 78 prove that the numbering
    // has neither gaps nor duplicates.
    std::set<std::int32_t> places;
    std::set<std::pair<int, int>> points;
    for (int i = 0; i < kCalcFactorCount; ++i) {
        const TCalcEntry& row = rows[static_cast<std::size_t>(i)];
        if (!row.used) continue;
        places.insert(row.place);
        // The coordinates are collected as well, because distinct places could still be drawn on
        // the same spot.
        points.insert({CalcLabelPos(row.place).x, CalcLabelPos(row.place).y});
    }
    EXPECT_EQ(places.size(), 78u);
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), 78);
    EXPECT_EQ(points.size(), 78u);
    // Factors never offered in this window.
    for (const int never : {0, 1, 2, 3, 4, 7, 8, 9, 10, 17, 20, 33, 37, 38, 89})
        EXPECT_FALSE(rows[static_cast<std::size_t>(never)].used) << never;
    EXPECT_FALSE(rows[CF_Tesk3M].used);
    EXPECT_EQ(rows[CF_Zenta1].text, "112.35") << "two decimals";

    // Columns of nine, 175 apart; rows 40 apart; the edit 16 below its label, and clear of the next label.
    EXPECT_EQ(CalcLabelPos(1).x, 10);
    EXPECT_EQ(CalcLabelPos(1).y, 245);
    EXPECT_EQ(CalcLabelPos(9).y, 245 + 8 * 40);
    EXPECT_EQ(CalcLabelPos(10).x, 185);
    EXPECT_EQ(CalcLabelPos(45).x, 710);
    EXPECT_EQ(CalcLabelPos(46).x, 885) << "beyond 45 the columns go on sideways";
    EXPECT_EQ(CalcLabelPos(78).x, 10 + 175 * 8);
    EXPECT_EQ(CalcEditPos(1).y, 261);
    // The first edit begins at 261 and the next label at 285, which leaves at most 24 for the
    // height of an edit.
    EXPECT_LE(CalcEditPos(1).y + kCalcEditHeight, CalcLabelPos(2).y);
    EXPECT_LT(kCalcEditWidth, 175);
}

// The sample catalogue offers the series of the current range it holds rows of (29, 30, 37, 63, 64, 66 to
// 71 and 74 to 77): their groups give 22 fields, in the groups' order. Every other factor, among them
// those of the series it holds outside that range (Olvena, the older Tesk3 series, Tolva2, Mirek) and
// those no group ever gives a field, keeps the value read from options.ini when the window closes.
TEST_F(OptionWinTest, TheSampleShowsTheGroupsOfItsAvailableSeriesAndKeepsEveryOtherFactor) {
    test::CatalogueScope sample;
    sample.Load(test::SampleCatalogueLines());
    const std::vector<int> fields = {CF_TESK5,
                                     CF_Ulmora,
                                     CF_Barsko,
                                     CF_Virlo,
                                     CF_VirloDel,
                                     CF_Olvast_TypA,
                                     CF_Olvast_TypB,
                                     CF_Olvast_TypC,
                                     CF_Olvast_TypD,
                                     CF_Olvast_TypE,
                                     CF_Olvast_TypF,
                                     CF_FennorSchraenke,
                                     CF_Sarvel,
                                     CF_SarvelBeds,
                                     CF_Kolpin,
                                     CF_DonsaExtraBetten,
                                     CF_DonsaExtraBeimoebel,
                                     CF_SkarnoExtra,
                                     CF_AmbrixNeu,
                                     CF_ZubZerlegt,
                                     CF_ZubMontiert,
                                     CF_Sonder};
    // Each factor gets a value of its own, 10 plus its number, so that a factor written to the
    // wrong place shows up as well as a lost one.
    for (int i = 0; i < kCalcFactorCount; ++i) Option.CF[i] = 10.0f + static_cast<float>(i);
    OptionsSave(Option);
    // The values are cleared between saving and loading, so whatever is found afterwards must come
    // from the file.
    for (float& cf : Option.CF) cf = 0;
    OptionsLoad(fakes.folders.appData + "Kavento-22022/");
    ASSERT_FLOAT_EQ(Option.CF[CF_Olvena], 10.0f + static_cast<float>(CF_Olvena)) << "read from options.ini";

    TOptionWinModel model;
    // This takes the global availability and not a handmade list, so the loaded catalogue decides
    // which fields appear.
    model.FormShow(SeriesAvailability);
    TypeCode(model, "qemo7");
    // The -1 marks a place that no row has taken. If two rows shared a place, another would keep
    // its -1 and the comparison with the expected fields would fail.
    std::vector<int> shown(fields.size(), -1);
    for (int i = 0; i < kCalcFactorCount; ++i) {
        const TCalcEntry& row = model.CalcFactors[static_cast<std::size_t>(i)];
        if (!row.used) continue;
        // Both bounds stop the test at once, because the place is used as an index right after.
        ASSERT_GE(row.place, 1);
        ASSERT_LE(row.place, static_cast<std::int32_t>(fields.size())) << i;
        shown[static_cast<std::size_t>(row.place - 1)] = i;
    }
    EXPECT_EQ(shown, fields);
    for (const int never : {0, 1, 2, 3, 4, 7, 8, 9, 10, 17, 20, 33, 37, 38, 89})
        EXPECT_FALSE(model.CalcFactors[static_cast<std::size_t>(never)].used) << never;

    for (const int i : fields) model.CalcFactors[static_cast<std::size_t>(i)].text = "100";
    ASSERT_TRUE(model.FormClose());
    // Cleared once more, so that the last loop judges what FormClose wrote to the file and not
    // what was left in memory.
    for (float& cf : Option.CF) cf = 0;
    OptionsLoad(fakes.folders.appData + "Kavento-22022/");
    for (int i = 0; i < kCalcFactorCount; ++i) {
        const bool field = std::find(fields.begin(), fields.end(), i) != fields.end();
        // A factor with a field must read 100, and one without must still have its own value:
        // factor 0, which is never offered, reads 10.
        EXPECT_FLOAT_EQ(Option.CF[i], field ? 100.0f : 10.0f + static_cast<float>(i)) << i;
    }
}

TEST_F(OptionWinTest, LanguageItemAndTrackBarAreWrittenAndShownAgain) {
    TOptionWinModel model;
    model.FormShow(Available({1}));
    // A click on the item changes the options directly, language and currency together, without
    // waiting for the window to close.
    model.Radio_languageClick(2);
    EXPECT_EQ(Option.LANGUAGE, TLanguage::English) << "at once";
    EXPECT_EQ(Option.CURRENCY, 1);
    // The interval is 1000 divided by the position, so 4 gives 250. It is applied and written to
    // the file only when the window closes.
    model.trackBar = 4;
    ASSERT_TRUE(model.FormClose());
    EXPECT_TRUE(MainwinHasKeyboard);
    EXPECT_EQ(RenderTimerInterval, 250);
    const std::string ini = test::ReadFileText(IniName());
    EXPECT_NE(ini.find("TIMER2=250"), std::string::npos);
    EXPECT_NE(ini.find("CURRENCY=1"), std::string::npos);

    // A second model has no memory of the first, so what it shows must come from the stored
    // settings.
    TOptionWinModel again;
    again.FormShow(Available({1}));
    EXPECT_EQ(again.languageItem, 2);
    EXPECT_EQ(again.trackBar, 4);

    const std::pair<int, int> items[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    // Each item is applied and then derived again from the options, so the two functions must be
    // exact inverses for 0 to 6.
    for (const auto& [item, expected] : items) {
        ApplyLanguageItem(item, Option);
        EXPECT_EQ(LanguageItemOf(Option), expected);
    }
    // Item 7 is beyond the last one. The loop ended with item 6, which therefore has to be still
    // in force.
    ApplyLanguageItem(7, Option);
    EXPECT_EQ(LanguageItemOf(Option), 6) << "no item leaves the language alone";
}

TEST(TrackBar, IntervalsOutsideTheRangeGoToTheNearestEnd) {
    // Inside the range of 50 to 250 the position is 1000 / interval, so 100 gives 10. Anything
    // shorter, 0 and negative values included, ends at 20, and anything longer at 4. The limits
    // also keep a 0 from ending up as a divisor.
    const std::pair<std::int32_t, int> cases[] = {{50, 20}, {250, 4}, {100, 10}, {0, 20},
                                                  {-5, 20}, {49, 20}, {251, 4},  {100000, 4}};
    for (const auto& [interval, position] : cases) EXPECT_EQ(TrackBarOf(interval), position) << interval;
    EXPECT_EQ(RenderIntervalOf(4), 250);
    EXPECT_EQ(RenderIntervalOf(20), 50);
    // 1000 / 7 is 142.86 and is cut off, not rounded to 143.
    EXPECT_EQ(RenderIntervalOf(7), 142);
}

TEST_F(OptionWinTest, AFactorThatIsNoNumberKeepsTheWindowOpenAndTheFileAsItWas) {
    Option.CF[CF_Tesk3C] = 100.0f;
    // Saved first, so that there is a file whose whole text can be compared after the refused
    // close.
    OptionsSave(Option);
    const std::string before = test::ReadFileText(IniName());
    TOptionWinModel model;
    // Series 47 brings the field for CF_TESK4_1; the one for CF_Sonder is there with any series.
    model.FormShow(Available({47}));
    TypeCode(model, "qemo7");
    model.CalcFactors[CF_TESK4_1].text = "1,5";
    model.CalcFactors[CF_Sonder].text = "abc";
    model.trackBar = 4;
    // The row with "1,5" must pass, so the error has to name the row with "abc".
    EXPECT_EQ(model.FaktorFehler(), std::optional<int>(CF_Sonder));
    EXPECT_NE(TOptionWinModel::FaktorFehlerText(CF_Sonder).find("Faktor Sonderanfertigung"),
              std::string::npos);
    // All factors have to be checked before anything is written. One bad factor holds back the
    // good one, the file and the new interval, which is why the track bar was moved as well.
    EXPECT_FALSE(model.FormClose());
    EXPECT_EQ(test::ReadFileText(IniName()), before);
    EXPECT_NE(RenderTimerInterval, 250) << "nothing given back";

    // This is a well-formed number but larger than a float can hold, about 3.4e38, so reading it
    // as a double alone would not reveal it.
    model.CalcFactors[CF_Sonder].text = "1e39";
    EXPECT_EQ(model.FaktorFehler(), std::optional<int>(CF_Sonder)) << "beyond a float";
    model.CalcFactors[CF_Sonder].text = "95";
    // The refused close leaves the window usable: correcting the one field is enough, and the
    // "1,5" typed earlier is still there and is stored now.
    ASSERT_TRUE(model.FormClose());
    EXPECT_FLOAT_EQ(Option.CF[CF_TESK4_1], 1.5f) << "a comma is the decimal point";
    EXPECT_FLOAT_EQ(Option.CF[CF_Sonder], 95.0f);
}

TEST_F(OptionWinTest, AMetricNeverSetIsLoggedAndBecomesMillimetres) {
    Option.METRICS = 0;
    TOptionWinModel model;
    model.FormShow(Available({1}));
    // Showing the window leaves the unset 0 as it is. Only closing replaces it with 2 and writes
    // the log entry.
    EXPECT_EQ(model.metrics, 0);
    ASSERT_TRUE(model.FormClose());
    EXPECT_EQ(Option.METRICS, 2);
    const std::string log = test::ReadFileText(fakes.folders.appData + "Kavento-22022/Debugfile.log");
    EXPECT_NE(log.find("Metric-Parameter unerlaubt uninitialisiert"), std::string::npos);
}

}  // namespace
}  // namespace kv
