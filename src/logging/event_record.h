#pragma once

#include "ground/event.h"
#include "ground/nav_state.h"

#include <string>

namespace morvane {

// The poll's position as the event and HTML logs carry it: written empty
// before the first poll.
Fix PolledFix(const Nav& nav);

// The latitude (axis 0) or longitude (1) of the last poll as the recorder
// writes it, "00.000000"; empty before the first poll.
std::string LastPositionText(const Nav& nav, int axis);

// The 15-cell HTML table row (no calculated line and station), on one line.
std::string HtmlRow(const Event& event, FixForm form);

// A row of any log with another event number: the second field of a CSV
// row, the second cell of an HTML row.
std::string WithEventNumber(const std::string& row, bool html, const std::string& number);

} // namespace morvane
