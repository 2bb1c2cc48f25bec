#include "press_refusal.h"

#include <algorithm>
#include <vector>

#include "ascii_chars.h"

namespace trelvin {
namespace {

// The characters that separate digit groups in the ways people write them:
// 1,000 and 1 000, the Swiss 1'000 and 1’000, and the no-break spaces that
// French and typeset numbers carry. Their UTF-8 bytes.
const std::string_view kGroupSeparators[] = {",", " ", "'", "\u2019", "\u202F", "\u00A0"};

// The length of the separator at `i` that is followed by a digit, or 0. A
// full stop counts only where it cannot be a decimal point.
std::size_t separatorBeforeDigit(std::string_view text, std::size_t i, bool fullStopToo) {
    const auto beforeDigit = [&](std::string_view separator) {
        const std::size_t end = i + separator.size();
        return text.substr(i, separator.size()) == separator && end < text.size() && isDigit(text[end]);
    };
    for (std::string_view separator : kGroupSeparators)
        if (beforeDigit(separator)) return separator.size();
    return fullStopToo && beforeDigit(".") ? 1 : 0;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// Whether the number the numeric prefix reads is followed by what is plainly
// a digit-group separator or a decimal comma.
bool isRefused(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isAsciiSpace(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t wholeBegin = i;
    i = skipDigits(text, i);
    const std::size_t wholeDigits = i - wholeBegin;
    std::size_t fractionDigits = 0;
    bool fullStop = false;
    if (i < text.size() && text[i] == '.' && (wholeDigits > 0 || (i + 1 < text.size() && isDigit(text[i + 1])))) {
        fullStop = true;
        const std::size_t fractionBegin = ++i;
        i = skipDigits(text, i);
        fractionDigits = i - fractionBegin;
    }
    if (wholeDigits + fractionDigits == 0) return false;  // no number: it reads as 0
    bool exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            i = skipDigits(text, j);
            exponent = true;
        }
    }
    // A second full stop after the number's own fraction can only group
    // digits: 1.000.000.
    if (separatorBeforeDigit(text, i, fullStop)) return true;
    // 2.500: a full stop before exactly three digits that end the text.
    const bool onlyBlanksAfter = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), isAsciiSpace);
    return fullStop && !exponent && wholeDigits > 0 && fractionDigits == 3 && onlyBlanksAfter;
}

// The number a refused text was meant to be, when its groups say so
// plainly: digits in groups of three after a first group of one to three
// digits are a whole number; a single comma (or a last comma or full stop
// after such groups) marks decimals. "" when unclear.
std::string suggestion(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isAsciiSpace(text[i])) ++i;
    std::string sign;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') sign = "-";
        ++i;
    }
    std::vector<std::string_view> groups;
    std::vector<std::string_view> separators;
    std::size_t end = skipDigits(text, i);
    groups.push_back(text.substr(i, end - i));
    i = end;
    while (const std::size_t length = separatorBeforeDigit(text, i, true)) {
        separators.push_back(text.substr(i, length));
        end = skipDigits(text, i + length);
        groups.push_back(text.substr(i + length, end - i - length));
        i = end;
    }
    if (separators.empty() || (i < text.size() && (text[i] == 'e' || text[i] == 'E'))) return "";

    const auto thousands = [&](std::size_t groupCount) {
        const std::string_view first = groups[0];
        if (first.empty() || first.size() > 3 || first[0] == '0') return false;
        for (std::size_t g = 1; g < groupCount; ++g)
            if (groups[g].size() != 3 || separators[g - 1] != separators[0]) return false;
        return true;
    };
    const auto joined = [&](std::size_t groupCount) {
        std::string number = sign;
        for (std::size_t g = 0; g < groupCount; ++g) number += groups[g];
        return number;
    };
    const std::size_t count = groups.size();
    if (thousands(count)) return joined(count);
    const std::string_view last = separators.back();
    const bool decimalMark = last == "," || last == ".";
    if (count == 2 && last == "," && !groups[0].empty()) return sign + std::string(groups[0]) + "." + std::string(groups[1]);
    if (count > 2 && decimalMark && separators[0] != last && thousands(count - 1))
        return joined(count - 1) + "." + std::string(groups.back());
    return "";
}

// The entry as the message quotes it: without surrounding blanks, and cut
// short when it is long, at a character boundary.
std::string quoted(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    constexpr std::size_t kShown = 40;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kShown) return "\"" + std::string(text.substr(0, i)) + "\u2026\"";
    }
    return "\"" + std::string(text) + "\"";
}

std::string howToWrite(std::string_view boxName, const DigitGroupReading& reading, bool name) {
    const std::string subject = name ? "Write " + std::string(boxName) : "Write it";
    if (!reading.suggestion.empty()) return subject + " as " + reading.suggestion + ".";
    return subject + " with digits only, and a full stop before any decimals, such as 1000 or 12.5.";
}

}  // namespace

DigitGroupReading digitGroupReading(std::string_view text) {
    if (!isRefused(text)) return {};
    std::string suggested = suggestion(text);
    // "1234,567" read with a decimal point would be refused in turn, as
    // 1234.567 may group its digits with a full stop.
    if (isRefused(suggested)) suggested.clear();
    return {true, std::move(suggested)};
}

std::optional<PressRefusal> pressRefusal(const ComparisonSheet& sheet) {
    const DigitGroupReading n = digitGroupReading(sheet.n);
    const DigitGroupReading d = digitGroupReading(sheet.d);
    if (!n.refused && !d.refused) return std::nullopt;

    std::string held;
    if (n.refused) held = "N holds " + quoted(sheet.n);
    if (n.refused && d.refused) held += " and ";
    if (d.refused) held += "d holds " + quoted(sheet.d);
    std::string message = "Nothing was computed: " + held +
                          ", and N and d take no digit-group separators or decimal commas. ";
    if (n.refused && d.refused)
        message += howToWrite("N", n, true) + " " + howToWrite("d", d, true);
    else
        message += n.refused ? howToWrite("N", n, false) : howToWrite("d", d, false);
    return PressRefusal{message, n.refused, d.refused};
}

}  // namespace trelvin
