#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "path_model.h"

// The captions of the panel that fills the R² boxes from a pasted matrix,
// and the notes it shows under its table of equations: one wording for the
// window and the page alike. The table's own texts come from
// equationTexts().
namespace trelvin {

namespace panel_text {
inline constexpr std::string_view kTitle = "R\u00b2 from a correlation matrix";
inline constexpr std::string_view kPasteBox = "Correlation matrix";
inline constexpr std::string_view kPasteHint =
    "Paste a correlation matrix, a covariance matrix or raw data, as a spreadsheet, a paper or R prints it.";
inline constexpr std::string_view kForm = "Read as";
inline constexpr std::string_view kGrid = "Paths";
inline constexpr std::string_view kGridHint =
    "Each row is an effect, each column a cause. Click a cell, or press Space on it, to change its path.";
inline constexpr std::string_view kCauseTip = "Cause: ";
inline constexpr std::string_view kEffectTip = "Effect: ";
// The legend of the grid's marks, one entry for each state.
inline constexpr std::string_view kLegendBoth = "\u2713 in both models";
inline constexpr std::string_view kLegendDeleted = "\u2717 deleted in the smaller model";
inline constexpr std::string_view kLegendNone = "blank: no path";
inline constexpr std::string_view kEquations = "Equations";
inline constexpr std::string_view kUse = "Use these R\u00b2";
}  // namespace panel_text

// What a grid cell shows of its state, so that no colour is needed to read
// it: blank, "✓" or "✗", as the legend explains.
std::string_view pathStateMark(PathState state);

// Each left-out row's note, behind its effect's name: "Stress: R² = 0 in the
// smaller model: …".
std::vector<std::string> equationNotes(const PathFit& fit, const std::vector<std::string>& names);

}  // namespace trelvin
