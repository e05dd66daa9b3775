#pragma once

#include "platform/map_view.h"

#include <string_view>
#include <vector>

namespace morvane {

// One closed ring of the land's outline, with the box it lies in.
struct CoastRing {
    std::vector<GeoPoint> points;
    GeoPoint southWest;
    GeoPoint northEast;
};

// The rings of the coastline file: each line a ring of integers, thousandths
// of a degree, the first point whole and each further one as its change
// from the point before; lines starting with "#" are remarks. A line that is
// no ring (a stray word, an odd count) is left out.
std::vector<CoastRing> ParseCoastline(std::string_view text);

} // namespace morvane
