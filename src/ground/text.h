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

} // namespace morvane
