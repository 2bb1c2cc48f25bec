#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelvin {

// Whether the character at `index` is a comma between two ASCII digits: a
// decimal comma, as comma-decimal locales write 0,36. The R² boxes take it
// so (withDecimalPoints); the matrix reader decides by the line's separators.
bool isDecimalComma(std::string_view text, std::size_t index);

// An R² box's text with each decimal comma written as the full stop the
// numeric prefix reads, so that the box shows what the sheet will read. A
// comma after a digit at the very end counts too: it is the decimal key just
// pressed. Each comma is replaced by one full stop, so the text keeps its
// length in any encoding and a cursor in it stays where it was. Front-ends
// call it on each edit of an R² box (typed or pasted); pastedColumn applies it
// to every value it returns.
std::string withDecimalPoints(std::string_view rSquaredText);

// What a key typed into an R² box inserts at the cursor: "." for a comma
// typed right after a digit (the decimal key of a comma-decimal keyboard),
// otherwise `typed` itself. `beforeCursor` and `afterCursor` leave out a
// selection the key replaces. For front-ends that handle key presses one by
// one; it gives the same texts as withDecimalPoints on the edited text.
std::string typedIntoRSquaredBox(std::string_view beforeCursor, std::string_view typed,
                                 std::string_view afterCursor);

}  // namespace trelvin
