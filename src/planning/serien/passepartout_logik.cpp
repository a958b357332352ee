// The passe-partout sides of a wardrobe wall, the cornice panels they lean on, and rows in another height.
#include "planning/serien/passepartout_logik.h"

#include <utility>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_search.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/planning_seams.h"
#include "planning/serien/serien_regeln.h"

namespace kv {

namespace {

constexpr std::int32_t kSeite = 138;
constexpr std::int32_t kKranzblende = 139;

bool IstSeite(const TKette& kette, std::int32_t pos) {
    return pos >= 1 && pos <= kette.ElementCount && AllgemeineArt(kette.Elements[pos].get()) == kSeite;
}

// The element's cornice panel; null for none.
TMorvelElement* Kranzblende(TMorvelElement* element) {
    if (!element) return nullptr;
    TArtikelTypSet set;
    set.set(kKranzblende);
    const std::int32_t n = element->FindNextSubElement(0, set);
    return n == 0 ? nullptr : element->SubElements[n].get();
}

bool HatKranzblende(const TKette& kette, std::int32_t pos) {
    return pos >= 1 && pos <= kette.ElementCount && Kranzblende(kette.Elements[pos].get()) != nullptr;
}

std::int32_t HoeheN(TMorvelElement* element) {
    const TDataElementArrayEntry* row = AllgemeineZeile(element);
    return row ? row->HoeheN() : 0;
}

// Moves the element at `von` to `nach`; the ones between close up. Every moved element is renumbered,
// and the caller's reference and the marked and followed references of the chain follow.
void Verschieben(TKette& kette, std::int32_t von, std::int32_t nach, TElement& element) {
    if (von == nach) return;
    std::unique_ptr<TMorvelElement> e = std::move(kette.Elements[von]);
    const std::int32_t schritt = von < nach ? 1 : -1;
    for (std::int32_t i = von; i != nach; i += schritt) {
        kette.Elements[i] = std::move(kette.Elements[i + schritt]);
        kette.Elements[i]->SetOwnPosition(i);
    }
    kette.Elements[nach] = std::move(e);
    kette.Elements[nach]->SetOwnPosition(nach);
    TElement bewegt;
    ElementSet(bewegt, kette.KojeNr, kette.KettenNr, von, 0, 0);
    ElementAdjustAfterMove(element, bewegt, nach);
    MarkedListAdjustAfterMove(bewegt, nach);
}

// One run of the step over a chain.
class SeitenLauf {
public:
    SeitenLauf(TKette& kette, TElement& element) : kette_(kette), element_(element) {}

    // Removes the side at `pos` with the error; true when the chain became empty.
    bool Entfernen(std::int32_t pos, TKettenFehler fehler) {
        TElement ref;
        ElementSet(ref, kette_.KojeNr, kette_.KettenNr, pos, 0, 0);
        --anzahl;
        ergebnis.Include(fehler);
        return KetteDeleteElementAdjust(kette_, ref, element_);
    }
    std::int32_t n() const { return kette_.ElementCount; }

    // 1. The first side to the front, every further one to the end.
    void Sammeln() {
        std::int32_t i = 1;
        std::int32_t ende = n();
        while (i <= ende) {
            if (!IstSeite(kette_, i)) {
                ++i;
                continue;
            }
            ++anzahl;
            if (anzahl == 1) {
                Verschieben(kette_, i, 1, element_);
                ++i;
            } else if (i < n()) {
                Verschieben(kette_, i, n(), element_);
                --ende;  // the next element now stands at i
            } else {
                ++i;
            }
        }
    }

    // 2. and 3. Sides without a panel beside them, single sides and sides in the middle go; true when the
    // step ends here.
    bool Enden() {
        constexpr TKettenFehler kOhneKranz = TKettenFehler::TKFPassPartoutGeloeschtWegenFehlendemKranz;
        if (anzahl >= 1 && n() >= 2) {
            if (IstSeite(kette_, 1) && !HatKranzblende(kette_, 2) && Entfernen(1, kOhneKranz)) return true;
            if (IstSeite(kette_, n())) {
                if (n() == 1) return Entfernen(1, kOhneKranz), true;
                if (!HatKranzblende(kette_, n() - 1) && Entfernen(n(), kOhneKranz)) return true;
            }
        }
        if (anzahl == 1) {
            if (n() == 1 && IstSeite(kette_, 1)) return Entfernen(1, kOhneKranz), true;
            const bool vorn = IstSeite(kette_, 1);
            const bool hinten = IstSeite(kette_, n());
            if (hinten && Entfernen(n(), kOhneKranz)) return true;
            if (vorn && Entfernen(1, kOhneKranz)) return true;
        } else if (anzahl >= 2) {
            for (std::int32_t i = n() - 1; i >= 2; --i)
                if (IstSeite(kette_, i) && Entfernen(i, kOhneKranz)) return true;
        }
        return false;
    }

    // 4. A side whose height differs from its neighbour's goes unless the catalogue has it in that height.
    bool Hoehen() {
        if (anzahl != 2 || n() < 2) return false;
        TMorvelElement* erste = kette_.Elements[1].get();
        TMorvelElement* letzte = kette_.Elements[n()].get();
        const bool ersteGeht = IstSeite(kette_, 1) && OhneHoehe(erste, kette_.Elements[2].get());
        const bool letzteGeht = IstSeite(kette_, n()) && OhneHoehe(letzte, kette_.Elements[n() - 1].get());
        constexpr TKettenFehler kHoehe = TKettenFehler::TKFPassPartoutGeloeschtWegenHohe;
        if (ersteGeht) {
            hoeheEntfernt = true;
            if (Entfernen(1, kHoehe)) return true;
        }
        if (letzteGeht) {
            hoeheEntfernt = true;
            if (Entfernen(n(), kHoehe)) return true;
        }
        return false;
    }

    // 5. and 6. The pair and the depth offsets.
    void PaarUndTiefe(PassepartoutTiefe tiefe) {
        if (anzahl != 2 || !IstSeite(kette_, 1) || !IstSeite(kette_, n())) return;
        TMorvelElement& erste = *kette_.Elements[1];
        TMorvelElement& letzte = *kette_.Elements[n()];
        letzte.memberOfSet = erste.indexID == letzte.indexID;
        Tiefe(erste, kette_.Elements[2].get(), tiefe);
        Tiefe(letzte, kette_.Elements[n() - 1].get(), tiefe);
    }

    TKettenFehlerSet ergebnis;
    std::int32_t anzahl = 0;
    bool hoeheEntfernt = false;

private:
    static bool OhneHoehe(TMorvelElement* seite, TMorvelElement* nachbar) {
        const std::int32_t h = HoeheN(nachbar);
        const TDataElementArrayEntry* row = AllgemeineZeile(seite);
        return row && row->HoeheN() != h && FindDataArtikelMitHoehe(*row, h) == 0;
    }
    // The panel stands where its wardrobe stands: the wardrobe's distance from the wall takes the side along.
    static void Tiefe(TMorvelElement& seite, TMorvelElement* nachbar, PassepartoutTiefe tiefe) {
        TMorvelElement* blende = Kranzblende(nachbar);
        if (!blende) return;
        seite.posModyUser.Coord.z =
            (tiefe == PassepartoutTiefe::Daten
                 ? static_cast<float>(blende->TiefeN() * 10 - 200)
                 : static_cast<float>(blende->Tiefe1() - seite.Tiefe1()) + blende->posModyUser.Coord.z) +
            nachbar->posModyUser.Coord.z;
    }

    TKette& kette_;
    TElement& element_;
};

// Set while the series' chain logic runs again for the sides, so that it does not start once more.
bool wiederholungLaeuft = false;

// The first panel row of the element's series and carcass colour that fits its type; 0 for none.
std::int32_t PassendeKranzblende(const TDataElementArrayEntry& row, KranzblendenTabelle tabelle) {
    const std::int32_t version = KranzblendenVersion(tabelle, row.Artikelname());
    if (version < 0) return 0;
    for (std::int32_t i = NextElemArtSKC(0, row.Modellreihe(), kKranzblende, row.Aussenfarbe()); i != 0;
         i = NextElemArtSKC(i, row.Modellreihe(), kKranzblende, row.Aussenfarbe())) {
        const TDataElementArrayEntry& blende = DataElementArray[i];
        if (blende.Ausfuehrung() == version && (version != 38 || blende.BreiteN() == row.BreiteN())) return i;
    }
    return 0;
}

// The wardrobe types that take a cornice panel, with the panel's version byte in the two tables (-1: none).
struct BlendenZeile {
    std::int32_t art;
    std::int32_t daten, ivetta;
};
constexpr BlendenZeile kBlenden[] = {
    {18, 42, 42}, {20, 15, 15}, {21, -1, 16}, {25, 17, 17}, {29, 38, 38}, {30, -1, 38}, {107, -1, 38},
};

}  // namespace

std::int32_t KranzblendenVersion(KranzblendenTabelle tabelle, std::int32_t art) {
    for (const BlendenZeile& z : kBlenden)
        if (z.art == art) return tabelle == KranzblendenTabelle::Daten ? z.daten : z.ivetta;
    return -1;
}

KranzblendenTabelle KranzblendenTabelleFuer(TModellReihe reihe) {
    return (reihe >= TMRIvettaA && reihe <= TMRIvettaH) || reihe == TMRCrella ? KranzblendenTabelle::Ivetta
                                                                              : KranzblendenTabelle::Daten;
}

TKettenFehlerSet PassepartoutSeitenLogik(TKette& kette, TElement& element, PassepartoutTiefe tiefe) {
    if (!kette.used) return {};
    SeitenLauf lauf(kette, element);
    lauf.Sammeln();
    if (lauf.Enden() || lauf.Hoehen()) return lauf.ergebnis;
    lauf.PaarUndTiefe(tiefe);
    if (lauf.anzahl < 2 && lauf.hoeheEntfernt && !wiederholungLaeuft) {
        wiederholungLaeuft = true;
        struct Ende {
            ~Ende() { wiederholungLaeuft = false; }
        } ende;
        const PlanningSeamTable& seams = PlanningSeams();
        lauf.ergebnis |= tiefe == PassepartoutTiefe::Daten
                             ? seams.DataKettenLogik(kette.KojeNr, kette.KettenNr, element)
                             : seams.IvettaKettenLogik(kette.KojeNr, kette.KettenNr, element);
    }
    return lauf.ergebnis;
}

bool KranzblendenErgaenzen(TKoje&, TKette& kette, KranzblendenTabelle tabelle) {
    bool alle = true;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TMorvelElement* e = kette.Elements[i].get();
        if (Kranzblende(e)) continue;
        const TDataElementArrayEntry* row = AllgemeineZeile(e);
        const std::int32_t blende = row ? PassendeKranzblende(*row, tabelle) : 0;
        if (blende == 0) {
            alle = false;
            continue;
        }
        MarkedListSet(e->ownPosition);
        TElement weiter;
        TElement result;
        KettePlaceNewElement(kette, blende, 0, 0, weiter, result);
        if (!Kranzblende(kette.Elements[i].get())) alle = false;
    }
    return alle;
}

std::int32_t FindDataArtikelMitHoehe(const TDataElementArrayEntry& row, std::int32_t hoehe) {
    for (std::int32_t i = DataElementArray.Count(); i >= 1; --i) {
        const TDataElementArrayEntry& r = DataElementArray[i];
        if (r.HoeheN() == hoehe && r.Modellreihe() == row.Modellreihe() &&
            r.Modellnummer() == row.Modellnummer() && r.Artikelname() == row.Artikelname() &&
            r.Beschreibung() == row.Beschreibung() && r.Front() == row.Front() &&
            r.Aussenfarbe() == row.Aussenfarbe() && r.Farbe() == row.Farbe() && r.Farbe3() == row.Farbe3() &&
            r.BreiteN() == row.BreiteN() && r.TiefeN() == row.TiefeN())
            return i;
    }
    return 0;
}

}  // namespace kv
