/*
 * Checks copiedResults and resultCells, which turn a computed sheet, its run outcome and an
 * optional press refusal into one table of results. copiedResults gives that table twice, as
 * tab-separated text and as HTML. Helpers parse both forms back into ResultCells, so each test
 * compares plain rows of cell texts. fromTabSeparated splits on line breaks and tabs, fromHtml
 * collects th and td cells in row order, and unescaped undoes the character references. The tests
 * cover the worked example's whole table, an entry holding markup and a tab, and a refused press
 * whose message takes the result row.
 */
#include "copied_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "compute_run.h"
#include "result_line.h"
#include "sheet_printer.h"
#include "worked_example.h"

namespace trelvin {
namespace {

ResultCells fromTabSeparated(const std::string& text) {
    ResultCells cells;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> row;
        std::size_t start = 0;
        // Each tab closes a cell, and the text after the last tab, even if empty, is the final
        // cell: a line with k tabs gives k + 1 cells.
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            row.push_back(line.substr(start, tab - start));
        row.push_back(line.substr(start));
        cells.push_back(row);
    }
    return cells;
}

// Decodes the references the table uses, numeric ones back into UTF-8.
std::string unescaped(const std::string& html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '&') {
            text += html[i];
            continue;
        }
        // Every '&' is taken to open a reference closed by the next ';'; i jumps to that ';' so
        // the loop goes on after it.
        const std::size_t end = html.find(';', i);
        const std::string name = html.substr(i + 1, end - i - 1);
        i = end;
        if (name == "amp") text += '&';
        else if (name == "lt") text += '<';
        else if (name == "gt") text += '>';
        else if (name == "quot") text += '"';
        else if (name[0] == '#') {
            // The digits after '#' are read as a decimal code point.
            const unsigned long code = std::stoul(name.substr(1));
            // UTF-8 uses one byte below 0x80, two below 0x800 and three above that. For code 200,
            // two bytes: 0xC0 | (200 >> 6) = 0xC3 and 0x80 | (200 & 0x3F) = 0x88.
            if (code < 0x80) {
                text += static_cast<char>(code);
            } else if (code < 0x800) {
                text += static_cast<char>(0xC0 | (code >> 6));
                text += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                text += static_cast<char>(0xE0 | (code >> 12));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else ADD_FAILURE() << "unknown reference &" << name << ';';
    }
    return text;
}

// The texts between each `open` and the `close` that follows it. (No
// std::regex: GCC 12 warns inside it under the sanitizers' flags.)
std::vector<std::string> between(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> pieces;
    // Each search starts after the last close, so pieces never overlap; an open with no close
    // after it ends the search.
    for (std::size_t start = text.find(open); start != std::string::npos; start = text.find(open, start)) {
        start += open.size();
        const std::size_t end = text.find(close, start);
        if (end == std::string::npos) break;
        pieces.push_back(text.substr(start, end - start));
        start = end + close.size();
    }
    return pieces;
}

ResultCells fromHtml(const std::string& html) {
    ResultCells cells;
    for (const std::string& row : between(html, "<tr>", "</tr>")) {
        std::vector<std::string> cellsOfRow;
        // Heading and data cells in the order they stand.
        std::vector<std::pair<std::size_t, std::string>> found;
        // th and td cells are found in separate passes, so each is kept with its position and the
        // two are merged by sorting.
        for (const char* tag : {"th", "td"}) {
            const std::string open = std::string("<") + tag + ">", close = std::string("</") + tag + ">";
            std::size_t at = 0;
            for (const std::string& cell : between(row, open, close)) {
                // The search for each cell starts just past the one before, so equal texts, such
                // as the two 0.5 cells of a Larger row, get their own positions.
                at = row.find(open + cell + close, at);
                found.emplace_back(at++, cell);
            }
        }
        std::sort(found.begin(), found.end());
        for (const auto& [at, cell] : found) cellsOfRow.push_back(unescaped(cell));
        cells.push_back(cellsOfRow);
    }
    return cells;
}

TEST(CopiedResults, BothFormsHoldTheFullTextsOfTheWorkedExample) {
    ComparisonSheet sheet = workedExample();
    const RunOutcome outcome = computeRun(sheet);
    // No refusal is passed, so the last row is the formatted result line.
    const CopiedResults copied = copiedResults(sheet, outcome, std::nullopt);

    const ResultCells expected = {
        {"Model", "Sub-model", "R²", "1-R²", "e"},
        {"Larger", "1", "0.36", "0.64", "0.8"},
        {"Larger", "2", "0.5", "0.5", "0.707106781186548"},
        {"Smaller", "1", "0.5", "0.5", "0.707106781186548"},
        {"Fit of the larger model", "0.68"},
        {"Fit of the smaller model", "0.5"},
        {"Q", "0.64"},
        {"W", "43.7361360575851"},
        {"d", "2"},
        {"N", "100"},
        {"Verdict", "p < .01"},
        {"Exact p", "3.18286871302265E-10"},  // exp(-W/2) with 2 df
        {"Result", "Q = 0.640, W(2) = 43.74, p < .001"},
    };
    EXPECT_EQ(fromTabSeparated(copied.text), expected);
    EXPECT_EQ(fromHtml(copied.html), expected);
    // Only newline and printable ASCII may appear, so a character like the superscript two in R²
    // has to be written as a numeric reference.
    EXPECT_EQ(copied.html.find_first_not_of("\n\x20!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                            "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"),
              std::string::npos)
        << "the HTML is not plain ASCII";
}

// Whatever an entry holds, it stays one cell: markup is escaped, and tabs
// and line breaks do not split the tab-separated table.
TEST(CopiedResults, AnEntryStaysInItsCell) {
    ComparisonSheet sheet;
    // An R² holding markup, an ampersand, quotes, a tab and an apostrophe still reads as 0.5 by
    // its leading number.
    sheet.lmr(1) = "0.5<b>&\"x\"\t'";
    sheet.n = "100";
    // With d = 0 the run gives no test, so the result row carries the reason instead of figures.
    sheet.d = "0";
    const RunOutcome outcome = computeRun(sheet);
    const CopiedResults copied = copiedResults(sheet, outcome, std::nullopt);
    const ResultCells html = fromHtml(copied.html);
    ASSERT_GE(html.size(), 2u);
    // In HTML the entry comes back exactly, tab and all, once references are undone.
    EXPECT_EQ(html[1][2], "0.5<b>&\"x\"\t'");
    ASSERT_GE(fromTabSeparated(copied.text).size(), 2u);
    // In the tab-separated form the tab inside the entry turns into a space, so the row keeps its
    // five cells.
    EXPECT_EQ(fromTabSeparated(copied.text)[1],
              (std::vector<std::string>{"Larger", "1", "0.5<b>&\"x\" '", "0.5", "0.707106781186548"}));
    EXPECT_EQ(html.back(), (std::vector<std::string>{"Result", "No test: d must be a whole number from 1 to 1,000,000"}));
    // With no test there is no exact p, so its cell is empty.
    EXPECT_EQ(html[html.size() - 2], (std::vector<std::string>{"Exact p", ""}));
}

TEST(CopiedResults, AfterARefusedPressTheSheetStaysAndTheLineSaysWhy) {
    ComparisonSheet sheet = workedExample();
    const RunOutcome outcome = computeRun(sheet);
    ComparisonSheet entries = sheet;
    // Only the copy is changed, so the refusal is judged on 2.500 while the computed sheet still
    // holds N = 100.
    entries.n = "2.500";
    const std::optional<PressRefusal> refusal = pressRefusal(entries);
    ASSERT_TRUE(refusal);
    const ResultCells cells = resultCells(sheet, outcome, refusal);
    // Counted from the end, the rows run N, Verdict, Exact p, Result; the shown N is the computed
    // 100, not the refused 2.500.
    EXPECT_EQ(cells[cells.size() - 4], (std::vector<std::string>{"N", "100"}));
    EXPECT_EQ(cells[cells.size() - 2], (std::vector<std::string>{"Exact p", ""}));
    EXPECT_EQ(cells.back(), (std::vector<std::string>{"Result", refusal->message}));
}

}  // namespace
}  // namespace trelvin
