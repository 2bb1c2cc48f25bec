#pragma once

namespace trelvin {

// An opaque colour, 0 to 255 a channel.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const Rgb& a, const Rgb& b);

// WCAG AA's least contrast for text of ordinary size.
inline constexpr double kReadableContrast = 4.5;

// The desktop's text colour where it reads on `background` at 4.5:1 or
// better, otherwise black or white, whichever reads better. The screen
// forces a few backgrounds (orange, white, green); a dark desktop palette
// brings light text that would vanish on them.
Rgb readableOn(const Rgb& background, const Rgb& preferred);

// How a result from an earlier press stands apart from current ones, on
// either front-end: `text` faded towards `background` as far as it still
// reads at 4.5:1 (with the italic the front-ends add, enough to tell apart).
Rgb earlierColour(const Rgb& background, const Rgb& text);

}  // namespace trelvin
