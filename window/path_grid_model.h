#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "path_model.h"

namespace trelvin {

// The path grid as a table: a row per effect, a column per cause, each cell
// showing its state as a mark and telling it in words to assistive
// technology. The diagonal holds no path and takes no focus.
class PathGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PathGridModel(QObject* parent = nullptr);

    const PathGrid& grid() const { return grid_; }

    // New variables. The paths stay while the number of variables does, so
    // that renaming one or mending a number keeps what the user ticked.
    void setVariables(const std::vector<std::string>& names);

    // Moves the cell at `index` to its next state.
    void cycle(const QModelIndex& index);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A cell changed by the user; new variables are no such change.
    void gridChanged();

private:
    std::vector<std::string> names_;
    PathGrid grid_;
};

}  // namespace trelvin
