// Tests of the accessory list: adding up to 40 entries, removing and copying them, and its stored block in
// the four versions, through the RAM drive.
#include "elements/core/zub_basis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "base/little_endian.h"
#include "base/runtime_error.h"
#include "base/tfile.h"
#include "support/block_roundtrip.h"
#include "support/mesh_kit.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::Bytes;

// Exercises the accessory list in memory and as a stored block. The in-memory tests add, delete,
// copy and filter entries and check that the places behind the count are empty. The block tests
// write version 4 through the list's own writer and build versions 1 to 3 by hand, then read them
// from the RAM drive, whole, cut short or with a bad header. Entries are numbered from 1, and the
// index of an entry lives in memory only.
const test::BlockCodec<CZubBasis> kCodec{ZubListSave<CZubBasis>, ZubListLoad<CZubBasis>};

// The stored form of a box, as its own writer leaves it.
Bytes BoxBlock(const TBoundingbox& box) {
    return test::RamWritten([&](TFile& f) { return BoundingboxSave(box, f); });
}

void AppendBytes(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// An entry as a test states it: every stored field.
struct Stored {
    TModellReihe series;
    std::int32_t first, last, yPos;
    TBoundingbox box;
};

// A list of two entries whose fields all differ.
const Stored kTwo[] = {
    {TMRPalvo, 3, 17, 250, test::MakeBox(-1.5f, 2, 3, 4.25f, 5, 600)},
    {TMRPlannerIntern, 18, 18, -1, test::MakeBox(0, 10, 20, 30, 40, 50)},
};

// Appends the entries and then completes the one just added through Entry(zubCount). The list
// needs room for them: on a full list AddZub adds nothing, so the 40th entry would be overwritten.
// The indices 100, 101 and so on are not zero, which lets the block tests show that they are not
// stored.
void Fill(CZubBasis& list, const Stored* entries, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) {
        const Stored& s = entries[n];
        list.AddZub(100 + static_cast<std::int32_t>(n), 1, s.yPos, s.series);
        CZubEntry& e = list.Entry(list.zubCount);
        e.polyNrFirst = s.first;
        e.PolyNrLast = s.last;
        e.boundingbox = s.box;
    }
}

// A block of an older version (1 to 3) by hand: the fields that version holds of each entry.
Bytes OldBlock(std::uint8_t version, const std::vector<Stored>& entries) {
    Bytes bytes{version};
    le::Append<std::int32_t>(bytes, static_cast<std::int32_t>(entries.size()));
    for (const Stored& s : entries) {
        le::Append<std::int32_t>(bytes, s.first);
        le::Append<std::int32_t>(bytes, s.last);
        // The position came with version 3 and the box with version 2, yet the position stands
        // before the box. An entry of version 1 is therefore 8 bytes, and version 3 puts 4 more
        // between the range and the box.
        if (version >= 3) le::Append<std::int32_t>(bytes, s.yPos);
        if (version >= 2) AppendBytes(bytes, BoxBlock(s.box));
    }
    return bytes;
}

bool Load(CZubBasis& list, const Bytes& bytes) {
    return test::RamRead(bytes, [&](TFile& f) { return list.load(f); });
}

// The stored block, on the RAM drive.
class ZubBasisBlock : public ::testing::Test {
protected:
    test::RamDriveScope drive_;
};

TEST(ZubBasis, AddZubAppendsEntriesWithoutPositionOrRange) {
    CZubBasis list;
    // The overload without a position leaves -1 in yPos; the one with four arguments takes the
    // position third, before the series.
    list.AddZub(12, 3, TMRPalvo);
    ASSERT_EQ(list.zubCount, 3);
    for (std::int32_t i = 1; i <= 3; ++i) {
        const CZubEntry& e = list.Entry(i);
        EXPECT_EQ(e.zIndex, 12);
        EXPECT_EQ(e.Modellreihe, TMRPalvo);
        EXPECT_EQ(e.yPos, -1) << "no position given";
        EXPECT_EQ(e.polyNrFirst, 0);
        EXPECT_EQ(e.PolyNrLast, 0);
        EXPECT_EQ(e.boundingbox, TBoundingbox{});
    }
    // Places are allocated as entries are added, so the place behind the last entry is null and
    // must not be dereferenced.
    EXPECT_EQ(list.zubs[4], nullptr);
    list.AddZub(7, 1, 5, TMRNix);
    EXPECT_EQ(list.Entry(4).yPos, 5);
}

TEST(ZubBasis, AddZubStopsAt40Entries) {
    struct Case {
        std::int32_t before, wieviel, after;
    };
    // What does not fit is dropped without an error: 38 + 5 keeps two of the five new entries. A
    // zero or negative number adds nothing.
    for (const Case& c : {Case{0, 40, 40}, Case{38, 5, 40}, Case{40, 1, 40}, Case{0, 41, 40}, Case{5, 0, 5},
                          Case{5, -2, 5}}) {
        CZubBasis list;
        list.AddZub(1, c.before, TMRNix);
        list.AddZub(2, c.wieviel, TMRNix);
        EXPECT_EQ(list.zubCount, c.after) << c.before << " + " << c.wieviel;
        // Where something was added, the last entry must come from the second call; with 40 + 1 it
        // still belongs to the first.
        if (c.after > c.before) EXPECT_EQ(list.Entry(c.after).zIndex, 2);
    }
}

TEST(ZubBasis, DeleteZubMovesTheLaterEntriesDown) {
    CZubBasis list;
    for (std::int32_t was : {1, 2, 3}) list.AddZub(was, 1, TMRNix);
    list.DeleteZub(1);
    ASSERT_EQ(list.zubCount, 2);
    EXPECT_EQ(list.Entry(1).zIndex, 2);
    EXPECT_EQ(list.Entry(2).zIndex, 3);
    EXPECT_EQ(list.zubs[3], nullptr) << "the freed last place is empty";
    // Deleting the last entry has nothing to move down and only shortens the list.
    list.DeleteZub(2);
    EXPECT_EQ(list.zubCount, 1);
    // One entry is left here, so 0 lies below the first place, 2 just behind the last entry and 41
    // behind the last possible place; all three throw rather than being ignored.
    for (std::int32_t bad : {0, 2, 41}) EXPECT_THROW(list.DeleteZub(bad), ERangeError) << bad;
    list.DeleteAllZub();
    EXPECT_EQ(list.zubCount, 0);
    EXPECT_EQ(list.zubs[1], nullptr);
}

TEST(ZubBasis, EntriesWithoutIndexAreDroppedAndTheOthersKeepTheirOrder) {
    struct Case {
        std::vector<std::int32_t> before, after;
    };
    // The first case has two zeros side by side and one at each end. A forward walk that steps on
    // after a removal would skip the second of the pair, because the later entries move down into
    // the freed place.
    const Case cases[] = {
        {{0, 5, 0, 0, 6, 0}, {5, 6}},
        {{0, 0}, {}},
        {{7, 8}, {7, 8}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CZubBasis list;
        for (const std::int32_t was : c.before) list.AddZub(was, 1, TMRNix);
        list.DeleteZubOhneIndex();
        std::vector<std::int32_t> left;
        for (std::int32_t i = 1; i <= list.zubCount; ++i) left.push_back(list.Entry(i).zIndex);
        EXPECT_EQ(left, c.after) << ::testing::PrintToString(c.before);
    }
}

TEST(ZubBasis, GetCopyIsDeepAndFromNullEmpties) {
    CZubBasis original;
    Fill(original, kTwo, 2);
    // Replaces the 101 that Fill gave, so the 9 found in the copy can come only from the original.
    // A copy keeps the index, unlike the stored block.
    original.Entry(2).zIndex = 9;
    CZubBasis copy;
    // The target starts with more entries than the source, four against two, so places 3 and 4
    // must be released and not just overwritten.
    copy.AddZub(5, 4, TMRNix);
    copy.GetCopy(&original);
    ASSERT_EQ(copy.zubCount, 2);
    EXPECT_EQ(copy.zubs[3], nullptr) << "the old entries are gone";
    EXPECT_EQ(copy.Entry(2).zIndex, 9);
    EXPECT_EQ(copy.Entry(2).boundingbox, kTwo[1].box);
    EXPECT_NE(copy.zubs[1].get(), original.zubs[1].get());
    copy.Entry(1).yPos = 77;
    EXPECT_EQ(original.Entry(1).yPos, kTwo[0].yPos) << "the copy owns its own entries";

    // Emptying the target before reading the source would lose the entries when both are the same
    // list.
    copy.GetCopy(&copy);
    EXPECT_EQ(copy.zubCount, 2) << "a copy of itself keeps the list";
    copy.GetCopy(nullptr);
    EXPECT_EQ(copy.zubCount, 0);

    CZubEntry entry;
    entry.GetCopy(&original.Entry(1));
    EXPECT_EQ(entry.yPos, kTwo[0].yPos);
    // Null means something different for one entry than for the list: the list is emptied, while
    // the entry keeps its other fields and loses its index.
    entry.GetCopy(nullptr);
    EXPECT_EQ(entry.zIndex, 0);
    EXPECT_EQ(entry.yPos, kTwo[0].yPos) << "from null only the index is cleared";
}

TEST_F(ZubBasisBlock, Version4RoundTripsEveryStoredFieldButTheIndex) {
    CZubBasis list;
    Fill(list, kTwo, 2);
    Bytes bytes;
    ASSERT_TRUE(test::RoundTripsByteIdentical(list, kCodec, &bytes));

    // Version byte, count, then per entry the series block and the fields.
    Bytes expected{kZubBasisVersion};
    le::Append<std::int32_t>(expected, 2);
    for (const Stored& s : kTwo) {
        // The series is a versioned block of its own, so its version byte stands inside the entry,
        // in front of the plain integers.
        AppendBytes(expected, test::VersionedBlock(kModellReiheVersion, s.series));
        for (std::int32_t v : {s.first, s.last, s.yPos}) le::Append<std::int32_t>(expected, v);
        AppendBytes(expected, BoxBlock(s.box));
    }
    EXPECT_EQ(bytes, expected);

    CZubBasis read;
    ASSERT_TRUE(Load(read, bytes));
    ASSERT_EQ(read.zubCount, 2);
    for (std::int32_t i = 1; i <= 2; ++i) {
        const Stored& s = kTwo[i - 1];
        const CZubEntry& e = read.Entry(i);
        EXPECT_EQ(e.zIndex, 0) << "the index is never stored";
        EXPECT_EQ(e.Modellreihe, s.series);
        EXPECT_EQ(e.polyNrFirst, s.first);
        EXPECT_EQ(e.PolyNrLast, s.last);
        EXPECT_EQ(e.yPos, s.yPos);
        EXPECT_EQ(e.boundingbox, s.box);
    }
    // One version byte plus a four-byte count gives the 5 bytes.
    ASSERT_TRUE(test::RoundTripsByteIdentical(CZubBasis{}, kCodec, &bytes));
    EXPECT_EQ(bytes.size(), 5u) << "an empty list is its version and count";
}

TEST_F(ZubBasisBlock, OlderVersionsFillWhatTheyLackWithDefaults) {
    const std::vector<Stored> entries(std::begin(kTwo), std::end(kTwo));
    for (std::uint8_t version : {1, 2, 3}) {
        CZubBasis list;
        ASSERT_TRUE(Load(list, OldBlock(version, entries))) << "version " << int{version};
        ASSERT_EQ(list.zubCount, 2);
        for (std::int32_t i = 1; i <= 2; ++i) {
            const Stored& s = kTwo[i - 1];
            const CZubEntry& e = list.Entry(i);
            EXPECT_EQ(e.zIndex, 0);
            EXPECT_EQ(e.Modellreihe, TMRNix) << "no series before version 4";
            EXPECT_EQ(e.polyNrFirst, s.first);
            EXPECT_EQ(e.PolyNrLast, s.last);
            // A block without a position gives 0, not the -1 that AddZub sets when none is passed.
            EXPECT_EQ(e.yPos, version >= 3 ? s.yPos : 0);
            EXPECT_EQ(e.boundingbox, version >= 2 ? s.box : TBoundingbox{});
        }
    }
}

TEST_F(ZubBasisBlock, AnUnknownVersionOrACountOutside0To40FailsTheRead) {
    struct Case {
        std::uint8_t version;
        std::int32_t count;
    };
    // Versions 0 and 5 lie just outside the accepted 1 to 4, and the version number of the series
    // block is no list version either. The counts step just past both ends of 0 to 40 and then to
    // the limits of the integer, where computing with the count before checking it could overflow.
    const Case cases[] = {{0, 0},
                          {5, 0},
                          {kModellReiheVersion, 0},
                          {4, 41},
                          {4, -1},
                          {4, std::numeric_limits<std::int32_t>::max()},
                          {1, 41},
                          {4, std::numeric_limits<std::int32_t>::min()}};
    for (const Case& c : cases) {
        Bytes bytes{c.version};
        le::Append<std::int32_t>(bytes, c.count);
        bytes.resize(bytes.size() + 41 * 8);  // enough for any count up to 41 of version 1
        CZubBasis list;
        // Two entries beforehand show that a refused block still clears the list: the old content
        // does not survive a failed read.
        list.AddZub(1, 2, TMRNix);
        EXPECT_FALSE(Load(list, bytes)) << "version " << int{c.version} << ", count " << c.count;
        EXPECT_EQ(list.zubCount, 0) << "the list was emptied and stays empty";
    }
    CZubBasis list;
    // The counterpart at the upper limit: 40 entries of 8 zero bytes in version 1 are accepted, so
    // the refusals above come from the header and not from the hand-made data.
    Bytes forty{1};
    le::Append<std::int32_t>(forty, 40);
    forty.resize(forty.size() + 40 * 8);
    EXPECT_TRUE(Load(list, forty));
    EXPECT_EQ(list.zubCount, 40);
}

TEST_F(ZubBasisBlock, AReadThatStopsEarlyKeepsZeroEntriesUpToTheCount) {
    CZubBasis list;
    Fill(list, kTwo, 2);
    Bytes bytes = test::RamWritten([&](TFile& f) { return list.save(f); });
    bytes.resize(bytes.size() - 10);  // the second entry's box is cut
    CZubBasis read;
    EXPECT_FALSE(Load(read, bytes));
    // The count passed its check before the entries were read, so both places exist even though
    // the second is incomplete. Callers can walk up to zubCount after a failed read without
    // meeting a null place.
    ASSERT_EQ(read.zubCount, 2);
    EXPECT_EQ(read.Entry(1).yPos, kTwo[0].yPos);
    EXPECT_EQ(read.Entry(2).zIndex, 0);
}

TEST_F(ZubBasisBlock, EveryVersionFailsCleanlyAtEveryTruncation) {
    CZubBasis list;
    Fill(list, kTwo, 2);
    const std::vector<Stored> entries(std::begin(kTwo), std::end(kTwo));
    const Bytes blocks[] = {
        test::RamWritten([&](TFile& f) { return list.save(f); }),
        OldBlock(3, entries),
        OldBlock(2, entries),
        OldBlock(1, entries),
    };
    for (const Bytes& bytes : blocks) {
        // The whole block must load first; otherwise the refusal of its shorter forms would prove
        // nothing.
        EXPECT_TRUE(test::RamRead(bytes, kCodec.ReadFresh())) << "version " << int{bytes[0]};
        // Collects the lengths at which a shortened block was still accepted; the expected list is
        // empty.
        EXPECT_EQ(test::AcceptedTruncations(bytes, kCodec.ReadFresh()), std::vector<std::size_t>{})
            << "version " << int{bytes[0]};
    }
}

}  // namespace
}  // namespace kv
