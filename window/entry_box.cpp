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

#include "decimal_comma.h"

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
    keepDecimalPoints();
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
    if (typeDecimalKey(event)) return;
    QLineEdit::keyPressEvent(event);
    // Undo and redo give back what the user had; mending their comma again
    // would leave no way past it.
    if (!event->matches(QKeySequence::Undo) && !event->matches(QKeySequence::Redo)) keepDecimalPoints();
}

// The comma key typed after a digit goes in as a full stop: one edit, which
// one undo takes back.
bool EntryBox::typeDecimalKey(QKeyEvent* event) {
    if (!decimalPoints_ || isReadOnly() || event->text() != QLatin1String(",")) return false;
    const QString shown = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    const std::string typed =
        typedIntoRSquaredBox(shown.left(start).toStdString(), ",", shown.mid(end).toStdString());
    if (typed == ",") return false;
    insert(QString::fromStdString(typed));
    event->accept();
    return true;
}

// An edit can also bring a comma between digits without typing it (a digit
// typed before ",5", or what stood between deleted). Each such comma becomes
// a full stop through the box's own editing, so undo still steps back.
void EntryBox::keepDecimalPoints() {
    if (!decimalPoints_) return;
    const QString before = text();
    const QString after = QString::fromStdString(withDecimalPoints(before.toStdString()));
    // The core keeps the length in bytes; only ASCII commas change, so the
    // characters line up as well.
    if (after == before || after.size() != before.size()) return;
    const int cursor = cursorPosition();
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        setSelection(static_cast<int>(i), 1);
        insert(QString(after[i]));
    }
    setCursorPosition(cursor);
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
    keepDecimalPoints();
}

}  // namespace trelvin
