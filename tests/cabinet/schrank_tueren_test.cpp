// The doors of the wardrobe body: leaves by option, handle slots, mirrors and holders, folding doors and
// sliding field fronts.
#include <gtest/gtest.h>

#include "mesh/doors/door_leaf_builders.h"
#include "support/cabinet_kit.h"
#include "support/mesh_kit.h"

namespace kv::test {
namespace {

using SchrankTuerenTest = CabinetTest;

// Checks which door pieces a wardrobe body gets and where they stand. The tests build a row with
// its doors shown and read the pieces of the step "Tueren" in recorded order, so an expected list
// fixes the sequence as well as the builders. Position, width, handle and accessory bits come from
// the same record. The door kind and option choose between hinged, folding and sliding fronts, and
// the door angle moves the sliding ones.
std::vector<std::string> Builders(const SchrankBuild& b) {
    std::vector<std::string> out;
    for (const RecordedPiece& p : b.record.Of("Tueren")) out.push_back(p.builder);
    return out;
}

TEST_F(SchrankTuerenTest, FourHingedLeavesWithoutABlockPairUp) {
    const SchrankBuild b = Build(SchrankZeile());
    EXPECT_EQ(Builders(b), (std::vector<std::string>{"MakeSchranktuerLinks", "MakeSchranktuerRechts",
                                                     "MakeSchranktuerLinks", "MakeSchranktuerRechts"}));
    // x is the hinge edge of a leaf, so for a right-hand leaf it is the right edge.
    const auto t = b.record.Of("Tueren");
    // V = 1968: hinges at 16, V/4*2 + 7, V/4*2 + 27 and W - 16; leaves (W - 16) div 4 - 4 wide, on the floor.
    const std::vector<float> xs{16, 991, 1011, 1984};
    // Worked through for W = 2000: V/4*2 is 984, giving hinges at 991 and 1011, and the width is
    // 1984 / 4 - 4 = 492.
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].x, xs[i]) << i;
        EXPECT_EQ(t[i].sizes[0], 492) << i;
        EXPECT_EQ(t[i].y, 74.0f);
        EXPECT_EQ(t[i].z, 592.0f);
        EXPECT_EQ(t[i].blockHoehe, 0);
        EXPECT_EQ(t[i].handle, 9);
    }
}

TEST_F(SchrankTuerenTest, OptionsWithoutDoorsForTheirKind) {
    // An option has doors only with a fitting kind or model: the sliding test below gets fronts
    // from model 289 at option 12 and from 147 at option 19, while 19 and 20 give them none here.
    for (const Fields& f :
         {Fields{{"TuerenArt", 1}, {"TuerenAnzahl", 13}}, Fields{{"TuerenArt", 2}, {"TuerenAnzahl", 12}},
          Fields{{"TuerenArt", 0}, {"BreiteN", 50}}, Fields{{"TuerenArt", 8}},
          Fields{{"TuerenArt", 3}, {"TuerenAnzahl", 19}, {"Beschreibung", 289}},
          Fields{{"TuerenArt", 3}, {"TuerenAnzahl", 20}, {"Beschreibung", 147}}}) {
        EXPECT_TRUE(Build(SchrankZeile(f)).record.Of("Tueren").empty()) << FieldsText(f);
    }
}

TEST_F(SchrankTuerenTest, Series21MirrorFrontsLoseTheirHandles) {
    const SchrankBuild b = Build(SchrankZeile(
        {{"Modellreihe", 21}, {"TuerenAnzahl", 12}, {"Griff", 8}, {"Spiegel", 12}, {"Breite", 1000}}));
    const auto t = b.record.Of("Tueren");
    ASSERT_EQ(t.size(), 2u);
    // The mirror code overrides the handle 8 of the row on both leaves.
    EXPECT_EQ(t[0].handle, 0);
    EXPECT_EQ(t[1].handle, 0);
    // The same without the mirror code keeps the row's handle.
    const SchrankBuild c = Build(SchrankZeile({{"Modellreihe", 21}, {"TuerenAnzahl", 12}, {"Griff", 8}}));
    EXPECT_EQ(c.record.Of("Tueren").at(0).handle, 8);
}

TEST_F(SchrankTuerenTest, MirrorsSkipTheLeafOverAHighDrawerBlock) {
    // Two mirrors and one tie holder for three leaves, so the test shows who goes without.
    const auto zub = Set({Zub(23), Zub(23), Zub(30)});
    const SchrankBuild b = Build(
        SchrankZeile({{"Modellreihe", 21}, {"TuerenAnzahl", 19}, {"Schubkasten", 10}, {"Breite", 1500}}),
        zub.get());
    const auto t = b.record.Of("Tueren");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].zubSet, kLeafInnerMirror1600 | kLeafTieHolder);
    // The leaf over the 730 block is passed over without using up a mirror, so the second one
    // lands on the third leaf.
    EXPECT_EQ(t[1].zubSet, 0);
    EXPECT_EQ(t[1].blockHoehe, 730);
    EXPECT_EQ(t[2].zubSet, kLeafInnerMirror1600);
    // A series outside the list hands out none.
    const SchrankBuild c = Build(SchrankZeile({{"Modellreihe", 38}, {"TuerenAnzahl", 19}}), zub.get());
    for (const RecordedPiece& p : c.record.Of("Tueren")) EXPECT_EQ(p.zubSet, 0);
}

TEST_F(SchrankTuerenTest, FoldingDoorsAndTheirSingleLeaves) {
    const SchrankBuild b = Build(SchrankZeile({{"TuerenArt", 2}, {"TuerenAnzahl", 21}}));
    EXPECT_EQ(Builders(b),
              (std::vector<std::string>{"MakeFalttuer", "MakeSchranktuerRechts", "MakeFalttuerGespiegelt"}));
    const auto t = b.record.Of("Tueren");
    // The integer division comes first: 1984 / 5 is 396, so two fifths are 792, where 2 * 1984 / 5
    // would give 793. The mirrored door is one narrower, 791.
    EXPECT_EQ(t[0].sizes[0], 2 * (1984 / 5));
    // The single leaf hinges at 2000 - 800 = 1200, where the two fifths of the right folding door
    // begin.
    EXPECT_EQ(t[1].x, 2000.0f - 2000.0f / 5.0f * 2.0f);
    EXPECT_EQ(t[2].sizes[0], 2 * (1984 / 5) - 1);
    EXPECT_EQ(t[2].x, 1984.0f);
}

TEST_F(SchrankTuerenTest, SlidingFrontsMoveWithTheDoorAngle) {
    struct Case {
        int modell, option;
        float winkel;
        // Left edges of the fronts. At angle 0 four fronts stand 500 apart; at 90 the inner two
        // have slid over the outer ones, to 0 and 1500. At 45 the second of two is halfway, at 500
        // instead of 1000.
        std::vector<float> xs;
        // Two tracks 16 apart, 600 and 616, let one front pass before another; sliding changes x
        // but not the track.
        std::vector<float> zs;
    };
    const Case cases[] = {
        {0, 20, 90.0f, {0, 0, 1500, 1500}, {600, 616, 616, 600}},
        {0, 20, 0.0f, {0, 500, 1000, 1500}, {600, 616, 616, 600}},
        {0, 12, 45.0f, {0, 500}, {600, 616}},
        {147, 19, 90.0f, {0, 0, 0}, {600, 616, 600}},
        {289, 12, 0.0f, {0, 1000}, {600, 616}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.modell << " " << c.option << " " << c.winkel);
        const SchrankBuild b = Build(SchrankZeile({{"TuerenArt", 3},
                                                   {"Artikelname", 28},
                                                   {"Beschreibung", c.modell},
                                                   {"TuerenAnzahl", c.option}}),
                                     nullptr, true, c.winkel);
        const auto t = b.record.Of("Tueren");
        // Guards the indexing below, as xs and zs are read by the same index as the pieces.
        ASSERT_EQ(t.size(), c.xs.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i].x, c.xs[i]) << i;
            EXPECT_EQ(t[i].z, c.zs[i]) << i;
        }
    }
}

}  // namespace
}  // namespace kv::test
