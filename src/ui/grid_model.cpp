/*
 * Serves a core grid to Qt's table views without copying its cells, and turns the grid's revision
 * counter into model signals. The row and column counts are a snapshot, taken in the constructor
 * and replaced only in refresh(), so the views see one shape until they are told of another.
 */
#include "ui/grid_model.h"

#include "ui/qt_text.h"

#include <QFont>

#include <algorithm>

namespace morvane::ui {

namespace {

QVariant CellData(const Grid& grid, int row, int col, int role)
{
    // The live grid may have shrunk since the last refresh(), so an index inside the snapshot can
    // still lie outside the grid.
    if (row < 0 || row >= grid.rows() || col < 0 || col >= grid.cols())
        return {};
    if (role == Qt::DisplayRole)
        return ToQt(grid.cell(row, col));
    if (role == Qt::FontRole && grid.bold(row, col)) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

} // namespace

// dataRows() reads grid_, so grid_ has to stay declared before rows_.
GridModel::GridModel(const Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), revision_(grid.revision()), rows_(dataRows()), cols_(grid.cols())
{
}

int GridModel::dataRows() const { return std::max(0, grid_.rows() - grid_.fixedRows()); }

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_ || index.column() >= cols_)
        return {};
    return CellData(grid_, gridRow(index.row()), index.column(), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= cols_ || grid_.fixedRows() < 1)
        return QAbstractTableModel::headerData(section, orientation, role);
    return CellData(grid_, 0, section, role);
}

bool GridModel::refresh()
{
    if (grid_.revision() == revision_)
        return false;
    revision_ = grid_.revision();
    // A new shape needs a full reset, with the counts replaced between its begin and end. With the
    // same shape, change signals over the whole range are enough.
    if (dataRows() != rows_ || grid_.cols() != cols_) {
        beginResetModel();
        rows_ = dataRows();
        cols_ = grid_.cols();
        endResetModel();
        return true;
    }
    if (cols_ > 0) {
        if (rows_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }
    return true;
}

} // namespace morvane::ui
