/*
 * Adds two behaviours to the series built on the table: accessories are tested again once a record
 * has been read, and a wardrobe with one of two long handles lists separate handle bars. For the
 * bars, the row's handle picks a bar type, a search in the row's own series turns it into a table
 * index, and the door code gives the quantity. An index of 0 stands for no bar throughout.
 */
#include "elements/tesk3/tesk3_series.h"

#include "catalogue/file/data_mem.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "elements/core/article_list.h"

namespace kv {

namespace {

inline constexpr std::uint8_t kGriffLangAlu = 26;
inline constexpr std::uint8_t kGriffLangChrom = 27;
inline constexpr std::uint8_t kGriffleisteAlu = 58;
inline constexpr std::uint8_t kGriffleisteChrom = 59;

// Bars per wardrobe by door-count code; every other code takes one.
std::int32_t GriffleistenAnzahl(std::uint8_t tuerenAnzahl) {
    switch (tuerenAnzahl) {
        case 19:
            return 2;
        case 20:
            return 4;
        case 21:
            return 5;
        case 22:
            return 6;
        default:
            return 1;
    }
}

}  // namespace

bool TTesk3SerienElement::load(TFile& f) {
    // A failed read returns here, so ValidateZubehoer does not run on a half-read element.
    if (!TTesk3Element::load(f)) return false;
    ValidateZubehoer();
    return true;
}

TZenta2Griffleiste Zenta2Griffleiste(const TTesk3DataEntry& row) {
    std::uint8_t art = 0;
    if (row.Griff() == kGriffLangAlu) art = kGriffleisteAlu;
    if (row.Griff() == kGriffLangChrom) art = kGriffleisteChrom;
    // Handle 27 with door code 20, for example, gives type 59 and four bars; any other handle
    // keeps 0 and ends here.
    if (art == 0) return {};
    const std::int32_t index = FirstTesk3Artikel(row.Modellreihe(), art);
    if (index == 0) return {};
    return {index, GriffleistenAnzahl(row.TuerenAnzahl())};
}

void TZenta2Element::FillAdditionalArticleListHauptarticle(TArticleList& list, TArticleList_FlagSet flag,
                                                           bool haserror) {
    const TZenta2Griffleiste leiste = Zenta2Griffleiste(Row());
    if (leiste.index == 0) return;
    TZenta2Element bar(leiste.index, 0, TElement{});
    bar.FillArticleList(list, flag, haserror, leiste.anzahl);
}

}  // namespace kv
