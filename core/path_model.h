#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pasted_matrix.h"
#include "sheet.h"

namespace trelvin {

// One cell of the path grid: a path from a cause to an effect.
enum class PathState { None, Both, Deleted };

// The next state a click or Space moves a cell to: none -> both -> deleted
// -> none.
PathState nextPathState(PathState state);

// The state as the page's data-state ("none", "both", "deleted") and as
// words for a cell's accessible description ("no path", "in both models",
// "deleted in the smaller model").
std::string_view pathStateName(PathState state);
std::string_view pathStateWords(PathState state);

// The accessible name of a cell: "CAUSE → EFFECT".
std::string pathCellName(std::string_view cause, std::string_view effect);

// Every ordered pair (cause, effect) of `variables` variables, all None at
// first. Variables are numbered from 0 in the matrix's order.
struct PathGrid {
    int variables = 0;
    std::vector<PathState> states;  // effect * variables + cause

    explicit PathGrid(int count = 0)
        : variables(count), states(static_cast<std::size_t>(count) * static_cast<std::size_t>(count), PathState::None) {}
    PathState at(int cause, int effect) const { return states[index(cause, effect)]; }
    void set(int cause, int effect, PathState state) { states[index(cause, effect)] = state; }

private:
    std::size_t index(int cause, int effect) const {
        return static_cast<std::size_t>(effect) * static_cast<std::size_t>(variables) + static_cast<std::size_t>(cause);
    }
};

// One cause of an equation, with its standardized path coefficient in each
// model; a deleted path has none in the smaller model.
struct EquationCause {
    int cause = 0;
    PathState state = PathState::Both;
    double betaLarger = 0.0;
    std::optional<double> betaSmaller;
};

// One equation: the regression of an effect on its causes. `rowLarger` and
// `rowSmaller` are the rows (1 to 12) it takes in each model's list, or 0
// when its R² there is exactly 0 and it is left out; `noteLarger` and
// `noteSmaller` then say why, and are empty otherwise.
struct Equation {
    int effect = 0;
    std::vector<EquationCause> causes;
    double r2Larger = 0.0;
    double r2Smaller = 0.0;
    int rowLarger = 0;
    int rowSmaller = 0;
    std::string noteLarger;
    std::string noteSmaller;
    std::string r2LargerText;  // the general number text the sheet gets
    std::string r2SmallerText;
};

// Both models fitted from one matrix. When `accepted` is false nothing is to
// be filled and `message` says why. `lmr` and `smr` hold the sheet's texts,
// rows beyond each model's list empty; `rowsLarger` and `rowsSmaller` count
// the rows used.
struct PathFit {
    bool accepted = false;
    std::string message;
    std::vector<Equation> equations;  // the effects in the matrix's order
    int d = 0;
    int rowsLarger = 0;
    int rowsSmaller = 0;
    SheetRows lmr;
    SheetRows smr;
};

// Fits both models of `grid` from an accepted matrix: a regression per
// effect. Refuses a grid with a cycle, naming its variables, and more
// equations with an R² above 0 than a model's rows.
PathFit fitPaths(const PastedMatrix& matrix, const PathGrid& grid);

// The table of equations as both panels show it: its column headings, and
// one row of texts per equation. Causes read "Anxiety 0.412 / 0.388,
// Stress 0.21 / deleted": each cause's β in the larger and the smaller
// model, to 3 significant digits. R² texts are the full general number
// texts; a row is "1" to "12", or "left out" (the equation's note says why).
inline constexpr std::array<std::string_view, 6> kEquationColumns{
    "Effect", "Causes (\u03b2 larger / smaller)", "R\u00b2 larger", "R\u00b2 smaller", "Row larger", "Row smaller"};
struct EquationTexts {
    std::string effect;
    std::string causes;
    std::string r2Larger;
    std::string r2Smaller;
    std::string rowLarger;
    std::string rowSmaller;
};
EquationTexts equationTexts(const PastedMatrix& matrix, const Equation& equation);

// The panels' line under the table: "d = 4".
std::string dLine(const PathFit& fit);

// The one entry for the panels: reads the paste, then fits the grid. A grid
// sized for another number of variables is read as no paths at all. When the
// matrix is refused, `fit` is refused with the same message.
struct MatrixFill {
    PastedMatrix matrix;
    PathFit fit;
    std::string message;  // the refusal, else the reading's note, else the fit's
    std::string dText;    // d as the sheet takes it
    std::string nText;    // N as the sheet takes it, empty unless raw data gave it
};
MatrixFill fillFromPaste(std::string_view text, std::optional<MatrixForm> form, const PathGrid& grid);

// The same from a paste already read: a front-end that keeps the reading
// while the user ticks paths reads a long paste once, not at every click.
MatrixFill fillFromMatrix(PastedMatrix matrix, const PathGrid& grid);

// Whether "Use these R²" has anything to write: an accepted fit with at
// least one equation.
bool fillUsable(const MatrixFill& fill);

// Writes the fill into the sheet as "Use these R²" does: lmr and smr rows
// (the rows beyond each list emptied), d, and n where known.
void useFill(const MatrixFill& fill, ComparisonSheet& sheet);

}  // namespace trelvin
