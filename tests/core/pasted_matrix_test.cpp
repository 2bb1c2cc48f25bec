/*
 * Tests readPastedMatrix, which turns pasted text into a PastedMatrix. On success it holds a form,
 * variable names and a correlation matrix, plus an N when the paste was raw data. On refusal it
 * holds a message and no names or correlations. The ReadsPaste cases cover layouts: full squares,
 * lower triangles with or without a diagonal, names in the first row or column, dashes on the
 * diagonal, decimal commas, significance stars and covariances. The RefusesPaste cases pin each
 * refusal to its exact message and check that isMatrixMessage recognises it. The raw-data tests
 * check that incomplete cases are left out and that the message reports them.
 */
#include "pasted_matrix.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "matrix_messages.h"

namespace trelvin {
namespace {

// A paste that is read: its form, its names, and one correlation that shows
// the numbers were read where they stand.
struct ReadCase {
    // Label printed with every failure, so a failing case can be told apart from its generated
    // index name.
    const char* what;
    std::string text;
    // When set, forces the form instead of letting the reader detect it; empty means detect.
    std::optional<MatrixForm> override;
    MatrixForm form;
    std::vector<std::string> names;
    // One off-diagonal cell and its expected correlation; the test reads it both ways round to
    // check the stored matrix is symmetric.
    int row;
    int column;
    double r;
};

class ReadsPaste : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsPaste, FormNamesAndValues) {
    const ReadCase& c = GetParam();
    const PastedMatrix m = readPastedMatrix(c.text, c.override);
    ASSERT_TRUE(m.accepted) << c.what << ": " << m.message;
    EXPECT_EQ(m.form, c.form) << c.what;
    EXPECT_EQ(m.names, c.names) << c.what;
    // Both orders are checked: a lower-triangle paste only gives one half, so the other half must
    // have been mirrored.
    EXPECT_NEAR(m.r(c.row, c.column), c.r, 1e-12) << c.what;
    EXPECT_NEAR(m.r(c.column, c.row), c.r, 1e-12) << c.what;
    // The diagonal must be exactly 1 after reading, even when the paste had dashes there or was a
    // covariance matrix that had to be standardised.
    for (int i = 0; i < m.variables(); ++i) EXPECT_EQ(m.r(i, i), 1.0) << c.what;
    // A matrix paste carries no sample size; only raw data sets n.
    EXPECT_FALSE(m.n) << c.what;
}

// Names given when the paste has none: V1, V2, … in column order.
const std::vector<std::string> kV3{"V1", "V2", "V3"};
const std::vector<std::string> kNamed{"1. Anxiety", "2. Depression", "3. Stress"};

// Examples worth tracing: ".45\n.30 .50" has rows of 1 and 2 cells, so it is read as a triangle
// without a diagonal over three variables, and ".45" alone gives two. For the covariance "4 2\n2
// 9" the standard deviations are 2 and 3, so r = 2 / (2·3) = 1/3. In the covariance triangle, -3 /
// (3·4) = -0.25. Cases are named by index because gtest names may not contain the spaces in the
// labels.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadsPaste,
    testing::Values(
        ReadCase{"full square, spaces", "1 .45 .30\n.45 1 .50\n.30 .50 1\n", {}, MatrixForm::Correlation, kV3, 2, 1, 0.50},
        ReadCase{"lower triangle with diagonal", "1.00\n.45 1.00\n.30 .50 1.00", {}, MatrixForm::Correlation, kV3, 2, 0, 0.30},
        ReadCase{"lower triangle without diagonal", ".45\n.30 .50", {}, MatrixForm::Correlation, kV3, 2, 1, 0.50},
        ReadCase{"one correlation alone", ".45", {}, MatrixForm::Correlation, {"V1", "V2"}, 1, 0, 0.45},
        ReadCase{"names in both, tabs, corner empty",
                 "\t1. Anxiety\t2. Depression\t3. Stress\n1. Anxiety\t1\n2. Depression\t.45\t1\n3. Stress\t.30\t.50\t1",
                 {}, MatrixForm::Correlation, kNamed, 1, 0, 0.45},
        ReadCase{"names in the first column, spaces", "1. Anxiety 1.00\n2. Depression .45 1.00\n3. Stress .30 .50 1.00",
                 {}, MatrixForm::Correlation, kNamed, 2, 1, 0.50},
        ReadCase{"names in the first row only", "A B C\n1\n.45 1\n.3 .5 1", {}, MatrixForm::Correlation,
                 {"A", "B", "C"}, 2, 0, 0.3},
        ReadCase{"triangle without diagonal, first row a name alone", "A\nB .45\nC .30 .50", {},
                 MatrixForm::Correlation, {"A", "B", "C"}, 2, 1, 0.50},
        ReadCase{"em dashes on the diagonal", "\u2014\n.45 \u2014\n.30 .50 \u2014", {}, MatrixForm::Correlation, kV3, 1,
                 0, 0.45},
        ReadCase{"names in the first column, dashes on the diagonal",
                 "1. Anxiety \u2014\n2. Depression .45 \u2014\n3. Stress .30 .50 \u2014", {}, MatrixForm::Correlation,
                 kNamed, 2, 1, 0.50},
        ReadCase{"hyphens and en dashes on the diagonal", "-\n.45 \u2013\n.30 .50 -", {}, MatrixForm::Correlation, kV3,
                 2, 1, 0.50},
        ReadCase{"U+2212 minus", "1\n\u2212.12 1", {}, MatrixForm::Correlation, {"V1", "V2"}, 1, 0, -0.12},
        ReadCase{"an en dash before a digit is a minus", "1\n\u2013.12 1", {}, MatrixForm::Correlation, {"V1", "V2"},
                 1, 0, -0.12},
        ReadCase{"decimal commas between tabs", "1\t0,45\n0,45\t1", {}, MatrixForm::Correlation, {"V1", "V2"}, 1, 0,
                 0.45},
        ReadCase{"decimal commas, a first row without a tab", "1,00\n0,45\t1,00", {}, MatrixForm::Correlation,
                 {"V1", "V2"}, 1, 0, 0.45},
        ReadCase{"decimal commas between semicolons", "1;0,45;0,30\r\n0,45;1;0,50\r\n0,30;0,50;1\r\n", {},
                 MatrixForm::Correlation, kV3, 2, 1, 0.50},
        ReadCase{"significance stars after numbers", "1\n.45** 1\n.30* .50*** 1", {}, MatrixForm::Correlation, kV3,
                 2, 1, 0.50},
        ReadCase{"commas separate where no tab or semicolon is", "1, .45\n.45, 1", {}, MatrixForm::Correlation,
                 {"V1", "V2"}, 1, 0, 0.45},
        ReadCase{"upper half left empty in a spreadsheet", "1\t\t\n.45\t1\t\n.30\t.50\t1", {},
                 MatrixForm::Correlation, kV3, 2, 0, 0.30},
        ReadCase{"covariance, standardised", "4 2\n2 9", {}, MatrixForm::Covariance, {"V1", "V2"}, 1, 0, 2.0 / 6.0},
        ReadCase{"covariance triangle", "4\n2 9\n1 -3 16", {}, MatrixForm::Covariance, kV3, 2, 1, -3.0 / 12.0},
        ReadCase{"covariance by choice, variances of 1", "1 .5\n.5 1", MatrixForm::Covariance,
                 MatrixForm::Covariance, {"V1", "V2"}, 1, 0, 0.5}),
    [](const testing::TestParamInfo<ReadCase>& param) { return "case" + std::to_string(param.index); });

// Raw data is recognised by its header of names followed by rows of numbers; NA and "." count as
// missing. The seven data rows lose two, leaving N = 5.
TEST(ReadsPaste, RawDataLeavesOutIncompleteCasesAndSaysSo) {
    const std::string text = "x y\n1 2\n2 1\nNA 4\n3 4\n4 3\n. 1\n5 5\n";
    const PastedMatrix m = readPastedMatrix(text);
    ASSERT_TRUE(m.accepted) << m.message;
    EXPECT_EQ(m.n, 5);
    EXPECT_EQ(m.message, "2 cases with an empty or non-numeric cell were left out: N = 5.");
    // x = 1..5, y = 2 1 4 3 5: r = 0.8 by hand (Sxy 8, Sxx 10, Syy 10).
    EXPECT_NEAR(m.r(0, 1), 0.8, 1e-14);

    // With tabs an empty cell is visible as nothing between separators, so the row "\t4" is one
    // incomplete case. The message then uses the singular wording.
    const PastedMatrix tabs = readPastedMatrix("x\ty\n1\t2\n2\t1\n\t4\n3\t4\n4\t3\n5\t5\n");
    ASSERT_TRUE(tabs.accepted) << tabs.message;
    EXPECT_EQ(tabs.message, "1 case with an empty or non-numeric cell was left out: N = 5.");
    EXPECT_NEAR(tabs.r(0, 1), 0.8, 1e-14);
}

// No header, so names default. Semicolons separate the cells, which frees the commas to be decimal
// marks. With nothing left out, the message is only the N.
TEST(ReadsPaste, RawDataWithDecimalCommasAndNoHeader) {
    const PastedMatrix m = readPastedMatrix("1,0;2,0\n2,0;1,0\n3,0;4,0\n4,0;3,0\n5,0;5,0");
    ASSERT_TRUE(m.accepted) << m.message;
    EXPECT_EQ(m.names, (std::vector<std::string>{"V1", "V2"}));
    EXPECT_NEAR(m.r(0, 1), 0.8, 1e-14);
    EXPECT_EQ(m.message, "N = 5.");
}

// A paste that is refused, with the message it gets.
struct RefusalCase {
    const char* what;
    std::string text;
    std::optional<MatrixForm> override;
    std::string message;
};

class RefusesPaste : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesPaste, WithItsMessage) {
    const RefusalCase& c = GetParam();
    const PastedMatrix m = readPastedMatrix(c.text, c.override);
    EXPECT_FALSE(m.accepted) << c.what;
    EXPECT_EQ(m.message, c.message) << c.what;
    // Every refusal text must be one that isMatrixMessage recognises, so callers can tell a
    // refusal apart from other messages.
    EXPECT_TRUE(isMatrixMessage(m.message)) << c.what;
    // A refused paste must leave nothing half-read behind.
    EXPECT_TRUE(m.names.empty() && m.correlations.empty()) << c.what;
}

// Notes on the cases. .56 against .50 differs by far more than 0.005, so it is refused, and
// numbers are quoted as pasted. In the long word, 31 x's and five é's are cut to 31 x's, four é's
// and an ellipsis, so whole characters are kept. "0 .5\n.5 0" has no diagonal of ones or of
// positive variances, so its form is unknown. Raw data with 2 variables needs at least 3 complete
// cases.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusesPaste,
    testing::Values(
        RefusalCase{"nothing", " \n\t\n", {}, std::string(matrix_text::kEmpty)},
        RefusalCase{"rows of unequal length", "1 2 3\n4 5\n6 7 8\n9 1 2", {},
                    "Row 2 holds 2 cells, but row 1 holds 3: rows must be of equal length, or form a lower triangle."},
        RefusalCase{"asymmetric beyond 0.005", "1 .45 .30\n.45 1 .50\n.30 .56 1", {},
                    "The matrix is not symmetric: row \u201cV3\u201d, column \u201cV2\u201d holds .56, but row "
                    "\u201cV2\u201d, column \u201cV3\u201d holds .50."},
        RefusalCase{"correlation above 1", "1\n1.2 1", {},
                    "The correlation of \u201cV2\u201d and \u201cV1\u201d is 1.2, beyond \u22121 to 1."},
        RefusalCase{"correlation below -1", "1\n\u22121.01 1", {},
                    "The correlation of \u201cV2\u201d and \u201cV1\u201d is \u22121.01, beyond \u22121 to 1."},
        RefusalCase{"diagonal not 1", "1 .45\n.45 .9", {},
                    "A correlation matrix has 1 on its diagonal, but \u201cV2\u201d has .9 there."},
        RefusalCase{"diagonal not 1, chosen as correlation", "2 .45\n.45 3", MatrixForm::Correlation,
                    "A correlation matrix has 1 on its diagonal, but \u201cV1\u201d has 2 there."},
        RefusalCase{"not positive definite", "1\n.9 1\n.9 \u2212.9 1", {}, std::string(matrix_text::kNotPositiveDefinite)},
        RefusalCase{"perfectly correlated raw data", "x y\n1 2\n2 4\n3 6\n4 8", {},
                    std::string(matrix_text::kNotPositiveDefinite)},
        RefusalCase{"too few complete cases", "x y\n1 2\n3 4\nNA 1", {},
                    "Raw data with 2 variables needs at least 3 complete cases, and has 2."},
        RefusalCase{"raw by choice, too few cases", "1 .5\n.5 1", MatrixForm::Raw,
                    "Raw data with 2 variables needs at least 3 complete cases, and has 2."},
        RefusalCase{"words in raw data", "x y\n1 2\n3 abc\n4 5\n6 1", {},
                    "Row 3, column 2 of the raw data holds \u201cabc\u201d, which is not a number. Only the first row may "
                    "hold names."},
        RefusalCase{"a column of words in raw data", "a 1 2\nb 3 4\nc 5 1\nd 2 2\ne 1 9", MatrixForm::Raw,
                    "Row 1, column 1 of the raw data holds \u201ca\u201d, which is not a number. Only the first row may "
                    "hold names."},
        RefusalCase{"a word in a matrix", "1\nabc 1", {},
                    "Row \u201cV2\u201d, column \u201cV1\u201d of the matrix holds \u201cabc\u201d, which is not a number."},
        RefusalCase{"a dash off the diagonal", "1\n- 1", {},
                    "Row \u201cV2\u201d, column \u201cV1\u201d of the matrix holds a dash: a dash stands only on the "
                    "diagonal."},
        RefusalCase{"a variance of 0", "1 .5\n.5 0", MatrixForm::Covariance,
                    "A covariance matrix has positive variances on its diagonal, but \u201cV2\u201d has 0 there."},
        RefusalCase{"a constant variable", "x y\n1 2\n1 3\n1 4", {},
                    "\u201cx\u201d has the same value in every complete case, so it has no correlation with anything."},
        RefusalCase{"names not matching the variables", "A B\n1\n.45 1\n.3 .5 1", {},
                    "The first row holds 2 names for 3 variables."},
        RefusalCase{"wider than long", "1 2 3 4\n5 6 7 8", {}, std::string(matrix_text::kUnknownForm)},
        RefusalCase{"a square without a usable diagonal", "0 .5\n.5 0", {}, std::string(matrix_text::kUnknownForm)},
        RefusalCase{"a matrix chosen for raw data's shape", "1 2\n3 4\n5 6", MatrixForm::Correlation,
                    std::string(matrix_text::kUnknownForm)},
        RefusalCase{"a long word is cut in the message", "1\n" + std::string(31, 'x') + "\u00e9\u00e9\u00e9\u00e9\u00e9 1", {},
                    "Row \u201cV2\u201d, column \u201cV1\u201d of the matrix holds \u201c" + std::string(31, 'x') +
                        "\u00e9\u00e9\u00e9\u00e9\u2026\u201d, which is not a number."},
        RefusalCase{"hex and infinity are not numbers", "1\ninf 1", {},
                    "Row \u201cV2\u201d, column \u201cV1\u201d of the matrix holds \u201cinf\u201d, which is not a number."}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return "case" + std::to_string(param.index); });

// A filled template matches, but "N = ." with an empty filling and unrelated or empty text do not.
// countWord spells numbers out, as the path-model refusal does with "twelve".
TEST(MatrixMessages, TemplatesMatchOnlyTheirOwnFillings) {
    EXPECT_TRUE(isMatrixMessage(fillMessage(matrix_text::kCompleteCases, {"12"})));
    EXPECT_TRUE(isMatrixMessage(fillMessage(matrix_text::kCycle, {"A \u2192 B \u2192 A"})));
    EXPECT_FALSE(isMatrixMessage("N = ."));
    EXPECT_FALSE(isMatrixMessage("Something else."));
    EXPECT_FALSE(isMatrixMessage(""));
    EXPECT_EQ(countWord(12), "twelve");
}

}  // namespace
}  // namespace trelvin
