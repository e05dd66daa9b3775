#pragma once

#include "forms/app.h"
#include "nav/position_file.h"

namespace morvane {

// Failed MET reads in one tick before the operator is asked.
constexpr int kMetAttemptsBeforeAsking = 7;

// How the poll reads the position file: the main window's poll period and
// PC Time option, and its status bar showing the read as it goes.
PositionReading PositionReadingOf(App& app);

// The tick of Timer1: reads the position from the configured source, shows
// the Pacific and UTC clocks and the position, computes and snaps the grid
// line and station, keeps LastPosition for the recorder and ends with the
// event-number refresh.
void PollPosition(App& app);

} // namespace morvane
