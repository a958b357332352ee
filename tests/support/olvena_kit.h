// Rows of the Olvena table for the builder tests: one sample row with colours that tell the part kinds
// apart (carcass 5, front 6, inner 7), changed field by field.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "elements/core/element_globals.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/zub_basis.h"
#include "mesh/core/mesh_data.h"
#include "mesh/lookups/build_context.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/series_mesh_kit.h"

namespace kv::test {

// A two-door cabinet 80 x 80 x 40 on four feet, shelves inside, no handle.
inline constexpr const char* kOlvenaZeile =
    "Modellnummer=OL160 Artikelnummer=OL160-T Front=1 Aussenfarbe=5 Farbe=6 Farbe3=7 Griff=0 BreiteN=80 "
    "HoeheN=80 TiefeN=40 Gruppe=3 Artikelname=16 Sockel=1 TiefeCode=1 Code110=3 Code111=0 Code112=1 "
    "Offset119=80 Offset123=80 Offset127=40";

inline TOlvenaDataEntry OlvenaRow(const Fields& changes = {}) {
    return CatalogueRow<TOlvenaDataEntry>(kOlvenaZeile, changes);
}

// The polygons of the parts made of k six-sided boxes each, one box of the mesh's polygons first..last
// in turn: the box of the i-th (1-based) group of `size` polygons among `polygons`.
inline TBoundingbox GroupBox(const TMeshData2& mesh, const std::vector<int>& polygons, int size, int i) {
    const std::vector<int> group(polygons.begin() + (i - 1) * size, polygons.begin() + i * size);
    return BoxOfPolygons(mesh, group);
}

// One build of an Olvena row as its element does it (the element layer's hook).
using OlvenaMeshBuild = std::function<void(TMeshData2& mesh, const TOlvenaDataEntry& row, TBoundingbox& box,
                                           const CZubBasis* zub, float offenheit)>;

// Sweeps every kind byte of each template row on a few size sets (cm: W, H, D, and the placeholder's
// +96), plinth kinds 0 to 2 and an unknown one, doors shown and hidden (the plan's switch and the build
// context's flag; the switch is reset afterwards), door values 0, 45, 90 and -100,
// with `zub` (may be null) on every second kind: each build must pass the mesh audit, leave the row and
// the list as they were and put the build context back.
inline ::testing::AssertionResult SweepOlvenaMesh(const OlvenaMeshBuild& build,
                                                  std::initializer_list<TOlvenaDataEntry> templates,
                                                  const CZubBasis* zub) {
    struct Masse {
        std::int32_t w, h, d;
        std::int16_t breiteN;
        std::uint8_t sockel;
    };
    constexpr Masse kMasse[] = {
        {80, 80, 40, 80, 1}, {58, 223, 60, 63, 2}, {160, 90, 200, 150, 0}, {10, 10, 10, 1, 5}};
    auto mesh = std::make_unique<TMeshData2>();
    const std::vector<std::int32_t> zubVorher = zub ? ZubIndizes(*zub) : std::vector<std::int32_t>{};
    for (const TOlvenaDataEntry& vorlage : templates)
        for (int kind = 0; kind <= 255; ++kind)
            for (const Masse& m : kMasse)
                for (const float offen : {0.0f, 45.0f, 90.0f, -100.0f})
                    for (const bool tueren : {true, false}) {
                        TOlvenaDataEntry row = vorlage;
                        row.SetArtikelname(static_cast<std::uint8_t>(kind));
                        row.SetOffset119(m.w);
                        row.SetOffset123(m.h);
                        row.SetOffset127(m.d);
                        row.SetBreiteN(m.breiteN);
                        row.SetSockel(m.sockel);
                        const TOlvenaDataEntry vorher = row;
                        DoorsShown = tueren;  // the plan's switch, which the element layer's hook reads
                        CurrentBuild().doorsShown = tueren;
                        const TBuildContext kontext = CurrentBuild();
                        TBoundingbox box;
                        build(*mesh, row, box, zub && kind % 2 == 0 ? zub : nullptr, offen);
                        const auto where = [&] {
                            return ::testing::AssertionFailure()
                                   << "kind " << kind << " width " << m.w << " open " << offen << " doors "
                                   << tueren << ": ";
                        };
                        if (const auto audit = MeshAudit(*mesh); !audit) return where() << audit.message();
                        if (row.bytes != vorher.bytes) return where() << "the row changed";
                        if (zub && ZubIndizes(*zub) != zubVorher) return where() << "the list changed";
                        if (CurrentBuild().doorsShown != kontext.doorsShown ||
                            CurrentBuild().doorOpening != kontext.doorOpening || DoorsShown != tueren)
                            return where() << "the build context was not put back";
                    }
    ResetElementGlobals();
    return ::testing::AssertionSuccess();
}

}  // namespace kv::test
