#include "decimal_comma.h"

#include <gtest/gtest.h>

#include <string>

#include "column_paste.h"

namespace trelvin {
namespace {

TEST(DecimalComma, ACommaBetweenDigitsBecomesAFullStop) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"0,36", "0.36"},   {"0,", "0."},         // the decimal key just pressed
        {",5", ",5"},       {"0, 5", "0, 5"},     // no digit on one side: not a decimal comma
        {"a,5", "a,5"},     {"0,3,6", "0.3.6"},   // each comma alone; the prefix then reads 0.3
        {"0.36", "0.36"},   {"", ""},
        {"1,5e-1", "1.5e-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(withDecimalPoints(c.typed), c.shown) << c.typed;

    EXPECT_TRUE(isDecimalComma("0,36", 1));
    EXPECT_FALSE(isDecimalComma("0,", 1));  // a pasted cell ending in a comma has no decimals
    EXPECT_FALSE(isDecimalComma("0.36", 1));
}

// Typing key by key, with the cursor anywhere, gives what the edit rule gives.
TEST(DecimalComma, KeysTypedOneByOneAgreeWithTheEditRule) {
    const struct {
        std::string before, typed, after, inserted;
    } cases[] = {
        {"0", ",", "", "."},   {"0", ",", "36", "."}, {"", ",", "5", ","},
        {"0", ",", " ", ","},  {"x", ",", "", ","},   {"0", "5", "", "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typedIntoRSquaredBox(c.before, c.typed, c.after), c.inserted) << c.before << '|' << c.after;
        EXPECT_EQ(c.before + c.inserted + c.after, withDecimalPoints(c.before + c.typed + c.after));
    }

    std::string box;
    for (const char* key : {"0", ",", "3", "6"}) box += typedIntoRSquaredBox(box, key, "");
    EXPECT_EQ(box, "0.36");
}

TEST(DecimalComma, APastedColumnFromACommaDecimalSpreadsheet) {
    EXPECT_EQ(pastedColumn("0,36\r\n0,5\r\n", 12).values, (std::vector<std::string>{"0.36", "0.5"}));
    EXPECT_EQ(pastedColumn("0,36", 1).values, (std::vector<std::string>{"0.36"}));
    // Semicolons are not columns: the value is left for the prefix to read.
    EXPECT_EQ(pastedColumn("0,36;0,5", 12).values, (std::vector<std::string>{"0.36;0.5"}));
}

}  // namespace
}  // namespace trelvin
