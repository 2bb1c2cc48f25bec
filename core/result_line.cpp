/*
 * Builds the one line that reports a press, and the pieces it is made from. resultLine takes the
 * first case that applies: a refusal's message, a fault summary, the no-test reason from the
 * rewritten N and d, and only then the Q, W and p line. exactP recomputes p from d and the W text
 * and reportedP prints it. Q and W are rounded by fixedDecimals, which first splits each text with
 * decimalDigits into a digit string and a point position, so the rounding works on the decimal
 * text and never on a double.
 */
#include "result_line.h"

#include <cmath>

#include "ascii_chars.h"
#include "chi_square.h"
#include "double_chars.h"
#include "fault_message.h"
#include "number_text.h"

namespace trelvin {
namespace {

// A number text as its digits and the place of its decimal point among them:
// "-4.37E+01" is negative, "437" with the point after two digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    // How many of `digits` stand before the decimal point; after an exponent it may be negative or
    // beyond the digit count: "5E-03" gives digits "5" with point 1 - 3 = -2.
    long long point = 0;
};

// Reads the form generalNumberText writes, whether or not its value is
// within the double range once rounded (1.79769313486232E+308 is not).
std::optional<DecimalDigits> decimalDigits(std::string_view text) {
    DecimalDigits number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.negative = true;
        ++i;
    }
    for (; i < text.size() && isDigit(text[i]); ++i) number.digits += text[i];
    number.point = static_cast<long long>(number.digits.size());
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i) number.digits += text[i];
    // A text with no digit at all ("-", ".", "E5") is not a number.
    if (number.digits.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        long long exponent = 0;
        const std::size_t firstDigit = j;
        // Four digits are far beyond any double's exponent.
        for (; j < text.size() && isDigit(text[j]) && j - firstDigit < 4; ++j) exponent = exponent * 10 + (text[j] - '0');
        // An exponent mark must be followed by at least one digit.
        if (j == firstDigit) return std::nullopt;
        number.point += negativeExponent ? -exponent : exponent;
        i = j;
    }
    // Anything left unread rejects the whole text, a fifth exponent digit included.
    if (i != text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string fixedDecimals(std::string_view numberText, int decimals) {
    std::optional<DecimalDigits> number = decimalDigits(numberText);
    if (!number) return std::string(numberText);
    std::string& digits = number->digits;
    // Zeros in front until there is a digit before the point, behind until
    // there is one after the last decimal kept.
    if (number->point < 1) {
        // "5E-03": point -2 gets three zeros, giving "0005" with point 1, that is 0.005.
        digits.insert(0, static_cast<std::size_t>(1 - number->point), '0');
        number->point = 1;
    }
    // `kept` counts the digits through the last decimal kept, and only digits[kept], the first one
    // dropped, decides the rounding. For "43.7361360575851" at 2 places: point 2, kept 4,
    // digits[4] is '6', so "4373" becomes "4374", printed "43.74".
    const auto kept = static_cast<std::size_t>(number->point + decimals);
    if (digits.size() < kept + 1) digits.append(kept + 1 - digits.size(), '0');
    const bool roundUp = digits[kept] >= '5';
    digits.resize(kept);
    if (roundUp) {
        std::size_t i = kept;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // Every kept digit was 9: "9.996" at 2 places turns "999" into "000", and a leading 1 with
        // point 2 gives "10.00".
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++number->point;
        } else {
            ++digits[i - 1];
        }
    }
    auto whole = static_cast<std::size_t>(number->point);
    // Drops the leading zeros that an exponent form can leave, but keeps one digit before the
    // point.
    while (whole > 1 && digits[0] == '0') {
        digits.erase(0, 1);
        --whole;
    }
    std::string text;
    // The sign goes on only if a nonzero digit is left, so "-0.001" at 2 places gives "0.00".
    if (number->negative && digits.find_first_not_of('0') != std::string::npos) text += '-';
    text += digits.substr(0, whole);
    if (decimals > 0) text += '.' + digits.substr(whole);
    return text;
}

std::string reportedP(double p) {
    if (!std::isfinite(p)) return "";
    // These bounds keep the three-decimal form from ever printing ".000" or "1.000".
    if (p < 0.001) return "p < .001";
    if (p >= 0.9995) return "p > .999";
    char buffer[32];
    const CharsResult result = doubleToFixed(buffer, buffer + sizeof buffer, p, 3);
    std::string_view fixed(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // APA style: no zero before the point of a value that cannot exceed 1.
    fixed.remove_prefix(fixed.find('.'));
    return "p = " + std::string(fixed);
}

std::string noTestReason(std::string_view nText, std::string_view dText) {
    const std::optional<double> n = strictNumber(nText);
    const std::optional<double> d = strictNumber(dText);
    const bool dFails = !d || !hasChiSquareTest(*d);
    // N is judged only once d parses: with N "10" and d "x" the line gives d's reason alone.
    const bool nFails = d && (!n || !(*n > *d));
    const std::string dReason(kTestedDRule);
    const std::string nReason = "N must be larger than d";
    if (dFails && nFails) return "No test: " + dReason + ", and " + nReason;
    if (dFails) return "No test: " + dReason;
    if (nFails) return "No test: " + nReason;
    return "";
}

std::optional<double> exactP(const ComparisonSheet& sheet) {
    if (!noTestReason(sheet.n, sheet.d).empty()) return std::nullopt;
    const std::optional<double> w = strictNumber(sheet.nw);
    if (!w) return std::nullopt;
    // The check above has already parsed d, so this dereference always has a value.
    return upperTailP(*strictNumber(sheet.d), *w);
}

std::string resultLine(const ComparisonSheet& sheet, const RunOutcome& outcome,
                       const std::optional<PressRefusal>& refusal) {
    // A refusal comes first because the sheet was never computed, and a fault comes before the
    // test reason because the run stopped.
    if (refusal) return refusal->message;
    if (outcome.fault) return faultSummary(*outcome.fault);
    const std::string reason = noTestReason(sheet.n, sheet.d);
    if (!reason.empty()) return reason;
    const std::optional<double> p = exactP(sheet);
    if (!p) return "";
    // d is printed as its text, which the run has rewritten as the number it starts with.
    return "Q = " + fixedDecimals(sheet.nq, 3) + ", W(" + sheet.d + ") = " + fixedDecimals(sheet.nw, 2) + ", " +
           reportedP(*p);
}

}  // namespace trelvin
