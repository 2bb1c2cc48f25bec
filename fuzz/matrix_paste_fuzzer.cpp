// The pasted-matrix reader and the path model on arbitrary text, an
// arbitrary form choice and an arbitrary grid: nothing crashes, a refused
// matrix never yields a fit or a filled sheet, every message is one of the
// core's texts, and an accepted matrix and fit hold what the panels rely on.
//
// Input: byte 0 picks the form (none, correlation, covariance, raw); byte 1
// counts the grid's triples (cause, effect, state) that follow; the rest is
// the pasted text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "matrix_messages.h"
#include "number_text.h"
#include "path_model.h"
#include "require.h"

namespace {

using namespace trelvin;

// An empty text passes, since a reading or fit may carry no message; any other text must be one
// that isMatrixMessage knows, and a failure reports the text itself.
void requireMessage(const std::string& text, const char* where) {
    require(text.empty() || isMatrixMessage(text), where, text);
}

// A refused reading must explain itself and hold no names, correlations or case count. An accepted
// one must be a k by k matrix with k above 0, named variables, a diagonal of exactly 1, and
// finite, symmetric entries no further than 1 from zero, with 1e-12 of slack for rounding.
void checkMatrix(const PastedMatrix& m) {
    requireMessage(m.message, "a reading's message is no text of the core");
    if (!m.accepted) {
        require(!m.message.empty(), "a refusal without a message");
        require(m.names.empty() && m.correlations.empty() && !m.n, "a refused matrix carries values");
        return;
    }
    const auto k = static_cast<std::size_t>(m.variables());
    require(k > 0 && m.correlations.size() == k * k, "an accepted matrix of the wrong size");
    for (const std::string& name : m.names) require(!name.empty(), "an empty variable name");
    for (int i = 0; i < m.variables(); ++i) {
        require(m.r(i, i) == 1.0, "a diagonal that is not 1");
        for (int j = 0; j < m.variables(); ++j) {
            require(std::isfinite(m.r(i, j)) && std::abs(m.r(i, j)) <= 1.0 + 1e-12, "a correlation beyond 1");
            require(m.r(i, j) == m.r(j, i), "an asymmetric accepted matrix");
        }
    }
    // A case count must exceed the number of variables: with 3 variables, 4 cases is the fewest
    // accepted.
    if (m.n) require(*m.n > m.variables(), "raw data with too few cases accepted");
}

// A refused matrix can never give an accepted fit, and a refused fit leaves both R² columns as a
// default SheetRows. An accepted fit must fit within the window's kRows rows.
void checkFit(const PastedMatrix& matrix, const PathFit& fit) {
    requireMessage(fit.message, "a fit's message is no text of the core");
    if (!matrix.accepted) require(!fit.accepted, "a fit from a refused matrix");
    if (!fit.accepted) {
        require(!fit.message.empty(), "a refused fit without a message");
        require(fit.lmr == SheetRows{} && fit.smr == SheetRows{}, "a refused fit has sheet texts");
        return;
    }
    require(fit.rowsLarger <= kRows && fit.rowsSmaller <= kRows, "more rows than the window holds");
    int larger = 0;
    int smaller = 0;
    // Each model counts its rows separately. An equation that gets a row must take the next
    // number, so rows run 1, 2, 3 with no gap. A left-out equation has row 0 and carries a note
    // instead. The -1e-12 and 1e-6 slacks allow for rounding in the R² values.
    for (const Equation& e : fit.equations) {
        requireMessage(e.noteLarger, "an equation's note is no text of the core");
        requireMessage(e.noteSmaller, "an equation's note is no text of the core");
        require(e.r2Larger >= -1e-12 && e.r2Larger < 1.0 && e.r2Smaller >= -1e-12 && e.r2Smaller < 1.0,
                "an R² outside [0, 1)");
        require(e.r2Smaller <= e.r2Larger + 1e-6, "a smaller model explaining more than the larger");
        if (e.rowLarger > 0) require(e.rowLarger == ++larger, "the larger model's rows out of order");
        if (e.rowSmaller > 0) require(e.rowSmaller == ++smaller, "the smaller model's rows out of order");
        require((e.rowLarger == 0) == !e.noteLarger.empty(), "a left-out equation without its note, or a note on a row");
        require((e.rowSmaller == 0) == !e.noteSmaller.empty(), "a left-out equation without its note, or a note on a row");
    }
    // The R² texts fill exactly the listed rows. For example, with rowsLarger 3, lmr(1) to lmr(3)
    // hold texts and lmr(4) onward are empty. Each lmr text must also read back through
    // strictNumber.
    for (int row = 1; row <= kRows; ++row) {
        const bool used = row <= fit.rowsLarger;
        require(fit.lmr(row).empty() != used, "lmr filled beyond its list or empty within it");
        if (used) require(strictNumber(fit.lmr(row)).has_value(), "an lmr text that reads back as no number");
        require(fit.smr(row).empty() != (row <= fit.rowsSmaller), "smr filled beyond its list or empty within it");
    }
}

}  // namespace

// Inputs under 2 bytes are skipped, since they lack the form byte and the triple count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::optional<MatrixForm> form;
    // Byte 0 modulo 4 picks the form, and 0 leaves it unset: a byte of 6 gives 2, which is
    // Covariance.
    if (data[0] % 4 == 1) form = MatrixForm::Correlation;
    if (data[0] % 4 == 2) form = MatrixForm::Covariance;
    if (data[0] % 4 == 3) form = MatrixForm::Raw;
    const std::size_t triples = data[1];
    std::size_t at = 2;
    // The grid's bytes are cut at the input's end, and the text starts after them. For example,
    // with data[1] = 5 and size 10, gridEnd is min(10, 17) = 10, so the text is empty and the loop
    // takes the two whole triples at 2 and 5.
    const std::size_t gridEnd = std::min(size, at + 3 * triples);
    const std::string_view text(reinterpret_cast<const char*>(data) + gridEnd, size - gridEnd);

    const PastedMatrix matrix = readPastedMatrix(text, form);
    checkMatrix(matrix);

    // The guard on variables() keeps the modulo from dividing by zero. Reducing cause and effect
    // modulo the count makes every triple name a cell of the grid, and the state modulo 3 picks
    // one of three PathState values.
    PathGrid grid(matrix.variables());
    for (; at + 3 <= gridEnd && matrix.variables() > 0; at += 3) {
        const int cause = data[at] % matrix.variables();
        const int effect = data[at + 1] % matrix.variables();
        grid.set(cause, effect, static_cast<PathState>(data[at + 2] % 3));
    }
    const PathFit fit = fitPaths(matrix, grid);
    checkFit(matrix, fit);

    // fillFromPaste is the one call that reads and fits together, so it must accept and refuse
    // exactly as the two separate steps did.
    const MatrixFill fill = fillFromPaste(text, form, grid);
    requireMessage(fill.message, "the panel's message is no text of the core");
    require(fill.matrix.accepted == matrix.accepted && fill.fit.accepted == fit.accepted,
            "the one entry answers otherwise than its parts");
    // The text "untouched" in lmr(1) shows whether a refused fill wrote into the sheet. An
    // accepted fill must set d to the decimal text of fit.d.
    ComparisonSheet sheet;
    sheet.lmr(1) = "untouched";
    useFill(fill, sheet);
    if (!fill.fit.accepted) require(sheet.lmr(1) == "untouched" && sheet.d.empty(), "a refusal filled the sheet");
    else require(sheet.d == std::to_string(fit.d), "d not filled");
    return 0;
}
