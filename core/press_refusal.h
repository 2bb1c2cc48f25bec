#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sheet.h"

namespace trelvin {

// Why a press of Compute is refused before the run: N or d holds a number
// written with a digit-group separator or a decimal comma, which the numeric
// prefix would misread ("1,000" as 1, "2.500" as 2.5). A refused press runs
// nothing: the front-end leaves every entry and result as it was, and shows
// `message` in its fault dialog and in the result line.
struct PressRefusal {
    std::string message;
    bool inN = false;  // which boxes hold such a number, to put the focus there
    bool inD = false;

    bool operator==(const PressRefusal&) const = default;
};

// Whether one box's text is refused, and if so how to write it instead: the
// suggestion ("1000", "12.5"), or "" when the intended number is unclear.
struct DigitGroupReading {
    bool refused = false;
    std::string suggestion;
};
DigitGroupReading digitGroupReading(std::string_view text);

// Checks the N and d entries of the sheet a press is about to compute. Text
// after a space that is not a digit ("100 cases") is not refused.
std::optional<PressRefusal> pressRefusal(const ComparisonSheet& sheet);

}  // namespace trelvin
