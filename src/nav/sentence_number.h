#pragma once

#include <optional>
#include <string_view>

namespace morvane {

// A number of a sentence field: digits with at most one decimal point, with
// the value strtod gives it; nothing for any other text.
std::optional<double> SentenceNumber(std::string_view field);

} // namespace morvane
