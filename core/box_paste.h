#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelvin {

// What a paste into one box does: either `refusal` says why nothing was
// pasted, or each box in `boxes` takes its text. One value goes in at the
// box's cursor, as any paste would; a column of several replaces what each
// box it reaches held, as a pasted column replaces cells.
struct BoxPaste {
    struct BoxText {
        std::size_t control;  // index in screenControls()
        std::string text;
    };
    std::vector<BoxText> boxes;
    bool replaces = false;  // each text replaces its box's; else it goes in at the cursor
    std::string refusal;
};

// A paste of `text` into the box at `control` (an index in screenControls()).
// An R² box takes a column copied from a spreadsheet: its first line here,
// each next line in the box below. N and d take one number each.
BoxPaste pasteIntoBox(std::size_t control, std::string_view text);

}  // namespace trelvin
