#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace morvane {

struct StatusPanel {
    std::string text;
    std::string toolTip;
    int width = 0;         // pixels at the design size; the panels share the bar in this proportion
    bool fitsText = false; // widens to show its whole text, however short its share
};

// The main window's status bar: text panels numbered from 1.
class StatusBar {
public:
    static constexpr int kPanels = 6;

    StatusPanel& panel(int n)
    {
        if (n < 1 || n > kPanels)
            throw std::out_of_range("status bar panel " + std::to_string(n));
        return panels_[static_cast<std::size_t>(n - 1)];
    }
    const StatusPanel& panel(int n) const { return const_cast<StatusBar*>(this)->panel(n); }

    void setText(int n, std::string text) { panel(n).text = std::move(text); }
    const std::string& text(int n) const { return panel(n).text; }

private:
    std::array<StatusPanel, kPanels> panels_;
};

} // namespace morvane
