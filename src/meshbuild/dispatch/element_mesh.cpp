// The element mesh dispatcher of the general rows and its entries.
#include "meshbuild/element_mesh.h"

#include <array>

#include "base/checked.h"
#include "catalogue/modellreihe.h"
#include "catalogue/services/catalogue_services.h"
#include "elements/core/morvel_element.h"
#include "elements/fennor/fennor_element.h"
#include "elements/palvo/zub_palvo.h"
#include "elements/tesk3/zub_tesk3.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/bodies/element_meshes.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/beds/bett.h"
#include "meshbuild/beds/bett_teile.h"
#include "meshbuild/beds/kopfteil.h"
#include "meshbuild/chests/kommode.h"
#include "meshbuild/corner/begehbarer_eckschrank.h"
#include "meshbuild/corner/eckschrank_2trg.h"
#include "meshbuild/doors/griff.h"
#include "meshbuild/doors/tueren.h"
#include "meshbuild/meshbuild_hooks.h"
#include "meshbuild/shelves/regal.h"
#include "meshbuild/wall/wandteile.h"

namespace kv {

namespace {

using B = TElementBuilder;

// Keeps the table complete for the Nichts value. BuildElementMesh returns before the dispatch for
// that value, so this is reached through ElementMeshBuilderOf, where it leaves the mesh and the
// box as they came.
void BuildNichts(TMeshData2&, const TDataElementArrayEntry&, const ElementBuildInputs&, TBoundingbox&) {}

// This and the entries below give builders with different parameter lists the one signature the
// table stores. An entry passes on just the inputs its builder takes, so a builder that needs a
// further input is changed here and not in the dispatcher.
void BuildTrapezkorpusEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                            TBoundingbox& box) {
    BuildTrapezkorpus(mesh, row, in.zub, box);
}

void BuildEckschrankEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                          TBoundingbox& box) {
    BuildEckschrank(mesh, row, in.zub, in.propertys, box);
}

void BuildEckschrank2trgEntry(TMeshData2& mesh, const TDataElementArrayEntry& row,
                              const ElementBuildInputs& in, TBoundingbox& box) {
    BuildEckschrank2trg(mesh, row, in.lampen, in.zub, box);
}

void BuildBegehbarerEckschrankEntry(TMeshData2& mesh, const TDataElementArrayEntry& row,
                                    const ElementBuildInputs& in, TBoundingbox& box) {
    BuildBegehbarerEckschrank(mesh, row, in.lampen, in.zub, in.propertys, box);
}

void BuildKranzblendeEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                           TBoundingbox& box) {
    BuildKranzblende(mesh, row, in.propertys, box);
}

void BuildSchrankElementEntry(TMeshData2& mesh, const TDataElementArrayEntry& row,
                              const ElementBuildInputs& in, TBoundingbox& box) {
    // Goes through the hook table instead of a direct call, so what gets built depends on the
    // function registered there when the row is dispatched.
    MeshbuildHooks().BuildSchrankElement(mesh, row, in.zub, box);
}

void BuildDrehtuerEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                        TBoundingbox& box) {
    // The hinge data is derived from the property bits here, while the handle index comes
    // unchanged from the caller's parameters; BuildElementMeshDirect forces that index to 0.
    BuildDrehtuer(mesh, row, DrehtuerAnschlag::Of(in.propertys), in.griffIndex, box);
}

void BuildSchiebetuerEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                           TBoundingbox& box) {
    // Reduces the property word to the one bit this builder needs; other bits have no influence on
    // a sliding door.
    BuildSchiebetuer(mesh, row, in.zub, (in.propertys & kPropertyRechtsAngeschlagen) != 0, box);
}

void BuildGriffEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs&,
                     TBoundingbox& box) {
    // The row is the single explicit input, but the edge strips of type 118 also turn by the door
    // opening in the build context, which BuildElementMesh sets before it dispatches.
    BuildGriff(mesh, row, box);
}

void BuildKommodeEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                       TBoundingbox& box) {
    BuildKommode(mesh, row, in.zub, box);
}

void BuildSpiegelDrehbarEntry(TMeshData2& mesh, const TDataElementArrayEntry& row,
                              const ElementBuildInputs& in, TBoundingbox& box) {
    BuildSpiegelDrehbar(mesh, row, in.zub, box);
}

void BuildRegalEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs&,
                     TBoundingbox& box) {
    BuildRegal(mesh, row, box);
}

void BuildSchrankAbgeschraegtEntry(TMeshData2& mesh, const TDataElementArrayEntry& row,
                                   const ElementBuildInputs&, TBoundingbox& box) {
    BuildSchrankAbgeschraegt(mesh, row, box);
}

// The builder of each TElementBuilder, in its order.
constexpr std::array<ElementMeshBuilder, kElementBuilderCount> kBuilders{
    BuildNichts,                             // Nichts
    BuildTrapezkorpusEntry,                  // Trapezkorpus
    BuildBettEntry,                          // Bett
    BuildKommodeEntry,                       // Kommode
    BuildDrehtuerEntry,                      // Drehtuer
    BuildSchiebetuerEntry,                   // Schiebetuer
    BuildEckschrank2trgEntry,                // Eckschrank2trg
    BuildBegehbarerEckschrankEntry,          // BegehbarerEckschrank
    BuildEckschrankEntry,                    // Eckschrank
    BuildSpiegelDrehbarEntry,                // SpiegelDrehbar
    BuildRegalEntry,                         // Regal
    BuildSchrankAbgeschraegtEntry,           // SchrankAbgeschraegt
    BuildSchrankElementEntry,                // SchrankElement
    BuildWand,                               // Wand
    BuildFutonbettEntry,                     // Futonbett
    WandteilEntry<BuildDistanzleiste>,       // Distanzleiste
    WandteilEntry<BuildHaengespiegel>,       // Haengespiegel
    WandteilEntry<BuildWandbord>,            // Wandbord
    BuildStandardBettEntry,                  // StandardBett
    WandteilEntry<BuildPaneel>,              // Paneel
    WandteilEntry<BuildPlatzhalter>,         // Platzhalter
    BuildBettbankEntry,                      // Bettbank
    BuildKopfteilEntry,                      // Kopfteil
    WandteilEntry<BuildPassepartout>,        // Passepartout
    BuildGriffEntry,                         // Griff
    BuildSockelschubkaestenEntry,            // Sockelschubkaesten
    WandteilEntry<BuildPassepartoutSeiten>,  // PassepartoutSeiten
    BuildKranzblendeEntry,                   // Kranzblende
};

// A 16-bit size less a cut; out of 16 bits is an ERangeError, never a wrap.
std::int16_t Gekuerzt(std::int16_t size, std::int32_t cut) {
    // The size is widened to 32 bits before the subtraction, so the narrowing check sees the true
    // result: 30000 less a cut of -5000 is 35000 and raises the error, where 16-bit arithmetic
    // would have given -30536. A negative cut enlarges the size.
    return CheckedNarrow<std::int16_t>(CheckedSub(std::int32_t{size}, cut));
}

// Puts the build context's doors flag back when the preview ends, however it ends.
class DoorsShownGuard {
public:
    // The flag is read at construction, so the guard has to exist before anything in its scope
    // changes the flag.
    DoorsShownGuard() : saved_(CurrentBuild().doorsShown) {}
    ~DoorsShownGuard() { CurrentBuild().doorsShown = saved_; }
    // A copy would write the saved value back a second time, at the end of some other scope, so
    // copying is ruled out.
    DoorsShownGuard(const DoorsShownGuard&) = delete;
    DoorsShownGuard& operator=(const DoorsShownGuard&) = delete;

private:
    bool saved_;
};

// The series whose previews take their width from the nominal width, and the widths they show.
constexpr std::array<std::uint8_t, 6> kBreiteNachNennbreite{TMRSkarnoBase, TMRSkarnoPlus,  TMRCrella,
                                                            TMRKolpin,     TMRSkarnoExtra, TMRUlmora};
// Pairs a nominal width with the width the preview draws, which need not be ten times the nominal
// one: 360 is shown 3200 wide, not 3600.
struct VorschauBreite {
    std::int16_t nennbreite;  // cm
    std::int16_t breite;      // mm
};
// Neighbouring nominal widths such as 270 and 271 share one drawn width. A nominal width missing
// from this table keeps the width the row already has.
constexpr std::array<VorschauBreite, 7> kVorschauBreiten{
    {{270, 2700}, {271, 2700}, {315, 2900}, {316, 2900}, {360, 3200}, {361, 3200}, {405, 3500}}};

// The pieces a preview shows twice.
constexpr std::uint16_t kNachttischPaarModell = 219;
// For type 4 the model number must match as well; type 138 is doubled whatever its model. The
// question is put to the preview row, which keeps both of these type numbers unchanged.
bool AlsPaar(const TDataElementArrayEntry& row) {
    return (row.Artikelname() == 4 && row.Beschreibung() == kNachttischPaarModell) ||
           row.Artikelname() == 138;
}

// The element layer's accessory list as the catalogue set the builders read: the list itself when it is
// one (the element owns it; the builders note their polygon ranges in it), else a conversion of it into
// `scratch`.
CZubElement& ZubSetOf(const CZubBasis* liste, CZubElement& scratch) {
    // Without a list the caller's scratch set is handed back as it came, so a freshly made one
    // means no accessories.
    if (liste == nullptr) return scratch;
    // Tested first so that the builders write their polygon ranges into the element's own set.
    // Ranges written to a copy would be lost with it, which is why the const is cast away here.
    if (const auto* own = dynamic_cast<const CZubElement*>(liste)) return const_cast<CZubElement&>(*own);
    // For the two series lists the ranges end up in scratch, so scratch must outlive the build. A
    // list of neither kind converts nothing and leaves scratch unchanged.
    if (dynamic_cast<const CZubehoerPalvo*>(liste)) scratch.Convert(*liste, ZubTabelle::PalvoZubehoer);
    if (dynamic_cast<const CZubehoerTesk3*>(liste)) scratch.Convert(*liste, ZubTabelle::Tesk3Zubehoer);
    return scratch;
}

// The result keeps the address of zub, so that set has to stay alive until the build is over.
// Lamps, handle index and the handle switch keep the defaults of ElementMeshParams unless the
// caller sets them afterwards.
ElementMeshParams ParamsOf(const ElementMeshArgs& args, CZubElement& zub) {
    return {
        .zub = &zub, .propertys = args.propertys, .doorsShown = args.doorsShown, .offenheit = args.offenheit};
}

}  // namespace

// Adjusts a copy, first by type and then by series, so a series width replaces a type width: a
// type 23 row of a listed series with nominal width 270 ends at 2700, not at 1200.
TDataElementArrayEntry VorschauZeile(const TDataElementArrayEntry& original) {
    TDataElementArrayEntry row = original;
    switch (row.Artikelname()) {
        case 23:
            row.SetBreite(1200);
            break;
        case 107:
            // The drawn height comes from the nominal height in cm: 236 gives 2360. From 3277 on
            // the product no longer fits 16 bits and the narrowing raises an error.
            row.SetHoehe(CheckedNarrow<std::int16_t>(CheckedMul<std::int32_t>(row.HoeheN(), 10)));
            break;
        case 108:
            if (row.BreiteN() == 348) row.SetBreite(1700);
            break;
        case 115:
        // Types 115 and 136 are turned into type 137, so the builder is also chosen by 137 and all
        // three previews share one width of 100.
        case 136:
        case 137:
            row.SetBreite(100);
            row.SetArtikelname(137);
            break;
        case 138:
            row.SetBreite(45);
            break;
        default:
            break;
    }
    for (const std::uint8_t series : kBreiteNachNennbreite) {
        // A row carries one series number, so the width table is searched at most once.
        if (row.Modellreihe() != series) continue;
        for (const VorschauBreite& v : kVorschauBreiten)
            if (row.BreiteN() == v.nennbreite) row.SetBreite(v.breite);
    }
    return row;
}

// Leaves two copies 1000 apart, at x +500 and -500 from where the piece stood. The copy is taken
// before either move and the two are joined after both, since a move made after the join would
// shift the pair as a whole. No bounding box is updated here.
void MeshAlsPaar(TMeshData2& mesh) {
    ScratchMesh paar;
    MeshAppend(paar, mesh);
    MeshTranslate(paar, 500, 0, 0);
    MeshTranslate(mesh, -500, 0, 0);
    MeshAppend(mesh, paar);
}

ElementMeshBuilder ElementMeshBuilderOf(TElementBuilder builder) {
    // The enum value is used directly as the index, so the table must follow the enum's order from
    // 0. A value beyond the table throws std::out_of_range instead of reading past its end.
    return kBuilders.at(static_cast<std::size_t>(builder));
}

// The common path of the builds in this dispatcher: empty the outputs, set the build context,
// choose the builder, fill in missing inputs, dispatch. Mesh and box are emptied before the
// builder is chosen, so a row that draws nothing returns both empty, without remains of an earlier
// build.
void BuildElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementMeshParams& params,
                      TBoundingbox& box) {
    MeshClear(mesh);
    BoundingboxClear(box);
    // Builders and their helpers read these two values from the context and not from their
    // arguments, so they must be set before the dispatch. They keep these values after the call.
    CurrentBuild().doorsShown = params.doorsShown;
    CurrentBuild().doorOpening = params.offenheit;
    // Whether handles and doors are wanted takes part in the choice, so the same row can lead to a
    // builder in one call and to Nichts in another.
    const TElementBuilder builder = ElementBuilderOf(row, params.buildHandles, params.doorsShown);
    if (builder == B::Nichts) return;
    // Stand in for a null lamp or accessory pointer, so the builders need no null check. Both are
    // locals of this call, and a builder must not hold on to them after it returns.
    const TLampenPos keineLampen;
    CZubElement leer;
    const ElementBuildInputs in{params.lampen ? *params.lampen : keineLampen, params.zub ? *params.zub : leer,
                                params.propertys, params.griffIndex};
    ElementMeshBuilderOf(builder)(mesh, row, in, box);
}

TDataElementArrayEntry GekuerzteZeile(const TDataElementArrayEntry& row, const MeshCuts& cuts) {
    TDataElementArrayEntry copy = row;
    const std::uint8_t typ = copy.Artikelname();
    // In these types the legs run at right angles, so the sizes are crossed: the width cut
    // shortens Breite and Tiefe2, the depth cut Breite2 and Tiefe. With cuts of 10 and 20, Breite
    // 1300 and Tiefe2 600 become 1290 and 590, while Breite2 1100 and Tiefe 580 become 1080 and
    // 560.
    if (typ >= 18 && typ <= 21) {
        copy.SetBreite(Gekuerzt(copy.Breite(), cuts.breitenkuerzung));
        copy.SetTiefe2(Gekuerzt(copy.Tiefe2(), cuts.breitenkuerzung));
        copy.SetBreite2(Gekuerzt(copy.Breite2(), cuts.tiefenkuerzung));
        copy.SetTiefe(Gekuerzt(copy.Tiefe(), cuts.tiefenkuerzung));
        copy.SetHoehe(Gekuerzt(copy.Hoehe(), cuts.hoehenkuerzung));
    } else if (typ == 107) {
        // Type 107 gives up height alone; its widths and depths stay. BuildElementMeshOffset still
        // moves it by the plinth and depth cuts.
        copy.SetHoehe(Gekuerzt(copy.Hoehe(), cuts.hoehenkuerzung));
    } else {
        copy.SetBreite(Gekuerzt(copy.Breite(), cuts.breitenkuerzung));
        copy.SetBreite2(Gekuerzt(copy.Breite2(), cuts.breitenkuerzung));
        copy.SetHoehe(Gekuerzt(copy.Hoehe(), cuts.hoehenkuerzung));
        copy.SetTiefe(Gekuerzt(copy.Tiefe(), cuts.tiefenkuerzung));
        copy.SetTiefe2(Gekuerzt(copy.Tiefe2(), cuts.tiefenkuerzung));
    }
    return copy;
}

// Builds the shortened row without handles and then moves the result, mesh and box together. The
// caller's parameters stay untouched because the handle switch is cleared in a copy.
void BuildElementMeshOffset(TMeshData2& mesh, const TDataElementArrayEntry& row,
                            const ElementMeshParams& params, const MeshCuts& cuts, TBoundingbox& box) {
    const TDataElementArrayEntry copy = GekuerzteZeile(row, cuts);
    ElementMeshParams ohneGriffe = params;
    ohneGriffe.buildHandles = false;
    BuildElementMesh(mesh, copy, ohneGriffe, box);
    // Moves the body down by the plinth cut and toward the room by the depth cut. A body built
    // from z = 0 with depth 580 and a cut of 20 then fills z 20 to 580, so the depth is lost at
    // the back and the front keeps its plane.
    MeshTranslateWithBox(mesh, 0, CheckedSub(0, cuts.sockelkuerzung), cuts.tiefenkuerzung, box);
}

void BuildDataElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row,
                          const ElementMeshParams& params, const MeshCuts& cuts, TBoundingbox& box) {
    const TLampenPos lampen;
    ElementMeshParams local = params;
    // Replaces whatever lamps the caller passed by a default list. The pointer aims at a local,
    // which is fine because the build ends before this function does.
    local.lampen = &lampen;
    BuildElementMeshOffset(mesh, row, local, cuts, box);
}

// Builds the row at its own sizes, with no cuts and no move. Lamps, handle index and handles are
// fixed here, so the caller's settings for these three have no effect.
void BuildElementMeshDirect(TMeshData2& mesh, const TDataElementArrayEntry& row,
                            const ElementMeshParams& params, TBoundingbox& box) {
    const TLampenPos lampen;
    ElementMeshParams local = params;
    local.lampen = &lampen;
    local.griffIndex = 0;
    local.buildHandles = false;
    BuildElementMesh(mesh, row, local, box);
}

void BuildPreviewElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    CZubElement zub;
    const TLampenPos lampen;
    TBoundingbox box;
    const TDataElementArrayEntry copy = VorschauZeile(row);
    {
        // The inner block ends the guard's life directly after the build, so the previous doors
        // flag is back even when the build throws.
        const DoorsShownGuard guard;
        CurrentBuild().doorsShown = true;
        // A preview has no accessories and the door opening 0, but it does include the handles.
        BuildElementMesh(
            mesh, copy,
            {.lampen = &lampen, .zub = &zub, .doorsShown = true, .offenheit = 0.0f, .buildHandles = true},
            box);
    }
    // The doubling has to follow the build, because BuildElementMesh empties the mesh at its
    // start.
    if (AlsPaar(copy)) MeshAlsPaar(mesh);
}

void BuildPreviewFennorMesh(TMeshData2& mesh, const TFennorElementSchrank& schrank,
                            const TDataElementArrayEntry& row) {
    // This call clears the mesh and draws the row itself; the door fronts below are appended to
    // it, so the order cannot be swapped.
    BuildPreviewElementMesh(mesh, row);
    // Without a pattern the cabinet gets no door articles (the doors of a chain go by the pattern), so it
    // is shown as the carcass it stands in the room as.
    if (row.Artikelname() != 68 || schrank.Muster == 0) return;
    CZubElement zub;
    const std::int32_t d = row.Tiefe(), w = row.Breite();
    // The fronts are raised by 74 further down, so taking 96 off the height leaves 22 above them:
    // a height of 2160 gives fronts of 2064, from 74 up to 2138.
    const std::int32_t hoehe = CheckedSub<std::int32_t>(row.Hoehe(), 96);
    auto breite = [&](std::int32_t position) { return FennorTuerBreite(position, schrank.Breite); };
    struct Front {
        std::int32_t position, x, z;
    };
    // Three doors alternate between the two rails, as two do.
    const bool drei = schrank.Muster >= 8 && schrank.Muster <= 15;
    // With three doors of 1000 in a width of 3000 the x positions are 16, 991 and 1984, the middle
    // door 16 nearer the room than the outer two. With two doors of 1000 in 2000 they are 16 and
    // 984, the second one nearer the room.
    const std::array<Front, 3> fronten =
        drei ? std::array<Front, 3>{{{1, 16, d - 32},
                                     {2, breite(1) + 16 - 25, d - 16},
                                     {3, w - breite(3) - 16, d - 32}}}
             : std::array<Front, 3>{{{1, 16, d - 32}, {2, w - breite(2) - 16, d - 16}, {0, 0, 0}}};
    for (const Front& front : fronten) {
        // Position 0 marks the unused third slot of the two-door layout.
        if (front.position == 0) continue;
        // A fresh mesh for each door, because the move to its place applies to everything the mesh
        // holds.
        ScratchMesh teil;
        TBoundingbox teilBox;
        BuildFennorTuerfront(teil, teilBox, front.position, schrank, &zub, true, hoehe);
        MeshTranslate(teil, front.x, 74, front.z);
        MeshAppend(mesh, teil);
    }
}

void BuildWand(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs&,
               TBoundingbox& box) {
    // The upright box takes height, depth and then the extent along x, so the wall's width is the
    // last size. The texture is the row's own number and does not go through the colour table.
    MeshMakeBoxUpright(mesh, row.Hoehe(), row.Tiefe(), row.Breite(), TextureId(row.Textur()));
    MeshGetBoundingbox(box, mesh);
}

void BuildTesk3ElementMesh(TMeshData2& mesh, const TTesk3DataEntry& tesk3Row, const CZubehoerTesk3& tesk3Zub,
                           const ElementMeshParams& params, const MeshCuts& cuts, TBoundingbox& box) {
    TDataElementArrayEntry row;
    // Clearing first gives a defined value to any field the conversion leaves out.
    ClearDataElementEntry(row);
    Tesk3EntryToDataElementEntry(row, tesk3Row);
    CZubElement zub;
    // The ranges and boxes the builders note go into this local set and end with it; the caller's
    // list is const and does not receive them, unlike in BuildPalvoZubElementMesh.
    zub.Convert(tesk3Zub, ZubTabelle::Tesk3Zubehoer);
    ElementMeshParams local = params;
    local.zub = &zub;
    local.griffIndex = 0;
    BuildElementMeshOffset(mesh, row, local, cuts, box);
}

// Shares the row conversion with BuildTesk3ElementMesh but takes the preview path, so the preview
// widths and the doubling apply here too.
void BuildTesk3PreviewMesh(TMeshData2& mesh, const TTesk3DataEntry& tesk3Row) {
    TDataElementArrayEntry row;
    ClearDataElementEntry(row);
    Tesk3EntryToDataElementEntry(row, tesk3Row);
    BuildPreviewElementMesh(mesh, row);
}

// Builds with a converted copy of the accessory list and then carries the results back into the
// caller's list, which is why that list is not const.
void BuildPalvoZubElementMesh(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box,
                              const PalvoZubMeshParams& params, CZubehoerPalvo& palvoZub) {
    TDataElementArrayEntry copy = row;
    CZubElement zub;
    zub.Convert(palvoZub, ZubTabelle::PalvoZubehoer);
    // The width and height to draw come from the parameters and replace the row's. A value outside
    // 16 bits raises an error before anything is built.
    copy.SetBreite(CheckedNarrow<std::int16_t>(params.breite));
    copy.SetHoehe(CheckedNarrow<std::int16_t>(params.hoehe));
    const TLampenPos lampen;
    BuildElementMesh(
        mesh, copy,
        {.lampen = &lampen, .zub = &zub, .doorsShown = params.doorsShown, .offenheit = params.offenheit},
        box);
    // A positive depth offset moves the result toward the back wall. Mesh, overall box and the box
    // of each accessory must move by the same amount, or the accessory boxes would no longer match
    // what is drawn.
    const std::int32_t zurueck = CheckedSub(0, params.tiefenversatz);
    MeshTranslate(mesh, 0, 0, zurueck);
    BoundingboxTranslate(box, 0.0f, 0.0f, static_cast<float>(zurueck));
    for (std::int32_t i = 1; i <= zub.zubCount; ++i)
        BoundingboxTranslate(zub.Entry(i).boundingbox, 0.0f, 0.0f, static_cast<float>(zurueck));
    // Entries are matched by position, and the bound by both counts keeps either list from being
    // read past its end. This runs after the move, so the boxes copied back are the moved ones;
    // the polygon numbers are not touched by a move.
    for (std::int32_t i = 1; i <= zub.zubCount && i <= palvoZub.zubCount; ++i) {
        const CZubEntry& von = zub.Entry(i);
        CZubEntry& nach = palvoZub.Entry(i);
        nach.polyNrFirst = von.polyNrFirst;
        nach.PolyNrLast = von.PolyNrLast;
        nach.yPos = von.yPos;
        nach.boundingbox = von.boundingbox;
    }
}

// Puts the builds into the element layer's hook table, so it has to run before that layer calls
// them. The lambdas capture nothing; a converted accessory list lives in a scratch set of the
// single call.
void RegisterElementMeshBuilders() {
    ElementsHookTable& hooks = ElementsHooks();
    hooks.BuildElementMesh = [](TMeshData2& mesh, const TDataElementArrayEntry& row,
                                const ElementMeshArgs& args, TBoundingbox& box) {
        CZubElement scratch;
        BuildElementMesh(mesh, row, ParamsOf(args, ZubSetOf(args.zub, scratch)), box);
    };
    hooks.BuildDataElementMesh = [](TMeshData2& mesh, const TDataElementArrayEntry& row,
                                    const ElementMeshArgs& args, const MeshCuts& cuts,
                                    std::int32_t griffIndex, TBoundingbox& box) {
        CZubElement scratch;
        ElementMeshParams params = ParamsOf(args, ZubSetOf(args.zub, scratch));
        // This hook gets the handle index as an argument of its own, since the element layer's
        // argument set does not bring one into ParamsOf.
        params.griffIndex = griffIndex;
        BuildDataElementMesh(mesh, row, params, cuts, box);
    };
    hooks.BuildElementMeshDirect = [](TMeshData2& mesh, const TDataElementArrayEntry& row,
                                      const ElementMeshArgs& args, TBoundingbox& box) {
        CZubElement scratch;
        BuildElementMeshDirect(mesh, row, ParamsOf(args, ZubSetOf(args.zub, scratch)), box);
    };
    hooks.BuildFennorTuerfront = [](TMeshData2& mesh, TBoundingbox& box, std::int32_t position,
                                    const TFennorElementSchrank& schrank, const CZubBasis* zub,
                                    bool doorsShown, std::int32_t hoehe) {
        CZubElement scratch;
        BuildFennorTuerfront(mesh, box, position, schrank, &ZubSetOf(zub, scratch), doorsShown, hoehe);
    };
}

}  // namespace kv
