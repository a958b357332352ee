// The special sizes of the marked element without their widgets.
#include "ui/model/view/special_sizes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/code_set.h"
#include "base/tfile_buffer.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/core/planner_intern_element.h"
#include "elements/tesk3/tesk3_zub_fit.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_blocks.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "platform/desktop/message_box.h"
#include "platform/platform.h"
#include "ui/model/mainwin/mainwin_texts.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/view/view_input.h"

namespace kv {
namespace {

// "Abstand" toggles 0 and 36 mm for these pieces: Mirek articles of the Tesk3 kinds 2, 3 and 40, and the
// general table's element types 20 and 21 of the listed series.
constexpr std::int32_t kAbstandVorgesetzt = 36;
constexpr CodeSet kMirekSerien{7};
constexpr CodeSet kMirekAbstandArten{2, 3, 40};
constexpr CodeSet kAbstandTypSerien{8, 9, {24, 28}, {40, 45}, 56, 63, 65, 71};
constexpr CodeSet kAbstandTypen{20, 21};
// A right neighbour of these series and Tesk3 kinds is passed over once when aligning.
constexpr CodeSet kUeberspringenSerien{{1, 3}, {13, 15}, 17, {47, 53}, 58, 59, 62, 70};
constexpr CodeSet kUeberspringenArten{{29, 34}};
// The shelf units of these series remind of the top cornice when one fits (Tesk3 accessory kind 29).
constexpr CodeSet kKranzHinweisSerien{{1, 3}, 7, {13, 15}, 17, {47, 53}, 58, 59, 62, 64, 70};
constexpr std::uint8_t kOberkranzZubehoer = 29;
// "Abstand" applies the distance row alone, asking it for `wert`.
TSonderMasse::TGefragt NurAbstand(std::int32_t wert) {
    TSonderMasse::TGefragt gefragt{};
    gefragt[static_cast<std::size_t>(TSonderZeile::Abstand)] = wert;
    return gefragt;
}
// The range of the rows' hidden up-down controls: -29999 .. 29999.
constexpr std::int32_t kUpDownGrenze = 29999;

std::int32_t Gerundet(float v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// The Tesk3 kind of an element's row; -1 for an element of another table or a row not loaded.
std::int32_t Tesk3Art(const TMorvelElement& e) {
    if (ArticleTableOfSeries(e.Modellreihe) != TArticleTable::Tesk3 || !Tesk3DataArray.HasRow(e.indexID))
        return -1;
    return Tesk3DataArray[e.indexID].Artikelname();
}

// What a change of the row alters in the element: compared before and after the request.
struct TFeld {
    std::int32_t a = 0, b = 0;
    friend bool operator==(const TFeld&, const TFeld&) = default;
};

// How each row reads and asks its element, in row order.
struct TZeilenRegel {
    bool (TMorvelElement::*kann)();                               // the row is enabled
    std::int32_t (*wert)(TMorvelElement& e);                      // the value the row shows
    TFeld (*feld)(TMorvelElement& e);                             // what a change alters
    std::int32_t (*anfragen)(TMorvelElement& e, std::int32_t v);  // the value the element took
};

constexpr TZeilenRegel kZeilenRegeln[kSonderZeilen] = {
    {&TMorvelElement::CanHoehenkuerzung, [](TMorvelElement& e) { return e.StehendeHoehe(); },
     // The height cut ordered counts as well: under a deeper bevel it goes without the piece changing.
     [](TMorvelElement& e) {
         return TFeld{e.hoehenkuerzung(), e.HK_HK};
     },
     [](TMorvelElement& e, std::int32_t v) {
         TKettenFehlerSet fehler;
         return e.HoehekuerzenAuf(v, fehler);
     }},
    {&TMorvelElement::CanTiefenkuerzung, [](TMorvelElement& e) { return e.Tiefe1(); },
     [](TMorvelElement& e) { return TFeld{e.tiefenkuerzung}; },
     [](TMorvelElement& e, std::int32_t v) {
         std::string text;
         return e.TiefekuerzenAuf(v, text);
     }},
    {&TMorvelElement::CanBreitenkuerzung, [](TMorvelElement& e) { return e.Breite(); },
     [](TMorvelElement& e) {
         return TFeld{e.breitenkuerzung, e.custombreite};
     },
     [](TMorvelElement& e, std::int32_t v) {
         std::string text;
         return e.BreitekuerzenAuf(v, text);
     }},
    {&TMorvelElement::CanSockelkuerzung, [](TMorvelElement& e) { return e.sockelkuerzung; },
     [](TMorvelElement& e) { return TFeld{e.sockelkuerzung}; },
     [](TMorvelElement& e, std::int32_t v) {
         std::string text;
         return e.Sockelkuerzen(v, text);
     }},
    // The distance from the wall has no limit of the element's; it is kept to what the row's up-down
    // control holds, since a piece kilometres from its wall can be neither drawn nor opened again.
    {&TMorvelElement::CanZPosChange, [](TMorvelElement& e) { return Gerundet(e.posModyUser.Coord.z); },
     [](TMorvelElement& e) { return TFeld{Gerundet(e.posModyUser.Coord.z)}; },
     [](TMorvelElement& e, std::int32_t v) {
         const std::int32_t a = std::clamp(v, -kUpDownGrenze, kUpDownGrenze);
         e.posModyUser.Coord.z = static_cast<float>(a);
         return a;
     }},
};

const TZeilenRegel& Regel(TSonderZeile z) {
    return kZeilenRegeln[static_cast<std::size_t>(z)];
}

TKette& KetteVon(const TElement& r) {
    return Kojen.Koje[r.Koje].Ketten[r.Kette];
}

// The chain as a plan file holds it (a special size changes no other part of the plan); nothing when it
// cannot be written, as a plan that cannot be written counts as changed.
std::optional<std::vector<std::uint8_t>> KettenBytes(const TKette& kette) {
    TFile_Buffer datei;
    datei.OpenForWrite();
    try {
        if (!KetteSave(kette, datei)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::move(datei.bytes);
}

// The element of a marked reference the rows stand for. An inner wall stands where the room form puts it, so
// the rows stand as for nothing marked.
TMorvelElement* BearbeitetesElement(const TElement& ref) {
    TMorvelElement* e = MarkedListObject(ref);
    return e != nullptr && !IstTrennwand(*e) ? e : nullptr;
}

// The element at a place of the chain; null beyond its end.
TMorvelElement* ElementAn(const TKette& kette, std::int32_t pos) {
    if (pos < 1 || pos > kette.ElementCount) return nullptr;
    return kette.Elements[pos].get();
}

}  // namespace

std::optional<std::int32_t> SpinTextWert(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789-") != std::string_view::npos) return std::nullopt;
    std::int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

void TSonderMasse::UpdateSpins() {
    // While an apply runs, the chain check may mark further pieces: the rows stay with the piece the dealer
    // typed for, and show it anew once the apply is done.
    if (anwenden_) {
        nachzeigen_ = true;
        return;
    }
    gezeigt_ = MarkedListFirst();
    Zeigen({}, true);
}

TElement TSonderMasse::Bearbeitet() const {
    return MarkedListContains(gezeigt_.Ref()) ? gezeigt_.Ref() : MarkedListFirst();
}

void TSonderMasse::Zeigen(const TGefragt& gefragt, bool andereSchlicht) {
    TMorvelElement* e = BearbeitetesElement(gezeigt_.Ref());
    for (const TSonderZeile z : kSonderZeilenFolge) {
        TSonderZeileAnzeige& zeile = zeilen_[Index(z)];
        const std::optional<std::int32_t>& eigen = gefragt[Index(z)];
        zeile.enabled = e != nullptr && (e->*Regel(z).kann)();
        // A row applied alone ("Abstand") leaves what the dealer typed in another row meanwhile waiting.
        if (!eigen && !andereSchlicht && SpinTextWert(zeile.text) != zeile.wert) continue;
        zeile.wert = e != nullptr ? Regel(z).wert(*e) : 0;
        zeile.text = std::to_string(zeile.wert);
        // A row asked at this apply is red where the piece shows another value than was asked, whichever
        // step changed it (its own applier, a later row, the chain's fit).
        if (eigen)
            MarkSpinValue(z, !zeile.enabled || zeile.wert == *eigen);
        else if (andereSchlicht)
            MarkSpinValue(z, true);
    }
}

bool TSonderMasse::Nachzeigen() {
    if (anwenden_) {
        nachzeigen_ = true;
        return false;
    }
    if (!MarkedListContains(gezeigt_.Ref())) return false;  // the marked list shows its own
    TMorvelElement* e = BearbeitetesElement(gezeigt_.Ref());
    bool geaendert = false;
    for (const TSonderZeile z : kSonderZeilenFolge) {
        TSonderZeileAnzeige& zeile = zeilen_[Index(z)];
        const bool wartet = SpinTextWert(zeile.text) != zeile.wert;
        const bool enabled = e != nullptr && (e->*Regel(z).kann)();
        const std::int32_t wert = e != nullptr ? Regel(z).wert(*e) : 0;
        geaendert = geaendert || enabled != zeile.enabled || wert != zeile.wert;
        zeile.enabled = enabled;
        if (wert == zeile.wert) continue;
        zeile.wert = wert;
        // A row typed but not applied yet keeps its text for the timer.
        if (wartet) continue;
        zeile.text = std::to_string(wert);
        MarkSpinValue(z, true);
    }
    return geaendert;
}

void TSonderMasse::SpinEditChange(TSonderZeile z, std::string text) {
    zeilen_[Index(z)].text = std::move(text);
    TimerRestart();
}

void TSonderMasse::SpinEditKeyPress(TSonderZeile, char key) {
    if (key == '\r') TimerSpineditTimer();
}

void TSonderMasse::TimerTick() {
    if (timerAktiv_ && !anwenden_ && platform::GetClock().MilliSeconds() >= faelligAb_) TimerSpineditTimer();
}

void TSonderMasse::TimerSpineditTimer() {
    if (anwenden_) return;
    // Only a row typed since it was shown asks the element. Asked for the value it shows, an element may
    // still change: under a sloped ceiling the height shown is below the bevel, and asking for it would
    // order the bevel as a height cut.
    TGefragt getippt{};
    for (const TSonderZeile z : kSonderZeilenFolge) {
        TSonderZeileAnzeige& zeile = zeilen_[Index(z)];
        const std::optional<std::int32_t> wert = SpinTextWert(zeile.text);
        if (wert.has_value() && *wert != zeile.wert) {
            getippt[Index(z)] = wert;
            zeile.wert = *wert;
        } else {
            zeile.text = std::to_string(zeile.wert);
        }
    }
    TimerStop();
    // Every typed row goes to the piece the rows show, taken once before the first applier runs and
    // followed through the chain logic's renumbering.
    const TVerfolgtesElement ziel(Bearbeitet());
    Anwenden(ziel, getippt, true);
}

void TSonderMasse::Anwenden(const TVerfolgtesElement& ziel, const TGefragt& zeilen, bool andereSchlicht) {
    struct Lauf {
        bool& flag;
        explicit Lauf(bool& f) : flag(f) { flag = true; }
        ~Lauf() { flag = false; }
    };
    nachzeigen_ = false;
    {
        Lauf lauf(anwenden_);
        for (const TSonderZeile z : kSonderZeilenFolge) {
            if (zeilen[Index(z)])
                ZeileAnwenden(z, ziel);
            else if (andereSchlicht && zeilen_[Index(z)].enabled)
                MarkSpinValue(z, true);  // the value shown stands as it is
        }
    }
    const bool markierteGeaendert = nachzeigen_;
    nachzeigen_ = false;
    // The rows show the piece as a fresh click on it shows it, so that no row shows another size than the
    // piece is ordered with: a later row may change what an earlier one set (a plinth cut lowers the
    // piece), and an applier's answer may be no size the piece shows (a height asked above the full one
    // answers the full one, while the piece stands below its bevel). A row that then shows another value
    // than was asked of it is red. The rows
    // keep to the piece as long as it is marked (the chain check may mark others meanwhile); else they
    // follow the marked list again.
    if (MarkedListContains(ziel.Ref())) {
        gezeigt_ = ziel.Ref();
        Zeigen(zeilen, andereSchlicht);
    } else if (markierteGeaendert) {
        UpdateSpins();
    }
}

void TSonderMasse::UpDownChangingEx(TSonderZeile z) {
    TGefragt zeile{};
    zeile[Index(z)] = zeilen_[Index(z)].wert;
    Anwenden(TVerfolgtesElement(Bearbeitet()), zeile, false);
}

void TSonderMasse::ZeileAnwenden(TSonderZeile z, const TVerfolgtesElement& ziel) {
    if (MarkedListIsEmpty()) return;
    const TElement ref = ziel.Ref();
    TMorvelElement* e = BearbeitetesElement(ref);
    if (e == nullptr) return;
    TSonderZeileAnzeige& zeile = zeilen_[Index(z)];
    const std::int32_t v = zeile.wert;
    const TZeilenRegel& regel = Regel(z);
    const TFeld vorher = regel.feld(*e);
    // The plan before the request, so that undo goes back to it; recorded only when the plan differs from
    // it once every step has run (the chain's fit or logic may take the change back).
    std::optional<TPlanStand> stand;
    std::optional<std::vector<std::uint8_t>> ketteVorher;
    if (v != regel.wert(*e)) {
        stand.emplace();
        ketteVorher = KettenBytes(KetteVon(ref));
    }
    const std::int32_t a = regel.anfragen(*e, v);
    zeile.text = std::to_string(a);
    if (zeile.enabled) MarkSpinValue(z, a == v);
    if (zeile.wert != a) {
        zeile.wert = a;
        TimerRestart();
    }
    if (regel.feld(*e) == vorher) return;
    // A width change shows the chain's errors unless a wall distance is red already.
    const bool still = z == TSonderZeile::Breite ? RestMassAnzeige().RestMassNegative : true;
    // The chain check fits the piece: a height cut its bevel hides comes down to the room's own there.
    KojenUpdateElement(ref, still);
    // The chain logic may have put an end panel in before the piece or taken one out.
    if (z == TSonderZeile::Breite && !ElementIsEmpty(ziel.Ref())) {
        TKette& kette = KetteVon(ziel.Ref());
        if (kette.RaumAbstand.AbstandLinks < 0) {
            kette.position.Coord.x =
                std::min(kette.position.Coord.x + static_cast<float>(kette.RaumAbstand.AbstandRechts), 0.0f);
            KojenUpdateElement(ziel.Ref(), still);
        }
    }
    if (!stand) return;
    const std::optional<std::vector<std::uint8_t>> ketteNachher = KettenBytes(KetteVon(ref));
    if (!ketteVorher || !ketteNachher || *ketteVorher != *ketteNachher)
        PlanerUndo.SonderChangeElement(ziel.Ref(), *stand);
}

void TSonderMasse::Bn_ZClick() {
    if (MarkedListIsEmpty() || anwenden_) return;
    const TVerfolgtesElement ziel(Bearbeitet());
    const TElement ref = ziel.Ref();
    TMorvelElement* e = BearbeitetesElement(ref);
    if (e == nullptr) return;
    const int s = static_cast<int>(e->Modellreihe);
    const std::int32_t z = Gerundet(e->posModyUser.Coord.z);
    TSonderZeileAnzeige& abstand = zeilen_[Index(TSonderZeile::Abstand)];
    if ((kMirekSerien.Contains(s) && kMirekAbstandArten.Contains(Tesk3Art(*e))) ||
        (kAbstandTypSerien.Contains(s) && kAbstandTypen.Contains(GeneralElementTyp(*e)))) {
        abstand.wert = z == 0 ? kAbstandVorgesetzt : 0;
        Anwenden(ziel, NurAbstand(abstand.wert), false);
        return;
    }
    const TKette& kette = KetteVon(ref);
    const std::int32_t p = ref.Pos;
    std::int32_t l = 0;
    if (TMorvelElement* links = ElementAn(kette, p - 1))
        l = Gerundet(links->posModyUser.Coord.z) + links->Tiefe2() - e->Tiefe1();
    std::int32_t q = p + 1;
    if (TMorvelElement* n = ElementAn(kette, q);
        n != nullptr && kUeberspringenSerien.Contains(static_cast<int>(n->Modellreihe)) &&
        kUeberspringenArten.Contains(Tesk3Art(*n)))
        q = p + 2;
    std::int32_t r = 0;
    if (TMorvelElement* rechts = ElementAn(kette, q))
        r = Gerundet(rechts->posModyUser.Coord.z) + rechts->Tiefe1() - e->Tiefe2();
    std::int32_t neu = 0;
    if (z == 0)
        neu = l >= 1 ? l : r;
    else if (z == l)
        neu = z != r ? r : 0;
    else if (z != r)
        neu = l;
    if (neu == z) return;
    abstand.wert = neu;
    Anwenden(ziel, NurAbstand(neu), false);
    // The applier may have rebuilt the chain: the element is looked up again.
    e = GetElementObjectOrNull(ziel.Ref());
    if (e != nullptr && kKranzHinweisSerien.Contains(s) &&
        ArticleTableOfSeries(e->Modellreihe) == TArticleTable::Tesk3 && Tesk3DataArray.HasRow(e->indexID) &&
        HasPassendesTesk3Zubehoer(e->indexID, kOberkranzZubehoer))
        platform::ShowMessage("", ToolbarText(TToolbarText::KranzHinweis), platform::MsgButtons::Ok);
}

void TSonderMasse::MarkSpinValue(TSonderZeile z, bool accepted) {
    zeilen_[Index(z)].korrigiert = !accepted;
}

void TSonderMasse::TimerRestart() {
    timerAktiv_ = true;
    faelligAb_ = platform::GetClock().MilliSeconds() + kSpinEditMs;
}

}  // namespace kv
