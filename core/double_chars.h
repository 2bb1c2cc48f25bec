#pragma once

#include <charconv>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <cmath>
#include <cstdio>

#include <fast_float/fast_float.h>
#endif

// The conversions between doubles and characters that the core needs.
// Natively they are the standard library's. The libc++ that emscripten
// ships lacks them for double, so there they come from
// fast_float and from the C library's printf, made to answer exactly as
// libstdc++ does: the browser page must show the very texts the window shows.
namespace trelvin {

struct CharsResult {
    const char* ptr;
    std::errc ec;
};

// std::from_chars(first, last, value, std::chars_format::general).
inline CharsResult doubleFromChars(const char* first, const char* last, double& value) {
#ifdef __EMSCRIPTEN__
    double parsed = 0.0;
    const auto result = fast_float::from_chars(first, last, parsed, fast_float::chars_format::general);
    if (result.ec != std::errc()) return {result.ptr, result.ec};
    // fast_float rounds a number beyond the double range to infinity and one
    // too small to zero; libstdc++ reports both as out of range, leaving the
    // value alone.
    bool nonZeroDigit = false;
    for (const char* c = first; c != result.ptr && *c != 'e' && *c != 'E'; ++c)
        if (*c >= '1' && *c <= '9') nonZeroDigit = true;
    if (std::isinf(parsed) || (parsed == 0.0 && nonZeroDigit)) return {result.ptr, std::errc::result_out_of_range};
    value = parsed;
    return {result.ptr, std::errc()};
#else
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    return {result.ptr, result.ec};
#endif
}

// std::to_chars(first, last, value, std::chars_format::scientific, precision)
// for a finite value: "d.ddde+xx", rounded exactly to 1 + precision digits.
inline CharsResult doubleToScientific(char* first, char* last, double value, int precision) {
#ifdef __EMSCRIPTEN__
    // musl's printf converts the exact binary value, as to_chars does, so
    // both round alike, ties included.
    const int written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision, value);
    if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
    return {first + written, std::errc()};
#else
    const auto result = std::to_chars(first, last, value, std::chars_format::scientific, precision);
    return {result.ptr, result.ec};
#endif
}

// std::to_chars(first, last, value, std::chars_format::fixed, precision) for
// a finite value: rounded exactly to `precision` decimals.
inline CharsResult doubleToFixed(char* first, char* last, double value, int precision) {
#ifdef __EMSCRIPTEN__
    const int written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*f", precision, value);
    if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
    return {first + written, std::errc()};
#else
    const auto result = std::to_chars(first, last, value, std::chars_format::fixed, precision);
    return {result.ptr, result.ec};
#endif
}

}  // namespace trelvin
