/*
 * Shows a core grid in a Qt table, with an optional row filter between model and view. On each
 * render() the model is refreshed first, then the rows are chosen again if the key or the grid
 * calls for it, and last the core's selected row is shown. Clicks go the other way and set the
 * grid's selected row. Three row numberings meet here: grid rows count the fixed rows, model rows
 * do not, and filtered rows count only what the filter shows.
 */
#include "ui/grid_view.h"

#include "ui/qt_text.h"
#include "ui/row_filter_model.h"
#include "ui/twips.h"

#include <QHeaderView>

namespace morvane::ui {

GridView::GridView(Grid& grid, const QString& accessibleName, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(grid)
{
    // The row height is set before the rows come, not on every row after.
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setModel(&model_);
    setAccessibleName(accessibleName);
    setTabKeyNavigation(false);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        grid_.setRowSel(gridRowOf(index));
        // Noting the row here keeps showSelectedRow() from selecting and scrolling to it again at
        // the next render.
        shownRowSel_ = grid_.rowSel();
    });
    applyColumnWidths();
    setToolTip(ToQt(grid_.toolTip));
}

void GridView::applyColumnWidths()
{
    for (int col = 0; col < model_.columnCount(); ++col)
        if (columnWidth(col) != TwipsToPixels(grid_.colWidth(col)))
            setColumnWidth(col, TwipsToPixels(grid_.colWidth(col)));
}

int GridView::gridRowOf(const QModelIndex& index) const
{
    // With one fixed row, a filtered row 2 that maps to model row 5 is grid row 6.
    return model_.gridRow(filter_ ? filter_->mapToSource(index).row() : index.row());
}

void GridView::setRowFilter(std::function<bool(int)> shown, std::function<std::string()> searchKey,
                            std::function<void()> find)
{
    shown_ = std::move(shown);
    searchKey_ = std::move(searchKey);
    find_ = std::move(find);
    shownKey_ = searchKey_();
    if (!shownKey_.empty()) {
        find_();
        filterRows();
    }
}

// Until the first search every row is shown as the grid has it, with no
// map of the rows to build and keep up. The selection and the current cell
// go over to the filtered rows.
void GridView::filterRows()
{
    // setModel() installs a new selection model and leaves the old one to the caller. The old
    // state is therefore read before the switch, and the old object deleted after it.
    QItemSelectionModel* unfiltered = selectionModel();
    const QModelIndexList selected = unfiltered->selectedRows();
    const QModelIndex current = currentIndex();
    filter_ = new RowFilterModel([this](int row) { return shown_(model_.gridRow(row)); }, this);
    filter_->setSourceModel(&model_);
    setModel(filter_);
    delete unfiltered;
    for (const QModelIndex& row : selected)
        selectionModel()->select(filter_->mapFromSource(row), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(filter_->mapFromSource(current), QItemSelectionModel::NoUpdate);
}

void GridView::showSelectedRow()
{
    if (grid_.rowSel() == shownRowSel_)
        return;
    shownRowSel_ = grid_.rowSel();
    QModelIndex index = model_.index(shownRowSel_ - grid_.fixedRows(), 0);
    if (filter_)
        index = filter_->mapFromSource(index);
    // The index is invalid when the selected row is a fixed one or the filter hides it.
    if (!index.isValid())
        return;
    selectRow(index.row());
    scrollTo(index);
}

void GridView::render()
{
    const bool changed = model_.refresh();
    if (changed)
        applyColumnWidths();
    if (searchKey_) {
        const std::string key = searchKey_();
        // Once the filter exists, a new key or a changed grid chooses the rows again, even if the
        // key is now empty. Before that, the first non-empty key creates it.
        if (filter_ ? key != shownKey_ || changed : !key.empty()) {
            find_();
            if (filter_)
                filter_->refilter();
            else
                filterRows();
        }
        shownKey_ = key;
    }
    showSelectedRow();
    if (toolTip() != ToQt(grid_.toolTip))
        setToolTip(ToQt(grid_.toolTip));
}

} // namespace morvane::ui
