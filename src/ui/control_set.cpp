/*
 * Keeps each core control paired with its widget, so that rendering can run over the pairs and a
 * widget can be looked up by its control.
 */
#include "ui/control_set.h"

#include "ui/control_widgets.h"
#include "ui/window_controls.h"

namespace morvane::ui {

ControlSet::ControlSet(const std::vector<Control*>& controls, QWidget* parent, const Notify& notify)
    : widgets_(BuildControlWidgets(controls, parent, notify))
{
}

void ControlSet::render() const
{
    for (const auto& [control, widget] : widgets_)
        RenderControl(*control, widget);
}

QWidget* ControlSet::widgetOf(const Control& control) const
{
    // Controls are matched by address, so a copy of a control finds nothing and gives null.
    for (const auto& [c, widget] : widgets_)
        if (c == &control)
            return widget;
    return nullptr;
}

} // namespace morvane::ui
