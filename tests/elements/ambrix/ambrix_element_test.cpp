// The Ambrix element over a small catalogue: door places and numbers, door kinds along a run, the chain
// routines of the corner carcass and the sides, closed doors, the picture and article texts, and records.
#include "elements/ambrix/ambrix_element.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "elements/core/article_list.h"
#include "elements/core/element_ref_ops.h"
#include "elements/general/data_series_elements.h"
#include "support/ambrix_fixture.h"

namespace kv {
namespace {

using test::Bytes;
using test::GeneralRowOf;
using test::Ref;

class AmbrixTest : public ::testing::Test {
protected:
    test::AmbrixPlan a;
};

using Art = TTuerenArt;

// ---- Door places and numbers ------------------------------------------------------------------------

TEST_F(AmbrixTest, DoorPlacesByWidthAndTheCountsInUse) {
    // The count does not simply follow from the width: 50, 100 and 150 give one to three places,
    // but 200 gives none, and neither does a door itself.
    const std::array<std::pair<const char*, int>, 6> plaetze = {
        {{"K050-G", 1}, {"K100-A", 2}, {"K150-G", 3}, {"K200-G", 0}, {"ECK", 2}, {"DT050", 0}}};
    for (const auto& [artikel, max] : plaetze)
        EXPECT_EQ(a.Make(artikel)->getDrehtuerenMaxCount(), max) << artikel;

    a.Kette({"K150-G"});
    TAmbrixElement& korpus = a.At(1);
    // The last argument is the door number. The double door with number 1 also holds number 2,
    // hence 3 is the next free one.
    a.Sub(korpus, "DT100", 1);
    EXPECT_EQ(korpus.getActDrehtuerenCount(), 2) << "a double door takes two places";
    EXPECT_EQ(korpus.GetNextFreeTuerenNummer(0), 3);
    a.Sub(korpus, "LEISTE-100");
    a.Sub(korpus, "ST100", 3);
    a.Sub(korpus, "LEISTE-200");
    // Strips are no doors, and hinged and sliding doors are counted apart, so the hinged count is
    // unchanged.
    EXPECT_EQ(korpus.getActDrehtuerenCount(), 2);
    EXPECT_EQ(korpus.getActSchwebetuereCount(), 1);
    EXPECT_EQ(korpus.GetNextFreeTuerenNummer(0), 4) << "a sliding door holds its number";
    // The parts are numbered from 1 in the order added, so the result is the place of the first
    // strip, not of the second one at 4.
    EXPECT_EQ(korpus.GetGriffleistenPackSubID(), 2);
}

TEST_F(AmbrixTest, TheNextFreeNumberSkipsEveryTakenOne) {
    a.Kette({"K150-G"});
    TAmbrixElement& korpus = a.At(1);
    EXPECT_EQ(korpus.GetNextFreeTuerenNummer(0), 1);
    // The search starts after the given number and is not capped by the carcass's three door
    // places.
    EXPECT_EQ(korpus.GetNextFreeTuerenNummer(4), 5);
    a.Sub(korpus, "DT050", 1);
    a.Sub(korpus, "DT050", 3);
    EXPECT_EQ(korpus.GetNextFreeTuerenNummer(0), 2);
    // With 1 and 3 taken, the search from 0 stops in the gap at 2, while the search from 2 has to
    // step over 3 and gives 4.
    EXPECT_EQ(korpus.GetNextFreeTuerenNummer(2), 4);
    EXPECT_EQ(korpus.GetGriffleistenPackSubID(), 0);
}

// ---- Door kinds along a run -------------------------------------------------------------------------

TEST_F(AmbrixTest, ASlidingKindSpreadsOverTheRunRemovingTheDoorsOfEveryCarcassWhoseKindChanged) {
    // The corner in place 4 divides the run. Carcass 5 gets the same door and kind as carcass 3,
    // so that only its place beyond the corner explains why it keeps them.
    a.Kette({"K100-A", "K100-G", "K100-A", "ECK", "K100-G"});
    a.Sub(a.At(1), "DT050", 1);
    a.Sub(a.At(1), "GRIFF");
    a.Sub(a.At(3), "DT050", 1);
    a.Sub(a.At(5), "DT050", 1);
    a.At(3).tuerenartDesKorpuses = TTADrehtuere;
    a.At(5).tuerenartDesKorpuses = TTADrehtuere;

    // Called in the middle of the run, so that the kind has to spread to both sides.
    a.At(2).InitTueren(TTASchwebetuere);
    for (int p : {1, 2, 3}) EXPECT_EQ(a.At(p).tuerenartDesKorpuses, TTASchwebetuere) << p;
    EXPECT_EQ(a.At(4).tuerenartDesKorpuses, TTANotSet) << "the corner stops it";
    EXPECT_EQ(a.At(5).tuerenartDesKorpuses, TTADrehtuere);
    EXPECT_EQ(a.Subs(a.At(1)), std::vector<std::string>{"GRIFF"}) << "doors go, other parts stay";
    EXPECT_TRUE(a.Subs(a.At(3)).empty());
    EXPECT_EQ(a.Subs(a.At(5)), std::vector<std::string>{"DT050"});

    // The same kind again changes nothing.
    a.Sub(a.At(2), "ST100", 1);
    // Doors are removed because the kind changes, not because the call is made; otherwise the new
    // sliding door would be lost here.
    a.At(2).InitTueren(TTASchwebetuere);
    EXPECT_EQ(a.Subs(a.At(2)), std::vector<std::string>{"ST100"});
}

TEST_F(AmbrixTest, AHingedKindResetsTheSlidingRunBeforeItAndLeavesTheSuccessor) {
    // Carcass 3 stands between sliding neighbours on both sides, which shows that the reset goes
    // only towards the start of the run.
    a.Kette({"K100-A", "K100-A", "K100-G", "K100-A"});
    for (int p : {1, 2, 4}) a.At(p).tuerenartDesKorpuses = TTASchwebetuere;
    a.Sub(a.At(1), "ST100", 1);

    // Only the called carcass becomes hinged. Those before it fall back to no kind and lose their
    // sliding doors, while carcass 4 keeps its kind.
    a.At(3).InitTueren(TTADrehtuere);
    EXPECT_EQ(a.At(3).tuerenartDesKorpuses, TTADrehtuere);
    EXPECT_EQ(a.At(2).tuerenartDesKorpuses, TTANotSet);
    EXPECT_EQ(a.At(1).tuerenartDesKorpuses, TTANotSet);
    EXPECT_TRUE(a.Subs(a.At(1)).empty());
    EXPECT_EQ(a.At(4).tuerenartDesKorpuses, TTASchwebetuere);
}

// ---- Chain routines ---------------------------------------------------------------------------------

TEST_F(AmbrixTest, SidesOfTheCornerCarcass) {
    const TKette& kette = a.Kette({"K100-A", "K100-G", "ECK", "K150-G", "K100-A"});
    EXPECT_EQ(GetSchwebetuerKorpusPos(kette), 3);
    // A side is the sum of its carcass widths without the corner: 100 + 100 before it, 150 + 100
    // after it.
    EXPECT_EQ(GetSchwebetuerSeitenBreite(kette, 1), 200);
    EXPECT_EQ(GetSchwebetuerSeitenBreite(kette, 2), 250);
    // The corner itself, in place 3, is counted with the second side.
    const std::array<int, 5> seiten = {1, 1, 2, 2, 2};
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(CheckSchwebetuerKettenPos(Ref(1, 1, p)), seiten[p - 1u]) << p;
    // Any carcass of a side leads to the first one of that side: 5 to 4 and 2 to 1.
    EXPECT_EQ(GetAmbrixKorpusInfo(Ref(1, 1, 5)), Ref(1, 1, 4));
    EXPECT_EQ(GetAmbrixKorpusInfo(Ref(1, 1, 2)), Ref(1, 1, 1));
    // For the corner this routine keeps the first two numbers and clears the rest, whereas
    // GetSchwebetuerKorpus returns an entirely empty reference. Callers must test the two results
    // differently.
    EXPECT_EQ(GetAmbrixKorpusInfo(Ref(1, 1, 3)), TElement({1, 1, 0, 0, 0})) << "the corner has no side";
    EXPECT_EQ(TAmbrixElement::GetSchwebetuerKorpus(Ref(1, 1, 5)), Ref(1, 1, 4));
    EXPECT_EQ(TAmbrixElement::GetSchwebetuerKorpus(Ref(1, 1, 2)), Ref(1, 1, 1));
    EXPECT_TRUE(ElementIsEmpty(TAmbrixElement::GetSchwebetuerKorpus(Ref(1, 1, 3))));
    // The number of sliding doors comes from the width of the whole side, not from the carcass
    // asked: sides of 200 and 250 both take two.
    EXPECT_EQ(a.At(1).getSchwebetuerenMaxCount(), 2);
    EXPECT_EQ(a.At(5).getSchwebetuerenMaxCount(), 2);
}

TEST_F(AmbrixTest, SidesWithoutAndWithTwoCornerCarcasses) {
    const TKette& ohne = a.Kette({"K150-G", "K100-A", "K100-A"});
    EXPECT_EQ(GetSchwebetuerKorpusPos(ohne), 0);
    // Without a corner the whole run is side 1, 150 + 100 + 100, and side 2 has no width.
    EXPECT_EQ(GetSchwebetuerSeitenBreite(ohne, 1), 350);
    EXPECT_EQ(GetSchwebetuerSeitenBreite(ohne, 2), 0);
    EXPECT_EQ(CheckSchwebetuerKettenPos(Ref(1, 1, 3)), 1);
    EXPECT_EQ(a.At(2).getSchwebetuerenMaxCount(), 4);

    const TKette& zwei = a.Kette({"K100-A", "ECK", "K100-G", "ECK", "K050-G"});
    // More than one corner gives -1, apart from the 0 for none, and every place then counts as
    // side 2, even those before the first corner.
    EXPECT_EQ(GetSchwebetuerKorpusPos(zwei), -1);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(CheckSchwebetuerKettenPos(Ref(1, 1, p)), 2) << p;
}

// ---- Closed doors -----------------------------------------------------------------------------------

std::array<float, 3> Pos(const TMorvelElement& korpus, int k) {
    // SubElementPos runs parallel to SubElements and is read from 1. The coordinates are compared
    // exactly, which works because the expected values are whole numbers.
    const TVector& c = korpus.SubElementPos[k].Coord;
    return {c.x, c.y, c.z};
}

TEST_F(AmbrixTest, SlidingDoorsOfA350SideStandOnBackFrontFrontBack) {
    a.Kette({"K150-G", "K100-A", "K100-A"});
    TAmbrixElement& korpus = a.At(1);
    korpus.tuerenartDesKorpuses = TTASchwebetuere;
    // The four doors of the whole side all hang in its first carcass, and here part index and door
    // number agree.
    for (std::uint8_t n = 1; n <= 4; ++n) a.Sub(korpus, "ST100", n);
    a.Sub(korpus, "LEISTE-100");
    // The strip is turned beforehand, so that the check below shows the turn being taken back. As
    // it is no door, it stays at x and z 0.
    korpus.SubElementPos[5].gier = 90.0f;
    korpus.SetGeschlosseneTuerenPosition();
    // T has to be a constant: inside the braces below a non-constant int would not convert to
    // float. Coordinates are ten times the catalogue widths, so the side is 3500 long, the third
    // door starts at its middle, 1750, and the last at 3500 - 1000 = 2500.
    const int T = 580;
    const std::vector<std::array<float, 3>> pos = {
        {0, 10, T - 24}, {1000, 10, T - 16}, {1750, 10, T - 16}, {2500, 10, T - 24}, {0, 10, 0}};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Pos(korpus, k), pos[k - 1u]) << k;
    EXPECT_EQ(korpus.SubElementPos[5].gier, 0.0f);
    EXPECT_EQ(korpus.SubElements[1]->Propertys, 0);
    EXPECT_EQ(korpus.SubElements[3]->Propertys, kPropertyRechtsAngeschlagen);
}

TEST_F(AmbrixTest, HingedDoorsOfA150CarcassAndOfTheCorner) {
    a.Kette({"K150-G", "ECK", "K100-G"});
    const int T = 580, B = 1500;
    TAmbrixElement& korpus = a.At(1);
    korpus.tuerenartDesKorpuses = TTADrehtuere;
    // The fourth part gets number 0, which is no door place, so it receives the height but neither
    // a place along the width nor a depth.
    for (std::uint8_t n : {1, 2, 3, 0}) a.Sub(korpus, "DT050", n);
    korpus.SetGeschlosseneTuerenPosition();
    EXPECT_EQ(Pos(korpus, 1), (std::array<float, 3>{16, 74, T - 40}));
    // A single door 2 hangs on the right, so its x is the right edge of the second third: 1500 / 3
    // * 2 = 1000. The outer doors sit 16 inside the carcass edges.
    EXPECT_EQ(Pos(korpus, 2), (std::array<float, 3>{(B / 3) * 2, 74, T - 40}));
    EXPECT_EQ(Pos(korpus, 3), (std::array<float, 3>{B - 16, 74, T - 40}));
    EXPECT_EQ(Pos(korpus, 4), (std::array<float, 3>{0, 74, 0})) << "door number 0";
    EXPECT_EQ(korpus.SubElements[1]->Propertys, kPropertyLinksAngeschlagen);
    EXPECT_EQ(korpus.SubElements[2]->Propertys, kPropertyRechtsAngeschlagen);
    EXPECT_EQ(korpus.SubElements[3]->Propertys, kPropertyRechtsAngeschlagen);

    // Removing part 2 moves the later parts down by one, so the double door added next is part 4
    // again.
    korpus.RemoveSubElement(2);
    a.Sub(korpus, "DT100", 2);
    korpus.SetGeschlosseneTuerenPosition();
    // With the same number 2, the double door hangs on the left and therefore starts at the left
    // edge of the second third, 500.
    EXPECT_EQ(Pos(korpus, 4), (std::array<float, 3>{B / 3, 74, T - 40})) << "a double door";
    EXPECT_EQ(korpus.SubElements[4]->Propertys, kPropertyLinksAngeschlagen);

    TAmbrixElement& eck = a.At(2);
    a.Sub(eck, "DT050", 1);
    a.Sub(eck, "DT050", 2);
    eck.SetGeschlosseneTuerenPosition();
    // Placing depends on the kind of the carcass, not on the doors in it: without the hinged kind
    // the doors stay at the origin and the same call has to be made again.
    EXPECT_EQ(Pos(eck, 1), (std::array<float, 3>{0, 0, 0})) << "a corner without the hinged kind";
    eck.tuerenartDesKorpuses = TTADrehtuere;
    eck.SetGeschlosseneTuerenPosition();
    EXPECT_EQ(Pos(eck, 1), (std::array<float, 3>{32, 74, T}));
    EXPECT_EQ(Pos(eck, 2), (std::array<float, 3>{100 * 10, 74, T + 16}));
    // Both corner doors carry the ES90 flag in addition to their hinge side, so the flags must be
    // combined and not replaced.
    EXPECT_EQ(eck.SubElements[1]->Propertys, kPropertyLinksAngeschlagen | kPropertyIstES90);
    EXPECT_EQ(eck.SubElements[2]->Propertys, kPropertyRechtsAngeschlagen | kPropertyIstES90);
}

// ---- Texts and lines --------------------------------------------------------------------------------

TEST_F(AmbrixTest, PictureArticleNumberAlignmentAndTheImpliedFrontInlay) {
    // The picture number can be shorter than the article number: this wardrobe gives SWS2, while
    // the carcass below keeps its full name.
    const auto schrank = a.Make("SWS250-XL");
    EXPECT_EQ(schrank->SArtikelnummer(), "SWS2");
    EXPECT_EQ(a.Make("K100-G")->SArtikelnummer(), "K100-G");
    EXPECT_EQ(schrank->MiniaturenPfad(), "MINIATUREN\\SELECT\\");
    // The result is a row of the general table, with 0 for an article that has no inlay.
    EXPECT_EQ(FindFrontEinlage(schrank->Row()), GeneralRowOf("EINLAGE-250"));
    EXPECT_EQ(FindFrontEinlage(a.Make("K100-G")->Row()), 0);
    EXPECT_FALSE(a.Make("DT050")->InKetteAusrichtenBeachten());
    EXPECT_FALSE(a.Make("ST100")->InKetteAusrichtenBeachten());
    EXPECT_TRUE(a.Make("K100-G")->InKetteAusrichtenBeachten());
    // A pair of handles counts as a door model here, so this test says more than whether an
    // article is a door.
    EXPECT_TRUE(IsTuerModell(DataElementArray[GeneralRowOf("GRIFF-PAAR")]));
    EXPECT_FALSE(IsTuerModell(DataElementArray[GeneralRowOf("DUMMY")]));

    TArticleList list;
    ArticleListClear(list);
    // The wardrobe has no parts added, yet it fills two lines: its own, under the picture number,
    // and the inlay found from its row.
    schrank->FillArticleList(list, {ALF_Screen}, false, 1);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(ArticleListLine(list, 1).articleNumber, "SWS2");
    EXPECT_EQ(ArticleListLine(list, 2).articleNumber, "EINLAGE-250");
}

// ---- Records ----------------------------------------------------------------------------------------

TEST_F(AmbrixTest, AnElementRoundTripsByteIdenticalAndEveryTruncationFails) {
    const auto leer = a.Make("K100-G");
    const Bytes bytes = test::Saved(*leer);
    ASSERT_EQ(bytes.size(), 272u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], kDataElementVersion);
    // The record ends with a version byte, the door kind and four more bytes, all zero after the
    // version for an element without kind and number.
    EXPECT_EQ((Bytes(bytes.end() - 6, bytes.end())), (Bytes{kTuerenArtVersion, 0, 0, 0, 0, 0}));
    // A new element is made for each cut, so nothing read from one attempt can help the next.
    EXPECT_TRUE(
        test::AcceptedTruncations(bytes, [&](TFile& f) { return a.Make("K100-G")->load(f); }).empty());

    a.Kette({"K150-G"});
    TAmbrixElement& korpus = a.At(1);
    korpus.tuerenartDesKorpuses = TTADrehtuere;
    // The inner call returns the added door, so the handle becomes a part of the door and the
    // record nests two levels deep.
    a.Sub(a.Sub(korpus, "DT050", 1), "GRIFF");
    a.Sub(korpus, "DT100", 2);
    const Bytes voll = test::Saved(korpus);
    const auto frisch = a.Make("K150-G");
    ASSERT_TRUE(test::LoadInto(*frisch, voll));
    EXPECT_EQ(frisch->tuerenartDesKorpuses, TTADrehtuere);
    ASSERT_EQ(frisch->SubElementCount, 2);
    // The part must come back as an Ambrix element and not just as a general one, since the door
    // number is a field of that class.
    const auto* tuer = dynamic_cast<const TAmbrixElement*>(frisch->SubElements[2].get());
    ASSERT_NE(tuer, nullptr);
    EXPECT_EQ(tuer->tuerensubElementID, 2);
    EXPECT_EQ(frisch->SubElements[1]->SubElementCount, 1);
    // Saving again compares the whole record, including fields that have no check of their own
    // here.
    EXPECT_EQ(test::Saved(*frisch), voll);
    EXPECT_TRUE(test::AcceptedTruncations(voll, [&](TFile& f) { return a.Make("K150-G")->load(f); }).empty());
}

TEST_F(AmbrixTest, AVersion1RecordReadsWithoutKindAndNumberAndOtherVersionsFail) {
    const auto leer = a.Make("DT050");
    Bytes v1 = test::Saved(*leer);
    // A version 1 record is made from a current one by cutting off the six bytes for kind and
    // number and setting the first byte to 1.
    v1.resize(v1.size() - 6);
    v1[0] = 1;
    const auto gelesen = a.Make("DT050");
    ASSERT_TRUE(test::LoadInto(*gelesen, v1));
    EXPECT_EQ(gelesen->tuerenartDesKorpuses, TTANotSet);
    EXPECT_EQ(gelesen->tuerensubElementID, 0);
    EXPECT_TRUE(test::AcceptedTruncations(v1, [&](TFile& f) { return a.Make("DT050")->load(f); }).empty());

    Bytes v2 = test::Saved(*leer);
    // The versions just below and just above the two that can be read; only the first byte differs
    // from a valid record.
    for (std::uint8_t version : {0, 3}) {
        Bytes andere = v2;
        andere[0] = version;
        EXPECT_FALSE(test::LoadInto(*a.Make("DT050"), andere)) << int{version};
    }
    // A door kind outside 0..7 is refused, and the element keeps its fields.
    Bytes art = v2;
    // The fifth byte from the end is the door kind, and 8 is the first value past the range.
    art[art.size() - 5] = 8;
    const auto abgelehnt = a.Make("DT050");
    // The record holds number 0, so a load that stored its fields before the kind was checked
    // would overwrite this 9.
    abgelehnt->tuerensubElementID = 9;
    EXPECT_FALSE(test::LoadInto(*abgelehnt, art));
    EXPECT_EQ(abgelehnt->tuerensubElementID, 9);
}

}  // namespace
}  // namespace kv
