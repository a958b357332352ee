// Tests of the Tolva2 beds: legs and boards by plinth kind, strips by style, comfort ends by width, drawer
// blocks by kind, the masked colour and the roll-out bed box.
#include "seriesmesh/tolva2/tolva2_betten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/mesh_kit.h"
#include "support/texture_fixture.h"
#include "support/tolva2_kit.h"

namespace kv {
namespace {

using test::BoxOf;
using test::BoxOfPolygons;
using test::PolygonsWithTexture;

// A futon bed 166 x 200 cm, 42 high, frame in sanremo (9), on the floor.
TTolva2DataEntry Futon(const test::Fields& changes = {}) {
    // Lengths are in centimetres and the mesh is in millimetres: AufsatzOffset 166 becomes x
    // 0..1660, HoeheN 42 a top at 420 and Laenge 200 a z range of 0..2000.
    test::Fields fields{{"Artikelname", 1}, {"AufsatzOffset", 166}, {"HoeheN", 42}, {"Laenge", 200},
                        {"TiefeN", 206},    {"BreiteN", 160},       {"Sockel", 0},  {"Beschreibung", 3}};
    // The changes go behind the defaults, so a field named twice has to take its later value:
    // Sockel 0 followed by Sockel 3 must build plinth 3. Inserting them in front would undo the
    // overrides.
    fields.insert(fields.end(), changes.begin(), changes.end());
    return test::Tolva2Row(fields);
}
// A comfort bed 160 x 200 cm, 90 high, in sonoma (11).
TTolva2DataEntry Komfort(const test::Fields& changes = {}) {
    // Sockel and Beschreibung are not set here, so a comfort bed takes whatever Tolva2Row gives
    // them. AufsatzOffset and BreiteN are both 160; a test that changes AufsatzOffset alone leaves
    // the nominal width at 160.
    test::Fields fields{{"Artikelname", 5}, {"AufsatzOffset", 160}, {"HoeheN", 90},     {"Laenge", 200},
                        {"TiefeN", 206},    {"BreiteN", 160},       {"Aussenfarbe", 11}};
    fields.insert(fields.end(), changes.begin(), changes.end());
    return test::Tolva2Row(fields);
}

// Fixture for the bed tests. Build fills mesh and box, and the two helpers then pick faces out of
// that mesh by colour and height. They return polygon numbers, which mean nothing after the next
// Build, so a test must finish with one bed's lists before it builds another.
class Tolva2Betten : public test::Tolva2BuildTest {
protected:
    // The polygons in colour c that lie wholly at or above y.
    std::vector<int> Oberhalb(int colour, float y) const {
        std::vector<int> result;
        // Each face is judged by its own lowest corner, so a tall face that begins below y is left
        // out even if it reaches far above. The 0.01 takes up float rounding: a face at 179.995
        // still counts for y 180.
        for (const int p : PolygonsWithTexture(*mesh, ColourTexture(colour)))
            if (BoxOfPolygons(*mesh, {p}).minY >= y - 0.01f) result.push_back(p);
        return result;
    }
    // The polygons in colour c whose lowest corner lies at y: the boards' faces that start there.
    std::vector<int> AbHoehe(int colour, float y) const {
        std::vector<int> result;
        // A board from 180 to 420 gives its underside and its upright faces here but not its top
        // face, which starts at 420. The box of the result still reaches 420, because the upright
        // faces do.
        for (const int p : PolygonsWithTexture(*mesh, ColourTexture(colour)))
            if (std::abs(BoxOfPolygons(*mesh, {p}).minY - y) < 0.01f) result.push_back(p);
        return result;
    }
};

TEST_F(Tolva2Betten, OnTheFloorAFutonBedHasNoLegsAndItsBoxEnclosesTheWhole) {
    for (const int sockel : {0, 1}) {
        Build(Futon({{"Sockel", sockel}}));
        // Equality with the box of the whole mesh means that nothing stands outside the reported
        // box. With plinth 3 the corner strips do, so this holds for the plinth kinds looped over
        // here and is no general rule.
        EXPECT_TRUE(test::NearBox(box, BoxOf(*mesh))) << sockel;
        EXPECT_NEAR(box.minY, 180.0f, 1e-3f);
        // Legs and edge strips are drawn in aluminium or chrome, so the absence of both textures
        // rules them out together. The count comparison below then shows that no face in colour 9
        // starts under 180: had one done so, Oberhalb would return fewer polygons than the colour
        // has.
        EXPECT_TRUE(PolygonsWithTexture(*mesh, Aluminium()).empty());
        EXPECT_TRUE(PolygonsWithTexture(*mesh, ChromTexture).empty());
        // Boards and rails 180..420; the mattress and pillows above them.
        EXPECT_EQ(Oberhalb(9, 180.0f).size(), PolygonsWithTexture(*mesh, ColourTexture(9)).size());
    }
}

TEST_F(Tolva2Betten, PlinthThreeNarrowsTheBoardsBetweenFullHeightCornerPosts) {
    // Plinth 3 is the case where posts take over the corners. They are told apart by their own
    // texture, while boards and rails stay in colour 9 and keep their lower edge at 180.
    Build(Futon({{"Sockel", 3}}));
    const std::vector<int> posten = PolygonsWithTexture(*mesh, RotTexture);
    // Four posts of six faces each. The assertion stops the test here if they are absent, before a
    // box is taken from an empty list.
    ASSERT_EQ(posten.size(), 24u);
    EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, posten), test::MakeBox(0, 1660, 0, 420, 0, 2000)));
    // Boards and rails: what of colour B starts at 180.
    const TBoundingbox bretter = BoxOfPolygons(*mesh, AbHoehe(9, 180.0f));
    // Taken together, boards and rails still span the full outline although each piece is shorter,
    // so the two selections below are needed to see the narrowing.
    EXPECT_TRUE(test::NearBox(bretter, test::MakeBox(0, 1660, 180, 420, 0, 2000)));
    // The head board is found by its thickness: its faces end at z 32 or before, while the side
    // rails start at z 200 and drop out. It runs from 200 to 1460, which is 1660 less 200 at
    // either end for the posts.
    std::vector<int> kopf;
    for (const int p : AbHoehe(9, 180.0f))
        if (BoxOfPolygons(*mesh, {p}).maxZ <= 32.01f) kopf.push_back(p);
    EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, kopf), test::MakeBox(200, 1460, 180, 420, 0, 32)));
    // The same selection along x gives the left rail, 32 thick, from z 200 to 1800, so 200 is left
    // free at both ends of the 2000 length.
    std::vector<int> schiene;
    for (const int p : AbHoehe(9, 180.0f))
        if (BoxOfPolygons(*mesh, {p}).maxX <= 32.01f) schiene.push_back(p);
    EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, schiene), test::MakeBox(0, 32, 180, 420, 200, 1800)));
    // The corner strips stand outside the box.
    EXPECT_NEAR(box.minX, 0.0f, 1e-3f);
    // The mesh reaches further left than the box, so the strips are drawn but not measured. Code
    // that places beds by the box must not take it for the extent of the mesh.
    EXPECT_LT(BoxOf(*mesh).minX, 0.0f);
}

TEST_F(Tolva2Betten, StylesSeventySevenAndEightyEightGiveStripsAlongTheLowerEdges) {
    // The plinth stays 0, which adds no aluminium or chrome of its own, so the counts below are
    // the strips alone: style 77 gives them in aluminium, 78 in chrome and 76 not at all.
    Build(Futon({{"Beschreibung", 77}}));
    const std::vector<int> alu = PolygonsWithTexture(*mesh, Aluminium());
    ASSERT_EQ(alu.size(), 4u * 6u);
    // The strips cover the lowest 20 mm of the boards, 180 to 200, and stay within the bed's
    // outline, so unlike the corner strips of plinth 3 they do not stick out.
    EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, alu), test::MakeBox(0, 1660, 180, 200, 0, 2000)));
    Build(Futon({{"Beschreibung", 78}}));
    EXPECT_TRUE(PolygonsWithTexture(*mesh, Aluminium()).empty());
    EXPECT_EQ(PolygonsWithTexture(*mesh, ChromTexture).size(), 4u * 6u);
    Build(Futon({{"Beschreibung", 76}}));
    EXPECT_TRUE(PolygonsWithTexture(*mesh, Aluminium()).empty());
    EXPECT_TRUE(PolygonsWithTexture(*mesh, ChromTexture).empty());
}

TEST_F(Tolva2Betten, LegsByPlinthKind) {
    struct Fall {
        int sockel;
        TTolva2Fuesse fuesse;
    };
    for (const Fall f :
         {Fall{2, TTolva2Fuesse::Vierkant}, Fall{4, TTolva2Fuesse::Bogen}, Fall{5, TTolva2Fuesse::Kufen},
          Fall{6, TTolva2Fuesse::Chrom}, Fall{7, TTolva2Fuesse::Kufen}, Fall{8, TTolva2Fuesse::Chrom},
          Fall{9, TTolva2Fuesse::Keine}}) {
        SCOPED_TRACE(f.sockel);
        // The lookup is checked by itself before the mesh, so a failure tells a wrong table entry
        // from a wrong leg builder.
        EXPECT_EQ(Tolva2FutonFuesse(static_cast<std::uint8_t>(f.sockel)), f.fuesse);
        Build(Futon({{"Sockel", f.sockel}}));
        // Chrome appears for the Chrom legs alone, four legs of six faces. The other kinds must
        // show none, which also catches legs drawn in the wrong metal.
        EXPECT_EQ(PolygonsWithTexture(*mesh, ChromTexture).size(),
                  f.fuesse == TTolva2Fuesse::Chrom ? 24u : 0u);
        if (f.fuesse == TTolva2Fuesse::Vierkant || f.fuesse == TTolva2Fuesse::Bogen) {
            // Four aluminium corner caps, outside the box.
            EXPECT_EQ(PolygonsWithTexture(*mesh, Aluminium()).size(), 24u);
        }
        // Runners give 48 aluminium polygons, twice the 24 of the corner caps, so the count tells
        // the two apart although they share a texture.
        if (f.fuesse == TTolva2Fuesse::Kufen) EXPECT_EQ(PolygonsWithTexture(*mesh, Aluminium()).size(), 48u);
        // Legs that reach the floor pull the box down to 0; without legs it stays at the boards'
        // lower edge, 180. Bogen is left out of both checks, so this test says nothing about the
        // bottom of its box.
        if (f.fuesse == TTolva2Fuesse::Vierkant || f.fuesse == TTolva2Fuesse::Chrom ||
            f.fuesse == TTolva2Fuesse::Kufen)
            EXPECT_NEAR(box.minY, 0.0f, 1e-3f);
        if (f.fuesse == TTolva2Fuesse::Keine) EXPECT_NEAR(box.minY, 180.0f, 1e-3f);
    }
}

TEST_F(Tolva2Betten, ComfortEndsByWidth) {
    Build(Komfort());
    // Width 160 has plain ends, so the upholstery picture must not appear. Widths 156 and 176
    // below have it.
    EXPECT_TRUE(PolygonsWithTexture(*mesh, ColourEntry(KopfteilTextur, 11)).empty());
    for (const int breite : {156, 176}) {
        SCOPED_TRACE(breite);
        // The 28 polygons are 2 boards x 2 faces x 7 segments. A different segment count in the
        // builder changes this number and the one in the masked colour test.
        Build(Komfort({{"AufsatzOffset", breite}}));
        // Head and foot board: front and back of seven segments each.
        EXPECT_EQ(PolygonsWithTexture(*mesh, ColourEntry(KopfteilTextur, 11)).size(), 28u);
        EXPECT_FLOAT_EQ(box.maxX, static_cast<float>(breite * 10));
    }
    EXPECT_TRUE(Tolva2KomfortGepolstert(106));
    EXPECT_FALSE(Tolva2KomfortGepolstert(160));
}

TEST_F(Tolva2Betten, ComfortKindsFiveToSevenHaveNoneOneAndTwoDrawerBlocks) {
    Build(Komfort({{"Artikelname", 5}}));
    // The polygon count of kind 5 is the baseline. A drawer block is one closed box of six faces,
    // so kind 6 adds 6 and kind 7 adds 12.
    const int fuenf = mesh->polygonCount;
    Build(Komfort({{"Artikelname", 6}}));
    EXPECT_EQ(mesh->polygonCount, fuenf + 6);
    Build(Komfort({{"Artikelname", 7}}));
    EXPECT_EQ(mesh->polygonCount, fuenf + 12);
    // Kind 6's block on the right half.
    Build(Komfort({{"Artikelname", 6}, {"AufsatzOffset", 156}}));
    // The block is separated from other parts in colour 11 by position: no higher than 200 and
    // wholly between the two ends, z 32 to 2000 - 32 = 1968. The bed is 1560 wide with its middle
    // at 780, so x 804 to 1488 lies entirely in the right half.
    std::vector<int> block;
    for (const int p : PolygonsWithTexture(*mesh, ColourTexture(11)))
        if (const TBoundingbox b = BoxOfPolygons(*mesh, {p});
            b.maxY <= 200.01f && b.minZ >= 31.99f && b.maxZ <= 1968.01f)
            block.push_back(p);
    EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, block), test::MakeBox(804, 1488, 0, 200, 32, 1968)));
}

TEST_F(Tolva2Betten, TheComfortBedMasksColourA) {
    TTolva2DataEntry row = Komfort({{"AufsatzOffset", 156}});
    // Colour 130 is 128 + 2 and must be drawn as colour 2. Width 156 is used because its
    // upholstered ends show the colour through the head board picture.
    row.SetAussenfarbe(130);
    Build(row);
    EXPECT_TRUE(PolygonsWithTexture(*mesh, kNoTexture).empty());
    EXPECT_EQ(PolygonsWithTexture(*mesh, ColourEntry(KopfteilTextur, 2)).size(), 28u);
}

TEST_F(Tolva2Betten, TheRollOutBoxComesWithTheListAndLeavesTheBoxAlone) {
    const test::Tolva2Liste zub{test::kRollbettkasten};
    // The beds differ in AufsatzOffset, 166 and 160, but share BreiteN 160. The castors are
    // expected at the same x 32..1568 for both, which is 1600 less 32 on either side, so the box
    // follows the nominal width.
    for (const TTolva2DataEntry& row : {Futon(), Komfort()}) {
        Build(row);
        const TBoundingbox ohne = box;
        EXPECT_TRUE(PolygonsWithTexture(*mesh, SchwarzGlattTexture).empty());
        Build(row, &zub);
        const std::vector<int> rollen = PolygonsWithTexture(*mesh, SchwarzGlattTexture);
        EXPECT_EQ(rollen.size(), 24u);
        // The castors stand on the floor and reach z 2028, past the futon's 2000 and below its
        // 180. The unchanged box therefore proves that the accessory is left out of the
        // measurement.
        EXPECT_TRUE(test::NearBox(box, ohne));
        // Db along z from the head end, Wb across, castors on the floor.
        EXPECT_TRUE(test::NearBox(BoxOfPolygons(*mesh, rollen), test::MakeBox(32, 1568, 0, 32, 32, 2028)));
        // The preview call takes no list and rebuilds the same mesh, so the castors of the build
        // before it must be gone.
        BuildTolva2PreviewMesh(*mesh, row);
        EXPECT_TRUE(PolygonsWithTexture(*mesh, SchwarzGlattTexture).empty());
    }
}

}  // namespace
}  // namespace kv
