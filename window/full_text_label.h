#pragma once

#include <QLabel>
#include <QString>

namespace trelvin {

// A label that may draw less than its text, shortened to fit its width,
// while every copy of it gives the full text: Ctrl+C, the X11 selection of
// a mouse selection, and Copy in its context menu.
class FullTextLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    const QString& fullText() const { return fullText_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // What the label stands for; the derived label draws its own form of it.
    QString fullText_;

private:
    void copyFullText() const;
};

}  // namespace trelvin
