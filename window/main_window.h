#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "copied_results.h"
#include "fault.h"
#include "press_refusal.h"
#include "sheet.h"

class QColor;
class QPushButton;

namespace trelvin {

struct ControlView;
struct MatrixFill;
class EntryBox;
class ResultLabel;

// The one window: the comparison sheet as text boxes and labels, and the
// Compute button that runs the comparison over it.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // How a stopped run or a refused paste is told to the user; a message
    // box unless replaced (the tests replace it, since a modal box would
    // block them).
    using MessageReporter = std::function<void(const QString& message)>;
    void setMessageReporter(MessageReporter reporter);

    const ComparisonSheet& sheet() const { return sheet_; }

    // The last press's results as Copy results puts them on the clipboard:
    // the sheet as that press left it, with its outcome or its refusal.
    CopiedResults lastPressCopied() const;

    // The scale the twips layout is drawn at for the current font.
    double layoutScale() const { return scale_; }

    // Writes the R² of a pasted matrix's paths, d and, where known, N into
    // their boxes, and empties the R² boxes below each model's list, so the
    // user sees what the next Compute reads. A refused fill writes nothing.
    void useMatrixFill(const MatrixFill& fill);

    // The control Tab reaches last, after which the window round this one
    // goes on with its own.
    QWidget* lastInTabOrder() const;
    // The control Tab reaches first, to which it comes round again.
    QWidget* firstInTabOrder() const;

    // Lays the window out within `room`, the pixels left to it on its screen
    // once the window around it has taken its bars and frame. Where the
    // desktop's font would need more, the window's own font shrinks until
    // every caption shows whole; where not even the smallest does, the
    // layout keeps that font's scale and the window around must scroll.
    void fitInto(const QSize& room);

public slots:
    // A press of Command1: copy the entries into the sheet, run the
    // computation and show every field of the sheet. A press whose N or d
    // would be misread is refused instead, and changes nothing.
    void compute();

signals:
    // After every press, completed, stopped or refused: the line that sums
    // it up.
    void pressed(const QString& line);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layOut();
    void applyColours();
    void applyWindowColours();
    void applyControlColours();
    void paste(std::size_t control, EntryBox* box, const QString& text);
    void copyEntriesTo(ComparisonSheet& sheet) const;
    void refuse(const PressRefusal& refusal);
    void showResults(const std::vector<ControlView>& views);
    QColor earlierColour() const;

    ComparisonSheet sheet_;
    // How the last press ended, for the copies made of it.
    RunOutcome outcome_;
    std::optional<PressRefusal> refusal_;
    MessageReporter report_;
    double scale_ = 1.0;
    // Set by fitInto; until then the layout keeps within the screen.
    std::optional<QSize> room_;

    // Every control's widget, and the typed ones, by the control's index in
    // screenControls(); null where the control is of another kind.
    std::vector<QWidget*> widgets_;
    std::vector<ResultLabel*> results_;
    std::vector<EntryBox*> entries_;
    QPushButton* command1_ = nullptr;
};

}  // namespace trelvin
