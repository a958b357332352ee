// The rules the plan record keeps after every operation, for planning tests to check after each step.
#pragma once

#include <gtest/gtest.h>

namespace kv::test {

// The plan record `Kojen` keeps its rules: slots in use 1..3 and the current one among them; each slot
// numbered by its place; each used chain numbered by its place and its slot, holding elements exactly at
// 1..ElementCount (0..50), each with its own reference, and a cornice bound to it with its counts within
// capacity (sections, cabinets, cabinet lamps, lamp lists); an unused chain holds no element. A failure
// names every rule broken.
::testing::AssertionResult PlanInvariantsHold();

}  // namespace kv::test
