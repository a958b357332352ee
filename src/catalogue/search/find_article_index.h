// Re-finding a stored article: the catalogue row that a series code and the identifying texts of a
// plan file name, with a weaker match or a default row standing in when the catalogue changed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/modellreihe.h"

namespace kv {

// The catalogue table that holds the articles of a series.
enum class TArticleTable : std::uint8_t {
    None,     // 0, 78 and codes above 78
    Tesk3,    // Tesk3DataArray: the Tesk3 family and the series kept with it
    Olvena,   // OlvenaDataArray: series 4
    Tolva2,   // Tolva2DataArray: series 6, 19, 54, 60
    General,  // DataElementArray: every other series
};
TArticleTable ArticleTableOfSeries(TModellReihe series);

// How FindArticleIndex found its row.
inline constexpr std::uint8_t kArticleFoundExact = 0;    // every key matched
inline constexpr std::uint8_t kArticleFoundNear = 1;     // model and article number, or article number only
inline constexpr std::uint8_t kArticleFoundDefault = 2;  // nothing matched: a default row of the table
inline constexpr std::uint8_t kArticleFoundNone = 3;     // no table for the series, or the table is empty

struct TFoundArticle {
    std::uint8_t status = kArticleFoundNone;  // kArticleFound...
    std::int32_t index = 0;                   // row of the series' table from 1; 0 with kArticleFoundNone
    TModellReihe series = TMRNix;             // series byte of that row (Olvena rows: 4); 0 with None
};

// The row of the series' table that the stored texts (Windows-1252 bytes, compared whole and
// case-sensitive) name. Rows are scanned from the last down:
// - exact: the row's series is the stored one (Olvena rows: no series test) and its model number and
//   article number equal the texts, and for the Tesk3 table its Kennung equals the third text. The
//   Mirek element stores series 64 for its rows of series 7, so a stored 64 also matches a series-7
//   row exactly when no row of series 64 does;
// - near: the lowest row with both numbers (series and third text aside; not for Olvena), else the
//   lowest row with the article number;
// - default: the last row of the table's default kind (Tesk3 types 1 and 42, Olvena kind 11, Tolva2
//   type 16, general type 29), else row 1.
// Series 0, 46, 78 and above, and an empty table, answer kArticleFoundNone.
TFoundArticle FindArticleIndex(TModellReihe series, std::string_view model, std::string_view article,
                               std::string_view third);

// Builds the index of the four tables by article number that FindArticleIndex then uses instead of a scan
// (same rows found, same ties). Run after each catalogue load; a table replaced since falls back to the
// scan until the next build. Rows edited in place after the build are not seen by it.
void FindArticleIndexAufbauen();
// The rows of the Tesk3 accessory table with that article number (Windows-1252), ascending, from the same
// index; none when the index does not stand for the table as it is (then the caller scans).
std::optional<std::span<const std::int32_t>> Tesk3ZubehoerZeilenMitArtikel(std::string_view artikelnummer);
// Drops the index (every search scans).
void FindArticleIndexVerwerfen();

}  // namespace kv
