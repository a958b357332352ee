// The rules of the Palvo panel: kinds, the Tesk3 hand-over, the assistant's start and the gallery.
#include "ui/model/panels/palvo/palvo_panel.h"

#include <span>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/search/catalogue_order.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue_texts.h"
#include "elements/core/element_ref_ops.h"
#include "elements/palvo/palvo_line.h"
#include "planning/chains/plan_slots.h"
#include "platform/desktop/message_box.h"
#include "ui/model/panels/palvo/schiebetueren_assistent.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// Decides which kinds a Palvo series starts with, how it pairs with its Tesk3 series, and which
// catalogue rows its gallery shows with which texts. PalvoGalleryCandidates walks the sorted
// general table from the key's position and stops at the first row that no longer matches. Each
// row it takes is handed to a text function chosen by the walk, which may branch again on series
// and kind. PalvoAssistentStarten stands apart: it works on the plan and asks the user before it
// removes anything.
constexpr std::uint8_t kErsatzArt = 114;

// Kinds whose gallery walks by series, kind and colours only, then lists the corner rows.
constexpr CodeSet kRegalArten = {4, 12, 51, {108, 112}, 114};

// ---- Texts
// -------------------------------------------------------------------------------------------------

// D(a, b, c): "axbxc cm".
std::string D(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::to_string(a) + "x" + std::to_string(b) + "x" + std::to_string(c) + " cm";
}
// Width, height, depth: a row of 80, 222 and 35 reads "80x222x35 cm".
std::string Groesse(const TDataElementArrayEntry& r) {
    return D(r.BreiteN(), r.HoeheN(), r.TiefeN());
}
std::string ArtName(const TDataElementArrayEntry& r) {
    return CodeText(kElementArten, r.Artikelname());
}
std::string Beschreibung(const TDataElementArrayEntry& r) {
    return CodeText(kBeschreibungen, r.Beschreibung());
}
std::string Schubkaesten(const TDataElementArrayEntry& r) {
    return CodeText(kSchubkastenAnzahlen, r.Schubkasten());
}
std::string TuerenAnzahl(const TDataElementArrayEntry& r) {
    return CodeText(kTuerenAnzahlen, r.TuerenAnzahl());
}
std::string Sockel(const TDataElementArrayEntry& r) {
    return CodeText(kSockelNamen, r.Sockel());
}
std::string Glas(const TDataElementArrayEntry& r) {
    return CodeText(kSpiegelAnzahlen, r.Spiegel());
}
// The description, then "; " and the plinth, "; " and the drawers where those are set.
std::string BeschreibungSockelSchub(const TDataElementArrayEntry& r) {
    // The description is kept even when it is empty; only plinth and drawers are left out when
    // their code is 0.
    std::string text = Beschreibung(r);
    if (r.Sockel() != 0) text += "; " + Sockel(r);
    if (r.Schubkasten() != 0) text += "; " + Schubkaesten(r);
    return text;
}

TGalerieKandidat Kandidat(std::int32_t index, std::string a, std::string b = {}, std::string c = {}) {
    return {index, std::move(a), std::move(b), std::move(c)};
}

// The texts of a row of another series in the shelf group: the kind, and the front colour with the door
// count (or the description).
TGalerieKandidat FremdeRegalZeile(std::int32_t i, const TDataElementArrayEntry& r) {
    std::string zeile2 = CodeText(kFarbNamen, r.Farbe());
    // A door count goes before a description: the colour stays in front of the count, whereas a
    // description replaces it.
    if (r.TuerenAnzahl() != 0)
        zeile2 += TuerenAnzahl(r) + ". ";
    else if (r.Beschreibung() != 0)
        zeile2 = Beschreibung(r);
    return Kandidat(i, ArtName(r), zeile2);
}

TGalerieKandidat RegalZeile(std::int32_t i, const TDataElementArrayEntry& r) {
    // Only series 16, 55 and 57 use the shelf texts with the size; a row of another series gets
    // the kind and colour lines.
    if (!CodeSet{16, 55, 57}.Contains(r.Modellreihe())) return FremdeRegalZeile(i, r);
    std::string zeile2;
    if (r.Schubkasten() != 0) zeile2 += "; " + Schubkaesten(r);
    if (r.TuerenAnzahl() != 0) zeile2 += TuerenAnzahl(r) + ". ";
    return Kandidat(i, r.Beschreibung() != 0 ? Beschreibung(r) : std::string(), zeile2, Groesse(r));
}

TGalerieKandidat EckZeile(std::int32_t i, const TDataElementArrayEntry& r) {
    if (!CodeSet{16, 57}.Contains(r.Modellreihe())) return FremdeRegalZeile(i, r);
    // Width and depth are printed as a fixed 56 and not read from the row: a height of 222 gives
    // "56x222x56 cm".
    return Kandidat(i, D(56, r.HoeheN(), 56), BeschreibungSockelSchub(r));
}

// The order of the tests matters: series 16 is settled first, so its rows do not reach the tests
// by kind, and the remaining kinds fall through to the last line.
TGalerieKandidat ArtZeile(std::int32_t i, const TDataElementArrayEntry& r) {
    if (r.Modellreihe() == 16) return Kandidat(i, Groesse(r), BeschreibungSockelSchub(r));
    const std::uint8_t art = r.Artikelname();
    if (art == 10) return Kandidat(i, ArtName(r), Glas(r), CodeText(kFrontNamen, r.Front()));
    // Has to stand before the plain test for kind 32, which would otherwise take these rows too
    // and drop description and glass.
    if (art == 32 && r.Beschreibung() == 55) return Kandidat(i, Beschreibung(r), Glas(r));
    if (art == 32) return Kandidat(i, ArtName(r));
    if (art == 51 || art == 54 || (art >= 108 && art <= 112))
        return Kandidat(i, Groesse(r), BeschreibungSockelSchub(r));
    return Kandidat(i, Beschreibung(r) + Groesse(r),
                    r.TuerenAnzahl() != 0 ? TuerenAnzahl(r) + ". " : Beschreibung(r));
}

// ---- Walks
// -------------------------------------------------------------------------------------------------

bool Gleich(const TDataElementArrayEntry& row, const TDataElementArrayEntry& key,
            std::span<const OrderField> fields) {
    // Equal means equal in the listed fields only; other differences between row and key do not
    // count.
    return CompareFields(row.bytes.data(), key.bytes.data(), fields) == kCompareEqual;
}

// The rows from the first one of the key's series, kind and colours while they keep series, kind and
// colours (the series too: the next series' rows never join).
template <typename Zeile>
void FarbenLauf(const TDataElementArrayEntry& key, Zeile zeile, std::vector<TGalerieKandidat>& out) {
    static constexpr OrderField kFelder[] = {general_field::D, general_field::C, general_field::K,
                                             general_field::S};
    // The search runs on a copy with height and plinth at zero, so it starts ahead of the colours'
    // rows of any height; the caller's key stays unchanged.
    TDataElementArrayEntry suche = key;
    suche.SetHoeheN(0);
    suche.SetSockel(0);
    for (std::int32_t i = ArtikelTabelleFindSKCDHO(suche); DataElementArray.HasRow(i); ++i) {
        const TDataElementArrayEntry& r = DataElementArray[i];
        // Stopping at the first mismatch relies on the table's order, in which rows of one series,
        // kind and colour pair stand together.
        if (!Gleich(r, key, kFelder)) break;
        out.push_back(zeile(i, r));
    }
}

}  // namespace

// Maps 17 to 16 and 58 to 57 and leaves other series alone, so applying it twice does no harm.
std::uint8_t PalvoPanelSeries(std::uint8_t series) {
    return series == 17 ? 16 : series == 58 ? 57 : series;
}

// The way back from PalvoPanelSeries: 16 gives 17, 57 gives 58. Zero means there is no partner,
// which PalvoMenuChange tests before switching panels.
std::uint8_t PalvoTesk3Series(std::uint8_t series) {
    return series == 16 ? 17 : series == 57 ? 58 : 0;
}

// Tries the series' preferred kind, then kind 114, and gives nothing if neither is available.
// Series 55 thus starts with 108, or with 114 when 108 is not on offer.
std::optional<std::uint8_t> PalvoDefaultKind(std::uint8_t series) {
    const std::uint8_t standard = series == 5                    ? 51
                                  : series == 18 || series == 57 ? 10
                                  : series == 55                 ? 108
                                                                 : 11;
    if (IsAvailableInAnyGroup(series, standard)) return standard;
    if (IsAvailableInAnyGroup(series, kErsatzArt)) return kErsatzArt;
    return std::nullopt;
}

// Shelf kinds give two runs, first the kind's own rows and then the corner rows in the same
// colours; the remaining kinds give one run that also holds to the plinth.
std::vector<TGalerieKandidat> PalvoGalleryCandidates(const TDataElementArrayEntry& key) {
    std::vector<TGalerieKandidat> out;
    if (kRegalArten.Contains(key.Artikelname())) {
        FarbenLauf(key, RegalZeile, out);
        TDataElementArrayEntry ecke = key;
        // Only the kind is exchanged, so series and colours still bind the corner rows.
        ecke.SetArtikelname(kPalvoWangenregalEcke);
        FarbenLauf(ecke, EckZeile, out);
        return out;
    }
    // The height is not compared, so rows of another height stay in the run as long as kind,
    // colours and plinth agree.
    static constexpr OrderField kFelder[] = {general_field::O, general_field::D, general_field::C,
                                             general_field::K};
    for (std::int32_t i = ArtikelTabelleFindSKCDHO(key); DataElementArray.HasRow(i); ++i) {
        const TDataElementArrayEntry& r = DataElementArray[i];
        if (!Gleich(r, key, kFelder)) break;
        // Skips the row without ending the walk: later rows of kind 10 may still have the value
        // 20.
        if (r.Artikelname() == 10 && r.Ausfuehrung() != 20) continue;
        out.push_back(ArtZeile(i, r));
    }
    return out;
}

// Returns false when a rail already stands in the plan and the user does not answer Yes; the plan
// is then left as it is and the wall choice is not opened.
bool PalvoAssistentStarten() {
    TElement schiene;
    FindPalvoSchwebetuerElement(schiene);
    if (!ElementIsEmpty(schiene)) {
        if (platform::ShowMessage("", SchiebetuerenText(ST_NurEineSchiene), platform::MsgButtons::YesNo) !=
            platform::MsgResult::Yes)
            return false;
        // Looked for again: the question's answer may have come after the plan changed.
        FindPalvoSchwebetuerElement(schiene);
        // The second search may find nothing any more, so the element is tested again before it is
        // deleted.
        if (!ElementIsEmpty(schiene)) KojenDeleteElement(schiene);
    }
    // Reached with no rail found or after consent; the wall choice itself is opened through the
    // hook, and the caller goes on to fill the panel.
    UiHooks().ShowSchiebetuerenWandwahl();
    return true;
}

}  // namespace kv
