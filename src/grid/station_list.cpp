/*
 * Loads the survey's station table from a comma-separated file and looks up stations in it. Loaded
 * rows start at 1, and PickStation searches them by trimmed line and station text, so the table
 * has to be filled before a position can be found.
 */
#include "grid/station_list.h"

#include "ground/text.h"

#include <algorithm>
#include <vector>

namespace morvane {

bool ReadStationTable(Survey& survey, Files& files, Dialogs& dialogs, const std::string& path)
{
    if (!files.exists(path)) {
        dialogs.show(UnableToFind(path));
        return false;
    }
    std::vector<std::string> lines;
    try {
        lines = ReadLines(files, path);
    } catch (const FileError&) {
        dialogs.show(Notice("Unable to read " + path));
        return false;
    }
    int row = 1;
    // The file's first line is passed over; n + 1 is the line number counted from 1.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // Lines of at most four characters once trimmed use up no row.
        if (Trim(line).size() <= 4)
            continue;
        if (std::count(line.begin(), line.end(), ',') >= kStationFields) {
            dialogs.show(Notice(path + " line " + std::to_string(n + 1) +
                                " has more than six commas; the stations after it are not loaded."));
            return false;
        }
        // row is the one about to be filled: a 116th station stops the load and the first 115
        // stay.
        if (row > kStationsStored) {
            dialogs.show(Notice(path + " holds more than " + std::to_string(kStationsStored) +
                                " stations; the stations after the " + std::to_string(kStationsStored) +
                                "th are not loaded."));
            return false;
        }
        std::vector<std::string> fields(kStationFields);
        int count = 0;
        SplitCommaFields(line, fields, count);
        std::copy(fields.begin(), fields.end(), survey.StationTable[static_cast<std::size_t>(row)].begin());
        ++row;
    }
    return true;
}

std::optional<ListedPosition> PickStation(Survey& survey, const std::string& line, const std::string& station)
{
    survey.CalculatedLine = Trim(line);
    survey.CalculatedStation = Trim(station);
    std::optional<ListedPosition> listed;
    // Rows 114 and 115 may hold stations but are not searched.
    for (int row = 1; row <= kStationsShown; ++row) {
        const auto& fields = survey.StationTable[static_cast<std::size_t>(row)];
        if (Trim(fields[0]) == survey.CalculatedLine && Trim(fields[1]) == survey.CalculatedStation)
            listed = ListedPosition{fields[2], "-" + fields[3]};
    }
    return listed;
}

} // namespace morvane
