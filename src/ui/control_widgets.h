#pragma once

#include "forms/controls.h"

class QWidget;

namespace morvane::ui {

// The widget that shows a control of the given kind, in the parent (the
// window's client area or the frame that holds the control).
QWidget* CreateControlWidget(const Control& control, QWidget* parent);

// Shows the control's state on its widget, changing only what differs, with
// the widget's signals blocked so that nothing reaches the core.
void RenderControl(const Control& control, QWidget* widget);

void RenderGeometry(const Geometry& geometry, QWidget* widget);

} // namespace morvane::ui
