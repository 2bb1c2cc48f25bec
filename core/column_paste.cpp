/*
 * Turns pasted text into one value for each R² box from the box pasted into downwards, or into a
 * refusal text. splitLines does all the line breaking, so pastedColumn and hasSeveralLines agree
 * on what counts as a line. pastedColumn checks for a tab and then for room before it rewrites any
 * decimal comma, so a refused paste changes nothing. severalLinesRefusal is the matching text for
 * the N and d boxes, which take one number each.
 */
#include "column_paste.h"

#include "decimal_comma.h"

namespace trelvin {
namespace {

// Trace: "0,3\r\n0,5\r\n" gives "0,3" and "0,5" and no third, empty value. Empty text gives one
// empty line, so pasting nothing still fills one box.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A \r directly before a \n ends only one line; without the skip, the \n would end an
            // extra empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            // A moved-from string is left in an unspecified state, so it is cleared before the
            // next line is built in it.
            line.clear();
        } else {
            line += c;
        }
    }
    // A final line break ends the last line; it does not start an empty one.
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string valuesCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
}

}  // namespace

// "0.4\n" splits into one line and so is not several; "0.4\n0.5" is.
bool hasSeveralLines(std::string_view text) { return splitLines(text).size() > 1; }

ColumnPaste pastedColumn(std::string_view text, int boxesFromHere) {
    if (text.find('\t') != std::string_view::npos)
        return {{},
                "Nothing was pasted: the text holds several columns. Paste one column of R² values at a "
                "time."};
    std::vector<std::string> lines = splitLines(text);
    // A negative count is taken as no room, so the cast to size_t cannot wrap round to a huge
    // room. Example: 5 lines with 3 boxes left gives "…holds 5 values, but only 3 boxes are left
    // from here down, so 2 values would not fit…".
    const auto room = static_cast<std::size_t>(boxesFromHere > 0 ? boxesFromHere : 0);
    if (lines.size() > room)
        return {{},
                "Nothing was pasted: the column holds " + valuesCount(lines.size()) + ", but only " +
                    std::to_string(room) + (room == 1 ? " box is" : " boxes are") +
                    " left from here down, so " + valuesCount(lines.size() - room) +
                    " would not fit. Paste into a higher box, or paste fewer values."};
    // A column copied from a comma-decimal spreadsheet reads as it shows.
    for (std::string& line : lines) line = withDecimalPoints(line);
    return {std::move(lines), {}};
}

std::string severalLinesRefusal(std::string_view boxName) {
    return "Nothing was pasted: " + std::string(boxName) +
           " takes one number, and the text holds several lines. Paste a single value.";
}

}  // namespace trelvin
