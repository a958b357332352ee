// The chain errors: which texts a set shows, joined how and in which language, and the stored set of
// every version.
#include "planning/chains/ketten_fehler.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "storage/options.h"
#include "support/block_roundtrip.h"
#include "support/block_writer.h"
#include "support/platform_fakes.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using F = TKettenFehler;

// The tests name errors by their number, which is also their place in the version 5 block. The
// order of the arguments is lost, since a set has none.
TKettenFehlerSet SetOf(std::initializer_list<int> values) {
    TKettenFehlerSet set;
    for (const int v : values) set.Include(static_cast<F>(v));
    return set;
}

// Starts from the full set, so the cases need to name just the errors that are left out.
TKettenFehlerSet AllBut(std::initializer_list<int> values) {
    TKettenFehlerSet set;
    for (int v = 0; v < kKettenFehlerCount; ++v) set.Include(static_cast<F>(v));
    for (const int v : values) set.Exclude(static_cast<F>(v));
    return set;
}

// Message boxes and the language are program-wide settings. The fixture puts a recorder in place
// of the boxes and sets both back afterwards, so that no test affects the next.
class KettenFehler : public ::testing::Test {
protected:
    KettenFehler() { platform::SetMessageBoxes(&boxes); }
    ~KettenFehler() override {
        // Has to happen here, before the members are destroyed, or the platform would keep a
        // pointer to a recorder that no longer exists.
        platform::SetMessageBoxes(nullptr);
        Option.LANGUAGE = language;
    }

    test::RecordingBoxes boxes;
    // Read while the fixture is being built, before a test body can change the language, so it
    // holds the value to restore.
    TLanguage language = Option.LANGUAGE;
};

// Two errors give one box, not two, and the second text follows straight after the first one's
// exclamation mark, without a space.
TEST_F(KettenFehler, TheTextsOfASetAreJoinedWithoutASeparator) {
    Option.LANGUAGE = TLanguage::Deutsch;
    ShowKettenFehler(SetOf({4, 6}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Beidseitige seitliche Abschrägung nicht erlaubt!Abschrägung vorne nicht erlaubt.");
    EXPECT_EQ(boxes.shown[0].caption, "");
    EXPECT_EQ(boxes.shown[0].buttons, platform::MsgButtons::Ok);

    EXPECT_EQ(KettenFehlerText(SetOf({3, 13})),
              "Das rot markierte Element verursacht ein Problem: Winkelausschnitt erforderlich, aber bei "
              "diesem Typ "
              "nicht vorgesehen!");
}

// The order comes from the text function, not from the caller: the second set is written as 25 and
// then 2, yet a set can't pass that order on.
TEST_F(KettenFehler, TheTextsFollowTheirOwnOrderWithTheBackSlopesAfterTheSideSlope) {
    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(KettenFehlerText(SetOf({7, 8, 11})),
              "Sloping failed. No such option available for this element."
              "Sloping failed. Front sloping is not available."
              "Sloping failed. No such option available for the back of this element.");
    EXPECT_EQ(KettenFehlerText(SetOf({25, 2})),
              "The distance between 2 lights is too short."
              "The selection does not contain any guide rails. Please choose a handle strip package.");
}

// Error 0 suppresses the others, even when the set is full. The space at the end belongs to the
// text.
TEST_F(KettenFehler, TheRoomSizeErrorStandsAlone) {
    Option.LANGUAGE = TLanguage::Ungarisch;
    for (const TKettenFehlerSet set : {SetOf({0}), SetOf({0, 4, 6, 25}), AllBut({})})
        EXPECT_EQ(KettenFehlerText(set), "Engedélyezett helységméret túllépve ") << set.bits;
}

// Errors 1, 18 and 19 are valid members that have no text, alone or together. The box depends on
// the text being non-empty, not on the set.
TEST_F(KettenFehler, ErrorsWithoutATextShowNoBox) {
    for (const TKettenFehlerSet set : {SetOf({}), SetOf({1}), SetOf({18}), SetOf({19}), SetOf({1, 18, 19})}) {
        EXPECT_EQ(KettenFehlerText(set), "") << set.bits;
        ShowKettenFehler(set);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(KettenFehler, TheNewestErrorsHaveNoTranslationBeyondEnglish) {
    // The loop variable hides the fixture's member of the same name. The member is untouched, so
    // the destructor still restores the right language.
    for (const TLanguage language :
         {TLanguage::Nederlands, TLanguage::France, TLanguage::Kroatisch, TLanguage::Ungarisch}) {
        Option.LANGUAGE = language;
        for (const int v : {23, 24, 25})
            EXPECT_EQ(KettenFehlerText(SetOf({v})), "#####CD")
                << "language " << int(language) << " value " << v;
    }
    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(KettenFehlerText(SetOf({23})), "There are no 2 corner cabinets in a chain planable.");
}

TEST_F(KettenFehler, TheSetBlockRoundTripsAsVersion5AndRefusesItsTruncations) {
    // The codec passes the value first and the file second, while the save and load functions take
    // them the other way round; the lambdas swap them.
    const test::BlockCodec<TKettenFehlerSet> codec{
        [](const TKettenFehlerSet& set, TFile& f) { return KettenFehlerSetSave(f, set); },
        [](TKettenFehlerSet& set, TFile& f) { return KettenFehlerSetLoad(f, set); }};
    test::Bytes written;
    ASSERT_TRUE(test::RoundTripsByteIdentical(SetOf({0, 3, 19, 25}), codec, &written));
    test::BlockWriter expected;
    // The layout is written out by hand, a version byte and then one Boolean per error in number
    // order, so a mistake made alike in saving and loading would still show.
    expected.Byte(5);
    for (int v = 0; v < kKettenFehlerCount; ++v) expected.Bool(v == 0 || v == 3 || v == 19 || v == 25);
    EXPECT_EQ(written, expected.bytes());

    const test::RamDriveScope drive;
    // Cutting the block short at whatever length must make the load fail; an accepted length would
    // turn up in this list.
    EXPECT_TRUE(test::AcceptedTruncations(written, codec.ReadFresh()).empty());
}

TEST_F(KettenFehler, EachBlockVersionHoldsTheErrorsOfItsTime) {
    const test::RamDriveScope drive;
    struct Case {
        std::uint8_t version;
        int booleans;
        TKettenFehlerSet all;
    };
    // The counts follow from the 26 errors: version 2 lacks four and holds 22, version 3 adds 19,
    // version 4 adds 23, and version 5 adds 24 and 25. Error 19 came later than its number
    // suggests, so the older blocks are not simply the first so many errors.
    const Case cases[] = {
        {1, 2, SetOf({0, 1})},         {2, 22, AllBut({19, 23, 24, 25})},
        {3, 23, AllBut({23, 24, 25})}, {4, 24, AllBut({24, 25})},
        {5, 26, AllBut({})},
    };
    for (const Case& c : cases) {
        test::BlockWriter all, none;
        all.Byte(c.version);
        none.Byte(c.version);
        for (int n = 0; n < c.booleans; ++n) {
            all.Bool(true);
            none.Bool(false);
        }
        std::uint8_t next = 0;
        // Error 5 is set beforehand, and a version 1 block can't mention it, so it disappears only
        // if the load empties the set first.
        TKettenFehlerSet set = SetOf({5});
        // The extra byte behind the Booleans checks the length: reading one too few or one too
        // many would put something else into next.
        ASSERT_TRUE(test::RamRead(all.Byte(0x5A).bytes(), [&](TFile& f) {
            return KettenFehlerSetLoad(f, set) && f.GetByte(next);
        })) << int(c.version);
        EXPECT_EQ(set, c.all) << "version " << int(c.version);
        EXPECT_EQ(next, 0x5A) << "version " << int(c.version) << " holds " << c.booleans << " Booleans";
        ASSERT_TRUE(test::RamRead(none.bytes(), [&](TFile& f) { return KettenFehlerSetLoad(f, set); }));
        EXPECT_TRUE(set.Empty()) << "version " << int(c.version) << ": the set is emptied first";
    }
    // The versions just outside 1 to 5 must be refused. The two Booleans would be enough for
    // version 1, so reading 0 as the oldest version would succeed and be noticed.
    for (const std::uint8_t version : {0, 6}) {
        TKettenFehlerSet set = SetOf({5});
        EXPECT_FALSE(test::RamRead(test::BlockWriter().Byte(version).Bool(true).Bool(true).bytes(),
                                   [&](TFile& f) { return KettenFehlerSetLoad(f, set); }))
            << int(version);
    }
}

}  // namespace
}  // namespace kv
