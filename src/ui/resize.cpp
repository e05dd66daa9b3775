/*
 * Scales a window's controls to its current size. The first call with a usable size records the
 * window and its controls as the reference; geometries are then computed from that record, not
 * from the present ones, so rounding does not build up. A control with a negative left is parked
 * off the window by a fixed offset, which is taken out before recording and put back after
 * scaling.
 */
#include "ui/resize.h"

#include <cstdint>

namespace morvane::ui {

namespace {

// A whole percentage of the recorded size.
int Factor(int current, int recorded) { return static_cast<int>(static_cast<std::int64_t>(current) * 100 / recorded); }

// Both steps truncate: a width of 1000 against a recorded 800 gives 125 percent, and a left of 33
// then becomes 41.
int Scaled(int factor, int recorded) { return static_cast<int>(static_cast<std::int64_t>(factor) * recorded / 100); }

} // namespace

void Resize::ResizeControls(ResizableWindow& window)
{
    if (resizing_)
        return;
    resizing_ = true;
    // Clears the flag on each way out, the early return below included.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{resizing_};

    // A window with no room for its controls, minimised or not yet laid
    // out, is left as it is: scaling to nothing would lose nothing but
    // could not be told from a real size either.
    if (window.minimised || window.innerWidth <= 0 || window.innerHeight <= 0)
        return;
    if (!findWindow(window.name))
        record(window);
    // Looked up only after recording. The recorded sizes are above zero, as others returned
    // earlier, so Factor can divide by them.
    const WindowRecord& recorded = *findWindow(window.name);
    const int widthFactor = Factor(window.innerWidth, recorded.innerWidth);
    const int heightFactor = Factor(window.innerHeight, recorded.innerHeight);
    for (ResizableControl& control : window.controls) {
        const ControlRecord* was = findControl(control, window.name);
        if (!was)
            continue; // added after the window was recorded
        Geometry& g = *control.geometry;
        // A control recorded at 40 and now parked goes, at 125 percent, to 50 less the offset.
        int left = Scaled(widthFactor, was->geometry.left);
        if (g.left < 0)
            left -= kParkedOffset;
        g = {left, Scaled(heightFactor, was->geometry.top), Scaled(widthFactor, was->geometry.width),
             Scaled(heightFactor, was->geometry.height)};
    }
    // The flag is still set here, so a resize of this window's controls that this triggers returns
    // at once.
    if (window.moved)
        window.moved();
}

const Resize::WindowRecord* Resize::findWindow(const std::string& name) const
{
    for (const WindowRecord& w : windows_)
        if (w.name == name)
            return &w;
    return nullptr;
}

const Resize::ControlRecord* Resize::findControl(const ResizableControl& control, const std::string& owner) const
{
    for (const ControlRecord& c : controls_)
        if (c.name == control.name && c.owner == owner && c.index == control.index)
            return &c;
    return nullptr;
}

void Resize::record(const ResizableWindow& window)
{
    windows_.push_back({window.name, window.innerHeight, window.innerWidth});
    for (const ResizableControl& control : window.controls) {
        if (findControl(control, window.name))
            continue;
        Geometry g = *control.geometry;
        if (g.left < 0)
            g.left += kParkedOffset;
        controls_.push_back({control.name, control.index, window.name, g});
    }
}

ResizableWindow ResizableMainWindow(FrmActivity& w)
{
    ResizableWindow window;
    window.name = "frmActivity";
    // The result holds pointers into w, which must outlive it.
    for (Control* c : w.controls())
        window.controls.push_back({c->name, c->index, &c->geometry});
    window.controls.push_back({"EventLog", -1, &w.EventLogGeometry});
    return window;
}

} // namespace morvane::ui
