#pragma once

#include <array>
#include <string>

namespace morvane {

// Degrees to radians with the grid's own factor.
double DegToRad(double x);

// The Mercator latitude of the grid, in degrees.
double MercatorLatitude(double latitude);

// Every value of one line/station computation, so that it can be checked
// step by step against the grid's reference values.
struct LineStationTrace {
    double latitude = 0;  // widened from 32 bits
    double longitude = 0; // widened from 32 bits, east positive
    double M0 = 0;        // Mercator latitude of the origin
    double Mercator = 0;  // Mercator latitude of the position
    double A = 0, B = 0, C = 0, D = 0;
    double E = 0;                   // Mercator latitude of the foot on line 80's normal
    std::array<double, 5> passes{}; // the inverse step, pass by pass
    double line = 0;
    double station = 0;
};

LineStationTrace TraceLineStation(float latitude, float longitude);

// Grid line and station of a position (north and east positive), each
// rounded to one decimal as "##0.0".
void LineStationFromPosition(float latitude, float longitude, std::string& line, std::string& station);

} // namespace morvane
