#pragma once

#include "nmea_builder.h"

namespace gps_sim {

// A ship sailing a straight course at a steady speed from a start position.
struct Track {
    double latitude = 32.9558;
    double longitude = -117.3053;
    double course = 270;
    double knots = 10;

    // The fix after the given number of seconds under way.
    // Longitudes past 180 degrees go on round the earth.
    Fix at(double seconds, std::chrono::sys_time<std::chrono::milliseconds> utc) const;
};

} // namespace gps_sim
