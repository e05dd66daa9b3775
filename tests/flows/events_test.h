#pragma once

#include "test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane::testing {

// A logger with its program folder on drive C, for the event composition tests.
struct EventsTest : ::testing::Test {
    TestApp t;
    App& app = t.app;
    FrmActivity& w = t.app.frmActivity;

    // Writes a file of the program folder, every line ended by CR LF.
    void write(const std::string& name, const std::vector<std::string>& lines)
    {
        t.drives.write(app.config.ProgramFolder + name, JoinCrLf(lines));
    }
    std::string path(const std::string& name) const { return app.config.ProgramFolder + name; }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> messages()
    {
        auto texts = t.dialogs.texts();
        t.dialogs.shown.clear();
        return texts;
    }
};

// n entries named "EVENT 1" ... "EVENT n".
inline std::vector<std::string> Entries(int n)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("EVENT " + std::to_string(i));
    return lines;
}

} // namespace morvane::testing
