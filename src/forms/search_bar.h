#pragma once

#include "forms/controls.h"

namespace morvane {

// The search boxes above the events grid: text in any column, activity,
// Line.Sta and a date range. They only choose which rows the grid shows.
struct SearchBar {
    SearchBar();

    ControlArray<0, 5> lblFind;
    Control txtFind;
    Control txtFindAct;
    Control txtFindSta;
    Control txtFindFrom;
    Control txtFindTo;
    Control cmdFindClear;
};

} // namespace morvane
