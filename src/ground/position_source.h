#pragma once

#include "ground/app.h"

#include <string>

namespace morvane {

// The position source configuration line 11 names, as Start applies it:
// "GPS", "UDP", "KNORR", "NETWORK", "MET" or "SCS" ("JORDAN" too); empty
// for any other value.
std::string ConfiguredPositionSource(const App& app);

// Out of stations picked by hand: the position comes from the configured
// source again, the manual clock stops and a GPS input that is running
// collects again. Nothing changes unless the source is "SELECT".
void ReturnToConfiguredSource(App& app);

} // namespace morvane
