// The layouts of the sliding-door wardrobes (compartment kind 3) that the kind-3 choice table leads to.
#pragma once

#include <cstdint>

#include "cabinet/layout_table.h"

namespace kv {

// Two halves: 136/137 of the other series, 181 to 210, 225/226 of model 303.
extern const Layout kH136;
extern const Layout kH181;
extern const Layout kH225;
// A 90-cm and a 45-cm compartment (136/137), and the rest beside them (225/226).
extern const Layout kA136;
extern const Layout kA225;
// Two 90-cm compartments and the rest: 225/226 of series 29 and 63, and 234 with combination drawers only.
extern const Layout kB225;
extern const Layout kB234;
// 250: two 100s and the rest; 300 and 309: A (500, two thirds, the rest) or B (three 100s).
extern const Layout kW250;
extern const Layout kW300A;
extern const Layout kW300B;
// 270, 271 and 279: A (series 64, 77), B (types 105, 119-122), C (type 123), D and E (series 69, option 12).
extern const Layout kW270A;
extern const Layout kW270B;
extern const Layout kW270C;
extern const Layout kW270D;
extern const Layout kW270E;
// 315 and 316: A (series 7, 64, 77), B (type 123: a fixed interior), C (its sides by series: a recessed
// middle one for 38, 39 and 69) and D (every other series).
extern const Layout kW315A;
extern const Layout kW315B;
extern const Layout kW315C;
extern const Layout kW315CZurueck;
extern const Layout kW315D;
// 335/344 and 349/350: three wide compartments (the third 884 or 984) and the rest.
extern const Layout kW335;
extern const Layout kW349;
// 360 and 361 of six series: E (type 123: a fixed interior), F (types 105, 119-122) and G (five fixed
// compartments).
extern const Layout kW360E;
extern const Layout kW360F;
extern const Layout kW360G;
// Six compartments: S (399/400 of series 38, 39, 69, 77) and T, the default of every other width.
extern const Layout kSechsS;
extern const Layout kSechsT;

// The fixed mesh-basket pull-outs stand on the bottom board's top face (at 0 they stood through the board
// and the plinth).
inline constexpr std::int16_t kMeshkorbY = 74;

// Four compartments: each left edge the one before plus its width plus 16, the last taking what is left.
constexpr FachSatz Vier(std::int32_t w, std::int32_t b1, std::int32_t b2, std::int32_t b3) {
    const std::int32_t x2 = 16 + b1 + 16, x3 = x2 + b2 + 16, x4 = x3 + b3 + 16;
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = b1},
                        FachMass{.xLinks = static_cast<float>(x2), .breite = b2},
                        FachMass{.xLinks = static_cast<float>(x3), .breite = b3},
                        FachMass{.xLinks = static_cast<float>(x4), .breite = w - x4 - 16}},
            .anzahl = 4};
}

}  // namespace kv
