// The rules the plan record and the undo ring keep after every operation, for planning tests to check
// after each step.
#pragma once

#include <gtest/gtest.h>

namespace kv {
class CPlanerUndo;
}  // namespace kv

namespace kv::test {

class PlanningFake;

// The plan record `Kojen` keeps its rules: slots in use 1..3 and the current one among them; each slot
// numbered by its place; each used chain numbered by its place and its slot, holding elements exactly at
// 1..ElementCount (0..50), each with its own reference, and a cornice bound to it with its counts within
// capacity (sections, cabinets, cabinet lamps, lamp lists); an unused chain holds no element. A failure
// names every rule broken.
::testing::AssertionResult PlanInvariantsHold();

// Every partition wall stands as its own room's record says, after every room build: in each slot in use,
// each present wall is one element of the planner's own series, named by its record, in that slot, its box
// x from distance D to width - distance B and z from distance A to depth - distance C of that slot's room,
// as high as that room and in that room's wall picture; a released wall has none, and the slot holds no
// other such element. Needs the real element classes and builders. A failure names every wall astray.
::testing::AssertionResult PartitionWallsStandAsTyped();

// The undo ring keeps its rules: 1 <= itsActUndo <= 6, 0 <= itsUndoCount <= 6, itsRedoCount >= 0 and
// itsUndoCount + itsRedoCount <= 6; the fake's Undo button is on exactly while an undo step can succeed,
// its Redo button while a redo step is left.
::testing::AssertionResult UndoRingHolds(const CPlanerUndo& undo, const PlanningFake& fake);

}  // namespace kv::test
