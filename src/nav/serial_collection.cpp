#include "serial_collection.h"

namespace morvane {

void StopSerialCollection(App& app) { app.nav.SerialTimerRunning = false; }

} // namespace morvane
