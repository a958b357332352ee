// The gallery's text boxes: caption lines broken only where a word ends, the font shrunk until the rows
// fit, and the captions of every sample row made only of the pieces that are there.
#include "ui/model/panels/gallery_caption.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "support/catalogue_fixture.h"
#include "support/plan_file_fixture.h"
#include "support/text_pieces.h"
#include "ui/model/panels/quenta/quenta_rules.h"
#include "ui/model/panels/tesk3/tesk3_panel.h"
#include "ui/model/panels/tolva2/tolva2_gallery.h"

namespace kv {
namespace {

// Every character `pixel` / 2 pixels wide, counted in code points.
std::int32_t Breite(std::string_view text, std::int32_t pixel) {
    std::int32_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n * (pixel / 2);
}

TEST(GalleryCaption, RowsBreakOnlyWhereAWordEnds) {
    struct Case {
        const char* zeile;
        std::int32_t zeichen;  // the box's width in characters at 10 pixels
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {"Abschlusselement", 10, {"Abschlusselement"}},  // a long word stands alone, whole
        {"2-türig;Startelement", 12, {"2-türig;", "Startelement"}},
        {"2-türig;Startelement", 30, {"2-türig;Startelement"}},
        {"Bettenbreite 180, mit Kranzbeleuchtung", 20, {"Bettenbreite 180,", "mit Kranzbeleuchtung"}},
        {"1-türig links; Startelement", 15, {"1-türig links;", "Startelement"}},
        {"180x210x72 cm", 10, {"180x210x72", "cm"}},
        {"a  b", 10, {"a b"}},
        {"", 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GalerieZeilenUmbruch(c.zeile, c.zeichen * 5, 10, Breite), c.rows) << c.zeile;
}

TEST(GalleryCaption, TheFontShrinksUntilEveryWordAndEveryRowFits) {
    const auto zeilenHoehe = [](std::int32_t pixel) { return pixel + 2; };
    // Three short lines fit at the box's own size.
    TGalerieSatz satz = GalerieMemoSatz({"100x60x236 cm", "2-türig", ""}, 110, 48, Breite, zeilenHoehe);
    EXPECT_EQ(satz.pixel, kGalerieSchriftGross);
    EXPECT_EQ(satz.zeilen, (std::vector<std::string>{"100x60x236 cm", "2-türig"}));
    // A word wider than the box at 10 pixels (25 x 5 = 125) shrinks the font until it fits (25 x 4).
    satz = GalerieMemoSatz({"Abschlusselementabschluss"}, 110, 48, Breite, zeilenHoehe);
    EXPECT_EQ(satz.pixel, 9);
    // Four rows of 12 pixels do not fit 40, nor of 11; at 8 pixels they take four rows of 10.
    satz =
        GalerieMemoSatz({"180x210x72 cm", "Bettenbreite 180, mit Kranzbeleuchtung", "weiß; 3 SK frontfarben"},
                        110, 40, Breite, zeilenHoehe);
    EXPECT_EQ(satz.pixel, 8);
    EXPECT_EQ(satz.zeilen.size(), 4u);
    // A box that found a size too large for its own layout asks again from below it.
    EXPECT_EQ(GalerieMemoSatz({"100x60x236 cm"}, 110, 48, Breite, zeilenHoehe, 9).pixel, 9);
    for (const std::string& row : satz.zeilen) EXPECT_LE(Breite(row, satz.pixel), 110) << row;
}

// A caption line joins only the pieces that are there.
void ExpectWhole(const std::string& line, const std::string& row) {
    EXPECT_EQ(test::EmptyPiece(line), std::nullopt) << row << ": \"" << line << '"';
}

TEST(GalleryCaption, EverySampleRowsCaptionIsMadeOfItsOwnTextsAndSizes) {
    test::CatalogueScope catalogue;
    catalogue.Load(test::SampleCatalogueLines());
    int rows = 0;
    const auto expect = [&rows](const std::array<std::string, 3>& lines, const std::string& row) {
        ++rows;
        for (const std::string& line : lines) ExpectWhole(line, row);
    };
    for (std::int32_t i = 1; i <= Tesk3DataArray.Count(); ++i) {
        const TTesk3DataEntry& r = Tesk3DataArray[i];
        const std::array<std::string, 3> lines = Tesk3GalleryTexts(r);
        expect(lines, std::string(r.Artikelnummer()));
        // Line 1 gives the row's own sizes: width x depth x height for the full-text series.
        if (r.Modellreihe() == TMRTESK5)
            EXPECT_EQ(lines[0], std::to_string(r.BreiteN()) + "x" + std::to_string(r.TiefeN()) + "x" +
                                    std::to_string(r.HoeheN()) + " cm")
                << r.Artikelnummer();
    }
    for (std::int32_t i = 1; i <= OlvenaDataArray.Count(); ++i)
        expect(OlvenaGalleryTexts(OlvenaDataArray[i]), std::string(OlvenaDataArray[i].Artikelnummer()));
    for (std::int32_t i = 1; i <= Tolva2DataArray.Count(); ++i)
        expect(Tolva2GalleryTexts(Tolva2DataArray[i]), std::string(Tolva2DataArray[i].Artikelnummer()));
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i) {
        const TDataElementArrayEntry& r = DataElementArray[i];
        expect(Tolva2LikeGalleryTexts(r), std::string(r.Artikelnummer()) + " (Tolva2 rule)");
        expect(QuentaGalleryTexts(r), std::string(r.Artikelnummer()) + " (Quenta rule)");
    }
    EXPECT_GT(rows, 300);
}

}  // namespace
}  // namespace kv
