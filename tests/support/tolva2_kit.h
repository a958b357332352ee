// Test kit of the Tolva2 builders: a sample row, the accessory master rows of the Tolva2 accessory kinds,
// accessory lists of them, and the fixture that builds rows through the dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "catalogue/catalogue_rows.h"
#include "elements/core/element_globals.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/lookups/build_context.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {

// A Tolva2 cupboard of series 6 with two doors and two drawers, 100 x 80 x 42 cm on feet, in sonoma (11)
// with fronts in sanremo (9) and white inside (2), front 17, handle 8.
inline constexpr const char* kTolva2Zeile =
    "Modellreihe=6 Modellnummer=TV310 Artikelnummer=TV310-TEST Gruppe=3 Artikelname=10 Aussenfarbe=11 "
    "Farbe=9 Farbe3=2 Front=17 Griff=8 Sockel=1 TiefeCode=1 BreiteN=100 HoeheN=80 TiefeN=42 "
    "AufsatzOffset=100 Laenge=200 Code121=2 Code123=1";

inline TTolva2DataEntry Tolva2Row(const Fields& changes = {}) {
    return CatalogueRow<TTolva2DataEntry>(kTolva2Zeile, changes);
}

// The accessory master rows, by position: 1 TV board 100 x 40 x 45 cm in colour 2 (kind 129), 2 halogen
// swivel lights (131), 3 LED swivel lights (132), 4 roll-out bed box (133), 5..8 bench pads of kinds 166,
// 175, 167 and 176.
inline constexpr const char* kTolva2Zubehoer =
    "zub Artikelnummer=TV-TV Zubehoername=129 BreiteN=100 HoeheN=40 TiefeN=45 Farbe=2\n"
    "zub Artikelnummer=TV-HAL Zubehoername=131\n"
    "zub Artikelnummer=TV-LED Zubehoername=132\n"
    "zub Artikelnummer=TV-RBK Zubehoername=133\n"
    "zub Artikelnummer=TV-SA1 Zubehoername=166\n"
    "zub Artikelnummer=TV-SA2 Zubehoername=175\n"
    "zub Artikelnummer=TV-SA3 Zubehoername=167\n"
    "zub Artikelnummer=TV-SA4 Zubehoername=176\n";
enum Tolva2ZubRow : std::int32_t {
    kTVPlatte = 1,
    kHalogen = 2,
    kLED = 3,
    kRollbettkasten = 4,
    kAuflageWeiss = 5,
    kAuflage175 = 6,
    kAuflageSchwarz = 7,
    kAuflage176 = 8,
};

// A list of those master rows, in the order given.
struct Tolva2Liste : CZubElement {
    Tolva2Liste(std::initializer_list<std::int32_t> rows) {
        for (const std::int32_t row : rows) AddZub(row, 1, TMRNix);
    }
};

// The hooks at their stand-ins, the texture tables filled, the accessory master rows above published, the
// build context and the plan's doors switch at their start values before and after.
class Tolva2BuildTest : public ::testing::Test {
protected:
    Tolva2BuildTest() { ResetBuildContext(); }
    ~Tolva2BuildTest() override {
        ResetBuildContext();
        ResetElementGlobals();
    }

    HooksScope hooks;
    TextureTablesScope textures;
    CatalogueScope catalogue{kTolva2Zubehoer, RowOrder::AsGiven};
    std::unique_ptr<TMeshData2> mesh = std::make_unique<TMeshData2>();
    std::unique_ptr<TMeshData2> other = std::make_unique<TMeshData2>();
    TBoundingbox box, otherBox;

    // Builds the row through the dispatcher into the prefilled mesh, which must pass the audit.
    void Build(const TTolva2DataEntry& row, const CZubElement* zub = nullptr) {
        Prefill(*mesh);
        BuildTolva2Mesh(*mesh, row, box, zub);
        ASSERT_TRUE(MeshAudit(*mesh));
    }
};

}  // namespace kv::test
