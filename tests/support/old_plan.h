// Old plan files built byte by byte: plan-slot blocks of versions 1 to 8 with their flat element list,
// chain blocks of versions 17 to 23 and element records of older versions, so that no file of an older
// program is needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "support/file_bytes.h"

namespace kv::test {

// The element's own block as its class writes it, with its element record at `recordVersion` (19..24:
// one layout).
Bytes AlterElementBlock(TMorvelElement& element, std::uint8_t recordVersion);
// The chain's block as version `version` (17..23: one layout) stores it.
Bytes AlterKettenBlock(const TKette& kette, std::uint8_t version);

// One entry of the flat element list: its head and the element's own block (left out in slot version 2).
struct AltElement {
    std::int32_t nummer = 0;
    std::int32_t series = 0;
    std::string model, article, third;  // UTF-8
    Bytes block;
};
// One entry of the chain list: its number and, when above 0, its block.
struct AltKette {
    std::int32_t nummer = 0;
    Bytes block;
};
// A plan-slot block of version 1 to 8. Version 2 holds only the element list; versions 6 to 8 end with
// the two-flag block.
struct AltKoje {
    std::uint8_t version = 3;
    std::vector<AltElement> elemente;
    std::vector<AltKette> ketten;
    Bytes raum;  // the room block (empty: a room block of version 8 of the default room)
};
Bytes AltKojeBlock(const AltKoje& koje);
// A whole plan file under an older version text: body version 4, the slot list of `kojenVersion` with
// the slot blocks, then an empty commission, no discount, three unset camera views, and the memo and text
// objects of the plan now.
Bytes AltPlanDatei(const std::vector<Bytes>& kojen, std::uint8_t kojenVersion = 2);

}  // namespace kv::test
