// The placement rules of the data-driven families and of Fennor that do more than attach one part: pair
// pieces, the Ambrix doors, handles and handle strips, the passe-partouts and the Fennor cabinets.
#include <algorithm>

#include "catalogue/catalogue_tables.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/fennor/fennor_element.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "planning/serien/passepartout_logik.h"
#include "planning/serien/serien_regeln.h"

namespace kv {

namespace {

// Hinged doors, handles and handle strips place nothing for a series outside these two, while a
// sliding door whose row has Schubkasten() 8 does not need this test.
constexpr bool IstAmbrixReihe(TModellReihe r) {
    return r == TMRAmbrix || r == TMRAmbrixNeu;
}

// Rounds of filling a carcass with doors when several elements are marked.
constexpr int kFuellRunden = 50;

// The marked element the door rules work on: number k of the marked list (0 counts as 1).
TMorvelElement* MarkiertNr(std::int32_t k, TElement& ref) {
    // ref is filled even when the result is null, so a caller has to test the returned pointer and
    // not the reference.
    ref = MarkedListGet(std::max(k, 1));
    return GetElementObjectOrNull(ref);
}

// Attaches a door to the carcass with its number; false when none was made.
bool TuerAnhaengen(TAmbrixElement& korpus, std::int32_t katalogIndex, std::int32_t nummer, TElement& neu) {
    TElement sub;
    const std::int32_t n = Anhaengen(korpus, katalogIndex, 0, sub);
    if (n == 0) return false;
    // The number is kept on the door itself, and the handle rule later finds the second door of a
    // carcass by it.
    if (auto* tuer = dynamic_cast<TAmbrixElement*>(korpus.SubElements[n].get()))
        tuer->tuerensubElementID = static_cast<std::uint8_t>(nummer);
    // neu is written only on success, so when a filling loop stops at a failed door it still names
    // the last one attached.
    neu = sub;
    return true;
}

// The result names the carcass, not the door.
void AufKorpus(TElement& neu) {
    if (!ElementIsEmpty(neu)) neu.Sub = 0;
    neu.SubSub = 0;
}

// Attaches the hinged doors here as sub-elements of the marked carcass. Every path returns false,
// so the caller does not insert the article into the chain as well.
bool Drehtuer(TKette& kette, const KettenPlatzierung& platz, TElement& neu) {
    // Refusals are shown only for a single mark; with several marked, an unsuitable element is
    // passed over silently and a suitable one is filled.
    const bool einzeln = MarkedListCount() == 1;
    TElement ref;
    auto* korpus = dynamic_cast<TAmbrixElement*>(MarkiertNr(platz.zahl, ref));
    if (!korpus || korpus->Modellreihe != kette.Modellreihe || korpus->getDrehtuerenMaxCount() <= 0) {
        if (einzeln) ZeigeRegelMeldung(RegelText::KeinPassenderSchrank);
        return false;
    }
    if (!IstAmbrixReihe(kette.Modellreihe)) return false;
    // A combination is an article wider than the double door. It needs one more place than an
    // ordinary door: with max 3 and 2 doors present, 2 + 1 >= 3 refuses it, while 2 + 0 still lets
    // a single door in.
    const bool kombi = DataElementArray[platz.katalogIndex].BreiteN() > AmbrixArt::kDoppeltuerBreite;
    const std::int32_t extra = kombi ? 1 : 0;
    // This comes after all the checks on carcass and series, so an element refused by them keeps
    // its doors as they were.
    korpus->InitTueren(TTADrehtuere);
    const int runden = einzeln ? 1 : kFuellRunden;
    for (int r = 0; r < runden; ++r) {
        const std::int32_t max = korpus->getDrehtuerenMaxCount();
        if (korpus->getActDrehtuerenCount() + extra >= max) {
            // a combination that no longer fits says so; a full carcass takes nothing
            if (kombi && r == 0 && einzeln) ZeigeRegelMeldung(RegelText::KeinKombiHier);
            break;
        }
        const std::int32_t nummer = korpus->GetNextFreeTuerenNummer(0);
        // A combination needs two places side by side. With three places and one door standing in
        // number 2, the count test above passes (1 + 1 < 3), but the free numbers 1 and 3 are
        // apart, so this case is refused separately.
        if (kombi && nummer == 1 && max == 3 && korpus->getActDrehtuerenCount() == 1 &&
            korpus->GetNextFreeTuerenNummer(1) > 2) {
            if (einzeln) ZeigeRegelMeldung(RegelText::KeinKombiHier);
            break;
        }
        if (!TuerAnhaengen(*korpus, platz.katalogIndex, nummer, neu)) break;
    }
    // Done once after the loop, when the final set of doors is known, and also when the loop ended
    // without adding one.
    korpus->SetGeschlosseneTuerenPosition();
    AufKorpus(neu);
    return false;
}

// Works like the hinged door rule, but the carcass is looked up from the marked element and can be
// a different one. It returns false on every path, as the doors are attached here.
bool Schwebetuer(TKette& kette, const KettenPlatzierung& platz, TElement& neu) {
    const bool einzeln = MarkedListCount() == 1;
    TElement ref;
    TMorvelElement* markiert = MarkiertNr(platz.zahl, ref);
    // A mark of another series yields an empty reference, which leads into the same refusal as an
    // element without a sliding-door carcass.
    const TElement korpusRef = markiert && markiert->Modellreihe == kette.Modellreihe
                                   ? TAmbrixElement::GetSchwebetuerKorpus(ref)
                                   : TElement{};
    auto* korpus = dynamic_cast<TAmbrixElement*>(GetElementObjectOrNull(korpusRef));
    if (!korpus || korpus->getSchwebetuerenMaxCount() <= 0) {
        if (einzeln) ZeigeRegelMeldung(RegelText::KeinPassenderSchrank);
        return false;
    }
    const bool sonder = DataElementArray[platz.katalogIndex].Schubkasten() == 8;
    // One mark in an Ambrix series takes one door per call; a door with Schubkasten() 8 goes this
    // way whatever the series or the number of marks, because its place depends on the side width.
    // The filling loop below is for ordinary doors when the mark is not a single one.
    if ((IstAmbrixReihe(kette.Modellreihe) && einzeln) || sonder) {
        std::int32_t nummer = korpus->GetNextFreeTuerenNummer(0);
        if (sonder) {
            const std::int32_t breite = GetSchwebetuerSeitenBreite(kette, CheckSchwebetuerKettenPos(ref));
            // Width 300 takes the special door only as number 2, even if number 1 is free as well.
            // Width 200 takes it only as number 1. A width of 250, a 300 with number 2 taken or a
            // 200 with number 1 taken is refused.
            if (breite == 300 && korpus->GetNextFreeTuerenNummer(1) == 2) {
                nummer = 2;
            } else if (breite != 200 || nummer != 1) {
                if (einzeln) ZeigeRegelMeldung(RegelText::KombiNurBei200Oder300);
                return false;
            }
        }
        korpus->InitTueren(TTASchwebetuere);
        // The attaching call stands last because it changes the carcass: it must run only when a
        // place is left and the number lies within the maximum, so number 3 on a carcass for two
        // doors attaches nothing.
        if (korpus->getActSchwebetuereCount() < korpus->getSchwebetuerenMaxCount() &&
            korpus->getSchwebetuerenMaxCount() >= nummer &&
            TuerAnhaengen(*korpus, platz.katalogIndex, nummer, neu))
            korpus->SetGeschlosseneTuerenPosition();
    } else if (!einzeln) {
        korpus->InitTueren(TTASchwebetuere);
        // The round limit ends the loop even if an attached door should not raise the count.
        for (int r = 0;
             r < kFuellRunden && korpus->getActSchwebetuereCount() < korpus->getSchwebetuerenMaxCount(); ++r)
            if (!TuerAnhaengen(*korpus, platz.katalogIndex, korpus->GetNextFreeTuerenNummer(0), neu)) break;
        korpus->SetGeschlosseneTuerenPosition();
    }
    AufKorpus(neu);
    return false;
}

// Every handle (116, 117) of the door takes the article.
void GriffeTauschen(TMorvelElement& tuer, std::int32_t katalogIndex, bool mitLeiste) {
    // Sub-elements are numbered from 1 up to and including SubElementCount.
    for (std::int32_t i = 1; i <= tuer.SubElementCount; ++i) {
        TMorvelElement* g = tuer.SubElements[i].get();
        const std::int32_t art = AllgemeineArt(g);
        if (art == 116 || art == 117 || (mitLeiste && art == 126)) {
            // The handle keeps its place among the sub-elements and only changes its catalogue
            // row, so its meshes must be rebuilt to show the new article.
            g->indexID = katalogIndex;
            g->BuildMeshes();
        }
    }
}

// Replaces handles the marked door already has instead of attaching new ones; a door without any
// is left unchanged. False on every path keeps the handle from being inserted as an element of its
// own.
bool Griff(TKette& kette, const KettenPlatzierung& platz, TElement& neu) {
    TElement ref;
    TMorvelElement* tuer = MarkiertNr(platz.zahl, ref);
    // No marked element, another series and an element without a general row all become a null row
    // here and share one refusal.
    const TDataElementArrayEntry* row =
        tuer && tuer->Modellreihe == kette.Modellreihe ? AllgemeineZeile(tuer) : nullptr;
    if (!row || row->Artikelname() != AmbrixArt::kDrehtuer) {
        if (MarkedListCount() <= 1) ZeigeRegelMeldung(RegelText::KeineDrehtuer);
        return false;
    }
    // The values tested belong to the door's row, not to the handle's. Unlike the refusal above,
    // this message appears with several marked elements too.
    if (row->Front() == 192 && (row->Schubkasten() == 8 || row->Schubkasten() == 0)) {
        ZeigeRegelMeldung(RegelText::SpiegelgriffEnthalten);
        return false;
    }
    if (!IstAmbrixReihe(kette.Modellreihe)) return false;
    GriffeTauschen(*tuer, platz.katalogIndex, false);
    neu = ref;
    neu.SubSub = 0;
    // a one-per-pair handle serves the second door of the carcass as well
    if (!IsTuerModell(DataElementArray[platz.katalogIndex])) return false;
    TMorvelElement* korpus = GetElementObjectOrNull(ElementTopLevel(neu));
    if (!korpus) return false;
    for (std::int32_t i = 1; i <= korpus->SubElementCount; ++i) {
        auto* zweite = dynamic_cast<TAmbrixElement*>(korpus->SubElements[i].get());
        // Handle strips (126) are exchanged here too, which the marked door's own pass leaves out.
        // If the marked door is itself number 2, it simply receives the same article again.
        if (zweite && zweite->tuerensubElementID == 2) GriffeTauschen(*zweite, platz.katalogIndex, true);
    }
    return false;
}

// Goes by the position in the chain and not by the marked list. weiter is set to that position
// before the checks, so it is changed even when nothing is placed.
bool Griffleiste(TKette& kette, const KettenPlatzierung& platz, TElement& weiter, TElement& neu) {
    // A position outside the chain falls back to 1. For an empty chain that is no valid index
    // either, which is why ElementCount is tested before Elements is read.
    const std::int32_t pos = platz.position >= 1 && platz.position <= kette.ElementCount ? platz.position : 1;
    ElementSet(weiter, kette.KojeNr, kette.KettenNr, pos, 0, 0);
    if (!IstAmbrixReihe(kette.Modellreihe) || kette.ElementCount == 0) return false;
    auto* korpus = dynamic_cast<TAmbrixElement*>(kette.Elements[pos].get());
    if (!korpus) return false;
    // A carcass that already has a strip pack gets the new article in its place, so choosing
    // another strip does not add a second pack.
    const std::int32_t paket = korpus->GetGriffleistenPackSubID();
    if (paket < 1) {
        TElement sub;
        if (Anhaengen(*korpus, platz.katalogIndex, 0, sub) == 0) return false;
    } else {
        korpus->SubElements[paket]->indexID = platz.katalogIndex;
        korpus->SubElements[paket]->BuildMeshes();
    }
    neu = weiter;
    return false;
}

// The passe-partout pair at both ends of the marked wardrobe wall, each in the height of its end.
bool Passepartouts(const KettenPlatzierung& platz, TElement& weiter, TElement& neu) {
    const TDataElementArrayEntry& row = DataElementArray[platz.katalogIndex];
    TMorvelElement* m = MarkedListFirstObject();
    if (!m || m->Modellreihe != row.Modellreihe()) {
        ZeigeRegelMeldung(RegelText::PassepartoutsOhneMarkierung);
        return false;
    }
    const TElement ref = MarkedListFirst();
    // The chain comes from the marked element, not from the caller, whose chain is not passed in.
    TKoje& koje = Kojen.Koje[ref.Koje];
    TKette& c = koje.Ketten[ref.Kette];
    TMorvelElement* erstes = c.Elements[1].get();
    TMorvelElement* letztes = c.Elements[c.ElementCount].get();
    // Looking at the last element is enough, since the right piece of a pair is placed at the end
    // of the chain.
    if (AllgemeineArt(letztes) == 138) {
        ZeigeRegelMeldung(RegelText::PassepartoutsVorhanden);
        return false;
    }
    const TDataElementArrayEntry* ersteZeile = AllgemeineZeile(erstes);
    const TDataElementArrayEntry* letzteZeile = AllgemeineZeile(letztes);
    const std::int32_t a = ersteZeile ? ersteZeile->HoeheN() : -1;
    const std::int32_t b = letzteZeile ? letzteZeile->HoeheN() : -1;
    // The chosen article has to match at least one end; the other end gets the related article of
    // its own height. With ends of 220 and 200 and an article of 220, links is the article itself
    // and rechts is searched for with 200.
    if (row.HoeheN() != a && row.HoeheN() != b) {
        ZeigeRegelMeldung(RegelText::PassepartoutsPassenNicht);
        return false;
    }
    const std::int32_t links = row.HoeheN() == a ? platz.katalogIndex : FindDataArtikelMitHoehe(row, a);
    if (links == 0) {
        ZeigeRegelMeldung(RegelText::KeinPassepartoutLinks);
        return false;
    }
    const std::int32_t rechts = row.HoeheN() == b ? platz.katalogIndex : FindDataArtikelMitHoehe(row, b);
    if (rechts == 0) {
        ZeigeRegelMeldung(RegelText::KeinPassepartoutRechts);
        return false;
    }
    // Asked before anything is placed, so declining leaves the chain as it was.
    if (!HatSubElement(*erstes, {139}) || !HatSubElement(*letztes, {139})) {
        // Only the left button goes on; the right one and closing the dialog place nothing.
        if (PlanningHooks().TEntscheidungsDialog(TEntscheidungsTyp::TETKranzblendeFuerSchrankwand) != 1)
            return false;
        KranzblendenErgaenzen(koje, c, KranzblendenTabelleFuer(c.Modellreihe));
    }
    TElement linksRef;
    KettePlaceElementAt(
        c,
        {.katalogIndex = links, .position = 1, .userBreite = platz.userBreite, .userHoehe = platz.userHoehe},
        linksRef, weiter);
    if (ElementIsEmpty(linksRef)) return false;
    TElement rechtsRef;
    // ElementCount is read again after the left piece went in: a chain that has grown from five to
    // six elements takes the right piece at position 7.
    KettePlaceElementAt(c,
                        {.katalogIndex = rechts,
                         .position = c.ElementCount + 1,
                         .userBreite = platz.userBreite,
                         .userHoehe = platz.userHoehe},
                        rechtsRef, weiter);
    if (ElementIsEmpty(rechtsRef)) return false;
    // Only the right piece is flagged, and only if both ends use the same article; ends of
    // different heights give two separate articles.
    if (links == rechts) GetElementObject(rechtsRef)->memberOfSet = true;
    neu = rechtsRef;
    return false;
}

}  // namespace

// True means that the pair was dealt with here, the opposite sense to the rules that call it,
// which therefore negate the result.
bool PaarPlatzieren(TKette& kette, const KettenPlatzierung& platz, TElement& weiter, TElement& neu) {
    TMorvelElement* m = MarkedListFirstObject();
    const TElement ref = MarkedListFirst();
    if (!m || m->Modellreihe != DataElementArray[platz.katalogIndex].Modellreihe() ||
        ref.Kette != kette.KettenNr || ref.Koje != kette.KojeNr)
        return false;
    KettenPlatzierung erste = platz;
    erste.position = ref.Pos;
    TElement a;
    KettePlatzierungEinfuegen(kette, erste, a, weiter);
    // Still true although nothing was placed, so that the caller does not try an ordinary
    // insertion of a single piece afterwards.
    if (ElementIsEmpty(a)) return true;
    KettenPlatzierung zweite = platz;
    // Counted from where the first piece really stands: placed at 3, it puts the second at 4.
    // Inserting behind the first also leaves the reference a valid.
    zweite.position = a.Pos + 1;
    TElement b;
    KettePlatzierungEinfuegen(kette, zweite, b, weiter);
    if (ElementIsEmpty(b)) return true;
    TMorvelElement* ea = GetElementObject(a);
    TMorvelElement* eb = GetElementObject(b);
    // Each piece refers to the other, but only the second carries memberOfSet, which tells the two
    // apart.
    ea->memberOfSetElement = b;
    eb->memberOfSetElement = a;
    eb->memberOfSet = true;
    neu = b;
    return true;
}

bool DatenRegeln(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu) {
    const TDataElementArrayEntry& row = DataElementArray[platz.katalogIndex];
    switch (row.Artikelname()) {
        case 4:
            // Without a suitable mark PaarPlatzieren returns false, and the article goes through
            // the ordinary insertion like any other of type 4.
            return row.Beschreibung() != 219 || !PaarPlatzieren(kette, platz, weiter, neu);
        case AmbrixArt::kDrehtuer:
            return Drehtuer(kette, platz, neu);
        case AmbrixArt::kSchwebetuer:
            return Schwebetuer(kette, platz, neu);
        case 68:
            if (row.Beschreibung() == 267) {
                // platz belongs to the caller, so the pose set here takes effect in the ordinary
                // insertion that follows the true result: a row with Breite() 90 starts at x = 90,
                // turned by 90 degrees.
                platz.startPose.Coord.x = static_cast<float>(row.Breite());
                platz.startPose.gier = 90.0f;
                platz.startPoseAnwenden = true;
            }
            return true;
        case AmbrixArt::kGriff:
        case AmbrixArt::kGriffstange:
        case 126:
            return Griff(kette, platz, neu);
        case AmbrixArt::kGriffleiste:
            return Griffleiste(kette, platz, weiter, neu);
        case 138:
            return Passepartouts(platz, weiter, neu);
        default:
            return true;
    }
}

bool FennorRegeln(TKette& kette, KettenPlatzierung& platz, TElement& weiter, TElement& neu) {
    const TDataElementArrayEntry& row = DataElementArray[platz.katalogIndex];
    const std::int32_t art = row.Artikelname();
    // Both 219 and 220 are pair pieces here, whereas the data-driven families know only 219.
    if (art == 4 && (row.Beschreibung() == 219 || row.Beschreibung() == 220))
        return MarkedListIsEmpty() || !PaarPlatzieren(kette, platz, weiter, neu);
    if (art != 68) return true;
    // The cabinet is inserted here and not by the caller, because its parts can only be attached
    // once it exists; the false results below prevent a second insertion.
    KettePlatzierungEinfuegen(kette, platz, neu, weiter);
    auto* fennor = dynamic_cast<TFennorElement*>(GetElementObjectOrNull(neu));
    if (!fennor) return false;
    // The row's TuerenAnzahl() is used as a code and not as a count: 12 gives two parts, 19 gives
    // three, any other value none.
    const std::int32_t teile = row.TuerenAnzahl() == 12 ? 2 : row.TuerenAnzahl() == 19 ? 3 : 0;
    for (std::int32_t i = 0; i < teile; ++i) {
        TElement sub;
        // The parts use the cabinet's own catalogue index. The first one that cannot be made ends
        // the loop, and those already attached stay.
        if (Anhaengen(*fennor, platz.katalogIndex, 0, sub) == 0) break;
    }
    // Comes after the loop so that it covers all the attached parts.
    fennor->SetGeschlosseneTuerenPosition();
    return false;
}

}  // namespace kv
