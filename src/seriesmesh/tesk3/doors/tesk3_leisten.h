// Applied strips of the Tesk3 door fronts as data: boards and uprights whose places and sizes are
// written in the leaf's width and height, and the one routine that appends a design to a leaf.
#pragma once

#include <cstdint>
#include <span>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// w x width + h x height + h2 x (height div 2) + c, in millimetres.
struct LeistenMass {
    std::int8_t w = 0;
    std::int8_t h = 0;
    std::int8_t h2 = 0;
    std::int32_t c = 0;
};
constexpr LeistenMass Mm(std::int32_t c) {
    return {0, 0, 0, c};
}
constexpr LeistenMass BreitePlus(std::int32_t c) {
    return {1, 0, 0, c};
}
constexpr LeistenMass MinusBreitePlus(std::int32_t c) {
    return {-1, 0, 0, c};
}
constexpr LeistenMass HoehePlus(std::int32_t c) {
    return {0, 1, 0, c};
}
constexpr LeistenMass HalbeHoehePlus(std::int32_t c) {
    return {0, 0, 1, c};
}

// A strip's material: the front colour's trim decor, the grey lines (colour 18), the white inlay.
enum class TLeistenStoff : std::uint8_t { Kante, Grau, Weiss };

struct Leiste {
    bool stehend =
        false;  // an upright (length up y, depth z, thickness x); else a box (width x, depth z, height y)
    LeistenMass x, y, z;
    LeistenMass a;  // the box's width or the upright's length
    std::int32_t tiefe = 4;
    LeistenMass b;  // the box's height or the upright's thickness
    TLeistenStoff stoff = TLeistenStoff::Kante;
    // A row of boards: k = kVon .. kVon + anzahl - 1 at y + k x (height - abzug) div teiler, or with
    // teilerZuerst at y + k x ((height - abzug) div teiler).
    std::uint8_t anzahl = 1;
    std::uint8_t kVon = 0;
    std::int32_t abzug = 0;
    std::int32_t teiler = 1;
    bool teilerZuerst = false;
};

// A board (V + ...) x tiefe x hoehe at (x, y, z).
constexpr Leiste Brett(LeistenMass x, LeistenMass y, LeistenMass breite, std::int32_t tiefe,
                       std::int32_t hoehe, TLeistenStoff stoff = TLeistenStoff::Kante,
                       LeistenMass z = Mm(0)) {
    return {false, x, y, z, breite, tiefe, Mm(hoehe), stoff};
}
// An upright laenge x tiefe x dicke at (x, y, z).
constexpr Leiste Stab(LeistenMass x, LeistenMass laenge, std::int32_t tiefe, std::int32_t dicke,
                      TLeistenStoff stoff = TLeistenStoff::Kante, LeistenMass y = Mm(0),
                      LeistenMass z = Mm(0)) {
    return {true, x, y, z, laenge, tiefe, Mm(dicke), stoff};
}
// The board repeated as a row (see Leiste).
constexpr Leiste Reihe(Leiste brett, std::uint8_t anzahl, std::uint8_t kVon, std::int32_t abzug,
                       std::int32_t teiler, bool teilerZuerst = false) {
    brett.anzahl = anzahl;
    brett.kVon = kVon;
    brett.abzug = abzug;
    brett.teiler = teiler;
    brett.teilerZuerst = teilerZuerst;
    return brett;
}

using LeistenDesign = std::span<const Leiste>;

// Appends the strips of the design for a leaf of this width and height; strips whose size comes out
// below 1 are left out, a place or size beyond 32 bits raises ERangeError.
void AppendLeisten(TMeshData2& mesh, LeistenDesign design, std::int32_t width, std::int32_t height,
                   std::uint8_t frontColour);

}  // namespace kv
