#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fault.h"
#include "press_refusal.h"
#include "sheet.h"

namespace trelvin {

// The results of a press as a table for the clipboard: a heading row
// (Model, Sub-model, R², 1-R², e), one row for each used row of the larger
// and then the smaller model, then one row of a name and a value each for
// both fits, Q, W, d, N, the verdict, the exact p and the result line.
// Numbers are the sheet's full texts, never the rounded forms a label draws.
using ResultCells = std::vector<std::vector<std::string>>;
ResultCells resultCells(const ComparisonSheet& sheet, const RunOutcome& outcome,
                        const std::optional<PressRefusal>& refusal);

// The clipboard's two forms of the same table: tab-separated lines ending in
// \n, and an HTML table (the first row as headings) in ASCII, every other
// character escaped, which office suites paste as a table.
struct CopiedResults {
    std::string text;
    std::string html;
};
CopiedResults copiedResults(const ComparisonSheet& sheet, const RunOutcome& outcome,
                            const std::optional<PressRefusal>& refusal);

}  // namespace trelvin
