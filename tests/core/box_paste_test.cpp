/*
 * These tests check pasteIntoBox, which takes a control index and a pasted text and returns the
 * boxes it writes, whether the paste replaces, or a refusal. The paste helper turns a field and
 * row into a control index through controlIndex. When the field has no control, it passes
 * screenControls().size(), one past the last control. It renders each written box as "name=text",
 * so a whole answer compares as one Result and gtest prints a mismatch through PrintTo.
 */
#include "box_paste.h"

#include <gtest/gtest.h>

#include "screen_table.h"

namespace trelvin {
namespace {

struct Result {
    std::vector<std::string> boxes;  // "lmr(3)=0.1"
    bool replaces;
    std::string refusal;

    // The defaulted equality compares boxes in order, then replaces, then the refusal text.
    bool operator==(const Result&) const = default;
};

Result paste(Field field, int row, std::string_view text) {
    const BoxPaste answer = pasteIntoBox(controlIndex(field, row).value_or(screenControls().size()), text);
    Result result{{}, answer.replaces, answer.refusal};
    for (const BoxPaste::BoxText& box : answer.boxes)
        result.boxes.push_back(controlName(screenControls()[box.control]) + "=" + box.text);
    return result;
}

void PrintTo(const Result& result, std::ostream* out) {
    for (const std::string& box : result.boxes) *out << box << " ";
    *out << (result.replaces ? "replaces" : "inserts") << " [" << result.refusal << "]";
}

// Which boxes a paste reaches: the column's own rules are column_paste's,
// these are where its values land.
TEST(PasteIntoBox, PutsEachValueInItsBoxOrRefusesThePaste) {
    // The last rows are built from kRows, so the cases hold for any number of rows.
    const std::string last = std::to_string(kRows);
    const std::string beforeLast = std::to_string(kRows - 1);
    // A single value inserts at the cursor, while a column replaces the boxes below. An empty line
    // writes an empty text into its box, as in "lmr(3)=". N and d take kNoItem as their row.
    const struct {
        const char* what;
        Field field;
        int row;
        const char* text;
        Result expected;
    } cases[] = {
        {"one value goes in at the cursor", Field::Lmr, 1, "0.36", {{"lmr(1)=0.36"}, false, ""}},
        {"one value loses its line break", Field::Smr, 4, "0.36\r\n", {{"smr(4)=0.36"}, false, ""}},
        {"a column fills the boxes below", Field::Lmr, 2, "0.1\n\n0.3\n",
         {{"lmr(2)=0.1", "lmr(3)=", "lmr(4)=0.3"}, true, ""}},
        {"a column reaches the last box", Field::Smr, kRows - 1, "0.7\r0.9",
         {{"smr(" + beforeLast + ")=0.7", "smr(" + last + ")=0.9"}, true, ""}},
        {"a column too long is refused", Field::Smr, kRows, "0.1\n0.2",
         {{}, false,
          "Nothing was pasted: the column holds 2 values, but only 1 box is left from here down, so 1 value "
          "would not fit. Paste into a higher box, or paste fewer values."}},
        {"N takes one line", Field::N, kNoItem, "100\n", {{"n=100"}, false, ""}},
        {"N refuses several", Field::N, kNoItem, "100\n200",
         {{}, false, "Nothing was pasted: N takes one number, and the text holds several lines. Paste a single value."}},
        {"d refuses several", Field::D, kNoItem, "2\r3",
         {{}, false, "Nothing was pasted: d takes one number, and the text holds several lines. Paste a single value."}},
    };
    for (const auto& c : cases) EXPECT_EQ(paste(c.field, c.row, c.text), c.expected) << c.what;
}

// Nw has a control that is no paste box, so pasting into it must be refused. An index one past the
// last control must give no boxes and a refusal.
TEST(PasteIntoBox, RefusesAControlThatIsNoBox) {
    EXPECT_FALSE(pasteIntoBox(*controlIndex(Field::Nw), "1").refusal.empty());
    const BoxPaste beyond = pasteIntoBox(screenControls().size(), "1");
    EXPECT_TRUE(beyond.boxes.empty());
    EXPECT_FALSE(beyond.refusal.empty());
}

}  // namespace
}  // namespace trelvin
