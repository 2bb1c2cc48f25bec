#include "written_results.h"

#include <string>
#include <utility>
#include <vector>

#include "compute_run.h"

namespace trelvin {
namespace {

// A run writes numbers and verdicts only, never this text: a field still
// holding it after the run was not written.
const std::string kUnwritten(1, '\0');

struct RowResult {
    SheetRows ComparisonSheet::*text;
    Rows<bool> WrittenResults::*written;
};
const RowResult kRowResults[] = {
    {&ComparisonSheet::lmesq, &WrittenResults::lmesq},
    {&ComparisonSheet::lme, &WrittenResults::lme},
    {&ComparisonSheet::smesq, &WrittenResults::smesq},
    {&ComparisonSheet::sme, &WrittenResults::sme},
};

struct SingleResult {
    std::string ComparisonSheet::*text;
    bool WrittenResults::*written;
};
const SingleResult kSingleResults[] = {
    {&ComparisonSheet::nfitl, &WrittenResults::nfitl}, {&ComparisonSheet::nfits, &WrittenResults::nfits},
    {&ComparisonSheet::nq, &WrittenResults::nq},       {&ComparisonSheet::nw, &WrittenResults::nw},
    {&ComparisonSheet::np, &WrittenResults::np},
};

// Calls `visit` with every result field of the sheet and its flag.
template <typename Visit>
void forEachResult(ComparisonSheet& sheet, WrittenResults& written, Visit visit) {
    for (const RowResult& result : kRowResults)
        for (int i = 1; i <= kRows; ++i) visit((sheet.*result.text)(i), (written.*result.written)(i));
    for (const SingleResult& result : kSingleResults) visit(sheet.*result.text, written.*result.written);
}

}  // namespace

RunOutcome computeRunNotingWrites(ComparisonSheet& sheet, WrittenResults& written) {
    // The earlier results are moved aside, not copied, and the entries, which
    // may be long pastes, stay where they are.
    std::vector<std::string> earlier;
    forEachResult(sheet, written, [&earlier](std::string& text, bool&) {
        earlier.push_back(std::exchange(text, kUnwritten));
    });
    const RunOutcome outcome = computeRun(sheet);
    std::size_t index = 0;
    forEachResult(sheet, written, [&](std::string& text, bool& wasWritten) {
        wasWritten = text != kUnwritten;
        if (!wasWritten) text = std::move(earlier[index]);
        ++index;
    });
    return outcome;
}

}  // namespace trelvin
