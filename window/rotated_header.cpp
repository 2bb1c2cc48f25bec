/*
 * Draws a horizontal header's captions turned to run upwards, and sizes each section to fit that
 * turned caption. paintSection lets the style draw the frame with no text, then draws the caption
 * in rotated coordinates. sectionSizeFromContents swaps the caption's width and height.
 */
#include "rotated_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace trelvin {

RotatedHeader::RotatedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

// The style draws the section's frame and background without a caption;
// the caption is then drawn turned a quarter to the left, from the bottom.
void RotatedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.textAlignment = Qt::AlignCenter;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    painter->save();
    painter->translate(rect.left(), rect.bottom());
    painter->rotate(-90);
    // After moving to the bottom-left corner and rotating by -90, x runs up the section and y runs
    // right. So this box's width is the section's height less both margins, and its height is the
    // section's width.
    const QRect turned(margin, 0, rect.height() - 2 * margin, rect.width());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(turned, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

QSize RotatedHeader::sectionSizeFromContents(int logicalIndex) const {
    const QString text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    const QFontMetrics metrics = fontMetrics();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // Example: a caption 60 pixels wide with 3-pixel margins asks for a section 66 pixels tall.
    return {metrics.height() + 2 * margin, metrics.horizontalAdvance(text) + 2 * margin};
}

}  // namespace trelvin
