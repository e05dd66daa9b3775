/*
 * Turns line and station numbers of a grid tilted by 30 degrees into positions, and builds the
 * station list of the map from them. StandardStations passes the stations of the line files and
 * then the rows of the survey's table through AddStation, which keeps one entry for each pair of
 * numbers. The table comes last so that its listed positions replace those computed from the grid.
 * Longitudes leave here negative to the west.
 */
#include "map/survey_stations.h"

#include "grid/line_station.h"
#include "grid/station_files.h"
#include "grid/station_list.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "map/geo.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace morvane {

namespace {

constexpr double kRadians = std::numbers::pi / 180;
constexpr double kRotation = 30 * kRadians;
constexpr double kOriginLat = 34.15;
constexpr double kOriginLon = 121.15;

// The Mercator latitude whose inverse the grid's computation iterates to.
double InverseStepLatitude(double lat)
{
    const double phi = lat * kRadians;
    return (std::log(std::tan(std::numbers::pi / 4 + phi / 2)) - 0.0067686 * std::sin(phi)) / kRadians;
}

// The numbers a line and station text stand for, as the pickers compare them.
bool SameStation(const MapStation& a, float line, float station)
{
    // The label splits at the single space AddStation puts between line and station. Comparing
    // numbers lets two spellings that SingleValue reads alike count as one station.
    const std::size_t space = a.label.find(' ');
    return SingleValue(a.label.substr(0, space)) == line && SingleValue(a.label.substr(space + 1)) == station;
}

void AddStation(std::vector<MapStation>& stations, const std::string& line, const std::string& station,
                const std::optional<GeoPoint>& listed)
{
    const float l = SingleValue(line);
    const float s = SingleValue(station);
    for (MapStation& known : stations)
        if (SameStation(known, l, s)) {
            // A known station keeps its label, and its position too unless this entry brings a
            // listed one; of several listed, the last wins.
            if (listed)
                known.position = *listed;
            return;
        }
    stations.push_back({Trim(line) + " " + Trim(station), listed ? *listed : GridPosition(l, s)});
}

} // namespace

GeoPoint GridPosition(double line, double station)
{
    const double c = std::cos(kRotation), s = std::sin(kRotation), t = std::tan(kRotation);
    const double y = kOriginLat + (line - 80) * -0.2 * c;
    const double lat = y - (station - 60) / 15 * s;
    const double m0 = MercatorLatitude(kOriginLat);
    const double a = (MercatorLatitude(lat) - m0) * t;
    // Since t / s is 1 / c, m0 cancels out here: d is the step latitude of y less the Mercator
    // latitude of lat, over c.
    const double d = (InverseStepLatitude(y) - m0) / c - a / s;
    const double west = d / s + kOriginLon + a;
    return {lat, -west};
}

std::vector<MapStation> StandardStations(Files& files, const Config& config, const Survey& survey)
{
    std::vector<MapStation> stations;
    const std::string& folder = config.ProgramFolder;
    try {
        for (const std::string& line : ReadLines(files, folder + "Lines.txt")) {
            const auto file = StationFileForLine(line);
            if (Trim(line).empty() || !file)
                continue;
            try {
                for (const std::string& station : ReadLines(files, folder + *file))
                    if (!Trim(station).empty())
                        AddStation(stations, line, station, std::nullopt);
            } catch (const FileError&) {
                // a line without its station file has no stations to show
            }
        }
    } catch (const FileError&) {
        // no Lines.txt: the station list alone
    }
    // Rows count from 1 up to and including kStationsShown; row 0 is not read.
    for (int r = 1; r <= kStationsShown; ++r) {
        const auto& row = survey.StationTable[static_cast<std::size_t>(r)];
        if (Trim(row[0]).empty() || Trim(row[1]).empty())
            continue;
        // The table holds longitude as positive west, hence the sign. A pair that IsFix turns down
        // leaves the station at its grid position.
        const GeoPoint listed{NumericValue(row[2]), -NumericValue(row[3])};
        AddStation(stations, row[0], row[1], IsFix(listed.lat, listed.lon) ? std::optional(listed) : std::nullopt);
    }
    return stations;
}

} // namespace morvane
