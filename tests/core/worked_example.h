#pragma once

#include "sheet.h"

namespace trelvin {

// The example the README computes: larger model 0.36 and 0.5, smaller model
// 0.5, N = 100, d = 2.
inline ComparisonSheet workedExample() {
    ComparisonSheet sheet;
    sheet.lmr(1) = "0.36";
    sheet.lmr(2) = "0.5";
    sheet.smr(1) = "0.5";
    sheet.n = "100";
    sheet.d = "2";
    return sheet;
}

}  // namespace trelvin
