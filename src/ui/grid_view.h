#pragma once

#include "ui/grid_model.h"

#include <QTableView>

#include <functional>
#include <string>

namespace morvane::ui {

// The table of a core grid: its header row, its column widths and its tool
// tip; a click makes the clicked row the grid's selected row, and a row the
// core selects is shown selected. Tab and Shift+Tab leave it for the next
// control, as in the rest of the window (Ctrl+Tab does inside a table); a
// screen reader calls it by its name.
class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(Grid& grid, const QString& accessibleName, QWidget* parent);

    // Shows what the grid changed since the last call.
    void render();

    // Shows only the grid rows that shown lets through; searchKey tells
    // when the rule has changed, and is empty while every row is shown;
    // find, called before the rows are chosen again (the rule or the grid
    // changed), readies what shown answers.
    void setRowFilter(std::function<bool(int gridRow)> shown, std::function<std::string()> searchKey,
                      std::function<void()> find);

private:
    void applyColumnWidths();
    void filterRows();
    int gridRowOf(const QModelIndex& index) const;
    void showSelectedRow();

    Grid& grid_;
    GridModel model_;
    std::function<bool(int)> shown_;
    class RowFilterModel* filter_ = nullptr;
    std::function<std::string()> searchKey_;
    std::function<void()> find_;
    std::string shownKey_;
    int shownRowSel_ = 0;
};

} // namespace morvane::ui
