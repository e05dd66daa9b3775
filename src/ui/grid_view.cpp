#include "ui/grid_view.h"

#include "ui/qt_text.h"
#include "ui/twips.h"

#include <QHeaderView>

namespace morvane::ui {

GridView::GridView(Grid& grid, const QString& accessibleName, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(grid)
{
    setModel(&model_);
    setAccessibleName(accessibleName);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { grid_.setRowSel(model_.gridRow(index.row())); });
    applyColumnWidths();
    setToolTip(ToQt(grid_.toolTip));
}

void GridView::applyColumnWidths()
{
    for (int col = 0; col < model_.columnCount(); ++col)
        if (columnWidth(col) != TwipsToPixels(grid_.colWidth(col)))
            setColumnWidth(col, TwipsToPixels(grid_.colWidth(col)));
}

void GridView::render()
{
    if (model_.refresh())
        applyColumnWidths();
    if (toolTip() != ToQt(grid_.toolTip))
        setToolTip(ToQt(grid_.toolTip));
}

} // namespace morvane::ui
