#include "result_label.h"

#include <QMouseEvent>
#include <string>
#include <vector>

#include "rounded_forms.h"

namespace trelvin {

ResultLabel::ResultLabel(QWidget* parent, const QString& name, const QString& description) : FullTextLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAccessibleDescription(description);
}

void ResultLabel::showResult(const QString& fullText) {
    show(fullText, fullText.isEmpty() ? TextState::Empty : TextState::Current, fullText, accessibleDescription(), {});
}

void ResultLabel::show(const QString& fullText, TextState state, const QString& tip, const QString& description,
                       const QColor& earlierColour) {
    if (fullText != fullText_) {
        fullText_ = fullText;
        setAccessibleName(fullText);
        fitText();
    }
    // A press shows some fifty labels; what did not change is not set again.
    if (toolTip() != tip) setToolTip(tip);
    if (accessibleDescription() != description) setAccessibleDescription(description);
    setEarlier(state == TextState::Earlier);
    if (earlier_) setEarlierColour(earlierColour);
}

void ResultLabel::setEarlierColour(const QColor& colour) {
    if (!earlier_ || palette().color(QPalette::WindowText) == colour) return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void ResultLabel::setEarlier(bool earlier) {
    if (earlier == earlier_) return;
    earlier_ = earlier;
    if (earlier) {
        // Only the style is set: the family and size still follow the desktop.
        QFont italic;
        italic.setItalic(true);
        setFont(italic);
    } else {
        setPalette(QPalette());
        setFont(QFont());
    }
}

// Only a form that fits is drawn: the longest, the one before it being too
// wide. The forms narrow as they lose digits, so a search finds it in a few
// measurements, each a shaping of the text; a press redraws some fifty
// labels. Most forms differ only in how many digits they keep, so the full
// text's width per character tells within a form or two where the search
// will end: it starts there and steps towards the answer, and bisects only
// if a few steps do not reach it.
void ResultLabel::fitText() {
    const int room = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    const int fullWidth = metrics.horizontalAdvance(fullText_);
    if (fullWidth <= room) {
        setText(fullText_);
        return;
    }
    const std::vector<std::string> forms = roundedForms(fullText_.toStdString());
    std::size_t low = 1;               // forms[low - 1] is too wide
    std::size_t high = forms.size();  // forms.size(), or a form found to fit
    const auto measure = [&](std::size_t i) {
        if (metrics.horizontalAdvance(QString::fromStdString(forms[i])) <= room) high = i;
        else low = i + 1;
    };
    std::size_t next = low;
    const auto fullLength = static_cast<qint64>(forms.front().size());
    while (next + 1 < forms.size() &&
           qint64{fullWidth} * static_cast<qint64>(forms[next].size()) > qint64{room} * fullLength)
        ++next;
    for (int step = 0; step < 3 && low < high; ++step) {
        measure(next);
        next = high == next ? next - 1 : next + 1;
    }
    while (low < high) measure((low + high) / 2);
    // The search ends on a form it has measured and found to fit, unless none
    // did: no need to measure it again.
    if (low < forms.size()) {
        setText(QString::fromStdString(forms[low]));
        return;
    }
    setText(QString::fromLatin1(kNoRoomText.data(), static_cast<qsizetype>(kNoRoomText.size())));
}

// Most results are empty until the first press, and an empty QLabel draws
// nothing; it would still set up a painter for each of them at every paint
// of the window.
void ResultLabel::paintEvent(QPaintEvent* event) {
    if (text().isEmpty()) return;
    QLabel::paintEvent(event);
}

// A result becomes selectable at the first press on it, and that press goes
// on to start the selection. A selectable QLabel, like any QLabel that can
// take focus, holds a text document that it lays out anew at the first paint
// after each change: for the fifty-odd result labels that was four fifths of
// the time from a press to its results shown.
void ResultLabel::mousePressEvent(QMouseEvent* event) {
    if (!(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Qt hands out focus before the press reaches the label, by the
        // policy the label had then; a selectable label takes it on a click.
        setFocus(Qt::MouseFocusReason);
    }
    QLabel::mousePressEvent(event);
}

}  // namespace trelvin
