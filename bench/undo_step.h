// One undo step of the benchmarks, on the plan in place: a change recorded (not timed), then taken back,
// the snapshot read back and every mesh rebuilt; the minor faults of the timed parts beside the time.
#pragma once

#include <benchmark/benchmark.h>

#include "planning/file/planer_undo.h"
#include "platform/heap.h"
#include "process_usage.h"

namespace kv::bench {

inline void UndoSchritte(benchmark::State& state) {
    platform::KeepFreedHeapForReuse();  // as the start-up does
    FaultCount faults;
    for (auto _ : state) {
        state.PauseTiming();
        PlanerUndo.ResetUndo();
        PlanerUndo.AddElement();
        faults.Start();
        state.ResumeTiming();
        const bool ok = PlanerUndo.TakeBackLastAction();
        state.PauseTiming();
        faults.Stop();
        state.ResumeTiming();
        if (!ok) state.SkipWithError("the undo failed");
    }
    faults.Report(state);
}

}  // namespace kv::bench
