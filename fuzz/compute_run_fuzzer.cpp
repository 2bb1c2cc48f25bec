// The whole Compute run on sheets built from fuzzer bytes, with the
// properties every run must keep: it completes or reports a well-formed
// fault, it never changes an R² entry, a completed run gives a verdict and is
// repeated exactly by a second run, a fault leaves every later field as it
// was, and rows beyond a list's end are never written. The result line and
// the copied table then report the press, or the refusal of its entries.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute_run.h"
#include "copied_results.h"
#include "number_text.h"
#include "press_refusal.h"
#include "require.h"
#include "result_line.h"
#include "sheet_from_bytes.h"
#include "written_results.h"

namespace {

using namespace trelvin;

bool isVerdict(std::string_view text) {
    return text == " p < .05" || text == " p > .05" || text == " p < .01" || text == " no test";
}

bool isRowStep(FaultStep step) {
    return step == FaultStep::ReadR || step == FaultStep::RowE || step == FaultStep::RowProduct;
}

void checkWellFormed(const Fault& fault) {
    require(fault.kind == FaultKind::InvalidOperation || fault.kind == FaultKind::DivisionByZero ||
                fault.kind == FaultKind::Overflow,
            "a fault of no known kind");
    require(fault.step >= FaultStep::ReadR && fault.step <= FaultStep::W, "a fault at no known step");
    if (isRowStep(fault.step))
        require((fault.model == Model::Larger || fault.model == Model::Smaller) && fault.row >= 1 &&
                    fault.row <= kRows,
                "a row fault without its model and row");
    else
        require(fault.model == Model::None && fault.row == 0, "a model or row on a fault outside the rows");
}

// The position, in fieldsInRunOrder, of the last field that a run stopped by
// `fault` may have written; -1 when it can have written none.
int lastFieldBefore(const Fault& fault) {
    const int rowFields = 2 * kRows;  // esq and e of every row of one model
    const int esq = (fault.model == Model::Smaller ? rowFields : 0) + 2 * (fault.row - 1);
    const int dField = 2 * rowFields;
    switch (fault.step) {
        case FaultStep::ReadR: return esq - 1;       // the row's entry could not be read
        case FaultStep::RowE: return esq;            // 1 - R² is shown, e has no value
        case FaultStep::RowProduct: return esq + 1;  // both of the row's texts are shown
        case FaultStep::Q:
        case FaultStep::ReadD: return dField - 1;
        case FaultStep::ReadN: return dField;
        default: return dField + 1;  // d and n are rewritten before anything else can fail
    }
}

void checkListEnds(const SheetRows& typed, const SheetRows& esq, const SheetRows& e,
                   const SheetRows& esqBefore, const SheetRows& eBefore) {
    for (int row = 1; row <= kRows; ++row) {
        const std::optional<double> r = numericPrefix(typed(row));
        if (!r) return;  // the run stopped here
        if (*r != 0.0) continue;
        for (int beyond = row; beyond <= kRows; ++beyond)
            require(esq(beyond) == esqBefore(beyond) && e(beyond) == eBefore(beyond),
                    "a row beyond the end of its list was written");
        return;
    }
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The line and the copied table of any press: the line says what the press
// did, and the HTML table is ASCII with one row for each tab-separated line.
void checkReport(const ComparisonSheet& sheet, const RunOutcome& outcome, const std::optional<PressRefusal>& refusal) {
    const std::string line = resultLine(sheet, outcome, refusal);
    if (refusal) require(line == refusal->message, "a refused press without its message in the line", line);
    else if (!outcome.completed()) require(startsWith(line, "The computation stopped: "), "a fault's line", line);
    else if (sheet.np == " no test") require(startsWith(line, "No test: "), "no test without its reason", line);
    else require(startsWith(line, "Q = ") && line.find(", p ") != std::string::npos, "a test's line", line);

    const CopiedResults copied = copiedResults(sheet, outcome, refusal);
    for (const char c : copied.html)
        require(c == '\n' || (c >= 0x20 && c < 0x7F), "a character in the HTML that is not plain ASCII");
    const auto count = [](const std::string& text, std::string_view what) {
        std::size_t found = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
        return found;
    };
    require(count(copied.html, "<tr>") == count(copied.text, "\n"), "the two copied forms differ in rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    ComparisonSheet before = sheetFromBytes(bytes, size);
    ComparisonSheet sheet = before;
    const RunOutcome outcome = computeRun(sheet);

    require(sheet.lmr == before.lmr && sheet.smr == before.smr, "the run changed an R² entry");

    // The run the front-ends make, which also notes what it wrote, leaves the
    // very same sheet and outcome.
    ComparisonSheet noted = before;
    WrittenResults written;
    require(computeRunNotingWrites(noted, written).fault == outcome.fault && noted == sheet,
            "noting the writes changed the run");
    checkListEnds(sheet.lmr, sheet.lmesq, sheet.lme, before.lmesq, before.lme);
    checkListEnds(sheet.smr, sheet.smesq, sheet.sme, before.smesq, before.sme);

    const std::optional<PressRefusal> refusal = pressRefusal(before);
    checkReport(sheet, outcome, std::nullopt);
    if (refusal) {
        require(startsWith(refusal->message, "Nothing was computed: ") && (refusal->inN || refusal->inD),
                "a refusal that names no box", refusal->message);
        checkReport(before, {}, refusal);
    }

    if (outcome.completed()) {
        require(isVerdict(sheet.np), "a completed run left no verdict", sheet.np);
        require((sheet.np == " no test") == !noTestReason(sheet.n, sheet.d).empty(),
                "the verdict and the line disagree on whether there is a test", sheet.np);
        ComparisonSheet again = sheet;
        require(computeRun(again).completed(), "a second run over a completed run's sheet failed");
        require(again == sheet, "a second run over a completed run's sheet changed a text");
        return 0;
    }

    const Fault& fault = *outcome.fault;
    checkWellFormed(fault);
    const std::vector<std::string*> after = fieldsInRunOrder(sheet);
    const std::vector<std::string*> earlier = fieldsInRunOrder(before);
    for (std::size_t i = static_cast<std::size_t>(lastFieldBefore(fault) + 1); i < after.size(); ++i)
        require(*after[i] == *earlier[i], "a field after the fault was written", *after[i]);
    return 0;
}
