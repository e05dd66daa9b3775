#pragma once

#include <string>

namespace morvane {

// The nearest standard station of the survey for a calculated line and
// station ("##0.0" texts). With calculatedMode ("Use calculated Line.Sta")
// the calculated values are returned as they are.
void SnapToStandardStation(const std::string& calculatedLine, const std::string& calculatedStation, bool calculatedMode,
                           std::string& standardLine, std::string& standardStation);

} // namespace morvane
