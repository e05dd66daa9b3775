#pragma once

#include "nmea_builder.h"
#include "options.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gps_sim {

// The sentences of one fix cycle in the receiver's order, without line
// ends: the GGA and the RMC (or the RMC first), then any chatter.
std::vector<std::string> CycleSentences(const Receiver& receiver, const Fix& fix);

// The first line of an expected table, then one row a cycle: how many
// lines of the log the cycle has, and the UTC date (dd-Mon-yyyy), time
// (hh:mm:ss), latitude and longitude (decimal degrees, negative south and
// west, as the sentences round them) a reader decodes, or NO FIX.
extern const char* const kExpectedHeader;
std::string ExpectedRow(std::size_t lines, const Fix& fix);

} // namespace gps_sim
