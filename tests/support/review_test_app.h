#pragma once

#include "flows/startup.h"
#include "test_app.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::testing {

// A logger of cruise 2612SH with its program folder on C, its data directory
// on Q and the displayed-events grid laid out, as start-up leaves them.
struct ReviewTestApp : TestApp {
    static constexpr const char* kLog = "Q:\\Events\\2612SHEvents.csv";

    ReviewTestApp()
    {
        std::filesystem::create_directories(drives.native(app.config.ProgramFolder));
        app.config.DataDirectory = "Q:\\Events\\";
        app.frmActivity.Text1[0].text = "2612SH";
        LayOutEventLog(app.frmActivity.EventLog);
    }
    // The small cruise log of tests/fixtures/review as the shared log.
    void useFixtureLog() const { drives.copyFixture("review", "Q:\\Events\\"); }

    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> cells;
        for (int col = 0; col < 10; ++col)
            cells.push_back(app.review.rows.cell(r, col));
        return cells;
    }
};

using Row = std::vector<std::string>;
inline const Row kEmptyRow(10);

} // namespace morvane::testing
