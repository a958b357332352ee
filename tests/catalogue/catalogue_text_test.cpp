// Catalogue texts in six languages: the generated tables and the accessory names and descriptions.
#include "catalogue/catalogue_text.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_tables.h"
#include "catalogue_texts.h"
#include "storage/options.h"

namespace kv {
namespace {

class CatalogueTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Option.LANGUAGE = TLanguage::Deutsch;
        Option.METRICS = 2;
    }
    void TearDown() override {
        OptionsModuleDone();
        CatalogueTablesFree();
    }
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
    std::vector<TPalvoDataZubehoerEntry> rows(4);
    rows[0].SetZubehoername(5);  // made-to-measure shelf
    rows[0].SetFarbe(2);
    rows[1].SetZubehoername(5);
    rows[1].SetBreite(60);        // a width of its own replaces the given length
    rows[2].SetZubehoername(28);  // panel: its front, or the colour when it has none
    rows[2].SetFront(2);
    rows[3].SetZubehoername(28);
    rows[3].SetFarbe(2);
    PalvoZubehoerArray.Assign(rows);
    struct Case {
        std::int32_t length, index;
        const char* text;
    };
    const Case cases[] = {
        {450, 1, "Breite 450 mm; Alpinweiß"},
        {0, 1, "; Alpinweiß"},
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
    TDataZubArrayEntry zub;
    zub.SetZubehoername(9);  // a shelf: shows its width
    zub.SetBreiteN(80);
    zub.SetBeschreibung(5);
    EXPECT_EQ(DataZubBeschreibung(zub, ", "), "Stärke 2,2cm, Breite: 80");
    zub.SetZubehoername(1);
    zub.SetArt(15);
    zub.SetLaenge(120);
    EXPECT_EQ(DataZubBeschreibung(zub, ", "), "Stärke 2,2cm (120 cm)");

    std::vector<TTesk3Zubehoer> rows(2);
    rows[0].SetZubehoername(9);
    rows[0].SetBreiteN(45);
    rows[0].SetFarbe(2);
    rows[1].SetZubehoername(6);  // kind 0 but a bed box: no mark
    rows[1].SetArt(0);
    Tesk3ZubehoerArray.Assign(rows);
    EXPECT_EQ(Tesk3ZubehoerBeschreibung(1, " "), " Breite: 45*");
    EXPECT_EQ(Tesk3ZubehoerBeschreibung(2, " "), "");
    EXPECT_EQ(Tesk3ZubehoerNameText(1), "Fachboden");
    EXPECT_EQ(Tesk3ZubehoerFarbeText(1), "Alpinweiß");
}

}  // namespace
}  // namespace kv
