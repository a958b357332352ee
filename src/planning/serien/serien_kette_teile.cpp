// What the series' chain logics share.
#include "planning/serien/serien_kette_teile.h"

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_bisect.h"
#include "elements/core/element_ref_ops.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/element_art.h"

namespace kv {

namespace {

// The first row whose (series, type) is not below the given pair.
template <typename Table>
std::int32_t ErsteAb(const Table& table, std::uint8_t reihe, int art, std::uint8_t (*reiheVon)(std::int32_t),
                     std::uint8_t (*artVon)(std::int32_t)) {
    // The type is compared only inside an equal series, so the condition turns true once and stays
    // true, provided the table is sorted by series and then by type; the bisect relies on that.
    return CatalogueLowerBound(table.Count(), [&](std::int32_t r) {
        const std::uint8_t s = reiheVon(r);
        return s > reihe || (s == reihe && artVon(r) >= art);
    });
}

// ErsteAb takes plain function pointers, so each of the two tables brings its own pair of readers.
std::uint8_t Tesk3Reihe(std::int32_t r) {
    return Tesk3DataArray[r].Modellreihe();
}
std::uint8_t Tesk3Art(std::int32_t r) {
    return Tesk3DataArray[r].Artikelname();
}
std::uint8_t DataReihe(std::int32_t r) {
    return DataElementArray[r].Modellreihe();
}
std::uint8_t DataArt(std::int32_t r) {
    return DataElementArray[r].Artikelname();
}

}  // namespace

TKette& LogikKette(std::int32_t koje, std::int32_t kette) {
    return Kojen.Koje[koje].Ketten[kette];
}

bool KetteEntfernenAn(TKette& kette, std::int32_t pos, TElement& weiter) {
    TElement ref;
    ElementSet(ref, kette.KojeNr, kette.KettenNr, pos, 0, 0);
    return KetteDeleteElementAdjust(kette, ref, weiter);
}

TMorvelElement* KettePlatzierenAn(TKette& kette, std::int32_t katalogIndex, std::int32_t pos,
                                  TElement& weiter) {
    TElement neu;
    KettePlaceNewElement(kette, katalogIndex, pos, 0, weiter, neu);
    return ElementIsEmpty(neu) ? nullptr : GetElementObjectOrNull(neu);
}

// Places 0 and ElementCount + 1 give -1, so a caller may ask for the neighbours of the first and
// last element without a check of its own.
std::int32_t ArtAn(TKette& kette, std::int32_t pos) {
    if (pos < 1 || pos > kette.ElementCount) return -1;
    return ElementArt(*kette.Elements[pos]);
}

// The end is the first row of a type above artBis. The sum is an int, so type 255 gives 256
// instead of wrapping to 0, and the end becomes the first row of a later series.
TabellenBereich Tesk3Bereich(std::uint8_t reihe, std::uint8_t artVon, std::uint8_t artBis) {
    return {ErsteAb(Tesk3DataArray, reihe, artVon, Tesk3Reihe, Tesk3Art),
            ErsteAb(Tesk3DataArray, reihe, artBis + 1, Tesk3Reihe, Tesk3Art)};
}

// When the series has no row of the type, both searches stop at the same row and the range is
// empty.
TabellenBereich DataBereich(std::uint8_t reihe, std::uint8_t art) {
    return {ErsteAb(DataElementArray, reihe, art, DataReihe, DataArt),
            ErsteAb(DataElementArray, reihe, art + 1, DataReihe, DataArt)};
}

}  // namespace kv
