#include "grid/line_station.h"

#include "ground/formats.h"

#include <cmath>

namespace morvane {

namespace {

// The grid: origin line 80, station 60 at 34.15 N, 121.15 W, turned by 30
// degrees, lines -0.2 and stations 1/15 apart in these units.
constexpr double kOriginLatitude = 34.15;
constexpr double kOriginWest = 121.15;
constexpr double kOriginLine = 80;
constexpr double kOriginStation = 60;
constexpr double kRotation = 30;
constexpr double kLineSpacing = -0.2;
constexpr double kStationSpacing = 1.0 / 15;
// 0.387815 of the forward formula expressed in radians.
constexpr double kInverseTerm = 0.0067686;

} // namespace

double DegToRad(double x) { return x * 0.0174532925199433; }

double MercatorLatitude(double latitude)
{
    // The short pi belongs to the grid's definition; the inverse step below
    // uses the full one.
    return std::log(std::tan(DegToRad(latitude / 2 + 45))) * 180 / 3.14159265 - std::sin(DegToRad(latitude)) * 0.387815;
}

LineStationTrace TraceLineStation(float latitude, float longitude)
{
    LineStationTrace t;
    t.latitude = latitude;
    t.longitude = longitude;
    const double west = -t.longitude;
    t.M0 = MercatorLatitude(kOriginLatitude);
    t.Mercator = MercatorLatitude(t.latitude);
    t.A = (t.Mercator - t.M0) * std::tan(DegToRad(kRotation));
    t.B = west - kOriginWest - t.A;
    t.C = t.A / std::sin(DegToRad(kRotation));
    t.D = t.B * std::sin(DegToRad(kRotation));
    t.E = (t.C + t.D) * std::cos(DegToRad(kRotation)) + t.M0;

    const double pi = 4 * std::atan(1.0);
    const double e = t.E * pi / 180;
    double y = t.E;
    for (double& pass : t.passes) {
        y = 2 * (std::atan(std::exp(kInverseTerm * std::sin(DegToRad(y)) + e)) * 180 / pi - 45);
        pass = y;
    }
    t.line = (y - kOriginLatitude) / std::cos(DegToRad(kRotation)) / kLineSpacing + kOriginLine;
    t.station = (y - t.latitude) / std::sin(DegToRad(kRotation)) / kStationSpacing + kOriginStation;
    return t;
}

void LineStationFromPosition(float latitude, float longitude, std::string& line, std::string& station)
{
    const LineStationTrace t = TraceLineStation(latitude, longitude);
    line = FormatNumber(t.line, "##0.0");
    station = FormatNumber(t.station, "##0.0");
}

} // namespace morvane
