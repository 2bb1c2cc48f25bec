/*
 * Checks computeRun, which reads the R² entries of a larger and a smaller model and writes each
 * sub-model's 1-R² and its square root e. It then writes the two fits, Q, W and a verdict, and
 * rewrites N and d as numbers. Every result lives on the ComparisonSheet as text, so each test
 * fills a sheet, often from workedExample, runs it and compares strings. The tests pin down where
 * the lists end, the twelve-row limit, rows left alone past a shorter list, and repeat runs. They
 * also check exactly how far a run that stops on a fault has written.
 */
#include "compute_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "number_text.h"
#include "sheet_printer.h"
#include "worked_example.h"

namespace trelvin {
namespace {

TEST(ComputeRun, WorkedExample) {
    ComparisonSheet sheet = workedExample();
    // ASSERT rather than EXPECT: a run that stopped early leaves texts half written, and the
    // checks below would then only add noise.
    ASSERT_TRUE(computeRun(sheet).completed());

    // Worked figures: 1 - 0.36 = 0.64 with e = 0.8, and 1 - 0.5 = 0.5 with e = √0.5. The larger
    // fit is 1 - 0.64 × 0.5 = 0.68 and Q = (1 - 0.68) / (1 - 0.5) = 0.64.
    EXPECT_EQ(sheet.lmesq(1), "0.64");
    EXPECT_EQ(sheet.lme(1), "0.8");
    EXPECT_EQ(sheet.lmesq(2), "0.5");
    EXPECT_EQ(sheet.lme(2), "0.707106781186548");
    EXPECT_EQ(sheet.smesq(1), "0.5");
    EXPECT_EQ(sheet.sme(1), "0.707106781186548");
    // Rows past the end of each list are not written, so they keep the empty text of a fresh
    // sheet.
    EXPECT_EQ(sheet.lmesq(3), "");
    EXPECT_EQ(sheet.smesq(2), "");
    EXPECT_EQ(sheet.nfitl, "0.68");
    EXPECT_EQ(sheet.nfits, "0.5");
    EXPECT_EQ(sheet.nq, "0.64");
    // W = -(100 - 2) × ln 0.64 = 98 × 0.446287… ≈ 43.736, which with d = 2 lands below .01.
    EXPECT_EQ(sheet.nw, "43.7361360575851");
    EXPECT_EQ(sheet.np, " p < .01");
    EXPECT_EQ(sheet.n, "100");
    EXPECT_EQ(sheet.d, "2");
}

TEST(ComputeRun, EmptyListsGiveQOfOneAndAZeroW) {
    ComparisonSheet sheet;
    sheet.n = "100";
    sheet.d = "2";
    // With no entries both products stay 1, so both fits are 0 and Q = 1 / 1 = 1.
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.nfitl, "0");
    EXPECT_EQ(sheet.nfits, "0");
    EXPECT_EQ(sheet.nq, "1");
    EXPECT_EQ(sheet.nw, "0");  // -(98) × ln 1 is -0
    EXPECT_EQ(sheet.np, " p > .05");
    EXPECT_EQ(sheet.lmesq(1), "");
    EXPECT_EQ(sheet.sme(1), "");

    // With d = 0 there is nothing to test, so only the verdict changes.
    sheet.d = "0";
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.np, " no test");
}

// Without more cases than deleted paths there is no test; W is still shown.
TEST(ComputeRun, NoTestWhenNIsNotAboveD) {
    // One row of the table: the typed N and d, and the W and verdict texts the run must write.
    const struct {
        const char* n;
        const char* d;
        const char* w;
        const char* verdict;
    } cases[] = {
        {"", "2", "-0.892574205256839", " no test"},  // an empty N reads as 0
        {"2", "2", "0", " no test"},
        {"1", "2", "-0.446287102628419", " no test"},
        {"3", "2", "0.446287102628419", " p > .05"},
        {"100", "2", "43.7361360575851", " p < .01"},
    };
    // Only N varies, so Q stays 0.64 and W = -(N - 2) × ln 0.64 scales with N - 2: N = 1 gives
    // -0.446…, N = 3 gives +0.446… and N = 2 gives 0.
    for (const auto& c : cases) {
        ComparisonSheet sheet = workedExample();
        sheet.n = c.n;
        sheet.d = c.d;
        // The streamed N names the failing row, since the loop shares one assertion site.
        ASSERT_TRUE(computeRun(sheet).completed()) << c.n;
        EXPECT_EQ(sheet.np, c.verdict) << "N = " << c.n;
        EXPECT_EQ(sheet.nw, c.w) << "N = " << c.n;
    }
}

// From a published path-analysis example: residual paths .968 and .775 in the
// full model and .968 and .866 in the reduced one, entered as R² = 1 - e².
TEST(ComputeRun, PublishedExample) {
    ComparisonSheet sheet;
    // Each entry is 1 - e² of the residual path, such as 1 - 0.968² = 0.062976.
    sheet.lmr(1) = "0.062976";
    sheet.lmr(2) = "0.399375";
    sheet.smr(1) = "0.062976";
    sheet.smr(2) = "0.250044";
    sheet.n = "100";
    sheet.d = "1";
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.lme(1), "0.968");
    EXPECT_EQ(sheet.lme(2), "0.775");
    EXPECT_EQ(sheet.sme(2), "0.866");
    // Larger fit 1 - 0.937024 × 0.600625 ≈ 0.437, smaller 1 - 0.937024 × 0.749956 ≈ 0.297, so Q ≈
    // 0.5628 / 0.7027 ≈ 0.801; strictNumber turns the written text back into a double for the
    // tolerance.
    EXPECT_NEAR(*strictNumber(sheet.nfitl), 0.437, 0.0005);
    EXPECT_NEAR(*strictNumber(sheet.nfits), 0.297, 0.0005);
    EXPECT_NEAR(*strictNumber(sheet.nq), 0.801, 0.0005);
}

TEST(ComputeRun, RewritesNAndDAsTheNumbersTheyStartWith) {
    const struct {
        std::string typed, rewritten;
    } cases[] = {
        {"  100 cases", "100"}, {"cases", "0"},      {"", "0"},
        {"1e3", "1000"},        {".5", "0.5"},       {"-0", "0"},
        {"1.23456789012345678", "1.23456789012346"}, {"1e20", "1E+20"},
    };
    // The same text goes into N and d. Each is read up to where its leading number ends and
    // written back with at most 15 significant digits, so the 18-digit entry rounds and 1e20
    // switches to E form.
    for (const auto& c : cases) {
        ComparisonSheet sheet;
        sheet.n = c.typed;
        sheet.d = c.typed;
        ASSERT_TRUE(computeRun(sheet).completed()) << c.typed;
        EXPECT_EQ(sheet.n, c.rewritten) << '"' << c.typed << '"';
        EXPECT_EQ(sheet.d, c.rewritten) << '"' << c.typed << '"';
    }
}

TEST(ComputeRun, TestsTheRoundedD) {
    ComparisonSheet sheet = workedExample();
    // To 15 digits this text is 2, so d is rewritten as 2 and the verdict comes out as in the
    // worked example.
    sheet.d = "2.0000000000000001";  // more than 15 digits: tested as 2
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.d, "2");
    EXPECT_EQ(sheet.np, " p < .01");
}

TEST(ComputeRun, TheListEndsAtTheFirstZeroEntry) {
    ComparisonSheet sheet;
    sheet.lmr(1) = "0.36";
    sheet.lmr(2) = "0.5";
    // An empty entry reads as 0 and ends the larger list after row 2, so row 4's 0.2 never counts.
    sheet.lmr(3) = "";
    sheet.lmr(4) = "0.2";
    sheet.smr(1) = "0.3";
    // "0.0" also reads as 0, ending the smaller list after row 1 with a fit of 1 - 0.7 = 0.3.
    sheet.smr(2) = "0.0";
    sheet.smr(3) = "0.4";
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.lmesq(2), "0.5");
    EXPECT_EQ(sheet.lmesq(4), "");
    EXPECT_EQ(sheet.nfitl, "0.68");
    EXPECT_EQ(sheet.smesq(1), "0.7");
    EXPECT_EQ(sheet.smesq(3), "");
    EXPECT_EQ(sheet.nfits, "0.3");
}

TEST(ComputeRun, UsesAllTwelveRowsAndNoMore) {
    ComparisonSheet sheet;
    // All kRows rows hold 0.5, so the product of the 1-R² values is 0.5^12 = 1/4096.
    for (int row = 1; row <= kRows; ++row) sheet.lmr(row) = "0.5";
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.lmesq(12), "0.5");
    EXPECT_EQ(sheet.nfitl, "0.999755859375");  // 1 - 2^-12
}

TEST(ComputeRun, ANegativeRSquaredGivesAResidualAboveOne) {
    ComparisonSheet sheet;
    // A negative R² is accepted: 1 - (-0.2) = 1.2 has a real root, and the fit 1 - 1.2 = -0.2
    // drops below zero.
    sheet.lmr(1) = "-0.2";
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.lmesq(1), "1.2");
    EXPECT_EQ(sheet.lme(1), "1.09544511501033");
    EXPECT_EQ(sheet.nfitl, "-0.2");
}

TEST(ComputeRun, RowsBeyondAShorterListKeepTheirTexts) {
    ComparisonSheet sheet = workedExample();
    sheet.lmr(3) = "0.1";
    ASSERT_TRUE(computeRun(sheet).completed());
    ASSERT_EQ(sheet.lmesq(3), "0.9");
    // Emptying row 2 ends the list at row 1. Nothing is written for rows 2 and 3, so they keep the
    // 0.5 and 0.9 of the run before, while the fit falls to 1 - 0.64 = 0.36.
    sheet.lmr(2) = "";
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.lmesq(2), "0.5");
    EXPECT_EQ(sheet.lme(2), "0.707106781186548");
    EXPECT_EQ(sheet.lmesq(3), "0.9");
    EXPECT_EQ(sheet.nfitl, "0.36");
}

TEST(ComputeRun, TwoRunsOnUnchangedEntriesGiveIdenticalTexts) {
    ComparisonSheet sheet = workedExample();
    // N and d that get rewritten, plus a negative R², must settle after one run, so the second run
    // writes the very same texts.
    sheet.n = "  1e2 cases";
    sheet.d = "2.00";
    sheet.lmr(3) = "-0.7";
    ASSERT_TRUE(computeRun(sheet).completed());
    const ComparisonSheet first = sheet;
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet, first);
}

// A sheet whose every field holds a marker, so a test can see exactly which
// fields a faulting run rewrote.
ComparisonSheet markedSheet() {
    ComparisonSheet sheet;
    // Every row of all six lists gets the marker, not just the rows a case fills.
    for (SheetRows* rows : {&sheet.lmr, &sheet.lmesq, &sheet.lme, &sheet.smr, &sheet.smesq, &sheet.sme})
        rows->items.fill("old");
    for (std::string* field : {&sheet.n, &sheet.d, &sheet.nfitl, &sheet.nfits, &sheet.nq, &sheet.nw, &sheet.np})
        *field = "old";
    // "old" reads as 0, so the lists end at row 1 unless a case fills them.
    sheet.n = "100";
    sheet.d = "2";
    return sheet;
}

// One fault scenario: enter types the entries, fault is the report the run must give, and
// expectedChanges writes onto a copy of the entered sheet each text the run should have written
// before it stopped.
struct FaultCase {
    const char* name;
    std::function<void(ComparisonSheet&)> enter;
    Fault fault;
    std::function<void(ComparisonSheet&)> expectedChanges;  // applied to the entered sheet
};

TEST(ComputeRun, AFaultLeavesTheSheetExactlyAsFarAsTheRunGot) {
    using K = FaultKind;
    using S = FaultStep;
    // The expected changes trace the run's order: a row's 1-R² is written before its e is taken,
    // and d is rewritten before N is read. N is rewritten before ln Q is taken. The fits, Q, W and
    // verdict keep "old" in every case, so they are written only after W succeeds.
    const FaultCase cases[] = {
        {"R² above 1 in the larger model",
         [](auto& s) { s.lmr(1) = "1.2"; },
         {K::InvalidOperation, S::RowE, Model::Larger, 1},
         [](auto& s) { s.lmesq(1) = "-0.2"; }},
        {"a percentage in the smaller model",
         [](auto& s) { s.lmr(1) = "0.5"; s.smr(1) = "0.5"; s.smr(2) = "36"; },
         {K::InvalidOperation, S::RowE, Model::Smaller, 2},
         [](auto& s) { s.lmesq(1) = "0.5"; s.lme(1) = "0.707106781186548";
                       // smr(2) = 36 gives 1 - 36 = -35, written before its square root fails; the
                       // larger list ends at row 2 because "old" reads as 0.
                       s.smesq(1) = "0.5"; s.sme(1) = "0.707106781186548"; s.smesq(2) = "-35"; }},
        {"R² entry beyond the double range",
         [](auto& s) { s.lmr(1) = "0.5"; s.lmr(2) = "1e999"; },
         {K::Overflow, S::ReadR, Model::Larger, 2},
         [](auto& s) { s.lmesq(1) = "0.5"; s.lme(1) = "0.707106781186548"; }},
        {"model product beyond the double range",
         [](auto& s) { s.lmr(1) = "-1e200"; s.lmr(2) = "-1e200"; },
         {K::Overflow, S::RowProduct, Model::Larger, 2},
         [](auto& s) { s.lmesq(1) = "1E+200"; s.lme(1) = "1E+100"; s.lmesq(2) = "1E+200"; s.lme(2) = "1E+100"; }},
        {"smaller model fits exactly",
         [](auto& s) { s.lmr(1) = "0.5"; s.smr(1) = "1"; },
         {K::DivisionByZero, S::Q},
         [](auto& s) { s.lmesq(1) = "0.5"; s.lme(1) = "0.707106781186548"; s.smesq(1) = "0"; s.sme(1) = "0"; }},
        {"both models fit exactly",
         [](auto& s) { s.lmr(1) = "1"; s.smr(1) = "1"; },
         {K::InvalidOperation, S::Q},
         [](auto& s) { s.lmesq(1) = "0"; s.lme(1) = "0"; s.smesq(1) = "0"; s.sme(1) = "0"; }},
        {"Q beyond the double range",
         [](auto& s) { s.lmr(1) = "-1e300"; s.smr(1) = "0.9999999999999999"; },
         {K::Overflow, S::Q},
         [](auto& s) { s.lmesq(1) = "1E+300"; s.lme(1) = "1E+150";
                       // 1 - 0.9999999999999999 is about 1.11e-16, so Q ≈ 1e300 / 1.11e-16 ≈ 9e315
                       // lies past the largest double.
                       s.smesq(1) = "1.11022302462516E-16"; s.sme(1) = "1.05367121277235E-08"; }},
        {"d beyond the double range",
         [](auto& s) { s.d = "1e999"; },
         {K::Overflow, S::ReadD},
         [](auto&) {}},
        {"n beyond the double range",
         [](auto& s) { s.d = " 2 paths"; s.n = "1e999"; },
         {K::Overflow, S::ReadN},
         [](auto& s) { s.d = "2"; }},
        {"d rounded beyond the double range",
         [](auto& s) { s.d = "1.7976931348623157e308"; s.n = "100 "; },
         {K::Overflow, S::NumberD},
         [](auto& s) { s.d = "1.79769313486232E+308"; s.n = "100"; }},
        {"larger model fits exactly",
         [](auto& s) { s.lmr(1) = "1"; s.n = "  100 cases"; },
         {K::InvalidOperation, S::LnQ},
         [](auto& s) { s.lmesq(1) = "0"; s.lme(1) = "0"; s.n = "100"; }},
        {"N - d beyond the double range",
         [](auto& s) { s.n = "1e308"; s.d = "-1e308"; },
         {K::Overflow, S::NMinusD},
         [](auto& s) { s.n = "1E+308"; s.d = "-1E+308"; }},
        {"W beyond the double range",
         [](auto& s) { s.lmr(1) = "0.875"; s.n = "1e308"; s.d = "0"; },
         {K::Overflow, S::W},
         [](auto& s) { s.lmesq(1) = "0.125"; s.lme(1) = "0.353553390593274"; s.n = "1E+308"; }},
    };
    // Each case starts from the marked sheet, so any field the run touched beyond expectedChanges
    // shows up as a mismatch against "old".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComparisonSheet sheet = markedSheet();
        c.enter(sheet);
        // Copying after enter means that entries the run leaves alone need no line in
        // expectedChanges.
        ComparisonSheet expected = sheet;
        c.expectedChanges(expected);

        const RunOutcome outcome = computeRun(sheet);
        ASSERT_FALSE(outcome.completed());
        // The fault names the step that stopped the run and, for row steps, the model and
        // sub-model.
        EXPECT_EQ(*outcome.fault, c.fault);
        EXPECT_EQ(sheet, expected);
    }
}

}  // namespace
}  // namespace trelvin
