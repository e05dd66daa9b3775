#pragma once

#include "ground/config.h"
#include "ground/nav_state.h"
#include "ground/survey_state.h"

#include <string>

namespace morvane {

// The position source configuration line 11 names, as Start applies it:
// "GPS", "UDP", "KNORR", "NETWORK", "MET" or "SCS" ("JORDAN" too); empty
// for any other value.
std::string ConfiguredPositionSource(const Config& config);

// Whether the position poll fills the clock boxes from this source. For the
// others ("SELECT", "KNORR", "SCS") the manual clock keeps them.
bool PollShowsClock(const std::string& source);

// Out of stations picked by hand: the position comes from the configured
// source again, and the MET system, which gives no UTC, leaves none of the
// manual clock's standing. False, with nothing changed, unless the source
// is "SELECT".
bool RestoreConfiguredSource(Nav& nav, Survey& survey, const Config& config);

} // namespace morvane
