// cattool: what its commands share: loading the named catalogue file and the stand-in element of a row.
#pragma once

#include <string>

#include "elements/general/data_element.h"

namespace kv::cattool {

// The exit status of every command: done, failed, or called wrongly (the usage is shown).
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Points the planner's loader at the file and loads it, after the checks every input passes (a regular
// file of a sane size); on false the message is out.
bool LoadCatalogueFile(const std::string& file);

// The whole number the text is when it lies in von..bis; -1 otherwise.
int WholeNumber(const std::string& text, int von, int bis);
// A series as the commands show it: its number and, where it has one, its name in brackets.
std::string SeriesText(int series);

// The catalogue-driven element of a general row whose series class has no creator yet: the answers every
// catalogue-driven element gives, with no picture folder.
class PlainDataElement : public TDataElement {
public:
    using TDataElement::TDataElement;
    std::string MiniaturenPfad() override { return {}; }
    std::string SPictureFilename() override { return MiniaturenPfad() + std::string(Row().Bildname()); }
};

}  // namespace kv::cattool
