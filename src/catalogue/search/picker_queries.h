// Catalogue queries of the series pickers: presence matrices and the existence, next-value, position
// and attribute searches over the Olvena, Tolva2 and general article tables.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "catalogue/catalogue_rows.h"

namespace kv {

// ---- Presence matrices ------------------------------------------------------------------------------

// [group 0..5][kind 0..21]: true when some Olvena row has that group and kind (132 bytes).
using TOlvenaKatMatrix = CheckedArray<CheckedArray<bool, 0, 21>, 0, 5>;
// [series 0..78][group 0..5][kind 0..27]: true when some Tolva2 row has that series, group and kind
// (13,272 bytes).
using TTolva2KatMatrix = CheckedArray<CheckedArray<CheckedArray<bool, 0, 27>, 0, 5>, 0, 78>;

// The matrices of the loaded catalogue; rebuilt after every catalogue load, read-only in between.
extern TOlvenaKatMatrix OlvenaKatMatrix;
extern TTolva2KatMatrix Tolva2KatMatrix;

// Clears the matrix, then sets [group][kind] for every loaded Olvena row. A row whose group or kind
// lies outside the matrix is skipped. With empty tables this is the reset.
void OlvenaKatMatrixInit(TOlvenaKatMatrix& matrix);
// Clears the matrix, then sets [series][group][kind] for every loaded Tolva2 row; rows outside the
// matrix are skipped.
void Tolva2KatMatrixInit(TTolva2KatMatrix& matrix);

// ---- Olvena articles (sorted by kind, first colour, second colour, front, plinth, depth, handle) ----

// True when some loaded row has exactly these values in the leading key fields.
bool FindOlvenaKey1(std::uint8_t kind);
bool FindOlvenaKey2(std::uint8_t kind, std::uint8_t colour1);
bool FindOlvenaKey3(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2);
bool FindOlvenaKey4(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2, std::uint16_t front);
bool FindOlvenaKey5(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2, std::uint16_t front,
                    std::uint8_t plinth);
bool FindOlvenaKey6(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2, std::uint16_t front,
                    std::uint8_t plinth, std::uint8_t depth);
bool FindOlvenaKey7(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2, std::uint16_t front,
                    std::uint8_t plinth, std::uint8_t depth, std::uint8_t handle);

// The (n + 1)-th smallest value (n from 0) of the next key field that exists after the prefix, as a
// choice list shows them in ascending order. Ranges: colours 0..64, front 0..258, plinth 0..2, depth
// 0..5, handle 0..81. When fewer values exist, the top of the range.
std::uint8_t NextOlvenaKeyValue2(std::uint8_t kind, std::int32_t n);
std::uint8_t NextOlvenaKeyValue3(std::uint8_t kind, std::uint8_t colour1, std::int32_t n);
std::uint16_t NextOlvenaKeyValue4(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                                  std::int32_t n);
std::uint8_t NextOlvenaKeyValue5(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                                 std::uint16_t front, std::int32_t n);
std::uint8_t NextOlvenaKeyValue6(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                                 std::uint16_t front, std::uint8_t plinth, std::int32_t n);
std::uint8_t NextOlvenaKeyValue7(std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                                 std::uint16_t front, std::uint8_t plinth, std::uint8_t depth,
                                 std::int32_t n);

// The first row whose seven key fields are not below the key record's; count + 1 when none is.
std::int32_t FindOlvenaArtikelPos(const TOlvenaDataEntry& key);

// The last loaded row equal to row in kind, front, both colours, width, height, depth code, plinth,
// handle and +110..+114, and in the description +115 as well for kinds 8..20; 0 when none.
std::int32_t OlvenaFindArtikelByAttributes(const TOlvenaDataEntry& row);

// ---- Tolva2 articles (sorted by series, kind, colours, front, plinth, depth, handle) ---------------

bool FindTolva2Key2(std::uint8_t series, std::uint8_t kind);
bool FindTolva2Key3(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1);
bool FindTolva2Key4(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2);
bool FindTolva2Key5(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                    std::uint16_t front);
bool FindTolva2Key6(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                    std::uint16_t front, std::uint8_t plinth);
bool FindTolva2Key7(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                    std::uint16_t front, std::uint8_t plinth, std::uint8_t depth);
bool FindTolva2Key8(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1, std::uint8_t colour2,
                    std::uint16_t front, std::uint8_t plinth, std::uint8_t depth, std::uint8_t handle);

// As the Olvena members; ranges: colours 0..64, front 0..258, plinth 0..10, depth 0..5, handle 0..81.
std::uint8_t NextTolva2KeyValue3(std::uint8_t series, std::uint8_t kind, std::int32_t n);
std::uint8_t NextTolva2KeyValue4(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                 std::int32_t n);
std::uint16_t NextTolva2KeyValue5(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                  std::uint8_t colour2, std::int32_t n);
std::uint8_t NextTolva2KeyValue6(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                 std::uint8_t colour2, std::uint16_t front, std::int32_t n);
std::uint8_t NextTolva2KeyValue7(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                 std::uint8_t colour2, std::uint16_t front, std::uint8_t plinth,
                                 std::int32_t n);
std::uint8_t NextTolva2KeyValue8(std::uint8_t series, std::uint8_t kind, std::uint8_t colour1,
                                 std::uint8_t colour2, std::uint16_t front, std::uint8_t plinth,
                                 std::uint8_t depth, std::int32_t n);

// The first row whose eight key fields are not below the key record's; count + 1 when none is.
std::int32_t FindTolva2ArtikelPos(const TTolva2DataEntry& key);

// The last loaded row equal to row in series, kind, front, both colours, width, height, depth code,
// plinth, handle, +121, +123, +124 and +111, and in the description +112 as well for kind 8 and
// kinds 10..17; 0 when none.
std::int32_t Tolva2FindArtikelByAttributes(const TTolva2DataEntry& row);

// ---- Positions in the general table -----------------------------------------------------------------
// Each gives the first row whose listed fields are not below the key record's (compared in the order
// named: S series +0, K type +71, C +75, D +76, F front +78, H height +100, O plinth +85, T depth
// +102, B width +98, P handle +87), count + 1 when every row is below it. Bytes and the front compare
// unsigned, the sizes signed. The gallery fillers walk forward from the result while rows match.
// The table is stored in a per-series order, and each query searches with exactly its own fields: it
// is only meaningful for the series whose rows are ordered by those fields as a prefix (SerieArt is
// for every series; SKCDF for all but the Palvo family and the Ambrix bodies; SKCDFOTP for the series
// chosen by plinth before sizes; SKF for the Ambrix bodies). Elsewhere the answer is a row inside the
// run of the series and type, not necessarily the first match.

std::int32_t ArtikelTabelleFindSKCDFOTP(const TDataElementArrayEntry& key);
std::int32_t ArtikelTabelleFindSKCDFHTP(const TDataElementArrayEntry& key);
std::int32_t ArtikelTabelleFindSKCDFHTB(const TDataElementArrayEntry& key);
std::int32_t ArtikelTabelleFindSKCDFHT(const TDataElementArrayEntry& key);
std::int32_t ArtikelTabelleFindSKCDF(const TDataElementArrayEntry& key);
// Height straight after the colours, then the plinth: no stored order has this prefix, so it is only
// meaningful for a series and type whose rows happen to be ordered so (one front, one width).
std::int32_t ArtikelTabelleFindSKCDHO(const TDataElementArrayEntry& key);
// Series, type, first colour, height: as SKCDHO, only where the rows are ordered by that prefix.
std::int32_t ArtikelTabelleFindSerieArtKey(const TDataElementArrayEntry& key);
std::int32_t ArtikelTabelleFindSKF(const TDataElementArrayEntry& key);
std::int32_t ArtikelTabelleFindSerieArt(const TDataElementArrayEntry& key);

}  // namespace kv
