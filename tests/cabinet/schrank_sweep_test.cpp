// Every road, type and block code with doors closed, open and hidden, empty and with a full set.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kv::test
