#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// Leading and trailing spaces removed (spaces only, as the logger's files use them).
std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
// Every occurrence of from replaced by to, left to right, without rescanning.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Each line break (CR LF, a lone CR or a lone LF) replaced by one space, so
// that a text typed over several lines fits on one line of a log.
std::string OneLine(std::string_view text);
// Every part of the text between commas, the last one included ("a,,b" ->
// "a", "", "b"), for settings texts such as 4800,n,8,1.
std::vector<std::string> SplitAtCommas(std::string_view text);
// The first count characters, or all of the text when it is shorter.
std::string Left(std::string_view text, std::size_t count);
// The last count characters, or all of the text when it is shorter.
std::string Right(std::string_view text, std::size_t count);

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

} // namespace morvane
