#pragma once

#include <QSortFilterProxyModel>

#include <functional>

namespace morvane::ui {

// The rows of a grid's model that a core rule lets through, in their order;
// the grid itself is not touched.
class RowFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    RowFilterModel(std::function<bool(int sourceRow)> accepts, QObject* parent = nullptr);

    // The rule changed: every row is asked again.
    void refilter();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::function<bool(int)> accepts_;
};

} // namespace morvane::ui
