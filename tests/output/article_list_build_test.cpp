// Building the article list of the current slot: the order of the steps, the error flags of element
// and cornice lines, the quantity prefixes, and a full list.
#include "output/article_list_build.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/core/marked_elements.h"
#include "support/hooks_scope.h"
#include "support/listing_element.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"

namespace kv {
namespace {

using test::ArticleLine;
using test::ListingElement;

class KojeFillArticleListTest : public ::testing::Test {
protected:
    KojeFillArticleListTest() {
        for (int i = 0; i < kCalcFactorCount; ++i) Option.CF[i] = 100.0f;
        // Each cornice lists one line named after its chain, with the error flag it is given.
        ElementsHooks().KranzLampenFillArticleList = [](const TKranzObject& kranz, TArticleList& list,
                                                        TArticleList_FlagSet, bool hasError) {
            TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
            line = ArticleLine("K", "K" + std::to_string(kranz.KettenNr), 1, 100);
            line.error = hasError;
        };
    }

    // Chain `kette` of the current slot with one listing element per entry, each listing one line of
    // quantity 1 whose article number is "<chain>.<position>".
    TKette& Chain(std::uint8_t kette, int elements, TKettenFehlerSet fehler = {}) {
        std::vector<std::unique_ptr<TMorvelElement>> made;
        for (int p = 1; p <= elements; ++p) {
            auto element = std::make_unique<ListingElement>();
            element->name = std::to_string(kette) + "." + std::to_string(p);
            element->lines = {ArticleLine("M", element->name, 1, 1000)};
            element->log = &log;
            made.push_back(std::move(element));
        }
        TKette& chain = plan.Chain(1, kette, TMRTesk3Classic, std::move(made));
        chain.Fehler = fehler;
        return chain;
    }
    static TKettenFehlerSet Fehler(TKettenFehler f) {
        TKettenFehlerSet set;
        set.Include(f);
        return set;
    }
    ListingElement& Element(std::uint8_t kette, std::uint8_t pos) {
        return static_cast<ListingElement&>(*Kojen.Koje[1].Ketten[kette].Elements[pos]);
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    std::vector<std::string> log;
    TArticleList list;
};

TEST_F(KojeFillArticleListTest, NoChainInUseGivesAnEmptyList) {
    ArticleListLine(list, ArticleListAdd(list)) = ArticleLine("M", "old", 1, 500);
    list.sum = 500;
    EXPECT_FALSE(KojeFillArticleList(list, {ALF_Screen}));
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.sum, 0);
}

TEST_F(KojeFillArticleListTest, ElementLinesChainByChainThenEveryCornice) {
    Chain(1, 2, Fehler(TKettenFehler::TKFRaummasse));
    Chain(3, 1, Fehler(TKettenFehler::TKFZentaKranz));
    Chain(4, 2);
    Chain(5, 1, Fehler(TKettenFehler::TKFLampenUeberschneidenSich));
    Chain(2, 1).used = false;
    MarkedListAdd(test::Ref(1, 4, 2));

    ASSERT_TRUE(KojeFillArticleList(list, {ALF_Print, ALF_Pic}));
    struct Expected {
        const char* article;
        bool error;
    };
    const Expected expected[] = {
        {"1.1", true},  {"1.2", true},  // the chain does not fit the room
        {"3.1", false},                 // a cornice fault leaves the element lines alone
        {"4.1", false}, {"4.2", true},  // a marked element
        {"5.1", false}, {"K1", true},  {"K3", true}, {"K4", false}, {"K5", true},
    };
    ASSERT_EQ(list.count, static_cast<std::int32_t>(std::size(expected)));
    for (std::int32_t n = 1; n <= list.count; ++n) {
        const Expected& e = expected[n - 1];
        EXPECT_EQ(list.lines[n].articleNumber, e.article) << "line " << n;
        EXPECT_EQ(list.lines[n].error, e.error) << e.article;
    }
    EXPECT_EQ(list.sum, 6 * 1000 + 4 * 100);
    EXPECT_EQ(Element(4, 1).flags, (std::vector<TArticleList_FlagSet>{{ALF_Print, ALF_Pic}}));
    // Every special request is settled before the first line is collected.
    const std::vector<std::string> order = {
        "supervise 1.1", "supervise 1.2", "supervise 3.1", "supervise 4.1", "supervise 4.2", "supervise 5.1",
        "fill 1.1",      "fill 1.2",      "fill 3.1",      "fill 4.1",      "fill 4.2",      "fill 5.1"};
    EXPECT_EQ(log, order);
}

TEST_F(KojeFillArticleListTest, OnlyTheCurrentSlotIsListed) {
    Chain(1, 1);
    plan.Chain(2, 1, TMRTesk3Classic, 3);
    Kojen.Aktuell = 2;
    EXPECT_TRUE(KojeFillArticleList(list, {ALF_Screen}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list.count, 1);  // only the cornice line of the chain of slot 2
}

TEST_F(KojeFillArticleListTest, QuantitiesAboveOneGetAPrefixAndPrices) {
    Chain(1, 2);
    Element(1, 1).lines = {ArticleLine("M", "A", 2, 1001), ArticleLine("M", "B", 1, 1001)};
    Option.CF[CF_Tesk3C] = 50.0f;
    ASSERT_TRUE(KojeFillArticleList(list, {ALF_Screen}));
    EXPECT_EQ(list.lines[1].text, "2 x A");
    EXPECT_EQ(list.lines[2].text, "B");
    EXPECT_EQ(list.lines[1].lineTotal, 1001);
    EXPECT_EQ(list.lines[2].lineTotal, 500);  // 500.5 to even
}

TEST_F(KojeFillArticleListTest, AFullListKeepsItsLastLineAndSaysSo) {
    ElementsHooks().KranzLampenFillArticleList = [](const TKranzObject&, TArticleList&, TArticleList_FlagSet,
                                                    bool) {};
    Chain(1, 1);
    std::vector<TArticleListItem> lines;
    for (int n = 1; n <= kArticleListMaxLines + 1; ++n)
        lines.push_back(ArticleLine("M", std::to_string(n), 1, 10));
    Element(1, 1).lines = lines;
    ASSERT_TRUE(KojeFillArticleList(list, {ALF_Screen}));
    EXPECT_EQ(list.count, kArticleListMaxLines);
    EXPECT_TRUE(list.overflow);
    EXPECT_EQ(list.lines[kArticleListMaxLines].articleNumber, "200");
    EXPECT_EQ(list.sum, 2000);
}

}  // namespace
}  // namespace kv
