#include "ui/window_controls.h"

#include "ui/control_events.h"
#include "ui/control_widgets.h"
#include "ui/qt_text.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <map>

namespace morvane::ui {

namespace {

bool IsBox(const Control& control)
{
    return control.kind == ControlKind::TextBox || control.kind == ControlKind::ComboBox ||
           control.kind == ControlKind::DropDownList;
}

// Each named box becomes the buddy of the label beside it, the one of its
// frame whose caption is the box's name (with or without a colon after it):
// a screen reader on Linux names a box by its label (Qt gives a combo box
// its current text as its name there).
void LinkLabels(const ControlWidgets& built)
{
    std::map<std::pair<std::string, std::string>, QLabel*> labels;
    for (const auto& [control, widget] : built)
        if (auto* label = qobject_cast<QLabel*>(widget); label && control->kind == ControlKind::Label) {
            const std::string_view caption = control->text;
            labels.emplace(std::pair{control->container, std::string(caption.substr(0, caption.rfind(':')))}, label);
        }
    for (const auto& [control, widget] : built)
        if (IsBox(*control) && !control->accessibleName.empty())
            if (const auto label = labels.find({control->container, control->accessibleName}); label != labels.end())
                label->second->setBuddy(widget);
}

} // namespace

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
    LinkLabels(built);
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
