#pragma once

#include "ground/review_state.h"

#include <optional>
#include <string_view>

namespace morvane {

// Row 0 of the displayed events holds the column headers.
constexpr int kFirstEventRow = 1;

// Makes sure the displayed events have the row, growing them when the
// design's rows are used up, so that no event is written past their end.
void EnsureEventLogRow(Review& review, int row);

// The first row of the displayed events that holds the event number, or
// nothing; an empty number is in no row.
std::optional<int> RowOfEvent(const Review& review, std::string_view eventNumber);

} // namespace morvane
