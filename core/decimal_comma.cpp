/*
 * Finds decimal commas among digits and writes them as full stops in R² box text, both for a whole
 * text and for a single key press. The shared test, isDecimalKey, also accepts a comma at the very
 * end of the text, which isDecimalComma rules out.
 */
#include "decimal_comma.h"

#include "ascii_chars.h"

namespace trelvin {
namespace {

// A comma after a digit that ends the text or stands before a digit.
bool isDecimalKey(std::string_view text, std::size_t index) {
    // "0,36" at index 1 is true, "0," at index 1 is true, and "1,a" is false.
    return text[index] == ',' && index > 0 && isDigit(text[index - 1]) &&
           (index + 1 == text.size() || isDigit(text[index + 1]));
}

}  // namespace

bool isDecimalComma(std::string_view text, std::size_t index) {
    // Needs a character after the comma, so a trailing comma is not a decimal comma here.
    return index + 1 < text.size() && isDecimalKey(text, index);
}

std::string withDecimalPoints(std::string_view rSquaredText) {
    std::string text(rSquaredText);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isDecimalKey(text, i)) text[i] = '.';
    return text;
}

std::string typedIntoRSquaredBox(std::string_view beforeCursor, std::string_view typed,
                                 std::string_view afterCursor) {
    // The same rule as isDecimalKey, applied across the cursor: typing "," between "0" and nothing
    // inserts ".".
    const bool afterDigit = !beforeCursor.empty() && isDigit(beforeCursor.back());
    const bool beforeDigitOrEnd = afterCursor.empty() || isDigit(afterCursor.front());
    if (typed == "," && afterDigit && beforeDigitOrEnd) return ".";
    return std::string(typed);
}

}  // namespace trelvin
