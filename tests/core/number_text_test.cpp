/*
 * Checks the conversions between text and double. numericPrefix reads the decimal number a text
 * starts with; it gives no value when that number lies beyond the double range, and text with no
 * leading number reads as 0. generalNumberText writes a double with at most 15 significant digits,
 * rounding the exact binary value. strictNumber reads back only a complete number text of that
 * form. A final test runs these together with the result-line helpers and a compute run under a
 * comma-decimal locale.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <string>

#include "compute_run.h"
#include "result_line.h"

namespace trelvin {
namespace {

struct PrefixCase {
    std::string text;
    // The double the text must read as, compared exactly.
    double value;
};

TEST(NumericPrefix, ReadsTheNumberATextStartsWith) {
    // Only ASCII white space is skipped, and reading stops at the first character that does not
    // fit a signed decimal with point and exponent. So '1e' reads 1 because its exponent has no
    // digits, '0x10' stops at x, and a comma or space ends the number.
    const PrefixCase cases[] = {
        {"  100 cases", 100},  {"cases", 0},       {"", 0},        {".36", 0.36},
        {"+.5", 0.5},          {"-.5", -0.5},      {"1e", 1},      {"1e5x", 100000},
        {"1E+2", 100},         {"2.5e-1", 0.25},   {"1.", 1},      {".", 0},
        {"-", 0},              {"e5", 0},          {"0x10", 0},    {"inf", 0},
        {"nan", 0},            {"1,5", 1},         {"1 000", 1},   {"\t\n-2.5E+3 ", -2500},
        {"1e-999", 0},         {"\xc2\xa0" "5", 0},  // no-break space is not ASCII white space
    };
    for (const auto& c : cases) {
        const auto value = numericPrefix(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
}

TEST(NumericPrefix, MinusZeroReadsAsZeroAndShowsWithoutSign) {
    const double value = *numericPrefix("-0");
    EXPECT_EQ(value, 0.0);
    // -0 compares equal to 0.0, and the written form drops its sign.
    EXPECT_EQ(generalNumberText(value), "0");
}

TEST(NumericPrefix, BeyondTheDoubleRangeHasNoValue) {
    for (const std::string text : {"1e999", "-1e999", "  2e308 paths", "1e99999999999999999999"})
        EXPECT_FALSE(numericPrefix(text).has_value()) << text;
    // A hundred thousand digits before any point overflow just as a huge exponent does.
    EXPECT_FALSE(numericPrefix(std::string(100'000, '7')).has_value());
    // An exponent far below range underflows to 0 rather than giving no value.
    EXPECT_EQ(*numericPrefix("1e-99999999999999999999"), 0.0);
}

TEST(NumericPrefix, LongEntriesReadToTheNearestDouble) {
    // Long digit runs must still round to the nearest double, here the one nearest 1/3.
    EXPECT_EQ(*numericPrefix("0." + std::string(100'000, '3')), 1.0 / 3.0);
    // "0." then 99,998 zeros and a 1 is 10^-99999, and times 10^99998 that is exactly 0.1.
    EXPECT_EQ(*numericPrefix("0." + std::string(99'998, '0') + "1e99998"), 0.1);
}

struct TextCase {
    double value;
    std::string text;
};

TEST(GeneralNumberText, WritesFifteenSignificantDigitsInShortestForm) {
    // E form is used when the decimal exponent is below -4 or at least 15, with at least two
    // exponent digits: 0.0001 stays plain, 1e-5 becomes 1E-05 and 999999999999999 stays plain.
    const TextCase cases[] = {
        {1 - 0.7, "0.3"},
        {0.00001, "1E-05"},
        {0.0001, "0.0001"},
        {0.000099999999999999999, "0.0001"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {100, "100"},
        {std::sqrt(0.5), "0.707106781186548"},
        {2.0 / 3.0, "0.666666666666667"},
        {1.5e-7, "1.5E-07"},
        {-1.25e20, "-1.25E+20"},
        {123456.789, "123456.789"},
        {DBL_MAX, "1.79769313486232E+308"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(generalNumberText(c.value), c.text) << c.value;
}

TEST(GeneralNumberText, FewerDigitsOnRequest) {
    EXPECT_EQ(generalNumberText(3.1234e-7, 3), "3.12E-07");
    // 0.049999 to three digits is 0.0500, and its trailing zeros are dropped.
    EXPECT_EQ(generalNumberText(0.049999, 3), "0.05");
}

// Rounding goes by the exact binary value: 9.65e-228 is stored a little
// above its decimal, 0.15 a little below, and 0.125 and 0.375 sit exactly on
// the tie, which goes to the even digit. emscripten's default printf, which
// works in double, drew the first as 9.6E-228.
TEST(GeneralNumberText, RoundsTheExactBinaryValue) {
    EXPECT_EQ(generalNumberText(9.65e-228, 2), "9.7E-228");
    EXPECT_EQ(generalNumberText(0.15, 1), "0.1");
    EXPECT_EQ(generalNumberText(0.125, 2), "0.12");
    EXPECT_EQ(generalNumberText(0.375, 2), "0.38");
}

TEST(StrictNumber, ReadsBackEveryGeneralNumberTextAsAFixedPoint) {
    // Each written text must read back to a double that writes the same text again.
    for (const double value : {0.3, 1e-5, 1e15, -2.5, 0.707106781186548, 4.94065645841247e-324}) {
        const std::string text = generalNumberText(value);
        const auto read = strictNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(generalNumberText(*read), text);
    }
    // Rejected: empty text, any surrounding space or trailing text, a plus sign, inf, and the
    // 15-digit form of DBL_MAX, which rounds above DBL_MAX.
    for (const std::string text : {"", " 1", "1 ", "1x", "+1", "inf", "1.79769313486232E+308"})
        EXPECT_FALSE(strictNumber(text).has_value()) << '"' << text << '"';
}

// The window toolkit sets the C locale from the environment; a user whose
// locale writes decimal commas must still get full stops.
TEST(TextConversions, IgnoreACommaDecimalLocale) {
    // The locale is set for the whole process, so the conversions below run under comma decimals.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing (scripts/test generates it)";
    EXPECT_EQ(generalNumberText(0.5), "0.5");
    EXPECT_EQ(generalNumberText(1e-5), "1E-05");
    EXPECT_EQ(*numericPrefix("0.36"), 0.36);
    // Under this locale a comma still ends the number, so "0,36" reads as 0.
    EXPECT_EQ(*numericPrefix("0,36"), 0.0);
    EXPECT_EQ(*strictNumber("43.5"), 43.5);
    EXPECT_EQ(reportedP(0.031), "p = .031");
    EXPECT_EQ(fixedDecimals("43.7361360575851", 2), "43.74");

    ComparisonSheet sheet;
    sheet.lmr(1) = "0.36";
    // A fractional N is still written back with a full stop.
    sheet.n = "100.5";
    sheet.d = "2";
    ASSERT_TRUE(computeRun(sheet).completed());
    EXPECT_EQ(sheet.lmesq(1), "0.64");
    EXPECT_EQ(sheet.n, "100.5");
    // The C locale is restored so that later tests do not run under comma decimals.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace trelvin
