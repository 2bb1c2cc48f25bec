/*
 * Turns a paste into one on-screen box into either a refusal or the boxes it fills. A number box
 * takes a single line, with any trailing line breaks dropped. An R² box takes a column that runs
 * down into the boxes below it.
 */
#include "box_paste.h"

#include "column_paste.h"
#include "screen_table.h"

namespace trelvin {

BoxPaste pasteIntoBox(std::size_t control, std::string_view text) {
    BoxPaste paste;
    if (control >= screenControls().size()) {
        paste.refusal = "Nothing was pasted: there is no such box.";
        return paste;
    }
    const Control& box = screenControls()[control];
    if (box.kind == ControlKind::NumberBox) {
        if (hasSeveralLines(text)) {
            paste.refusal = severalLinesRefusal(box.field == Field::N ? "N" : "d");
            return paste;
        }
        // A value copied with its line break goes in without it.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        paste.boxes.push_back({control, std::string(text)});
        return paste;
    }
    if (box.kind != ControlKind::RSquaredBox) {
        paste.refusal = "Nothing was pasted: only the boxes take a paste.";
        return paste;
    }
    // Caps the column at the boxes left from this one down: at item 3 with kRows 10, that is 8
    // values.
    ColumnPaste column = pastedColumn(text, kRows - box.item + 1);
    if (!column.refusal.empty()) {
        paste.refusal = std::move(column.refusal);
        return paste;
    }
    paste.replaces = column.values.size() > 1;
    for (std::size_t k = 0; k < column.values.size(); ++k)
        paste.boxes.push_back({*controlIndex(box.field, box.item + static_cast<int>(k)), std::move(column.values[k])});
    return paste;
}

}  // namespace trelvin
