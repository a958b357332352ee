// Test kit of the element mesh builders: accessory sets from master rows, lamp lists, and the sweep that
// builds every element type through the dispatcher and audits each mesh. A test that builds through the
// element classes with the real builders calls RegisterElementMeshBuilders inside a HooksScope, which puts
// the stand-ins back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "elements/core/plan_record.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/build_context.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv::test {

// A test that builds one piece straight through its builder: the texture tables and a catalogue of its
// own, an empty accessory set, a scratch mesh with its box, and a fresh build context before and after.
class PieceBuildTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBuildContext(); }
    void TearDown() override { ResetBuildContext(); }
    const TextureTablesScope textures;
    CatalogueScope catalogue;
    CZubElement leer;
    ScratchMesh mesh;
    TBoundingbox box;
};

// One row of the accessory master table as the builders read it.
struct ZubZeile {
    int klasse = 0;   // the class (kind) byte, +109
    int breiteN = 0;  // sizes in cm
    int hoeheN = 0;
    int tiefeN = 0;
    int farbe = 0;          // colour code, +93
    int code = 0;           // the code byte, +111 (thickness, version or shelf count)
    int serie = 29;         // series, +108
    std::string artikel{};  // article number text, +11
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

// A chest of the general table (BuildKommode): nominal sizes in cm, the sizes from them (depth 420), and
// colours, front and handle under which the top fronts, the lower fronts, the door fronts, the shelves and
// the inner faces all carry textures of their own.
struct KommodeSpec {
    int series = 10;
    int breiteN = 80;
    int hoeheN = 85;
    int typ = 11;
    int modell = 1;       // description 1: the top fronts in frosted glass, apart from the lower ones
    int schubkasten = 1;  // drawer code, +83
    int tueren = 0;       // door arrangement, +80
    int boeden = 0;       // inner shelves, +84
    int sockel = 0;       // plinth kind, +85
};
TDataElementArrayEntry KommodeRow(const KommodeSpec& spec);

// A test that builds whole elements through the dispatcher: the hook tables, the texture tables and a
// catalogue of its own, a scratch mesh and its box.
class ElementBuildTest : public ::testing::Test {
protected:
    // Builds the row into mesh through BuildElementMesh and checks the mesh with MeshAudit.
    void Build(const TDataElementArrayEntry& row, CZubElement* zub = nullptr,
               const TLampenPos* lampen = nullptr, bool doors = true, float opening = 0.0f,
               std::uint8_t propertys = 0);
    // The counts of the row built with its doors hidden and an accessory set of these rows.
    MeshCounts Counts(const TDataElementArrayEntry& row, const std::vector<ZubZeile>& zeilen);

    HooksScope hooks;
    TextureTablesScope textures;
    CatalogueScope catalogue;
    ScratchMesh mesh;
    TBoundingbox box;
};

// A lamp list of these entries: a position (mm from the start of its section) and a side code (1 the first,
// 2 the second leg of a corner wardrobe).
struct Lampe {
    double position = 0.0;
    std::int32_t seite = 1;
};
TLampenPos LampenListe(std::initializer_list<Lampe> lampen);

// The corner wardrobe fixture rows: one series of each rule set of the corner builders, 1200 along both
// walls, 2230 high (height code 223), both legs 600 deep, door kind 12, handle 19, with the row's changes.
inline constexpr std::array<int, 7> kEckschrankSerien{1, 7, 13, 24, 40, 63, 70};
TDataElementArrayEntry EckschrankZeile(int serie, int typ, const Fields& changes = {});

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
