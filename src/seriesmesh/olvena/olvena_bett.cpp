// The Olvena beds, with the rails, mattresses and cushion places of the kinds as data.
#include "seriesmesh/olvena/olvena_bett.h"

#include <array>

#include "base/checked.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "meshbuild/beds/bett_teile.h"
#include "seriesmesh/olvena/olvena_teile.h"
#include "seriesmesh/series_parts.h"

namespace kv {

namespace {

constexpr float kStehend = -90.0f;  // tip of a box stood up into a panel facing +z

// Side rails, mattress and the first cushion of a kind (1..7). The right rail mirrors the left one: it
// stands at W - 16 - x, the right inner plinth board at W - 16 - innenX.
struct BettArt {
    std::int32_t holmHoehe, holmTiefenAbzug, holmX, holmY, holmZ;
    bool innenSockel;  // the framed beds' inner plinth boards (100, D - 200) from (10, 0, 100)
    std::int32_t matratzeAbzug, matratzeTiefenAbzug, matratzeHoehe, matratzeX, matratzeY, matratzeZ;
    std::int32_t kissenX, kissenY, kissenZ;
};
constexpr std::array<BettArt, 8> kBettArten{{
    {},                                                                        // 0: no bed
    {170, 148, 0, 200, 132, false, 32, 148, 190, 16, 200, 132, 66, 390, 532},  // 1 futon
    {270, 96, 5, 100, 48, true, 42, 96, 170, 21, 220, 48, 71, 390, 448},       // 2 framed
    {270, 96, 5, 100, 48, true, 42, 96, 170, 21, 220, 48, 71, 390, 448},       // 3
    {350, 96, 5, 100, 48, true, 42, 96, 250, 21, 220, 48, 71, 470, 448},       // 4
    {350, 96, 5, 100, 48, true, 42, 96, 250, 21, 220, 48, 71, 470, 448},       // 5
    {270, 64, 96, 100, 16, false, 224, 64, 170, 112, 220, 16, 162, 390, 448},  // 6 comfort
    {350, 64, 96, 100, 16, false, 224, 64, 250, 112, 220, 16, 162, 470, 448},  // 7
}};

// Widths above this (cm, +119) sleep two: two cushions side by side.
constexpr std::int32_t kEinKissenBis = 159;

struct Bett {
    TMeshData2& mesh;
    std::int32_t w, h, d;
    TextureId holz;

    // A box stood up into a panel a wide, b high, c thick (z -c..0) at the place.
    void Tafel(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t x, std::int32_t y,
               std::int32_t z) {
        AppendBox(mesh, a, b, c, holz, Place(x, y, z, 0.0f, kStehend));
    }
    // A post: an upright board turned 90 about y, 96 wide along x and 48 deep, ending at z.
    void Pfosten(std::int32_t hoehe, std::int32_t x, std::int32_t z) {
        AppendUpright(mesh, hoehe, 96, 48, holz, Place(x, 100, z, 90.0f));
    }
    // Three blocks across the middle of a framed end.
    void Kloetze(std::int32_t y, std::int32_t z) {
        for (const std::int32_t x : {w / 2 - 448, w / 2 - 128, w / 2 + 192}) Tafel(256, 128, 32, x, y, z);
    }
    void Futon();
    void Rahmen(std::uint8_t art, std::uint8_t fussende);
    void Komfort(std::uint8_t art);
    // A profiled panel of the comfort beds (height base, bowed 100 up and down, 7 segments).
    void Profil(std::int32_t hoehe, std::int32_t tiefe, bool bild, const Place& at);
    TextureId kopfteil;
};

void Bett::Futon() {
    constexpr float kNeigung = -103.1f;  // the head end leans back 13.1 degrees
    AppendBox(mesh, 370, 32, 64, holz, Place(64, 0, 100, 0.0f, 0.0f, 90.0f));
    AppendBox(mesh, 370, 32, 64, holz, Place(w, 0, 100, 0.0f, 0.0f, 90.0f));
    AppendBox(mesh, w - 168, h - 413, 16, holz, Place(84, 370, 116, 0.0f, kNeigung));
    AppendBox(mesh, w - 168, 50, 32, holz, Place(84, h - 50, 44, 0.0f, kNeigung));
    for (const std::int32_t x : {64, w - 84})
        AppendBox(mesh, 20, h - 360, 32, Aluminium(), Place(x, 370, 132, 0.0f, kNeigung));
    for (const std::int32_t x : {0, w - 64})
        AppendBox(mesh, 64, h - 360, 32, holz, Place(x, 370, 132, 0.0f, kNeigung));
    Tafel(w - 128, 170, 32, 64, 200, 132);
    Tafel(w, 170, 16, 0, 200, d);
    for (const std::int32_t x : {100, w - 100})
        AppendCylinder(mesh, 200, 40, 16, Aluminium(), Place(x, 0, d - 100));
}

void Bett::Rahmen(std::uint8_t art, std::uint8_t fussende) {
    ScratchMesh teil;
    MeshMakeBox(teil, w - 10, 100, 16, holz);
    AppendChain(mesh, teil, {Place(5, 0, 100, 0.0f, kStehend), Place(0, 0, d - 200)});
    // Head end.
    Pfosten(h - 100, 0, 48);
    Pfosten(h - 100, w - 96, 48);
    Tafel(w - 192, 64, 48, 96, 100, 48);
    Tafel(w - 192, 128, 48, 96, h - 128, 48);
    Kloetze(h - 256, 40);
    Tafel(w - 192, h - 420, 32, 96, 164, 40);
    // Foot end: low panel (0), framed like the head end (1), or none.
    const bool hoch = art >= 4;
    const std::int32_t fh = fussende == 1 ? (hoch ? 750 : 670) : (hoch ? 450 : 370);
    if (fussende > 1) return;
    Pfosten(fh - 100, 0, d);
    Pfosten(fh - 100, w - 96, d);
    if (fussende == 0) {
        Tafel(w - 192, fh - 100, 40, 96, 100, d - 8);
        return;
    }
    Tafel(w - 192, 64, 48, 96, 100, d);
    Tafel(w - 192, 128, 48, 96, fh - 128, d);
    Kloetze(fh - 256, d - 8);
    Tafel(w - 192, fh - 420, 32, 96, 164, d - 8);
}

void Bett::Profil(std::int32_t hoehe, std::int32_t tiefe, bool bild, const Place& at) {
    ScratchMesh teil;
    MeshExtrudeProfile(teil, {.height = hoehe,
                              .width = w - 192,
                              .topBulge = 100,
                              .bottomBulge = 100,
                              .segments = SegmentCount(7),
                              .depth = tiefe,
                              .texture = holz});
    if (bild) MeshApplyTexturProfil(teil, SegmentCount(7), kopfteil, KomfortbettProfil());
    PlaceAndAppend(mesh, teil, at);
}

void Bett::Komfort(std::uint8_t art) {
    const bool hoch = art == 7;
    Profil(584, 16, true, Place(96, 100, 0));
    for (const std::int32_t x : {0, w - 96}) AppendUpright(mesh, 700, 48, 96, holz, Place(x, 0, 0));
    Profil(16, 48, false, Place(96, 684, 0));
    Profil(hoch ? 484 : 384, 16, true, Place(96, 100, d - 48));
    ScratchMesh pfosten;
    MeshMakeBox(pfosten, hoch ? 600 : 500, 48, 96, holz);
    AppendChain(mesh, pfosten, {Place(96, 0, d - 48, 0.0f, 0.0f, 90.0f), Place(w - 96, 0, 0)});
    Profil(16, 48, false, Place(96, hoch ? 584 : 484, d - 48));
}

void DesignBett(TMeshData2& mesh, const TOlvenaDataEntry& row, std::int32_t w, std::int32_t h,
                std::int32_t d) {
    const TextureId holz = ColourTexture(row.Farbe());
    ScratchMesh teil;
    // End rails across the head and the foot, long rails along both sides.
    MeshMakeBoxUpright(teil, w, 190, 32, holz);
    AppendChain(mesh, teil, {Place(0, 370, 132, 90.0f, 90.0f), Place(0, 0, d - 132)});
    MeshMakeBoxUpright(teil, d - 164, 190, 32, holz);
    AppendChain(mesh, teil, {Place(0, 370, 132, 0.0f, 90.0f), Place(w - 32, 0, 0)});
    // Aluminium corner fittings.
    MeshMakeBoxUpright(teil, 194, 64, 6, Aluminium());
    AppendCopies(mesh, teil,
                 {Place(-2, 178, 102, 45.0f), Place(w - 2, 178, 98, -45.0f), Place(0, 178, d + 3, 135.0f),
                  Place(w + 2, 178, d - 2, 225.0f)});
    AppendBox(mesh, w - 64, d - 164, 100, ColourTexture(TFarbe::AlpinWeiss), Place(32, 320, 132));
    const std::int32_t breite = row.Offset119(), tiefe = row.Offset127();
    MakeOlvenaKissen(teil, CheckedMul(tiefe, 2), CheckedMul(breite, 4), 100);
    AppendChain(mesh, teil,
                {Place(static_cast<float>(0.66 * breite), static_cast<float>(h + 50),
                       static_cast<float>(CheckedAdd(CheckedMul(tiefe, 2), 130))),
                 Place(CheckedMul(breite, 4), 0, 0)});
    // Curved legs, bowed out under the corners.
    struct Bein {
        float gier;
        std::int32_t x, z;
    };
    for (const Bein& bein : {Bein{-45.0f, 80, 20}, Bein{225.0f, w + 80, 180}, Bein{135.0f, w - 80, d + 80},
                             Bein{45.0f, -80, d - 80}}) {
        MeshExtrudeProfile(teil, {.height = -223,
                                  .width = 150,
                                  .topBulge = 150,
                                  .bottomBulge = -150,
                                  .segments = SegmentCount(7),
                                  .depth = 230,
                                  .texture = Aluminium()});
        MeshTransform(teil, 0, 0, 0, 0.0f, -90.0f, 0.0f);
        PlaceAndAppend(mesh, teil, Place(bein.x, 0, bein.z, bein.gier, 0.0f, -10.0f));
    }
    // Two head panels leaning back 10 degrees, the thicker strip on top.
    ScratchMesh strip;
    MeshMakeBox(teil, w / 2 - 164, h - 370, 16, holz);
    MeshMakeBox(strip, w / 2 - 164, 32, 32, holz);
    PlaceAndAppend(teil, strip, Place(0, 0, -32));
    MeshTranslate(teil, 0, 0, 370 - h);
    AppendChain(mesh, teil, {Place(82, 370, 116, 0.0f, 80.0f), Place(w / 2 - 14, 0, 0)});
    AppendCylinder(mesh, w, 25, 12, Aluminium(),
                   Place(0, CheckedMul(row.Offset123(), 8), 40, 0.0f, 0.0f, -90.0f));
}

}  // namespace

void MakeOlvenaKissen(TMeshData2& mesh, std::int32_t length, std::int32_t width, std::int32_t height) {
    MakeKissen(mesh, length, width, height);
}

void BuildOlvenaDesignBett(TMeshData2& mesh, const TOlvenaDataEntry& row) {
    const OlvenaMasse m = OlvenaMasseVon(row);
    DesignBett(mesh, row, m.w, m.h, m.d);
}

void BuildOlvenaStandardBett(TMeshData2& mesh, const TOlvenaDataEntry& row) {
    const std::uint8_t art = row.Artikelname();
    if (art < 1 || art >= kBettArten.size()) return;
    const OlvenaMasse m = OlvenaMasseVon(row);
    const std::uint8_t holzFarbe = OlvenaKorpusFarbe(row, TOlvenaTeil::SeiteAussen);
    Bett bett{mesh, m.w, m.h, m.d, ColourTexture(holzFarbe), ColourEntry(KopfteilTextur, holzFarbe)};
    if (art == 1)
        bett.Futon();
    else if (art <= 5)
        bett.Rahmen(art, row.Code113());
    else
        bett.Komfort(art);

    const BettArt& b = kBettArten[art];
    const std::int32_t w = m.w, d = m.d;
    for (const std::int32_t x : {b.holmX, w - 16 - b.holmX})
        AppendUpright(mesh, b.holmHoehe, d - b.holmTiefenAbzug, 16, bett.holz, Place(x, b.holmY, b.holmZ));
    if (b.innenSockel)
        for (const std::int32_t x : {10, w - 26})
            AppendUpright(mesh, 100, d - 200, 16, bett.holz, Place(x, 0, 100));
    const std::int32_t mw = w - b.matratzeAbzug;
    AppendBox(mesh, mw, d - b.matratzeTiefenAbzug, b.matratzeHoehe, ColourTexture(TFarbe::AlpinWeiss),
              Place(b.matratzeX, b.matratzeY, b.matratzeZ));
    ScratchMesh kissen;
    const Place erstes(b.kissenX, b.kissenY, b.kissenZ);
    if (art == 1 || row.Offset119() > kEinKissenBis) {
        MakeOlvenaKissen(kissen, 400, (mw - 200) / 2, 80);
        AppendChain(mesh, kissen, {erstes, Place(mw / 2, 0, 0)});
    } else {
        MakeOlvenaKissen(kissen, 400, mw - 100, 80);
        PlaceAndAppend(mesh, kissen, erstes);
    }
}

void BuildOlvenaBett(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box) {
    MeshClear(mesh);
    if (row.Artikelname() == 1 && row.HoeheN() == kOlvenaDesignbettHoehe)
        BuildOlvenaDesignBett(mesh, row);
    else
        BuildOlvenaStandardBett(mesh, row);
    MeshGetBoundingbox(box, mesh);
    // Only along z: the design bed's rails stay at x = 0 and its corner fittings reach past them, as
    // plans placed at a wall have always stood.
    MeshTranslateF(mesh, 0.0f, 0.0f, -box.minZ);
    MeshGetBoundingbox(box, mesh);
}

}  // namespace kv
