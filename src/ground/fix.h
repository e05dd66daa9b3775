#pragma once

#include <array>
#include <optional>
#include <string>

namespace morvane {

// What a position is worth.
enum class FixStatus {
    Live,   // the source's position at the last poll
    NoFix,  // the source has none: the boxes say so and a recording asks
    Stale,  // the source could not be read: the position of an earlier poll
    Manual, // typed or picked into the boxes, kept as written
};

// A position and its status. Sources and logs have always written a
// missing position as -99, -99 and a source that gives nothing as 0, 0:
// those numbers are kept so that the logs stay as they were, but only the
// status says whether there is a position.
struct Fix {
    FixStatus status = FixStatus::NoFix;
    double latitude = 0;  // degrees north
    double longitude = 0; // degrees east
    // The position as typed or as a log holds it, written back unchanged;
    // nothing for a position formatted here.
    std::optional<std::array<std::string, 2>> written;

    bool operator==(const Fix&) const = default;
};

// How a position is written: as the Lat and Lon boxes show it (and the logs
// that copy the boxes), or as the poll's record in the event log.
enum class FixForm { Shown, Polled };

// A receiver's position, live.
Fix LiveFix(double latitude, double longitude);
// A receiver without a fix: written -99, -99.
Fix NoFix();
// Numbers of a source that marks no position as -99 or 0, 0 (the MET
// item list, a source the poll does not read): live unless so marked.
Fix FixOfNumbers(double latitude, double longitude);
// A position as written (typed, picked, read from a log): no fix when it
// is empty, 0, 0 or -99; else of the status given. The text is kept.
Fix FixOfText(const std::string& latitude, const std::string& longitude, FixStatus status);

// The latitude (axis 0) or longitude (1) as the form writes it: the
// written text, or "00.00000" / "000.00000" shown, "00.000000" polled.
std::string FixText(const Fix& fix, int axis, FixForm form);

} // namespace morvane
