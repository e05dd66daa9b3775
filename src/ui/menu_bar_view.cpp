#include "ui/menu_bar_view.h"

#include "ui/qt_text.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include <map>
#include <set>
#include <string>

namespace morvane::ui {

MenuBarView::MenuBarView(QMenuBar* bar, const std::vector<MenuItem*>& items,
                         std::function<void(const MenuItem&)> triggered)
{
    std::set<std::string> holders;
    for (const MenuItem* item : items)
        holders.insert(item->parent);
    std::map<std::string, QMenu*> menus;
    for (const MenuItem* item : items) {
        QWidget* holder = item->parent.empty() ? static_cast<QWidget*>(bar) : menus.at(item->parent);
        QAction* action = nullptr;
        if (holders.count(item->name)) {
            auto* menu = new QMenu(holder);
            menu->setObjectName(ToQt(item->name));
            menus[item->name] = menu;
            action = menu->menuAction();
        } else {
            action = new QAction(holder);
            action->setObjectName(ToQt(item->name));
            QObject::connect(action, &QAction::triggered, action, [item, triggered] { triggered(*item); });
        }
        holder->addAction(action);
        entries_.push_back({item, action});
    }
}

void MenuBarView::render()
{
    for (const auto& [item, action] : entries_) {
        const QSignalBlocker blocker(action);
        if (action->text() != ToQt(item->caption))
            action->setText(ToQt(item->caption));
        if (action->isCheckable() != item->checkable)
            action->setCheckable(item->checkable);
        if (action->isChecked() != item->checked)
            action->setChecked(item->checked);
        if (action->isEnabled() != item->enabled)
            action->setEnabled(item->enabled);
        if (action->isVisible() != item->visible)
            action->setVisible(item->visible);
        const QKeySequence shortcut(ToQt(item->shortcut));
        if (action->shortcut() != shortcut)
            action->setShortcut(shortcut);
    }
}

} // namespace morvane::ui
