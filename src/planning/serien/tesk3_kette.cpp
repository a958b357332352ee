// The chain logic of the Tesk3 family.
#include "planning/serien/tesk3_kette.h"

#include <array>
#include <vector>

#include "base/code_set.h"
#include "base/vector.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "elements/tesk3/tesk3_element.h"
#include "planning/chains/plan_slots.h"
#include "planning/element_art.h"
#include "planning/serien/serien_kette_teile.h"
#include "storage/options.h"

namespace kv {

namespace {

// The construction code (+111): every version of a carcass is its own row.
namespace Bauart {
inline constexpr std::uint8_t kAnbau = 1;           // continues the previous carcass
inline constexpr std::uint8_t kGrund = 2;           // starts a run with both sides
inline constexpr std::uint8_t kAnbauAbschluss = 3;  // add-on with its closing side
inline constexpr std::uint8_t kGrundAbschluss = 4;  // base with its closing side
inline constexpr std::uint8_t kBett = 5;            // bed without a luggage compartment beside it
inline constexpr std::uint8_t kBettKoffer = 6;      // bed with one
inline constexpr std::uint8_t kOhneAbschluss = 8;   // never takes a closing side
}  // namespace Bauart

constexpr bool AnbauOderGrund(std::int32_t code) {
    return code == Bauart::kAnbau || code == Bauart::kGrund;
}

// The sliding-door and sliding-door-like units that spacer bars stand beside.
constexpr CodeSet kSchiebetuerEinheiten = {47, {63, 68}};
// Types that need a spacer bar beside such a unit (45 and 46 by their option byte).
constexpr CodeSet kDistanzleisteNoetig = {1, 2, 3, 4, 7, 31, 33, 37, 40, 47, 56, {63, 68}};
constexpr CodeSet kDistanzleisteNoetigOhneOption = {45, 46};
constexpr std::uint8_t kOptionOhneDistanzleiste = 33;
// A carcass before one of these types closes.
constexpr CodeSet kSchliesstVor = {7, 8, 10, 23, 28, 41, 48};
// Types that never get an end panel.
constexpr CodeSet kOhneAbschlussseite = {35, 47, 53, {63, 68}};
constexpr CodeSet kBetten = {14, 15};
constexpr std::uint8_t kEndPanelVon = 29, kEndPanelBis = 34;
constexpr std::uint8_t kTesk4_8 = 62;  // end panels found by colour, not model number

// The Zenta neighbour combinations that a cornice cannot cover: an element of `arten` after an element of
// `vorher` or before one of `nachher`. The lists differ exactly as the rules do.
struct ZentaKombination {
    CodeSet arten;
    CodeSet vorher;
    CodeSet nachher;
    TKettenFehler fehler;
};
const std::array<ZentaKombination, 4> kZentaKombinationen = {{
    {{2, 3, 40}, {4, 37}, {4, 37, 47, {63, 68}}, TKettenFehler::TKFZentaSchraegEckeKombination},
    {{4, 37}, {2, 3, 40}, {2, 3, 40}, TKettenFehler::TKFZentaSchraegEckeKombination},
    {{1, 7, 8, 44, 45, 46, 48, 56}, {47, {63, 68}}, {47, {63, 68}}, TKettenFehler::TKFZentaDTSTKombination},
    {{47, 57, {63, 68}},
     {1, 7, 8, {29, 34}, 44, 45, 46, 48, 56},
     {1, 7, 8, {29, 34}, 44, 45, 46, 48},
     TKettenFehler::TKFZentaDTSTKombination},
}};
// The Zenta series whose cornice the combinations concern.
constexpr CodeSet kZentaKranzSerien = {13, 14, 15, 59, 64};

// Runs of the versions and the spacer bars in one Zenta recalculation at most.
constexpr int kMaxZentaLaeufe = 3;

// The rows of the chain's elements in order.
std::vector<std::int32_t> Zusammensetzung(const TKette& kette) {
    std::vector<std::int32_t> zeilen;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) zeilen.push_back(kette.Elements[i]->indexID);
    return zeilen;
}

TTesk3Element* Tesk3An(TKette& kette, std::int32_t pos) {
    if (pos < 1 || pos > kette.ElementCount) return nullptr;
    return dynamic_cast<TTesk3Element*>(kette.Elements[pos].get());
}

std::int32_t BauartVon(TTesk3Element* e) {
    return e ? e->Row().Ausfuehrung() : 0;
}

// The row of the element with another construction code, when the table has it.
std::int32_t Version(const TTesk3Element& e, std::uint8_t code) {
    TTesk3DataEntry zeile = e.Row();
    zeile.SetAusfuehrung(code);
    return FindTesk3ArtikelIndex(zeile, false, false);
}

// The elements whose row changed in this run; each rebuilds its meshes once at the end, so that it
// shows the version it now has.
class Umschaltungen {
public:
    bool Umschalten(TTesk3Element& e, std::uint8_t code) {
        const std::int32_t index = Version(e, code);
        if (index <= 0) return false;
        if (index != e.indexID) {
            e.indexID = index;
            geaendert_.push_back(&e);
        }
        return true;
    }
    void Neubauen() {
        for (TTesk3Element* e : geaendert_) e->BuildMeshes();
        geaendert_.clear();
    }

private:
    std::vector<TTesk3Element*> geaendert_;
};

// A next-position vector turned by minus the yaw.
TVector Vorschub(TVector v, float gier) {
    VectorRotateY(v, -gier);
    return v;
}

// The depths at a joint: +125 on the left, +127 on the right, each 0 meaning the depth in cm x 10 (the
// right one then the left one), as the element reads them.
std::int32_t LinkeTiefe(const TTesk3DataEntry& row) {
    return row.Tiefe() != 0 ? row.Tiefe() : row.TiefeN() * 10;
}
std::int32_t RechteTiefe(const TTesk3DataEntry& row) {
    return row.Tiefe2() != 0 ? row.Tiefe2() : LinkeTiefe(row);
}

// Whether neighbours i and i+1 differ in height, joint depth or plinth cut: a run ends between them.
bool Verschieden(TTesk3Element& a, TTesk3Element& b) {
    const auto hoehe = [](TTesk3Element& e) { return e.Row().HoeheN() * 10 - e.HK_HK - e.HK_SCH_H; };
    if (hoehe(a) != hoehe(b)) return true;
    if (RechteTiefe(a.Row()) - a.tiefenkuerzung != LinkeTiefe(b.Row()) - b.tiefenkuerzung) return true;
    return a.sockelkuerzung != b.sockelkuerzung;
}

// Pass 1: end panels out, closed versions open; the length the chain loses goes into `verschub`. False
// when the chain became empty.
bool Ausraeumen(TKette& kette, TElement& weiter, TVector& verschub, Umschaltungen& umschaltungen) {
    for (std::int32_t i = 1; i <= kette.ElementCount;) {
        TMorvelElement& e = *kette.Elements[i];
        if (e.IsAbschlusseite()) {
            VectorAdd(verschub, Vorschub(e.GetNextPos().Coord, e.pos3D.gier));
            if (KetteEntfernenAn(kette, i, weiter)) return false;
            continue;
        }
        TTesk3Element* t = Tesk3An(kette, i);
        const std::int32_t code = BauartVon(t);
        if (code == Bauart::kAnbauAbschluss || code == Bauart::kGrundAbschluss) {
            const T3DObject vorher = t->GetNextPos();
            if (umschaltungen.Umschalten(*t,
                                         code == Bauart::kAnbauAbschluss ? Bauart::kAnbau : Bauart::kGrund)) {
                TVector d = vorher.Coord;
                VectorSubInPlace(d, t->GetNextPos().Coord);
                VectorAdd(verschub, Vorschub(d, t->pos3D.gier));
            }
        }
        ++i;
    }
    return true;
}

// Passes 2 and 3: which elements need a closing on their right.
std::array<bool, 51> Schliessungen(TKette& kette) {
    std::array<bool, 51> flag{};
    const std::int32_t n = kette.ElementCount;
    for (std::int32_t i = 1; i < n; ++i) {
        TTesk3Element* a = Tesk3An(kette, i);
        TTesk3Element* b = Tesk3An(kette, i + 1);
        if (a && b && Verschieden(*a, *b)) flag[static_cast<std::size_t>(i)] = true;
    }
    for (std::int32_t i = 1; i < n; ++i)
        if (AnbauOderGrund(BauartVon(Tesk3An(kette, i))) && kSchliesstVor.Contains(ArtAn(kette, i + 1)))
            flag[static_cast<std::size_t>(i)] = true;
    if (n >= 1) flag[static_cast<std::size_t>(n)] = AnbauOderGrund(BauartVon(Tesk3An(kette, n)));
    return flag;
}

// Pass 5: an end panel after every carcass still open; the length the chain gains comes off `verschub`.
void EndPanelsSetzen(TKette& kette, const std::array<bool, 51>& flag, TElement& weiter, TVector& verschub) {
    for (std::int32_t i = kette.ElementCount; i >= 1; --i) {
        TTesk3Element* t = Tesk3An(kette, i);
        if (!flag[static_cast<std::size_t>(i)] || !t) continue;
        const std::int32_t artikel = FindTesk3Abschlussseite(t->Row());
        if (artikel == 0) continue;
        TMorvelElement* panel = KettePlatzierenAn(kette, artikel, i + 1, weiter);
        if (!panel) continue;  // a full chain takes no panel
        panel->HK_HK = t->HK_HK;
        panel->HK_SCH_H = t->HK_SCH_H;
        panel->tiefenkuerzung = t->tiefenkuerzung;
        panel->sockelkuerzung = t->sockelkuerzung;
        panel->posModyUser = t->posModyUser;
        TVector v = Vorschub(panel->GetNextPos().Coord, t->pos3D.gier);
        VectorRotateY(v, -t->GetNextPos().gier);
        VectorSubInPlace(verschub, v);
        // the heading the positions will give it, so that taking it out again moves the origin back exactly
        panel->pos3D.gier = t->pos3D.gier + t->GetNextPos().gier;
        panel->BuildMeshes();
    }
}

// Pass 6: a carcass after the start of a run or after a closing is a base element, else an add-on.
void BasisOderAnbau(TKette& kette, Umschaltungen& umschaltungen) {
    std::int32_t gemerkt = 0;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TTesk3Element* t = Tesk3An(kette, i);
        const std::int32_t code = BauartVon(t);
        const bool nachLauf = AnbauOderGrund(gemerkt);
        std::uint8_t ziel = 0;
        if (code == Bauart::kAnbau && !nachLauf) ziel = Bauart::kGrund;
        if (code == Bauart::kGrund && nachLauf) ziel = Bauart::kAnbau;
        if (code == Bauart::kAnbauAbschluss && !nachLauf) ziel = Bauart::kGrundAbschluss;
        if (code == Bauart::kGrundAbschluss && nachLauf) ziel = Bauart::kAnbauAbschluss;
        if (ziel != 0) umschaltungen.Umschalten(*t, ziel);
        gemerkt = ziel != 0 ? ziel : code;
    }
}

// The spacer bar beside a sliding-door unit of the row; the neighbour's depth offset follows.
void DistanzleisteSetzen(TKette& kette, const TTesk3DataEntry& einheit, std::int32_t tiefeEinheit,
                         std::int32_t pos, std::int32_t nachbarPos, TElement& weiter, bool& gesetzt) {
    gesetzt = false;
    const std::int32_t leiste = FindTesk3Distanzleiste(einheit);
    if (leiste == 0 || !KettePlatzierenAn(kette, leiste, pos, weiter)) return;
    gesetzt = true;
    TMorvelElement& nachbar = *kette.Elements[nachbarPos];
    nachbar.posModyUser.Coord.z = Tesk3MitTiefenausgleich(ElementArt(nachbar))
                                      ? static_cast<float>(tiefeEinheit - nachbar.Tiefe1())
                                      : 0.0f;
}

}  // namespace

bool Tesk3DistanzleisteNoetig(std::int32_t art, std::int32_t option) {
    if (kDistanzleisteNoetigOhneOption.Contains(art)) return option != kOptionOhneDistanzleiste;
    return kDistanzleisteNoetig.Contains(art);
}

bool Tesk3MitTiefenausgleich(std::int32_t art) {
    return art == 1 || art == 56;
}

std::int32_t FindTesk3Abschlussseite(const TTesk3DataEntry& row) {
    if (kOhneAbschlussseite.Contains(row.Artikelname())) return 0;
    // The candidates are the rows of the series with the end panel types: one run of the sorted table, in
    // the order a scan from row 1 meets them.
    const TabellenBereich bereich = Tesk3Bereich(row.Modellreihe(), kEndPanelVon, kEndPanelBis);
    const std::int32_t tiefe = GetOverriddenSize(row);
    const bool nachFarbe = row.Modellreihe() == kTesk4_8;
    std::int32_t ersatz = 0;
    for (std::int32_t r = bereich.erste; r < bereich.ende; ++r) {
        const TTesk3DataEntry& c = Tesk3DataArray[r];
        if (c.Ausfuehrung() != Bauart::kAnbauAbschluss) continue;
        const bool schluessel =
            nachFarbe ? c.Aussenfarbe() == row.Aussenfarbe() : c.Modellnummer() == row.Modellnummer();
        if (c.HoeheCode() == row.HoeheCode() && c.TiefeN() == tiefe) {
            if (schluessel) return r;
            ersatz = r;
        } else if (schluessel) {
            ersatz = r;
        }
    }
    return ersatz;
}

std::int32_t FindTesk3Distanzleiste(const TTesk3DataEntry& row) {
    // The spacer bars of every series, series by series: the first match is the first row of the table.
    const std::int32_t n = Tesk3DataArray.Count();
    for (std::int32_t reihe = 0; reihe <= 255;) {
        const TabellenBereich bereich = Tesk3Bereich(static_cast<std::uint8_t>(reihe),
                                                     Tesk3Art::kDistanzleiste, Tesk3Art::kDistanzleiste);
        if (bereich.erste > n) break;
        const std::int32_t gefunden = Tesk3DataArray[bereich.erste].Modellreihe();
        if (gefunden != reihe) {  // no spacer bar in this series: on to the next series the table holds
            reihe = gefunden;
            continue;
        }
        for (std::int32_t r = bereich.erste; r < bereich.ende; ++r) {
            const TTesk3DataEntry& c = Tesk3DataArray[r];
            const std::int32_t d = c.HoeheN() - row.HoeheN();
            if (d > -2 && d < 2 && c.Farbe() == row.Farbe()) return r;
        }
        ++reihe;
    }
    return 0;
}

TKettenFehlerSet Tesk3KettenLogik(std::int32_t koje, std::int32_t nr, TElement& weiter) {
    TKette& kette = LogikKette(koje, nr);
    if (!kette.used) return {};
    TVector verschub;
    Umschaltungen umschaltungen;
    if (!Ausraeumen(kette, weiter, verschub, umschaltungen)) return {};
    std::array<bool, 51> flag = Schliessungen(kette);
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        bool& f = flag[static_cast<std::size_t>(i)];
        TTesk3Element* t = Tesk3An(kette, i);
        if (!f || !t) continue;
        if (BauartVon(t) == Bauart::kOhneAbschluss) {
            f = false;
            continue;
        }
        if (umschaltungen.Umschalten(*t, Bauart::kAnbauAbschluss) ||
            umschaltungen.Umschalten(*t, Bauart::kGrundAbschluss))
            f = false;
    }
    EndPanelsSetzen(kette, flag, weiter, verschub);
    BasisOderAnbau(kette, umschaltungen);
    umschaltungen.Neubauen();
    if (Option.INSERTION == 0) KetteMove(kette, verschub);
    Tesk3BettenAnpassen(koje, nr);
    return {};
}

TKettenFehlerSet Tesk3BettenAnpassen(std::int32_t koje, std::int32_t nr) {
    TKette& kette = LogikKette(koje, nr);
    TArtikelTypSet koffer;
    koffer.set(Tesk3Art::kKoffer);
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TTesk3Element* e = Tesk3An(kette, i);
        if (!e) continue;
        for (std::int32_t j = 1; j <= e->SubElementCount; ++j) {
            auto* sub = dynamic_cast<TTesk3Element*>(e->SubElements[j].get());
            if (!sub) continue;
            if (kBetten.Contains(sub->Art())) {
                const bool mitKoffer = e->FindNextSubElement(0, koffer) != 0;
                const std::int32_t code = BauartVon(sub);
                Umschaltungen bett;
                if (mitKoffer && code == Bauart::kBett) bett.Umschalten(*sub, Bauart::kBettKoffer);
                if (!mitKoffer && code == Bauart::kBettKoffer) bett.Umschalten(*sub, Bauart::kBett);
                bett.Neubauen();
                e->SubElementPos[j] = e->GetBettPos();
            } else if (sub->Art() == Tesk3Art::kKoffer) {
                e->SubElementPos[j] = e->GetKofferPos();
            }
        }
    }
    return {};
}

TKettenFehlerSet Tesk3ZentaKettenLogik(std::int32_t koje, std::int32_t nr, TElement& weiter) {
    TKette& kette = LogikKette(koje, nr);
    TKettenFehlerSet fehler;
    // A spacer bar placed or removed changes the runs of the carcasses beside it; the versions are chosen
    // again until the spacers stay as they are, so that a second recalculation changes nothing more.
    for (int lauf = 1; lauf <= kMaxZentaLaeufe; ++lauf) {
        fehler |= Tesk3KettenLogik(koje, nr, weiter);
        const std::vector<std::int32_t> vorher = Zusammensetzung(kette);
        fehler |= Tesk3DistanzleistenLogik(koje, nr, weiter);
        if (Zusammensetzung(kette) == vorher) break;
    }
    if (kette.used && kette.hatKranz && kZentaKranzSerien.Contains(kette.Modellreihe)) {
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
            const std::int32_t art = ArtAn(kette, i), vorher = ArtAn(kette, i - 1),
                               nachher = ArtAn(kette, i + 1);
            for (const ZentaKombination& k : kZentaKombinationen)
                if (k.arten.Contains(art) && (k.vorher.Contains(vorher) || k.nachher.Contains(nachher)))
                    fehler.Include(k.fehler);
        }
    }
    return fehler;
}

TKettenFehlerSet Tesk3DistanzleistenLogik(std::int32_t koje, std::int32_t nr, TElement& weiter) {
    TKette& kette = LogikKette(koje, nr);
    if (!kette.used) return {};
    const auto noetig = [&kette](std::int32_t pos) {
        TTesk3Element* t = Tesk3An(kette, pos);
        return t && Tesk3DistanzleisteNoetig(t->Art(), t->Row().Beschreibung());
    };
    const auto einheit = [&kette](std::int32_t pos) {
        return kSchiebetuerEinheiten.Contains(ArtAn(kette, pos));
    };
    for (std::int32_t i = 1; i <= kette.ElementCount;) {
        const std::int32_t art = ArtAn(kette, i);
        if (art == Tesk3Art::kDistanzleiste) {
            const bool amEnde = i == 1 || i == kette.ElementCount;
            if (!amEnde && ((einheit(i - 1) && noetig(i + 1)) || (einheit(i + 1) && noetig(i - 1)))) {
                ++i;
                continue;
            }
            if (KetteEntfernenAn(kette, i, weiter)) return {};
            continue;
        }
        TTesk3Element* t = Tesk3An(kette, i);
        if (!t || !kSchiebetuerEinheiten.Contains(art)) {
            ++i;
            continue;
        }
        const TTesk3DataEntry row = t->Row();
        const std::int32_t tiefe = t->Tiefe1();
        bool gesetzt = false;
        if (i > 1 && noetig(i - 1)) {
            // before the unit; the unit is visited again with the spacer before it
            DistanzleisteSetzen(kette, row, tiefe, i, i - 1, weiter, gesetzt);
            ++i;
        } else if (i < kette.ElementCount && noetig(i + 1)) {
            DistanzleisteSetzen(kette, row, tiefe, i + 1, i + 2, weiter, gesetzt);
            i += gesetzt ? 2 : 1;
        } else {
            ++i;
        }
    }
    return {};
}

}  // namespace kv
