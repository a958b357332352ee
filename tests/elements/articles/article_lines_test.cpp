// Tests of the shared pieces of the article lines: the labels, the size texts and the groups of equal
// accessories.
#include "elements/articles/article_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "elements/core/zub_basis.h"
#include "support/options_scope.h"

namespace kv {
namespace {

// Compares the label, size, colour and front texts with fixed strings and checks how accessories
// are grouped by row. The texts depend on the options in force, so each text test opens an
// OptionsScope for the language, and for sizes the unit, before it asks for a text. The grouping
// test needs no options: it fills a CZubBasis by hand and collects what ForEachZubGruppe passes to
// its callback.
TEST(ArticleLines, LabelsInGermanAndEnglish) {
    struct Case {
        ArtikelLabel label;
        std::string deutsch, english;
    };
    const Case cases[] = {
        {ArtikelLabel::Hoehe, "Höhe", "Height"},
        {ArtikelLabel::Breite, "Breite", "Width"},
        {ArtikelLabel::Tiefe, "Tiefe", "Depth"},
        {ArtikelLabel::Farbe, "Farbe", "Colour"},
        {ArtikelLabel::FarbeKorpus, "FarbeKorpus", "Colour Korpus"},
        {ArtikelLabel::Frontauflage, "Frontauflage", "Front"},
    };
    for (const Case& c : cases) {
        test::OptionsScope german(TLanguage::Deutsch);
        EXPECT_EQ(LabelText(c.label), c.deutsch);
        // Opened while the German scope is still alive, so the innermost scope has to decide the
        // language.
        test::OptionsScope english(TLanguage::English);
        EXPECT_EQ(LabelText(c.label), c.english);
    }
}

TEST(ArticleLines, SizeTextsInTheDisplayUnit) {
    test::OptionsScope millimetres(TLanguage::Deutsch, 2);
    EXPECT_EQ(HoeheBreiteTiefeText(850, 800, 420), "Höhe: 850 mm; Breite: 800 mm; Tiefe: 420 mm");
    test::OptionsScope centimetres(TLanguage::Deutsch, 1);
    EXPECT_EQ(MasseText(850, 800, 420, 500), "Höhe/Breite/Tiefe:85-80-42/50 cm");
    // The fourth size is written only when it differs from the depth: 500 beside 420 gives "/50"
    // above, 420 beside 420 gives nothing.
    EXPECT_EQ(MasseText(850, 800, 420, 420), "Höhe/Breite/Tiefe:85-80-42 cm");
}

TEST(ArticleLines, ColourTextIgnoresTheMarkerBit) {
    test::OptionsScope german;
    EXPECT_EQ(FarbText(2), "Alpinweiß");
    EXPECT_EQ(FarbText(2 | 0x80), "Alpinweiß");
    EXPECT_EQ(FrontText(2), "Glatt / alpinweiß");
    // 259 is 256 + 3, so a lookup that kept only the low byte would return the text of code 3
    // instead of an empty one.
    EXPECT_EQ(FrontText(259), "") << "a code beyond the table";
}

TEST(ArticleLines, EqualEntriesFormOneGroupInTheOrderOfTheirFirstEntry) {
    CZubBasis zub;
    // Row 7 occurs three times, row 3 twice and row 5 once. Row 3 comes before row 5 because its
    // first entry does, not because of its value.
    for (const std::int32_t row : {7, 0, 3, 7, 0, 7, 3, 5}) zub.AddZub(row, 1, TMRNix);
    std::vector<std::pair<std::int32_t, std::int32_t>> groups;
    ForEachZubGruppe(zub, [&](std::int32_t row, std::int32_t n) { groups.emplace_back(row, n); });
    EXPECT_EQ(groups, (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 3}, {3, 2}, {5, 1}}))
        << "entries without a row are left out";

    CZubBasis empty;
    ForEachZubGruppe(empty,
                     [&](std::int32_t, std::int32_t) { ADD_FAILURE() << "no group in an empty list"; });
}

}  // namespace
}  // namespace kv
