#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>
#include <vector>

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

// Appends the rows to the HTML log at path in one write, starting the log
// when missing. A shared log's lock is the caller's. Throws FileError.
void AddHtmlRows(Files& files, const std::string& path, const std::vector<std::string>& rows,
                 const std::string& project, const std::string& cruise);

} // namespace morvane
