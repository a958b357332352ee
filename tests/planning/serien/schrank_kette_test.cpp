// The chain logic of the catalogue wardrobe series: Quenta and data-driven spacer bars, the Selvan cornice
// flag and posts check, the Ivetta versions.
#include "planning/serien/schrank_kette.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "mesh/bodies/element_source.h"
#include "planning/chains/ketten_fehler.h"
#include "support/plan_invariants.h"
#include "support/serien_kette_fixture.h"

namespace kv::test {
namespace {

using Liste = std::vector<std::string>;

// The tests build chain 1 of bay 1 from article names, run the logic of a series on it and compare
// the articles left in it.
class SchrankKetteTest : public SerienKetteTest {
protected:
    // Gives access to the cornice flag of a data element. The cast to a reference throws if the
    // element at that place is of another class, so a wrong fixture row fails at once.
    static TDataElement& Data(std::int32_t n) { return dynamic_cast<TDataElement&>(At(n)); }
};

TEST_F(SchrankKetteTest, QuentaSpacerBetweenCornerAndWardrobeStaysAndGoesWithTheWardrobe) {
    Kette(TMRQuentaA, {"Q18", "Q28"});
    // The caller's reference starts on the wardrobe at 2. The inserted spacer pushes it to 3, and
    // the reference must follow.
    TElement weiter = Ref(1, 1, 2);
    EXPECT_TRUE(QuentaKettenLogik(1, 1, weiter).Empty());
    ASSERT_EQ(Artikel(), (Liste{"Q18", "Q34", "Q28"}));
    EXPECT_EQ(weiter, Ref(1, 1, 3)) << "the caller's wardrobe moved on";
    // The spacer gets 600 - 40 = 560 and the corner 600 - 580 = 20.
    EXPECT_EQ(At(2).posModyUser.Coord.z, 600.0f - 40.0f) << "spacer at the wardrobe's depth";
    EXPECT_EQ(At(1).posModyUser.Coord.z, 600.0f - 580.0f) << "the corner takes up the difference";
    // A second run over its own result must not change a byte, so the spacers neither pile up nor
    // drift.
    const Bytes einmal = KettenBytes();
    QuentaKettenLogik(1, 1, weiter);
    EXPECT_EQ(KettenBytes(), einmal);

    TKette& kette = Kojen.Koje[1].Ketten[1];
    // This leaves Q18 and Q34. A spacer with no wardrobe behind it has no purpose, so the next run
    // takes it out.
    KetteDeleteElement(kette, Ref(1, 1, 3));
    QuentaKettenLogik(1, 1, weiter);
    EXPECT_EQ(Artikel(), (Liste{"Q18"}));
    EXPECT_TRUE(PlanInvariantsHold());
}

TEST_F(SchrankKetteTest, QuentaSpacerAfterTheWardrobeAndAtTheEnds) {
    struct Fall {
        Liste kette;
        Liste erwartet;
    };
    // A spacer belongs between a corner Q18 and a wardrobe Q28, in either order. One at an end of
    // the chain or between two corners is removed.
    const Fall faelle[] = {
        {{"Q28", "Q18"}, {"Q28", "Q34", "Q18"}},
        {{"Q28", "Q18", "Q28"}, {"Q28", "Q34", "Q18", "Q34", "Q28"}},
        {{"Q34", "Q28"}, {"Q28"}},
        {{"Q28", "Q34"}, {"Q28"}},
        {{"Q18", "Q34", "Q18"}, {"Q18", "Q18"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.kette));
        Kette(TMRQuentaA, f.kette);
        TElement weiter;
        QuentaKettenLogik(1, 1, weiter);
        EXPECT_EQ(Artikel(), f.erwartet);
    }
}

TEST_F(SchrankKetteTest, SelvanCornerBesideAWardrobeWithoutPostsIsReported) {
    struct Fall {
        Liste kette;
        // A place in the chain counted from one, so 2 in the first order and 1 in the reversed
        // order both name S28.
        std::int32_t pfosten;  // the wardrobe that gets posts, 0 none
        bool gemeldet;
    };
    // S29 beside the corner needs no posts. In the last case S28 has none either, but S29 stands
    // between it and the corner, so nothing is reported.
    const Fall faelle[] = {
        {{"S19", "S28"}, 0, true},  {{"S28", "S19"}, 0, true},  {{"S19", "S28"}, 2, false},
        {{"S28", "S19"}, 1, false}, {{"S19", "S29"}, 0, false}, {{"S19", "S29", "S28"}, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.kette));
        Kette(TMRSelvanRinna, f.kette);
        if (f.pfosten != 0) Unterelement(f.pfosten, 1, "S136");
        TElement weiter;
        // Asks for this one error only, so other entries in the set would not disturb the test.
        EXPECT_EQ(SelvanKettenLogik(1, 1, weiter).Contains(TKettenFehler::TKFStollenBenoetigt), f.gemeldet);
    }
}

TEST_F(SchrankKetteTest, SelvanCornerCarriesTheCorniceOnlyBesideAFramedUnit) {
    Kette(TMRSelvanRinna, {"S19", "S29", "S19", "S28"});
    // Set by hand on a wardrobe that is no corner, to show that the logic leaves such a flag
    // alone.
    Data(4).hatKranz = true;
    TElement weiter;
    SelvanKettenLogik(1, 1, weiter);
    EXPECT_FALSE(Data(1).hatKranz);
    EXPECT_FALSE(Data(3).hatKranz);
    // S134 goes under the S29 at place 2, which is the neighbour of both corners, so one frame
    // turns on the flags at 1 and 3.
    Unterelement(2, 1, "S134");
    SelvanKettenLogik(1, 1, weiter);
    EXPECT_TRUE(Data(1).hatKranz);
    EXPECT_TRUE(Data(3).hatKranz);
    EXPECT_TRUE(Data(4).hatKranz) << "not a corner wardrobe: left as it was";
    Kette(TMRSelvanRinna, {"S19", "S29"});
    // A flag left over from earlier must be cleared, not just kept: it is worked out anew on each
    // run.
    Data(1).hatKranz = true;
    SelvanKettenLogik(1, 1, weiter);
    EXPECT_FALSE(Data(1).hatKranz) << "the frame is gone";
}

TEST_F(SchrankKetteTest, DataCornerBetweenTwoWardrobesGetsBothStripsAndASpacerOnEachSide) {
    Kette(TMRTuvikA, {"T28", "T18", "T28"});
    TElement weiter = Ref(1, 1, 3);
    EXPECT_TRUE(DataKettenLogik(1, 1, weiter).Empty());
    ASSERT_EQ(Artikel(), (Liste{"T28", "T34", "T18", "T34", "T28"})) << "the spacer in the carcass colour";
    EXPECT_EQ(weiter, Ref(1, 1, 5));
    // The corner at place 3 has a wardrobe on both sides and so carries both strip properties.
    EXPECT_EQ(At(3).Propertys & (kPropertyDistanzLinks | kPropertyDistanzRechts),
              kPropertyDistanzLinks | kPropertyDistanzRechts);
    // 580 - 40 - 16 = 524 on the left and 600 - 16 - 40 = 544 on the right: the two spacers do not
    // share one depth.
    EXPECT_EQ(At(2).posModyUser.Coord.z, 580.0f - 40.0f - 16.0f);
    EXPECT_EQ(At(4).posModyUser.Coord.z, 600.0f - 16.0f - 40.0f);
    const Bytes einmal = KettenBytes();
    DataKettenLogik(1, 1, weiter);
    EXPECT_EQ(KettenBytes(), einmal) << "spacers removed and placed anew";
    EXPECT_EQ(weiter, Ref(1, 1, 5));

    Kette(TMRTuvikA, {"T18", "T28"});
    // The corner now stands first, so the strip on its left is out of date. The run must clear
    // that property and set the right one.
    At(1).Propertys = kPropertyDistanzLinks;
    At(1).HK_HK = 30;
    At(1).sockelkuerzung = 20;
    DataKettenLogik(1, 1, weiter);
    ASSERT_EQ(Artikel(), (Liste{"T18", "T34", "T28"}));
    EXPECT_EQ(At(1).Propertys & (kPropertyDistanzLinks | kPropertyDistanzRechts), kPropertyDistanzRechts);
    // The spacer takes over the height cut of 30 and the plinth cut of 20 from the corner it
    // stands beside.
    EXPECT_EQ(At(2).HK_HK, 30);
    EXPECT_EQ(At(2).sockelkuerzung, 20);
}

TEST_F(SchrankKetteTest, DataWardrobe29BeforeA28GetsASpacerOffsetInX) {
    Kette(TMRTuvikA, {"T29", "T28"});
    TElement weiter;
    DataKettenLogik(1, 1, weiter);
    ASSERT_EQ(Artikel(), (Liste{"T29", "T34", "T28"}));
    // 450 + 16 - 40 = 426. Here the spacer is shifted along the wall and its depth offset stays 0,
    // unlike beside a corner.
    EXPECT_EQ(At(2).posModyUser.Coord.x, 450.0f + 16.0f - 40.0f);
    EXPECT_EQ(At(2).posModyUser.Coord.z, 0.0f);
    // With no partner on either side both spacers go, at the start and at the end of the chain.
    Kette(TMRTuvikA, {"T34", "T28", "T34"});
    DataKettenLogik(1, 1, weiter);
    EXPECT_EQ(Artikel(), (Liste{"T28"}));
}

TEST_F(SchrankKetteTest, SpacerSearchesCompareHeightAndColour) {
    const TDataElementArrayEntry& t18 = DataElementArray[GeneralRowOf("T18")];
    EXPECT_EQ(FindDataDistanzleiste(t18), GeneralRowOf("T34"));
    // A copy, so the changed colour and height do not reach the published table.
    TDataElementArrayEntry fremd = t18;
    fremd.SetAussenfarbe(27);
    // The later of the two rows wins, hence the larger row number. Colour is only a preference.
    EXPECT_EQ(FindDataDistanzleiste(fremd), std::max(GeneralRowOf("T34"), GeneralRowOf("T34-X")))
        << "none in the colour: the last found";
    // Height is a condition: without a row of that height the fallback on colour does not help,
    // and the search returns 0.
    fremd.SetHoeheN(224);
    EXPECT_EQ(FindDataDistanzleiste(fremd), 0);
    TDataElementArrayEntry q28 = DataElementArray[GeneralRowOf("Q28")];
    EXPECT_EQ(FindQuentaDistanzleiste(q28), GeneralRowOf("Q34")) << "1 cm apart";
    q28.SetHoeheN(215);
    EXPECT_EQ(FindQuentaDistanzleiste(q28), 0) << "2 cm apart";
    EXPECT_TRUE(QuentaDistanzleisteNoetig(26));
    EXPECT_FALSE(QuentaDistanzleisteNoetig(34));
    EXPECT_TRUE(QuentaMitTiefenausgleich(107));
    EXPECT_FALSE(QuentaMitTiefenausgleich(28));
}

TEST_F(SchrankKetteTest, IvettaFirstAndCutElementsAreBaseVersions) {
    struct Fall {
        Liste kette;
        std::int32_t gekuerzt;  // the element with a height cut, 0 none
        Liste erwartet;
    };
    // The first I28 of the row becomes I28-G and later ones go back to I28-A, unless their height
    // is cut. After I20 the I28-G stays as it is, and I29-A at the front does not turn the I28-A
    // behind it into a base version.
    const Fall faelle[] = {
        {{"I28-A", "I28-A", "I28-A"}, 0, {"I28-G", "I28-A", "I28-A"}},
        {{"I28-G", "I28-G", "I28-G"}, 0, {"I28-G", "I28-A", "I28-A"}},
        {{"I28-A", "I28-A", "I28-A"}, 3, {"I28-G", "I28-A", "I28-G"}},
        {{"I20", "I28-G", "I28-A"}, 0, {"I20", "I28-G", "I28-A"}},
        {{"I29-A", "I28-A"}, 0, {"I29-A", "I28-A"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.kette));
        Kette(TMRIvettaA, f.kette);
        // A height cut on the third element turns it into I28-G although it is not the first.
        if (f.gekuerzt != 0) At(f.gekuerzt).HK_HK = 100;
        TElement weiter;
        EXPECT_TRUE(IvettaKettenLogik(1, 1, weiter).Empty());
        EXPECT_EQ(Artikel(), f.erwartet);
    }
}

TEST_F(SchrankKetteTest, AnUnusedChainIsLeftAlone) {
    TKette& kette = Kette(TMRQuentaA, {"Q18", "Q28"});
    // Only the flag changes; both elements stay in the slot. If the logic ignored the flag, the
    // Quenta run would put a spacer between Q18 and Q28 and the count would be 3.
    kette.used = false;
    TElement weiter;
    QuentaKettenLogik(1, 1, weiter);
    DataKettenLogik(1, 1, weiter);
    IvettaKettenLogik(1, 1, weiter);
    EXPECT_EQ(kette.ElementCount, 2);
}

}  // namespace
}  // namespace kv::test
