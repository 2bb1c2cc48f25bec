/*
 * Fits two nested path models from a read correlation matrix and turns the result into the
 * comparison sheet's rows. fillFromMatrix hands the reading to fitPaths, which first refuses any
 * cycle found by findCycle. It then regresses each effect twice with regress: on every marked
 * cause for the larger model, and on only the Both causes for the smaller one. Each equation with
 * a nonzero R² takes the next row in that model's list, and d counts the Deleted paths. useFill
 * copies the rows, d and N into the sheet, and only does so for an accepted fit.
 */
#include "path_model.h"

#include <string>
#include <utility>

#include <Eigen/Cholesky>
#include <Eigen/Core>

#include "matrix_messages.h"
#include "number_text.h"

namespace trelvin {
namespace {

// Left at its defaults when there are no causes: beta then has size 0, so it may be indexed only
// for causes that were passed in.
struct Regression {
    double r2 = 0.0;
    Eigen::VectorXd beta;
};

// The regression of `effect` on `causes` from the correlation matrix:
// β = R_xx⁻¹ r_yx by a Cholesky solve, R² = r_yx′ β. No causes, or causes
// uncorrelated with the effect, give an R² of exactly 0.
Regression regress(const PastedMatrix& matrix, int effect, const std::vector<int>& causes) {
    const auto size = static_cast<Eigen::Index>(causes.size());
    Regression result;
    // A smaller model whose every path is Deleted lands here, so its R² is 0 and the equation is
    // left out of that list.
    if (size == 0) return result;
    Eigen::MatrixXd rxx(size, size);
    Eigen::VectorXd rxy(size);
    for (Eigen::Index i = 0; i < size; ++i) {
        rxy(i) = matrix.r(causes[static_cast<std::size_t>(i)], effect);
        for (Eigen::Index j = 0; j < size; ++j)
            rxx(i, j) = matrix.r(causes[static_cast<std::size_t>(i)], causes[static_cast<std::size_t>(j)]);
    }
    // β comes back in the order of `causes`, and fitPaths relies on that to match each coefficient
    // to its cause.
    result.beta = rxx.llt().solve(rxy);
    result.r2 = rxy.dot(result.beta);
    if (result.r2 == 0.0) result.r2 = 0.0;  // never -0 in a sheet text
    return result;
}

// A cycle among the paths as the variables along it, the first repeated at
// the end, or empty when the paths are recursive. Depth-first from each
// variable over cause -> effect, without recursion so that no grid can
// exhaust the stack.
std::vector<int> findCycle(const PathGrid& grid) {
    const int k = grid.variables;
    enum class Mark { New, Open, Done };
    std::vector<Mark> mark(static_cast<std::size_t>(k), Mark::New);
    std::vector<int> parent(static_cast<std::size_t>(k), -1);
    for (int start = 0; start < k; ++start) {
        if (mark[static_cast<std::size_t>(start)] != Mark::New) continue;
        std::vector<std::pair<int, int>> stack{{start, 0}};  // variable, next effect to try
        mark[static_cast<std::size_t>(start)] = Mark::Open;
        while (!stack.empty()) {
            // The references are bound again each turn because emplace_back below may move the
            // stack's storage; `next` advances in place so a variable resumes at its next effect.
            auto& [cause, next] = stack.back();
            if (next == k) {
                mark[static_cast<std::size_t>(cause)] = Mark::Done;
                stack.pop_back();
                continue;
            }
            const int effect = next++;
            if (grid.at(cause, effect) == PathState::None) continue;
            // An Open variable is on the current path, so this edge closes a cycle. For 0→1, 1→2,
            // 2→0, the walk back from 2 gives {0, 2}, then {0, 1, 2}, and the push gives {0, 1, 2,
            // 0}. A path from a variable to itself gives {v, v}.
            if (mark[static_cast<std::size_t>(effect)] == Mark::Open) {
                std::vector<int> cycle{effect};
                for (int v = cause; v != effect; v = parent[static_cast<std::size_t>(v)]) cycle.insert(cycle.begin() + 1, v);
                cycle.push_back(effect);
                return cycle;
            }
            // A Done variable is skipped because everything it reaches was already searched
            // without finding a cycle.
            if (mark[static_cast<std::size_t>(effect)] == Mark::New) {
                mark[static_cast<std::size_t>(effect)] = Mark::Open;
                parent[static_cast<std::size_t>(effect)] = cause;
                stack.emplace_back(effect, 0);
            }
        }
    }
    return {};
}

// `accepted` stays false, so callers see only the message.
PathFit refusedFit(std::string message) {
    PathFit fit;
    fit.message = std::move(message);
    return fit;
}

}  // namespace

PathState nextPathState(PathState state) {
    switch (state) {
    case PathState::None: return PathState::Both;
    case PathState::Both: return PathState::Deleted;
    case PathState::Deleted: return PathState::None;
    }
    return PathState::None;
}

std::string_view pathStateName(PathState state) {
    switch (state) {
    case PathState::None: return "none";
    case PathState::Both: return "both";
    case PathState::Deleted: return "deleted";
    }
    return "none";
}

std::string_view pathStateWords(PathState state) {
    switch (state) {
    case PathState::None: return "no path";
    case PathState::Both: return "in both models";
    case PathState::Deleted: return "deleted in the smaller model";
    }
    return "no path";
}

std::string pathCellName(std::string_view cause, std::string_view effect) {
    return std::string(cause) + " \u2192 " + std::string(effect);
}

PathFit fitPaths(const PastedMatrix& matrix, const PathGrid& given) {
    if (!matrix.accepted) return refusedFit(matrix.message);
    // A grid of another size becomes an empty one, so no effect has causes and the fit ends with
    // kNoPaths.
    const PathGrid grid = given.variables == matrix.variables() ? given : PathGrid(matrix.variables());

    if (const std::vector<int> cycle = findCycle(grid); !cycle.empty()) {
        std::string along;
        for (const int v : cycle) along += (along.empty() ? "" : " \u2192 ") + matrix.names[static_cast<std::size_t>(v)];
        return refusedFit(fillMessage(matrix_text::kCycle, {along}));
    }

    PathFit fit;
    for (int effect = 0; effect < grid.variables; ++effect) {
        std::vector<int> larger;
        std::vector<int> smaller;
        Equation equation;
        equation.effect = effect;
        for (int cause = 0; cause < grid.variables; ++cause) {
            const PathState state = grid.at(cause, effect);
            if (state == PathState::None) continue;
            larger.push_back(cause);
            // Only Both causes enter the smaller model, so d ends as the larger model's path count
            // minus the smaller's, which is the number of Deleted paths.
            if (state == PathState::Both) smaller.push_back(cause);
            else ++fit.d;
            equation.causes.push_back({cause, state, 0.0, std::nullopt});
        }
        // An effect with no incoming path gets no equation at all.
        if (larger.empty()) continue;
        const Regression inLarger = regress(matrix, effect, larger);
        const Regression inSmaller = regress(matrix, effect, smaller);
        equation.r2Larger = inLarger.r2;
        equation.r2Smaller = inSmaller.r2;
        // `s` indexes the smaller β, which holds only Both causes in cause order. For causes 0
        // Both, 2 Deleted, 3 Both, the larger β is read at 0, 1, 2 and the smaller at 0 for cause
        // 0 and 1 for cause 3.
        Eigen::Index s = 0;
        for (std::size_t i = 0; i < equation.causes.size(); ++i) {
            EquationCause& cause = equation.causes[i];
            cause.betaLarger = inLarger.beta(static_cast<Eigen::Index>(i));
            if (cause.state == PathState::Both) cause.betaSmaller = inSmaller.beta(s++);
        }
        // An R² of exactly 0 multiplies its model's product by 1; as a row it
        // would end the list early, so it takes none.
        if (equation.r2Larger != 0.0) {
            // Rows are numbered from 1 in effect order and counted separately per model, so one
            // equation may be row 2 in the larger list and row 1 in the smaller.
            equation.rowLarger = ++fit.rowsLarger;
            equation.r2LargerText = generalNumberText(equation.r2Larger);
        } else {
            equation.noteLarger = fillMessage(matrix_text::kLeftOut, {"larger"});
        }
        if (equation.r2Smaller != 0.0) {
            equation.rowSmaller = ++fit.rowsSmaller;
            equation.r2SmallerText = generalNumberText(equation.r2Smaller);
        } else {
            equation.noteSmaller = fillMessage(matrix_text::kLeftOut, {"smaller"});
        }
        fit.equations.push_back(std::move(equation));
    }

    // This check runs after every equation is numbered, so the refusal quotes the full count
    // rather than stopping at kRows.
    for (const auto& [model, rows] : {std::pair{"larger", fit.rowsLarger}, std::pair{"smaller", fit.rowsSmaller}})
        if (rows > kRows)
            return refusedFit(fillMessage(matrix_text::kTooManyEquations,
                                          {model, std::to_string(rows), std::string(countWord(kRows))}));

    // This runs only after the count check, so lmr and smr are never written beyond kRows; rows
    // that are not written keep their empty default.
    for (const Equation& equation : fit.equations) {
        if (equation.rowLarger > 0) fit.lmr(equation.rowLarger) = equation.r2LargerText;
        if (equation.rowSmaller > 0) fit.smr(equation.rowSmaller) = equation.r2SmallerText;
    }
    fit.accepted = true;
    // An accepted fit with no equations still carries a message, and fillUsable reports it as
    // having nothing to write.
    if (fit.equations.empty()) fit.message = matrix_text::kNoPaths;
    return fit;
}

EquationTexts equationTexts(const PastedMatrix& matrix, const Equation& equation) {
    // at() throws rather than reading past the names if an equation refers to a variable the
    // matrix lacks.
    const auto name = [&](int variable) { return matrix.names.at(static_cast<std::size_t>(variable)); };
    EquationTexts texts;
    texts.effect = name(equation.effect);
    for (const EquationCause& cause : equation.causes) {
        if (!texts.causes.empty()) texts.causes += ", ";
        texts.causes += name(cause.cause) + " " + generalNumberText(cause.betaLarger, 3) + " / " +
                        (cause.betaSmaller ? generalNumberText(*cause.betaSmaller, 3) : std::string("deleted"));
    }
    texts.r2Larger = generalNumberText(equation.r2Larger);
    texts.r2Smaller = generalNumberText(equation.r2Smaller);
    texts.rowLarger = equation.rowLarger > 0 ? std::to_string(equation.rowLarger) : "left out";
    texts.rowSmaller = equation.rowSmaller > 0 ? std::to_string(equation.rowSmaller) : "left out";
    return texts;
}

// A refused fill has no d; a dash keeps "0" from reading as one.
std::string dLine(const PathFit& fit) { return fit.accepted ? "d = " + std::to_string(fit.d) : "d = \u2014"; }

MatrixFill fillFromPaste(std::string_view text, std::optional<MatrixForm> form, const PathGrid& grid) {
    return fillFromMatrix(readPastedMatrix(text, form), grid);
}

// The message follows a fixed order: the reading's refusal, then the fit's refusal, then the
// reading's note (such as cases dropped from raw data), then the fit's own message.
MatrixFill fillFromMatrix(PastedMatrix matrix, const PathGrid& grid) {
    MatrixFill fill;
    fill.matrix = std::move(matrix);
    fill.fit = fitPaths(fill.matrix, grid);
    if (!fill.matrix.accepted) fill.message = fill.matrix.message;
    else if (!fill.fit.accepted) fill.message = fill.fit.message;
    else if (!fill.matrix.message.empty()) fill.message = fill.matrix.message;
    else fill.message = fill.fit.message;
    // dText and nText stay empty unless the fit was accepted, which matches useFill's early
    // return.
    if (fill.fit.accepted) {
        fill.dText = std::to_string(fill.fit.d);
        if (fill.matrix.n) fill.nText = std::to_string(*fill.matrix.n);
    }
    return fill;
}

bool fillUsable(const MatrixFill& fill) { return fill.fit.accepted && !fill.fit.equations.empty(); }

// Whole row sets are replaced, which clears sheet rows beyond the new lists; N is left as it was
// unless raw data supplied it.
void useFill(const MatrixFill& fill, ComparisonSheet& sheet) {
    if (!fill.fit.accepted) return;
    sheet.lmr = fill.fit.lmr;
    sheet.smr = fill.fit.smr;
    sheet.d = fill.dText;
    if (!fill.nText.empty()) sheet.n = fill.nText;
}

}  // namespace trelvin
