/*
 * Tests resultLine, the one-line summary after a press. It shows either Q, W with its degrees of
 * freedom and a rounded p, the reason no test was made, where a computation stopped, or the
 * refusal from pressRefusal. It also tests reportedP, which rounds a double p to three decimals
 * with limits at .001 and .999. It tests fixedDecimals, which rounds number text to a fixed count
 * of decimals. A last test checks that noTestReason and exactP agree with the run's verdict over a
 * grid of N and d.
 */
#include "result_line.h"

#include <gtest/gtest.h>

#include <string>

#include "chi_square.h"
#include "compute_run.h"
#include "number_text.h"
#include "sheet_printer.h"
#include "worked_example.h"

namespace trelvin {
namespace {

// The line after a press on `sheet`, as a front-end makes it.
std::string lineAfterPress(ComparisonSheet sheet) {
    // A refused sheet is never computed, so its line gets an empty outcome and the refusal.
    const std::optional<PressRefusal> refusal = pressRefusal(sheet);
    if (refusal) return resultLine(sheet, {}, refusal);
    const RunOutcome outcome = computeRun(sheet);
    return resultLine(sheet, outcome, std::nullopt);
}

ComparisonSheet withEntries(const char* lmr1, const char* smr1, const char* n, const char* d) {
    // Only sub-model 1 is filled, so the other rows play no part.
    ComparisonSheet sheet;
    sheet.lmr(1) = lmr1;
    sheet.smr(1) = smr1;
    sheet.n = n;
    sheet.d = d;
    return sheet;
}

TEST(ResultLine, TheLineOfEachKindOfPress) {
    ComparisonSheet refused = workedExample();
    refused.n = "1,000";
    // Q is shown to three decimals and W to two. An R² above 1 leaves a negative 1 − R² whose e
    // has no value. A smaller-model R² of 1 leaves 1 − R² = 0 to divide by in Q.
    const struct {
        const char* what;
        ComparisonSheet sheet;
        std::string line;
    } cases[] = {
        {"worked example", workedExample(), "Q = 0.640, W(2) = 43.74, p < .001"},
        {"Q above 1, W negative", withEntries("0.2", "0.5", "100", "2"), "Q = 1.600, W(2) = -46.06, p > .999"},
        {"d = 1", withEntries("0.1", "0.08", "100", "1"), "Q = 0.978, W(1) = 2.18, p = .140"},
        {"d = 1,000,000", withEntries("0.001", "0", "2000000", "1000000"),
         "Q = 0.999, W(1000000) = 1000.50, p > .999"},
        {"empty N", withEntries("0.36", "0.5", "", "2"), "No test: N must be larger than d"},
        {"N equal to d", withEntries("0.36", "0.5", "2", "2"), "No test: N must be larger than d"},
        {"d of 0", withEntries("0.36", "0.5", "100", "0"), "No test: d must be a whole number from 1 to 1,000,000"},
        {"d not whole", withEntries("0.36", "0.5", "100", "2.5"),
         "No test: d must be a whole number from 1 to 1,000,000"},
        {"both empty", withEntries("0.36", "0.5", "", ""),
         "No test: d must be a whole number from 1 to 1,000,000, and N must be larger than d"},
        {"d beyond reach", withEntries("0.36", "0.5", "100", "2000000"),
         "No test: d must be a whole number from 1 to 1,000,000, and N must be larger than d"},
        {"R² above 1", withEntries("1.2", "0.5", "100", "2"),
         "The computation stopped: an argument without a value in the e of sub-model 1 of the larger model"},
        {"smaller fit of 1", withEntries("0.36", "1", "100", "2"), "The computation stopped: division by zero in Q"},
        {"refused", refused,
         "Nothing was computed: N holds \"1,000\", and N and d take no digit-group separators or decimal commas. "
         "Write it as 1000."},
    };
    for (const auto& c : cases) EXPECT_EQ(lineAfterPress(c.sheet), c.line) << c.what;
}

// The W at which d degrees of freedom give the upper tail p.
double wForP(double d, double p) {
    // Bisection over [0, 1e4]: the upper tail falls as W grows, so a tail still above p moves the
    // lower bound up. 200 halvings narrow the interval below double precision.
    double low = 0.0;
    double high = 1e4;
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2;
        (*upperTailP(d, middle) > p ? low : high) = middle;
    }
    return (low + high) / 2;
}

TEST(ResultLine, PAroundEachRoundingBoundary) {
    const struct {
        double p;
        const char* shown;
    } cases[] = {
        {0.000999, "p < .001"}, {0.001001, "p = .001"}, {0.001499, "p = .001"}, {0.001501, "p = .002"},
        {0.049999, "p = .050"}, {0.050001, "p = .050"}, {0.049499, "p = .049"}, {0.049501, "p = .050"},
        {0.999499, "p = .999"}, {0.999501, "p > .999"},
    };
    // The same boundaries are checked for 1, 2 and 30 degrees of freedom.
    for (const double d : {1.0, 2.0, 30.0}) {
        for (const auto& c : cases) {
            ComparisonSheet sheet = workedExample();
            // Q is set so the line has a result to report; only the p at its end is compared.
            sheet.nq = "0.9";
            sheet.nw = generalNumberText(wForP(d, c.p));
            sheet.d = generalNumberText(d);
            const std::string line = resultLine(sheet, {}, std::nullopt);
            EXPECT_EQ(line.substr(line.rfind(", ") + 2), c.shown) << "p = " << c.p << ", d = " << d;
        }
    }
}

TEST(ReportedP, RoundsTheExactDouble) {
    const struct {
        double p;
        const char* shown;
    } cases[] = {
        {0.0005, "p < .001"}, {0.001, "p = .001"}, {0.0015, "p = .002"},  // the double is just above .0015
        {0.1235, "p = .123"},                                            // and this one just below .1235
        {0.031, "p = .031"},  {0.5, "p = .500"},   {0.9995, "p > .999"},  {1.0, "p > .999"},
    };
    for (const auto& c : cases) EXPECT_EQ(reportedP(c.p), c.shown) << c.p;
}

TEST(FixedDecimals, RoundsTheTextAsShown) {
    const struct {
        const char* text;
        int decimals;
        const char* fixed;
    } cases[] = {
        {"43.7361360575851", 2, "43.74"}, {"0.64", 3, "0.640"},     {"43.745", 2, "43.75"},  // the shown tie rounds up
        {"-46.0595", 2, "-46.06"},        {"-0.001", 2, "0.00"},    {"9.9995", 3, "10.000"},
        {"999.995", 2, "1000.00"},        {"1E-05", 3, "0.000"},    {"0.0005", 3, "0.001"},
        {"1.5E+20", 2, "150000000000000000000.00"},                {"0", 3, "0.000"},
        {"-2.5E-03", 2, "0.00"},          {"1.2345E+02", 1, "123.5"}, {"7", 0, "7"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixedDecimals(c.text, c.decimals), c.fixed) << c.text;
}

TEST(ResultLine, NoTestReasonsAgreeWithTheRunsVerdict) {
    // For every pair the run must complete; " no test" must occur exactly when there is a reason,
    // and an exact p only when there is a test.
    for (const char* n : {"", "0", "1", "2", "3", "100", "2000001"}) {
        for (const char* d : {"", "0", "1", "2", "2.5", "-1", "1000000", "1000001"}) {
            ComparisonSheet sheet = withEntries("0.36", "0.5", n, d);
            ASSERT_TRUE(computeRun(sheet).completed());
            EXPECT_EQ(sheet.np == " no test", !noTestReason(sheet.n, sheet.d).empty()) << "N " << n << ", d " << d;
            EXPECT_EQ(exactP(sheet).has_value(), sheet.np != " no test") << "N " << n << ", d " << d;
        }
    }
}

}  // namespace
}  // namespace trelvin
