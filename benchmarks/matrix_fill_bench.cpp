// Filling the R² boxes from a pasted matrix, against the Compute run the user
// presses next: both models refitted, as on every click in the path grid,
// for 30 variables and 12 equations. And reading a 2 MB paste of raw data.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "number_text.h"
#include "path_model.h"
#include "repeated_run.h"

namespace trelvin {
namespace {

constexpr int kVariables = 30;

// Correlations of a two-factor structure: positive definite, none of them 0,
// so that every equation has an R² above 0.
std::string thirtyVariables() {
    std::string text;
    for (int i = 0; i < kVariables; ++i) {
        for (int j = 0; j <= i; ++j) {
            const double a = 0.3 + 0.4 * (i % 5) / 5.0;
            const double b = 0.3 + 0.4 * (j % 5) / 5.0;
            const double r = i == j ? 1.0 : a * b * ((i + j) % 2 == 0 ? 1.0 : 0.6);
            text += generalNumberText(r) + (j < i ? "\t" : "\n");
        }
    }
    return text;
}

// The last 12 variables are the effects, each caused by the 17 before it,
// every third path deleted.
PathGrid twelveEquations() {
    PathGrid grid(kVariables);
    for (int effect = kVariables - 12; effect < kVariables; ++effect)
        for (int cause = effect - 17; cause < effect; ++cause)
            grid.set(cause, effect, (cause + effect) % 3 == 0 ? PathState::Deleted : PathState::Both);
    return grid;
}

void BM_FillThirtyVariablesTwelveEquations(benchmark::State& state) {
    const PastedMatrix matrix = readPastedMatrix(thirtyVariables());
    const PathGrid grid = twelveEquations();
    const PathFit check = fitPaths(matrix, grid);
    if (!check.accepted || check.rowsLarger != 12 || check.rowsSmaller != 12) {
        state.SkipWithError("the fixture does not give twelve equations in each model");
        return;
    }
    for (auto _ : state) {
        PathFit fit = fitPaths(matrix, grid);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_FillThirtyVariablesTwelveEquations);

// The run the user presses after the fill: every row of both models used.
void BM_ComputeRunAfterFill(benchmark::State& state) {
    const MatrixFill fill = fillFromPaste(thirtyVariables(), std::nullopt, twelveEquations());
    ComparisonSheet sheet;
    sheet.n = std::string("250");
    useFill(fill, sheet);
    runRepeatedly(state, sheet);
}
BENCHMARK(BM_ComputeRunAfterFill);

// 2 MB of raw data as a spreadsheet copies it: a header, 8 columns of
// numbers with decimals, tab-separated, one empty cell in a hundred rows.
std::string rawPaste() {
    std::string text = "a\tb\tc\td\te\tf\tg\th\n";
    for (int row = 0; text.size() < 2'000'000; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (column > 0) text += '\t';
            if (row % 100 == 7 && column == 3) continue;
            text += generalNumberText(std::fmod(row * 0.6180339887 + column * 0.4142135623 * (row % 7), 10.0), 6);
        }
        text += '\n';
    }
    return text;
}

void BM_Paste2MB(benchmark::State& state) {
    const std::string text = rawPaste();
    if (!readPastedMatrix(text).accepted) {
        state.SkipWithError("the raw data was refused");
        return;
    }
    for (auto _ : state) {
        PastedMatrix matrix = readPastedMatrix(text);
        benchmark::DoNotOptimize(matrix);
    }
}
BENCHMARK(BM_Paste2MB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trelvin
