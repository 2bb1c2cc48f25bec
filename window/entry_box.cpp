#include "entry_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <limits>

namespace trelvin {

EntryBox::EntryBox(QWidget* parent, const QString& name, const QString& accessibleName) : QLineEdit(parent) {
    setObjectName(name);
    setMaxLength(std::numeric_limits<int>::max());
    setAccessibleName(accessibleName);
}

void EntryBox::pasteFrom(const QString& text) {
    if (isReadOnly()) return;
    if (pasteHandler_) pasteHandler_(this, text);
    else insert(text);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    // Shift+Insert is a paste on every desktop, whatever the key bindings of
    // the platform theme say.
    const bool shiftInsert = event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier;
    if (event->matches(QKeySequence::Paste) || shiftInsert) {
        pasteFrom(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's menu names its paste action only by its (translated) text.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(pasteText)) continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { pasteFrom(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
        rect().contains(event->position().toPoint())) {
        deselect();
        pasteFrom(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Only a drop of several lines or columns needs the handler; a plain drop,
// a move of text within the box included, stays Qt's.
void EntryBox::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->hasText() ? event->mimeData()->text() : QString();
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t]"));
    if (text.contains(breaks) && !isReadOnly()) {
        setFocus(Qt::OtherFocusReason);
        pasteFrom(text);
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

}  // namespace trelvin
