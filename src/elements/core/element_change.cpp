// The change operations of a placed element and of a Palvo accessory, driven by one table of fields
// and refused series per change.
#include "elements/core/element_change.h"

#include <array>
#include <utility>
#include <vector>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "catalogue/tesk3/tesk3_zubehoer_finder.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/morvel_element.h"

namespace kv {

namespace {

// ---- The rule of each change -------------------------------------------------------------------------

// How the Tesk3 article search runs for a change.
struct Tesk3Suche {
    bool andereSerien = false;     // a miss is searched again in the other series
    bool keinGriffTausch = false;  // handles 2 and 3 are never taken for each other
    CodeSet nurEigeneSerie{};      // series that search their own series whatever andereSerien says
};

struct AenderRegel {
    CodeSet serien;  // the refused series; with nurDiese the only series allowed
    bool nurDiese;
    std::array<TAenderFelder, kAenderTabellenCount> felder;  // Tesk3, Olvena, Tolva2, general
    Tesk3Suche tesk3;
};

constexpr TAenderFelder F(std::uint8_t offset, std::uint8_t width) {
    return {{offset, width}, {}};
}
constexpr TAenderFelder Farbfelder(std::uint8_t farbe, std::uint8_t aussen) {
    return {{farbe, 1}, {aussen, 1}};
}
constexpr TAenderFelder kNein{};

// Rows in the order of TAenderung: the series (refused, or with nurDiese the only ones changed), the
// field columns Tesk3, Olvena, Tolva2, general (offset, bytes), and the Tesk3 search.
// clang-format off
constexpr AenderRegel kRegeln[kAenderungCount] = {
    // colour
    {{}, false,
     {Farbfelder(93, 92), Farbfelder(93, 92), Farbfelder(93, 92), Farbfelder(76, 75)}, {true, false}},
    // front
    {{{31, 37}, 61, 67, {72, 76}}, false,
     {F(90, 2), F(90, 2), F(90, 2), F(78, 2)}, {true, false, {70}}},
    // handle
    {{}, false,
     {F(95, 1), F(95, 1), F(95, 1), F(87, 1)}, {true, true}},
    // height
    {{4, 5, 6, 16, 18, 19, {31, 37}, 54, 55, 57, 60, 61, 67, {72, 76}}, false,
     {F(117, 1), kNein, kNein, F(100, 2)}, {false, false}},
    // depth
    {{}, false,
     {F(118, 1), F(118, 1), F(114, 1), F(102, 2)}, {false, false}},
    // door kind
    {{{1, 3}, 7, {13, 15}, 20, {47, 53}, 59, 62, 64, 70}, true,
     {F(113, 1), kNein, kNein, kNein}, {true, false}},
    // mirror
    {{4, 6, 19, 54, 60}, false,
     {F(116, 1), kNein, kNein, F(82, 1)}, {true, false}},
    // plinth
    {{4, 6, 19, 54, 60, {31, 37}, 61, {72, 76}}, true,
     {kNein, F(116, 1), F(122, 1), F(85, 1)}, {false, false}},
    // width: the Tesk3 family, then Olvena, Palvo, Tolva2 and the bed series
    {{{1, 3}, 7, {13, 15}, 17, 20, {47, 53}, 58, 59, 62, 64, 70,
      4, 5, 6, 16, 18, 19, {31, 37}, {54, 57}, 60, 61, 67, {72, 76}}, false,
     {kNein, kNein, kNein, F(98, 2)}, {false, false}},
};
// clang-format on

const AenderRegel& Regel(TAenderung aenderung) {
    return kRegeln[static_cast<int>(aenderung)];
}

// The general series whose depth change leaves out the description for the bed types 72 and 73.
constexpr CodeSet kTiefeOhneBeschreibungSerien{{31, 37}, 61, 67, {72, 76}};
constexpr CodeSet kTiefeOhneBeschreibungTypen{72, 73};

// The plinth codes with which an Olvena or Tolva2 row stands 3 cm lower than with plinth 1.
constexpr CodeSet kOlvenaTieferSockel{2};
constexpr CodeSet kTolva2TieferSockel{{2, 5}, 7};
constexpr std::int16_t kSockelHoehenSprung = 3;  // cm

// The Palvo accessory fields a change keeps (offset, bytes).
constexpr TAenderFeld kPalvoZubFelder[] = {
    {109, 1}, {110, 1}, {111, 1}, {112, 4}, {116, 1}, {90, 2},
    {92, 1},  {93, 1},  {95, 1},  {96, 2},  {98, 2},  {100, 2},
};

// The element types of series 11 whose equal sub-elements change together.
constexpr CodeSet kAngleichTypen{{44, 46}};

// ---- The key record ------------------------------------------------------------------------------------

// Writes value into the field; false when it does not fit (then no row can match).
template <typename Row>
bool PutFeld(Row& key, TAenderFeld feld, std::int32_t value) {
    const std::int32_t max = feld.width == 1 ? 0xFF : 0x7FFF;
    if (value < 0 || value > max || feld.offset + feld.width > key.bytes.size()) return false;
    for (std::size_t i = 0; i < feld.width; ++i)
        key.bytes[feld.offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    return true;
}

template <typename Row>
bool PutFelder(Row& key, const TAenderFelder& felder, std::int32_t wert, std::int32_t aussen) {
    if (!PutFeld(key, felder.wert, wert)) return false;
    return felder.aussen.width == 0 || PutFeld(key, felder.aussen, aussen);
}

// The HoeheN of an Olvena or Tolva2 key whose plinth changes between 1 and a lower one.
template <typename Row>
void SockelHoeheAnpassen(Row& key, std::int32_t alt, std::int32_t neu, const CodeSet& tiefer) {
    if (alt == 1 && tiefer.Contains(neu))
        key.SetHoeheN(static_cast<std::int16_t>(key.HoeheN() - kSockelHoehenSprung));
    else if (tiefer.Contains(alt) && neu == 1)
        key.SetHoeheN(static_cast<std::int16_t>(key.HoeheN() + kSockelHoehenSprung));
}

// Whether two rows hold the same bytes in every one of the fields.
template <typename Row, typename Felder>
bool GleichIn(const Row& a, const Row& b, const Felder& felder) {
    for (const TAenderFeld& feld : felder) {
        if (feld.offset + feld.width > a.bytes.size()) return false;
        for (std::size_t i = feld.offset; i < feld.offset + feld.width; ++i)
            if (a.bytes[i] != b.bytes[i]) return false;
    }
    return true;
}

// Whether the found row carries the new value: the stored order of a few general series leaves out the
// depth, and their search would answer the element's own row for any depth.
template <typename Row>
bool TraegtWert(const Row& row, const Row& key, const TAenderFelder& felder) {
    return GleichIn(row, key, std::array{felder.wert, felder.aussen});
}

// The row a change finds, and the series it carries; index 0 when none.
struct Fund {
    std::int32_t index = 0;
    TModellReihe series = TMRNix;
};

Fund SucheTesk3(const TMorvelElement& el, TAenderung aenderung, const TAenderFelder& felder,
                std::int32_t wert, std::int32_t aussen) {
    TTesk3DataEntry key = Tesk3DataArray[el.indexID];
    if (!PutFelder(key, felder, wert, aussen)) return {};
    const Tesk3Suche& suche = Regel(aenderung).tesk3;
    const bool andere = suche.andereSerien && !suche.nurEigeneSerie.Contains(el.Modellreihe);
    const std::int32_t index = FindTesk3ArtikelIndex(key, andere, suche.keinGriffTausch);
    if (index == 0 || !TraegtWert(Tesk3DataArray[index], key, felder)) return {};
    return {index, static_cast<TModellReihe>(Tesk3DataArray[index].Modellreihe())};
}

Fund SucheOlvena(const TMorvelElement& el, TAenderung aenderung, const TAenderFelder& felder,
                 std::int32_t wert, std::int32_t aussen) {
    TOlvenaDataEntry key = OlvenaDataArray[el.indexID];
    if (!PutFelder(key, felder, wert, aussen)) return {};
    if (aenderung == TAenderung::Sockel)
        SockelHoeheAnpassen(key, OlvenaDataArray[el.indexID].Sockel(), wert, kOlvenaTieferSockel);
    const std::int32_t index = OlvenaFindArtikelByAttributes(key);
    if (index == 0 || !TraegtWert(OlvenaDataArray[index], key, felder)) return {};
    return {index, el.Modellreihe};
}

Fund SucheTolva2(const TMorvelElement& el, TAenderung aenderung, const TAenderFelder& felder,
                 std::int32_t wert, std::int32_t aussen) {
    TTolva2DataEntry key = Tolva2DataArray[el.indexID];
    if (!PutFelder(key, felder, wert, aussen)) return {};
    if (aenderung == TAenderung::Sockel)
        SockelHoeheAnpassen(key, Tolva2DataArray[el.indexID].Sockel(), wert, kTolva2TieferSockel);
    const std::int32_t index = Tolva2FindArtikelByAttributes(key);
    if (index == 0 || !TraegtWert(Tolva2DataArray[index], key, felder)) return {};
    return {index, static_cast<TModellReihe>(Tolva2DataArray[index].Modellreihe())};
}

Fund SucheAllgemein(const TMorvelElement& el, TAenderung aenderung, const TAenderFelder& felder,
                    std::int32_t wert, std::int32_t aussen) {
    TDataElementArrayEntry key = DataElementArray[el.indexID];
    if (!PutFelder(key, felder, wert, aussen)) return {};
    const bool ohne73 = aenderung == TAenderung::Tiefe &&
                        kTiefeOhneBeschreibungSerien.Contains(el.Modellreihe) &&
                        kTiefeOhneBeschreibungTypen.Contains(key.Artikelname());
    const std::int32_t index = ohne73 ? FindDataElementEntryNo73(key) : FindDataElementEntry(key);
    if (index == 0 || !TraegtWert(DataElementArray[index], key, felder)) return {};
    return {index, static_cast<TModellReihe>(DataElementArray[index].Modellreihe())};
}

// The row the change finds for the element, or none for a refused series.
Fund Suche(const TMorvelElement& el, TAenderung aenderung, std::int32_t wert, std::int32_t aussen) {
    const TArticleTable tabelle = ArticleTableOfSeries(el.Modellreihe);
    if (AenderungAbgelehnt(aenderung, el.Modellreihe)) return {};
    const TAenderFelder felder = AenderFelder(aenderung, tabelle);
    if (felder.wert.width == 0) return {};
    switch (tabelle) {
        case TArticleTable::Tesk3:
            return SucheTesk3(el, aenderung, felder, wert, aussen);
        case TArticleTable::Olvena:
            return SucheOlvena(el, aenderung, felder, wert, aussen);
        case TArticleTable::Tolva2:
            return SucheTolva2(el, aenderung, felder, wert, aussen);
        case TArticleTable::General:
            return SucheAllgemein(el, aenderung, felder, wert, aussen);
        case TArticleTable::None:
            break;
    }
    return {};
}

// The new rows of the Tesk3 accessories with a depth at the depth of the code: (entry, row) pairs.
// False when one of them has no row there.
bool Tesk3ZubehoerNeuFinden(const TMorvelElement& el, std::int32_t tiefeCode,
                            std::vector<std::pair<std::int32_t, std::int32_t>>& neu) {
    const CZubBasis& liste = *el.theZubehoer;
    for (std::int32_t i = 1; i <= liste.zubCount; ++i) {
        const CZubEntry& entry = liste.Entry(i);
        if (!kTesk3ZubSerien.Contains(entry.Modellreihe)) continue;
        TTesk3Zubehoer key = Tesk3ZubehoerArray[entry.zIndex];
        if (key.TiefeN() <= 0) continue;
        if (tiefeCode < 1 || tiefeCode > 9 || !Tesk3dataZubehoer2) return false;
        key.SetTiefeN(static_cast<std::int16_t>(Tesk3Tiefe(tiefeCode)));
        const std::int32_t index = Tesk3dataZubehoer2->FindEntryIndexforChange(key);
        if (index == 0) return false;
        neu.emplace_back(i, index);
    }
    return true;
}

// Mirror and handle leave the accessories as they are; every other change has them checked again.
constexpr bool ZubehoerPruefen(TAenderung aenderung) {
    return aenderung != TAenderung::Spiegel && aenderung != TAenderung::Griff;
}

// One search, and with apply the switch: row, series, accessory rows, revalidation, equal sub-elements.
bool ElementAendernAusfuehren(const TElement& element, TAenderung aenderung, std::int32_t wert,
                              std::int32_t aussen, bool apply) {
    TMorvelElement* el = GetElementObject(element);
    if (el == nullptr) return false;
    const Fund fund = Suche(*el, aenderung, wert, aussen);
    if (fund.index == 0) return false;
    std::vector<std::pair<std::int32_t, std::int32_t>> zubNeu;
    if (aenderung == TAenderung::Tiefe && ArticleTableOfSeries(el->Modellreihe) == TArticleTable::Tesk3 &&
        !Tesk3ZubehoerNeuFinden(*el, wert, zubNeu))
        return false;
    if (!apply) return true;
    const std::int32_t altIndex = el->indexID;
    el->indexID = fund.index;
    el->Modellreihe = fund.series;
    for (const auto& [entry, index] : zubNeu) el->theZubehoer->Entry(entry).zIndex = index;
    if (ZubehoerPruefen(aenderung)) ElementsHooks().ValidateElementZubehoer(element);
    SubElementIndexAngleichen(element, altIndex);
    return true;
}

// Checks, then applies only after a successful check.
bool ElementAendern(const TElement& element, TAenderung aenderung, std::int32_t wert, std::int32_t aussen,
                    bool apply) {
    if (!ElementAendernAusfuehren(element, aenderung, wert, aussen, false)) return false;
    return !apply || ElementAendernAusfuehren(element, aenderung, wert, aussen, true);
}

// The first Palvo accessory row equal to the key in the kept fields; 0 when none.
std::int32_t PalvoZubSuchen(const TPalvoDataZubehoerEntry& key) {
    for (std::int32_t row = 1; row <= PalvoZubehoerArray.Count(); ++row)
        if (GleichIn(PalvoZubehoerArray[row], key, kPalvoZubFelder)) return row;
    return 0;
}

bool ZubAendernAusfuehren(TModellReihe series, CZubEntry& entry, const TAenderFelder& felder,
                          std::int32_t wert, std::int32_t aussen, bool apply) {
    if (!kPalvoZubSerien.Contains(series)) return false;
    TPalvoDataZubehoerEntry key = PalvoZubehoerArray[entry.zIndex];
    if (!PutFelder(key, felder, wert, aussen)) return false;
    const std::int32_t index = PalvoZubSuchen(key);
    if (index == 0) return false;
    if (apply) entry.zIndex = index;
    return true;
}

constexpr TAenderFelder kPalvoZubFarbe = Farbfelder(93, 92);
constexpr TAenderFelder kPalvoZubSpiegel = F(116, 1);

}  // namespace

// ---- The rules ---------------------------------------------------------------------------------------

TAenderFelder AenderFelder(TAenderung aenderung, TArticleTable tabelle) {
    if (tabelle == TArticleTable::None) return {};
    return Regel(aenderung).felder[static_cast<std::size_t>(tabelle) - 1];
}

bool AenderungAbgelehnt(TAenderung aenderung, TModellReihe series) {
    if (ArticleTableOfSeries(series) == TArticleTable::None) return true;
    const AenderRegel& regel = Regel(aenderung);
    return regel.serien.Contains(series) != regel.nurDiese;
}

// ---- Element changes ---------------------------------------------------------------------------------

bool ElementFarbeAendernAusfuehren(const TElement& element, std::int32_t farbe, std::int32_t aussenfarbe,
                                   bool apply) {
    return ElementAendernAusfuehren(element, TAenderung::Farbe, farbe, aussenfarbe, apply);
}
bool ElementTiefeAendernAusfuehren(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendernAusfuehren(element, TAenderung::Tiefe, code, 0, apply);
}
bool ElementSockelAendernAusfuehren(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendernAusfuehren(element, TAenderung::Sockel, code, 0, apply);
}

bool ElementFarbeAendern(const TElement& element, std::int32_t farbe, std::int32_t aussenfarbe, bool apply) {
    return ElementAendern(element, TAenderung::Farbe, farbe, aussenfarbe, apply);
}
bool ElementFrontAendern(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendern(element, TAenderung::Front, code, 0, apply);
}
bool ElementGriffAendern(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendern(element, TAenderung::Griff, code, 0, apply);
}
bool ElementHoeheAendern(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendern(element, TAenderung::Hoehe, code, 0, apply);
}
bool ElementTiefeAendern(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendern(element, TAenderung::Tiefe, code, 0, apply);
}
bool ElementTuerenartAendern(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendern(element, TAenderung::Tuerenart, code, 0, apply);
}
bool ElementSpiegelAendern(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendern(element, TAenderung::Spiegel, code, 0, apply);
}
bool ElementSockelAendern(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendern(element, TAenderung::Sockel, code, 0, apply);
}
bool ElementBreiteAendern(const TElement& element, std::int32_t code, bool apply) {
    return ElementAendern(element, TAenderung::Breite, code, 0, apply);
}

void SubElementIndexAngleichen(const TElement& element, std::int32_t oldIndexID) {
    if (element.Sub == 0) return;
    const TMorvelElement* el = GetElementObject(element);
    if (el == nullptr || el->Modellreihe != TMRSelvanKorra) return;
    if (!kAngleichTypen.Contains(DataElementArray[el->indexID].Artikelname())) return;
    std::int32_t place = 0;
    TMorvelElement* parent = GetElementObject(ElementHolder(element, place));
    if (parent == nullptr) return;
    for (std::int32_t i = 1; i <= parent->SubElementCount; ++i) {
        TMorvelElement* sub = parent->SubElements[i].get();
        if (sub == nullptr || sub->indexID != oldIndexID) continue;
        sub->indexID = el->indexID;
        sub->BuildMeshes();
    }
}

// ---- Palvo accessory changes -------------------------------------------------------------------------

bool ZubFarbeAendernAusfuehren(TModellReihe series, CZubEntry& entry, std::int32_t farbe, bool apply,
                               std::int32_t aussenfarbe) {
    return ZubAendernAusfuehren(series, entry, kPalvoZubFarbe, farbe, aussenfarbe, apply);
}
bool ZubSpiegelAendernAusfuehren(TModellReihe series, CZubEntry& entry, std::int32_t code, bool apply) {
    return ZubAendernAusfuehren(series, entry, kPalvoZubSpiegel, code, 0, apply);
}

bool ZubFarbeAendern(TModellReihe series, CZubEntry& entry, std::int32_t farbe, bool apply,
                     std::int32_t aussenfarbe) {
    if (!ZubFarbeAendernAusfuehren(series, entry, farbe, false, aussenfarbe)) return false;
    return !apply || ZubFarbeAendernAusfuehren(series, entry, farbe, true, aussenfarbe);
}
bool ZubSpiegelAendern(TModellReihe series, CZubEntry& entry, std::int32_t code, bool apply) {
    if (!ZubSpiegelAendernAusfuehren(series, entry, code, false)) return false;
    return !apply || ZubSpiegelAendernAusfuehren(series, entry, code, true);
}

}  // namespace kv
