#pragma once

#include <string>

namespace morvane {

// The event list in use and the activity being composed.
struct Events {
    bool CheckBoxMode = false;
    int LastEventIndex = -1;
    std::string CurrentActivity;
    std::string RecordActivity;
};

} // namespace morvane
