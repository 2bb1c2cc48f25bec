#pragma once

#include "full_text_label.h"

namespace trelvin {

// The result line in the status bar. A line wider than the window, as a
// refusal's can be, ends in "…" at the window's edge rather than being cut
// through a word; its tooltip and every copy of it give the whole line.
class StatusLine : public FullTextLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    void setLine(const QString& line);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitLine();
};

}  // namespace trelvin
