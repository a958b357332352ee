// Shelves, pull-outs, baskets and carcass pieces, each assembled from boxes, boards and cylinders.
#include "mesh/interior/shelf_builders.h"

#include <cmath>

#include "base/checked.h"
#include "base/vector.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// "texline.bmp", the default interior board.
TextureId Interior() {
    return ColourTexture(26);
}
TextureId Graphit() {
    return ColourTexture(16);
}

// Twice the signed area of the base outline of a box made over corners (its polygon 1, the bottom),
// positive when the outline turns the way MeshMakeBox's corners do; a box whose outline turns the
// other way would be built inside out.
double BaseOutlineArea(const TMeshData2& box) {
    if (box.polygonCount < 1) return 0.0;
    const TMeshPolygon& bottom = box.polygons[1];
    double sum = 0.0;
    for (int k = 1; k <= 4; ++k) {
        const TMeshVertex& a = box.vertices[bottom.corners[k]];
        const TMeshVertex& b = box.vertices[bottom.corners[k % 4 + 1]];
        sum += static_cast<double>(a.x) * b.z - static_cast<double>(b.x) * a.z;
    }
    return sum;
}

// A box made over corners in `part`, appended at its place when its outline has a positive area.
void AppendIfOutlinePositive(TMeshData2& result, TMeshData2& part, const Place& at) {
    if (BaseOutlineArea(part) > 0.0) PlaceAndAppend(result, part, at);
}

// Whether a part still fits whole: MeshAppend drops what would pass the capacity.
bool Fits(const TMeshData2& result, const TMeshData2& part) {
    return result.vertexCount + part.vertexCount <= kMeshMaxVertices &&
           result.polygonCount + part.polygonCount <= kMeshMaxPolygons;
}

}  // namespace

// ---- Shelves, pull-outs and baskets ----------------------------------------------------------------------

void MakeKleiderlift(TMeshData2& result, std::int32_t width) {
    MakeKleiderlift(result, width, 840, Graphit());
}

void MakeKleiderlift(TMeshData2& result, std::int32_t width, std::int32_t height, TextureId bracket) {
    MeshClear(result);
    const TextureId alu = Aluminium();
    const std::int32_t right = CheckedSub(width, 50);
    AppendUpright(result, 250, 180, 50, bracket, Place(0, 0, -90));
    AppendUpright(result, 250, 180, 50, bracket, Place(right, 0, -90));
    const std::int32_t rod = CheckedSub(height, 250);
    AppendCylinder(result, rod, 15, 8, alu, Place(20, 250, 0));
    AppendCylinder(result, rod, 15, 8, alu, Place(CheckedSub(width, 20), 250, 0));
    // The top bar and the centre pole are rods like the uprights: radius 15, 8 segments, aluminium.
    AppendCylinder(result, CheckedSub(width, 10), 15, 8, alu, Place(5, height, 0, 0.0f, 0.0f, -90.0f));
    AppendCylinder(result, CheckedSub(height, 20), 15, 8, alu, Place(width / 2, 20, 0));
    const std::int32_t middle = right / 2;
    const std::int32_t top = CheckedSub(height, 25);
    AppendUpright(result, 50, 50, 50, bracket, Place(middle, 0, -25));
    AppendUpright(result, 50, 50, 50, bracket, Place(middle, top, -25));
    AppendUpright(result, 50, 50, 50, bracket, Place(0, top, -25));
    AppendUpright(result, 50, 50, 50, bracket, Place(right, top, -25));
}

void AppendDrehkreuz(TMeshData2& result, std::int32_t y, std::int32_t depth) {
    // A long arm with a bent-off short arm at each end, the same again a quarter turn round, the whole
    // turned 45 degrees (in place, not as a further copy).
    const TextureId alu = Aluminium();
    ScratchMesh cross, part;
    const std::int32_t z = -(depth / 2);
    MeshMakeBox(part, 400, depth, 20, alu);
    PlaceAndAppend(cross, part, Place(-200, y, z));
    MeshMakeBox(part, 200, depth, 20, alu);
    PlaceAndAppend(cross, part, Place(200, y, z, -45.0f));
    PlaceAndAppend(cross, part, Place(0, 0, 0, 180.0f));
    MeshClear(part);
    MeshAppend(part, cross);
    PlaceAndAppend(cross, part, Place(0, 0, 0, 90.0f));
    MeshTransform(cross, 0, 0, 0, 45.0f, 0.0f, 0.0f);
    MeshAppend(result, cross);
}

void MakeDrehkorb(TMeshData2& result, std::int32_t height, std::int32_t crossCount,
                  std::int32_t basketCount) {
    MeshClear(result);
    const TextureId alu = Aluminium();
    const std::int32_t armY = CheckedSub(height, 350);

    AppendDrehkreuz(result, armY, 20);
    AppendCylinder(result, 30, 30, 8, alu, Place(0, CheckedSub(height, 355), 0));
    ScratchMesh part;

    // Further crosses 300 apart, then baskets 300 apart, while the level stays above the floor.
    MeshClear(part);
    MeshAppend(part, result);
    std::int64_t level = std::int64_t{height} - 400;
    for (std::int32_t i = 0; i < crossCount; ++i) {
        level -= 300;
        if (level <= 0) break;
        if (!Fits(result, part)) {  // nor will any further cross: they only lower the level
            level -= 300 * static_cast<std::int64_t>(crossCount - i - 1);
            break;
        }
        MeshTranslate(part, 0, -300, 0);
        MeshAppend(result, part);
    }
    if (basketCount > 0 && level - 300 > 0) {
        MakeRundkorb(part, 250, 100, SegmentCount(32));
        std::int64_t placedAt = 0;
        for (std::int32_t i = 0; i < basketCount; ++i) {
            level -= 300;
            if (level <= 0 || !Fits(result, part)) break;
            MeshTranslate(part, 0, static_cast<std::int32_t>(level - placedAt), 0);
            placedAt = level;
            MeshAppend(result, part);
        }
    }
    AppendCylinder(result, height, 20, 8, alu);
}

void MakeRundkorb(TMeshData2& result, std::int32_t radius, std::int32_t height, SegmentCount segments) {
    MakeRundschale(result, radius, height, segments, GitterbodenTexture, false);
}

void MakeRundschale(TMeshData2& result, std::int32_t radius, std::int32_t height, SegmentCount segments,
                    TextureId texture, bool capOnTop) {
    MeshClear(result);
    const int n = segments.value;
    // The cap is closed like a cylinder's (CapQuadCount): quads between ring vertices e, e + 1 and
    // n - e, n - e + 1, in the ring's picture. The count is bounded before any arithmetic on it.
    const bool basketFits =
        n >= 1 && n <= kMeshMaxVertices / 3 - 1 && n + CapQuadCount(n) <= kMeshMaxPolygons;
    if (radius > 0 && height > 0 && basketFits) {
        const int capQuads = CapQuadCount(n);
        const auto r = static_cast<float>(radius);
        const auto h = static_cast<float>(height);
        const float step = 360.0f / static_cast<float>(n);
        const float du = 2.0f * r * 3.1415f / 20.0f / static_cast<float>(n);
        TVector point{r, 0.0f, 0.0f};
        float u = 0.0f;
        for (int i = 0; i <= n; ++i) {
            TVector normal;
            VectorNormalize(point, normal);
            MeshAddVertexNormal(result, point, normal, u, 0.0f);
            VectorRotateY(point, step);
            u += du;
        }
        for (int i = 1; i <= n + 1; ++i) {
            TMeshVertex top = result.vertices[i];
            top.y = h;
            top.v = h / 20.0f;
            MeshAddVertexCopy(result, top);
        }
        for (int i = 1; i <= n; ++i) MeshAddQuadSmooth(result, i, i + 1, i + n + 2, i + n + 1, texture);

        const int c = result.vertexCount;
        for (int i = 1; i <= n + 1; ++i) {
            TMeshVertex cap = result.vertices[i];
            if (capOnTop) cap.y = h;
            cap.u = cap.nx * r / 20.0f;
            cap.v = cap.nz * r / 20.0f;
            MeshAddVertexCopy(result, cap);
        }
        // The top cap faces up: its corners run the other way round.
        for (int e = 1; e <= capQuads; ++e) {
            if (capOnTop)
                MeshAddQuadFlat(result, c + n - e + 1, c + n - e, c + e + 1, c + e, texture);
            else
                MeshAddQuadFlat(result, c + e, c + e + 1, c + n - e, c + n - e + 1, texture);
        }
    }
    AppendCylinder(result, 40, 30, 8, Aluminium());
}

namespace {
// The wire picture repeats once per `per` mm, rounded, plus a little.
float GitterWiederholung(std::int32_t size, double per) {
    return static_cast<float>(std::nearbyint(static_cast<double>(size) / per)) + 0.078125f;
}
}  // namespace

void AppendGitterbodenFlaechen(TMeshData2& result, std::int32_t width, std::int32_t depth) {
    if (width <= 0 || depth <= 0) return;
    const float u = GitterWiederholung(width, 250.0);
    const float v = GitterWiederholung(depth, 100.0);
    // The shelf face, and a copy turned over onto the same rectangle so both sides show.
    ScratchMesh face, part;
    MeshAddRectXZ(face, width, depth, u, v, GitterbodenTexture);
    MeshAppend(part, face);
    PlaceAndAppend(face, part, Place(width, 0, 0, 0.0f, 0.0f, 180.0f));
    MeshAppend(result, face);
}

void MakeGitterboden(TMeshData2& result, std::int32_t width, std::int32_t depth) {
    MeshClear(result);
    if (width <= 0) return;
    const TextureId grid = GitterbodenTexture;
    const float u = GitterWiederholung(width, 250.0);
    AppendGitterbodenFlaechen(result, width, depth);
    ScratchMesh part;
    // The grid edge stood up at the front, and a copy turned to lie on it facing the other way.
    MeshClear(part);
    MeshAddRectXZ(part, width, 50, u, 0.328125f, grid);
    PlaceAndAppend(result, part, Place(0, 0, depth, 0.0f, -90.0f));
    PlaceAndAppend(result, part, Place(0, 50, CheckedMul(depth, 2), 0.0f, 180.0f));
}

void MakeAuszugsboden(TMeshData2& result, std::int32_t width, std::int32_t depth, TextureId texture) {
    MeshClear(result);
    const std::int32_t w = CheckedSub(width, 16);
    const std::int32_t d = CheckedSub(depth, 16);
    AppendBox(result, w, d, 22, texture);
    AppendUpright(result, 70, 6, w, Interior());
    AppendUpright(result, 70, d, 6, GitterTexture);
    AppendUpright(result, 70, d, 6, GitterTexture, Place(w, 0, 0));
}

void MakeGlasfachboden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::uint8_t /*unused*/) {
    MeshClear(result);
    AppendBox(result, CheckedSub(width, 16), CheckedSub(depth, 16), 22, GlasTexture);
}

void MakeAbschlussboden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::uint8_t /*unused*/) {
    MeshClear(result);
    AppendBox(result, CheckedSub(width, 16), CheckedSub(depth, 16), 16, Interior());
}

void MakeAbschlussbodenGlas(TMeshData2& result, std::int32_t width, std::int32_t depth,
                            std::uint8_t /*unused*/) {
    MeshClear(result);
    AppendBox(result, CheckedSub(width, 16), CheckedSub(depth, 16), 16, GlasTexture);
}

void MakeFachbodenSchuhhalter(TMeshData2& result, std::int32_t width, std::int32_t depth, TextureId texture) {
    MeshClear(result);
    const TextureId alu = Aluminium();
    const std::int32_t third = depth / 3;
    const std::int32_t forward = CheckedAdd(third, 100);
    const std::int32_t right = CheckedSub(width, 44);
    AppendBox(result, width, depth, 22, texture);
    AppendUpright(result, 70, 6, width, Interior());
    // The shoe rods are fittings like their brackets: aluminium.
    AppendCylinder(result, CheckedSub(width, 16), 8, 8, alu, Place(16, 100, third, 0.0f, 0.0f, -90.0f));
    AppendCylinder(result, CheckedSub(width, 16), 8, 8, alu, Place(16, 100, forward, 0.0f, 0.0f, -90.0f));
    AppendUpright(result, 100, 6, 30, alu, Place(16, 0, third));
    AppendUpright(result, 100, 6, 30, alu, Place(right, 0, third));
    AppendUpright(result, 100, 6, 30, alu, Place(right, 0, forward));
    AppendUpright(result, 100, 6, 30, alu, Place(2, 0, forward));
}

void MakeHosenauszug(TMeshData2& result, std::int32_t width, std::int32_t depth) {
    MeshClear(result);
    const TextureId alu = Aluminium();
    const std::int32_t half = width / 2;
    const std::int32_t frameX = CheckedSub(half, 165);
    AppendBox(result, 330, 32, 30, alu);
    AppendBox(result, 330, 32, 30, alu, Place(frameX, 0, 0));
    AppendBox(result, 32, CheckedSub(depth, 164), 42, ColourTexture(6), Place(half, 20, 32));
    // The rods are spaced by an eighth of the depth, across the frame.
    const std::int32_t step = depth / 8;
    for (std::int32_t k = 0; k <= 6; ++k)
        AppendRail(result, 266, Place(CheckedAdd(frameX, CheckedMul(k, step)), 15, 298, 90.0f));
}

void MakeHosenauszugMitFachboden(TMeshData2& result, std::int32_t width, std::int32_t depth) {
    MeshClear(result);
    const TextureId alu = Aluminium();
    const std::int32_t d = CheckedSub(depth, 64);
    AppendBox(result, 32, d, 30, alu);
    AppendBox(result, 32, d, 30, alu, Place(0, 0, 32));
    AppendBox(result, 32, d, 30, alu, Place(CheckedSub(width, 32), 0, 32));
    AppendBox(result, CheckedSub(width, 32), d, 16, EdgeTextureTable[26], Place(0, 60, 0));
    const std::int32_t step = width / 8;
    for (std::int32_t k = 1; k <= 7; ++k)
        AppendRail(result, d, Place(CheckedMul(k, step), 15, CheckedSub(depth, 32), 90.0f));
}

void MakeTastaturauszug(TMeshData2& result, TextureId texture) {
    MeshClear(result);
    AppendUpright(result, 40, 300, 16, texture);
    AppendUpright(result, 40, 300, 16, texture, Place(584, 0, 0));
    AppendBox(result, 568, 300, 16, texture, Place(16, 0, 0));
}

// ---- Carcass and cornice pieces
// ----------------------------------------------------------------------------

void MakeRueckwand(TMeshData2& result, std::int32_t width, std::int32_t top, std::int32_t bottom,
                   TextureId texture) {
    MeshClear(result);
    AppendUpright(result, CheckedSub(top, bottom), width, 4, texture, Place(0, bottom, 4, 90.0f));
}

void MakeBlende52(TMeshData2& result, std::int32_t width, std::int32_t depth, TextureId texture) {
    MeshClear(result);
    AppendBox(result, width, 16, 52, texture, Place(0, 0, CheckedSub(depth, 16)));
}

void MakeBlende52Schraeg(TMeshData2& result, std::int32_t width, std::int32_t z, std::int32_t skew,
                         TextureId texture) {
    MeshClear(result);
    ScratchMesh part;
    MeshMakeBoxSkewed(part, width, 16, skew, 52, texture);
    AppendIfOutlinePositive(result, part, Place(0, 0, z));
}

void MakeBlende52Gehrung(TMeshData2& result, std::int32_t width, std::int32_t z, std::int32_t skew,
                         TextureId texture) {
    MeshClear(result);
    ScratchMesh part;
    MeshMakeBoxSkewedMitred(part, width, 16, skew, 52, texture);
    AppendIfOutlinePositive(result, part, Place(0, 0, z));
}

void MakeKranzSeite(TMeshData2& result, std::int32_t length, std::int32_t y, TextureId texture, bool full) {
    MeshClear(result);
    if (full) {
        AppendBox(result, CheckedAdd(length, 55), 35, 16, texture, Place(0, y, 0, -90.0f, -90.0f));
    } else {
        AppendBox(result, 75, 35, 16, texture, Place(0, y, CheckedSub(length, 20), -90.0f, -90.0f));
    }
}

void MakeKranzBlende(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t y,
                     TextureId texture) {
    MeshClear(result);
    AppendBox(result, width, 75, 35, texture, Place(16, y, CheckedSub(depth, 20)));
}

void MakeKranzBlendeSchraeg(TMeshData2& result, std::int32_t depthLeft, std::int32_t depthRight,
                            std::int32_t width, std::int32_t y, TextureId texture) {
    MeshClear(result);
    ScratchMesh part;
    MeshMakeBoxSkewed(part, width, 75, CheckedSub(depthRight, depthLeft), 35, texture);
    AppendIfOutlinePositive(result, part, Place(16, y, CheckedSub(depthLeft, 20)));
}

void MakeKranzEckstueck(TMeshData2& result, std::int32_t depthA, std::int32_t zB, std::int32_t xB,
                        std::int32_t y, TextureId texture) {
    MeshClear(result);
    const auto a = static_cast<float>(depthA);
    const auto x = static_cast<float>(xB);
    const auto z = static_cast<float>(zB);
    ScratchMesh part;
    MeshMakeBoxCorners(part,
                       {TVector{0.0f, 0.0f, a - 20.0f}, TVector{x + 20.0f, 0.0f, z},
                        TVector{x - 55.0f, 0.0f, z}, TVector{0.0f, 0.0f, a + 55.0f}},
                       35, x / 500.0f, 0.11f, 0.07f, texture);
    AppendIfOutlinePositive(result, part, Place(16, y, 0));
}

}  // namespace kv
