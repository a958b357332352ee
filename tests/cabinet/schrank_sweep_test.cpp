// Every road, type and block code with doors closed, open and hidden, empty and with a full set.
#include <gtest/gtest.h>

#include <sstream>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using SchrankSweepTest = CabinetTest;

TEST_F(SchrankSweepTest, EveryBodyPassesTheAudit) {
    const auto voll = Set(VollesSet());
    EXPECT_TRUE(SweepCabinetBodies(*voll));
}

TEST_F(SchrankSweepTest, NoRoadPutsTwoBoardsInOnePlace) {
    for (const bool mitZubehoer : {false, true}) {
        const auto zub = Set(mitZubehoer ? VollesSet() : std::vector<ZubZeile>{});
        for (const TDataElementArrayEntry& row : SweepRows()) {
            const SchrankBuild b = Build(row, zub.get(), false);
            const std::vector<std::string> doppelt = DoubledBoards(b.record);
            ASSERT_TRUE(doppelt.empty())
                << "layout " << b.record.layout << " series " << int(row.Modellreihe()) << " height "
                << row.HoeheN() << ": " << doppelt.front();
        }
    }
}

// How far a piece may reach into a board beside its compartment: several layouts stand their middle sides
// up to 4 right of the compartments' boundaries, so a piece ends a quarter of the way into a 16 side,
// hidden in it. Further in it shows through the board or out of the body (16 at the right side of the
// 300 B and 360 G, 45 and 75 into the sides of the 300 A at 3090, 6 into both sides of the A136 at 1360).
constexpr float kInDieSeite = 4.0f;
// The bottom board's top face: nothing of the interior reaches below it (fixed mesh baskets stood at 0).
constexpr float kBodenOben = 74.0f;

TEST_F(SchrankSweepTest, AtTheirWidthsNoPieceRunsThroughABoardOrUnderTheFloor) {
    std::ostringstream faults;
    int count = 0;
    for (const bool mitZubehoer : {false, true}) {
        const auto zub = Set(mitZubehoer ? VollesSet() : std::vector<ZubZeile>{});
        for (const TDataElementArrayEntry& row : SweepRows(true)) {
            const SchrankBuild b = Build(row, zub.get(), false);
            std::vector<std::string> f = PiecesOutsideTheirRoom(b.record, row.Breite(), kInDieSeite);
            for (const std::string& unten : PiecesBelowTheBottom(b.record, kBodenOben)) f.push_back(unten);
            for (const std::string& fehler : f)
                if (++count <= 8)
                    faults << "layout " << b.record.layout << " width " << row.Breite() << "/"
                           << row.BreiteN() << " series " << int(row.Modellreihe()) << " type "
                           << int(row.Artikelname()) << ": " << fehler << "\n";
        }
    }
    EXPECT_EQ(count, 0) << faults.str();
}

}  // namespace
}  // namespace kv::test
