// The core as the browser page calls it, through embind. Texts cross as
// JavaScript strings (UTF-8 on this side); a sheet crosses as a plain object
// with one array of twelve texts per row field and one text per single field.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "chi_square.h"
#include "column_paste.h"
#include "compute_run.h"
#include "fault_message.h"
#include "rounded_forms.h"

namespace trelvin {
namespace {

using emscripten::val;

// A result is a field only the run writes; the entries n and d it rewrites.
struct RowField {
    const char* name;
    SheetRows ComparisonSheet::*rows;
    bool result;
};
struct SingleField {
    const char* name;
    std::string ComparisonSheet::*text;
    bool result;
};

constexpr RowField kRowFields[] = {
    {"lmr", &ComparisonSheet::lmr, false},     {"lmesq", &ComparisonSheet::lmesq, true},
    {"lme", &ComparisonSheet::lme, true},      {"smr", &ComparisonSheet::smr, false},
    {"smesq", &ComparisonSheet::smesq, true},  {"sme", &ComparisonSheet::sme, true},
};
constexpr SingleField kSingleFields[] = {
    {"n", &ComparisonSheet::n, false},         {"d", &ComparisonSheet::d, false},
    {"nfitl", &ComparisonSheet::nfitl, true},  {"nfits", &ComparisonSheet::nfits, true},
    {"nq", &ComparisonSheet::nq, true},        {"nw", &ComparisonSheet::nw, true},
    {"np", &ComparisonSheet::np, true},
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

const char* kindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::InvalidOperation: return "InvalidOperation";
        case FaultKind::DivisionByZero: return "DivisionByZero";
        case FaultKind::Overflow: return "Overflow";
    }
    return "";
}

const char* stepName(FaultStep step) {
    switch (step) {
        case FaultStep::ReadR: return "ReadR";
        case FaultStep::RowE: return "RowE";
        case FaultStep::RowProduct: return "RowProduct";
        case FaultStep::Q: return "Q";
        case FaultStep::ReadD: return "ReadD";
        case FaultStep::ReadN: return "ReadN";
        case FaultStep::NumberD: return "NumberD";
        case FaultStep::NumberN: return "NumberN";
        case FaultStep::LnQ: return "LnQ";
        case FaultStep::NMinusD: return "NMinusD";
        case FaultStep::W: return "W";
    }
    return "";
}

const char* modelName(Model model) {
    switch (model) {
        case Model::None: return "";
        case Model::Larger: return "larger";
        case Model::Smaller: return "smaller";
    }
    return "";
}

// The ids of the result fields this run wrote ("lmesq-1", "nw"), found by
// running once more on a copy whose results hold a text no run writes: the
// run never reads a result, so it writes the same fields there. The page
// marks every other result that still holds a text as left from an earlier
// press.
val writtenResults(const ComparisonSheet& entries) {
    static const std::string kUnwritten = "\x01";
    ComparisonSheet probe = entries;
    for (const RowField& field : kRowFields)
        if (field.result) (probe.*field.rows).items.fill(kUnwritten);
    for (const SingleField& field : kSingleFields)
        if (field.result) probe.*field.text = kUnwritten;
    computeRun(probe);

    val written = val::array();
    for (const RowField& field : kRowFields)
        for (int i = 1; i <= kRows; ++i)
            if (field.result && (probe.*field.rows)(i) != kUnwritten)
                written.call<void>("push", std::string(field.name) + "-" + std::to_string(i));
    for (const SingleField& field : kSingleFields)
        if (field.result && probe.*field.text != kUnwritten) written.call<void>("push", std::string(field.name));
    return written;
}

// One press: {sheet, written, fault, exactP}. fault is null after a
// completed run, else {kind, step, model, row, message}; exactP is the
// verdict's tooltip after a completed run and empty after a fault.
val compute(const val& sheetObject) {
    ComparisonSheet sheet = sheetFromJs(sheetObject);
    const val written = writtenResults(sheet);
    const RunOutcome outcome = computeRun(sheet);

    val result = val::object();
    result.set("sheet", sheetToJs(sheet));
    result.set("written", written);
    if (outcome.completed()) {
        result.set("fault", val::null());
        result.set("exactP", exactPText(sheet.d, sheet.nw));
    } else {
        const Fault& fault = *outcome.fault;
        val faultObject = val::object();
        faultObject.set("kind", std::string(kindName(fault.kind)));
        faultObject.set("step", std::string(stepName(fault.step)));
        faultObject.set("model", std::string(modelName(fault.model)));
        faultObject.set("row", fault.row);
        faultObject.set("message", faultMessage(fault));
        result.set("fault", faultObject);
        result.set("exactP", std::string());
    }
    return result;
}

// {values, refusal}: see pastedColumn.
val pasteColumn(const std::string& text, int boxesFromHere) {
    const ColumnPaste paste = pastedColumn(text, boxesFromHere);
    val values = val::array();
    for (const std::string& value : paste.values) values.call<void>("push", value);
    val result = val::object();
    result.set("values", values);
    result.set("refusal", paste.refusal);
    return result;
}

val roundedFormsOf(const std::string& text) {
    val forms = val::array();
    for (const std::string& form : roundedForms(text)) forms.call<void>("push", form);
    return forms;
}

std::string noRoomText() { return std::string(kNoRoomText); }

}  // namespace
}  // namespace trelvin

EMSCRIPTEN_BINDINGS(trelvin) {
    emscripten::function("compute", &trelvin::compute);
    emscripten::function("pastedColumn", &trelvin::pasteColumn);
    emscripten::function("hasSeveralLines", +[](const std::string& text) { return trelvin::hasSeveralLines(text); });
    emscripten::function("severalLinesRefusal",
                         +[](const std::string& boxName) { return trelvin::severalLinesRefusal(boxName); });
    emscripten::function("roundedForms", &trelvin::roundedFormsOf);
    emscripten::function("noRoomText", &trelvin::noRoomText);
    emscripten::function("exactPText",
                         +[](const std::string& d, const std::string& w) { return trelvin::exactPText(d, w); });
}
