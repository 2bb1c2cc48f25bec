#include "layout_scale.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "comparison_test.h"
#include "label_wrap.h"

namespace trelvin {
namespace {

// Fine enough that the window grows by under four pixels a step.
constexpr double kScaleStep = 0.01;

struct MeasuredControl {
    const Control* control;
    const MeasuredCaption* caption;   // empty but for captions and the button
    const Control* beside = nullptr;  // the box a caption's last line stands level with
};

// The index of a caption's last line once blank lines bring it level with
// the box at `beside`; a caption of one line stays as it is.
qsizetype lastLine(qsizetype lines, const QRect& rect, const QFontMetricsF& metrics, const QRect* beside) {
    if (!beside || lines <= 1) return lines - 1;
    const qreal boxMiddle = beside->top() + beside->height() / 2.0;
    const qreal wanted = (boxMiddle - rect.top() - metrics.height() / 2) / metrics.lineSpacing();
    return std::max(lines - 1, static_cast<qsizetype>(std::lround(wanted)));
}

}  // namespace

QStringList captionLines(const MeasuredCaption& caption, const QRect& rect, const QFontMetricsF& metrics,
                         const QRect* beside) {
    QStringList lines = wrapLines(caption, rect.width()).lines;
    const qsizetype last = lastLine(lines.size(), rect, metrics, beside);
    while (lines.size() - 1 < last) lines.insert(lines.size() - 1, QString());
    return lines;
}

std::vector<MeasuredCaption> measureCaptions(const std::vector<Control>& controls, const QFontMetricsF& metrics) {
    TextWidths widths(metrics);
    std::vector<MeasuredCaption> captions;
    captions.reserve(controls.size());
    for (const Control& control : controls)
        captions.push_back(control.kind == ControlKind::Caption || control.kind == ControlKind::Button
                               ? measureCaption(QString::fromStdString(control.caption), widths)
                               : MeasuredCaption{});
    return captions;
}

QRect scaledRect(const TwipsRect& twips, double scale) {
    const auto pixels = [scale](int t) { return static_cast<int>(std::lround(t * scale / kTwipsPerPixel)); };
    return {pixels(twips.left), pixels(twips.top), pixels(twips.width), pixels(twips.height)};
}

ControlMargins controlMargins(QStyle* boxStyle, QStyle* buttonStyle) {
    ControlMargins margins;
    // A line edit keeps one pixel above and below its text inside the
    // contents rectangle its style gives it.
    QStyleOptionFrame box;
    box.rect = QRect(0, 0, 100, 100);
    box.lineWidth = boxStyle->pixelMetric(QStyle::PM_DefaultFrameWidth, &box, nullptr);
    margins.boxVertical = 100 - boxStyle->subElementRect(QStyle::SE_LineEditContents, &box, nullptr).height() + 2;

    QStyleOptionButton button;
    button.rect = QRect(0, 0, 100, 100);
    const QRect contents = buttonStyle->subElementRect(QStyle::SE_PushButtonContents, &button, nullptr);
    // Two pixels each side for the focus frame drawn round the caption.
    margins.buttonHorizontal = 100 - contents.width() + 4;
    margins.buttonVertical = 100 - contents.height();
    return margins;
}

double layoutScale(const std::vector<Control>& controls, const QFont& font, const ControlMargins& margins,
                   double largest) {
    const QFontMetricsF metrics(font);
    return layoutScale(controls, measureCaptions(controls, metrics), metrics, margins, largest);
}

namespace {

// The smallest scale up to `largest` at which everything shows whole, if any.
std::optional<double> smallestWholeScale(const std::vector<Control>& controls,
                                         const std::vector<MeasuredCaption>& captions, const QFontMetricsF& metrics,
                                         const ControlMargins& margins, double largest) {
    const qreal lineSpacing = metrics.lineSpacing();
    const qreal textHeight = metrics.height();

    std::vector<MeasuredControl> measured;
    measured.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        measured.push_back({&control, &captions[i], besideOf(controls, control)});
    }
    qreal widestVerdict = 0;
    for (std::string_view verdictText : {kBelow05, kAbove05, kBelow01, kNoTest})
        widestVerdict = std::max(widestVerdict, metrics.horizontalAdvance(QString::fromLatin1(
                                                    verdictText.data(), static_cast<qsizetype>(verdictText.size()))));

    // A caption line stands level with a box when its middle lies within the box.
    const auto level = [&](const QRect& label, qsizetype line, const QRect& box) {
        const qreal middle = label.top() + static_cast<qreal>(line) * lineSpacing + textHeight / 2;
        return middle >= box.top() && middle <= box.bottom() + 1;
    };

    // Tried at each step of the scale, so it wraps by additions alone and
    // builds no text.
    const auto fitsAt = [&](double scale) {
        for (const MeasuredControl& m : measured) {
            const QRect rect = scaledRect(m.control->twips, scale);
            switch (m.control->kind) {
                case ControlKind::Caption: {
                    const WrapShape shape = wrapShape(*m.caption, rect.width());
                    if (shape.widest > rect.width()) return false;
                    const std::optional<QRect> beside =
                        m.beside ? std::optional(scaledRect(m.beside->twips, scale)) : std::nullopt;
                    const qsizetype last = lastLine(shape.lines, rect, metrics, beside ? &*beside : nullptr);
                    if (static_cast<qreal>(last) * lineSpacing + textHeight > rect.height()) return false;
                    if (beside && !level(rect, last, *beside)) return false;
                    break;
                }
                case ControlKind::Result:
                    if (textHeight > rect.height()) return false;
                    if (m.control->field == Field::Np && widestVerdict > rect.width()) return false;
                    break;
                case ControlKind::RSquaredBox:
                case ControlKind::NumberBox:
                    if (textHeight + margins.boxVertical > rect.height()) return false;
                    break;
                case ControlKind::Button: {
                    const MeasuredCaption::Piece& caption = m.caption->pieces.front();
                    if (caption.spacesWidth + caption.wordWidth + margins.buttonHorizontal > rect.width()) return false;
                    if (textHeight + margins.buttonVertical > rect.height()) return false;
                    break;
                }
            }
        }
        return true;
    };

    for (int step = 0; 1.0 + step * kScaleStep <= largest; ++step)
        if (fitsAt(1.0 + step * kScaleStep)) return 1.0 + step * kScaleStep;
    return std::nullopt;
}

std::optional<double> smallestWholeScale(const std::vector<Control>& controls, const QFont& font,
                                         const ControlMargins& margins, double largest) {
    const QFontMetricsF metrics(font);
    return smallestWholeScale(controls, measureCaptions(controls, metrics), metrics, margins, largest);
}

}  // namespace

double layoutScale(const std::vector<Control>& controls, const std::vector<MeasuredCaption>& captions,
                   const QFontMetricsF& metrics, const ControlMargins& margins, double largest) {
    return smallestWholeScale(controls, captions, metrics, margins, largest).value_or(std::max(1.0, largest));
}

FittingFont fittingFont(const std::vector<Control>& controls, const QFont& font, const ControlMargins& margins,
                        double largest) {
    // A font given in pixels, as some desktops set it, shrinks in points
    // from the size it comes out at.
    const double own = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    if (smallestWholeScale(controls, font, margins, largest)) return {own, true};
    QFont smaller = font;
    // Half points from the desktop's size down: the largest that fits is the
    // first found, and each try costs one measurement of the captions.
    for (double points = std::floor(own * 2 - 1) / 2; points >= kSmallestPoints; points -= 0.5) {
        smaller.setPointSizeF(points);
        if (smallestWholeScale(controls, smaller, margins, largest)) return {points, true};
    }
    return {std::min(own, kSmallestPoints), false};
}

}  // namespace trelvin
