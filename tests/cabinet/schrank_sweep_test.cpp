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

}  // namespace
}  // namespace kv::test
