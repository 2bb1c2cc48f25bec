/*
 * Makes every copy from the label give fullText_ rather than the shorter text drawn: the keyboard
 * Copy shortcut, the X11 selection after a mouse selection, and a context menu's single Copy
 * action all put fullText_ on the clipboard.
 */
#include "full_text_label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace trelvin {

void FullTextLabel::copyFullText() const { QGuiApplication::clipboard()->setText(fullText_); }

// What a selection copies is the full text, not the shorter form drawn.
void FullTextLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The base handler runs first so the selection is settled; the selection clipboard is written
    // only where the platform has one and something is selected.
    if (hasSelectedText() && clipboard->supportsSelection()) clipboard->setText(fullText_, QClipboard::Selection);
}

void FullTextLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copyFullText();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void FullTextLabel::contextMenuEvent(QContextMenuEvent* event) {
    // With no full text the label opens no menu at all.
    if (fullText_.isEmpty()) return;
    auto* menu = new QMenu(this);
    // Each right-click builds a new menu, which deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("&Copy"));
    copy->setObjectName(QStringLiteral("edit-copy"));
    connect(copy, &QAction::triggered, this, [this] { copyFullText(); });
    menu->popup(event->globalPos());
}

}  // namespace trelvin
