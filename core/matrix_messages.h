/*
 * Holds the fixed texts of the matrix reader and path model, with the helpers that fill them and
 * spell counts. Each {} in a template is filled, in order, by the next part given to fillMessage.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every text the matrix reader and the path model show the user, made from
// fixed templates in which {} stands for a name or a number.
namespace trelvin {

// Puts parts[n] in place of the n-th {}. For example, kNameCount with {"3", "4"} gives "The first
// row holds 3 names for 4 variables."
std::string fillMessage(std::string_view templateText, const std::vector<std::string>& parts);

// Whether `text` is one of the templates filled in: the check the fuzzer
// makes that no message comes from anywhere else.
bool isMatrixMessage(std::string_view text);

// "twelve" for 12: a count as a word, for counts up to twenty.
std::string_view countWord(int count);

namespace matrix_text {
inline constexpr std::string_view kEmpty = "Paste a correlation matrix, a covariance matrix or raw data.";
inline constexpr std::string_view kUnknownForm =
    "Trelvin reads a correlation or covariance matrix (full, or a lower triangle with or without its "
    "diagonal, with names in the first row or column) or raw data (one row per case, one column per "
    "variable, names in the first row). This text is none of these.";
// Filled with the row's number in the pasted text counted from 1, that row's cell count and row
// 1's cell count.
inline constexpr std::string_view kUnequalRows =
    "Row {} holds {} cells, but row 1 holds {}: rows must be of equal length, or form a lower triangle.";
inline constexpr std::string_view kNameCount = "The first row holds {} names for {} variables.";
// The reader fills both places with the curly-quoted names of the row and column variables, and
// the third part with the cell's text cut to 40 bytes. The curly quotes around that text come from
// the template itself.
inline constexpr std::string_view kTextInMatrix = "Row {}, column {} of the matrix holds \u201c{}\u201d, which is not a number.";
inline constexpr std::string_view kEmptyInMatrix = "Row {}, column {} of the matrix is empty.";
inline constexpr std::string_view kDashOffDiagonal =
    "Row {}, column {} of the matrix holds a dash: a dash stands only on the diagonal.";
// Six parts: the two names and the text of the lower cell, then the names and the text of its
// mirror cell.
inline constexpr std::string_view kAsymmetric =
    "The matrix is not symmetric: row {}, column {} holds {}, but row {}, column {} holds {}.";
inline constexpr std::string_view kCorrelationBeyondOne = "The correlation of {} and {} is {}, beyond \u22121 to 1.";
inline constexpr std::string_view kDiagonalNotOne = "A correlation matrix has 1 on its diagonal, but {} has {} there.";
inline constexpr std::string_view kVarianceNotPositive =
    "A covariance matrix has positive variances on its diagonal, but {} has {} there.";
inline constexpr std::string_view kNotPositiveDefinite =
    "The matrix is not positive definite: no data can have these correlations, so no regression can be "
    "computed from it. A matrix rounded for print can be like this; check its entries.";
inline constexpr std::string_view kTextInRawData =
    "Row {}, column {} of the raw data holds \u201c{}\u201d, which is not a number. Only the first row may hold names.";
// The second count is the first plus one: for example, 3 variables need at least 4 complete cases.
inline constexpr std::string_view kTooFewCases =
    "Raw data with {} variables needs at least {} complete cases, and has {}.";
inline constexpr std::string_view kConstantVariable =
    "{} has the same value in every complete case, so it has no correlation with anything.";
// This template takes the count left out and N. kCaseLeftOut is its singular, so a text never
// reads "1 cases", and kCompleteCases is used when no case was left out.
inline constexpr std::string_view kCasesLeftOut = "{} cases with an empty or non-numeric cell were left out: N = {}.";
inline constexpr std::string_view kCaseLeftOut = "1 case with an empty or non-numeric cell was left out: N = {}.";
inline constexpr std::string_view kCompleteCases = "N = {}.";
inline constexpr std::string_view kCycle = "The paths form a cycle, {}: a recursive model has none.";
inline constexpr std::string_view kTooManyEquations =
    "The {} model has {} equations with an R\u00b2 above 0, but the window holds {} sub-models.";
inline constexpr std::string_view kNoPaths = "Tick the paths: no variable has a cause yet.";
inline constexpr std::string_view kLeftOut =
    "R\u00b2 = 0 in the {} model: left out of its list, and the rows after it move up.";
}  // namespace matrix_text

}  // namespace trelvin
