// Writes COUNT generated sheets, one JSON object a line, each with what the
// native core makes of it: the sheet after the Compute run, the fault, the
// verdict's exact p and the rounded forms of some results. A node test runs
// the same sheets through the wasm core and must get the very same texts.
//
//     web_sheet_cases COUNT [SEED]

#include <bit>
#include <cmath>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chi_square.h"
#include "compute_run.h"
#include "fault_message.h"
#include "fault_names.h"
#include "press_refusal.h"
#include "result_line.h"
#include "rounded_forms.h"

namespace trelvin {
namespace {

// Entries of the kinds the fuzzers' seeds and dictionary hold: edge numbers
// of the double range, hostile texts, non-ASCII digits and spaces, control
// characters, and pieces that parse only partly.
const std::vector<std::string> kEdgeTexts = {
    "", "0", "-0", "1", "1.2", "0.36", ".36", "36", "0.5", "-0.7", "0.875", "0.9999999999999999",
    "0.99999999999999999", "1.0000000000000002", "1e-5", "1e15", "1e308", "1e-308", "1e-324", "2e-324",
    "1.7976931348623157e308", "1.7976931348623158e308", "1.797693134862316e308", "4.94065645841247E-324",
    "2.2250738585072014e-308", "1e999", "-1e999", "1e-999", "  0.5", "\t0.5", "\n0.5", "0,5", "0x1p3",
    "inf", "-inf", "nan", "infinity", "+0.5", "+.5", "-.5", "1e", "1e+", "1e-", ".", "-", "+", "e5", ".e1",
    "1.e2", "\xd9\xa3", "\xc2\xbd", "\xc2\xa0" "0.5", "100 cases", "  100 cases", std::string("0.5\0junk", 9),
    "\x7f" "2", "100\r\n", "2.00", "  1e2 cases", "abc", "\xe2\x80\x83" "1", "0.64", "0.8", "old", "\x01",
    "1e0000000000000000000001", "0e999999999", "00000.000001", "9007199254740993", "123456789012345678",
};
const std::vector<std::string> kPieces = {".", "-", "+", "e", "E", "e+", "e-", "0.", "1e308", "1e-308", "1e-324",
                                          "0.9999999999999999", "1e15", "1e-5", " ", "x", "\xc2\xb2", "\t"};

class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }

    std::string digits(std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('0' + below(10));
        return text;
    }

    std::string printed(double value, int precision) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, below(2) ? "%.*g" : "%.*e", precision, value);
        return buffer;
    }

    // Any finite double, from its bits: every exponent of the range.
    double anyDouble() {
        for (;;) {
            const double value = std::bit_cast<double>(random_());
            if (value == value && value - value == 0.0) return value;
        }
    }

    std::string entry(bool rSquared) {
        switch (below(rSquared ? 9 : 8)) {
            case 0: return kEdgeTexts[below(kEdgeTexts.size())];
            case 1: return printed(anyDouble(), static_cast<int>(1 + below(17)));
            case 2: {  // pieces and digits thrown together
                std::string text;
                for (std::uint64_t i = 0, count = 1 + below(5); i < count; ++i)
                    text += chance(50) ? kPieces[below(kPieces.size())] : digits(1 + below(4));
                return text;
            }
            case 3: {  // a long number: many digits, or a long exponent
                const std::size_t length = chance(3) ? 20000 + below(50000) : 20 + below(400);
                if (chance(50)) return "0." + std::string(length, static_cast<char>('0' + below(10)));
                return digits(1 + below(3)) + "e" + (chance(50) ? "-" : "") + digits(length);
            }
            case 4: return std::to_string(below(2000));
            case 5: return std::to_string(1 + below(40));
            case 6: return printed(static_cast<double>(below(2'000'000)) + (chance(50) ? 0.5 : 0.0), 17);
            case 7: return printed(std::ldexp(static_cast<double>(random_() >> 11), -53) * 1.6 - 0.3,
                                   static_cast<int>(1 + below(17)));
            default: return "0." + digits(1 + below(3));  // an R² as people type it
        }
    }

    std::string earlierText() {
        switch (below(4)) {
            case 0: return "";
            case 1: return "old";
            case 2: return printed(anyDouble(), 15);
            default: return entry(false);
        }
    }

private:
    std::mt19937_64 random_;
};

ComparisonSheet generatedSheet(Generator& g) {
    ComparisonSheet sheet;
    for (SheetRows* rows : {&sheet.lmr, &sheet.smr}) {
        // Lists of every length: the run stops a list at its first R² of 0.
        const auto used = static_cast<int>(g.below(kRows + 1));
        for (int i = 1; i <= kRows; ++i) (*rows)(i) = i <= used || g.chance(10) ? g.entry(true) : "";
    }
    sheet.n = g.entry(false);
    sheet.d = g.entry(false);
    // Now and then one entry made huge as the compute run fuzzer makes it:
    // the character at some place repeated until the entry is 2^k long, up
    // to 2^20 ("0.3" gives "0.333...", "1e9" an exponent of many digits).
    if (g.chance(1)) {
        std::vector<std::string*> typed = {&sheet.n, &sheet.d};
        for (SheetRows* rows : {&sheet.lmr, &sheet.smr})
            for (std::string& text : rows->items) typed.push_back(&text);
        std::string& entry = *typed[g.below(typed.size())];
        const std::size_t length = std::size_t{1} << (10 + g.below(11));
        if (!entry.empty() && entry.size() < length) {
            const std::size_t at = g.below(entry.size());
            entry.insert(at, length - entry.size(), entry[at]);
        }
    }
    for (SheetRows* rows : {&sheet.lmesq, &sheet.lme, &sheet.smesq, &sheet.sme})
        for (std::string& text : rows->items) text = g.earlierText();
    for (std::string* text : {&sheet.nfitl, &sheet.nfits, &sheet.nq, &sheet.nw, &sheet.np}) *text = g.earlierText();
    return sheet;
}

std::string json(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string json(const SheetRows& rows) {
    std::string out = "[";
    for (int i = 1; i <= kRows; ++i) out += (i > 1 ? "," : "") + json(rows(i));
    return out + ']';
}

std::string json(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i > 0 ? "," : "") + json(texts[i]);
    return out + ']';
}

std::string json(const ComparisonSheet& s) {
    return "{\"lmr\":" + json(s.lmr) + ",\"lmesq\":" + json(s.lmesq) + ",\"lme\":" + json(s.lme) +
           ",\"smr\":" + json(s.smr) + ",\"smesq\":" + json(s.smesq) + ",\"sme\":" + json(s.sme) +
           ",\"n\":" + json(s.n) + ",\"d\":" + json(s.d) + ",\"nfitl\":" + json(s.nfitl) +
           ",\"nfits\":" + json(s.nfits) + ",\"nq\":" + json(s.nq) + ",\"nw\":" + json(s.nw) +
           ",\"np\":" + json(s.np) + "}";
}


}  // namespace
}  // namespace trelvin

int main(int argc, char** argv) {
    using namespace trelvin;
    if (argc < 2) {
        std::fprintf(stderr, "usage: web_sheet_cases COUNT [SEED]\n");
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    Generator generator(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261212);
    for (long i = 0; i < count; ++i) {
        const ComparisonSheet entries = generatedSheet(generator);
        // A press the page refuses runs nothing.
        const std::optional<PressRefusal> refusal = pressRefusal(entries);
        ComparisonSheet sheet = entries;
        const RunOutcome outcome = refusal ? RunOutcome{} : computeRun(sheet);
        std::string line = "{\"entries\":" + json(entries) + ",\"sheet\":" + json(sheet) + ",\"fault\":";
        if (refusal) {
            line += "null,\"exactP\":\"\"";
        } else if (outcome.completed()) {
            line += "null,\"exactP\":" + json(exactPText(sheet.d, sheet.nw));
        } else {
            const Fault& f = *outcome.fault;
            line += "{\"kind\":\"" + std::string(faultKindName(f.kind)) + "\",\"step\":\"" +
                    std::string(faultStepName(f.step)) + "\",\"model\":\"" + std::string(faultModelName(f.model)) +
                    "\",\"row\":" + std::to_string(f.row) + ",\"message\":" + json(faultMessage(f)) +
                    "},\"exactP\":\"\"";
        }
        line += ",\"refusal\":" + (refusal ? json(refusal->message) : std::string("null")) +
                ",\"line\":" + json(resultLine(sheet, outcome, refusal));
        // Rounded forms call the conversions at every precision from 14 down.
        line += ",\"forms\":{";
        const std::pair<const char*, const std::string*> shown[] = {
            {"lme-1", &sheet.lme(1)}, {"nfitl", &sheet.nfitl}, {"nq", &sheet.nq}, {"nw", &sheet.nw}, {"n", &sheet.n}};
        bool first = true;
        for (const auto& [name, text] : shown) {
            line += (first ? "\"" : ",\"") + std::string(name) + "\":" + json(roundedForms(*text));
            first = false;
        }
        line += "}}\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 0;
}
