#include "matrix_panel_text.h"

#include "number_text.h"

namespace trelvin {
namespace {

// β to three significant digits, the precision papers print path
// coefficients in; the R² keep their full texts, which go into the sheet.
constexpr int kBetaDigits = 3;

const std::string& nameOf(const std::vector<std::string>& names, int variable) {
    return names.at(static_cast<std::size_t>(variable));
}

}  // namespace

std::string_view pathStateMark(PathState state) {
    switch (state) {
        case PathState::Both: return "\u2713";
        case PathState::Deleted: return "\u2717";
        case PathState::None: break;
    }
    return "";
}

std::string causesText(const Equation& equation, const std::vector<std::string>& names) {
    std::string text;
    for (const EquationCause& cause : equation.causes) {
        if (!text.empty()) text += "; ";
        text += nameOf(names, cause.cause) + " " + generalNumberText(cause.betaLarger, kBetaDigits) + " | ";
        text += cause.betaSmaller ? generalNumberText(*cause.betaSmaller, kBetaDigits) : std::string("deleted");
    }
    return text;
}

std::string rowText(int row) { return row > 0 ? std::to_string(row) : std::string(panel_text::kLeftOutRow); }

std::string dLine(const PathFit& fit) {
    return "d = " + (fit.accepted ? std::to_string(fit.d) : std::string(panel_text::kNoValue));
}

std::vector<std::string> equationNotes(const PathFit& fit, const std::vector<std::string>& names) {
    std::vector<std::string> notes;
    for (const Equation& equation : fit.equations)
        for (const std::string* note : {&equation.noteLarger, &equation.noteSmaller})
            if (!note->empty()) notes.push_back(nameOf(names, equation.effect) + ": " + *note);
    return notes;
}

}  // namespace trelvin
