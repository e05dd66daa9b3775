#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The fields joined by commas into one CSV row that stays one line with
// exactly these fields, whatever was typed: each line break in a field
// becomes a space, and a field holding a comma or a double quote is put in
// double quotes with its own quotes doubled. Any other field is written as
// it stands, so a row without commas or quotes is what the logger has
// always written.
std::string CsvRow(std::span<const std::string> fields);

// Every field of one CSV row, the last one included. A field that starts
// with a double quote is read up to its closing quote, a doubled quote
// standing for one; an unclosed quote runs to the end of the row. Rows of
// older loggers, which quoted nothing, read as they were written.
std::vector<std::string> SplitCsvRow(std::string_view row);

} // namespace morvane
