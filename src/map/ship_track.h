#pragma once

#include "ground/config.h"
#include "ground/fix.h"
#include "platform/files.h"
#include "ground/track_state.h"

#include <string>

namespace morvane {

// The ship moves this far from the last kept point before the track keeps
// another: a ship on station adds nothing, and a month of steaming stays a
// file of about a megabyte.
constexpr double kTrackSpacingNm = 0.25;
// The heading is measured over at least this run, so that the jitter of a
// fix on station does not spin the ship.
constexpr double kHeadingRunNm = 0.05;

// The track file of the cruise in the program folder: cruise + "Track.csv".
std::string TrackPath(const Config& config, const std::string& cruise);

// Reads the cruise's track file (at path) into the track, once per cruise;
// a line that is no fix (a torn line, the header) is passed over, and a
// file that cannot be read leaves the track as it is.
void LoadTrack(ShipTrack& track, Files& files, const std::string& path);

// When a fix was taken, as the poll's UTC date and time write it.
struct FixTime {
    std::string utcDate;
    std::string utcTime;
};

// A fix of the position poll: the ship's position and heading, and a new
// point of the track (appended to its file at path) once the ship has
// moved on. A position that is not live, or not on the earth, is no point.
// A track file that cannot be written keeps the point in memory only: the
// poll goes on.
void AddTrackFix(ShipTrack& track, Files& files, const std::string& path, const Fix& fix, const FixTime& when);

// The length of the track sailed, to the ship's latest fix.
double TrackLengthNm(const ShipTrack& track);

} // namespace morvane
