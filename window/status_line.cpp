/*
 * Keeps the whole line in fullText_ and shows either all of it or a copy cut with "…" to the
 * contents width. The line is fitted again whenever the size or font changes.
 */
#include "status_line.h"

#include <QEvent>
#include <QFontMetrics>

namespace trelvin {

StatusLine::StatusLine(QWidget* parent) : FullTextLabel(parent) { setTextFormat(Qt::PlainText); }

void StatusLine::setLine(const QString& line) {
    fullText_ = line;
    fitLine();
}

void StatusLine::fitLine() {
    const int room = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(fullText_) <= room) {
        setText(fullText_);
        // Drops a tooltip left over from an earlier, longer line.
        setToolTip(QString());
        return;
    }
    setText(metrics.elidedText(fullText_, Qt::ElideRight, room));
    setToolTip(fullText_);
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    FullTextLabel::resizeEvent(event);
    fitLine();
}

void StatusLine::changeEvent(QEvent* event) {
    FullTextLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitLine();
}

}  // namespace trelvin
