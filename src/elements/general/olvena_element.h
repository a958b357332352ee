// The placed element of the Olvena series (4): beds, chests, consoles, a stacking unit, shelf boards, a
// wall mirror and a placeholder of free width, each a row of the Olvena table, with accessories of the
// accessory master table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/code_set.h"
#include "catalogue/catalogue_rows.h"
#include "elements/general/katalog_zeilen_element.h"

namespace kv {

// The article kind of an Olvena row (+109); it also chooses the Olvena mesh builder.
enum class TOlvenaArt : std::uint8_t {
    Futonbett = 1,
    StandardKastenbett = 2,
    StandardKastenbettMitBettkaesten = 3,
    KomfortKastenbett = 4,
    KomfortKastenbettMitBettkaesten = 5,
    StandardStollenbett = 6,
    KomfortStollenbett = 7,
    AufsatzschrankFuerKommode = 8,
    Eckkonsole = 9,
    Kombikommode = 10,
    Nachttisch = 11,
    Schubkastenkommode = 12,
    Schubkastenkonsole = 13,
    Schuhkommode = 14,
    TuerenSchubkommode = 15,
    Tuerenkommode = 16,
    Tuerenkonsole = 17,
    Glasboden = 18,
    Regalboden = 19,
    Haengespiegel = 20,
    Platzhalter = 21,  // placeholder of free width: its width is custombreite
};

// The kinds on which a top unit stands (GetAufsatzPos), and the chests that take a stacking unit.
inline constexpr CodeSet kOlvenaAufsatzArten = {8, {10, 17}};
inline constexpr CodeSet kOlvenaAufsatzTraeger = {10, 12, 14, 15, 16};

// The Olvena table for the shared element code.
struct OlvenaZeile {
    using Row = TOlvenaDataEntry;
    static const Row& At(std::int32_t i);
    static std::uint8_t Art(const Row& row) { return row.Artikelname(); }
    static constexpr std::uint8_t kPlatzhalter = static_cast<std::uint8_t>(TOlvenaArt::Platzhalter);
    static std::uint8_t TuerenAnzahl(const Row& row) { return row.Code110(); }  // door-count code
    static const SixLanguageTable& ArtNamen();
    static const SixLanguageTable& TuerenAnzahlen();
    static std::int32_t Schrittweite(const Row& row) { return row.Offset119(); }
    static void SetSchrittweite(Row& row, std::int32_t value) { row.SetOffset119(value); }
    static std::int32_t AufsatzHoehe(const Row& row) { return row.Offset123(); }
    static constexpr const CodeSet& kAufsatzArten = kOlvenaAufsatzArten;
    // BuildOlvenaMesh with the element's door opening and accessories, and the Olvena plan symbol.
    static void BuildMeshes(TMorvelElement& element, const Row& row);
};

class TOlvenaElement : public TKatalogZeilenElement<OlvenaZeile> {
public:
    // The element of Olvena row `arrayIndex` (1..100; a row the table does not hold raises ERangeError),
    // with an empty catalogue accessory list and its meshes built.
    TOlvenaElement(std::int32_t arrayIndex, const TElement& ownPos);

    // The corner console turns the chain by -90 degrees at its side depth; the placeholder passes its own
    // width; every other kind its width step (+119).
    T3DObject GetNextPosElement() override;
    // The kind, asked as an Olvena article; 0 for another series.
    std::int32_t Artikelname(TModellReihe m) override;
    // The mattress size of a bed.
    std::string SBeschreibung() override;
    // Olvena articles have no picture.
    std::string SPictureFilename() override;
    // Whether the element is a chest that takes a stacking unit.
    bool CanHaveAufsatz();

protected:
    // Series 4, colour, mattress size and sizes, front, drawers and shelves, the Olvena factor.
    void FillHauptzeile(TArticleListItem& line, TArticleList_FlagSet flag) override;
    // The flat-packed accessories' factor.
    void FillZubZeile(TArticleListItem& line, const TDataZubArrayEntry& zub) override;
};

// The creator that the element factory calls for the Olvena class.
std::unique_ptr<TMorvelElement> CreateOlvenaElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t userHoehe);

}  // namespace kv
