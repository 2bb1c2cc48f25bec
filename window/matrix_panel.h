#pragma once

#include <QDialog>
#include <optional>

#include "path_model.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace trelvin {

class MainWindow;
class PathGridModel;
class PathGridView;

// The panel that fills the R² boxes from what a paper prints: the user
// pastes a correlation matrix, a covariance matrix or raw data, ticks the
// paths, sees each equation's R² in both models, and uses them. Not modal:
// the main window stays at hand beside it.
class MatrixPanel : public QDialog {
    Q_OBJECT

public:
    explicit MatrixPanel(QWidget* parent = nullptr);

public slots:
    // Reads the paste and fits the grid at once, rather than after the
    // short pause that lets a user type without a read at every key.
    void readNow();

signals:
    // "Use these R²" was pressed on an accepted fit.
    void useRequested(const trelvin::MatrixFill& fill);

private:
    void createControls();
    void refit();
    void showFill();
    void showEquations();
    void growToFit();

    QPlainTextEdit* paste_ = nullptr;
    QComboBox* form_ = nullptr;
    QLabel* message_ = nullptr;
    PathGridModel* paths_ = nullptr;
    PathGridView* grid_ = nullptr;
    QTableWidget* equations_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* d_ = nullptr;
    QPushButton* use_ = nullptr;
    QTimer* pause_ = nullptr;

    std::optional<MatrixForm> chosenForm_;  // the user's choice over the detected form
    // The paste as last read, kept so that a click in the grid refits it
    // without reading a long paste again.
    PastedMatrix reading_;
    MatrixFill fill_;
};

// Lets the panel's "Use these R²" write into `window`'s boxes and bring the
// window forward, where the user then presses Compute.
void deliverFillsTo(MatrixPanel& panel, MainWindow& window);

}  // namespace trelvin
