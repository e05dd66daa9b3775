#pragma once

#include "forms/app.h"

namespace morvane {

// "Use nearest Standard Line.Sta" and "Use calculated Line.Sta": the mode's
// menu checked, the configured position source back, the pickers showing
// the mode's line and station, and configuration line 16.
void mnuStndLine_Click(App& app);
void mnuCalcLine_Click(App& app);

} // namespace morvane
