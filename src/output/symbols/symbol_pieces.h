// Pieces the article symbol builders share: the boards of a carcass, the number texts and the depth
// after a reduction.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/catalogue_rows.h"
#include "elements/core/mesh2d.h"

namespace kv::symbols {

float F(std::int32_t value);
std::string Zahl(std::int32_t value);

// Makes a piece with `make` in the scratch symbol, moves it by (dx, dy) and adds it to the output.
template <typename Make>
void Piece(TMesh2D& out, TMesh2D& scratch, float dx, float dy, Make&& make) {
    make(scratch);
    Mesh2DTransform(scratch, dx, dy, 0.0f);
    Mesh2DAppend(out, scratch);
}
// The same with a turn by angle degrees before the move.
template <typename Make>
void TurnedPiece(TMesh2D& out, TMesh2D& scratch, float dx, float dy, float angle, Make&& make) {
    make(scratch);
    Mesh2DTransform(scratch, dx, dy, angle);
    Mesh2DAppend(out, scratch);
}

// The model and article number (UTF-8) at the two points, only while the numbers option is on.
void SetNumbers(TMesh2D& out, const TDataElementArrayEntry& row, float x, float yModel, float yArticle);

// depth - reduction in the 16-bit range of a catalogue size; outside it ERangeError.
std::int32_t ReducedDepth(std::int32_t depth, std::int32_t reduction);

// Back strip W x 16 at y 0, front strip at y D-16, then the two sides: full sides (length D, thickness
// s) or inner sides (length D-32 at y 16).
void BoxOutline(TMesh2D& out, std::int32_t w, std::int32_t d, std::int32_t s);
void InsetOutline(TMesh2D& out, std::int32_t w, std::int32_t d);

}  // namespace kv::symbols
