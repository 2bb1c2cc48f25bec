/*
 * Tests digitGroupReading and pressRefusal, which stop a press when N or d is written with
 * digit-group separators or a decimal comma. A reading is refused together with the plain number
 * it suggests, or with an empty suggestion when the meaning is unclear. pressRefusal checks both
 * boxes of a ComparisonSheet and builds one message. That message names the boxes, quotes what was
 * typed and says how to write it, with flags for which box was refused.
 */
#include "press_refusal.h"

#include <gtest/gtest.h>

#include <string>

#include "compute_run.h"
#include "sheet_printer.h"
#include "worked_example.h"

namespace trelvin {
namespace {

// The separators covered are comma, space, apostrophe, typographic apostrophe, narrow and no-break
// spaces, and a full stop before exactly three digits. A comma before three digits, as in
// 1234,567, could be a group or a decimal, so no suggestion is given.
TEST(PressRefusal, RefusesEveryFormOfDigitGroupsAndDecimalCommas) {
    const struct {
        const char* typed;
        const char* suggestion;  // "" when the number meant is unclear
    } cases[] = {
        {"1,000", "1000"},          {"1 000", "1000"},         {"1'000", "1000"},
        {"1\u2019000", "1000"},     {"1\u202F000", "1000"},    {"1\u00A0000", "1000"},
        {"12,5", "12.5"},           {"1,00", "1.00"},          {"1234,5", "1234.5"},
        {"1234,567", ""},           {"0,500", ""},  // 1234.567 and 0.500 would be refused in turn
        {"1.000", "1000"},          {"2.500", "2500"},         {"2.500  ", "2500"},
        {"1,000,000", "1000000"},   {"1 000 000", "1000000"},  {"1.000.000", "1000000"},
        {"1,000.5", "1000.5"},      {"1.000,5", "1000.5"},     {"-1,000", "-1000"},
        {"  1,000 cases", "1000"},  {"1,2,3", ""},             {"1 5", ""},
        {"0.500", ""},              {"1234.567", ""},          {"1e3,5", ""},
        {"1. 000", ""},
    };
    // Every case must be refused, whatever its suggestion.
    for (const auto& c : cases) {
        const DigitGroupReading reading = digitGroupReading(c.typed);
        EXPECT_TRUE(reading.refused) << '"' << c.typed << '"';
        EXPECT_EQ(reading.suggestion, c.suggestion) << '"' << c.typed << '"';
    }
}

// None of these may be refused: empty text, plain numbers, decimals that are not three-digit
// groups, and separators not followed by a digit group at the start.
TEST(PressRefusal, TakesWhatThePrefixReadsPlainly) {
    for (const char* typed : {"", "100", "100 cases", "  100", "2.5", "2.50", "2.5000", "1.000x", "1.000 cases",
                              "1e3", "1,", "1, 000", ",000", "cases 1,000", "-2", "1000.", ".500"})
        EXPECT_FALSE(digitGroupReading(typed).refused) << '"' << typed << '"';
}

TEST(PressRefusal, TheMessageNamesTheBoxWhatWasTypedAndHowToWriteIt) {
    ComparisonSheet sheet = workedExample();
    // The worked example's entries are plain, so there is nothing to refuse.
    EXPECT_EQ(pressRefusal(sheet), std::nullopt);

    sheet.n = "1,000";
    // The two flags mark N as refused and d as not.
    EXPECT_EQ(pressRefusal(sheet),
              (PressRefusal{"Nothing was computed: N holds \"1,000\", and N and d take no digit-group separators "
                            "or decimal commas. Write it as 1000.",
                            true, false}));

    sheet.n = "100";
    sheet.d = " 1 5 ";
    // "1 5" has no clear reading, so the advice falls back to the general form with examples.
    // Entries are quoted trimmed.
    EXPECT_EQ(pressRefusal(sheet),
              (PressRefusal{"Nothing was computed: d holds \"1 5\", and N and d take no digit-group separators or "
                            "decimal commas. Write it with digits only, and a full stop before any decimals, such as "
                            "1000 or 12.5.",
                            false, true}));

    sheet.n = "2.500";
    sheet.d = "12,5";
    // With both boxes refused, one message names both and gives each its own suggestion.
    EXPECT_EQ(pressRefusal(sheet)->message,
              "Nothing was computed: N holds \"2.500\" and d holds \"12,5\", and N and d take no digit-group "
              "separators or decimal commas. Write N as 2500. Write d as 12.5.");

    // A long entry is quoted by its first 40 characters.
    sheet.n = "1,000 " + std::string(60, 'x');
    // "1,000 " is 6 characters, so 34 x's make up the 40 before the ellipsis.
    const std::string quoted = "N holds \"1,000 " + std::string(34, 'x') + "\u2026\" and d";
    EXPECT_NE(pressRefusal(sheet)->message.find(quoted), std::string::npos) << pressRefusal(sheet)->message;
}

}  // namespace
}  // namespace trelvin
