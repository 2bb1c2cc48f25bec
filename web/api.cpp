// The core as the browser page calls it, through embind. Texts cross as
// JavaScript strings (UTF-8 on this side); a sheet crosses as a plain object
// with one array of twelve texts per row field and one text per single field.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "chi_square.h"
#include "column_paste.h"
#include "fault_message.h"
#include "fault_names.h"
#include "rounded_forms.h"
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

// The ids of the result fields this run wrote ("lmesq-1", "nw"). The page
// marks every other result that still holds a text as left from an earlier
// press.
val writtenIds(const WrittenResults& written) {
    val ids = val::array();
    const std::pair<const char*, const Rows<bool>*> rows[] = {
        {"lmesq", &written.lmesq}, {"lme", &written.lme}, {"smesq", &written.smesq}, {"sme", &written.sme}};
    for (const auto& [name, flags] : rows)
        for (int i = 1; i <= kRows; ++i)
            if ((*flags)(i)) ids.call<void>("push", std::string(name) + "-" + std::to_string(i));
    const std::pair<const char*, bool> singles[] = {{"nfitl", written.nfitl}, {"nfits", written.nfits},
                                                    {"nq", written.nq},       {"nw", written.nw},
                                                    {"np", written.np}};
    for (const auto& [name, flag] : singles)
        if (flag) ids.call<void>("push", std::string(name));
    return ids;
}

// One press: {sheet, written, fault, exactP}. fault is null after a
// completed run, else {kind, step, model, row, message}; exactP is the
// verdict's tooltip after a completed run and empty after a fault.
val compute(const val& sheetObject) {
    ComparisonSheet sheet = sheetFromJs(sheetObject);
    WrittenResults written;
    const RunOutcome outcome = computeRunNotingWrites(sheet, written);

    val result = val::object();
    result.set("sheet", sheetToJs(sheet));
    result.set("written", writtenIds(written));
    if (outcome.completed()) {
        result.set("fault", val::null());
        result.set("exactP", exactPText(sheet.d, sheet.nw));
    } else {
        const Fault& fault = *outcome.fault;
        val faultObject = val::object();
        faultObject.set("kind", std::string(faultKindName(fault.kind)));
        faultObject.set("step", std::string(faultStepName(fault.step)));
        faultObject.set("model", std::string(faultModelName(fault.model)));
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
