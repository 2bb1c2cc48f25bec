#pragma once

#include <QColor>

namespace trelvin {

// WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The desktop's text colour where it reads on `background` at `minimum`:1 or
// better, otherwise black or white, whichever reads better. The window forces
// a few backgrounds (orange, white, green); a dark desktop palette brings
// light text that would vanish on them.
QColor readableOn(const QColor& background, const QColor& preferred, double minimum = 4.5);

// `text` faded towards `background` as far as it still reads at `minimum`:1:
// how results from an earlier press stand apart from current ones.
QColor dimmedOn(const QColor& background, const QColor& text, double minimum = 3.0);

}  // namespace trelvin
