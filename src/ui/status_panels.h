#pragma once

#include "forms/status_bar.h"

#include <array>

class QHBoxLayout;
class QLabel;
class QStatusBar;

namespace morvane::ui {

// The status bar's numbered panels as labels "Panels(1)" to "Panels(6)".
// They share the bar's width in proportion to their design widths, so that
// they fit the window at every size it takes and never run under each other.
class StatusPanels {
public:
    StatusPanels(QStatusBar* bar, const StatusBar& panels);

    // Texts, tool tips and shares of the width.
    void render();

private:
    const StatusBar& panels_;
    QHBoxLayout* row_ = nullptr;
    std::array<QLabel*, StatusBar::kPanels> labels_{};
};

} // namespace morvane::ui
