// The compartment fill: one engine that runs a layout's fill plan, accessory kind by kind, each item
// tried against the compartments in the plan's order, stacked on the floor or placed in the raster.
#include <algorithm>
#include <string>

#include "base/runtime_error.h"
#include "cabinet/schrank_stages.h"
#include "catalogue/catalogue_tables.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/interior/holder_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

bool RasterPasst(SchrankBau& bau, TSchrankFach& fach, std::int32_t k, std::int32_t plus) {
    bau.RasterY = GetRasterHoehe(fach.RasterNr + k, bau.row.HoeheN()) + plus;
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

// The compartments a class tries, within the layout's compartments.
struct Kandidaten {
    std::array<FachWahl, 6> wahl{};
    std::uint8_t anzahl = 0;
};
Kandidaten KandidatenOf(const SchrankBau& bau, const BreitenKlasse& klasse) {
    Kandidaten k;
    if (klasse.fachAnzahl == 0) {
        for (std::int32_t i = 1; i <= bau.FachAnzahl; ++i)
            k.wahl[k.anzahl++] = FachWahl{.fach = static_cast<std::uint8_t>(i)};
    } else {
        for (std::uint8_t i = 0; i < klasse.fachAnzahl; ++i)
            if (klasse.faecher[i].fach >= 1 && klasse.faecher[i].fach <= bau.FachAnzahl)
                k.wahl[k.anzahl++] = klasse.faecher[i];
    }
    return k;
}

// The class of a step that takes an item of the width (kJedeBreite: the step reads no width), or null.
constexpr std::int32_t kJedeBreite = -1;
constexpr BreitenKlasse kAlleFaecher{};
const BreitenKlasse* KlasseOf(const FillStep& step, std::int32_t breiteN) {
    if (step.klassenAnzahl == 0) return &kAlleFaecher;
    for (std::uint8_t i = 0; i < step.klassenAnzahl; ++i)
        if (breiteN == kJedeBreite || step.klassen[i].breiten.Nimmt(breiteN)) return &step.klassen[i];
    return nullptr;
}

// The record's name of a step: its number in the standard sequence ("Fach 17" the clothes rails).
// The steps the standard sequence lacks take the number of the step they follow and a letter.
constexpr std::string_view kStepNamen[] = {
    "Fach 1",  "Fach 2",  "Fach 3",  "Fach 4",  "Fach 5",  "Reset",   "Fach 6",   "Fach 6b", "Fach 7",
    "Fach 8",  "Fach 9",  "Fach 10", "Fach 11", "Fach 12", "Fach 13", "Fach 14",  "Fach 15", "Fach 16",
    "Fach 17", "Fach 17", "Fach 17", "Fach 5b", "Fach 5r", "Fach 5t", "Fach 7gl",
};
static_assert(std::size(kStepNamen) == static_cast<std::size_t>(FillSchritt::Glasfachboden) + 1);

// The drawer-like kinds that stack on the floor: the count and row queries, and the piece they build.
enum class StapelStueck : std::uint8_t { Schubkasten, Kombi, EinsatzReLi, Einteilung };
struct StapelArt {
    FillSchritt schritt;
    std::int32_t (CZubElement::*count)() const;
    std::int32_t (CZubElement::*id)(std::int32_t) const;
    StapelStueck stueck;
};
const StapelArt kStapelArten[] = {
    {FillSchritt::Schubkaesten, &CZubElement::GetSchubkaestenCount, &CZubElement::GetSchubkaestenID,
     StapelStueck::Schubkasten},
    {FillSchritt::SchubkaestenZwei, &CZubElement::GetSchubkaestenCount, &CZubElement::GetSchubkaestenID,
     StapelStueck::Schubkasten},
    {FillSchritt::KombiSchubkaesten, &CZubElement::GetKombiSchubkaestenCount,
     &CZubElement::GetKombiSchubkaestenID, StapelStueck::Kombi},
    {FillSchritt::SchubEinsatzReLi, &CZubElement::GetSchubkasteneinsatz_reliCount,
     &CZubElement::GetSchubkasteneinsatz_reliID, StapelStueck::EinsatzReLi},
    {FillSchritt::SchrankEinteilung, &CZubElement::GetSchrankEinteilungCount,
     &CZubElement::GetSchrankEinteilungID, StapelStueck::Einteilung},
};
const StapelArt& StapelArtOf(FillSchritt schritt) {
    for (const StapelArt& art : kStapelArten)
        if (art.schritt == schritt) return art;
    throw ERangeError();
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
// What a clothes lift brings, by the candidate's LiftExtra: extra boards, extra rails and more of the
// element's own rails.
struct LiftBringt {
    std::int32_t boeden, zusatzStangen, eigeneStangen;
};
constexpr LiftBringt kLiftBringt[] = {
    {2, 1, 0},  // Zusatz
    {0, 0, 0},  // Keine
    {2, 0, 1},  // Stange
    {2, 0, 0},  // ZweiBoeden
    {1, 1, 0},  // EinBrett
};
static_assert(std::size(kLiftBringt) == static_cast<std::size_t>(LiftExtra::EinBrett) + 1);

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
    // Counted: each item goes to the first compartment of its width's class that takes it (try builds it
    // and says so); items numbered from `erstes`.
    template <typename Breite, typename Try>
    void Counted(const FillStep& step, std::int32_t count, Breite&& breiteOf, Try&& tryFach,
                 std::int32_t erstes = 1) {
        for (std::int32_t n = 1; n <= count; ++n) {
            const std::int32_t item = erstes + n - 1;
            const BreitenKlasse* klasse = KlasseOf(step, breiteOf(n));
            bool taken = false;
            if (klasse) {
                const Kandidaten k = KandidatenOf(bau_, *klasse);
                for (std::uint8_t i = 0; i < k.anzahl && !taken; ++i) {
                    bau_.At(name_, item, k.wahl[i].fach);
                    taken = tryFach(n, bau_.Faecher[k.wahl[i].fach], *klasse, k.wahl[i]);
                }
            }
            if (!taken) bau_.LeaveOut(name_, item);
        }
    }
    template <typename Try>
    void Counted(const FillStep& step, std::int32_t count, Try&& tryFach) {
        Counted(
            step, count, [](std::int32_t) { return kJedeBreite; }, tryFach);
    }
    // Paired: one call per compartment with the count left, two items at a time.
    template <typename Build>
    void Paired(const FillStep& step, std::int32_t c, bool TSchrankFach::*flag, Build&& build) {
        const Kandidaten k = KandidatenOf(bau_, *KlasseOf(step, kJedeBreite));
        std::int32_t& rufe = paarRufe_[static_cast<std::size_t>(step.schritt)];
        std::int32_t item = 1;
        if (step.rest) {
            const std::int32_t schon = std::min(c, 2 * rufe);
            c -= schon;
            item += schon;
        }
        while (c > 0) {
            bool taken = false;
            for (std::uint8_t i = 0; i < k.anzahl && !taken; ++i) {
                TSchrankFach& f = bau_.Faecher[k.wahl[i].fach];
                // The flag first: a compartment that holds the kind already does not use up a position.
                if (f.*flag || !RasterPasst(bau_, f, 3, step.rasterPlus)) continue;
                bau_.At(name_, item, k.wahl[i].fach);
                if (HatGroesse(f.Breite, t_))
                    build(f, c);
                else
                    bau_.LeaveOut(name_, item);
                f.*flag = true;
                taken = true;
                ++rufe;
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
    template <typename Breite, typename Build>
    void CountedRaster(const FillStep& step, std::int32_t count, Breite&& breiteOf, Build&& build) {
        Counted(step, count, breiteOf,
                [&](std::int32_t n, TSchrankFach& f, const BreitenKlasse&, const FachWahl&) {
                    if (!RasterPasst(bau_, f, 3, step.rasterPlus)) return false;
                    if (HatGroesse(f.Breite, t_))
                        build(n, f);
                    else
                        bau_.LeaveOut(name_, n);
                    return true;
                });
    }
    template <typename Build>
    void CountedRaster(const FillStep& step, std::int32_t count, Build&& build) {
        CountedRaster(
            step, count, [](std::int32_t) { return kJedeBreite; }, build);
    }
    // The steps of the fill, one per kind of piece.
    void Halbteilungen(const FillStep& step);
    void Kleiderlifte(const FillStep& step);
    void Hosenauszuege(const FillStep& step);
    void Auszugsboeden(const FillStep& step);
    void Glasfachboeden(const FillStep& step);
    void Paare(const FillStep& step);
    void Fachboeden(const FillStep& step);
    void ZusatzBoeden(const FillStep& step);
    // Clothes rails: 122 below the raster height, using the position up as the raster test does.
    void Stangen(const FillStep& step, std::int32_t count,
                 std::int32_t (CZubElement::*id)(std::int32_t) const, std::int32_t erstes);
    bool SchubTaken(const TSchrankFach& f, const BreitenKlasse& klasse, const FachWahl& wahl);
    void Stacked(const FillStep& step, const StapelArt& art);
    // The nominal width of the n-th row of a query (0 for a missing row).
    auto BreiteVon(std::int32_t (CZubElement::*id)(std::int32_t) const) {
        return [this, id](std::int32_t n) {
            const TDataZubArrayEntry* zeile = ZubZeileOf((bau_.zub.*id)(n));
            return zeile ? static_cast<std::int32_t>(zeile->BreiteN()) : 0;
        };
    }

    SchrankBau& bau_;
    const Layout& layout_;
    const std::int32_t t_;  // usable depth of the interior pieces
    std::string_view name_;
    // The calls each paired step has made so far in this fill.
    std::array<std::int32_t, static_cast<std::size_t>(FillSchritt::Glasfachboden) + 1> paarRufe_{};
};

bool Fill::SchubTaken(const TSchrankFach& f, const BreitenKlasse& klasse, const FachWahl& wahl) {
    // A piece of its own width asks the compartment for neither a drawer nor a half division.
    const std::uint8_t fragen = wahl.stueckBreite != 0 ? FragtStandard | klasse.fragen : klasse.fragen;
    if ((fragen & FragtSchubkasten) && f.HatSchubkasten) return false;
    if ((fragen & FragtHalbteilung) && f.HatHalbteilung) return false;
    if ((fragen & FragtKleiderlift) && f.HatKleiderlift) return false;
    if ((wahl.marken & LiftMitBlock) && bau_.SchubBlockHoehe > 0 && f.HatKleiderlift) return false;
    if (klasse.schub50) {
        if (bau_.Schub50Anzahl <= 0) return false;
        if (!klasse.haelt50) --bau_.Schub50Anzahl;
    }
    return true;
}

void Fill::Stacked(const FillStep& step, const StapelArt& art) {
    Counted(step, (bau_.zub.*art.count)(), BreiteVon(art.id),
            [&](std::int32_t n, TSchrankFach& f, const BreitenKlasse& klasse, const FachWahl& wahl) {
                const TDataZubArrayEntry* zeile = ZubZeileOf((bau_.zub.*art.id)(n));
                if (!zeile || !SchubTaken(f, klasse, wahl)) return false;
                const std::int32_t hoehe = zeile->HoeheN() * 10;
                const std::int32_t breite = wahl.stueckBreite != 0        ? wahl.stueckBreite
                                            : (wahl.marken & HalbeBreite) ? f.Breite / 2
                                                                          : f.Breite;
                if (HatGroesse(breite, t_, hoehe)) {
                    const TextureId front = GetZubehoerTextur(*zeile);
                    std::string_view name;
                    switch (art.stueck) {
                        case StapelStueck::Schubkasten:
                            MakeSchubkasten(bau_.scratch, breite, t_, hoehe, zeile->Farbe(), front);
                            name = "MakeSchubkasten";
                            break;
                        case StapelStueck::Kombi:
                            MakeKombiSchubkaesten(bau_.scratch, breite, t_, hoehe, zeile->Farbe(), front);
                            name = "MakeKombiSchubkaesten";
                            break;
                        case StapelStueck::EinsatzReLi:
                            MakeSchubkasteneinsatzReLi(bau_.scratch, breite, t_, hoehe, zeile->Farbe(),
                                                       front);
                            name = "MakeSchubkasteneinsatzReLi";
                            break;
                        case StapelStueck::Einteilung:
                            MakeSchrankeinteilung(bau_.scratch, breite, t_, hoehe, zeile->Farbe(),
                                                  zeile->Beschreibung());
                            name = "MakeSchrankeinteilung";
                            break;
                    }
                    bau_.Put(f.XLinks, static_cast<float>(f.Boden), 4, name, breite, hoehe, t_,
                             art.stueck == StapelStueck::Einteilung ? kNoTexture : front);
                    f.Boden += hoehe;
                } else {
                    bau_.LeaveOut(name_, n);
                }
                f.HatSchubkasten = true;
                return true;
            });
}

void Fill::Stangen(const FillStep& step, std::int32_t count,
                   std::int32_t (CZubElement::*id)(std::int32_t) const, std::int32_t erstes) {
    const float t = static_cast<float>(t_);
    auto breiteOf = [&](std::int32_t n) { return id ? BreiteVon(id)(n) : kJedeBreite; };
    Counted(
        step, count, breiteOf,
        [&](std::int32_t n, TSchrankFach& f, const BreitenKlasse&, const FachWahl&) {
            bau_.RasterY = GetRasterHoehe(f.RasterNr + 3, bau_.row.HoeheN()) - (step.amRaster ? 0 : 122);
            if (!(bau_.RasterY + 30 < bau_.H() && f.Boden + 30 < bau_.RasterY)) return false;
            ++f.RasterNr;
            if (HatGroesse(f.Breite)) {
                MakeKleiderstange(bau_.scratch, f.Breite);
                bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), t / 2.0f, "MakeKleiderstange", f.Breite,
                         22, 22);
            } else {
                bau_.LeaveOut(name_, erstes + n - 1);
            }
            return true;
        },
        erstes);
}

// Half divisions: one to a compartment, on its floor; the drawer under it comes from the 50 drawers.
void Fill::Halbteilungen(const FillStep& step) {
    CZubElement& zub = bau_.zub;
    Counted(step, zub.Get12EinteilungCount(),
            [&](std::int32_t n, TSchrankFach& f, const BreitenKlasse&, const FachWahl& wahl) {
                if (f.HatHalbteilung) return false;
                if ((wahl.marken & OhneBlock) && bau_.SchubBlockHoehe > 0) return false;
                const TDataZubArrayEntry* zeile = ZubZeileOf(zub.Get12EinteilungID(n));
                std::int32_t schub = 0;
                if (bau_.Schub50Anzahl > 0 && !(wahl.marken & KeinSchub)) {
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
                if (!(wahl.marken & KeineStange)) ++bau_.ZusatzStangen;
                return true;
            });
}

// Clothes lifts: one to a compartment without a half division, under the top; each brings the shelves
// and rails its choice names.
void Fill::Kleiderlifte(const FillStep& step) {
    const float t = static_cast<float>(t_);
    Counted(step, bau_.zub.GetKleiderliftCount(),
            [&](std::int32_t n, TSchrankFach& f, const BreitenKlasse&, const FachWahl& wahl) {
                if (f.HatKleiderlift || f.HatHalbteilung) return false;
                const std::int32_t breite = f.Breite + step.breitePlus;
                if (HatGroesse(breite)) {
                    MakeKleiderlift(bau_.scratch, breite);
                    bau_.Put(f.XLinks, static_cast<float>(bau_.H() - 940), t / 2.0f, "MakeKleiderlift",
                             breite, 865, 180);
                } else {
                    bau_.LeaveOut(name_, n);
                }
                f.HatKleiderlift = true;
                const LiftBringt bringt = kLiftBringt[static_cast<std::size_t>(wahl.lift)];
                bau_.ZusatzBoeden += bringt.boeden;
                bau_.ZusatzStangen += bringt.zusatzStangen;
                bau_.StangenAnzahl += bringt.eigeneStangen;
                return true;
            });
}

// Trouser pull-outs, with or without their shelf, in the raster.
void Fill::Hosenauszuege(const FillStep& step) {
    const bool mitFB = step.schritt == FillSchritt::HosenauszugMitFB;
    const std::int32_t count = mitFB ? bau_.zub.GetHosenauszugMitFBCount() : bau_.zub.GetHosenauszugCount();
    CountedRaster(step, count, [&](std::int32_t, TSchrankFach& f) {
        if (mitFB)
            MakeHosenauszugMitFachboden(bau_.scratch, f.Breite, t_);
        else
            MakeHosenauszug(bau_.scratch, f.Breite, t_);
        // Its rods spread by the depth: in a narrow compartment they would reach through the side.
        float x = f.XLinks + step.xPlus;
        if (!bau_.FestInDenRaum(x, f.XLinks, f.XLinks + static_cast<float>(f.Breite))) {
            bau_.LeaveOut();
            return;
        }
        bau_.Put(x, static_cast<float>(bau_.RasterY + step.yPlus), 4,
                 mitFB ? "MakeHosenauszugMitFachboden" : "MakeHosenauszug", f.Breite, 0, t_);
    });
}

// Pull-out shelves in the raster, of their width's class.
void Fill::Auszugsboeden(const FillStep& step) {
    CountedRaster(step, bau_.zub.GetAuszugsbodenCount(), BreiteVon(&CZubElement::GetAuszugsbodenID),
                  [&](std::int32_t, TSchrankFach& f) {
                      const TextureId tex = ColourTextureTable[26];
                      MakeAuszugsboden(bau_.scratch, f.Breite, t_, tex);
                      bau_.Put(f.XLinks + step.xPlus, static_cast<float>(bau_.RasterY + step.yPlus), 4,
                               "MakeAuszugsboden", f.Breite, 22, t_, tex);
                  });
}

// Glass shelves in the raster, of their width's class.
void Fill::Glasfachboeden(const FillStep& step) {
    CountedRaster(step, bau_.zub.GetGlasfachbodenCount(), BreiteVon(&CZubElement::GetGlasfachbodenID),
                  [&](std::int32_t, TSchrankFach& f) {
                      MakeGlasfachboden(bau_.scratch, f.Breite, t_);
                      bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), 4, "MakeGlasfachboden", f.Breite,
                               22, t_);
                  });
}

// The paired kinds (baskets, side pull-outs, shoe racks, holders): two items to a compartment, where the
// kind stands.
void Fill::Paare(const FillStep& step) {
    const PaarArt& art = PaarArtOf(step.schritt);
    Paired(step, std::min((bau_.zub.*art.count)(), art.hoechstens), art.flag,
           [&](TSchrankFach& f, std::int32_t c) {
               art.build(bau_.scratch, f.Breite, t_, c);
               float x =
                   (art.ort == PaarOrt::Rechts200 ? f.XLinks + static_cast<float>(f.Breite) : f.XLinks) +
                   step.xPlus;
               // The basket and shoe-rack pull-outs reach 12 past their origin, through the side at the
               // compartment's right: they end at its right face instead.
               if (art.ort == PaarOrt::Rechts200 &&
                   !bau_.FestInDenRaum(x, f.XLinks, f.XLinks + static_cast<float>(f.Breite))) {
                   bau_.LeaveOut();
                   return;
               }
               const float y = art.ort == PaarOrt::Raster ? static_cast<float>(bau_.RasterY + step.yPlus)
                               : step.bodenY != 0         ? static_cast<float>(step.bodenY)
                                                          : 200.0f;
               bau_.Put(x, y, 4, art.name, f.Breite, c, t_);
           });
}

// The element's shelves in the raster, in the row's colour or, where the class says so, the board material.
void Fill::Fachboeden(const FillStep& step) {
    CountedRaster(step, bau_.FachbodenAnzahl, BreiteVon(&CZubElement::GetFachBodenID),
                  [&](std::int32_t n, TSchrankFach& f) {
                      const TDataZubArrayEntry* zeile = ZubZeileOf(bau_.zub.GetFachBodenID(n));
                      const BreitenKlasse* klasse = KlasseOf(step, zeile ? zeile->BreiteN() : 0);
                      const TextureId tex = klasse && klasse->teilMaterial
                                                ? GetTeilMaterial(bau_.row, TTeilArt::Fachboden)
                                                : ColourTextureTable[zeile ? zeile->Farbe() : 0];
                      MeshMakeBox(bau_.scratch, f.Breite, t_, 22, tex);
                      bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), 4, "MeshMakeBox", f.Breite, 22, t_,
                               tex);
                  });
}

// The shelves the lifts brought, in the board material.
void Fill::ZusatzBoeden(const FillStep& step) {
    CountedRaster(step, bau_.ZusatzBoeden, [&](std::int32_t, TSchrankFach& f) {
        const TextureId tex = GetTeilMaterial(bau_.row, TTeilArt::Fachboden);
        MeshMakeBox(bau_.scratch, f.Breite, t_, 22, tex);
        bau_.Put(f.XLinks, static_cast<float>(bau_.RasterY), 4, "MeshMakeBox", f.Breite, 22, t_, tex);
    });
}

void Fill::Run(const FillStep& step) {
    name_ = kStepNamen[static_cast<std::size_t>(step.schritt)];
    switch (step.schritt) {
        case FillSchritt::Halbteilung:
            Halbteilungen(step);
            break;
        case FillSchritt::Kleiderlift:
            Kleiderlifte(step);
            break;
        case FillSchritt::SchubBlock:
            bau_.At(name_, 0, 0);
            SchubBlockBauen(bau_, layout_);
            break;
        case FillSchritt::Schubkaesten:
        case FillSchritt::SchubkaestenZwei:
        case FillSchritt::KombiSchubkaesten:
        case FillSchritt::SchubEinsatzReLi:
        case FillSchritt::SchrankEinteilung:
            Stacked(step, StapelArtOf(step.schritt));
            break;
        case FillSchritt::RasterReset:
            RasterReset(bau_);
            break;
        case FillSchritt::Hosenauszug:
        case FillSchritt::HosenauszugMitFB:
            Hosenauszuege(step);
            break;
        case FillSchritt::Auszugsboden:
            Auszugsboeden(step);
            break;
        case FillSchritt::Glasfachboden:
            Glasfachboeden(step);
            break;
        case FillSchritt::Waeschekorb:
        case FillSchritt::SeitlAuszug:
        case FillSchritt::KoerbeAuszug:
        case FillSchritt::Schuhablage:
        case FillSchritt::Krawattenhalter:
        case FillSchritt::Hakenleiste:
        case FillSchritt::Hosenhalter:
            Paare(step);
            break;
        case FillSchritt::Fachboeden:
            Fachboeden(step);
            break;
        case FillSchritt::ZusatzBoeden:
            ZusatzBoeden(step);
            break;
        case FillSchritt::Kleiderstangen:
            Stangen(step, bau_.StangenAnzahl + bau_.ZusatzStangen, nullptr, 1);
            break;
        case FillSchritt::KatalogStangen:
            Stangen(step, bau_.StangenAnzahl, &CZubElement::GetKleiderStangenID, 1);
            break;
        case FillSchritt::ZusatzStangen:
            // Numbered after the element's own rails, so every rail has its own item in the record.
            Stangen(step, bau_.ZusatzStangen, nullptr, bau_.StangenAnzahl + 1);
            break;
    }
}

}  // namespace

void FillSchrittLaufen(SchrankBau& bau, const Layout& layout, const FillStep& step) {
    Fill(bau, layout).Run(step);
}

void FillFaecher(SchrankBau& bau, const Layout& layout, FillPlan plan) {
    Fill fill(bau, layout);
    for (const FillStep& step : plan) fill.Run(step);
}

}  // namespace kv
