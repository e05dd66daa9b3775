#pragma once

#include "flows/station_list_window.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane::testing {

// A logger whose program folder holds the grid fixture: Lines.txt, the
// station files of lines 93.3 and 80.0 (none for 90.0) and a station list.
struct GridApp : TestApp {
    FrmActivity& w = app.frmActivity;

    GridApp()
    {
        drives.copyFixture("grid", "C:\\Morvane\\");
        w.Combo3.items = {"93.3", "80.0", "63.3", "90.0"};
        w.Combo3.text = "93.3";
        w.Combo4.items = {"26.7", "28.0"};
        w.Combo4.text = "26.7";
        frmStaList_Load(app);
    }
};

} // namespace morvane::testing
