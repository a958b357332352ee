// The layouts of option 19 in thirds: a middle side at two thirds in all four, and by the block code
// A (block under the right third, no fill), B (block in the middle third over a short side), C (no
// block) or D (a second middle side at one third, the block in the middle third).
#include "cabinet/layout_table.h"

namespace kv {

namespace {

using enum FillSchritt;

// V = W - 32; t = V div 3 and u = (W - 16) div 3; V/3 and (W - 16)/3 in Single.
constexpr float V(std::int32_t w) {
    return static_cast<float>(w - 32);
}
constexpr std::int32_t T(std::int32_t w) {
    return (w - 32) / 3;
}
constexpr std::int32_t U(std::int32_t w) {
    return (w - 16) / 3;
}
constexpr float W16(std::int32_t w) {
    return static_cast<float>(w - 16);
}

constexpr FachSatz ZweiFaecher(std::int32_t w, bool obenLinks, bool obenRechts) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = 2 * T(w) - 6, .stangeOben = obenLinks},
                        FachMass{.xLinks = static_cast<float>(2 * T(w) + 24),
                                 .breite = T(w) - 6,
                                 .stangeOben = obenRechts}},
            .anzahl = 2};
}
constexpr FachSatz FaecherA(std::int32_t w) {
    return ZweiFaecher(w, false, true);
}
constexpr FachSatz FaecherB(std::int32_t w) {
    return ZweiFaecher(w, true, false);
}
constexpr FachSatz FaecherC(std::int32_t w) {
    return ZweiFaecher(w, false, false);
}
constexpr FachSatz FaecherD(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = T(w) - 10},
                        FachMass{.xLinks = V(w) / 3.0f + 22.0f, .breite = T(w) - 14, .stangeOben = true},
                        FachMass{.xLinks = 2.0f * V(w) / 3.0f + 24.0f, .breite = T(w) - 8}},
            .anzahl = 3};
}

// The middle side at two thirds; layout D moves the same board on to one third.
constexpr MittelSeiten EineSeite(std::int32_t w) {
    return {.schritte = {2.0f * V(w) / 3.0f + 8.0f}, .anzahl = 1};
}
constexpr MittelSeiten ZweiSeiten(std::int32_t w) {
    return {.schritte = {2.0f * V(w) / 3.0f + 8.0f, -V(w) / 3.0f - 2.0f}, .anzahl = 2};
}

// Every block raises the floor of compartment 2, in B too, where the block stands inside compartment 1.
constexpr SchubBlockMass BlockA(std::int32_t w) {
    return {.brettX = 2.0f * W16(w) / 3.0f + 14.0f,
            .brettBreite = U(w) - 16,
            .frontX = 2.0f * W16(w) / 3.0f + 8.0f,
            .frontBreite = U(w) - 2,
            .bodenFach = 2,
            .hebt = true};
}
constexpr SchubBlockMass BlockB(std::int32_t w) {
    return {.brettX = W16(w) / 3.0f + 14.0f,
            .brettBreite = U(w) - 16,
            .frontX = W16(w) / 3.0f + 8.0f,
            .frontBreite = U(w) - 2,
            .kurzeSeite = true,
            .seiteX = V(w) / 3.0f + 8.0f,
            .bodenFach = 2,
            .hebt = true};
}
constexpr SchubBlockMass BlockD(std::int32_t w) {
    return {.brettX = V(w) / 3.0f + 22.0f,
            .brettBreite = U(w) - 19,
            .frontX = V(w) / 3.0f + 14.0f,
            .frontBreite = U(w) - 2,
            .bodenFach = 2,
            .hebt = true};
}

// Layout A builds none of the element's accessories: only its block.
constexpr FillStep kNurBlock[] = {Schritt(SchubBlock)};

// B and C: the narrow third takes the drawers of 45 and 50 left over by the half divisions, the shelves
// and rails of 45 and 50 and the pull-outs; the wide part the rest of 90 and 100.
// (Layout C runs the same plan without the block.)
constexpr FillStep kFillB[] = {
    Schritt(SchubBlock),
    Schritt(Halbteilung, {1}),
    LiftSchritt({{.fach = 1}}),
    Schritt(Schubkaesten, {Klasse({45, 50}, {2}, FragtSchubkasten, true), Klasse({90, 100}, {1})}),
    Schritt(RasterReset),
    Schritt(Hosenauszug, {1}),
    Schritt(Auszugsboden, {1}),
    Schritt(Waeschekorb, {2}),
    Schritt(SeitlAuszug, {2}),
    Schritt(KoerbeAuszug, {2}),
    Schritt(Schuhablage, {2}),
    Schritt(Krawattenhalter, {1, 2}),
    Schritt(Hakenleiste, {1, 2}),
    Schritt(Hosenhalter, {1, 2}),
    Schritt(Fachboeden, {Klasse({45, 50}, {2}), Klasse({90, 100}, {1})}),
    Schritt(ZusatzBoeden, {1}),
    Schritt(RasterReset),
    Schritt(KatalogStangen, {Klasse({45, 50}, {2}), Klasse({90, 100}, {1})}),
    Schritt(ZusatzStangen, {1}),
};

// D: drawers of 45 and 50 left, right, middle; holders, shelves and rails of every width.
constexpr FillStep kFillD[] = {
    Schritt(SchubBlock),
    Schritt(Schubkaesten, {Klasse({45, 50}, {1, 3, 2}, FragtSchubkasten)}),
    Schritt(RasterReset),
    Schritt(Krawattenhalter, {1, 2, 3}),
    Schritt(Hakenleiste, {1, 2, 3}),
    Schritt(Hosenhalter, {1, 2, 3}),
    Schritt(Fachboeden, {1, 2, 3}),
    Schritt(RasterReset),
    Schritt(KatalogStangen, {1, 2, 3}),
};

constexpr Layout kA{
    .name = "drittel A", .faecher = FaecherA, .mittelseiten = EineSeite, .block = BlockA, .fill = kNurBlock};
constexpr Layout kB{
    .name = "drittel B", .faecher = FaecherB, .mittelseiten = EineSeite, .block = BlockB, .fill = kFillB};
constexpr Layout kC{.name = "drittel C",
                    .faecher = FaecherC,
                    .mittelseiten = EineSeite,
                    .fill = std::span(kFillB).subspan(1)};
constexpr Layout kD{
    .name = "drittel D", .faecher = FaecherD, .mittelseiten = ZweiSeiten, .block = BlockD, .fill = kFillD};

constexpr LayoutWahl kWahl[] = {
    {.block83 = {19}, .layout = &kA},
    {.block83 = {2, 3, 8, 9, 22}, .layout = &kB},
    {.block83 = {0}, .layout = &kC},
    {.layout = &kD},
};

}  // namespace

const std::span<const LayoutWahl> kDrittelWahl = kWahl;

}  // namespace kv
