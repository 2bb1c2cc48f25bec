#pragma once

#include "fault.h"
#include "sheet.h"

namespace trelvin {

// Which result fields of a sheet a Compute run wrote. A run may write a field
// with the very text it held already, so this cannot be told from the texts;
// a front-end needs it to mark the results a press did not reach.
struct WrittenResults {
    Rows<bool> lmesq;
    Rows<bool> lme;
    Rows<bool> smesq;
    Rows<bool> sme;
    bool nfitl = false;
    bool nfits = false;
    bool nq = false;
    bool nw = false;
    bool np = false;
};

// The Compute run, noting which result fields it wrote. The sheet ends as
// computeRun leaves it.
RunOutcome computeRunNotingWrites(ComparisonSheet& sheet, WrittenResults& written);

}  // namespace trelvin
