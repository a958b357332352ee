// Placing a new article in a plan slot.
#include "planning/chains/koje_platzieren.h"

#include <array>
#include <cmath>
#include <functional>

#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/palvo/palvo_element.h"
#include "mesh/core/mesh_data.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/element_art.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "storage/options.h"

namespace kv {

namespace {

// ---- Start pose of a new chain -------------------------------------------------------------------------

// Where the first chain of an empty room starts, by alignment and camera quadrant: at x 0 or the room
// width, z 0 or the room depth, with its heading; a corner cut-out there moves it along x or z.
struct StartPose {
    bool xBreite;       // x := room width (else 0)
    bool zTiefe;        // z := room depth (else 0)
    float gier;         // heading
    std::uint8_t ecke;  // the corner whose cut-out moves the start
    bool eckeEntlangX;  // the cut-out's width moves x (else its depth moves z)
};

// [ALIGN - 1][k]
constexpr StartPose kStartPosen[2][4] = {
    {{false, false, 0.0f, 1, true},
     {false, true, 90.0f, 4, false},
     {true, true, 180.0f, 3, true},
     {true, false, 270.0f, 2, false}},
    {{true, false, 0.0f, 2, true},
     {false, false, 90.0f, 1, false},
     {false, true, 180.0f, 4, true},
     {true, true, 270.0f, 3, false}},
};

// The start's place: at its walls, moved along x or z by a used corner cut-out there unless the element may
// take its own cut-out.
void StartStelle(const StartPose& s, const TRaum& raum, bool waZulassen, TVector& stelle) {
    const auto w = static_cast<float>(raum.WIDTH);
    const auto d = static_cast<float>(raum.DEPTH);
    stelle.x = s.xBreite ? w : 0.0f;
    stelle.z = s.zTiefe ? d : 0.0f;
    const TRaumEcke& ecke = raum.Ecken[s.ecke];
    if (!ecke.used || waZulassen) return;
    if (s.eckeEntlangX)
        stelle.x = s.xBreite ? w - static_cast<float>(ecke.width) : static_cast<float>(ecke.width);
    else
        stelle.z = s.zTiefe ? d - static_cast<float>(ecke.depth) : static_cast<float>(ecke.depth);
}

void StartPoseSetzen(TKette& kette, const TRaum& raum, bool waZulassen, bool& zentrieren) {
    float k = std::nearbyint(PlanningHooks().CameraGier() / 90.0f);
    if (k == 4.0f) k = 0.0f;
    if (k < 0.0f || k > 3.0f) return;
    const auto quadrant = static_cast<std::size_t>(k);
    T3DObject& pose = kette.position;
    if (Option.ALIGN != 1 && Option.ALIGN != 2) {
        pose.gier = 90.0f * k;
        zentrieren = true;
        return;
    }
    const StartPose& s = kStartPosen[Option.ALIGN - 1][quadrant];
    StartStelle(s, raum, waZulassen, pose.Coord);
    pose.gier = s.gier;
}

}  // namespace

bool RaumEckenRechenbar(const TRaum& raum) {
    // Written so that NaN fails too.
    const auto imRahmen = [](float c) { return std::fabs(c) <= kMeshMaxCoordinate; };
    for (const auto& posen : kStartPosen)
        for (const StartPose& s : posen) {
            // A start at the walls themselves lies as far out as they do, which the room's build checks.
            if (!raum.Ecken[s.ecke].used) continue;
            TVector stelle;
            StartStelle(s, raum, false, stelle);
            if (!imRahmen(stelle.x) || !imRahmen(stelle.z)) return false;
        }
    return true;
}

namespace {

// ---- Series groups -------------------------------------------------------------------------------------

// The data-driven families whose article kinds KojeNewElement looks at.
constexpr bool IstDatenFamilie(TModellReihe r) {
    return (r >= 21 && r <= 30) || (r >= 40 && r <= 45) || r == 56 || r == 63 || r == 65 || r == 66 ||
           r == 67 || r == 71 || r == 72;
}

// The chains whose articles of kind 138 go back twice their length and of kind 139 not at all.
constexpr bool ZaehltDoppelteRueckung(TModellReihe r) {
    return (r >= 21 && r <= 30) || (r >= 40 && r <= 45) || r == 56 || r == 63 || r == 65 || r == 71;
}

constexpr bool IstAmbrix(TModellReihe r) {
    return r == TMRAmbrix || r == TMRAmbrixNeu;
}

// Article kinds of the general table the placement names.
namespace Art {
constexpr std::int32_t kPaarteil = 4;          // with description 219 or 220
constexpr std::int32_t kDrehtuer = 8;          // swing door
constexpr std::int32_t kSchwebetuer = 10;      // sliding door
constexpr std::int32_t kKorpus = 68;           // Ambrix carcass
constexpr std::int32_t kGriffleiste = 118;     // handle-strip package
constexpr std::int32_t kDoppelRueckung = 138;  // goes back twice its length
constexpr std::int32_t kOhneRueckung = 139;    // does not move the chain back
}  // namespace Art

constexpr bool IstGriff(std::int32_t art) {
    return art == 116 || art == 117 || art == 126;
}

// The Tesk3 kinds of a TESK5 element after which different handles are questioned.
constexpr bool IstGriffPruefArt(std::int32_t art) {
    return art == 1 || art == 3 || art == 4 || art == 45 || art == 46;
}

// ---- Palvo family: what stays marked ---------------------------------------------------------------------

constexpr bool IstPalvoKorpusArt(std::int32_t art) {
    return art == 4 || (art >= 11 && art <= 17) || art == 106 || art == 114;
}

constexpr bool IstPalvoRegalArt(std::int32_t art) {
    return art == 51 || art == 54 || (art >= 108 && art <= 112);
}

// The width code a body article needs to keep a shelf panel of that kind marked; 0 for none.
constexpr std::int32_t PassendeBreite(TPalvoRegalWange wange) {
    switch (wange) {
        case TTRW49:
            return 50;
        case TTRW97:
            return 100;
        case TTRW55:
            return 55;
        case TTRW110:
            return 110;
        default:
            return 0;
    }
}

TPalvoElement* AlsPalvo(TMorvelElement* e) {
    return e && IstPalvoFamilie(e->Modellreihe) ? dynamic_cast<TPalvoElement*>(e) : nullptr;
}

// The marked element one chain position before `ref` (same sub-element numbers), when it is a shelf piece.
void VorgaengerMarkieren(const TElement& ref) {
    if (ref.Pos <= 1) {
        MarkedListClear();
        return;
    }
    TElement davor = ref;
    --davor.Pos;
    TMorvelElement* e = GetElementObjectOrNull(davor);
    if (e && IstPalvoRegalArt(ElementArt(*e)))
        MarkedListSet(davor);
    else
        MarkedListClear();
}

void PalvoMarkierungAnpassen(const TDataElementArrayEntry& row) {
    if (MarkedListIsEmpty()) return;
    const std::int32_t neueArt = row.Artikelname();
    const TElement ref = MarkedListFirst();
    TPalvoElement* palvo = AlsPalvo(GetElementObjectOrNull(ref));
    if (neueArt == PalvoArt::kFuehrungsschiene || !palvo) {
        MarkedListClear();
        return;
    }
    const std::int32_t art = palvo->Art();
    if (IstPalvoKorpusArt(neueArt)) {
        if (art == PalvoArt::kRegalwangen || art == PalvoArt::kRegalwange) {
            const std::int32_t breite = PassendeBreite(palvo->RegalWangenTyp);
            if (breite == 0 || breite != row.BreiteN()) MarkedListClear();
        }
        return;
    }
    if (IstPalvoRegalArt(neueArt)) {
        if (IstPalvoRegalArt(art)) {
            if (palvo->RegalWangenTyp == TTRWLetzte) VorgaengerMarkieren(ref);
            return;
        }
        const TElement kettenElement = ElementTopLevel(ref);
        TMorvelElement* e = GetElementObjectOrNull(kettenElement);
        if (e && IstPalvoRegalArt(ElementArt(*e)))
            MarkedListSet(kettenElement);
        else
            MarkedListClear();
        return;
    }
    if (IstPalvoRegalArt(art)) MarkedListClear();
}

// ---- Data-driven families
// -----------------------------------------------------------------------------------

// The pair piece: placed twice side by side, the two naming each other; the second is the result.
void PaarteilPlatzieren(TKoje& koje, const KojePlatzierung& platz, const TDataElementArrayEntry& row,
                        TElement& result) {
    MarkedListClear();
    TElement erstes;
    KojePlaceInChain(koje, platz, true, erstes);
    ElementClear(result);
    if (ElementIsEmpty(erstes)) return;
    TKette& kette = koje.Ketten[erstes.Kette];
    KetteMove(kette, MakeVector(static_cast<float>(-row.Breite()), 0.0f, 0.0f));
    KetteRecalcPositions(kette);
    MarkedListClear();
    TElement zweites;
    KojePlaceInChain(koje, platz, true, zweites);
    if (ElementIsEmpty(zweites)) return;
    TMorvelElement* a = GetElementObjectOrNull(erstes);
    TMorvelElement* b = GetElementObjectOrNull(zweites);
    if (!a || !b) return;
    a->memberOfSetElement = zweites;
    b->memberOfSetElement = erstes;
    b->memberOfSet = true;
    result = zweites;
}

// A door or handle attached to a marked element that `passt` accepts, from the last marked to the first;
// `danach` runs for each attachment. False when no marked element was accepted.
template <typename Passt, typename Danach>
bool AnMarkierteAnfuegen(std::int32_t katalogIndex, TElement& result, Passt passt, Danach danach) {
    ElementClear(result);
    bool gefunden = false;
    for (std::int32_t i = MarkedListCount(); i >= 1; --i) {
        const TElement ref = MarkedListGet(i);
        TMorvelElement* e = GetElementObjectOrNull(ref);
        if (!e || !passt(*e, ref)) continue;
        gefunden = true;
        TKette& kette = Kojen.Koje[ref.Koje].Ketten[ref.Kette];
        TElement weiter;
        KettePlaceNewElement(kette, katalogIndex, 0, i, weiter, result);
        if (ElementIsEmpty(result)) continue;
        KetteCalcLogik(kette, result, true);
        danach(ref);
    }
    return gefunden;
}

void Neubauen(const TElement& ref) {
    if (TMorvelElement* e = GetElementObjectOrNull(ref)) e->BuildMeshes();
}

void GriffleistenPaketPlatzieren(const KojePlatzierung& platz, TElement& result) {
    ElementClear(result);
    const TElement korpus = MarkedListIsEmpty() ? TElement{} : GetAmbrixKorpusInfo(MarkedListFirst());
    if (ElementIsEmpty(korpus)) {
        ZeigePlatzierungsMeldung(PlatzierungsText::GriffleistenKorpus);
        return;
    }
    TKette& kette = Kojen.Koje[korpus.Koje].Ketten[korpus.Kette];
    TElement weiter = korpus;
    KettePlaceNewElement(kette, platz.katalogIndex, korpus.Pos, platz.zahl, weiter, result);
    if (ElementIsEmpty(result)) return;
    KetteCalcLogik(kette, result, false);
    result = ElementTopLevel(MarkedListFirst());
    Neubauen(result);
}

void DatenFamiliePlatzieren(TKoje& koje, const KojePlatzierung& platz, TElement& result) {
    const TDataElementArrayEntry& row = DataElementArray[platz.katalogIndex];
    const std::int32_t art = row.Artikelname();
    const auto reihe = static_cast<TModellReihe>(row.Modellreihe());
    const auto kompatibel = [reihe](TMorvelElement& e) {
        return SeriesCompatible(SeriesAvailability, e.Modellreihe, reihe);
    };
    if (art == Art::kPaarteil && (row.Beschreibung() == 219 || row.Beschreibung() == 220)) {
        TMorvelElement* markiert = MarkedListFirstObject();
        if (markiert && markiert->Modellreihe == reihe) {
            PaarteilPlatzieren(koje, platz, row, result);
            return;
        }
    } else if (art == Art::kDrehtuer) {
        const bool gefunden = AnMarkierteAnfuegen(
            platz.katalogIndex, result,
            [&](TMorvelElement& e, const TElement&) {
                auto* ambrix = dynamic_cast<TAmbrixElement*>(&e);
                return kompatibel(e) && ambrix && ambrix->getDrehtuerenMaxCount() >= 1;
            },
            Neubauen);
        if (!gefunden) ZeigePlatzierungsMeldung(PlatzierungsText::KeinPassenderSchrank);
        return;
    } else if (art == Art::kSchwebetuer) {
        const bool gefunden =
            IstAmbrix(reihe) && AnMarkierteAnfuegen(
                                    platz.katalogIndex, result,
                                    [&](TMorvelElement& e, const TElement& ref) {
                                        auto* ambrix = dynamic_cast<TAmbrixElement*>(&e);
                                        return kompatibel(e) && ambrix &&
                                               !ElementIsEmpty(TAmbrixElement::GetSchwebetuerKorpus(ref)) &&
                                               ambrix->getSchwebetuerenMaxCount() >= 1;
                                    },
                                    [&result](const TElement&) {
                                        result.Sub = 0;
                                        result.SubSub = 0;
                                        Neubauen(result);
                                    });
        if (!gefunden) ZeigePlatzierungsMeldung(PlatzierungsText::KeinPassenderSchrank);
        return;
    } else if (IstGriff(art)) {
        const bool gefunden = AnMarkierteAnfuegen(
            platz.katalogIndex, result,
            [&](TMorvelElement& e, const TElement&) {
                return kompatibel(e) && ElementArt(e) == Art::kDrehtuer;
            },
            [&result](const TElement&) { Neubauen(ElementTopLevel(result)); });
        if (!gefunden) ZeigePlatzierungsMeldung(PlatzierungsText::KeineDrehtuer);
        return;
    } else if (art == Art::kGriffleiste) {
        GriffleistenPaketPlatzieren(platz, result);
        return;
    }
    KojePlaceInChain(koje, platz, false, result);
}

// ---- The common road ------------------------------------------------------------------------------------

// Whether the article opens a new chain rather than joining the marked element's.
bool NeueKette(const TKoje& koje, const KojePlatzierung& platz, const TElement& ref,
               TMorvelElement* markiert) {
    if (!markiert) return true;
    bool neu = !KetteNimmtAuf(koje.Ketten[ref.Kette].Modellreihe, markiert->Modellreihe, platz.reihe) ||
               markiert->Modellreihe == TMRPlannerIntern;
    if (IstAmbrix(markiert->Modellreihe)) {
        const TDataElementArrayEntry& row = DataElementArray[platz.katalogIndex];
        if (row.Artikelname() == Art::kKorpus && ElementArt(*markiert) == Art::kKorpus)
            neu = row.HoeheN() != ElementHoeheN(*markiert);
    }
    if (markiert->Modellreihe == TMRTESK5 && !neu && IstGriffPruefArt(ElementArt(*markiert)) &&
        Tesk3DataArray[platz.katalogIndex].Griff() != ElementTesk3Griff(*markiert))
        ZeigePlatzierungsMeldung(PlatzierungsText::VerschiedeneGrifftypen);
    return neu;
}

// The cornice of the chain is impossible: the user takes the placement back (true) or drops the cornice.
bool KranzEntscheidung(TKoje& koje, TKette& kette, TEntscheidungsTyp typ) {
    const std::int32_t antwort = PlanningHooks().TEntscheidungsDialog(typ);
    if (antwort == 1) {
        PlanningHooks().TakeBackLastAction();
        return true;
    }
    if (antwort == 2) {
        kette.hatKranz = false;
        PlanningSeams().KranzUpdate(kette.Kranz);
        KojeBuildMeshes(koje);
    }
    return false;
}

// The placement itself; KojeNewElement puts the plan back when it fails.
void Platzieren(TKoje& koje, const KojePlatzierung& platz, TElement& result) {
    // A mark stays when the slot's button changes the room shown; it is not in this room, so nothing here
    // is marked (its chain number would name a chain of this slot).
    if (!MarkedListIsEmpty() && MarkedListFirst().Koje != koje.Nummer) MarkedListClear();
    if (IstPalvoFamilie(platz.reihe)) {
        PalvoMarkierungAnpassen(DataElementArray[platz.katalogIndex]);
        KojePlaceInChain(koje, platz, false, result);
        return;
    }
    if (IstDatenFamilie(platz.reihe)) {
        DatenFamiliePlatzieren(koje, platz, result);
        return;
    }
    KojePlaceInChain(koje, platz, false, result);
}

}  // namespace

bool KetteNimmtAuf(TModellReihe kette, TModellReihe markiert, TModellReihe neu) {
    if (!SeriesCompatible(SeriesAvailability, markiert, neu)) return false;
    return ElementKlasseOfSeries(kette) != TElementKlasse::Mirek || neu == TMRMirek;
}

std::int32_t KojeNewChain(TKoje& koje, TModellReihe reihe, std::int32_t kranzWahl, bool waZulassen,
                          bool& zentrieren) {
    std::int32_t frei = 0;
    bool belegt = false;
    for (std::int32_t n = 50; n >= 1; --n) {
        if (koje.Ketten[n].used)
            belegt = true;
        else
            frei = n;
    }
    if (frei == 0) return 0;
    TKette& kette = koje.Ketten[frei];
    KetteInit(kette, reihe, koje.Nummer, frei, kranzWahl);
    // A partition wall stands where its room's distances put it: its chain starts at the room's origin,
    // unturned, whatever else the room holds and wherever the camera looks.
    if (reihe == TMRPlannerIntern) {
        zentrieren = false;
        return frei;
    }
    StartPoseSetzen(kette, koje.Raum, waZulassen, zentrieren);
    if (belegt || zentrieren) {
        zentrieren = true;
        kette.position.Coord.x = static_cast<float>(koje.Raum.WIDTH) / 2.0f;
        kette.position.Coord.z = static_cast<float>(koje.Raum.DEPTH) / 2.0f;
    }
    return frei;
}

void KojePlaceInChain(TKoje& koje, const KojePlatzierung& platz, bool zentrieren, TElement& result) {
    ElementClear(result);
    const TElement markiert = MarkedListFirst();
    const bool neu = NeueKette(koje, platz, markiert, MarkedListFirstObject());
    std::int32_t nr = 0;
    std::int32_t position = 1;
    if (neu) {
        nr = KojeNewChain(koje, platz.reihe, platz.kranzWahl, platz.waZulassen, zentrieren);
    } else {
        nr = markiert.Kette;
        position = platz.einfuegen == 0 ? markiert.Pos : platz.einfuegen == 1 ? markiert.Pos + 1 : 1;
    }
    if (nr == 0) return;
    TKette& kette = koje.Ketten[nr];
    TElement weiter;
    KettePlaceNewElement(kette, platz.katalogIndex, position, platz.zahl, weiter, result);
    if (kette.ElementCount == 0) {
        KetteClear(kette);
        ElementClear(result);
        return;
    }
    if (ElementIsEmpty(result)) {
        ElementClear(result);
        return;
    }
    TMorvelElement& element = *kette.Elements[result.Pos];
    element.BuildMeshes();
    if (neu && zentrieren) KetteCenterInRoom(kette, koje.Raum);
    if (Option.INSERTION == 0) {
        T3DObject zurueck = element.GetNextPos();
        bool ohne = false;
        if (ZaehltDoppelteRueckung(kette.Modellreihe)) {
            const std::int32_t art = DataElementArray[platz.katalogIndex].Artikelname();
            if (art == Art::kDoppelRueckung) Add3DObject(zurueck, T3DObject(zurueck));
            ohne = art == Art::kOhneRueckung;
        }
        if (!ohne && !zentrieren) {
            KetteMoveBack(kette, zurueck);
            KetteRecalcPositions(kette);
        }
    }
    const TKettenFehlerSet fehler = KetteCalcLogik(kette, result, true);
    if (fehler.Contains(TKettenFehler::TKFZentaSchraegEckeKombination) &&
        KranzEntscheidung(koje, kette, TEntscheidungsTyp::TETZentaKranzNichtMoeglich)) {
        ElementClear(result);
        return;
    }
    if (fehler.Contains(TKettenFehler::TKFZentaDTSTKombination) &&
        KranzEntscheidung(koje, kette, TEntscheidungsTyp::TETZentaKranzNichtMoeglich2)) {
        ElementClear(result);
        return;
    }
    KetteBuildMeshes(kette);
}

void KojeNewElement(TKoje& koje, const KojePlatzierung& platz, TElement& result) {
    KojeNewElement(koje, platz, result, PlanningSeams().PlanStandNehmen());
}

void KojeNewElement(TKoje& koje, const KojePlatzierung& platz, TElement& result,
                    const std::function<bool()>& zurueck) {
    try {
        Platzieren(koje, platz, result);
    } catch (...) {
        // A piece that failed half-way (a size its mesh cannot hold, say) must not stay in the plan unseen,
        // to be saved into a file that cannot be opened again.
        ElementClear(result);
        if (zurueck && !zurueck())
            SysLog(Sys, "KojeNewElement: der Plan vor dem Einfügen ließ sich nicht wiederherstellen");
        throw;
    }
}

}  // namespace kv
