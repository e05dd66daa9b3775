#pragma once

#include "ground/platform/files.h"

#include <string>
#include <string_view>

namespace morvane {

// The HTML log is only ever appended to, as the CSV logs are: a client that
// caches file sizes cannot write over another computer's row, and nothing
// is rewritten from a stale read. Its table is left open (browsers close
// it at the end of the page).

// The first lines of a new log, up to its table's header row; its head
// names the character set.
std::string HtmlLogHead(const std::string& project, const std::string& cruise);

// What is appended for the row after the log's last bytes `tail`: the row
// alone while the table is open, or a new table with its header row first
// where the table was closed (a log written with closing lines).
std::string HtmlRowAfter(std::string_view tail, const std::string& row);

// Appends the row to the HTML log at path, starting the log when missing.
// A shared log's lock is the caller's. Throws FileError.
void AddHtmlRow(Files& files, const std::string& path, const std::string& row, const std::string& project,
                const std::string& cruise);

} // namespace morvane
