/*
 * Turns the coastline text into rings of latitude and longitude, each with its bounding box.
 * ParseCoastline takes one line at a time, has ReadNumbers check and split it, then adds up the
 * changes into points. A rejected line is skipped and the rest are still read.
 */
#include "map/coastline.h"

#include <algorithm>
#include <charconv>

namespace morvane {

namespace {

constexpr double kUnit = 0.001; // degrees

bool ReadNumbers(std::string_view line, std::vector<long>& numbers)
{
    numbers.clear();
    const char* p = line.data();
    const char* end = p + line.size();
    while (p < end) {
        // from_chars does not skip spaces itself, and the '\r' is what a CRLF file leaves at the
        // line's end. Other separators, such as a comma or a tab, make the line fail.
        while (p < end && (*p == ' ' || *p == '\r'))
            ++p;
        if (p == end)
            break;
        long value = 0;
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc())
            return false;
        numbers.push_back(value);
        p = next;
    }
    // Three points at least, so the caller may take points[0] without a check.
    return numbers.size() >= 6 && numbers.size() % 2 == 0;
}

} // namespace

std::vector<CoastRing> ParseCoastline(std::string_view text)
{
    std::vector<CoastRing> rings;
    std::vector<long> numbers;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        if (line.empty() || line[0] == '#' || !ReadNumbers(line, numbers))
            continue;
        CoastRing ring;
        long x = 0, y = 0;
        // Longitude comes first in the file, latitude first in GeoPoint. The sums stay in integers
        // so that no rounding builds up: "-117000 32000 500 0 0 500" gives longitudes -117,
        // -116.5, -116.5 and latitudes 32, 32, 32.5.
        for (std::size_t i = 0; i < numbers.size(); i += 2) {
            x += numbers[i];
            y += numbers[i + 1];
            ring.points.push_back({static_cast<double>(y) * kUnit, static_cast<double>(x) * kUnit});
        }
        ring.southWest = ring.northEast = ring.points[0];
        for (const GeoPoint& p : ring.points) {
            ring.southWest = {std::min(ring.southWest.lat, p.lat), std::min(ring.southWest.lon, p.lon)};
            ring.northEast = {std::max(ring.northEast.lat, p.lat), std::max(ring.northEast.lon, p.lon)};
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

} // namespace morvane
