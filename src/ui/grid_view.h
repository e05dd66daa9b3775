#pragma once

#include "ui/grid_model.h"

#include <QTableView>

namespace morvane::ui {

// The table of a core grid: its header row, its column widths and its tool
// tip; a click makes the clicked row the grid's selected row. Tab and
// Shift+Tab leave it for the next control, as in the rest of the window
// (Ctrl+Tab does inside a table); a screen reader calls it by its name.
class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(Grid& grid, const QString& accessibleName, QWidget* parent);

    // Shows what the grid changed since the last call.
    void render();

private:
    void applyColumnWidths();

    Grid& grid_;
    GridModel model_;
};

} // namespace morvane::ui
