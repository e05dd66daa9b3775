#pragma once

#include "ui/bindings.h"
#include "forms/controls.h"

#include <functional>

class QWidget;

namespace morvane::ui {

// Carries the operator's edits of a control's widget into the control at
// once (typed text, the item picked, an option or check box clicked), then
// reports the event: Click, DblClick, Change or LostFocus. An option button
// reports its Click only when it becomes selected.
void ForwardOperatorEvents(Control& control, QWidget* widget, std::function<void(ControlEvent)> notify);

} // namespace morvane::ui
