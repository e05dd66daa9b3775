/*
 * Works out the scale bar and the latitude and longitude lines for a chart from the view's size,
 * centre and scale. Both choosers measure the view through ToGeo and leave it unchanged.
 * GraticuleLabel names each line that ChooseGraticule makes.
 */
#include "map/chart_furniture.h"

#include "map/projection.h"

#include <cmath>
#include <numbers>

namespace morvane {

namespace {

constexpr double kMinutesPerDegree = 60;
// Spacings in minutes, from a minute to thirty degrees.
constexpr double kSpacings[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 1800};
constexpr int kMostLines = 8;

std::string RoundLength(double nm)
{
    if (nm >= 1)
        return std::to_string(static_cast<long long>(std::llround(nm))) + " NM";
    std::string text = std::to_string(nm);
    text.erase(text.find_last_not_of('0') + 1);
    return text + " NM";
}

} // namespace

ScaleBar ChooseScaleBar(const MapView& view, double maxPixels)
{
    const double lat = ToGeo(view, {view.width / 2.0, view.height / 2.0}).lat;
    // Mercator stretches a mile by 1/cos(lat): at 600 pixels per degree it takes 10 pixels on the
    // equator and 20 at 60 degrees.
    const double pixelsPerNm = view.pixelsPerDegree / kMinutesPerDegree / std::cos(lat * std::numbers::pi / 180);
    const double longest = maxPixels / pixelsPerNm;
    double best = 0;
    // Candidates rise in length, so the last that fits is the longest. For 37 NM the powers run 1,
    // 10, 100 and 20 wins.
    for (double power = std::pow(10.0, std::floor(std::log10(longest)) - 1); power <= longest * 10; power *= 10)
        for (double step : {1.0, 2.0, 5.0})
            if (step * power <= longest)
                best = step * power;
    return {best * pixelsPerNm, RoundLength(best)};
}

std::string GraticuleLabel(double degrees, bool parallel)
{
    // Rounding before the split carries into the degrees: 32.9999 gives 1980 minutes and reads 33
    // degrees, not 32 degrees 60.
    const long long minutes = std::llround(std::abs(degrees) * kMinutesPerDegree);
    std::string text = std::to_string(minutes / 60) + "\xB0";
    if (minutes % 60)
        text += (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60) + "'";
    if (minutes == 0)
        return text;
    return text + (parallel ? (degrees > 0 ? "N" : "S") : (degrees > 0 ? "E" : "W"));
}

std::vector<GraticuleLine> ChooseGraticule(const MapView& view)
{
    const GeoPoint topLeft = ToGeo(view, {0, 0});
    const GeoPoint bottomRight = ToGeo(view, {static_cast<double>(view.width), static_cast<double>(view.height)});
    const double span = std::max(bottomRight.lon - topLeft.lon, topLeft.lat - bottomRight.lat) * kMinutesPerDegree;
    double spacing = kSpacings[std::size(kSpacings) - 1];
    // The smallest spacing that cuts the longer side into at most eight parts wins: 180 minutes
    // makes 12 parts at 15 but 6 at 30. A span over 240 degrees keeps the last spacing.
    for (double s : kSpacings)
        if (span / s <= kMostLines) {
            spacing = s;
            break;
        }
    std::vector<GraticuleLine> lines;
    const auto add = [&](double from, double to, bool parallel, double limit) {
        // Starts at the first multiple of the spacing inside the edge: -7038 minutes at 30 gives
        // -7020, the meridian 117 W.
        for (double m = std::ceil(from * kMinutesPerDegree / spacing) * spacing; m <= to * kMinutesPerDegree;
             m += spacing)
            if (std::abs(m) <= limit * kMinutesPerDegree)
                lines.push_back({parallel, m / kMinutesPerDegree, GraticuleLabel(m / kMinutesPerDegree, parallel)});
    };
    add(bottomRight.lat, topLeft.lat, true, 90);
    add(topLeft.lon, bottomRight.lon, false, 180);
    return lines;
}

} // namespace morvane
