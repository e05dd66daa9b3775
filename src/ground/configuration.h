#pragma once

#include "ground/config.h"
#include "ground/platform/files.h"

#include <array>
#include <string>

namespace morvane {

struct App;

// Reads the configuration file into Settings and sets the values derived
// from it, the menu captions that show paths, the window title and the
// Cruise box. Throws FileError when the file cannot be read.
void LoadConfiguration(App& app);

// Writes lines 1 to 21 of the slots, each followed by CR LF.
void WriteConfigurationFile(Files& files, const std::string& path,
                            const std::array<std::string, Config::kSlots>& slots);

// Writes Settings back to the configuration file.
void WriteConfiguration(App& app);

} // namespace morvane
