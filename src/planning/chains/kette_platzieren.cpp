// Placing elements in a chain and taking them out again.
#include "planning/chains/kette_platzieren.h"

#include <cmath>
#include <vector>

#include "base/angle.h"
#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/modellreihe.h"
#include "catalogue_texts.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/plan_slots.h"
#include "planning/element_art.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"

namespace kv {

namespace {

static_assert(kPlatzierungsMeldungenRows == static_cast<int>(PlatzierungsText::PlatzhalterFrage) + 1);

// The pose's vector turned by its own heading and then into the chain's.
TVector VektorInKette(const TKette& kette, const T3DObject& pose) {
    TVector v = pose.Coord;
    VectorRotateY(v, pose.gier);
    VectorRotateY(v, -kette.position.gier);
    return v;
}

// Moves the elements from `ab` to the end up one place, renumbering them; the count grows by one.
void PlatzOeffnen(TKette& kette, std::int32_t ab) {
    for (std::int32_t i = kette.ElementCount; i >= ab; --i) {
        kette.Elements[i + 1] = std::move(kette.Elements[i]);
        if (kette.Elements[i + 1]) kette.Elements[i + 1]->SetOwnPosition(i + 1);
    }
    ++kette.ElementCount;
    kette.Elements[ab].reset();
}

// Frees the element at `pos` and moves the ones behind it down one place, renumbering them.
void PlatzSchliessen(TKette& kette, std::int32_t pos) {
    kette.Elements[pos].reset();
    for (std::int32_t i = pos; i < kette.ElementCount; ++i) {
        kette.Elements[i] = std::move(kette.Elements[i + 1]);
        if (kette.Elements[i]) kette.Elements[i]->SetOwnPosition(i);
    }
    kette.Elements[kette.ElementCount].reset();
    --kette.ElementCount;
}

// Creates the element at `at` (a place opened for it); false when the series makes none. A creation that
// raises leaves nothing behind either.
bool ErzeugeAmPlatz(TKette& kette, const TElement& at, const ElementAtArgs& args) {
    try {
        if (CreateElementByIndex(at, args.katalogIndex, args.userBreite, args.userHoehe)) return true;
    } catch (...) {
        PlatzSchliessen(kette, at.Pos);
        throw;
    }
    PlatzSchliessen(kette, at.Pos);
    return false;
}

// A marked reference names a placed element: its chain is in use and holds an object there.
bool MarkiertAufloesbar(const TElement& ref) {
    if (ElementIsEmpty(ref) || ref.Koje > 3 || ref.Kette > 50 || ref.Pos > 50) return false;
    const TKette& kette = Kojen.Koje[ref.Koje].Ketten[ref.Kette];
    return kette.used && ref.Pos <= kette.ElementCount && GetElementObjectOrNull(ref) != nullptr;
}

// Drops every marked reference that no longer names an element.
void MarkierteOhneElementEntfernen() {
    for (std::int32_t n = MarkedListCount(); n >= 1; --n) {
        const TElement ref = MarkedListGet(n);
        if (!MarkiertAufloesbar(ref)) MarkedListRemove(ref);
    }
}

// The chain places a removal closed, in the order they closed.
using GeschlossenePlaetze = std::vector<std::int32_t>;

void Schliessen(TKette& kette, std::int32_t pos, GeschlossenePlaetze& geschlossen) {
    PlatzSchliessen(kette, pos);
    geschlossen.push_back(pos);
}

// The Palvo family's removals of a chain element; false when the element's kind has none.
bool PalvoEntfernen(TKette& kette, std::int32_t pos, GeschlossenePlaetze& geschlossen) {
    const std::int32_t art = ElementArt(*kette.Elements[pos]);
    switch (art) {
        case 10:
        case 32:
        case 52:
        case 53:
            Schliessen(kette, pos, geschlossen);
            for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
                kette.Elements[i]->KollisionsSonderAnfertigungenNullen();
            if (kette.ElementCount > 0) kette.Elements[1]->BuildMeshes();
            return true;
        case 55:
            while (kette.ElementCount > 0) Schliessen(kette, kette.ElementCount, geschlossen);
            return true;
        case 51:
        case 112:
            Schliessen(kette, pos, geschlossen);
            if (kette.ElementCount == 1) Schliessen(kette, 1, geschlossen);
            return true;
        default:
            return false;
    }
}

// The removal; `mitPartner` takes the other half of a sub-element pair along (never for that half itself,
// so equal pairs further on stay).
bool Entfernen(TKette& kette, const TElement& r, TElement& weiter, bool mitPartner) {
    if (r.Pos < 1 || r.Pos > kette.ElementCount || !kette.Elements[r.Pos]) return false;
    TMorvelElement& element = *kette.Elements[r.Pos];
    TElement partner;
    GeschlossenePlaetze geschlossen;
    if (r.Sub == 0) {
        if (IstPalvoFamilie(kette.Modellreihe) && PalvoEntfernen(kette, r.Pos, geschlossen)) {
            // nothing more: the family's rules took what goes with it
        } else {
            if (TMorvelElement* p = GetElementObjectOrNull(element.memberOfSetElement)) {
                partner = element.memberOfSetElement;
                ElementClear(p->memberOfSetElement);
            }
            Schliessen(kette, r.Pos, geschlossen);
            ElementAdjustAfterDelete(partner, r);
        }
    } else {
        std::int32_t platz = 0;
        TMorvelElement* halter = GetElementObjectOrNull(ElementHolder(r, platz));
        if (!halter || platz > halter->SubElementCount || !halter->SubElements[platz]) return false;
        TMorvelElement& sub = *halter->SubElements[platz];
        const std::string modell = sub.SModellnummer();
        const std::string artikel = sub.SArtikelnummer();
        const bool imSet = sub.memberOfSet;
        halter->RemoveSubElement(platz);  // renumbers the marked references itself
        if (r.SubSub == 0 && mitPartner) {
            for (std::int32_t i = 1; i <= halter->SubElementCount; ++i) {
                TMorvelElement* s = halter->SubElements[i].get();
                if (s && s->SModellnummer() == modell && s->SArtikelnummer() == artikel &&
                    s->memberOfSet != imSet) {
                    partner = halter->SubElementRef(i);
                    break;
                }
            }
        }
    }
    if (kette.ElementCount == 0) KetteClear(kette);
    // A removed sub-element closed no chain place: its holder told the marked list, and `weiter` follows r.
    if (geschlossen.empty()) ElementAdjustAfterDelete(weiter, r);
    // Each closed place renumbers the ones behind it as they stood then, so the places are told in the
    // order they closed: a reference to a piece taken along is emptied too.
    TElement stelle = ElementTopLevel(r);
    for (const std::int32_t pos : geschlossen) {
        stelle.Pos = static_cast<std::uint8_t>(pos);
        MarkedListAdjustAfterDelete(stelle);
        ElementAdjustAfterDelete(weiter, stelle);
    }
    if (!ElementIsEmpty(partner)) {
        TKette& partnerKette = Kojen.Koje[partner.Koje].Ketten[partner.Kette];
        if (partnerKette.used) Entfernen(partnerKette, partner, weiter, false);
    }
    MarkierteOhneElementEntfernen();
    return kette.ElementCount == 0;
}

}  // namespace

std::string PlatzierungsMeldung(PlatzierungsText text) {
    return CodeText(kPlatzierungsMeldungen, static_cast<int>(text));
}

void ZeigePlatzierungsMeldung(PlatzierungsText text) {
    platform::ShowMessage("", PlatzierungsMeldung(text), platform::MsgButtons::Ok);
}

std::optional<std::int32_t> ZahlErfragen(EdNumberFrage frage, std::int32_t unten, std::int32_t oben) {
    for (;;) {
        const std::optional<std::int32_t> antwort = PlanningHooks().TForm_EdNumber(frage);
        if (!antwort) return std::nullopt;
        if (*antwort >= unten && *antwort <= oben) return antwort;
        frage.vorgabe = *antwort < unten ? unten : oben;
        ZeigePlatzierungsMeldung(PlatzierungsText::UngueltigeEingabe);
    }
}

bool IstFreieBreite(TModellReihe kettenReihe, std::int32_t katalogIndex) {
    const int art = ArtikelnameDerZeile(kettenReihe, katalogIndex);
    return art >= 0 && art == PlatzhalterArt(ArtikelTabelleDerReihe(kettenReihe));
}

void KettePlaceElementAt(TKette& kette, const ElementAtArgs& args, TElement& result, TElement& weiter) {
    ElementSet(result, kette.KojeNr, kette.KettenNr, 0, 0, 0);
    if (kette.ElementCount == 0) {
        kette.Elements[1].reset();
        kette.ElementCount = 1;
        result.Pos = 1;
        if (!ErzeugeAmPlatz(kette, result, args)) {
            ElementClear(result);
            return;
        }
        if (args.startPoseAnwenden) KetteApplyStartPose(kette, args.startPose);
        return;
    }
    // A full chain takes nothing; the caller must not rework its last element.
    if (kette.ElementCount >= 50) {
        ElementClear(result);
        return;
    }
    if (args.position < 1) throw ERangeError();
    // A place beyond the end appends: a gap would be a counted place without an element.
    const std::int32_t position = std::min(args.position, kette.ElementCount + 1);
    PlatzOeffnen(kette, position);
    result.Pos = static_cast<std::uint8_t>(position);
    if (!ErzeugeAmPlatz(kette, result, args)) {
        ElementClear(result);
        return;
    }
    MarkedListAdjustAfterInsert(result);
    ElementAdjustAfterInsert(weiter, result);
}

void KettePlaceNewElement(TKette& kette, std::int32_t katalogIndex, std::int32_t position, std::int32_t zahl,
                          TElement& weiter, TElement& result) {
    ElementSet(result, kette.KojeNr, kette.KettenNr, 0, 0, 0);
    KettenPlatzierung platz{.katalogIndex = katalogIndex,
                            .position = position,
                            .zahl = zahl,
                            .userBreite = zahl,
                            .userHoehe = zahl};
    if (IstFreieBreite(kette.Modellreihe, katalogIndex)) {
        std::int32_t zentimeter = zahl;
        if (zentimeter < 1 || zentimeter > kPlatzhalterBreiteMaxCm) {
            const std::optional<std::int32_t> antwort =
                ZahlErfragen({.caption = PlatzierungsMeldung(PlatzierungsText::PlatzhalterCaption),
                              .frage = PlatzierungsMeldung(PlatzierungsText::PlatzhalterFrage),
                              .zweiteZeile = "",
                              .vorgabe = 1},
                             1, kPlatzhalterBreiteMaxCm);
            if (!antwort) return;
            zentimeter = *antwort;
        }
        platz.userBreite = zentimeter * 10;
    }
    if (!PlanningSeams().KettenSerienRegeln(kette, platz, weiter, result)) return;
    KettePlatzierungEinfuegen(kette, platz, result, weiter);
}

void KettePlatzierungEinfuegen(TKette& kette, const KettenPlatzierung& platz, TElement& result,
                               TElement& weiter) {
    KettePlaceElementAt(kette,
                        {.katalogIndex = platz.katalogIndex,
                         .position = platz.position,
                         .userBreite = platz.userBreite,
                         .userHoehe = platz.userHoehe,
                         .startPose = platz.startPose,
                         .startPoseAnwenden = platz.startPoseAnwenden},
                        result, weiter);
}

void KetteApplyStartPose(TKette& kette, const T3DObject& pose) {
    VectorAdd(kette.position.Coord, VektorInKette(kette, pose));
    const float gier =
        Option.INSERTION == 0 ? kette.position.gier - pose.gier : kette.position.gier + pose.gier;
    kette.position.gier = WrapAngle360(gier);
}

void KetteMoveBack(TKette& kette, const T3DObject& pose) {
    VectorSubInPlace(kette.position.Coord, VektorInKette(kette, pose));
    kette.position.gier = WrapAngle360(kette.position.gier - pose.gier);
}

void KetteCenterInRoom(TKette& kette, const TRaum& raum) {
    if (kette.ElementCount < 1 || !kette.Elements[1]) return;
    TMorvelElement& erstes = *kette.Elements[1];
    const auto breite = static_cast<float>(erstes.Breite());
    const auto tiefe = static_cast<float>(erstes.Tiefe1());
    const auto w = static_cast<float>(raum.WIDTH);
    const auto d = static_cast<float>(raum.DEPTH);
    const float gier = std::nearbyint(kette.position.gier);
    const bool quer = gier == 90.0f || gier == 270.0f;
    kette.position.Coord.x = (w - (quer ? tiefe : breite)) / 2.0f;
    kette.position.Coord.z = (d - (quer ? breite : tiefe)) / 2.0f;
}

bool KetteDeleteElementAdjust(TKette& kette, const TElement& element, TElement& weiter) {
    return Entfernen(kette, element, weiter, true);
}

bool KetteDeleteElement(TKette& kette, const TElement& element) {
    TElement weiter;
    return KetteDeleteElementAdjust(kette, element, weiter);
}

void KetteDropFailedElements(TKette& kette, const CheckedArray<bool, 1, 50>& nichtHergestellt) {
    for (std::int32_t i = kette.ElementCount; i >= 1; --i) {
        if (!kette.used || i > kette.ElementCount) continue;
        if (!nichtHergestellt[i]) continue;
        TElement ref;
        ElementSet(ref, kette.KojeNr, kette.KettenNr, i, 0, 0);
        KetteDeleteElement(kette, ref);
    }
}

}  // namespace kv
