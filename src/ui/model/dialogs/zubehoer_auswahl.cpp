// The accessory window's rules: series groups, row texts, the sort, ticks and counts, the preview
// picture, and the applying of the rows to the element's accessory lists.
#include "ui/model/dialogs/zubehoer_auswahl.h"

#include <algorithm>
#include <utility>

#include "base/code_set.h"
#include "base/text/text_helpers.h"
#include "base/text/text_join.h"
#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/core/selected_element.h"
#include "elements/core/zub_basis.h"
#include "elements/general/tolva2_zub_fit.h"
#include "elements/palvo/zub_palvo.h"
#include "elements/tesk3/tesk3_zub_fit.h"
#include "planning/chains/kette_logik.h"
#include "planning/room/room_fit.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"
#include "storage/picture_bytes.h"
#include "storage/rep_file.h"
#include "ui/model/dialogs/zubehoer_validation.h"
#include "ui/model/mainwin/mainwin_rules.h"

namespace kv {

// True while AddZubRow or SortZubRows changes rows. CheckBoxClick and EditChange return at once
// then, so filling a row is not mistaken for the user's input.
bool ZubWinFilling = false;

namespace {

// The series groups; every code not named is a catalogue-list series.
struct ZubGruppenZeile {
    TZubGruppe gruppe;
    CodeSet serien;
};
// No series code stands in two groups, so the order of the lines does not matter. A code added
// here must keep that, because ZubGruppeOf takes the first match.
constexpr ZubGruppenZeile kZubGruppen[] = {
    {TZubGruppe::Keine, {0, 78}},
    {TZubGruppe::Tesk3, {{1, 3}}},
    {TZubGruppe::Olvena, {4}},
    {TZubGruppe::Palvo, {5, 16, 18, 55, 57}},
    {TZubGruppe::Tolva2, {6, 19, 54, 60}},
    {TZubGruppe::Tesk3Liste, {7, {13, 15}, 17, 20, {47, 53}, 58, 59, 62, 64, 70}},
    {TZubGruppe::Betten, {{31, 37}, 61, 67, {73, 76}}},
};

// The picture folders by series; series not named take "DIALOG-ZUB" and the article number of the row
// of their own accessory table.
enum class TBildOrdner : std::uint8_t { Keiner, Palvo, Tolva2, Packs, Select, SelectFunktion, DialogZub };
struct BildZeile {
    TBildOrdner ordner;
    CodeSet serien;
};
// Here too each code stands in one line only. ZubPicturePath runs through all lines and would take
// the last match.
constexpr BildZeile kBildOrdner[] = {
    {TBildOrdner::Palvo, {5, 16, 18, 55, 57}},
    {TBildOrdner::Tolva2, {6, 19, 54, 60}},
    {TBildOrdner::Packs, {{21, 30}, 63, 66, 68}},
    {TBildOrdner::Select, {{31, 34}, {38, 45}, 56, 61, 65, 67, 69, {71, 76}}},
    {TBildOrdner::SelectFunktion, {35, 36, 37}},
    {TBildOrdner::Keiner, {0, 4, 10, 11, 12, 46, 78}},
};
// A master row of this kind in the series 35-37 shows the function drawer's picture.
constexpr std::uint8_t kFunktionsschubkastenArt = 172;

// The series whose tick reads a name code of the Tesk3 accessory table: 1-3 directly, the others
// through the old index of their master row.
constexpr CodeSet kTickTesk3Direkt{{1, 3}};
constexpr CodeSet kTickTesk3UeberAltNummer{14, 15, 17, 20, {47, 53}, 58, 59, 62};
constexpr std::uint8_t kEckboardMitStange = 43;
constexpr std::uint8_t kLattenrost = 50;
constexpr std::int32_t kLattenrostAnzahl = 2;
// The Palvo corner post, which its element places itself and the window never offers.
constexpr std::uint8_t kPalvoZubehoerEckstollen = 1;
// The bed articles of the bed families (general table element types).
constexpr CodeSet kBettArten{3, 72, 73};

int Code(TModellReihe series) {
    return static_cast<int>(series);
}

TIndexPoolList Liste(const TDataElementArrayEntry& row) {
    return {row.ZubListeStart(), row.ZubListeCount()};
}

// The allowed list of an element's catalogue row (general table); empty when the row is not loaded.
TIndexPoolList KatalogListe(const TMorvelElement& element) {
    if (!DataElementArray.HasRow(element.indexID)) return {};
    return Liste(DataElementArray[element.indexID]);
}

bool ListeEnthaelt(const TIndexPoolList& liste, std::int32_t index) {
    // The range is checked before the cast, because narrowing would turn 65537 into 1 and find the
    // wrong accessory.
    return index >= 1 && index <= 0xFFFF && IndexPoolContains(liste, static_cast<std::uint16_t>(index));
}

std::int32_t ZubCountInList(const CZubBasis& liste, std::int32_t index) {
    std::int32_t n = 0;
    // The number shown in a row is how often the index occurs in the list: three entries with the
    // same zIndex give 3. List entries count from 1.
    for (std::int32_t i = 1; i <= liste.zubCount; ++i)
        if (liste.Entry(i).zIndex == index) ++n;
    return n;
}

// An ordinal comparison of the captions' UTF-16 code units.
std::u16string SortKey(const std::string& caption) {
    std::u16string key;
    // If the conversion fails, the bytes themselves become the key, so the row can still be
    // sorted. The order is that of the code units, not of a dictionary: a caption starting with
    // "Ä" comes after one starting with "Z".
    if (!Utf8ToUtf16(caption, key)) key.assign(caption.begin(), caption.end());
    return key;
}

std::string FarbText(std::uint8_t farbe) {
    return CodeText(kFarbNamen, farbe);
}

// One list entry set aside while the lists are rewritten.
struct Gemerkt {
    std::int32_t zIndex;
    std::int32_t yPos;
    TModellReihe reihe;
};
// FormClose needs this copy because it empties the lists before it writes them again, and the
// heights and the entries without a row would be lost.
std::vector<Gemerkt> Merken(const CZubBasis& liste) {
    std::vector<Gemerkt> out;
    for (std::int32_t i = 1; i <= liste.zubCount; ++i) {
        const CZubEntry& e = liste.Entry(i);
        out.push_back({e.zIndex, e.yPos, e.Modellreihe});
    }
    return out;
}

// Appends one entry; false when the list is full and it was left out.
bool Anhaengen(CZubBasis& liste, std::int32_t index, std::int32_t yPos, TModellReihe reihe) {
    // Checked before adding, so a full list stays as it is and the caller learns that the entry
    // was dropped.
    if (liste.zubCount >= kMaxZubs) return false;
    liste.AddZub(index, 1, yPos, reihe);
    return true;
}

}  // namespace

TZubGruppe ZubGruppeOf(TModellReihe series) {
    for (const ZubGruppenZeile& zeile : kZubGruppen)
        if (zeile.serien.Contains(Code(series))) return zeile.gruppe;
    // A series missing from the table is served from its catalogue row's allowed list.
    return TZubGruppe::Katalog;
}

std::string ZubRowText(TModellReihe series, std::int32_t index, std::int32_t breiteMm) {
    // The group decides which table the index belongs to, so the same number can name different
    // articles in different series. An index without a row gives an empty text.
    switch (ZubGruppeOf(series)) {
        case TZubGruppe::Keine:
            return {};
        case TZubGruppe::Tesk3:
            if (!Tesk3ZubehoerArray.HasRow(index)) return {};
            return JoinPresent({Tesk3ZubehoerNameText(index), Tesk3ZubehoerBeschreibung(index, "; ")}, "; ");
        case TZubGruppe::Palvo: {
            if (!PalvoZubehoerArray.HasRow(index)) return {};
            std::string beschreibung;
            // Only the Palvo description uses the element's width; the other groups ignore it.
            PalvoZubehoerBeschreibung(breiteMm, index, beschreibung);
            return JoinPresent({PalvoZubehoerNameText(index), beschreibung}, "; ");
        }
        default:
            break;
    }
    // The groups left at this point all share the master table, so one check covers the second
    // switch.
    if (!DataZubArray.HasRow(index)) return {};
    const TDataZubArrayEntry& row = DataZubArray[index];
    switch (ZubGruppeOf(series)) {
        case TZubGruppe::Olvena:
            return DataZubNameText(row);
        case TZubGruppe::Tolva2:
            return JoinPresent({DataZubNameText(row), FarbText(row.Farbe())}, ", ");
        default:
            // Each part carries its own separator: with name A, description B and colour C the
            // text is "A; B, C".
            return JoinPresent({{"", DataZubNameText(row)},
                                {"; ", DataZubBeschreibung(row, "; ")},
                                {", ", FarbText(row.Farbe())}});
    }
}

std::optional<std::string> ZubPicturePath(TModellReihe series, std::int32_t index) {
    TBildOrdner ordner = TBildOrdner::DialogZub;
    for (const BildZeile& zeile : kBildOrdner)
        if (zeile.serien.Contains(Code(series))) ordner = zeile.ordner;
    // No value means the series has no pictures at all, while an empty string means the index has
    // no row. CBMouseMove treats them differently: the first leaves the preview picture alone, the
    // second hides it.
    if (ordner == TBildOrdner::Keiner) return std::nullopt;
    const auto master = [&](const char* folder) -> std::string {
        if (!DataZubArray.HasRow(index)) return {};
        return std::string(folder) + std::string(DataZubArray[index].Artikelnummer()) + ".bmp";
    };
    switch (ordner) {
        case TBildOrdner::Palvo:
            if (!PalvoZubehoerArray.HasRow(index)) return std::string();
            return "MINIATUREN\\PALVO\\" + std::string(PalvoZubehoerArray[index].Artikelnummer()) + ".bmp";
        case TBildOrdner::Tolva2:
            return master("MINIATUREN\\TOLVA2\\");
        case TBildOrdner::Packs:
            return master("MINIATUREN\\PACKS\\");
        case TBildOrdner::SelectFunktion:
            // The row must exist before its kind is read. Other kinds in these series take the
            // picture of their article number, as the Select series do.
            if (DataZubArray.HasRow(index) && DataZubArray[index].Art() == kFunktionsschubkastenArt)
                return std::string("MINIATUREN\\SELECT\\Funktionsschubkasten.bmp");
            return master("MINIATUREN\\SELECT\\");
        case TBildOrdner::Select:
            return master("MINIATUREN\\SELECT\\");
        default:
            break;
    }
    // The Tesk3 series' indexes name rows of the Tesk3 accessory table, not of the master table.
    if (kTickTesk3Direkt.Contains(Code(series))) {
        if (!Tesk3ZubehoerArray.HasRow(index)) return std::string();
        return "MINIATUREN\\DIALOG-ZUB\\" + std::string(Tesk3ZubehoerArray[index].Artikelnummer()) + ".bmp";
    }
    return master("MINIATUREN\\DIALOG-ZUB\\");
}

TZubHinweis ZubTickHinweis(TModellReihe series, std::int32_t index) {
    // Stays 0 for series in neither set and for a missing master row; the HasRow test below then
    // decides.
    std::int32_t tesk3Zeile = 0;
    if (kTickTesk3Direkt.Contains(Code(series)))
        tesk3Zeile = index;
    else if (kTickTesk3UeberAltNummer.Contains(Code(series)) && DataZubArray.HasRow(index))
        tesk3Zeile = DataZubArray[index].AltNummer();
    if (!Tesk3ZubehoerArray.HasRow(tesk3Zeile)) return {};
    switch (Tesk3ZubehoerArray[tesk3Zeile].Zubehoername()) {
        case kEckboardMitStange:
            return {1, ZubehoerText(TZubehoerText::Hinweis43)};
        case kLattenrost:
            return {kLattenrostAnzahl, ZubehoerText(TZubehoerText::Hinweis50)};
        default:
            return {};
    }
}

std::string ZubehoerText(TZubehoerText text) {
    // The enumerator's value is the row of the text table, so the two must keep the same order.
    // The language is read at each call.
    return kZubehoerFensterTexte.Text(static_cast<int>(text), Option.LANGUAGE);
}

// ---- The window ------------------------------------------------------------------------------------

void TZubehoerAuswahl::AddZubRow(std::int32_t index, std::int32_t count) {
    // Accessories beyond the limit get no row. If the element carries one of them, FormClose finds
    // no row for it and puts its entries back.
    if (CBCount() >= kZubRowCount) return;
    TMorvelElement* element = GetElementObjectOrNull(SelectedElement);
    TZubZeile zeile;
    // Without an element the width is 0.
    zeile.caption = ZubRowText(DieModellreihe, index, element ? element->Breite() : 0);
    zeile.key = SortKey(zeile.caption);
    // Tag ties the row to its accessory; after sorting, the row's position says nothing about the
    // index.
    zeile.Tag = index;
    ZubWinFilling = true;
    // A carried accessory starts ticked with its count and an enabled number field. One with count
    // 0 starts unticked, shows "0" and has the field disabled.
    zeile.checked = count >= 1;
    zeile.enabled = zeile.checked;
    zeile.edit = std::to_string(count);
    ZubWinFilling = false;
    rows_.push_back(std::move(zeile));
}

void TZubehoerAuswahl::SortZubRows() {
    ZubWinFilling = true;
    const std::int32_t n = CBCount();
    // Each pass brings the smallest remaining key to position i. Keys c, a, b become a, c, b in
    // the first pass and a, b, c in the second. Whole rows are swapped, so Tag, tick and number
    // stay with their caption.
    for (std::int32_t i = 0; i + 1 < n; ++i)
        for (std::int32_t j = i + 1; j < n; ++j)
            if (rows_[static_cast<std::size_t>(i)].key > rows_[static_cast<std::size_t>(j)].key)
                std::swap(rows_[static_cast<std::size_t>(i)], rows_[static_cast<std::size_t>(j)]);
    ZubWinFilling = false;
}

void TZubehoerAuswahl::FormShow() {
    bearbeiteSubs = false;
    vorschau_ = {};
    rows_.clear();
    // Runs before the list is read, so the rows count the entries as the validation leaves them.
    ValidateElementZubehoer(SelectedElement);
    TMorvelElement* element = GetElementObjectOrNull(SelectedElement);
    // Without a selected element the window stays empty, as the old rows are already gone.
    if (element == nullptr) return;
    DieModellreihe = element->Modellreihe;
    const CZubBasis& liste = *element->theZubehoer;
    const std::int32_t artikel = element->indexID;
    // The table-scanning groups offer what fits, or what the element carries.
    const auto scan = [&](std::int32_t count, auto passt) {
        for (std::int32_t i = 1; i <= count && CBCount() < kZubRowCount; ++i) {
            const std::int32_t n = ZubCountInList(liste, i);
            // A carried accessory gets a row even if it does not fit, so the user can see it and
            // take it away.
            if (n > 0 || passt(i)) AddZubRow(i, n);
        }
    };
    // The allowed list decides which rows appear, the counted list only their numbers. They are
    // separate parameters because a sub-element brings its own pair. A carried entry outside the
    // allowed list gets no row and is put back by FormClose.
    const auto list = [&](const TIndexPoolList& allowed, const CZubBasis& counted) {
        for (std::int32_t k = 1; k <= allowed.count; ++k) {
            const std::int32_t index = IndexPoolItem(allowed, k);
            AddZubRow(index, ZubCountInList(counted, index));
        }
    };
    switch (ZubGruppeOf(DieModellreihe)) {
        case TZubGruppe::Keine:
            break;
        case TZubGruppe::Tesk3:
            scan(Tesk3ZubehoerArray.Count(),
                 [&](std::int32_t i) { return Tesk3ZubehoerPasstZuArtikel(artikel, i); });
            break;
        case TZubGruppe::Olvena:
            scan(DataZubArray.Count(),
                 [&](std::int32_t i) { return OlvenaZubehoerPasstZuArtikel(artikel, i); });
            break;
        case TZubGruppe::Palvo:
            // Palvo needs its own loop because the corner post is passed over even when carried,
            // and because the fit test takes the whole element instead of its article number. A
            // carried corner post survives closing as an entry without a row.
            for (std::int32_t i = 1; i <= PalvoZubehoerArray.Count() && CBCount() < kZubRowCount; ++i) {
                if (PalvoZubehoerArray[i].Zubehoername() == kPalvoZubehoerEckstollen) continue;
                const std::int32_t n = ZubCountInList(liste, i);
                if (n > 0 || PalvoZubehoerPasstZuElement(SelectedElement, i)) AddZubRow(i, n);
            }
            break;
        case TZubGruppe::Tolva2:
            scan(DataZubArray.Count(), [&](std::int32_t i) { return ZubehoerPasstZuArtikel(artikel, i); });
            break;
        case TZubGruppe::Tesk3Liste:
            // An article without a row in the Tesk3 table offers nothing.
            if (Tesk3DataArray.HasRow(artikel)) {
                const TTesk3DataEntry& row = Tesk3DataArray[artikel];
                list({row.ZubListeStart(), row.ZubListeCount()}, liste);
            }
            break;
        case TZubGruppe::Betten:
        case TZubGruppe::Katalog:
            list(KatalogListe(*element), liste);
            break;
    }
    if (ZubGruppeOf(DieModellreihe) == TZubGruppe::Betten && DataElementArray.HasRow(artikel) &&
        kBettArten.Contains(DataElementArray[artikel].Artikelname())) {
        // Tells FormClose that the rows come from several lists and have to be shared out among
        // the bed and its sub-elements again.
        bearbeiteSubs = true;
        for (std::int32_t k = 1; k <= element->SubElementCount; ++k) {
            TMorvelElement* sub = element->SubElements[k].get();
            // A slot can be empty; FormClose skips such slots as well.
            if (sub == nullptr) continue;
            // Each sub-element is validated before its entries are counted, as the main element
            // was above.
            ValidateElementZubehoer(*sub);
            list(KatalogListe(*sub), *sub->theZubehoer);
        }
    }
    // Sorted once at the end, so the rows of the bed and its sub-elements mix into one order by
    // caption.
    SortZubRows();
}

void TZubehoerAuswahl::CheckBoxClick(std::int32_t r, bool ticked) {
    // Rows count from 1 here, while the vector counts from 0.
    if (ZubWinFilling || r < 1 || r > CBCount()) return;
    TZubZeile& zeile = rows_[static_cast<std::size_t>(r - 1)];
    zeile.checked = ticked;
    if (!ticked) {
        // The number must become 0, because FormClose reads only the number field and not the
        // tick.
        zeile.edit = "0";
        zeile.enabled = false;
        return;
    }
    // A new tick takes its number from the hint, whatever the field showed before. The message
    // comes first, so the number appears once the user has answered it.
    const TZubHinweis hinweis = ZubTickHinweis(DieModellreihe, zeile.Tag);
    if (!hinweis.text.empty())
        platform::ShowMessage(ZubehoerText(TZubehoerText::Hinweis), hinweis.text, platform::MsgButtons::Ok);
    zeile.edit = std::to_string(hinweis.anzahl);
    zeile.enabled = true;
}

void TZubehoerAuswahl::EditChange(std::int32_t r, const std::string& text) {
    if (ZubWinFilling || r < 1 || r > CBCount()) return;
    TZubZeile& zeile = rows_[static_cast<std::size_t>(r - 1)];
    // Only a number above the limit is replaced; other text stays as typed and is converted again
    // in FormClose.
    zeile.edit = TextToInt(text) > kZubMaxEingabe ? std::to_string(kZubMaxEingabe) : text;
}

TZubVorschauAenderung TZubehoerAuswahl::CBMouseMove(std::int32_t r) {
    if (r < 1 || r > CBCount()) return TZubVorschauAenderung::Keine;
    const std::int32_t tag = rows_[static_cast<std::size_t>(r - 1)].Tag;
    // The mouse reports many moves over the same row. Comparing the tags avoids loading the
    // picture again for each of them.
    if (tag == vorschau_.Tag) return TZubVorschauAenderung::Keine;
    vorschau_.Tag = tag;
    const std::optional<std::string> pfad = ZubPicturePath(DieModellreihe, tag);
    // The series has no picture folder: path, picture and visibility stay as they were, and the
    // caller learns only that the row changed.
    if (!pfad) return TZubVorschauAenderung::Verschoben;
    vorschau_.pfad = *pfad;
    std::vector<std::uint8_t> bild;
    // Without a path or a file the preview is hidden. This still counts as a picture change, so
    // the caller knows to update it.
    if (pfad->empty() || !RepFileAvailable("TEXTUREN", *pfad)) {
        vorschau_.sichtbar = false;
        return TZubVorschauAenderung::Bild;
    }
    ReadPictureBytes("TEXTUREN", *pfad, bild);
    vorschau_.bild = std::move(bild);
    vorschau_.sichtbar = true;
    return TZubVorschauAenderung::Bild;
}

bool TZubehoerAuswahl::FormClose() {
    vorschau_.sichtbar = false;
    TMorvelElement* element = GetElementObjectOrNull(SelectedElement);
    if (element == nullptr) return false;
    std::vector<std::int32_t> tags;
    for (const TZubZeile& zeile : rows_) tags.push_back(zeile.Tag);
    // Compares accessory indexes, so an entry counts as having a row wherever that row stands
    // after sorting.
    const auto hatZeile = [&](std::int32_t index) {
        return std::find(tags.begin(), tags.end(), index) != tags.end();
    };
    bool allesDrin = true;
    // Entries without a row go back unchanged after the rows' entries of their list.
    const auto zurueck = [&](CZubBasis& liste, const std::vector<Gemerkt>& gemerkt) {
        for (const Gemerkt& g : gemerkt)
            if (!hatZeile(g.zIndex)) allesDrin &= Anhaengen(liste, g.zIndex, g.yPos, g.reihe);
    };
    CZubBasis& liste = *element->theZubehoer;
    if (!bearbeiteSubs) {
        // Must come before DeleteAllZub, which empties the list the copy is taken from.
        const std::vector<Gemerkt> kopie = Merken(liste);
        liste.DeleteAllZub();
        for (const TZubZeile& zeile : rows_) {
            // The number field alone decides: 0 writes no entry, which is how an unticked
            // accessory leaves the list.
            const std::int32_t n = TextToInt(zeile.edit);
            auto naechste = kopie.begin();
            for (std::int32_t k = 1; k <= n; ++k) {
                // The k-th carried entry of this accessory keeps its height.
                std::int32_t yPos = -1;
                // The search goes on behind the last entry found, so each carried height is used
                // once. With heights 100 and 300 carried for this accessory and n = 3, the new
                // entries get 100, 300 and -1; with n = 1 only 100 remains. Once the end is
                // reached, later searches stay there.
                naechste = std::find_if(naechste, kopie.end(),
                                        [&](const Gemerkt& g) { return g.zIndex == zeile.Tag; });
                if (naechste != kopie.end()) {
                    yPos = naechste->yPos;
                    ++naechste;
                }
                // A full list ends this row's loop, and the note for the user is remembered until
                // the end.
                if (!Anhaengen(liste, zeile.Tag, yPos, element->Modellreihe)) {
                    allesDrin = false;
                    break;
                }
            }
        }
        // Comes after the rows, so when space runs short the entries without a row are the ones
        // left out.
        zurueck(liste, kopie);
    } else {
        const std::vector<Gemerkt> bett = Merken(liste);
        std::vector<std::vector<Gemerkt>> subs;
        liste.DeleteAllZub();
        for (std::int32_t k = 1; k <= element->SubElementCount; ++k) {
            TMorvelElement* sub = element->SubElements[k].get();
            // An empty slot still adds an empty copy, so that copy k - 1 belongs to sub-element k
            // when the entries are put back.
            subs.push_back(sub ? Merken(*sub->theZubehoer) : std::vector<Gemerkt>{});
            if (sub) sub->theZubehoer->DeleteAllZub();
        }
        const TIndexPoolList bettListe = KatalogListe(*element);
        for (const TZubZeile& zeile : rows_) {
            const std::int32_t n = TextToInt(zeile.edit);
            if (n <= 0) continue;
            // The bed itself comes first. Only if its allowed list lacks the accessory does the
            // first sub-element that allows it receive the entries, all n of them.
            TMorvelElement* ziel = ListeEnthaelt(bettListe, zeile.Tag) ? element : nullptr;
            for (std::int32_t k = 1; ziel == nullptr && k <= element->SubElementCount; ++k) {
                TMorvelElement* sub = element->SubElements[k].get();
                if (sub && ListeEnthaelt(KatalogListe(*sub), zeile.Tag)) ziel = sub;
            }
            if (ziel == nullptr) continue;
            for (std::int32_t k = 1; k <= n; ++k)
                if (!Anhaengen(*ziel->theZubehoer, zeile.Tag, -1, ziel->Modellreihe)) {
                    allesDrin = false;
                    break;
                }
        }
        zurueck(liste, bett);
        // Each sub-element gets back its own entries without a row, so they do not move to the bed
        // or to another sub-element.
        for (std::int32_t k = 1; k <= element->SubElementCount; ++k)
            if (TMorvelElement* sub = element->SubElements[k].get())
                zurueck(*sub->theZubehoer, subs[static_cast<std::size_t>(k - 1)]);
    }
    // Follows both ways of writing, as the meshes and then the chain's positions are renewed for
    // the changed lists before the next frame is asked for.
    element->BuildMeshes();
    KetteRecalcPositions(Kojen.Koje[SelectedElement.Koje].Ketten[SelectedElement.Kette]);
    DoRenderNextFrame();
    // One message at the end, however many entries were left out.
    if (!allesDrin)
        platform::ShowMessage(ZubehoerText(TZubehoerText::Caption), ZubehoerText(TZubehoerText::ListeVoll),
                              platform::MsgButtons::Ok);
    // True means that at least one entry did not fit; false means all were written or no element
    // was selected.
    return !allesDrin;
}

std::vector<TZubAngebot> ZubAngebote() {
    TZubehoerAuswahl auswahl;
    // Uses the window's own filling, so the offers match its rows, sorting and limit included.
    // FormClose is not called, so no row is applied to the element.
    auswahl.FormShow();
    std::vector<TZubAngebot> out;
    for (const TZubZeile& zeile : auswahl.Rows()) {
        TZubAngebot angebot{zeile.caption, zeile.Tag, TextToInt(zeile.edit),
                            ZubPicturePath(auswahl.DieModellreihe, zeile.Tag), false};
        // The order of the tests matters: the path may be missing or empty, and the file is looked
        // up only when there is a name.
        angebot.pictureExists =
            angebot.picture && !angebot.picture->empty() && RepFileAvailable("TEXTUREN", *angebot.picture);
        out.push_back(std::move(angebot));
    }
    return out;
}

}  // namespace kv
