// The common end of every wardrobe body: the top interior (shelves and rail at raster positions 1 and
// 2), the doors, the frame of the framed model and the lighting, in this order.
#include <cstdint>

#include "cabinet/schrank_stages.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// How the top interior treats each compartment, by series.
enum class ObenGruppe : std::uint8_t { Schlicht, A, B, C };

ObenGruppe GruppeOf(std::uint8_t serie) {
    if (CodeSet{21, 24, 25, 26, 27, 28, 38, 39, 63, 69}.Contains(serie)) return ObenGruppe::A;
    if (CodeSet{40, 41, 42, 43, 44, 45, 56, 65, 71}.Contains(serie)) return ObenGruppe::B;
    return serie == 68 ? ObenGruppe::C : ObenGruppe::Schlicht;
}

class Oben {
public:
    explicit Oben(SchrankBau& bau)
        : bau_(bau),
          d_(GetZubehoerTiefe(bau.row)),
          h1_(GetRasterHoehe(1, bau.row.HoeheN())),
          h2_(GetRasterHoehe(2, bau.row.HoeheN())),
          boden_(GetTeilMaterial(bau.row, TTeilArt::Fachboden)) {}

    void Run() {
        if (bau_.FachAnzahl == 0) {
            bau_.At("Oben");
            Durchgehend(16.0f, bau_.W() - 32, h2_);
            return;
        }
        const ObenGruppe gruppe = GruppeOf(bau_.row.Modellreihe());
        for (std::int32_t i = 1; i <= bau_.FachAnzahl; ++i) {
            bau_.At("Oben", 0, i);
            const TSchrankFach& f = bau_.Faecher[i];
            switch (gruppe) {
                case ObenGruppe::C:
                    Durchgehend(f.XLinks, f.Breite, h2_ + 200);
                    break;
                case ObenGruppe::B:
                    GruppeB(f);
                    break;
                case ObenGruppe::A:
                    if (f.StangeOben) {
                        if (f.HatKleiderlift) break;
                        if (Passt(f, h1_)) Boden(f.XLinks, h1_, f.Breite);
                        if (Passt(f, h1_ - 122)) Stange(f.XLinks, h1_ - 122, f.Breite);
                    } else {
                        Schlicht(f);
                    }
                    break;
                case ObenGruppe::Schlicht:
                    Schlicht(f);
                    break;
            }
        }
    }

private:
    bool Passt(const TSchrankFach& f, std::int32_t y) const { return y + 30 < bau_.H() && f.Boden + 30 < y; }
    // The whole-width pieces test against the bottom board too: without a raster they would stand at
    // 0 and hang at -122, below the body.
    bool PasstGanz(std::int32_t y) const { return y + 30 < bau_.H() && kBodenStart + 30 < y; }

    void Boden(float x, std::int32_t y, std::int32_t breite) {
        if (!HatGroesse(breite, d_)) return;
        MeshMakeBox(bau_.scratch, breite, d_, 22, boden_);
        bau_.Put(x, static_cast<float>(y), 4, "MeshMakeBox", breite, 22, d_, boden_);
    }
    void Stange(float x, std::int32_t y, std::int32_t laenge) {
        if (!HatGroesse(laenge)) return;
        MakeKleiderstange(bau_.scratch, laenge);
        bau_.Put(x, static_cast<float>(y), static_cast<float>(d_) / 2.0f, "MakeKleiderstange", laenge, 22,
                 22);
    }

    // The default interior, tested against the top alone: over the whole inner width when no layout set
    // up compartments, and for group C in each compartment, its second shelf at `zweiter`. Group C once
    // laid the whole width in every compartment, so a body of n compartments had each board n times and
    // ran them through its middle sides; each compartment now takes its own pieces.
    void Durchgehend(float x, std::int32_t w, std::int32_t zweiter) {
        if (PasstGanz(h1_)) Boden(x, h1_, w);
        if (zweiter != h1_ && h2_ + 30 < bau_.H() && kBodenStart + 30 < zweiter) Boden(x, zweiter, w);
        if (PasstGanz(h2_ - 122)) Stange(x, h2_ - 122, w);
    }
    void GruppeB(const TSchrankFach& f) {
        if (f.HatKleiderlift) return;
        if (Passt(f, h1_)) Boden(f.XLinks, h1_, f.Breite - 16);
        if (Passt(f, h1_ - 122)) Stange(f.XLinks, h1_ - 122, f.Breite - 32);
    }
    void Schlicht(const TSchrankFach& f) {
        if (f.HatKleiderlift) return;
        if (Passt(f, h1_)) Boden(f.XLinks, h1_, f.Breite);
        if (f.HatHalbteilung) {
            Boden(f.XLinks, f.Boden, f.Breite);
            return;
        }
        if (h2_ != h1_ && Passt(f, h2_)) Boden(f.XLinks, h2_, f.Breite);
        if (Passt(f, h2_ - 122)) Stange(f.XLinks, h2_ - 122, f.Breite);
    }

    SchrankBau& bau_;
    // The rasters of the heights 197 to 211, 222 and 236 give positions 1 and 2 one height: there the
    // second shelf would stand in the first one's place, so it is left out (its rail still hangs).
    const std::int32_t d_, h1_, h2_;
    const TextureId boden_;
};

void Rahmen(SchrankBau& bau) {
    const std::int32_t w = bau.W(), h = bau.H(), d = bau.D();
    MeshTranslate(bau.mesh, 41, 0, 0);
    if (bau.record)
        for (RecordedPiece& p : bau.record->pieces) {
            p.x += 41.0f;
            p.box.minX += 41.0f;
            p.box.maxX += 41.0f;
        }
    bau.At("Rahmen");
    const TextureId tex = GetTeilMaterial(bau.row, TTeilArt::Korpus);
    if (HatGroesse(h + 35)) {
        MeshMakeBoxUpright(bau.scratch, h + 35, 110, 41, tex);
        bau.Put(0, 0, static_cast<float>(d - 55), "MeshMakeBoxUpright", 41, h + 35, 110, tex);
        bau.Put(static_cast<float>(w + 41), 0, 0, "MeshMakeBoxUpright", 41, h + 35, 110, tex);
    }
    if (HatGroesse(w + 82)) {
        MeshMakeBox(bau.scratch, w + 82, 110, 41, tex);
        bau.Put(0, static_cast<float>(h + 35), static_cast<float>(d - 55), "MeshMakeBox", w + 82, 41, 110,
                tex);
    }
}

void Licht(SchrankBau& bau) {
    if (!bau.zub.HasBeleuchtung()) return;
    const std::int32_t w = bau.W(), h = bau.H(), d = bau.D();
    const bool zu = CurrentBuild().doorOpening == 0.0f;
    const std::int32_t c = MakeBeleuchtung(bau.scratch, bau.zub, 700, h - 58, zu);
    bau.At("Licht");
    if (c == 1 || c == 2) {
        bau.Put(static_cast<float>(w / 4), static_cast<float>(h), static_cast<float>(d), "MakeBeleuchtung",
                c);
        bau.Put(static_cast<float>(w / 2), 0, 0, "MakeBeleuchtung", c);
    } else if (c >= 3) {
        bau.Put(static_cast<float>(w / 6), static_cast<float>(h), static_cast<float>(d), "MakeBeleuchtung",
                c);
        bau.Put(static_cast<float>(w / 3), 0, 0, "MakeBeleuchtung", c);
        bau.Put(static_cast<float>(w / 3), 0, 0, "MakeBeleuchtung", c);
    }
}

}  // namespace

void SchrankAbschluss(SchrankBau& bau) {
    Oben(bau).Run();
    const std::uint8_t s = bau.row.Modellreihe();
    if (!CodeSet{29, 30, 65, 71}.Contains(s) && CurrentBuild().doorsShown) SchrankTueren(bau);
    if (bau.rahmen) Rahmen(bau);
    Licht(bau);
}

}  // namespace kv
