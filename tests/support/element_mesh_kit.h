// Test kit of the element mesh builders: accessory sets from master rows, lamp lists, and the sweep that
// builds every element type through the dispatcher and audits each mesh. A test that builds through the
// element classes with the real builders calls RegisterElementMeshBuilders inside a HooksScope, which puts
// the stand-ins back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "elements/plan_record.h"
#include "elements/zub_element.h"
#include "support/catalogue_fixture.h"

namespace kv::test {

// One row of the accessory master table as the builders read it.
struct ZubZeile {
    int klasse = 0;   // the class (kind) byte, +109
    int breiteN = 0;  // sizes in cm
    int hoeheN = 0;
    int tiefeN = 0;
    int farbe = 0;   // colour code, +93
    int code = 0;    // the code byte, +111 (thickness, version or shelf count)
    int serie = 29;  // series, +108
    // Door fields: the field's colour (+92), its glass kind (+115, 9 frosted) and the old index of a
    // Palvo accessory row the field stands for (+128, 0 none).
    int feldFarbe = 0;
    int glasart = 0;
    int altNummer = 0;
};

// The master row of a ZubZeile (model number "Z<n>" for row n).
TDataZubArrayEntry ZubRow(const ZubZeile& zeile, int n);

// Publishes the rows as the accessory master table (rows 1..n; the other tables stay as they are) and
// returns a catalogue set that holds each row once, in their order.
std::unique_ptr<CZubElement> PublishZubSet(CatalogueScope& catalogue, const std::vector<ZubZeile>& zeilen);

// A lamp list of these entries: a position (mm from the start of its section) and a side code (1 the first,
// 2 the second leg of a corner wardrobe).
struct Lampe {
    double position = 0.0;
    std::int32_t seite = 1;
};
TLampenPos LampenListe(std::initializer_list<Lampe> lampen);

// What a sweep builds: every type byte 0..255 on each base row, with doors shown and hidden and each
// opening, through BuildElementMesh with the handles flag, then through BuildDataElementMesh.
struct SweepSpec {
    std::vector<TDataElementArrayEntry> rows;  // the size sets (their type byte is replaced)
    std::vector<float> openings{0.0f, 50.0f, -100.0f};
    CZubElement* zub = nullptr;  // null: an empty set
    const TLampenPos* lampen = nullptr;
};

// Every mesh passes MeshAudit, the row handed in is unchanged, and afterwards the build context holds the
// doors flag and opening the dispatcher was given. The message names the first few faults (type, doors,
// opening, row).
::testing::AssertionResult SweepElementMeshes(const SweepSpec& spec);

}  // namespace kv::test
