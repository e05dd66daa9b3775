/*
 * Checks the four menu items that choose which logged events the grid shows. A click moves the
 * check mark and stores the keyword in both the review state and setting 17, but the grid keeps
 * its rows, because the mode is applied when events are loaded at start-up. The start-up tests put
 * a keyword into the configuration file and load the main window from it.
 */
#include "flows/configuration_load.h"
#include "ground/configuration.h"
#include "flows/displayed_events_load.h"
#include "flows/displayed_events_menu.h"
#include "review_test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::ReviewTestApp;

// Ties a click handler to its menu item, as a pointer to member, and to the keyword it stores, so
// one loop can test them all.
struct Item {
    void (*click)(App&);
    MenuItem FrmActivity::*menu;
    const char* keyword;
};
const Item kItems[] = {
    {mnuLastEvent_Click, &FrmActivity::mnuLastEvent, "LASTEVENT"},
    {mnuCurrSta_Click, &FrmActivity::mnuCurrSta, "CURRENTSTA"},
    {mnuLastSta_Click, &FrmActivity::mnuLastSta, "LASTSTA"},
    {mnuAllEvents_Click, &FrmActivity::mnuAllEvents, "ALLEVENTS"},
};

struct DisplayedEventsMenuTest : ::testing::Test {
    ReviewTestApp t;
    FrmActivity& w = t.app.frmActivity;

    // A keyword that matches no item asserts that none is checked.
    void expectOnlyChecked(const char* keyword)
    {
        for (const Item& item : kItems)
            EXPECT_EQ((w.*item.menu).checked, std::string(item.keyword) == keyword) << (w.*item.menu).name;
    }
};

TEST_F(DisplayedEventsMenuTest, EachItemChoosesItsModeForTheNextStart)
{
    t.useFixtureLog();
    t.app.review.DisplayMode = "LASTEVENT";
    LoadDisplayedEvents(t.app);
    for (const Item& item : kItems) {
        // Another item is clicked first so that the item under test really changes the mode; the
        // first item uses the last one for this, the others use the first.
        const Item& other = &item == &kItems[0] ? kItems[3] : kItems[0];
        other.click(t.app);
        item.click(t.app);
        item.click(t.app); // the checked item stays checked
        expectOnlyChecked(item.keyword);
        EXPECT_EQ(t.app.review.DisplayMode, item.keyword);
        EXPECT_EQ(t.app.config.Settings[17], item.keyword);
        // LASTEVENT loaded one event into row 1, so 2 is still the next free row.
        EXPECT_EQ(t.app.review.NextGridRow, 2) << "the grid is not reloaded";
        EXPECT_EQ(t.row(2), testing::kEmptyRow);
    }
}

TEST_F(DisplayedEventsMenuTest, StartUpChecksTheConfiguredModeAndTheChoiceReachesTheFile)
{
    t.drives.copyFixture("startup", "C:\\Morvane\\");
    std::string cfg = t.drives.read("C:\\Morvane\\Morvane.cfg");
    // Both keywords are nine characters long, so the rest of the file keeps its place.
    cfg.replace(cfg.find("LASTEVENT"), 9, "lastevent");
    t.drives.write("C:\\Morvane\\Morvane.cfg", cfg);
    ASSERT_TRUE(LoadMainWindow(t.app));
    expectOnlyChecked("none: lower case is no mode");

    mnuLastEvent_Click(t.app);
    expectOnlyChecked("LASTEVENT");
    WriteConfiguration(t.app);
    const auto lines = SplitLines(t.drives.read("C:\\Morvane\\Morvane.cfg"));
    EXPECT_EQ(lines.at(16), "LASTEVENT");
}

TEST(DisplayedEventsStartUp, CurrentStationComparesWithTheFirstPickerEntries)
{
    // The pickers show 93.3 and 26.7, the first entries of Lines.txt and Line93.txt.
    ReviewTestApp t;
    t.drives.copyFixture("startup", "C:\\Morvane\\");
    std::string cfg = t.drives.read("C:\\Morvane\\Morvane.cfg");
    // The file and the log must be in place before the window loads, since that is when the mode
    // picks the rows.
    cfg.replace(cfg.find("LASTEVENT"), 9, "CURRENTSTA");
    t.drives.write("C:\\Morvane\\Morvane.cfg", cfg);
    t.useFixtureLog();
    ASSERT_TRUE(LoadMainWindow(t.app));
    EXPECT_TRUE(t.app.frmActivity.mnuCurrSta.checked);
    EXPECT_FALSE(t.app.frmActivity.mnuLastEvent.checked);
    // Two events match the station, 101 and 103, so they fill rows 1 and 2 and event 102 is passed
    // over.
    EXPECT_EQ(t.app.review.NextGridRow, 3);
    EXPECT_EQ(t.row(1)[0], "101");
    EXPECT_EQ(t.row(2)[0], "103");
    EXPECT_EQ(t.row(2)[7], "-117.30");
}

} // namespace
} // namespace morvane
