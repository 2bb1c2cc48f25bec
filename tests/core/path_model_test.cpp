/*
 * Tests fitPaths, which takes an accepted PastedMatrix and a PathGrid of cause → effect states and
 * fits one regression equation per effect. The larger model uses both Both and Deleted paths, and
 * the smaller model uses only Both paths. d counts the Deleted paths. Equations whose R² is 0 are
 * left out of a model's sheet rows, and the later rows move up. A cycle, or more nonzero equations
 * than the sheet has rows, is refused. fillFromPaste runs reading and fitting together, and
 * useFill copies an accepted result into a ComparisonSheet, which computeRun then tests, as the
 * lavaan-checked textbook case shows end to end.
 */
#include "path_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compute_run.h"
#include "matrix_messages.h"
#include "number_text.h"

namespace trelvin {
namespace {

// r12 = .45, r13 = .30, r23 = .50 as a lower triangle with diagonal.
constexpr const char* kThree = "1\n.45 1\n.30 .50 1";

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void.
PathFit fit(const char* text, const std::vector<std::tuple<int, int, PathState>>& paths) {
    const PastedMatrix matrix = readPastedMatrix(text);
    EXPECT_TRUE(matrix.accepted) << matrix.message;
    PathGrid grid(matrix.variables());
    for (const auto& [cause, effect, state] : paths) grid.set(cause, effect, state);
    return fitPaths(matrix, grid);
}

// With a single cause the standardised beta is r itself and R² is r², here 0.45² = 0.2025 in both
// models.
TEST(PathModel, OneCauseGivesRSquaredAndBetaR) {
    const PathFit f = fit(kThree, {{0, 1, PathState::Both}});
    ASSERT_TRUE(f.accepted) << f.message;
    ASSERT_EQ(f.equations.size(), 1u);
    const Equation& e = f.equations[0];
    EXPECT_EQ(e.effect, 1);
    EXPECT_NEAR(e.r2Larger, 0.45 * 0.45, 1e-15);
    EXPECT_NEAR(e.r2Smaller, 0.45 * 0.45, 1e-15);
    EXPECT_NEAR(e.causes[0].betaLarger, 0.45, 1e-15);
    EXPECT_EQ(f.lmr(1), "0.2025");
    EXPECT_EQ(f.smr(1), "0.2025");
    // No path is Deleted, so the models differ by zero paths.
    EXPECT_EQ(f.d, 0);
}

TEST(PathModel, TwoCausesAndADeletedPath) {
    // V3 on V1 and V2: R² = (r13² + r23² - 2 r13 r23 r12) / (1 - r12²);
    // with V1 -> V3 deleted, the smaller model's R² is r23².
    const PathFit f = fit(kThree, {{0, 1, PathState::Both}, {0, 2, PathState::Deleted}, {1, 2, PathState::Both}});
    ASSERT_TRUE(f.accepted) << f.message;
    ASSERT_EQ(f.equations.size(), 2u);
    const Equation& e = f.equations[1];
    const double r12 = .45, r13 = .30, r23 = .50;
    EXPECT_NEAR(e.r2Larger, (r13 * r13 + r23 * r23 - 2 * r13 * r23 * r12) / (1 - r12 * r12), 1e-15);
    EXPECT_NEAR(e.causes[0].betaLarger, (r13 - r23 * r12) / (1 - r12 * r12), 1e-15);
    EXPECT_NEAR(e.causes[1].betaLarger, (r23 - r13 * r12) / (1 - r12 * r12), 1e-15);
    // A Deleted path has no beta in the smaller model.
    EXPECT_FALSE(e.causes[0].betaSmaller);
    EXPECT_NEAR(*e.causes[1].betaSmaller, r23, 1e-15);
    EXPECT_NEAR(e.r2Smaller, r23 * r23, 1e-15);
    // One Deleted path gives d = 1.
    EXPECT_EQ(f.d, 1);
    // V2's equation fills row 1 in both models, so V3's equation is on row 2 in each.
    EXPECT_EQ(e.rowLarger, 2);
    EXPECT_EQ(e.rowSmaller, 2);
}

TEST(PathModel, AnEquationWithNoPathLeftIsLeftOutAndTheRowsMoveUp) {
    // V2's only cause is Deleted, so its smaller-model R² is 0.
    const PathFit f = fit(kThree, {{0, 1, PathState::Deleted}, {1, 2, PathState::Both}});
    ASSERT_TRUE(f.accepted) << f.message;
    const Equation& first = f.equations[0];
    EXPECT_EQ(first.rowLarger, 1);
    EXPECT_EQ(first.rowSmaller, 0);
    EXPECT_EQ(first.r2Smaller, 0.0);
    EXPECT_EQ(first.noteSmaller, "R\u00b2 = 0 in the smaller model: left out of its list, and the rows after it move up.");
    EXPECT_EQ(f.equations[1].rowLarger, 2);
    EXPECT_EQ(f.equations[1].rowSmaller, 1);
    // V3 alone has R² = .50² = 0.25 and now fills the smaller sheet's first row, leaving row 2
    // empty.
    EXPECT_EQ(f.smr(1), "0.25");
    EXPECT_EQ(f.smr(2), "");
    EXPECT_EQ(f.rowsLarger, 2);
    EXPECT_EQ(f.rowsSmaller, 1);
}

TEST(PathModel, TheTableRowAsThePanelsShowIt) {
    // Names come from the first column of a triangle without a diagonal.
    const PastedMatrix matrix = readPastedMatrix("A\nB .45\nC .30 .50");
    PathGrid grid(3);
    grid.set(0, 2, PathState::Deleted);
    grid.set(1, 2, PathState::Both);
    grid.set(0, 1, PathState::Deleted);
    const PathFit f = fitPaths(matrix, grid);
    ASSERT_TRUE(f.accepted) << f.message;
    const EquationTexts b = equationTexts(matrix, f.equations[0]);
    // Each cause is shown as its larger-model beta, then "/" and its smaller-model beta, or
    // "deleted".
    EXPECT_EQ(b.causes, "A 0.45 / deleted");
    EXPECT_EQ(b.r2Smaller, "0");
    EXPECT_EQ(b.rowLarger, "1");
    EXPECT_EQ(b.rowSmaller, "left out");
    const EquationTexts c = equationTexts(matrix, f.equations[1]);
    EXPECT_EQ(c.effect, "C");
    // A on C: (.30 − .50·.45) / (1 − .45²) = .075 / .7975 ≈ 0.094. B on C: (.50 − .30·.45) / .7975
    // ≈ 0.458. In the smaller model B alone gives .5.
    EXPECT_EQ(c.causes, "A 0.094 / deleted, B 0.458 / 0.5");
    EXPECT_EQ(c.rowSmaller, "1");
    EXPECT_EQ(dLine(f), "d = 2");
    EXPECT_EQ(dLine(PathFit{}), "d = \u2014");  // refused: no d at all
}

TEST(PathModel, UncorrelatedCauseGivesExactlyZeroAndNoRow) {
    // r = 0 gives an R² of exactly 0, so the equation fills no row but still carries a note saying
    // why.
    const PathFit f = fit("1\n0 1", {{0, 1, PathState::Both}});
    ASSERT_TRUE(f.accepted);
    EXPECT_EQ(f.rowsLarger, 0);
    EXPECT_EQ(f.lmr(1), "");
    EXPECT_FALSE(f.equations[0].noteLarger.empty());
}

TEST(PathModel, ACycleIsRefusedNamingItsVariables) {
    // A → B and C → A are Both and B → C is Deleted. The cycle is found even through a Deleted
    // path, since the larger model contains it.
    const PathFit f = fit("A\nB .45\nC .30 .50",
                          {{0, 1, PathState::Both}, {1, 2, PathState::Deleted}, {2, 0, PathState::Both}});
    EXPECT_FALSE(f.accepted);
    EXPECT_EQ(f.message, "The paths form a cycle, A \u2192 B \u2192 C \u2192 A: a recursive model has none.");
    EXPECT_TRUE(f.equations.empty());
    EXPECT_EQ(f.lmr, SheetRows{});

    // A path from a variable to itself is a cycle of one.
    const PathFit self = fit(kThree, {{1, 1, PathState::Both}});
    EXPECT_EQ(self.message, "The paths form a cycle, V2 \u2192 V2: a recursive model has none.");
}

// A chain V1 -> V2 -> ... with `equations` links, from an AR(1)-like
// correlation matrix that is positive definite.
std::string chainMatrix(int variables) {
    // Builds a lower triangle with r(i, j) = 0.5^(i − j), so the diagonal is 1. For three
    // variables this gives "1\n0.5 1\n0.25 0.5 1".
    std::string text;
    for (int i = 0; i < variables; ++i) {
        for (int j = 0; j <= i; ++j) text += generalNumberText(std::pow(0.5, i - j)) + (j < i ? " " : "\n");
    }
    return text;
}

TEST(PathModel, MoreEquationsThanRowsAreRefused) {
    // Fourteen variables chained by thirteen single-cause links give thirteen equations, each with
    // R² = 0.5² = 0.25 > 0.
    const PastedMatrix matrix = readPastedMatrix(chainMatrix(14));
    ASSERT_TRUE(matrix.accepted) << matrix.message;
    PathGrid grid(14);
    for (int v = 1; v < 14; ++v) grid.set(v - 1, v, PathState::Both);
    const PathFit f = fitPaths(matrix, grid);
    EXPECT_FALSE(f.accepted);
    EXPECT_EQ(f.message, "The larger model has 13 equations with an R\u00b2 above 0, but the window holds twelve sub-models.");

    // Deleting one link leaves twelve in the smaller model, still thirteen in the larger.
    grid.set(0, 1, PathState::Deleted);
    // A Deleted link still counts in the larger model, which keeps thirteen rows, so this is still
    // refused.
    EXPECT_FALSE(fitPaths(matrix, grid).accepted);
    // Setting the link to None removes it from both models: 12 larger rows, 11 smaller.
    grid.set(1, 2, PathState::None);
    const PathFit twelve = fitPaths(matrix, grid);
    EXPECT_TRUE(twelve.accepted) << twelve.message;
    EXPECT_EQ(twelve.rowsLarger, 12);
    EXPECT_EQ(twelve.rowsSmaller, 11);
}

TEST(PathModel, ARefusedMatrixFillsNothing) {
    PathGrid grid(2);
    grid.set(0, 1, PathState::Both);
    // .45 against .40 is asymmetric beyond the tolerance, so the matrix is refused and its message
    // becomes the fill's message.
    const MatrixFill fill = fillFromPaste("1 .45\n.40 1", std::nullopt, grid);
    EXPECT_FALSE(fill.fit.accepted);
    EXPECT_EQ(fill.message, fill.matrix.message);
    ComparisonSheet sheet;
    sheet.lmr(1) = "0.3";
    // A refused fill must not touch the sheet: the earlier entry and the empty d stay as they
    // were.
    useFill(fill, sheet);
    EXPECT_EQ(sheet.lmr(1), "0.3");
    EXPECT_EQ(sheet.d, "");
}

TEST(PathModel, AGridOfAnotherSizeIsNoPaths) {
    PathGrid grid(5);
    grid.set(0, 1, PathState::Both);
    // A grid sized for five variables does not match the three-variable matrix and is read as no
    // paths: accepted, but with nothing to fit.
    const MatrixFill fill = fillFromPaste(kThree, std::nullopt, grid);
    EXPECT_TRUE(fill.fit.accepted);
    EXPECT_TRUE(fill.fit.equations.empty());
    EXPECT_EQ(fill.message, matrix_text::kNoPaths);
}

TEST(PathModel, GridCellsCycleAndAreNamed) {
    // A cell cycles None → Both → Deleted → None.
    EXPECT_EQ(nextPathState(PathState::None), PathState::Both);
    EXPECT_EQ(nextPathState(PathState::Both), PathState::Deleted);
    EXPECT_EQ(nextPathState(PathState::Deleted), PathState::None);
    EXPECT_EQ(pathCellName("Anxiety", "Stress"), "Anxiety \u2192 Stress");
    EXPECT_EQ(pathStateWords(PathState::Deleted), "deleted in the smaller model");
    EXPECT_EQ(pathStateName(PathState::Both), "both");
}

// A five-variable status-attainment model as textbooks print it: the
// larger model has every path but Education -> Satisfaction; the smaller
// drops four. Q and W checked against lavaan 0.6.14, whose chi-square
// difference for the pair is 17.474743996423129 at N = 250.
TEST(PathModel, TextbookCaseFillsTheSheetAndTheRunAgreesWithLavaan) {
    const char* text =
        "\t1. Education\t2. Aspiration\t3. Occupation\t4. Income\t5. Satisfaction\n"
        "1. Education\t1.00\n"
        "2. Aspiration\t.42\t1.00\n"
        "3. Occupation\t.30\t.45\t1.00\n"
        "4. Income\t.25\t.38\t.52\t1.00\n"
        "5. Satisfaction\t.20\t.31\t.40\t.47\t1.00\n";
    PathGrid grid(5);
    const auto both = PathState::Both;
    const auto deleted = PathState::Deleted;
    grid.set(0, 1, both);
    grid.set(0, 2, deleted);
    grid.set(1, 2, both);
    grid.set(0, 3, deleted);
    grid.set(1, 3, deleted);
    grid.set(2, 3, both);
    grid.set(1, 4, deleted);
    grid.set(2, 4, both);
    grid.set(3, 4, both);
    const MatrixFill fill = fillFromPaste(text, std::nullopt, grid);
    // Four paths are Deleted (Education to Occupation and Income, and Aspiration to Income and
    // Satisfaction), so d is 4; a matrix gives no N.
    ASSERT_TRUE(fill.fit.accepted) << fill.message;
    EXPECT_EQ(fill.matrix.names[4], "5. Satisfaction");
    EXPECT_EQ(fill.dText, "4");
    EXPECT_EQ(fill.nText, "");

    // R² per sheet row. In the smaller model the first three equations have a single cause, so
    // 0.1764 = .42², 0.2025 = .45² and 0.2704 = .52².
    const double larger[] = {0.1764, 0.21745993200582808, 0.29929307990690462, 0.26191656260034962};
    const double smaller[] = {0.1764, 0.2025, 0.2704, 0.25408442982456136};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(*strictNumber(fill.fit.lmr(i + 1)), larger[i], 1e-14) << i;
        EXPECT_NEAR(*strictNumber(fill.fit.smr(i + 1)), smaller[i], 1e-14) << i;
    }

    ComparisonSheet sheet;
    sheet.lmr(7) = "0.9";  // left from an earlier model: emptied
    // N must be typed in by hand because a correlation matrix carries none.
    sheet.n = "250";
    useFill(fill, sheet);
    EXPECT_EQ(sheet.lmr(7), "");
    EXPECT_EQ(sheet.d, "4");
    ASSERT_TRUE(computeRun(sheet).completed());
    const double deltaChiSquare = 17.474743996423129;
    // Q is expected to be exp(−Δχ²/N) and W to be (N − d)/N · Δχ², both measured against lavaan's
    // Δχ².
    EXPECT_NEAR(*strictNumber(sheet.nq), std::exp(-deltaChiSquare / 250), 1e-12);
    EXPECT_NEAR(*strictNumber(sheet.nw), (250.0 - 4) / 250 * deltaChiSquare, 1e-9);
    EXPECT_EQ(sheet.np, " p < .01");
}

// Raw data's N travels through the fill into the sheet. r = 0.8 gives R² = 0.64.
TEST(PathModel, RawDataCarriesItsN) {
    PathGrid grid(2);
    grid.set(0, 1, PathState::Both);
    const MatrixFill fill = fillFromPaste("x y\n1 2\n2 1\n3 4\n4 3\n5 5\n", std::nullopt, grid);
    ASSERT_TRUE(fill.fit.accepted) << fill.message;
    EXPECT_EQ(fill.nText, "5");
    EXPECT_EQ(fill.fit.lmr(1), "0.64");
    ComparisonSheet sheet;
    useFill(fill, sheet);
    EXPECT_EQ(sheet.n, "5");
}

}  // namespace
}  // namespace trelvin
