// The cornice record: its accessors, the kind blocks, and the cornice block of every version with its
// sections and cabinets, the accessory articles found again, and the counts a file may not exceed.
#include "planning/kranz/kranz_record.h"

#include <gtest/gtest.h>

#include "base/runtime_error.h"
#include "catalogue/catalogue_enums.h"
#include "planning/chains/plan_slots.h"
#include "planning/kranz/lampen_pos.h"
#include "planning/plan_load_state.h"
#include "support/block_roundtrip.h"
#include "support/block_writer.h"
#include "support/plan_fixture.h"
#include "support/plan_invariants.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::BlockWriter;
using test::Bytes;

// Rows 1 and 3 carry the same texts: a section is found again as the last of them.
constexpr const char* kKranzArtikel =
    "tesk3zub Modellnummer=K100 Artikelnummer=K100-120 Zubehoername=35\n"
    "tesk3zub Modellnummer=K100 Artikelnummer=K100-200 Zubehoername=35\n"
    "tesk3zub Modellnummer=K100 Artikelnummer=K100-120 Zubehoername=35\n";

// Turns plain positions into a lamp list in the order given. The kind is MitteTuer throughout, so
// a list of another kind has to be built by hand with LampenPosAdd.
TLampenPos Lampen(std::initializer_list<double> positions) {
    TLampenPos list;
    for (const double p : positions) LampenPosAdd(list, TLampenArt::MitteTuer, p);
    return list;
}

// A cornice of chain (2, 7): a straight section on accessory row `zubIndex`, a return pair, a door cabinet
// with two lamps and a corner cabinet.
TKranzObject SampleKranz(std::int32_t zubIndex) {
    // Only section 1 carries the article `zubIndex`; section 2 has none. That way two samples with
    // different indices differ in exactly one field, and SampleKranz(0) doubles as the expected
    // result when an article is lost.
    TKranzObject k;
    KranzInit(k, 2, 7);
    k.LampenAnzahl = 2;
    k.Teil2DIndex = 1;
    k.Teile.Anzahl = 2;
    // Positional order: left end, right end, length, second length, ZubIndex, SchrankPos, kind,
    // LampenPositionen, Lampen. The half millimetre in 1200.5 would be lost if the length went
    // through an Integer on its way to the file, and the two lamp lists differ so that swapping
    // them shows.
    k.Teile.Teil[1] = {TKranzEnde::Frei,      TKranzEnde::Stoss,      1200.5,         0.0, zubIndex, 1,
                       TKranzTeilArt::Gerade, Lampen({250.0, 750.0}), Lampen({250.0})};
    k.Teile.Teil[2] = {
        TKranzEnde::Keine, TKranzEnde::Keine, 390.0, 120.0, 0, 0, TKranzTeilArt::Rueckspruenge, {}, {}};
    k.Schraenke.Anzahl = 2;
    TKranzSchrankDaten& tuer = k.Schraenke.Schrank[1];
    // The assignment replaces the whole cabinet, so the lamp slots must be filled after it. They
    // count from 1, as sections and cabinets do.
    tuer = {.Art = TKranzSchrankArt::Tuerschrank,
            .KettenPos = 1,
            .Breite = 1000,
            .Tiefe = 580,
            .Hoehe = 2200,
            .ZVersatz = -10,
            .LampenAnzahl = 2};
    tuer.LampenPos[1] = 250.0;
    tuer.LampenPos[2] = 750.0;
    tuer.LampenArtListe[1] = tuer.LampenArtListe[2] = TLampenArt::MitteTuer;
    k.Schraenke.Schrank[2] = {.Art = TKranzSchrankArt::Eck1052,
                              .KettenPos = 2,
                              .Breite = 1052,
                              .Tiefe = 580,
                              .Breite2 = 1052,
                              .Tiefe2 = 580,
                              .Hoehe = 2200};
    KranzSetModellnummer(k, "K100");
    return k;
}

// Gives the load result back and passes `notFound` through untouched, because the two are
// independent: a block may load completely and still have lost an article. The caller supplies the
// target, which lets a test load straight into a chain of the plan.
bool ReadKranz(const Bytes& bytes, TKranzObject& kranz, bool& notFound) {
    return test::RamRead(bytes, [&](TFile& f) { return KranzObjectLoad(kranz, f, notFound); });
}

Bytes Written(const std::function<bool(TFile&)>& write) {
    return test::RamWritten(write);
}

// Publishes the three article rows in the given order, since the tests rely on row numbers 1 to 3.
// PlanLoadState is shared by all tests, hence the reset both before and after each one.
class KranzRecord : public ::testing::Test {
protected:
    KranzRecord() {
        plan.catalogue.Publish(test::CatalogueRows<TTesk3Zubehoer>(kKranzArtikel, test::RowOrder::AsGiven),
                               test::RowOrder::AsGiven);
        PlanLoadStateReset();
    }
    ~KranzRecord() override { PlanLoadStateReset(); }

    // The cornice block of the sample as written today.
    Bytes SampleBytes() {
        // Row 3 is the last with its texts, so a load finds the very index that was saved. With
        // row 1 the loaded record would differ from the sample.
        return Written([](TFile& f) { return KranzObjectSave(SampleKranz(3), f); });
    }

    test::RamDriveScope drive;
    test::PlanScope plan;
};

// Sections count from 1 to 20, so both 0 and 21 have to raise the range error instead of reaching
// a neighbouring slot. Section 2 is asked for its kind because its kind differs from that of
// section 1.
TEST_F(KranzRecord, TheAccessorsReadTheSectionsAndRefuseASectionBeyondTwenty) {
    const TKranzObject k = SampleKranz(0);
    EXPECT_EQ(KranzPCount(k), 2);
    EXPECT_EQ(KranzPTyp(k, 2), TKranzTeilArt::Rueckspruenge);
    EXPECT_EQ(KranzPLampenPositionen(k, 1), Lampen({250.0, 750.0}));
    EXPECT_EQ(KranzPLampen(k, 1), Lampen({250.0}));
    EXPECT_EQ(k.Schraenke.Modellnummer, "K100");
    EXPECT_THROW(KranzPTyp(k, 21), ERangeError);
    EXPECT_THROW(KranzPLampen(k, 0), ERangeError);
}

TEST_F(KranzRecord, TheBlockRoundTripsAndFindsEachArticleAgainFromTheLastRowDown) {
    // The codec counts a lost article as a failed load; otherwise a section that came back without
    // its article would only show up in the byte comparison.
    const test::BlockCodec<TKranzObject> codec{KranzObjectSave, [](TKranzObject& k, TFile& f) {
                                                   bool notFound = false;
                                                   return KranzObjectLoad(k, f, notFound) && !notFound;
                                               }};
    EXPECT_TRUE(test::RoundTripsByteIdentical(SampleKranz(3), codec));

    // Row 1 holds the same texts as row 3: the stored number does not count, the texts do.
    TKranzObject read;
    // Saved with index 1, the section comes back with 3: the search runs 3, 2, 1 and row 3 already
    // has the texts K100 and K100-120. Row 2 has another article number and could not match.
    bool notFound = false;
    ASSERT_TRUE(
        ReadKranz(Written([](TFile& f) { return KranzObjectSave(SampleKranz(1), f); }), read, notFound));
    EXPECT_FALSE(notFound);
    EXPECT_EQ(read, SampleKranz(3));
}

// The byte E4 lies above the ASCII range, so it must be converted once when written as text and
// once when read. Article index 0 keeps the article search out of this test.
TEST_F(KranzRecord, AModelNumberOutsideAsciiIsStoredAsTextAndReadBackAsTheCataloguesBytes) {
    TKranzObject kranz = SampleKranz(0);
    KranzSetModellnummer(kranz, "K\xE4");  // "Kä" in the catalogue's Windows-1252
    TKranzObject read;
    bool notFound = false;
    ASSERT_TRUE(ReadKranz(Written([&](TFile& f) { return KranzObjectSave(kranz, f); }), read, notFound));
    EXPECT_EQ(read.Schraenke.Modellnummer, "K\xE4");
}

// Cuts the block at every length from 0 to one byte short of complete, so each field is at some
// point the one that breaks off. A failed load may leave the cornice partly filled, but what it
// leaves must still satisfy the plan's invariants.
TEST_F(KranzRecord, ATruncatedBlockFailsAndLeavesAChainTheRulesAccept) {
    const Bytes bytes = SampleBytes();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        TKette& kette = Kojen.Koje[2].Ketten[7];
        // Starts the chain afresh for each length, so nothing that a longer or shorter cut left
        // behind can hide or cause a broken invariant. Position (2, 7) is also the one stored in
        // the sample.
        KetteInit(kette, TMRTesk3Classic, 2, 7, 2);
        bool notFound = false;
        EXPECT_FALSE(
            ReadKranz(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)), kette.Kranz, notFound))
            << length;
        ASSERT_TRUE(test::PlanInvariantsHold()) << "cut at " << length;
    }
}

// A missing article is no load error: the section's index becomes 0, the flag goes up and the rest
// of the block is taken over. Row 2 is used because its texts occur once, so its index is
// unambiguous.
TEST_F(KranzRecord, AnArticleNoLongerInTheTableLeavesTheSectionWithoutOneAndRaisesTheFlag) {
    const Bytes bytes = Written([](TFile& f) { return KranzObjectSave(SampleKranz(2), f); });
    plan.catalogue.Publish(std::vector<TTesk3Zubehoer>{}, test::RowOrder::AsGiven);
    TKranzObject read;
    bool notFound = false;
    ASSERT_TRUE(ReadKranz(bytes, read, notFound));
    EXPECT_TRUE(notFound);
    TKranzObject expected = SampleKranz(0);
    EXPECT_EQ(read, expected) << "everything else is read as stored";

    // The flag is only ever raised here.
    plan.catalogue.Publish(test::CatalogueRows<TTesk3Zubehoer>(kKranzArtikel, test::RowOrder::AsGiven),
                           test::RowOrder::AsGiven);
    // `notFound` enters this call still true, and it stays true although row 2 is found again. A
    // caller who wants the answer for a single block must set the flag to false first.
    ASSERT_TRUE(ReadKranz(bytes, read, notFound));
    EXPECT_TRUE(notFound);
    EXPECT_EQ(read.Teile.Teil[1].ZubIndex, 2);
}

// Each case takes today's body and puts an older head, and for version 1 an extra record, around
// it. Everything behind the lamp count is therefore shared by the versions.
TEST_F(KranzRecord, OlderCorniceVersionsHaveNoLampCountAndVersionOneAnOldRecordAfterTheCabinets) {
    const Bytes today = SampleBytes();
    // Five bytes are skipped: one for the version and four for the 32-bit lamp count, the field
    // that versions 1 and 2 lack.
    const Bytes afterLampCount(today.begin() + 5, today.end());
    // The old record has a version byte, a flag, two kind blocks, a double, an integer and then a
    // count with as many doubles, here 2 with 10.0 and 20.0. Its values reach no field of the
    // cornice, yet all its bytes must be consumed.
    const Bytes oldRecord = BlockWriter()
                                .Byte(1)
                                .Bool(true)
                                .Enum(1, 1)
                                .Enum(1, 2)
                                .Double(1.5)
                                .Int(4)
                                .Int(2)
                                .Double(10.0)
                                .Double(20.0)
                                .bytes();
    // Stands directly behind the block. If the loader stopped a field early or late, the next byte
    // read would not be this one.
    const Bytes marker = {0x5A};
    struct Case {
        Bytes bytes;
        const char* what;
    };
    const Case cases[] = {
        {BlockWriter().Byte(2).Append(afterLampCount).Append(marker).bytes(), "version 2"},
        {BlockWriter().Byte(1).Append(afterLampCount).Append(oldRecord).Append(marker).bytes(), "version 1"},
    };
    TKranzObject expected = SampleKranz(3);
    expected.LampenAnzahl = 0;
    for (const Case& c : cases) {
        TKranzObject read;
        // A value no version stores. The expected 0 shows that the loader sets the count itself
        // for old versions and does not leave what the target held before.
        read.LampenAnzahl = 9;
        bool notFound = false;
        std::uint8_t next = 0;
        ASSERT_TRUE(test::RamRead(c.bytes, [&](TFile& f) {
            return KranzObjectLoad(read, f, notFound) && f.GetByte(next);
        })) << c.what;
        EXPECT_EQ(read, expected) << c.what;
        EXPECT_EQ(next, marker[0]) << c.what << ": the whole block and nothing more is read";
    }
    // The neighbours of the accepted range 1 to 3. The rest of the bytes is today's valid body,
    // which leaves the version byte as the difference from a block that loads.
    for (const std::uint8_t version : {0, 4}) {
        TKranzObject read;
        bool notFound = false;
        EXPECT_FALSE(
            ReadKranz(BlockWriter().Byte(version).Append(Bytes(today.begin() + 1, today.end())).bytes(), read,
                      notFound))
            << int(version);
    }
}

// A cornice block of today's head around a sections array of the given version and sections.
Bytes KranzMitTeilen(std::uint8_t arrayVersion, const std::vector<Bytes>& teile) {
    // Writes version 3, lamp count 0 and the chain (2, 7) ahead of the sections, and closes with a
    // version 2 cabinet array of no cabinets. The count is taken from `teile`, so it agrees with
    // the sections that follow.
    BlockWriter w;
    w.Byte(3).Int(0).Int(2).Int(7).Int(0).Byte(arrayVersion).Int(static_cast<std::int32_t>(teile.size()));
    for (const Bytes& teil : teile) w.Append(teil);
    // Version 1 of the array has one more integer behind its sections. If the loader did not
    // consume it, its bytes would be taken for the head of the cabinet array.
    if (arrayVersion == 1) w.Int(123);  // dropped
    return w.Byte(2).Int(0).Unicode("").bytes();
}

TEST_F(KranzRecord, OlderSectionVersionsReadIntoTodaysSections) {
    // From section version 2 on the lamps are stored as two lamp list blocks in a row, first the
    // possible positions, then the chosen lamps. They are written by the real save routine, so the
    // cases follow its current format.
    const Bytes lampBlocks = Written([](TFile& f) {
        return LampenPosSave(Lampen({100.0, 400.0}), f) && LampenPosSave(Lampen({100.0}), f);
    });
    // The part common to all section versions: version, left end 1 (Frei), right end 3 (Gehrung),
    // two doubles, the article reference. The writer is returned open so that each case can append
    // what its version adds.
    auto head = [](std::uint8_t version) {
        return BlockWriter().Byte(version).Enum(1, 1).Enum(1, 3).Double(800.0).Double(0.0).Int(0);
    };
    // What `head` alone must produce. Each case overwrites the kind, the cabinet position and the
    // two lamp lists; a field missing from a version keeps the value here, such as cabinet
    // position 0 for versions 1 and 2.
    TKranzP plain{TKranzEnde::Frei, TKranzEnde::Gehrung, 800.0, 0.0, 0, 0, TKranzTeilArt::Keine, {}, {}};
    TLampenPos oldPositions;
    LampenPosAdd(oldPositions, TLampenArt::Position, 100.0);
    LampenPosAdd(oldPositions, TLampenArt::Position, 400.0);

    struct Case {
        Bytes bytes;
        TKranzTeilArt art;
        std::int32_t schrankPos;
        TLampenPos positionen, lampen;
    };
    // Versions 1 to 3 end in a count with doubles that are read and dropped: two in version 1,
    // none in version 2, one in version 3. Version 4 has no such list. The cabinet position, here
    // 4, comes in with version 3 and stands ahead of the kind.
    const Case cases[] = {
        // Version 1: kinds in the old numbering (4 is today's 5), lamp lists as plain positions.
        {head(1).Enum(1, 4).Int(2).Double(100.0).Double(400.0).Int(0).Int(2).Double(1.0).Double(2.0).bytes(),
         TKranzTeilArt::Winkel30,
         0,
         oldPositions,
         {}},
        {head(2).Enum(2, 6).Append(lampBlocks).Int(0).bytes(), TKranzTeilArt::Winkel31, 0,
         Lampen({100.0, 400.0}), Lampen({100.0})},
        {head(3).Int(4).Enum(3, 7).Append(lampBlocks).Int(1).Double(5.0).bytes(),
         TKranzTeilArt::BettbrueckeEnde, 4, Lampen({100.0, 400.0}), Lampen({100.0})},
        {head(4).Int(4).Enum(3, 2).Append(lampBlocks).bytes(), TKranzTeilArt::Rueckspruenge, 4,
         Lampen({100.0, 400.0}), Lampen({100.0})},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The same section is stored twice and the second one is compared: it can only be right if
        // the first was read to its exact end, dropped values included.
        for (const std::uint8_t arrayVersion : {1, 2}) {
            TKranzObject read;
            bool notFound = false;
            ASSERT_TRUE(ReadKranz(KranzMitTeilen(arrayVersion, {c.bytes, c.bytes}), read, notFound))
                << "section version " << i + 1 << ", array version " << int(arrayVersion);
            TKranzP expected = plain;
            expected.Art = c.art;
            expected.SchrankPos = c.schrankPos;
            expected.LampenPositionen = c.positionen;
            expected.Lampen = c.lampen;
            EXPECT_EQ(read.Teile.Anzahl, 2);
            EXPECT_EQ(read.Teile.Teil[2], expected) << "section version " << i + 1;
        }
    }
}

// A cornice block of today's head and no sections around a cabinet array of the given version.
Bytes KranzMitSchraenken(std::uint8_t arrayVersion, const std::vector<Bytes>& schraenke) {
    // The counterpart of KranzMitTeilen: the section array is version 2 with count 0, so the
    // cabinets follow directly. `schraenke` may hold more entries than the array allows, which the
    // capacity test uses.
    BlockWriter w;
    w.Byte(3).Int(0).Int(2).Int(7).Int(0).Byte(2).Int(0);
    w.Byte(arrayVersion).Int(static_cast<std::int32_t>(schraenke.size()));
    for (const Bytes& schrank : schraenke) w.Append(schrank);
    // The tail depends on the array version: version 2 ends with the model number, version 1 with
    // a colour block. The colour is read past, and the model number then comes out empty.
    if (arrayVersion == 2) return w.Unicode("K100").bytes();
    return w.Append(test::RamWritten([](TFile& f) { return SaveFarbe(f, TFarbe{2}); })).bytes();
}

TEST_F(KranzRecord, OlderCabinetVersionsHaveNoChainPositionAndVersionOneNoLampKinds) {
    // Writes width, depth, two zeros, height, wall offset 5 and two lamps at 200 and 700. The
    // writer goes in and out by value, so versions 2 and 3 can append one kind block for each lamp
    // behind it.
    auto body = [](BlockWriter w) {
        return w.Int(900).Int(560).Int(0).Int(0).Int(2000).Int(5).Int(2).Double(200.0).Double(700.0);
    };
    struct Case {
        Bytes bytes;
        std::int32_t kettenPos;
        TLampenArt art;
        bool recalc;
    };
    // Without stored lamp kinds, version 1 gives its lamps the kind Position. Versions 1 and 2
    // hold no chain position, which stays 0, and ask for the cornices to be computed again;
    // version 3 brings its position, here 6, and does not.
    const Case cases[] = {
        {body(BlockWriter().Byte(1).Enum(1, 1)).bytes(), 0, TLampenArt::Position, true},
        {body(BlockWriter().Byte(2).Enum(2, 1)).Enum(2, 5).Enum(1, 2).bytes(), 0, TLampenArt::RegalMitte,
         true},
        {body(BlockWriter().Byte(3).Enum(3, 1).Int(6)).Enum(2, 5).Enum(1, 2).bytes(), 6,
         TLampenArt::RegalMitte, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        for (const std::uint8_t arrayVersion : {1, 2}) {
            // The recalculation flag is shared state. Without the reset, the raise by cabinet
            // versions 1 and 2 could still be standing when version 3 expects false.
            PlanLoadStateReset();
            TKranzObject read;
            // A leftover name in the target: after a version 1 array it must be gone, not merely
            // left unread.
            read.Schraenke.Modellnummer = "alt";
            bool notFound = false;
            ASSERT_TRUE(ReadKranz(KranzMitSchraenken(arrayVersion, {c.bytes}), read, notFound))
                << "cabinet version " << i + 1 << ", array version " << int(arrayVersion);
            const TKranzSchrankDaten& s = read.Schraenke.Schrank[1];
            EXPECT_EQ(s.Art, TKranzSchrankArt::Tuerschrank);
            EXPECT_EQ(s.KettenPos, c.kettenPos);
            EXPECT_EQ((std::array{s.Breite, s.Tiefe, s.Hoehe, s.ZVersatz, s.LampenAnzahl}),
                      (std::array{900, 560, 2000, 5, 2}));
            EXPECT_EQ(s.LampenPos[2], 700.0);
            EXPECT_EQ(s.LampenArtListe[1], c.art) << "cabinet version " << i + 1;
            EXPECT_EQ(read.Schraenke.Modellnummer, arrayVersion == 2 ? "K100" : "");
            EXPECT_EQ(PlanLoadState.recalcCornices, c.recalc) << "cabinet version " << i + 1;
        }
    }
}

TEST_F(KranzRecord, EachKindBlockHoldsTheValuesOfItsVersion) {
    struct Case {
        std::uint8_t version;
        std::int32_t value;
        bool ok, recalc;
    };
    // The highest value grows with the version: 7, 8, then 9 for today's version 3. Accepted
    // blocks of versions 1 and 2 request a recalculation, but a refused one such as version 1 with
    // value 8 must leave the flag down.
    const Case schrankArten[] = {{1, 7, true, true},    {1, 8, false, false}, {2, 8, true, true},
                                 {2, 9, false, false},  {3, 9, true, false},  {3, 10, false, false},
                                 {3, -1, false, false}, {4, 1, false, false}};
    for (const Case& c : schrankArten) {
        PlanLoadStateReset();
        TKranzSchrankArt art{};
        EXPECT_EQ(test::RamRead(BlockWriter().Enum(c.version, c.value).bytes(),
                                [&](TFile& f) { return KranzSchrankArtLoad(art, f); }),
                  c.ok)
            << "cabinet kind version " << int(c.version) << " value " << c.value;
        EXPECT_EQ(PlanLoadState.recalcCornices, c.recalc) << int(c.version) << " " << c.value;
    }
    // Section kinds grow in the same way, up to 5, 6 and 7, without a request for recalculation;
    // the `recalc` column is not compared in this loop.
    const Case teilArten[] = {{1, 5, true, false},  {1, 6, false, false}, {2, 6, true, false},
                              {2, 7, false, false}, {3, 7, true, false},  {3, 8, false, false}};
    for (const Case& c : teilArten) {
        TKranzTeilArt art{};
        EXPECT_EQ(test::RamRead(BlockWriter().Enum(c.version, c.value).bytes(),
                                [&](TFile& f) { return KranzTeilArtLoad(art, f); }),
                  c.ok)
            << "section kind version " << int(c.version) << " value " << c.value;
    }
    // The ends have a single version with the highest value 4. Value 1 is valid there, so the last
    // case is refused for its version 2.
    const Case enden[] = {{1, 4, true, false}, {1, 5, false, false}, {2, 1, false, false}};
    for (const Case& c : enden) {
        TKranzEnde ende{};
        EXPECT_EQ(test::RamRead(BlockWriter().Enum(c.version, c.value).bytes(),
                                [&](TFile& f) { return KranzEndeLoad(ende, f); }),
                  c.ok)
            << "end version " << int(c.version) << " value " << c.value;
    }
}

// The arrays have fixed sizes, so a count read from a file has to be checked before it is used as
// a loop limit. Negative counts belong here too, as they pass a check against the upper limit
// alone.
TEST_F(KranzRecord, CountsBeyondTheirCapacityFailTheBlock) {
    // A section up to and including its article reference, left open for the kind and the list
    // whose count is too high.
    auto teil = [](std::uint8_t version) {
        return BlockWriter().Byte(version).Enum(1, 1).Enum(1, 1).Double(1.0).Double(0.0).Int(0);
    };
    // A complete version 3 cabinet when `lampen` is 0. With another count the block ends right
    // behind that count.
    auto schrank = [](std::int32_t lampen) {
        return BlockWriter()
            .Byte(3)
            .Enum(3, 1)
            .Int(1)
            .Int(1)
            .Int(1)
            .Int(0)
            .Int(0)
            .Int(1)
            .Int(0)
            .Int(lampen)
            .bytes();
    };
    const Bytes today = SampleBytes();
    const auto sections = [](std::int32_t count) {
        return BlockWriter().Byte(3).Int(0).Int(2).Int(7).Int(0).Byte(2).Int(count).bytes();
    };
    struct Case {
        Bytes bytes;
        const char* what;
    };
    // Each count is one beyond its limit or negative. The limits are 20 sections, 20 cabinets, 10
    // lamps for a cabinet, 40 lamp positions in a version 1 section and 20 values in each of the
    // dropped lists.
    const Case cases[] = {
        {sections(21), "21 sections"},
        {sections(-1), "a negative section count"},
        {KranzMitSchraenken(2, std::vector<Bytes>(21, schrank(0))), "21 cabinets"},
        {KranzMitSchraenken(2, {schrank(11)}), "11 lamps of a cabinet"},
        {KranzMitSchraenken(2, {schrank(-1)}), "a negative lamp count of a cabinet"},
        {KranzMitTeilen(2, {teil(1).Enum(1, 1).Int(41).bytes()}), "41 old lamp positions"},
        {KranzMitTeilen(2, {teil(2).Enum(2, 1).Byte(1).Int(0).Byte(1).Int(0).Int(21).bytes()}),
         "21 dropped values of a section"},
        {BlockWriter()
             .Byte(1)
             .Append(Bytes(today.begin() + 5, today.end()))
             .Byte(1)
             .Bool(false)
             .Enum(1, 0)
             .Enum(1, 0)
             .Double(0.0)
             .Int(0)
             .Int(21)
             .bytes(),
         "21 values of the old record"},
    };
    for (const Case& c : cases) {
        // Loads into a chain of the plan, as the truncation test does, because PlanInvariantsHold
        // looks at the plan and would not see a local record.
        TKette& kette = Kojen.Koje[2].Ketten[7];
        KetteInit(kette, TMRTesk3Classic, 2, 7, 0);
        bool notFound = false;
        EXPECT_FALSE(ReadKranz(c.bytes, kette.Kranz, notFound)) << c.what;
        EXPECT_TRUE(test::PlanInvariantsHold()) << c.what;
    }
}

}  // namespace
}  // namespace kv
