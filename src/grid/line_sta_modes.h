#pragma once

#include "ground/app.h"

#include <string>

namespace morvane {

enum class LineStaMode { Standard, Calculated, Selected };

// Checks the menu of the mode and unchecks the other two.
void CheckLineStaMode(App& app, LineStaMode mode);

// Sets the Sta picker's text as code does; its Change handler follows.
void SetStaPickerText(App& app, std::string text);

// The nearest standard line and station: the menu, the pickers and
// configuration line 16.
void UseStandardLineSta(App& app);

void mnuStndLine_Click(App& app);
void mnuCalcLine_Click(App& app);

} // namespace morvane
