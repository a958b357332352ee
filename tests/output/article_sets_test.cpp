// Article sets: which combination of sets and single units the step takes, how it rewrites the lines,
// the set line's fields, and a brute-force reference on random small cases.
#include "output/article_sets.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "support/catalogue_fixture.h"
#include "support/listing_element.h"
#include "support/options_scope.h"

namespace kv {
namespace {

using test::ArticleLine;

// Checks the step that replaces single units of an article by cheaper set packs. Set rows are
// published to the catalogue, lines of the article are added to a list, and SetManagerRun rewrites
// that list in place: packed lines stay as unpriced members, while set lines and any remainder are
// appended. The table tests compare the rewritten list as short strings, and others look at single
// fields. The last test calls the candidate collection and the search directly and compares their
// answer with an exhaustive search.
struct SetRowSpec {
    std::int32_t units, price;
};

// A set row that packs `units` of the article T/T-1 for `price`; its article number is "S<units>".
TSetDataEntry SetRow(SetRowSpec spec, std::string component = "T-1") {
    TSetDataEntry row;
    row.SetModellnummer("S");
    row.SetArtikelnummer("S" + std::to_string(spec.units));
    row.SetKomponenteModellnummer("T");
    row.SetKomponenteArtikelnummer(component);
    row.SetKomponente(spec.units);
    row.SetPreis(spec.price);
    row.SetSetName(2);
    return row;
}

// Each line as "<quantity> <article>", a member as "m<quantity>".
std::vector<std::string> Lines(const TArticleList& list) {
    std::vector<std::string> out;
    // List lines count from 1, so index 0 is skipped and count itself is a valid index.
    for (std::int32_t n = 1; n <= list.count; ++n) {
        const TArticleListItem& line = list.lines[n];
        out.push_back(line.notPriced ? "m" + std::to_string(line.quantity)
                                     : std::to_string(line.quantity) + " " + line.articleNumber);
    }
    return out;
}

class SetManagerTest : public ::testing::Test {
protected:
    void Rows(const std::vector<SetRowSpec>& specs) {
        std::vector<TSetDataEntry> rows;
        for (const SetRowSpec& s : specs) rows.push_back(SetRow(s));
        // The given order has to survive publishing, because it numbers the candidates and so
        // decides between combinations of equal price.
        catalogue.Publish(std::move(rows), test::RowOrder::AsGiven);
    }
    // Lines of T/T-1 with the quantities, at the unit price, run through the set step.
    std::vector<std::string> Run(const std::vector<std::int32_t>& quantities, std::int32_t unit) {
        // A fresh list for each run, as the step appends to the list and turns lines into members.
        list = TArticleList{};
        for (std::int32_t q : quantities)
            ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("T", "T-1", q, unit);
        SetManagerRun(list);
        return Lines(list);
    }

    test::CatalogueScope catalogue;
    test::OptionsScope options;
    TArticleList list;
};

TEST_F(SetManagerTest, TheCheapestExactCombinationReplacesTheUnits) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> quantities;
        std::int32_t unit;
        std::vector<SetRowSpec> sets;
        std::vector<std::string> expected;
    };
    // In the worked example five units cost 10000 singly, but 5000 + 3500 = 8500 as a set of 3 and
    // a set of 2. Set lines are appended from the last row to the first, hence S2 before S3. Equal
    // prices go to the sets: 2 x 4000 + 2000 equals five units at 2000 and is still packed. For
    // "single lines stay" the two units left over are the two lines of quantity 1, which remain as
    // they are, whereas in the case before it the line of 2 becomes a member and a new line of 2
    // is appended.
    const Case cases[] = {
        {"the worked example", {1, 1, 3}, 2000, {{3, 5000}, {2, 3500}}, {"m1", "m1", "m3", "1 S2", "1 S3"}},
        {"two sets of 2", {4}, 100, {{2, 150}, {3, 250}}, {"m4", "2 S2"}},
        {"a set as dear as its units", {4}, 100, {{4, 400}}, {"m4", "1 S4"}},
        {"no exact cheaper combination", {3}, 100, {{2, 250}}, {"3 T-1"}},
        {"two sets and a remainder", {5}, 2000, {{2, 4000}}, {"m5", "2 S2", "1 T-1"}},
        {"members and a remainder", {2, 3}, 100, {{3, 250}}, {"m2", "m3", "1 S3", "2 T-1"}},
        {"single lines stay", {1, 1, 3}, 100, {{3, 250}}, {"1 T-1", "1 T-1", "m3", "1 S3"}},
        {"a total of 1 never", {1}, 100, {{1, 50}}, {"1 T-1"}},
        {"row order decides a tie", {4}, 100, {{2, 150}, {4, 300}}, {"m4", "1 S4"}},
        {"the reversed order", {4}, 100, {{4, 300}, {2, 150}}, {"m4", "2 S2"}},
        {"many units, many sets",
         {22},
         100,
         {{2, 200}, {3, 300}, {4, 400}, {5, 500}, {6, 600}},
         {"m22", "3 S6", "1 S4"}},
        {"a set of no price", {4}, 100, {{2, 0}}, {"4 T-1"}},
        {"a set of no units", {4}, 100, {{0, 10}, {-2, 10}}, {"4 T-1"}},
        {"a unit of no price", {4}, 0, {{2, 150}}, {"4 T-1"}},
        {"nine rows count",
         {2},
         100,
         {{5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {2, 1}},
         {"m2", "1 S2"}},
        {"the tenth row is ignored",
         {2},
         100,
         {{5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {5, 9}, {2, 1}},
         {"2 T-1"}},
    };
    for (const Case& c : cases) {
        Rows(c.sets);
        EXPECT_EQ(Run(c.quantities, c.unit), c.expected) << c.what;
    }
}

TEST_F(SetManagerTest, TheRemainderCopiesTheArticlesLastLine) {
    Rows({{3, 250}});
    ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("T", "T-1", 2, 100);
    TArticleListItem& second = ArticleListLine(list, ArticleListAdd(list));
    second = ArticleLine("T", "T-1", 3, 100);
    second.text = "second";
    second.lineKind = 1;
    second.error = true;
    SetManagerRun(list);
    ASSERT_EQ(list.count, 4);
    const TArticleListItem& member = list.lines[2];
    // A member keeps its descriptive text but loses its numbers and its unit price.
    EXPECT_TRUE(member.notPriced);
    EXPECT_EQ(member.modelNumber, "");
    EXPECT_EQ(member.articleNumber, "");
    EXPECT_EQ(member.unitPrice, 0);
    EXPECT_EQ(member.text, "second");
    const TArticleListItem& rest = list.lines[4];
    EXPECT_EQ(rest.text, "second");
    EXPECT_EQ(rest.quantity, 2);
    // The copy does not take over the line kind of 1 set above, though it does take the text and
    // the error flag.
    EXPECT_EQ(rest.lineKind, 0);
    EXPECT_EQ(rest.articleNumber, "T-1");
    EXPECT_TRUE(rest.error);
    EXPECT_TRUE(list.lines[3].error);  // the set line takes the error flag of the article's last line
}

TEST_F(SetManagerTest, OtherArticlesAndRowsOfOtherArticlesStayApart) {
    // A row without component keys (an old catalogue's) packs nothing, not the lines without numbers.
    TSetDataEntry keyless = SetRow({2, 1});
    // If empty keys matched, the line of 5 without numbers would be packed with this row and show
    // up as a member.
    keyless.SetKomponenteModellnummer("");
    keyless.SetKomponenteArtikelnummer("");
    catalogue.Publish(std::vector<TSetDataEntry>{SetRow({2, 1}, "T-2"), keyless, SetRow({2, 150})},
                      test::RowOrder::AsGiven);
    // The two T/T-1 lines are counted together although another article stands between them: 2
    // units for 150 instead of 200. X/T-1 shares only the article number, so its 2 units stay
    // unpacked.
    ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("T", "T-1", 1, 100);
    ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("X", "T-1", 2, 100);
    ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("T", "T-1", 1, 100);
    ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("", "", 5, 100);
    SetManagerRun(list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"m1", "2 T-1", "m1", "5 ", "1 S2"}));
}

TEST_F(SetManagerTest, TheSetLineTakesTheRowsFields) {
    TSetDataEntry row = SetRow({3, 6990});
    row.SetModellnummer("SET02");
    row.SetArtikelnummer("SET-3FB-100");
    // The catalogue text holds ö as the single byte F6. The literal is split because the following
    // d and e are hex digits and would otherwise be read as part of the escape.
    row.SetText(
        "3 Fachb\xF6"
        "den 100");
    row.SetCode93(7);
    row.SetBreiteN(100);
    row.SetHoeheN(2);
    row.SetTiefeN(54);
    catalogue.Publish(std::vector<TSetDataEntry>{row}, test::RowOrder::AsGiven);
    for (const auto& [language, text] : {std::pair{TLanguage::Deutsch, "Set: 3 Fachböden"},
                                         std::pair{TLanguage::English, "Set: pack of 3 shelves"}}) {
        Option.LANGUAGE = language;
        list = TArticleList{};
        // Three units cost 7470 singly, so the set at 6990 is taken. The factor index given here
        // must reappear on the set line, since the row sets none.
        ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("T", "T-1", 3, 2490, CF_ZubMontiert);
        SetManagerRun(list);
        ASSERT_EQ(list.count, 2);
        // The whole line is compared, so a field not assigned below must still have its default on
        // the set line. Only the text changes with the language; name and kind name stay German.
        TArticleListItem expected;
        expected.quantity = 1;
        expected.unitPrice = 6990;
        expected.calcFactorIndex = CF_ZubMontiert;
        expected.modelNumber = "SET02";
        expected.articleNumber = "SET-3FB-100";
        expected.depth = 54;
        expected.width = 100;
        expected.height = 2;
        expected.name = "3 Fachböden 100";
        expected.colourCode = 7;
        expected.kindName = "3 Fachböden";
        expected.text = text;
        expected.pictureFile = "MINIATUREN\\SETS\\SET-3FB-100.bmp";
        EXPECT_EQ(list.lines[2], expected) << ArticleLineText(list.lines[2]);
    }
}

// The reference: every combination of multiplicities, the cheapest exact one, ties to the one with more
// of the highest-numbered candidate.
std::vector<std::int32_t> BruteForce(const TSetKandidaten& k, std::int32_t total) {
    // Indexed by candidate number, so entry 0 is unused. A bestPrice of -1 means that nothing has
    // been found yet.
    std::vector<std::int32_t> m(static_cast<std::size_t>(k.count) + 1, 0), best;
    std::int64_t bestPrice = -1;
    const auto better = [&](std::int64_t price) {
        // The first find is accepted here, before the tie check below could index the still empty
        // best.
        if (bestPrice < 0 || price < bestPrice) return true;
        if (price > bestPrice) return false;
        // On equal prices the highest-numbered candidate that differs decides. With sets of 2 for
        // 150 and then 4 for 300, four units cost 300 either way, and the set of 4 wins as the
        // later candidate.
        for (std::int32_t j = k.count; j >= 1; --j)
            if (m[static_cast<std::size_t>(j)] != best[static_cast<std::size_t>(j)])
                return m[static_cast<std::size_t>(j)] > best[static_cast<std::size_t>(j)];
        return false;
    };
    // The lambda receives itself as an argument because it cannot name itself in its own body.
    const auto walk = [&](auto&& self, std::int32_t j, std::int32_t units, std::int64_t price) -> void {
        if (j > k.count) {
            if (units == total && better(price)) {
                best = m;
                bestPrice = price;
            }
            return;
        }
        const TSetKandidat& c = k.kandidat[j];
        // Ends only if each candidate has a positive unit count; a count of 0 would loop forever.
        // The rows drawn below have 1 to 5 units.
        for (std::int32_t n = 0; units + n * c.units <= total; ++n) {
            m[static_cast<std::size_t>(j)] = n;
            self(self, j + 1, units + n * c.units, price + std::int64_t{n} * c.price);
        }
        m[static_cast<std::size_t>(j)] = 0;
    };
    walk(walk, 1, 0, 0);
    return best;
}

TEST_F(SetManagerTest, TheSearchAgreesWithABruteForceReference) {
    // The fixed seed repeats the same generator sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(57);
    const auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 400; ++round) {
        std::vector<SetRowSpec> specs(static_cast<std::size_t>(draw(1, 4)));
        // Braces evaluate the two draws from left to right, which keeps the order of random
        // numbers defined.
        for (SetRowSpec& s : specs) s = {draw(1, 5), draw(1, 60) * 10};
        Rows(specs);
        // The total starts at 2 because a single unit is never packed. Prices are multiples of 10,
        // so that equal totals can occur and the tie rule is exercised too.
        const TSetKomponente komponente{"T", "T-1", draw(2, 14), draw(1, 30) * 10, CF_Tesk3C};
        TSetKandidaten kandidaten;
        SetKandidatenSammeln(komponente, kandidaten);
        // The extra candidate is number 1, the single unit, which also guarantees that some exact
        // combination exists.
        ASSERT_EQ(kandidaten.count, static_cast<std::int32_t>(specs.size()) + 1);
        const std::vector<std::int32_t> expected = BruteForce(kandidaten, komponente.gesamtzahl);
        bool expectSet = false;
        // Starts at 2 to leave out the single unit: the search must return false when the best
        // answer is units alone.
        for (std::size_t j = 2; j < expected.size(); ++j) expectSet = expectSet || expected[j] > 0;
        TSetLoesung loesung;
        ASSERT_EQ(SetBesteLoesung(komponente, kandidaten, loesung), expectSet) << "round " << round;
        if (!expectSet) continue;
        // Comparing the multiplicities rather than the price also catches a wrong choice among
        // equally cheap combinations.
        for (std::int32_t j = 1; j <= kandidaten.count; ++j)
            EXPECT_EQ(loesung.m[static_cast<std::size_t>(j)], expected[static_cast<std::size_t>(j)])
                << "round " << round << " candidate " << j;
    }
}

}  // namespace
}  // namespace kv
