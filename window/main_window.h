#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "sheet.h"

class QLabel;
class QPushButton;

namespace trelvin {

struct Control;
struct WrittenResults;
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

    // The scale the twips layout is drawn at for the current font.
    double layoutScale() const { return scale_; }

    // The control Tab reaches last, after which the window round this one
    // goes on with its own.
    QWidget* lastInTabOrder() const;

    // Lays the window out within `room`, the pixels left to it on its screen
    // once the window around it has taken its bars and frame. Where the
    // desktop's font would need more, the window's own font shrinks until
    // every caption shows whole; where not even the smallest does, the
    // layout keeps that font's scale and the window around must scroll.
    void fitInto(const QSize& room);

public slots:
    // A press of Command1: copy the entries into the sheet, run the
    // computation and show every field of the sheet.
    void compute();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layOut();
    void applyColours();
    void applyWindowColours();
    void applyControlColours();
    void paste(EntryBox* box, const QString& text);
    void copyEntriesToSheet();
    void showResults(const WrittenResults& written, bool completed);

    ComparisonSheet sheet_;
    MessageReporter report_;
    double scale_ = 1.0;
    // Set by fitInto; until then the layout keeps within the screen.
    std::optional<QSize> room_;

    // Every control with its place in the layout, in the table's order.
    std::vector<std::pair<QWidget*, const Control*>> placed_;

    // The controls of each row, numbered 1 to 12 like the sheet's fields.
    Rows<EntryBox*> lmr_;
    Rows<ResultLabel*> lmesq_;
    Rows<ResultLabel*> lme_;
    Rows<EntryBox*> smr_;
    Rows<ResultLabel*> smesq_;
    Rows<ResultLabel*> sme_;
    EntryBox* n_ = nullptr;
    EntryBox* d_ = nullptr;
    QPushButton* command1_ = nullptr;
    ResultLabel* nfitl_ = nullptr;
    ResultLabel* nfits_ = nullptr;
    ResultLabel* nq_ = nullptr;
    ResultLabel* nw_ = nullptr;
    ResultLabel* np_ = nullptr;
};

}  // namespace trelvin
