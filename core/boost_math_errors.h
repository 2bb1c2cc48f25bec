#pragma once

// Boost.Math reports an error by throwing an exception whose message it
// first formats through a string stream. In the browser's core that stream
// alone brings in the whole locale library, about half the module. Here the
// same exception types are thrown with Boost's own texts, unformatted.
// Include this before any Boost.Math header.

#define BOOST_MATH_DOMAIN_ERROR_POLICY user_error
#define BOOST_MATH_POLE_ERROR_POLICY user_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY user_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY user_error
#define BOOST_MATH_ROUNDING_ERROR_POLICY user_error

#include <stdexcept>
#include <string>

#include <boost/math/policies/error_handling.hpp>

namespace trelvin {

inline std::string boostMathErrorText(const char* function, const char* message) {
    return std::string("Error in function ") + (function ? function : "?") + ": " + (message ? message : "");
}

}  // namespace trelvin

// Boost declares these and calls them under the user_error policy.
namespace boost::math::policies {

template <class T>
T user_domain_error(const char* function, const char* message, const T&) {
    throw std::domain_error(trelvin::boostMathErrorText(function, message));
}

template <class T>
T user_pole_error(const char* function, const char* message, const T&) {
    throw std::domain_error(trelvin::boostMathErrorText(function, message));
}

template <class T>
T user_overflow_error(const char* function, const char* message, const T&) {
    throw std::overflow_error(trelvin::boostMathErrorText(function, message));
}

template <class T>
T user_evaluation_error(const char* function, const char* message, const T&) {
    throw boost::math::evaluation_error(trelvin::boostMathErrorText(function, message));
}

template <class T, class TargetType>
T user_rounding_error(const char* function, const char* message, const T&, const TargetType&) {
    throw boost::math::rounding_error(trelvin::boostMathErrorText(function, message));
}

}  // namespace boost::math::policies
