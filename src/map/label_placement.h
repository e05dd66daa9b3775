#pragma once

#include "map/projection.h"

#include <optional>
#include <vector>

namespace morvane {

// Where a label is drawn: its box on the chart, from its top left corner.
struct LabelBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A label to place beside its point, at its size.
struct LabelWish {
    ScreenPoint point;
    double width = 0;
    double height = 0;
};

// Places labels as chart software does: in the order given, the first ones
// first, each beside its point (right above, right below, left above, left
// below), clear of the labels placed before it and of every point's mark
// (a square of markHalf each way). A label that finds no clear place is
// left out (nothing).
std::vector<std::optional<LabelBox>> PlaceLabels(const std::vector<LabelWish>& wishes, double markHalf);

} // namespace morvane
