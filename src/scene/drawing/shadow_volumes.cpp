// Stencil shadow volumes.
#include "scene/drawing/shadow_volumes.h"

#include <cmath>

#include "scene/opengl/gl_layer.h"
#include "scene/opengl/shadow_quads.h"
#include "scene/opengl/texture_table.h"
#include "storage/database.h"

namespace kv {

namespace {

// Stretches polygon edges away from the light into quads and counts those quads in the stencil
// buffer. ShadowVolumeBuild walks a mesh, ShadowEdge files each quad in one of two shared lists,
// and ShadowVolumesDraw draws both lists and empties them. Quads of several meshes gather in the
// lists until one grows too long, so what remains after the last mesh needs a final
// ShadowVolumesDraw. ShadowsOffTheBackground and StencilShadowTest work on the finished counts and
// so come after it.
TVector Extruded(const TVector& p) {
    TVector dir;
    VectorSub(p, LightPosition, dir);
    VectorNormalizeSelf(dir);
    TVector far;
    VectorScale(dir, far, kShadowExtrusion);
    VectorAdd(far, p);
    return far;
}

// One list as quads: one array draw of 3 floats a vertex, else vertex by vertex.
void DrawList(const TShadowQuadBuffer& list) {
    if (list.Count == 0) return;
    // The array path needs the colour and texture-coordinate arrays off, as ShadowStencilBegin
    // leaves them; otherwise glDrawArrays would read those arrays for the shadow corners too.
    if (GLState.VertexArrays) {
        gl.glVertexPointer(3, GL_FLOAT, sizeof(TVector), list.Quads.data());
        gl.glDrawArrays(GL_QUADS, 0, 4 * list.Count);
        return;
    }
    gl.glBegin(GL_QUADS);
    for (std::int32_t q = 0; q < list.Count; ++q)
        for (const TVector& c : list.Quads[q]) gl.glVertex3f(c.x, c.y, c.z);
    gl.glEnd();
}

}  // namespace

// The sign of s tells on which side of the quad the eye lies, turned round when the light is
// behind the polygon. With a dot product of 2, facing -1 gives the decrement list, while facing 3
// makes s -2 and gives the increment list.
TShadowQuad ShadowEdgeQuad(const TVector& a, const TVector& b, float facing, const TVector& eye) {
    const TVector a2 = Extruded(a);
    const TVector b2 = Extruded(b);
    TVector ab, ab2, n;
    VectorSub(b, a, ab);
    VectorSub(b2, a, ab2);
    VectorCross(ab, ab2, n);
    VectorNormalizeSelf(n);
    const TVector c{a.x / 3 + b.x / 3 + b2.x / 3, a.y / 3 + b.y / 3 + b2.y / 3, a.z / 3 + b.z / 3 + b2.z / 3};
    TVector toEye;
    VectorSub(eye, c, toEye);
    float s = VectorDot(toEye, n);
    if (facing > 0.0f || std::isnan(facing)) s = -s;
    // Written as a negation so that a NaN s counts as an increment; an eye exactly in the quad's
    // plane (s = 0) counts as a decrement.
    return TShadowQuad{{a, b, b2, a2}, !(s >= 0.0f)};
}

void ShadowEdge(const TVector& a, const TVector& b, float facing) {
    const TShadowQuad quad = ShadowEdgeQuad(a, b, facing, CameraPose.Coord);
    TShadowQuadBuffer& list = quad.increment ? ShadowQuadsIncrement : ShadowQuadsDecrement;
    // There is room for this quad because a list that reaches its capacity is emptied before the
    // next call.
    list.Quads[list.Count++] = quad.corners;
    // A mesh with more edges than a list holds: what is collected is drawn now.
    if (list.Count == kShadowQuadCapacity) ShadowVolumesDraw();
}

// One corner is enough, as it stands for the face's plane. A floor at y 0 with normal (0, 1, 0)
// under a light at y 3000 gives -3000, so it faces the light.
float PolygonLightFacing(const TMeshData2& mesh, const TMeshPolygon& p, const TVector& light) {
    TVector fromLight;
    VectorSub(VertexPosition(mesh.vertices[p.corners[1]]), light, fromLight);
    return VectorDot(PolygonNormal(p), fromLight);
}

// An id above kMaxTextures is not looked up in Textur and counts as solid.
bool PolygonCastsShadow(const TMeshPolygon& p) {
    const TTexturestate kind =
        p.texture.value <= kMaxTextures ? Textur[p.texture.value].TextureState : tx_solid;
    return kind == tx_solid && !(p.flags & kPolygonGlass);
}

// A marker that is neither 0 nor the quad marker gives 0, so ShadowVolumeBuild adds no edge for
// that polygon.
int PolygonEdgeCount(const TMeshPolygon& p) {
    if (p.cornerMarker == 0) return 3;
    return p.cornerMarker == kCornerMarkerQuad ? 4 : 0;
}

void ShadowVolumeBuild(const TMeshData2& mesh) {
    for (int i = 1; i <= mesh.polygonCount; ++i) {
        const TMeshPolygon& p = mesh.polygons[i];
        if (!PolygonCastsShadow(p)) continue;
        const float facing = PolygonLightFacing(mesh, p, LightPosition);
        const int n = PolygonEdgeCount(p);
        // Corners count from 1 and k % n + 1 closes the outline: a quad yields 1-2, 2-3, 3-4 and
        // 4-1.
        for (int k = 1; k <= n; ++k)
            ShadowEdge(VertexPosition(mesh.vertices[p.corners[k]]),
                       VertexPosition(mesh.vertices[p.corners[k % n + 1]]), facing);
    }
    if (ShadowQuadsIncrement.Count > kShadowListDrawAt || ShadowQuadsDecrement.Count > kShadowListDrawAt)
        ShadowVolumesDraw();
}

void ShadowStencilBegin() {
    if (!GLState.Loaded) return;
    BindTexture(0);
    gl.glDepthMask(GL_FALSE);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glEnable(GL_STENCIL_TEST);
    gl.glDisable(GL_ALPHA_TEST);
    gl.glDisable(GL_BLEND);
    gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl.glColor4f(0, 0, 0, 1);
    // The stencil function lets every pixel through, so the depth test alone decides which ones
    // the stencil operation counts.
    gl.glStencilFunc(GL_ALWAYS, 0, 255);
    // Only positions are read: the colour and texture-coordinate arrays of the batches stay off.
    if (GLState.VertexArrays) {
        gl.glDisableClientState(GL_COLOR_ARRAY);
        gl.glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

void ShadowStencilEnd() {
    if (!GLState.Loaded) return;
    if (GLState.VertexArrays) {
        gl.glEnableClientState(GL_COLOR_ARRAY);
        gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glDepthMask(GL_TRUE);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDisable(GL_STENCIL_TEST);
}

void ShadowVolumesDraw() {
    if (GLState.Loaded) {
        ShadowStencilBegin();
        // Increments go first because the stencil value stops at 0. From 4, six decrements and
        // then six increments would end at 6 instead of 4.
        gl.glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        DrawList(ShadowQuadsIncrement);
        gl.glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        DrawList(ShadowQuadsDecrement);
        ShadowStencilEnd();
    }
    // Done without GL as well, so that the lists cannot run over their capacity.
    ShadowQuadsClear();
}

void ShadowsOffTheBackground() {
    if (!GLState.Loaded) return;
    ShadowStencilBegin();
    // A rectangle on the far plane of the 2D projection passes the depth test (less or equal) only where
    // the depth buffer still holds its cleared far value; there the count goes back to its start.
    gl.glStencilFunc(GL_ALWAYS, kShadowStencilStart, 255);
    // GL_REPLACE writes the reference value of glStencilFunc, which is why the 0 set by
    // ShadowStencilBegin had to be replaced first.
    gl.glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    const auto w = static_cast<float>(GLState.Viewport[2]), h = static_cast<float>(GLState.Viewport[3]);
    gl.glBegin(GL_TRIANGLE_FAN);
    gl.glVertex3f(0, 0, -1);
    gl.glVertex3f(w, 0, -1);
    gl.glVertex3f(w, h, -1);
    gl.glVertex3f(0, h, -1);
    gl.glEnd();
    ShadowStencilEnd();
}

void StencilShadowTest() {
    if (!GLState.Loaded) return;
    gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // GL compares the reference with the stored value: 4 < 5 passes, 4 < 4 does not. Enabling the
    // stencil test is left to the caller.
    gl.glStencilFunc(GL_LESS, kShadowStencilStart, 255);
}

}  // namespace kv
