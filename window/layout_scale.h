#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <optional>
#include <vector>

#include "screen_table.h"
#include "label_wrap.h"

class QStyle;

namespace trelvin {

// A twips rectangle in device-independent pixels at layout scale `scale`:
// 15 twips a pixel at scale 1, as at 96 dots per inch.
QRect scaledRect(const TwipsRect& twips, double scale);

// The lines a caption label at `rect` shows, wrapped at spaces. A caption
// whose last line names a box gets blank lines before that line, as many as
// bring it level with the box at `beside`: the run of spaces the caption
// holds for this only pushes the word to a lower line.
QStringList captionLines(const MeasuredCaption& caption, const QRect& rect, const QFontMetricsF& metrics,
                         const QRect* beside);

// The captions of `controls`, the button's included, each measured once in
// `metrics`'s font, in the controls' order; other controls get none.
std::vector<MeasuredCaption> measureCaptions(const std::vector<Control>& controls, const QFontMetricsF& metrics);

// What the controls need around their text in the styles that draw them.
struct ControlMargins {
    int boxVertical = 0;     // pixels a text box keeps above and below its text, together
    int buttonHorizontal = 0;
    int buttonVertical = 0;
};
ControlMargins controlMargins(QStyle* boxStyle, QStyle* buttonStyle);

// The scale of the layout for `font`, the way a large-font setting scales a
// layout drawn in twips: the smallest scale from 1 up at which every caption
// shows whole, "d =" stands level with the d box, the button's caption fits
// the button, no box cuts its text at the top or bottom, and a result's line
// and the verdict fit their labels. It never goes past `largest`, the scale
// at which the window still fits the screen, unless that is below 1.
double layoutScale(const std::vector<Control>& controls, const QFont& font, const ControlMargins& margins,
                   double largest);
// The same from captions measureCaptions has measured in `metrics`.
double layoutScale(const std::vector<Control>& controls, const std::vector<MeasuredCaption>& captions,
                   const QFontMetricsF& metrics, const ControlMargins& margins, double largest);

// The smallest point size the window's own font shrinks to on a screen too
// small for the desktop's font: below it text grows hard to read, and the
// client area scrolls instead.
inline constexpr double kSmallestPoints = 7.0;

// The font size the window takes on a screen that allows the layout no more
// than scale `largest`.
struct FittingFont {
    double points = 0;  // the desktop font's own size, or a smaller one
    bool fits = true;   // false: not even kSmallestPoints fits, and the window must scroll
};
// The desktop's `font` keeps its size where the layout fits within
// `largest` at it. Otherwise the size shrinks in half points, to the largest
// at which every caption shows whole within `largest`, but never below
// kSmallestPoints (nor above the desktop's own size).
FittingFont fittingFont(const std::vector<Control>& controls, const QFont& font, const ControlMargins& margins,
                        double largest);

}  // namespace trelvin
