#pragma once

#include "forms/app.h"

#include <optional>
#include <string>

namespace morvane {

enum class SaveQuestion { Ask, Skip };

// Start-up: the list at EventListPath into the drop-down, the option
// buttons and the event editor's grid; the Event box then shows the first
// entry. Throws FileError when the list is there but cannot be read, so
// that start-up can retry.
void LoadEventListAtStartup(App& app);

// A list chosen from the menu, or saved by the event list editor (which
// skips the question about the configuration): the drop-down and the
// picker of the mode in force, the picker's layout, the Event box, the
// picker's caption, the event editor's grid and title. A list that cannot be read after one retry is
// abandoned with a message and false; the list shown stays.
bool LoadEventList(App& app, const std::string& path, const std::string& fileName,
                   SaveQuestion question = SaveQuestion::Ask);

// After a mode switch: the list into the drop-down, the picker of the mode
// now in force and the event editor's grid, which holds the whole list
// (up to 30 entries) whatever the picker shows. The number of entries placed
// (0 for a missing file); nullopt when the file could not be read after
// one retry, reported, with the list shown left as it was.
std::optional<int> LoadEventOptions(App& app, const std::string& path);

} // namespace morvane
