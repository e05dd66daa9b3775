/*
 * Sets the Tab order of a container from the positions of its controls, and makes Enter act as Tab
 * in line edits. The controls are collected into one flat list, with group boxes opened in place,
 * and neighbours in it are then linked in pairs.
 */
#include "ui/keyboard_order.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace morvane::ui {

namespace {

// Controls whose tops differ by less than this stand on one row.
constexpr int kRowTolerance = 16;

bool TakesTab(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) != 0; }

void AppendInReadingOrder(QWidget* container, std::vector<QWidget*>& order)
{
    std::vector<QWidget*> items;
    // Only direct children are compared with each other, because x() and y() are relative to the
    // parent. The content of a group box is sorted in a call of its own.
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && (TakesTab(widget) || qobject_cast<QGroupBox*>(widget)))
            items.push_back(widget);
    }
    std::stable_sort(items.begin(), items.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    for (auto row = items.begin(); row != items.end();) {
        // Distances count from the topmost control of the row, not from the neighbour: with tops
        // 10, 20 and 30, the first two share a row and 30 starts the next, as 30 - 10 is over the
        // tolerance.
        const int rowTop = (*row)->y();
        const auto end =
            std::find_if(row, items.end(), [rowTop](QWidget* w) { return w->y() - rowTop >= kRowTolerance; });
        std::stable_sort(row, end, [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (auto it = row; it != end; ++it) {
            if (qobject_cast<QGroupBox*>(*it))
                AppendInReadingOrder(*it, order);
            else
                order.push_back(*it);
        }
        row = end;
    }
}

} // namespace

void OrderTabByPosition(QWidget* container)
{
    std::vector<QWidget*> order;
    AppendInReadingOrder(container, order);
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void EnterMovesOn(QWidget* window)
{
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // A combo box's own text keeps Enter for its list.
        if (qobject_cast<QComboBox*>(edit->parentWidget()))
            continue;
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit] {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(edit, &tab);
        });
    }
}

} // namespace morvane::ui
