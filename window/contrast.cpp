/*
 * Turns each colour into relative luminance through the sRGB transfer curve and channel weights,
 * then compares two luminances as a ratio. That ratio decides whether the preferred text colour
 * stays or gives way to black or white, and how far text may fade towards its background.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace trelvin {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Adding 0.05 to each side keeps the ratio finite for black: black on white gives 1.05 / 0.05
    // = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred, double minimum) {
    if (contrastRatio(preferred, background) >= minimum) return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor dimmedOn(const QColor& background, const QColor& text, double minimum) {
    QColor dimmed = text;
    // Fades in steps of 5%, at most 95%, and keeps the last step that still passes. If even the
    // first step fails, the text comes back unchanged.
    for (int step = 1; step < 20; ++step) {
        const QColor next = blend(text, background, step / 20.0);
        if (contrastRatio(next, background) < minimum) break;
        dimmed = next;
    }
    return dimmed;
}

}  // namespace trelvin
