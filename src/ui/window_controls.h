#pragma once

#include "ui/bindings.h"
#include "forms/controls.h"

#include <functional>
#include <utility>
#include <vector>

class QTimer;
class QWidget;

namespace morvane::ui {

// The widgets of a window's controls, each with its control.
using ControlWidgets = std::vector<std::pair<const Control*, QWidget*>>;

// Builds the widget of every control in the client area, a control that a
// frame holds inside the frame's widget (frames come first), each named by
// its object name, each named box the buddy of the label of its caption;
// the operator's events reach notify.
ControlWidgets BuildControlWidgets(const std::vector<Control*>& controls, QWidget* clientArea,
                                   const std::function<void(const Control&, ControlEvent)>& notify);

// Starts, stops and sets the period of the widget's timer as the core's
// timer holds it.
void RenderTimer(const Timer& timer, QTimer* qtimer);

} // namespace morvane::ui
