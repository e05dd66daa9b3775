#pragma once

#include "forms/app.h"

namespace morvane {

// Reads the configuration file into Settings and sets the values derived
// from it, the menu captions that show paths, the window title and the
// Cruise box. Throws FileError when the file cannot be read.
void LoadConfiguration(App& app);

// Writes Settings back to the configuration file.
void WriteConfiguration(App& app);

} // namespace morvane
