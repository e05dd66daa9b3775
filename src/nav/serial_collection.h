#pragma once

#include "ground/app.h"

namespace morvane {

// Stops the serial GPS window's collection timer if it runs (manual
// selection needs no position). The port stays as it is.
void StopSerialCollection(App& app);

// Loads the serial GPS window if it is not loaded, then shows it (or
// brings it to the front when it is shown already).
void ShowCommCheck(App& app);

// Quit: the collection stops, the GPS port closes and the window unloads.
void UnloadCommCheck(App& app);

// True while GPS input is being collected.
bool GpsCollecting(const App& app);

// "Com Port Settings/Input Display" of the main window's File menu.
void mnuComSet_Click(App& app);

} // namespace morvane
