// The Tesk3 shelf and function units: boards of the nominal or fixed measures, drawer blocks, fixed and
// accessory shelves, glass leaves, and the cornice boxes on posts of the glass cabinet and function shelf.
#include "seriesmesh/tesk3/tesk3_regale.h"

#include <algorithm>
#include <utility>

#include "base/code_set.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"
#include "seriesmesh/tesk3/interior/tesk3_beleuchtung.h"
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"
#include "seriesmesh/tesk3/interior/tesk3_schubkaesten.h"
#include "seriesmesh/tesk3/tesk3_teile.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"

namespace kv {

namespace {

std::int32_t Sum(std::int64_t v) {
    return Tesk3Sum(v);
}

constexpr std::int32_t kP = 74;               // top of the bottom board
constexpr std::int32_t kBlockHoehe = 570;     // a drawer block
constexpr std::uint8_t kDrahtbodenTeil = 16;  // the name code of a wire shelf
constexpr int kZubehoerMax = 40;              // entries of an accessory list

// The series whose shelf unit carries its cornice front only with cornice code 1.
constexpr CodeSet kKranzNurMitCode{{13, 15}, 59};

// A drawer block of `zahl` drawers at (0, y, 4): the pictures of part 1, the carcass of part 10 (part 2 for
// drawer code 2), the fronts of part 11.
void Schubkaesten(TMeshData2& mesh, const TTesk3DataEntry& row, std::int32_t breite, std::int32_t tiefe,
                  std::int32_t zahl, TextureId oben, std::int32_t y) {
    const std::uint8_t code = row.Schubkasten();
    ScratchMesh block;
    MakeTesk3Schubkaesten(block, {.series = row.Modellreihe(),
                                  .width = breite,
                                  .depth = tiefe,
                                  .pictureColour = Tesk3Farbcode(row, 1),
                                  .carcassColour = Tesk3Farbcode(row, code == 2 ? 2 : 10),
                                  .frontColour = Tesk3Farbcode(row, 11),
                                  .topTexture = oben,
                                  .handleCode = row.Griff(),
                                  .frontCode = row.Front(),
                                  .count = zahl,
                                  .part = code});
    Tesk3Anhaengen(mesh, block, 0, y, 4);
}

// A hinged leaf pair's leaf in the colours 13 (inside) and 12 (front), with the meeting strip.
Tesk3DrehtuerParams PaarFluegel(const TTesk3DataEntry& row, std::int32_t hoehe, std::int32_t breite,
                                std::int32_t ref) {
    Tesk3DrehtuerParams p = Tesk3Drehfluegel(row, hoehe, breite, ref);
    std::swap(p.innerColour, p.frontColour);
    p.stripLeaf = true;
    return p;
}

// Both leaves of a pair, the left hinged at xLinks, the right at xRechts.
void Fluegelpaar(TMeshData2& mesh, const Tesk3DrehtuerParams& p, std::int32_t xLinks, std::int32_t xRechts,
                 std::int32_t y, std::int32_t z) {
    ScratchMesh leaf;
    MakeTesk3TuerfrontLinks(leaf, p);
    Tesk3Anhaengen(mesh, leaf, xLinks, y, z);
    MakeTesk3TuerfrontRechts(leaf, p);
    Tesk3Anhaengen(mesh, leaf, xRechts, y, z);
}

// A piece appended and taken into the box.
void MitBox(TMeshData2& mesh, TMeshData2& teil, TBoundingbox& bbox) {
    MeshAppend(mesh, teil);
    BoundingboxUnionMesh(bbox, teil);
}

// The cornice box (breite wide, tiefe deep, as high as the cornice of the height code) at (0, H(0), z) and
// two posts H(0) x 70 x 50 at x 0 and xPfosten, z - 2; both join the box.
void KranzAufPfosten(TMeshData2& mesh, const TTesk3DataEntry& row, std::int32_t breite, std::int32_t tiefe,
                     std::int32_t xPfosten, std::int32_t z, TBoundingbox& bbox) {
    const std::int32_t h0 = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t kranz = Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 1)} - h0);
    ScratchMesh teil;
    if (AppendBox(teil, breite, tiefe, kranz, Tesk3Farbe(row, 8), Place(0, h0, z))) MitBox(mesh, teil, bbox);
    for (const std::int32_t x : {0, xPfosten}) {
        MeshClear(teil);
        if (AppendUpright(teil, h0, 70, 50, Tesk3Farbe(row, 1), Place(x, 0, Sum(std::int64_t{z} - 2))))
            MitBox(mesh, teil, bbox);
    }
}

}  // namespace

void BuildTesk3Regalteil(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                         TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::uint8_t typ = row.Artikelname();
    const bool vitrine = typ == 9;
    const std::int64_t dc = a.depthCut;
    const std::int32_t W = Sum(std::int64_t{row.BreiteN()} * 10 - a.widthCut);
    const std::int32_t H = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t h10 = GetHeightDimension(row.HoeheN(), 10);
    const std::int32_t h11 = GetHeightDimension(row.HoeheN(), 11);
    const std::int32_t h0 = Sum(std::int64_t{H} - a.heightCut);
    const std::int32_t d27 = Sum(GetDepthDimension(row.TiefeN(), 27) - dc);
    const std::int32_t innen = Sum(std::int64_t{W} - 32);
    // Cuts that leave no carcass build nothing.
    if (innen <= 0 || h0 <= kP + 22 || d27 <= 16) return;

    ScratchMesh teil;
    const std::int32_t oben = Sum(std::int64_t{h0} - 22);
    MakeTesk3Rueckwand(teil, innen, oben, kP, Tesk3Farbcode(row, 0));
    if (vitrine) MeshSetTextureByCode(teil, 4, SpiegelTexture);
    Tesk3Anhaengen(mesh, teil, 16, 0, 0);
    for (const std::int32_t x : {0, W - 16})
        AppendUpright(mesh, h0, Sum(std::int64_t{d27} - 16), 16, Tesk3Farbe(row, 1), Place(x, 0, 0));
    AppendBox(mesh, innen, d27, 22, Tesk3Farbe(row, 3), Place(16, oben, 0));
    AppendBox(mesh, innen, Sum(std::int64_t{d27} - 4), 22, Tesk3Farbe(row, 5), Place(16, 52, 4));
    const TextureId aussen = ColourTexture(row.Aussenfarbe() & 0x7F);
    MakeTesk3Blende52(teil, W, d27, aussen);
    MeshAppend(mesh, teil);
    if (!kKranzNurMitCode.Contains(row.Modellreihe()) || row.Hoehenstufe() == 1) {
        MakeTesk3KranzBlende(teil, W, d27, row.HoeheN(), h0, aussen);
        Tesk3Anhaengen(mesh, teil, -16, 0, 0);
    }
    MeshGetBoundingbox(bbox, mesh);

    // The drawer block; the accessory shelves keep clear of a raised bottom.
    std::int32_t P = kP;
    const std::uint8_t code = row.Schubkasten();
    const std::int32_t blockTiefe = Sum(std::int64_t{d27} - 4);
    if (code == 1 || code == 2) {
        Schubkaesten(mesh, row, Sum(std::int64_t{W} - 16), blockTiefe, 2, Tesk3Farbe(row, 10), P);
        P += 2 * kBlockHoehe;
    } else if (code == 3 || code == 4) {
        Schubkaesten(mesh, row, Sum(std::int64_t{W} - 16), blockTiefe, 3, Tesk3Farbe(row, 10), P);
        P += 3 * kBlockHoehe;
    }

    // Fixed shelves down the raster from the top (glass in the glass cabinet); type 62 stacks them under its
    // leaves, type 49 also puts one above the bottom.
    int zahl = typ == 49 ? 1 : code == 1 || code == 2 ? 3 : code == 3 || code == 4 || code == 8 ? 2 : 4;
    if (row.HoeheN() > 202) ++zahl;
    const std::int32_t bodenTiefe = Sum(GetDepthDimension(row.TiefeN(), 30) - dc - 4);
    const auto boden = [&](std::int64_t y) {
        MeshMakeBox(teil, innen, bodenTiefe, 22, Tesk3Farbe(row, 9));
        if (vitrine) MeshSetAllGlass(teil);
        Tesk3Anhaengen(mesh, teil, 16, Sum(y), 4);
    };
    for (int i = 1; i <= zahl; ++i) {
        if (typ == 62)
            boden(std::int64_t{h0} - 22 - kBlockHoehe);
        else
            boden(std::int64_t{H} - 22 - h11 - (std::int64_t{h10} + 22) * (i - 1));
        if (typ == 49) boden(std::int64_t{P} + 50);
    }

    if (a.zub) {
        if (a.zub->GetTVHalterungID() > 0) {
            AppendUpright(mesh, 760, 16, 150, ColourTexture(26), Place(Sum(W / 2 - 75), 850, 450));
            MakeTesk3TVHalterung(teil, Sum(std::int64_t{W} - 50));
            Tesk3Anhaengen(mesh, teil, 0, 500, 470);
        }
        Tesk3JederFachboden(a.zub, 6, [&](const TTesk3Zubehoer& z, int i) {
            const std::int64_t y = std::int64_t{H} - h11 - 22 + h10 / 2 - (std::int64_t{h10} + 22) * (i - 1);
            if (!(y < std::int64_t{oben} - 30 && P + 30 < y)) return;
            AppendBox(mesh, innen, Sum(GetDepthDimension(z.TiefeN(), 30) - dc - 4), Tesk3Staerke(z),
                      Tesk3BodenTextur(row, z), Place(16, Sum(y), 4));
        });
    }
    Tesk3Lampen(mesh, a.zub, W, Sum(std::int64_t{h0} + 16), h0, d27);

    // Type 62's leaves stand whether doors are shown or not. They are placed at the cut front, so that the
    // depth shift below brings them to the full-depth front like the body.
    if (typ == 62 && row.TuerenArt() == 1) {
        Tesk3DrehtuerParams p = PaarFluegel(
            row, kBlockHoehe, Sum((std::int64_t{GetWidthDimension(row.BreiteN(), 17)} - a.widthCut) / 2),
            Sum(789 - std::int64_t{P}));
        p.glass = code != 0;
        Fluegelpaar(mesh, p, 19, Sum(std::int64_t{row.BreiteN()} * 10),
                    Sum(std::int64_t{row.HoeheN()} * 10 - 580),
                    Sum(GetDepthDimension(row.TiefeN(), 21) - 24 - dc));
    }

    if (CurrentBuild().doorOpening == 0.0f)
        Tesk3KranzKegel(mesh, a.lamps, Sum(std::int64_t{h0} + 16), h0, d27);
    if (dc > 0) MeshTranslateWithBox(mesh, 0, 0, a.depthCut, bbox);
}

void BuildTesk3Vitrine(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3* zub,
                       TBoundingbox& bbox) {
    constexpr std::int16_t kBreiteN = 46;
    TTesk3DataEntry schmal = row;
    schmal.SetBreiteN(kBreiteN);
    BuildTesk3Regalteil(mesh, schmal, {}, bbox);
    const std::int32_t H = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t d27 = GetDepthDimension(row.TiefeN(), 27);
    ScratchMesh teil;
    if (CurrentBuild().doorsShown) {
        // The glass leaf starts at 1784 whatever the height.
        Tesk3DrehtuerParams p =
            PaarFluegel(row, Sum(std::int64_t{GetHeightDimension(row.HoeheN(), 7)} - 1710),
                        GetWidthDimension(kBreiteN, 17), -995);
        p.stripLeaf = false;
        p.glass = true;
        p.frontCode = 1;
        MakeTesk3TuerfrontRechts(teil, p);
        Tesk3Anhaengen(mesh, teil, GetWidthDimension(kBreiteN, 14) - 8, 1784,
                       Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 24));
    }
    MeshTranslateWithBox(mesh, 50, 0, 0, bbox);
    if (row.Hoehenstufe() == 1)
        KranzAufPfosten(mesh, row, 559,
                        Sum(2 * (std::int64_t{GetDepthDimension(row.TiefeN(), 22)} - d27) + 32), 509,
                        Sum(std::int64_t{d27} - 16), bbox);
    Tesk3Lampen(mesh, zub, GetWidthDimension(row.BreiteN(), 14), Sum(std::int64_t{H} - kP), H,
                Sum(std::int64_t{d27} + 75));
    MeshTranslateWithBox(mesh, 0, 0, 120, bbox);
}

namespace {

// The function shelf's fixed measures (mm): its width, the inner width and depth of its body, the height
// of its curved board, and the curved board's depth, bow and thickness. The board's bow goes to the
// front, its thickness down from 1984.
constexpr std::int32_t kFunktionsBreite = 910;
constexpr std::int32_t kFunktionsInnen = 878;
constexpr std::int32_t kFunktionsTiefe = 394;
constexpr std::int32_t kBogenHoehe = 1984;
constexpr ProfileParams kBogenbrett{.height = 390,
                                    .width = kFunktionsInnen,
                                    .topBulge = 80,
                                    .bottomBulge = 0,
                                    .segments = SegmentCount{9},
                                    .depth = 32};

}  // namespace

void BuildTesk3FunktionsRegal(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3* zub,
                              TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int32_t H = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t h10 = GetHeightDimension(row.HoeheN(), 10);
    const std::int32_t h11 = GetHeightDimension(row.HoeheN(), 11);
    if (H <= kP + 22) return;
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, kFunktionsInnen, H - 22, kP, Tesk3Farbcode(row, 0));
    MeshSetTextureByCode(teil, 4, Tesk3Farbe(row, 1));
    Tesk3Anhaengen(mesh, teil, 16, 0, 0);
    for (const std::int32_t x : {0, kFunktionsInnen + 16})
        AppendUpright(mesh, H, kFunktionsTiefe, 16, Tesk3Farbe(row, 1), Place(x, 0, 0));
    AppendBox(mesh, kFunktionsInnen, kFunktionsTiefe, 22, Tesk3Farbe(row, 3), Place(16, H - 22, 0));
    AppendBox(mesh, kFunktionsInnen, kFunktionsTiefe - 4, 22, Tesk3Farbe(row, 5), Place(16, 52, 4));
    MakeTesk3Blende52(teil, kFunktionsBreite, kFunktionsTiefe, Tesk3Farbe(row, 7));
    MeshAppend(mesh, teil);
    MeshGetBoundingbox(bbox, mesh);

    Schubkaesten(mesh, row, kFunktionsInnen + 16, 406, 3, Tesk3Farbe(row, 1), kP);

    // The shelves below the top, the curved board and type 11's mirror between the top shelf and the board.
    const std::int32_t bodenTiefe = Sum(std::int64_t{GetDepthDimension(45, 30)} - 4);
    std::int64_t y = std::int64_t{H} - h11 - 44;
    const int boeden = row.HoeheN() > 202 ? 2 : 1;
    for (int i = 0; i < boeden; ++i) {
        MeshClear(teil);
        if (i > 0) y -= std::int64_t{h10} + 22;
        if (AppendBox(teil, kFunktionsInnen, bodenTiefe, 22, Tesk3Farbe(row, 1), Place(16, Sum(y), 4)))
            MitBox(mesh, teil, bbox);
    }
    ProfileParams bogen = kBogenbrett;
    bogen.texture = Tesk3Farbe(row, 1);
    MeshExtrudeProfile(teil, bogen);
    MeshTransform(teil, 16, kBogenHoehe, 4, 0.0f, 90.0f, 0.0f);
    MitBox(mesh, teil, bbox);
    if (row.Artikelname() == 11) {
        const std::int64_t oberkante = std::int64_t{H} - h11 - 44 + 22;
        const std::int64_t von = std::min<std::int64_t>(kBogenHoehe, oberkante);
        const std::int64_t bis = std::max<std::int64_t>(kBogenHoehe, oberkante);
        MeshClear(teil);
        if (AppendUpright(teil, Sum(bis - von), kFunktionsInnen, 4, Tesk3Farbe(row, 1),
                          Place(16, Sum(von), 8, 90.0f), {{3, SpiegelTexture}}))
            MitBox(mesh, teil, bbox);
    }

    MeshTranslateWithBox(mesh, 48, 0, 0, bbox);
    const std::int32_t d27_45 = GetDepthDimension(45, 27);
    KranzAufPfosten(mesh, row, 1006,
                    Sum(2 * (std::int64_t{GetDepthDimension(64, 22)} - GetDepthDimension(64, 27)) + 48), 956,
                    Sum(std::int64_t{d27_45} - 16), bbox);
    MeshTranslateWithBox(mesh, 0, 0, 105, bbox);

    if (!Tesk3LampenAn(zub)) return;
    const std::int32_t w14 = GetWidthDimension(row.BreiteN(), 14);
    const std::int32_t drop = Sum(std::int64_t{H} - kBogenHoehe - 40);
    if (zub->GetLampeOberkranz() < 1) {
        Tesk3Lampen(mesh, zub, w14, drop, H - 35,
                    Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 27)} + 50));
        return;
    }
    if (MakeTesk3Beleuchtung(teil, *zub, 700, drop) > 0)
        Tesk3Anhaengen(mesh, teil, w14 / 2, H, GetDepthDimension(64, 27));
}

namespace {

// The function unit's pieces above its drawer block: a full-depth board on the block and a shelf-deep
// board above it; the upper group, a pair of glass leaves 968 high standing on the block's board under a
// second full-depth board. That group fits only under a top above 2774: lower bodies leave it out whole,
// board and leaves, rather than let it stand above the top.
constexpr std::int32_t kBlockBrett = 1784;
constexpr std::int32_t kBlockBoden = 1934;
constexpr std::int32_t kBlockFluegel = 968;
constexpr std::int32_t kBlockOberbrett = kBlockBrett + kBlockFluegel;
// Its work compartment without a drawer block: the grey aluminium frame, its pull-out boards 600 apart.
constexpr std::int32_t kArbeitUnten = 674;
constexpr std::int32_t kArbeitOben = 1564;
constexpr std::int32_t kAuszugAbstand = 600;
// Where its upper glass leaves and the accessory shelves start.
constexpr std::int32_t kOberfach = 1614;

// The function unit's sizes, and whether it stands on a drawer block with the upper group of glass
// leaves above it.
struct FunktionsMasse {
    std::int32_t W = 0, H = 0, d27 = 0, d30 = 0, innen = 0;
    bool block = false, oberGruppe = false;
};

// The wardrobe's carcass, its bottom board 4 in front of the back panel, and the cornice.
void FunktionsKorpus(TMeshData2& mesh, const TTesk3DataEntry& row, const FunktionsMasse& m) {
    const std::int32_t W = m.W, H = m.H, d27 = m.d27, innen = m.innen;
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, innen, H - 22, kP, Tesk3Farbcode(row, 0));
    Tesk3Anhaengen(mesh, teil, 16, 0, 0);
    AppendUpright(mesh, H, d27 - 16, 16, Tesk3Farbe(row, 1), {},
                  {{row.Ausfuehrung() == 1 ? 3 : 5, Tesk3Farbe(row, 2)}});
    MeshMakeBox(teil, innen, d27, 22, Tesk3Farbe(row, 3));
    MeshSetPolygonTexture(teil, 1, Tesk3Farbe(row, 4));
    Tesk3Anhaengen(mesh, teil, 16, H - 22, 0);
    MeshMakeBox(teil, innen, d27 - 4, 22, Tesk3Farbe(row, 5));
    MeshSetPolygonTexture(teil, 2, Tesk3Farbe(row, 6));
    Tesk3Anhaengen(mesh, teil, 16, 52, 4);
    MakeTesk3Blende52(teil, W, d27, Tesk3Farbe(row, 7));
    MeshAppend(mesh, teil);
    Tesk3Kranz(mesh, row, innen, d27, H);
}

// The drawer block and the boards on it; boards that would stand above the top board are left out.
void FunktionsBlock(TMeshData2& mesh, const TTesk3DataEntry& row, const FunktionsMasse& m) {
    Schubkaesten(mesh, row, m.W, Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 20), 3,
                 Tesk3Farbe(row, 10), kP);
    for (const std::int32_t y : {kBlockBrett, kBlockBoden})
        if (y + 22 <= m.H - 22)
            AppendBox(mesh, m.innen, (y == kBlockBoden ? m.d30 : m.d27) - 20, 22, Tesk3Farbe(row, 9),
                      Place(16, y, 4));
    if (m.oberGruppe)
        AppendBox(mesh, m.innen, m.d27 - 20, 22, Tesk3Farbe(row, 9), Place(16, kBlockOberbrett, 4));
}

// The work compartment without a drawer block: its grey aluminium frame, a bottom shelf (higher over a
// wire shelf of the list) unless the list brings drawers, and the pull-out boards.
void FunktionsArbeitsfach(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3* zub,
                          const FunktionsMasse& m) {
    const std::int32_t W = m.W, d27 = m.d27, d30 = m.d30, innen = m.innen;
    const TextureId alu = ColourTexture(3);
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, Sum(std::int64_t{W} - 44), 940, 0, 3);
    MeshSetPolygonGrey(teil, 1, 230);
    Tesk3Anhaengen(mesh, teil, 16, kArbeitUnten, 12);
    for (const std::int32_t x : {16, W - 50}) {
        if (!MakeUprightPart(teil, 840, d27 - 4, 50, alu)) continue;
        MeshSetPolygonGrey(teil, 1, 230);
        MeshSetPolygonGrey(teil, 2, 255);
        Tesk3Anhaengen(mesh, teil, x, kArbeitUnten + 50, 4);
    }
    for (const std::int32_t y : {kArbeitOben, kArbeitUnten}) {
        MeshMakeBox(teil, innen, d27 - 4, 50, alu);
        MeshSetAllGrey(teil, 230);
        Tesk3Anhaengen(mesh, teil, 16, y, 4);
    }
    if (!zub || zub->GetSchubkaestenCount() == 0) {
        bool draht = false;
        if (zub)
            for (std::int32_t n = 1; n <= zub->GetBoedenCount(); ++n)
                draht = draht || Tesk3ZubehoerArray[zub->GetBoden(n)].Zubehoername() == kDrahtbodenTeil;
        AppendBox(mesh, innen, d30 - 4, 22, Tesk3Farbe(row, 9), Place(16, draht ? 450 : 300, 4));
    }
    // The pull-out boards run between the uprights: as wide as the body's inside they would pass the
    // right upright and the side by 50.
    const std::int32_t auszug = Sum(std::int64_t{W} - 66 - 50);
    if (row.Artikelname() == 24) AppendBox(mesh, auszug, d30 - 4, 22, alu, Place(66, kArbeitUnten, 4));
    AppendBox(mesh, auszug, d30 - 4, 22, alu, Place(66, kArbeitUnten + kAuszugAbstand, 4));
}

// The list's accessories: its first drawer on the block's board or the bottom, its shelves in the middle of
// the upper compartment (a plain shelf there for a drawer without one), and a wire shelf low down.
void FunktionsZubehoer(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3& zub,
                       const FunktionsMasse& m) {
    const std::int32_t H = m.H, d30 = m.d30, innen = m.innen;
    ScratchMesh teil;
    const auto mitte = static_cast<float>(kOberfach) + static_cast<float>((H - kOberfach) / 2);
    if (zub.GetSchubkaestenCount() > 0) {
        const TTesk3Zubehoer& z = Tesk3ZubehoerArray[zub.GetSchubkaesten(1)];
        const std::int32_t hoehe = Sum(std::int64_t{z.HoeheN()} * 10);
        if (hoehe > 32) {
            MakeTesk3Schubkasten(
                teil, Sum(std::int64_t{GetWidthDimension(z.BreiteN(), 14)} - 16),
                Sum(std::int64_t{GetDepthDimension(z.TiefeN(), 30)} - 4), hoehe, Tesk3Farbcode(row, 10),
                Tesk3SchubkastenFrontTextur(z.Farbe(), z.Farbe2(), z.Beschreibung(), z.BreiteN()));
            Tesk3Anhaengen(mesh, teil, 16, m.block ? kBlockBrett : kP, 4);
        }
    }
    bool fachboden = false;
    Tesk3JederFachboden(&zub, kZubehoerMax, [&](const TTesk3Zubehoer& z, int) {
        fachboden = true;
        AppendBox(mesh, Sum(std::int64_t{GetWidthDimension(z.BreiteN(), 14)} - 16),
                  Sum(std::int64_t{z.Mass2()} * 10 - 4), Tesk3Staerke(z), Tesk3BodenTextur(row, z),
                  Place(16.0f, mitte, 4.0f));
    });
    for (std::int32_t n = 1; n <= zub.GetBoedenCount(); ++n) {
        if (Tesk3ZubehoerArray[zub.GetBoden(n)].Zubehoername() != kDrahtbodenTeil) continue;
        MakeTesk3Gitterboden(teil, innen, d30 - 4);
        Tesk3Anhaengen(mesh, teil, 16, 249, 4);
        break;
    }
    if (zub.GetSchubkaestenCount() > 0 && !fachboden)
        AppendBox(mesh, innen, d30 - 4, 22, Tesk3Farbe(row, 9), Place(16.0f, mitte, 4.0f));
}

// The pairs of glass leaves: the upper group's on the block, else the work compartment's, and the upper
// compartment's.
void FunktionsFluegel(TMeshData2& mesh, const TTesk3DataEntry& row, const FunktionsMasse& m) {
    if (!CurrentBuild().doorsShown) return;
    const std::int32_t breite = GetWidthDimension(row.BreiteN(), 17) / 2;
    const std::int32_t z = Sum(std::int64_t{GetDepthDimension(row.TiefeN(), 21)} - 24);
    const auto paar = [&](std::int32_t hoehe, std::int32_t y, std::int32_t griff) {
        Tesk3DrehtuerParams p = Tesk3Drehfluegel(row, hoehe, breite, griff);
        p.glass = true;
        p.frontCode = 1;
        p.stripLeaf = true;
        Fluegelpaar(mesh, p, 19, Sum(std::int64_t{m.W} - 3), y, z);
    };
    if (m.oberGruppe)
        paar(kBlockFluegel, kBlockBrett, 300);
    else if (!m.block)
        paar(600, kP, 300);
    paar(Sum(std::int64_t{m.H} - 1636), kOberfach, 70);
}

}  // namespace

void BuildTesk3Funktionselement(TMeshData2& mesh, const TTesk3DataEntry& row, const CZubehoerTesk3* zub,
                                TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    FunktionsMasse m;
    m.W = GetWidthDimension(row.BreiteN(), 14);
    m.H = GetHeightDimension(row.HoeheN(), 0);
    m.d27 = GetDepthDimension(row.TiefeN(), 27);
    m.d30 = GetDepthDimension(row.TiefeN(), 30);
    m.innen = Sum(std::int64_t{m.W} - 16);
    if (m.innen <= 0 || m.H <= kP + 22 || m.d27 <= 20) return;
    m.block = row.Schubkasten() != 0;
    m.oberGruppe = m.block && kBlockOberbrett + 22 <= m.H - 22;

    FunktionsKorpus(mesh, row, m);
    if (m.block)
        FunktionsBlock(mesh, row, m);
    else
        FunktionsArbeitsfach(mesh, row, zub, m);
    MeshGetBoundingbox(bbox, mesh);
    if (zub) FunktionsZubehoer(mesh, row, *zub, m);
    FunktionsFluegel(mesh, row, m);
    Tesk3Lampen(mesh, zub, m.W, Sum(std::int64_t{m.H} + 16), m.H, m.d27);
}

void BuildTesk3Abschlussregal(TMeshData2& mesh, const TTesk3DataEntry& row, TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int32_t W = GetWidthDimension(row.BreiteN(), 14);
    const std::int32_t H = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t h10 = GetHeightDimension(row.HoeheN(), 10);
    const std::int32_t h11 = GetHeightDimension(row.HoeheN(), 11);
    const std::int32_t d27 = GetDepthDimension(row.TiefeN(), 27);
    const std::int32_t d30 = GetDepthDimension(row.TiefeN(), 30);
    const TextureId tex = ColourTexture(row.Aussenfarbe() & 0x7F);
    AppendUpright(mesh, H, Sum(std::int64_t{d27} - 16), 16, tex);
    AppendCylinder(mesh, H, 16, 8, ColourTexture(3), Place(W, 0, d30 / 2));
    const int boeden = row.HoeheN() > 202 ? 5 : 4;
    for (int k = 1; k <= boeden; ++k)
        AppendBox(mesh, Sum(std::int64_t{W} - 32), d30, 22, tex,
                  Place(16, Sum(std::int64_t{H} - h11 - 22 + h10 - k * (std::int64_t{h10} + 22)), 0));
    if (row.Ausfuehrung() == 7) MeshTransform(mesh, W, 0, Sum(std::int64_t{d27} - 16), 180.0f, 0.0f, 0.0f);
    MeshGetBoundingbox(bbox, mesh);
}

void BuildTesk3Fuehrungskorpus(TMeshData2& mesh, const TTesk3DataEntry& row, std::int32_t w,
                               TBoundingbox& bbox) {
    MeshClear(mesh);
    BoundingboxClear(bbox);
    const std::int32_t H = GetHeightDimension(row.HoeheN(), 0);
    const std::int32_t d27 = GetDepthDimension(row.TiefeN(), 27);
    const std::int32_t d30 = GetDepthDimension(row.TiefeN(), 30);
    const std::int32_t halb = w / 2;
    if (w <= 32 || H <= kP + 22) return;
    const TextureId c1 = Tesk3Farbe(row, 1);
    ScratchMesh teil;
    MakeTesk3Rueckwand(teil, w - 32, H - 22, kP, Tesk3Farbcode(row, 0));
    Tesk3Anhaengen(mesh, teil, 16, 0, 0);
    for (const std::int32_t x : {0, w - 16}) AppendUpright(mesh, H - 22, d27, 16, c1, Place(x, 0, 0));
    AppendUpright(mesh, H - 22, d27 - 4, 16, c1, Place(halb - 8, 0, 4));
    AppendBox(mesh, w, d27, 22, c1, Place(0, H - 22, 0));
    AppendBox(mesh, w - 32, d27, 22, c1, Place(16, 52, 0));
    for (const std::int32_t x : {0, halb + 8}) {
        MakeTesk3Blende52(teil, halb - 8, d27, c1);
        Tesk3Anhaengen(mesh, teil, x, 0, 0);
    }
    const std::pair<std::int32_t, std::int32_t> boeden[] = {
        {16, 900}, {16, 1500}, {halb + 8, 1500}, {halb + 8, 900}};
    for (const auto& [x, y] : boeden) AppendBox(mesh, halb - 24, d30 - 4, 22, c1, Place(x, y, 4));
    MeshGetBoundingbox(bbox, mesh);
}

}  // namespace kv
