#pragma once

#include <QTableView>

namespace trelvin {

class PathGridModel;

// The path grid on screen: small square cells under the causes' names, a
// click or Space moving a cell to its next state, the arrow keys moving
// between cells. Many variables scroll, under headers that stay in view.
class PathGridView : public QTableView {
    Q_OBJECT

public:
    PathGridView(PathGridModel* model, QWidget* parent = nullptr);

    // Room for the whole grid up to a dozen variables; a larger one scrolls.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void sizeCells();

    PathGridModel* model_;
};

}  // namespace trelvin
