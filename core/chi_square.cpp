#include "chi_square.h"

#include <cmath>

// First: it chooses how Boost.Math reports its errors.
#include "boost_math_errors.h"

#include <boost/math/distributions/chi_squared.hpp>

#include "number_text.h"

namespace trelvin {
namespace {

double roundedToHundredths(double x) { return std::round(x * 100.0) / 100.0; }

// For a large d and a W near 0, Boost's incomplete gamma overflows on the
// way to a tail of 1 and would throw out of the press that asked for it.
// Ignoring the overflow lets the tail come out as the 1 it is.
using Tail = boost::math::policies::policy<boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;
using ChiSquare = boost::math::chi_squared_distribution<double, Tail>;

}  // namespace

bool hasChiSquareTest(double d) { return d >= 1.0 && d <= kMaxTestedD && d == std::floor(d); }

CriticalValues computedCriticalValues(double d) {
    const ChiSquare distribution(d);
    return {roundedToHundredths(quantile(complement(distribution, 0.05))),
            roundedToHundredths(quantile(complement(distribution, 0.01)))};
}

std::optional<double> upperTailP(double d, double w) {
    if (!hasChiSquareTest(d)) return std::nullopt;
    if (w <= 0.0) return 1.0;
    const ChiSquare distribution(d);
    return cdf(complement(distribution, w));
}

std::string exactPText(std::string_view dText, std::string_view wText) {
    const std::optional<double> d = strictNumber(dText);
    const std::optional<double> w = strictNumber(wText);
    const std::optional<double> p = d && w ? upperTailP(*d, *w) : std::nullopt;
    if (!p) return "No chi-square test: " + std::string(kTestedDRule) + ".";
    return "Exact p = " + generalNumberText(*p, 3) + " (chi-square, " + std::string(dText) + " df)";
}

}  // namespace trelvin
