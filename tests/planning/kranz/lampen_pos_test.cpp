// Lamp position lists: filling them up to their capacity, and the list, entry and kind blocks.
#include "planning/kranz/lampen_pos.h"

#include <gtest/gtest.h>

#include "support/block_roundtrip.h"
#include "support/block_writer.h"
#include "support/log_file.h"
#include "support/plan_fixture.h"
#include "support/plan_invariants.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

// The capacity test counts refused entries by this text, so it has to change together with the
// message logged for a full list.
constexpr const char* kZuViele = "ULampenPos.TLampenPos.AddEntry: Zu viele Lampenpositionen!";

// The sample mixes both ways of adding: LampenPosAdd leaves Kennung at 0, while LampenPosAddEntry
// takes a complete entry, here with Kennung 2. The round trip test spells out these three entries
// byte by byte, so a change here needs one there.
TLampenPos ThreeLamps() {
    TLampenPos list;
    LampenPosAdd(list, TLampenArt::MitteTuer, 250.0);
    LampenPosAddEntry(list, {812.5, 2, TLampenArt::AufSeitenwand});
    LampenPosAdd(list, TLampenArt::Position, -0.25);
    return list;
}

TEST(LampenPos, EntriesAreAppendedInOrderAndAFullListRefusesMore) {
    test::LogFileScope log;
    const TLampenPos three = ThreeLamps();
    ASSERT_EQ(three.Anzahl, 3);
    EXPECT_EQ(three.Eintrag[1], (TLampenPosEintrag{250.0, 0, TLampenArt::MitteTuer}));
    EXPECT_EQ(three.Eintrag[2], (TLampenPosEintrag{812.5, 2, TLampenArt::AufSeitenwand}));

    TLampenPos list;
    for (int n = 1; n <= 40; ++n) LampenPosAdd(list, TLampenArt::RegalMitte, n);
    EXPECT_EQ(log.Lines(kZuViele), 0);
    // Copied before the refused calls, so comparing whole lists shows that neither the count nor a
    // stored entry changed.
    const TLampenPos full = list;
    LampenPosAdd(list, TLampenArt::RegalLinks, 41.0);
    EXPECT_EQ(list, full) << "the 41st entry is dropped";
    EXPECT_EQ(log.Lines(kZuViele), 1);

    LampenPosAppend(list, three, 1);
    EXPECT_EQ(list, full);
    EXPECT_EQ(log.Lines(kZuViele), 1 + 3) << "one line for each entry dropped";

    LampenPosClear(list);
    EXPECT_EQ(list.Anzahl, 0);
}

TEST(LampenPos, AppendingCopiesTheEntriesWithTheGivenKennung) {
    TLampenPos list;
    LampenPosAdd(list, TLampenArt::RegalRechts, 5.0);
    // The source entries carry Kennung 0, 2 and 0, so finding 2 in all three copies shows that the
    // argument replaces the entry's own value.
    LampenPosAppend(list, ThreeLamps(), 2);
    ASSERT_EQ(list.Anzahl, 4);
    EXPECT_EQ(list.Eintrag[1].Kennung, 0);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(list.Eintrag[n].Kennung, 2);
        // Entries count from 1 and one was there already, so source entry n - 1 lands at n: entry
        // 4 holds the third position, -0.25.
        EXPECT_EQ(list.Eintrag[n].Position, ThreeLamps().Eintrag[n - 1].Position);
    }
}

TEST(LampenPos, TheKindBlockOfEachVersionHoldsTheKindsOfItsTime) {
    const test::RamDriveScope drive;
    struct Case {
        std::uint8_t version;
        std::int32_t value;
        bool ok;
    };
    // Version 1 accepts kinds up to 3 and version 2 up to 7. Versions 0 and 3 are tried with kind
    // 1, which is in range, so the version alone makes them fail.
    const Case cases[] = {{1, 0, true}, {1, 3, true},  {1, 4, false},  {1, 5, false}, {2, 5, true},
                          {2, 7, true}, {2, 8, false}, {2, -1, false}, {3, 1, false}, {0, 1, false}};
    for (const Case& c : cases) {
        TLampenArt art = TLampenArt::RegalLinks;
        const bool ok = test::RamRead(test::BlockWriter().Enum(c.version, c.value).bytes(),
                                      [&](TFile& f) { return LampenArtLoad(art, f); });
        EXPECT_EQ(ok, c.ok) << "version " << int(c.version) << " value " << c.value;
        if (ok) EXPECT_EQ(static_cast<int>(art), c.value);
    }
}

TEST(LampenPos, TheListBlockRoundTripsAndRefusesItsTruncations) {
    const test::BlockCodec<TLampenPos> codec{LampenPosSave, LampenPosLoad};
    test::Bytes written;
    ASSERT_TRUE(test::RoundTripsByteIdentical(ThreeLamps(), codec, &written));
    // The block is a list version and a count, then for each entry its version, position, Kennung
    // and a nested kind block with a version of its own.
    test::BlockWriter expected;
    expected.Byte(1).Int(3);
    expected.Byte(2).Double(250.0).Int(0).Enum(2, 1);
    expected.Byte(2).Double(812.5).Int(2).Enum(2, 7);
    expected.Byte(2).Double(-0.25).Int(0).Enum(2, 0);
    EXPECT_EQ(written, expected.bytes());

    // Cut short inside a chain's cornice, the list still keeps the plan's rules.
    test::PlanScope plan;
    TKette& kette = plan.FakeChain(1, 1, TMRTesk3Classic, 1);
    kette.Kranz.Teile.Anzahl = 1;
    const test::RamDriveScope drive;
    // Starts with empty input and stops one byte short of the whole block. Every cut loads into
    // the same list, so each load also meets what the previous failure left behind.
    for (std::size_t length = 0; length < written.size(); ++length) {
        const test::Bytes cut(written.begin(), written.begin() + static_cast<long>(length));
        EXPECT_FALSE(test::RamRead(cut, [&](TFile& f) {
            return LampenPosLoad(kette.Kranz.Teile.Teil[1].Lampen, f);
        })) << length;
        EXPECT_TRUE(test::PlanInvariantsHold()) << "cut at " << length;
    }
}

TEST(LampenPos, OldEntriesHaveNoKennungAndCountsBeyondTheCapacityFail) {
    const test::RamDriveScope drive;
    TLampenPos list;
    // A leftover value that loading must overwrite: an entry of version 1 stores no Kennung, and
    // the expected result is 0, not 9.
    list.Eintrag[1].Kennung = 9;
    const test::Bytes old = test::BlockWriter().Byte(1).Int(1).Byte(1).Double(33.0).Enum(1, 3).bytes();
    ASSERT_TRUE(test::RamRead(old, [&](TFile& f) { return LampenPosLoad(list, f); }));
    EXPECT_EQ(list.Anzahl, 1);
    EXPECT_EQ(list.Eintrag[1], (TLampenPosEintrag{33.0, 0, TLampenArt::Zwischen2Schraenken}));

    struct Case {
        test::Bytes bytes;
        const char* what;
    };
    // Each block breaks a single rule; 41, for example, is one more than the capacity of 40.
    const Case refused[] = {
        {test::BlockWriter().Byte(2).Int(0).bytes(), "list version 2"},
        {test::BlockWriter().Byte(1).Int(41).bytes(), "41 entries"},
        {test::BlockWriter().Byte(1).Int(-1).bytes(), "a negative count"},
        {test::BlockWriter().Byte(1).Int(1).Byte(3).Double(1.0).Int(0).Enum(2, 1).bytes(), "entry version 3"},
    };
    for (const Case& c : refused) {
        list = ThreeLamps();
        EXPECT_FALSE(test::RamRead(c.bytes, [&](TFile& f) { return LampenPosLoad(list, f); })) << c.what;
        // What a failed load leaves in the list is open, except that the count must stay within 0
        // to 40.
        EXPECT_TRUE(list.Anzahl >= 0 && list.Anzahl <= 40) << c.what;
    }
}

}  // namespace
}  // namespace kv
