// The parts the mesh builders assemble from: made in a scratch mesh, placed and appended.
#include "mesh/shapes/mesh_parts.h"

#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

// Turns sizes into placed pieces of a growing mesh. Each Append function refuses sizes it may not
// make, builds the part at the origin in a borrowed mesh, moves it by its Place and copies it onto
// the end of the result; the borrowed mesh goes back to the pool on return. MakeUprightPart stops
// after building and leaves placing and appending to the caller.
void Place::Apply(TMeshData2& part) const {
    const bool turned = gier_ != 0.0f || nick_ != 0.0f || roll_ != 0.0f;
    switch (kind_) {
        case Kind::Whole:
            if (turned)
                MeshTransform(part, x_, y_, z_, gier_, nick_, roll_);
            else
                MeshTranslate(part, x_, y_, z_);
            break;
        case Kind::Fraction:
            if (turned)
                MeshTransformF(part, fx_, fy_, fz_, gier_, nick_, roll_);
            else
                MeshTranslateF(part, fx_, fy_, fz_);
            break;
        case Kind::AsMade:
            break;
    }
}

void PlaceAndAppend(TMeshData2& result, TMeshData2& part, const Place& at) {
    // Moves the part itself, so appending one part twice adds up the moves: x 100, then x 100
    // again, lands at 200.
    at.Apply(part);
    MeshAppend(result, part);
}

bool AppendBox(TMeshData2& result, std::int32_t w, std::int32_t d, std::int32_t h, TextureId texture,
               const Place& at, SizeRule rule) {
    if (rule == SizeRule::PositiveOnly && (w <= 0 || d <= 0 || h <= 0)) return false;
    ScratchMesh part;
    MeshMakeBox(part, w, d, h, texture);
    PlaceAndAppend(result, part, at);
    return true;
}

bool AppendUpright(TMeshData2& result, std::int32_t length, std::int32_t depth, std::int32_t thickness,
                   TextureId texture, const Place& at, std::initializer_list<FaceTexture> faces,
                   SizeRule rule) {
    if (rule == SizeRule::PositiveOnly && (length <= 0 || depth <= 0 || thickness <= 0)) return false;
    ScratchMesh part;
    MeshMakeBoxUpright(part, length, depth, thickness, texture);
    // Set before the append: the codes pick polygons 1 and 2, which in `result` belong to whatever
    // was appended first.
    for (const FaceTexture& face : faces)
        if (face.code != 0) MeshSetTextureByCode(part, face.code, face.texture);
    PlaceAndAppend(result, part, at);
    return true;
}

bool AppendCylinder(TMeshData2& result, std::int32_t length, std::int32_t radius, std::int32_t segments,
                    TextureId texture, const Place& at) {
    if (length <= 0 || radius <= 0) return false;
    ScratchMesh part;
    MeshMakeCylinder(part, static_cast<float>(length), static_cast<float>(radius), SegmentCount(segments),
                     texture);
    PlaceAndAppend(result, part, at);
    return true;
}

bool MakeUprightPart(TMeshData2& part, std::int32_t length, std::int32_t depth, std::int32_t thickness,
                     TextureId texture) {
    if (length <= 0 || depth <= 0 || thickness <= 0) {
        // Cleared, so that a caller who ignores the false appends nothing instead of the part's
        // old content.
        MeshClear(part);
        return false;
    }
    MeshMakeBoxUpright(part, length, depth, thickness, texture);
    return true;
}

}  // namespace kv
