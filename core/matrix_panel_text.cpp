/*
 * Turns a grid cell's path state into its mark, and collects the notes of a fit's equations under
 * their effects' names.
 */
#include "matrix_panel_text.h"

namespace trelvin {
namespace {

// at() throws std::out_of_range for an effect index outside names, rather than reading past the
// vector.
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

std::vector<std::string> equationNotes(const PathFit& fit, const std::vector<std::string>& names) {
    std::vector<std::string> notes;
    for (const Equation& equation : fit.equations)
        for (const std::string* note : {&equation.noteLarger, &equation.noteSmaller})
            if (!note->empty()) notes.push_back(nameOf(names, equation.effect) + ": " + *note);
    return notes;
}

}  // namespace trelvin
