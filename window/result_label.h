#pragma once

#include <QLabel>

namespace trelvin {

// A label the Compute run writes. It draws its text rounded to as many
// significant digits as its width holds, never cut through a digit, while
// its tooltip, its accessible name and every copy of it give the full text.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    ResultLabel(QWidget* parent, const QString& name, const QString& description);

    // Shows a text the last press wrote, as a current result. `tip` replaces
    // the full text as the tooltip where it says more (the exact p).
    void showResult(const QString& fullText, const QString& tip = {});

    // A text left from an earlier press stands apart from current results:
    // italic, in `dimmed`, with a tooltip and description that say so.
    void markEarlier(const QColor& dimmed);
    void markCurrent();
    bool isEarlier() const { return earlier_; }

    // Draws the text again after the label's size or font changed.
    void fitText();

    const QString& fullText() const { return fullText_; }

    static const QString kEarlierTip;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void copyFullText() const;

    QString fullText_;
    QString tip_;
    QString description_;
    bool earlier_ = false;
};

}  // namespace trelvin
