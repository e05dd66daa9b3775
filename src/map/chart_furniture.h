#pragma once

#include "platform/map_view.h"

#include <string>
#include <vector>

namespace morvane {

// A scale bar of a round length in nautical miles, measured at the centre
// of the chart.
struct ScaleBar {
    double pixels = 0;
    std::string label; // "20 NM"
};
// The longest round length (1, 2 or 5 times a power of ten) that fits in
// maxPixels.
ScaleBar ChooseScaleBar(const MapView& view, double maxPixels);

// A parallel or a meridian of the lat/lon graticule.
struct GraticuleLine {
    bool parallel = false; // a latitude; otherwise a longitude
    double degrees = 0;
    std::string label; // "32°30'N", "117°W"
};
// Lines at a round spacing (minutes to tens of degrees) that puts a few of
// them across the chart.
std::vector<GraticuleLine> ChooseGraticule(const MapView& view);

// "32°30'N", "117°W": whole degrees and minutes of a graticule line.
std::string GraticuleLabel(double degrees, bool parallel);

} // namespace morvane
