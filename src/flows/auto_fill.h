#pragma once

#include "forms/app.h"

namespace morvane {

// "Auto Fill Data": asks, then turns the automatic filling of the
// navigation boxes off (emptying them and stopping the position poll) or on
// again (starting the poll).
void mnuAuto_Click(App& app);

} // namespace morvane
