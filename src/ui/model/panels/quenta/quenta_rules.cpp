// The rules of the data-driven series panel: default kinds, controls, height preset, gallery rules and
// texts, and the passepartout gallery.
#include "ui/model/panels/quenta/quenta_rules.h"

#include <array>
#include <initializer_list>
#include <span>
#include <utility>

#include "base/code_set.h"
#include "base/text/text_join.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_order.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue_texts.h"

namespace kv {
namespace {

// ---- Default kinds -------------------------------------------------------------------------------------

// The kinds tried first to last, by series; the last row (no series of its own) holds every other series.
constexpr std::uint8_t kKindsTtR[] = {29, 33, 28, 127, 129, 96, 97, 102, 98};
// The order is the preference: series 29 takes kind 10 if it is available, then 68, then 33.
constexpr std::uint8_t kKindsFennor[] = {10, 68, 33};
constexpr std::uint8_t kKinds5663[] = {28, 29, 114, 4};
constexpr std::uint8_t kKindsAmbrix[] = {68, 8, 114};
constexpr std::uint8_t kKinds68[] = {121, 114, 4, 133};
constexpr std::uint8_t kKindsOther[] = {72, 29};

// One row of the default table. The kinds are only a view of the constant arrays above, which
// therefore have to be static data.
struct DefaultKinds {
    CodeSet series;
    std::span<const std::uint8_t> kinds;
    std::string_view stopText;
};
// The row with the empty series set must stay last, because DefaultKindsOf picks it by position
// when no other row contains the series.
constexpr DefaultKinds kDefaultKinds[] = {
    {{{8, 9}, {21, 28}, {38, 45}, 69, 77},
     kKindsTtR,
     "TMainwin.QuentaMenuChange: ttRReihe hat nicht Defaultartikel!"},
    {{{29, 30}}, kKindsFennor, "TMainwin.QuentaMenuChange: FennorReihe hat nicht Defaultartikel!"},
    {{56, 63}, kKinds5663, "TMainwin.QuentaMenuChange: Reihe hat nicht Defaultartikel!"},
    {{65, {71, 72}}, kKindsAmbrix, "TMainwin.QuentaMenuChange: AmbrixReihe hat nicht Defaultartikel!"},
    {{68}, kKinds68, "TMainwin.QuentaMenuChange: RReihe hat nicht Defaultartikel!"},
    {{}, kKindsOther, "TMainwin.QuentaMenuChange: Reihe hat nicht Defaultartikel!"},
};

const DefaultKinds& DefaultKindsOf(std::uint8_t series) {
    for (const DefaultKinds& d : kDefaultKinds)
        if (d.series.Contains(series)) return d;
    return kDefaultKinds[std::size(kDefaultKinds) - 1];
}

// ---- Gallery rules ----------------------------------------------------------------------------------

// The test a row of the key passes against the marked article.
enum class Test : std::uint8_t {
    None,
    Rahmen35,        // the marked kind 28, 29 or 107, equal in +100, +98 and +81
    Kranzblende,     // the sub-kind by the marked kind (table below)
    KeinUnterteil1,  // the row's sub-kind is not 1
    Rahmen133,       // the marked kind 28 or 119..123, equal in +100 and +98
    Seiten138,       // the marked kind 29, equal in +100
};
// Which series' Kranzblende rows take the extra marked kinds.
enum class KranzVariante : std::uint8_t { Grund, Ivetta, Olvast };

// The first rule of the series and kind holds; the last (no series of its own) holds for the rest.
struct GalleryRule {
    CodeSet series;
    int kind;    // -1: any kind
    bool sizes;  // also compared: handle +87, depth +102, height +100
    Test test;
    KranzVariante variante = KranzVariante::Grund;
};
// Order matters, since RuleOf takes the first hit and kind -1 matches any kind. For series 8, kind
// 135 reaches the Rahmen35 row and every other kind the row below it; swapped, the Rahmen35 row
// would never be used. Series 63 with kind 28 fits none of its own rows and ends at the last one.
constexpr GalleryRule kGalleryRules[] = {
    {{{8, 9}}, 135, false, Test::Rahmen35},
    {{{8, 9}}, -1, true, Test::None},
    {{{21, 28}, {38, 39}}, 139, true, Test::Kranzblende, KranzVariante::Grund},
    {{{40, 45}}, 139, true, Test::Kranzblende, KranzVariante::Ivetta},
    {{{40, 45}}, -1, true, Test::KeinUnterteil1},
    {{56}, -1, true, Test::None},
    {{63, 68, 77}, 133, false, Test::Rahmen133},
    {{63, 68, 77}, 138, false, Test::Seiten138},
    {{63, 68, 77}, 139, true, Test::Kranzblende, KranzVariante::Olvast},
    {{}, -1, true, Test::None},
};

// The Kranzblende's sub-kind (+72) for the kind of the marked wardrobe; width: the row's width must
// equal the wardrobe's. Ivetta and Olvast add the two-door corner wardrobe, Ivetta the folding doors.
struct KranzRegel {
    std::uint8_t markedKind;
    std::uint8_t subKind;
    bool width;
    std::array<bool, 3> varianten;  // by KranzVariante: Grund, Ivetta, Olvast
};
// Each marked kind has one row, so its sub-kind is unambiguous. A marked kind 29 asks for sub-kind
// 38 in the wardrobe's own width, while a marked kind 20 asks for sub-kind 15 in whatever width.
constexpr KranzRegel kKranzRegeln[] = {
    {20, 15, false, {true, true, true}},  {21, 16, false, {true, true, true}},
    {25, 17, false, {true, true, true}},  {29, 38, true, {true, true, true}},
    {107, 38, true, {true, true, true}},  {18, 42, false, {false, true, true}},
    {30, 38, true, {false, true, false}},
};

// The kind passed in is that of the key, not of the marked article; the marked article only comes
// in later through PassesTest.
const GalleryRule& RuleOf(std::uint8_t series, std::uint8_t kind) {
    for (const GalleryRule& rule : kGalleryRules)
        if (rule.series.Contains(series) && (rule.kind < 0 || rule.kind == kind)) return rule;
    return kGalleryRules[std::size(kGalleryRules) - 1];
}

bool KranzblendePasst(KranzVariante variante, const TDataElementArrayEntry& row,
                      const TDataElementArrayEntry& m) {
    for (const KranzRegel& regel : kKranzRegeln) {
        if (regel.markedKind != m.Artikelname()) continue;
        // A row switched off for the variant counts as absent: a marked kind 18 leads to sub-kind
        // 42 for Ivetta and Olvast, but under Grund the loop runs out and the result is false.
        if (!regel.varianten[static_cast<std::size_t>(variante)]) continue;
        return row.Ausfuehrung() == regel.subKind && (!regel.width || row.BreiteN() == m.BreiteN());
    }
    return false;
}

// Decides whether one row may be listed next to the marked article. The series argument is the
// current one of the panel, not the series of the row.
bool PassesTest(const GalleryRule& rule, std::uint8_t series, const TDataElementArrayEntry& row,
                const TMarkedView& marked) {
    // Every test passes with nothing marked and fails with a marked element of another series.
    if (rule.test == Test::None || !marked.present) return true;
    if (marked.series != series) return false;
    const TDataElementArrayEntry& m = marked.row;
    const std::uint8_t k = m.Artikelname();
    switch (rule.test) {
        case Test::Rahmen35:
            return (k == 28 || k == 29 || k == 107) && row.HoeheN() == m.HoeheN() &&
                   row.BreiteN() == m.BreiteN() && row.TuerenArt() == m.TuerenArt();
        case Test::Kranzblende:
            return KranzblendePasst(rule.variante, row, m);
        case Test::Rahmen133:
            return (k == 28 || (k >= 119 && k <= 123)) && row.HoeheN() == m.HoeheN() &&
                   row.BreiteN() == m.BreiteN();
        case Test::Seiten138:
            return k == 29 && row.HoeheN() == m.HoeheN();
        // Looks at the row alone, yet takes effect only while an element of the current series is
        // marked. With nothing marked, rows of sub-kind 1 are listed too.
        case Test::KeinUnterteil1:
            return row.Ausfuehrung() != 1;
        default:
            return true;
    }
}

// The fields every walk compares, and those the sizes add.
constexpr OrderField kImmer[] = {general_field::F, general_field::D, general_field::C, general_field::K,
                                 general_field::S};
// Compared only when the rule has sizes set. Without them a walk runs on across different handles,
// depths and heights of the same type, colours and front.
constexpr OrderField kGroessen[] = {general_field::P, general_field::T, general_field::H};

// Compares just the listed fields of the raw row bytes, so rows that differ elsewhere, for
// instance in width, still count as equal.
bool Gleich(const TDataElementArrayEntry& row, const TDataElementArrayEntry& key,
            std::span<const OrderField> fields) {
    return CompareFields(row.bytes.data(), key.bytes.data(), fields) == kCompareEqual;
}

// ---- Texts ---------------------------------------------------------------------------------------------

std::string D(std::initializer_list<std::int32_t> values, std::string_view unit = " cm") {
    std::string text;
    // The separator depends on the text being empty, which holds only for the first value, as even
    // 0 prints a digit. The values 100, 60 and 223 give "100x60x223", and the unit follows once at
    // the end.
    for (const std::int32_t v : values) text += (text.empty() ? "" : "x") + std::to_string(v);
    return text + std::string(unit);
}
std::string Beschreibung(const TDataElementArrayEntry& r) {
    return CodeText(kBeschreibungen, r.Beschreibung());
}
std::string FrontText(const TDataElementArrayEntry& r) {
    return CodeText(kFrontNamen, r.Front());
}
std::string Schubkaesten(const TDataElementArrayEntry& r) {
    return CodeText(kSchubkastenAnzahlen, r.Schubkasten());
}
std::string TuerenAnzahl(const TDataElementArrayEntry& r) {
    return CodeText(kTuerenAnzahlen, r.TuerenAnzahl());
}
// Returns an empty text for 0 instead of looking up code 0 in the table.
std::string Glas(const TDataElementArrayEntry& r) {
    return r.Spiegel() != 0 ? CodeText(kSpiegelAnzahlen, r.Spiegel()) : std::string();
}
// Differs from Schubkaesten in the zero case: that one looks up the text of code 0, this one
// returns an empty text.
std::string SchubkaestenWennDa(const TDataElementArrayEntry& r) {
    return r.Schubkasten() != 0 ? Schubkaesten(r) : std::string();
}
std::string Groesse(const TDataElementArrayEntry& r) {
    return D({r.BreiteN(), r.TiefeN(), r.HoeheN()});
}

// The result is a starting point, not proof of a match. Callers must test HasRow and compare the
// key fields before they use the row.
std::int32_t FirstRow(const TDataElementArrayEntry& key) {
    return ArtikelTabelleFindSKCDFHTP(key);
}

}  // namespace

// Availability is asked across all groups of the series. A nullopt means that none of the listed
// kinds is offered; QuentaDefaultStopText then supplies the text from the same table row.
std::optional<std::uint8_t> QuentaDefaultKind(std::uint8_t series) {
    for (const std::uint8_t kind : DefaultKindsOf(series).kinds)
        if (IsAvailableInAnyGroup(series, kind)) return kind;
    return std::nullopt;
}

std::string_view QuentaDefaultStopText(std::uint8_t series) {
    return DefaultKindsOf(series).stopText;
}

// Starts from the defaults, with the controls of PanelQuenta shown, and switches off what a series
// and kind do not use. The branches exclude each other, and a series named in none of them keeps
// the defaults.
TQuentaControls QuentaControlsFor(std::uint8_t series, std::uint8_t kind) {
    TQuentaControls c;
    // Leaves the width alone, which is why each branch sets the width and its label itself.
    const auto hideSizes = [&c] { c.hoehe = c.tiefe = c.griffe = false; };
    if (CodeSet{{8, 9}, {38, 39}, 56, 69}.Contains(series)) {
        c.breite = c.breiteLabel = false;
        if (kind == 115 || (kind >= 133 && kind <= 137)) hideSizes();
    } else if (CodeSet{{21, 28}, {40, 45}, 63}.Contains(series)) {
        c.breite = c.breiteLabel = false;
        if (kind == 133 || kind == 138 || kind == 139) hideSizes();
    } else if (CodeSet{{29, 30}, 68, 77}.Contains(series)) {
        c.breite = c.breiteLabel = false;
        // These two kinds swap the whole panel, so the single controls of PanelQuenta need no
        // change.
        if (kind == 10 || kind == 68) {
            c.panelQuenta = false;
            c.panelSpezial = true;
            c.weiter = TQuentaWeiter::Spezial;
        } else if (kind == 133) {
            // Colour and front are hidden because PassepartoutCandidates does not read them: it
            // works from the marked article or from fixed values.
            c.farbe = c.front = false;
            hideSizes();
            c.weiter = TQuentaWeiter::Passepartout;
        }
    } else if (CodeSet{65, {71, 72}}.Contains(series)) {
        c.breite = c.breiteLabel = false;
        if (kind == 8 || kind == 9) hideSizes();
        // The one case in which the width box is visible after a branch has run; it replaces
        // height, depth and handle.
        if (kind == 10) {
            hideSizes();
            c.breite = c.breiteLabel = true;
        }
        // Only the height remains of the size controls for these two kinds.
        if (kind == 68 || kind == 114) c.tiefe = c.griffe = false;
    }
    return c;
}

// Three gates in turn: the panel's series, the kind together with a marked element, and the marked
// element's own series and kind. Series 24 with kind 133 and a marked kind 28 of height 223
// returns 223. The -1 equals kKeineVorzugshoehe, which FillQuentaHeightList treats as no
// preference.
std::int32_t QuentaHeightPreset(std::uint8_t series, std::uint8_t kind, const TMarkedView& marked) {
    if (!CodeSet{21, {24, 28}, {38, 45}, 56, 63, {68, 69}, 77}.Contains(series)) return -1;
    if (!CodeSet{{133, 135}, 138}.Contains(kind) || !marked.present) return -1;
    // Narrower than the set for the panel's series: 56, 68 and 77 are absent, so a marked element
    // of those series gives no preset. The two series need not be equal.
    if (!CodeSet{21, {24, 28}, {38, 45}, 63, 69}.Contains(marked.series)) return -1;
    const std::uint8_t k = marked.row.Artikelname();
    if (k != 28 && k != 29 && k != 105 && k != 107) return -1;
    return marked.row.HoeheN();
}

// The layout follows the series stored in the row, so the texts do not depend on which series the
// panel currently shows.
std::array<std::string, 3> QuentaGalleryTexts(const TDataElementArrayEntry& r) {
    const std::uint8_t s = r.Modellreihe(), k = r.Artikelname();
    if (CodeSet{{8, 9}, 21, {24, 30}, {40, 45}}.Contains(s)) {
        // These kinds show their second width and depth in place of BreiteN and TiefeN; the height
        // comes from the same field either way.
        const bool eck = k == 3 || k == 33 || k == 72 || k == 83 || k == 95 || k == 125;
        return {eck ? D({r.Breite2(), r.Tiefe2(), r.HoeheN()}) : Groesse(r),
                JoinPresent({Beschreibung(r), FrontText(r)}, "; "),
                JoinPresent({Schubkaesten(r), Glas(r)}, "; ")};
    }
    if (CodeSet{{38, 39}, 69}.Contains(s))
        return {Groesse(r), JoinPresent({FrontText(r), SchubkaestenWennDa(r)}, "; "),
                k == 115 ? Beschreibung(r) : CodeText(kTuerenArten, r.TuerenArt())};
    if (s == 56 && k == 28)
        return {D({r.BreiteN(), r.TiefeN(), r.HoeheN()}, "0 cm"), FrontText(r), Beschreibung(r)};
    if (s == 56)
        return {Beschreibung(r), Groesse(r),
                JoinPresent({FrontText(r), Schubkaesten(r), TuerenAnzahl(r), Glas(r)}, "; ")};
    if (s == 63)
        return {Beschreibung(r), Groesse(r), JoinPresent({Schubkaesten(r), TuerenAnzahl(r), Glas(r)}, "; ")};
    if (s == 68 || s == 77)
        return {Groesse(r), Beschreibung(r), JoinPresent({FrontText(r), SchubkaestenWennDa(r)}, "; ")};
    // Reached by series without a branch of their own. The size reads width, height, depth here,
    // whereas Groesse puts the depth second.
    return {D({r.BreiteN(), r.HoeheN(), r.TiefeN()}),
            r.TuerenAnzahl() != 0 ? TuerenAnzahl(r) + ". " : Beschreibung(r),
            k == 135 ? Beschreibung(r) : std::string()};
}

std::vector<TGalerieKandidat> QuentaGalleryCandidates(std::uint8_t series, const TDataElementArrayEntry& key,
                                                      const TMarkedView& marked) {
    // Chosen once for the whole walk, which is sufficient because the kind is among the fields
    // that every row must share with the key.
    const GalleryRule& rule = RuleOf(series, key.Artikelname());
    std::vector<TGalerieKandidat> out;
    for (std::int32_t i = FirstRow(key); DataElementArray.HasRow(i); ++i) {
        const TDataElementArrayEntry& row = DataElementArray[i];
        // Ends the walk, because in the sorted table the matching rows follow one another. A
        // failed test below only skips the row, as later rows of the same key may still pass.
        if (!Gleich(row, key, kImmer) || (rule.sizes && !Gleich(row, key, kGroessen))) break;
        if (!PassesTest(rule, series, row, marked)) continue;
        auto [a, b, c] = QuentaGalleryTexts(row);
        out.push_back({i, std::move(a), std::move(b), std::move(c)});
    }
    return out;
}

std::vector<TGalerieKandidat> PassepartoutCandidates(std::uint8_t series, const TMarkedView& marked) {
    static constexpr OrderField kRahmen[] = {general_field::H, general_field::C, general_field::K,
                                             general_field::S};
    const auto walk = [](const TDataElementArrayEntry& key, std::optional<std::int16_t> breite,
                         std::string_view unit) {
        std::vector<TGalerieKandidat> out;
        for (std::int32_t i = FirstRow(key); DataElementArray.HasRow(i); ++i) {
            const TDataElementArrayEntry& row = DataElementArray[i];
            if (!Gleich(row, key, kRahmen)) break;
            // Width is not among the compared fields, so a different width skips the row without
            // ending the walk. Without a width given, every width is accepted.
            if (breite && row.BreiteN() != *breite) continue;
            out.push_back({i, D({row.BreiteN(), row.TiefeN(), row.HoeheN()}, unit),
                           JoinPresent({FrontText(row), Schubkaesten(row)}, "; "), Beschreibung(row)});
        }
        return out;
    };
    TDataElementArrayEntry key;
    key.SetArtikelname(133);
    const std::uint8_t k = marked.row.Artikelname();
    // Exactly one element has to be marked, and its series and kind must both be in the sets. The
    // search then uses the marked row's series, which may differ from the series argument.
    if (marked.count == 1 && marked.present && CodeSet{{29, 30}, 68, 77}.Contains(marked.series) &&
        CodeSet{68, {119, 123}, {127, 132}}.Contains(k)) {
        key.SetModellreihe(marked.row.Modellreihe());
        key.SetAussenfarbe(marked.row.Aussenfarbe());
        key.SetHoeheN(marked.row.HoeheN());
        std::vector<TGalerieKandidat> out = walk(key, marked.row.BreiteN(), " mm");
        // An empty result is not final: the function goes on to the general search below.
        if (!out.empty()) return out;
    }
    // The same key is used again. Series, carcass colour and height are all overwritten, so
    // nothing of the marked article is left, and kind 133 stays set.
    key.SetModellreihe(series);
    key.SetAussenfarbe(2);
    key.SetHoeheN(229);
    return walk(key, std::nullopt, "mm");
}

}  // namespace kv
