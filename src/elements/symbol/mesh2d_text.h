// A plan symbol as canonical text (for goldens and tools) and symbols as an SVG picture, so that a
// symbol can be looked at before the page that prints it exists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "elements/core/mesh2d.h"

namespace kv {

// The name of a text slot: "Breite1" .. "Breite7", "Text1" .. "Text5", "Modellnummer", "Artiklennummer".
std::string_view TextTypeName(TTextTypes slot);

// A coordinate as text: rounded to two decimals, without trailing zeros, "." as the decimal point
// whatever the locale, "0" for a negative zero.
std::string Mesh2DZahl(float value);

// The symbol as lines: "quads N" and one line per used quad with its four corners, "arcs N" and its
// arcs when it holds any, then "texts N" and one line per used slot: name, position and the text in
// double quotes.
std::string Mesh2DText(const TMesh2D& mesh);

// Symbols drawn one below the other as an SVG picture in plan millimetres (y grows downward, as on the
// page): quads filled black, texts centred on their points.
class Mesh2DSvg {
public:
    // Draws the symbol with its y moved down to the cursor, then moves the cursor down by height + gap.
    void Add(const TMesh2D& mesh, std::int32_t height, std::int32_t gap);
    // The whole picture, its view box around everything drawn with a margin.
    std::string Document() const;

private:
    void Cover(float x, float y);

    std::string body_;
    float cursor_ = 0.0f;
    bool empty_ = true;
    float minX_ = 0.0f, minY_ = 0.0f, maxX_ = 0.0f, maxY_ = 0.0f;
};

}  // namespace kv
