#pragma once

#include <string>
#include <vector>

#include "fault.h"
#include "sheet.h"
#include "written_results.h"

namespace trelvin {

// How a control's text stands after a press.
enum class TextState {
    Current,  // this press wrote it
    Earlier,  // left from an earlier press: shown apart, so it is not read as this press's
    Empty,    // nothing to show yet
};

// What one control shows after a press.
struct ControlView {
    std::size_t control = 0;  // its index in screenControls()
    std::string text;
    TextState state = TextState::Empty;
    std::string tooltip;                // empty: none
    std::string accessibleDescription;  // for results; empty for the boxes
};

// What every control the run rewrites shows after it: n, d and each result,
// in the table's order. The R² boxes are not among them: the run
// never rewrites an entry. A current verdict's tooltip is the exact p, or
// why there is no test (noTestReason).
std::vector<ControlView> pressView(const ComparisonSheet& sheet, const WrittenResults& written,
                                   const RunOutcome& outcome);

}  // namespace trelvin
