#include "path_grid_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "path_grid_model.h"
#include "rotated_header.h"

namespace trelvin {
namespace {

constexpr int kCellsInView = 12;

}  // namespace

PathGridView::PathGridView(PathGridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setHorizontalHeader(new RotatedHeader(this));
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control; the arrows move inside it.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    sizeCells();
    connect(this, &QAbstractItemView::clicked, model_, &PathGridModel::cycle);
    // Two quick clicks are two steps, as a user clicking on to "deleted"
    // means them: the second arrives as a double click and no click.
    connect(this, &QAbstractItemView::doubleClicked, model_, &PathGridModel::cycle);
    // New names can need a wider or taller header, and new variables more room.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
    connect(model_, &QAbstractItemModel::headerDataChanged, this, [this] { updateGeometry(); });
}

// Square cells, sized by the font so the marks stay legible at any size.
void PathGridView::sizeCells() {
    const int side = std::max(fontMetrics().height() * 3 / 2, fontMetrics().horizontalAdvance(QChar(0x2713)) * 2);
    horizontalHeader()->setMinimumSectionSize(side);
    verticalHeader()->setMinimumSectionSize(side);
    horizontalHeader()->setDefaultSectionSize(side);
    verticalHeader()->setDefaultSectionSize(side);
    updateGeometry();
}

QSize PathGridView::sizeHint() const {
    const int shown = std::min(model_->rowCount(), kCellsInView);
    const int side = horizontalHeader()->defaultSectionSize();
    const int frame = 2 * frameWidth();
    const int scrollBar = model_->rowCount() > kCellsInView ? verticalScrollBar()->sizeHint().width() : 0;
    return {verticalHeader()->sizeHint().width() + shown * side + frame + scrollBar,
            horizontalHeader()->sizeHint().height() + shown * side + frame + scrollBar};
}

void PathGridView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        model_->cycle(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

void PathGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) sizeCells();
}

}  // namespace trelvin
