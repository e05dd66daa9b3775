#pragma once

#include "forms/app.h"

namespace morvane {

// The operator types or picks a station. In selected mode the position
// boxes show that station's position from the station list.
void Combo4_Change(App& app);

} // namespace morvane
