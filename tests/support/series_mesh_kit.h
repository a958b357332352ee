// The sweep of the series mesh builders: every type byte of a family's rows on a few size sets, doors
// shown and hidden, door values 0, 45 and -100, with and without an accessory list; each build must pass
// the mesh audit, leave the row and the list as they were and put the build context back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "elements/core/element_globals.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/lookups/build_context.h"
#include "support/mesh_kit.h"

namespace kv::test {

// One build of a family's row as its element does it (the element layer's hook).
using SeriesMeshBuild =
    std::function<void(TMeshData2& mesh, const TTesk3DataEntry& row, const TLampenPos& lamps,
                       const ElementMeshArgs& args, const MeshCuts& cuts, TBoundingbox& box)>;

// A nominal size set of the sweep (cm) and the width in mm of the series that keep it in the row.
struct SweepSizes {
    std::int16_t breiteN, hoeheN, tiefeN, breite;
};
inline constexpr SweepSizes kSweepSizes[] = {{100, 236, 58, 996}, {50, 223, 40, 497}, {150, 197, 60, 1500}};

// The accessory lists' entries as the element holds them; the sweep checks they come back unchanged.
inline std::vector<std::int32_t> ZubIndizes(const CZubBasis& zub) {
    std::vector<std::int32_t> indizes;
    for (std::int32_t i = 1; i <= zub.zubCount; ++i) indizes.push_back(zub.Entry(i).zIndex);
    return indizes;
}

// What a build of a sweep must leave: a mesh that passes the audit (when `audit`), the row as it was
// (`rowKept`), the list's entries `zubVorher` and the build context `kontext`.
inline ::testing::AssertionResult SweepBuildLeft(const TMeshData2& mesh, bool audit, bool rowKept,
                                                 const CZubBasis* zub,
                                                 const std::vector<std::int32_t>& zubVorher,
                                                 const TBuildContext& kontext) {
    if (const auto result = MeshAudit(mesh); !result && audit) return result;
    if (!rowKept) return ::testing::AssertionFailure() << "the row changed";
    if (zub && ZubIndizes(*zub) != zubVorher) return ::testing::AssertionFailure() << "the list changed";
    if (CurrentBuild().doorsShown != kontext.doorsShown || CurrentBuild().doorOpening != kontext.doorOpening)
        return ::testing::AssertionFailure() << "the build context was not put back";
    return ::testing::AssertionSuccess();
}

// Sweeps the series through `build`; `zub` (may be null) is the list given to every second build, and
// `template_` the row whose colours, fronts and codes the sweep keeps while it varies series, type and sizes.
// `ownBuild` tells the rows the family builds itself: only their meshes are audited (the others go to
// builders with sweeps of their own), while every row is built and checked for row, list and context.
inline ::testing::AssertionResult SweepSeriesMesh(
    const SeriesMeshBuild& build, const TTesk3DataEntry& template_, std::initializer_list<int> series,
    const CZubBasis* zub, const std::function<bool(const TTesk3DataEntry&)>& ownBuild) {
    auto mesh = std::make_unique<TMeshData2>();
    const std::vector<std::int32_t> zubVorher = zub ? ZubIndizes(*zub) : std::vector<std::int32_t>{};
    TLampenPos lamps;
    lamps.Anzahl = 2;
    lamps.Eintrag[1].Position = 300.0;
    lamps.Eintrag[2].Position = 700.0;
    for (const int reihe : series)
        for (int typ = 0; typ <= 255; ++typ)
            for (const SweepSizes& s : kSweepSizes)
                for (const float offen : {0.0f, 45.0f, -100.0f})
                    for (const bool tueren : {true, false}) {
                        TTesk3DataEntry row = template_;
                        row.SetModellreihe(static_cast<std::uint8_t>(reihe));
                        row.SetArtikelname(static_cast<std::uint8_t>(typ));
                        row.SetBreiteN(s.breiteN);
                        row.SetHoeheN(s.hoeheN);
                        row.SetTiefeN(s.tiefeN);
                        row.SetBreite(s.breite);
                        const TTesk3DataEntry vorher = row;
                        const TBuildContext kontext = CurrentBuild();
                        const bool mitListe = zub && (typ % 2 == 0);
                        TBoundingbox box;
                        build(*mesh, row, lamps, {mitListe ? zub : nullptr, offen, tueren, 0},
                              {.tiefenkuerzung = 20, .breitenkuerzung = 10, .sockelkuerzung = 5}, box);
                        const auto where = [&] {
                            return ::testing::AssertionFailure()
                                   << "series " << reihe << " type " << typ << " width " << s.breiteN
                                   << " open " << offen << " doors " << tueren << ": ";
                        };
                        if (const auto r = SweepBuildLeft(*mesh, ownBuild(row), row.bytes == vorher.bytes,
                                                          zub, zubVorher, kontext);
                            !r)
                            return where() << r.message();
                    }
    return ::testing::AssertionSuccess();
}

// One build of a Tolva2 row as its element does it (the element layer's hook).
using Tolva2MeshBuild = std::function<void(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                                           const CZubBasis* zub, float offenheit)>;

// A size set of the Tolva2 sweep (cm): body width +115, height, depth, length, nominal width, with the plinth
// kind and style code it is built with.
struct Tolva2SweepSizes {
    std::int16_t breite, hoehe, tiefe, laenge, breiteN;
    std::uint8_t sockel, stil;
};
inline constexpr Tolva2SweepSizes kTolva2SweepSizes[] = {
    {166, 42, 206, 200, 160, 3, 77}, {100, 85, 42, 0, 100, 1, 83}, {50, 45, 40, 200, 50, 2, 15},
    {186, 90, 4, 210, 180, 4, 5},    {58, 60, 3, 0, 58, 0, 76},    {156, 40, 206, 200, 156, 5, 78},
    {120, 80, 42, 0, 120, 7, 6},
};

// Sweeps every kind byte of the series through `build` on the size sets, doors shown and hidden (the
// plan's switch), door values 0, 45 and -100, with `zub` (may be null) on every second kind: every mesh
// must pass the audit, and the row, the list, the build context and the switch must be as they were.
inline ::testing::AssertionResult SweepTolva2Mesh(const Tolva2MeshBuild& build,
                                                  const TTolva2DataEntry& template_,
                                                  std::initializer_list<int> series, const CZubBasis* zub) {
    auto mesh = std::make_unique<TMeshData2>();
    const std::vector<std::int32_t> zubVorher = zub ? ZubIndizes(*zub) : std::vector<std::int32_t>{};
    const bool schalter = DoorsShown;
    for (const int reihe : series)
        for (int art = 0; art <= 255; ++art)
            for (const Tolva2SweepSizes& s : kTolva2SweepSizes)
                for (const float offen : {0.0f, 45.0f, -100.0f})
                    for (const bool tueren : {true, false}) {
                        TTolva2DataEntry row = template_;
                        row.SetModellreihe(static_cast<std::uint8_t>(reihe));
                        row.SetArtikelname(static_cast<std::uint8_t>(art));
                        row.SetAufsatzOffset(static_cast<std::uint16_t>(s.breite));
                        row.SetHoeheN(s.hoehe);
                        row.SetTiefeN(s.tiefe);
                        row.SetLaenge(s.laenge);
                        row.SetBreiteN(s.breiteN);
                        row.SetSockel(s.sockel);
                        row.SetBeschreibung(s.stil);
                        const TTolva2DataEntry vorher = row;
                        const TBuildContext kontext = CurrentBuild();
                        DoorsShown = tueren;
                        TBoundingbox box;
                        build(*mesh, row, box, zub && (art % 2 == 0) ? zub : nullptr, offen);
                        DoorsShown = schalter;
                        const auto where = [&] {
                            return ::testing::AssertionFailure()
                                   << "series " << reihe << " kind " << art << " width " << s.breite
                                   << " open " << offen << " doors " << tueren << ": ";
                        };
                        if (const auto r = SweepBuildLeft(*mesh, true, row.bytes == vorher.bytes, zub,
                                                          zubVorher, kontext);
                            !r)
                            return where() << r.message();
                    }
    return ::testing::AssertionSuccess();
}

}  // namespace kv::test
