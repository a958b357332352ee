// The sliding-door line check of the Palvo family, its message, the chain logic of frames and shelf runs,
// the search for the current slot's guide rail, and what the line builder does besides geometry.
#include "elements/palvo/palvo_line.h"

#include <array>
#include <cstddef>

#include "base/checked.h"
#include "base/text/six_language.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/services/catalogue_services.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "storage/length_format.h"
#include "storage/options.h"

namespace kv {

namespace {

// All in millimetres. The limits fit together through the 35 mm overlap: two doors of 500 mm fill
// exactly 2 * 500 - 35 = 965, and the widest line of 6000 needs all six doors, since five would be
// 1228 wide and six are 1029.
constexpr std::int32_t kMaxBreite = 6000;
constexpr std::int32_t kMinBreite = 965;
constexpr std::int32_t kMinTuerbreite = 500;
constexpr std::int32_t kMaxTuerbreiteWachsen = 1150;  // above it the line needs one more door
constexpr std::int32_t kMaxTueren = 6;
constexpr std::int32_t kMaxRaumhoehe = 2600;
constexpr std::int32_t kTuerUeberlappung = 35;

// In the order of TPalvoLineObjectError; the first three are followed by their length and ".".
constexpr std::array<SixLanguageRow, 5> kFehlerTexte = {{
    {"Die Planung ist mit diesen Einstellungen nicht möglich. Die maximale Länge für eine Schiebetürenwand "
     "beträgt ",
     "No planning possible with these settings. The maximum length for the whole sliding-doors unit is ",
     "De planning is niet mogelijk met deze instellingen. De maximale lengte voor een schuifdeurwand is ",
     "Ce projet est impossible avec ces données. La longueur maximale pour une porte coulissante est…",
     "S ovim postavkama nije moguce planiranje. Maksimalna dužina za klizni element je",
     "Tervezés akadályba ütközik. A max.  Hosszúságméret egy tolóajtófalhoz a következö...  "},
    {"Die Führungsschiene ist zu kurz. Die minimale Länge, um mindestens 2 Türen zu planen, ist ",
     "The sliding track is too short. The minimum length to insert at least 2 doors here is ",
     "De geleiderail is te kort. De minimale lengte voor het plannen van ten minste 2 deuren is",
     "le rail est trop court . La longueur minimale pour prévoir deux portes est …..",
     "Klizište je prekratko. Minimalna dužina za umetanje najmanje 2 vrata je",
     "A vezetösín rövid. A min. hosszúság elérése, hogy legalább 2 ajtót tervezhetünk…"},
    {"Sie können keine weiteren Türen mehr in diese Führungsschiene setzen. Die Mindestbreite einer "
     "Schiebetür "
     "beträgt ",
     "You cannot place more doors into this sliding track. The minimum width for a sliding door is ",
     "U kunt niet meer deuren in deze geleiderail plaatsen. De minimale breedte van een schuifdeur is ",
     "Vous ne pouvez plus placer d´autres portes sur ce rail, la largeur minimale pour une porte est ..",
     "Ne možete postaviti više vrata u ovo klizište. Minimalna širina za klizna vrata je",
     "Több ajtó már nem építhetö a vezetösínbe. A tolóajtó min. szélessége…"},
    {"Sie haben nicht ausreichend Türen eingesetzt.", "You have not placed enough doors here.",
     "U heeft niet voldoende deuren geplaatst.", "vous n´avez pas placé assez de portes ici",
     "Niste postavili dovoljno vrata.", "Kevés a tervezett ajtó"},
    {"Der Raum ist zu hoch. Schiebetüren sind nur bis zu einer Höhe von 2,60 m möglich",
     "Your room is too high. Sliding doors can only be planned with a maximum room height of 2.60 m.",
     "De kamer is te hoog. Schuifdeuren zijn maar mogelijk tot een hoogte van 2,60 meter.",
     "La pièce est trop haute, les portes coulissantes ne possibles que jusqu´une hauteur de 2,60m Comment "
     "voulez-vous procéder?",
     "Soba je previsoka. Klizna vrata se mogu planirati u sobi maksimalne visine od 2.60 m.",
     "A helység, a tolóajtó méretéhez /260cm/ magas."},
}};
// Runs parallel to the first three rows of kFehlerTexte. Its size also decides which messages end
// in a length, so a new error with a length has to go among the leading ones, in the enum as well.
constexpr std::array<std::int32_t, 3> kFehlerLaengen = {kMaxBreite, kMinBreite, kMinTuerbreite};

TPalvoLineObjectErrorSet Nur(TPalvoLineObjectError e) {
    TPalvoLineObjectErrorSet set;
    set.Include(e);
    return set;
}

// Chain positions count from 1. The cast gives null for an element of another family, so callers
// skip null; the chain keeps ownership.
TPalvoElement* PalvoAt(TKette& kette, std::int32_t p) {
    return dynamic_cast<TPalvoElement*>(kette.Elements[p].get());
}

// A made-to-measure accessory kind and its standard kind.
struct MassPaar {
    std::uint8_t standard, nachMass;
};
constexpr MassPaar kMassPaare[] = {
    {PalvoZubehoerFachboden, PalvoZubehoerFachbodenNachMass},
    {PalvoZubehoerKleiderstange, PalvoZubehoerKleiderstangeNachMass},
    {PalvoZubehoerSockelboden, PalvoZubehoerSockelbodenNachMass},
};

// The accessories of a shelf panel follow its width: made to measure when it differs from the standard
// width, the standard ones of that width when it does not. A row the table lacks keeps the entry.
void ZubehoerNachBreite(TPalvoElement& e) {
    // Equal widths mean the panel was not cut, so the same pairs are walked in the direction back
    // to standard.
    const bool standard = e.urbreite == e.custombreite;
    for (std::int32_t j = 1; j <= e.theZubehoer->zubCount; ++j) {
        CZubEntry& entry = e.theZubehoer->Entry(j);
        // A copy that serves as the search key: its kind and width are changed and then looked up,
        // while the table itself stays as it is.
        TPalvoDataZubehoerEntry row = PalvoZubehoerArray[entry.zIndex];
        bool geaendert = false;
        for (const MassPaar& paar : kMassPaare) {
            if (!standard && row.Zubehoername() == paar.standard) {
                row.SetZubehoername(paar.nachMass);
                row.SetBreite(0);
                geaendert = true;
            } else if (standard && row.Zubehoername() == paar.nachMass) {
                row.SetZubehoername(paar.standard);
                // The key holds a tenth of urbreite, so 800 is looked up as 80. Made-to-measure
                // rows are looked up with width 0 instead.
                row.SetBreite(e.urbreite / 10);
                geaendert = true;
            }
        }
        if (!geaendert) continue;
        // Index 0 means that no row matches. Only zIndex is replaced, so the entry keeps its place
        // in the list.
        if (const std::int32_t neu = FindPalvoZubehoerRecord(row); neu != 0) entry.zIndex = neu;
    }
}

// Compares the kind found through the table, so a row of any colour or width counts.
bool HatZubehoerArt(const CZubBasis& zub, std::uint8_t art) {
    for (std::int32_t j = 1; j <= zub.zubCount; ++j)
        if (PalvoZubehoerArray[zub.Entry(j).zIndex].Zubehoername() == art) return true;
    return false;
}

}  // namespace

std::int32_t PalvoTuerbreite(std::int32_t W, std::int32_t k) {
    // k doors overlap at k - 1 places, so together they cover W plus 35 for each overlap: W = 3005
    // with three doors gives (3005 + 70) / 3 = 1025. k must not be 0; the calls in the line check
    // pass 2 or more.
    return CheckedDiv(CheckedAdd(W, CheckedMul(kTuerUeberlappung, CheckedSub(k, 1))), k);
}

TPalvoLineObjectErrorSet PalvoLineObjectCheck(const TElement& element, PalvoLineCheckResult& result) {
    TPalvoLineObjectErrorSet set;
    // W is deliberately left alone here, while d, n and b are worked out anew on each call. Koje
    // and Kette of the reference are used as indexes without a test, so the caller must pass a
    // filled reference.
    result.d = 0;
    result.b = 1000;
    TKoje& koje = Kojen.Koje[element.Koje];
    TKette& kette = koje.Ketten[element.Kette];
    // One pass collects both the door count and the rail width, so it does not matter whether the
    // rail stands before or after its doors.
    for (std::int32_t p = 1; p <= kette.ElementCount; ++p) {
        TPalvoElement* e = PalvoAt(kette, p);
        if (!e) continue;
        if (IsPalvoTuer(e->Art())) ++result.d;
        // The last rail of the chain wins.
        if (e->Art() == PalvoArt::kFuehrungsschiene) result.W = e->Breite();
    }
    // Finds the smallest door count whose width is at most 1150, starting at two. For W = 3005 two
    // doors would be 1520 wide and three are 1025, so n becomes 3.
    result.n = 2;
    result.b = PalvoTuerbreite(result.W, 2);
    while (result.b > kMaxTuerbreiteWachsen && result.n < kMaxTueren) {
        ++result.n;
        result.b = PalvoTuerbreite(result.W, result.n);
    }
    // Extra doors share the same rail and get narrower: five doors at W = 3005 are (3005 + 140) /
    // 5 = 629 wide. With too few doors, b stays the width they would have in a complete line.
    if (result.d > result.n) result.b = PalvoTuerbreite(result.W, result.d);
    // Too few and too many do not meet in one result: with d below n the width is that for n
    // doors, and this is at least 500 as soon as W reaches 965.
    if (result.d < result.n) set.Include(TPalvoLineObjectError::SOE_Zuwenigtueren);
    // For W = 3005 six doors still pass with 530, while seven come to 459 and are reported.
    if (result.b < kMinTuerbreite) set.Include(TPalvoLineObjectError::SOE_ZuvieleTueren);
    // Each of these says all there is to say.
    if (result.W > kMaxBreite) set = Nur(TPalvoLineObjectError::SOE_Zubreit);
    // The order of these replacements is a ranking, the last one winning: a narrow line in a room
    // that is too high reports just the room. A chain without a rail and with W = 0 ends up here
    // as too narrow.
    if (result.W < kMinBreite) set = Nur(TPalvoLineObjectError::SOE_Zuschmal);
    if (koje.Raum.HEIGHT > kMaxRaumhoehe) set = Nur(TPalvoLineObjectError::SOE_Raumzuhoch);
    return set;
}

std::string PalvoLineObjectErrorText(TPalvoLineObjectErrorSet set) {
    std::string text;
    // The index doubles as the enum ordinal, so rows and enumerators must stay in the same order.
    // An empty set gives an empty string.
    for (std::size_t i = 0; i < kFehlerTexte.size(); ++i) {
        if (!set.Contains(static_cast<TPalvoLineObjectError>(i))) continue;
        if (!text.empty()) text += "\n\r Außerdem: ";
        text += LanguageText(kFehlerTexte[i], Option.LANGUAGE);
        if (i < kFehlerLaengen.size()) text += FormatLength(kFehlerLaengen[i], true) + ".";
    }
    return text;
}

TKettenFehlerSet PalvoKettenLogik(std::int32_t koje, std::int32_t kette, const TElement& weiter) {
    TKettenFehlerSet fehler;
    TKette& k = Kojen.Koje[koje].Ketten[kette];
    // The count is read at every step: the closing panel appended here is visited too.
    for (std::int32_t i = 1; i <= k.ElementCount; ++i) {
        // Elements of other families are passed over, yet they still count as positions, which
        // matters for the tests on the last element below.
        TPalvoElement* e = PalvoAt(k, i);
        if (!e) continue;
        const std::uint8_t art = e->Art();
        if (art == PalvoArt::kKonstruktionsrahmen) {
            // A frame on the marked list is spared the check. Otherwise the number of accessory
            // entries counts, whatever their kind, so a frame with one entry raises the error.
            if (!MarkedListContains(e->ownPosition) && e->theZubehoer->zubCount < 2)
                fehler.Include(TKettenFehler::TKFMin2Tuerfelder);
            continue;
        }
        if (art != PalvoArt::kRegalwangen && art != PalvoArt::kRegalwange) continue;
        ZubehoerNachBreite(*e);
        // The last panel is left out because its kind depends on whether a closing panel follows.
        // Kinds between TTRW49 and TTRWEck are kept; others are derived from the standard width.
        if (i < k.ElementCount && !(e->RegalWangenTyp >= TTRW49 && e->RegalWangenTyp <= TTRWEck))
            e->RegalWangenTyp = PalvoWangenTypVonBreite(e->urbreite);
        // The test for an existing post keeps repeated runs of this logic from adding another one
        // each time.
        if (e->RegalWangenTyp == TTRWEck && !HatZubehoerArt(*e->theZubehoer, PalvoZubehoerEckstollen)) {
            const std::int32_t stollen =
                FindPalvoZubehoer(e->Row().Modellreihe(), PalvoZubehoerEckstollen, e->Row().Farbe(), 0);
            // Index 0 means the table has no post for this series and colour; the panel then stays
            // without one.
            if (stollen != 0) e->theZubehoer->AddZub(stollen, 1, e->Modellreihe);
        }
        // A last panel that carries accessories needs a panel to close the run, which is placed
        // right behind it.
        if (i == k.ElementCount && e->theZubehoer->zubCount > 0) {
            TElement neu;
            ElementsHooks().KettePlaceNewElement(k, e->indexID, i + 1, neu, weiter, 0);
            if (!ElementIsEmpty(neu))
                if (auto* abschluss = dynamic_cast<TPalvoElement*>(GetElementObjectOrNull(neu))) {
                    // Emptying the closing panel also ends the loop: visited next as the last
                    // element, it has no accessories and so calls for no further panel.
                    abschluss->theZubehoer->DeleteAllZub();
                    abschluss->RegalWangenTyp = TTRWLetzte;
                }
            // This panel was still the last one at the test above, so its kind is set from its
            // width only now.
            e->RegalWangenTyp = PalvoWangenTypVonBreite(e->urbreite);
        }
        // The count may have grown since the start of this step, so after an append this applies
        // to the closing panel on its own turn. Position 1 has no neighbour to copy from.
        if (i == k.ElementCount && i != 1) e->HK_HK = k.Elements[i - 1]->HK_HK;
    }
    // Comes after the loop because kinds, accessories and HK_HK of several panels may have
    // changed.
    ElementsHooks().KetteBuildMeshes(k);
    return fehler;
}

void FindPalvoSchwebetuerElement(TElement& element) {
    ElementClear(element);
    element.Koje = Kojen.Aktuell;
    TKoje& koje = Kojen.Koje[Kojen.Aktuell];
    // The lowest chain number wins, and within a chain the lowest position.
    for (std::int32_t c = 1; c <= 50; ++c) {
        TKette& kette = koje.Ketten[c];
        if (!kette.used || (kette.Modellreihe != TMRZenta3 && kette.Modellreihe != TMRZenta4 &&
                            kette.Modellreihe != TMRWennsby))
            continue;
        for (std::int32_t p = 1; p <= kette.ElementCount; ++p) {
            const TPalvoElement* e = PalvoAt(kette, p);
            if (e && e->Art() == PalvoArt::kFuehrungsschiene) {
                element.Kette = static_cast<std::uint8_t>(c);
                element.Pos = static_cast<std::uint8_t>(p);
                return;
            }
        }
    }
    // Clears the slot number set at the start, so that a failed search does not return a
    // half-filled reference.
    ElementClear(element);
}

void PalvoLinieBauen(const TElement& element, const std::function<void(const PalvoLinienTeil&)>& geometrie) {
    if (element.Koje == 0 || element.Kette == 0 || element.Pos == 0) return;
    PalvoLineCheckResult linie;
    // Only the measures are wanted; a line with errors is built all the same.
    static_cast<void>(PalvoLineObjectCheck(element, linie));
    TKoje& koje = Kojen.Koje[element.Koje];
    TKette& kette = koje.Ketten[element.Kette];
    std::int32_t schieneHK_SCH = 0;  // the rail's, for the pieces after it
    bool hintereSpur = true;         // flips at each door: the first runs in the -60 track, the next in -36
    for (std::int32_t p = 1; p <= kette.ElementCount; ++p) {
        TPalvoElement* e = PalvoAt(kette, p);
        if (!e) continue;
        e->urhoehe = koje.Raum.HEIGHT;
        const std::uint8_t art = e->Art();
        // Holds references to the element and to the local check result, so the callback must not
        // keep it beyond its call.
        PalvoLinienTeil teil{*e, linie};
        if (art == PalvoArt::kFuehrungsschiene) {
            schieneHK_SCH = e->HK_SCH;
        } else if (IsPalvoTuer(art)) {
            // Flipping comes before use, so starting from true the doors get -60, -36, -60 and so
            // on in chain order.
            hintereSpur = !hintereSpur;
            teil.spurversatz = hintereSpur ? -36 : -60;
            // The slide follows the width of the last build, as the door timer saw it.
            if (hintereSpur)
                teil.schub =
                    CheckedDiv(CheckedMul(CheckedSub(e->Breite(), kTuerUeberlappung), e->offenheit), 80);
            // Must stay behind the slide calculation, which reads the earlier width. There 80
            // stands for fully open: a width of 1025 slides 990 at 80 and 495 at 40.
            e->custombreite = linie.b;
            e->HK_SCH = schieneHK_SCH;
        } else if (art == PalvoArt::kAbschlusswangeSchraege || art == PalvoArt::kAbschlusswange) {
            e->HK_SCH = schieneHK_SCH;
        } else {
            // Other pieces got their room height above, but keep their mesh and stamp.
            continue;
        }
        {
            // The inner block closes the build scope before the mesh is stamped and its box is
            // placed, since both depend on finished geometry.
            const MeshBuildScope bau(e->ElementMesh.get());
            geometrie(teil);
        }
        MeshStampNew(*e->ElementMesh);
        e->UpdatePos3DBoundingbox();
    }
}

void BuildPalvoElementMeshesOhneGeometrie(const TElement& element) {
    PalvoLinieBauen(element, [](const PalvoLinienTeil& teil) {
        TPalvoElement& e = teil.element;
        const std::uint8_t art = e.Art();
        // End panels take the width of their catalogue row; rails and doors take Breite().
        const bool wange = art == PalvoArt::kAbschlusswangeSchraege || art == PalvoArt::kAbschlusswange;
        // Cleared first, so that a rebuild replaces the earlier box. The track offset and slide in
        // teil are not used here.
        MeshClear(*e.ElementMesh);
        BoundingboxClear(e.BBoxMesh);
        e.BBoxMesh.maxX = static_cast<float>(wange ? e.Row().Breite() : e.Breite());
        e.BBoxMesh.maxY = static_cast<float>(e.Hoehe());
        e.BBoxMesh.maxZ = static_cast<float>(e.Row().Tiefe());
        MeshMakeStandInBox(*e.ElementMesh, e.BBoxMesh, ColourTexture(e.Row().Aussenfarbe()));
        Mesh2DClear(*e.Element2DMesh);
    });
}

}  // namespace kv
