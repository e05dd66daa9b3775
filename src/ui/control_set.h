#pragma once

#include "ui/bindings.h"
#include "forms/controls.h"

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace morvane::ui {

// The widgets of a window's controls, each named by its control name, built
// from the core's controls and drawn from them. The operator's edits reach
// the controls at once; each event is then reported with its control.
class ControlSet {
public:
    using Notify = std::function<void(const Control&, ControlEvent)>;

    ControlSet(const std::vector<Control*>& controls, QWidget* parent, const Notify& notify);

    // Shows every control's state on its widget.
    void render() const;
    QWidget* widgetOf(const Control& control) const;

private:
    std::vector<std::pair<const Control*, QWidget*>> widgets_;
};

} // namespace morvane::ui
