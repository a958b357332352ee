// The Ambrix chain door check: base elements, door kinds per side, special sliding doors, heights, widths,
// handles and handle strips along one chain, with its tables of compositions, door widths and strip codes.
#include "elements/ambrix/ambrix_kette.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/text/six_language.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_search.h"
#include "catalogue/search/picker_queries.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/core/element_change.h"
#include "elements/core/elements_hooks.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"

namespace kv {

namespace {

constexpr std::uint8_t kGrund = 2;  // Ausfuehrung of a base element
constexpr std::uint8_t kAnbau = 1;  // of an add-on element
constexpr std::int32_t kMinSchwebeBreite = 150;
constexpr std::int32_t kMaxSeitenBreite = 400;  // a wider side stands unstable
constexpr std::uint8_t kDummyReihe = TMRAmbrixNeu;

constexpr SixLanguageRow kZusammenstellungMeldung = {
    "Diese Korpuszusammenstellung entspricht nicht den Vorgaben für Schwebetüren! (siehe Typenliste)",
    "This body composition does not meet the specifications for sliding doors!",
    "#####",
    "#####",
    "#####",
    "#####"};

// ---- Tables -------------------------------------------------------------------------------------------

// The compositions of a sliding run: the first carcass `e` (any carcass where ausfuehrung is 0) and
// `anzahl` neighbours of the kind `nachbar` on one side of it.
struct Zusammenstellung {
    std::int16_t W;
    AmbrixKorpusTyp e;
    AmbrixKorpusTyp nachbar;
    std::uint8_t anzahl;
};
constexpr Zusammenstellung kZusammenstellungen[] = {
    {150, {}, {}, 0},
    {200, {kGrund, 100}, {kAnbau, 100}, 1},
    {250, {kGrund, 150}, {kAnbau, 100}, 1},
    {250, {kAnbau, 100}, {kGrund, 150}, 1},
    {300, {kGrund, 100}, {kAnbau, 100}, 2},
    {350, {kGrund, 150}, {kAnbau, 100}, 2},
    {400, {kGrund, 100}, {kAnbau, 100}, 3},
};

// Nominal widths (cm) of sliding doors 1..4 by the side width; 0 for no target.
struct TuerBreiten {
    std::int16_t W;
    std::array<std::int16_t, 4> breite;
};
constexpr TuerBreiten kTuerBreiten[] = {
    {150, {75, 75, 0, 0}},     {200, {100, 100, 0, 0}},   {250, {125, 125, 0, 0}},
    {300, {100, 100, 100, 0}}, {350, {100, 75, 75, 100}}, {400, {100, 100, 100, 100}},
};

// The handle strip's code by the side width, without and with a special sliding door.
struct LeistenCode {
    std::int16_t W;
    char normal;
    char spezial;
};
constexpr LeistenCode kLeistenCodes[] = {
    {150, '\'', '\''}, {200, '\'', ','}, {250, '\'', '\''},
    {300, '\'', ','},  {350, '.', '.'},  {400, '.', '.'},
};

// A special sliding door (Schubkasten 10) is admitted only as this door on a side of this width.
struct SpezialPlatz {
    std::int16_t W;
    std::uint8_t nummer;
};
constexpr SpezialPlatz kSpezialPlaetze[] = {{200, 1}, {300, 2}};

constexpr std::uint8_t kSchubSpezial = 10;
constexpr std::uint8_t kSchubOhneBreite = 8;  // a sliding door that keeps its width
constexpr std::uint8_t kSchubNichtEcke = 22;  // with kSchubOhneBreite: not on the corner carcass

// Hinged doors of these fronts follow the carcass height and carry a handle.
bool AngepassteFront(std::uint16_t front) {
    return front == FRahmen || (front >= FDekor && front <= FUnifarben);
}

AmbrixKorpusTyp TypVon(const TDataElementArrayEntry* row) {
    if (!IsAmbrixKorpus(row)) return {};
    return {row->Ausfuehrung(), row->BreiteN()};
}

// The place (1..) of `sub` among the sub-elements of `halter`; 0 when it is gone.
std::int32_t SubIndex(const TMorvelElement& halter, const TMorvelElement* sub) {
    for (std::int32_t k = 1; k <= halter.SubElementCount; ++k)
        if (halter.SubElements[k].get() == sub) return k;
    return 0;
}

// Visits the sub-elements from the last to the first; the visit may remove sub-elements.
template <typename Besuch>
void RueckwaertsUeber(TMorvelElement& halter, Besuch besuch) {
    for (std::int32_t k = halter.SubElementCount; k >= 1;) {
        const TMorvelElement* sub = halter.SubElements[k].get();
        besuch(*halter.SubElements[k]);
        const std::int32_t jetzt = SubIndex(halter, sub);
        k = (jetzt != 0 ? jetzt : std::min(k, halter.SubElementCount + 1)) - 1;
    }
}

class TuerenCheck {
public:
    explicit TuerenCheck(TKette& kette) : k_(kette) {}
    TKettenFehlerSet Run();

private:
    TAmbrixElement* At(std::int32_t i) const { return dynamic_cast<TAmbrixElement*>(k_.Elements[i].get()); }
    // A carcass other than the corner.
    TAmbrixElement* Korpus(std::int32_t i) const {
        TAmbrixElement* e = At(i);
        const TDataElementArrayEntry* row = AmbrixRow(e);
        return IsAmbrixKorpus(row) && !IsAmbrixEckKorpus(row) ? e : nullptr;
    }
    std::int32_t SeitenBreite(const TMorvelElement& e) const {
        return GetSchwebetuerSeitenBreite(k_, CheckSchwebetuerKettenPos(e.ownPosition));
    }

    // Visits every position but the corner with its side; the side becomes 2 at the corner.
    template <typename Besuch>
    void OhneEcke(Besuch besuch) {
        for (std::int32_t i = 1, seite = 1; i <= k_.ElementCount; ++i) {
            if (i == P_)
                seite = 2;
            else
                besuch(i, seite);
        }
    }
    // Removes every door of the element at `pos` that `weg` names; the number of removals. A removal by
    // number may take doors before the one named, so the search starts again.
    template <typename Weg>
    std::int32_t TuerenEntfernenWo(std::int32_t pos, Weg weg) {
        TMorvelElement& e = *k_.Elements[pos];
        std::int32_t entfernt = 0;
        for (std::int32_t k = 1; k <= e.SubElementCount;) {
            const TMorvelElement& sub = *e.SubElements[k];
            const TDataElementArrayEntry* row = AmbrixRow(&sub);
            if ((IsAmbrixDrehtuer(row) || IsAmbrixSchwebetuer(row)) && weg(sub, *row)) {
                TuerEntfernen(pos, sub);
                ++entfernt;
                k = 1;
            } else {
                ++k;
            }
        }
        return entfernt;
    }

    void Grundelemente();
    void TuerenartJeSeite();
    void Korpusarten();
    void Spezialtueren();
    void EckDrehtueren();
    void LeistenGegenTueren(std::int32_t seiten);

    bool Umstellen(TAmbrixElement& e, bool grund);
    void SetGrundelement(std::int32_t first, std::int32_t last, std::int32_t d);
    void RemoveTuerNummer(std::int32_t pos, std::int32_t nummer);
    void TuerEntfernen(std::int32_t pos, const TMorvelElement& tuer);
    void DummyGriffSuchen();
    void Drehtuer(TMorvelElement& tuer, std::int32_t hoeheN, std::int32_t& H);
    void PaarGriffe(TMorvelElement& korpus, std::int32_t H);
    bool ZusammenstellungPasst(std::int32_t i, std::int32_t W) const;
    void Griffleiste(TAmbrixElement& korpus, TMorvelElement& leiste, std::int32_t seite);
    void Eckkorpus(TAmbrixElement& eck, std::int32_t& H);
    void Korpusschritt(std::int32_t i, TAmbrixElement& e, std::int32_t seite, std::int32_t& H);

    TKette& k_;
    std::int32_t P_ = 0;
    std::array<std::int32_t, 3> art_{};
    std::array<bool, 3> spezial_{};
    std::array<bool, 3> tueren_{};
    std::array<const TMorvelElement*, 3> leiste_{};  // the strip kept for a side; found again when used
    std::int32_t D_ = 0;
    TKettenFehlerSet fehler_;
};

// The carcass's article as a base or an add-on element, when the catalogue has one.
bool TuerenCheck::Umstellen(TAmbrixElement& e, bool grund) {
    TDataElementArrayEntry key = e.Row();
    key.SetAusfuehrung(grund ? kGrund : kAnbau);
    key.SetBeschreibung(grund ? TBGrundelement : TBAnbauelement);
    const std::int32_t index = FindDataElementEntry(key);
    if (index == 0) return false;
    e.indexID = index;
    return true;
}

void TuerenCheck::SetGrundelement(std::int32_t first, std::int32_t last, std::int32_t d) {
    std::int32_t B = 0;
    bool korpusDa = false;
    for (std::int32_t p = first; p <= last; ++p) {
        TAmbrixElement* e = Korpus(p);
        if (!e) continue;
        korpusDa = true;
        const bool grund = e->Row().Ausfuehrung() == kGrund;
        if (p == d) {
            if (grund || Umstellen(*e, true))
                B = p;
            else
                fehler_.Include(TKettenFehler::TKFInstabil);
        } else if (d != 0 || B != 0) {
            if (grund && !Umstellen(*e, false)) fehler_.Include(TKettenFehler::TKFInstabil);
        } else if (grund) {
            B = p;
        }
    }
    for (std::int32_t p = first; B == 0 && p <= last; ++p)
        if (TAmbrixElement* e = Korpus(p); e && Umstellen(*e, true)) B = p;
    // A range without carcasses has nothing to stand on its own.
    if (B == 0 && korpusDa) fehler_.Include(TKettenFehler::TKFInstabil);
}

void TuerenCheck::RemoveTuerNummer(std::int32_t pos, std::int32_t nummer) {
    TMorvelElement& e = *k_.Elements[pos];
    for (;;) {
        std::int32_t k = 1;
        while (k <= e.SubElementCount && AmbrixTuerNummer(e.SubElements[k].get()) != nummer) ++k;
        if (k > e.SubElementCount) return;
        AmbrixSubEntfernen(e, k);
    }
}

// A door by its number; an unnumbered door alone, so that no strip or other part of number 0 goes with it.
void TuerenCheck::TuerEntfernen(std::int32_t pos, const TMorvelElement& tuer) {
    if (const std::uint8_t n = AmbrixTuerNummer(&tuer); n != 0) {
        RemoveTuerNummer(pos, n);
        return;
    }
    TMorvelElement& e = *k_.Elements[pos];
    if (const std::int32_t k = SubIndex(e, &tuer)) AmbrixSubEntfernen(e, k);
}

// Only the dummy row of series 71 serves; the walk stops at whatever else.
void TuerenCheck::DummyGriffSuchen() {
    TDataElementArrayEntry key{};
    key.SetModellreihe(kDummyReihe);
    key.SetArtikelname(AmbrixArt::kGriff);
    const std::int32_t count = DataElementArray.Count();
    std::int32_t r = ArtikelTabelleFindSerieArt(key);
    while (r <= count && DataElementArray[r].Artikelname() == AmbrixArt::kGriff &&
           DataElementArray[r].Beschreibung() != TBDummy)
        ++r;
    D_ = 0;
    if (r >= 1 && r <= count) {
        const TDataElementArrayEntry& row = DataElementArray[r];
        if (row.Modellreihe() == kDummyReihe && row.Artikelname() == AmbrixArt::kGriff &&
            row.Beschreibung() == TBDummy)
            D_ = r;
    }
}

// Height of the carcass, the handles scanned, and the dummy handle on a door without one.
void TuerenCheck::Drehtuer(TMorvelElement& tuer, std::int32_t hoeheN, std::int32_t& H) {
    if (AmbrixRow(&tuer)->HoeheN() != hoeheN)
        static_cast<void>(ElementHoeheAendern(tuer.ownPosition, hoeheN, true));
    bool griff = false;
    for (std::int32_t j = 1; j <= tuer.SubElementCount; ++j) {
        const TDataElementArrayEntry* row = AmbrixRow(tuer.SubElements[j].get());
        if (!IsAmbrixGriff(row)) continue;
        griff = true;
        if (IsTuerModell(*row)) H = tuer.SubElements[j]->indexID;
    }
    if (!griff && D_ >= 1) static_cast<void>(tuer.AddSubElement(D_, 0, 0));
}

// A one-per-pair handle H: door 1 carries it, door 2 the dummy.
void TuerenCheck::PaarGriffe(TMorvelElement& korpus, std::int32_t H) {
    for (std::int32_t k = 1; k <= korpus.SubElementCount; ++k) {
        TMorvelElement& tuer = *korpus.SubElements[k];
        const TDataElementArrayEntry* row = AmbrixRow(&tuer);
        if (!IsAmbrixDrehtuer(row) || !IsAmbrixReihe(row->Modellreihe())) continue;
        const std::uint8_t n = AmbrixTuerNummer(&tuer);
        const std::int32_t griff = n == 1 ? H : n == 2 ? D_ : 0;
        if (griff < 1) continue;
        for (std::int32_t j = 1; j <= tuer.SubElementCount; ++j)
            if (IsAmbrixGriff(AmbrixRow(tuer.SubElements[j].get()))) tuer.SubElements[j]->indexID = griff;
    }
}

bool TuerenCheck::ZusammenstellungPasst(std::int32_t i, std::int32_t W) const {
    std::vector<AmbrixKorpusTyp> vorher, nachher;
    for (std::int32_t p = i - 1; p >= 1; --p) vorher.push_back(TypVon(AmbrixRow(k_.Elements[p].get())));
    for (std::int32_t p = i + 1; p <= k_.ElementCount; ++p)
        nachher.push_back(TypVon(AmbrixRow(k_.Elements[p].get())));
    return AmbrixZusammenstellungPasst(W, TypVon(AmbrixRow(k_.Elements[i].get())), vorher, nachher);
}

// The first strip of a side stays and takes the article of the side's length; a further one goes.
void TuerenCheck::Griffleiste(TAmbrixElement& korpus, TMorvelElement& leiste, std::int32_t seite) {
    if (leiste_[seite]) {
        AmbrixSubEntfernen(korpus, SubIndex(korpus, &leiste));
        return;
    }
    leiste_[seite] = &leiste;
    TDataElementArrayEntry key = *AmbrixRow(&leiste);
    const std::int32_t breite = SeitenBreite(korpus);
    key.SetBreiteN(static_cast<std::int16_t>(breite));
    key.SetAusfuehrung(AmbrixGriffleistenCode(breite, spezial_[seite]));
    key.SetHoeheN(korpus.Row().HoeheN());
    const std::int32_t count = DataElementArray.Count();
    for (std::int32_t r = ArtikelTabelleFindSerieArtKey(key); r >= 1 && r <= count; ++r) {
        const TDataElementArrayEntry& row = DataElementArray[r];
        if (row.Modellreihe() != key.Modellreihe() || row.Artikelname() != key.Artikelname()) break;
        if (row.Farbe() == key.Farbe() && row.BreiteN() == key.BreiteN() &&
            row.Ausfuehrung() == key.Ausfuehrung() && row.HoeheN() == key.HoeheN()) {
            leiste.indexID = r;
            return;
        }
    }
    fehler_.Include(TKettenFehler::TKFGriffLeistenfehlen);
}

void TuerenCheck::Eckkorpus(TAmbrixElement& eck, std::int32_t& H) {
    const std::int32_t hoeheN = eck.Row().HoeheN();
    RueckwaertsUeber(eck, [&](TMorvelElement& sub) {
        if (IsAmbrixDrehtuer(AmbrixRow(&sub))) Drehtuer(sub, hoeheN, H);
    });
    if (H >= 1) PaarGriffe(eck, H);
}

void TuerenCheck::Korpusschritt(std::int32_t i, TAmbrixElement& e, std::int32_t seite, std::int32_t& H) {
    const std::int32_t W = SeitenBreite(e);
    if (e.tuerenartDesKorpuses == TTASchwebetuere) {
        if (W < kMinSchwebeBreite || W > kMaxSeitenBreite) {
            e.tuerenartDesKorpuses = TTANotSet;
        } else if (!ZusammenstellungPasst(i, W)) {
            platform::ShowMessage("", AmbrixZusammenstellungText(), platform::MsgButtons::Ok);
            e.tuerenartDesKorpuses = TTANotSet;
        }
    }
    // Doors of another kind than the carcass's go.
    TuerenEntfernenWo(i, [&](const TMorvelElement&, const TDataElementArrayEntry& row) {
        return IsAmbrixDrehtuer(&row) ? e.tuerenartDesKorpuses != TTADrehtuere
                                      : e.tuerenartDesKorpuses != TTASchwebetuere;
    });
    const std::int32_t hoeheN = e.Row().HoeheN();
    const bool ersterDerSeite = i == 1 || i == P_ + 1;
    RueckwaertsUeber(e, [&](TMorvelElement& sub) {
        const TDataElementArrayEntry* row = AmbrixRow(&sub);
        if (IsAmbrixDrehtuer(row)) {
            if (!AngepassteFront(row->Front())) return;
            if (row->BreiteN() > AmbrixArt::kDoppeltuerBreite) {
                // The height change may take another article; the door's own width decides here.
                RemoveTuerNummer(i, AmbrixTuerNummer(&sub) + 1);
            }
            Drehtuer(sub, hoeheN, H);
        } else if (IsAmbrixSchwebetuer(row)) {
            if (!ersterDerSeite) {
                TuerEntfernen(i, sub);
                return;
            }
            if (row->HoeheN() != hoeheN)
                static_cast<void>(ElementHoeheAendern(sub.ownPosition, hoeheN, true));
            const TDataElementArrayEntry& tuer = *AmbrixRow(&sub);
            if (tuer.Schubkasten() == kSchubOhneBreite || tuer.Schubkasten() == kSchubSpezial) return;
            tueren_[seite] = true;
            const std::int32_t ziel = AmbrixSchwebetuerBreite(W, AmbrixTuerNummer(&sub));
            if (ziel > 0 && tuer.BreiteN() != ziel)
                static_cast<void>(ElementBreiteAendern(sub.ownPosition, ziel, true));
        } else if (row && row->Artikelname() == AmbrixArt::kGriffleiste) {
            Griffleiste(e, sub, seite);
        }
    });
    if (H >= 1) PaarGriffe(e, H);
}

// 1. The corner and the base elements.
void TuerenCheck::Grundelemente() {
    const std::int32_t count = k_.ElementCount;
    if (P_ == -1) {
        fehler_.Include(TKettenFehler::TKFKeine2EckenErlaubt);
        return;
    }
    if (P_ == 0) {
        SetGrundelement(1, count, 0);
    } else {
        if (P_ >= 2) SetGrundelement(1, P_ - 1, P_ - 1);
        if (P_ < count) SetGrundelement(P_ + 1, count, P_ + 1);
    }
    if (GetSchwebetuerSeitenBreite(k_, 1) > kMaxSeitenBreite ||
        (P_ >= 1 && GetSchwebetuerSeitenBreite(k_, 2) > kMaxSeitenBreite))
        fehler_.Include(TKettenFehler::TKFInstabil);
}

// 2. The door kind of each side: hinged doors win.
void TuerenCheck::TuerenartJeSeite() {
    OhneEcke([&](std::int32_t i, std::int32_t seite) {
        const TAmbrixElement* e = Korpus(i);
        for (std::int32_t k = 1; e && k <= e->SubElementCount; ++k) {
            const TDataElementArrayEntry* row = AmbrixRow(e->SubElements[k].get());
            if (IsAmbrixDrehtuer(row)) art_[seite] = TTADrehtuere;
            if (IsAmbrixSchwebetuer(row) && art_[seite] == 0) art_[seite] = TTASchwebetuere;
        }
    });
}

// 3. The carcasses' kinds; sliding doors stay only on the first carcass of a side, within its count.
void TuerenCheck::Korpusarten() {
    OhneEcke([&](std::int32_t i, std::int32_t seite) {
        TAmbrixElement* e = At(i);
        if (!e) return;
        TTuerenArt& art = e->tuerenartDesKorpuses;
        if (art_[seite] == 0) {
            art = TTANotSet;
        } else if (art_[seite] == TTADrehtuere) {
            if (art == TTASchwebetuere) art = TTANotSet;
        } else if (art == TTADrehtuere || (art == TTASchwebetuere && i != 1 && i != P_ + 1)) {
            art = TTANotSet;
        } else if (art == TTASchwebetuere) {
            const std::int32_t M = e->getSchwebetuerenMaxCount();
            TuerenEntfernenWo(i, [&](const TMorvelElement& sub, const TDataElementArrayEntry& row) {
                return IsAmbrixSchwebetuer(&row) && AmbrixTuerNummer(&sub) > M;
            });
        }
    });
}

// 5. A special sliding door only where the side's width admits it.
void TuerenCheck::Spezialtueren() {
    OhneEcke([&](std::int32_t i, std::int32_t seite) {
        if (!At(i)) return;
        const std::int32_t W = SeitenBreite(*At(i));
        TuerenEntfernenWo(i, [&](const TMorvelElement& sub, const TDataElementArrayEntry& row) {
            if (!IsAmbrixSchwebetuer(&row) || row.Schubkasten() != kSchubSpezial) return false;
            const bool zugelassen = std::any_of(
                std::begin(kSpezialPlaetze), std::end(kSpezialPlaetze),
                [&](const SpezialPlatz& s) { return s.W == W && s.nummer == AmbrixTuerNummer(&sub); });
            if (zugelassen) spezial_[seite] = true;
            return !zugelassen;
        });
    });
}

// 6. Hinged doors the corner carcass cannot carry go, each with the message.
void TuerenCheck::EckDrehtueren() {
    if (P_ < 1) return;
    const std::int32_t entfernt =
        TuerenEntfernenWo(P_, [](const TMorvelElement&, const TDataElementArrayEntry& row) {
            return IsAmbrixDrehtuer(&row) &&
                   (row.Schubkasten() == kSchubOhneBreite || row.Schubkasten() == kSchubNichtEcke);
        });
    for (std::int32_t n = 0; n < entfernt; ++n)
        platform::ShowMessage("", AmbrixZusammenstellungText(), platform::MsgButtons::Ok);
}

// 8. Strips against doors, for the sides the walk reached.
void TuerenCheck::LeistenGegenTueren(std::int32_t seiten) {
    for (std::int32_t seite = seiten; seite >= 1; --seite) {
        const TMorvelElement* leiste = leiste_[seite];
        if (tueren_[seite] && !leiste) fehler_.Include(TKettenFehler::TKFGriffLeistenfehlen);
        if (!leiste || tueren_[seite]) continue;
        for (std::int32_t i = 1; i <= k_.ElementCount; ++i)
            if (const std::int32_t k = SubIndex(*k_.Elements[i], leiste)) {
                AmbrixSubEntfernen(*k_.Elements[i], k);
                break;
            }
        fehler_.Include(TKettenFehler::TKFGriffLeistenentefernt);
    }
}

TKettenFehlerSet TuerenCheck::Run() {
    P_ = GetSchwebetuerKorpusPos(k_);
    Grundelemente();
    TuerenartJeSeite();
    Korpusarten();
    DummyGriffSuchen();
    Spezialtueren();
    EckDrehtueren();
    // 7. The main walk.
    std::int32_t seite = 1;
    for (std::int32_t i = 1; i <= k_.ElementCount; ++i) {
        TAmbrixElement* e = At(i);
        std::int32_t H = 0;
        if (i == P_) {
            if (e) Eckkorpus(*e, H);
            seite = 2;
        } else if (e) {
            Korpusschritt(i, *e, seite, H);
        }
    }
    LeistenGegenTueren(seite);
    return fehler_;
}

}  // namespace

bool AmbrixZusammenstellungPasst(std::int32_t W, AmbrixKorpusTyp e, std::span<const AmbrixKorpusTyp> vorher,
                                 std::span<const AmbrixKorpusTyp> nachher) {
    const auto nachbarn = [](std::span<const AmbrixKorpusTyp> seite, const Zusammenstellung& z) {
        return seite.size() >= z.anzahl &&
               std::all_of(seite.begin(), seite.begin() + z.anzahl,
                           [&](const AmbrixKorpusTyp& t) { return t == z.nachbar; });
    };
    return std::any_of(std::begin(kZusammenstellungen), std::end(kZusammenstellungen),
                       [&](const Zusammenstellung& z) {
                           return z.W == W && (z.e.ausfuehrung == 0 || z.e == e) &&
                                  (nachbarn(vorher, z) || nachbarn(nachher, z));
                       });
}

std::int32_t AmbrixSchwebetuerBreite(std::int32_t W, std::int32_t n) {
    if (n < 1 || n > 4) return 0;
    for (const TuerBreiten& t : kTuerBreiten)
        if (t.W == W) return t.breite[static_cast<std::size_t>(n - 1)];
    return 0;
}

std::uint8_t AmbrixGriffleistenCode(std::int32_t W, bool spezial) {
    for (const LeistenCode& c : kLeistenCodes)
        if (c.W == W) return static_cast<std::uint8_t>(spezial ? c.spezial : c.normal);
    return 0;
}

std::string AmbrixZusammenstellungText() {
    return LanguageText(kZusammenstellungMeldung, Option.LANGUAGE);
}

TKettenFehlerSet UpdateKettenTueren(std::int32_t koje, std::int32_t kette, const TElement&) {
    TKette& k = Kojen.Koje[koje].Ketten[kette];
    if (!k.used) return {};
    return TuerenCheck(k).Run();
}

}  // namespace kv
