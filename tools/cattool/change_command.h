// cattool change: the values the properties dialog offers for an element of one catalogue row.
#pragma once

#include <string>

namespace kv::cattool {

// "change FILE.mem SERIES MODELLNUMMER ARTIKELNUMMER MODE": lists, for an element of the row, every
// candidate value of the mode (1 colour .. 8 plinth) that the element change operation accepts in its
// check mode. Exit status 0, 1 on a failure, 2 on a bad argument.
int Change(const std::string& file, const std::string& seriesText, const std::string& model,
           const std::string& article, const std::string& modeText);

}  // namespace kv::cattool
