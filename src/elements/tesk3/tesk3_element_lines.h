// The rule tables of the Tesk3 family's article lines: which calculation factor prices a main line, which
// text rule makes its texts, and how large an option line's size is.
#pragma once

#include <cstdint>
#include <optional>

#include "storage/options.h"

namespace kv {

class TMorvelElement;

// The calculation factor of a main line by the row's series (+108) and type (+110); none for a series
// without a rule (its line is not priced).
std::optional<TCalcFactorIndex> Tesk3HauptFaktor(std::uint8_t series, std::uint8_t art);

// How the main line's text, dimension text and colour text are made.
enum class Tesk3TextRegel : std::uint8_t {
    AAbschluss,       // group A, types 29-35: end panels and the adjustment shield
    AMassregal,       // group A, types 5, 6, 41: the custom width
    AEckschrank,      // group A, types 2, 3, 4, 45, 46
    ASonst,           // group A, other types
    BAbschluss,       // series 70, types 29-34
    BPassblende,      // series 70, type 35
    BMassregalSchub,  // series 70, types 5, 6, 41 with drawer code 3 or 4
    BMassregal,       // series 70, types 5, 6, 41 otherwise
    BEckschrank,      // series 70, types 2, 3, 4, 45, 46
    BSonst,           // series 70, other types
    C,                // every other series
};

// The rule of a row's series (+108), type (+110) and drawer code (+115).
Tesk3TextRegel Tesk3TextRegelOf(std::uint8_t series, std::uint8_t art, std::uint8_t schubkasten);

// The size an option line of bit `bit` shows, in mm: the plinth shortening for bits 0-3, the height for
// 4-10, the width for 12-20, the old depth for 24-33, the sloped-ceiling height for 40-46; 0 for the others.
std::int32_t Tesk3SonderGroesse(TMorvelElement& e, int bit);

}  // namespace kv
