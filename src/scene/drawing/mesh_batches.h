// Batched mesh drawing: corners lit on the processor by one point light, quads split into two
// triangles, triangles filed into 128 vertex batches of one texture each; transparent batches are
// kept back and drawn blended at the end of the frame.
#pragma once

#include <array>
#include <cstdint>

#include "base/checked.h"
#include "base/vector.h"
#include "mesh/core/mesh_data.h"
#include "storage/database.h"

namespace kv {

// One vertex as the client arrays read it (stride 24, see gl_layer.h).
struct TBatchVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    TMeshColour colour;
    float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(TBatchVertex) == 24, "the client arrays read 24-byte vertices");

inline constexpr int kBatchCount = 128;
inline constexpr int kBatchVertices = 256;
// A batch is drawn once it holds more than this many vertices; a polygon adds at most 6.
inline constexpr int kBatchFullAt = 245;

struct TDrawBatch {
    std::array<TBatchVertex, kBatchVertices> Vertices{};
    std::uint8_t Count = 0;       // vertices in use; 0: the batch is free
    std::uint16_t TextureId = 0;  // the texture of every triangle in the batch
    std::uint32_t Sequence = 0;   // the sequence counter when the batch took its first triangle
    bool Transparent = false;     // from the first polygon filed into the batch
    bool Deferred = false;        // a transparent batch due but not forced: takes no more triangles
};
extern CheckedArray<TDrawBatch, 1, kBatchCount> DrawBatches;
// Raised for every batch that becomes non-empty; restarted by BatchReset.
extern std::uint32_t BatchSequence;

// Every batch empty with sequence 0, the counter 0; texture ids and flags keep their values.
void BatchReset();
// Files the mesh's polygons into the batches. colour (255, 255, 255, 255) keeps the polygons' own
// colours, any other value replaces them. With applyPose the eye and the light are taken into the
// pose's frame and every corner is placed by the pose.
void DrawMesh(const TMeshData2& mesh, TMeshColour colour, const T3DObject& pose, bool applyPose);
// Draws batch b (1..128). An unforced transparent batch is only marked deferred.
void BatchFlush(std::int32_t b, bool force);
// The batch with the oldest sequence (lowest index on a tie), drawn at once and returned.
std::int32_t FindVictimBatch();
// 0: opaque batches, then transparent ones with depth writes off; 1 opaque only; 2 transparent only;
// any other mode does nothing.
void BatchFlushAll(std::uint8_t mode);

// What lights one polygon: the light point and whether the polygon faces the eye.
struct TPolygonLighting {
    TVector lightPoint;
    bool visible = true;
};
// The lit colour: d := light direction . normal, negated for a visible polygon; the channels scaled by
// sqrt(d / ShadeDivisor + ShadeFloor), held at ShadeFloor (also for NaN), rounded ties to even.
TMeshColour ShadeColour(TMeshColour colour, const TVector& lightDir, const TVector& normal, bool visible);
// Whether a face polygon (0x40) faces the eye point; true for NaN. Other polygons are always visible.
bool PolygonVisible(const TMeshData2& mesh, const TMeshPolygon& p, const TVector& eye);
// The batch vertices of one polygon (3, or 6 for a quad as (1, 2, 3) + (1, 3, 4)), lit and coloured
// as DrawMesh files them; corners stay where the mesh has them. The count.
int PolygonBatchVertices(const TMeshData2& mesh, const TMeshPolygon& p, TMeshColour colour, bool override,
                         const TPolygonLighting& lighting, TBatchVertex out[6]);
// The kind of a texture id; an id beyond the table counts as solid.
TTexturestate TextureKindOf(TextureId id);
// The alpha of a polygon's base colour by its flags and its texture's kind (35, 192 or its own).
TMeshColour PolygonBaseColour(const TMeshPolygon& p, TMeshColour colour, bool override);

}  // namespace kv
