// The Fennor sliding-door wardrobes (series 29 and 30): a carcass and two or three doors whose fronts are
// divided in one of 15 patterns in one or two colours. The element keeps the composition; the rules below
// offer only valid compositions and pick the door articles of every carcass of a chain.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/tfile.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/modellreihe.h"
#include "elements/core/fennor_schrank.h"
#include "elements/core/plan_record.h"
#include "elements/general/data_element.h"

namespace kv {

// Every field but the height to 0.
void FennorElementSchrankClear(TFennorElementSchrank& schrank);
// Version 5: series, width, height, the three colours, handle, pattern. Versions 1 to 4 lack some fields
// and take their defaults (series 29, height 229, handle 19); the pattern of version 1 is renumbered.
// Stops at the first failure, and then leaves `schrank` unchanged.
bool LoadFennorElementSchrank(TFile& f, TFennorElementSchrank& schrank);
bool SaveFennorElementSchrank(TFile& f, const TFennorElementSchrank& schrank);

// The classes of front colours the pattern rules go by.
enum class FennorFarbKlasse : std::uint8_t { D, M, H, G, S, O };
FennorFarbKlasse FennorKlasse(std::uint8_t farbe);

// The sub-kind (+72 of a door row) of the next door of a wardrobe of that width at or after `start`;
// 0 for none.
std::uint8_t FennorGriffZulaessig(std::int32_t breite, std::int32_t start);
// The front colour of a menu number of the special-wardrobe panel; 0 for another number.
std::uint8_t FennorOptionCode(std::int32_t menuNummer);
// The front code of a door that carries glass or mirror colour `farbe` as an insert at position 1, 2 or
// 4; 0 for another colour or position.
std::uint16_t FennorEinlageOption(std::uint8_t farbe, std::int32_t position);
// The carcass row of the selection (series, kind 68, carcass colour, height, handle, width); 0 for none.
std::int32_t FennorSchrankSuchen(const TFennorElementSchrank& schrank);
// The width of door 1..3 of a wardrobe of that nominal width, mm; 0 for none.
std::int32_t FennorTuerBreite(std::int32_t tuer, std::int32_t breite);
// Whether the pattern is valid for the selection's colours and width (series 29; as the selection stands).
bool FennorMusterGueltig(const TFennorElementSchrank& schrank, std::uint8_t muster);
// Advances `Muster` to the next valid pattern (true), or reaches the end without one (false). Series 29
// puts frosted glass second, and glass or mirror second for the patterns that need it, in `schrank`.
bool FennorOptionenPruefen(TFennorElementSchrank& schrank);
// The row of door 1..3 of the selection with its insert at position 0, 1, 2 or 4; 0 for none.
std::int32_t FennorTuerSuchen(const TFennorElementSchrank& schrank, std::int32_t tuer, std::int32_t position);
// Assigns the door rows of every carcass of chain `kette` of plan slot `koje` by its pattern; a door
// without an article keeps its row. Answers the chain's errors: none.
TKettenFehlerSet FennorOptionenAnpassen(std::int32_t koje, std::int32_t kette);

class TFennorElement : public TDataElement {
public:
    TFennorElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite);

    // Byte 1, the catalogue-driven element's record, the composition block.
    bool save(TFile& f) override;
    bool load(TFile& f) override;
    // A carcass or a door takes no brush colour.
    bool PinselFunktionVerfuegbar() override;
    std::string SPictureFilename() override;
    std::string MiniaturenPfad() override;
    // A door alone builds nothing; a carcass builds its door fronts with it.
    void BuildMeshes() override;
    // A door is picked through its carcass.
    bool Pointable() override;

    // The doors closed, by the carcass's door code.
    void SetGeschlosseneTuerenPosition();

    TFennorElementSchrank SchrankDaten;

protected:
    // A carcass lists the door places that hold a door article; the others build nothing.
    bool ListetSubElement(std::int32_t n) override;
};

std::unique_ptr<TMorvelElement> CreateFennorElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t userHoehe);

}  // namespace kv
