#pragma once

#include "forms/app.h"

namespace morvane {

// Asked while line and station are picked by hand, before a towed array,
// a sonobuoy or a station arrival is composed. Yes keeps the manual mode;
// No switches to the nearest standard line and station.
void AskManualLineSta(App& app);

} // namespace morvane
