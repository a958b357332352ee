// Tests of the accessory part builders: sizes and counts of every builder, the lamp order and cone
// rules of the lighting, rail caps, drawer fronts and glass, divisions by code and the drawer of a half
// division.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "mesh/bodies/element_source.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/interior/accessory_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "support/catalogue_fixture.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::CountsOf;
using test::MakeBox;
using test::MeshAudit;
using test::MeshCounts;
using test::NearBox;
using test::PolygonsWithTexture;
using test::Prefill;
using test::TextureName;

// The counts of the primitives the builders are made of.
constexpr MeshCounts kBox{24, 6};         // MeshMakeBox and MeshMakeBoxUpright
// The quad has four vertices of its own, so counts of separate quads can simply be multiplied, as
// in 20 * kQuad for the utensil tray.
constexpr MeshCounts kQuad{4, 1};         // a quad with its own vertices, a light cone
constexpr MeshCounts kCylinder8{35, 14};  // 18 ring and 17 cap vertices, 8 side and 2 x 3 cap quads
constexpr MeshCounts kCylinder6{27, 10};
// The 4n + 3 and 2n - 2 rule of the cylinders with n = 20: 83 vertices and 38 quads. The round
// feet differ from each other only in this segment count, not in their box.
constexpr MeshCounts kCylinder20{83, 38};

// 8 * sin 60: the half width across the flats of a 6-segment cylinder of radius 8.
constexpr float kHex8 = 6.9282f;

using Build = std::function<void(TMeshData2&)>;

// The range of v over the corners of a polygon.
std::pair<float, float> VRange(const TMeshData2& mesh, int polygon) {
    // The start values lie far outside any texture coordinate used here, so the first corner
    // replaces both.
    float lo = 1e9f, hi = -1e9f;
    // Corners count from 1, as do polygons and vertices, and the corner holds an index into the
    // vertex array. Four corners are read, so the polygon has to be a quad.
    for (int k = 1; k <= 4; ++k) {
        const float v = mesh.vertices[mesh.polygons[polygon].corners[k]].v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

// Also the base of HalfDivisionDrawer, which adds catalogue rows; the texture scope is therefore
// in place before the rows are loaded.
class AccessoryBuilders : public ::testing::Test {
protected:
    test::TextureTablesScope textures;
};

// ---- Sizes and counts of every builder --------------------------------------------------------------

struct SizeCase {
    // Used by the size test and by the test of left-out pieces. In the latter, empty braces for
    // counts and box stand for a mesh without content.
    const char* name;
    Build build;
    MeshCounts counts;
    TBoundingbox box;
};

TEST_F(AccessoryBuilders, EveryBuilderHasTheCountsAndBoxOfItsParts) {
    // The front texture is handed to the drawer builders by the caller. It changes neither counts
    // nor sizes, so one picture does for all the rows.
    const TextureId front = DrawerPictureTables[0][26];
    // The rows hold clamped sizes as well as plain ones: a mounting rail of 1500 ends at 1290, a
    // hook rail of 1000 at 400, and a drawer block gives at most 3 boards, or 2 with a drawer.
    // Halves are whole numbers, so a cone 301 wide spans -150..150. A 6-segment rail reaches 8 in
    // z but only 6.93 in x, hence kHex8.
    const std::vector<SizeCase> cases = {
        // Drawers: bottom, top, two sides and the front.
        {"Schubkasten 500x500x200", [&](TMeshData2& m) { MakeSchubkasten(m, 500, 500, 200, 26, front); },
         5 * kBox, MakeBox(0, 500, 0, 200, 0, 500)},
        {"Schubkasten 800x450x150", [&](TMeshData2& m) { MakeSchubkasten(m, 800, 450, 150, 2, front); },
         5 * kBox, MakeBox(0, 800, 0, 150, 0, 450)},
        // Always 464 wide; its second side lies at 448..498 and the front reaches 8 above the height.
        {"SchubkastenHochNiedrig 480x500x200",
         [](TMeshData2& m) { MakeSchubkastenHochNiedrig(m, 480, 500, 200, 26); }, 5 * kBox,
         MakeBox(0, 498, 0, 208, 0, 500)},
        {"SchubkastenHochNiedrig 100x400x150",
         [](TMeshData2& m) { MakeSchubkastenHochNiedrig(m, 100, 400, 150, 26); }, 5 * kBox,
         MakeBox(0, 498, 0, 158, 0, 400)},
        {"StangeUndBoeden 1000x500x1482", [](TMeshData2& m) { MakeStangeUndBoeden(m, 1000, 500, 1482); },
         4 * kBox + kCylinder8, MakeBox(0, 1000, 0, 1482, 0, 520)},
        {"StangeUndBoeden 800x400x1000", [](TMeshData2& m) { MakeStangeUndBoeden(m, 800, 400, 1000); },
         4 * kBox + kCylinder8, MakeBox(0, 800, 0, 1000, 0, 420)},
        {"Schubkastenblock with drawer, 3 boards asked",
         [](TMeshData2& m) { MakeSchubkastenblock(m, 1000, 500, 1482, 5, 3, true); },
         4 * kBox + kCylinder8 + 5 * kBox + 2 * kBox, MakeBox(0, 1000, 0, 1482, 0, 520)},
        {"Schubkastenblock without drawer, 5 boards asked",
         [](TMeshData2& m) { MakeSchubkastenblock(m, 800, 400, 1000, 5, 5, false); },
         4 * kBox + kCylinder8 + 3 * kBox, MakeBox(0, 800, 0, 1000, 0, 420)},
        // Top board, two side boards and the drawer.
        {"KombiSchubkaesten 1000x500x400",
         [&](TMeshData2& m) { MakeKombiSchubkaesten(m, 1000, 500, 400, 26, front); }, 8 * kBox,
         MakeBox(0, 1000, 0, 400, 0, 500)},
        {"KombiSchubkaesten 600x450x300",
         [&](TMeshData2& m) { MakeKombiSchubkaesten(m, 600, 450, 300, 26, front); }, 8 * kBox,
         MakeBox(0, 600, 0, 300, 0, 450)},
        {"SchubkasteneinsatzReLi 1000x500x400",
         [&](TMeshData2& m) { MakeSchubkasteneinsatzReLi(m, 1000, 500, 400, 26, front); }, 8 * kBox,
         MakeBox(0, 1000, 0, 400, 0, 500)},
        {"SchubkasteneinsatzReLi 800x400x250",
         [&](TMeshData2& m) { MakeSchubkasteneinsatzReLi(m, 800, 400, 250, 26, front); }, 8 * kBox,
         MakeBox(0, 800, 0, 250, 0, 400)},
        // Basket, front, runners reaching 496 deep, posts and cross bars.
        {"Meshkorb 400x500", [](TMeshData2& m) { MakeMeshkorb(m, 400, 500); }, 11 * kBox,
         MakeBox(0, 404, 0, 222, 0, 500)},
        {"Meshkorb 600x450", [](TMeshData2& m) { MakeMeshkorb(m, 600, 450, 300, 5, TextureId(9)); },
         11 * kBox, MakeBox(0, 604, 0, 222, 0, 496)},
        // Divisions: panel, top, (boards), front, joint lines, handles; the front's lines stand out to
        // depth + 10.
        {"Schrankeinteilung 81", [](TMeshData2& m) { MakeSchrankeinteilung(m, 1000, 500, 2000, 0, 81); },
         8 * kBox, MakeBox(0, 984, 0, 472, 0, 510)},
        {"Schrankeinteilung 129", [](TMeshData2& m) { MakeSchrankeinteilung(m, 800, 400, 2000, 0, 129); },
         6 * kBox, MakeBox(0, 784, 0, 472, 0, 410)},
        {"Schrankeinteilung 123", [](TMeshData2& m) { MakeSchrankeinteilung(m, 1000, 500, 2000, 0, 123); },
         11 * kBox, MakeBox(0, 984, 0, 2022, 0, 510)},
        {"Schrankeinteilung 151", [](TMeshData2& m) { MakeSchrankeinteilung(m, 900, 450, 1800, 0, 151); },
         11 * kBox, MakeBox(0, 884, 0, 1822, 0, 460)},
        {"Schrankeinteilung 124", [](TMeshData2& m) { MakeSchrankeinteilung(m, 1000, 500, 2000, 0, 124); },
         15 * kBox + kCylinder8, MakeBox(0, 1000, 0, 2022, 0, 520)},
        {"DrittelboedenLinks 882x500x1082", [](TMeshData2& m) { MakeDrittelboedenLinks(m, 882, 500, 1082); },
         4 * kBox, MakeBox(0, 866, 0, 1104, 0, 520)},
        {"DrittelboedenRechts 1000x400x900",
         [](TMeshData2& m) { MakeDrittelboedenRechts(m, 1000, 400, 900); }, 4 * kBox,
         MakeBox(0, 984, 0, 922, 0, 420)},
        {"12Einteilung 1000", [](TMeshData2& m) { Make12Einteilung(m, 1000, 5, 0); }, 4 * kBox + kCylinder8,
         MakeBox(0, 1000, 0, 1540, 0, 530)},
        {"12Einteilung 800", [](TMeshData2& m) { Make12Einteilung(m, 800, 5, 0); }, 4 * kBox + kCylinder8,
         MakeBox(0, 800, 0, 1540, 0, 530)},
        {"12Einteilung482 1200x1000", [](TMeshData2& m) { Make12Einteilung482(m, 1200, 1000, 5, 0); },
         4 * kBox + kCylinder8, MakeBox(0, 1000, 0, 1200, 0, 482)},
        {"12Einteilung482 2000x700", [](TMeshData2& m) { Make12Einteilung482(m, 2000, 700, 5, 0); },
         4 * kBox + kCylinder8, MakeBox(0, 700, 0, 2000, 0, 482)},
        {"Regaleinsatz 900x500x700", [](TMeshData2& m) { MakeRegaleinsatz(m, 900, 500, 700, 5); }, 5 * kBox,
         MakeBox(0, 900, 0, 716, 0, 484)},
        {"Regaleinsatz 600x400x500", [](TMeshData2& m) { MakeRegaleinsatz(m, 600, 400, 500, 5); }, 5 * kBox,
         MakeBox(0, 600, 0, 516, 0, 384)},
        // Rails and feet.
        {"Kleiderstange 1000", [](TMeshData2& m) { MakeKleiderstange(m, 1000); }, kCylinder8,
         MakeBox(0, 1000, -11, 11, -11, 11)},
        {"Kleiderstange 450", [](TMeshData2& m) { MakeKleiderstange(m, 450); }, kCylinder8,
         MakeBox(0, 450, -11, 11, -11, 11)},
        {"Haengestange 800", [](TMeshData2& m) { MakeHaengestange(m, 800); }, 3 * kCylinder6,
         MakeBox(6 - kHex8, 794 + kHex8, -40 - kHex8, 0, -8, 8)},
        {"Haengestange 500", [](TMeshData2& m) { MakeHaengestange(m, 500); }, 3 * kCylinder6,
         MakeBox(6 - kHex8, 494 + kHex8, -40 - kHex8, 0, -8, 8)},
        {"FussRund8 82", [](TMeshData2& m) { MakeFussRund8(m, 82); }, kCylinder8,
         MakeBox(-20, 20, 0, 82, -20, 20)},
        {"FussRund8 170", [](TMeshData2& m) { MakeFussRund8(m, 170); }, kCylinder8,
         MakeBox(-20, 20, 0, 170, -20, 20)},
        {"FussRund20 170", [](TMeshData2& m) { MakeFussRund20(m, 170); }, kCylinder20,
         MakeBox(-20, 20, 0, 170, -20, 20)},
        {"FussRund20 82", [](TMeshData2& m) { MakeFussRund20(m, 82); }, kCylinder20,
         MakeBox(-20, 20, 0, 82, -20, 20)},
        // Light cones and mounting rails.
        {"LichtkegelVorne 700x500", [](TMeshData2& m) { MakeLichtkegelVorne(m, 700, 500); }, kQuad,
         MakeBox(-350, 350, -500, 0, 10, 10)},
        {"LichtkegelVorne 301x200", [](TMeshData2& m) { MakeLichtkegelVorne(m, 301, 200); }, kQuad,
         MakeBox(-150, 150, -200, 0, 10, 10)},
        {"Befestigungsleiste 800", [](TMeshData2& m) { MakeBefestigungsleisteMitAblagen(m, 800, 0); }, kQuad,
         MakeBox(0, 800, -70, 0, 0, 0)},
        {"Befestigungsleiste 1500 capped",
         [](TMeshData2& m) { MakeBefestigungsleisteMitAblagen(m, 1500, 0); }, kQuad,
         MakeBox(0, 1290, -70, 0, 0, 0)},
        {"Befestigungsleiste with utensil tray",
         [](TMeshData2& m) { MakeBefestigungsleisteMitAblagen(m, 1500, kMitUtensilienablage); },
         kQuad + 20 * kQuad, MakeBox(0, 1290, -80, 20, 0, 162)},
        {"Befestigungsleiste with both trays",
         [](TMeshData2&
                m) { MakeBefestigungsleisteMitAblagen(m, 1000, kMitUtensilienablage | kMitAblagefachA4); },
         kQuad + 20 * kQuad + 12 * kQuad, MakeBox(0, 1000, -100, 158, 0, 352)},
        {"Garderobenhaken 300", [](TMeshData2& m) { MakeGarderobenhaken(m, 300, 0); }, kQuad,
         MakeBox(0, 0, -70, 0, 0, 300)},
        {"Garderobenhaken 1000 capped", [](TMeshData2& m) { MakeGarderobenhaken(m, 1000, 0); }, kQuad,
         MakeBox(0, 0, -70, 0, 0, 400)},
        // The hook picture takes the length uncapped, 2 in front of the rail.
        {"Garderobenhaken 380 with hooks",
         [](TMeshData2& m) { MakeGarderobenhaken(m, 380, kMitGarderobenhaken); }, 2 * kQuad,
         MakeBox(-2, 0, -70, 0, 0, 380)},
        {"GarderobenhakenBild 500", [](TMeshData2& m) { MakeGarderobenhakenBild(m, 500); }, kQuad,
         MakeBox(0, 0, -70, 0, 0, 500)},
        {"Utensilienablage", [](TMeshData2& m) { MakeUtensilienablage(m); }, 20 * kQuad,
         MakeBox(0, 390, 0, 100, 0, 160)},
        {"AblagefachA4", [](TMeshData2& m) { MakeAblagefachA4(m); }, 12 * kQuad,
         MakeBox(0, 270, 0, 258, 0, 350)},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMesh mesh;
        // Old content in the mesh must not survive: a builder that only appended would miss both
        // the counts and the box.
        Prefill(mesh);
        c.build(mesh);
        EXPECT_TRUE(MeshAudit(mesh));
        // Counts tell apart results whose boxes agree, such as FussRund8 and FussRund20 of the
        // same height.
        EXPECT_EQ(CountsOf(mesh), c.counts);
        // The tolerance leaves room for rounded constants such as kHex8.
        EXPECT_TRUE(NearBox(BoxOf(mesh), c.box, 0.01f)) << ::testing::PrintToString(BoxOf(mesh));
    }
}

// A piece whose size comes out zero or negative is left out; a builder whose every piece is left out
// leaves an empty mesh.
TEST_F(AccessoryBuilders, PiecesWithoutPositiveSizeAreLeftOut) {
    // Each piece is judged by itself, so a small size can drop some pieces and keep others. The
    // insert of 412 loses its two side boards, leaving the top and the five drawer boxes. A cone 1
    // wide has 1 div 2 = 0 on either side and vanishes.
    const std::vector<SizeCase> cases = {
        // Width 60 leaves no front (60 - 80), depth 10 no boards and sides, height 20 no sides.
        {"tiny drawer", [](TMeshData2& m) { MakeSchubkasten(m, 60, 10, 20, 26, kNoTexture); }, {}, {}},
        // Too low for the sides (30 - 32): bottom, top and front only.
        {"flat drawer", [](TMeshData2& m) { MakeSchubkasten(m, 500, 500, 30, 26, kNoTexture); }, 3 * kBox,
         MakeBox(0, 500, 0, 30, 0, 500)},
        // As wide as the drawer: no side boards.
        {"drawer insert without side boards",
         [](TMeshData2& m) { MakeKombiSchubkaesten(m, 412, 500, 400, 26, kNoTexture); }, 6 * kBox,
         MakeBox(0, 412, 0, 400, 0, 500)},
        {"rail 0", [](TMeshData2& m) { MakeKleiderstange(m, 0); }, {}, {}},
        {"rail -5", [](TMeshData2& m) { MakeKleiderstange(m, -5); }, {}, {}},
        {"foot 0", [](TMeshData2& m) { MakeFussRund20(m, 0); }, {}, {}},
        {"cone 1 wide", [](TMeshData2& m) { MakeLichtkegelVorne(m, 1, 500); }, {}, {}},
        {"cone 0 high", [](TMeshData2& m) { MakeLichtkegelVorne(m, 700, 0); }, {}, {}},
        {"mounting rail 0", [](TMeshData2& m) { MakeBefestigungsleisteMitAblagen(m, 0, 0); }, {}, {}},
        {"hook rail -10", [](TMeshData2& m) { MakeGarderobenhaken(m, -10, kMitGarderobenhaken); }, {}, {}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMesh mesh;
        Prefill(mesh);
        c.build(mesh);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(CountsOf(mesh), c.counts);
        // An empty mesh has no extent to compare, so the box is checked only when polygons are
        // expected.
        if (c.counts.polygons > 0) EXPECT_TRUE(NearBox(BoxOf(mesh), c.box, 0.01f));
    }
}

// ---- Lighting ----------------------------------------------------------------------------------------

FixedAccessories OnlyKind(LampKind kind, std::int32_t count) {
    // Starts from default accessories and sets one kind, so the other kinds cannot take
    // precedence. The count may be zero or negative, which the test without lighting uses.
    return FixedAccessories().SetLamps(kind, count);
}

// A lamp body alone: its counts and box.
struct LampBodyShape {
    // Kept apart from the cones, because several lamp kinds share a body and differ only in cones
    // or in when these are shown.
    MeshCounts counts;
    TBoundingbox box;
};
// The rod's lower bracket is tipped 50 degrees: its back edge lies 10 * sin 50 + 5 behind z 0.
constexpr float kBracketBack = -12.66044f;
// For the cornice light, which is a cone alone. Its cone is shown with open doors too, so the
// empty box here is not reached by the comparison.
const LampBodyShape kNoBody{{}, {}};
// A rod and two boxes. The box starts behind z 0 because the tipped bracket reaches back to -(10 x
// sin 50 + 5) = -12.66.
const LampBodyShape kRodA{kCylinder8 + 2 * kBox, MakeBox(-100, 100, 25, 108, kBracketBack, 108)};
const LampBodyShape kBoxB{kBox, MakeBox(-25, 25, 35, 60, -20, 150)};
// The same single box as kBoxB in size of x and y, but 30 lower and from z 40 to 110.
const LampBodyShape kBoxC{kBox, MakeBox(-25, 25, 5, 30, 40, 110)};
// Two holders tipped 30 degrees and a bar, moved back by (-165, 0, -20).
const LampBodyShape kBarD{3 * kBox, MakeBox(-165, 165, -5, 51, -23, 98)};
// Three boxes like kBarD, yet with two materials: the lighting test expects 6 white polygons, one
// of the boxes, and 12 of metal.
const LampBodyShape kLampE{3 * kBox, MakeBox(-25, 30, 25, 105, kBracketBack, 120)};

// The part of the cone picture shown, as a range of v: Whole is 0..1, Middle 0.3..0.7 and Lower
// 0.25..1.
enum class Band { Whole, Middle, Lower };

struct LampCase {
    LampKind kind;
    // A pointer, so that the test can recognise lamp E by its address when it counts white
    // polygons.
    const LampBodyShape* body;
    int cones;
    bool conesAlways;  // shown with open doors too
    Band band;
    // The union of body and cones. It differs from the body's box mainly in x and in the lower
    // end, which the cones set.
    TBoundingbox litBox;  // with cones, width 700 and cone length 1000
};

TEST_F(AccessoryBuilders, EachLampKindDrawsItsBodyAndItsConesByTheConeRules) {
    using enum LampKind;
    // A width of 700 gives cones of -350..350. The two halogen cones together reach 435 to either
    // side, and the cones of kBarD end at -960 where the others end at -1000.
    const LampCase cases[] = {
        {Oberkranz, &kNoBody, 1, true, Band::Whole, MakeBox(-350, 350, -1000, 0, 10, 10)},
        {TLampensetHalogen, &kRodA, 2, false, Band::Whole, MakeBox(-435, 435, -1000, 108, kBracketBack, 108)},
        {TLampensetLED, &kRodA, 1, false, Band::Lower, MakeBox(-350, 350, -1000, 108, kBracketBack, 108)},
        {Lampenset, &kBoxB, 1, false, Band::Whole, MakeBox(-350, 350, -1000, 60, -20, 150)},
        {AufsteckLampenset, &kBoxC, 1, false, Band::Whole, MakeBox(-350, 350, -1000, 30, 40, 110)},
        {SchrankbeleuchtungKesp, &kBarD, 1, false, Band::Middle, MakeBox(-350, 350, -960, 51, -23, 98)},
        {LampensetTyp1, &kBoxB, 1, false, Band::Whole, MakeBox(-350, 350, -1000, 60, -20, 150)},
        {LampensetTyp2, &kLampE, 1, false, Band::Whole, MakeBox(-350, 350, -1000, 105, kBracketBack, 120)},
        {LampensetTyp3, &kRodA, 1, true, Band::Lower, MakeBox(-350, 350, -1000, 108, kBracketBack, 108)},
        {LampensetTyp4, &kBarD, 1, false, Band::Middle, MakeBox(-350, 350, -960, 51, -23, 98)},
        {LampeUSetLED, &kBarD, 1, true, Band::Middle, MakeBox(-350, 350, -960, 51, -23, 98)},
        {LampeTSetLED, &kRodA, 1, true, Band::Lower, MakeBox(-350, 350, -1000, 108, kBracketBack, 108)},
        {LampeSSetLED, &kLampE, 1, true, Band::Whole, MakeBox(-350, 350, -1000, 105, kBracketBack, 120)},
    };
    for (const LampCase& c : cases) {
        // Both door states are run for each kind; only kinds with conesAlways keep their cones
        // when the flag is false.
        for (const bool conesVisible : {true, false}) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.kind)) +
                         (conesVisible ? " doors closed" : " doors open"));
            const FixedAccessories lamps = OnlyKind(c.kind, 3);
            ScratchMesh mesh;
            Prefill(mesh);
            // The return value is the number of lamps, 3, while the mesh holds a single lamp: the
            // counts below are those of one body. Drawing the lamp as often as needed is left to
            // the caller.
            EXPECT_EQ(MakeBeleuchtung(mesh, lamps, 700, 1000, conesVisible), 3);
            EXPECT_TRUE(MeshAudit(mesh));

            // The || binds tighter than the conditional, so this reads (conesVisible or
            // conesAlways) ? cones : 0.
            const int cones = conesVisible || c.conesAlways ? c.cones : 0;
            EXPECT_EQ(CountsOf(mesh), c.body->counts + cones * kQuad);
            // Without cones the box has to shrink to the body, which shows that no stray cone
            // geometry is left in the mesh.
            const TBoundingbox expected = cones > 0 ? c.litBox : c.body->box;
            EXPECT_TRUE(NearBox(BoxOf(mesh), expected, 0.01f)) << ::testing::PrintToString(BoxOf(mesh));

            const std::vector<int> conePolygons = PolygonsWithTexture(mesh, LichtkegelTexture);
            // An assertion that stops the test, since the loop below would say nothing useful
            // about a wrong set of polygons.
            ASSERT_EQ(conePolygons.size(), static_cast<std::size_t>(cones));
            for (int p : conePolygons) {
                EXPECT_TRUE(mesh->polygons[p].flags & kPolygonGlass);
                const auto [lo, hi] = VRange(mesh, p);
                // Picks the band from the table row; the last branch stands for Lower.
                const std::pair<float, float> band = c.band == Band::Whole    ? std::pair{0.0f, 1.0f}
                                                     : c.band == Band::Middle ? std::pair{0.3f, 0.7f}
                                                                              : std::pair{0.25f, 1.0f};
                EXPECT_FLOAT_EQ(lo, band.first);
                EXPECT_FLOAT_EQ(hi, band.second);
            }
            // The fittings are aluminium, lamp E's body white.
            const int metal = static_cast<int>(PolygonsWithTexture(mesh, ColourTextureTable[3]).size());
            const int white = static_cast<int>(PolygonsWithTexture(mesh, ColourTextureTable[27]).size());
            // The three textures have to account for the whole mesh, so a polygon with an
            // unexpected texture shows up as a difference in the sum.
            EXPECT_EQ(metal + white + cones, mesh->polygonCount);
            EXPECT_EQ(white, c.body == &kLampE ? 6 : 0);
        }
    }
}

TEST_F(AccessoryBuilders, OnlyTheFirstLampKindInTheAskingOrderIsDrawn) {
    // A lamp set together with an LED lamp set of type 1 and a U set: the lamp set alone.
    const FixedAccessories both = FixedAccessories()
                                      .SetLamps(LampKind::Lampenset, 2)
                                      .SetLamps(LampKind::LampensetTyp1, 3)
                                      .SetLamps(LampKind::LampeUSetLED, 1);
    ScratchMesh mesh;
    // The result is the count of the winning kind, 2, and not the sum of 6 over the three kinds.
    EXPECT_EQ(MakeBeleuchtung(mesh, both, 700, 1000, true), 2);
    EXPECT_EQ(CountsOf(mesh), kBox + kQuad);
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(-350, 350, -1000, 60, -20, 150)));

    // Every kind wins over all the kinds after it.
    for (std::size_t kind = 0; kind < kLampKindCount; ++kind) {
        // The test relies on the numeric order of LampKind being the order in which the builder
        // asks. Moving an enumerator without changing the builder breaks it.
        SCOPED_TRACE("kind " + std::to_string(kind));
        FixedAccessories many;
        // Each kind gets a count of its own, 10 plus its number, so the returned count tells which
        // kind was chosen even where two kinds look alike, as Lampenset and LampensetTyp1 do.
        for (std::size_t later = kind; later < kLampKindCount; ++later)
            many.SetLamps(static_cast<LampKind>(later), 10 + static_cast<std::int32_t>(later));
        // Built with a count of 1 as a reference; the comparison works because the count has no
        // influence on the geometry.
        ScratchMesh alone;
        MakeBeleuchtung(alone, OnlyKind(static_cast<LampKind>(kind), 1), 700, 1000, true);
        EXPECT_EQ(MakeBeleuchtung(mesh, many, 700, 1000, true), 10 + static_cast<std::int32_t>(kind));
        EXPECT_EQ(CountsOf(mesh), CountsOf(alone));
        EXPECT_TRUE(NearBox(BoxOf(mesh), BoxOf(alone)));
    }
}

TEST_F(AccessoryBuilders, NoLightingDrawsNothingAndCountsNothing) {
    // A negative count is treated like none at all, and the remaining kinds are left at their
    // defaults.
    const FixedAccessories none = OnlyKind(LampKind::Lampenset, -1);  // nothing above 0 counts
    ScratchMesh mesh;
    Prefill(mesh);
    EXPECT_EQ(MakeBeleuchtung(mesh, none, 700, 1000, true), 0);
    // The mesh was filled before, so an empty result means that the builder clears it even when
    // there is nothing to draw.
    EXPECT_EQ(CountsOf(mesh), MeshCounts{});
}

TEST_F(AccessoryBuilders, AConeThatWouldHaveNoLengthIsLeftOutButTheLampIsCounted) {
    ScratchMesh mesh;
    // The cornice light is a cone only; the lamp set's cone is 50 longer than asked.
    EXPECT_EQ(MakeBeleuchtung(mesh, OnlyKind(LampKind::Oberkranz, 1), 700, 0, true), 1);
    // With a length of 0 the cornice light has nothing left to show, but its lamp still counts as
    // 1.
    EXPECT_EQ(CountsOf(mesh), MeshCounts{});
    // The cone length is -50 + 50 = 0, so only the lamp body is drawn.
    EXPECT_EQ(MakeBeleuchtung(mesh, OnlyKind(LampKind::Lampenset, 2), 700, -50, true), 2);
    EXPECT_EQ(CountsOf(mesh), kBox);
    // One more and the cone is back: -49 + 50 = 1.
    EXPECT_EQ(MakeBeleuchtung(mesh, OnlyKind(LampKind::Lampenset, 2), 700, -49, true), 2);
    EXPECT_EQ(CountsOf(mesh), kBox + kQuad);
}

// ---- Mounting rails ----------------------------------------------------------------------------------

TEST_F(AccessoryBuilders, RailsShowTheirPicturesOnceAndTraysAreFrostedGlass) {
    ScratchMesh mesh;
    // The length of 1500 is capped, yet the picture has to fit the shortened rail once, as the v
    // range of 0..1 shows.
    MakeBefestigungsleisteMitAblagen(mesh, 1500, kMitUtensilienablage | kMitAblagefachA4);
    // The rail is built first and is polygon 1; the tray polygons begin at 2. The loop below
    // depends on that.
    EXPECT_EQ(TextureName(mesh->polygons[1].texture), "befestigungsleiste.bmp");
    EXPECT_EQ(VRange(mesh, 1), (std::pair{0.0f, 1.0f}));
    for (int p = 2; p <= mesh->polygonCount; ++p) {
        EXPECT_EQ(TextureName(mesh->polygons[p].texture), "Milchglas.bmp") << p;
        // Comparing with the full mask requires both bits; a test for nonzero would accept a
        // polygon with only one of them.
        EXPECT_EQ(mesh->polygons[p].flags & (kPolygonGlass | kPolygonMilchglas),
                  kPolygonGlass | kPolygonMilchglas)
            << p;
    }

    MakeGarderobenhaken(mesh, 400, kMitGarderobenhaken);
    EXPECT_EQ(TextureName(mesh->polygons[1].texture), "befestigungsleiste.bmp");
    // The hook picture is the second quad, and the rail behind it keeps its own texture.
    EXPECT_EQ(TextureName(mesh->polygons[2].texture), "garderobenhaken2.bmp");
    EXPECT_EQ(VRange(mesh, 2), (std::pair{-1.0f, 0.0f}));  // the hook picture turned upside down
    // Without the hook bit, other bits show no hooks.
    MakeGarderobenhaken(mesh, 400, 0x03);
    EXPECT_EQ(CountsOf(mesh), kQuad);
}

TEST_F(AccessoryBuilders, TheA4TraysStack86Apart) {
    ScratchMesh mesh;
    MakeAblagefachA4(mesh);
    for (int tray = 0; tray < 3; ++tray) {
        SCOPED_TRACE(tray);
        // A tray is 4 quads in a row, so tray 1 takes polygons 5 to 8 and spans y 86..172. Three
        // trays give the full height of 3 x 86 = 258.
        const TBoundingbox box =
            BoxOfPolygons(mesh, {4 * tray + 1, 4 * tray + 2, 4 * tray + 3, 4 * tray + 4});
        EXPECT_TRUE(NearBox(box, MakeBox(0, 270, 86.0f * tray, 86.0f * (tray + 1), 0, 350)));
    }
}

// ---- Drawers -----------------------------------------------------------------------------------------

TEST_F(AccessoryBuilders, ADrawerShowsItsFrontTextureOnItsFrontFaceOnly) {
    // The picture tables are indexed by family first and colour second, so this is the sk2b front
    // for colour 26, the colour also used for the drawer.
    const TextureId front = DrawerPictureTables[static_cast<std::size_t>(TDrawerPictureFamily::sk2b)][26];
    for (const auto& [w, d, h] : {std::array{500, 500, 200}, std::array{900, 450, 120}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(d) + "x" + std::to_string(h));
        ScratchMesh mesh;
        MakeSchubkasten(mesh, w, d, h, 26, front);
        // Five boxes: 5 x 24 = 120 vertices and 5 x 6 = 30 polygons. One of the 30 bears the front
        // picture, the other 29 the decor.
        EXPECT_EQ(CountsOf(mesh), (MeshCounts{120, 30}));
        EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, w, 0, h, 0, d)));

        const std::vector<int> fronts = PolygonsWithTexture(mesh, front);
        // Stops the test before fronts[0] is read from an empty list.
        ASSERT_EQ(fronts.size(), 1u);
        const TMeshPolygon& face = mesh->polygons[fronts[0]];
        EXPECT_TRUE(test::Near(PolygonNormal(face), TVector{0, 0, 1}));
        // The front is inset by 40 at the sides and 8 at top and bottom: for 500 x 200 that is x
        // 40..460 and y 8..192. Both z bounds equal the depth because a single outer face is
        // measured.
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, fronts), MakeBox(40, w - 40, 8, h - 8, d, d)));
        EXPECT_EQ(VRange(mesh, fronts[0]), (std::pair{0.0f, 1.0f}));  // the picture once
        // Everything else is the colour's decor; no glass.
        EXPECT_EQ(PolygonsWithTexture(mesh, ColourTextureTable[26]).size(), 29u);
        EXPECT_TRUE(PolygonsWithTexture(mesh, GlasTexture).empty());
    }
}

TEST_F(AccessoryBuilders, OnlyTheColoursFrostedFrontPictureTurnsTheInsideOfTheFrontToGlass) {
    ScratchMesh mesh;
    // The frosted picture of colour 1 is passed together with colour 1. Glass appears only when
    // the two belong together, as the last case of this test shows with colour 3.
    const TextureId frosted = GlassFrontTextureTable[1];
    MakeSchubkasten(mesh, 500, 500, 200, 1, frosted);
    const std::vector<int> glass = PolygonsWithTexture(mesh, GlasTexture);
    ASSERT_EQ(glass.size(), 1u);
    EXPECT_TRUE(mesh->polygons[glass[0]].flags & kPolygonGlass);
    // The glass face looks backward into the drawer, and the outer face keeps the frosted picture.
    EXPECT_TRUE(test::Near(PolygonNormal(mesh->polygons[glass[0]]), TVector{0, 0, -1}));
    // The face lies at z 484, the back of a front 16 thick on a drawer 500 deep.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, glass), MakeBox(40, 460, 8, 192, 484, 484)));
    EXPECT_EQ(PolygonsWithTexture(mesh, frosted).size(), 1u);

    // A colour without a frosted-front picture (entry 0) and a drawer without a front picture (0):
    // both 0 is no frosted front.
    GlassFrontTextureTable[2] = kNoTexture;
    // Front and table entry are now equal, both kNoTexture. A bare comparison of the two would
    // call this a frosted front, so the empty value has to be ruled out separately.
    MakeSchubkasten(mesh, 500, 500, 200, 2, kNoTexture);
    EXPECT_TRUE(PolygonsWithTexture(mesh, GlasTexture).empty());
    // Another colour's frosted front is just a picture.
    MakeSchubkasten(mesh, 500, 500, 200, 3, frosted);
    EXPECT_TRUE(PolygonsWithTexture(mesh, GlasTexture).empty());
}

TEST_F(AccessoryBuilders, TheHighLowDrawerIgnoresItsWidthAndShowsTheDrawerFrontPicture) {
    ScratchMesh narrow, wide;
    MakeSchubkastenHochNiedrig(narrow, 100, 500, 200, 5);
    // Width and texture both differ from the first call, yet the vertices must agree one by one:
    // the width is fixed, and the texture passed does not decide the front picture.
    MakeSchubkastenHochNiedrig(wide, 900, 500, 200, 5, TextureId(77));
    ASSERT_EQ(CountsOf(narrow), CountsOf(wide));
    // Indices run from 1 to vertexCount. The counts were asserted equal first, so the loop stays
    // within both meshes.
    for (int n = 1; n <= narrow->vertexCount; ++n) ASSERT_EQ(narrow->vertices[n], wide->vertices[n]) << n;

    const std::vector<int> picture = PolygonsWithTexture(wide, Sk1bTexTexture);
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_TRUE(test::Near(PolygonNormal(wide->polygons[picture[0]]), TVector{0, 0, 1}));
    // The front face is 464 wide, from 20 to 484, and is raised by 8, so for a height of 200 it
    // ends at 208.
    EXPECT_TRUE(NearBox(BoxOfPolygons(wide, picture), MakeBox(20, 484, 8, 208, 500, 500)));
    // The six faces of the front box split into 1 picture and 5 edge faces; the other four boxes
    // make up the 24 decor polygons.
    EXPECT_EQ(PolygonsWithTexture(wide, EdgeTextureTable[5]).size(), 5u);  // the rest of the front
    EXPECT_EQ(PolygonsWithTexture(wide, ColourTextureTable[5]).size(), 24u);
}

TEST_F(AccessoryBuilders, ADrawerBlockWithADrawerKeepsAtMostTwoBoardsFromTheTop) {
    // The boards use entry 1 and the drawer the colour passed, 5, so the texture is enough to tell
    // them apart.
    const TextureId boards = ColourTextureTable[1];
    ScratchMesh mesh;
    MakeSchubkastenblock(mesh, 1000, 500, 1482, 5, 3, true);
    // Boards at 3/4 and 1/2 of the height (370 * 3 and 370 * 2), across the drawer's half.
    const std::vector<int> withDrawer = PolygonsWithTexture(mesh, boards);
    // Three boards are asked for, but only 2 x 6 = 12 polygons appear. The third board would lie
    // at 370, within the drawer's height of 0..630.
    EXPECT_EQ(withDrawer.size(), 12u);
    // The pitch is 1482 div 4 = 370, so the two boards start at 740 and 1110; the upper one is 22
    // thick and ends at 1132. They are 1000 / 2 - 8 = 492 wide.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, withDrawer), MakeBox(0, 492, 740, 1132, 0, 500)));
    // The drawer: 492 wide, 630 high on the left.
    const std::vector<int> drawer = PolygonsWithTexture(mesh, ColourTextureTable[5]);
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, drawer), MakeBox(0, 492, 0, 630, 0, 500)));

    MakeSchubkastenblock(mesh, 1000, 500, 1482, 5, 3, false);
    const std::vector<int> withoutDrawer = PolygonsWithTexture(mesh, boards);
    EXPECT_EQ(withoutDrawer.size(), 18u);
    // Without the drawer the lowest board at 370 is kept and the range starts there.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, withoutDrawer), MakeBox(0, 492, 370, 1132, 0, 500)));
    EXPECT_TRUE(PolygonsWithTexture(mesh, ColourTextureTable[5]).empty());

    // A negative number of boards counts as none.
    MakeSchubkastenblock(mesh, 1000, 500, 1482, 5, -2, false);
    EXPECT_TRUE(PolygonsWithTexture(mesh, boards).empty());
}

TEST_F(AccessoryBuilders, ADrawerBlocksUnfilledDrawerFrontIsNotGlass) {
    // At run time neither the drawer-front nor most frosted-front entries are filled.
    DrawerFrontTextureTable[5] = kNoTexture;
    // Clearing both entries makes the front texture equal to the frosted one, the same case of two
    // empty values as with the single drawer, now reached through the block builder.
    GlassFrontTextureTable[5] = kNoTexture;
    ScratchMesh mesh;
    MakeSchubkastenblock(mesh, 1000, 500, 1482, 5, 2, true);
    EXPECT_TRUE(PolygonsWithTexture(mesh, GlasTexture).empty());
    // Exactly one polygon stays without a texture, so the missing picture affects the outer front
    // face and nothing else.
    EXPECT_EQ(PolygonsWithTexture(mesh, kNoTexture).size(), 1u);  // the untextured front face
}

// ---- Divisions ---------------------------------------------------------------------------------------

TEST_F(AccessoryBuilders, UnknownDivisionCodesLeaveTheMeshAsItWas) {
    ScratchMesh mesh, before;
    Prefill(mesh);
    // The copy is taken before the calls, as the reference for a comparison of every vertex and
    // polygon.
    MeshAppend(before, mesh);
    MakeSchrankeinteilung(mesh, 1000, 500, 2000, 26, 80);
    MakeSchrankeinteilung(mesh, 1000, 500, 2000, 26, 0);
    // 140 and 149 lie directly outside the codes 141 to 148 that MakeTLEinteilung knows.
    MakeTLEinteilung(mesh, 1000, 500, 2000, 26, 140);
    MakeTLEinteilung(mesh, 1000, 500, 2000, 26, 149);
    // Unlike the handle builders, which empty the mesh on an unknown code, the divisions leave it
    // untouched. The counts are asserted first so that the loops index both meshes within range.
    ASSERT_EQ(CountsOf(mesh), CountsOf(before));
    for (int n = 1; n <= mesh->vertexCount; ++n) EXPECT_EQ(mesh->vertices[n], before->vertices[n]);
    for (int n = 1; n <= mesh->polygonCount; ++n) EXPECT_EQ(mesh->polygons[n], before->polygons[n]);
}

TEST_F(AccessoryBuilders, CabinetDivisionFrontsCarryTheirLinesAndHandles) {
    struct Case {
        std::uint8_t code;
        int lines, handles;
        // Only the front panel, recognised by its texture; the lines and handles use a texture of
        // their own and are counted separately.
        TBoundingbox front;  // the "texline_hell.bmp" front
    };
    // 1000 wide, 500 deep, 2000 high.
    const Case cases[] = {
        {81, 2, 3, MakeBox(500, 984, 0, 450, 483, 505)},
        {129, 1, 2, MakeBox(500, 984, 0, 450, 483, 505)},
        {123, 2, 3, MakeBox(500, 984, 0, 1000, 483, 505)},
        {124, 4, 5, MakeBox(492, 968, 0, 2000, 483, 505)},
    };
    for (const Case& c : cases) {
        // Converted to int, as a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int{c.code});
        ScratchMesh mesh;
        MakeSchrankeinteilung(mesh, 1000, 500, 2000, 5, c.code);
        const std::vector<int> front = PolygonsWithTexture(mesh, TexlineHellTexture);
        EXPECT_EQ(front.size(), 6u);
        EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, front), c.front, 0.01f));
        // Lines and handles are all boxes with entry 18, so their polygons add up: code 81 has (2
        // + 3) x 6 = 30.
        EXPECT_EQ(PolygonsWithTexture(mesh, ColourTextureTable[18]).size(), 6u * (c.lines + c.handles));
        EXPECT_TRUE(PolygonsWithTexture(mesh, ColourTextureTable[5]).empty());  // the colour is not read
    }
}

TEST_F(AccessoryBuilders, TheLAndTDivisionsPlaceTheirPanelAndBoardsByCode) {
    // glassPolygons is 0 for a division without a glass board and 6 for one with a single glass
    // board; the glass range has a meaning only in the second case.
    struct Case {
        std::uint8_t code;
        MeshCounts counts;
        float minX, maxX;
        int glassPolygons;
        float glassMinX, glassMaxX;
    };
    // 1000 wide: the panel at 484 for 141..144 and at 500 for 145..148.
    const Case cases[] = {
        {141, 2 * kBox, 0, 968, 0, 0, 0},   {142, 3 * kBox, 0, 984, 6, 500, 984},
        {143, 3 * kBox, 0, 968, 6, 0, 500}, {144, 2 * kBox, 0, 968, 6, 0, 968},
        {145, 2 * kBox, 0, 516, 0, 0, 0},   {146, 2 * kBox, 500, 1000, 0, 0, 0},
        {147, 2 * kBox, 0, 516, 6, 0, 500}, {148, 2 * kBox, 500, 1000, 6, 500, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.code});
        ScratchMesh mesh;
        Prefill(mesh);
        // The height passed, 1234, does not reach the result: the box ends at 806 for all eight
        // codes.
        MakeTLEinteilung(mesh, 1000, 500, 1234, 7, c.code);
        EXPECT_TRUE(MeshAudit(mesh));
        EXPECT_EQ(CountsOf(mesh), c.counts);
        EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(c.minX, c.maxX, 0, 806, 0, 500), 0.01f));
        const std::vector<int> glass = PolygonsWithTexture(mesh, GlasTexture);
        // Checked even when no glass is expected, so a glass board in the wrong division fails
        // here and not in the box comparison, which is skipped for an empty list.
        EXPECT_EQ(glass.size(), static_cast<std::size_t>(c.glassPolygons));
        if (!glass.empty())
            EXPECT_TRUE(
                NearBox(BoxOfPolygons(mesh, glass), MakeBox(c.glassMinX, c.glassMaxX, 784, 806, 0, 500)));
    }
}

TEST_F(AccessoryBuilders, ThirdBoardsStandLeftOrRightOfTheMiddlePanel) {
    ScratchMesh left, right;
    // The middle lies at (882 - 16) / 2 = 433, where the left boards end and the right ones begin.
    MakeDrittelboedenLinks(left, 882, 500, 1082);
    MakeDrittelboedenRechts(right, 882, 500, 1082, 9);
    // Polygons 7..18 are the two small boards, at 360 and 720.
    std::vector<int> boards(12);
    // Turns the index 0..11 into the polygon numbers 7..18, the second and third box of the mesh.
    for (int i = 0; i < 12; ++i) boards[static_cast<std::size_t>(i)] = 7 + i;
    // A third of the height is 1082 div 3 = 360, so the boards start at 360 and 720, and the upper
    // one ends 22 higher at 742.
    EXPECT_TRUE(NearBox(BoxOfPolygons(left, boards), MakeBox(0, 433, 360, 742, 0, 500)));
    EXPECT_TRUE(NearBox(BoxOfPolygons(right, boards), MakeBox(433, 866, 360, 742, 0, 500)));
    // The last argument of the call was 9, but all four boxes, 24 polygons, show entry 26.
    EXPECT_EQ(PolygonsWithTexture(right, ColourTextureTable[26]).size(), 24u);
}

// ---- The drawer of a half division -------------------------------------------------------------------

class HalfDivisionDrawer : public AccessoryBuilders {
protected:
    // Row 1: a 2 drawer set, 30 cm high, colour 7, description "2"; row 2: a drawer insert, not a set.
    test::CatalogueScope catalogue{
        "zub Zubehoername=94 HoeheN=30 Farbe=7 Beschreibung=50\n"
        "zub Zubehoername=38 HoeheN=30 Farbe=7 Beschreibung=50\n",
        test::RowOrder::AsGiven};
};

TEST_F(HalfDivisionDrawer, ADrawerSetRowBuildsItsDrawerBesideThePanel) {
    // The division without a drawer, four boxes and a rail. A drawer adds exactly five boxes to
    // it.
    const MeshCounts division = 4 * kBox + kCylinder8;
    ScratchMesh mesh;
    // The last argument is the catalogue row; 1 is the drawer set loaded by the fixture.
    Make12Einteilung(mesh, 1000, 5, 1);
    EXPECT_TRUE(MeshAudit(mesh));
    ASSERT_EQ(CountsOf(mesh), division + 5 * kBox);
    // The drawer takes its colour from the row, 7, and not from the 5 passed for the division,
    // which makes it easy to pick out.
    const std::vector<int> drawer = PolygonsWithTexture(mesh, ColourTextureTable[7]);
    EXPECT_EQ(drawer.size(), 29u);
    // The drawer starts 8 past the middle, at 508, and is 492 wide. Its height comes from the row
    // in centimetres: 30 becomes 300.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, drawer), MakeBox(508, 1000, 0, 300, 0, 530)));
    const std::vector<int> front = PolygonsWithTexture(
        mesh, DrawerPictureTables[static_cast<std::size_t>(TDrawerPictureFamily::sk2b)][7]);
    ASSERT_EQ(front.size(), 1u);
    // The usual inset of the drawer front, counted from the drawer's own position: 508 + 40 = 548,
    // 1000 - 40 = 960, and 8..292 in height.
    EXPECT_TRUE(NearBox(BoxOfPolygons(mesh, front), MakeBox(548, 960, 8, 292, 530, 530)));

    // The 482 deep body keeps the 530 deep drawer.
    Make12Einteilung482(mesh, 1200, 1000, 5, 1);
    EXPECT_EQ(CountsOf(mesh), division + 5 * kBox);
    // The depth of the whole mesh grows from 482 to 530 because the drawer reaches beyond the
    // body.
    EXPECT_TRUE(NearBox(BoxOf(mesh), MakeBox(0, 1000, 0, 1200, 0, 530)));
}

TEST_F(HalfDivisionDrawer, NoDrawerWithoutALoadedDrawerSetRow) {
    const MeshCounts division = 4 * kBox + kCylinder8;
    // Row 0 and -1 name no row, 2 is loaded but is a drawer insert and not a set, 3 is the first
    // row past the two loaded, and 13001 lies far beyond them. In all these cases the division
    // itself must still be built in full.
    for (const std::int32_t row : {0, -1, 2, 3, 13001}) {
        SCOPED_TRACE(row);
        ScratchMesh mesh;
        Make12Einteilung(mesh, 1000, 5, row);
        EXPECT_EQ(CountsOf(mesh), division);
        Make12Einteilung482(mesh, 1200, 1000, 5, row);
        EXPECT_EQ(CountsOf(mesh), division);
    }
}

}  // namespace
}  // namespace kv
