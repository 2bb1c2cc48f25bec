#include "written_results.h"

#include <gtest/gtest.h>

#include "compute_run.h"
#include "sheet_printer.h"
#include "worked_example.h"

namespace trelvin {
namespace {

// A field is written even where its text does not change, and a field not
// written keeps its earlier text.
TEST(ComputeRunNotingWrites, TellsWhichResultsTheRunWrote) {
    ComparisonSheet sheet = workedExample();
    WrittenResults written;
    ASSERT_TRUE(computeRunNotingWrites(sheet, written).completed());
    const ComparisonSheet first = sheet;
    EXPECT_TRUE(written.lmesq(2) && written.lme(2) && written.sme(1) && written.np);
    EXPECT_FALSE(written.lmesq(3) || written.smesq(2));

    // Again unchanged: the same texts, written once more.
    ASSERT_TRUE(computeRunNotingWrites(sheet, written).completed());
    EXPECT_EQ(sheet, first);
    EXPECT_TRUE(written.lmesq(1) && written.nw);

    // A shorter list, then a fault at row 1's e.
    sheet.lmr(2) = "";
    ASSERT_TRUE(computeRunNotingWrites(sheet, written).completed());
    EXPECT_TRUE(written.lme(1));
    EXPECT_FALSE(written.lmesq(2) || written.lme(2));
    EXPECT_EQ(sheet.lme(2), first.lme(2));

    sheet.lmr(1) = "1.2";
    ComparisonSheet expected = sheet;
    EXPECT_FALSE(computeRun(expected).completed());
    EXPECT_FALSE(computeRunNotingWrites(sheet, written).completed());
    EXPECT_EQ(sheet, expected);
    EXPECT_TRUE(written.lmesq(1));
    EXPECT_FALSE(written.lme(1) || written.sme(1) || written.nfitl || written.np);
}

}  // namespace
}  // namespace trelvin
