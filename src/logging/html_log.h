#pragma once

#include "ground/app.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The lines of an HTML log after one more row: the non-blank lines of the
// existing log up to its table end, the row, and the closing lines; or the
// whole skeleton around the row for a new log (no existing lines), whose
// head names its character set. A log written without that line keeps its
// head as it is.
std::vector<std::string> HtmlLogLines(const std::optional<std::vector<std::string>>& existing, const std::string& row,
                                      const std::string& project, const std::string& cruise);

// Adds the row before the table end of the HTML log at path, creating the
// log when missing. Throws FileError.
void AddHtmlRow(App& app, const std::string& path, const std::string& row);

// Appends the row to the HTML log at path. A log that cannot be created is
// reported and left (false); any other failure is thrown (FileError).
bool AppendHtmlRow(App& app, const std::string& path, const std::string& row);

} // namespace morvane
