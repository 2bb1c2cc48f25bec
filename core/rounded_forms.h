#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelvin {

// The forms a result may be drawn in when its label is too narrow for its
// text: the text itself, then the number rounded to 14, 13, ... significant
// digits, each form once, down to one digit or to the digits before the
// decimal point, whichever is more. A front-end draws the first that
// fits, so a number is never cut through a digit; an exponent form keeps
// its exponent. A text that is not a number (the verdict) has only itself.
std::vector<std::string> roundedForms(std::string_view resultText);

// What a label too narrow for even the shortest form draws, as spreadsheets
// do; the full text stays in its tooltip.
inline constexpr std::string_view kNoRoomText = "###";

}  // namespace trelvin
