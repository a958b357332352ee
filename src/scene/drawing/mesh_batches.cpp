// Batched mesh drawing: lighting, filing into batches and flushing.
#include "scene/drawing/mesh_batches.h"

#include <cmath>

#include "scene/opengl/gl_layer.h"
#include "scene/opengl/gl_lighting.h"
#include "scene/opengl/texture_table.h"
#include "storage/database.h"

namespace kv {

// Turns mesh polygons into lit, coloured triangles and collects them by texture, so that many
// polygons go to OpenGL in one call. DrawMesh culls, lights and places each polygon and files it
// into a batch chosen by BatchFor; a batch that fills up goes to BatchFlush, which draws an opaque
// one and only marks a transparent one. BatchFlushAll empties what is left, opaque batches first.
// These share DrawBatches and BatchSequence; BatchReset drops waiting vertices undrawn, so a
// picture has to be flushed before the next reset.
CheckedArray<TDrawBatch, 1, kBatchCount> DrawBatches;
std::uint32_t BatchSequence = 0;

TTexturestate TextureKindOf(TextureId id) {
    return id.value <= kMaxTextures ? Textur[id.value].TextureState : tx_solid;
}

namespace {

std::uint8_t ScaleChannel(std::uint8_t channel, float s) {
    return static_cast<std::uint8_t>(std::nearbyint(static_cast<float>(channel) * s));
}

// Corner k of a polygon as a batch vertex, lit when asked; `base` may be replaced by the vertex colour.
TBatchVertex CornerVertex(const TMeshData2& mesh, const TMeshPolygon& p, int k, TMeshColour& base,
                          bool shaded, const TPolygonLighting& lighting) {
    const TMeshVertex& v = mesh.vertices[p.corners[k]];
    TBatchVertex out;
    out.x = v.x;
    out.y = v.y;
    out.z = v.z;
    out.u = v.u;
    out.v = v.v;
    // The vertex colour replaces the base colour whole, alpha included, so neither a drawing
    // colour nor the 35 or 192 of PolygonBaseColour reaches such a corner.
    if (p.flags & kPolygonVertexColours) base = v.colour;
    if (shaded) {
        TVector dir;
        VectorSub(VertexPosition(v), lighting.lightPoint, dir);
        VectorNormalizeSelf(dir);
        const TVector normal = (p.flags & kPolygonFlat) ? PolygonNormal(p) : VertexNormal(v);
        out.colour = ShadeColour(base, dir, normal, lighting.visible);
    } else {
        out.colour = base;
    }
    return out;
}

// A pose's turns and move for single points, and their inverse (the same turns as the mesh core's).
struct PosePlacer {
    float sr = 0, cr = 1, sn = 0, cn = 1, sg = 0, cg = 1;
    TVector move;
    explicit PosePlacer(const T3DObject& pose) : move(pose.Coord) {
        constexpr float kDegToRad = 0.017453292f;
        if (pose.roll != 0.0f) SinCosSingle(pose.roll * kDegToRad, sr, cr);
        if (pose.nick != 0.0f) SinCosSingle(pose.nick * kDegToRad, sn, cn);
        if (pose.gier != 0.0f) SinCosSingle(pose.gier * kDegToRad, sg, cg);
    }
    void Place(float& x, float& y, float& z) const {
        TVector v{x, y, z};
        VectorRotateZSinCos(v, sr, cr);
        VectorRotateXSinCos(v, sn, cn);
        VectorRotateYSinCos(v, sg, cg);
        x = v.x + move.x;
        y = v.y + move.y;
        z = v.z + move.z;
    }
    TVector Unplace(const TVector& p) const {
        TVector v;
        // The move and the turns are undone in reverse order, last one first; a negated sine with
        // the same cosine is the turn by the negative angle.
        VectorSub(p, move, v);
        VectorRotateYSinCos(v, -sg, cg);
        VectorRotateXSinCos(v, -sn, cn);
        VectorRotateZSinCos(v, -sr, cr);
        return v;
    }
};

// The next batch from `from` on that is free or holds this texture, and is not deferred; else a victim.
std::int32_t BatchFor(std::int32_t from, TextureId texture) {
    for (std::int32_t b = from; b <= kBatchCount; ++b) {
        const TDrawBatch& batch = DrawBatches[b];
        if (batch.Deferred) continue;
        // The first match wins, be it free or of this texture: from 3 on, a free batch 3 is taken
        // even when batch 7 already holds the texture.
        if (batch.Count == 0 || batch.TextureId == texture.value) return b;
    }
    return FindVictimBatch();
}

}  // namespace

void BatchReset() {
    for (std::int32_t b = 1; b <= kBatchCount; ++b) {
        DrawBatches[b].Count = 0;
        DrawBatches[b].Sequence = 0;
    }
    BatchSequence = 0;
}

TMeshColour ShadeColour(TMeshColour colour, const TVector& lightDir, const TVector& normal, bool visible) {
    float d = VectorDot(lightDir, normal);
    // lightDir runs from the light to the corner, so a lamp over a floor gives (0, -1, 0) . (0, 1,
    // 0) = -1. For an eye above the floor this becomes 1, for one below it stays -1: d is positive
    // when light and eye are on the same side.
    if (visible) d = -d;
    float s = std::sqrt(d / ShadeDivisor + ShadeFloor);
    // Written so that NaN (a negative radicand) takes the floor too.
    if (!(s >= ShadeFloor)) s = ShadeFloor;
    return TMeshColour{ScaleChannel(colour.r, s), ScaleChannel(colour.g, s), ScaleChannel(colour.b, s),
                       colour.a};
}

bool PolygonVisible(const TMeshData2& mesh, const TMeshPolygon& p, const TVector& eye) {
    if (!(p.flags & kPolygonFlat)) return true;
    TVector toCorner;
    VectorSub(VertexPosition(mesh.vertices[p.corners[1]]), eye, toCorner);
    // Any corner of a flat polygon gives the same sign: eye at z 10, corner at z 0 and normal (0,
    // 0, 1) make -10, visible. An eye in the polygon's plane gives 0 and counts as not visible.
    const float dot = VectorDot(toCorner, PolygonNormal(p));
    return dot < 0.0f || std::isnan(dot);
}

TMeshColour PolygonBaseColour(const TMeshPolygon& p, TMeshColour colour, bool override) {
    TMeshColour base = override ? colour : p.colour;
    if ((p.flags & kPolygonGlass) && TextureKindOf(p.texture) != tx_coloredalpha && base.a == 255)
        base.a = 35;
    // Set last, so 192 wins over the glass value 35 and over the alpha of a drawing colour.
    if (p.flags & kPolygonMilchglas) base.a = 192;
    return base;
}

int PolygonBatchVertices(const TMeshData2& mesh, const TMeshPolygon& p, TMeshColour colour, bool override,
                         const TPolygonLighting& lighting, TBatchVertex out[6]) {
    TMeshColour base = PolygonBaseColour(p, colour, override);
    const bool shaded = (p.flags & kPolygonLit) && !(p.flags & kPolygonGlass);
    for (int k = 1; k <= 3; ++k) out[k - 1] = CornerVertex(mesh, p, k, base, shaded, lighting);
    if (p.cornerMarker != kCornerMarkerQuad) return 3;
    out[3] = out[0];
    out[4] = out[2];
    out[5] = CornerVertex(mesh, p, 4, base, shaded, lighting);
    return 6;
}

void DrawMesh(const TMeshData2& mesh, TMeshColour colour, const T3DObject& pose, bool applyPose) {
    const bool override = !(colour == kWhiteColour);
    const PosePlacer placer(pose);
    TVector eye = CameraPose.Coord;
    TPolygonLighting lighting{LightPosition, true};
    if (applyPose) {
        // Eye and light go into the mesh's frame once, which spares turning every normal into the
        // world; distances and angles are the same there.
        eye = placer.Unplace(eye);
        lighting.lightPoint = placer.Unplace(lighting.lightPoint);
    }
    std::int32_t b = 1;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        lighting.visible = PolygonVisible(mesh, p, eye);
        // A two-sided polygon seen from behind is kept with visible false, which makes ShadeColour
        // light its other side.
        if (!lighting.visible && !(p.flags & kPolygonTwoSided)) continue;

        b = BatchFor(b, p.texture);
        TDrawBatch& batch = DrawBatches[b];
        if (batch.Count == 0) {
            batch.TextureId = p.texture.value;
            batch.Sequence = ++BatchSequence;
            batch.Transparent = (p.flags & kPolygonGlass) != 0;
        }
        TBatchVertex corners[6];
        const int count = PolygonBatchVertices(mesh, p, colour, override, lighting, corners);
        for (int k = 0; k < count; ++k) {
            // A batch that still takes polygons holds at most 245 vertices, so 245 + 6 = 251 fits
            // both the 256 places and the 8-bit count.
            TBatchVertex& v = batch.Vertices[batch.Count + k];
            v = corners[k];
            if (applyPose) placer.Place(v.x, v.y, v.z);
        }
        batch.Count = static_cast<std::uint8_t>(batch.Count + count);
        // An opaque batch is empty after this and can take the next polygon; a transparent one is
        // deferred, and BatchFor passes over it.
        if (batch.Count > kBatchFullAt) BatchFlush(b, false);
    }
}

void BatchFlush(std::int32_t b, bool force) {
    TDrawBatch& batch = DrawBatches[b];
    if (batch.Count == 0) return;
    SetObjectTransform(NullObject);
    if (batch.Transparent) {
        if (!force) {
            batch.Deferred = true;
            return;
        }
        SetBlendMode(2);
    } else {
        SetBlendMode(1);
    }
    BindTexture(batch.TextureId);
    if (GLState.Loaded) {
        const auto* base = reinterpret_cast<const unsigned char*>(batch.Vertices.data());
        gl.glVertexPointer(3, GL_FLOAT, kBatchVertexStride, base);
        gl.glTexCoordPointer(2, GL_FLOAT, kBatchVertexStride, base + kBatchVertexTexCoordOffset);
        gl.glColorPointer(4, GL_UNSIGNED_BYTE, kBatchVertexStride, base + kBatchVertexColourOffset);
        // The client arrays are read during this call, so the vertices may be overwritten once it
        // returns.
        gl.glDrawArrays(GL_TRIANGLES, 0, batch.Count);
    }
    batch.Count = 0;
    batch.Transparent = false;
    batch.Deferred = false;
}

std::int32_t FindVictimBatch() {
    std::int32_t victim = 1;
    for (std::int32_t b = 2; b <= kBatchCount; ++b)
        if (DrawBatches[b].Sequence < DrawBatches[victim].Sequence) victim = b;
    // Forced, as a transparent victim would otherwise only be deferred and keep its vertices. For
    // an empty victim this does nothing.
    BatchFlush(victim, true);
    return victim;
}

void BatchFlushAll(std::uint8_t mode) {
    if (mode > 2) return;
    if (mode != 2)
        for (std::int32_t b = 1; b <= kBatchCount; ++b)
            if (!DrawBatches[b].Transparent) BatchFlush(b, true);
    if (mode == 1) return;
    // Without depth writes a transparent triangle cannot hide another one drawn after it.
    if (GLState.Loaded) gl.glDepthMask(GL_FALSE);
    for (std::int32_t b = 1; b <= kBatchCount; ++b)
        if (DrawBatches[b].Transparent) BatchFlush(b, true);
    // Writes come back on for the next opaque drawing, and because glClear leaves the depth buffer
    // alone while they are off.
    if (GLState.Loaded) gl.glDepthMask(GL_TRUE);
}

}  // namespace kv
