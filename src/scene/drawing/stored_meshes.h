// The 3D view's stored geometry: each drawn mesh lit and filed once, by the batch drawing's own
// shading, into display lists that every frame calls, compiled again only when the mesh (its stamp),
// its pose, the light, its colour, the top-view symbol or a texture it uses changes.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/vector.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"

namespace kv {

// Who owns a stored mesh: an element object, a room mesh of a slot, a gallery place.
struct TStoredMeshKey {
    const void* owner = nullptr;
    std::int32_t part = 0;
    friend bool operator==(const TStoredMeshKey&, const TStoredMeshKey&) = default;
};
struct TStoredMeshKeyHash {
    std::size_t operator()(const TStoredMeshKey& k) const {
        return std::hash<const void*>()(k.owner) * 31u + static_cast<std::size_t>(k.part);
    }
};

// What a stored mesh was compiled from; any difference compiles it again.
struct TStoredMeshSource {
    const TMeshData2* mesh = nullptr;  // in its own coordinates
    std::uint64_t stamp = 0;
    T3DObject pose;                     // placed by this pose (the zero pose: as it is)
    TMeshColour colour = kWhiteColour;  // DrawMesh's colour argument
    TextureId symbol;                   // top-view symbol over the footprint of symbolBox; 0 none
    float symbolBox[6] = {};            // min x, max x, min y, max y, min z, max z
    std::uint8_t seeThrough = 0;        // not 0: every polygon see-through at this alpha (PolygonSetAlpha)
};

// Counts the tests read: compiles and frees since the last reset.
struct TStoredMeshCounts {
    std::int32_t compiled = 0;
    std::int32_t shadowsCompiled = 0;
    std::int32_t freed = 0;
    std::int32_t insidesDrawn = 0;  // back sides of closed solids drawn, the eye near one
};

// One texture a stored mesh uses, as it stood at the compile.
struct TStoredTexture {
    std::uint16_t id = 0;
    std::uint8_t kind = 0;
    std::uint32_t glName = 0;
    friend bool operator==(const TStoredTexture&, const TStoredTexture&) = default;
};

struct TStoredMesh {
    TStoredMeshSource source;
    TVector light;
    std::vector<TStoredTexture> textures;
    std::uint64_t contentHash = 0;  // of the mesh at the compile, checked in test builds
    std::uint32_t opaqueList = 0, transparentList = 0, shadowList = 0;
    std::uint16_t opaqueLastTexture = 0, transparentLastTexture = 0;
    // The back sides of opaque double-sided faces, drawn after every front. Those of faces that close
    // a solid apart, with the solids' boxes: drawn only while the eye is near one, as from anywhere
    // else the solid's front covers them.
    std::uint32_t backList = 0, insideList = 0;
    std::uint16_t backLastTexture = 0, insideLastTexture = 0;
    std::vector<TBoundingbox> solids;
    bool shadowValid = false;
    std::uint64_t lastFrame = 0;
};

class StoredMeshes {
public:
    // A frame begins: entries not used by its end are freed by EndFrame.
    void BeginFrame();
    void EndFrame();
    // Draws the opaque part of a mesh now (compiling it first when needed); its transparent part is
    // kept for DrawTransparent.
    void Draw(const TStoredMeshKey& key, const TStoredMeshSource& source);
    // Keeps a mesh's shadow quads for DrawShadows (compiling them first when needed).
    void CollectShadow(const TStoredMeshKey& key, const TStoredMeshSource& source);
    // The back sides of double-sided faces kept since the last call. Drawn after the fronts, most of
    // them fail the depth test before any texel is read.
    void DrawBacks();
    // The transparent parts kept since the last call, blended with depth writes off.
    void DrawTransparent();
    // The shadow quads kept since the last call into the stencil buffer, as ShadowVolumesDraw counts.
    void DrawShadows();
    // Frees every entry (its lists only while the GL layer is loaded).
    void Clear();

    std::size_t Size() const { return entries_.size(); }
    bool Has(const TStoredMeshKey& key) const { return entries_.count(key) != 0; }
    TStoredMeshCounts counts;

private:
    TStoredMesh& Current(const TStoredMeshKey& key, const TStoredMeshSource& source);
    void Compile(TStoredMesh& entry);
    void CompileShadow(TStoredMesh& entry);
    void Free(TStoredMesh& entry);

    std::unordered_map<TStoredMeshKey, TStoredMesh, TStoredMeshKeyHash> entries_;
    std::vector<const TStoredMesh*> transparent_;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> backs_;  // list and its last texture
    std::vector<const TStoredMesh*> shadows_;
    std::uint64_t frame_ = 0;
};

// The scene's one store.
StoredMeshes& SceneStore();

// The world mesh a stored mesh is compiled from: the source mesh, the symbol quad added, placed by the
// pose. The scene's immediate drawing builds the same.
void StoredMeshWorld(const TStoredMeshSource& source, TMeshData2& out);
// A hash of the used part of a mesh (counts, vertices, polygons).
std::uint64_t MeshContentHash(const TMeshData2& mesh);

}  // namespace kv
