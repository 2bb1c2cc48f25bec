#pragma once

#include "full_text_label.h"
#include "press_view.h"

namespace trelvin {

// A label the Compute run writes. It draws its text rounded to as many
// significant digits as its width holds, never cut through a digit, while
// its tooltip, its accessible name and every copy of it give the full text.
class ResultLabel : public FullTextLabel {
    Q_OBJECT

public:
    ResultLabel(QWidget* parent, const QString& name, const QString& description);

    // Shows a text the last press wrote, as a current result.
    void showResult(const QString& fullText);

    // Shows what a press left here. A text from an earlier press stands
    // apart from current results: italic, in `earlierColour`.
    void show(const QString& fullText, TextState state, const QString& tip, const QString& description,
              const QColor& earlierColour);
    // The colour of an earlier text, after the desktop's palette changed.
    void setEarlierColour(const QColor& colour);
    bool isEarlier() const { return earlier_; }

    // Draws the text again after the label's size or font changed.
    void fitText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setEarlier(bool earlier);

    bool earlier_ = false;
};

}  // namespace trelvin
