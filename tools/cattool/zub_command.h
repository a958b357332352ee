// cattool zub: the accessory window's rows for an element of one catalogue row.
#pragma once

#include <string>

namespace kv::cattool {

// "zub FILE.mem SERIES MODELLNUMMER ARTIKELNUMMER": the rows the accessory window offers for a new element
// of the row, in shown order: text, accessory index, the count the element starts with, the picture path
// and whether the picture is there (beside the catalogue, or in its TEXTUREN archive). Exit status 0, 1 on
// a failure, 2 on a bad argument.
int Zub(const std::string& file, const std::string& seriesText, const std::string& model,
        const std::string& article);

}  // namespace kv::cattool
