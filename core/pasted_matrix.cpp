#include "pasted_matrix.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <Eigen/Cholesky>
#include <Eigen/Core>

#include "ascii_chars.h"
#include "double_chars.h"
#include "matrix_messages.h"
#include "number_text.h"

namespace trelvin {
namespace {

// Papers print a symmetric matrix rounded to two or three decimals; two
// halves that differ by more than half a unit in the second decimal are a
// typing slip, not rounding.
constexpr double kSymmetryTolerance = 0.005;
// The same tolerance tells a printed "1.00" or ".999" diagonal from others.
constexpr double kUnitTolerance = 0.005;
// A Cholesky pivot below this, against unit variances, leaves regressions
// that rest on rounding noise alone.
constexpr double kSmallestPivot = 1e-10;

enum class CellKind { Empty, Number, Dash, Text };

struct Cell {
    CellKind kind = CellKind::Empty;
    double value = 0.0;
    std::string_view text;  // as pasted, for names and messages
};

using Row = std::vector<Cell>;


std::string_view trimmed(std::string_view text) {
    // U+00A0, the no-break space, comes with copies out of word processors.
    for (;;) {
        if (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
        else if (text.starts_with("\u00a0")) text.remove_prefix(2);
        else break;
    }
    for (;;) {
        if (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
        else if (text.ends_with("\u00a0")) text.remove_suffix(2);
        else break;
    }
    return text;
}

bool isDashText(std::string_view text) {
    return text == "-" || text == "\u2013" || text == "\u2014" || text == "\u2212";
}

// A cell's number: the minus signs papers print (U+2212, and a dash
// before a digit) become '-', and with `decimalComma` a comma becomes the
// decimal point. The whole cell must be the number.
std::optional<double> cellNumber(std::string_view text, bool decimalComma) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with("\u2212") || text.substr(i).starts_with("\u2013") ||
            text.substr(i).starts_with("\u2014")) {
            plain += '-';
            i += 3;
        } else {
            plain += text[i] == ',' && decimalComma ? '.' : text[i];
            ++i;
        }
    }
    std::string_view number = plain;
    if (number.starts_with('+')) number.remove_prefix(1);
    // Papers mark significance with stars after the number: ".45**".
    while (number.size() > 1 && number.back() == '*' && number.find_first_not_of('*') != std::string_view::npos)
        number.remove_suffix(1);
    // from_chars would take "inf", "nan" and hex digits too: only plain
    // decimal numbers are numbers here.
    std::size_t i = number.starts_with('-') ? 1 : 0;
    bool digits = false;
    while (i < number.size() && isDigit(number[i])) ++i, digits = true;
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && isDigit(number[i])) ++i, digits = true;
    }
    if (!digits) return std::nullopt;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        if (i == number.size() || !isDigit(number[i])) return std::nullopt;
        while (i < number.size() && isDigit(number[i])) ++i;
    }
    if (i != number.size()) return std::nullopt;
    double value = 0.0;
    const CharsResult result = doubleFromChars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
    return value == 0.0 ? 0.0 : value;  // no -0 in a matrix
}

Cell readCell(std::string_view text, bool decimalComma) {
    text = trimmed(text);
    if (text.empty()) return {CellKind::Empty, 0.0, text};
    if (isDashText(text)) return {CellKind::Dash, 0.0, text};
    if (const auto value = cellNumber(text, decimalComma)) return {CellKind::Number, *value, text};
    return {CellKind::Text, 0.0, text};
}

// A line's cells. Tabs or semicolons make it a spreadsheet's line: they
// alone separate, and empty cells count. In a text that holds tabs or
// semicolons anywhere a comma is a decimal comma, also on a line without
// them (the first row of a triangle, "1,00"), whose cells spaces separate.
// Otherwise spaces and commas separate, as papers and R print.
Row readLine(std::string_view line, bool decimalComma) {
    Row row;
    const bool fields = line.find_first_of("\t;") != std::string_view::npos;
    if (fields) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = line.find_first_of("\t;", start);
            row.push_back(readCell(line.substr(start, end - start), true));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return row;
    }
    const auto separates = [&](char c) { return isAsciiSpace(c) || (c == ',' && !decimalComma); };
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && separates(line[i])) ++i;
        std::size_t end = i;
        while (end < line.size() && !separates(line[end])) ++end;
        if (end > i) row.push_back(readCell(line.substr(i, end - i), decimalComma));
        i = end;
    }
    // A no-break space alone between numbers is a separator too.
    Row split;
    for (const Cell& cell : row) {
        if (cell.kind != CellKind::Text || cell.text.find("\u00a0") == std::string_view::npos) {
            split.push_back(cell);
            continue;
        }
        std::string_view rest = cell.text;
        while (!rest.empty()) {
            const std::size_t at = rest.find("\u00a0");
            const std::string_view part = rest.substr(0, at);
            if (!part.empty()) split.push_back(readCell(part, decimalComma));
            if (at == std::string_view::npos) break;
            rest.remove_prefix(at + 2);
        }
    }
    return split;
}

std::vector<Row> readLines(std::string_view text) {
    if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
    std::vector<Row> rows;
    const bool decimalComma = text.find_first_of("\t;") != std::string_view::npos;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        Row row = readLine(line, decimalComma);
        const bool blank = std::all_of(row.begin(), row.end(), [](const Cell& c) { return c.kind == CellKind::Empty; });
        if (!blank) rows.push_back(std::move(row));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return rows;
}

// "1." or "12" before a name, as in "1. Anxiety".
bool isEnumerator(const Cell& cell) {
    if (cell.kind != CellKind::Number) return false;
    std::string_view t = cell.text;
    if (t.ends_with('.')) t.remove_suffix(1);
    return !t.empty() && std::all_of(t.begin(), t.end(), isDigit);
}

std::string joined(const Row& row, std::size_t from, std::size_t to) {
    std::string name;
    for (std::size_t i = from; i < to; ++i) {
        if (!name.empty()) name += ' ';
        name += row[i].text;
    }
    return name;
}

// How many leading cells of a row make up its name, 0 when it has none.
std::size_t labelLength(const Row& row) {
    std::size_t i = 0;
    if (row.size() > 1 && isEnumerator(row[0]) && row[1].kind == CellKind::Text) i = 1;
    const std::size_t start = i;
    while (i < row.size() && row[i].kind == CellKind::Text) ++i;
    return i > start ? i : 0;
}

// The names in a first row of names, or nullopt when it is not one: it
// holds text, and numbers only as enumerators before a name.
std::optional<std::vector<std::string>> headerNames(const Row& row) {
    std::vector<std::string> names;
    bool sawText = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Cell& cell = row[i];
        if (cell.kind == CellKind::Text) {
            sawText = true;
            names.emplace_back(cell.text);
        } else if (isEnumerator(cell) && i + 1 < row.size() && row[i + 1].kind == CellKind::Text) {
            names.push_back(joined(row, i, i + 2));
            sawText = true;
            ++i;
        } else if (cell.kind == CellKind::Empty && i == 0) {
            continue;  // the corner above a column of names
        } else if (cell.kind == CellKind::Empty || cell.kind == CellKind::Dash) {
            names.emplace_back();
        } else {
            return std::nullopt;
        }
    }
    if (!sawText) return std::nullopt;
    return names;
}

// A pasted text as a message shows it: cut after 40 bytes, at the start of a
// character, so that a message stays one line whatever was pasted.
std::string shown(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) return std::string(text);
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "\u2026";
}

std::string quoted(std::string_view name) { return "\u201c" + shown(name) + "\u201d"; }

PastedMatrix refused(std::string message) {
    PastedMatrix matrix;
    matrix.message = std::move(message);
    return matrix;
}

std::string count(long long value) { return std::to_string(value); }

std::size_t trimmedWidth(const Row& row) {
    std::size_t width = row.size();
    while (width > 0 && row[width - 1].kind == CellKind::Empty) --width;
    return width;
}

enum class Shape { Square, TriangleWithDiagonal, TriangleWithoutDiagonal, Block, Unequal };

bool isUnit(const Cell& cell) {
    return cell.kind == CellKind::Dash || (cell.kind == CellKind::Number && std::abs(cell.value - 1.0) <= kUnitTolerance);
}

// The row lengths of a lower triangle with its diagonal are 1, 2, ..., k;
// without it the first row may be a name alone: 0, 1, ..., k - 1. Rows of
// 1, ..., k without a diagonal of 1s, where no name count says otherwise,
// are the triangle of k + 1 variables without its diagonal.
// `nameCount` is the count of names in a first row of names, 0 without one.
Shape shapeOf(const std::vector<Row>& rows, std::size_t nameCount, std::optional<MatrixForm> form) {
    const std::size_t k = rows.size();
    const bool square = std::all_of(rows.begin(), rows.end(), [&](const Row& r) { return r.size() == k; }) ||
                        std::all_of(rows.begin(), rows.end(), [&](const Row& r) { return trimmedWidth(r) == k; });
    bool steps = true;
    bool stepsFromZero = true;
    for (std::size_t i = 0; i < k; ++i) {
        steps = steps && trimmedWidth(rows[i]) == i + 1;
        stepsFromZero = stepsFromZero && trimmedWidth(rows[i]) == i;
    }
    // Steps first: a spreadsheet's square with its upper half empty is a
    // triangle.
    if (stepsFromZero && k > 1) return Shape::TriangleWithoutDiagonal;
    if (steps && !(square && nameCount == k + 1)) {
        if (nameCount == k + 1) return Shape::TriangleWithoutDiagonal;
        if (nameCount == k || form == MatrixForm::Covariance) return Shape::TriangleWithDiagonal;
        const auto last = [](const Row& r) -> const Cell& { return r[trimmedWidth(r) - 1]; };
        const auto units = std::count_if(rows.begin(), rows.end(), [&](const Row& r) { return isUnit(last(r)); });
        const bool unitDiagonal = 2 * static_cast<std::size_t>(units) >= k;
        const bool beyondOne = std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
            return last(r).kind == CellKind::Number && std::abs(last(r).value) > 1.0;
        });
        return unitDiagonal || beyondOne ? Shape::TriangleWithDiagonal : Shape::TriangleWithoutDiagonal;
    }
    if (square && k > 1) return Shape::Square;
    if (std::all_of(rows.begin(), rows.end(), [&](const Row& r) { return r.size() == rows[0].size(); }))
        return Shape::Block;
    return Shape::Unequal;
}

std::vector<std::string> defaultNames(std::size_t count) {
    std::vector<std::string> names;
    // Appended rather than "V" + to_string(i): GCC 12 at -O3 warns falsely
    // (-Wrestrict) about the concatenation.
    for (std::size_t i = 1; i <= count; ++i) {
        std::string name = "V";
        name += std::to_string(i);
        names.push_back(std::move(name));
    }
    return names;
}

// Names for `count` variables from a first row of names (a corner name above
// a column of names dropped) or else that column, empty names numbered.
// nullopt when the first row holds another number of names.
std::optional<std::vector<std::string>> namesFor(std::size_t count, const std::optional<std::vector<std::string>>& header,
                                                 const std::vector<std::string>& labels) {
    std::vector<std::string> names = defaultNames(count);
    if (header) {
        std::vector<std::string> given = *header;
        if (given.size() == count + 1 && !labels.empty()) given.erase(given.begin());
        if (given.size() != count) return std::nullopt;
        for (std::size_t i = 0; i < count; ++i)
            if (!given[i].empty()) names[i] = given[i];
    } else if (labels.size() == count) {
        for (std::size_t i = 0; i < count; ++i)
            if (!labels[i].empty()) names[i] = labels[i];
    }
    return names;
}

// Checks the matrix is a correlation matrix with a Cholesky factor, so every
// regression on a subset of its variables has a unique solution.
bool positiveDefinite(const Eigen::MatrixXd& r) {
    if (!r.allFinite()) return false;
    const Eigen::LLT<Eigen::MatrixXd> llt(r);
    if (llt.info() != Eigen::Success) return false;
    return llt.matrixLLT().diagonal().array().square().minCoeff() > kSmallestPivot;
}

PastedMatrix accepted(MatrixForm form, std::vector<std::string> names, const Eigen::MatrixXd& r) {
    PastedMatrix matrix;
    if (!positiveDefinite(r)) return refused(std::string(matrix_text::kNotPositiveDefinite));
    matrix.accepted = true;
    matrix.form = form;
    matrix.names = std::move(names);
    const Eigen::Index k = r.rows();
    matrix.correlations.resize(static_cast<std::size_t>(k * k));
    for (Eigen::Index i = 0; i < k; ++i)
        for (Eigen::Index j = 0; j < k; ++j) matrix.correlations[static_cast<std::size_t>(i * k + j)] = r(i, j);
    return matrix;
}

std::string cellText(const Cell& cell) { return shown(cell.text); }

PastedMatrix readSquare(const std::vector<Row>& rows, Shape shape, std::optional<MatrixForm> override,
                        const std::vector<std::string>& names) {
    const std::size_t k = names.size();
    // cells[i][j] for j <= i always; for j > i only from a full square.
    const auto at = [&](std::size_t i, std::size_t j) -> const Cell* {
        if (shape == Shape::TriangleWithoutDiagonal) {
            if (j >= i) return nullptr;
            const Row& row = rows[rows.size() == k ? i : i - 1];
            return j < row.size() ? &row[j] : nullptr;
        }
        if (shape == Shape::TriangleWithDiagonal && j > i) return nullptr;
        return j < rows[i].size() ? &rows[i][j] : nullptr;
    };
    const auto where = [&](std::size_t i, std::size_t j) {
        return std::vector<std::string>{quoted(names[i]), quoted(names[j])};
    };

    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < k; ++j) {
            const Cell* cell = at(i, j);
            if (cell == nullptr) continue;
            const auto place = where(i, j);
            if (cell->kind == CellKind::Text)
                return refused(fillMessage(matrix_text::kTextInMatrix, {place[0], place[1], cellText(*cell)}));
            if (cell->kind == CellKind::Empty) return refused(fillMessage(matrix_text::kEmptyInMatrix, place));
            if (cell->kind == CellKind::Dash && i != j)
                return refused(fillMessage(matrix_text::kDashOffDiagonal, place));
        }
    }

    // Which matrix: half the diagonal 1 (or a dash) or more makes a
    // correlation matrix, whose other diagonal cells are then slips to be
    // named.
    std::size_t units = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const Cell* cell = at(i, i);
        if (cell == nullptr || isUnit(*cell)) ++units;
    }
    MatrixForm form = MatrixForm::Covariance;
    if (override) form = *override;
    else if (2 * units >= k) form = MatrixForm::Correlation;
    else {
        for (std::size_t i = 0; i < k; ++i)
            if (at(i, i)->value <= 0.0) return refused(std::string(matrix_text::kUnknownForm));
    }

    Eigen::MatrixXd m = Eigen::MatrixXd::Identity(static_cast<Eigen::Index>(k), static_cast<Eigen::Index>(k));
    const auto value = [&](std::size_t i, std::size_t j) { return at(i, j)->value; };
    for (std::size_t i = 0; i < k; ++i) {
        const Cell* diagonal = at(i, i);
        if (form == MatrixForm::Correlation) {
            if (diagonal != nullptr && !isUnit(*diagonal))
                return refused(fillMessage(matrix_text::kDiagonalNotOne, {quoted(names[i]), cellText(*diagonal)}));
        } else {
            if (diagonal == nullptr || diagonal->kind != CellKind::Number || diagonal->value <= 0.0)
                return refused(fillMessage(matrix_text::kVarianceNotPositive,
                                           {quoted(names[i]), diagonal ? cellText(*diagonal) : std::string("nothing")}));
            m(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(i)) = diagonal->value;
        }
    }
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            double lower = value(i, j);
            if (const Cell* upper = at(j, i)) {
                if (std::abs(upper->value - lower) > kSymmetryTolerance * std::max(1.0, std::abs(lower)))
                    return refused(fillMessage(matrix_text::kAsymmetric,
                                               {quoted(names[i]), quoted(names[j]), cellText(*at(i, j)),
                                                quoted(names[j]), quoted(names[i]), cellText(*upper)}));
                lower = (lower + upper->value) / 2.0;
            }
            const auto a = static_cast<Eigen::Index>(i);
            const auto b = static_cast<Eigen::Index>(j);
            m(a, b) = m(b, a) = lower;
        }
    }
    if (form == MatrixForm::Correlation) {
        for (std::size_t i = 0; i < k; ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (std::abs(value(i, j)) > 1.0)
                    return refused(fillMessage(matrix_text::kCorrelationBeyondOne,
                                               {quoted(names[i]), quoted(names[j]), cellText(*at(i, j))}));
    } else {
        // Scaled by each standard deviation apart: their product could
        // overflow where the correlation itself is fine; each one computed
        // once and mirrored, so the matrix stays exactly symmetric.
        const Eigen::VectorXd sd = m.diagonal().array().sqrt();
        for (Eigen::Index i = 0; i < m.rows(); ++i)
            for (Eigen::Index j = 0; j < i; ++j) m(i, j) = m(j, i) = m(i, j) / sd(i) / sd(j);
        m.diagonal().setOnes();
    }
    return accepted(form, names, m);
}

bool isMissingCode(std::string_view text) {
    std::string lower;
    for (const char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "na" || lower == "n/a" || lower == "nan" || lower == "." || lower == "?" || lower == "*" ||
           lower == "missing" || lower == "#n/a";
}

PastedMatrix readRaw(const std::vector<Row>& rows, std::size_t firstRow, const std::vector<std::string>& names) {
    const std::size_t columns = names.size();
    std::vector<double> values;  // complete cases, row by row
    long long complete = 0;
    long long leftOut = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        bool whole = true;
        for (std::size_t c = 0; c < columns; ++c) {
            const Cell& cell = rows[r][c];
            if (cell.kind == CellKind::Text && !isMissingCode(cell.text))
                return refused(fillMessage(matrix_text::kTextInRawData, {count(static_cast<long long>(firstRow + r + 1)),
                                                                         count(static_cast<long long>(c + 1)),
                                                                         cellText(cell)}));
            if (cell.kind != CellKind::Number) whole = false;
        }
        if (!whole) {
            ++leftOut;
            continue;
        }
        for (std::size_t c = 0; c < columns; ++c) values.push_back(rows[r][c].value);
        ++complete;
    }
    if (complete < static_cast<long long>(columns) + 1)
        return refused(fillMessage(matrix_text::kTooFewCases,
                                   {count(static_cast<long long>(columns)), count(static_cast<long long>(columns) + 1),
                                    count(complete)}));

    const Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> data(
        values.data(), static_cast<Eigen::Index>(complete), static_cast<Eigen::Index>(columns));
    // Centred first: sums of squares of raw values lose the variance of data
    // far from zero.
    const Eigen::RowVectorXd mean = data.colwise().mean();
    const Eigen::MatrixXd centred = data.rowwise() - mean;
    Eigen::MatrixXd cross = Eigen::MatrixXd::Zero(centred.cols(), centred.cols());
    cross.selfadjointView<Eigen::Lower>().rankUpdate(centred.transpose());
    cross = cross.selfadjointView<Eigen::Lower>();
    const Eigen::VectorXd sd = cross.diagonal().array().sqrt();
    for (Eigen::Index c = 0; c < sd.size(); ++c)
        if (!(sd(c) > 0.0) || !std::isfinite(sd(c)))
            return refused(fillMessage(matrix_text::kConstantVariable, {quoted(names[static_cast<std::size_t>(c)])}));
    Eigen::MatrixXd r = cross.array() / (sd * sd.transpose()).array();
    r.diagonal().setOnes();

    PastedMatrix matrix = accepted(MatrixForm::Raw, names, r);
    if (!matrix.accepted) return matrix;
    matrix.n = complete;
    if (leftOut == 1) matrix.message = fillMessage(matrix_text::kCaseLeftOut, {count(complete)});
    else if (leftOut > 1) matrix.message = fillMessage(matrix_text::kCasesLeftOut, {count(leftOut), count(complete)});
    else matrix.message = fillMessage(matrix_text::kCompleteCases, {count(complete)});
    return matrix;
}

}  // namespace

std::string_view formName(MatrixForm form) {
    switch (form) {
    case MatrixForm::Correlation: return "correlation";
    case MatrixForm::Covariance: return "covariance";
    case MatrixForm::Raw: return "raw";
    }
    return "correlation";
}

std::optional<MatrixForm> formFromName(std::string_view name) {
    for (const MatrixForm form : kMatrixForms)
        if (formName(form) == name) return form;
    return std::nullopt;
}

PastedMatrix readPastedMatrix(std::string_view text, std::optional<MatrixForm> form) {
    std::vector<Row> rows = readLines(text);
    if (rows.empty()) return refused(std::string(matrix_text::kEmpty));

    std::optional<std::vector<std::string>> header = headerNames(rows.front());
    std::size_t firstRow = header ? 1 : 0;
    // A column of names: every row after a first row of names starts with
    // one. A first row holding a name alone is then the first variable's
    // row of a triangle without its diagonal, not a row of names.
    const auto allLabelled = [&](std::size_t from) {
        return from < rows.size() &&
               std::all_of(rows.begin() + static_cast<std::ptrdiff_t>(from), rows.end(),
                           [](const Row& r) { return labelLength(r) > 0; });
    };
    bool labelled = allLabelled(firstRow);
    // A first row of a name, and at most the dash a paper prints on the
    // diagonal, is the first variable's row of a triangle.
    const Row& first = rows.front();
    const std::size_t firstLabel = labelLength(first);
    const bool nameAlone = header && header->size() == 1 && firstLabel == first.size();
    const bool nameAndDash = firstLabel > 0 && firstLabel + 1 == first.size() && first.back().kind == CellKind::Dash;
    if (header && labelled && (nameAlone || nameAndDash)) {
        header.reset();
        firstRow = 0;
    }
    if (firstRow >= rows.size()) return refused(std::string(matrix_text::kUnknownForm));

    std::vector<std::string> labels;
    std::vector<Row> block;
    for (std::size_t r = firstRow; r < rows.size(); ++r) {
        const std::size_t length = labelled ? labelLength(rows[r]) : 0;
        if (labelled) labels.push_back(joined(rows[r], 0, length));
        block.emplace_back(rows[r].begin() + static_cast<std::ptrdiff_t>(length), rows[r].end());
    }

    const std::size_t nameCount = header ? header->size() : 0;
    const Shape shape = shapeOf(block, nameCount, form);
    const bool matrixShape = shape == Shape::Square || shape == Shape::TriangleWithDiagonal ||
                             shape == Shape::TriangleWithoutDiagonal;
    if (form == MatrixForm::Raw || (!form && !matrixShape)) {
        // Raw data has no column of names: a first column of words is data
        // that is not numbers.
        std::vector<Row> cases(rows.begin() + static_cast<std::ptrdiff_t>(firstRow), rows.end());
        for (std::size_t r = 1; r < cases.size(); ++r)
            if (cases[r].size() != cases[0].size())
                return refused(fillMessage(matrix_text::kUnequalRows,
                                           {count(static_cast<long long>(firstRow + r + 1)),
                                            count(static_cast<long long>(cases[r].size())),
                                            count(static_cast<long long>(cases[0].size()))}));
        const std::size_t columns = cases[0].size();
        if (columns == 0 || (!form && cases.size() <= columns)) return refused(std::string(matrix_text::kUnknownForm));
        const auto names = namesFor(columns, header, {});
        if (!names)
            return refused(fillMessage(matrix_text::kNameCount, {count(static_cast<long long>(header->size())),
                                                                  count(static_cast<long long>(columns))}));
        return readRaw(cases, firstRow, *names);
    }
    if (!matrixShape) return refused(std::string(matrix_text::kUnknownForm));

    const std::size_t variables = shape == Shape::TriangleWithoutDiagonal && trimmedWidth(block[0]) != 0
                                      ? block.size() + 1
                                      : block.size();
    // A triangle without its diagonal whose first row was not pasted has
    // one name fewer in its column than variables: the first is unnamed.
    if (labelled && labels.size() + 1 == variables) labels.insert(labels.begin(), std::string());
    const auto names = namesFor(variables, header, labels);
    if (!names)
        return refused(fillMessage(matrix_text::kNameCount, {count(static_cast<long long>(header->size())),
                                                              count(static_cast<long long>(variables))}));
    return readSquare(block, shape, form, *names);
}

}  // namespace trelvin
