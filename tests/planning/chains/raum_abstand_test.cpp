// A chain's distances to the walls: the wall reached, outside the room, the distances of a footprint,
// and the block.
#include "planning/chains/raum_abstand.h"

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "support/block_roundtrip.h"
#include "support/block_writer.h"
#include "support/plan_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

// The distances on one side (0 links, 1 rechts, 2 hinten, 3 vorne), now and when last noted.
TRaumAbstand Seite(int seite, std::int32_t jetzt, std::int32_t vorher) {
    TRaumAbstand r;
    // Both arrays list the sides in the same order, so one index picks a distance and its noted
    // value together. The index is not checked and must be 0 to 3.
    std::int32_t* abstand[] = {&r.AbstandLinks, &r.AbstandRechts, &r.AbstandHinten, &r.AbstandVorne};
    std::int32_t* alt[] = {&r.AltLinks, &r.AltRechts, &r.AltHinten, &r.AltVorne};
    *abstand[seite] = jetzt;
    *alt[seite] = vorher;
    return r;
}

TEST(RaumAbstand, AWallIsReachedWhenADistanceBecomesZero) {
    struct Case {
        std::int32_t vorher, jetzt;
        bool erreicht;
    };
    // Reached means 0 now and not 0 when last noted. Coming back from outside counts as well (-3
    // to 0), while staying at 0 does not report the wall again.
    for (int seite = 0; seite < 4; ++seite)
        for (const Case& c : {Case{15, 0, true}, Case{0, 0, false}, Case{0, 15, false}, Case{-3, 0, true},
                              Case{15, 1, false}})
            EXPECT_EQ(RaumAbstandWandErreicht(Seite(seite, c.jetzt, c.vorher)), c.erreicht)
                << "side " << seite << ": " << c.vorher << " -> " << c.jetzt;
    // All four distances 0 and noted as 0 (a chain in a room of its own size) reach nothing new.
    EXPECT_FALSE(RaumAbstandWandErreicht(TRaumAbstand{}));
}

TEST(RaumAbstand, OutsideWhenAnyDistanceIsNegative) {
    for (int seite = 0; seite < 4; ++seite) {
        // Only a value below 0 is outside; a chain that touches the wall at 0 is still in the
        // room.
        EXPECT_TRUE(RaumAbstandAusserhalb(Seite(seite, -1, 0))) << seite;
        EXPECT_FALSE(RaumAbstandAusserhalb(Seite(seite, 0, -5))) << seite << ": only the distances now count";
    }
    EXPECT_FALSE(RaumAbstandAusserhalb(TRaumAbstand{}));
}

TEST(RaumAbstand, DistancesOfAFootprintInTheRoomOfItsSlot) {
    test::PlanScope plan;
    test::RoomShape shape;
    shape.width = 4200;
    shape.depth = 3100;
    plan.Room(3, shape);
    TRaumAbstand r{.AltLinks = 11, .MinX = 250, .MaxX = 4500, .MinZ = -40, .MaxZ = 600};
    // The room comes from slot 3: right is 4200 - 4500 = -300 and front is 3100 - 600 = 2500,
    // while left and back are MinX and MinZ unchanged.
    RaumAbstandBerechnen(r, 3);
    EXPECT_EQ(r.AbstandLinks, 250);
    EXPECT_EQ(r.AbstandRechts, -300);
    EXPECT_EQ(r.AbstandHinten, -40);
    EXPECT_EQ(r.AbstandVorne, 2500);
    EXPECT_EQ(r.AltLinks, 11) << "the noted values stay";
    EXPECT_EQ(RaumAbstandBreite(r), 4250);
    EXPECT_EQ(RaumAbstandTiefe(r), 640);

    // Noting copies the four distances into the Alt fields, which RaumAbstandWandErreicht compares
    // with later. Calculating leaves them alone, so the caller decides when a new comparison
    // starts.
    RaumAbstandMerken(r);
    EXPECT_EQ((std::array{r.AltLinks, r.AltRechts, r.AltHinten, r.AltVorne}),
              (std::array{250, -300, -40, 2500}));
    // Slots run from 1 to 3, and a number past them throws instead of reading beyond the plan.
    EXPECT_THROW(RaumAbstandBerechnen(r, 4), ERangeError);
}

TEST(RaumAbstand, TheBlockIsTheVersionAndTwelveIntegersInFieldOrder) {
    // Twelve different values show up any two fields swapped in the block, and the negative one
    // shows that the sign is kept.
    const TRaumAbstand r{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12};
    const test::BlockCodec<TRaumAbstand> codec{RaumAbstandSave, RaumAbstandLoad};
    test::Bytes written;
    ASSERT_TRUE(test::RoundTripsByteIdentical(r, codec, &written));
    test::BlockWriter expected;
    expected.Byte(1);
    for (std::int32_t v : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12}) expected.Int(v);
    EXPECT_EQ(written, expected.bytes());
    // One version byte and twelve integers of 4 bytes: 1 + 48 = 49.
    EXPECT_EQ(written.size(), 49u);

    const test::RamDriveScope drive;
    TRaumAbstand read;
    EXPECT_TRUE(test::RamRead(written, [&](TFile& f) { return RaumAbstandLoad(read, f); }));
    EXPECT_EQ(read, r);
    // No shorter length may load, so a block cut at any point is reported as a failure.
    EXPECT_TRUE(test::AcceptedTruncations(written, codec.ReadFresh()).empty());
    for (const std::uint8_t version : {0, 2, 255}) {
        test::Bytes other = written;
        // Only the version byte changes and the rest stays sound, so the refusal can come from the
        // version alone.
        other[0] = version;
        EXPECT_FALSE(test::RamRead(other, codec.ReadFresh())) << "version " << int(version);
    }
}

}  // namespace
}  // namespace kv
