// The fallback layout of the families whose own layouts are not built yet: one compartment over the
// whole inner width, the drawer block under it and the standard fill taking every width.
#include "cabinet/layout_table.h"

namespace kv {

namespace {

FachSatz EinFach(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = w - 32}}, .anzahl = 1};
}

}  // namespace

const Layout kFallbackLayout{.name = "fallback", .faecher = EinFach, .fill = StandardFill()};

}  // namespace kv
