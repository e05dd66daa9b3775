#include "ui/row_filter_model.h"

namespace morvane::ui {

RowFilterModel::RowFilterModel(std::function<bool(int)> accepts, QObject* parent)
    : QSortFilterProxyModel(parent), accepts_(std::move(accepts))
{
}

void RowFilterModel::refilter(bool narrowed)
{
    narrowing_ = narrowed;
    invalidate();
    narrowing_ = false;
}

bool RowFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto row = static_cast<std::size_t>(sourceRow);
    if (narrowing_ && row < accepted_.size() && !accepted_[row])
        return false;
    const bool accepted = accepts_(sourceRow);
    if (row >= accepted_.size())
        accepted_.resize(row + 1, 1);
    accepted_[row] = accepted ? 1 : 0;
    return accepted;
}

} // namespace morvane::ui
