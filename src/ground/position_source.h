#pragma once

#include "ground/app.h"

#include <string>

namespace morvane {

// The position source configuration line 11 names, as Start applies it:
// "GPS", "UDP", "KNORR", "NETWORK", "MET" or "SCS" ("JORDAN" too); empty
// for any other value.
std::string ConfiguredPositionSource(const App& app);

// Whether the position poll fills the clock boxes from this source. For the
// others ("SELECT", "KNORR", "SCS") the manual clock keeps them.
bool PollShowsClock(const std::string& source);

// Out of stations picked by hand: the position comes from the configured
// source again, "Auto Fill Data" is checked and the poll runs, a GPS input
// that is running collects again, and the manual clock stops unless the
// source has no clock of its own. Nothing changes unless the source is
// "SELECT".
void ReturnToConfiguredSource(App& app);

} // namespace morvane
