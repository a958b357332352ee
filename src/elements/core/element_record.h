// The element record's versions and its own table of sub-element classes. The record itself is the
// base class's save and load (elements/morvel_element.h).
#pragma once

#include <cstdint>
#include <string>

#include "elements/core/element_factory.h"

namespace kv {

class TFile;

// The version written, and the oldest read.
inline constexpr std::uint8_t kElementRecordVersion = 24;
inline constexpr std::uint8_t kElementRecordOldestVersion = 19;

// The class of a stored sub-element whose row is of `series`, by the record version that stored it (each
// version knew the series codes of its day). Differs from the chain factory's table: series 64 is a Mirek
// element only under a Mirek parent, else Zenta 5. Keine where the version has no class for the code.
TElementKlasse SubElementKlasse(std::uint8_t version, std::uint8_t series, bool mirekParent);

// The texts an element is found again by on load: the model and article number of its row (a family's
// display form of the number would not be found again) and, for the Tesk3 table, its Kennung; as the rows
// hold them (Windows-1252). An element without a table answers its own numbers.
struct TArticleKeys {
    std::string model, article, third;
};
TArticleKeys ElementArticleKeys(TMorvelElement& element);

// A custom width that an older family record kept as an Integer in cm, read into mm. False when the read
// fails or no 32-bit width in mm holds it (then `breiteMm` is unchanged).
bool LoadBreiteInCm(TFile& f, std::int32_t& breiteMm);

}  // namespace kv
