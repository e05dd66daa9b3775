#pragma once

#include <string>

namespace morvane {

// The current-position file as the serial GPS window writes it: two
// records, each a double quote, the sentence, a double quote and CR LF.
std::string PositionRecords(const std::string& primary, const std::string& secondary);

} // namespace morvane
