// The core as the browser page calls it, through embind. Texts cross as
// JavaScript strings (UTF-8 on this side); a sheet crosses as a plain object
// with one array of texts per row field, one a row, and one text per single
// field. A control crosses as its index in the screen's table.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "box_paste.h"
#include "chi_square.h"
#include "compute_run.h"
#include "contrast.h"
#include "copied_results.h"
#include "decimal_comma.h"
#include "fault_message.h"
#include "fault_names.h"
#include "press_refusal.h"
#include "press_view.h"
#include "result_line.h"
#include "rounded_forms.h"
#include "screen_table.h"
#include "written_results.h"

namespace trelvin {
namespace {

using emscripten::val;

// The sheet's fields under the names the page's ids use.
struct RowField {
    const char* name;
    SheetRows ComparisonSheet::*rows;
};
struct SingleField {
    const char* name;
    std::string ComparisonSheet::*text;
};

constexpr RowField kRowFields[] = {
    {"lmr", &ComparisonSheet::lmr},     {"lmesq", &ComparisonSheet::lmesq}, {"lme", &ComparisonSheet::lme},
    {"smr", &ComparisonSheet::smr},     {"smesq", &ComparisonSheet::smesq}, {"sme", &ComparisonSheet::sme},
};
constexpr SingleField kSingleFields[] = {
    {"n", &ComparisonSheet::n},     {"d", &ComparisonSheet::d},   {"nfitl", &ComparisonSheet::nfitl},
    {"nfits", &ComparisonSheet::nfits}, {"nq", &ComparisonSheet::nq}, {"nw", &ComparisonSheet::nw},
    {"np", &ComparisonSheet::np},
};

// A missing field reads as empty, as in a new window.
std::string textOf(const val& object, const char* name) {
    const val field = object[name];
    return field.isString() ? field.as<std::string>() : std::string();
}

ComparisonSheet sheetFromJs(const val& object) {
    ComparisonSheet sheet;
    for (const RowField& field : kRowFields) {
        const val items = object[field.name];
        if (!items.isArray()) continue;
        const int count = items["length"].as<int>();
        for (int i = 1; i <= kRows && i <= count; ++i) {
            const val item = items[i - 1];
            if (item.isString()) (sheet.*field.rows)(i) = item.as<std::string>();
        }
    }
    for (const SingleField& field : kSingleFields) sheet.*field.text = textOf(object, field.name);
    return sheet;
}

val sheetToJs(const ComparisonSheet& sheet) {
    val object = val::object();
    for (const RowField& field : kRowFields) {
        val items = val::array();
        for (int i = 1; i <= kRows; ++i) items.call<void>("push", (sheet.*field.rows)(i));
        object.set(field.name, items);
    }
    for (const SingleField& field : kSingleFields) object.set(field.name, sheet.*field.text);
    return object;
}

// "Label10(0)" is "Label10-0" on the page: parentheses do not belong in an id.
std::string idOf(const Control& control) {
    return control.item == kNoItem ? control.name : control.name + "-" + std::to_string(control.item);
}

std::string cssColour(const Rgb& colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Caption: return "caption";
        case ControlKind::Result: return "result";
        case ControlKind::RSquaredBox: return "r2";
        case ControlKind::NumberBox: return "number";
        case ControlKind::Button: return "button";
    }
    return "";
}

const char* partName(ScreenPart part) {
    switch (part) {
        case ScreenPart::Instruction: return "instruction";
        case ScreenPart::LargerModel: return "larger";
        case ScreenPart::SmallerModel: return "smaller";
        case ScreenPart::Sizes: return "sizes";
        case ScreenPart::Compute: return "compute";
        case ScreenPart::Results: return "results";
    }
    return "";
}

const char* stateName(TextState state) {
    switch (state) {
        case TextState::Current: return "current";
        case TextState::Earlier: return "earlier";
        case TextState::Empty: return "empty";
    }
    return "";
}

// The screen the page builds: {controls, parts, width, height, colours,
// earlierTip, copyResults, copyLine}, each control {id, kind,
// part, left, top, width, height, caption, accessibleText, lastLineBeside},
// in twips, in the order the page adds them; parts names the parts in the
// order one column shows them.
val screen() {
    val controls = val::array();
    for (const Control& control : screenControls()) {
        val object = val::object();
        object.set("id", idOf(control));
        object.set("kind", std::string(kindName(control.kind)));
        object.set("part", std::string(partName(control.part)));
        object.set("left", control.twips.left);
        object.set("top", control.twips.top);
        object.set("width", control.twips.width);
        object.set("height", control.twips.height);
        object.set("caption", control.caption);
        object.set("accessibleText", control.accessibleText);
        const Control* beside = besideOf(screenControls(), control);
        object.set("lastLineBeside", beside ? idOf(*beside) : std::string());
        controls.call<void>("push", object);
    }
    val colours = val::object();
    colours.set("orange", cssColour(kOrange));
    colours.set("white", cssColour(kWhite));
    colours.set("lightGreen", cssColour(kLightGreen));
    val parts = val::array();
    for (ScreenPart part : {ScreenPart::Instruction, ScreenPart::LargerModel, ScreenPart::SmallerModel,
                            ScreenPart::Sizes, ScreenPart::Compute, ScreenPart::Results})
        parts.call<void>("push", std::string(partName(part)));
    val result = val::object();
    result.set("controls", controls);
    result.set("parts", parts);
    result.set("width", kClientWidthTwips);
    result.set("height", kClientHeightTwips);
    result.set("colours", colours);
    result.set("earlierTip", std::string(kEarlierTip));
    result.set("copyResults", std::string(kCopyResultsText));
    result.set("copyLine", std::string(kCopyLineText));
    return result;
}

Rgb rgbFromJs(const val& channels) {
    return {channels[0].as<int>(), channels[1].as<int>(), channels[2].as<int>()};
}

// The colour of a result from an earlier press, as CSS, for results drawn
// in `text` on `background` ([r, g, b] each).
std::string earlierColourOf(const val& background, const val& text) {
    return cssColour(earlierColour(rgbFromJs(background), rgbFromJs(text)));
}

// What each control shows after the press: [{control, id, text, state,
// tooltip, description}], state "current", "earlier" or "empty".
val viewsToJs(const std::vector<ControlView>& views) {
    val list = val::array();
    for (const ControlView& view : views) {
        val object = val::object();
        object.set("control", static_cast<int>(view.control));
        object.set("id", idOf(screenControls()[view.control]));
        object.set("text", view.text);
        object.set("state", std::string(stateName(view.state)));
        object.set("tooltip", view.tooltip);
        object.set("description", view.accessibleDescription);
        list.call<void>("push", object);
    }
    return list;
}

// One press: {sheet, views, fault, refusal, line}. views is what each
// control shows (see viewsToJs); fault is null after a completed run, else
// {kind, step, model, row, message}; line is the result line. A refused
// press (refusal {message, inN, inD}, else null) runs nothing: its sheet is
// the one given, and it has no views. What Copy results copies is left to
// copied(), asked for at a copy: a press that built it would spend its time
// on a table nobody may copy.
val compute(const val& sheetObject) {
    ComparisonSheet sheet = sheetFromJs(sheetObject);
    const std::optional<PressRefusal> refusal = pressRefusal(sheet);
    WrittenResults written;
    const RunOutcome outcome = refusal ? RunOutcome() : computeRunNotingWrites(sheet, written);
    val result = val::object();
    result.set("sheet", sheetToJs(sheet));
    result.set("views", refusal ? val::array() : viewsToJs(pressView(sheet, written, outcome)));
    result.set("line", resultLine(sheet, outcome, refusal));
    result.set("refusal", val::null());
    result.set("fault", val::null());
    if (refusal) {
        val refusalObject = val::object();
        refusalObject.set("message", refusal->message);
        refusalObject.set("inN", refusal->inN);
        refusalObject.set("inD", refusal->inD);
        result.set("refusal", refusalObject);
    } else if (!outcome.completed()) {
        const Fault& fault = *outcome.fault;
        val faultObject = val::object();
        faultObject.set("kind", std::string(faultKindName(fault.kind)));
        faultObject.set("step", std::string(faultStepName(fault.step)));
        faultObject.set("model", std::string(faultModelName(fault.model)));
        faultObject.set("row", fault.row);
        faultObject.set("message", faultMessage(fault));
        result.set("fault", faultObject);
    }
    return result;
}

// What Copy results puts on the clipboard after a press on `sheetObject`,
// the sheet as it was pressed: {text, html}, tab-separated text and an HTML
// table. The press is run again, which gives the same sheet it gave.
val copied(const val& sheetObject) {
    ComparisonSheet sheet = sheetFromJs(sheetObject);
    const std::optional<PressRefusal> refusal = pressRefusal(sheet);
    const RunOutcome outcome = refusal ? RunOutcome() : computeRun(sheet);
    const CopiedResults copied = copiedResults(sheet, outcome, refusal);
    val object = val::object();
    object.set("text", copied.text);
    object.set("html", copied.html);
    return object;
}

// A paste of `text` into the box at index `control`: {boxes, replaces,
// refusal}, each box {control, text}; see pasteIntoBox.
val pasteInto(int control, const std::string& text) {
    // A negative index is no box either.
    const BoxPaste paste = pasteIntoBox(control < 0 ? screenControls().size() : static_cast<std::size_t>(control), text);
    val boxes = val::array();
    for (const BoxPaste::BoxText& box : paste.boxes) {
        val object = val::object();
        object.set("control", static_cast<int>(box.control));
        object.set("text", box.text);
        boxes.call<void>("push", object);
    }
    val result = val::object();
    result.set("boxes", boxes);
    result.set("replaces", paste.replaces);
    result.set("refusal", paste.refusal);
    return result;
}

val roundedFormsOf(const std::string& text) {
    val forms = val::array();
    for (const std::string& form : roundedForms(text)) forms.call<void>("push", form);
    return forms;
}

std::string noRoomText() { return std::string(kNoRoomText); }

// What an R² box shows after an edit, typed or pasted: its decimal commas as
// full stops, one for one, so that its cursor stays where it was.
std::string rSquaredText(const std::string& text) { return withDecimalPoints(text); }

}  // namespace
}  // namespace trelvin

EMSCRIPTEN_BINDINGS(trelvin) {
    emscripten::function("screen", &trelvin::screen);
    emscripten::function("compute", &trelvin::compute);
    emscripten::function("copied", &trelvin::copied);
    // The verdict's exact p for a sheet's d and W, as its tooltip gives it.
    emscripten::function("exactP", +[](const std::string& d, const std::string& w) { return trelvin::exactPText(d, w); });
    emscripten::function("paste", &trelvin::pasteInto);
    emscripten::function("earlierColour", &trelvin::earlierColourOf);
    emscripten::function("contrastRatio", +[](const emscripten::val& a, const emscripten::val& b) {
        return trelvin::contrastRatio(trelvin::rgbFromJs(a), trelvin::rgbFromJs(b));
    });
    emscripten::function("roundedForms", &trelvin::roundedFormsOf);
    emscripten::function("noRoomText", &trelvin::noRoomText);
    emscripten::function("rSquaredText", &trelvin::rSquaredText);
}
