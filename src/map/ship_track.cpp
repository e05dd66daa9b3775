/*
 * Keeps the ship's track in memory and in a file per cruise. AddTrackFix loads the file's points
 * if need be, updates the ship's place and heading with each live fix, and stores a point once the
 * ship has gone far enough from the last one. The two revision counters tell a change of the
 * stored points from a change of the ship alone.
 */
#include "map/ship_track.h"
#include "ground/cruise_files.h"

#include "ground/csv_row.h"
#include "ground/formats.h"
#include "ground/text.h"
#include "map/geo.h"

namespace morvane {

namespace {

const char* const kHeader = "DateUTC,TimeUTC,DecLat,DecLon";

void AppendToFile(Files& files, const std::string& path, const GeoPoint& point, const FixTime& when)
{
    const std::string fields[] = {when.utcDate, when.utcTime, FormatNumber(point.lat, "00.000000"),
                                  FormatNumber(point.lon, "00.000000")};
    const std::string row = CsvRow(fields) + "\r\n";
    try {
        // A new file gets its header with its first row, so that two loggers
        // starting it give it one.
        if (files.exists(path) || !files.create(path, std::string(kHeader) + "\r\n" + row))
            files.append(path, row);
    } catch (const FileError&) {
        // the point stays in memory; the next one tries the file again
    }
}

} // namespace

std::string TrackPath(const Config& config, const std::string& cruise)
{
    // Kept under ProgramFolder, whereas the event log is looked for in DataDirectory first.
    return CruiseFile(config.ProgramFolder, cruise, "Track.csv");
}

void LoadTrack(ShipTrack& track, Files& files, const std::string& path)
{
    // Makes repeated calls cheap; another path, as for a new cruise, replaces the whole track.
    if (track.loadedFrom == path)
        return;
    std::vector<std::string> lines;
    try {
        if (files.exists(path))
            lines = ReadLines(files, path);
    } catch (const FileError&) {
        return; // tried again with the next fix
    }
    track = ShipTrack{};
    // Set even when the file does not exist, which counts as an empty track. After a read error it
    // keeps its old value, so the next call reads again.
    track.loadedFrom = path;
    for (const std::string& line : lines) {
        const auto fields = SplitCsvRow(line);
        if (fields.size() != 4 || Trim(fields[2]).empty() || Trim(fields[3]).empty())
            continue;
        const GeoPoint p{NumericValue(fields[2]), NumericValue(fields[3])};
        // IsFix lets a longitude of -99 through, so the missing value is ruled out here.
        if (IsFix(p.lat, p.lon) && p.lat != -99 && p.lon != -99)
            track.points.push_back(p);
    }
    ++track.revision;
    ++track.shipRevision;
}

void AddTrackFix(ShipTrack& track, Files& files, const std::string& path, const Fix& position, const FixTime& when)
{
    const double lat = position.latitude;
    const double lon = position.longitude;
    if (position.status != FixStatus::Live || !IsFix(lat, lon))
        return;
    LoadTrack(track, files, path);
    const GeoPoint fix{lat, lon};
    // Has to be tested before track.ship is set below. headingFrom stays put until the ship is
    // kHeadingRunNm away from it, so jitter at rest does not swing the heading while slow progress
    // still adds up.
    if (!track.ship)
        track.headingFrom = fix;
    else if (DistanceNm(track.headingFrom, fix) >= kHeadingRunNm) {
        track.heading = BearingDeg(track.headingFrom, fix);
        track.headingFrom = fix;
    }
    track.ship = fix;
    ++track.shipRevision;
    // Measured from the last stored point, not the last fix, so many short moves still lead to a
    // new point.
    if (!track.points.empty() && DistanceNm(track.points.back(), fix) < kTrackSpacingNm)
        return;
    track.points.push_back(fix);
    ++track.revision;
    AppendToFile(files, path, fix, when);
}

double TrackLengthNm(const ShipTrack& track)
{
    double length = 0;
    for (std::size_t k = 1; k < track.points.size(); ++k)
        length += DistanceNm(track.points[k - 1], track.points[k]);
    // Adds the stretch since the last stored point, which AddTrackFix leaves out of points until
    // it is long enough.
    if (track.ship && !track.points.empty())
        length += DistanceNm(track.points.back(), *track.ship);
    return length;
}

} // namespace morvane
