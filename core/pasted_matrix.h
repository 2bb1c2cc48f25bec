#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvin {

// What a pasted block holds. Both matrices are read as the correlation
// matrix they give once standardised; raw data as its Pearson correlations.
enum class MatrixForm { Correlation, Covariance, Raw };
// Every form, in the order the panels offer them.
inline constexpr MatrixForm kMatrixForms[] = {MatrixForm::Correlation, MatrixForm::Covariance, MatrixForm::Raw};

// A paste read into the correlation matrix the path model is fitted from.
// When `accepted` is false nothing else may be used and `message` says why;
// when true, `message` is empty or tells what the reading did (cases left
// out of raw data, and N then).
struct PastedMatrix {
    bool accepted = false;
    std::string message;
    MatrixForm form = MatrixForm::Correlation;  // detected, or the override
    std::vector<std::string> names;             // given, or V1, V2, ...
    std::vector<double> correlations;           // names.size() squared, row by row
    std::optional<long long> n;                 // complete cases, raw data only

    int variables() const { return static_cast<int>(names.size()); }
    double r(int row, int column) const {
        return correlations[static_cast<std::size_t>(row) * names.size() + static_cast<std::size_t>(column)];
    }
};

// Reads a correlation matrix, a covariance matrix (full square, or a lower
// triangle with or without its diagonal) or raw data (one row a case) as
// spreadsheets, papers and R print them. `form` overrides the detected form.
PastedMatrix readPastedMatrix(std::string_view text, std::optional<MatrixForm> form = std::nullopt);

// The form's name as the front-ends' choice shows it: "correlation",
// "covariance", "raw".
std::string_view formName(MatrixForm form);
std::optional<MatrixForm> formFromName(std::string_view name);

}  // namespace trelvin
