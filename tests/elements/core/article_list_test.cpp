// The article list: adding lines up to and past a full list, the writers' main line and the price
// column in the six languages.
#include "elements/core/article_list.h"

#include <gtest/gtest.h>

#include <string>

#include "base/runtime_error.h"
#include "storage/options.h"

namespace kv {
namespace {

// A line with every field set, as an earlier list leaves it behind.
TArticleListItem StaleLine() {
    TArticleListItem line;
    line.quantity = 7;
    line.modelNumber = "OLD";
    line.articleNumber = "OLD-1";
    line.series = TMRAmbrix;
    line.unitPrice = 100;
    line.calcFactorIndex = CF_Sonder;
    line.lineTotal = 700;
    line.spareValue = 1;
    line.factoredUnitPrice = 110;
    line.name = line.text = line.dimensionText = line.extraText = "old";
    line.lineKind = 2;
    line.error = line.notPriced = true;
    line.pictureFile = line.kindName = line.longText = "old";
    line.colourCode = 9;
    line.depth = line.width = line.height = 60;
    return line;
}

TArticleItemTexts Element(const std::string& model) {
    // The article number and picture file are derived from the model, so "A100" gives "A100-A" and
    // "A100.bmp", and lines filled from different models can be told apart.
    return {.series = TMRAmbrix,
            .modelNumber = model,
            .articleNumber = model + "-A",
            .seriesName = "Ambrix",
            .description = "Beschreibung",
            .articleName = "Schrank",
            .handles = "Griff",
            .pictureFile = model + ".bmp"};
}

// ---- Adding lines ---------------------------------------------------------------------------------

TEST(ArticleList, AfterAClearTheNextAddIsLineOneAndEmpty) {
    TArticleList list;
    for (int n = 1; n <= 3; ++n) ArticleListLine(list, ArticleListAdd(list)) = StaleLine();
    list.sum = 2100;
    list.specialManufacture = true;

    ArticleListClear(list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.sum, 0);
    EXPECT_FALSE(list.specialManufacture);
    EXPECT_THROW(ArticleListLine(list, 1), ERangeError);  // stale lines are not in the list

    EXPECT_EQ(ArticleListAdd(list), 1);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(ArticleListLine(list, 1), TArticleListItem{});
}

TEST(ArticleList, OnlyLinesInUseAndTheOverflowLineOfAFullListCanBeFilled) {
    TArticleList list;
    ArticleListAdd(list);
    ArticleListAdd(list);
    // With two lines in use, 3 is the first number past the count. kArticleListMaxLines is refused
    // because that line has not been handed out, and the overflow line because the list is not
    // full.
    for (std::int32_t n :
         {0, 3, -1, kArticleListMaxLines, kArticleListOverflowLine, kArticleListOverflowLine + 1})
        EXPECT_THROW(ArticleListLine(list, n), ERangeError) << n;
    EXPECT_NO_THROW(ArticleListLine(list, 2));
}

TEST(ArticleList, AFullListKeepsItsLinesAndFlagsTheOverflow) {
    TArticleList list;
    for (int n = 1; n <= kArticleListMaxLines; ++n) {
        EXPECT_EQ(ArticleListAdd(list), n);
        // FillArticleListItem takes no line number; it writes to the line the latest
        // ArticleListAdd handed out, so the two calls have to stay paired in this order.
        FillArticleListItem(list, Element("M" + std::to_string(n)), false, 1);
    }
    // Exactly 200 lines still fit. The flag may rise only with the 201st.
    EXPECT_FALSE(list.overflow);
    const TArticleListItem line200 = list.lines[kArticleListMaxLines];
    ASSERT_EQ(line200.modelNumber, "M200");

    // The 201st line goes to the overflow line, and so does every further one, cleared each time.
    for (int extra = 201; extra <= 203; ++extra) {
        const std::int32_t n = ArticleListAdd(list);
        EXPECT_EQ(n, kArticleListOverflowLine);
        EXPECT_EQ(ArticleListLine(list, n), TArticleListItem{});
        FillArticleListItem(list, Element("M" + std::to_string(extra)), true, 2);
        EXPECT_EQ(ArticleListLine(list, n).modelNumber, "M" + std::to_string(extra));
        EXPECT_TRUE(list.overflow);
        // The count stays at 200, so a loop up to count never reaches the overflow line;
        // list.overflow is what tells that lines were lost.
        EXPECT_EQ(list.count, kArticleListMaxLines);
        EXPECT_EQ(list.lines[kArticleListMaxLines], line200);
    }

    ArticleListClear(list);
    EXPECT_FALSE(list.overflow);
    EXPECT_THROW(ArticleListLine(list, kArticleListOverflowLine), ERangeError);
    EXPECT_EQ(ArticleListAdd(list), 1);
}

TEST(ArticleList, FillingNeedsALineHandedOutSinceTheClear) {
    TArticleList list;
    EXPECT_THROW(FillArticleListItem(list, Element("M"), false, 1), ERangeError);
    ArticleListAdd(list);
    ArticleListClear(list);
    // The line added before the clear no longer counts, so filling fails just as on a list that
    // never had one.
    EXPECT_THROW(FillArticleListItem(list, Element("M"), false, 1), ERangeError);
}

TEST(ArticleList, TheMainLineOfAnElement) {
    struct Case {
        TModellReihe series;
        const char* text;
    };
    // TMRNix and TMRPlannerIntern write the bare article name. The others put the series name in
    // front and the handles behind, and of these TMRTESK5 alone adds the description, joined to
    // the article name by a comma without a space.
    for (const Case& c :
         {Case{TMRNix, "Schrank"}, Case{TMRPlannerIntern, "Schrank"},
          Case{TMRTESK5, "Ambrix; Beschreibung,Schrank, Griff"}, Case{TMRTESK4_1, "Ambrix; Schrank, Griff"},
          Case{TMRAmbrix, "Ambrix; Schrank, Griff"}}) {
        TArticleList list;
        // Puts old values where the first line will be, so the comparison also shows that the add
        // emptied it.
        list.lines[1] = StaleLine();
        ArticleListAdd(list);
        TArticleItemTexts element = Element("A100");
        element.series = c.series;
        FillArticleListItem(list, element, true, 3);

        // Fields not set here, such as the prices, the series and the dimension text, are expected
        // to keep their defaults even though the element carries a series and a series name.
        TArticleListItem expected;
        expected.quantity = 3;
        expected.modelNumber = "A100";
        expected.articleNumber = "A100-A";
        expected.text = c.text;
        expected.pictureFile = "A100.bmp";
        expected.error = true;
        EXPECT_EQ(list.lines[1], expected) << int(c.series);
    }
}

// ---- The price column -----------------------------------------------------------------------------

class ArticleLinePriceTextTest : public ::testing::Test {
protected:
    // The cases write to the global Option; the cleanup stands in TearDown so that it runs even
    // when a check has failed.
    void TearDown() override { OptionsModuleDone(); }
};

TEST_F(ArticleLinePriceTextTest, EveryLanguage) {
    struct Case {
        TLanguage language;
        bool notPriced;
        std::int32_t total;
        bool endSum;
        const char* text;
    };
    constexpr auto De = TLanguage::Deutsch, En = TLanguage::English;
    // The cases fix an order of decisions. A line marked notPriced shows the set note whatever its
    // total or the end sum; next, the end sum blanks the price to one space; only then does the
    // total count. Totals are in hundredths, so 5 gives "0,05" and 12345 gives "123,45", with a
    // comma in English too. Zero gives the "on request" text, and so does a negative total, except
    // in German, which shows "0,00".
    const Case cases[] = {
        {De, true, 12345, false, "siehe Set"},
        {De, true, 0, true, "siehe Set"},  // a set member keeps its note under the end sum
        {De, false, -5, false, "0,00"},
        {De, false, 0, false, "Auf Anfrage"},
        {De, false, 5, false, "0,05"},
        {De, false, 12345, false, "123,45"},
        {De, false, 12345, true, " "},
        {De, false, 0, true, " "},
        {De, false, -5, true, " "},
        {En, true, 100, false, "Look at set"},
        {En, true, 100, true, "Look at set"},
        {En, false, -5, false, "On request"},
        {En, false, 0, false, "On request"},
        {En, false, 12345, false, "123,45"},
        {En, false, 12345, true, " "},
        {TLanguage::Nederlands, true, 0, false, "Hierzo set"},
        {TLanguage::Nederlands, false, -1, false, "Op aanvraag"},
        {TLanguage::France, true, 0, false, "confer set"},
        {TLanguage::France, false, 0, false, "Sur demande"},
        {TLanguage::Kroatisch, true, 0, false, "vidi set"},
        {TLanguage::Kroatisch, false, 0, false, "Na zahtjev"},
        {TLanguage::Ungarisch, true, 0, false, "Lásd. Sett"},
        {TLanguage::Ungarisch, false, -1, false, "Kérésre"},
    };
    for (const Case& c : cases) {
        Option.LANGUAGE = c.language;
        Option.ENDSUM = c.endSum;
        // A new line for each case, with just the two fields set that the cases vary.
        TArticleListItem line;
        line.notPriced = c.notPriced;
        line.lineTotal = c.total;
        EXPECT_EQ(ArticleLinePriceText(line), c.text)
            << int(c.language) << " " << c.notPriced << " " << c.total << " " << c.endSum;
    }
}

}  // namespace
}  // namespace kv
