/*
 * Checks which logged events the cruise map marks, what a click on a marker does to the event
 * grid, and how the map window opens, reopens and closes. The markers come from the shared log
 * file and are filtered by the search boxes, so the map can show events that the grid does not
 * hold. The fixture sets up that difference with four events in the log and one in the grid.
 */
#include "flows/cruise_map.h"

#include "ground/event_table.h"
#include "logger.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::Logger;

// Fills the 17 fields by position and varies only five of them, so the order of the list must
// follow the order of the event's fields.
Event Logged(const std::string& number, const std::string& activity, const std::string& text, const std::string& lat,
             const std::string& lon)
{
    return EventOfFields({"2612SH", number, "93.3", "26.7", "93.3", "26.7", "23-Dec-2026", "10:30:05", lat, lon,
                          activity, text, "JRB", "23-Dec-2026", "18:30:05", "calm", "1"});
}

// The shared log holds 57 to 60; the grid, as in the Last Event Only view,
// shows only 60.
struct MapEventsTest : ::testing::Test {
    Logger logger;
    void SetUp() override
    {
        std::string log;
        log += EventCsvRow(Logged("57", "CTD", "CTD DEPLOYED", "32.9564", "-117.3054"), FixForm::Shown) + "\r\n";
        log += EventCsvRow(Logged("58", "BONGO", "BONGO DEPLOYED", "32.95", "-117.31"), FixForm::Shown) + "\r\n";
        log += EventCsvRow(Logged("59", "BONGO", "BONGO RECOVERED", "32.94", "-117.32"), FixForm::Shown) + "\r\n";
        log += EventCsvRow(Logged("60", "CTD", "CTD RECOVERED", "32.93", "-117.33"), FixForm::Shown) + "\r\n";
        logger.drives.write("Q:\\Events\\2612SHEvents.csv", log);
        Grid& grid = logger.w.EventLog;
        // Two rows leave row 1 as the only event row, since the event goes below row 0.
        grid.setRows(2);
        grid.setCell(1, 0, "60");
    }
    // Keeps the order of the markers, so the comparisons check the order as well as the selection.
    std::vector<std::string> shown()
    {
        std::vector<std::string> numbers;
        for (const EventMarker& m : CruiseMapEvents(logger.app).markers)
            numbers.push_back(m.eventNumber);
        return numbers;
    }
};

TEST_F(MapEventsTest, TheMapShowsEveryLoggedEventWhateverTheGridShowsLessWhatTheSearchHides)
{
    EXPECT_EQ(shown(), (std::vector<std::string>{"57", "58", "59", "60"}));
    // Lower-case bon finds BONGO, so the search ignores case.
    logger.w.search.txtFindAct.text = "bon";
    EXPECT_EQ(shown(), (std::vector<std::string>{"58", "59"}));
    // Cleared first so that the next search is tested alone.
    logger.w.search.txtFindAct.text.clear();
    logger.w.search.txtFind.text = "recovered";
    EXPECT_EQ(shown(), (std::vector<std::string>{"59", "60"}));
    logger.files.failReads("Q:\\Events\\2612SHEvents.csv");
    const MapEvents unread = CruiseMapEvents(logger.app);
    EXPECT_TRUE(unread.markers.empty());
    EXPECT_EQ(unread.problem, "Unable to read Q:\\Events\\2612SHEvents.csv: no events shown");
}

TEST_F(MapEventsTest, AClickSelectsTheEventsRowOrSaysTheGridDoesNotShowIt)
{
    mnuCruiseMap_Click(logger.app);
    EXPECT_TRUE(logger.app.frmMap.visible);
    const int openings = logger.app.frmMap.openings;
    mnuCruiseMap_Click(logger.app);
    // The window is already visible, so the counter is what shows that a second click opens it
    // again.
    EXPECT_EQ(logger.app.frmMap.openings, openings + 1) << "each opening reads the log anew";

    frmMap_MarkerClick(logger.app, "60");
    EXPECT_EQ(logger.w.EventLog.rowSel(), 1);
    frmMap_MarkerClick(logger.app, "58");
    // The selection stays on the row of event 60; the status bar tells the operator why nothing
    // moved.
    EXPECT_EQ(logger.w.EventLog.rowSel(), 1);
    EXPECT_EQ(logger.w.StatusBar1.text(1),
              "Event 58 is not in the grid's view: Config, Displayed Events, All Events shows it");
    frmMap_Close(logger.app);
    EXPECT_FALSE(logger.app.frmMap.visible);
}

TEST(MapWindow, OpensAroundTheCruiseAndStaysWhereTheOperatorLeftIt)
{
    testing::TestApp t;
    // One station is enough to place the chart: its latitude becomes the centre.
    t.app.survey.StationTable[1] = {"93.3", "26.7", "32.9564", "117.3054", "STD", "230", ""};
    mnuCruiseMap_Click(t.app);
    ASSERT_EQ(t.app.frmMap.stations.size(), 1u);
    EXPECT_NEAR(t.app.frmMap.view.centre.lat, 32.9564, 1e-6);
    // Stands for a zoom by the operator; an opening that placed the chart afresh would overwrite
    // it.
    t.app.frmMap.view.pixelsPerDegree = 7;
    mnuCruiseMap_Click(t.app);
    EXPECT_EQ(t.app.frmMap.view.pixelsPerDegree, 7) << "opened again, the chart stays where the operator left it";
}

} // namespace
} // namespace morvane
