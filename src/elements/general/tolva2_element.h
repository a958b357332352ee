// The placed element of the Tolva2 family (series 6, and as the same class under other names the Brisal
// series 19 and 60 and the Hamor series 54): beds and bed frames, head panels, benches, chests, a make-up
// table, shelves, a mirror, leather-look pads, surcharges and a placeholder of free width, each a row of
// the Tolva2 table, with accessories of the accessory master table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/code_set.h"
#include "catalogue/catalogue_rows.h"
#include "elements/general/katalog_zeilen_element.h"

namespace kv {

// The article kind of a Tolva2 row (+110); it also chooses the Tolva2 mesh builder.
enum class TTolva2Art : std::uint8_t {
    Futonbett = 1,
    KomfortFutonbett = 2,
    Bettrahmen = 3,
    KomfortBettrahmen = 4,
    KomfortBett = 5,
    KomfortBett1SK = 6,
    KomfortBett2SK = 7,
    Kopfteil = 8,
    Bettbank = 9,
    Tuerenkommode = 10,
    Schubkastenkommode = 11,
    TuerenSchubkommode = 12,
    Kombikommode = 13,
    AufsatzFuerKommoden = 14,
    Schubkastenkonsole = 15,
    Nachttisch = 16,
    NachttischFuerKomforthoehe = 17,
    Schminktisch = 18,
    Wandbord = 19,
    Glasboden = 20,
    Haengespiegel = 21,
    AuflageLederoptikWeiss = 22,
    AuflageLederoptikSchwarz = 23,
    AuflageLederoptikBeige = 24,
    AuflageLederoptikSahara = 25,
    AufpreisUeberlaengeBett = 26,
    Platzhalter = 27,  // placeholder of free width: its width is custombreite
};

// The kinds on which a top unit stands centred (GetAufsatzPos).
inline constexpr CodeSet kTolva2AufsatzArten = {1, 2, {10, 17}};
// The series whose main line carries colour and sizes in the dimension text and the description in the
// extra text; the others show the front in the extra text.
inline constexpr CodeSet kTolva2EigeneSerien = {6, 19, 54, 60};
// Descriptions that the front text of the other series is followed by.
inline constexpr CodeSet kTolva2FrontBeschreibungen = {4, 5, 7, 8};

// The calculation factor of a main line by the row's series: the beds' factor for the kinds of the
// bed rule, the other factor for the rest. The rule without a series holds for every other series.
struct Tolva2FaktorRegel {
    std::uint8_t series;  // 0: any other series
    CodeSet betten;       // the kinds that take the beds' factor
    TCalcFactorIndex bettenFaktor;
    TCalcFactorIndex restFaktor;
};
inline constexpr Tolva2FaktorRegel kTolva2FaktorRegeln[] = {
    {19, {1, 2, 8}, CF_Brisal_Betten, CF_Brisal_Rest},
    {54, {CodeSpan{1, 8}}, CF_Hamor_Betten, CF_Hamor_Rest},
    {60, {1, 2, 8}, CF_Brisal5_Betten, CF_Brisal5_Rest},
    {0, {1, 2, 8, 16}, CF_Tolva2_Betten, CF_Tolva2_Rest},
};
// The factor of a main line of a row of that series and kind.
TCalcFactorIndex Tolva2FaktorIndex(std::uint8_t series, std::uint8_t art);

// The Tolva2 table for the shared element code.
struct Tolva2Zeile {
    using Row = TTolva2DataEntry;
    static const Row& At(std::int32_t i);
    static std::uint8_t Art(const Row& row) { return row.Artikelname(); }
    static constexpr std::uint8_t kPlatzhalter = static_cast<std::uint8_t>(TTolva2Art::Platzhalter);
    static std::uint8_t TuerenAnzahl(const Row& row) { return row.Code121(); }  // door-count code
    static const SixLanguageTable& ArtNamen();
    static const SixLanguageTable& TuerenAnzahlen();
    // The width step and the top-unit height are Smallints at +115 and +117.
    static std::int32_t Schrittweite(const Row& row) {
        return static_cast<std::int16_t>(row.AufsatzOffset());
    }
    static void SetSchrittweite(Row& row, std::int32_t value);
    static std::int32_t AufsatzHoehe(const Row& row) {
        return static_cast<std::int16_t>(row.AufsatzOffset2());
    }
    static constexpr const CodeSet& kAufsatzArten = kTolva2AufsatzArten;
    // BuildTolva2Mesh with the element's door opening and accessories, and the Tolva2 plan symbol.
    static void BuildMeshes(TMorvelElement& element, const Row& row);
};

class TTolva2Element : public TKatalogZeilenElement<Tolva2Zeile> {
public:
    // The element of Tolva2 row `arrayIndex` (1..18000; a row the table does not hold raises ERangeError)
    // with the row's series, an empty catalogue accessory list and its meshes built.
    TTolva2Element(std::int32_t arrayIndex, const TElement& ownPos);

    // A head panel passes half its width step (+115), the placeholder its own width, every other kind its
    // width step.
    T3DObject GetNextPosElement() override;
    // The kind, asked as an article of the family's series (6, 19, 54, 60); 0 for another series.
    std::int32_t Artikelname(TModellReihe m) override;
    std::string SBeschreibung() override;
    // "MINIATUREN\TOLVA2\" and the row's picture name.
    std::string SPictureFilename() override;

protected:
    // The row's series, the long text, the texts by series group, the factor by series and kind.
    void FillHauptzeile(TArticleListItem& line, TArticleList_FlagSet flag) override;
    // The long text, the flat-packed accessories' factor and the picture in the Tolva2 folder.
    void FillZubZeile(TArticleListItem& line, const TDataZubArrayEntry& zub) override;
};

// The Brisal (19, 60) and Hamor (54) elements: Tolva2 elements under their own names.
class TBrisalElement : public TTolva2Element {
public:
    using TTolva2Element::TTolva2Element;
};
class THamorElement : public TTolva2Element {
public:
    using TTolva2Element::TTolva2Element;
};

// The creators that the element factory calls for the Tolva2, Brisal and Hamor classes.
std::unique_ptr<TMorvelElement> CreateTolva2Element(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t userHoehe);
std::unique_ptr<TMorvelElement> CreateBrisalElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t userHoehe);
std::unique_ptr<TMorvelElement> CreateHamorElement(const TElement& at, std::int32_t katalogIndex,
                                                   std::int32_t userBreite, std::int32_t userHoehe);

}  // namespace kv
