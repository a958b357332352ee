// The parts the mesh builders assemble from: a box, an upright board, a cylinder or a rail made in a
// scratch mesh, placed and appended.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// Where a part goes: turned by the angles (degrees: roll about z, then nick about x, then gier about y),
// then moved; without angles it is a plain move. A place in whole millimetres moves by MeshTranslate /
// MeshTransform, one in floats by MeshTranslateF / MeshTransformF, so that a builder keeps the
// arithmetic it was written with. Mixing the two kinds in one place does not compile: say which.
class Place {
public:
    // At the origin: a move by (0, 0, 0), which like every move turns a -0 coordinate into +0.
    constexpr Place() = default;
    constexpr Place(std::int32_t x, std::int32_t y, std::int32_t z, float gier = 0.0f, float nick = 0.0f,
                    float roll = 0.0f)
        : x_(x), y_(y), z_(z), gier_(gier), nick_(nick), roll_(roll) {}
    constexpr Place(float x, float y, float z, float gier = 0.0f, float nick = 0.0f, float roll = 0.0f)
        : kind_(Kind::Fraction), fx_(x), fy_(y), fz_(z), gier_(gier), nick_(nick), roll_(roll) {}

    // No move at all: the part stays exactly as it was made.
    static constexpr Place AsMade() {
        Place place;
        place.kind_ = Kind::AsMade;
        return place;
    }

    // Turns and moves the part.
    void Apply(TMeshData2& part) const;

private:
    enum class Kind : std::uint8_t { Whole, Fraction, AsMade };
    Kind kind_ = Kind::Whole;
    std::int32_t x_ = 0, y_ = 0, z_ = 0;       // the move of a Whole place
    float fx_ = 0.0f, fy_ = 0.0f, fz_ = 0.0f;  // the move of a Fraction place
    float gier_ = 0.0f, nick_ = 0.0f, roll_ = 0.0f;
};

// Moves the part to its place (the part itself is moved) and appends it.
void PlaceAndAppend(TMeshData2& result, TMeshData2& part, const Place& at);

// A texture for one large face of a box or board, by face code as MeshSetTextureByCode takes it.
struct FaceTexture {
    int code = 0;       // 0: none
    TextureId texture;  // the face's texture
};

// Whether a part with a size below 1 is left out (the rule) or made all the same, as a flat or
// inside-out box that keeps the polygon numbering of its siblings.
enum class SizeRule : std::uint8_t { PositiveOnly, Any };

// Box w x d x h (w along x, d along z, h up along y, MeshMakeBox) at its place; false when it was left
// out.
bool AppendBox(TMeshData2& result, std::int32_t w, std::int32_t d, std::int32_t h, TextureId texture,
               const Place& at = {}, SizeRule rule = SizeRule::PositiveOnly);

// Upright board length (up along y) x depth (along z) x thickness (along x, MeshMakeBoxUpright), its
// large faces re-textured by face code in the order given, at its place; false when it was left out.
bool AppendUpright(TMeshData2& result, std::int32_t length, std::int32_t depth, std::int32_t thickness,
                   TextureId texture, const Place& at = {}, std::initializer_list<FaceTexture> faces = {},
                   SizeRule rule = SizeRule::PositiveOnly);

// Upright cylinder of the length (up along y) and radius in that many segments at its place; left out
// (false) unless the length and the radius are positive.
bool AppendCylinder(TMeshData2& result, std::int32_t length, std::int32_t radius, std::int32_t segments,
                    TextureId texture, const Place& at = {});

// Makes the upright board into `part`, or clears `part` when a size is below 1; false then.
bool MakeUprightPart(TMeshData2& part, std::int32_t length, std::int32_t depth, std::int32_t thickness,
                     TextureId texture);

}  // namespace kv
