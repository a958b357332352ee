// The open cabinets of compartment kind 0: the 50-cm cabinet, one compartment with its own steps for
// drawer sets, high and low drawers, mesh baskets, shelf kinds and holders around the standard steps.
#include <cstdint>
#include <functional>

#include "cabinet/layout_table.h"
#include "cabinet/schrank_stages.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/accessory_builders.h"
#include "mesh/builder_lookups.h"
#include "mesh/front_builders.h"
#include "mesh/holder_builders.h"
#include "mesh/mesh_primitives.h"
#include "mesh/shelf_builders.h"
#include "mesh/texture_tables.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz EinFach(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = w - 32}}, .anzahl = 1};
}

const TDataZubArrayEntry* Zeile(std::int32_t id) {
    return id == 0 ? nullptr : &DataZubArray[id];
}

// Counted items of a step of the layout's own: take(n) places item n (or leaves it out itself) and says
// whether the compartment took it; an item it refuses is recorded as left out.
void Gezaehlt(SchrankBau& bau, std::string_view step, std::int32_t count,
              const std::function<bool(std::int32_t)>& take) {
    for (std::int32_t n = 1; n <= count; ++n) {
        bau.At(step, n, 1);
        if (!take(n)) bau.LeaveOut(step, n);
    }
}

// Paired items of a step of the layout's own: one piece per pair while the compartment takes them.
void Paarweise(SchrankBau& bau, std::string_view step, std::int32_t c, const std::function<bool()>& take) {
    for (std::int32_t item = 1; c > 0; c -= 2, item += 2) {
        bau.At(step, item, 1);
        if (!take()) {
            for (std::int32_t n = item; n < item + c; ++n) bau.LeaveOut(step, n);
            return;
        }
    }
}

void Standard(SchrankBau& bau, const Layout& layout, FillStep step) {
    FillSchrittLaufen(bau, layout, step);
}

// The 50-cm cabinet. The shelves of the element run after the holders, in the raster positions left.
void Offen50(SchrankBau& bau, const Layout& layout) {
    CZubElement& zub = bau.zub;
    TSchrankFach& f = bau.Faecher[1];
    const std::int32_t t = GetZubehoerTiefe(bau.row), nh = bau.row.HoeheN();
    const TextureId boden26 = ColourTextureTable[26];

    Standard(bau, layout, Schritt(SchubBlock));
    // One drawer set of 40 to 50, narrower and shallower than the compartment, set back by 100.
    Gezaehlt(bau, "Fach 4", zub.GetSchubkaestenCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(zub.GetSchubkaestenID(n));
        if (!z || !InSet(z->BreiteN(), {40, 45, 48, 50}) || f.HatSchubkasten) return false;
        const std::int32_t h = z->HoeheN() * 10;
        if (HatGroesse(f.Breite - 50, t - 100, h)) {
            const TextureId front = GetZubehoerTextur(*z);
            MakeSchubkasten(bau.scratch, f.Breite - 50, t - 100, h, z->Farbe(), front);
            bau.Put(f.XLinks, static_cast<float>(f.Boden), 104, "MakeSchubkasten", f.Breite - 50, h, t - 100,
                    front);
        } else {
            bau.LeaveOut("Fach 4", n);
        }
        f.HatSchubkasten = true;
        f.Boden += h;
        return true;
    });
    kv::RasterReset(bau);
    // High and low drawers hang from 824, each 22 below the one before; four at most, though a fifth
    // still uses up its position.
    std::int32_t p = 0;
    Gezaehlt(bau, "Fach 4h", zub.GetSchubkaestenHochNiedrigCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(zub.GetSchubkaestenHochNiedrigID(n));
        const std::int32_t h = z ? z->HoeheN() * 10 : 0, stufe = (n - 1) * (p + 22);
        p = h;
        const std::int32_t y = 10 * nh - 376 - stufe;
        if (!(y + 30 < bau.H() && f.Boden + 30 < y)) return false;
        ++f.RasterNr;
        if (n > 4 || !z || !HatGroesse(f.Breite, t, h)) return false;
        MakeSchubkastenHochNiedrig(bau.scratch, f.Breite, t, h, z->Farbe(), GetZubehoerTextur(*z));
        bau.Put(f.XLinks, static_cast<float>(824 - stufe - h), 4, "MakeSchubkastenHochNiedrig", f.Breite, h,
                t);
        return true;
    });
    // Mesh baskets all stand on the floor at 0, each raising the compartment's floor.
    Gezaehlt(bau, "Fach 5m", zub.GetMeshkorbCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(zub.GetMeshkorbID(n));
        if (!z || f.HatSchubkasten) return false;
        const std::int32_t h = z->HoeheN() * 10;
        if (HatGroesse(f.Breite, t)) {
            MakeMeshkorb(bau.scratch, f.Breite, t, h, z->Farbe(), GetZubehoerTextur(*z));
            bau.Put(f.XLinks + 32.0f, 0, 4, "MakeMeshkorb", f.Breite, h, t);
        }
        f.Boden += h;
        return true;
    });
    kv::RasterReset(bau);
    Standard(bau, layout, {.schritt = Hosenauszug, .yPlus = 290});
    Gezaehlt(bau, "Fach 6s", zub.GetFachbodenSchuhhalterCount(), [&](std::int32_t) {
        if (!RasterPasst(bau, f, 8) || !HatGroesse(f.Breite, t)) return false;
        MakeFachbodenSchuhhalter(bau.scratch, f.Breite, t, boden26);
        bau.Put(f.XLinks, static_cast<float>(bau.RasterY), 4, "MakeFachbodenSchuhhalter", f.Breite, 22, t,
                boden26);
        return true;
    });
    Standard(bau, layout, Schritt(HosenauszugMitFB));
    Gezaehlt(bau, "Fach 7g", zub.GetGitterbodenCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(zub.GetGitterbodenID(n));
        const std::int32_t breite = z ? z->BreiteN() * 10 : 0;
        if (!RasterPasst(bau, f) || !HatGroesse(breite, t)) return false;
        MakeGitterboden(bau.scratch, breite, t);
        bau.Put(f.XLinks, 200, 4, "MakeGitterboden", breite, 0, t);
        return true;
    });
    Standard(bau, layout, {.schritt = Auszugsboden, .rasterPlus = -300});
    // End shelves are tested 300 below the raster and stand at 840.
    for (const bool glas : {false, true})
        Gezaehlt(bau, glas ? "Fach 7eg" : "Fach 7e",
                 glas ? zub.GetAbschlussbodenGlasCount() : zub.GetAbschlussbodenCount(), [&](std::int32_t) {
                     if (!RasterPasst(bau, f, 3, -300) || !HatGroesse(f.Breite, t)) return false;
                     if (glas)
                         MakeAbschlussbodenGlas(bau.scratch, f.Breite, t);
                     else
                         MakeAbschlussboden(bau.scratch, f.Breite, t, bau.row.Aussenfarbe());
                     bau.Put(f.XLinks + (glas ? 8.0f : 0.0f), 840, 4,
                             glas ? "MakeAbschlussbodenGlas" : "MakeAbschlussboden", f.Breite, 16, t);
                     return true;
                 });
    Standard(bau, layout, Schritt(SeitlAuszug));
    Standard(bau, layout, Schritt(KoerbeAuszug));
    Standard(bau, layout, Schritt(Schuhablage));
    Standard(bau, layout, {.schritt = Krawattenhalter, .xPlus = 8, .yPlus = -200});
    // Swivel tie holders share the tie holders' flag and hang turned to face the side.
    Paarweise(bau, "Fach 12s", zub.GetKrawattenhalterschwenkCount(), [&] {
        if (f.HatKrawattenhalter || !RasterPasst(bau, f)) return false;
        MakeKrawattenhalterTuer(bau.scratch);
        MeshTransformF(bau.scratch, 0, 0, 0, 90.0f, 0, 0);
        bau.Put(f.XLinks + 8.0f, static_cast<float>(bau.RasterY - 200), 504, "MakeKrawattenhalterTuer");
        f.HatKrawattenhalter = true;
        return true;
    });
    // Utensil baskets take a position each pair and stand at one fixed place.
    Paarweise(bau, "Fach 12u", zub.GetUtensilienKorbCount(), [&] {
        ++f.RasterNr;
        MakeUtensilienkorb2(bau.scratch);
        bau.Put(100, 750, 4, "MakeUtensilienkorb2");
        return true;
    });
    Standard(bau, layout, Schritt(Hakenleiste));
    // Scarf holders hang whatever the raster gives.
    Paarweise(bau, "Fach 13s", zub.GetSchalhalterCount(), [&] {
        bau.RasterY = GetRasterHoehe(f.RasterNr + 3, nh);
        ++f.RasterNr;
        MakeSchalhalter(bau.scratch);
        bau.Put(f.XLinks + 10.0f, static_cast<float>(bau.RasterY - 240), 54, "MakeSchalhalter");
        f.HatSchalhalter = true;
        return true;
    });
    Standard(bau, layout, Schritt(Hosenhalter));
    // Small clothes holders turned round, at the right front edge under the top.
    Paarweise(bau, "Fach 14g", zub.GetGardrobenhalterkleinCount(), [&] {
        if (f.HatGarderobenhalter || !RasterPasst(bau, f, 5)) return false;
        MakeGarderobenhalterKlein(bau.scratch);
        MeshTransformF(bau.scratch, 0, 0, 0, 180.0f, 0, 0);
        bau.Put(static_cast<float>(bau.W()) + f.XLinks, static_cast<float>(bau.H()),
                static_cast<float>(bau.D()) * 2.0f / 3.0f, "MakeGarderobenhalterKlein");
        f.HatGarderobenhalter = true;
        return true;
    });
    Standard(bau, layout, Schritt(Fachboeden));
    kv::RasterReset(bau);
    Standard(bau, layout, Schritt(Kleiderstangen));
}

constexpr Layout kOffen50{.name = "offen 50", .faecher = EinFach, .eigen = Offen50, .stangeObenBreiteN = 91};

constexpr LayoutWahl kWahl50[] = {{.layout = &kOffen50}};

}  // namespace

const std::span<const LayoutWahl> kOffen50Wahl = kWahl50;

}  // namespace kv
