// The list builder's steps over a filled article list: the Ambrix order, the quantity prefix, the chain
// errors and the cornice lamps.
#include "elements/articles/article_list_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "elements/core/elements_hooks.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"

namespace kv {
namespace {

// ---- Steps of the list builder --------------------------------------------------------------------

TEST(ArticleTypRang, RanksOfTheElementTypes) {
    struct Case {
        std::uint8_t type;
        std::int32_t rank;
    };
    // Types 8 and 10 share rank 2, and 116 to 118 share rank 3 with 126. 119, just past that run,
    // falls to rank 5 like the other types without a rank of their own. The message casts the type
    // to int because a std::uint8_t would be printed as a character.
    for (const Case& c :
         {Case{68, 1}, Case{8, 2}, Case{10, 2}, Case{116, 3}, Case{117, 3}, Case{118, 3}, Case{126, 3},
          Case{0, 4}, Case{9, 5}, Case{1, 5}, Case{67, 5}, Case{119, 5}, Case{255, 5}})
        EXPECT_EQ(ArticleTypRang(c.type), c.rank) << int(c.type);
}

// A list of one line per article, named by model and article number.
TArticleList ListOf(const std::vector<std::pair<std::string, std::string>>& articles) {
    TArticleList list;
    for (const auto& [model, article] : articles) {
        // ArticleListAdd returns the number of the new line and ArticleListLine turns it into a
        // reference, so the two assignments below write into the list itself.
        TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
        line.modelNumber = model;
        line.articleNumber = article;
    }
    return list;
}

std::vector<std::string> ArticleNumbers(const TArticleList& list) {
    std::vector<std::string> numbers;
    // Lines are numbered from 1 up to and including count; entries past count are not part of the
    // list.
    for (int n = 1; n <= list.count; ++n) numbers.push_back(list.lines[n].articleNumber);
    return numbers;
}

// Gives each test a catalogue in which the type in Artikelname sets the rank. The digit after R in
// an article number is the rank expected of it: R1a has type 68 and rank 1, R2 type 8 and rank 2,
// R5 type 9 and rank 5.
class ArticleListSortAmbrixTest : public ::testing::Test {
protected:
    // Ranks by article number: R5 type 9, R1a and R1b carcasses, R2 a door, X20 a carcass of another
    // series, Z4 an accessory, T20 a Tesk3 row of an Ambrix series (not the general table), H3 a
    // handle of series 65, D2 a door of series 73.
    test::CatalogueScope catalogue{
        "general Modellnummer=A1 Artikelnummer=R5 Modellreihe=71 Artikelname=9\n"
        "general Modellnummer=A1 Artikelnummer=R1a Modellreihe=71 Artikelname=68\n"
        "general Modellnummer=A1 Artikelnummer=R2 Modellreihe=72 Artikelname=8\n"
        "general Modellnummer=A1 Artikelnummer=X20 Modellreihe=29 Artikelname=68\n"
        "general Modellnummer=A1 Artikelnummer=R1b Modellreihe=71 Artikelname=68\n"
        "general Modellnummer=A1 Artikelnummer=H3 Modellreihe=65 Artikelname=116\n"
        "general Modellnummer=A1 Artikelnummer=D2 Modellreihe=73 Artikelname=10\n"
        "general Modellnummer=A1 Artikelnummer=T20 Modellreihe=71 Artikelname=68\n"
        "tesk3 Modellnummer=A1 Artikelnummer=T20 Modellreihe=71\n"
        "zub Modellnummer=A1 Artikelnummer=Z4 Modellreihe=71\n"};
};

TEST_F(ArticleListSortAmbrixTest, RanksAscendingAndEqualRanksKeepTheirOrder) {
    // The input ranks are 5, 1, 2, then X20, then 1. X20 has the carcass type 68 but belongs to
    // series 29, so it must end behind R5 rather than beside R1a. R1a stays before R1b because it
    // came first.
    TArticleList list = ListOf({{"A1", "R5"}, {"A1", "R1a"}, {"A1", "R2"}, {"A1", "X20"}, {"A1", "R1b"}});
    ArticleListSortAmbrix(list, 1, 5, TMRAmbrixNeu);
    EXPECT_EQ(ArticleNumbers(list), (std::vector<std::string>{"R1a", "R1b", "R2", "R5", "X20"}));
}

TEST_F(ArticleListSortAmbrixTest, WhereTheArticleIsFoundDecidesItsRank) {
    // The carcass, door, handle and accessory come out in that order although they were added the
    // other way round. UNKNOWN, T20 and the last line share the lowest place and keep their input
    // order. The last line names model "a1" in lower case, which must not match the "A1" row of
    // R1b, or it would join R1a at the top.
    TArticleList list = ListOf({{"A1", "UNKNOWN"},
                                {"A1", "T20"},
                                {"A1", "Z4"},
                                {"A1", "H3"},
                                {"A1", "D2"},
                                {"A1", "R1a"},
                                {"a1", "R1b"}});
    ArticleListSortAmbrix(list, 1, list.count, TMRAmbrix);
    EXPECT_EQ(ArticleNumbers(list),
              (std::vector<std::string>{"R1a", "D2", "H3", "Z4", "UNKNOWN", "T20", "R1b"}));
}

TEST_F(ArticleListSortAmbrixTest, OnlyTheAmbrixSeriesSort) {
    // The two articles start in the wrong order, rank 5 before rank 1, so a sort that runs is
    // visible as a swap.
    const std::vector<std::pair<std::string, std::string>> articles = {{"A1", "R5"}, {"A1", "R1a"}};
    for (TModellReihe series : {TMRAmbrix, TMRAmbrixNeu, TMRAmbrixKK, TMRAmbrixBett}) {
        TArticleList list = ListOf(articles);
        ArticleListSortAmbrix(list, 1, 2, series);
        EXPECT_EQ(ArticleNumbers(list), (std::vector<std::string>{"R1a", "R5"})) << int(series);
    }
    // For these codes the call has to return without touching the list, even though both articles
    // have ranks that would swap them.
    for (int code : {0, 64, 66, 70, 74, 78}) {
        TArticleList list = ListOf(articles);
        ArticleListSortAmbrix(list, 1, 2, static_cast<TModellReihe>(code));
        EXPECT_EQ(ArticleNumbers(list), (std::vector<std::string>{"R5", "R1a"})) << code;
    }
}

TEST_F(ArticleListSortAmbrixTest, OnlyTheGivenLinesMove) {
    TArticleList list = ListOf({{"A1", "X20"}, {"A1", "R5"}, {"A1", "R2"}, {"A1", "R1a"}, {"A1", "R1b"}});
    ArticleListSortAmbrix(list, 2, 4, TMRAmbrix);
    EXPECT_EQ(ArticleNumbers(list), (std::vector<std::string>{"X20", "R1a", "R2", "R5", "R1b"}));

    ArticleListSortAmbrix(list, 4, 3, TMRAmbrix);  // a chain that added no lines
    EXPECT_EQ(ArticleNumbers(list), (std::vector<std::string>{"X20", "R1a", "R2", "R5", "R1b"}));
    // Line numbers start at 1 and the list has five lines, so 0 and 6 are the first numbers
    // outside it on either side.
    EXPECT_THROW(ArticleListSortAmbrix(list, 0, 2, TMRAmbrix), ERangeError);
    EXPECT_THROW(ArticleListSortAmbrix(list, 1, 6, TMRAmbrix), ERangeError);
}

TEST(ArticleListAnzahlPrefix, QuantitiesAboveOneLeadTheText) {
    struct Case {
        std::int32_t quantity;
        const char* text;
    };
    const Case cases[] = {
        {3, "3 x Schrank"}, {1, "Schrank"}, {0, "Schrank"}, {-2, "Schrank"}, {12, "12 x Schrank"}};
    TArticleList list;
    for (const Case& c : cases) {
        // Lines are added in the order of the cases, so line n belongs to cases[n - 1] in the
        // check below.
        TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
        line.quantity = c.quantity;
        line.text = "Schrank";
    }
    // Written straight into the array because ArticleListLine refuses numbers past the count. A
    // loop running one line too far would turn this text into "5 x Schrank".
    list.lines[list.count + 1].quantity = 5;  // a stale line past the count
    list.lines[list.count + 1].text = "Schrank";

    ArticleListAnzahlPrefix(list);
    for (int n = 1; n <= list.count; ++n) EXPECT_EQ(list.lines[n].text, cases[n - 1].text) << n;
    EXPECT_EQ(list.lines[list.count + 1].text, "Schrank");
}

TEST(ChainError, SizeAndCorniceErrors) {
    using F = TKettenFehler;
    struct Case {
        std::vector<F> fehler;
        bool raummasse;
        bool kranz;
    };
    // The size check answers to TKFRaummasse alone, the cornice check to TKFZentaKranz or
    // TKFLampenUeberschneidenSich. Other errors set neither, and the last case sets both, so one
    // result must not hide the other.
    const Case cases[] = {
        {{}, false, false},
        {{F::TKFRaummasse}, true, false},
        {{F::TKFZentaKranz}, false, true},
        {{F::TKFLampenUeberschneidenSich}, false, true},
        {{F::TKFRotMakiertesObject, F::TKFInstabil, F::TKFGriffLeistenfehlen}, false, false},
        {{F::TKFRaummasse, F::TKFLampenUeberschneidenSich}, true, true},
    };
    for (const Case& c : cases) {
        // A new set for each case, because Include only adds and errors of an earlier case would
        // stay in it.
        TKettenFehlerSet set;
        for (F f : c.fehler) set.Include(f);
        EXPECT_EQ(ChainErrorRaummasse(set), c.raummasse) << set.bits;
        EXPECT_EQ(ChainErrorKranz(set), c.kranz) << set.bits;
    }
}

// ---- The cornice lamp lines -----------------------------------------------------------------------

class ArticleListKranzLampenTest : public ::testing::Test {
protected:
    struct Call {
        int kette;  // chain of the current plan slot whose cornice was asked, 0 for another
        bool error;
        TArticleList_FlagSet flag;
    };

    // Replaces the lamp hook with a recorder, so the tests see which cornices are asked, with
    // which flags, and no real lamp lines are needed.
    void SetUp() override {
        ElementsHooks().KranzLampenFillArticleList = [this](const TKranzObject& kranz, TArticleList& list,
                                                            TArticleList_FlagSet flag, bool error) {
            // The hook gets a cornice but no chain number, so the chain is recovered by comparing
            // addresses. This works only while the caller passes the cornice stored in the plan; a
            // copy would be recorded as 0.
            int kette = 0;
            for (int k = 1; k <= 50; ++k)
                if (&kranz == &Kojen.Koje[Kojen.Aktuell].Ketten[k].Kranz) kette = k;
            calls.push_back({kette, error, flag});
            // One line per call lets a test read from the count that the caller's own list was
            // handed through.
            ArticleListAdd(list);
        };
    }
    // Kojen is global, so chains marked as used here would otherwise still be there for the next
    // test.
    void TearDown() override { Kojen = TKojen{}; }

    test::HooksScope hooks;
    std::vector<Call> calls;
};

TEST_F(ArticleListKranzLampenTest, EveryUsedChainOfTheCurrentSlotWithItsErrorFlag) {
    Kojen.Anzahl = 3;
    // Slots 1 and 3 also get used chains below; with slot 2 current, neither may be asked.
    Kojen.Aktuell = 2;
    const auto chain = [](int koje, int k, bool used, std::vector<TKettenFehler> fehler = {}) {
        TKette& kette = Kojen.Koje[koje].Ketten[k];
        kette.used = used;
        for (TKettenFehler f : fehler) kette.Fehler.Include(f);
    };
    chain(1, 1, true);  // another slot
    chain(3, 2, true);
    chain(2, 1, true, {TKettenFehler::TKFRaummasse});
    chain(2, 3, true, {TKettenFehler::TKFZentaKranz});
    chain(2, 4, false, {TKettenFehler::TKFRaummasse});  // unused: stale fields
    chain(2, 7, true, {TKettenFehler::TKFLampenUeberschneidenSich, TKettenFehler::TKFInstabil});
    chain(2, 9, true, {TKettenFehler::TKFInstabil, TKettenFehler::TKFNoSonder});
    // Chain 50 is the last one the recorder looks at, so a loop that stops one short would miss
    // it.
    chain(2, 50, true);

    TArticleList list;
    const TArticleList_FlagSet flag{ALF_Print, ALF_Descr};
    ArticleListKranzLampen(list, flag);

    // Must stop the test on a mismatch: the loop below indexes expected by call number, and a
    // sixth call would read past its five entries.
    ASSERT_EQ(calls.size(), 5u);
    // Chain 4 is absent although it carries an error, because it is unused. Chain 9 has errors but
    // gets false, since neither is a size or cornice error.
    const std::pair<int, bool> expected[] = {{1, true}, {3, true}, {7, true}, {9, false}, {50, false}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kette, expected[i].first) << i;
        EXPECT_EQ(calls[i].error, expected[i].second) << i;
        EXPECT_EQ(calls[i].flag, flag) << i;
    }
    EXPECT_EQ(list.count, 5);  // the lines go into the list given
}

TEST_F(ArticleListKranzLampenTest, AnEmptySlotAddsNothing) {
    Kojen.Aktuell = 3;
    // Gives another slot a used chain, so an empty result shows that the current slot was read and
    // not merely that the plan was empty.
    Kojen.Koje[1].Ketten[1].used = true;
    TArticleList list;
    ArticleListKranzLampen(list, {ALF_Screen});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(list.count, 0);
}

}  // namespace
}  // namespace kv
