/*
 * Presents the path grid as a Qt table model built from `names_` and `grid_`, with a row per
 * effect and a column per cause, both indexed by the variable's position. `setVariables` keeps
 * `grid_` when the count of variables is unchanged and only announces new header and cell text; a
 * different count resets the model with a fresh `PathGrid`. `cycle`, reached from the view's
 * clicks and Space key, moves one off-diagonal cell to its next state and emits `gridChanged`, on
 * which the panel fits again.
 */
#include "path_grid_model.h"

#include "matrix_panel_text.h"

namespace trelvin {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

PathGridModel::PathGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void PathGridModel::setVariables(const std::vector<std::string>& names) {
    // Identical names emit nothing, so the views are not redrawn.
    if (names == names_) return;
    if (names.size() == names_.size()) {
        names_ = names;
        // Equal sizes here are never zero, since two empty lists returned above, so `last` is at
        // least 0: three names give headers and cells 0 to 2.
        const int last = static_cast<int>(names_.size()) - 1;
        emit headerDataChanged(Qt::Horizontal, 0, last);
        emit headerDataChanged(Qt::Vertical, 0, last);
        // The cells' tooltips and accessible names hold the variable names, so they change with
        // them.
        emit dataChanged(index(0, 0), index(last, last));  // the cells' names
        return;
    }
    beginResetModel();
    names_ = names;
    // A new count starts a new grid, and every path the user ticked is dropped.
    grid_ = PathGrid(static_cast<int>(names_.size()));
    endResetModel();
}

void PathGridModel::cycle(const QModelIndex& index) {
    // An invalid index (Space with no current cell) or a diagonal cell is not enabled, so nothing
    // changes.
    if (!(flags(index) & Qt::ItemIsEnabled)) return;
    const int cause = index.column();
    const int effect = index.row();
    grid_.set(cause, effect, nextPathState(grid_.at(cause, effect)));
    emit dataChanged(index, index);
    emit gridChanged();
}

int PathGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

int PathGridModel::columnCount(const QModelIndex& parent) const { return rowCount(parent); }

QVariant PathGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() == index.column()) return {};
    const int cause = index.column();
    const int effect = index.row();
    const PathState state = grid_.at(cause, effect);
    switch (role) {
        case Qt::DisplayRole: return fromUtf8(pathStateMark(state));
        case Qt::AccessibleTextRole:
            return fromUtf8(pathCellName(names_[static_cast<std::size_t>(cause)], names_[static_cast<std::size_t>(effect)]));
        case Qt::AccessibleDescriptionRole: return fromUtf8(pathStateWords(state));
        case Qt::ToolTipRole:
            return fromUtf8(pathCellName(names_[static_cast<std::size_t>(cause)], names_[static_cast<std::size_t>(effect)]) +
                            ": " + std::string(pathStateWords(state)));
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        default: return {};
    }
}

QVariant PathGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section < 0 || section >= static_cast<int>(names_.size())) return {};
    const QString name = fromUtf8(names_[static_cast<std::size_t>(section)]);
    switch (role) {
        case Qt::DisplayRole: return name;
        case Qt::ToolTipRole:
            // Which way the grid reads, for the user who hovers a header.
            return fromUtf8(orientation == Qt::Horizontal ? panel_text::kCauseTip : panel_text::kEffectTip) + name;
        default: return {};
    }
}

Qt::ItemFlags PathGridModel::flags(const QModelIndex& index) const {
    // The diagonal is not enabled, so it cannot be selected or cycled.
    if (!index.isValid() || index.row() == index.column()) return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace trelvin
