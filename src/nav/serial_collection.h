#pragma once

#include "app.h"

namespace morvane {

// Stops the serial GPS window's collection timer if it runs (manual
// selection needs no position). The port stays as it is.
void StopSerialCollection(App& app);

} // namespace morvane
