// Whole-element meshes: the corner wardrobe, the trapezoid body and the cornice panel.
#include "mesh/element_meshes.h"

#include <cmath>

#include "base/checked.h"
#include "catalogue/dimension_tables.h"
#include "mesh/accessory_builders.h"
#include "mesh/build_context.h"
#include "mesh/builder_lookups.h"
#include "mesh/door_leaf_builders.h"
#include "mesh/front_builders.h"
#include "mesh/mesh_parts.h"
#include "mesh/mesh_primitives.h"
#include "mesh/mesh_profiles.h"
#include "mesh/scratch_mesh.h"
#include "mesh/shelf_builders.h"
#include "mesh/texture_tables.h"

namespace kv {

namespace {

// Sizes come from the row's 16-bit fields, so sums and differences of a few of them stay far inside
// 32 bits and need no overflow checks.

float F(std::int32_t v) {
    return static_cast<float>(v);
}

// Trap(L, b, e, d1, h): a board h thick along y from z = 0, depth d1 at x = 0 and b at x = L - e, then a
// straight end of length e and depth b up to x = L (MeshMakeTrapezoidBoardWithEnd), its two lower (code
// 2) or upper (code 1) faces re-textured (MeshSetGroupTextureId2). Left out unless the length, both
// depths and the thickness are positive and the end lies within the length.
void AddTrap(TMeshData2& result, std::int32_t length, std::int32_t endDepth, std::int32_t endLength,
             std::int32_t startDepth, std::int32_t thickness, TextureId texture, const Place& at = {},
             FaceTexture faces = {}) {
    if (length <= 0 || endDepth <= 0 || startDepth <= 0 || thickness <= 0 || endLength < 0 ||
        endLength > length)
        return;
    ScratchMesh part;
    MeshMakeTrapezoidBoardWithEnd(part, length, endDepth, endLength, startDepth, thickness, texture);
    if (faces.code != 0) MeshSetGroupTextureId2(part, faces.code, faces.texture);
    PlaceAndAppend(result, part, at);
}

bool Within(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

// ---- Corner wardrobe ----------------------------------------------------------------------------------

constexpr std::int32_t kBottomTop = 74;        // top face of the bottom board
constexpr std::int32_t kLeafHandleBase = 789;  // base height of the leaf's handle
constexpr std::int32_t kDistanceStrip = 16;    // thickness of a distance strip and the move it causes
constexpr std::int32_t kDistanceStripWide = 120;

// Series whose corner wardrobe has two straight shelves in the second leg instead of corner shelves.
bool HasStraightShelves(std::int32_t series) {
    return series == 21 || Within(series, 24, 28) || series == 63;
}

bool IsSeries40To45(std::int32_t series) {
    return Within(series, 40, 45);
}

void AddEckschrankCarcass(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t W = row.Breite(), W2 = row.Breite2(), H = row.Hoehe(), D = row.Tiefe(),
                       D2 = row.Tiefe2();
    const TextureId m0 = GetTeilMaterial(row, 0), m1 = GetTeilMaterial(row, 1), m2 = GetTeilMaterial(row, 2);

    // The back panel of the first leg is built straight into the mesh.
    MakeRueckwand(mesh, W - 16, H - 22, kBottomTop, m0);
    MeshTranslate(mesh, 16, 0, 0);
    ScratchMesh part;
    MakeRueckwand(part, W2 - 20, H - 22, kBottomTop, m0);
    PlaceAndAppend(mesh, part, Place(F(W), 0.0f, 4.0f, -90.0f));

    AppendUpright(mesh, H, D - 16, 16, m1, Place(), {{5, m2}});
    AppendUpright(mesh, H, D2 - 16, 16, m1, Place(F(W), 0.0f, F(W2 - 16), -90.0f), {{4, m2}});
    AddTrap(mesh, W - 16, W2 - 16, D2, D, 22, m1, Place(16.0f, F(H - 22), 0.0f), {2, m2});
    AddTrap(mesh, W - 16, W2 - 16, D2, D, 22, m1, Place(16.0f, 52.0f, 0.0f), {1, m2});

    MakeBlende52Gehrung(part, W - D2 + 16, D - 16, W2 - D + 16, GetTeilMaterial(row, 5));
    MeshAppend(mesh, part);
}

void AddEckschrankCornice(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t W = row.Breite(), W2 = row.Breite2(), H = row.Hoehe(), D = row.Tiefe(),
                       D2 = row.Tiefe2();
    const TextureId m6 = GetTeilMaterial(row, 6);
    const bool full = row.Ausfuehrung() == 2;
    ScratchMesh part;
    MakeKranzEckstueck(part, D, W2 - 16, W2 - D - 16, H, m6);
    MeshAppend(mesh, part);
    MakeKranzSeite(part, D, H, m6, full);
    MeshAppend(mesh, part);
    if (row.Modellreihe() == 7) {
        MakeKranzSeite(part, D2, H, m6, full);
        PlaceAndAppend(mesh, part, Place(F(W), 0.0f, F(W2 - 16), -90.0f));
    }
}

// Shelves and clothes rails at the raster heights. A raster height of 0 (a nominal height without a
// raster) builds no part there.
void AddEckschrankInterior(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t S = row.Modellreihe(), W = row.Breite(), W2 = row.Breite2(), H = row.Hoehe(),
                       HN = row.HoeheN();
    const std::int32_t zt = GetZubehoerTiefe(row), zt2 = GetZubehoerTiefe2(row);
    const std::int32_t r1 = GetRasterHoehe(1, HN), r2 = GetRasterHoehe(2, HN);
    const TextureId m7 = GetTeilMaterial(row, 7);

    auto cornerShelf = [&](std::int32_t y) {
        if (y != 0 && y < H - 30)
            AddTrap(mesh, W - 20, W2 - 20, zt2 - 4, zt - 4, 22, m7, Place(16.0f, F(y), 4.0f));
    };
    if (HasStraightShelves(S)) {
        // Both go in whatever their height.
        for (const std::int32_t y : {r1, r2})
            if (y != 0) AppendBox(mesh, W2 - 4, zt2 - 4, 22, m7, Place(F(W - 4), F(y), 4.0f, -90.0f));
    } else if (IsSeries40To45(S)) {
        cornerShelf(r1);
    } else {
        cornerShelf(r1);
        if (HN >= 203) cornerShelf(r2);
    }

    if (HasStraightShelves(S) || IsSeries40To45(S)) {
        const std::int32_t y = HasStraightShelves(S) ? r2 : r1;
        if (y != 0) AppendRail(mesh, W2 - 4, Place(F(W - zt2 / 2), F(y - 150), 4.0f, -90.0f));
    } else if (r2 != 0) {
        // The two rails cross the corner 50 apart in height.
        if (r2 < H - 30) AppendRail(mesh, W - 20, Place(16.0f, F(r2 - 100), F(zt) / 2.0f));
        if (r2 < H - 80) AppendRail(mesh, W2 - 20, Place(F(W) - F(zt) / 2.0f, F(r2 - 150), 4.0f, -90.0f));
    }
}

// The one diagonal door leaf: TuerenAnzahl 2 a left leaf, 3 a right leaf, any other value none.
void AddEckschrankLeaf(TMeshData2& mesh, const TDataElementArrayEntry& row) {
    const std::int32_t doors = row.TuerenAnzahl();
    if (doors != 2 && doors != 3) return;
    const std::int32_t W2 = row.Breite2(), D = row.Tiefe();
    const auto k = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(W2 - D) * 1.4));
    const SchranktuerParams leaf{.series = row.Modellreihe(),
                                 .leafTop = GetTuerhoehe(row),
                                 .leafWidth = k + 18,
                                 .openAngle = CurrentBuild().doorOpening,
                                 .frontTexture = GetFrontTextur(row, 1),
                                 .leafTexture = GetTeilMaterial(row, 12),
                                 .innerTexture = GetTeilMaterial(row, 11),
                                 .bandTexture = GetTeilMaterial(row, 15),
                                 .frontStyle = row.Front(),
                                 .frontColour = row.Farbe(),
                                 .carcassColour = row.Aussenfarbe(),
                                 .handleCode = HandleCode(row.Griff()),
                                 .handleBase = kLeafHandleBase};
    ScratchMesh part;
    if (doors == 2) {
        MakeSchranktuerLinks(part, leaf);
        PlaceAndAppend(mesh, part, Place(11.0f, F(kBottomTop), F(D - 12), -45.0f));
    } else {
        MakeSchranktuerRechts(part, leaf);
        PlaceAndAppend(mesh, part, Place(F(W2 - D + 12), F(kBottomTop), F(W2 - 12), -45.0f));
    }
}

// ---- Trapezoid body -------------------------------------------------------------------------------------

constexpr std::uint8_t kClosedRight = 3;  // Ausfuehrung: straight part on the right
constexpr std::uint8_t kClosedLeft = 4;   // its mirror image

// The shelves of a Zusatz code.
std::int32_t TrapezShelfCount(std::uint8_t zusatz) {
    switch (zusatz) {
        case 4:
            return 4;
        case 5:
            return 5;
        case 7:
            return 1;
        case 8:
            return 2;
        default:
            return 0;
    }
}

void AddTrapezCarcass(TMeshData2& mesh, std::uint8_t kind, std::int32_t W, std::int32_t E, std::int32_t H,
                      std::int32_t D, std::int32_t D2, TextureId t) {
    if (kind == kClosedRight) {
        AppendUpright(mesh, H - 16, D2 - 32, 16, t, Place(F(W - 16), 0.0f, 16.0f));
        AddTrap(mesh, W, D2 - 16, E, D, 16, t, Place(0.0f, F(H - 16), 0.0f));
        AddTrap(mesh, W - 16, D2 - 16, E - 16, D - 16, 22, t, Place(0.0f, 52.0f, 16.0f));
    } else {
        AppendUpright(mesh, H - 16, D - 32, 16, t, Place(0.0f, 0.0f, 16.0f));
        AddTrap(mesh, W, D - 16, E, D2, 16, t, Place(F(W), F(H), 0.0f, 0.0f, 0.0f, 180.0f));
        AddTrap(mesh, W - 16, D - 16, E - 16, D2 - 16, 22, t, Place(F(W), 74.0f, 16.0f, 0.0f, 0.0f, 180.0f));
    }
}

void AddTrapezFrontStrips(TMeshData2& mesh, std::uint8_t kind, std::int32_t W, std::int32_t E, std::int32_t D,
                          std::int32_t D2, TextureId t) {
    ScratchMesh part;
    if (kind == kClosedRight) {
        MakeBlende52(part, E, D2, t);
        PlaceAndAppend(mesh, part, Place(F(W - E), 0.0f, 0.0f));
        // The strip across the open left end.
        MakeBlende52(part, D - 16, 0, t);
        PlaceAndAppend(mesh, part, Place(0.0f, 0.0f, 16.0f, -90.0f));
        MakeBlende52Gehrung(part, W - E, D, D2 - D, t);
        MeshAppend(mesh, part);
    } else {
        MakeBlende52(part, E, D, t);
        MeshAppend(mesh, part);
        MakeBlende52(part, D2 - 16, 0, t);
        PlaceAndAppend(mesh, part, Place(F(W - 16), 0.0f, 16.0f, -90.0f));
        MakeBlende52Gehrung(part, W - E, D - 16, D2 - D, t);
        PlaceAndAppend(mesh, part, Place(F(E), 0.0f, 0.0f));
    }
}

void AddTrapezCornice(TMeshData2& mesh, std::uint8_t kind, std::int32_t W, std::int32_t E, std::int32_t H,
                      std::int32_t D, std::int32_t D2, TextureId t) {
    ScratchMesh part;
    if (kind == kClosedRight) {
        AppendBox(mesh, 71, D, 35, t, Place(-55.0f, F(H), 0.0f));
        MakeKranzBlende(part, E, D2, H, t);
        PlaceAndAppend(mesh, part, Place(F(W - E - 16), 0.0f, 0.0f));
        MakeKranzBlendeSchraeg(part, D, D2 + 55, W - E + 55, H, t);
        PlaceAndAppend(mesh, part, Place(-71.0f, 0.0f, -55.0f));
    } else {
        MakeKranzSeite(part, D, H, t, false);
        MeshAppend(mesh, part);
        MakeKranzBlende(part, E - 16, D, H, t);
        MeshAppend(mesh, part);
        MakeKranzBlendeSchraeg(part, D, D2 - 51, W - E + 55, H, t);
        PlaceAndAppend(mesh, part, Place(F(E - 16), 0.0f, 0.0f));
        AppendBox(mesh, 71, D2, 35, t, Place(F(W - 16), F(H), 0.0f));
    }
}

// ---- Cornice panel --------------------------------------------------------------------------------------

constexpr std::int32_t kKranzblendeDicke = 22;  // every piece of the panel
constexpr std::int32_t kDiagonalForward = 522;  // the diagonal forms lie this far toward the front

}  // namespace

void BuildEckschrank(TMeshData2& mesh, TDataElementArrayEntry row, const AccessorySource& /*zub*/,
                     std::uint8_t propertys, TBoundingbox& box) {
    // The cornice sits on a body 35 lower; every look-up below reads the lowered height.
    if (row.Hoehenstufe() == 1) row.SetHoehe(CheckedNarrow<std::int16_t>(row.Hoehe() - 35));
    const std::int32_t W = row.Breite(), W2 = row.Breite2(), H = row.Hoehe(), D = row.Tiefe(),
                       D2 = row.Tiefe2();

    // The L of the floor plan: the front corners of both legs, at the height with the cornice.
    const float outlineHeight = F(GetHeightDimension(row.HoeheN(), 1));
    box.extraCount = 2;
    box.extraPoints[1] = TVector{0.0f, outlineHeight, F(D + 55)};
    box.extraPoints[2] = TVector{F(W - D2 + 55), outlineHeight, F(W2)};

    AddEckschrankCarcass(mesh, row);
    if (row.Hoehenstufe() == 1) AddEckschrankCornice(mesh, row);
    // The box is the carcass alone: shelves, rails, leaf and distance strips stay out of it.
    MeshGetBoundingbox(box, mesh);

    AddEckschrankInterior(mesh, row);
    if (CurrentBuild().doorsShown) AddEckschrankLeaf(mesh, row);

    const TextureId m1 = GetTeilMaterial(row, 1);
    if (propertys & kPropertyDistanzLinks)
        AppendUpright(mesh, H, kDistanceStripWide, kDistanceStrip, m1, Place(-16.0f, 0.0f, F(D - 136)));
    if (propertys & kPropertyDistanzRechts)
        AppendUpright(mesh, H, kDistanceStripWide, kDistanceStrip, m1,
                      Place(F(W2 - D + 136), 0.0f, F(W2), -90.0f));
    // The body moves clear of the left strip; the box keeps describing the body where it was planned.
    if (propertys & kPropertyDistanzLinks) MeshTranslate(mesh, kDistanceStrip, 0, 0);
}

void BuildTrapezkorpus(TMeshData2& mesh, TDataElementArrayEntry row, const AccessorySource& zub,
                       TBoundingbox& box) {
    MeshClear(mesh);
    const std::uint8_t kind = row.Ausfuehrung();
    const bool closed = kind == kClosedRight || kind == kClosedLeft;
    const std::int32_t W = row.Breite(), E = row.Breite2(), H = row.Hoehe(), D = row.Tiefe(),
                       D2 = row.Tiefe2(), HN = row.HoeheN();
    const TextureId t = ColourTexture(row.Farbe());

    // The back wall: x 0..W, z 0..16.
    AppendUpright(mesh, H - 16, W, 16, t, Place(0.0f, 0.0f, 16.0f, 90.0f));
    if (closed) AddTrapezCarcass(mesh, kind, W, E, H, D, D2, t);

    const std::int32_t shelves = TrapezShelfCount(row.Zusatz());
    if (closed) {
        for (std::int32_t i = 1; i <= shelves; ++i) {
            const std::int32_t y = GetRasterHoehe(i, HN);
            if (y == 0 || y + 30 >= H) continue;
            if (kind == kClosedRight)
                AddTrap(mesh, W - 16, D2 - 32, E - 16, D - 16, 22, t, Place(0.0f, F(y), 16.0f));
            else
                AddTrap(mesh, W - 16, D - 32, E - 16, D2 - 16, 22, t,
                        Place(F(W), F(y + 22), 16.0f, 0.0f, 0.0f, 180.0f));
        }
    }
    // The hanging rail goes in at the lowest shelf's raster height even when that shelf was left out.
    const std::uint8_t zusatz = row.Zusatz();
    const std::int32_t railY = zusatz == 7 || zusatz == 8 ? GetRasterHoehe(shelves, HN) : 0;
    if (railY != 0) {
        ScratchMesh rail;
        MakeHaengestange(rail, 300);
        if (kind == kClosedRight)
            PlaceAndAppend(mesh, rail, Place(F(W - 200), F(railY), F(D2 - 200), 135.0f));
        else if (kind == kClosedLeft)
            PlaceAndAppend(mesh, rail, Place(200.0f, F(railY), F(D - 200), 45.0f));
        else
            MeshAppend(mesh, rail);
    }

    if (closed) {
        AddTrapezFrontStrips(mesh, kind, W, E, D, D2, t);
        if (row.Hoehenstufe() == 1) AddTrapezCornice(mesh, kind, W, E, H, D, D2, t);
    }

    if (zub.HasBeleuchtung()) {
        ScratchMesh lamp;
        const bool conesVisible = CurrentBuild().doorOpening == 0.0f;
        // Only a single lamp has its place in this body; more than one is not drawn at all.
        if (MakeBeleuchtung(lamp, zub, 700, H - 58, conesVisible) == 1) {
            const float z = F((D - D2) / 2 + D2);
            if (kind == kClosedRight)
                PlaceAndAppend(mesh, lamp, Place(F(W / 2 - 70), F(H), z, -45.0f));
            else if (kind == kClosedLeft)
                PlaceAndAppend(mesh, lamp, Place(F(W / 2 + 70), F(H), z, 45.0f));
            else
                MeshAppend(mesh, lamp);
        }
    }
    MeshGetBoundingbox(box, mesh);
}

void BuildKranzblende(TMeshData2& mesh, TDataElementArrayEntry row, std::uint8_t propertys,
                      TBoundingbox& box) {
    MeshClear(mesh);
    const std::int32_t a = KranzblendeTiefe(row.Modellreihe());
    const std::int32_t W = row.Breite(), D = row.Tiefe();
    const std::int32_t q = D - 30 - a;  // the depth behind the front board
    const std::int32_t h = kKranzblendeDicke;
    const TextureId t = ColourTexture(row.Aussenfarbe());
    const bool links = (propertys & kPropertyDistanzLinks) != 0;
    const bool rechts = (propertys & kPropertyDistanzRechts) != 0;
    switch (row.Ausfuehrung()) {
        case 17:
            AppendBox(mesh, W, D, h, t);
            break;
        case 38:
            AppendBox(mesh, W, a + 30, h, t, Place(0.0f, 0.0f, F(q)));
            AppendUpright(mesh, h, q, 50, t);
            AppendUpright(mesh, h, q, 50, t, Place(F(W - 50), 0.0f, 0.0f));
            break;
        case 42:  // the corner form
            AppendBox(mesh, W - D, a + 30, h, t, Place(0.0f, 0.0f, F(q)));
            AppendUpright(mesh, h, q, 50, t);
            AppendBox(mesh, W - D, a + 30, h, t, Place(F(q), 0.0f, F(q), -90.0f));
            AppendUpright(mesh, h, D - a, 50, t, Place(F(W - 30 - a), 0.0f, F(W - 30 - a), -90.0f));
            break;
        case 15:
            MeshMakeDiagonalBoard(mesh, links ? 742 : 726, rechts ? 743 : 727, a + 80, h, t);
            MeshTranslate(mesh, 0, 0, kDiagonalForward);
            break;
        case 16:
            MeshMakeDiagonalBoard(mesh, links ? 424 : 408, rechts ? 420 : 404, a + 80, h, t);
            MeshTranslate(mesh, 0, 0, kDiagonalForward);
            break;
        default:
            break;
    }
    MeshGetBoundingbox(box, mesh);
}

std::int32_t KranzblendeTiefe(std::uint8_t series) {
    if (Within(series, 21, 23) || series == 63) return 24;
    if (Within(series, 24, 30) || series == 56) return 23;
    if (Within(series, 40, 45)) return 25;
    return 0;
}

}  // namespace kv
