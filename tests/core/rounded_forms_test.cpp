/*
 * Checks that roundedForms lists a number's text from the whole text down through each shorter
 * rounding, and that a text that is not wholly a number comes back alone.
 */
#include "rounded_forms.h"

#include <gtest/gtest.h>

namespace trelvin {
namespace {

using Forms = std::vector<std::string>;

TEST(RoundedForms, FromTheFullTextDownToOneDigit) {
    // Fifteen significant digits shrink one at a time, each rounded from the full text: "43.736"
    // rounds to "43.74" and then "43.7", and "44" ends the list at the two whole digits.
    EXPECT_EQ(roundedForms("43.7361360575851"),
              (Forms{"43.7361360575851", "43.736136057585", "43.73613605759", "43.7361360576", "43.736136058",
                     "43.73613606", "43.7361361", "43.736136", "43.73614", "43.7361", "43.736", "43.74",
                     "43.7", "44"}));
    // An exponent form keeps its exponent.
    const Forms small = roundedForms("1.23456789012346E-05");
    EXPECT_EQ(small.front(), "1.23456789012346E-05");
    EXPECT_NE(std::find(small.begin(), small.end(), "1.2346E-05"), small.end());
    EXPECT_EQ(small.back(), "1E-05");
    // Rounding up may carry into a new digit.
    EXPECT_EQ(roundedForms("0.999").back(), "1");
    EXPECT_EQ(roundedForms("0.64"), (Forms{"0.64", "0.6"}));
    // Digits before the point are never rounded away.
    EXPECT_EQ(roundedForms("123456.7"), (Forms{"123456.7", "123457"}));
    EXPECT_EQ(roundedForms("-99.96"), (Forms{"-99.96", "-100"}));
    // One significant digit already, so nothing shorter exists and each text is its only form.
    EXPECT_EQ(roundedForms("1E+15"), (Forms{"1E+15"}));
    EXPECT_EQ(roundedForms("-0.2"), (Forms{"-0.2"}));
}

TEST(RoundedForms, TextsThatAreNotNumbersStayWhole) {
    for (const char* text : {" p < .01", " no test", "", "0.5 "})
        EXPECT_EQ(roundedForms(text), (Forms{text})) << text;
}

}  // namespace
}  // namespace trelvin
