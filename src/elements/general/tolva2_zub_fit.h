// Which accessories of the shared accessory master table fit an article of the Tolva2 table.
#pragma once

#include <cstdint>

namespace kv {

// Whether accessory row b (1..13000) of the master table may be offered for, or attached to, article row
// a (1..18000) of the Tolva2 table: never across series; otherwise by the accessory's class byte (+109):
// 129 for kinds 10, 12 and 13; 130 when the article number starts with "709P" (a shorter number never
// matches); 131 and 132 for kind 8; 133 for kinds 2, 4 and 5 with the same model number text; 166..169
// for kind 9 with the same model number text; any other class never. A row outside its loaded table is
// an ERangeError.
bool ZubehoerPasstZuArtikel(std::int32_t artikel, std::int32_t zubehoer);

}  // namespace kv
