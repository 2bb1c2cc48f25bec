#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelvin {

// A paste into an R² box, read as a column copied from a spreadsheet: its
// first line goes into the box pasted into, each next line into the next box
// below it. Either `values` holds one text a box, from the box pasted into
// downwards, or `refusal` says why nothing was pasted.
struct ColumnPaste {
    std::vector<std::string> values;
    std::string refusal;
};

// `boxesFromHere` counts the box pasted into and every box below it in the
// same model. Line breaks are \n, \r\n or \r; a final one is ignored, and an
// empty line gives an empty value. Each value has its decimal commas written
// as full stops (withDecimalPoints). Text with a tab is a block of several
// columns and is refused, as is a column longer than the boxes left.
ColumnPaste pastedColumn(std::string_view text, int boxesFromHere);

// Whether `text` holds a line break inside it, not only at its end.
bool hasSeveralLines(std::string_view text);

// The refusal of a paste of several lines into N or d, which take one number
// each. `boxName` is "N" or "d".
std::string severalLinesRefusal(std::string_view boxName);

}  // namespace trelvin
