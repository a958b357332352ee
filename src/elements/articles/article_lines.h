// The pieces the article lines of the series families share: the size and colour labels, the texts built
// from them, and the merged lines of an accessory list whose entries are rows of the accessory master
// table (equal entries become one line with their number as quantity).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/text/six_language.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_text.h"
#include "elements/core/article_list.h"

namespace kv {

class CZubBasis;
struct TDataZubArrayEntry;

// The labels of the article-line texts.
enum class ArtikelLabel : std::uint8_t {
    Hoehe,         // H "Höhe"
    Breite,        // W "Breite"
    Tiefe,         // T "Tiefe"
    Farbe,         // F "Farbe"
    FarbeKorpus,   // FK "FarbeKorpus"
    Frontauflage,  // FA "Frontauflage"
    FarbeFront,    // FF "FarbeFront"
};

// A label in the current language.
std::string LabelText(ArtikelLabel label);

// The name of a colour code (bit 7, a marker of some rows, cleared) in the current language.
std::string FarbText(std::uint8_t farbe);
// The name of a front code in the current language; empty for a code outside the table.
std::string FrontText(std::uint16_t front);

// H ": " L(hoehe) "; " W ": " L(breite) "; " T ": " L(tiefe), lengths in mm in the display unit.
std::string HoeheBreiteTiefeText(std::int32_t hoehe, std::int32_t breite, std::int32_t tiefe);
// H "/" W "/" T ":" and the dimension text of the four lengths (FormatDimensions).
std::string MasseText(std::int32_t hoehe, std::int32_t breite, std::int32_t tiefe, std::int32_t tiefe2);

// Depth, width and height in cm (+100, +96, +98) and the colour code (+93) of a catalogue row.
template <typename Row>
void FillRowMasse(TArticleListItem& line, const Row& row) {
    line.depth = row.TiefeN();
    line.width = row.BreiteN();
    line.height = row.HoeheN();
    line.colourCode = row.Farbe();
}

// Visits the groups of equal entries of an accessory list: for each entry in list order whose row
// (zIndex, not 0) no earlier entry had, the row and the number of entries from it to the end with that
// row.
void ForEachZubGruppe(const CZubBasis& zub,
                      const std::function<void(std::int32_t row, std::int32_t anzahl)>& visit);

// The accessory line kind of the article list.
inline constexpr std::uint8_t kZubLineKind = 1;

// Adds a line (ArticleListAdd, so a full list fills the overflow line) for `anzahl` pieces of an accessory
// row of any accessory table and fills what every family takes from such a row: quantity, the two
// numbers, the series given, depth, width and height in cm, name (+53), colour code, the German name of
// its name code from `namen` as kind name, unit price, line kind 1 and the error flag. The caller sets
// the text, the calculation factor and what its family adds.
template <typename Row>
TArticleListItem& AddZubRowLine(TArticleList& list, const Row& row, TModellReihe series,
                                const SixLanguageTable& namen, std::int32_t anzahl, bool haserror) {
    TArticleListItem& line = ArticleListLine(list, ArticleListAdd(list));
    line.quantity = anzahl;
    line.modelNumber = CatRecordModellnummer(row);
    line.articleNumber = CatRecordArtikelnummer(row);
    line.series = series;
    FillRowMasse(line, row);
    line.name = Cp1252ToUtf8(row.Text());
    line.kindName = DeutschText(namen, row.Zubehoername());
    line.unitPrice = row.Preis();
    line.lineKind = kZubLineKind;
    line.error = haserror;
    return line;
}

// AddZubRowLine for accessory master row A: series A +108, the accessory names, and the name in the
// current language as text.
TArticleListItem& AddDataZubLine(TArticleList& list, const TDataZubArrayEntry& row, std::int32_t anzahl,
                                 bool haserror);
// The long text of an accessory line: the German description of A +111, "; " and the heights, widths
// and depths of the row (HoeheBreiteTiefeText).
std::string DataZubLangtext(const TDataZubArrayEntry& row);

}  // namespace kv
