#pragma once

#include "ground/platform/clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// Cuts a line of a plain comma file such as the station list at its commas
// (the cruise logs' rows, which may quote a field, are read with
// SplitCsvRow): each text before a comma goes into the next element of
// fields, the text after the last comma is dropped, nothing is unquoted or
// trimmed. Elements after the last one stored keep what they held. Storing
// stops when fields is full. count is set to the number of fields stored.
void SplitCommaFields(std::string_view line, std::vector<std::string>& fields, int& count);

// Pads text on side "L" or "R" (any case) to width with "0" or, for pad
// "S" (and " " on the right), spaces. Never shortens; any other side or pad
// leaves the text as it is.
void PadText(std::string& text, int width, std::string_view side, std::string_view pad);

// "050407" or "05042007" -> "05-Apr-2007"; an unknown month gives no name.
std::string FormatNmeaDate(std::string_view compact);

// The two halves of a Julian event number, from the computer clock as it runs.
struct JulianParts {
    LocalTime date;
    std::string day;  // day of the year, three digits: "032"
    std::string time; // "0905", or "090512" with the long form
};
// longForm: configuration line 20 in upper case is "LONG".
JulianParts MakeJulianParts(LocalTime now, bool longForm);

} // namespace morvane
