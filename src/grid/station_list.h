#pragma once

#include "platform/dialogs.h"
#include "platform/files.h"
#include "ground/survey_state.h"

#include <optional>
#include <string>

namespace morvane {

// Stations kept from the station list, and how many of them the viewer
// and the Sta picker use.
constexpr int kStationsStored = 115;
constexpr int kStationsShown = 113;

// The fields of a row of the station list: Line, Sta, DLat, DLon, StaType,
// BotD and what follows.
constexpr int kStationFields = 7;

// Reads the station list at path into StationTable; false, after saying why,
// when the file is missing or faulty (the stations before the fault stay).
bool ReadStationTable(Survey& survey, Files& files, Dialogs& dialogs, const std::string& path);

// A station's position as the station list gives it: the latitude, and the
// longitude east positive.
struct ListedPosition {
    std::string latitude;
    std::string longitude;
};

// A station picked by hand: line and station (trimmed) become the
// calculated ones, and the position is that of the last row of the shown
// stations that lists them; nothing when none does.
std::optional<ListedPosition> PickStation(Survey& survey, const std::string& line, const std::string& station);

} // namespace morvane
