#pragma once

#include "app.h"

namespace morvane {

// The operator picks a line: its stations fill the Sta picker, and the
// operator is asked whether to stop computing line and station.
void Combo3_Click(App& app);

// The operator types or picks a station. In selected mode the position
// boxes show that station's position from the station list.
void Combo4_Change(App& app);
void Combo4_Click(App& app);

} // namespace morvane
