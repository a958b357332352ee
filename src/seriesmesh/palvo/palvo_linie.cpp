// The Palvo sliding-door line: the pieces built on the line walk, the guide rail with its labels, the end
// panels, and the gallery previews of the family by type.
#include "seriesmesh/palvo/palvo_linie.h"

#include <array>
#include <optional>

#include "base/checked.h"
#include "elements/core/element_globals.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/palvo_line.h"
#include "elements/palvo/zub_palvo.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/element_mesh.h"
#include "seriesmesh/palvo/palvo_schrank.h"
#include "seriesmesh/seriesmesh_hooks.h"

namespace kv {

namespace {

// Builds the meshes of a sliding-door line and the gallery previews. For a line, the line walk
// hands its pieces to LinienteilBauen, which picks the rail, door or end panel builder by type;
// doors and end panels also get a plan symbol, the rail does not. The previews take a separate
// path from a catalogue row alone, with no line behind them. The rail and end panel builders start
// from a cleared mesh and measure the box last, so they can be run again on the same element.
constexpr std::int32_t kProfil = 8;  // thickness of the rail profile

// The selection preview of a shelf body by its nominal width (cm): its panel type, and whether it shows
// 2300 high or at the row's nominal height.
struct RegalVorschau {
    std::int16_t breiteN;
    TPalvoRegalWange typ;
    bool hoehe2300;
};
// Widths match exactly. The shelf builder pairs the panels for 49 and 97 only in series 5, 16 and
// 57, for 55 and 110 only in series 55; in another series just the single panel with its rods
// remains.
constexpr RegalVorschau kRegalVorschau[] = {
    {49, TTRWAuswahl49, true},
    {97, TTRWAuswahl97, true},
    {55, TTRWAuswahl55, false},
    {110, TTRWAuswahl110, false},
};
constexpr RegalVorschau kRegalVorschauSonst{0, TTRWAuswahlWangenkombi, false};
constexpr RegalVorschau kEckVorschau{0, TTRWAuswahlEck, true};

const RegalVorschau& RegalVorschauFuer(std::int16_t breiteN) {
    for (const RegalVorschau& v : kRegalVorschau)
        if (v.breiteN == breiteN) return v;
    return kRegalVorschauSonst;
}

// Without an element and accessory list the shelf builder stacks nothing. A row 97 wide becomes W
// = 970, and a pair's right panel then stands at 970 + 32 = 1002.
void SchrankVorschau(TMeshData2& mesh, const TDataElementArrayEntry& row, const RegalVorschau& vorschau) {
    const std::int32_t hoehe = vorschau.hoehe2300 ? 2300 : CheckedMul<std::int32_t>(row.HoeheN(), 10);
    TBoundingbox box;
    BuildPalvoSchrank(mesh, nullptr, row, box,
                      {.W = CheckedMul<std::int32_t>(row.BreiteN(), 10),
                       .Ht = hoehe,
                       .Hn = hoehe,
                       .wangenTyp = vorschau.typ},
                      nullptr);
}

void LinienteilBauen(const PalvoLinienTeil& teil) {
    TPalvoElement& e = teil.element;
    const TDataElementArrayEntry& row = e.Row();
    const std::uint8_t art = e.Art();
    if (art == PalvoArt::kFuehrungsschiene) {
        BuildPalvoFuehrungsschiene(*e.ElementMesh, e.BBoxMesh, e.Breite(), e.Hoehe(), teil.linie.n,
                                   teil.linie.d);
    } else if (IsPalvoTuer(art)) {
        BuildPalvoZubElementMesh(*e.ElementMesh, row, e.BBoxMesh,
                                 {.breite = e.Breite(),
                                  .hoehe = e.Hoehe(),
                                  .tiefenversatz = teil.spurversatz,
                                  .offenheit = static_cast<float>(teil.schub),
                                  .doorsShown = DoorsShown},
                                 e.Zubehoer());
        SeriesmeshHooks().Mesh2DPalvoSchiebetuer(*e.Element2DMesh, row, e.SArtikelnummer(), e.Breite(),
                                                 e.urhoehe, teil.spurversatz);
    } else {
        // Any type that is neither rail nor door ends up here as an end panel.
        BuildPalvoWange(*e.ElementMesh, row, e.BBoxMesh, e.Breite(), e.Hoehe(), e.Seite, teil.linie.W);
        SeriesmeshHooks().Mesh2DPalvoWange(*e.Element2DMesh, row, e.SArtikelnummer(), e.Breite(),
                                           e.Seite == LRRechts, teil.linie.W);
    }
}

}  // namespace

void BuildPalvoElementMeshes(const TElement& element) {
    PalvoLinieBauen(element, LinienteilBauen);
}

void BuildPalvoFuehrungsschiene(TMeshData2& mesh, TBoundingbox& box, std::int32_t breite, std::int32_t hoehe,
                                std::int32_t n, std::int32_t doorCount) {
    MeshClear(mesh);
    const TextureId alu = Aluminium();
    const std::int32_t decke = CheckedSub(hoehe, kProfil);
    AppendBox(mesh, breite, 80, kProfil, alu, Place(0, 0, -kProfil), SizeRule::Any);
    AppendBox(mesh, breite, 64, kProfil, alu, Place(0, decke, 0), SizeRule::Any);
    // The second lip ends flush with the top plate's depth: 56 + 8 = 64.
    for (const std::int32_t z : {0, 56})
        AppendBox(mesh, breite, 64, kProfil, alu, Place(0, decke, z, 0.0f, 90.0f), SizeRule::Any);
    // Brings the floor plate's back edge from -8 to 0. This must come before the labels, whose z =
    // 60 is already final.
    MeshTranslate(mesh, 0, 0, kProfil);
    // The labels of the doors still missing, each in the place its door will take.
    ScratchMesh schild;
    // With n = 3, one door and breite = 3000, labels 2 and 3 stand at x = 1000 and 2000. With all
    // doors present the loop does not run.
    for (std::int32_t i = CheckedAdd(doorCount, 1); i <= n; ++i) {
        // Keeps the texture index in range; together with i <= n it also ensures n is at least 1
        // before the division.
        if (i < 1 || i > static_cast<std::int32_t>(kLabelTextureCount)) continue;
        // Whole division: 2500 / 3 gives 833, and the rest stays free at the right end.
        const std::int32_t feld = breite / n;
        MeshClear(schild);
        // Placed at y = 8, the label ends at hoehe - 8, the underside of the top plate.
        MeshAddRectXY(schild, feld, CheckedSub(hoehe, 16), TUVRect{},
                      LabelTextures[static_cast<std::size_t>(i - 1)]);
        // Polygons count from 1. The flag is set while the label is still a mesh of its own, so
        // the aluminium stays opaque.
        for (std::int32_t p = 1; p <= schild->polygonCount; ++p) schild->polygons[p].flags |= kPolygonGlass;
        PlaceAndAppend(mesh, schild, Place(CheckedMul(feld, i - 1), 8, 60));
    }
    BoundingboxClear(box);
    MeshGetBoundingbox(box, mesh);
}

void BuildPalvoWange(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box,
                     std::int32_t breite, std::int32_t hoehe, TLiRe seite, std::int32_t linienbreite) {
    MeshClear(mesh);
    // The quarter turn lays the 16 across the line and lets breite run back from the front edge.
    AppendUpright(mesh, hoehe, 16, breite, ColourTexture(row.Farbe()), Place(0, 0, kWangeVorderkante, 90.0f),
                  {}, SizeRule::Any);
    // Both panels stand outside the line width: at 3000 they fill -16 to 0 and 3000 to 3016.
    MeshTranslate(mesh, seite == LRRechts ? linienbreite : -16, 0, 0);
    BoundingboxClear(box);
    MeshGetBoundingbox(box, mesh);
}

void BuildPalvoPreviewMesh(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::uint8_t art = row.Artikelname();
    if (IsPalvoTuer(art)) {
        CZubehoerPalvo leer;
        TBoundingbox box;
        BuildPalvoZubElementMesh(mesh, row, box, {.breite = 800, .hoehe = 2300}, leer);
    } else if (IsPalvoRegalteil(art)) {
        SchrankVorschau(mesh, row, RegalVorschauFuer(row.BreiteN()));
    } else if (art == PalvoArt::kWangenregalEcke) {
        // The corner view is fixed at 2300 high; the row's width sets only W, not the panel type.
        SchrankVorschau(mesh, row, kEckVorschau);
    } else {
        BuildPreviewElementMesh(mesh, row);
    }
}

}  // namespace kv
