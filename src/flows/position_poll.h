#pragma once

#include "ground/app.h"

namespace morvane {

// Failed MET reads in one tick before the operator is asked.
constexpr int kMetAttemptsBeforeAsking = 7;

// The tick of Timer1: reads the position from the configured source, shows
// the Pacific and UTC clocks and the position, computes and snaps the grid
// line and station, keeps LastPosition for the recorder and ends with the
// event-number refresh.
void PollPosition(App& app);

} // namespace morvane
