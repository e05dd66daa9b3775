#pragma once

#include <string>

namespace morvane {

// The latest sentence of the display that holds the identifier: from the
// identifier up to and including the CR that ends its line. Empty when no
// line holds it, and for an empty identifier.
std::string LatestSentence(const std::string& display, const std::string& identifier);

// A sentence into which the next one ran without a line end
// ("...,M,,,$GPRMC,..."): its part before the second sentence, ended by CR.
// Any other sentence as it stands.
std::string WithoutRunIn(const std::string& sentence);

// The current-position file as the serial GPS window writes it: two
// records, each a double quote, the sentence, a double quote and CR LF.
std::string PositionRecords(const std::string& primary, const std::string& secondary);

} // namespace morvane
