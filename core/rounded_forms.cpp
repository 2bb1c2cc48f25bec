#include "rounded_forms.h"

#include <algorithm>
#include <optional>

#include "number_text.h"

namespace trelvin {

std::vector<std::string> roundedForms(std::string_view resultText) {
    std::vector<std::string> forms{std::string(resultText)};
    const std::optional<double> value = strictNumber(resultText);
    if (!value) return forms;
    // Digits before the decimal point are never rounded away: 43.7 drawn as
    // "40" would read as a different number, not a shorter one.
    const std::size_t point = resultText.find_first_of(".E");
    const bool exponentForm = resultText.find('E') != std::string_view::npos;
    std::size_t wholeDigits = exponentForm ? 1 : std::min(point, resultText.size());
    if (resultText.front() == '-') --wholeDigits;
    for (int digits = 14; digits >= static_cast<int>(wholeDigits) && digits >= 1; --digits) {
        std::string form = generalNumberText(*value, digits);
        if (form != forms.back()) forms.push_back(std::move(form));
    }
    return forms;
}

}  // namespace trelvin
