#pragma once

#include "ground/app.h"
#include "ground/csv_row.h" // EventRecord, CsvRow: the record as the CSV logs carry it

#include <array>
#include <string>
#include <string_view>

namespace morvane {

enum class PositionForm {
    LastPosition, // the poll's six-decimal position
    BoxTexts,     // the Lat and Lon boxes as they stand
};
enum class CommentForm { Local, Shared };

// The header lines of new logs.
extern const char* const kEventLogHeader; // "DateLoc,TimeLoc"
extern const char* const kListLogHeader;  // "DatePST,TimePST"

// The comment as the local or the shared logs carry it.
std::string LogComment(const App& app, CommentForm form);

// The latitude (axis 0) or longitude (1) of the last poll as the recorder
// writes it, "00.000000"; empty before the first poll.
std::string LastPositionText(const Nav& nav, int axis);

// Assembles the record from the window and the module values at this moment.
EventRecord AssembleRecord(const App& app, PositionForm position, const std::string& comment);

// The 15-cell HTML table row (no calculated line and station), on one line.
std::string HtmlRow(const EventRecord& record);

// A row of any log with another event number: the second field of a CSV
// row, the second cell of an HTML row.
std::string WithEventNumber(const std::string& row, bool html, const std::string& number);

} // namespace morvane
