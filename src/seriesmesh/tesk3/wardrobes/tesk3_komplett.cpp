// The Tesk3 complete wardrobe: the accessories shared out over three lists, the compartments' rows altered
// by the door layout and the drawer block, the pieces joined right to left.
#include "seriesmesh/tesk3/wardrobes/tesk3_komplett.h"

#include <array>
#include <cstdint>
#include <memory>

#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "seriesmesh/tesk3/tesk3_abschluss.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank_masse.h"

namespace kv {

namespace {

// Builds a wide wardrobe by calling the single-compartment builder two or three times on one
// working copy of the row. Verteilen first deals the accessories out over three lists, one for
// each place; then the end panel opens the mesh, and bauen pushes what stands there to the right
// and adds the next compartment at x = 0. The copy keeps its settings from one bauen to the next,
// so each step must set every field in which its compartment differs from the one before.
std::int16_t Cm(std::int64_t v) {
    return CheckedNarrow<std::int16_t>(v);
}

enum TListe : std::size_t { Erste, Zweite, Dritte };

// Deals the entries out: with a split width by position and width, else odd positions to the first
// list and even ones to the third.
void Verteilen(const CZubehoerTesk3& zub, const TTesk3DataEntry& row, std::int32_t a, std::int32_t b,
               std::array<CZubehoerTesk3, 3>& listen) {
    for (std::int32_t i = 1; i <= zub.zubCount; ++i) {
        const CZubEntry& entry = zub.Entry(i);
        const TTesk3Zubehoer& z = Tesk3ZubehoerArray[entry.zIndex];
        const std::int32_t wz = z.BreiteN();
        TListe ziel = i % 2 == 1 ? Erste : Dritte;
        if (b != 0) {
            // The position names the preferred list and the width can overrule it. With a = 100
            // and b = 50, entry 1 of width 50 goes to Zweite, entry 2 of width 100 to Dritte and
            // entry 3 of width 50 to Zweite. An entry without a width stays with its position,
            // except that name 1 at position 2 gives way to a drawer block.
            switch (i % 3) {
                case 1:
                    ziel = wz < 1 || wz == a ? Erste : Zweite;
                    break;
                case 2:
                    ziel = (wz < 1 || wz == b) && (z.Zubehoername() != 1 || row.Schubkasten() == 0) ? Zweite
                                                                                                    : Dritte;
                    break;
                default:
                    ziel = wz < 1 || wz == a ? Dritte : Zweite;
                    break;
            }
        }
        listen[ziel].AddZub(entry.zIndex, 1, entry.Modellreihe);
    }
    for (CZubehoerTesk3& liste : listen) liste.Analyse();
}

}  // namespace

void BuildTesk3Komplettschrank(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                               TBoundingbox& bbox) {
    std::int32_t teilA = 0, teilB = 0;
    SplitTesk3Breite(row.BreiteN(), row.Schubkasten() != 0, teilA, teilB);
    std::array<CZubehoerTesk3, 3> listen;
    if (a.zub) Verteilen(*a.zub, row, teilA, teilB, listen);
    const auto liste = [&](TListe l) { return a.zub ? &listen[l] : nullptr; };

    BuildTesk3Abschlussseite(mesh, row, {}, bbox);
    const std::uint8_t reihe = row.Modellreihe();
    TTesk3DataEntry kopie = row;
    auto fach = std::make_unique<TMeshData2>();
    TBoundingbox box;
    const auto bauen = [&](TListe l) {
        BuildTesk3Schrank(*fach, kopie, {.zub = liste(l)}, box);
        const std::int32_t breite = reihe == 15 && row.Schubkasten() == 0
                                        ? std::int32_t{kopie.Breite()}
                                        : GetWidthDimension(kopie.BreiteN(), 14);
        // What stands already, and its box, must move by the width of the compartment just built,
        // or the pieces would overlap or leave a gap.
        MeshTranslateWithBox(mesh, breite, 0, 0, bbox);
        BoundingboxUnion(bbox, box);
        MeshAppend(mesh, *fach);
    };

    const std::int64_t w = row.BreiteN();
    const std::uint8_t layout = row.TuerenAnzahl();
    const std::uint8_t spiegel = row.Spiegel();
    const bool dreh = row.TuerenArt() == 1;
    if (row.Schubkasten() == 0) {
        // One leaf's share of the width, remainder dropped: w = 250 in layout 21 gives t = 50 and
        // compartments of 100, 50 and 100; w = 300 in layout 22 gives three of 100.
        const std::int64_t t = layout == 20 ? w / 4 : layout == 21 ? w / 5 : layout == 22 ? w / 6 : w;
        const auto aussen = [&](std::uint8_t platz) {
            kopie.SetBreiteN(Cm(2 * t));
            kopie.SetBreite(Cm(20 * t));
            kopie.SetAusfuehrung(platz);
            kopie.SetTuerenAnzahl(12);
            kopie.SetSpiegel(0);
            const bool links = platz == 2;
            if (reihe == 15) {
                if (layout == 21 && spiegel == 12) kopie.SetSpiegel(links ? 8 : 10);
            } else if (layout == 20) {
                // In layout 12 code 9 marks the right leaf alone and 11 the left one alone, so the
                // marks land on the two leaves that meet in the middle of the wardrobe.
                kopie.SetSpiegel(links ? 9 : 11);
            }
        };
        aussen(1);
        bauen(Dritte);
        if (layout == 21 || layout == 22) {
            // The subtraction needs the outer compartments' 2 * t still in BreiteN, so it comes
            // before layout 21 narrows it. With a row width of 2516 and outer widths of 100, 2516
            // - 2000 - 16 leaves 500.
            kopie.SetBreite(row.Breite() < 1
                                ? Cm(std::int64_t{kopie.BreiteN()} * 10)
                                : Cm(std::int64_t{row.Breite()} - std::int64_t{kopie.BreiteN()} * 20 - 16));
            if (layout == 21) {
                kopie.SetBreiteN(Cm(t));
                kopie.SetTuerenAnzahl(3);
                kopie.SetSpiegel(reihe == 15 ? (spiegel == 12 ? 1 : 0) : (dreh ? 1 : 2));
            } else {
                kopie.SetSpiegel(reihe == 15 ? (spiegel == 2 ? 2 : 0) : (dreh ? 2 : 3));
            }
            bauen(Zweite);
        }
        aussen(2);
        bauen(Erste);
    } else if (row.Schubkasten() == 3 || row.Schubkasten() == 4 || row.Schubkasten() == 8) {
        // The middle takes a fixed 50 or 100 and the outer compartments share the rest: w = 200 in
        // layout 20 gives 50, 100 and 50.
        const std::int64_t d = layout == 20   ? (w - 100) / 2
                               : layout == 21 ? (w - 50) / 4
                               : layout == 22 ? (w - 100) / 4
                                              : w;
        // The row's millimetre width follows each compartment's width: the series that read it would else
        // build every compartment as wide as the whole wardrobe.
        const auto breite = [&](std::int64_t cm) {
            kopie.SetBreiteN(Cm(cm));
            kopie.SetBreite(CheckedNarrow<std::int16_t>(GetWidthDimension(kopie.BreiteN(), 14)));
        };
        const auto aussen = [&](std::uint8_t platz, std::uint8_t tuer20) {
            kopie.SetAusfuehrung(platz);
            kopie.SetSpiegel(0);
            kopie.SetSchubkasten(0);
            breite(layout == 20 ? d : 2 * d);
            kopie.SetTuerenAnzahl(layout == 20 ? tuer20 : 12);
        };
        aussen(1, 3);
        bauen(Dritte);
        kopie.SetSchubkasten(3);
        if (layout == 21) {
            breite(50);
            kopie.SetSpiegel(dreh ? 1 : 2);
            kopie.SetTuerenAnzahl(3);
        } else {
            breite(100);
            kopie.SetSpiegel(dreh ? 2 : 3);
            kopie.SetTuerenAnzahl(12);
        }
        bauen(Zweite);
        // Also sets the drawer block back to 0, which the middle compartment had left at 3 in the
        // copy.
        aussen(2, 2);
        bauen(Erste);
    }
}

}  // namespace kv
