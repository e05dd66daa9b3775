#pragma once

#include "forms/controls.h"

#include <functional>
#include <vector>

class QAction;
class QMenuBar;

namespace morvane::ui {

// The window's menus built from the core's menu items: an item that holds
// others is a menu, the rest are commands.
class MenuBarView {
public:
    MenuBarView(QMenuBar* bar, const std::vector<MenuItem*>& items,
                const std::function<void(const MenuItem&)>& triggered);

    // Captions, check marks, enabled and visible states and shortcuts.
    void render();

private:
    struct Entry {
        const MenuItem* item;
        QAction* action;
    };
    std::vector<Entry> entries_;
};

} // namespace morvane::ui
