// The compartment fill: one engine that runs a layout's fill plan, accessory kind by kind, each item
// tried against the compartments in the plan's order, stacked on the floor or placed in the raster.
#include <algorithm>
#include <string>

#include "base/runtime_error.h"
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

bool RasterPasst(SchrankBau& bau, TSchrankFach& fach, std::int32_t k) {
    bau.RasterY = GetRasterHoehe(fach.RasterNr + k, bau.row.HoeheN());
    if (!(bau.RasterY + 30 < bau.H() && fach.Boden + 30 < bau.RasterY)) return false;
    ++fach.RasterNr;
    return true;
}

void RasterReset(SchrankBau& bau) {
    for (std::int32_t i = 1; i <= bau.FachAnzahl; ++i)
        bau.Faecher[i].RasterNr = bau.Faecher[i].HatKleiderlift ? 1 : 0;
}

namespace {

const TDataZubArrayEntry* ZubZeileOf(std::int32_t id) {
    return id == 0 ? nullptr : &DataZubArray[id];
}

// The compartments a step tries, with the widths each takes.
struct Kandidaten {
    std::array<FachWahl, 6> wahl{};
    std::uint8_t anzahl = 0;
};
Kandidaten KandidatenOf(const SchrankBau& bau, const FillStep& step) {
    Kandidaten k;
    if (step.fachAnzahl == 0) {
        for (std::int32_t i = 1; i <= bau.FachAnzahl; ++i)
            k.wahl[k.anzahl++] = FachWahl{.fach = static_cast<std::uint8_t>(i)};
    } else {
        for (std::uint8_t i = 0; i < step.fachAnzahl; ++i)
            if (step.faecher[i].fach >= 1 && step.faecher[i].fach <= bau.FachAnzahl)
                k.wahl[k.anzahl++] = step.faecher[i];
    }
    return k;
}

// The record's name of a step: its number in the standard sequence ("Fach 17" the clothes rails).
std::string StepName(FillSchritt s) {
    const int i = static_cast<int>(s);
    return "Fach " + std::to_string(i < static_cast<int>(FillSchritt::RasterReset) ? i + 1 : i);
}

// Where a paired kind stands: in the raster, on the floor at 200, or at 200 right of the compartment
// (the pull-outs that are built to the left of their origin).
enum class PaarOrt : std::uint8_t { Raster, Boden200, Rechts200 };

// The paired kinds: the count, the compartment's flag, the builder and where the piece stands.
struct PaarArt {
    FillSchritt schritt;
    std::int32_t (CZubElement::*count)() const;
    bool TSchrankFach::*flag;
    void (*build)(TMeshData2&, std::int32_t, std::int32_t, std::int32_t);
    const char* name;
    PaarOrt ort;
    std::int32_t hoechstens;  // the items considered at most
};
constexpr std::int32_t kAlle = 1 << 30;
const PaarArt kPaarArten[] = {
    {FillSchritt::Waeschekorb, &CZubElement::GetWaescheKorbCount, &TSchrankFach::HatWaeschekorb,
     MakeWaeschekorb, "MakeWaeschekorb", PaarOrt::Boden200, 2},
    {FillSchritt::SeitlAuszug, &CZubElement::GetSeitlicherAuszugCount, &TSchrankFach::HatSeitlAuszug,
     MakeSeitlicherAuszug, "MakeSeitlicherAuszug", PaarOrt::Rechts200, kAlle},
    {FillSchritt::KoerbeAuszug, &CZubElement::GetKoerbeAuszugCount, &TSchrankFach::HatKoerbeAuszug,
     MakeKoerbeAuszug, "MakeKoerbeAuszug", PaarOrt::Rechts200, kAlle},
    {FillSchritt::Schuhablage, &CZubElement::GetSchuhablageAuszugCount, &TSchrankFach::HatSchuhablage,
     MakeSchuhablageAuszug, "MakeSchuhablageAuszug", PaarOrt::Rechts200, kAlle},
    {FillSchritt::Krawattenhalter, &CZubElement::GetKrawattenhalterCount, &TSchrankFach::HatKrawattenhalter,
     MakeKrawattenhalter, "MakeKrawattenhalter", PaarOrt::Raster, kAlle},
    {FillSchritt::Hakenleiste, &CZubElement::GetHakenleistenCount, &TSchrankFach::HatHakenleiste,
     PlaceHakenleiste, "PlaceHakenleiste", PaarOrt::Raster, kAlle},
    {FillSchritt::Hosenhalter, &CZubElement::GetHosenhalterCount, &TSchrankFach::HatHosenhalter,
     PlaceHosenhalter, "PlaceHosenhalter", PaarOrt::Raster, kAlle},
};
const PaarArt& PaarArtOf(FillSchritt schritt) {
    for (const PaarArt& art : kPaarArten)
        if (art.schritt == schritt) return art;
    throw ERangeError();
}

class Fill {
public:
    Fill(SchrankBau& bau, const Layout& layout) : bau_(bau), layout_(layout), t_(GetZubehoerTiefe(bau.row)) {}

    void Run(const FillStep& step);

private:
    // Counted: each item goes to the first compartment that takes it (try builds it and says so).
    template <typename Try>
    void Counted(const FillStep& step, std::int32_t count, Try&& tryFach) {
        const Kandidaten k = KandidatenOf(bau_, step);
        for (std::int32_t n = 1; n <= count; ++n) {
            bool taken = false;
            for (std::uint8_t i = 0; i < k.anzahl && !taken; ++i) {
                bau_.At(name_, n, k.wahl[i].fach);
                taken = tryFach(n, bau_.Faecher[k.wahl[i].fach], k.wahl[i]);
            }
            if (!taken) bau_.LeaveOut(name_, n);
        }
    }
    // Paired: one call per compartment with the count left, two items at a time.
    template <typename Build>
    void Paired(const FillStep& step, std::int32_t c, bool TSchrankFach::*flag, Build&& build) {
        const Kandidaten k = KandidatenOf(bau_, step);
        std::int32_t item = 1;
        while (c > 0) {
            bool taken = false;
            for (std::uint8_t i = 0; i < k.anzahl && !taken; ++i) {
                TSchrankFach& f = bau_.Faecher[k.wahl[i].fach];
                // The flag first: a compartment that holds the kind already does not use up a position.
                if (f.*flag || !RasterPasst(bau_, f)) continue;
                bau_.At(name_, item, k.wahl[i].fach);
                if (HatGroesse(f.Breite, t_))
                    build(f, c);
                else
                    bau_.LeaveOut(name_, item);
                f.*flag = true;
                taken = true;
            }
            if (!taken) {
                for (std::int32_t n = item; n < item + c; ++n) bau_.LeaveOut(name_, n);
                break;
            }
            c -= 2;
            item += 2;
        }
    }
    // A raster piece of a counted step: the raster test, then the piece when it has a size.
    template <typename Build>
    void CountedRaster(const FillStep& step, std::int32_t count, Build&& build) {
        Counted(step, count, [&](std::int32_t n, TSchrankFach& f, const FachWahl&) {
            if (!RasterPasst(bau_, f)) return false;
            if (HatGroesse(f.Breite, t_))
                build(n, f);
            else
                bau_.LeaveOut(name_, n);
            return true;
        });
    }
    bool SchubTaken(const FillStep& step, const TSchrankFach& f, const FachWahl& wahl,
                    const TDataZubArrayEntry& zeile);
    void Stacked(const FillStep& step, std::int32_t count,
                 std::int32_t (CZubElement::*id)(std::int32_t) const, bool kombi);
    void SchubBlock();

    SchrankBau& bau_;
    const Layout& layout_;
    const std::int32_t t_;  // usable depth of the interior pieces
    std::string name_;
};

bool Fill::SchubTaken(const FillStep& step, const TSchrankFach& f, const FachWahl& wahl,
                      const TDataZubArrayEntry& zeile) {
    if (f.HatSchubkasten || f.HatHalbteilung || !wahl.breiten.Nimmt(zeile.BreiteN())) return false;
    const bool breite50 = zeile.BreiteN() == 45 || zeile.BreiteN() == 50;
    if (step.schub50Vorbehalt && breite50) {
        if (bau_.Schub50Anzahl <= 0) return false;
        --bau_.Schub50Anzahl;
    }
    return true;
}

void Fill::Stacked(const FillStep& step, std::int32_t count,
                   std::int32_t (CZubElement::*id)(std::int32_t) const, bool kombi) {
    Counted(step, count, [&](std::int32_t n, TSchrankFach& f, const FachWahl& wahl) {
        const TDataZubArrayEntry* zeile = ZubZeileOf((bau_.zub.*id)(n));
        if (!zeile || !SchubTaken(step, f, wahl, *zeile)) return false;
        const std::int32_t hoehe = zeile->HoeheN() * 10;
        if (HatGroesse(f.Breite, t_, hoehe)) {
            const TextureId front = GetZubehoerTextur(*zeile);
            if (kombi)
                MakeKombiSchubkaesten(bau_.scratch, f.Breite, t_, hoehe, zeile->Farbe(), front);
            else
                MakeSchubkasten(bau_.scratch, f.Breite, t_, hoehe, zeile->Farbe(), front);
            bau_.Put(f.XLinks, static_cast<float>(f.Boden), 4,
                     kombi ? "MakeKombiSchubkaesten" : "MakeSchubkasten", f.Breite, hoehe, t_, front);
            f.Boden += hoehe;
        } else {
            bau_.LeaveOut(name_, n);
        }
        f.HatSchubkasten = true;
        return true;
    });
}

void Fill::SchubBlock() {
    if (bau_.SchubBlockAnzahl <= 0 || bau_.FachAnzahl < 1) return;
    const std::int32_t w = bau_.W(), d = bau_.D(), b = bau_.SchubBlockHoehe;
    bau_.At(name_, 0, 1);
    if (HatGroesse(w - 32, d - 20)) {
        const TextureId deckel = GetTeilMaterial(bau_.row, TTeilArt::KorpusInnen);
        MeshMakeBox(bau_.scratch, w - 32, d - 20, 22, deckel);
        bau_.Put(16, static_cast<float>(b + kBodenStart), 4, "MeshMakeBox", w - 32, 22, d - 20, deckel);
        const TDataElementArrayEntry& r = bau_.row;
        MakeFronten(bau_.scratch, {.series = r.Modellreihe(),
                                   .height = b,
                                   .width = w - 32,
                                   .count = bau_.SchubBlockAnzahl,
                                   .faceTexture = GetTeilMaterial(r, TTeilArt::FrontOben),
                                   .lowerFaceTexture = GetTeilMaterial(r, TTeilArt::Schubkastenfront),
                                   .innerTexture = GetTeilMaterial(r, TTeilArt::FrontInnen),
                                   .bodyTexture = GetTeilMaterial(r, TTeilArt::Korpus),
                                   .handleCode = HandleCode(r.Griff()),
                                   .extraBottom = 0});
        bau_.Put(16, static_cast<float>(kBodenStart), static_cast<float>(d), "MakeFronten", w - 32, b, 16);
    }
    TSchrankFach& erstes = bau_.Faecher[1];
    erstes.Boden = b + kBodenStart;
    if (layout_.stangeObenBreiteN != 0 && bau_.row.BreiteN() == layout_.stangeObenBreiteN)
        erstes.StangeOben = true;
}

void Fill::Run(const FillStep& step) {
    name_ = StepName(step.schritt);
    CZubElement& zub = bau_.zub;
    const float t = static_cast<float>(t_);
    switch (step.schritt) {
        case FillSchritt::Halbteilung:
            Counted(step, zub.Get12EinteilungCount(), [&](std::int32_t n, TSchrankFach& f, const FachWahl&) {
                if (f.HatHalbteilung) return false;
                const TDataZubArrayEntry* zeile = ZubZeileOf(zub.Get12EinteilungID(n));
                std::int32_t schub = 0;
                if (bau_.Schub50Anzahl > 0) {
                    schub = zub.GetSchubkaestenID50(bau_.Schub50Anzahl);
                    --bau_.Schub50Anzahl;
                }
                if (HatGroesse(f.Breite)) {
                    Make12Einteilung(bau_.scratch, f.Breite, zeile ? zeile->Farbe() : 0, schub);
                    bau_.Put(f.XLinks, static_cast<float>(f.Boden), 4, "Make12Einteilung", f.Breite, 1540,
                             530);
                } else {
                    bau_.LeaveOut(name_, n);
                }
                f.Boden += 1540;
                f.HatHalbteilung = true;
                ++bau_.ZusatzStangen;
                return true;
            });
            break;
        case FillSchritt::Kleiderlift:
            Counted(step, zub.GetKleiderliftCount(), [&](std::int32_t n, TSchrankFach& f, const FachWahl&) {
                if (f.HatKleiderlift || f.HatHalbteilung) return false;
                if (HatGroesse(f.Breite)) {
                    MakeKleiderlift(bau_.scratch, f.Breite);
                    bau_.Put(f.XLinks, static_cast<float>(bau_.H() - 940), t / 2.0f, "MakeKleiderlift",
                             f.Breite, 865, 180);
                } else {
                    bau_.LeaveOut(name_, n);
                }
                f.HatKleiderlift = true;
                bau_.ZusatzBoeden += 2;
                ++bau_.ZusatzStangen;
                return true;
            });
            break;
        case FillSchritt::SchubBlock:
            SchubBlock();
            break;
        case FillSchritt::Schubkaesten:
            Stacked(step, zub.GetSchubkaestenCount(), &CZubElement::GetSchubkaestenID, false);
            break;
        case FillSchritt::KombiSchubkaesten:
            Stacked(step, zub.GetKombiSchubkaestenCount(), &CZubElement::GetKombiSchubkaestenID, true);
            break;
        case FillSchritt::RasterReset:
            RasterReset(bau_);
            break;
        case FillSchritt::Hosenauszug:
            CountedRaster(step, zub.GetHosenauszugCount(), [&](std::int32_t, TSchrankFach& f) {
                MakeHosenauszug(bau_.scratch, f.Breite, t_);
                bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), 4, "MakeHosenauszug", f.Breite, 0, t_);
            });
            break;
        case FillSchritt::Auszugsboden:
            CountedRaster(step, zub.GetAuszugsbodenCount(), [&](std::int32_t, TSchrankFach& f) {
                const TextureId tex = ColourTextureTable[26];
                MakeAuszugsboden(bau_.scratch, f.Breite, t_, tex);
                bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), 4, "MakeAuszugsboden", f.Breite, 22, t_,
                         tex);
            });
            break;
        case FillSchritt::Waeschekorb:
        case FillSchritt::SeitlAuszug:
        case FillSchritt::KoerbeAuszug:
        case FillSchritt::Schuhablage:
        case FillSchritt::Krawattenhalter:
        case FillSchritt::Hakenleiste:
        case FillSchritt::Hosenhalter: {
            const PaarArt& art = PaarArtOf(step.schritt);
            Paired(step, std::min((zub.*art.count)(), art.hoechstens), art.flag,
                   [&](TSchrankFach& f, std::int32_t c) {
                       art.build(bau_.scratch, f.Breite, t_, c);
                       const float x =
                           art.ort == PaarOrt::Rechts200 ? f.XLinks + static_cast<float>(f.Breite) : f.XLinks;
                       const float y = art.ort == PaarOrt::Raster ? static_cast<float>(bau_.RasterY) : 200.0f;
                       bau_.Put(x, y, 4, art.name, f.Breite, c, t_);
                   });
            break;
        }
        case FillSchritt::Fachboeden:
            CountedRaster(step, bau_.FachbodenAnzahl, [&](std::int32_t n, TSchrankFach& f) {
                const TDataZubArrayEntry* zeile = ZubZeileOf(zub.GetFachBodenID(n));
                const TextureId tex = ColourTextureTable[zeile ? zeile->Farbe() : 0];
                MeshMakeBox(bau_.scratch, f.Breite, t_, 22, tex);
                bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), 4, "MeshMakeBox", f.Breite, 22, t_, tex);
            });
            break;
        case FillSchritt::ZusatzBoeden:
            CountedRaster(step, bau_.ZusatzBoeden, [&](std::int32_t, TSchrankFach& f) {
                const TextureId tex = GetTeilMaterial(bau_.row, TTeilArt::Fachboden);
                MeshMakeBox(bau_.scratch, f.Breite, t_, 22, tex);
                bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), 4, "MeshMakeBox", f.Breite, 22, t_, tex);
            });
            break;
        case FillSchritt::Kleiderstangen:
            // The rail hangs 122 below its raster height and uses the position up as the raster test does.
            Counted(step, bau_.StangenAnzahl + bau_.ZusatzStangen,
                    [&](std::int32_t n, TSchrankFach& f, const FachWahl&) {
                        bau_.RasterY = GetRasterHoehe(f.RasterNr + 3, bau_.row.HoeheN()) - 122;
                        if (!(bau_.RasterY + 30 < bau_.H() && f.Boden + 30 < bau_.RasterY)) return false;
                        ++f.RasterNr;
                        if (HatGroesse(f.Breite)) {
                            MakeKleiderstange(bau_.scratch, f.Breite);
                            bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), t / 2.0f,
                                     "MakeKleiderstange", f.Breite, 22, 22);
                        } else {
                            bau_.LeaveOut(name_, n);
                        }
                        return true;
                    });
            break;
    }
}

}  // namespace

void FillFaecher(SchrankBau& bau, const Layout& layout, FillPlan plan) {
    Fill fill(bau, layout);
    for (const FillStep& step : plan) fill.Run(step);
}

}  // namespace kv
