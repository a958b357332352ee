// One undo step of the benchmarks, on the plan in place: a change recorded (not timed), then taken back,
// the snapshot read back and every mesh rebuilt.
#pragma once

#include <benchmark/benchmark.h>

#include "planning/file/planer_undo.h"

namespace kv::bench {

inline void UndoSchritte(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PlanerUndo.ResetUndo();
        PlanerUndo.AddElement();
        state.ResumeTiming();
        if (!PlanerUndo.TakeBackLastAction()) state.SkipWithError("the undo failed");
    }
}

}  // namespace kv::bench
