// The Tesk3 pieces that close or fill a run, each a few boards (the walk-through and over-door units with
// their leaves); the spacer and the placeholder are those of the general rows.
#include "seriesmesh/tesk3/tesk3_abschluss.h"

#include <utility>

#include "catalogue/tesk3/dimension_tables.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/wall/wandteile.h"
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"
#include "seriesmesh/tesk3/tesk3_teile.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"

namespace kv {

namespace {

// Callers widen the first operand to 64 bits, so the sum or product is formed without 32-bit
// overflow before Tesk3Sum narrows it.
std::int32_t S(std::int64_t v) {
    return Tesk3Sum(v);
}

}  // namespace

void BuildTesk3Abschlussseite(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                              TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int32_t h = S(std::int64_t{GetHeightDimension(row.HoeheN(), 0)} - a.heightCut);
    const std::int32_t d = S(std::int64_t{GetDepthDimension(row.TiefeN(), 27)} - a.depthCut);
    // The board stops 16 short of the depth that the cornice makers below receive: at d = 600 it
    // is 584 deep.
    AppendUpright(mesh, h, S(std::int64_t{d} - 16), 16, Tesk3Farbe(row, 1), {}, {{4, Tesk3Farbe(row, 2)}});
    ScratchMesh teil;
    // Only the levels 1 and 4 add a cornice piece; with any other value the side stays a bare
    // board.
    if (row.Hoehenstufe() == 1) {
        MakeTesk3KranzAbschluss(teil, d, row.HoeheN(), h, Tesk3Farbe(row, 8));
        MeshAppend(mesh, teil);
    } else if (row.Hoehenstufe() == 4) {
        MakeTesk3KranzSeite(teil, d, row.HoeheN(), h, Tesk3Farbe(row, 8), false);
        MeshAppend(mesh, teil);
    }
    MeshGetBoundingbox(bbox, mesh);
    // The cones join the mesh after the box was measured, so they do not enlarge it.
    if (CurrentBuild().doorOpening == 0.0f) Tesk3KranzKegel(mesh, a.lamps, S(std::int64_t{h} + 16), h, d);
    // The cut comes off the back. With a table depth of 600 and a cut of 50, d is 550 and the
    // shift by 50 brings the front back to where the uncut piece has it. The box must move along,
    // as it is already measured.
    if (a.depthCut > 0) MeshTranslateWithBox(mesh, 0, 0, a.depthCut, bbox);
}

void BuildTesk3Ausgleichsblende(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                                TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    // HoeheN counts in tens while the cut is taken as it stands: 200 with a cut of 30 gives 1970.
    const std::int32_t w = S(std::int64_t{row.HoeheN()} * 10 - a.heightCut);
    const std::int32_t d = S(std::int64_t{row.BreiteN()} * 10);
    // A measure of zero or less leaves the mesh and box cleared.
    if (w <= 0 || d <= 0) return;
    MeshMakeBox(mesh, w, d, 16, Tesk3Farbe(row, 1));
    // The mask drops the top bit of the colour code, so 0x83 selects colour 3.
    MeshSetGroupTextureId(mesh, 2, ColourTexture(row.Aussenfarbe() & 0x7F));
    // The box is built lying and then turned, so the bounding box may only be taken afterwards.
    MeshTransform(mesh, 0, 0, 0, 90.0f, 0.0f, 90.0f);
    MeshGetBoundingbox(bbox, mesh);
}

void BuildTesk3Distanzleiste(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox) {
    BoundingboxClear(bbox);
    // Height and depth are scaled by ten but the thickness is not: 200, 40 and 16 give 2000 by 400
    // by 16.
    BuildDistanzleiste(mesh, row.HoeheN() * 10, row.TiefeN() * 10, row.Breite(), Tesk3Farbe(row, 1), bbox);
}

void BuildTesk3Platzhalter(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox) {
    BoundingboxClear(bbox);
    BuildPlatzhalter(mesh, row.BreiteN() * 10, bbox);
}

// Frame and cornice are built at z 0, shifted by the depth cut and measured; leaves and cones
// follow, so the box covers neither.
void BuildTesk3Durchgangselement(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                                 TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int32_t h = S(std::int64_t{GetHeightDimension(row.HoeheN(), 0)} - a.heightCut);
    const std::int32_t d = S(std::int64_t{GetDepthDimension(row.TiefeN(), 27)} - a.depthCut);
    const std::int32_t w = S(std::int64_t{GetWidthDimension(row.BreiteN(), 14)} - a.widthCut);
    // Only the left side takes width: at w = 1000 the top board is 984 wide, running from x 16 to
    // w.
    const std::int32_t innen = S(std::int64_t{w} - 16);
    AppendUpright(mesh, h, S(std::int64_t{d} - 16), 16, Tesk3Farbe(row, 1), {},
                  {{row.Ausfuehrung() == 1 ? 3 : 5, Tesk3Farbe(row, 2)}});
    ScratchMesh teil;
    if (innen > 0 && d > 0) {
        MeshMakeBox(teil, innen, d, 22, Tesk3Farbe(row, 3));
        MeshSetPolygonTexture(teil, 1, Tesk3Farbe(row, 4));
        Tesk3Anhaengen(mesh, teil, 16, S(std::int64_t{h} - 22), 0);
    }
    Tesk3Kranz(mesh, row, innen, d, h);
    if (a.depthCut > 0) MeshTranslate(mesh, 0, 0, a.depthCut);
    MeshGetBoundingbox(bbox, mesh);
    // The leaves are added after the shift, so their z comes from the uncut depth and must not
    // include the cut.
    const std::int32_t z = S(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 24);
    if (CurrentBuild().doorsShown) {
        // The passage has no plinth: its leaves start at the floor.
        const std::int32_t breite = S((std::int64_t{GetWidthDimension(row.BreiteN(), 17)} - a.widthCut) / 2);
        Tesk3DrehtuerParams p = Tesk3Drehfluegel(
            row, S(std::int64_t{GetHeightDimension(row.HoeheN(), 7)} - a.heightCut), breite, 789);
        // The leaf shows outside the colour that Tesk3Drehfluegel set for the inside, and the
        // reverse.
        std::swap(p.innerColour, p.frontColour);
        p.stripLeaf = true;
        p.glass = true;
        MakeTesk3TuerfrontLinks(teil, p);
        // Each leaf keeps 3 clear: the left one from the side's inner face at x 16, the right one
        // from the unit's end at w.
        Tesk3Anhaengen(mesh, teil, 19, 0, z);
        MakeTesk3TuerfrontRechts(teil, p);
        Tesk3Anhaengen(mesh, teil, S(std::int64_t{w} - 3), 0, z);
    }
    if (CurrentBuild().doorOpening == 0.0f) Tesk3KranzKegel(mesh, a.lamps, S(std::int64_t{h} + 16), h, d);
}

// The unit is built at floor level from height code 32, lifted as a whole, then given its cornice,
// shifted and measured. The leaves come last and carry the lift in their own y. The height cut is
// not read.
void BuildTesk3Tuerueberbau(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                            TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int32_t h32 = GetHeightDimension(32, 0);
    const std::int32_t w = S(std::int64_t{GetWidthDimension(row.BreiteN(), 14)} - a.widthCut);
    const std::int32_t d = S(std::int64_t{GetDepthDimension(row.TiefeN(), 27)} - a.depthCut);
    const std::int32_t innen = S(std::int64_t{w} - 16);
    // The 44 are the top and bottom boards, 22 each.
    const std::int32_t innenH = S(std::int64_t{h32} - 44);
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, innen, innenH, 0, Tesk3Farbcode(row, 0));
    Tesk3Anhaengen(mesh, teil, 16, 22, 0);
    // The second side starts at x = w, so the unit is w + 16 wide outside.
    for (const std::int32_t x : {0, w})
        AppendUpright(mesh, h32, S(std::int64_t{d} - 16), 16, Tesk3Farbe(row, 1), Place(x, 0, 0),
                      {{3, Tesk3Farbe(row, 2)}});
    // Starting at z 4 and 20 shorter than d, the divider ends level with the sides: at d = 600
    // both end at 584.
    AppendUpright(mesh, innenH, S(std::int64_t{d} - 20), 16, Tesk3Farbe(row, 1),
                  Place(static_cast<float>(innen) / 2.0f, 22.0f, 4.0f));
    if (innen > 0 && d > 0) {
        MeshMakeBox(teil, innen, d, 22, Tesk3Farbe(row, 3));
        MeshSetPolygonTexture(teil, 1, Tesk3Farbe(row, 4));
        Tesk3Anhaengen(mesh, teil, 16, S(std::int64_t{h32} - 22), 0);
        MeshMakeBox(teil, innen, d, 22, Tesk3Farbe(row, 5));
        MeshSetPolygonTexture(teil, 2, Tesk3Farbe(row, 6));
        Tesk3Anhaengen(mesh, teil, 16, 0, 0);
    }
    const std::int32_t hoch = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t lift = S(std::int64_t{hoch} - h32);
    MeshTranslate(mesh, 0, lift, 0);
    if (row.Hoehenstufe() == 1) {
        // The cornice is made for the full height, so it must be added after the lift or it would
        // be raised twice. It spans both sides, hence w + 16 and the start 16 further left.
        MakeTesk3KranzBlende(teil, S(std::int64_t{w} + 16), d, row.HoeheN(), hoch, Tesk3Farbe(row, 8));
        Tesk3Anhaengen(mesh, teil, -16, 0, 0);
    }
    if (a.depthCut > 0) MeshTranslate(mesh, 0, 0, a.depthCut);
    MeshGetBoundingbox(bbox, mesh);
    if (!CurrentBuild().doorsShown || row.TuerenAnzahl() != 12) return;
    const std::int32_t breite = S((std::int64_t{GetWidthDimension(row.BreiteN(), 17)} - a.widthCut - 10) / 2);
    // The leaf is 32 lower than the unit and starts 16 above its underside, which leaves 16 at the
    // top as well.
    const std::int32_t hoehe = S(std::int64_t{h32} - 32);
    const std::int32_t mitte = innen / 2;
    const std::int32_t y = S(std::int64_t{lift} + 16);
    const std::int32_t z = S(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 24);
    for (const bool links : {true, false}) {
        if (row.TuerenArt() == 1) {
            const Tesk3DrehtuerParams p = Tesk3Drehfluegel(row, hoehe, breite, 20);
            if (links)
                MakeTesk3TuerfrontLinks(teil, p);
            else
                MakeTesk3TuerfrontRechts(teil, p);
        } else {
            Tesk3TuerParams p = Tesk3Faltfluegel(row, hoehe, breite, 20);
            // Only folding leaves need a position within the pair, chosen by side and by the row's
            // mirror flag.
            p.P = Tesk3Paar12Position(links, row.Spiegel());
            if (links)
                MakeTesk3TuerLinks(teil, p);
            else
                MakeTesk3TuerRechts(teil, p);
        }
        // The leaves hang at the divider, so the left builder's leaf covers the right half. With
        // innen = 984 the divider fills x 492 to 508; the left leaf is placed at 508 and the right
        // one at 492.
        Tesk3Anhaengen(mesh, teil, links ? S(std::int64_t{mitte} + 16) : mitte, y, z);
    }
}

}  // namespace kv
