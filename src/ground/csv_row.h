#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The seventeen fields of one row of the event logs, Cruise to Ord_Occ, as
// texts (the layout is the event table's).
using RowFields = std::array<std::string, 17>;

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

// The fields of a row of the CSV logs (its CsvRow form). Fields the row
// lacks are empty; fields past the seventeenth, which an older logger wrote
// for a comma typed into a field, are dropped.
RowFields RecordOfRow(std::string_view row);

// The fields of a row that quotes nothing, as RecordOfRow reads them but as
// views into the row; nothing for a row with a quote in it.
using EventFields = std::array<std::string_view, 17>;
std::optional<EventFields> PlainFieldsOfRow(std::string_view row);
// The fields of a row as RecordOfRow reads them: views into the row when it
// quotes nothing, else into `unquoted`, which then holds them.
EventFields FieldsOfRow(std::string_view row, RowFields& unquoted);
// Views of a record's fields.
EventFields ViewsOf(const RowFields& record);

} // namespace morvane
