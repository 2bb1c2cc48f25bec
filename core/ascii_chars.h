#pragma once

namespace trelvin {

// The character classes the readers of typed and pasted numbers use: ASCII
// only, and not the C library's, whose answers follow the locale.
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace trelvin
