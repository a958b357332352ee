// cattool: what its commands share: loading the named catalogue file and the stand-in element of a row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/modellreihe.h"
#include "elements/general/data_element.h"
#include "storage/element_ref.h"

namespace kv::cattool {

// The exit status of every command: done, failed, or called wrongly (the usage is shown).
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// A catalogue file or its source must be a regular file within a catalogue file's bound; on false the
// message says why.
bool InputFileFits(const std::string& name);
// Points the planner's loader at the file and loads it; on false the loader has logged why.
bool LoadCatalogue(const std::string& file);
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

// The element of a catalogue row as chain element (1, 1, 1) of slot 1, so that its reference resolves; the
// chain is emptied again when the object goes.
class PlacedElement {
public:
    PlacedElement(TModellReihe series, std::int32_t index);
    ~PlacedElement();
    PlacedElement(const PlacedElement&) = delete;
    PlacedElement& operator=(const PlacedElement&) = delete;

    static constexpr TElement kRef{1, 1, 1, 0, 0};
};

// Loads the catalogue file, finds the row of the series with both numbers and places its element; null
// (the message out, `status` the exit status) when any step fails. `index` is the row's.
std::unique_ptr<PlacedElement> PlaceRowElement(const std::string& file, const std::string& seriesText,
                                               const std::string& model, const std::string& article,
                                               int& status, std::int32_t& index);

}  // namespace kv::cattool
