// The open cabinets of compartment kind 0, 50, 100 and 150 cm: one or two compartments, with steps of their
// own for drawer sets, TL divisions, high and low drawers, mesh baskets, shelf kinds and holders around the
// standard steps.
#include <cmath>
#include <cstdint>
#include <functional>

#include "cabinet/layout_table.h"
#include "cabinet/schrank_stages.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

using enum FillSchritt;

constexpr FachSatz EinFach(std::int32_t w) {
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = w - 32}}, .anzahl = 1};
}

// The number of a compartment of the build, for the record.
std::int32_t FachNr(SchrankBau& bau, const TSchrankFach& f) {
    return static_cast<std::int32_t>(&f - &bau.Faecher[1]) + 1;
}

const TDataZubArrayEntry* Zeile(std::int32_t id) {
    return id == 0 ? nullptr : &DataZubArray[id];
}

// The right face of a compartment's room: its left inner edge and its width.
float Rechts(const TSchrankFach& f) {
    return f.XLinks + static_cast<float>(f.Breite);
}

// A piece the layout sizes by `breite`, built by `bauen` into the scratch mesh to stand at x, kept inside
// the room of f: moved right where it would start left of it, built narrower by what would still reach
// past its right face. False when no width is left: the piece is then left out.
bool BreiteInDenRaum(SchrankBau& bau, const TSchrankFach& f, float& x, std::int32_t& breite,
                     const std::function<void(std::int32_t)>& bauen) {
    bauen(breite);
    TBoundingbox box;
    MeshGetBoundingbox(box, bau.scratch);
    if (box.minX + x < f.XLinks) x = f.XLinks - box.minX;
    const float ueber = box.maxX + x - Rechts(f);
    if (ueber > 0.1f) {
        breite -= static_cast<std::int32_t>(std::ceil(ueber));
        if (!HatGroesse(breite)) return false;
        bauen(breite);
    }
    return bau.FestInDenRaum(x, f.XLinks, Rechts(f));
}

// The lowest point of the piece built in the scratch mesh once it is moved up by y.
float Fuss(SchrankBau& bau, float y) {
    TBoundingbox box;
    MeshGetBoundingbox(box, bau.scratch);
    return box.minY + y;
}

// Counted items of a step of the layout's own: take(n) places item n (or leaves it out itself) and says
// whether the compartment took it; an item it refuses is recorded as left out.
void Gezaehlt(SchrankBau& bau, std::string_view step, std::int32_t count,
              const std::function<bool(std::int32_t)>& take, std::int32_t fach = 1) {
    for (std::int32_t n = 1; n <= count; ++n) {
        bau.At(step, n, fach);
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

// Shelves with shoe holder, compartment wide, at raster offset 8.
void Schuhhalter(SchrankBau& bau, TSchrankFach& f, std::int32_t t) {
    const TextureId tex = ColourTextureTable[26];
    Gezaehlt(bau, "Fach 6s", bau.zub.GetFachbodenSchuhhalterCount(), [&](std::int32_t) {
        if (!RasterPasst(bau, f, 8) || !HatGroesse(f.Breite, t)) return false;
        MakeFachbodenSchuhhalter(bau.scratch, f.Breite, t, tex);
        bau.Put(f.XLinks, static_cast<float>(bau.RasterY), 4, "MakeFachbodenSchuhhalter", f.Breite, 22, t,
                tex);
        return true;
    });
}

// Wire shelves stand at their own width, one raster position each; no wider than the compartment (a 100
// one ran through the side of a 100-cm cabinet). The first stands at 200; every one stood there, each on
// the one before, so each further one takes the height of the raster position it uses.
void Gitterboeden(SchrankBau& bau, TSchrankFach& f, std::int32_t t) {
    bool erster = true;
    Gezaehlt(bau, "Fach 7g", bau.zub.GetGitterbodenCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(bau.zub.GetGitterbodenID(n));
        std::int32_t breite = z ? z->BreiteN() * 10 : 0;
        if (!RasterPasst(bau, f) || !HatGroesse(breite, t)) return false;
        float x = f.XLinks;
        if (!BreiteInDenRaum(bau, f, x, breite, [&](std::int32_t b) { MakeGitterboden(bau.scratch, b, t); }))
            return false;
        bau.Put(x, erster ? 200.0f : static_cast<float>(bau.RasterY), 4, "MakeGitterboden", breite, 0, t);
        erster = false;
        return true;
    });
}

// End shelves, of wood and of glass, are tested 300 below the raster and stand at 840, no wider than the
// compartment.
void Abschlussboeden(SchrankBau& bau, TSchrankFach& f, std::int32_t t, std::int32_t breiteSoll) {
    for (const bool glas : {false, true})
        Gezaehlt(bau, glas ? "Fach 7eg" : "Fach 7e",
                 glas ? bau.zub.GetAbschlussbodenGlasCount() : bau.zub.GetAbschlussbodenCount(),
                 [&](std::int32_t) {
                     std::int32_t breite = breiteSoll;
                     if (!RasterPasst(bau, f, 3, -300) || !HatGroesse(breite, t)) return false;
                     float x = f.XLinks + (glas ? 8.0f : 0.0f);
                     if (!BreiteInDenRaum(bau, f, x, breite, [&](std::int32_t b) {
                             if (glas)
                                 MakeAbschlussbodenGlas(bau.scratch, b, t);
                             else
                                 MakeAbschlussboden(bau.scratch, b, t, bau.row.Aussenfarbe());
                         }))
                         return false;
                     bau.Put(x, 840, 4, glas ? "MakeAbschlussbodenGlas" : "MakeAbschlussboden", breite, 16,
                             t);
                     return true;
                 });
}

// Swivel tie holders share the tie holders' flag and hang turned to face the side.
void KrawattenSchwenk(SchrankBau& bau, TSchrankFach& f, std::int32_t dy) {
    Paarweise(bau, "Fach 12s", bau.zub.GetKrawattenhalterschwenkCount(), [&] {
        if (f.HatKrawattenhalter || !RasterPasst(bau, f)) return false;
        MakeKrawattenhalterTuer(bau.scratch);
        MeshTransformF(bau.scratch, 0, 0, 0, 90.0f, 0, 0);
        bau.Put(f.XLinks + 8.0f, static_cast<float>(bau.RasterY + dy), 504, "MakeKrawattenhalterTuer");
        f.HatKrawattenhalter = true;
        return true;
    });
}

// Utensil baskets take a position each pair and stand at one fixed place.
void Utensilien(SchrankBau& bau, TSchrankFach& f) {
    Paarweise(bau, "Fach 12u", bau.zub.GetUtensilienKorbCount(), [&] {
        ++f.RasterNr;
        MakeUtensilienkorb2(bau.scratch);
        bau.Put(100, 750, 4, "MakeUtensilienkorb2");
        return true;
    });
}

// Scarf holders hang whatever the raster gives, each pair a position lower. 240 under a low position, or
// under no position at all, the holder reached through the bottom board and under the floor: such a
// holder is left out, and its position is still used up.
void Schalhalter(SchrankBau& bau, TSchrankFach& f) {
    Paarweise(bau, "Fach 13s", bau.zub.GetSchalhalterCount(), [&] {
        bau.RasterY = GetRasterHoehe(f.RasterNr + 3, bau.row.HoeheN());
        ++f.RasterNr;
        MakeSchalhalter(bau.scratch);
        const float y = static_cast<float>(bau.RasterY - 240);
        if (Fuss(bau, y) < static_cast<float>(f.Boden) - 0.1f) {
            bau.LeaveOut();
            return true;
        }
        bau.Put(f.XLinks + 10.0f, y, 54, "MakeSchalhalter");
        f.HatSchalhalter = true;
        return true;
    });
}

// The 50-cm cabinet. The shelves of the element run after the holders, in the raster positions left.
void Offen50(SchrankBau& bau, const Layout& layout) {
    CZubElement& zub = bau.zub;
    TSchrankFach& f = bau.Faecher[1];
    const std::int32_t t = GetZubehoerTiefe(bau.row), nh = bau.row.HoeheN();

    Standard(bau, layout, Schritt(SchubBlock));
    // One drawer set of 40 to 50, narrower and shallower than the compartment, set back by 100.
    Gezaehlt(bau, "Fach 4", zub.GetSchubkaestenCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(zub.GetSchubkaestenID(n));
        if (!z || !CodeSet{40, 45, 48, 50}.Contains(z->BreiteN()) || f.HatSchubkasten) return false;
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
        // The drawer is 498 wide whatever the width: wider than a 50-cm compartment, it is left out.
        float x = f.XLinks;
        if (!bau.FestInDenRaum(x, f.XLinks, Rechts(f))) return false;
        bau.Put(x, static_cast<float>(824 - stufe - h), 4, "MakeSchubkastenHochNiedrig", f.Breite, h, t);
        return true;
    });
    // Mesh baskets stand on the compartment's floor, each raising it. At 0 they stood through the bottom
    // board and the plinth.
    Gezaehlt(bau, "Fach 5m", zub.GetMeshkorbCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(zub.GetMeshkorbID(n));
        if (!z || f.HatSchubkasten) return false;
        const std::int32_t h = z->HoeheN() * 10;
        // Set in by 32 at the compartment's width it ran through the right side: it is built narrower.
        float x = f.XLinks + 32.0f;
        std::int32_t breite = f.Breite;
        if (HatGroesse(f.Breite, t) && BreiteInDenRaum(bau, f, x, breite, [&](std::int32_t b) {
                MakeMeshkorb(bau.scratch, b, t, h, z->Farbe(), GetZubehoerTextur(*z));
            }))
            bau.Put(x, static_cast<float>(f.Boden), 4, "MakeMeshkorb", breite, h, t);
        else
            bau.LeaveOut("Fach 5m", n);
        f.Boden += h;
        return true;
    });
    kv::RasterReset(bau);
    Standard(bau, layout, {.schritt = Hosenauszug, .yPlus = 290});
    Schuhhalter(bau, f, t);
    Standard(bau, layout, Schritt(HosenauszugMitFB));
    Gitterboeden(bau, f, t);
    Standard(bau, layout, {.schritt = Auszugsboden, .rasterPlus = -300});
    Abschlussboeden(bau, f, t, f.Breite);
    Standard(bau, layout, Schritt(SeitlAuszug));
    Standard(bau, layout, Schritt(KoerbeAuszug));
    Standard(bau, layout, Schritt(Schuhablage));
    Standard(bau, layout, {.schritt = Krawattenhalter, .xPlus = 8, .yPlus = -200});
    KrawattenSchwenk(bau, f, -200);
    Utensilien(bau, f);
    Standard(bau, layout, Schritt(Hakenleiste));
    Schalhalter(bau, f);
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

// True when the accessory is one of the right TL divisions of the element.
bool IstRechteTL(CZubElement& zub, std::int32_t id) {
    for (std::int32_t n = 1; n <= zub.GetTLEinteilungRechtsCount(); ++n)
        if (zub.GetTLEinteilungRechtsID(n) == id) return true;
    return false;
}

// TL divisions, left then right: a divider with boards standing on the floor; each side clears the
// other. The layout gives the height and where a right one stands. A right division (an L divider with
// its shelf on the right) is also counted among the left ones: it is built once, as the right one it is,
// not a second time in the same place. A division is kept inside the compartment's room.
void TLEinteilungen(SchrankBau& bau, TSchrankFach& f, std::int32_t t,
                    const std::function<std::int32_t(bool, const TDataZubArrayEntry&)>& hoeheOf,
                    float rechtsX) {
    for (const bool rechts : {false, true}) {
        auto id = rechts ? &CZubElement::GetTLEinteilungRechtsID : &CZubElement::GetTLEinteilungLinksID;
        const std::int32_t count =
            rechts ? bau.zub.GetTLEinteilungRechtsCount() : bau.zub.GetTLEinteilungLinksCount();
        Gezaehlt(bau, rechts ? "Fach 1r" : "Fach 1l", count, [&](std::int32_t n) {
            const std::int32_t zid = (bau.zub.*id)(n);
            if (!rechts && IstRechteTL(bau.zub, zid)) return true;
            const TDataZubArrayEntry* z = Zeile(zid);
            if (!z || f.HatKleiderlift || f.HatHalbteilung) return false;
            const std::int32_t h = hoeheOf(rechts, *z);
            float x = rechts ? rechtsX : f.XLinks;
            std::int32_t breite = f.Breite;
            if (HatGroesse(f.Breite, t) && BreiteInDenRaum(bau, f, x, breite, [&](std::int32_t b) {
                    MakeTLEinteilung(bau.scratch, b, t, h, z->Farbe(), z->Beschreibung());
                }))
                bau.Put(x, static_cast<float>(f.Boden), 4, "MakeTLEinteilung", breite, h, t);
            else
                bau.LeaveOut(rechts ? "Fach 1r" : "Fach 1l", n);
            f.HatTLLinks = !rechts;
            f.HatTLRechts = rechts;
            return true;
        });
    }
}

// High and low drawers beside a TL division, in two columns: the first four beside the division, the
// rest, 16 narrower, in the other column starting again at the top. Every item uses up a position. The
// drawer is 498 wide whatever its width: a column that would reach through the side moves in to end at
// the compartment's right face.
void HochNiedrigNebenTL(SchrankBau& bau, TSchrankFach& f, std::int32_t t, bool rechts, float rechtsErsteX) {
    std::int32_t p = 0;
    Gezaehlt(
        bau, rechts ? "Fach 4r" : "Fach 4l", bau.zub.GetSchubkaestenHochNiedrigCount(), [&](std::int32_t n) {
            const TDataZubArrayEntry* z = Zeile(bau.zub.GetSchubkaestenHochNiedrigID(n));
            const std::int32_t h = z ? z->HoeheN() * 10 : 0, y = 684 - (n - 1) * p;
            p = h;
            ++f.RasterNr;
            const bool steht = rechts ? (f.HatTLRechts && !f.HatTLLinks) : (f.HatTLLinks && !f.HatTLRechts);
            if (!steht || !z) return false;
            const bool erste = n <= 4;
            const std::int32_t breite = erste ? f.Breite : f.Breite - 16;
            float x = rechts && erste ? rechtsErsteX : !rechts && !erste ? f.XLinks + 490.0f : f.XLinks;
            if (!HatGroesse(breite, t, h)) return true;
            MakeSchubkastenHochNiedrig(bau.scratch, breite, t, h, z->Farbe(), GetZubehoerTextur(*z));
            if (!bau.FestInDenRaum(x, f.XLinks, Rechts(f))) return false;
            bau.Put(x, static_cast<float>(erste ? y : y + 4 * h), 0, "MakeSchubkastenHochNiedrig", breite, h,
                    t);
            return true;
        });
}

// Half divisions of the shallow kind up to the highest raster height. Each uses up a drawer of 45 or 50
// even when a TL division or lift refuses it. Without a raster there is no division to build: it is left
// out, and the floor stays where it is (lowered by 148 it let the shelves stand below the bottom board).
void Halbteilungen482(SchrankBau& bau, TSchrankFach& f, std::int32_t r1) {
    Gezaehlt(bau, "Fach 1", bau.zub.Get12EinteilungCount(), [&](std::int32_t n) {
        std::int32_t schub = 0;
        if (bau.Schub50Anzahl > 0) schub = bau.zub.GetSchubkaestenID50(bau.Schub50Anzahl--);
        if (f.HatKleiderlift || f.HatTLLinks || f.HatTLRechts) return false;
        const TDataZubArrayEntry* z = Zeile(bau.zub.Get12EinteilungID(n));
        if (!HatGroesse(r1 - 74, f.Breite)) return false;
        Make12Einteilung482(bau.scratch, r1 - 74, f.Breite, z ? z->Farbe() : 0, schub);
        bau.Put(f.XLinks, static_cast<float>(f.Boden), 4, "Make12Einteilung482", f.Breite, r1 - 74, 482);
        f.Boden += r1 - 148;
        f.HatHalbteilung = true;
        ++bau.ZusatzStangen;
        return true;
    });
}

// Lifts change no flag: every lift of the element hangs at the one place, 890 under the highest raster
// height. Without a raster that is 890 under the floor: the lift is left out.
void Lifte(SchrankBau& bau, TSchrankFach& f, std::int32_t t, std::int32_t r1, std::int32_t breite) {
    Gezaehlt(bau, "Fach 2", bau.zub.GetKleiderliftCount(), [&](std::int32_t) {
        if (f.HatKleiderlift || f.HatHalbteilung || !HatGroesse(breite)) return false;
        MakeKleiderlift(bau.scratch, breite);
        const float y = static_cast<float>(r1 - 890);
        if (Fuss(bau, y) < static_cast<float>(f.Boden) - 0.1f) return false;
        bau.Put(f.XLinks, y, static_cast<float>(t) / 2.0f, "MakeKleiderlift", breite);
        return true;
    });
}

// Shelf inserts of 90 to 100 at the highest raster height, no test; `schmaler` narrower than the
// compartment.
void Regaleinsaetze(SchrankBau& bau, TSchrankFach& f, std::int32_t t, std::int32_t r1,
                    std::int32_t schmaler) {
    Gezaehlt(bau, "Fach 5r", bau.zub.GetRegaleinsatzCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(bau.zub.GetRegaleinsatzID(n));
        if (!z || !CodeSet{90, 98, 100}.Contains(z->BreiteN())) return false;
        const std::int32_t h = z->HoeheN() * 10;
        if (HatGroesse(f.Breite - schmaler, t, h)) {
            MakeRegaleinsatz(bau.scratch, f.Breite - schmaler, t, h, z->Farbe(), GetZubehoerTextur(*z));
            bau.Put(f.XLinks, static_cast<float>(r1), 4, "MakeRegaleinsatz", f.Breite - schmaler, h, t);
        }
        return true;
    });
}

// Mesh baskets stacked on the bottom board at x, each using a position of compartment f; refused only
// where `gesperrt` holds a drawer set. Stacked from 16, the first stood 58 deep in the bottom board and the
// plinth.
void Meshkoerbe(SchrankBau& bau, TSchrankFach& f, std::int32_t t, float x, std::int32_t breite,
                const TSchrankFach* gesperrt) {
    std::int32_t p = 0;
    Gezaehlt(
        bau, "Fach 5m", bau.zub.GetMeshkorbCount(),
        [&](std::int32_t n) {
            const TDataZubArrayEntry* z = Zeile(bau.zub.GetMeshkorbID(n));
            const std::int32_t h = z ? z->HoeheN() * 10 : 0, y = (n - 1) * p + kBodenStart;
            p = h;
            ++f.RasterNr;
            if (!z || (gesperrt && gesperrt->HatSchubkasten)) return false;
            if (HatGroesse(breite, t)) {
                MakeMeshkorb(bau.scratch, breite, t, y, z->Farbe(), GetZubehoerTextur(*z));
                bau.Put(x, static_cast<float>(y), 0, "MakeMeshkorb", breite, h, t);
            }
            return true;
        },
        gesperrt ? FachNr(bau, *gesperrt) : 1);
}

// Trouser pull-outs with shelf, 16 narrower and 50 below the raster.
void HosenauszuegeMitFB(SchrankBau& bau, TSchrankFach& f, std::int32_t t) {
    Gezaehlt(bau, "Fach 6b", bau.zub.GetHosenauszugMitFBCount(), [&](std::int32_t) {
        if (!RasterPasst(bau, f) || !HatGroesse(f.Breite - 16, t)) return false;
        MakeHosenauszugMitFachboden(bau.scratch, f.Breite - 16, t);
        bau.Put(f.XLinks, static_cast<float>(bau.RasterY - 50), 4, "MakeHosenauszugMitFachboden",
                f.Breite - 16, 0, t);
        return true;
    });
}

// One pass over the element's shelves in compartment f: each uses a position; the shelves of the pass's
// widths are drawn `breite` wide (no wider than the compartment), dy above it.
void Bodenpass(SchrankBau& bau, TSchrankFach& f, std::int32_t t, const CodeSet& breiten, std::int32_t breite,
               std::int32_t dy) {
    Gezaehlt(
        bau, "Fach 15", bau.FachbodenAnzahl,
        [&](std::int32_t n) {
            if (!RasterPasst(bau, f)) return false;
            const TDataZubArrayEntry* z = Zeile(bau.zub.GetFachBodenID(n));
            if (!z || !breiten.Contains(z->BreiteN()) || !HatGroesse(breite, t)) return true;
            const TextureId tex = ColourTextureTable[z->Farbe()];
            float x = f.XLinks;
            std::int32_t b = breite;
            if (!BreiteInDenRaum(bau, f, x, b,
                                 [&](std::int32_t w) { MeshMakeBox(bau.scratch, w, t, 22, tex); })) {
                bau.LeaveOut();
                return true;
            }
            bau.Put(x, static_cast<float>(bau.RasterY + dy), 4, "MeshMakeBox", b, 22, t, tex);
            return true;
        },
        FachNr(bau, f));
}

// The pull-outs and holders of the open cabinets of 100 and 150, all in compartment 1 (f), each step once;
// the side pull-outs stand at `seitlY` (0: the standard 200).
void Halter(SchrankBau& bau, const Layout& layout, TSchrankFach& f, std::int16_t seitlY) {
    Standard(bau, layout,
             {.schritt = SeitlAuszug, .klassen = {Klasse({}, {1})}, .klassenAnzahl = 1, .bodenY = seitlY});
    Standard(bau, layout, Schritt(KoerbeAuszug, {1}));
    Standard(bau, layout, Schritt(Schuhablage, {1}));
    Standard(bau, layout, Schritt(Krawattenhalter, {1}));
    KrawattenSchwenk(bau, f, 0);
    Utensilien(bau, f);
    Standard(bau, layout, Schritt(Hakenleiste, {1}));
    Schalhalter(bau, f);
    Standard(bau, layout, Schritt(Hosenhalter, {1}));
}

// The 100-cm cabinet: TL divisions with high and low drawers beside them, half divisions and lifts at
// the highest raster height, shelf inserts, and two shelf passes, narrow then wide.
void Offen100(SchrankBau& bau, const Layout& layout) {
    CZubElement& zub = bau.zub;
    TSchrankFach& f = bau.Faecher[1];
    const std::int32_t t = GetZubehoerTiefe(bau.row), w = bau.W();
    const std::int32_t r1 = GetRasterHoehe(1, bau.row.HoeheN());

    TLEinteilungen(
        bau, f, t, [&](bool rechts, const TDataZubArrayEntry& z) { return rechts ? z.HoeheN() * 10 : r1; },
        f.XLinks);
    Halbteilungen482(bau, f, r1);
    Lifte(bau, f, t, r1, f.Breite);
    Standard(bau, layout, Schritt(SchubBlock));
    Gezaehlt(bau, "Fach 4", zub.GetSchubkaestenCount(), [&](std::int32_t n) {
        const TDataZubArrayEntry* z = Zeile(zub.GetSchubkaestenID(n));
        if (!z || !CodeSet{40, 45, 48, 50, 90, 91, 98, 100}.Contains(z->BreiteN()) || f.HatSchubkasten)
            return false;
        const std::int32_t h = z->HoeheN() * 10;
        // As wide as its row, unless that is wider than the compartment (a 100 in a 100-cm cabinet).
        std::int32_t breite = z->BreiteN() * 10;
        float x = f.XLinks;
        if (HatGroesse(breite, t - 100, h) && BreiteInDenRaum(bau, f, x, breite, [&](std::int32_t b) {
                MakeSchubkasten(bau.scratch, b, t - 100, h, z->Farbe(), GetZubehoerTextur(*z));
            }))
            bau.Put(x, static_cast<float>(f.Boden), 104, "MakeSchubkasten", breite, h, t - 100);
        else
            bau.LeaveOut("Fach 4", n);
        f.HatSchubkasten = true;
        f.Boden += h;
        return true;
    });
    HochNiedrigNebenTL(bau, f, t, false, 0.0f);
    HochNiedrigNebenTL(bau, f, t, true, f.XLinks + 490.0f);
    Standard(bau, layout, Schritt(KombiSchubkaesten, {Klasse({90, 100}, {1})}));
    Regaleinsaetze(bau, f, t, r1, 32);
    Abschlussboeden(bau, f, t, 480);
    // Mesh baskets stand in the right half, which is no compartment of its own: they are always taken.
    Meshkoerbe(bau, f, t, static_cast<float>(w / 2 + 16), w - 32 - w / 2 - 200, nullptr);
    kv::RasterReset(bau);
    Standard(bau, layout, {.schritt = Hosenauszug, .yPlus = 150});
    Schuhhalter(bau, f, t);
    HosenauszuegeMitFB(bau, f, t);
    Gitterboeden(bau, f, t);
    Standard(bau, layout, {.schritt = Auszugsboden, .rasterPlus = -300, .yPlus = -200});
    Halter(bau, layout, f, 400);
    // Two passes over the shelves: the narrow ones 450 wide, then the wide ones 200 above their position.
    Bodenpass(bau, f, t, {45, 48, 50}, 450, 0);
    Bodenpass(bau, f, t, {90, 98, 100}, f.Breite - 32, 200);
    kv::RasterReset(bau);
    Standard(bau, layout, Schritt(Kleiderstangen));
}

// The 150-cm cabinet: a wide compartment of two thirds with the divisions, drawers and holders, a narrow
// one with pull-outs, mesh baskets, narrow shelves and narrow rails. Each compartment is the room between
// its uprights: the wide one ends at the middle side (at two thirds), the narrow one at the right side.
// Taken as two thirds wide and as (W - 16) div 3 - 6, their boards and rails ran through the middle side
// and through the right side out of the carcass.
constexpr FachSatz Faecher150(std::int32_t w) {
    const std::int32_t d = (w / 3) * 2;
    return {.faecher = {FachMass{.xLinks = 16.0f, .breite = d - 16, .stangeOben = true},
                        FachMass{.xLinks = static_cast<float>(d + 16), .breite = w - 32 - d}},
            .anzahl = 2};
}
// The pieces sized two thirds less 32 always stood clear of the middle side: they keep that width.
constexpr std::int32_t kSchmaler150 = 16;
constexpr MittelSeiten Seite150(std::int32_t w) {
    return {.schritte = {static_cast<float>((w / 3) * 2)}, .anzahl = 1, .ganzeMm = true};
}

void Offen150(SchrankBau& bau, const Layout& layout) {
    CZubElement& zub = bau.zub;
    TSchrankFach &c1 = bau.Faecher[1], &c2 = bau.Faecher[2];
    const std::int32_t t = GetZubehoerTiefe(bau.row), nh = bau.row.HoeheN();
    const std::int32_t r1 = GetRasterHoehe(1, nh);

    TLEinteilungen(
        bau, c1, t, [](bool, const TDataZubArrayEntry& z) { return z.HoeheN() * 10 - 400; }, 32.0f);
    Halbteilungen482(bau, c1, r1);
    Lifte(bau, c1, t, r1, c1.Breite - kSchmaler150);
    Standard(bau, layout, Schritt(SchubBlock));
    Standard(bau, layout, Schritt(Schubkaesten, {Klasse({90, 91, 98, 100}, {1})}));
    Standard(bau, layout, Schritt(KombiSchubkaesten, {Klasse({90, 100}, {1})}));
    HochNiedrigNebenTL(bau, c1, t, false, 0.0f);
    HochNiedrigNebenTL(bau, c1, t, true, 32.0f);
    Meshkoerbe(bau, c1, t, c2.XLinks, c2.Breite - 200, &c2);
    Regaleinsaetze(bau, c1, t, r1, kSchmaler150);
    Abschlussboeden(bau, c1, t, 480);
    kv::RasterReset(bau);
    Standard(bau, layout,
             {.schritt = Hosenauszug, .klassen = {Klasse({}, {2})}, .klassenAnzahl = 1, .yPlus = 290});
    // The shoe-holder shelf always finds a compartment: beside a TL division the wide one, else the narrow
    // one, even where the raster has no room. Its height is the wide compartment's, which only moves on
    // when the shelf goes there: in the narrow one each further shelf goes one position lower, not onto the
    // one before. The shelf is 480 wide at x 0 or at the narrow compartment, which put it through the left
    // side or the right one: it is kept inside its compartment. 200 below a low raster position (or no
    // raster at all) it would stand under the compartment's floor, through the bottom: it is left out.
    const TextureId boden26 = ColourTextureTable[26];
    std::int32_t imSchmalen = 0;
    Gezaehlt(bau, "Fach 6s", zub.GetFachbodenSchuhhalterCount(), [&](std::int32_t n) {
        bau.RasterY = GetRasterHoehe(c1.RasterNr + 8, nh);
        const bool passt = bau.RasterY + 30 < bau.H() && c1.Boden + 30 < bau.RasterY;
        const bool breit = (passt && c1.HatTLLinks) || c1.HatTLRechts;
        TSchrankFach& f = breit ? c1 : c2;
        ++f.RasterNr;
        if (!breit && imSchmalen++ > 0) bau.RasterY = GetRasterHoehe(c1.RasterNr + 7 + imSchmalen, nh);
        bau.At("Fach 6s", n, breit ? 1 : 2);
        float x = breit ? 0.0f : c2.XLinks;
        std::int32_t breite = 480;
        if (!HatGroesse(480, t)) return true;
        if (bau.RasterY - 200 < f.Boden || !BreiteInDenRaum(bau, f, x, breite, [&](std::int32_t b) {
                MakeFachbodenSchuhhalter(bau.scratch, b, t, boden26);
            })) {
            bau.LeaveOut();
            return true;
        }
        bau.Put(x, static_cast<float>(bau.RasterY - 200), 4, "MakeFachbodenSchuhhalter", breite, 22, t,
                boden26);
        return true;
    });
    HosenauszuegeMitFB(bau, c1, t);
    Gitterboeden(bau, c1, t);
    Standard(bau, layout,
             {.schritt = Auszugsboden, .klassen = {Klasse({}, {2})}, .klassenAnzahl = 1, .rasterPlus = -300});
    Halter(bau, layout, c1, 0);
    Bodenpass(bau, c2, t, {45, 48, 50}, c2.Breite, 0);
    Bodenpass(bau, c1, t, {90, 98, 100}, c1.Breite - kSchmaler150, 0);
    kv::RasterReset(bau);
    // Rails: a first position of the wide compartment, then by the rail's width the narrow compartment
    // or the wide one a position lower; the rails half divisions add have no row and go to the wide one.
    const float tMitte = static_cast<float>(t) / 2.0f;
    Gezaehlt(bau, "Fach 17", bau.StangenAnzahl + bau.ZusatzStangen, [&](std::int32_t n) {
        if (!RasterPasst(bau, c1, 3, -122)) return false;
        const TDataZubArrayEntry* z = n <= bau.StangenAnzahl ? Zeile(zub.GetKleiderStangenID(n)) : nullptr;
        const bool schmal = z && CodeSet{45, 48, 50}.Contains(z->BreiteN());
        if (z && !schmal && !CodeSet{90, 98, 100}.Contains(z->BreiteN())) return false;
        TSchrankFach& f = schmal ? c2 : c1;
        bau.At("Fach 17", n, schmal ? 2 : 1);
        if (!RasterPasst(bau, f, 3, -122)) return false;
        if (HatGroesse(f.Breite)) {
            MakeKleiderstange(bau.scratch, f.Breite);
            bau.Put(f.XLinks, static_cast<float>(bau.RasterY), tMitte, "MakeKleiderstange", f.Breite, 22, 22);
        }
        return true;
    });
}

constexpr Layout kOffen50{.name = "offen 50", .faecher = EinFach, .eigen = Offen50, .stangeObenBreiteN = 91};

constexpr Layout kOffen100{
    .name = "offen 100", .faecher = EinFach, .eigen = Offen100, .stangeObenBreiteN = 91};

constexpr Layout kOffen150{.name = "offen 150",
                           .faecher = Faecher150,
                           .mittelseiten = Seite150,
                           .eigen = Offen150,
                           .stangeObenBreiteN = 91};

constexpr LayoutWahl kWahl50[] = {{.layout = &kOffen50}};
constexpr LayoutWahl kWahl100[] = {{.layout = &kOffen100}};
constexpr LayoutWahl kWahl150[] = {{.layout = &kOffen150}};

}  // namespace

const std::span<const LayoutWahl> kOffen50Wahl = kWahl50;
const std::span<const LayoutWahl> kOffen100Wahl = kWahl100;
const std::span<const LayoutWahl> kOffen150Wahl = kWahl150;

}  // namespace kv
