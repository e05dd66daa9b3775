#include "track.h"

#include <cmath>

namespace gps_sim {

Fix Track::at(double seconds, std::chrono::sys_time<std::chrono::milliseconds> utc) const
{
    // A nautical mile is a minute of latitude; a minute of longitude shrinks
    // with the cosine of the latitude.
    constexpr double kRadians = 3.14159265358979323846 / 180;
    const double miles = knots * seconds / 3600;
    Fix fix;
    fix.utc = utc;
    fix.latitude = latitude + miles * std::cos(course * kRadians) / 60;
    const double middle = (latitude + fix.latitude) / 2 * kRadians;
    fix.longitude = std::remainder(longitude + miles * std::sin(course * kRadians) / (60 * std::cos(middle)), 360.0);
    fix.knots = knots;
    fix.course = course;
    return fix;
}

} // namespace gps_sim
