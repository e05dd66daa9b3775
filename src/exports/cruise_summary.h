#pragma once

#include "ground/csv_row.h"

#include <string>
#include <vector>

namespace morvane {

// A printable HTML page of the cruise: its first and last event, the
// number of events per activity, the stations occupied in the order they
// were occupied with the times of their first and last event, and the
// length of the track sailed.
std::string CruiseSummaryHtml(const std::vector<EventRecord>& events, const std::string& cruise, double trackNm);

} // namespace morvane
