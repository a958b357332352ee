// The open cabinets at their widths, a height of every raster and each series group of the top interior,
// with sets that reach every step of their layouts: no interior piece leaves its compartment, none
// reaches into the bottom board or under the floor, and no two boards stand in one place.
#include <gtest/gtest.h>

#include <sstream>

#include "support/cabinet_kit.h"

namespace kv::test {
namespace {

using OffenSweepTest = CabinetTest;

// The top face of the bottom board. The pieces stand on it or hang above it, so none may reach below it at
// all: a scarf holder 240 under no raster position, a lift 890 under it and mesh baskets at 0 or 16 stood
// through the board and under the floor.
constexpr float kBodenOben = 74.0f;

TEST_F(OffenSweepTest, EveryPieceStaysInItsCompartmentAboveTheFloorAndNoTwoBoardsShareAPlace) {
    std::ostringstream faults;
    int count = 0;
    auto fault = [&](const TDataElementArrayEntry& row, std::size_t set, const std::string& what) {
        if (++count <= 8)
            faults << "width " << row.BreiteN() << "/" << row.Breite() << " height " << row.HoeheN()
                   << " series " << int(row.Modellreihe()) << " type " << int(row.Artikelname()) << " set "
                   << set << ": " << what << "\n";
    };
    std::vector<std::vector<ZubZeile>> sets = OffenSets();
    sets.insert(sets.begin(), std::vector<ZubZeile>{});
    int builds = 0;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        // One set at a time: publishing a set replaces the accessory table the last one read.
        const auto zub = Set(sets[k]);
        for (const TDataElementArrayEntry& row : OffenRows()) {
            const SchrankBuild b = Build(row, zub.get(), false);
            ++builds;
            for (const std::string& f : PiecesOutsideTheirRoom(b.record, row.Breite()))
                fault(row, k, "outside its compartment: " + f);
            for (const std::string& f : PiecesBelowTheBottom(b.record, kBodenOben))
                fault(row, k, "under the floor: " + f);
            for (const std::string& f : DoubledBoards(b.record)) fault(row, k, "doubled: " + f);
        }
    }
    EXPECT_GT(builds, 500) << "the sweep builds fewer bodies than it should";
    EXPECT_EQ(count, 0) << faults.str();
}

}  // namespace
}  // namespace kv::test
