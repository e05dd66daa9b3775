#pragma once

#include "forms/controls.h"
#include "forms/frm_activity.h"

#include <functional>
#include <string>
#include <vector>

namespace morvane::ui {

// A control as the resizing sees it.
struct ResizableControl {
    std::string name;
    int index = -1; // within its control array; -1 for a single control
    Geometry* geometry = nullptr;
};

// A window as the resizing sees it, in its own units (pixels).
struct ResizableWindow {
    std::string name;
    int innerHeight = 0; // the client area that holds the controls
    int innerWidth = 0;
    bool minimised = false;
    std::vector<ResizableControl> controls;
    // Shows the controls at their new geometry. A resize it raises is
    // ignored, as one is already running.
    std::function<void()> moved;
};

// Keeps the controls of a window in proportion to its inner size. The first
// call for a window records its inner size and every control's geometry;
// every call then puts each control at its recorded geometry scaled by the
// ratio of the inner size to the recorded one, in whole percentages.
// Fonts are not scaled.
class Resize {
public:
    // A control parked out of sight to the left is recorded this far right.
    static constexpr int kParkedOffset = 75000;

    void ResizeControls(ResizableWindow& window);

private:
    struct WindowRecord {
        std::string name;
        int innerHeight;
        int innerWidth;
    };
    struct ControlRecord {
        std::string name;
        int index;
        std::string owner;
        Geometry geometry;
    };

    const WindowRecord* findWindow(const std::string& name) const;
    const ControlRecord* findControl(const ResizableControl& control, const std::string& owner) const;
    void record(const ResizableWindow& window);

    std::vector<WindowRecord> windows_;
    std::vector<ControlRecord> controls_;
    bool resizing_ = false;
};

// The main window's controls and its events grid.
ResizableWindow ResizableMainWindow(FrmActivity& w);

} // namespace morvane::ui
