// Catalogue texts in six languages: the generated tables and the accessory names and descriptions.
#include "catalogue/catalogue_text.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_tables.h"
#include "catalogue_texts.h"
#include "storage/options.h"
#include "support/catalogue_fixture.h"

namespace kv {
namespace {

class CatalogueTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Option.LANGUAGE = TLanguage::Deutsch;
        Option.METRICS = 2;
    }
    void TearDown() override { OptionsModuleDone(); }
    test::CatalogueScope catalogue;
};

TEST_F(CatalogueTextTest, TellingRowsStandAsGivenInEveryLanguage) {
    const char* row0[] = {"Sockelkürzung",        "Cut base",        "Plintinkorting", "Réduction du socle",
                          "Skraćivanje postolja", "Lábazatrövidítés"};
    const char* row11[] = {"Höhenkürzung Deckel korpusfarben",
                           "Cut height",
                           "Hoogte-inkorting",
                           "Réduction de hauteur",
                           "#####",
                           "#####"};
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        Option.LANGUAGE = static_cast<TLanguage>(lang);
        std::string text;
        ZubehoerNameText(0, text);
        EXPECT_EQ(text, row0[lang]);
        ZubehoerNameText(11, text);
        EXPECT_EQ(text, row11[lang]) << "a missing translation is shown as it stands";
    }
}

TEST_F(CatalogueTextTest, TablesKeepTheirConventions) {
    // Row 0 means no value set, unless the code 0 has a meaning of its own.
    EXPECT_TRUE(kBeschreibungen.IsEmptyRow(0));
    EXPECT_STREQ(kFronten.Text(0, TLanguage::Deutsch), "ohne Spiegel");
    EXPECT_STREQ(kSockelNamen.Text(0, TLanguage::Deutsch), "ohne Sockel");
    EXPECT_TRUE(kGriffNamen.IsCodeWithoutText(0));
    EXPECT_EQ(kFarbNamen.RowCount(), 65);
    EXPECT_EQ(kFrontNamen.RowCount(), 259);
    EXPECT_EQ(kElementArten.RowCount(), 142);
    EXPECT_EQ(kBeschreibungen.RowCount(), 304);
    EXPECT_EQ(CodeText(kFarbNamen, 65), "") << "a code beyond the table has no text";
    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(CodeText(kSonderZubehoerNamen, 12), "Cut width of Turning door cabinet 1 door");
}

TEST_F(CatalogueTextTest, PalvoDescriptions) {
    catalogue.Publish(
        // made-to-measure shelves; a width of its own replaces the given length
        "palvozub Zubehoername=5 Farbe=2\n"
        "palvozub Zubehoername=5 Breite=60\n"
        // panels: their front, or the colour when they have none
        "palvozub Zubehoername=28 Front=2\n"
        "palvozub Zubehoername=28 Farbe=2\n");
    struct Case {
        std::int32_t length, index;
        const char* text;
    };
    const Case cases[] = {
        {450, 1, "Breite 450 mm; Alpinweiß"},
        {0, 1, "Alpinweiß"},  // "; " only after a piece before it
        {450, 2, "Breite 600 mm"},
        {0, 3, "Kristallspiegel"},
        {0, 4, "ohne Spiegel; Alpinweiß"},
    };
    for (const auto& c : cases) {
        std::string text = "old";
        PalvoZubehoerBeschreibung(c.length, c.index, text);
        EXPECT_EQ(text, c.text) << c.index << " " << c.length;
    }
    EXPECT_EQ(PalvoZubehoerNameText(1), "Fachboden nach Maß");
}

TEST_F(CatalogueTextTest, MasterAndTesk3AccessoryDescriptions) {
    // A shelf shows its width, an accessory of kind 15 its length.
    const char* const shelf = "Zubehoername=9 BreiteN=80 Beschreibung=5";
    EXPECT_EQ(DataZubBeschreibung(test::CatalogueRow<TDataZubArrayEntry>(shelf), ", "),
              "Stärke 2,2cm, Breite: 80");
    EXPECT_EQ(DataZubBeschreibung(test::CatalogueRow<TDataZubArrayEntry>(
                                      shelf, {{"Zubehoername", 1}, {"Art", 15}, {"Laenge", 120}}),
                                  ", "),
              "Stärke 2,2cm (120 cm)");
    EXPECT_EQ(DataZubBeschreibung(test::CatalogueRow<TDataZubArrayEntry>("Zubehoername=9 BreiteN=100"), "; "),
              "Breite: 100");

    catalogue.Publish(
        "tesk3zub Zubehoername=9 BreiteN=45 Farbe=2\n"
        "tesk3zub Zubehoername=6 Art=0\n");  // kind 0 but a bed box: no mark
    // The prefix stands only after a description: without one the width begins the text.
    EXPECT_EQ(Tesk3ZubehoerBeschreibung(1, " "), "Breite: 45*");
    EXPECT_EQ(Tesk3ZubehoerBeschreibung(2, " "), "");
    EXPECT_EQ(Tesk3ZubehoerNameText(1), "Fachboden");
    EXPECT_EQ(Tesk3ZubehoerFarbeText(1), "Alpinweiß");
}

}  // namespace
}  // namespace kv
