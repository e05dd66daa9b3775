#pragma once

#include "ground/fix.h"

#include <string>

namespace morvane {

// One logged event, as the logs, the grid and the exports carry it. The
// texts are kept as written: a row read back writes the same bytes.
struct Event {
    std::string cruise;
    std::string number;
    std::string standardLine;
    std::string standardStation;
    std::string calculatedLine;
    std::string calculatedStation;
    std::string localDate;
    std::string localTime;
    Fix position;
    std::string activity;
    std::string event;
    std::string initials; // the operator's
    std::string utcDate;
    std::string utcTime;
    std::string comment;
    std::string orderOccupied;

    bool operator==(const Event&) const = default;
};

} // namespace morvane
