// Applied strips of the Tesk3 door fronts: one routine for every design.
#include "seriesmesh/tesk3/doors/tesk3_leisten.h"

#include "base/checked.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"

namespace kv {

namespace {

constexpr int kGrau = 18;

// The sum runs in 64 bits and is narrowed once at the end, so a large product cannot wrap before
// the range check. The half height is divided first: HalbeHoehePlus(-240) at height 1001 gives 500
// - 240 = 260.
std::int32_t Wert(const LeistenMass& m, std::int32_t width, std::int32_t height) {
    return CheckedNarrow<std::int32_t>(std::int64_t{m.w} * width + std::int64_t{m.h} * height +
                                       std::int64_t{m.h2} * (height / 2) + m.c);
}

TextureId Textur(TLeistenStoff stoff, std::uint8_t frontColour) {
    switch (stoff) {
        case TLeistenStoff::Grau:
            return ColourTexture(kGrau);
        case TLeistenStoff::Weiss:
            return WeissTexture;
        case TLeistenStoff::Kante:
            break;
    }
    // Kante leaves the switch and takes its trim decor from the leaf's front colour; the other two
    // materials ignore that colour.
    return ColourEntry(EdgeTextureTable, frontColour);
}

}  // namespace

void AppendLeisten(TMeshData2& mesh, LeistenDesign design, std::int32_t width, std::int32_t height,
                   std::uint8_t frontColour) {
    for (const Leiste& l : design) {
        const std::int32_t x = Wert(l.x, width, height);
        const std::int32_t z = Wert(l.z, width, height);
        const std::int32_t a = Wert(l.a, width, height);
        const std::int32_t b = Wert(l.b, width, height);
        const TextureId texture = Textur(l.stoff, frontColour);
        const std::int64_t rest = std::int64_t{height} - l.abzug;
        for (std::int64_t k = l.kVon; k < l.kVon + l.anzahl; ++k) {
            // The two divisions round differently. At height 1000, abzug 32 and teiler 3, board k
            // = 3 starts at 3 * 968 / 3 = 968, but with teilerZuerst at 3 * 322 = 966.
            const std::int64_t schritt = l.teilerZuerst ? k * (rest / l.teiler) : k * rest / l.teiler;
            const std::int32_t y = CheckedNarrow<std::int32_t>(Wert(l.y, width, height) + schritt);
            if (l.stehend)
                AppendUpright(mesh, a, l.tiefe, b, texture, {x, y, z});
            else
                AppendBox(mesh, a, l.tiefe, b, texture, {x, y, z});
        }
    }
}

}  // namespace kv
