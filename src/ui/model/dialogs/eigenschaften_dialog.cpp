// The element properties dialog's rules: the candidate table by mode and series, ChangeOne, the lists and
// the result texts.
#include "ui/model/dialogs/eigenschaften_dialog.h"

#include <algorithm>
#include <set>
#include <span>
#include <typeinfo>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/find_article_index.h"
#include "catalogue_texts.h"
#include "elements/core/element_change.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/zub_basis.h"
#include "elements/general/data_element.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/ketten_fehler.h"
#include "storage/options.h"
#include "ui/model/panels/pickers/fixed_labels.h"

namespace kv {
namespace {

// ---- The candidates ----------------------------------------------------------------------------------

constexpr CodeSet kAlle{{0, CodeSet::kSize - 1}};
// The five family sets from here to kDatengetrieben do not overlap and together cover 1..77; 0 and
// the numbers from 78 up are in none of them. A series that no rule below names falls through to
// the closing kAlle row of each table, so a new number has to be placed deliberately.
constexpr CodeSet kTesk3Familie{{1, 3}, 7, {13, 15}, 17, 20, {47, 53}, 58, 59, 62, 64, 70};
constexpr CodeSet kOlvena{4};
constexpr CodeSet kTolva2Familie{6, 19, 54, 60};
constexpr CodeSet kPalvoFamilie{5, 16, 18, 55, 57};
// kSonderNachfuehren below is this set plus 7 and 64, which both belong to kTesk3Familie. Nothing
// ties the two sets together, so a series added here must be considered there as well.
constexpr CodeSet kDatengetrieben{{8, 12}, {21, 46}, 56, 61, 63, {65, 69}, {71, 77}};
// The series whose elements re-point their special-manufacture entries after a change of row.
constexpr CodeSet kSonderNachfuehren{{7, 12}, {21, 46}, 56, 61, {63, 69}, {71, 77}};
// The series whose door type the dialog changes.
constexpr CodeSet kTuerenartSerien{{1, 3}, {13, 15}, 59};

// Works as a filter on the range of its rule: a code outside 1..258 would never be reached, and
// the order of the offered codes comes from counting upwards, not from this list.
constexpr CodeSet kFrontFest{1,   104, 107, 108, 119,        122, 123, 127, 130, 131,
                             142, 160, 161, 164, {169, 171}, 178, 179, 192, 195, 198};
constexpr CodeSet kGriffTesk3{{2, 4}, 8, 9, 26, 27, 49, 50, {53, 55}};
constexpr CodeSet kGriffTesk4{2, 26, 27, {29, 31}, {39, 44}};

// A rule of a mode's candidates: for an element of one of the series whose row has one of the kinds, the
// codes von..bis (none when von > bis), only those in `nur` when it is set. The first matching rule holds.
struct KandidatenRegel {
    CodeSet serien;
    CodeSet arten;
    // Both ends are included. The pair 1, 0 is the way to say "no candidates": the rule still
    // matches and ends the search, so no later row can add codes.
    int von, bis;
    // Points at one of the constexpr sets above, which live as long as the program; a set put here
    // must do so too.
    const CodeSet* nur = nullptr;
};

// The one range serves both colour lists. FillListBox1 tries the codes as front and carcass pairs,
// so a wider range makes the filling grow with its square.
constexpr KandidatenRegel kFarbe[] = {{kAlle, kAlle, 1, 64}};
constexpr KandidatenRegel kFront[] = {
    {{{47, 52}, 62, 70}, kAlle, 1, 258, &kFrontFest},
    {kAlle, kAlle, 1, 258},
};
// Series 53 is limited to kGriffTesk4 here although its fronts are not limited: the front rule
// covers 47..52, this one 47..53.
constexpr KandidatenRegel kGriff[] = {
    {{{1, 3}, 7, {13, 15}, 17, 20, 58, 59, 64}, kAlle, 1, 81, &kGriffTesk3},
    {{{47, 53}, 62, 70}, kAlle, 1, 81, &kGriffTesk4},
    {kAlle, kAlle, 1, 81},
};
// The series row without candidates stands before the row by kind on purpose. Kind 18 in series 8
// reaches the fifth row and gets 150..250, while kind 18 in series 31 stops at the fourth and gets
// nothing.
constexpr KandidatenRegel kHoehe[] = {
    {kTesk3Familie, kAlle, 1, 13},
    {kOlvena, kAlle, 1, 5},
    {kTolva2Familie, kAlle, 1, 4},
    {{0, 5, 16, 18, {31, 37}, 55, 57, 61, 66, 67, {74, 76}, 78}, kAlle, 1, 0},
    {kAlle, {{18, 21}, 28, 29, 47, 107, 115, {134, 137}}, 150, 250},
    {kAlle, kAlle, 1, 0},
};
// For the data-driven series the rows by kind must come before their catch-all. In series 8, kind
// 19 gives 1..100, kind 40 gives 150..250 and kind 5 gives nothing; without the catch-all, kind 5
// would reach the last row and be offered 1..9.
constexpr KandidatenRegel kTiefe[] = {
    {kOlvena, kAlle, 1, 5},
    {kTolva2Familie, kAlle, 1, 5},
    {kDatengetrieben, {{18, 21}, 28, 29, 107}, 1, 100},
    {kDatengetrieben, {33, {38, 43}, 72, 73}, 150, 250},
    {kDatengetrieben, kAlle, 1, 0},
    {{0, 5, 16, 18, 55, 57, 78}, kAlle, 1, 0},
    {kAlle, kAlle, 1, 9},
};
// Wider than what ChangeOne accepts: series 7 gets the candidates 1..7 here, but is not in
// kTuerenartSerien, so each of them is refused and the list stays empty for it.
constexpr KandidatenRegel kTuerenart[] = {
    {kTesk3Familie, kAlle, 1, 7},
    {kAlle, kAlle, 1, 0},
};
// Here and in kSockel the ranges can start at 0, so 0 is a code the user can choose and not a mark
// for "nothing".
constexpr KandidatenRegel kSpiegel[] = {
    {kPalvoFamilie, kAlle, 0, 67},
    {{0, 4, 6, {8, 12}, 19, {21, 23}, {29, 37}, 46, 54, 60, 61, 67, {73, 76}, {78, 255}}, kAlle, 1, 0},
    {kAlle, kAlle, 0, 15},
};
constexpr KandidatenRegel kSockel[] = {
    {kOlvena, kAlle, 0, 2},
    {kTolva2Familie, kAlle, 0, 10},
    {kAlle, kAlle, 0, 45},
};

// The rules of modes 1..8.
constexpr std::span<const KandidatenRegel> kRegeln[kEigenschaftCount] = {
    kFarbe, kFront, kGriff, kHoehe, kTiefe, kTuerenart, kSpiegel, kSockel};

// Narrows the object to const for the list filling, which only asks questions; null is passed on
// and the callers skip such elements.
const TMorvelElement* ObjectOf(const TElement& element) {
    return GetElementObjectOrNull(element);
}

// The code's text in the list: its name, or the number where the code has none (sizes).
std::string EintragText(TEigenschaft modus, TModellReihe series, std::int32_t code) {
    // An empty name is the normal case for sizes: height 200 of a data-driven series has no table
    // and is shown as "200".
    std::string name = EigenschaftCodeName(modus, series, code, Option.LANGUAGE);
    return name.empty() ? std::to_string(code) : name;
}

void AddEintrag(std::vector<TEigenschaftEintrag>& liste, TEigenschaft modus, TModellReihe series,
                std::int32_t code) {
    liste.push_back({modus, code, EintragText(modus, series, code)});
}

// Compares the code alone. When marked elements of different series offer the same code, the first
// of them decides the text shown, even if the other series has another name for it.
bool Listed(const std::vector<TEigenschaftEintrag>& liste, std::int32_t code) {
    return std::any_of(liste.begin(), liste.end(),
                       [code](const TEigenschaftEintrag& e) { return e.code == code; });
}

// What a check of an element depends on: its class, series and row, its accessory rows (a depth change
// looks for them again) and the picked entry. Elements alike offer the same values: one of them is asked.
std::vector<std::size_t> PruefSchluessel(const TMorvelElement& object) {
    // typeid is applied to the referenced object and so yields its actual class, not
    // TMorvelElement. Anything that a check newly depends on must be added to the key, otherwise
    // an element that would answer differently is skipped as a duplicate.
    std::vector<std::size_t> key{typeid(object).hash_code(), static_cast<std::size_t>(object.Modellreihe),
                                 static_cast<std::size_t>(object.indexID),
                                 static_cast<std::size_t>(MarkedListZubNr())};
    // Accessories are numbered from 1. They come last in the key, so keys with different numbers
    // of accessories differ in length and never compare equal.
    for (std::int32_t i = 1; i <= object.theZubehoer->zubCount; ++i)
        key.push_back(static_cast<std::size_t>(object.theZubehoer->Entry(i).zIndex));
    return key;
}

}  // namespace

std::vector<std::int32_t> EigenschaftKandidaten(TEigenschaft modus, TModellReihe series, int art) {
    const int m = static_cast<int>(modus);
    std::vector<std::int32_t> codes;
    // Mode numbers start at 1, the table at 0; any other value yields an empty list instead of
    // reading beside kRegeln.
    if (m < 1 || m > kEigenschaftCount) return codes;
    for (const KandidatenRegel& regel : kRegeln[m - 1]) {
        if (!regel.serien.Contains(static_cast<int>(series)) || !regel.arten.Contains(art)) continue;
        for (int code = regel.von; code <= regel.bis; ++code)
            if (regel.nur == nullptr || regel.nur->Contains(code)) codes.push_back(code);
        // Leaves after the first matching rule even if it gave no codes, which is what lets a 1, 0
        // row shut out the rows after it.
        break;
    }
    return codes;
}

int EigenschaftArt(TModellReihe series, std::int32_t indexID) {
    // The row is tested before it is read. With 0 as the result, only rules that accept 0 as a
    // kind can match, in practice the kAlle ones.
    if (ArticleTableOfSeries(series) != TArticleTable::General || !DataElementArray.HasRow(indexID)) return 0;
    return DataElementArray[indexID].Artikelname();
}

std::string EigenschaftCodeName(TEigenschaft modus, TModellReihe series, std::int32_t code,
                                TLanguage language) {
    // Stays null for modes and series without a name table; the end of the function turns that
    // into an empty text, and EintragText then writes the number.
    const SixLanguageTable* table = nullptr;
    switch (modus) {
        case TEigenschaft::Farbe:
            table = &kFarbNamen;
            break;
        case TEigenschaft::Front:
            table = &kFrontNamen;
            break;
        case TEigenschaft::Griff:
            table = &kGriffNamen;
            break;
        case TEigenschaft::Tuerenart:
            table = &kTesk3TuerenArten;
            break;
        case TEigenschaft::Spiegel:
            // The kPalvoFamilie codes 0..67 have no names and are listed as plain numbers.
            if (!kPalvoFamilie.Contains(static_cast<int>(series))) table = &kSpiegelAnzahlen;
            break;
        case TEigenschaft::Sockel:
            // The same code can have a different name in each of the three tables, so the series
            // must be the one the code was offered for.
            table = kOlvena.Contains(static_cast<int>(series))          ? &kOlvenaSockel
                    : kTolva2Familie.Contains(static_cast<int>(series)) ? &kTolva2Sockel
                                                                        : &kSockelNamen;
            break;
        case TEigenschaft::Hoehe:
            // Tesk3 heights are codes with fixed labels; the other series' heights are numbers.
            if (kTesk3Familie.Contains(static_cast<int>(series)))
                return FixedLabel(FixedLabelList::Tesk3Hoehe, code);
            break;
        case TEigenschaft::Tiefe:
            if (kOlvena.Contains(static_cast<int>(series)))
                return FixedLabel(FixedLabelList::OlvenaTiefe, code);
            if (kTolva2Familie.Contains(static_cast<int>(series)))
                return FixedLabel(FixedLabelList::Tolva2Tiefe, code);
            // Depths of the data-driven series are numbers; every other series lists Tesk3 depth codes.
            if (!kDatengetrieben.Contains(static_cast<int>(series)))
                return FixedLabel(FixedLabelList::Tesk3Tiefe, code);
            break;
    }
    // A code without a row gives an empty text as well, so a candidate range may reach beyond its
    // name table.
    if (table == nullptr || !table->HasRow(code)) return {};
    return table->Text(code, language);
}

bool ChangeOne(const TElement& element, TEigenschaft modus, bool apply, std::int32_t second,
               std::int32_t first, TEigenschaftenWasAendern was, TKettenFehlerSet& fehler) {
    // In colour mode `first` is the front colour and `second` the carcass colour; the other modes
    // take their value from `first` and do not read `second`.
    TMorvelElement* object = GetElementObjectOrNull(element);
    if (object == nullptr) return false;
    const TModellReihe series = object->Modellreihe;
    const bool zub = was == TEigenschaftenWasAendern::TEWAZub;
    CZubEntry* entry = nullptr;
    if (zub) {
        // The picked number is one for the whole marked list, but it is looked up in this
        // element's own accessories. With entry 3 picked, an element that has two accessories
        // refuses the change, whatever the mode.
        const std::int32_t nr = MarkedListZubNr();
        if (nr < 1 || nr > object->theZubehoer->zubCount) return false;
        entry = &object->theZubehoer->Entry(nr);
    }
    bool ok = false;
    switch (modus) {
        case TEigenschaft::Farbe:
            // Colour and mirror are the modes that differ between element and accessory, so they
            // refuse while it is undecided which of the two is meant.
            if (was == TEigenschaftenWasAendern::TEWAUnknown) return false;
            ok = zub ? ZubFarbeAendern(series, *entry, first, apply, second)
                     : ElementFarbeAendern(element, first, second, apply);
            break;
        case TEigenschaft::Front:
            ok = ElementFrontAendern(element, first, apply);
            break;
        case TEigenschaft::Griff:
            ok = ElementGriffAendern(element, first, apply);
            break;
        case TEigenschaft::Hoehe:
            ok = ElementHoeheAendern(element, first, apply);
            break;
        case TEigenschaft::Tiefe:
            ok = ElementTiefeAendern(element, first, apply);
            break;
        case TEigenschaft::Tuerenart:
            // The series test comes first, so for other series the change function is not even
            // called.
            ok = kTuerenartSerien.Contains(static_cast<int>(series)) &&
                 ElementTuerenartAendern(element, first, apply);
            break;
        case TEigenschaft::Spiegel:
            if (was == TEigenschaftenWasAendern::TEWAUnknown) return false;
            ok = zub ? ZubSpiegelAendern(series, *entry, first, apply)
                     : ElementSpiegelAendern(element, first, apply);
            break;
        case TEigenschaft::Sockel:
            ok = ElementSockelAendern(element, first, apply);
            break;
    }
    // A check ends here, and so does a refused change: meshes, chain logic and `fehler` are
    // touched only after a change that was carried out.
    if (!ok || !apply) return ok;
    // The change may have replaced the object (a row of another class): resolve it again.
    object = GetElementObjectOrNull(element);
    // The change itself has succeeded, so the answer is true even if there is no object left to
    // rebuild.
    if (object == nullptr) return true;
    object->BuildMeshes();
    // The chain is found through the top-level element's slot and chain numbers, while the logic
    // is told about the element that was changed.
    const TElement top = ElementTopLevel(element);
    fehler |= KetteCalcLogik(Kojen.Koje[top.Koje].Ketten[top.Kette], element, true);
    // The object is fetched anew after the chain logic, and the cast leaves out elements of these
    // series that are not a TDataElement.
    if (kSonderNachfuehren.Contains(static_cast<int>(object->Modellreihe)))
        if (auto* data = dynamic_cast<TDataElement*>(GetElementObjectOrNull(element))) data->UpdateSonder();
    return true;
}

// ---- Texts -------------------------------------------------------------------------------------------

static_assert(kEigenschaftenTexteRows == static_cast<int>(TEigenschaftenText::BitteElementWaehlen) + 1,
              "one enumerator a table row");

// The enumerator's value is the table row. The assert above catches a differing count but not a
// differing order, so rows and enumerators must be moved together.
std::string EigenschaftenText(TEigenschaftenText text) {
    return kEigenschaftenTexte.Text(static_cast<int>(text), Option.LANGUAGE);
}

std::string EigenschaftRadioCaption(TEigenschaft modus) {
    // Ordered by mode number, so mode 1 reads index 0. There is no range check; the caller must
    // pass one of the eight modes.
    constexpr TEigenschaftenText kRadio[kEigenschaftCount] = {
        TEigenschaftenText::RB_Farbe,   TEigenschaftenText::RB_Front, TEigenschaftenText::RB_Griff,
        TEigenschaftenText::RB_Hoehe,   TEigenschaftenText::RB_Tiefe, TEigenschaftenText::RB_Tuerenart,
        TEigenschaftenText::RB_Spiegel, TEigenschaftenText::RB_Sockel};
    return EigenschaftenText(kRadio[static_cast<int>(modus) - 1]);
}

// ---- The dialog --------------------------------------------------------------------------------------

void TEigenschaftenDialog::FormShow() {
    // The choice is made once per showing and kept in was_; a later click on a mode does not look
    // at it again.
    was_ = MarkedListZubNr() >= 1 ? TEigenschaftenWasAendern::TEWAZub : TEigenschaftenWasAendern::TEWAElement;
    switch (modus_) {
        case TEigenschaft::Farbe:
        case TEigenschaft::Front:
        case TEigenschaft::Hoehe:
        case TEigenschaft::Tiefe:
            ModusClick(modus_);
            break;
        // Handle, door type, mirror and plinth are not resumed: a dialog left in one of these
        // modes starts again with colours.
        default:
            ModusClick(TEigenschaft::Farbe);
            break;
    }
}

// Refilling also drops the selection and the result text, so an entry chosen in the old mode
// cannot be applied in the new one.
void TEigenschaftenDialog::ModusClick(TEigenschaft modus) {
    modus_ = modus;
    FillListBox1();
}

std::string TEigenschaftenDialog::LB_Info1() const {
    return modus_ == TEigenschaft::Farbe ? EigenschaftenText(TEigenschaftenText::FarbeFront) : std::string();
}

std::string TEigenschaftenDialog::LB_Info2() const {
    return modus_ == TEigenschaft::Farbe ? EigenschaftenText(TEigenschaftenText::FarbeKorpus) : std::string();
}

bool TEigenschaftenDialog::Change(const TElement& element, TEigenschaft modus, bool apply,
                                  std::int32_t second, std::int32_t first, TKettenFehlerSet& fehler) const {
    // Supplies was_ to ChangeOne. Until FormShow has run it is TEWAUnknown, and colour and mirror
    // changes are refused.
    return ChangeOne(element, modus, apply, second, first, was_, fehler);
}

void TEigenschaftenDialog::FillListBox1() {
    error_.clear();
    list1_.clear();
    list2_.clear();
    // The indexes point into the lists just emptied and must be reset with them; -1 means nothing
    // is chosen.
    index1_ = index2_ = -1;
    // Needed only for the signature: checks return before anything is added to it.
    TKettenFehlerSet fehler;
    std::set<std::vector<std::size_t>> gefragt;
    const std::int32_t count = MarkedListCount();
    for (std::int32_t n = 1; n <= count; ++n) {
        const TElement element = MarkedListGet(n);
        const TMorvelElement* object = ObjectOf(element);
        // insert reports false for a key seen before, so of a hundred marked elements that are
        // alike only the first goes through the candidates.
        if (object == nullptr || !gefragt.insert(PruefSchluessel(*object)).second) continue;
        const TModellReihe series = object->Modellreihe;
        const std::vector<std::int32_t> codes =
            EigenschaftKandidaten(modus_, series, EigenschaftArt(series, object->indexID));
        for (const std::int32_t code : codes) {
            // The list is the union over the marked elements. A code already accepted is not asked
            // again, but one refused by an earlier element gets another chance with this one.
            if (Listed(list1_, code)) continue;
            bool possible = false;
            // A front colour is offered when at least one carcass colour goes with it. The search
            // stops at the first partner; a colour without any costs 64 checks, and a full round
            // of 64 such colours 4096.
            if (modus_ == TEigenschaft::Farbe) {
                for (const std::int32_t aussen : codes)
                    if (Change(element, modus_, false, aussen, code, fehler)) {
                        possible = true;
                        break;
                    }
            } else {
                possible = Change(element, modus_, false, 0, code, fehler);
            }
            if (possible) AddEintrag(list1_, modus_, series, code);
        }
    }
}

void TEigenschaftenDialog::FillListBox2() {
    list2_.clear();
    index2_ = -1;
    // Without a chosen front colour there is nothing to pair, so the second list stays empty.
    if (index1_ < 0) return;
    const std::int32_t front = list1_[static_cast<std::size_t>(index1_)].code;
    TKettenFehlerSet fehler;
    std::set<std::vector<std::size_t>> gefragt;
    const std::int32_t count = MarkedListCount();
    for (std::int32_t n = 1; n <= count; ++n) {
        const TElement element = MarkedListGet(n);
        const TMorvelElement* object = ObjectOf(element);
        if (object == nullptr || !gefragt.insert(PruefSchluessel(*object)).second) continue;
        const TModellReihe series = object->Modellreihe;
        // Always asks with the colour mode's candidates and keeps each carcass colour that at
        // least one marked element takes together with the chosen front colour. Another element
        // may refuse the pair; Pruefen counts that.
        for (const std::int32_t code :
             EigenschaftKandidaten(TEigenschaft::Farbe, series, EigenschaftArt(series, object->indexID)))
            if (!Listed(list2_, code) && Change(element, TEigenschaft::Farbe, false, code, front, fehler))
                AddEintrag(list2_, TEigenschaft::Farbe, series, code);
    }
}

void TEigenschaftenDialog::ListBox1Click(int row) {
    if (row < 0 || row >= static_cast<int>(list1_.size())) return;
    index1_ = row;
    if (modus_ == TEigenschaft::Farbe) {
        FillListBox2();
        // Selected before the check below, so that it judges a real pair. If the second list is
        // empty, or in the other modes, index2_ is -1 and the second value becomes 0.
        if (!list2_.empty()) index2_ = 0;
    }
    Pruefen();
}

void TEigenschaftenDialog::ListBox2Click(int row) {
    if (row < 0 || row >= static_cast<int>(list2_.size())) return;
    index2_ = row;
    // Pruefen reads list1_ at index1_ without a test of its own, so it may run only with a chosen
    // first entry.
    if (index1_ >= 0) Pruefen();
}

void TEigenschaftenDialog::Pruefen() {
    const TEigenschaftEintrag& eintrag = list1_[static_cast<std::size_t>(index1_)];
    const std::int32_t second = index2_ >= 0 ? list2_[static_cast<std::size_t>(index2_)].code : 0;
    TKettenFehlerSet fehler;
    const std::int32_t count = MarkedListCount();
    // Counts all marked elements, without leaving out those that are alike, because the number is
    // compared with the size of the marked list.
    std::int32_t possible = 0;
    for (std::int32_t n = 1; n <= count; ++n)
        if (Change(MarkedListGet(n), eintrag.modus, false, second, eintrag.code, fehler)) ++possible;
    // Of five marked elements, 0 possible gives Keine, 3 give Teil and 5 give Alle. An empty
    // marked list gives Keine, since 0 is tested first.
    error_ = EigenschaftenText(possible == 0      ? TEigenschaftenText::Keine
                               : possible < count ? TEigenschaftenText::Teil
                                                  : TEigenschaftenText::Alle);
}

void TEigenschaftenDialog::Bn_DoitClick() {
    if (index1_ < 0) {
        error_ = EigenschaftenText(TEigenschaftenText::BitteElementWaehlen);
        return;
    }
    // Taken as a copy, so the values applied stay the same for every element whatever happens to
    // list1_ meanwhile.
    const TEigenschaftEintrag eintrag = list1_[static_cast<std::size_t>(index1_)];
    const std::int32_t second = index2_ >= 0 ? list2_[static_cast<std::size_t>(index2_)].code : 0;
    TKettenFehlerSet fehler;
    bool changed = false;
    // The marked list may be renumbered by a chain's logic: take the references first.
    std::vector<TElement> marked;
    for (std::int32_t n = 1; n <= MarkedListCount(); ++n) marked.push_back(MarkedListGet(n));
    // Change stands to the left of || so that it runs for every element; with `changed` first, the
    // loop would stop changing anything after the first success.
    for (const TElement& element : marked)
        changed = Change(element, eintrag.modus, true, second, eintrag.code, fehler) || changed;
    // If no element took the change, no message, list update or frame follows, and the result text
    // stays as the last check left it.
    if (!changed) return;
    ShowKettenFehler(fehler);
    MarkedListChanged();
    ElementsHooks().DoRenderNextFrame();
}

}  // namespace kv
