// Tesk3 lighting: one table row per lamp kind, tried in order.
#include "seriesmesh/tesk3/interior/tesk3_beleuchtung.h"

#include <array>

#include "base/checked.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

constexpr int kAlu = 3;
constexpr int kSchwarz = 23;
constexpr int kWeiss = 27;

// One piece of a fitting: a box width (x) x depth (z) x height (y), or a lying cylinder, turned and moved.
enum class TStueck : std::uint8_t { Box, Zylinder };
struct Stueck {
    TStueck art = TStueck::Box;
    std::int32_t a = 0, b = 0, c = 0;  // box: width, depth, height; cylinder: length, radius, segments
    int farbe = kAlu;
    float nick = 0.0f, roll = 0.0f;
    std::int32_t x = 0, y = 0, z = 0;
    std::int32_t kopieX = 0;  // > 0: a copy moved this much further along x
};

// The cone: its drop beyond the caller's, the middle band, the part of the picture from v, where it hangs.
struct Kegel {
    std::int32_t mehrTiefe = 0;
    bool mitte = false;
    float vAb = 0.0f;  // > 0: the picture cut to v vAb..1
    std::int32_t x = 0, y = 0, z = 0;
    std::int32_t zweiterX = 0;  // > 0: a second cone this much further along x
};

struct Leuchte {
    std::int32_t (CZubehoerTesk3::*anzahl)() const;
    std::array<Stueck, 3> stuecke;
    int stueckZahl = 0;
    Kegel kegel;
    std::int32_t endX = 0, endZ = 0;  // the whole fitting moved at the end
};

constexpr Stueck Box(std::int32_t w, std::int32_t d, std::int32_t h, int farbe, std::int32_t x,
                     std::int32_t y, std::int32_t z, float nick = 0.0f, float roll = 0.0f,
                     std::int32_t kopieX = 0) {
    return {TStueck::Box, w, d, h, farbe, nick, roll, x, y, z, kopieX};
}
constexpr Stueck Stange(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {TStueck::Zylinder, 200, 8, 8, kAlu, 0.0f, -90.0f, x, y, z, 0};
}
constexpr Stueck kSchraegBlech = Box(50, 95, 10, kAlu, -25, 25, -5, -50.0f);
constexpr Stueck kDeckBlech = Box(50, 55, 10, kAlu, -25, 95, 47);

// The lamp kinds in the order they are tried.
const std::array<Leuchte, 9> kLeuchten{{
    {&CZubehoerTesk3::GetLampeOberkranz, {}, 0, {0, false, 0.0f, 0, 0, 10}},
    {&CZubehoerTesk3::GetLampeUSetLED,
     {Box(30, 100, 6, kAlu, 0, -5, 0, -30.0f, 0.0f, 300), Box(330, 35, 6, kAlu, 0, 45, 83)},
     2,
     {5, true, 0.0f, 165, 45, 100},
     -165,
     -20},
    {&CZubehoerTesk3::GetLampeTSet,
     {Stange(-100, 100, 50), kSchraegBlech},
     2,
     {100, false, 0.0f, -85, 50, 100, 170}},
    {&CZubehoerTesk3::GetLampeTSetLED,
     {Stange(-100, 100, 100), kDeckBlech, kSchraegBlech},
     3,
     {100, false, 0.25f, 0, 100, 100}},
    {&CZubehoerTesk3::GetLampeSet, {Box(50, 170, 25, kAlu, -25, 35, -20)}, 1, {50, false, 0.0f, 0, 50, 120}},
    {&CZubehoerTesk3::GetLampeSSetLED,
     {Box(20, 50, 55, kWeiss, -25, 100, 70, 0.0f, -90.0f), kDeckBlech, kSchraegBlech},
     3,
     {50, false, 0.0f, 0, 50, 120}},
    {&CZubehoerTesk3::GetLEDLeuchteWeiss,
     {Box(900, 70, 15, kWeiss, -450, 5, 40)},
     1,
     {5, false, 0.0f, 0, 5, 85}},
    {&CZubehoerTesk3::GetLEDLeuchteSchwarz,
     {Box(900, 30, 15, kSchwarz, -450, 5, 40)},
     1,
     {5, false, 0.0f, 0, 5, 85}},
    {&CZubehoerTesk3::GetLampeAufsteck, {Box(50, 70, 25, kAlu, -25, 5, 40)}, 1, {5, false, 0.0f, 0, 5, 85}},
}};

void BaueStueck(TMeshData2& mesh, const Stueck& s) {
    ScratchMesh teil;
    if (s.art == TStueck::Box)
        MeshMakeBox(teil, s.a, s.b, s.c, ColourTexture(s.farbe));
    else
        MeshMakeCylinder(teil, static_cast<float>(s.a), static_cast<float>(s.b), SegmentCount(s.c),
                         ColourTexture(s.farbe));
    MeshTransform(teil, s.x, s.y, s.z, 0.0f, s.nick, s.roll);
    MeshAppend(mesh, teil);
    if (s.kopieX > 0) {
        MeshTranslate(teil, s.kopieX, 0, 0);
        MeshAppend(mesh, teil);
    }
}

void BaueKegel(TMeshData2& mesh, const Kegel& k, std::int32_t width, std::int32_t drop) {
    ScratchMesh kegel;
    MeshMakeLichtkegel(kegel, CheckedAdd(drop, k.mehrTiefe), width, k.mitte);
    if (k.vAb > 0.0f) MeshSetGroupTextureRect(kegel, 5, LichtkegelTexture, {0.0f, 1.0f, k.vAb, 1.0f});
    MeshTranslate(kegel, k.x, k.y, k.z);
    MeshAppend(mesh, kegel);
    if (k.zweiterX > 0) {
        MeshTranslate(kegel, k.zweiterX, 0, 0);
        MeshAppend(mesh, kegel);
    }
}

}  // namespace

std::int32_t MakeTesk3Beleuchtung(TMeshData2& mesh, const CZubehoerTesk3& zub, std::int32_t width,
                                  std::int32_t drop) {
    MeshClear(mesh);
    for (const Leuchte& leuchte : kLeuchten) {
        const std::int32_t anzahl = (zub.*leuchte.anzahl)();
        if (anzahl < 1) continue;
        for (int i = 0; i < leuchte.stueckZahl; ++i)
            BaueStueck(mesh, leuchte.stuecke[static_cast<std::size_t>(i)]);
        BaueKegel(mesh, leuchte.kegel, width, drop);
        if (leuchte.endX != 0 || leuchte.endZ != 0) MeshTranslate(mesh, leuchte.endX, 0, leuchte.endZ);
        return anzahl;
    }
    return 0;
}

void MakeTesk3Lichtkegel(TMeshData2& mesh, std::int32_t width, std::int32_t drop) {
    MeshMakeLichtkegel(mesh, drop, width, true);
    MeshTranslate(mesh, 0, 0, 10);
}

}  // namespace kv
