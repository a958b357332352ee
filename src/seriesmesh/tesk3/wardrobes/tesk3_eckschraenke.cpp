// The Tesk3 angled wardrobe and corner units: bodies built from the wardrobe's pieces with slanted or
// L-shaped boards, and leaves turned toward their front.
#include "seriesmesh/tesk3/wardrobes/tesk3_eckschraenke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"
#include "seriesmesh/tesk3/interior/tesk3_beleuchtung.h"
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"
#include "seriesmesh/tesk3/interior/tesk3_innen.h"
#include "seriesmesh/tesk3/interior/tesk3_schubkaesten.h"
#include "seriesmesh/tesk3/tesk3_teile.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"

namespace kv {

namespace {

std::int32_t Sum(std::int64_t v) {
    return Tesk3Sum(v);
}

// The series whose angled leaves turn by 21.5 degrees; the others turn by 23.5.
constexpr CodeSet kFlacherWinkel{{13, 15}, 17, 58, 59};

// One leaf from the origin into `leaf`, hinged or without fittings by the door kind (+113: 1 hinged, 2
// without fittings, anything else none: false, or without fittings with `sonstOhne`), with the hinged
// leaf's handle flag or the other's position; a hinged leaf carries the fittings of `ausstattung`.
bool Fluegel(TMeshData2& leaf, const TTesk3DataEntry& row, bool rechts, std::int32_t hoehe,
             std::int32_t breite, std::int32_t p, float offen, bool griffDreh, std::uint8_t griffOhne,
             bool sonstOhne = false, const CZubehoerTesk3* ausstattung = nullptr) {
    MeshClear(leaf);
    const std::int32_t ref = Sum(789 - std::int64_t{p});
    if (row.TuerenArt() == 1) {
        Tesk3DrehtuerParams dp = Tesk3Drehfluegel(row, hoehe, breite, ref);
        dp.mirror = griffDreh;
        dp.tieHolder = ausstattung && ausstattung->GetKrawattenhalterSchwenkCount() > 0;
        dp.innerMirror = ausstattung && ausstattung->GetInnenspiegelCount() > 0;
        dp.garmentHolder = ausstattung && ausstattung->GetGadrobenhalterSchwenkCount() > 0;
        dp.offenheit = offen;
        if (rechts)
            MakeTesk3TuerfrontRechts(leaf, dp);
        else
            MakeTesk3TuerfrontLinks(leaf, dp);
        return true;
    }
    if (row.TuerenArt() != 2 && !sonstOhne) return false;
    Tesk3TuerParams tp = Tesk3Faltfluegel(row, hoehe, breite, ref);
    tp.P = griffOhne;
    tp.offenheit = offen;
    if (rechts)
        MakeTesk3TuerRechts(leaf, tp);
    else
        MakeTesk3TuerLinks(leaf, tp);
    return true;
}

// The angled wardrobe's leaf: handle flag or position 1 by +116, turned toward the slant at (x, p, z).
void SchraegFluegel(TMeshData2& mesh, const TTesk3DataEntry& row, bool rechts, std::int32_t hoehe,
                    std::int32_t breite, std::int32_t p, float offen, float gier, std::int32_t x,
                    std::int32_t z) {
    ScratchMesh leaf;
    if (!Fluegel(leaf, row, rechts, hoehe, breite, p, offen, row.Spiegel() == 1,
                 static_cast<std::uint8_t>(row.Spiegel() == 2 ? 1 : 0)))
        return;
    MeshTransform(leaf, x, p, z, gier, 0.0f, 0.0f);
    MeshAppend(mesh, leaf);
}

// The angled wardrobe's sizes: the depths at the straight side (d..) and at the slant (d..b), the inner
// width and the top board's height; P is the top of its bottom board.
struct SchraegMasse {
    static constexpr std::int32_t P = 74;
    std::int32_t w = 0, h0 = 0, dh = 0;
    std::int32_t d27 = 0, d27b = 0, d21 = 0, d21b = 0, d30 = 0, d30b = 0;
    std::int64_t dc = 0;
    std::int32_t innen = 0, oben = 0;
};

SchraegMasse SchraegMasseVon(const TTesk3DataEntry& row, const Tesk3BuildArgs& a) {
    const std::int32_t tiefe = row.TiefeN();
    const std::int32_t tiefe2 = GetOverriddenSize(row);
    SchraegMasse m;
    m.w = GetWidthDimension(row.BreiteN(), 14);
    m.h0 = Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 0)} - a.heightCut);
    m.dh = Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 7)} - a.heightCut);
    m.d27 = GetDepthDimension(tiefe, 27);
    m.d27b = GetDepthDimension(tiefe2, 27);
    m.d21 = GetDepthDimension(tiefe, 21);
    m.d21b = GetDepthDimension(tiefe2, 21);
    m.d30 = GetDepthDimension(tiefe, 30);
    m.d30b = GetDepthDimension(tiefe2, 30);
    m.dc = a.depthCut;
    return m;
}

// The angled wardrobe's carcass: back panel, straight side, slanted top and bottom boards, the plinth
// boards and the cornice of +129.
void SchraegKorpus(TMeshData2& mesh, const TTesk3DataEntry& row, const SchraegMasse& m) {
    constexpr std::int32_t P = SchraegMasse::P;
    const std::int64_t dc = m.dc;
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, m.innen, m.oben, P, Tesk3Farbcode(row, 0));
    Tesk3Anhaengen(mesh, teil, 16, 0, 0);

    MeshMakeBoxUpright(teil, m.h0, Sum(m.d27 - dc - 16), 16, Tesk3Farbe(row, 1));
    MeshSetGroupTextureId(teil, row.Ausfuehrung() == 1 ? 3 : 2, Tesk3Farbe(row, 2));
    MeshAppend(mesh, teil);

    const std::int32_t t1 = Sum(m.d21 - dc - 16), t2 = Sum(m.d21b - dc - 16);
    MeshMakeTrapezoidBox(teil, t1, t2, m.innen, 22, Tesk3Farbe(row, 3));
    MeshSetPolygonTexture(teil, 1, Tesk3Farbe(row, 4));
    Tesk3Anhaengen(mesh, teil, 16, m.oben, 0);
    MeshMakeTrapezoidBox(teil, t1, t2, m.innen, 22, Tesk3Farbe(row, 5));
    MeshSetPolygonTexture(teil, 2, Tesk3Farbe(row, 6));
    Tesk3Anhaengen(mesh, teil, 16, 52, 0);

    MakeTesk3Blende52(teil, 16, t1, Tesk3Farbe(row, 7));
    MeshAppend(mesh, teil);
    MakeTesk3Blende52Schraeg(teil, m.innen, Sum(m.d21 - dc - 32), Sum(std::int64_t{m.d21b} - m.d21),
                             Tesk3Farbe(row, 7));
    Tesk3Anhaengen(mesh, teil, 16, 0, 0);

    const std::uint8_t kranz = row.Hoehenstufe();
    if (kranz == 1 || kranz == 4) {
        MakeTesk3KranzBlendeSchraeg(teil, Sum(m.d27 - dc), Sum(m.d27b - dc), m.innen, row.HoeheN(), m.h0,
                                    Tesk3Farbe(row, 8));
        MeshAppend(mesh, teil);
        MakeTesk3KranzSeite(teil, Sum(m.d27 - dc), row.HoeheN(), m.h0, Tesk3Farbe(row, 8),
                            row.Ausfuehrung() == 2 && kranz == 1);
        MeshAppend(mesh, teil);
    }
}

// The angled wardrobe's slanted shelves: the fixed ones down the raster from the top, each only while it
// clears the top board by 30, then the list's (at most six) a half raster step below them, widening or
// narrowing by 150 toward the slant by their own depth.
void SchraegBoeden(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                   const SchraegMasse& m) {
    const std::int64_t dc = m.dc;
    const std::int32_t oben = m.oben;
    ScratchMesh teil;
    const std::int32_t h11 = GetHeightDimension(row.HoeheN(), 11);
    const std::int32_t h10 = GetHeightDimension(row.HoeheN(), 10);
    const int boeden = row.HoeheN() >= 203 ? 5 : 4;
    for (int i = 1; i <= boeden; ++i) {
        const std::int64_t y =
            std::int64_t{GetHeightDimension(row.HoeheN(), 0)} - h11 - 22 - std::int64_t{h10} * (i - 1);
        if (y >= std::int64_t{oben} - 30) continue;
        MeshMakeTrapezoidBox(teil, Sum(m.d30 - dc - 4), Sum(m.d30b - dc), m.innen, 22, Tesk3Farbe(row, 9));
        Tesk3Anhaengen(mesh, teil, 16, Sum(y), 4);
    }
    Tesk3JederFachboden(a.zub, 6, [&](const TTesk3Zubehoer& z, int i) {
        const std::int64_t y = std::int64_t{GetHeightDimension(row.HoeheN(), 0)} - h11 - 22 + h10 / 2 -
                               std::int64_t{h10} * (i - 1);
        if (y >= std::int64_t{oben} - 30) return;
        const std::int64_t d = std::int64_t{GetDepthDimension(z.TiefeN(), 30)} - dc - 4;
        const std::int64_t d2 = z.TiefeN() < 51 ? d + 150 : d - 150;
        MeshMakeTrapezoidBox(teil, Sum(d), Sum(d2),
                             Sum(std::int64_t{GetWidthDimension(z.BreiteN(), 14)} - 16), Tesk3Staerke(z),
                             Tesk3Farbe(row, 9));
        Tesk3Anhaengen(mesh, teil, 16, Sum(y), 4);
    });
}

// The angled wardrobe's leaf of +114 (2 left, 3 right), as long as the slant, turned toward it; it opens at
// most to the slant, and the build context keeps the element's value.
void SchraegTuer(TMeshData2& mesh, const TTesk3DataEntry& row, const SchraegMasse& m) {
    const float offen = std::min(CurrentBuild().doorOpening, kTesk3SchraegOffenMax);
    if (!CurrentBuild().doorsShown) return;
    // The front's length along the slant.
    const double dd = std::abs(std::int64_t{m.d27} - m.d27b);
    const double breit = std::int64_t{m.w} - 16;
    const auto S = static_cast<std::int32_t>(std::nearbyint(std::sqrt(dd * dd + breit * breit)));
    const float g = kFlacherWinkel.Contains(row.Modellreihe()) ? 21.5f : 23.5f;
    const std::int32_t breite = Sum(std::int64_t{S} + 10);
    constexpr std::int32_t P = SchraegMasse::P;
    if (row.TuerenAnzahl() == 2) SchraegFluegel(mesh, row, false, m.dh, breite, P, offen, -g, 19, m.d21 - 22);
    if (row.TuerenAnzahl() == 3)
        SchraegFluegel(mesh, row, true, m.dh, breite, P, offen, g, Sum(std::int64_t{m.w} - 5), m.d21b - 25);
}

// The angled wardrobe's lamps over the middle of the slant, turned toward it; only with closed leaves.
void SchraegBeleuchtung(TMeshData2& mesh, const Tesk3BuildArgs& a, const SchraegMasse& m) {
    if (CurrentBuild().doorOpening != 0.0f) return;
    const float lampenGier = m.d27 < m.d27b ? -23.5f : 23.5f;
    const std::int32_t lx = m.w / 2;
    const std::int32_t lz = Sum(m.d27 - m.dc - (std::int64_t{m.d27} - m.d27b) / 2 + 20);
    if (a.zub && a.zub->HasBeleuchtung()) {
        ScratchMesh lampe;
        const std::int32_t n = MakeTesk3Beleuchtung(lampe, *a.zub, 700, m.h0);
        if (n >= 1 && n <= 3) {
            MeshTransform(lampe, lx, m.h0, lz, lampenGier, 0.0f, 0.0f);
            MeshAppend(mesh, lampe);
        }
    }
    if (a.lamps.Anzahl > 0) {
        ScratchMesh teil;
        MakeTesk3Lichtkegel(teil, 700, Sum(std::int64_t{m.dh} + 16));
        MeshTransform(teil, lx, m.h0, lz, lampenGier, 0.0f, 0.0f);
        MeshAppend(mesh, teil);
    }
}

}  // namespace

void BuildTesk3SchrankAbgeschraegt(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                                   TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    SchraegMasse m = SchraegMasseVon(row, a);
    // Cuts that leave no carcass build nothing.
    if (m.w <= 16 || m.h0 <= SchraegMasse::P + 22 || m.d27 - m.dc <= 16) return;
    m.innen = Sum(std::int64_t{m.w} - 16);
    m.oben = Sum(std::int64_t{m.h0} - 22);
    SchraegKorpus(mesh, row, m);
    SchraegBoeden(mesh, row, a, m);
    if (m.dc > 0) MeshTranslate(mesh, 0, 0, a.depthCut);
    MeshGetBoundingbox(bbox, mesh);
    SchraegTuer(mesh, row, m);
    SchraegBeleuchtung(mesh, a, m);
}

void BuildTesk3AusgleichsEckschrank(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                                    std::uint8_t seite, TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int32_t H0 = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t h10 = GetHeightDimension(row.HoeheN(), 10);
    const std::int32_t h11 = GetHeightDimension(row.HoeheN(), 11);
    Tesk3Masse m;
    m.W = GetWidthDimension(row.BreiteN(), 14);
    m.H0 = Sum(std::int64_t{H0} - a.heightCut);
    m.D27 = GetDepthDimension(row.TiefeN(), 27);
    const std::int32_t dh = Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 7)} - a.heightCut);
    if (m.W <= 16 || m.H0 <= m.P + 22 || m.D27 <= 16) return;
    Tesk3Korpus(mesh, row, m);

    const std::int32_t innen = Sum(std::int64_t{m.W} - 16);
    const std::int64_t grenze = std::int64_t{m.H0} - 30;
    ScratchMesh teil;
    std::int64_t y = std::int64_t{H0} - h11 - 44;
    const auto boden = [&] {
        MeshMakeBox(teil, innen, Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 30)} - 4), 22,
                    Tesk3Farbe(row, 9));
        Tesk3Anhaengen(mesh, teil, 16, Sum(y), 4);
    };
    if (y < grenze) boden();
    if (row.HoeheN() > 202) {
        y -= std::int64_t{h10} + 22;
        if (y < grenze) boden();
    }
    const std::uint8_t reihe = row.Modellreihe();
    if (reihe != 17 && reihe != 58) {
        y -= 122;
        if (y < grenze) {
            MakeTesk3Kleiderstange(teil, innen);
            Tesk3Anhaengen(mesh, teil, 16, Sum(y), m.D27 / 2);
        }
    }

    // The list's shelves (at most ten): half raster steps down from the top, a full step further from the
    // second (third on a tall body) on.
    const bool hoch = row.HoeheN() >= 203;
    Tesk3JederFachboden(a.zub, 10, [&](const TTesk3Zubehoer& z, int i) {
        std::int64_t yb = std::int64_t{H0} - h11 - 22 + h10 / 2 - (std::int64_t{h10} * (i - 1)) / 2;
        int limit = 2;
        if (hoch) {
            if (i > 1) yb -= h10 / 2;
            limit = 3;
        }
        if (i >= limit) yb -= h10;
        if (!(yb < std::int64_t{m.H0} - 22 - 30 && m.P + 30 < yb)) return;
        const TextureId tex = Tesk3BodenTextur(row, z);
        MeshMakeBox(teil, Sum(std::int64_t{GetWidthDimension(z.BreiteN(), 14)} - 16),
                    Sum(std::int64_t{z.Mass2()} * 10 - 4), Tesk3Staerke(z), tex);
        Tesk3Anhaengen(mesh, teil, 16, Sum(yb), 4);
    });

    const std::int32_t d22 = GetDepthDimension(row.TiefeN(), 22);
    if (seite == 1) MeshTransform(mesh, d22, 0, 0, -90.0f, 0.0f, 0.0f);
    MeshGetBoundingbox(bbox, mesh);

    const float offen = CurrentBuild().doorOpening;
    if (CurrentBuild().doorsShown) {
        const std::int32_t w17 = GetWidthDimension(row.BreiteN(), 17);
        const std::int32_t z = Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 24);
        ScratchMesh leaf;
        if (seite == 0 && Fluegel(leaf, row, false, dh, Sum(w17 / 2 + 8), m.P, offen, false, 0)) {
            Tesk3Anhaengen(mesh, leaf, 16, m.P, z);
        } else if (seite == 1 && Fluegel(leaf, row, true, dh, Sum(w17 / 2 + 16), m.P, offen, false, 0)) {
            MeshTranslate(leaf, Sum(std::int64_t{m.W} - 8), m.P, z);
            MeshTransform(leaf, d22, 0, 0, -90.0f, 0.0f, 0.0f);
            MeshAppend(mesh, leaf);
        }
    }

    if (offen != 0.0f || !a.zub || !a.zub->HasBeleuchtung()) return;
    ScratchMesh lampe;
    if (MakeTesk3Beleuchtung(lampe, *a.zub, 700, Sum(std::int64_t{dh} - 24)) <= 0) return;
    const std::int32_t ly = Sum(std::int64_t{m.H0} - 40);
    if (seite == 0)
        MeshTranslate(lampe, m.W / 4, ly, Sum(std::int64_t{m.D27} - 50));
    else
        MeshTransform(lampe, 100, ly, Sum((std::int64_t{m.W} / 4) * 3), -90.0f, 0.0f, 0.0f);
    MeshAppend(mesh, lampe);
}

namespace {

// The fitted pieces of the 45-degree corner: the side and board thicknesses the legs are measured over.
constexpr std::int32_t kEck45Seite = 16;    // the sides' thickness; the top board starts behind the left side
constexpr std::int32_t kEck45Boden = 20;    // a shelf stops this short of the right leg's back panel
constexpr std::int32_t kEck45Hinten = 4;    // back panels' thickness: shelves stand in front of them
constexpr std::int32_t kEck45Stange = 150;  // the clothes rail hangs this far below its shelf
// The inner board at the right leg stands on the bottom board (P) and stops under the top board: H(0) - hc
// less P and the 22-mm top (a length of H(0) - hc - 44 from P would pierce the top by 30).
constexpr std::int32_t kEck45Innen = 74 + 22;
// The accessory stage. The right leg (along z, between the inner board and its back panel) is the hanging
// leg: the rotating fitting or the half division stand in it from P up to this height (and the top shelves
// never sink below it, for the fitting as for the division), the holders hang at its far end. The left leg
// (between the left side and the inner board) takes the list's shelves.
constexpr std::int32_t kEck45Drehkorb = 1482;
constexpr std::int32_t kEck45DrehkorbX = 492;  // the rotating fitting's pole
constexpr std::int32_t kEck45DrehkorbZ = 476;
constexpr std::int32_t kEck45Abstand = 30;  // margin of an accessory to the piece above or below
// The half division stands turned into the right leg, its back at the leg's back panel, from the left
// leg's back panel to the second side; its middle side reaches this far beyond its boards, so the boards
// are never deeper than the leg's clear depth in front of the inner board less this.
constexpr std::int32_t kEck45HalbVor = 20;
// The first three plain (9) or corner (98) shelves of the list: boards over the left leg, parallel to the
// top shelves' slanted edge and set back from it like every shelf (D(30) in place of D(27)), this far
// apart down from the lower top shelf.
constexpr std::int32_t kEck45Fachboden = 600;
constexpr int kEck45Fachboeden = 3;
constexpr std::uint8_t kEck45EckbodenTeil = 98;
// A corner shelf also carries a 200-wide board of the shelf depth at x 232 against the back, midway
// between its shelf and the one above; where the left leg is shorter it moves left to end at the inner
// board.
constexpr std::int32_t kEck45Eckboden = 200;
constexpr std::int32_t kEck45EckbodenX = 232;
constexpr std::int32_t kEck45EckbodenHoeher = kEck45Fachboden / 2;
// The holders hang from the rail down (from the lower top shelf without one), each its drop below the one
// before: the first turned into the right leg at the second side (x this far in front of the leg's back
// face r - wc, z 2 in front of the side's inner face), a second one on the left side as in a wardrobe.
// Their pictures reach at most 100 below their place; that band must stay clear of what fills the bottom,
// and the left leg's shelves stay below the lowest band of the left side.
constexpr std::int32_t kEck45HalterX = 50;
constexpr std::int32_t kEck45HalterZ = kEck45Seite + 2;
constexpr std::int32_t kEck45HalterUnten = 100;
constexpr std::int32_t kEck45Hosenhalter = 180;
constexpr std::int32_t kEck45Krawattenhalter = 250;
constexpr std::int32_t kEck45Hakenleiste = 150;
constexpr std::int32_t kEck45Utensilienkorb = 200;
// The small garment holder at the corner hangs outside the second side, turned toward it, over the right
// leg's middle as the wardrobe's hangs over its side's (half the depth less 16 from the back).
constexpr std::int32_t kEck45GarderobeMitte = 16;

// The measures the accessory stage reads (mm; y absolute).
struct Eck45Masse {
    std::int64_t P = 74;
    std::int64_t r = 0, s = 0, wc = 0, dc = 0;
    std::int64_t d27 = 0, d30 = 0;
    std::int64_t oben = 0;       // the top board's underside
    std::int64_t oberboden = 0;  // the lower top shelf
    std::int64_t haengen = 0;    // where the holders start: the rail, else the lower top shelf
    bool halb = false;           // a half division in the list
};

// The accessories of the list, when the fitting's height fits under the top: the rotating fitting on
// function rails, else the half division, in the right leg; the left leg's shelves; the holders; the small
// garment holders outside.
void Eck45Zubehoer(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3& zub,
                   std::int32_t heightCut, const Eck45Masse& m) {
    const std::int64_t P = m.P;
    if (P + kEck45Drehkorb >= m.oben + 22 - kEck45Abstand) return;
    ScratchMesh teil;
    // What fills each leg from the bottom: the rotating fitting reaches over both, the half division
    // stays in the right leg.
    std::int64_t links = P, rechts = P;
    if (zub.GetFunktionsStangenCount() > 0) {
        MakeTesk3Drehkorb(teil, kEck45Drehkorb, zub.GetDrehkreuzCount(), zub.GetDrehkorbCount());
        Tesk3Anhaengen(mesh, teil, kEck45DrehkorbX, Sum(P), kEck45DrehkorbZ);
        links = rechts = P + kEck45Drehkorb;
    } else if (m.halb) {
        const std::int64_t tief =
            std::min(m.d30 - m.wc - kEck45Hinten, m.d27 - m.wc - kEck45Seite - kEck45Hinten - kEck45HalbVor);
        MakeTesk3Einteilung12(teil, Sum(m.s - m.dc - kEck45Seite - kEck45Hinten), Sum(tief), kEck45Drehkorb,
                              Tesk3Farbcode(row, 9));
        MeshTransform(teil, Sum(m.r - m.wc - kEck45Hinten), Sum(P), kEck45Hinten, -90.0f, 0.0f, 0.0f);
        MeshAppend(mesh, teil);
        rechts = P + kEck45Drehkorb;
    }

    // Holders stacked down from the rail.
    std::int64_t L = m.haengen;
    std::int64_t linksOben = m.oberboden;  // the left leg's shelves stay below this
    const std::int32_t eckeX = Sum(m.r - m.wc - kEck45HalterX), eckeZ = Sum(m.s - m.dc - kEck45HalterZ);
    const auto halter = [&](std::int32_t n, std::int32_t tiefer, const auto& bauen, const auto& zweiter) {
        if (n <= 0 || L - tiefer - kEck45HalterUnten <= rechts + kEck45Abstand) return;
        L -= tiefer;
        bauen(false);
        PlaceAndAppend(mesh, teil, Place(eckeX, Sum(L), eckeZ, -90.0f));
        if (n < 2 || L - kEck45HalterUnten <= links + kEck45Abstand) return;
        bauen(true);
        PlaceAndAppend(mesh, teil, zweiter(Sum(L)));
        linksOben = std::min(linksOben, L - kEck45HalterUnten);
    };
    halter(
        zub.GetHosenhalterCount(), kEck45Hosenhalter, [&](bool) { MakeTesk3Hosenhalter(teil); },
        [](std::int32_t y) { return Place(18, y, 50, 0.0f, 0.0f, 180.0f); });
    halter(
        zub.GetKrawattenGuertelHalterCount(), kEck45Krawattenhalter,
        [&](bool zweiter) { MakeTesk3KrawattenGuertelHalter(teil, zweiter ? 4 : 5); },
        [](std::int32_t y) { return Place(18, y, 50); });
    halter(
        zub.GetHakenleistenCount(), kEck45Hakenleiste, [&](bool) { MakeTesk3Hakenleiste(teil); },
        [](std::int32_t y) { return Place(18, y, 50); });
    halter(
        zub.GetUtensilienKorbCount(), kEck45Utensilienkorb, [&](bool) { MakeTesk3Utensilienkorb(teil); },
        [](std::int32_t y) { return Place(18, y, 400, 180.0f); });

    // The left leg's shelves: a board over the leg from the left side to the inner board, and a corner
    // board above each corner shelf.
    const std::int64_t breite = m.r - m.d27 - kEck45Seite;
    const std::int64_t tiefe = m.d30 - m.dc - kEck45Hinten;
    const auto passt = [&](std::int64_t y) {
        return links + kEck45Abstand < y && y < linksOben - kEck45Abstand;
    };
    Tesk3JederBoden(&zub, CodeSet{kTesk3FachbodenTeil, kEck45EckbodenTeil}, kEck45Fachboeden,
                    [&](const TTesk3Zubehoer& z, int i) {
                        const std::int64_t y = m.oberboden - std::int64_t{kEck45Fachboden} * i;
                        const TextureId tex = Tesk3BodenTextur(row, z);
                        if (breite > 0 && passt(y)) {
                            MeshMakeTrapezoidBox(teil, Sum(tiefe), Sum(tiefe + m.s - m.d27), Sum(breite),
                                                 Tesk3Staerke(z), tex);
                            Tesk3Anhaengen(mesh, teil, kEck45Seite, Sum(y), kEck45Hinten);
                        }
                        const std::int64_t x =
                            std::min<std::int64_t>(kEck45EckbodenX, m.r - m.d27 - kEck45Eckboden);
                        const std::int64_t yEck = y + kEck45EckbodenHoeher;
                        if (z.Zubehoername() != kEck45EckbodenTeil || x < kEck45Seite || !passt(yEck)) return;
                        MeshMakeBox(teil, kEck45Eckboden, Sum(tiefe), Tesk3Staerke(z), tex);
                        Tesk3Anhaengen(mesh, teil, Sum(x), Sum(yEck), kEck45Hinten);
                    });

    // Small garment holders outside the left side and the second side.
    const std::int32_t klein = zub.GetGardrobenKleinCount();
    if (Tesk3KleinerHalterLinks(row, klein))
        Tesk3KleinerGarderobenhalter(mesh, row, heightCut, 0, Sum((m.d27 - m.dc) / 2 - kEck45GarderobeMitte),
                                     0.0f);
    if (Tesk3KleinerHalterRechts(row, klein))
        Tesk3KleinerGarderobenhalter(mesh, row, heightCut,
                                     Sum(m.r - m.wc - (m.d27 - m.wc) / 2 + kEck45GarderobeMitte),
                                     Sum(m.s - m.dc), 90.0f);
}

// The 45-degree corner's body: its heights, its depth, the legs s (along z) and r (along x) and what the
// cuts leave of them, and the top board's underside.
struct Eck45Koerper {
    static constexpr std::int32_t P = 74;
    std::int64_t dc = 0, wc = 0;
    std::int32_t H0 = 0, h0 = 0, dh = 0;
    std::int32_t d27 = 0;
    std::int32_t s = 0, r = 0;
    std::int64_t beinX = 0, beinZ = 0;
    std::int32_t oben = 0;
};

// An L-shaped board: the leg along x, the leg along z with its end, and its depth at the start.
void Eck45LBrett(TMeshData2& teil, std::int64_t laenge, std::int64_t ende, std::int64_t endLaenge,
                 std::int64_t start, TextureId tex) {
    MeshMakeTrapezoidBoardWithEnd(teil, Sum(laenge), Sum(ende), Sum(endLaenge), Sum(start), 22, tex);
}

// Back panels of both legs, the left and the second side, the L-shaped top and bottom boards, the plinth
// boards, the inner side and the cornice of +129.
void Eck45Korpus(TMeshData2& mesh, const TTesk3DataEntry& row, const Eck45Koerper& k) {
    constexpr std::int32_t P = Eck45Koerper::P;
    const std::int64_t dc = k.dc, wc = k.wc;
    const std::int32_t h0 = k.h0, d27 = k.d27, r = k.r, s = k.s, oben = k.oben;
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, Sum(k.beinX), oben, 0, Tesk3Farbcode(row, 0));
    Tesk3Anhaengen(mesh, teil, kEck45Seite, 0, 0);
    MakeTesk3Rueckwand(teil, Sum(k.beinZ - kEck45Hinten), oben, 0, Tesk3Farbcode(row, 0));
    MeshTransform(teil, Sum(std::int64_t{r} - wc), 0, kEck45Hinten, -90.0f, 0.0f, 0.0f);
    MeshAppend(mesh, teil);

    MeshMakeBoxUpright(teil, h0, Sum(d27 - dc - kEck45Seite), kEck45Seite, Tesk3Farbe(row, 1));
    MeshSetGroupTextureId(teil, row.Ausfuehrung() == 1 ? 3 : 2, Tesk3Farbe(row, 2));
    MeshAppend(mesh, teil);
    MeshMakeBoxUpright(teil, h0, Sum(std::int64_t{d27} - kEck45Seite), kEck45Seite, Tesk3Farbe(row, 1));
    MeshSetGroupTextureId(teil, row.Ausfuehrung() == 1 ? 3 : 1, Tesk3Farbe(row, 2));
    MeshTransform(teil, Sum(std::int64_t{r} - row.Tiefe()), 0, s, 90.0f, 0.0f, 0.0f);
    MeshAppend(mesh, teil);

    Eck45LBrett(teil, k.beinX, k.beinZ, d27 - wc, d27 - dc, Tesk3Farbe(row, 3));
    MeshSetPolygonTexture(teil, 1, Tesk3Farbe(row, 4));
    MeshSetPolygonTexture(teil, 7, Tesk3Farbe(row, 4));
    Tesk3Anhaengen(mesh, teil, kEck45Seite, oben, 0);
    Eck45LBrett(teil, k.beinX, k.beinZ, d27 - wc, d27 - dc, Tesk3Farbe(row, 5));
    MeshSetPolygonTexture(teil, 2, Tesk3Farbe(row, 6));
    MeshSetPolygonTexture(teil, 8, Tesk3Farbe(row, 6));
    Tesk3Anhaengen(mesh, teil, kEck45Seite, P - 22, 0);
    MeshMakeBox(teil, Sum(std::int64_t{r} - 4), Sum(d27 - wc - 4), 22, Tesk3Farbe(row, 5));
    MeshTransform(teil, Sum(std::int64_t{r} - 16), P - 22, 4, -90.0f, 0.0f, 0.0f);
    MeshAppend(mesh, teil);

    MakeTesk3Blende52(teil, r, row.Tiefe2(), Tesk3Farbe(row, 7));
    MeshTransform(teil, -200, 0, r, 90.0f, 0.0f, 0.0f);
    MeshAppend(mesh, teil);
    MeshMakeBoxUpright(teil, Sum(std::int64_t{h0} - kEck45Innen), Sum(d27 - dc - kEck45Seite), kEck45Seite,
                       Tesk3Farbe(row, 1));
    Tesk3Anhaengen(mesh, teil, Sum(std::int64_t{r} - d27), P, 4);
    const std::uint8_t kranz = row.Hoehenstufe();
    if (kranz == 1 || kranz == 4) {
        MakeTesk3KranzBlendeEck(teil, Sum(d27 - dc), Sum(k.beinZ), Sum(std::int64_t{r} - d27 - kEck45Seite),
                                row.HoeheN(), h0, Tesk3Farbe(row, 8));
        MeshAppend(mesh, teil);
        MakeTesk3KranzSeite(teil, Sum(d27 - dc), row.HoeheN(), h0, Tesk3Farbe(row, 8),
                            row.Ausfuehrung() == 2 && kranz == 1);
        MeshAppend(mesh, teil);
    }
}

// Top shelves over both legs, a second one on a tall body (over a half division or the rotating fitting
// neither lower than their top), the clothes rail along the right leg unless a half division stands; the
// measures the accessory stage reads.
Eck45Masse Eck45Oberboeden(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                           const Eck45Koerper& k) {
    constexpr std::int32_t P = Eck45Koerper::P;
    const std::int64_t dc = k.dc, wc = k.wc;
    const std::int32_t h0 = k.h0, d27 = k.d27, r = k.r;
    Eck45Masse m{.r = r,
                 .s = k.s,
                 .wc = wc,
                 .dc = dc,
                 .d27 = d27,
                 .d30 = GetDepthDimension(row.TiefeN(), 30),
                 .oben = k.oben};
    // The rotating fitting and (without function rails) the half division stand only where their height
    // fits under the top.
    const std::int64_t halbOben = P + kEck45Drehkorb;
    const bool passt = a.zub && halbOben < std::int64_t{h0} - kEck45Abstand;
    const bool drehkorb = passt && a.zub->GetFunktionsStangenCount() > 0;
    m.halb = passt && !drehkorb && a.zub->Get12EinteilungCount() > 0;
    ScratchMesh teil;
    const auto oberboden = [&](std::int64_t yb) {
        Eck45LBrett(teil, std::int64_t{r} - wc - kEck45Boden, k.beinZ - kEck45Hinten, d27 - wc - kEck45Hinten,
                    d27 - dc - kEck45Hinten, Tesk3Farbe(row, 9));
        Tesk3Anhaengen(mesh, teil, kEck45Seite, Sum(yb), kEck45Hinten);
    };
    const bool hochUnten = m.halb || drehkorb;
    std::int64_t y = std::int64_t{k.H0} - GetHeightDimension(row.HoeheN(), 11) - 44;
    if (hochUnten) y = std::max(y, halbOben);
    if (y < std::int64_t{h0} - 30) oberboden(y);
    if (row.HoeheN() > 202) {
        std::int64_t y2 = y - GetHeightDimension(row.HoeheN(), 10) - 22;
        if (hochUnten) y2 = std::max(y2, halbOben);
        if (y2 < y && y2 < std::int64_t{h0} - 30) {
            y = y2;
            oberboden(y);
        }
    }
    m.oberboden = m.haengen = std::min<std::int64_t>(y, k.oben);
    const bool ohneStange = (row.Modellreihe() == 17 || row.Modellreihe() == 58) && row.Artikelname() == 40;
    if (!m.halb && !ohneStange && y - kEck45Stange > P) {
        m.haengen = y - kEck45Stange;
        MakeTesk3Kleiderstange(teil, Sum(k.beinZ - kEck45Hinten));
        MeshTransform(teil, Sum(std::int64_t{r} - wc - d27 / 2), Sum(m.haengen), kEck45Hinten, -90.0f, 0.0f,
                      0.0f);
        MeshAppend(mesh, teil);
    }
    return m;
}

// The leaf of +114 (2 left, 3 right) stands in the 45-degree front and opens at most to 45 degrees.
void Eck45Tuer(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a, const Eck45Koerper& k) {
    constexpr std::int32_t P = Eck45Koerper::P;
    const std::int32_t s = k.s, d27 = k.d27;
    const float offen = std::min(CurrentBuild().doorOpening, 45.0f);
    const auto f = static_cast<std::int32_t>(std::nearbyint((std::int64_t{s} - d27) * 1.4));
    const std::int32_t d21 = GetDepthDimension(row.TiefeN(), 21);
    if (!CurrentBuild().doorsShown || (row.TuerenAnzahl() != 2 && row.TuerenAnzahl() != 3)) return;
    const bool rechts = row.TuerenAnzahl() == 3;
    ScratchMesh leaf;
    if (!Fluegel(leaf, row, rechts, k.dh, Sum(std::int64_t{f} + (rechts ? 30 : 28)), P, offen, false, 0, true,
                 a.zub))
        return;
    if (rechts)
        MeshTransform(leaf, Sum(std::int64_t{s} - d27 + 26), P, Sum(std::int64_t{s} - 2), -45.0f, 0.0f, 0.0f);
    else
        MeshTransform(leaf, 18, P, Sum(std::int64_t{d21} - 24), -45.0f, 0.0f, 0.0f);
    MeshAppend(mesh, leaf);
}

// The 45-degree corner's lamps in its front; only with closed leaves.
void Eck45Beleuchtung(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                      const Eck45Koerper& k) {
    if (CurrentBuild().doorOpening != 0.0f) return;
    const std::int32_t lx = Sum((std::int64_t{GetWidthDimension(row.BreiteN(), 14)} - k.wc) / 2 - 50);
    if (a.zub && a.zub->HasBeleuchtung()) {
        ScratchMesh lampe;
        if (MakeTesk3Beleuchtung(lampe, *a.zub, 700, Sum(std::int64_t{k.dh} + 16)) == 1) {
            MeshTransform(lampe, lx, k.h0, Sum(k.d27 - k.dc + 2), -45.0f, 0.0f, 0.0f);
            MeshTranslate(lampe, -250, -50, 250);
            MeshAppend(mesh, lampe);
        }
    }
    if (a.lamps.Anzahl > 0) {
        ScratchMesh teil;
        MakeTesk3Lichtkegel(teil, 700, Sum(std::int64_t{k.dh} + 16));
        MeshTransform(teil, lx, k.h0, Sum(k.d27 - k.dc + 200), -45.0f, 0.0f, 0.0f);
        MeshAppend(mesh, teil);
    }
}

}  // namespace

void BuildTesk3Eckschrank45(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                            TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    Eck45Koerper k;
    k.dc = a.depthCut;
    k.wc = a.widthCut;
    k.H0 = GetHeightDimension(row.HoeheN(), 0);
    k.h0 = Sum(std::int64_t{k.H0} - a.heightCut);
    k.dh = Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 7)} - a.heightCut);
    k.d27 = GetDepthDimension(row.TiefeN(), 27);
    const std::int32_t d22 = GetDepthDimension(row.TiefeN(), 22);
    // The legs in mm; a row without them (0) takes its nominal width for both, as +121 does.
    const std::int32_t bein1 = row.Breite() != 0 ? row.Breite() : Sum(std::int64_t{row.BreiteN()} * 10);
    k.s = Sum(std::int64_t{bein1} - 16);               // the leg along z
    k.r = row.Breite2() != 0 ? row.Breite2() : bein1;  // the leg along x
    // The outline's two further corners, for the floor plan.
    const auto h1 = static_cast<float>(GetHeightDimension(row.HoeheN(), 1));
    bbox.extraCount = 2;
    bbox.extraPoints[1] = TVector{0.0f, h1, static_cast<float>(d22)};
    bbox.extraPoints[2] = TVector{static_cast<float>(std::int64_t{k.r} - d22), h1, static_cast<float>(k.s)};
    // Legs or cuts that leave no body build nothing; an L-leg shorter than the body depth has no board.
    k.beinX = std::int64_t{k.r} - k.wc - kEck45Seite;
    k.beinZ = std::int64_t{k.s} - k.dc;
    if (k.h0 <= Eck45Koerper::P + 22 || k.beinX <= 0 || k.beinZ < k.d27 - k.wc ||
        k.d27 - k.dc <= kEck45Seite || k.d27 - k.wc <= 0)
        return;
    k.oben = Sum(std::int64_t{k.h0} - 22);

    Eck45Korpus(mesh, row, k);
    const Eck45Masse m = Eck45Oberboeden(mesh, row, a, k);
    MeshGetBoundingbox(bbox, mesh);
    if (a.zub) Eck45Zubehoer(mesh, row, *a.zub, a.heightCut, m);
    if (k.dc > 0) MeshTranslateWithBox(mesh, 0, 0, a.depthCut, bbox);
    Eck45Tuer(mesh, row, a, k);
    Eck45Beleuchtung(mesh, row, a, k);
}

namespace {

// The fitted pieces of the L-shaped corner unit (type 5). Leg 1 runs along x over D(35) at the body's depth
// D(27) and closes with the left side; leg 2 runs along z up to D(36) against the right back panel (at x =
// D(35)), its boards D(27) - 16 wide from x = D(35) - D(27) + 16, which is its front plane.
constexpr std::int32_t kEckSeite = 16;        // the left side's and the plinth boards' thickness
constexpr std::int32_t kEckHinten = 4;        // the back panels' thickness: interior pieces stand in front
constexpr std::int32_t kEckBoden = 20;        // a fixed shelf is its leg less the side and the back panel
constexpr std::int32_t kEckStange = 1000;     // the clothes rails' length
constexpr std::int32_t kEckStangeTief = 122;  // a rail hangs this far below the lower shelf
constexpr std::int32_t kEckEcke = 1032;       // x of the corner shelves and of leg 2's rail (less D(27) / 2)
constexpr std::int32_t kEckLeg2Z = 583;       // z where leg 2's rail and drawers start
constexpr std::int32_t kEckKranzVor = 55;     // a cornice board reaches this far in front of its body
constexpr std::int32_t kEckKranzTief = 75;    // and is this deep: leg 1's board runs to leg 2's back edge
constexpr std::int32_t kEckFluegel = 8;       // the leaf is leg 1's front (0 to leg 2's plane) less this
constexpr std::int32_t kEckAbstand = 30;      // margin of accessories to the piece above or below
constexpr std::uint8_t kEckfachbodenTeil = 44;
constexpr std::int16_t kEckfachbodenBreite = 56;   // cm
constexpr std::int16_t kLegFachbodenBreite = 100;  // cm
constexpr int kEckZubehoerMax = 10;                // accessory shelves per leg

// The L-shaped corner unit's sizes: the raster heights, the depths D(27) and D(30), the legs' lengths D(35)
// and D(36), leg 2's front plane and depth, the top board's underside and the shelves' depth.
struct EckKoerper {
    static constexpr std::int32_t P = 74;
    std::int32_t H = 0, h10 = 0, h11 = 0;
    std::int64_t d27 = 0, d30 = 0, d35 = 0, d36 = 0;
    std::int64_t x2 = 0, tief2 = 0;
    std::int32_t oben = 0;
    std::int64_t tiefe = 0;
};

// Back panels, left side, the boards of both legs, plinth and cornice boards; a piece a short leg leaves no
// room for is left out.
void EckKorpus(TMeshData2& mesh, const TTesk3DataEntry& row, const EckKoerper& k) {
    constexpr std::int32_t P = EckKoerper::P;
    const std::int32_t H = k.H, oben = k.oben;
    const std::int64_t d27 = k.d27, d35 = k.d35, d36 = k.d36, x2 = k.x2, tief2 = k.tief2;
    ScratchMesh teil;
    const auto rueckwand = [&](std::int64_t breite) {
        if (breite <= 0) return false;
        MakeTesk3Rueckwand(teil, Sum(breite), oben, P, Tesk3Farbcode(row, 0));
        return true;
    };
    if (rueckwand(d35 - kEckSeite)) Tesk3Anhaengen(mesh, teil, kEckSeite, 0, 0);
    if (rueckwand(d36 - kEckHinten)) {
        MeshTransform(teil, Sum(d35), 0, kEckHinten, -90.0f, 0.0f, 0.0f);
        MeshAppend(mesh, teil);
    }
    AppendUpright(mesh, H, Sum(d27 - kEckSeite), kEckSeite, Tesk3Farbe(row, 1), {},
                  {{row.Ausfuehrung() == 1 ? 3 : 5, Tesk3Farbe(row, 2)}});
    for (const std::int32_t y : {oben, P - 22}) {
        const bool deckel = y == oben;
        const auto brett = [&](std::int64_t b, std::int64_t t, std::int64_t x, std::int64_t z) {
            if (b <= 0 || t <= 0) return;
            MeshMakeBox(teil, Sum(b), Sum(t), 22, Tesk3Farbe(row, deckel ? 3 : 5));
            MeshSetPolygonTexture(teil, deckel ? 1 : 2, Tesk3Farbe(row, deckel ? 4 : 6));
            Tesk3Anhaengen(mesh, teil, Sum(x), y, Sum(z));
        };
        brett(d35 - kEckSeite, d27, kEckSeite, 0);
        brett(tief2, d36 - d27, x2, d27);
    }
    if (x2 > 0) {
        MakeTesk3Blende52(teil, Sum(x2 + kEckSeite), Sum(d27), Tesk3Farbe(row, 7));
        MeshAppend(mesh, teil);
    }
    if (d36 > d27) {
        MakeTesk3Blende52(teil, Sum(d36 - d27), Sum(tief2), Tesk3Farbe(row, 7));
        MeshTransform(teil, Sum(d35), 0, Sum(d27), -90.0f, 0.0f, 0.0f);
        MeshAppend(mesh, teil);
    }
    const std::uint8_t kranz = row.Hoehenstufe();
    if (kranz == 1 || kranz == 4) {
        const std::int64_t breite1 = x2 + kEckKranzTief - kEckKranzVor - kEckSeite;
        if (breite1 > 0) {
            MakeTesk3KranzBlende(teil, Sum(breite1), Sum(d27), row.HoeheN(), H, Tesk3Farbe(row, 8));
            MeshAppend(mesh, teil);
        }
        const std::int64_t breite2 = d36 - d27 - kEckKranzVor;
        if (breite2 > 0) {
            MakeTesk3KranzBlende(teil, Sum(breite2), Sum(tief2), row.HoeheN(), H, Tesk3Farbe(row, 8));
            MeshTransform(teil, Sum(d35), 0, Sum(d27 + kEckKranzVor - kEckSeite), -90.0f, 0.0f, 0.0f);
            MeshAppend(mesh, teil);
        }
        MakeTesk3KranzSeite(teil, Sum(d27), row.HoeheN(), H, Tesk3Farbe(row, 8),
                            row.Ausfuehrung() == 2 && kranz == 1);
        MeshAppend(mesh, teil);
    }
}

// Fixed shelves over both legs (leg 1's reaches the right back panel, leg 2's joins it at its front), with
// a hanger holder under each, and a clothes rail in each leg below the lower one; gives the rails' height.
std::int64_t EckOberboeden(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                           const EckKoerper& k) {
    constexpr std::int32_t P = EckKoerper::P;
    const std::int64_t d27 = k.d27, d30 = k.d30, d35 = k.d35, d36 = k.d36, tiefe = k.tiefe;
    ScratchMesh teil;
    const bool halter = a.zub && a.zub->GetKleiderbuegelhalterCount() > 0;
    std::int64_t y = std::int64_t{k.H} - k.h11 - 44;
    const int boeden = row.HoeheN() > 202 ? 2 : 1;
    for (int i = 0; i < boeden; ++i) {
        if (i > 0) y -= std::int64_t{k.h10} + 22;
        if (y >= std::int64_t{k.H} - kEckAbstand) continue;
        AppendBox(mesh, Sum(d35 - kEckBoden), Sum(tiefe), 22, Tesk3Farbe(row, 9),
                  Place(kEckSeite, Sum(y), kEckHinten));
        AppendBox(mesh, Sum(tiefe), Sum(d36 - d30), 22, Tesk3Farbe(row, 9),
                  Place(Sum(d35 - d30), Sum(y), Sum(d30)));
        if (!halter) continue;
        MeshClear(teil);
        PlaceTesk3Kleiderbuegelhalter(teil, 1, Sum(d35 - kEckBoden), Sum(tiefe));
        Tesk3Anhaengen(mesh, teil, kEckSeite, Sum(y), kEckHinten);
        MeshClear(teil);
        PlaceTesk3Kleiderbuegelhalter(teil, 1, Sum(d36 - d30), Sum(tiefe));
        MeshTransform(teil, Sum(d35 - kEckHinten), Sum(y), Sum(d30), -90.0f, 0.0f, 0.0f);
        MeshAppend(mesh, teil);
    }
    const std::int64_t stangeY = y - kEckStangeTief;
    if (stangeY > P + kEckAbstand) {
        if (k.x2 >= kEckSeite + kEckStange)
            AppendRail(mesh, kEckStange, Place(kEckSeite, Sum(stangeY), Sum(d27 / 2)));
        if (d36 >= kEckLeg2Z + kEckStange)
            AppendRail(mesh, kEckStange, Place(Sum(d27 / 2 + kEckEcke), Sum(stangeY), kEckLeg2Z, -90.0f));
    }
    return stangeY;
}

// The list's accessories: drawers stacked along leg 2, shelves of 100 cm in each leg (in turn) down the
// raster below the rails, square corner shelves in the corner.
void EckZubehoer(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3& zub, const EckKoerper& k,
                 std::int64_t stangeY) {
    constexpr std::int32_t P = EckKoerper::P;
    const std::int64_t d27 = k.d27, d30 = k.d30, d35 = k.d35, d36 = k.d36, tiefe = k.tiefe;
    ScratchMesh teil;
    std::int64_t p2 = P;
    for (std::int32_t n = 1; n <= zub.GetSchubkaestenCount(); ++n) {
        const TTesk3Zubehoer& z = Tesk3ZubehoerArray[zub.GetSchubkaesten(n)];
        const std::int64_t h = std::int64_t{z.HoeheN()} * 10;
        if (h <= 32 || p2 + h > stangeY - kEckAbstand) break;
        MakeTesk3Schubkasten(
            teil, kEckStange, Sum(tiefe), Sum(h), Tesk3Farbcode(row, 10),
            Tesk3SchubkastenFrontTextur(z.Farbe(), z.Farbe2(), z.Beschreibung(), z.BreiteN()));
        MeshTransform(teil, Sum(d35 - kEckHinten), Sum(p2), kEckLeg2Z, -90.0f, 0.0f, 0.0f);
        MeshAppend(mesh, teil);
        p2 += h;
    }
    const auto rasterY = [&](int n) { return stangeY - (std::int64_t{k.h10} + 22) * n + kEckStangeTief; };
    int k1 = 0, k2 = 0, leg = 0;
    Tesk3JederFachboden(&zub, 2 * kEckZubehoerMax, [&](const TTesk3Zubehoer& z, int) {
        if (z.BreiteN() != kLegFachbodenBreite) return;
        const bool zwei = leg++ % 2 == 1;
        const std::int64_t yb = rasterY(zwei ? ++k2 : ++k1);
        if (yb <= (zwei ? p2 : P) + kEckAbstand) return;
        const TextureId tex = Tesk3BodenTextur(row, z);
        if (zwei)
            AppendBox(mesh, Sum(tiefe), Sum(d36 - d27), Tesk3Staerke(z), tex,
                      Place(Sum(d35 - d30), Sum(yb), Sum(d27)));
        else
            AppendBox(mesh, Sum(k.x2 - kEckSeite), Sum(tiefe), Tesk3Staerke(z), tex,
                      Place(kEckSeite, Sum(yb), kEckHinten));
    });
    int kEcke = 0;
    for (std::int32_t n = 1; n <= zub.GetEckfachboedenCount() && kEcke < kEckZubehoerMax; ++n) {
        const TTesk3Zubehoer& z = Tesk3ZubehoerArray[zub.GetEckBoden(n)];
        if (z.Zubehoername() != kEckfachbodenTeil || z.BreiteN() != kEckfachbodenBreite) continue;
        const std::int64_t yb = rasterY(++kEcke);
        if (yb <= P + kEckAbstand) break;
        const std::int32_t seite = Sum(std::int64_t{z.BreiteN()} * 10);
        MakeTesk3Fachboden(teil, seite, seite, 22, 4, Tesk3BodenTextur(row, z));
        Tesk3Anhaengen(mesh, teil, kEckEcke, Sum(yb), kEckHinten);
    }
}

// One leaf without hinge fittings in leg 1's front: hinged left for layout 2, right for 3.
void EckTuer(TMeshData2& mesh, const TTesk3DataEntry& row, const EckKoerper& k) {
    constexpr std::int32_t P = EckKoerper::P;
    if (!CurrentBuild().doorsShown || (row.TuerenAnzahl() != 2 && row.TuerenAnzahl() != 3)) return;
    const bool rechts = row.TuerenAnzahl() == 3;
    ScratchMesh leaf;
    Tesk3TuerParams tp =
        Tesk3Faltfluegel(row, GetHeightDimension(row.HoeheN(), 7), Sum(k.x2 - kEckFluegel), 789 - P);
    tp.P = static_cast<std::uint8_t>(row.Spiegel() == 2 ? 1 : 0);
    if (rechts)
        MakeTesk3TuerRechts(leaf, tp);
    else
        MakeTesk3TuerLinks(leaf, tp);
    Tesk3Anhaengen(mesh, leaf, rechts ? Sum(k.x2 - 3) : 19, P,
                   Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 24));
}

}  // namespace

void BuildTesk3Eckschrank(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                          TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    EckKoerper k;
    k.H = GetHeightDimension(row.HoeheN(), 0);
    k.h10 = GetHeightDimension(row.HoeheN(), 10);
    k.h11 = GetHeightDimension(row.HoeheN(), 11);
    k.d27 = GetDepthDimension(row.TiefeN(), 27);
    k.d30 = GetDepthDimension(row.TiefeN(), 30);
    k.d35 = GetDepthDimension(row.TiefeN(), 35);
    k.d36 = GetDepthDimension(row.TiefeN(), 36);
    if (k.H <= EckKoerper::P + 22 || k.d27 <= kEckSeite) return;
    k.x2 = k.d35 - k.d27 + kEckSeite;  // leg 2's front plane
    k.tief2 = k.d27 - kEckSeite;       // leg 2's depth
    k.oben = k.H - 22;
    k.tiefe = k.d30 - kEckHinten;

    EckKorpus(mesh, row, k);
    const std::int64_t stangeY = EckOberboeden(mesh, row, a, k);
    if (a.zub) EckZubehoer(mesh, row, *a.zub, k, stangeY);
    MeshGetBoundingbox(bbox, mesh);
    EckTuer(mesh, row, k);
    Tesk3Lampen(mesh, a.zub, Sum(k.x2), Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 7)} + 16), k.H,
                Sum(k.d27));
}

}  // namespace kv
