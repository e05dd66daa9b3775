#pragma once

#include "forms/grid_control.h"

#include <QAbstractTableModel>

#include <cstdint>

namespace morvane::ui {

// A core grid as a table, read in place: the fixed rows are the header,
// the rows below them the data rows.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(const Grid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Tells the views what the grid changed since the last call; false when
    // it changed nothing.
    bool refresh();
    int gridRow(int modelRow) const { return modelRow + grid_.fixedRows(); }

private:
    int dataRows() const;

    const Grid& grid_;
    std::uint64_t revision_;
    // The shape the views know. The grid may change shape in a handler
    // before the views hear of it, so cells are read only inside both.
    int rows_;
    int cols_;
};

} // namespace morvane::ui
