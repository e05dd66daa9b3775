#pragma once

#include "forms/app.h"

namespace morvane {

// The Click of the main command buttons: 0 Start / RECORD EVENT, 2 Quit,
// 3 Clear Last, 4 DEPLOYED, 5 AT DEPTH, 6 RECOVERED, 7 STATION ARRIVAL.
void Command1_Click(App& app, int index);

} // namespace morvane
