#pragma once

#include "ground/status_bar.h"

#include <array>

class QLabel;
class QStatusBar;

namespace morvane::ui {

// The status bar's numbered panels as labels "Panels(1)" to "Panels(6)".
class StatusPanels {
public:
    StatusPanels(QStatusBar* bar, const StatusBar& panels);

    // Texts, tool tips and widths.
    void render();

private:
    const StatusBar& panels_;
    std::array<QLabel*, StatusBar::kPanels> labels_{};
};

} // namespace morvane::ui
