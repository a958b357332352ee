// The sliding-door layouts of 250 cm (two 100-cm compartments and a narrow rest) and of 300 and 309 cm:
// A (a 500-mm compartment, two thirds and the rest) for the series that take it, B (three 100s) for the
// others.
#include <algorithm>

#include "cabinet/layouts/art3_layouts.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz Faecher250(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 984}, FachMass{.xLinks = 1016.0f, .breite = 984},
                        FachMass{.xLinks = 2016.0f, .breite = w - 2032}},
            .anzahl = 3};
}
// B's third compartment is 984 wide, as its neighbours, but ends at the right side: kept at 984 in a body
// of 3000 its boards and rails ran 16 through the side to the body's outer face.
constexpr FachSatz Faecher300B(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 984}, FachMass{.xLinks = 1016.0f, .breite = 984},
                        FachMass{.xLinks = 2016.0f, .breite = std::min(984, w - 2032)}},
            .anzahl = 3};
}
// A: a 500 compartment and two of 984 between the boards at 516, 1516 and 2516; the last takes what is
// left. Sized W div 6 and (W - 32) div 3 - 5 they fit those boards only at 3000: at 3090 the boards cut
// 45 and 75 into the second and third compartments' pieces.
constexpr FachSatz Faecher300A(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 500}, FachMass{.xLinks = 532.0f, .breite = 984},
                        FachMass{.xLinks = 1532.0f, .breite = 984},
                        FachMass{.xLinks = 2532.0f, .breite = w - 2548}},
            .anzahl = 4};
}
// One board at 1000 moved on by 1000; A's at 516 moved on twice, wherever its compartments lie.
constexpr MittelSeiten Seiten1000(std::int32_t) {
    return {.schritte = {1000.0f, 1000.0f}, .anzahl = 2, .tiefeMinus = 48, .ganzeMm = true};
}
constexpr MittelSeiten Seiten300A(std::int32_t) {
    return {.schritte = {516.0f, 1000.0f, 1000.0f}, .anzahl = 3, .tiefeMinus = 48, .ganzeMm = true};
}

// 250: the rest compartment 3 takes the narrow pieces, 1 and 2 the wide ones.
constexpr FillStep kFill250[] = {
    Schritt(Halbteilung, {2, 1}),
    Schritt(Kleiderlift, {2, 1}),
    Schritt(Schubkaesten, {Schmal({45, 50}, {3}), Klasse({90, 91, 100}, {1, 2})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {2, 1}),
    Schritt(Auszugsboden, {2, 1}),
    Schritt(Waeschekorb, {2}),
    Schritt(SeitlAuszug, {2}),
    Schritt(KoerbeAuszug, {2}),
    Schritt(Schuhablage, {2}),
    Schritt(Krawattenhalter, {3, 2, 1}),
    Schritt(Hakenleiste, {3, 2, 1}),
    Schritt(Hosenhalter, {3, 2, 1}),
    Schritt(Fachboeden, {Klasse({45, 50}, {3}), Klasse({90, 91, 100}, {2, 1})}),
    Schritt(ZusatzBoeden, {2, 1}),
    Schritt(RasterReset),
    Schritt(KatalogStangen, {Klasse({45, 50}, {3}), Klasse({90, 91, 100}, {2, 1})}),
    Schritt(ZusatzStangen, {2, 1}),
};

// 300 A: the outer compartments take the narrow drawers and the baskets, the thirds everything wide.
constexpr FillStep kFill300A[] = {
    Schritt(Halbteilung, {3, 2}),
    Schritt(Kleiderlift, {3, 2}),
    Schritt(Schubkaesten, {Schmal({45, 50}, {1, 4}), Klasse({90, 91, 100}, {2, 3})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {3, 2}),
    Schritt(Auszugsboden, {3, 2}),
    Schritt(Waeschekorb, {1}),
    Schritt(SeitlAuszug, {1}),
    Schritt(KoerbeAuszug, {1}),
    Schritt(Schuhablage, {1}),
    Schritt(Krawattenhalter, {4, 3, 2, 1}),
    Schritt(Hakenleiste, {4, 3, 2, 1}),
    Schritt(Hosenhalter, {4, 3, 2, 1}),
    Schritt(Fachboeden, {3, 2}),
    Schritt(ZusatzBoeden, {3, 2}),
    Schritt(RasterReset),
    Schritt(Kleiderstangen, {3, 2}),
};

// 300 B: three alike, the right first; no narrow drawers.
constexpr FillStep kFill300B[] = {
    Schritt(Halbteilung, {3, 2, 1}),
    Schritt(Kleiderlift, {3, 2, 1}),
    Schritt(Schubkaesten, {Klasse({90, 91, 100}, {1, 2, 3})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {3, 2, 1}),
    Schritt(Auszugsboden, {3, 2, 1}),
    Schritt(Waeschekorb, {1}),
    Schritt(SeitlAuszug, {1}),
    Schritt(KoerbeAuszug, {1}),
    Schritt(Schuhablage, {1}),
    Schritt(Krawattenhalter, {3, 2, 1}),
    Schritt(Hakenleiste, {3, 2, 1}),
    Schritt(Hosenhalter, {3, 2, 1}),
    Schritt(Fachboeden, {3, 2, 1}),
    Schritt(ZusatzBoeden, {3, 2, 1}),
    Schritt(RasterReset),
    Schritt(Kleiderstangen, {3, 2, 1}),
};

}  // namespace

const Layout kW250{.name = "W250", .faecher = Faecher250, .mittelseiten = Seiten1000, .fill = kFill250};
const Layout kW300A{.name = "W300 A", .faecher = Faecher300A, .mittelseiten = Seiten300A, .fill = kFill300A};
const Layout kW300B{.name = "W300 B", .faecher = Faecher300B, .mittelseiten = Seiten1000, .fill = kFill300B};

}  // namespace kv
