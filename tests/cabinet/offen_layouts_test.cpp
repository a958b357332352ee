// The open cabinets of compartment kind 0: the 50-cm cabinet's own steps around the standard ones.
#include <gtest/gtest.h>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using OffenLayoutsTest = CabinetTest;

// An open cabinet 500 wide, height code 223: raster 3..8 at 1364, 1122, 880, 638, 396 and 154.
TDataElementArrayEntry Offen50(const Fields& changes = {}) {
    Fields f{{"TuerenArt", 0}, {"BreiteN", 50}, {"Breite", 500}, {"HoeheN", 223}, {"Hoehe", 2230}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}

TEST_F(OffenLayoutsTest, Width50DrawsOneDrawerSetOf40To50SetBack) {
    const auto zub = Set({Zub(38, 60, 20), Zub(38, 45, 20), Zub(38, 45, 30)});
    const SchrankBuild b = Build(Offen50(), zub.get());
    EXPECT_EQ(b.record.layout, "offen 50");
    const auto schub = b.record.Of("Fach 4");
    ASSERT_EQ(schub.size(), 1u);
    EXPECT_EQ(schub[0].item, 2);
    EXPECT_EQ(schub[0].sizes[0], 468 - 50);
    EXPECT_EQ(schub[0].z, 104.0f);
    EXPECT_EQ(LeftOutOf(b.record, "Fach 4"), 2u);
    EXPECT_TRUE(b.record.Of("Tueren").empty());
}

TEST_F(OffenLayoutsTest, Width50HangsFourHighAndLowDrawersFrom824) {
    const auto zub = Set(std::vector<ZubZeile>(5, Zub(202, 46, 10)));
    // The drawer is 498 wide whatever the width: it takes a compartment of 520 (a 55-cm body).
    const SchrankBuild b = Build(Offen50({{"Breite", 552}}), zub.get());
    EXPECT_EQ(Ys(b.record.Of("Fach 4h")), (std::vector<float>{724, 602, 480, 358}));
    EXPECT_EQ(LeftOutOf(b.record, "Fach 4h"), 1u);
    // In the 468 of a 50-cm body it would run through the right side and out of the body: left out.
    const SchrankBuild eng = Build(Offen50(), zub.get());
    EXPECT_TRUE(eng.record.Of("Fach 4h").empty());
    EXPECT_EQ(LeftOutOf(eng.record, "Fach 4h"), 5u);
}

TEST_F(OffenLayoutsTest, Width50MeshBasketsStandOnTheFloorAndRaiseIt) {
    const auto zub = Set({Zub(209, 46, 20), Zub(215, 46, 20)});
    const SchrankBuild b = Build(Offen50(), zub.get());
    // At 0 both stood in one place, through the bottom board and the plinth: each stands on the floor.
    EXPECT_EQ(Ys(b.record.Of("Fach 5m")), (std::vector<float>{74, 274}));
    EXPECT_EQ(b.record.faecher.at(0).Boden, 74 + 400);
    // A drawer set refuses them.
    const auto mitSchub = Set({Zub(38, 50, 20), Zub(209, 46, 20)});
    EXPECT_TRUE(Build(Offen50(), mitSchub.get()).record.Of("Fach 5m").empty());
}

TEST_F(OffenLayoutsTest, Width50MovesTheStandardPiecesByItsOffsets) {
    const auto zub = Set({Zub(83), Zub(5), Zub(15), Zub(20), Zub(20)});
    const SchrankBuild b = Build(Offen50(), zub.get());
    EXPECT_EQ(Ys(b.record.Of("Fach 6")), (std::vector<float>{1364 + 290}));
    EXPECT_EQ(Ys(b.record.Of("Fach 7")), (std::vector<float>{1122 - 300}));
    const auto krawatte = b.record.Of("Fach 12");
    ASSERT_EQ(krawatte.size(), 1u);
    EXPECT_EQ(krawatte[0].x, 24.0f);
    EXPECT_EQ(krawatte[0].y, 880.0f - 200);
    EXPECT_EQ(Ys(b.record.Of("Fach 13")), (std::vector<float>{638}));
}

TEST_F(OffenLayoutsTest, Width50ScarfHoldersHangUnderTheirPositionsAndNeverUnderTheFloor) {
    const auto zub = Set({Zub(217), Zub(217), Zub(217)});
    // A pair a position: 240 under positions 3 and 4.
    EXPECT_EQ(Ys(Build(Offen50(), zub.get()).record.Of("Fach 13s")),
              (std::vector<float>{1364 - 240, 1122 - 240}));
    // Without a raster both hung at -240, through the bottom board: left out.
    const SchrankBuild b = Build(Offen50({{"HoeheN", 0}}), zub.get());
    EXPECT_TRUE(b.record.Of("Fach 13s").empty());
    EXPECT_EQ(LeftOutOf(b.record, "Fach 13s"), 2u);
}

TEST_F(OffenLayoutsTest, Width50ShelvesTakeThePositionsTheHoldersLeft) {
    const auto zub = Set({Zub(9, 50), Zub(9, 50), Zub(9, 50), Zub(20)});
    const SchrankBuild b = Build(Offen50(), zub.get());
    EXPECT_EQ(Ys(b.record.Of("Fach 13")), (std::vector<float>{1364}));
    EXPECT_EQ(Ys(b.record.Of("Fach 15")), (std::vector<float>{1122, 880, 638}));
}

TEST_F(OffenLayoutsTest, Width50EndShelvesAreTested300LowerAndStandAt840) {
    const auto zub = Set({Zub(201), Zub(191), Zub(210, 40), Zub(211)});
    const SchrankBuild b = Build(Offen50(), zub.get());
    EXPECT_EQ(Ys(b.record.Of("Fach 7e")), (std::vector<float>{840}));
    const auto glas = b.record.Of("Fach 7eg");
    ASSERT_EQ(glas.size(), 1u);
    EXPECT_EQ(glas[0].x, 24.0f);
    EXPECT_EQ(glas[0].y, 840.0f);
    EXPECT_EQ(Ys(b.record.Of("Fach 7g")), (std::vector<float>{200}));
    EXPECT_EQ(Ys(b.record.Of("Fach 6s")), (std::vector<float>{1848 - 242 * 7}));
}

TEST_F(OffenLayoutsTest, WireShelvesStandOnePerPlaceAndNoWiderThanTheirCompartment) {
    // Every wire shelf stood at 200, each on the one before: the first stays there, the next takes the
    // height of the raster position it uses (positions 3 and 4: 1364, 1122).
    const auto zub = Set({Zub(210, 40), Zub(210, 40), Zub(210, 100)});
    const SchrankBuild b = Build(Offen50(), zub.get());
    const auto gitter = b.record.Of("Fach 7g");
    EXPECT_EQ(Ys(gitter), (std::vector<float>{200, 1122, 880}));
    // A 100 one is as wide as the 468 of a 50-cm compartment, not 1000 through its side.
    EXPECT_EQ(gitter.at(2).sizes[0], 468);
    EXPECT_EQ(gitter.at(0).sizes[0], 400);
}

// An open cabinet 1000 wide, height code 223 (R1 = 1848).
TDataElementArrayEntry Offen100(const Fields& changes = {}) {
    Fields f{{"TuerenArt", 0}, {"BreiteN", 100}, {"Breite", 1000}, {"HoeheN", 223}, {"Hoehe", 2230}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}
const ZubZeile kTLLinks = Zub(214, 50, 80, 2, 141);
const ZubZeile kTLRechts = Zub(213, 50, 80, 2, 146);  // a right division, and by its kind a left one too

TEST_F(OffenLayoutsTest, Width100SixHighAndLowDrawersBesideALeftTLDivision) {
    std::vector<ZubZeile> zeilen(6, Zub(202, 46, 10));
    zeilen.push_back(kTLLinks);
    const auto zub = Set(zeilen);
    const SchrankBuild b = Build(Offen100(), zub.get());
    EXPECT_EQ(b.record.layout, "offen 100");
    const auto links = b.record.Of("Fach 4l");
    // The second column at 490 would reach 20 through the right side: it ends at the side instead.
    EXPECT_EQ(Xs(links), (std::vector<float>{16, 16, 16, 16, 486, 486}));
    EXPECT_NEAR(links.at(4).box.maxX, 16.0f + 968, kZehntelMm);
    EXPECT_EQ(Ys(links), (std::vector<float>{684, 584, 484, 384, 684, 584}));
    EXPECT_EQ(links.at(4).sizes[0], 968 - 16);
    EXPECT_TRUE(b.record.Of("Fach 4r").empty());
    EXPECT_TRUE(b.record.Of("Tueren").empty());
}

TEST_F(OffenLayoutsTest, Width100ARightTLDivisionAfterALeftOneTakesTheDrawersToItsRule) {
    const auto zub = Set({kTLLinks, kTLRechts, Zub(202, 46, 10), Zub(1), Zub(38, 50, 20)});
    const SchrankBuild b = Build(Offen100(), zub.get());
    EXPECT_EQ(b.record.Of("Fach 1r").size(), 1u);
    EXPECT_TRUE(b.record.faecher.at(0).HatTLRechts);
    EXPECT_FALSE(b.record.faecher.at(0).HatTLLinks);
    EXPECT_TRUE(b.record.Of("Fach 4l").empty());
    EXPECT_EQ(Xs(b.record.Of("Fach 4r")), (std::vector<float>{486}));
    // The half division is refused beside a TL division.
    EXPECT_TRUE(b.record.Of("Fach 1").empty());
}

TEST_F(OffenLayoutsTest, Width100LiftsAllHangAtOnePlace) {
    const auto zub = Set({Zub(26), Zub(26), Zub(26)});
    const SchrankBuild b = Build(Offen100(), zub.get());
    const auto lifte = b.record.Of("Fach 2");
    ASSERT_EQ(lifte.size(), 3u);
    for (const RecordedPiece& p : lifte) {
        EXPECT_EQ(p.x, 16.0f);
        EXPECT_EQ(p.y, 1848.0f - 890);
    }
    // Without a raster they hung 890 under the floor: left out.
    const SchrankBuild ohne = Build(Offen100({{"HoeheN", 0}}), zub.get());
    EXPECT_TRUE(ohne.record.Of("Fach 2").empty());
    EXPECT_EQ(LeftOutOf(ohne.record, "Fach 2"), 3u);
}

TEST_F(OffenLayoutsTest, Width100ShelvesPassTwiceAndTheBasketsStandRight) {
    const auto zub = Set({Zub(9, 100), Zub(9, 100), Zub(9, 50), Zub(209, 46, 20), Zub(211)});
    const SchrankBuild b = Build(Offen100(), zub.get());
    const auto boeden = b.record.Of("Fach 15");
    // The shoe-holder shelf has used one position; first pass: 4, 5, 6, the 50 drawn 450 wide at its own
    // position; second pass: 7, 8, 9, the 100s 200 above theirs (the third finds none).
    EXPECT_EQ(Ys(boeden), (std::vector<float>{638, 396 + 200, 154 + 200}));
    EXPECT_EQ(boeden.at(0).sizes[0], 450);
    EXPECT_EQ(boeden.at(1).sizes[0], 968 - 32);
    const auto korb = b.record.Of("Fach 5m");
    ASSERT_EQ(korb.size(), 1u);
    EXPECT_EQ(korb[0].x, 516.0f);
    EXPECT_EQ(korb[0].y, 74.0f);  // on the bottom board; at 16 it stood 58 deep in it
    EXPECT_EQ(korb[0].sizes[0], 268);
    EXPECT_EQ(b.record.Of("Fach 6s").at(0).sizes[0], 968);
}

// An open cabinet 1500 wide, height code 223.
TDataElementArrayEntry Offen150(const Fields& changes = {}) {
    Fields f{{"TuerenArt", 0}, {"BreiteN", 150}, {"Breite", 1500}, {"HoeheN", 223}, {"Hoehe", 2230}};
    f.insert(f.end(), changes.begin(), changes.end());
    return SchrankZeile(f);
}

TEST_F(OffenLayoutsTest, SidePullOutsRunOnceRightOfTheCompartment) {
    // A pair of side pull-outs: one piece, at 400 in the 100-cm cabinet and at 200 in the 150-cm one, and
    // no item left out.
    struct Fall {
        TDataElementArrayEntry row;
        float x, y;
    };
    const Fall faelle[] = {{Offen100(), 16.0f + 968, 400}, {Offen150(), 16.0f + 984, 200}};
    const auto zub = Set({Zub(154, 45), Zub(154, 45)});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.row.BreiteN());
        const SchrankBuild b = Build(f.row, zub.get());
        const auto auszug = b.record.Of("Fach 9");
        ASSERT_EQ(auszug.size(), 1u);
        EXPECT_EQ(auszug[0].x, f.x);
        EXPECT_EQ(auszug[0].y, f.y);
        EXPECT_EQ(LeftOutOf(b.record, "Fach 9"), 0u);
    }
}

TEST_F(OffenLayoutsTest, Width150IsAWideAndANarrowCompartment) {
    const auto zub = Set({Zub(38, 50, 20), Zub(38, 90, 20)});
    const SchrankBuild b = Build(Offen150(), zub.get());
    EXPECT_EQ(b.record.layout, "offen 150");
    // Each compartment is the room between its uprights: the wide one from the left side to the middle
    // side at 1000..1016, the narrow one from there to the right side at 1484.
    ExpectFaecher(b.record, {{16, 984, 74 + 200}, {1016, 468, 74}});
    const auto seite = b.record.Of("Mitte");
    ASSERT_EQ(seite.size(), 1u);
    EXPECT_NEAR(seite[0].box.minX, 1000.0f, kZehntelMm);
    EXPECT_NEAR(seite[0].box.maxX, 1016.0f, kZehntelMm);
    // Only drawers of 90 to 100, in the wide compartment.
    EXPECT_EQ(b.record.Of("Fach 4").size(), 1u);
    EXPECT_EQ(b.record.Of("Fach 4").at(0).item, 2);
    EXPECT_TRUE(b.record.faecher.at(0).StangeOben);
    EXPECT_TRUE(b.record.Of("Tueren").empty());
}

TEST_F(OffenLayoutsTest, Width150BoardsAndRailsStayBetweenTheirUprights) {
    // Series 63, height 210, no doors: each compartment's top shelf and rail run from upright to upright,
    // the narrow one's a single shelf at 1496 (not two, and not to x 1504, out of the body).
    const SchrankBuild b =
        Build(Offen150({{"Modellreihe", 63}, {"Artikelname", 28}, {"HoeheN", 210}, {"Hoehe", 2100}}), nullptr,
              false);
    struct Soll {
        int fach;
        const char* builder;
        float y, von, bis;
    };
    const Soll soll[] = {{1, "MeshMakeBox", 1496, 16, 1000},
                         {1, "MakeKleiderstange", 1374, 16, 1000},
                         {2, "MeshMakeBox", 1496, 1016, 1484},
                         {2, "MakeKleiderstange", 1374, 1016, 1484}};
    const auto oben = b.record.Of("Oben");
    ASSERT_EQ(oben.size(), std::size(soll));
    for (std::size_t i = 0; i < oben.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(oben[i].fach, soll[i].fach);
        EXPECT_EQ(oben[i].builder, soll[i].builder);
        EXPECT_EQ(oben[i].y, soll[i].y);
        EXPECT_NEAR(oben[i].box.minX, soll[i].von, kZehntelMm);
        EXPECT_NEAR(oben[i].box.maxX, soll[i].bis, kZehntelMm);
    }
    // The pieces the layout sizes at two thirds less 32 keep that width: they stood clear already.
    const auto zub = Set({Zub(9, 100), Zub(26)});
    const SchrankBuild voll = Build(Offen150(), zub.get());
    EXPECT_EQ(voll.record.Of("Fach 15").at(0).sizes[0], 1000 - 32);
    EXPECT_EQ(voll.record.Of("Fach 2").at(0).sizes[0], 1000 - 32);
}

TEST_F(OffenLayoutsTest, Width150RailsGoByWidthAfterAFirstPosition) {
    const auto zub = Set({Zub(27, 100), Zub(27, 50)});
    const SchrankBuild b = Build(Offen150(), zub.get());
    const auto stangen = b.record.Of("Fach 17");
    ASSERT_EQ(stangen.size(), 2u);
    // The 100 one position below the first free one, using two; the 50 in the narrow compartment.
    EXPECT_EQ(stangen[0].fach, 1);
    EXPECT_EQ(stangen[0].y, 1122.0f - 122);
    EXPECT_EQ(stangen[1].fach, 2);
    EXPECT_EQ(stangen[1].x, 1016.0f);
    EXPECT_EQ(stangen[1].y, 1364.0f - 122);
}

TEST_F(OffenLayoutsTest, Width150TheShoeHolderShelfFindsACompartmentAndStaysInIt) {
    // Height code 236: the wide compartment's position 8 lies at 332, the shelf 200 below it at 132.
    const Fields h236{{"HoeheN", 236}, {"Hoehe", 2360}};
    const auto zub = Set({Zub(211), Zub(211)});
    const SchrankBuild b = Build(Offen150(h236), zub.get());
    const auto schuh = b.record.Of("Fach 6s");
    ASSERT_EQ(schuh.size(), 1u);
    EXPECT_EQ(schuh[0].fach, 2);
    EXPECT_EQ(schuh[0].x, 1016.0f);
    EXPECT_EQ(schuh[0].y, 132.0f);
    // 480 wide it ran through the right side; it takes the narrow compartment's 468.
    EXPECT_EQ(schuh[0].sizes[0], 468);
    // The second took the same height, onto the first; one position lower it would stand under the floor.
    EXPECT_EQ(LeftOutOf(b.record, "Fach 6s"), 1u);
    // Without a raster it would stand at -200, under the body: left out.
    EXPECT_TRUE(Build(Offen150({{"HoeheN", 0}}), zub.get()).record.Of("Fach 6s").empty());
    // Beside a TL division it stands in the wide compartment, from its left face (the given x 0 ran
    // through the left side).
    const auto mitTL = Set({Zub(211), Zub(214, 50, 80, 2, 141)});
    const auto breit = Build(Offen150(h236), mitTL.get()).record.Of("Fach 6s");
    ASSERT_EQ(breit.size(), 1u);
    EXPECT_EQ(breit[0].fach, 1);
    EXPECT_EQ(breit[0].x, 16.0f);
    EXPECT_EQ(breit[0].y, 132.0f);
    EXPECT_EQ(breit[0].sizes[0], 480);
}

TEST_F(OffenLayoutsTest, Width150RailsOfAHalfDivisionReadNoRow) {
    const auto zub = Set({Zub(1), Zub(27, 100), Zub(27, 100)});
    SchrankBuild b;
    ASSERT_NO_THROW(b = Build(Offen150(), zub.get()));
    EXPECT_EQ(b.record.Of("Fach 1").size(), 1u);
    // Three rails are tried; none fits above the half division in the wide compartment.
    EXPECT_EQ(b.record.Of("Fach 17").size() + LeftOutOf(b.record, "Fach 17"), 3u);
}

}  // namespace
}  // namespace kv::test
