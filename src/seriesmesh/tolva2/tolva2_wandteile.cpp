// The wall-hung Tolva2 pieces and the placeholder; the mirror glass, the board mirror and the placeholder
// are those of the general rows.
#include "seriesmesh/tolva2/tolva2_wandteile.h"

#include "base/vector.h"
#include "mesh/code_set.h"
#include "mesh/mesh_parts.h"
#include "mesh/mesh_primitives.h"
#include "mesh/texture_tables.h"
#include "meshbuild/wandteile.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"

namespace kv {

namespace {

constexpr std::int32_t kWandbordHoehe = 1300;
constexpr std::int32_t kGlasbodenHoehe = 800;
constexpr std::int32_t kSpiegelHoehe = 1200;
constexpr std::uint8_t kWandbord = 19;
constexpr std::uint8_t kGlasboden = 20;
constexpr std::uint8_t kOffenesBord = 76;  // the style of the open wall shelf

constexpr CodeSet kRahmenspiegel{58, 88, 96};
constexpr CodeSet kBrettspiegel{63, 97};

TVector P(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// The frame of faces: back, mirror glass, the four outer sides the full depth and the four frame faces
// 40 wide at the front.
void Flaechenrahmen(TMeshData2& mesh, std::int32_t w, std::int32_t h, std::int32_t d, TextureId t) {
    MeshAddQuadTex(mesh, {P(0, 0, 0), P(w, 0, 0), P(w, h, 0), P(0, h, 0)}, t);
    AddSpiegelflaeche(mesh, w, h, d);
    MeshAddQuadTex(mesh, {P(0, 0, 0), P(0, h, 0), P(0, h, d), P(0, 0, d)}, t);
    MeshAddQuadTex(mesh, {P(w, 0, 0), P(w, h, 0), P(w, h, d), P(w, 0, d)}, t);
    MeshAddQuadTex(mesh, {P(0, 0, 0), P(w, 0, 0), P(w, 0, d), P(0, 0, d)}, t);
    MeshAddQuadTex(mesh, {P(0, h, 0), P(w, h, 0), P(w, h, d), P(0, h, d)}, t);
    MeshAddQuadTex(mesh, {P(0, 0, d), P(40, 40, d), P(w - 40, 40, d), P(w, 0, d)}, t);
    MeshAddQuadTex(mesh, {P(w - 40, h - 40, d), P(w, h, d), P(0, h, d), P(40, h - 40, d)}, t);
    MeshAddQuadTex(mesh, {P(0, 0, d), P(40, 40, d), P(40, h - 40, d), P(0, h, d)}, t);
    MeshAddQuadTex(mesh, {P(w - 40, h - 40, d), P(w, h, d), P(w, 0, d), P(w - 40, 40, d)}, t);
}

}  // namespace

void BuildTolva2Wandbord(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    const Tolva2Masse m = Tolva2MasseVon(row);
    const TextureId a = ColourTexture(row.Aussenfarbe());
    if (row.Artikelname() == kGlasboden) {
        AppendBox(mesh, m.W, m.D, m.H, GlasTexture, Place(0, kGlasbodenHoehe, 0), SizeRule::Any);
    } else if (row.Artikelname() == kWandbord) {
        if (row.Beschreibung() == kOffenesBord) {
            AppendBox(mesh, m.W, 30, m.H, a, {}, SizeRule::Any);
            AppendBox(mesh, m.W, m.D - 30, 30, a, Place(0, 50, 30), SizeRule::Any);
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
    const std::int32_t breite = static_cast<std::int16_t>(row.AufsatzOffset());
    const TextureId b = ColourTexture(row.Farbe());
    if (kRahmenspiegel.Contains(breite))
        Flaechenrahmen(mesh, m.W, m.H, m.D, b);
    else if (kBrettspiegel.Contains(breite))
        Brettspiegel(mesh, m.W, m.H, m.D, b);
    MeshTranslate(mesh, 0, kSpiegelHoehe, 0);
    MeshGetBoundingbox(box, mesh);
}

void BuildTolva2Platzhalter(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box) {
    BuildPlatzhalter(mesh, Tolva2MasseVon(row).Wn, box);
}

}  // namespace kv
