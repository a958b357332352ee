// The article lines of the catalogue-driven element: its main line with texts and factor by series and
// kind, its special-manufacture lines, its merged accessory lines with the shortenings a reduced carcass
// needs, and its sub-elements' lines.
#include "elements/general/data_element_lines.h"

#include <array>
#include <string>

#include "base/checked.h"
#include "base/text/text_join.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/services/catalogue_services.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/core/zub_basis.h"
#include "elements/general/data_element.h"
#include "storage/length_format.h"

namespace kv {

namespace {

// Spans the whole range of a code set, so a row that uses it matches whatever kind or accessory
// name reaches it. It serves as the closing row of a text group and as "no restriction on the
// name" in the accessory factors.
constexpr CodeSet kJede = {{0, CodeSet::kSize - 1}};

// ---- Texts of the main line ------------------------------------------------------------------------

struct TextGruppenZeile {
    // In these tables a nested pair of braces is a range with both ends included, while plain
    // numbers are single codes: {10, 12} inside the set takes in 11, but the kinds {115, 133}
    // further down are just those two.
    CodeSet series;
    DataTextGruppe gruppe;
};
// No series stands in two rows, so the order of the rows has no effect here. A series added to a
// second row would be found only in the first one.
constexpr TextGruppenZeile kTextGruppen[] = {
    {{{10, 12}, {21, 28}, {38, 45}, 56, 63, 68, 69, 77}, DataTextGruppe::Gruppe1},
    {{61}, DataTextGruppe::Pirrel},
    {{29, 30}, DataTextGruppe::Fennor},
    {{65, 71, 72}, DataTextGruppe::Ambrix},
    {{{31, 37}, 66, 67, {73, 76}}, DataTextGruppe::Gruppe5},
};

// In order: the first row of the group whose kinds hold the article's kind.
struct TextRegelZeile {
    DataTextGruppe gruppe;
    CodeSet arten;
    DataTextRegel regel;
};
// The kJede row has to stay last within its group, because a row placed behind it would never be
// reached. The gaps in the ranges matter too: in the Pirrel group kind 88 lies between {84, 87}
// and {89, 94} and so ends at PirrelSonst.
constexpr TextRegelZeile kTextRegeln[] = {
    {DataTextGruppe::Gruppe1, {114}, DataTextRegel::G1Korpus},
    {DataTextGruppe::Gruppe1, {115, 133}, DataTextRegel::G1Anbau},
    {DataTextGruppe::Gruppe1, {107}, DataTextRegel::G1Masshoehe},
    {DataTextGruppe::Gruppe1, {23}, DataTextRegel::G1Massbreite},
    {DataTextGruppe::Gruppe1, {113}, DataTextRegel::G1Blende},
    {DataTextGruppe::Gruppe1, kJede, DataTextRegel::G1Sonst},
    {DataTextGruppe::Pirrel, {{79, 82}, {84, 87}, {89, 94}}, DataTextRegel::PirrelFuss},
    {DataTextGruppe::Pirrel, {83}, DataTextRegel::PirrelBett},
    {DataTextGruppe::Pirrel, kJede, DataTextRegel::PirrelSonst},
    {DataTextGruppe::Fennor, {68}, DataTextRegel::FennorKorpus},
    {DataTextGruppe::Fennor, kJede, DataTextRegel::FennorSonst},
    {DataTextGruppe::Ambrix, {8, 10, 114}, DataTextRegel::AmbrixTuer},
    {DataTextGruppe::Ambrix, {68}, DataTextRegel::AmbrixKorpus},
    {DataTextGruppe::Ambrix, {116, 117, 124}, DataTextRegel::AmbrixGriff},
    {DataTextGruppe::Ambrix, {126}, DataTextRegel::AmbrixKnopf},
    {DataTextGruppe::Ambrix, {118}, DataTextRegel::AmbrixLeiste},
    {DataTextGruppe::Ambrix, kJede, DataTextRegel::AmbrixSonst},
    {DataTextGruppe::Gruppe5, {4, 5, 114}, DataTextRegel::G5Schrank},
    {DataTextGruppe::Gruppe5, {72, 73}, DataTextRegel::G5Bett},
    {DataTextGruppe::Gruppe5, {83, 125}, DataTextRegel::G5Bettzubehoer},
    {DataTextGruppe::Gruppe5, {84, 93}, DataTextRegel::G5Rahmen},
    {DataTextGruppe::Gruppe5, {85, 90, 91}, DataTextRegel::G5RahmenOhneText},
    {DataTextGruppe::Gruppe5, {140}, DataTextRegel::G5Ohne},
    {DataTextGruppe::Gruppe5, kJede, DataTextRegel::G5Sonst},
    {DataTextGruppe::Gruppe0, kJede, DataTextRegel::G0},
};

// ---- Factors of the main line ----------------------------------------------------------------------

// What a series' factor is chosen by.
enum class FaktorNach : std::uint8_t { Serie, Art, Sortfeld, Front };

// One bin of a factor rule. An article that falls into a bin is priced, even where the rule's
// fallback is not.
struct FaktorFach {
    // Read as group bytes, article kinds or front codes, depending on the `nach` of the rule that
    // holds the bin.
    CodeSet codes;
    TCalcFactorIndex index;
};

// Per series: the first bin whose codes hold the key gives the factor, else `sonst` (priced or not);
// afterwards a kind of `zubArten` takes CF_Zub and keeps what the price rule decided.
struct FaktorRegel {
    // A series belongs in one rule only, since the search ends at the first rule that names it.
    CodeSet series;
    FaktorNach nach;
    // Room for four bins, all of them used by series 63. Bins left out are empty sets and match no
    // key, so a rule may list fewer.
    std::array<FaktorFach, 4> faecher;
    TCalcFactorIndex sonst;
    // False keeps the fallback factor on the line but sets its unit price to 0 for an article that
    // no bin holds.
    bool sonstBepreist = true;
    CodeSet zubArten = {};
};

// The article kinds that take the bed factor in series 31, 32 and 35 to 37. Changing the set
// changes the pricing of all five series at once.
constexpr CodeSet kBetten = {72, 73, 83, 84, 86, 87, {89, 94}, 140};
// The same kinds without 73, for series 33 and 34. An article of kind 73 therefore takes the bed
// factor in series 32 but the Beimoebel factor in series 33.
constexpr CodeSet kTelvaBetten = {72, 83, 84, 86, 87, {89, 94}, 140};

// Some bins repeat the factor of their fallback and serve only to decide the price. In series 29,
// kind 68 and kind 50 both give CF_FennorSchraenke, but only kind 68 keeps its price. Series 63
// goes by front code: 243 lies in the range 242 to 244 and gives CF_Olvast_TypE, while a front in
// none of the bins gives CF_Olvast_TypA, still priced.
constexpr FaktorRegel kFaktorRegeln[] = {
    {{8, 9},
     FaktorNach::Sortfeld,
     {{{{{1, 3}, 14}, CF_Quenta_Schraenke}, {{8, 9}, CF_Quenta_Betten}, {{12}, CF_Quenta_Kommoden}}},
     CF_Quenta_Schraenke,
     false,
     {34}},
    {{21}, FaktorNach::Serie, {}, CF_VantroSchraenke},
    {{22}, FaktorNach::Serie, {}, CF_VantroBeimoebel},
    {{23}, FaktorNach::Serie, {}, CF_VantroBetten},
    {{24},
     FaktorNach::Art,
     {{{{4, 5, 33, 106}, CF_TuvikABetten},
       {{7, 13, 15, 114}, CF_TuvikABeimoebel},
       {{20, 21, 25, 28, 29, 34, 138, 139}, CF_TuvikASchraenke}}},
     CF_TuvikASchraenke,
     false},
    {{25}, FaktorNach::Serie, {}, CF_TuvikB},
    {{26}, FaktorNach::Serie, {}, CF_TuvikC},
    {{27}, FaktorNach::Serie, {}, CF_TuvikD},
    {{28}, FaktorNach::Serie, {}, CF_TuvikE},
    {{29, 30},
     FaktorNach::Art,
     {{{{4, 5, 7, 10, 13, 15, 17, 68, 106, 114, 133}, CF_FennorSchraenke}}},
     CF_FennorSchraenke,
     false},
    {{31}, FaktorNach::Art, {{{kBetten, CF_JastelPlusBetten}}}, CF_JastelPlusBeimoebel},
    {{32}, FaktorNach::Art, {{{kBetten, CF_TelvaBetten}}}, CF_TelvaBeimoebel},
    {{33}, FaktorNach::Art, {{{kTelvaBetten, CF_TelvaPlusBetten}}}, CF_TelvaPlusBeimoebel},
    {{34}, FaktorNach::Art, {{{kTelvaBetten, CF_TelvaNeuBetten}}}, CF_TelvaNeuBeimoebel},
    {{35}, FaktorNach::Art, {{{kBetten, CF_DonsaBaseBetten}}}, CF_DonsaBaseBeimoebel},
    {{36}, FaktorNach::Art, {{{kBetten, CF_DonsaPlusBetten}}}, CF_DonsaPlusBeimoebel},
    {{37}, FaktorNach::Art, {{{kBetten, CF_DonsaExtraBetten}}}, CF_DonsaExtraBeimoebel},
    {{38}, FaktorNach::Serie, {}, CF_SkarnoBase},
    {{39}, FaktorNach::Serie, {}, CF_SkarnoPlus},
    {{69}, FaktorNach::Serie, {}, CF_SkarnoExtra},
    {{{40, 45}}, FaktorNach::Sortfeld, {{{{9, 12}, CF_IvettaBeimoebel}}}, CF_IvettaSchraenke},
    {{56}, FaktorNach::Serie, {}, CF_Crella},
    {{61}, FaktorNach::Art, {{{{{71, 73}, {79, 85}, 90, 91, 140}, CF_PirrelBetten}}}, CF_PirrelBeimoebel},
    {{63},
     FaktorNach::Front,
     {{{{{237, 240}}, CF_Olvast_TypB},
       {{241}, CF_Olvast_TypD},
       {{{242, 244}}, CF_Olvast_TypE},
       {{{245, 247}}, CF_Olvast_TypF}}},
     CF_Olvast_TypA},
    {{65}, FaktorNach::Serie, {}, CF_Ambrix},
    {{71}, FaktorNach::Serie, {}, CF_AmbrixNeu},
    {{72}, FaktorNach::Serie, {}, CF_AmbrixKK},
    {{73}, FaktorNach::Art, {{{{72, {74, 81}, 83, 84, 86, 87, {89, 94}, 140}, CF_AmbrixBett}}}, CF_AmbrixNeu},
    {{66}, FaktorNach::Serie, {}, CF_Sarvel},
    {{67}, FaktorNach::Serie, {}, CF_SarvelBeds},
    {{68}, FaktorNach::Serie, {}, CF_Kolpin},
    {{74}, FaktorNach::Serie, {}, CF_Virlo},
    {{75}, FaktorNach::Serie, {}, CF_VirloDel},
    {{76}, FaktorNach::Serie, {}, CF_Barsko},
    {{77}, FaktorNach::Serie, {}, CF_Ulmora},
};
// Every other series: no price, and the first factor of the general series.
constexpr DataFaktor kOhneFaktor = {CF_VantroSchraenke, false};

// ---- Accessories -----------------------------------------------------------------------------------

struct ZubFaktorRegel {
    CodeSet series;
    CodeSet namen;
    TCalcFactorIndex index;
};
// Both the series and the name must match. In series 35 the name code 172 takes
// CF_DonsaBaseBetten, while any other accessory of that series matches no row and gets the default
// of DataZubFaktor.
constexpr ZubFaktorRegel kZubFaktorRegeln[] = {
    {{8, 9, 61, {74, 77}}, kJede, CF_ZubMontiert},
    {{35}, {172}, CF_DonsaBaseBetten},
    {{36}, {172}, CF_DonsaPlusBetten},
    {{37}, {172}, CF_DonsaExtraBetten},
    {{67}, {228}, CF_SarvelBeds},
};
// Decides the picture only. The factor for the same series and name code comes from
// kZubFaktorRegeln, so a series added here changes nothing in the pricing.
constexpr CodeSet kFunktionsschubkastenSerien = {{35, 37}};
constexpr std::uint8_t kFunktionsschubkasten = 172;
constexpr const char* kFunktionsschubkastenBild = "Funktionsschubkasten.bmp";

struct KuerzungsZeile {
    CodeSet namen;
    std::int32_t stuecke;
};
// The numbers are single codes, not ranges: 79, 82 and 141 stand for three shelves, while 80 and
// 81 have rows of their own with four and five.
constexpr KuerzungsZeile kKuerzungsStuecke[] = {
    {{9, 10, 47, 48}, 1}, {{78}, 2}, {{79, 82, 141}, 3}, {{80, 142}, 4}, {{81, 143}, 5},
};

// The request kinds that shorten the shelves, and the kind of option row that prices a shortening.
struct KuerzungsOption {
    // Compared with the kind of the option row that a request points to, whereas `optionsArt` is
    // the kind searched for in the option table to find the row that is billed.
    std::uint8_t sonderArt;
    std::uint8_t optionsArt;
};
constexpr KuerzungsOption kKuerzungsOptionen[] = {
    {SonderArt::kTiefe, 3},
    {SonderArt::kWinkelausschnitt, 7},
};

// Written to the line's `lineKind`. It is a different numbering from the request kinds above, so
// the two must not be mixed.
constexpr std::uint8_t kKuerzungLineKind = 2;

// The shortening option a request calls for; 0 for none.
std::int32_t KuerzungsOptionOf(const TSonderAnfEntry& entry) {
    // The request holds only an index into the option table; its kind has to be read from the row
    // found there.
    const std::uint8_t art = SonderDataArray[entry.option].Art();
    for (const KuerzungsOption& k : kKuerzungsOptionen)
        if (k.sonderArt == art) return FindSonderEntryByKind(kMaxSonderOption, k.optionsArt);
    // Row 0 thus means "no shortening", and SonderKuerzungLines passes over such a request without
    // adding a line.
    return 0;
}

}  // namespace

// ---- Tables --------------------------------------------------------------------------------------------

DataTextGruppe DataTextGruppeOf(std::uint8_t series) {
    // A series that no row names falls to Gruppe0. Series 8 is such a case: it has a factor rule
    // of its own but takes the general texts.
    for (const TextGruppenZeile& z : kTextGruppen)
        if (z.series.Contains(series)) return z.gruppe;
    return DataTextGruppe::Gruppe0;
}

DataTextRegel DataTextRegelOf(std::uint8_t series, std::uint8_t art) {
    // The group is settled before the kind, because the same kind means different texts in
    // different groups. Kind 68 gives FennorKorpus in series 29, AmbrixKorpus in series 65 and
    // G1Sonst in series 10.
    const DataTextGruppe gruppe = DataTextGruppeOf(series);
    for (const TextRegelZeile& z : kTextRegeln)
        if (z.gruppe == gruppe && z.arten.Contains(art)) return z.regel;
    return DataTextRegel::G0;  // not reached: every group ends with a row for any kind
}

DataFaktor DataHauptFaktor(std::uint8_t series, std::uint8_t sortfeld, std::uint8_t art,
                           std::uint16_t front) {
    for (const FaktorRegel& regel : kFaktorRegeln) {
        if (!regel.series.Contains(series)) continue;
        // Rules chosen by series alone have no bins, so their key of -1 is only ever held against
        // empty sets and the fallback stands.
        const int key = regel.nach == FaktorNach::Art        ? art
                        : regel.nach == FaktorNach::Sortfeld ? sortfeld
                        : regel.nach == FaktorNach::Front    ? front
                                                             : -1;
        // Starts from the fallback, which a matching bin then replaces as a whole, factor and
        // price decision together.
        DataFaktor faktor{regel.sonst, regel.sonstBepreist};
        for (const FaktorFach& fach : regel.faecher) {
            if (fach.codes.Contains(key)) {
                faktor = {fach.index, true};
                break;
            }
        }
        // Runs after the bins and changes the factor alone. In series 8, kind 34 with group byte
        // 12 gives CF_Zub with its price kept; with group byte 5, which no bin holds, it gives
        // CF_Zub with a unit price of 0.
        if (regel.zubArten.Contains(art)) faktor.index = CF_Zub;
        return faktor;
    }
    // Reached by series without a rule, among them 10 to 12, which still have group 1 texts. Their
    // main line is listed with a unit price of 0.
    return kOhneFaktor;
}

TCalcFactorIndex DataZubFaktor(std::uint8_t series, std::uint8_t zubehoername) {
    for (const ZubFaktorRegel& regel : kZubFaktorRegeln)
        if (regel.series.Contains(series) && regel.namen.Contains(zubehoername)) return regel.index;
    // The default for accessories, so a new series or name code gets this factor until a row above
    // names it.
    return CF_ZubZerlegt;
}

bool DataZubFunktionsschubkasten(std::uint8_t series, std::uint8_t zubehoername) {
    return kFunktionsschubkastenSerien.Contains(series) && zubehoername == kFunktionsschubkasten;
}

std::int32_t DataKuerzungsStuecke(std::uint8_t zubehoername) {
    for (const KuerzungsZeile& z : kKuerzungsStuecke)
        if (z.namen.Contains(zubehoername)) return z.stuecke;
    // Zero makes FillArticleList leave out the shortening lines for this accessory.
    return 0;
}

// `anzahl` is the total number of shelves for the accessory group, already multiplied by the
// caller. Each matching request adds a line with that full number, so two matching requests for 6
// shelves give two lines of 6 pieces.
void SonderKuerzungLines(const TSonderAnf& sonder, TArticleList& list, std::int32_t anzahl, bool haserror) {
    // The requests are counted from 1, so entry 0 is not read.
    for (std::int32_t i = 1; i <= sonder.count; ++i) {
        const std::int32_t option = KuerzungsOptionOf(sonder.entries[i]);
        if (option == 0) continue;
        const TDataElementSonderEntry& o = SonderDataArray[option];
        // Set only once a shortening option has been found, so a list whose requests shorten
        // nothing is not marked by this function.
        list.specialManufacture = true;
        TArticleListItem& k = ArticleListLine(list, ArticleListAdd(list));
        k.quantity = anzahl;
        k.modelNumber = SonderEntryModellnummer(o);
        k.articleNumber = SonderEntryArtikelnummer(o);
        // The catalogue row holds its name in code page 1252, while the article line takes UTF-8.
        k.name = Cp1252ToUtf8(o.Kennung());
        k.kindName = DeutschText(kSonderOptionen, o.Name());
        k.text = CodeText(kSonderOptionen, o.Name());
        k.unitPrice = o.Preis();
        // A shortening has a factor of its own, independent of the series factor on the main line
        // and of the accessory's factor.
        k.calcFactorIndex = CF_Sonder;
        k.lineKind = kKuerzungLineKind;
        k.error = haserror;
    }
}

// ---- The element's lines -------------------------------------------------------------------------------

namespace {

// The pieces the main line's texts are made of, from the element and its row.
struct HauptTexte {
    // The nominal sizes are multiplied by ten to give millimetres, so 60 becomes 600, with the
    // multiplication checked for overflow. `breite` is taken over unscaled because it is in
    // millimetres already.
    explicit HauptTexte(TDataElement& e)
        : row(e.Row()),
          hn(CheckedMul<std::int32_t>(e.HoeheN(), 10)),
          wn(CheckedMul<std::int32_t>(e.BreiteN(), 10)),
          tn(CheckedMul<std::int32_t>(e.TiefeN(), 10)),
          t2n(CheckedMul<std::int32_t>(e.Tiefe2N(), 10)),
          breite(e.Breite()),
          desc(CodeText(kBeschreibungen, row.Beschreibung())),
          doors(CodeText(kTuerenAnzahlen, row.TuerenAnzahl())),
          mirror(CodeText(kSpiegelAnzahlen, row.Spiegel())),
          drawers(CodeText(kSchubkastenAnzahlen, row.Schubkasten())),
          shelves(CodeText(kFachbodenAnzahlen, row.Zusatz())),
          farbe(FarbText(static_cast<std::uint8_t>(e.Farbe()))),
          front(FrontText(static_cast<std::uint16_t>(e.Front()))),
          rowFront(FrontText(row.Front())),
          hwt(HoeheBreiteTiefeText(hn, wn, tn)),
          col(Label(ArtikelLabel::Farbe) + ":" + farbe),
          kcol(Label(ArtikelLabel::FarbeKorpus) + ":" + FarbText(row.Aussenfarbe())),
          frontText(Label(ArtikelLabel::Frontauflage) + ":" + rowFront) {}

    static std::string Label(ArtikelLabel l) { return LabelText(l); }
    static std::string L(std::int32_t mm) { return FormatLength(mm, true); }
    std::string Hw() const {
        return Label(ArtikelLabel::Hoehe) + ": " + L(hn) + "; " + Label(ArtikelLabel::Breite) + ": " + L(wn);
    }
    std::string Dims() const { return MasseText(hn, wn, tn, t2n); }
    // The sizes with the element's width in mm in place of the nominal one.
    std::string DimsBreite() const { return FormatDimensions(hn, breite, tn, t2n); }
    // label ":" colour, the separator, FA ":" front(Front) "; " desc: the head of group 5's dimension texts.
    std::string FarbeFront(ArtikelLabel farbLabel, const char* trenner) const {
        // Only the label depends on the argument; the colour shown is the element's. With
        // FarbeKorpus as the label this still differs from `kcol`, which shows the outer colour of
        // the row.
        return JoinPresent({{"", Label(farbLabel) + ":" + farbe},
                            {trenner, Label(ArtikelLabel::Frontauflage) + ":" + front},
                            {"; ", desc}});
    }
    std::string FrontDescDrawersShelves() const {
        return JoinPresent({{"", col}, {";", frontText}, {"; ", desc}, {"; ", drawers}, {"; ", shelves}});
    }

    // Members are initialised in the order declared here, not in the order of the constructor's
    // list. `hwt` needs the sizes, `col` needs `farbe` and `frontText` needs `rowFront`, so those
    // must stay declared first. The row is held by reference and has to outlive this object.
    const TDataElementArrayEntry& row;
    std::int32_t hn, wn, tn, t2n, breite;
    std::string desc, doors, mirror, drawers, shelves;
    std::string farbe;     // colour(Farbe)
    // The front set on the element, used by FarbeFront, while `frontText` is built from the front
    // code of the catalogue row. The two can differ.
    std::string front;     // front(Front)
    std::string rowFront;  // front(+78)
    std::string hwt, col, kcol, frontText;
};

// The texts of a rule that gives the colour and the description as the dimension text and the sizes as
// the extra one (the beds of series 61 and the bed accessories of group 5).
void FarbeBeschreibungMasse(TArticleListItem& line, const HauptTexte& t) {
    line.dimensionText = JoinPresent({t.farbe, t.desc}, "; ");
    line.extraText = t.Dims();
}

// Group 1: carcasses, add-ons, custom sizes and panels by kind.
void Gruppe1Texte(TArticleListItem& line, const TDataElement& e, const HauptTexte& t, DataTextRegel regel) {
    using R = DataTextRegel;
    // The rules treat `line.text` differently: G1Korpus replaces it, G1Anbau appends to it and the
    // others leave it alone.
    switch (regel) {
        case R::G1Korpus:
            line.text = JoinPresent({t.desc, t.doors, t.drawers}, ";");
            line.dimensionText = t.hwt;
            line.extraText = t.kcol;
            break;
        case R::G1Anbau:
            AppendPresent(line.text, "; ", t.desc);
            line.dimensionText = t.hwt;
            line.extraText = t.col;
            break;
        case R::G1Masshoehe:
            // Only the height is the custom one; width and depth stay nominal. The whole-number
            // division drops the last digit, so 21505 becomes 2150.
            line.dimensionText = HoeheBreiteTiefeText(e.customhoehe / 10, t.wn, t.tn);
            break;
        case R::G1Massbreite:
            line.dimensionText = HoeheBreiteTiefeText(t.hn, e.custombreite, t.tn);
            break;
        case R::G1Blende:
            line.dimensionText =
                JoinPresent({t.frontText, t.Label(ArtikelLabel::Breite) + ": " +
                                              t.L(CheckedMul<std::int32_t>(t.row.BreiteN(), 10))},
                            "; ");
            line.extraText.clear();
            break;
        default:  // G1Sonst
            line.dimensionText = t.hwt;
            // A mirror code other than 0 brings in the mirror text and drops the carcass colour;
            // with code 0 the carcass colour leads and no mirror is named.
            line.extraText = t.row.Spiegel() != 0
                                 ? JoinPresent({t.col, t.frontText, t.mirror, t.drawers, t.shelves}, "; ")
                                 : JoinPresent({t.kcol, t.col, t.frontText, t.drawers, t.shelves}, "; ");
            break;
    }
}

// Series 61: feet, beds and the rest.
void PirrelTexte(TArticleListItem& line, const HauptTexte& t, DataTextRegel regel) {
    // None of these rules touches `line.text`, and only the bed rule fills the extra text. Feet
    // show the bare colour, the remaining kinds the colour with its label.
    switch (regel) {
        case DataTextRegel::PirrelFuss:
            line.dimensionText = JoinPresent({{"", t.farbe}, {"; ", t.desc}, {";", t.Dims()}});
            break;
        case DataTextRegel::PirrelBett:
            FarbeBeschreibungMasse(line, t);
            break;
        default:  // PirrelSonst
            line.dimensionText = JoinPresent({{"", t.col}, {"; ", t.desc}, {";", t.Dims()}});
            break;
    }
}

// Series 29 and 30: the carcass names its carcass colour, the rest front, drawers and shelves.
void FennorTexte(TArticleListItem& line, const HauptTexte& t, DataTextRegel regel) {
    AppendPresent(line.text, "; ", t.desc);
    // Uses the element's width in millimetres where the common size text has the nominal width, so
    // this text can differ from the sizes in the long text.
    line.dimensionText = HoeheBreiteTiefeText(t.hn, t.breite, t.tn);
    line.extraText = regel == DataTextRegel::FennorKorpus ? t.kcol : t.FrontDescDrawersShelves();
}

// Series 65, 71 and 72: doors and carcasses, handles and knobs, strips and the rest.
void AmbrixTexte(TArticleListItem& line, const HauptTexte& t, DataTextRegel regel) {
    using R = DataTextRegel;
    switch (regel) {
        case R::AmbrixTuer:
        case R::AmbrixKorpus:
            AppendPresent(line.text, "; ", t.desc);
            line.dimensionText = t.hwt;
            line.extraText = regel == R::AmbrixKorpus ? t.kcol : t.col;
            break;
        case R::AmbrixKnopf:
            // Replaces the quantity the line had before, so the caller's `anzahl` does not show on
            // a knob line. The texts are then made as for a handle.
            line.quantity = 3;
            [[fallthrough]];
        case R::AmbrixGriff:
            AppendPresent(line.text, " ", t.desc);
            line.dimensionText = t.Hw();
            break;
        case R::AmbrixLeiste:
            AppendPresent(line.text, " ", t.desc);
            line.dimensionText = t.Hw();
            line.extraText = t.col + ";" + t.kcol;
            break;
        default:  // AmbrixSonst
            AppendPresent(line.text, "; ", t.desc);
            line.dimensionText = t.hwt;
            line.extraText = t.FrontDescDrawersShelves();
            break;
    }
}

// Group 5: wardrobes, beds, bed accessories, frames, the kind without numbers and the rest.
void Gruppe5Texte(TArticleListItem& line, const HauptTexte& t, DataTextRegel regel) {
    using R = DataTextRegel;
    const std::string h = t.Label(ArtikelLabel::Hoehe);
    const std::string w = t.Label(ArtikelLabel::Breite);
    const std::string tl = t.Label(ArtikelLabel::Tiefe);
    switch (regel) {
        case R::G5Schrank:
            // The sizes are not part of this text; they follow in the extra text, behind the
            // drawers and doors.
            line.dimensionText = t.FarbeFront(ArtikelLabel::FarbeKorpus, "; ");
            line.extraText = JoinPresent({{"", t.drawers},
                                          {";", t.doors},
                                          {";", h + ": " + t.L(t.hn)},
                                          {"; ", w + ": " + t.L(t.wn)},
                                          {";", tl + ": " + t.L(t.tn)}});
            break;
        case R::G5Bett:
            line.dimensionText = t.FarbeFront(ArtikelLabel::Farbe, ";");
            line.extraText = h + "/" + w + "/" + tl + ";" + FormatDimensions(t.hn, t.wn, t.tn, t.t2n);
            break;
        case R::G5Bettzubehoer:
            FarbeBeschreibungMasse(line, t);
            break;
        case R::G5Rahmen:
            line.dimensionText = JoinPresent({t.desc, h + ":" + t.DimsBreite()}, ";");
            line.extraText = JoinPresent({t.drawers, t.doors}, ";");
            break;
        case R::G5RahmenOhneText:
            line.dimensionText = h + ":" + t.DimsBreite();
            line.extraText = JoinPresent({t.drawers, t.doors}, ";");
            break;
        case R::G5Ohne:
            // The line stays in the list with its name, long text and price; only its numbers and
            // the two size texts are emptied. This works because the common fields were filled
            // before.
            line.modelNumber.clear();
            line.articleNumber.clear();
            line.dimensionText.clear();
            line.extraText.clear();
            break;
        default:  // G5Sonst
            line.dimensionText =
                t.FarbeFront(ArtikelLabel::Farbe, ";") + ";" + h + "/" + w + "/" + tl + ":" + t.DimsBreite();
            line.extraText = JoinPresent({t.drawers, t.doors}, ";");
            break;
    }
}

// Every other series: the description when asked for, colour and sizes, then the front or the contents.
void Gruppe0Texte(TArticleListItem& line, TDataElement& e, const HauptTexte& t, TArticleList_FlagSet flag) {
    // The flags matter for the main line's texts only in this group; the other groups do not
    // receive them.
    if (flag.Contains(ALF_Descr)) AppendPresent(line.text, "; ", e.SBeschreibung());
    line.dimensionText = t.col + ";" + t.Dims();
    // A front code of 0 on the row means there is no front to name, so description, doors and
    // drawers take its place.
    line.extraText = t.row.Front() != 0 ? t.Label(ArtikelLabel::Frontauflage) + " " + t.rowFront
                                        : JoinPresent({t.desc, t.doors, t.drawers}, ";");
}

// Fills the group's texts into the main line after its common texts: the series' group chooses the
// texts, the rule of its kind within the group the variant.
void FillGruppenTexte(TArticleListItem& line, TDataElement& e, const HauptTexte& t,
                      TArticleList_FlagSet flag) {
    // Rule and group come from the same series byte, so a group's function only meets rules of its
    // own group. That is why the `default` branches there can stand for the group's closing rule.
    const DataTextRegel regel = DataTextRegelOf(t.row.Modellreihe(), t.row.Artikelname());
    switch (DataTextGruppeOf(t.row.Modellreihe())) {
        case DataTextGruppe::Gruppe1:
            Gruppe1Texte(line, e, t, regel);
            break;
        case DataTextGruppe::Pirrel:
            PirrelTexte(line, t, regel);
            break;
        case DataTextGruppe::Fennor:
            FennorTexte(line, t, regel);
            break;
        case DataTextGruppe::Ambrix:
            AmbrixTexte(line, t, regel);
            break;
        case DataTextGruppe::Gruppe5:
            Gruppe5Texte(line, t, regel);
            break;
        case DataTextGruppe::Gruppe0:
            Gruppe0Texte(line, e, t, flag);
            break;
    }
}

}  // namespace

// Adds the lines in a fixed order: main line, its additional and special-manufacture lines, each
// accessory group followed by its shortenings, then the sub-elements. `anzahl` goes into the main
// line alone; accessories are listed by their own counts.
void TDataElement::FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                                   std::int32_t anzahl) {
    const TDataElementArrayEntry& row = Row();
    // Every row this element's own lines read first, so that a row the catalogue lacks stops the
    // element before it has added half of its lines.
    for (std::int32_t i = 1; i <= Sonder.count; ++i)
        static_cast<void>(SonderDataArray[Sonder.entries[i].option]);
    ForEachZubGruppe(*theZubehoer,
                     [](std::int32_t zubRow, std::int32_t) { static_cast<void>(DataZubArray[zubRow]); });

    // An element that is not listed loses its main line and the special-manufacture lines with it,
    // but its accessories and sub-elements are still added.
    if (listed()) {
        ArticleListAdd(list);
        FillArticleListItem(list, haserror, anzahl);
        // Fetched after the common fill and used only until the factor is set. The calls after
        // that work on the list itself, so `line` is not touched again once they have run.
        TArticleListItem& line = ArticleListLastAdded(list);
        line.series = static_cast<TModellReihe>(row.Modellreihe());
        FillRowMasse(line, row);
        line.name = Cp1252ToUtf8(row.Kennung());
        line.kindName = DeutschText(kElementArten, row.Artikelname());
        const HauptTexte t(*this);
        line.longText = JoinPresent({{"", t.desc},
                                     {"; ", t.hwt},
                                     {"; ", t.doors},
                                     {"; ", t.col},
                                     {";", t.frontText},
                                     {"; ", t.drawers},
                                     {"; ", t.shelves}});
        // Not all rules set both texts: PirrelFuss, for one, leaves the extra text alone. Clearing
        // them before FillGruppenTexte keeps earlier content from showing through.
        line.dimensionText.clear();
        line.extraText.clear();
        line.unitPrice = row.Preis();
        FillGruppenTexte(line, *this, t, flag);
        // The factor goes by the element's own series, while the texts above go by the series byte
        // of its catalogue row.
        const DataFaktor faktor =
            DataHauptFaktor(Modellreihe, row.Sortfeld(), row.Artikelname(), row.Front());
        line.calcFactorIndex = faktor.index;
        // The row's price was entered a few steps earlier, so this has to come after it to take
        // effect.
        if (!faktor.bepreist) line.unitPrice = 0;
        FillAdditionalArticleListHauptarticle(list, flag, haserror);
        SonderArticleLines(Sonder, list, flag, haserror);
    }

    // Runs once per group of merged accessories, with the catalogue row and the number of pieces
    // `n` in the group.
    ForEachZubGruppe(*theZubehoer, [&](std::int32_t zubRow, std::int32_t n) {
        const TDataZubArrayEntry& zub = DataZubArray[zubRow];
        TArticleListItem& line = AddDataZubLine(list, zub, n, haserror);
        line.longText = DataZubLangtext(zub);
        line.dimensionText = JoinPresent({DataZubBeschreibung(zub, "; "), FarbText(zub.Farbe())}, "; ");
        line.extraText =
            MasseText(CheckedMul<std::int32_t>(zub.HoeheN(), 10), CheckedMul<std::int32_t>(zub.BreiteN(), 10),
                      CheckedMul<std::int32_t>(zub.TiefeN(), 10), CheckedMul<std::int32_t>(zub.Mass(), 10));
        // Unlike the main line's factor, this one goes by the series of the element's row.
        line.calcFactorIndex = DataZubFaktor(row.Modellreihe(), zub.Zubehoername());
        line.pictureFile =
            MiniaturenPfad() + (DataZubFunktionsschubkasten(row.Modellreihe(), zub.Zubehoername())
                                    ? std::string(kFunktionsschubkastenBild)
                                    : CatRecordArtikelnummer(zub) + ".bmp");

        const std::int32_t stuecke = DataKuerzungsStuecke(zub.Zubehoername());
        // Multiplies the shelves of one accessory by the pieces in the group: name code 81 with
        // two pieces gives 5 * 2 = 10 shortenings. It stands last because it adds lines of its
        // own, and the accessory line must be complete by then.
        if (stuecke > 0) SonderKuerzungLines(Sonder, list, stuecke * n, haserror);
    });

    // Sub-elements are counted from 1 and empty places are skipped. Each one goes through its own
    // FillArticleList with a quantity of 1, whatever quantity this element was given.
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i] && ListetSubElement(i)) SubElements[i]->FillArticleList(list, flag, haserror, 1);
}

// Asked by FillArticleList for each sub-element present. Here the index plays no part and none is
// held back.
bool TDataElement::ListetSubElement(std::int32_t) {
    return true;
}

}  // namespace kv
