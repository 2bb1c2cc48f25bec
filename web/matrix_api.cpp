// The matrix panel's half of the core, through embind: the panel's captions,
// the path grid's states, and one call that reads a paste and fits both
// models. Every text the panel shows comes from here.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>
#include <vector>

#include "matrix_panel_text.h"
#include "number_text.h"
#include "pasted_matrix.h"
#include "path_model.h"

namespace trelvin {
namespace {

using emscripten::val;

constexpr PathState kStates[] = {PathState::None, PathState::Both, PathState::Deleted};

val str(std::string_view view) { return val(std::string(view)); }

PathState stateFromName(const std::string& name) {
    for (const PathState state : kStates)
        if (pathStateName(state) == name) return state;
    return PathState::None;
}

// {captions..., forms: [name], states: {name: {next, words, mark}}}
val panelTexts() {
    val texts = val::object();
    const std::pair<const char*, std::string_view> captions[] = {
        {"title", panel_text::kTitle},
        {"pasteBox", panel_text::kPasteBox},
        {"pasteHint", panel_text::kPasteHint},
        {"form", panel_text::kForm},
        {"grid", panel_text::kGrid},
        {"gridHint", panel_text::kGridHint},
        {"legendBoth", panel_text::kLegendBoth},
        {"legendDeleted", panel_text::kLegendDeleted},
        {"legendNone", panel_text::kLegendNone},
        {"equations", panel_text::kEquations},
        {"effectColumn", kEquationColumns[0]},
        {"causesColumn", kEquationColumns[1]},
        {"r2LargerColumn", kEquationColumns[2]},
        {"r2SmallerColumn", kEquationColumns[3]},
        {"rowLargerColumn", kEquationColumns[4]},
        {"rowSmallerColumn", kEquationColumns[5]},
        {"use", panel_text::kUse},
    };
    for (const auto& [name, caption] : captions) texts.set(name, str(caption));

    val forms = val::array();
    for (const MatrixForm form : kMatrixForms) forms.call<void>("push", str(formName(form)));
    texts.set("forms", forms);

    val states = val::object();
    for (const PathState state : kStates) {
        val item = val::object();
        item.set("next", str(pathStateName(nextPathState(state))));
        item.set("words", str(pathStateWords(state)));
        item.set("mark", str(pathStateMark(state)));
        states.set(std::string(pathStateName(state)), item);
    }
    texts.set("states", states);
    return texts;
}

// The grid from the page's states, effect by effect: a list whose length is
// not a square reads as no grid, which the core takes as no paths.
PathGrid gridFromJs(const val& states) {
    const int length = states.isArray() ? states["length"].as<int>() : 0;
    const int variables = static_cast<int>(std::lround(std::sqrt(static_cast<double>(length))));
    if (variables * variables != length) return PathGrid();
    PathGrid grid(variables);
    for (int i = 0; i < length; ++i) {
        const val state = states[i];
        if (state.isString())
            grid.states[static_cast<std::size_t>(i)] = stateFromName(state.as<std::string>());
    }
    return grid;
}

// One row of the table of equations, in the window's texts; the R² in full,
// as the sheet takes them.
val equationToJs(const PastedMatrix& matrix, const Equation& equation) {
    const EquationTexts texts = equationTexts(matrix, equation);
    val item = val::object();
    item.set("name", texts.effect);
    item.set("causes", texts.causes);
    item.set("r2Larger", texts.r2Larger);
    item.set("r2Smaller", texts.r2Smaller);
    item.set("rowLarger", texts.rowLarger);
    item.set("rowSmaller", texts.rowSmaller);
    item.set("noteLarger", equation.noteLarger);
    item.set("noteSmaller", equation.noteSmaller);
    return item;
}

val rowsToJs(const SheetRows& rows) {
    val items = val::array();
    for (int i = 1; i <= kRows; ++i) items.call<void>("push", rows(i));
    return items;
}

// One reading of the panel: {fillable, message, form, names,
// equations, notes, lmr, smr, d, n, dLine}. `pasted` null stands for the text of
// the last call, which then is not read again: a paste of megabytes of raw
// data takes a noticeable time to cross into wasm and to read, and a click
// in the grid changes only the paths. `chosenForm` empty lets the core
// detect the form. lmr and smr hold twelve texts each, the rows beyond each
// list empty, as "Use these R²" writes them.
val fillFromPasteJs(const val& pasted, const std::string& chosenForm, const val& states) {
    static struct {
        std::string text;
        std::string form;
        PastedMatrix matrix = readPastedMatrix("");
    } last;
    const bool newText = !pasted.isNull();
    if (newText) last.text = pasted.as<std::string>();
    if (newText || chosenForm != last.form) {
        last.form = chosenForm;
        last.matrix = readPastedMatrix(last.text, formFromName(chosenForm));
    }
    const MatrixFill fill = fillFromMatrix(last.matrix, gridFromJs(states));
    val result = val::object();
    result.set("fillable", fillUsable(fill));
    result.set("message", fill.message);
    result.set("form", str(formName(fill.matrix.form)));
    val names = val::array();
    if (fill.matrix.accepted)
        for (const std::string& name : fill.matrix.names) names.call<void>("push", name);
    result.set("names", names);
    val equations = val::array();
    for (const Equation& equation : fill.fit.equations)
        equations.call<void>("push", equationToJs(fill.matrix, equation));
    result.set("equations", equations);
    val notes = val::array();
    for (const std::string& note : equationNotes(fill.fit, fill.matrix.names)) notes.call<void>("push", note);
    result.set("notes", notes);
    result.set("lmr", rowsToJs(fill.fit.lmr));
    result.set("smr", rowsToJs(fill.fit.smr));
    result.set("d", fill.dText);
    result.set("n", fill.nText);
    result.set("dLine", dLine(fill.fit));
    return result;
}

}  // namespace
}  // namespace trelvin

EMSCRIPTEN_BINDINGS(trelvin_matrix) {
    emscripten::function("matrixPanelTexts", &trelvin::panelTexts);
    emscripten::function("fillFromPaste", &trelvin::fillFromPasteJs);
    emscripten::function("pathCellName", +[](const std::string& cause, const std::string& effect) {
        return trelvin::pathCellName(cause, effect);
    });
}
