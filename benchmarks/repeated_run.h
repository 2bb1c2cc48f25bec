#pragma once

#include <benchmark/benchmark.h>

#include "compute_run.h"
#include "sheet.h"

namespace trelvin {

// The sheet is run again and again, as a window's is: from the second run on
// n and d hold their rewritten texts and every result field holds a text. A
// sheet that stops at a fault measures nothing worth having.
inline void runRepeatedly(benchmark::State& state, ComparisonSheet sheet) {
    if (!computeRun(sheet).completed()) {
        state.SkipWithError("the run stopped at a fault");
        return;
    }
    for (auto _ : state) {
        RunOutcome outcome = computeRun(sheet);
        benchmark::DoNotOptimize(outcome);
        benchmark::ClobberMemory();
    }
}

}  // namespace trelvin
