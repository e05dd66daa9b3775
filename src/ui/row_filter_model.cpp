/*
 * Hands the row number alone to the rule; Qt keeps the answers, so a changed rule needs
 * refilter().
 */
#include "ui/row_filter_model.h"

namespace morvane::ui {

RowFilterModel::RowFilterModel(std::function<bool(int)> accepts, QObject* parent)
    : QSortFilterProxyModel(parent), accepts_(std::move(accepts))
{
}

void RowFilterModel::refilter() { invalidate(); }

bool RowFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const { return accepts_(sourceRow); }

} // namespace morvane::ui
