// The rules of the Tolva2 panel: defaults, controls, the three galleries, their rules and texts.
#include "ui/model/panels/tolva2/tolva2_gallery.h"

#include <algorithm>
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
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "ui/model/panels/article_gallery.h"

namespace kv {
namespace {

// The series of the Tolva2-like layout that switches the boxes by kind; the other Tolva2-like series.
constexpr CodeSet kKindSwitched = {34, 37, {66, 67}, {74, 76}};
// The set also holds every series of kKindSwitched, so series 34 is in both. A pair in braces is a
// range with both ends included: {73, 76} covers 73, 74, 75 and 76.
constexpr CodeSet kTolva2Like = {{31, 37}, 61, {66, 67}, {73, 76}};

// Kinds that carry rules (element-type names of the general table).
namespace Kind {
constexpr std::uint8_t Bettrahmen = 72;          // "Bettrahmen"
// As a marked element it counts as a bed frame for the carcass rule, but the series 67
// plinth-drawer rule, the controls and the order of the text lines test for 72 and leave it out.
constexpr std::uint8_t Bettrahmen73 = 73;        // the other bed frame
constexpr std::uint8_t Korpus = 83;              // "Korpus"
constexpr std::uint8_t KonsoleKommode = 114;     // "Konsole/Kommode"
constexpr std::uint8_t Sockelschubkasten = 125;  // "Sockelschubkästen"
}  // namespace Kind

// ---- Model-code tables -----------------------------------------------------------------------------

// A carcass of a sub-kind fits a bed frame of these model codes.
struct KorpusModelle {
    // Compared with Ausfuehrung() of the carcass row.
    std::uint8_t subKind;
    // Compared with Beschreibung() of the marked bed frame.
    CodeSet modelle;
};
// Sub-kind 31 fits the codes 9, 10, 11 and 34. A sub-kind without an entry here is not restricted
// to any model.
constexpr KorpusModelle kKorpusModelle[] = {
    {31, {{9, 11}, 34}}, {32, {{12, 14}, 35}}, {33, {{15, 17}, 36}}, {34, {{18, 21}}},
    {35, {{22, 25}}},    {36, {{26, 29}}},     {37, {{30, 33}}},
};

// A plinth-drawer row of series 67 of a model code fits the bed frame of one model code.
struct SockelschubModell {
    // Both are Beschreibung() values: `row` of the drawer row, `frame` of the marked bed frame.
    std::int32_t row, frame;
};
// A drawer row with code 292 goes with a frame of code 9. A code that is not listed puts no
// condition on the frame's code.
constexpr SockelschubModell kSockelschubModelle[] = {{291, 34}, {292, 9},  {293, 36}, {294, 15}, {295, 18},
                                                     {296, 19}, {297, 22}, {298, 23}, {299, 26}, {300, 27}};

// Series 76 plinth drawers go with the bed frames of these sub-kinds, of their own model code.
constexpr std::uint8_t kBarskoRahmen[] = {50, 51};

// ---- Walks -------------------------------------------------------------------------------------------

// Compared while walking, in this order.
constexpr OrderField kTolva2Felder[] = {Byte(95), Byte(122), Byte(114), Word(90),
                                        Byte(93), Byte(92),  Byte(110), Byte(108)};
constexpr OrderField kOlvenaFelder[] = {Byte(95), Byte(116), Byte(118), Word(90),
                                        Byte(93), Byte(92),  Byte(109)};
constexpr OrderField kDataFelder[] = {general_field::P, general_field::O, general_field::T, general_field::F,
                                      general_field::D, general_field::C, general_field::K, general_field::S};

// Bytes that `fields` does not name may differ, so the rows of one run can still vary in
// everything the gallery is meant to offer as a choice.
template <typename Row>
bool Gleich(const Row& row, const Row& key, std::span<const OrderField> fields) {
    // Whether the row sorts before or after the key is not used: each result other than equal
    // counts as a different row.
    return CompareFields(row.bytes.data(), key.bytes.data(), fields) == kCompareEqual;
}

// The rows from `first` on while they equal the key, each added when it passes.
template <typename Table, typename Row, typename Passes, typename Texts>
void Walk(const Table& table, const Row& key, std::int32_t first, std::span<const OrderField> fields,
          Passes passes, Texts texts, std::vector<TGalerieKandidat>& out) {
    // When `first` has no row the loop does not start and `out` stays as it was. The same test
    // ends the walk at the end of the table.
    for (std::int32_t i = first; table.HasRow(i); ++i) {
        const Row& row = table[i];
        // Equal rows must lie next to each other from `first` on. The walk stops at the first
        // difference, so an equal row further down would not be listed.
        if (!Gleich(row, key, fields)) break;
        // A rejected row is skipped without ending the run, since later rows of the same key may
        // still pass.
        if (!passes(row)) continue;
        auto [a, b, c] = texts(row);
        // The candidate keeps the row's index, which has a meaning only in the table walked here.
        // Results are appended, so several walks can fill one list one after the other.
        out.push_back({i, std::move(a), std::move(b), std::move(c)});
    }
}

// ---- Texts -------------------------------------------------------------------------------------------

std::string D(std::initializer_list<std::int32_t> values, std::string_view each = "",
              std::string_view unit = " cm") {
    // `each` follows every number, `unit` comes once at the end. {90, 45, 200} gives "90x45x200
    // cm". With "0" and " mm" the appended digit turns centimetres into millimetres: {5, 200, 7}
    // gives "50x2000x70 mm".
    std::string text;
    for (const std::int32_t v : values)
        text += (text.empty() ? "" : "x") + std::to_string(v) + std::string(each);
    return text + std::string(unit);
}

// These are kind numbers of the Tolva2 table. They must not be tested on rows of the general
// table, where the bed frames are 72 and 73.
bool IsTolva2Bed(std::uint8_t kind) {
    return kind >= 1 && kind <= 4;
}

}  // namespace

// Data takes whatever the first two tests leave over, so this result alone does not show that a
// series is in kTolva2Like.
TTolva2Gruppe Tolva2GruppeOf(std::uint8_t series) {
    if (series == TMROlvena) return TTolva2Gruppe::Olvena;
    if (GalerieTabelleOf(series) == TGalerieTabelle::Tolva2) return TTolva2Gruppe::Tolva2;
    return TTolva2Gruppe::Data;
}

std::optional<std::uint8_t> Tolva2DefaultArticle(std::uint8_t series) {
    switch (Tolva2GruppeOf(series)) {
        case TTolva2Gruppe::Olvena:
            // The code is the outer loop, so the order of the codes outweighs the group: code 1
            // offered just in group 5 is taken before code 16 in group 0.
            for (const std::uint8_t code : {1, 16})
                for (int group = 0; group <= 5; ++group)
                    if (OlvenaKatMatrix[group][code]) return code;
            return std::nullopt;
        case TTolva2Gruppe::Tolva2:
            // Same precedence as for Olvena, with 3 tried between 1 and 16 and the matrix indexed
            // by series first.
            for (const std::uint8_t code : {1, 3, 16})
                for (int group = 0; group <= 5; ++group)
                    if (Tolva2KatMatrix[series][group][code]) return code;
            return std::nullopt;
        case TTolva2Gruppe::Data:
            break;
    }
    // Arrays of static storage: a list chosen between two temporaries would not outlive its declaration.
    static constexpr std::uint8_t kKindSwitchedDefaults[] = {114, 72, 73};
    static constexpr std::uint8_t kOtherDefaults[] = {33, 29, 114, 72, 73};
    // The arrays have 3 and 5 elements and so no common type. Naming the span in the first branch
    // makes the second convert to it as well.
    const std::span<const std::uint8_t> kinds = kKindSwitched.Contains(series)
                                                    ? std::span<const std::uint8_t>(kKindSwitchedDefaults)
                                                    : kOtherDefaults;
    // The lists are in order of preference: series 34 takes 114 if any group offers it, then 72,
    // then 73.
    for (const std::uint8_t kind : kinds)
        if (IsAvailableInAnyGroup(series, kind)) return kind;
    return std::uint8_t{1};
}

// The same number can name different articles in the three code tables, so `kind` must be a code
// of the given series.
std::string Tolva2ArticleCaption(std::uint8_t series, std::uint8_t kind) {
    switch (Tolva2GruppeOf(series)) {
        case TTolva2Gruppe::Olvena:
            return CodeText(kOlvenaElementArten, kind);
        case TTolva2Gruppe::Tolva2:
            return CodeText(kTolva2ElementArten, kind);
        case TTolva2Gruppe::Data:
            break;
    }
    return CodeText(kElementArten, kind);
}

TTolva2Controls Tolva2ControlsFor(std::uint8_t series, std::uint8_t kind, TTolva2Controls current) {
    // The empty braces take the member defaults, which show all three boxes, whatever `current`
    // holds.
    if (!kKindSwitched.Contains(series)) return {};
    switch (kind) {
        case Kind::Bettrahmen:
            return {.sockel = true, .laenge = true, .griffe = false};
        case Kind::Korpus:
        case Kind::Sockelschubkasten:
            return {.sockel = false, .laenge = false, .griffe = false};
        case Kind::KonsoleKommode:
            return {.sockel = true, .laenge = false, .griffe = true};
        default:
            // The result depends on the kind chosen before, so the caller must pass in the boxes
            // as they stand. After 114 the depth box is hidden, and a change to 73 leaves it
            // hidden; after 72 it stays shown.
            return current;
    }
}

int Tolva2HandlesLeft(std::uint8_t series, const TTolva2Controls& controls) {
    // Expects the controls that Tolva2ControlsFor returned: kind 114 of series 34 hides the depth
    // box and gives 680. Outside kKindSwitched the result is 737 whatever the controls say.
    return kKindSwitched.Contains(series) && !controls.laenge ? 680 : 737;
}

// ---- Tolva2 family -----------------------------------------------------------------------------------

std::array<std::string, 3> Tolva2GalleryTexts(const TTolva2DataEntry& r) {
    const std::uint8_t kind = r.Artikelname();
    // Kinds 1 and 2 are written in millimetres by appending a zero to each value. Kinds 3 and 4
    // count as beds in IsTolva2Bed, but their sizes are written in centimetres like those of the
    // other kinds.
    std::string line1 = kind == 1 || kind == 2
                            ? D({r.AufsatzOffset(), r.Laenge(), r.AufsatzOffset2()}, "0", " mm")
                            : D({r.BreiteN(), r.HoeheN(), r.TiefeN()});
    // Doors and drawers where their codes have texts, without a separator after the last.
    std::string line2 = JoinPresent({r.Code121() != 0 ? CodeText(kTolva2TuerenAnzahlen, r.Code121()) : "",
                                     CodeText(kTolva2SchubkastenAnzahlen, r.Code123())},
                                    ";");
    return {std::move(line1), std::move(line2), CodeText(kTolva2Beschreibungen, r.Beschreibung())};
}

std::vector<TGalerieKandidat> Tolva2GalleryCandidates(const TTolva2DataEntry& key,
                                                      const TMarkedView& marked) {
    // A headboard is offered only in the width of the marked bed of the family.
    const bool bettMarkiert = marked.present && GalerieTabelleOf(marked.series) == TGalerieTabelle::Tolva2 &&
                              IsTolva2Bed(marked.tolva2.Artikelname());
    // The marked row's width is compared just for the kinds 8 and 9 and while a bed is marked; all
    // other rows of the key pass.
    const auto passes = [&](const TTolva2DataEntry& row) {
        const bool kopfteil = row.Artikelname() == 8 || row.Artikelname() == 9;
        return !(bettMarkiert && kopfteil && row.BreiteN() != marked.tolva2.BreiteN());
    };
    std::vector<TGalerieKandidat> out;
    Walk(Tolva2DataArray, key, FindTolva2ArtikelPos(key), kTolva2Felder, passes, Tolva2GalleryTexts, out);
    return out;
}

// ---- Tolva2-like series ------------------------------------------------------------------------------

std::vector<std::int32_t> Tolva2KorpusModelle(std::uint8_t subKind) {
    // The set is expanded into an ascending list: sub-kind 31 gives 9, 10, 11, 34, and 34 gives 18
    // to 21.
    std::vector<std::int32_t> out;
    for (const KorpusModelle& k : kKorpusModelle)
        if (k.subKind == subKind)
            for (int m = 0; m < CodeSet::kSize; ++m)
                if (k.modelle.Contains(m)) out.push_back(m);
    return out;
}

std::optional<std::int32_t> Tolva2SockelschubModell(std::int32_t modelCode) {
    for (const SockelschubModell& s : kSockelschubModelle)
        if (s.row == modelCode) return s.frame;
    return std::nullopt;
}

// Each rule looks at one kind of row, and rows that no rule names pass. An all-zero marked row has
// kind 0, so it sets off neither of the first two rules.
bool Tolva2LikeRowPasses(const TDataElementArrayEntry& row, const TDataElementArrayEntry& m) {
    const std::uint8_t markedKind = m.Artikelname();
    if (row.Artikelname() == Kind::Korpus &&
        (markedKind == Kind::Bettrahmen || markedKind == Kind::Bettrahmen73)) {
        // Carcass and frame must be of the same series before the models are compared: a carcass
        // of series 66 is refused beside a frame of series 67.
        if (row.Modellreihe() != m.Modellreihe()) return false;
        const std::vector<std::int32_t> modelle = Tolva2KorpusModelle(row.Ausfuehrung());
        return modelle.empty() ||
               std::find(modelle.begin(), modelle.end(), m.Beschreibung()) != modelle.end();
    }
    if (row.Artikelname() == Kind::Sockelschubkasten && row.Modellreihe() == 67 &&
        markedKind == Kind::Bettrahmen) {
        // The row is known to be of series 67 here, so this asks for a marked frame of series 67.
        if (row.Modellreihe() != m.Modellreihe()) return false;
        const std::optional<std::int32_t> modell = Tolva2SockelschubModell(row.Beschreibung());
        return !modell || *modell == m.Beschreibung();
    }
    // Unlike the rules above, this one does not depend on the marked kind. Beside an all-zero
    // marked row, sub-kind 0 is neither 50 nor 51, so these drawers are refused. With nothing
    // marked at all, Tolva2LikeGalleryWalk does not call this function and they are listed.
    if (row.Artikelname() == Kind::Sockelschubkasten && row.Modellreihe() == 76)
        return std::find(std::begin(kBarskoRahmen), std::end(kBarskoRahmen), m.Ausfuehrung()) !=
                   std::end(kBarskoRahmen) &&
               row.Beschreibung() == m.Beschreibung();
    return true;
}

std::array<std::string, 3> Tolva2LikeGalleryTexts(const TDataElementArrayEntry& r) {
    // +90 and +96 are millimetres: the text shows whole centimetres.
    // A row without sizes (a surcharge) shows none rather than "0x0x0 cm".
    const bool ohneMasse = r.Breite2() / 10 == 0 && r.HoeheN() == 0 && r.Tiefe2() / 10 == 0;
    // Width and depth are divided as integers, which drops the remainder, while the height is
    // taken as it is: 904, 45 and 2009 give "90x45x200 cm".
    std::string masse = ohneMasse ? std::string() : D({r.Breite2() / 10, r.HoeheN(), r.Tiefe2() / 10});
    std::string front = CodeText(kFrontNamen, r.Front());
    const std::uint8_t kind = r.Artikelname();
    // Bed frames and carcasses show their model text second and the sizes last. The other kinds
    // have the sizes second, which leaves the last line for drawers and doors.
    if (kind == Kind::Bettrahmen || kind == Kind::Korpus)
        return {std::move(front), CodeText(kBeschreibungen, r.Beschreibung()), std::move(masse)};
    // The drawer code decides about the whole line: when it is 0 the line stays empty, even if the
    // row has a door code.
    std::string line3 = r.Schubkasten() != 0 ? JoinPresent({CodeText(kSchubkastenAnzahlen, r.Schubkasten()),
                                                            CodeText(kTuerenAnzahlen, r.TuerenAnzahl())},
                                                           ",")
                                             : std::string();
    return {std::move(front), std::move(masse), std::move(line3)};
}

std::vector<TGalerieKandidat> Tolva2LikeGalleryWalk(const TDataElementArrayEntry& key,
                                                    const TMarkedView& marked) {
    std::vector<TGalerieKandidat> out;
    // The key is a parameter because the walk may run twice. Each run looks up its own start
    // position, and both append to `out`.
    const auto walk = [&](const TDataElementArrayEntry& k) {
        if (!marked.present) {
            Walk(
                DataElementArray, k, ArtikelTabelleFindSKCDFOTP(k), kDataFelder,
                [](const TDataElementArrayEntry&) { return true; }, Tolva2LikeGalleryTexts, out);
            return;
        }
        // A marked element of another series is compared as an all-zero row.
        const TDataElementArrayEntry m =
            kTolva2Like.Contains(marked.series) ? marked.row : TDataElementArrayEntry{};
        Walk(
            DataElementArray, k, ArtikelTabelleFindSKCDFOTP(k), kDataFelder,
            [&m](const TDataElementArrayEntry& row) { return Tolva2LikeRowPasses(row, m); },
            Tolva2LikeGalleryTexts, out);
    };
    walk(key);
    // Carcasses and plinth drawers stored without colours follow the coloured ones (once: a key without
    // colours has listed them already).
    const bool farbig = key.Aussenfarbe() != 0 || key.Farbe() != 0;
    if (farbig && (key.Artikelname() == Kind::Korpus || key.Artikelname() == Kind::Sockelschubkasten)) {
        // Works on a copy, so all other fields of the key still apply to the second walk. The
        // marked-element rules apply to it as well.
        TDataElementArrayEntry farblos = key;
        farblos.SetAussenfarbe(0);
        farblos.SetFarbe(0);
        walk(farblos);
    }
    return out;
}

// ---- Olvena ------------------------------------------------------------------------------------------

std::array<std::string, 3> OlvenaGalleryTexts(const TOlvenaDataEntry& r) {
    const std::uint8_t kind = r.Artikelname();
    // Kinds 1 to 7 get the appended zero and millimetres. The others are written as width, depth,
    // height, whereas the Tolva2 texts put the height before the depth.
    std::string line1 = kind >= 1 && kind <= 7 ? D({r.Offset119(), r.Offset127(), r.Offset123()}, "0", " mm")
                                               : D({r.BreiteN(), r.TiefeN(), r.HoeheN()});
    // A door code takes precedence; the text for Beschreibung() appears just for rows whose door
    // code is 0.
    std::string line2 = r.Code110() != 0 ? CodeText(kOlvenaTuerenAnzahlen, r.Code110()) + ". "
                                         : CodeText(kOlvenaMatratzenmasse, r.Beschreibung());
    return {std::move(line1), std::move(line2), std::string()};
}

std::vector<TGalerieKandidat> OlvenaGalleryCandidates(const TOlvenaDataEntry& key) {
    std::vector<TGalerieKandidat> out;
    Walk(
        OlvenaDataArray, key, FindOlvenaArtikelPos(key), kOlvenaFelder,
        [](const TOlvenaDataEntry&) { return true; }, OlvenaGalleryTexts, out);
    return out;
}

// ---- Marked view -------------------------------------------------------------------------------------

void FillTolva2MarkedView(TMarkedView& view) {
    // Sets nothing but view.tolva2. The caller fills `present` and `series`, which
    // Tolva2GalleryCandidates checks before it reads the row. On an early return the view stays
    // unchanged.
    const TMorvelElement* first = MarkedListFirstObject();
    if (first == nullptr || GalerieTabelleOf(first->Modellreihe) != TGalerieTabelle::Tolva2) return;
    // The element's index is checked against the table before the read; without such a row the
    // view keeps what it had.
    if (Tolva2DataArray.HasRow(first->indexID)) view.tolva2 = Tolva2DataArray[first->indexID];
}

TMarkedView MarkedViewOfTolva2Row(std::int32_t tolva2Row) {
    TMarkedView view;
    view.count = 1;
    view.present = true;
    // The row must exist, as it is read without a HasRow test. It has to be set before the series,
    // which is taken from it.
    view.tolva2 = Tolva2DataArray[tolva2Row];
    view.series = view.tolva2.Modellreihe();
    return view;
}

}  // namespace kv
