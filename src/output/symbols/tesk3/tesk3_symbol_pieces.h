// Pieces the Tesk3 symbol builders share: the row's sizes, the dimension lookups, the number texts and
// the door leaves by door kind.
#pragma once

#include <cstdint>
#include <optional>

#include "catalogue/catalogue_rows.h"
#include "elements/core/mesh2d.h"
#include "output/symbols/symbol_pieces.h"

namespace kv::symbols::tesk3 {

// The board thickness: GetWidthDimension part 15 for every width code.
inline constexpr std::int32_t T = 16;

// GetWidthDimension and GetDepthDimension.
std::int32_t GW(std::int32_t code, std::int32_t part);
std::int32_t GD(std::int32_t code, std::int32_t part);

// The width value (+121) and the depth in mm (+125); 0 reads as BreiteN x 10 and TiefeN x 10. The
// wardrobes of series 7 and 64 read the width of their body (Tesk3SchrankBreite). A result outside the
// 16-bit range raises ERangeError.
std::int32_t WidthValue(const TTesk3DataEntry& row);
std::int32_t DepthValue(const TTesk3DataEntry& row);

// value - reduction as a 16-bit size; outside that range ERangeError.
std::int32_t Reduced(std::int32_t value, std::int32_t reduction);
// A section of a composed wardrobe in the working copy: the width code (outside the 16-bit range
// ERangeError) with the width value 0, so that the section is drawn at its own width and not at the
// width value of the whole wardrobe.
void SetSection(TTesk3DataEntry& copy, std::int32_t breiteN, std::uint8_t tuerAnzahl);

// The model and article number (UTF-8) at the two points, only while the numbers option is on.
void SetNumbers(TMesh2D& out, const TTesk3DataEntry& row, float x, float yModel, float yArticle);
// The decimal text in a slot.
void SetLabel(TMesh2D& out, TTextTypes slot, std::int32_t value, float x, float y);
// The label and the numbers at x where a carcass of depth code 45 puts them (y 197, 594 and 744),
// whatever the piece's own depth.
void SetTextsBeforeShallowCarcass(TMesh2D& out, const TTesk3DataEntry& row, std::int32_t label, float x);

// The door leaves, all of thickness T.
enum class Leaf : std::uint8_t {
    Dreh,
    DrehGespiegelt,
    Falt,
    FaltGespiegelt,
};
void MakeLeaf(TMesh2D& m, Leaf leaf, std::int32_t length);
// The leaf a door kind draws: 1 hinged, 2 folding; no leaf for the other kinds.
std::optional<Leaf> LeafOfKind(std::uint8_t tuerArt, bool mirrored);
// The leaf turned by angle degrees, moved by (dx, dy) and added to the output.
void AddLeaf(TMesh2D& out, Leaf leaf, std::int32_t length, float dx, float dy, float angle = 0.0f);
// The same when the door kind draws one.
void AddLeafOfKind(TMesh2D& out, std::uint8_t tuerArt, bool mirrored, std::int32_t length, float dx, float dy,
                   float angle = 0.0f);

// Moves the whole symbol, texts included.
void MoveBy(TMesh2D& m, float dx, float dy);
// The last step of the builders that take a depth reduction: the reduced unit keeps its front line.
void MoveByReduction(TMesh2D& m, std::int32_t tiefenkuerzung);

// Shape makers for Piece and TurnedPiece.
inline auto Rect(std::int32_t a, std::int32_t b) {
    return [a, b](TMesh2D& m) { Mesh2DRect(m, a, b); };
}
inline auto RectYX(std::int32_t a, std::int32_t b) {
    return [a, b](TMesh2D& m) { Mesh2DRectYX(m, a, b); };
}
inline auto Parallelogram(std::int32_t a, std::int32_t b, std::int32_t c) {
    return [a, b, c](TMesh2D& m) { Mesh2DParallelogram(m, a, b, c); };
}

}  // namespace kv::symbols::tesk3
