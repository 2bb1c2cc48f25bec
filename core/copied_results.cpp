#include "copied_results.h"

#include <cstdint>

#include "number_text.h"
#include "result_line.h"

namespace trelvin {
namespace {

// The rows a run processes: up to the first entry that reads as 0 or
// cannot be read at all.
int usedRows(const SheetRows& entries) {
    int used = 0;
    while (used < kRows) {
        const std::optional<double> r = numericPrefix(entries(used + 1));
        if (!r || *r == 0.0) break;
        ++used;
    }
    return used;
}

void addRows(ResultCells& cells, const char* model, const SheetRows& r, const SheetRows& esq, const SheetRows& e) {
    for (int i = 1; i <= usedRows(r); ++i) cells.push_back({model, std::to_string(i), r(i), esq(i), e(i)});
}

// A tab or line break inside a cell would split it in the pasted table.
std::string tsvCell(const std::string& text) {
    std::string cell = text;
    for (char& c : cell)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return cell;
}

// The next UTF-8 character of `text` from `i`, or U+FFFD for a broken one.
std::uint32_t nextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0) return 0xFFFD;
    std::uint32_t code = lead & (0x3F >> more);
    for (; more > 0; --more) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    return code;
}

// Every character that is not plain ASCII text becomes a reference, so the
// table reads the same whatever encoding the pasting program assumes.
std::string htmlEscaped(const std::string& text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t c = nextCodePoint(text, i);
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default:
                if (c >= 0x20 && c < 0x7F) escaped += static_cast<char>(c);
                else escaped += "&#" + std::to_string(c) + ";";
        }
    }
    return escaped;
}

}  // namespace

ResultCells resultCells(const ComparisonSheet& sheet, const RunOutcome& outcome,
                        const std::optional<PressRefusal>& refusal) {
    ResultCells cells{{"Model", "Sub-model", "R²", "1-R²", "e"}};
    addRows(cells, "Larger", sheet.lmr, sheet.lmesq, sheet.lme);
    addRows(cells, "Smaller", sheet.smr, sheet.smesq, sheet.sme);

    // The verdict's leading space lines it up in its label; a cell needs none.
    std::string verdictText = sheet.np;
    if (!verdictText.empty() && verdictText.front() == ' ') verdictText.erase(0, 1);
    std::string p;
    if (outcome.completed() && !refusal)
        if (const std::optional<double> exact = exactP(sheet)) p = generalNumberText(*exact);
    cells.push_back({"Fit of the larger model", sheet.nfitl});
    cells.push_back({"Fit of the smaller model", sheet.nfits});
    cells.push_back({"Q", sheet.nq});
    cells.push_back({"W", sheet.nw});
    cells.push_back({"d", sheet.d});
    cells.push_back({"N", sheet.n});
    cells.push_back({"Verdict", verdictText});
    cells.push_back({"Exact p", p});
    cells.push_back({"Result", resultLine(sheet, outcome, refusal)});
    return cells;
}

CopiedResults copiedResults(const ComparisonSheet& sheet, const RunOutcome& outcome,
                            const std::optional<PressRefusal>& refusal) {
    const ResultCells cells = resultCells(sheet, outcome, refusal);
    CopiedResults copied;
    copied.html = "<table>\n";
    for (std::size_t row = 0; row < cells.size(); ++row) {
        const char* tag = row == 0 ? "th" : "td";
        copied.html += "<tr>";
        for (std::size_t column = 0; column < cells[row].size(); ++column) {
            if (column > 0) copied.text += '\t';
            copied.text += tsvCell(cells[row][column]);
            copied.html += std::string("<") + tag + ">" + htmlEscaped(cells[row][column]) + "</" + tag + ">";
        }
        copied.text += '\n';
        copied.html += "</tr>\n";
    }
    copied.html += "</table>\n";
    return copied;
}

}  // namespace trelvin
