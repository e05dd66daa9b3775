#pragma once

#include "ground/events_state.h"

#include <string>
#include <string_view>

namespace morvane {

// The name logged in the Activity field for an event text; the list name
// decides the name of events that no rule names.
std::string ActivityName(std::string_view eventText, std::string_view eventListName);

// RecordActivity from the Event box's text, for the recording under way.
void ActivityFromEvent(Events& events, std::string_view eventText, std::string_view eventListName);

} // namespace morvane
