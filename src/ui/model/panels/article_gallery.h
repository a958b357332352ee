// The article gallery: up to 120 candidates that the series panels fill, each with its series, row,
// option block, three text lines and a preview mesh built when it is added; one page of 14 shown at a
// time, and a press on a place selecting its candidate.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "elements/core/fennor_schrank.h"
#include "mesh/core/mesh_data.h"

namespace kv {

inline constexpr std::int32_t kGalerieMaxEintraege = 120;
inline constexpr std::int32_t kGaleriePlaetze = 14;

struct TArticleAuswahlEntry {
    std::uint8_t series = 0;           // chooses the table of the index and the preview builder
    std::int32_t index = 0;            // 1-based row in that table
    TFennorElementSchrank optionen{};  // a Fennor candidate's cabinet options; else cleared
    // The preview, kept between fills at its used size (made once per place, then rebuilt in place).
    std::unique_ptr<TMeshData2> preview;
    std::string line1, line2, line3;
};

struct TArticleAuswahl {
    std::array<TArticleAuswahlEntry, kGalerieMaxEintraege> entries;  // entry k is entries[k - 1]
    std::int32_t Count = 0;                                          // entries 1..Count are valid
    std::int32_t SelectedArticle = 0;                                // row of the selection; 0 none
    std::int32_t SelectedEntry = 0;  // entry of the selection; only meaningful while SelectedArticle != 0

    // Entry k (1..120); a range error outside.
    TArticleAuswahlEntry& Entry(std::int32_t k);
    const TArticleAuswahlEntry& Entry(std::int32_t k) const;
};

// The one gallery of the main window.
extern TArticleAuswahl ArticleAuswahl;

// Count and selection 0; the stored entries stay and are overwritten by later additions.
void ArticleAuswahlClear(TArticleAuswahl& gallery);
// Adds a candidate with a cleared option block.
void ArticleAuswahlAdd(TArticleAuswahl& gallery, std::uint8_t series, std::int32_t index, std::string line1,
                       std::string line2, std::string line3);
// Count + 1 (at most 120: a 121st candidate overwrites entry 120), the entry filled and its preview built
// by the series' builder from the row of the series' table (a row not loaded is a range error).
void ArticleAuswahlAddEntry(TArticleAuswahl& gallery, std::uint8_t series, std::int32_t index,
                            const TFennorElementSchrank& optionen, std::string line1, std::string line2,
                            std::string line3);

// The three lines of place n (1..14) of a page (from 1): entry (page - 1) x 14 + n, empty beyond Count.
struct TGalerieZeilen {
    std::string line1, line2, line3;
};
TGalerieZeilen ArticleAuswahlPlatzZeilen(const TArticleAuswahl& gallery, std::int32_t page, std::int32_t n);
// Writes the 14 places of the page through UiHooks().SetArticleMemo.
void ArticleAuswahlShowPage(const TArticleAuswahl& gallery, std::int32_t page);

// A press at (x, y) of the 3D view (y from the top; the view viewHeight high) over the places of
// TArticleAuswahlRect: the selection becomes the filled place under the point, else none. Edges are
// outside.
void ArticleAuswahlHitTest(TArticleAuswahl& gallery, std::int32_t x, std::int32_t y, std::int32_t viewHeight);

// The table and builder a series' entries go by.
enum class TGalerieTabelle : std::uint8_t { Tesk3, Olvena, Palvo, Tolva2, Fennor, General };
TGalerieTabelle GalerieTabelleOf(std::uint8_t series);

}  // namespace kv
