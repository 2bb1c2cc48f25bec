#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fault.h"
#include "press_refusal.h"
#include "sheet.h"

namespace trelvin {

// The one line that reports a press, in the form papers print it:
// "Q = 0.640, W(2) = 43.74, p < .001". After a completed run with no test it
// says why ("No test: N must be larger than d"); after a fault, that the
// computation stopped and what stopped it; after a refused press, the
// refusal's message. It reads the sheet's result texts, so it is made after
// the run (and from the untouched sheet after a refusal).
std::string resultLine(const ComparisonSheet& sheet, const RunOutcome& outcome,
                       const std::optional<PressRefusal>& refusal);

// Why a sheet's rewritten N and d give no chi-square test, d's reason first:
// "" when they give one.
std::string noTestReason(std::string_view n, std::string_view d);

// The exact p of a completed run's sheet, or nullopt when it has no test.
std::optional<double> exactP(const ComparisonSheet& sheet);

// p as papers print it: "p = .031", "p < .001" below .001, "p > .999" from
// .9995 up.
std::string reportedP(double p);

// A number text made by generalNumberText, rounded half away from zero to
// `decimals` places in fixed notation ("43.7361360575851", 2 -> "43.74"). The
// text is rounded, not the double nearest it, so the line agrees with the
// full text a label shows. A result that rounds to zero has no minus sign;
// a text that is not a number is returned as it is.
std::string fixedDecimals(std::string_view numberText, int decimals);

}  // namespace trelvin
