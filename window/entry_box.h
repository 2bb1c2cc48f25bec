#pragma once

#include <QLineEdit>
#include <functional>

namespace trelvin {

// A text box whose pastes all go through one handler, however the user
// pastes: Ctrl+V, Shift+Insert, the context menu, the middle mouse button,
// or a drop. A plain QLineEdit would join the lines of a pasted column into
// one text, of which Compute reads only the first number.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    // Takes the pasted text; the handler inserts it, spreads it over other
    // boxes, or tells the user why it did not.
    using PasteHandler = std::function<void(EntryBox* box, const QString& text)>;

    EntryBox(QWidget* parent, const QString& name, const QString& accessibleName);

    void setPasteHandler(PasteHandler handler) { pasteHandler_ = std::move(handler); }

    // For the R² boxes: a comma between digits, the decimal key of a
    // comma-decimal keyboard, becomes a full stop as it is typed, so the box
    // shows what the sheet reads.
    void setDecimalPoints(bool on) { decimalPoints_ = on; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pasteFrom(const QString& text);
    bool typeDecimalKey(QKeyEvent* event);
    void keepDecimalPoints();

    PasteHandler pasteHandler_;
    bool decimalPoints_ = false;
};

}  // namespace trelvin
