#include "ui/window_controls.h"

#include "ui/control_events.h"
#include "ui/control_widgets.h"
#include "ui/qt_text.h"

#include <QTimer>
#include <QWidget>

#include <map>

namespace morvane::ui {

ControlWidgets BuildControlWidgets(const std::vector<Control*>& controls, QWidget* clientArea,
                                   const std::function<void(const Control&, ControlEvent)>& notify)
{
    ControlWidgets built;
    std::map<std::string, QWidget*> frames;
    for (Control* control : controls) {
        QWidget* holder = control->container.empty() ? clientArea : frames.at(control->container);
        QWidget* widget = CreateControlWidget(*control, holder);
        widget->setObjectName(ToQt(control->objectName()));
        if (control->kind == ControlKind::Frame)
            frames[control->objectName()] = widget;
        ForwardOperatorEvents(*control, widget, [notify, control](ControlEvent event) { notify(*control, event); });
        built.emplace_back(control, widget);
    }
    return built;
}

void RenderTimer(const Timer& timer, QTimer* qtimer)
{
    if (qtimer->interval() != timer.interval)
        qtimer->setInterval(timer.interval);
    // An interval of 0 keeps a timer from ticking, even when it is enabled.
    const bool ticking = timer.enabled && timer.interval > 0;
    if (qtimer->isActive() != ticking) {
        if (ticking)
            qtimer->start();
        else
            qtimer->stop();
    }
}

} // namespace morvane::ui
