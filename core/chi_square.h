#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "comparison_test.h"

namespace trelvin {

// d is a whole number from 1 to kMaxTestedD.
bool hasChiSquareTest(double d);

// That rule as the texts that explain a missing test say it.
inline constexpr std::string_view kTestedDRule = "d must be a whole number from 1 to 1,000,000";
static_assert(kMaxTestedD == 1'000'000, "kTestedDRule names the largest tested d");

// The upper 5% and 1% points for d degrees of freedom, each rounded to two
// decimals as the built-in table's are. d must have a test.
CriticalValues computedCriticalValues(double d);

// The exact upper-tail probability of W under chi-square with d degrees of
// freedom (1 for W <= 0), or nullopt when d has no test.
std::optional<double> upperTailP(double d, double w);

// The exact p behind the verdict of a completed run, for the user who wants
// more than the table's three levels: "Exact p = 3.18E-10 (chi-square,
// 2 df)", or why there is no test. Reads the rewritten d and W of the sheet.
std::string exactPText(std::string_view d, std::string_view w);

}  // namespace trelvin
