// The lamp positions dialog's rules headless on the Zenta chains of the cornice fixture: the tree it
// shows, the ticks, OK and the automatic distribution.
#include "ui/model/dialogs/lampen_pos_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "planning/kranz/kranz.h"
#include "planning/kranz/kranz_lampen.h"
#include "planning/kranz/kranz_record.h"
#include "planning/kranz/lampen_pos.h"
#include "support/kranz_fixture.h"

namespace kv {
namespace {

using test::Tuerschrank;

// Piece 2 of chain 1 is the straight one (piece 1 its returns).
constexpr std::int32_t kGerade = 2;

// The tree as lines: two blanks a level, "[x]" or "[ ]" before a position.
std::vector<std::string> Baum(const TLampenPosDialogModel& model) {
    // The level gives the indent and checkBox decides whether a tick mark is printed. A ticked
    // position on level 2 becomes four blanks, "[x] " and its text, while a chain on level 0 is
    // its bare text.
    std::vector<std::string> out;
    for (const TLampenPosKnoten& k : model.Knoten())
        out.push_back(std::string(static_cast<std::size_t>(k.ebene) * 2, ' ') +
                      (k.checkBox ? (k.ticked ? "[x] " : "[ ] ") : "") + k.text);
    return out;
}

// The model is given no plan: it works on the chains in the global Kojen, which the plan member
// fills. Fill takes over the state of that moment, so each test sets up its chains first and calls
// Fill afterwards.
class LampenPosDialogTest : public ::testing::Test {
protected:
    // Chain 1: three one-door cabinets of 600 under a straight cornice asking for two lamps.
    LampenPosDialogTest() {
        plan.Chain({Tuerschrank(600), Tuerschrank(600), Tuerschrank(600)}, 2);
        // The pieces must be worked out before anything indexes them by kGerade. The check after
        // it guards that constant, and it is an EXPECT because a fatal assertion cannot be used in
        // a constructor.
        KranzUpdate(plan.Kranz());
        EXPECT_EQ(KranzPTyp(plan.Kranz(), kGerade), TKranzTeilArt::Gerade);
    }
    test::KranzPlan plan;
    TLampenPosDialogModel model;
};

TEST_F(LampenPosDialogTest, TheTreeShowsChainsPiecesAndPositionsTickedWhereALampIsChosen) {
    // Chain 2 holds only a return pair and a bed-bridge end; chain 3 has no cornice.
    TKette& zwei = Kojen.Koje[1].Ketten[2];
    // Being used is enough for a chain to get its line: chain 3 below is given nothing else and
    // still shows as "Schrankwand Nr.: 3".
    zwei.used = true;
    zwei.Kranz.Teile.Anzahl = 2;
    zwei.Kranz.Teile.Teil[1].Art = TKranzTeilArt::Rueckspruenge;
    zwei.Kranz.Teile.Teil[2].Art = TKranzTeilArt::BettbrueckeEnde;
    // The end piece even has a position, yet neither it nor its position is expected in the tree.
    // The kind of the piece decides this, not whether it has positions.
    LampenPosAdd(zwei.Kranz.Teile.Teil[2].LampenPositionen, TLampenArt::MitteTuer, 100);
    Kojen.Koje[1].Ketten[3].used = true;
    model.Fill();
    // Three cabinets give five positions, the middle of each door and the two joints between them.
    // The two lamps sit on the first and the fourth. Piece 1 of chain 1, the returns, has no line
    // either.
    EXPECT_EQ(Baum(model), (std::vector<std::string>{
                               "Schrankwand Nr.: 1",
                               "  Kranz Gerade",
                               "    [x] Mitte Tür",
                               "    [ ] Zwischen 2 Schränken",
                               "    [ ] Mitte Tür",
                               "    [x] Zwischen 2 Schränken",
                               "    [ ] Mitte Tür",
                               "Schrankwand Nr.: 2",
                               "Schrankwand Nr.: 3",
                           }));
    // Nodes count from 0 over all levels: 0 is the chain, 1 the piece, 2 and 3 its first two
    // positions. The data counts from 1, so node 3 names chain 1, piece 2, position 2.
    const TLampenPosKnoten& knoten = model.Knoten()[3];
    ASSERT_TRUE(knoten.data.has_value());
    EXPECT_EQ(*knoten.data, CLampenPosDialogTreeNodeData(1, kGerade, 2));
}

TEST_F(LampenPosDialogTest, OnlyALampAtExactlyThePositionTicksIt) {
    TKranzP& teil = plan.Kranz().Teile.Teil[kGerade];
    // This moves the first lamp by the smallest step a double allows. A comparison with even a
    // tiny tolerance would still tick its position, so the test fails if anything but exact
    // equality is used.
    teil.Lampen.Eintrag[1].Position = std::nextafter(teil.Lampen.Eintrag[1].Position, 1e9);
    model.Fill();
    std::vector<bool> ticks;
    for (const TLampenPosKnoten& k : model.Knoten())
        if (k.checkBox) ticks.push_back(k.ticked);
    // The first position has lost its tick and no other position takes the lamp over; the second
    // lamp still ticks the fourth.
    EXPECT_EQ(ticks, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(LampenPosDialogTest, OkMakesTheTickedPositionsTheLampsInTreeOrder) {
    // Slot 2's chain is neither shown nor changed.
    TKette& andere = Kojen.Koje[2].Ketten[1];
    andere.used = true;
    andere.kranzArt = 3;
    andere.Kranz.LampenAnzahl = 3;
    model.Fill();
    // Nodes 2 to 6 are positions 1 to 5, of which 1 and 4 start ticked. Unticking node 2 and
    // ticking node 6 leaves positions 4 and 5.
    model.SetTicked(2, false);
    model.SetTicked(6, true);
    model.SetTicked(1, true);  // a piece node has no box
    model.ButtonOKClick();
    // This and the piece below are references into the plan, not copies, so the second half of the
    // test reads the same objects after another OK.
    const TKette& kette = Kojen.Koje[1].Ketten[1];
    // OK sets both the chain's kranzArt and its lamp count from the ticks: two ticks give 2 and 2,
    // and no tick further down gives 0 and 0.
    EXPECT_EQ(kette.kranzArt, 2);
    EXPECT_EQ(kette.Kranz.LampenAnzahl, 2);
    const TKranzP& teil = kette.Kranz.Teile.Teil[kGerade];
    // Comparing whole vectors checks the order too: the lamps must stand in the order of the tree.
    EXPECT_EQ(test::Positionen(teil.Lampen),
              (std::vector<double>{teil.LampenPositionen.Eintrag[4].Position,
                                   teil.LampenPositionen.Eintrag[5].Position}));
    EXPECT_EQ(andere.kranzArt, 3);
    EXPECT_EQ(andere.Kranz.LampenAnzahl, 3);

    // Nothing ticked: every used chain keeps its cornice without lamps.
    Kojen.Koje[1].Ketten[4].used = true;
    // Chain 4 has no pieces and so no position that could be ticked, but OK must still take its
    // kranzArt from 5 to 0.
    Kojen.Koje[1].Ketten[4].kranzArt = 5;
    model.Fill();
    // This runs over all nodes, chains and pieces included, which is allowed because SetTicked
    // leaves a node without a box alone.
    for (std::size_t i = 0; i < model.Knoten().size(); ++i) model.SetTicked(i, false);
    model.ButtonOKClick();
    EXPECT_EQ(kette.kranzArt, 0);
    EXPECT_EQ(kette.Kranz.LampenAnzahl, 0);
    EXPECT_EQ(teil.Lampen.Anzahl, 0);
    EXPECT_EQ(Kojen.Koje[1].Ketten[4].kranzArt, 0);
    // Taking all lamps away must not take the cornice itself away.
    EXPECT_TRUE(kette.hatKranz);
}

TEST_F(LampenPosDialogTest, TheAutomaticDistributionStaysWhenTheDialogIsCancelled) {
    // The fixture has already placed two lamps. They are removed first, so that any tick seen
    // later can only come from the button.
    KranzLampenClear(plan.Kranz());
    model.Fill();
    for (const TLampenPosKnoten& k : model.Knoten()) EXPECT_FALSE(k.ticked);
    // The button both places the lamps in the plan and refreshes the nodes: the ticks are counted
    // below without another Fill.
    model.ButtonAutomatischClick();
    int ticked = 0;
    for (const TLampenPosKnoten& k : model.Knoten()) ticked += k.ticked ? 1 : 0;
    EXPECT_EQ(ticked, 2);
    // Closing without ButtonOKClick is the cancel. It takes nothing back, since the distribution
    // was written to the plan at the click.
    model.FormClose();
    EXPECT_EQ(plan.Kranz().LampenAnzahl, 2);
    EXPECT_EQ(plan.Kranz().Teile.Teil[kGerade].Lampen.Anzahl, 2);
}

TEST(LampenPosTexte, PositionsRoundToWholeMillimetresTiesToEven) {
    test::OptionsScope options(TLanguage::Deutsch);
    struct Fall {
        TLampenArt art;
        double position;
        const char* text;
    };
    // Both halves go to the even neighbour, 1200.5 to 1200 and 1201.5 to 1202; rounding half up
    // would give 1201 for the first. The 9 in the last two cases must not show, as only the kind
    // Position prints its number.
    for (const Fall& f : {Fall{TLampenArt::Position, 1200.5, "Position: 1200"},
                          Fall{TLampenArt::Position, 1201.5, "Position: 1202"},
                          Fall{TLampenArt::Position, 308.49, "Position: 308"},
                          Fall{TLampenArt::AufSeitenwand, 9, "Zwischen 2 Schränken"},
                          Fall{TLampenArt::RegalRechts, 9, "Regal rechts"}})
        EXPECT_EQ(LampenPositionText({f.position, 0, f.art}), f.text);
    EXPECT_EQ(KranzTeilText(TKranzTeilArt::Eck1052), "Eckkranz");
    EXPECT_EQ(KranzTeilText(TKranzTeilArt::Winkel30), "Abgeschrägter Kranz");
    // Returns have no text, which agrees with the tree, where such a piece gets no line.
    EXPECT_EQ(KranzTeilText(TKranzTeilArt::Rueckspruenge), "");
    // The French scope is opened while the German one still lives and is destroyed before it, so
    // the settings are nested.
    test::OptionsScope french(TLanguage::France);
    EXPECT_EQ(LampenPosText(TLampenPosText::Kette), "ligne d\u00b4armoire No:");
    // The French text has no blank after the colon, unlike the German "Position: 1200", so the
    // blank belongs to each language's text.
    EXPECT_EQ(LampenPositionText({1200.5, 0, TLampenArt::Position}), "Position:1200");
}

}  // namespace
}  // namespace kv
