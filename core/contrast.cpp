/*
 * Measures WCAG 2 contrast between opaque sRGB colours and uses it for two choices: a readable
 * text colour for a background, and a faded text colour for an earlier result. Both choices test
 * against kReadableContrast.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace trelvin {
namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    // The sRGB transfer curve that WCAG's relative luminance uses. It turns a 0–255 channel into
    // linear light.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const Rgb& colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

Rgb blend(const Rgb& from, const Rgb& to, double share) {
    // Each channel is rounded to the nearest integer. A share of 0 gives `from` and a share of 1
    // gives `to`.
    const auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

}  // namespace

double contrastRatio(const Rgb& a, const Rgb& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter luminance always goes on top, so the ratio runs from 1 for equal colours to 21
    // for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableOn(const Rgb& background, const Rgb& preferred) {
    if (contrastRatio(preferred, background) >= kReadableContrast) return preferred;
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // On a tie, black is chosen.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

Rgb earlierColour(const Rgb& background, const Rgb& text) {
    Rgb dimmed = text;
    // Tries shares of 0.05 up to 0.95 of the way towards the background. It keeps the last one
    // that still reaches 4.5:1, or `text` itself if even 0.05 falls short.
    for (int step = 1; step < 20; ++step) {
        const Rgb next = blend(text, background, step / 20.0);
        if (contrastRatio(next, background) < kReadableContrast) break;
        dimmed = next;
    }
    return dimmed;
}

}  // namespace trelvin
