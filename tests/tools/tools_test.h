#pragma once

#include "flows/configuration_load.h"
#include "ground/configuration.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane::testing {

// A logger whose configuration (cruise 0701JD, clock on UTC, a 22nd line)
// has been read, for the configuration tools.
struct ToolsTest : ::testing::Test {
    TestApp t;
    App& app = t.app;

    static constexpr const char* kConfig = "C:\\Morvane\\Morvane.cfg";

    ToolsTest()
    {
        t.drives.copyFixture("tools", "C:\\Morvane\\");
        LoadConfiguration(app);
    }
    std::vector<std::string> lines(const std::string& path) const { return SplitLines(t.drives.read(path)); }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> messages()
    {
        auto texts = t.dialogs.texts();
        t.dialogs.shown.clear();
        return texts;
    }
};

} // namespace morvane::testing
