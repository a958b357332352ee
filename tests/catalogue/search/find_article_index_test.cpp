// Re-finding stored articles: exact, near and default rows in the Tesk3, Olvena, Tolva2 and general
// tables, and the series and tables that answer nothing.
#include "catalogue/search/find_article_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/catalogue_fixture.h"

namespace kv {
namespace {

// Rows in the order given, so that the cases can name them by line (the search is a scan and does not
// rely on the stored order). Line numbers per table in the comments.
constexpr std::string_view kCatalogue = R"(
tesk3 Modellreihe=2 Artikelname=5 Modellnummer=T100 Artikelnummer=T100-WS Kennung=Kleiderschrank
tesk3 Modellreihe=1 Artikelname=42 Modellnummer=T900 Artikelnummer=T900-WS Kennung=Eckschrank
tesk3 Modellreihe=1 Artikelname=5 Modellnummer=T100 Artikelnummer=T100-WS Kennung=Kleiderschrank
tesk3 Modellreihe=1 Artikelname=5 Modellnummer=T101 Artikelnummer=T100-WS Kennung=Kleiderschrank
tesk3 Modellreihe=1 Artikelname=1 Modellnummer=T800 Artikelnummer=T800-WS Kennung=Schrank
tesk3 Modellreihe=7 Artikelname=4 Modellnummer=M100 Artikelnummer=M100-WS Kennung=Mirek
tesk3 Modellreihe=1 Artikelname=5 Modellnummer=T100 Artikelnummer=T100-WS Kennung=Anders
tesk3 Modellreihe=64 Artikelname=4 Modellnummer=Z600 Artikelnummer=Z600-WS Kennung=Zenta
tesk3 Modellreihe=7 Artikelname=4 Modellnummer=Z600 Artikelnummer=Z600-WS Kennung=Zenta
tesk3 Modellreihe=3 Artikelname=5 Modellnummer=T300 Artikelnummer=T300-WS Kennung="Schränkchen"
olvena Modellnummer=OL200 Artikelnummer=OL200-WS Artikelname=2
olvena Modellnummer=OL201 Artikelnummer=OL200-WS Artikelname=2
olvena Modellnummer=OL110 Artikelnummer=OL110-WS Artikelname=11
olvena Modellnummer=OL120 Artikelnummer=OL120-WS Artikelname=12
tolva2 Modellreihe=6 Artikelname=16 Modellnummer=TV160 Artikelnummer=TV160-WS
tolva2 Modellreihe=19 Artikelname=3 Modellnummer=BR100 Artikelnummer=BR100-WS
tolva2 Modellreihe=6 Artikelname=3 Modellnummer=TV100 Artikelnummer=TV100-WS
tolva2 Modellreihe=6 Artikelname=16 Modellnummer=TV161 Artikelnummer=TV161-WS
tolva2 Modellreihe=6 Artikelname=3 Modellnummer=BR100 Artikelnummer=BR100-WS
general Modellreihe=29 Artikelname=20 Modellnummer=F100 Artikelnummer=100-2T-SO
general Modellreihe=29 Artikelname=29 Modellnummer=F290 Artikelnummer=F290-SO
general Modellreihe=30 Artikelname=20 Modellnummer=F100 Artikelnummer=100-2T-SO
general Modellreihe=46 Artikelname=20 Modellnummer=W1 Artikelnummer=W1
general Modellreihe=30 Artikelname=29 Modellnummer=F291 Artikelnummer=F291-SO
general Modellreihe=31 Artikelname=20 Modellnummer=J100 Artikelnummer=J100-WS
)";

// No row of a default kind in any table.
constexpr std::string_view kNoDefaults = R"(
tesk3 Modellreihe=2 Artikelname=5 Modellnummer=T100 Artikelnummer=T100-WS
tesk3 Modellreihe=1 Artikelname=6 Modellnummer=T200 Artikelnummer=T200-WS
olvena Modellnummer=OL120 Artikelnummer=OL120-WS Artikelname=12
olvena Modellnummer=OL200 Artikelnummer=OL200-WS Artikelname=2
tolva2 Modellreihe=19 Artikelname=3 Modellnummer=BR100 Artikelnummer=BR100-WS
tolva2 Modellreihe=6 Artikelname=3 Modellnummer=TV100 Artikelnummer=TV100-WS
general Modellreihe=30 Artikelname=20 Modellnummer=F100 Artikelnummer=100-2T-SO
general Modellreihe=29 Artikelname=20 Modellnummer=F200 Artikelnummer=200-2T-SO
)";

// One lookup and its expected answer. The text views point at constants or literals, which outlive
// the table of cases.
struct Case {
    const char* name;
    // The catalogue to load. The search depends on the whole content, since near and default
    // answers come from other rows than the one asked for.
    std::string_view lines;
    // The series stored with the article. It selects the table that is searched and, except for
    // Olvena, takes part in the exact match.
    std::uint8_t series;
    std::string_view model, article, third;
    std::uint8_t status;
    std::int32_t index;
    // The series of the row found, which differs from the one asked for when a near or default row
    // belongs to another series.
    std::uint8_t foundSeries;
};

constexpr std::uint8_t kExact = kArticleFoundExact, kNear = kArticleFoundNear,
                       kDefault = kArticleFoundDefault;

// Answers come in steps: an exact row, a row with both numbers, a row with the article number
// alone, a row of a default type, and at last row 1. Near steps take the lowest row, the default
// step the highest. T101 with T100-WS and a foreign Kennung gives row 4, although row 1 has the
// same article number, because row 4 matches both numbers. T555 matches nothing; rows 2 and 5 have
// types 42 and 1, so row 5 is the answer.
const Case kCases[] = {
    // Tesk3 table: series, both numbers and the Kennung.
    {"tesk3 exact, scanned past a row of other Kennung", kCatalogue, 1, "T100", "T100-WS", "Kleiderschrank",
     kExact, 3, 1},
    {"tesk3 exact in another series of the same texts", kCatalogue, 2, "T100", "T100-WS", "Kleiderschrank",
     kExact, 1, 2},
    {"tesk3 exact by the Kennung", kCatalogue, 1, "T100", "T100-WS", "Anders", kExact, 7, 1},
    {"tesk3 exact with a Windows-1252 Kennung", kCatalogue, 3, "T300", "T300-WS", "Schr\xE4nkchen", kExact,
     10, 3},
    {"tesk3 UTF-8 is not the stored Kennung", kCatalogue, 3, "T300", "T300-WS", "Schr\xC3\xA4nkchen", kNear,
     10, 3},
    {"tesk3 series gone: lowest row of both numbers", kCatalogue, 3, "T100", "T100-WS", "Kleiderschrank",
     kNear, 1, 2},
    {"tesk3 Kennung gone: lowest row of both numbers", kCatalogue, 1, "T100", "T100-WS", "Fremd", kNear, 1,
     2},
    {"tesk3 model changed: both numbers before the article alone", kCatalogue, 1, "T101", "T100-WS", "Fremd",
     kNear, 4, 1},
    {"tesk3 model gone: lowest row of the article number", kCatalogue, 1, "T999", "T100-WS", "Kleiderschrank",
     kNear, 1, 2},
    {"tesk3 texts compare case-sensitive", kCatalogue, 1, "t100", "T100-WS", "Kleiderschrank", kNear, 1, 2},
    {"tesk3 nothing: last row of type 1 or 42", kCatalogue, 1, "T555", "T555-WS", "", kDefault, 5, 1},
    {"tesk3 nothing and no default kind: row 1", kNoDefaults, 1, "T555", "T555-WS", "", kDefault, 1, 2},
    // A Mirek element stores series 64 for its rows of series 7.
    {"mirek stored as 64 finds its series-7 row exactly", kCatalogue, 64, "M100", "M100-WS", "Mirek", kExact,
     6, 7},
    {"a series-64 row is preferred to a series-7 row", kCatalogue, 64, "Z600", "Z600-WS", "Zenta", kExact, 8,
     64},
    {"series 7 finds its own row", kCatalogue, 7, "Z600", "Z600-WS", "Zenta", kExact, 9, 7},
    {"only 64 stands for 7", kCatalogue, 13, "M100", "M100-WS", "Mirek", kNear, 6, 7},
    // Olvena table: no series test, no third text, answers series 4.
    {"olvena exact", kCatalogue, 4, "OL201", "OL200-WS", "", kExact, 2, 4},
    {"olvena ignores the third text", kCatalogue, 4, "OL201", "OL200-WS", "Kennung", kExact, 2, 4},
    {"olvena model gone: lowest row of the article number", kCatalogue, 4, "OL202", "OL200-WS", "", kNear, 1,
     4},
    {"olvena nothing: last row of kind 11", kCatalogue, 4, "OLX", "OLX-WS", "", kDefault, 3, 4},
    {"olvena nothing and no default kind: row 1", kNoDefaults, 4, "OLX", "OLX-WS", "", kDefault, 1, 4},
    // Tolva2 table: series and both numbers; the third text takes no part.
    {"tolva2 exact despite a third text", kCatalogue, 6, "TV100", "TV100-WS", "Kennung", kExact, 3, 6},
    {"tolva2 exact in series 19", kCatalogue, 19, "BR100", "BR100-WS", "", kExact, 2, 19},
    {"tolva2 exact in series 6", kCatalogue, 6, "BR100", "BR100-WS", "", kExact, 5, 6},
    {"tolva2 series gone: lowest row of both numbers", kCatalogue, 60, "BR100", "BR100-WS", "", kNear, 2, 19},
    {"tolva2 nothing: last row of type 16", kCatalogue, 54, "XX", "XX", "", kDefault, 4, 6},
    {"tolva2 nothing and no default kind: row 1", kNoDefaults, 6, "XX", "XX", "", kDefault, 1, 19},
    // General table.
    {"general exact", kCatalogue, 30, "F100", "100-2T-SO", "", kExact, 3, 30},
    {"general exact despite a third text", kCatalogue, 29, "F100", "100-2T-SO", "x", kExact, 1, 29},
    {"general series gone: lowest row of both numbers", kCatalogue, 31, "F100", "100-2T-SO", "", kNear, 1,
     29},
    {"general model gone: row of the article number", kCatalogue, 31, "J101", "J100-WS", "", kNear, 6, 31},
    {"general nothing: last row of type 29", kCatalogue, 29, "F999", "F999", "", kDefault, 5, 30},
    {"general nothing and no default kind: row 1", kNoDefaults, 30, "F999", "F999", "", kDefault, 1, 30},
};

TEST(FindArticleIndex, FindsExactNearAndDefaultRowsInEveryTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case loads its own catalogue, and rows must stay in the given order because the
        // expected numbers are line positions.
        test::CatalogueScope catalogue(c.lines, test::RowOrder::AsGiven);
        // No index has been built for this catalogue, so this call takes the scan. The next test
        // repeats the cases with the index.
        const TFoundArticle found = FindArticleIndex(TModellReihe(c.series), c.model, c.article, c.third);
        EXPECT_EQ(found.status, c.status);
        EXPECT_EQ(found.index, c.index);
        // The series is checked apart from the index, since a near hit may carry another series
        // than the one asked for, such as 2 for a stored 3.
        EXPECT_EQ(found.series, TModellReihe(c.foundSeries));
    }
}

// The index built after a catalogue load finds the same rows with the same ties; a table replaced since
// is scanned again.
TEST(FindArticleIndex, TheIndexFindsWhatTheScanFinds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        test::CatalogueScope catalogue(c.lines, test::RowOrder::AsGiven);
        // Has to follow the loading, because the index describes the tables as they are at this
        // moment. Each round builds it anew for its own catalogue.
        FindArticleIndexAufbauen();
        const TFoundArticle found = FindArticleIndex(TModellReihe(c.series), c.model, c.article, c.third);
        EXPECT_EQ(found.status, c.status);
        EXPECT_EQ(found.index, c.index);
        EXPECT_EQ(found.series, TModellReihe(c.foundSeries));
    }
    test::CatalogueScope catalogue(kCatalogue, test::RowOrder::AsGiven);
    FindArticleIndexAufbauen();
    // Replaces the tables while the index of the former ones still exists.
    catalogue.Publish(kNoDefaults, test::RowOrder::AsGiven);
    // T200 is row 2 of the new Tesk3 table and does not occur in the old one. An answer from the
    // outdated index would be the default row 5.
    EXPECT_EQ(FindArticleIndex(TModellReihe(1), "T200", "T200-WS", "").index, 2);
    // The index is not tied to the catalogue scope, so it is discarded here and later tests start
    // with the scan again.
    FindArticleIndexVerwerfen();
}

// Thousands of rows whose numbers repeat far apart: the index finds the rows the scan finds, and the rows
// of one accessory number come in ascending order.
TEST(FindArticleIndex, ManyRepeatedNumbersFindWhatTheScanFinds) {
    std::string lines;
    // Article numbers repeat every 300 rows, so each occurs ten times. Because 300 is divisible by
    // 3, all rows of one article number share a series, while the model number changes from one to
    // the next. Asking for the other two series therefore gives near or default answers.
    for (int i = 0; i < 3000; ++i)
        lines += "general Modellreihe=" + std::to_string(29 + i % 3) +
                 " Artikelname=" + (i % 7 ? "20" : "29") + " Modellnummer=M" + std::to_string(i % 11) +
                 " Artikelnummer=A" + std::to_string(i % 300) + "\n";
    // Forty accessory rows take the numbers Z0 to Z3 in turn, so each number has ten rows, four
    // apart.
    for (int i = 0; i < 40; ++i)
        lines += "tesk3zub Modellnummer=Z Artikelnummer=Z" + std::to_string(i % 4) + "\n";
    test::CatalogueScope catalogue(lines, test::RowOrder::AsGiven);
    // A300 is one past the highest number generated, which brings in the default answer: the last
    // row of type 29.
    std::vector<std::string> articles{"A300", ""};
    for (int a = 0; a < 300; ++a) articles.push_back("A" + std::to_string(a));
    std::vector<TFoundArticle> scanned;
    // The scan results must be collected before the index is built, otherwise the index would be
    // compared with itself. Series 29, 30 and 31 ask for M7, M8 and M9. For A5, series 31 with M9
    // is exact at row 1506, and series 30 with M8 is near at row 306, whose series is 31. For A10,
    // no row has M7, so series 29 falls back to the article number alone and gets row 11.
    for (const std::string& article : articles)
        for (int series = 29; series <= 31; ++series)
            scanned.push_back(
                FindArticleIndex(TModellReihe(series), "M" + std::to_string(series % 11), article, ""));
    FindArticleIndexAufbauen();
    std::size_t n = 0;
    // Runs through articles and series in the same order as the collecting loop; n pairs each
    // answer with its scan result only as long as both loops agree.
    for (const std::string& article : articles)
        for (int series = 29; series <= 31; ++series, ++n) {
            SCOPED_TRACE(article + " " + std::to_string(series));
            const TFoundArticle found =
                FindArticleIndex(TModellReihe(series), "M" + std::to_string(series % 11), article, "");
            EXPECT_EQ(found.status, scanned[n].status);
            EXPECT_EQ(found.index, scanned[n].index);
            EXPECT_EQ(found.series, scanned[n].series);
        }
    const std::optional<std::span<const std::int32_t>> zeilen = Tesk3ZubehoerZeilenMitArtikel("Z2");
    // Stops the test if there is no value, since the next check reads through the optional.
    ASSERT_TRUE(zeilen.has_value());
    // Z2 belongs to i = 2, 6, 10 and so on, which are rows 3, 7, 11 up to 39 when counted from 1.
    EXPECT_EQ(std::vector<std::int32_t>(zeilen->begin(), zeilen->end()),
              (std::vector<std::int32_t>{3, 7, 11, 15, 19, 23, 27, 31, 35, 39}));
    // With the index built, an unknown number gives an empty list, not a missing value.
    EXPECT_TRUE(Tesk3ZubehoerZeilenMitArtikel("Z9")->empty());
    FindArticleIndexVerwerfen();
    // Without the index there is no value at all, so a caller can tell "not indexed" from "no such
    // row" and must check before reading.
    EXPECT_FALSE(Tesk3ZubehoerZeilenMitArtikel("Z2").has_value());
}

TEST(FindArticleIndex, SeriesWithoutTableAnswerNothingThoughRowsCarryThem) {
    // Adds a general row of series 78; kCatalogue already has one of series 46. Both series thus
    // occur in the data but still get no answer.
    test::CatalogueScope catalogue(std::string(kCatalogue) +
                                       "general Modellreihe=78 Artikelname=29 Modellnummer=W "
                                       "Artikelnummer=W\n",
                                   test::RowOrder::AsGiven);
    for (const std::uint8_t series : {0, 46, 78, 79, 255}) {
        SCOPED_TRACE(int(series));
        // General row 4 has W1 as both numbers, and rows of the default type 29 exist as well.
        // Neither a near nor a default answer may be given for these series.
        const TFoundArticle found = FindArticleIndex(TModellReihe(series), "W1", "W1", "");
        EXPECT_EQ(found.status, kArticleFoundNone);
        // Rows count from 1, so 0 cannot be mistaken for a row.
        EXPECT_EQ(found.index, 0);
        EXPECT_EQ(found.series, TMRNix);
    }
}

TEST(FindArticleIndex, AnEmptyTableAnswersNothing) {
    struct Empty {
        std::string_view lines;  // every table but the one searched holds rows
        std::uint8_t series;
    };
    // Each text leaves out just the table its series searches: Tesk3 for 1, Olvena for 4, Tolva2
    // for 19, general for 29.
    const Empty cases[] = {
        {"olvena Modellnummer=A Artikelnummer=A\ntolva2 Modellreihe=6 Modellnummer=A Artikelnummer=A\n"
         "general Modellreihe=29 Modellnummer=A Artikelnummer=A\n",
         1},
        {"tesk3 Modellreihe=1 Modellnummer=A Artikelnummer=A\ntolva2 Modellreihe=6 Modellnummer=A "
         "Artikelnummer=A\n"
         "general Modellreihe=29 Modellnummer=A Artikelnummer=A\n",
         4},
        {"tesk3 Modellreihe=1 Modellnummer=A Artikelnummer=A\nolvena Modellnummer=A Artikelnummer=A\n"
         "general Modellreihe=29 Modellnummer=A Artikelnummer=A\n",
         19},
        {"tesk3 Modellreihe=1 Modellnummer=A Artikelnummer=A\nolvena Modellnummer=A Artikelnummer=A\n"
         "tolva2 Modellreihe=6 Modellnummer=A Artikelnummer=A\n",
         29},
    };
    for (const Empty& c : cases) {
        SCOPED_TRACE(int(c.series));
        test::CatalogueScope catalogue(c.lines, test::RowOrder::AsGiven);
        // The other three tables hold a row with both numbers "A", so a search that moved on to
        // another table would find something. The last resort of row 1 must not apply either, as
        // an empty table has no such row.
        const TFoundArticle found = FindArticleIndex(TModellReihe(c.series), "A", "A", "");
        EXPECT_EQ(found.status, kArticleFoundNone);
        EXPECT_EQ(found.index, 0);
    }
}

}  // namespace
}  // namespace kv
