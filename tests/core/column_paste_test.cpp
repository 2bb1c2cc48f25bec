/*
 * These tests check pastedColumn, which splits a pasted text into one value per line for the boxes
 * from the cursor down, or refuses the whole paste. They also check hasSeveralLines and
 * severalLinesRefusal, which guard the single-number boxes such as N.
 */
#include "column_paste.h"

#include <gtest/gtest.h>

namespace trelvin {
namespace {

using Values = std::vector<std::string>;

// A line ends at \n, \r\n or \r. One final break is dropped, so "0.36\r\n" fits a single box. An
// empty text, and a lone "\n", each give one empty value.
TEST(PastedColumn, OneValueABoxDownwards) {
    const struct {
        const char* text;
        int boxesFromHere;
        Values values;
    } cases[] = {
        {"0.36", 12, {"0.36"}},
        {"0.36\n", 12, {"0.36"}},                          // a final line break is ignored
        {"0.36\r\n", 1, {"0.36"}},                         // and so fits the last box
        {"0.36\n0.5\n0.2", 3, {"0.36", "0.5", "0.2"}},
        {"0.36\r\n0.5\r\n0.2\r\n", 12, {"0.36", "0.5", "0.2"}},  // Windows line ends
        {"0.36\r0.5", 12, {"0.36", "0.5"}},                // old Mac line ends
        {"0.36\n\n0.2", 12, {"0.36", "", "0.2"}},          // an empty line leaves its box empty
        {"", 12, {""}},
        {"\n", 12, {""}},
    };
    for (const auto& c : cases) {
        const ColumnPaste paste = pastedColumn(c.text, c.boxesFromHere);
        EXPECT_EQ(paste.values, c.values) << c.text;
        EXPECT_EQ(paste.refusal, "") << c.text;
    }
}

// A refusal gives no values and states the overflow: 4 values into 2 boxes leaves 2 that would not
// fit. With a count of 1, "box" and "value" are singular.
TEST(PastedColumn, RefusesWhatWouldBeLost) {
    const ColumnPaste tooLong = pastedColumn("0.1\n0.2\n0.3\n0.4\n", 2);
    EXPECT_TRUE(tooLong.values.empty());
    EXPECT_EQ(tooLong.refusal,
              "Nothing was pasted: the column holds 4 values, but only 2 boxes are left from here down, so 2 "
              "values would not fit. Paste into a higher box, or paste fewer values.");
    EXPECT_EQ(pastedColumn("0.1\n0.2", 1).refusal,
              "Nothing was pasted: the column holds 2 values, but only 1 box is left from here down, so 1 "
              "value would not fit. Paste into a higher box, or paste fewer values.");

    // A tab means several columns, and the paste is refused even when the text has only one line.
    for (const char* block : {"0.36\t0.5\n0.2\t0.1", "0.36\t0.5"}) {
        const ColumnPaste paste = pastedColumn(block, 12);
        EXPECT_TRUE(paste.values.empty());
        EXPECT_EQ(paste.refusal,
                  "Nothing was pasted: the text holds several columns. Paste one column of R² values at a time.");
    }
}

// A final line break alone does not make several lines, but a leading one does: "\n2" counts as
// two lines.
TEST(PastedColumn, SeveralLinesInNOrD) {
    EXPECT_FALSE(hasSeveralLines("100"));
    EXPECT_FALSE(hasSeveralLines("100\r\n"));
    EXPECT_TRUE(hasSeveralLines("100\n2"));
    EXPECT_TRUE(hasSeveralLines("\n2"));
    EXPECT_EQ(severalLinesRefusal("N"),
              "Nothing was pasted: N takes one number, and the text holds several lines. Paste a single value.");
}

}  // namespace
}  // namespace trelvin
