#pragma once

#include "ground/event_table.h"
#include "ground/csv_row.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::testing {

// Events of a cruise as the logs hold them: a CTD cast and a bongo tow at
// two stations, a comment with a comma and quotes, a Latin-1 name and an
// event logged without a position.
std::vector<Event> SampleEvents();

// Runs a Python 3 check on the file; empty when it passes, else what it
// said. The check reads the file's path as sys.argv[1].
std::string PythonCheck(const std::string& script, const std::filesystem::path& file);

} // namespace morvane::testing
