/*
 * Fills message templates and checks that a text is one of them filled in. fillMessage puts its
 * parts into each {} in order. isMatrixMessage tries the patterns in kTemplates one by one with a
 * wildcard matcher. countWord spells small counts as words.
 */
#include "matrix_messages.h"

#include <array>

#include "sheet.h"

namespace trelvin {
namespace {

// isMatrixMessage accepts only texts made from the templates listed here, so a new matrix_text
// template needs its entry in this list. The order changes only which pattern is tried first.
constexpr std::array kTemplates{
    matrix_text::kEmpty,           matrix_text::kUnknownForm,       matrix_text::kUnequalRows,
    matrix_text::kNameCount,       matrix_text::kTextInMatrix,      matrix_text::kDashOffDiagonal, matrix_text::kEmptyInMatrix,
    matrix_text::kAsymmetric,      matrix_text::kCorrelationBeyondOne, matrix_text::kDiagonalNotOne,
    matrix_text::kVarianceNotPositive, matrix_text::kNotPositiveDefinite, matrix_text::kTextInRawData,
    matrix_text::kTooFewCases,     matrix_text::kConstantVariable,  matrix_text::kCasesLeftOut,
    matrix_text::kCaseLeftOut,     matrix_text::kCompleteCases,     matrix_text::kCycle,
    matrix_text::kTooManyEquations, matrix_text::kNoPaths,          matrix_text::kLeftOut,
};

// Whether `text` matches `pattern`, each {} in it standing for one or more
// characters. Backtracks only to the last placeholder, which is enough for
// a match to be found whenever one exists.
bool matchesTemplate(std::string_view text, std::string_view pattern) {
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t resumePattern = std::string_view::npos;
    std::size_t resumeText = 0;
    while (t < text.size()) {
        // A {} takes one text character at once. resumeText keeps the end of that match so a later
        // mismatch can widen the placeholder by one character.
        if (p + 1 < pattern.size() && pattern[p] == '{' && pattern[p + 1] == '}') {
            p += 2;
            resumePattern = p;
            resumeText = ++t;  // at least one character
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (resumePattern != std::string_view::npos) {
            p = resumePattern;
            t = ++resumeText;
        } else {
            return false;
        }
    }
    // If the text runs out before the pattern's end, p stays short and the match fails, so each {}
    // needs at least one character. A pattern with no {} must equal the text exactly.
    return p == pattern.size();
}

}  // namespace

std::string fillMessage(std::string_view templateText, const std::vector<std::string>& parts) {
    std::string text;
    std::size_t part = 0;
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        if (templateText[i] == '{' && i + 1 < templateText.size() && templateText[i + 1] == '}') {
            // A placeholder beyond the given parts shows as "?", and parts beyond the placeholders
            // are dropped. A part holding "{}" stays as it is, since only templateText is scanned.
            text += part < parts.size() ? parts[part] : std::string("?");
            ++part;
            ++i;
        } else {
            text += templateText[i];
        }
    }
    return text;
}

bool isMatrixMessage(std::string_view text) {
    for (const std::string_view pattern : kTemplates)
        if (matchesTemplate(text, pattern)) return true;
    return false;
}

std::string_view countWord(int count) {
    static constexpr std::array<std::string_view, 21> kWords{
        "no",      "one",     "two",       "three",    "four",     "five",    "six",
        "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen", "twenty"};
    static_assert(kRows < static_cast<int>(kWords.size()), "the row count needs its word");
    // Negative counts and counts above twenty give "many". The static_assert keeps kRows within
    // the table.
    if (count < 0 || count >= static_cast<int>(kWords.size())) return "many";
    return kWords[static_cast<std::size_t>(count)];
}

}  // namespace trelvin
