#include "ui/control_set.h"

#include "ui/control_events.h"
#include "ui/control_widgets.h"
#include "ui/qt_text.h"

#include <QWidget>

namespace morvane::ui {

ControlSet::ControlSet(const std::vector<Control*>& controls, QWidget* parent, const Notify& notify)
{
    for (Control* control : controls) {
        QWidget* widget = CreateControlWidget(*control, parent);
        widget->setObjectName(ToQt(control->objectName()));
        ForwardOperatorEvents(*control, widget, [notify, control](ControlEvent event) { notify(*control, event); });
        widgets_.emplace_back(control, widget);
    }
}

void ControlSet::render() const
{
    for (const auto& [control, widget] : widgets_)
        RenderControl(*control, widget);
}

QWidget* ControlSet::widgetOf(const Control& control) const
{
    for (const auto& [c, widget] : widgets_)
        if (c == &control)
            return widget;
    return nullptr;
}

} // namespace morvane::ui
