// The wall-hung Tolva2 pieces and the placeholder; the mirrors and the placeholder are those of the general
// rows (the framed mirror's sides the full depth).
#include "seriesmesh/tolva2/tolva2_wandteile.h"

#include "base/code_set.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/wall/wandteile.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"

namespace kv {

namespace {

// Builds the wall shelves, the wall mirror and the placeholder from one table row. The sizes come
// in mm from Tolva2MasseVon, and the shelf and mirror builders clear the mesh themselves before
// adding parts. The wall shelf and the mirrors are laid out first and then lifted as a whole to
// their hanging height, so the box must be taken after that move.
constexpr std::int32_t kWandbordHoehe = 1300;
constexpr std::int32_t kGlasbodenHoehe = 800;
constexpr std::int32_t kSpiegelHoehe = 1200;
constexpr std::uint8_t kWandbord = 19;
constexpr std::uint8_t kGlasboden = 20;
constexpr std::uint8_t kOffenesBord = 76;  // the style of the open wall shelf

constexpr CodeSet kRahmenspiegel{58, 88, 96};
constexpr CodeSet kBrettspiegel{63, 97};

}  // namespace

void BuildTolva2Wandbord(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const Tolva2Masse m = Tolva2MasseVon(row);
    const TextureId a = ColourTexture(row.Aussenfarbe());
    if (row.Artikelname() == kGlasboden) {
        // Placed at its height directly, so it must not pass through the lift of the other shelf
        // below.
        AppendBox(mesh, m.W, m.D, m.H, GlasTexture, Place(0, kGlasbodenHoehe, 0), SizeRule::Any);
    } else if (row.Artikelname() == kWandbord) {
        if (row.Beschreibung() == kOffenesBord) {
            AppendBox(mesh, m.W, 30, m.H, a, {}, SizeRule::Any);
            // The back board takes the first 30 of the depth. With D 250 the shelf is 220 deep
            // from z 30, so it touches the board and ends at 250.
            AppendBox(mesh, m.W, m.D - 30, 30, a, Place(0, 50, 30), SizeRule::Any);
            // The board is 30 high, so starting at H - 80 leaves 50 above it, as much as lies
            // below the lower one.
            AppendBox(mesh, m.W, m.D - 30, 30, a, Place(0, m.H - 80, 30), SizeRule::Any);
        } else {
            AppendBox(mesh, m.W, m.D, m.H, a, {}, SizeRule::Any);
        }
        MeshTranslate(mesh, 0, kWandbordHoehe, 0);
    }
    MeshGetBoundingbox(box, mesh);
}

void BuildTolva2Haengespiegel(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const Tolva2Masse m = Tolva2MasseVon(row);
    // Kept in cm, because the two sets hold cm: width 58 is found as 58, while m.W is 580.
    const std::int32_t breite = static_cast<std::int16_t>(row.AufsatzOffset());
    const TextureId b = ColourTexture(row.Farbe());
    if (kRahmenspiegel.Contains(breite))
        Rahmenspiegel(mesh, m.W, m.H, m.D, m.D, b, b);
    else if (kBrettspiegel.Contains(breite))
        Brettspiegel(mesh, m.W, m.H, m.D, b);
    MeshTranslate(mesh, 0, kSpiegelHoehe, 0);
    MeshGetBoundingbox(box, mesh);
}

void BuildTolva2Platzhalter(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box) {
    BuildPlatzhalter(mesh, Tolva2MasseVon(row).Wn, box);
}

}  // namespace kv
