#pragma once

#include <string_view>

#include "pasted_matrix.h"
#include "path_model.h"

// The captions of the panel that fills the R² boxes from a pasted matrix,
// one set for the window's dialog and the browser page alike.
namespace trelvin::matrix_panel_text {

inline constexpr std::string_view kTitle = "R\u00b2 from a correlation matrix";
inline constexpr std::string_view kPasteName = "Correlation matrix";
inline constexpr std::string_view kPasteHint =
    "Paste a correlation matrix, a covariance matrix or raw data, as a paper or a spreadsheet prints it.";
inline constexpr std::string_view kFormCaption = "Read as";
inline constexpr std::string_view kGridCaption = "Paths: the effects in rows, their causes in columns";
inline constexpr std::string_view kGridHint =
    "A click moves a cell from no path to a path in both models, to a path deleted in the smaller model, "
    "and back.";
inline constexpr std::string_view kEquationsCaption = "Equations";
inline constexpr std::string_view kEffectHeader = "Effect";
inline constexpr std::string_view kCausesHeader = "Causes: \u03b2 larger / smaller";
inline constexpr std::string_view kR2LargerHeader = "R\u00b2 larger";
inline constexpr std::string_view kR2SmallerHeader = "R\u00b2 smaller";
inline constexpr std::string_view kRowLargerHeader = "Row, larger";
inline constexpr std::string_view kRowSmallerHeader = "Row, smaller";
inline constexpr std::string_view kNoteHeader = "Note";
inline constexpr std::string_view kLeftOutMark = "\u2014";   // a row not taken
inline constexpr std::string_view kDeletedBeta = "deleted";  // a deleted path's β in the smaller model
inline constexpr std::string_view kDPrefix = "d = ";
inline constexpr std::string_view kFillButton = "Use these R\u00b2";

// How the choice of form names each form.
inline constexpr std::string_view formCaption(MatrixForm form) {
    switch (form) {
    case MatrixForm::Correlation: return "Correlation matrix";
    case MatrixForm::Covariance: return "Covariance matrix";
    case MatrixForm::Raw: return "Raw data";
    }
    return "Correlation matrix";
}

// A cell's state as a mark besides its colour, so that it reads in any
// palette and for those who cannot tell the colours apart.
inline constexpr std::string_view pathStateMark(PathState state) {
    switch (state) {
    case PathState::None: return "\u00b7";
    case PathState::Both: return "\u2713";
    case PathState::Deleted: return "\u2715";
    }
    return "\u00b7";
}

// The significant digits a β and a shown R² are rounded to in the table; the
// sheet takes every R² in full.
inline constexpr int kBetaDigits = 3;
inline constexpr int kShownR2Digits = 4;

}  // namespace trelvin::matrix_panel_text
