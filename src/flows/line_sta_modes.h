#pragma once

#include "forms/app.h"

#include <string>

namespace morvane {

// The Line.Sta switches that the menus, the manual Line.Sta question and the
// edit of a displayed row share.

enum class LineStaMode { Standard, Calculated, Selected };

// Checks the menu of the mode and unchecks the other two.
void CheckLineStaMode(App& app, LineStaMode mode);

// Sets the Sta picker's text as code does; its Change handler follows.
void SetStaPickerText(App& app, std::string text);

// Out of stations picked by hand (RestoreConfiguredSource): "Auto Fill Data"
// is checked and the poll runs, a GPS input that is running collects again,
// and the manual clock stops unless the source has no clock of its own.
void ReturnToConfiguredSource(App& app);

// The nearest standard line and station: the menu, the pickers and
// configuration line 16.
void UseStandardLineSta(App& app);

} // namespace morvane
