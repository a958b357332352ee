// The Tesk3 article mesh dispatcher: the hand-over rule and the type table as data.
#include "seriesmesh/tesk3/tesk3_mesh.h"

#include <array>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/lookups/build_context.h"
#include "meshbuild/element_mesh.h"
#include "seriesmesh/tesk3/tesk3_abschluss.h"
#include "seriesmesh/tesk3/tesk3_betten.h"
#include "seriesmesh/tesk3/tesk3_regale.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_eckschraenke.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_komplett.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"

namespace kv {

namespace {

// ---- Hand-over to the element mesh builders ---------------------------------------------------------------

constexpr CodeSet kImmerUebergeben{3, 26, {43, 46}, 53};
// A series listed here hands over only the types of the next set; its other types still go through
// the type table below, unless they are always handed over.
constexpr CodeSet kUebergabeReihen{7, 64};
// Types 1, 2, 4 and 8 also have rows in kTypZeilen, which serve the remaining series. The others
// here have no row, so outside the two hand-over series they give an empty mesh.
constexpr CodeSet kUebergabeTypenDerReihen{1, 2, 4, 8, 47, 48, 56, {63, 68}};

// The series whose accessory entries are master rows naming their Tesk3 row (+128).
constexpr CodeSet kZubehoerUeberStammzeile{{13, 15}, 17, 20, {47, 53}, 58, 59, 62, 70};

// ---- The type table ---------------------------------------------------------------------------------------

// The builders of the Tesk3 types.
enum class TTesk3Bauer : std::uint8_t {
    Keiner,
    Schrank,
    Eckschrank45,
    SchrankAbgeschraegt,
    Eckschrank,
    AusgleichsEckschrank,
    Regalteil,
    Vitrine,
    FunktionsRegal,
    Funktionselement,
    Abschlussregal,
    Fuehrungskorpus,
    BettenbrueckeMitTuermen,
    Bettenbruecke,
    Bett,
    Kofferfach,
    Komplettschrank,
    Durchgangselement,
    Tuerueberbau,
    Abschlussseite,
    Ausgleichsblende,
    Distanzleiste,
    Platzhalter,
};

struct Tesk3Typ {
    TTesk3Bauer bauer = TTesk3Bauer::Keiner;
    // The shelf unit computes its width as ten times BreiteN less the width cut, so a cut passed
    // on as well would shorten a width that is already final.
    bool ohneBreitenkuerzung = false;  // made-to-measure: the element wrote the width into the row
    std::uint8_t seite = 0;            // the side flag of the compensating corner wardrobe
};

// Both ends of the span count: {14, 19} fills six types with the same entry.
struct TypZeile {
    CodeSpan typen;
    Tesk3Typ typ;
};

using B = TTesk3Bauer;
// The spans do not overlap, so their order is free. Nothing checks this: if two rows named the
// same type, the later one would win.
constexpr TypZeile kTypZeilen[] = {
    {{1}, {B::Schrank}},
    {{6}, {B::Schrank}},
    {{42}, {B::Schrank}},
    {{2}, {B::Eckschrank45}},
    {{40}, {B::Eckschrank45}},
    {{4}, {B::SchrankAbgeschraegt}},
    {{37}, {B::SchrankAbgeschraegt}},
    {{5}, {B::Eckschrank}},
    {{38}, {B::AusgleichsEckschrank, false, 1}},
    {{39}, {B::AusgleichsEckschrank, false, 0}},
    {{7}, {B::Regalteil}},
    {{62}, {B::Regalteil}},
    {{49}, {B::Regalteil}},
    {{8}, {B::Regalteil, true}},
    {{41}, {B::Regalteil, true}},
    {{9}, {B::Vitrine}},
    {{10, 11}, {B::FunktionsRegal}},
    {{24, 25}, {B::Funktionselement}},
    {{27}, {B::Abschlussregal}},
    {{36}, {B::Fuehrungskorpus}},
    {{12}, {B::BettenbrueckeMitTuermen}},
    {{13}, {B::Bettenbruecke}},
    {{14, 19}, {B::Bett}},
    {{21}, {B::Bett}},
    {{20}, {B::Kofferfach}},
    {{28}, {B::Komplettschrank}},
    {{22}, {B::Durchgangselement}},
    {{23}, {B::Tuerueberbau}},
    {{29, 34}, {B::Abschlussseite}},
    {{35}, {B::Ausgleichsblende}},
    {{57}, {B::Distanzleiste}},
    {{70}, {B::Platzhalter}},
};

// Types that no row names keep the default entry with the builder Keiner. The counter is an int,
// so that a span ending at 255 could not wrap round and loop forever.
constexpr std::array<Tesk3Typ, 256> TypTafel() {
    std::array<Tesk3Typ, 256> tafel{};
    for (const TypZeile& zeile : kTypZeilen)
        for (int t = zeile.typen.lo; t <= zeile.typen.hi; ++t) tafel[static_cast<std::size_t>(t)] = zeile.typ;
    return tafel;
}
// With 256 entries each value of an 8-bit type code has its place, which is why the lookups below
// need no range check.
constexpr std::array<Tesk3Typ, 256> kTypTafel = TypTafel();

// The working copy: entries whose row does not exist (before or after the mapping) are left out.
void Arbeitskopie(CZubehoerTesk3& kopie, const CZubehoerTesk3& zub, bool ueberStammzeile) {
    kopie.GetCopy(&zub);
    // Entries count from 1. The loop runs from the last to the first, so a deletion cannot shift
    // an entry that is still to be visited.
    for (std::int32_t i = kopie.zubCount; i >= 1; --i) {
        CZubEntry& entry = kopie.Entry(i);
        // The mapping changes what zIndex means: before it the number indexes DataZubArray, after
        // it Tesk3ZubehoerArray. It may therefore run only once per copy. A missing master row
        // gives 0, which then faces the same test as any other number.
        if (ueberStammzeile)
            entry.zIndex = DataZubArray.HasRow(entry.zIndex) ? DataZubArray[entry.zIndex].AltNummer() : 0;
        // The test has to follow the mapping, as it asks for the Tesk3 row. Builders such as the
        // function unit's index Tesk3ZubehoerArray straight from the list and rely on it.
        if (!Tesk3ZubehoerArray.HasRow(entry.zIndex)) kopie.DeleteZub(i);
    }
    // Comes last, so that it works on the mapped numbers and the remaining entries.
    kopie.Analyse();
}

}  // namespace

bool Tesk3GehtAnElementMesh(const TTesk3DataEntry& row) {
    const std::uint8_t typ = row.Artikelname();
    // Type 43 is handed over in any series; type 1 is in series 7 but not in series 20.
    return kImmerUebergeben.Contains(typ) ||
           (kUebergabeReihen.Contains(row.Modellreihe()) && kUebergabeTypenDerReihen.Contains(typ));
}

bool Tesk3TiefeAusTabelle(const TTesk3DataEntry& row) {
    // Asked first, as in BuildTesk3ArticleMesh: type 1 of series 7 would otherwise be found in the
    // table as a wardrobe and answer true.
    if (Tesk3GehtAnElementMesh(row)) return false;
    switch (kTypTafel[row.Artikelname()].bauer) {
        case TTesk3Bauer::Keiner:
        case TTesk3Bauer::Bett:
        case TTesk3Bauer::Kofferfach:
        case TTesk3Bauer::Ausgleichsblende:
        case TTesk3Bauer::Distanzleiste:
        case TTesk3Bauer::Platzhalter:
            return false;
        // A newly added builder lands here and counts as reading the depth tables; one that does
        // not must join the cases above.
        default:
            return true;
    }
}

bool Tesk3ZubehoerUeberStammzeile(std::uint8_t series) {
    return kZubehoerUeberStammzeile.Contains(series);
}

void BuildTesk3ArticleMesh(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3ArticleArgs& args,
                           TBoundingbox& bbox) {
    if (Tesk3GehtAnElementMesh(row)) {
        // The element mesh builders take the list by reference, so an empty one stands in for
        // null.
        const CZubehoerTesk3 leer;
        BuildTesk3ElementMesh(mesh, row, args.zub ? *args.zub : leer,
                              {.lampen = &args.lamps,
                               .propertys = args.flags,
                               .doorsShown = CurrentBuild().doorsShown,
                               .offenheit = CurrentBuild().doorOpening},
                              args.cuts, bbox);
        // Leaves before the lowering at the end: the plinth cut has already gone along with the
        // other cuts.
        return;
    }
    // Declared at function level because a.zub points to it until the builder returns.
    CZubehoerTesk3 kopie;
    if (args.zub) Arbeitskopie(kopie, *args.zub, kZubehoerUeberStammzeile.Contains(row.Modellreihe()));
    MeshClear(mesh);
    BoundingboxClear(bbox);

    const Tesk3Typ& typ = kTypTafel[row.Artikelname()];
    // The plinth cut is not among these arguments, as it is applied to the finished mesh. Example
    // for the width: BreiteN 90 with a cut of 50 makes type 7 850 wide, while type 8 stays at 900.
    // Without a list zub stays null, which the builders test for.
    Tesk3BuildArgs a{.lamps = args.lamps,
                     .zub = args.zub ? &kopie : nullptr,
                     .depthCut = args.cuts.tiefenkuerzung,
                     .widthCut = typ.ohneBreitenkuerzung ? 0 : args.cuts.breitenkuerzung,
                     .heightCut = args.cuts.hoehenkuerzung};
    switch (typ.bauer) {
        case TTesk3Bauer::Keiner:
            break;
        case TTesk3Bauer::Schrank:
            BuildTesk3Schrank(mesh, row, a, bbox);
            break;
        case TTesk3Bauer::SchrankAbgeschraegt:
            BuildTesk3SchrankAbgeschraegt(mesh, row, a, bbox);
            break;
        case TTesk3Bauer::Eckschrank45:
            BuildTesk3Eckschrank45(mesh, row, a, bbox);
            break;
        case TTesk3Bauer::AusgleichsEckschrank:
            BuildTesk3AusgleichsEckschrank(mesh, row, a, typ.seite, bbox);
            break;
        case TTesk3Bauer::Eckschrank:
            BuildTesk3Eckschrank(mesh, row, a, bbox);
            break;
        // Five types share this builder, which reads the type from the row again to choose shelves
        // and leaves.
        case TTesk3Bauer::Regalteil:
            BuildTesk3Regalteil(mesh, row, a, bbox);
            break;
        // Takes no height, width or depth cut: the builder calls BuildTesk3Regalteil with default
        // arguments on a copy of the row set to width code 46.
        case TTesk3Bauer::Vitrine:
            BuildTesk3Vitrine(mesh, row, a.zub, bbox);
            break;
        case TTesk3Bauer::FunktionsRegal:
            BuildTesk3FunktionsRegal(mesh, row, a.zub, bbox);
            break;
        case TTesk3Bauer::Funktionselement:
            BuildTesk3Funktionselement(mesh, row, a.zub, bbox);
            break;
        case TTesk3Bauer::Abschlussregal:
            BuildTesk3Abschlussregal(mesh, row, bbox);
            break;
        case TTesk3Bauer::Fuehrungskorpus:
            // This builder gets its width from here instead of reading it from the row. BreiteN
            // 100 gives 1000, with the middle divider at x 492 to 508; a width of 32 or less
            // builds nothing.
            BuildTesk3Fuehrungskorpus(mesh, row, Tesk3Sum(std::int64_t{row.BreiteN()} * 10), bbox);
            break;
        case TTesk3Bauer::Komplettschrank:
            BuildTesk3Komplettschrank(mesh, row, a, bbox);
            break;
        case TTesk3Bauer::Durchgangselement:
            BuildTesk3Durchgangselement(mesh, row, a, bbox);
            break;
        case TTesk3Bauer::Tuerueberbau:
            BuildTesk3Tuerueberbau(mesh, row, a, bbox);
            break;
        case TTesk3Bauer::Abschlussseite:
            BuildTesk3Abschlussseite(mesh, row, a, bbox);
            break;
        case TTesk3Bauer::Ausgleichsblende:
            BuildTesk3Ausgleichsblende(mesh, row, a, bbox);
            break;
        case TTesk3Bauer::Distanzleiste:
            BuildTesk3Distanzleiste(mesh, row, bbox);
            break;
        case TTesk3Bauer::Platzhalter:
            BuildTesk3Platzhalter(mesh, row, bbox);
            break;
        case TTesk3Bauer::BettenbrueckeMitTuermen:
            BuildTesk3BettenbrueckeMitTuermen(mesh, row, a.lamps, bbox);
            break;
        case TTesk3Bauer::Bettenbruecke:
            BuildTesk3Bettenbruecke(mesh, row, a.lamps, bbox);
            break;
        case TTesk3Bauer::Bett:
            BuildTesk3Bett(mesh, row, bbox);
            break;
        case TTesk3Bauer::Kofferfach:
            BuildTesk3Kofferfach(mesh, row, bbox);
            break;
    }
    // Must follow the builders, which measure from a floor at y 0. With a cut of 60 a shelf unit's
    // bottom board moves from y 52..74 to -8..14, and the box moves along.
    if (args.cuts.sockelkuerzung > 0) MeshTranslateWithBox(mesh, 0, -args.cuts.sockelkuerzung, 0, bbox);
}

void BuildTesk3ArticlePreviewMesh(TMeshData2& mesh, const TTesk3DataEntry& row) {
    // Type 44 is also in the hand-over set, so it must be caught here or the dispatcher would send
    // it to BuildTesk3ElementMesh.
    if (row.Artikelname() == 44) {
        BuildTesk3PreviewMesh(mesh, row);
        return;
    }
    // Has to stand before the two assignments, since it restores the values it found.
    const Tesk3BuildContextScope scope;
    CurrentBuild().doorsShown = true;
    // Exactly 0 matters: the shelf unit compares the door value with 0.0f before it adds the
    // cornice light cones.
    CurrentBuild().doorOpening = 0.0f;
    // Needed only for the call; the preview's caller gets no box.
    TBoundingbox box;
    BuildTesk3ArticleMesh(mesh, row, {}, box);
}

}  // namespace kv
