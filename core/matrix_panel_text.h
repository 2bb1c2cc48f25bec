#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "path_model.h"

// The captions of the panel that fills the R² boxes from a pasted matrix,
// and the texts it builds from a fit: one wording for the window and the
// page alike.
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
inline constexpr std::string_view kEffectColumn = "Effect";
inline constexpr std::string_view kCausesColumn = "Causes (\u03b2 larger | smaller)";
inline constexpr std::string_view kR2LargerColumn = "R\u00b2 larger";
inline constexpr std::string_view kR2SmallerColumn = "R\u00b2 smaller";
inline constexpr std::string_view kRowLargerColumn = "Row larger";
inline constexpr std::string_view kRowSmallerColumn = "Row smaller";
inline constexpr std::string_view kUse = "Use these R\u00b2";
inline constexpr std::string_view kLeftOutRow = "left out";
inline constexpr std::string_view kNoValue = "\u2014";
}  // namespace panel_text

// What a grid cell shows of its state, so that no colour is needed to read
// it: blank, "✓" or "✗", as the legend explains.
std::string_view pathStateMark(PathState state);

// An equation's causes with their β in each model, as the table of
// equations shows them: "Anxiety 0.412 | 0.398; Stress 0.25 | deleted".
std::string causesText(const Equation& equation, const std::vector<std::string>& names);

// The row an equation took in one model's list, or "left out".
std::string rowText(int row);

// "d = 2" once a fit is accepted, "d = —" before.
std::string dLine(const PathFit& fit);

// Each left-out row's note, behind its effect's name: "Stress: R² = 0 in the
// smaller model: …".
std::vector<std::string> equationNotes(const PathFit& fit, const std::vector<std::string>& names);

}  // namespace trelvin
