#pragma once

#include "forms/app.h"

namespace morvane {

// "Do you really want to quit?" True on Yes.
bool ConfirmQuit(App& app);

// The program ends with every window closed, whichever were open.
void EndProgram(App& app);

// Ends the program the way Quit does: the displayed events are saved to the
// snapshot file, the poll stops, the GPS port closes with the serial GPS
// window and the window closes.
void QuitSequence(App& app);

} // namespace morvane
