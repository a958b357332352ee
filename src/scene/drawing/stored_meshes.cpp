// The 3D view's stored geometry in display lists.
#include "scene/drawing/stored_meshes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/runtime_error.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "scene/camera/camera.h"
#include "scene/drawing/closed_solids.h"
#include "scene/drawing/mesh_batches.h"
#include "scene/drawing/scene_drawing.h"
#include "scene/drawing/shadow_volumes.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/texture_table.h"
#include "storage/database.h"

namespace kv {

namespace {

// The triangles of one texture: those GL culls by their winding (face polygons, wound to their face
// normal, double-sided ones twice with the shading of either side) and those drawn from both sides.
struct TextureGroup {
    // Both vectors hold plain triangles, three vertices each, ready for one glDrawArrays.
    std::vector<TBatchVertex> culled;
    std::vector<TBatchVertex> unculled;
};
using Groups = std::map<std::uint16_t, TextureGroup>;

// Needed as a separate test because comparisons with NaN are false, so FilePolygon's test for a
// zero normal would let such a normal through.
bool HasNaN(const TVector& v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

// Puts a triangle so that it turns counter-clockwise about `toward` (clockwise when `reverse`).
void AppendWound(std::vector<TBatchVertex>& out, const TBatchVertex* t, const TVector& toward, bool reverse) {
    const TVector a{t[0].x, t[0].y, t[0].z}, b{t[1].x, t[1].y, t[1].z}, c{t[2].x, t[2].y, t[2].z};
    TVector ab, ac, n;
    VectorSub(b, a, ab);
    VectorSub(c, a, ac);
    VectorCross(ab, ac, n);
    // The cross product points to the side from which the triangle runs counter-clockwise. For a
    // (0,0,0), b (0,1,0), c (1,0,0) it is (0,0,-1); with toward (0,0,1) the dot product is -1, so
    // the order becomes a, c, b, unless reverse is set.
    const bool flip = (VectorDot(n, toward) < 0.0f) != reverse;
    out.push_back(t[0]);
    out.push_back(flip ? t[2] : t[1]);
    out.push_back(flip ? t[1] : t[2]);
}

// The count must be a multiple of three. Without a direction the triangles keep their order, which
// is enough for those drawn with culling off.
void AppendPolygon(std::vector<TBatchVertex>& out, const TBatchVertex* v, int count, const TVector* toward,
                   bool reverse) {
    for (int t = 0; t < count; t += 3) {
        if (toward != nullptr)
            AppendWound(out, v + t, *toward, reverse);
        else
            out.insert(out.end(), v + t, v + t + 3);
    }
}

// Files one polygon as DrawMesh lights it, for every eye point at once. The back side of a double-sided
// face goes to `backs` when given (drawn after every front, where the depth test rejects most of it).
void FilePolygon(Groups& groups, Groups* backs, const TMeshData2& mesh, const TMeshPolygon& p,
                 TMeshColour colour, bool override, const TVector& light) {
    // This creates the texture's group even if the polygon turns out to draw nothing, so
    // CompileGroups has to skip empty groups.
    TextureGroup& group = groups[p.texture.value];
    // Room for a quad as two triangles. PolygonBatchVertices fills v while the arguments are
    // evaluated, so AppendPolygon already finds the vertices in it.
    TBatchVertex v[6];
    const TPolygonLighting front{light, true};
    // A polygon without the flat flag has no side to cull, so one copy with front shading serves
    // both sides.
    if (!(p.flags & kPolygonFlat)) {
        AppendPolygon(group.unculled, v, PolygonBatchVertices(mesh, p, colour, override, front, v), nullptr,
                      false);
        return;
    }
    const TVector normal = PolygonNormal(p);
    const bool twoSided = (p.flags & kPolygonTwoSided) != 0;
    if (HasNaN(normal)) {
        // Seen from every side as facing the eye.
        AppendPolygon(group.unculled, v, PolygonBatchVertices(mesh, p, colour, override, front, v), nullptr,
                      false);
        return;
    }
    // Such a normal gives AppendWound no direction to wind by, so the polygon cannot go to the
    // culled triangles.
    if (normal.x == 0.0f && normal.y == 0.0f && normal.z == 0.0f) {
        // Faces no eye: drawn only as double-sided, with the shading of its back.
        if (twoSided)
            AppendPolygon(group.unculled, v,
                          PolygonBatchVertices(mesh, p, colour, override, {light, false}, v), nullptr, false);
        return;
    }
    // The front copy is wound to the normal and the back copy against it, so culling shows an eye
    // exactly one of them, each with its own shading.
    AppendPolygon(group.culled, v, PolygonBatchVertices(mesh, p, colour, override, front, v), &normal, false);
    if (twoSided)
        AppendPolygon(backs ? (*backs)[p.texture.value].culled : group.culled, v,
                      PolygonBatchVertices(mesh, p, colour, override, {light, false}, v), &normal, true);
}

// Whether a polygon covers what lies behind it wherever it is drawn: an opaque face of a solid picture,
// written to the depth buffer.
bool Covers(const TMeshData2& mesh, const TMeshPolygon& p, TMeshColour colour, bool override, bool blended) {
    // Blended is tested apart from the glass flag because an opaque polygon can land in a glass
    // batch, and DrawTransparent draws those without writing depth.
    if (!(p.flags & kPolygonFlat) || (p.flags & kPolygonGlass) || blended ||
        TextureKindOf(p.texture) != tx_solid)
        return false;
    // Shading keeps the alpha: the corners' colours (their own, or the base) decide.
    if (!(p.flags & kPolygonVertexColours)) return PolygonBaseColour(p, colour, override).a == 255;
    // Only the corners in use count: one of them with alpha 254 is enough to say no.
    const int corners = p.cornerMarker == kCornerMarkerQuad ? 4 : 3;
    for (int k = 1; k <= corners; ++k)
        if (mesh.vertices[p.corners[k]].colour.a != 255) return false;
    return true;
}

// How far from the eye the near plane reaches: a solid closer than this may be cut open by it.
float NearPlaneReach() {
    // The frustum need not be symmetric, so the larger of each pair of sides leads to the farthest
    // corner of the near plane. With near 3, x 4 and y 12 that corner is 13 away, and the margin
    // makes it 14.
    const float x = std::max(std::fabs(GLState.FrustumLeft), std::fabs(GLState.FrustumRight));
    const float y = std::max(std::fabs(GLState.FrustumBottom), std::fabs(GLState.FrustumTop));
    return std::sqrt(FrustumNear * FrustumNear + x * x + y * y) + 1.0f;
}

// Leaves GLState.CurrentTexture alone, because these calls are recorded into a list and not
// carried out yet; CallList sets the field when the list runs.
void BindRaw(std::uint16_t id) {
    if (id == 0) {
        gl.glDisable(GL_TEXTURE_2D);
        return;
    }
    gl.glEnable(GL_TEXTURE_2D);
    gl.glBindTexture(GL_TEXTURE_2D, TextureGLName(id));
}

// While a list is compiled, glDrawArrays copies the vertices into it, so the vector may be freed
// afterwards. The pointers set here are not part of the list and must be set anew before other
// arrays are drawn.
void DrawVertices(const std::vector<TBatchVertex>& v) {
    const auto* base = reinterpret_cast<const unsigned char*>(v.data());
    gl.glVertexPointer(3, GL_FLOAT, kBatchVertexStride, base);
    gl.glTexCoordPointer(2, GL_FLOAT, kBatchVertexStride, base + kBatchVertexTexCoordOffset);
    gl.glColorPointer(4, GL_UNSIGNED_BYTE, kBatchVertexStride, base + kBatchVertexColourOffset);
    gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
}

// One display list of the groups; 0 when there is nothing to draw. `last` is the texture bound at its end.
std::uint32_t CompileGroups(const Groups& groups, bool transparent, std::uint16_t& last) {
    bool any = false;
    for (const auto& [id, group] : groups) any |= !group.culled.empty() || !group.unculled.empty();
    // Returning 0 leaves `last` unchanged, and the callers take 0 as nothing to draw.
    if (!any || !GLState.Loaded) return 0;
    const GLuint list = gl.glGenLists(1);
    gl.glNewList(list, GL_COMPILE);
    SetBlendMode(transparent ? 2 : 1);
    // The list sets its own cull side and winding, matching the order AppendWound produces, and so
    // does not depend on what was drawn before it.
    gl.glCullFace(GL_BACK);
    gl.glFrontFace(GL_CCW);
    for (const auto& [id, group] : groups) {
        if (group.culled.empty() && group.unculled.empty()) continue;
        BindRaw(id);
        // The map runs in rising id order with one bind per texture, so groups 3 and 7 leave 7
        // here.
        last = id;
        if (!group.culled.empty()) {
            gl.glEnable(GL_CULL_FACE);
            DrawVertices(group.culled);
        }
        if (!group.unculled.empty()) {
            gl.glDisable(GL_CULL_FACE);
            DrawVertices(group.unculled);
        }
    }
    // Culling is left off for whatever is drawn after the list.
    gl.glDisable(GL_CULL_FACE);
    gl.glEndList();
    return list;
}

// Setting the handle to 0 makes a second call harmless and lets Draw see that there is no list.
void DeleteList(std::uint32_t& list) {
    if (list != 0 && GLState.Loaded) gl.glDeleteLists(list, 1);
    list = 0;
}

void CallList(std::uint32_t list, std::uint16_t last) {
    gl.glCallList(list);
    // The list left its last texture bound (or texturing off for 0).
    GLState.CurrentTexture = last;
}

// Notes each texture once, with its kind and GL name at compile time: polygons with textures 5, 5,
// 9 give two entries. TexturesUnchanged compares against this later.
std::vector<TStoredTexture> TexturesOf(const TMeshData2& mesh) {
    std::vector<TStoredTexture> out;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const std::uint16_t id = mesh.polygons[n].texture.value;
        bool seen = false;
        for (const TStoredTexture& t : out) seen |= t.id == id;
        if (seen) continue;
        out.push_back({id, static_cast<std::uint8_t>(TextureKindOf(TextureId(id))), TextureGLName(id)});
    }
    return out;
}

// The GL names are fixed inside the lists and the kind took part in Covers, so a change in either
// makes the lists stale.
bool TexturesUnchanged(const std::vector<TStoredTexture>& textures) {
    for (const TStoredTexture& t : textures) {
        const auto kind = static_cast<std::uint8_t>(TextureKindOf(TextureId(t.id)));
        if (kind != t.kind || TextureGLName(t.id) != t.glName) return false;
    }
    return true;
}

// The mesh is compared by address and stamp, not by content, which keeps the test cheap but makes
// a new stamp necessary after each change.
bool SameSource(const TStoredMeshSource& a, const TStoredMeshSource& b) {
    if (a.mesh != b.mesh || a.stamp != b.stamp || !(a.pose == b.pose) || !(a.colour == b.colour) ||
        a.symbol != b.symbol || a.seeThrough != b.seeThrough)
        return false;
    for (int i = 0; i < 6; ++i)
        if (a.symbolBox[i] != b.symbolBox[i]) return false;
    return true;
}

std::uint64_t Mix(std::uint64_t h, std::uint32_t value) {
    // The multiplication after each xor makes the order of the values count, so two swapped
    // vertices normally change the hash.
    return (h ^ value) * 1099511628211ull;
}
std::uint64_t MixFloat(std::uint64_t h, float value) {
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    // Hashes the bit pattern: 0.0 and -0.0 differ, while a NaN equals itself as long as its bits
    // are the same.
    __builtin_memcpy(&bits, &value, sizeof bits);
    return Mix(h, bits);
}
std::uint64_t MixColour(std::uint64_t h, TMeshColour c) {
    // Packs the four channels into one number: r 1, g 2, b 3, a 4 become 0x04030201.
    return Mix(h, static_cast<std::uint32_t>(c.r | c.g << 8 | c.b << 16 | c.a << 24));
}

// Which polygons the batches draw blended: a polygon joins the open batch of its texture, whose
// transparency the polygon that opened it decided (glass in an opaque batch is cut away by the alpha
// test, an opaque polygon in a glass batch is drawn blended); a batch closes when it is full.
std::vector<bool> BlendedPolygons(const TMeshData2& mesh) {
    struct OpenBatch {
        bool transparent = false;
        int count = 0;
    };
    std::map<std::uint16_t, OpenBatch> open;
    // One entry more than there are polygons, because they count from 1; entry 0 is unused.
    std::vector<bool> blended(static_cast<std::size_t>(mesh.polygonCount) + 1, false);
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        // try_emplace leaves an open batch as it is, so only its first polygon sets the
        // transparency: glass followed by an opaque polygon of the same texture marks both as
        // blended.
        auto it = open.try_emplace(p.texture.value, OpenBatch{(p.flags & kPolygonGlass) != 0, 0}).first;
        blended[static_cast<std::size_t>(n)] = it->second.transparent;
        it->second.count += p.cornerMarker == kCornerMarkerQuad ? 6 : 3;
        // The batch closes after taking the polygon that overfills it; the next one with this
        // texture opens a new batch and decides by its own flag.
        if (it->second.count > kBatchFullAt) open.erase(it);
    }
    return blended;
}

}  // namespace

// Covers the counts and the entries up to them; what lies beyond is leftover data and must not
// affect the result. Compile stores the value, and debug builds compare it in Current.
std::uint64_t MeshContentHash(const TMeshData2& mesh) {
    std::uint64_t h = 14695981039346656037ull;
    h = Mix(h, mesh.vertexCount);
    h = Mix(h, mesh.polygonCount);
    for (int n = 1; n <= mesh.vertexCount; ++n) {
        const TMeshVertex& v = mesh.vertices[n];
        for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v}) h = MixFloat(h, f);
        h = MixColour(h, v.colour);
    }
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        for (float f : {p.nx, p.ny, p.nz}) h = MixFloat(h, f);
        h = MixColour(h, p.colour);
        for (long k = 1; k <= 4; ++k) h = Mix(h, p.corners[k]);
        h = Mix(h, p.texture.value);
        h = Mix(h, static_cast<std::uint32_t>(p.cornerMarker | p.flags << 8));
    }
    return h;
}

// The order matters: see-through alpha comes before the symbol, so the symbol keeps its own
// opacity, and the pose comes last, so the symbol moves with the mesh. The source mesh is only
// read.
void StoredMeshWorld(const TStoredMeshSource& source, TMeshData2& out) {
    const TMeshData2& mesh = *source.mesh;
    MeshClear(out);
    out.vertexCount = mesh.vertexCount;
    out.polygonCount = mesh.polygonCount;
    for (int n = 1; n <= mesh.vertexCount; ++n) out.vertices[n] = mesh.vertices[n];
    for (int n = 1; n <= mesh.polygonCount; ++n) out.polygons[n] = mesh.polygons[n];
    if (source.seeThrough != 0) {
        // PolygonSetAlpha also writes a colour, which is dropped here; only its changes to the
        // polygon are kept.
        TMeshColour ignored;
        for (int p = 1; p <= out.polygonCount; ++p)
            PolygonSetAlpha(out.polygons[p], ignored, source.seeThrough, out.polygons[p].texture);
    }
    if (source.symbol) {
        TBoundingbox box;
        box.minX = source.symbolBox[0], box.maxX = source.symbolBox[1];
        box.minY = source.symbolBox[2], box.maxY = source.symbolBox[3];
        box.minZ = source.symbolBox[4], box.maxZ = source.symbolBox[5];
        TFootprint foot;
        BoundingboxToFootprint(box, foot);
        constexpr float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // Taken before vertices are added: a mesh with 8 vertices gets its symbol corners at
        // 9..12.
        const int first = out.vertexCount + 1;
        bool fits = true;
        for (int k = 0; k < 4; ++k) {
            const TVector& p = foot.points[k + 1];
            fits &= MeshSetVertex(out, first + k, p.x, foot.maxY, p.z, uv[k][0], uv[k][1]);
        }
        // If even one corner could not be set, the symbol is left out rather than built on missing
        // vertices.
        if (fits) MeshAddQuad(out, first, first + 1, first + 2, first + 3, source.symbol, true);
    }
    if (!(source.pose == T3DObject{})) MeshTransformByPose(out, source.pose);
}

StoredMeshes& SceneStore() {
    static StoredMeshes store;
    return store;
}

// The new frame number is what tells entries used from now on from older ones. The queues hold
// work for one frame only.
void StoredMeshes::BeginFrame() {
    ++frame_;
    transparent_.clear();
    backs_.clear();
    shadows_.clear();
}

// Drops each entry that neither Draw nor CollectShadow asked for since BeginFrame. It belongs
// after the queued drawing, because the queues point into entries_.
void StoredMeshes::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastFrame == frame_) {
            ++it;
            continue;
        }
        Free(it->second);
        ++counts.freed;
        it = entries_.erase(it);
    }
}

void StoredMeshes::Clear() {
    for (auto& [key, entry] : entries_) Free(entry);
    entries_.clear();
    transparent_.clear();
    backs_.clear();
    shadows_.clear();
}

// Keeps the entry itself. Clearing shadowValid makes CollectShadow build the shadow again, since
// it depends on the same source and light.
void StoredMeshes::Free(TStoredMesh& entry) {
    DeleteList(entry.opaqueList);
    DeleteList(entry.transparentList);
    DeleteList(entry.backList);
    DeleteList(entry.insideList);
    DeleteList(entry.shadowList);
    entry.shadowValid = false;
}

// Returns the entry with lists that match the source, compiling only when something differs. The
// light is part of the test because shading is stored in the vertices; the camera is not, as the
// lists serve every eye point.
TStoredMesh& StoredMeshes::Current(const TStoredMeshKey& key, const TStoredMeshSource& source) {
    auto [it, fresh] = entries_.try_emplace(key);
    TStoredMesh& entry = it->second;
    // Marked before the validity test, so that a reused entry also survives EndFrame.
    entry.lastFrame = frame_;
    const bool valid = !fresh && SameSource(entry.source, source) && entry.light == LightPosition &&
                       TexturesUnchanged(entry.textures);
    if (valid) {
#ifndef NDEBUG
        // Whoever writes a drawn mesh gives it a new stamp; a mesh changed without one would show stale.
        if (MeshContentHash(*source.mesh) != entry.contentHash)
            throw ERunTimeError("StoredMeshes: a drawn mesh changed without a new stamp");
#endif
        return entry;
    }
    // The old lists go first, because Compile overwrites their handles. Source and light must be
    // stored before Compile, which reads them from the entry.
    Free(entry);
    entry.source = source;
    entry.light = LightPosition;
    Compile(entry);
    return entry;
}

void StoredMeshes::Compile(TStoredMesh& entry) {
    ++counts.compiled;
    ScratchMesh world;
    StoredMeshWorld(entry.source, world);
    // The textures come from the placed mesh, so that the symbol's picture is watched too. The
    // hash comes from the source mesh, because that is what Current hashes again.
    entry.textures = TexturesOf(world);
    entry.contentHash = MeshContentHash(*entry.source.mesh);
    // White stands for no colour of its own, so the polygons then keep theirs.
    const bool override = !(entry.source.colour == kWhiteColour);
    Groups opaque, transparent, backs, inside;
    const TMeshData2& mesh = world.get();
    const std::vector<bool> blended = BlendedPolygons(mesh);
    std::vector<bool> covers(blended.size(), false);
    for (int n = 1; n <= mesh.polygonCount; ++n)
        covers[n] = Covers(mesh, mesh.polygons[n], entry.source.colour, override, blended[n]);
    const TClosedSolids solids = FindClosedSolids(mesh, covers);
    entry.solids = solids.boxes;
    // Back sides go one of three ways: blended polygons keep them in their own group, members of a
    // closed solid put them in the inside list, and the others in the back list. Splitting off the
    // insides lets Draw leave them out while the eye is far away.
    for (int n = 1; n <= mesh.polygonCount; ++n)
        FilePolygon(blended[n] ? transparent : opaque,
                    blended[n]         ? nullptr
                    : solids.member[n] ? &inside
                                       : &backs,
                    mesh, mesh.polygons[n], entry.source.colour, override, entry.light);
    entry.opaqueList = CompileGroups(opaque, false, entry.opaqueLastTexture);
    entry.transparentList = CompileGroups(transparent, true, entry.transparentLastTexture);
    entry.backList = CompileGroups(backs, false, entry.backLastTexture);
    entry.insideList = CompileGroups(inside, false, entry.insideLastTexture);
}

void StoredMeshes::CompileShadow(TStoredMesh& entry) {
    ++counts.shadowsCompiled;
    // Set before anything is built, so a mesh that casts no shadow is not worked through again in
    // each frame.
    entry.shadowValid = true;
    ScratchMesh world;
    StoredMeshWorld(entry.source, world);
    const TMeshData2& mesh = world.get();
    // Every quad turns so that the eyes that see its front would count it down: GL's culling then
    // picks its side of the stencil count.
    std::vector<TVector> triangles;
    for (int i = 1; i <= mesh.polygonCount; ++i) {
        const TMeshPolygon& p = mesh.polygons[i];
        if (!PolygonCastsShadow(p)) continue;
        const float facing = PolygonLightFacing(mesh, p, entry.light);
        // The same condition with which ShadowEdgeQuad turns its sign. Turning the triangles
        // instead lets the list serve every eye: whoever sees a quad's front would have counted it
        // down.
        const bool reverse = facing > 0.0f || std::isnan(facing);
        const int n = PolygonEdgeCount(p);
        for (int k = 1; k <= n; ++k) {
            // Only the corners are used here. They do not depend on the eye, so the camera
            // position passed in has no effect on the list.
            const TShadowQuad q =
                ShadowEdgeQuad(VertexPosition(mesh.vertices[p.corners[k]]),
                               VertexPosition(mesh.vertices[p.corners[k % n + 1]]), facing, CameraPose.Coord);
            const auto& c = q.corners;
            if (reverse)
                triangles.insert(triangles.end(), {c[3], c[2], c[1], c[3], c[1], c[0]});
            else
                triangles.insert(triangles.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
        }
    }
    // The handle stays 0 here, and CollectShadow then queues nothing.
    if (triangles.empty() || !GLState.Loaded) return;
    entry.shadowList = gl.glGenLists(1);
    if (GLState.VertexArrays) {
        gl.glDisableClientState(GL_COLOR_ARRAY);
        gl.glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    // The pointer is set at once and not recorded; glDrawArrays copies the corners into the list,
    // so the local vector may end with this method.
    gl.glVertexPointer(3, GL_FLOAT, sizeof(TVector), triangles.data());
    gl.glNewList(entry.shadowList, GL_COMPILE);
    gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    gl.glEndList();
    if (GLState.VertexArrays) {
        gl.glEnableClientState(GL_COLOR_ARRAY);
        gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

// Draws the opaque part at once and only queues the rest, so that DrawBacks and DrawTransparent
// can run after the opaque parts of all meshes.
void StoredMeshes::Draw(const TStoredMeshKey& key, const TStoredMeshSource& source) {
    TStoredMesh& entry = Current(key, source);
    if (entry.transparentList != 0) transparent_.push_back(&entry);
    if (entry.backList != 0) backs_.push_back({entry.backList, entry.backLastTexture});
    // The inside of a closed solid is hidden by its own front unless the near plane cuts it open,
    // so it is queued only when the eye is within that reach.
    if (entry.insideList != 0 && EyeNearSolids(entry.solids, CameraPose.Coord, NearPlaneReach())) {
        ++counts.insidesDrawn;
        backs_.push_back({entry.insideList, entry.insideLastTexture});
    }
    // Comes after the queueing, so a mesh made of glass alone still reaches DrawTransparent.
    if (entry.opaqueList == 0) return;
    // The stored vertices are already in room coordinates; an object transform left from earlier
    // drawing would move them twice.
    SetObjectTransform(NullObject);
    CallList(entry.opaqueList, entry.opaqueLastTexture);
}

void StoredMeshes::CollectShadow(const TStoredMeshKey& key, const TStoredMeshSource& source) {
    TStoredMesh& entry = Current(key, source);
    // Shadow lists are built on first request, so meshes that are only drawn do not pay for them.
    if (!entry.shadowValid) CompileShadow(entry);
    if (entry.shadowList != 0) shadows_.push_back(&entry);
}

void StoredMeshes::DrawBacks() {
    if (GLState.Loaded && !backs_.empty()) {
        SetObjectTransform(NullObject);
        for (const auto& [list, last] : backs_) CallList(list, last);
    }
    // Emptied without GL too, so nothing is left over for a later call.
    backs_.clear();
}

void StoredMeshes::DrawTransparent() {
    if (transparent_.empty()) return;
    if (GLState.Loaded) {
        SetObjectTransform(NullObject);
        // With depth writes off, one pane does not hide another drawn after it, while the depth
        // test still hides panes behind opaque parts. The entries run in the order they were
        // queued.
        gl.glDepthMask(GL_FALSE);
        for (const TStoredMesh* entry : transparent_)
            CallList(entry->transparentList, entry->transparentLastTexture);
        gl.glDepthMask(GL_TRUE);
    }
    transparent_.clear();
}

void StoredMeshes::DrawShadows() {
    if (shadows_.empty()) return;
    if (GLState.Loaded) {
        SetObjectTransform(NullObject);
        ShadowStencilBegin();
        gl.glEnable(GL_CULL_FACE);
        gl.glFrontFace(GL_CCW);
        // Back faces count up, front faces down: the increments first, as the lists are drawn.
        gl.glCullFace(GL_FRONT);
        gl.glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        // Called directly and not through CallList, as shadow lists bind no texture. All meshes
        // count up before any counts down, for the reason given in ShadowVolumesDraw: the stencil
        // value stops at 0.
        for (const TStoredMesh* entry : shadows_) gl.glCallList(entry->shadowList);
        gl.glCullFace(GL_BACK);
        gl.glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        for (const TStoredMesh* entry : shadows_) gl.glCallList(entry->shadowList);
        // Culling goes off again because the immediate drawing elsewhere, such as the rectangle in
        // ShadowsOffTheBackground, does not set it.
        gl.glDisable(GL_CULL_FACE);
        ShadowStencilEnd();
    }
    shadows_.clear();
}

}  // namespace kv
