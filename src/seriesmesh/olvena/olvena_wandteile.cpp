// The small Olvena pieces, on the geometry of the general rows' wall pieces.
#include "seriesmesh/olvena/olvena_wandteile.h"

#include "base/checked.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/wall/wandteile.h"
#include "seriesmesh/olvena/olvena_teile.h"

namespace kv {

namespace {

// Compared with Artikelname() in BuildOlvenaBoden; any other kind takes the else branch there, so
// 19 needs no constant of its own.
constexpr std::uint8_t kGlasboden = 18;
// Where the pieces hang, as the general rows' wall pieces do.
constexpr std::int32_t kSpiegelHoehe = 1200;
constexpr std::int32_t kWandbordHoehe = 1300;
constexpr std::int32_t kGlasbodenHoehe = 800;
// This width and the next are in cm and are matched against the raw +119 value, not against the mm
// sizes of OlvenaMasse: 58 here goes with m.w = 580.
constexpr std::int32_t kRahmenspiegel = 58;
constexpr std::int32_t kBrettspiegel = 63;

}  // namespace

void BuildOlvenaBoden(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const OlvenaMasse m = OlvenaMasseVon(row);
    MeshMakeBox(mesh, m.w, m.d, m.h, ColourTexture(OlvenaKorpusFarbe(row, TOlvenaTeil::SeiteAussen)));
    if (row.Artikelname() == kGlasboden) {
        // Replaces the carcass colour the box was made with, since the box is built before the
        // kind is looked at.
        MeshSetTexture(mesh, GlasTexture);
        MeshSetGroupTextureUV(mesh, 3, GlasTexture);
        MeshTranslate(mesh, 0, kGlasbodenHoehe, 0);
    } else {
        MeshTranslate(mesh, 0, kWandbordHoehe, 0);
    }
    // Taken after the lift, so the box's y values include the hanging height.
    MeshGetBoundingbox(box, mesh);
}

void BuildOlvenaHaengespiegel(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const OlvenaMasse m = OlvenaMasseVon(row);
    const TextureId rahmen = ColourTexture(OlvenaKorpusFarbe(row, TOlvenaTeil::SeiteAussen));
    // The match is exact. A width that is neither 58 nor 63 adds no geometry, and the lift and the
    // box below then work on the cleared mesh.
    if (row.Offset119() == kRahmenspiegel)
        Rahmenspiegel(mesh, m.w, m.h, m.d, m.d / 2,
                      ColourTexture(OlvenaKorpusFarbe(row, TOlvenaTeil::SeiteInnen)), rahmen);
    else if (row.Offset119() == kBrettspiegel)
        Brettspiegel(mesh, m.w, m.h, m.d, rahmen);
    MeshTranslate(mesh, 0, kSpiegelHoehe, 0);
    MeshGetBoundingbox(box, mesh);
}

void BuildOlvenaPlatzhalter(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box) {
    // Widened to 32 bits before the checked multiplication; a custom width of 85 cm gives 850 mm.
    BuildPlatzhalter(mesh, CheckedMul(std::int32_t{row.BreiteN()}, 10), box);
}

}  // namespace kv
