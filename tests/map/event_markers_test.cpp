#include "ground/event_table.h"
#include "map/event_markers.h"

#include "map/map_window.h"
#include "logger.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::Logger;

Event Logged(const std::string& number, const std::string& activity, const std::string& text, const std::string& lat,
             const std::string& lon)
{
    return EventOfFields({"2612SH", number, "93.3", "26.7", "93.3", "26.7", "23-Dec-2026", "10:30:05", lat, lon,
                          activity, text, "JRB", "23-Dec-2026", "18:30:05", "calm", "1"});
}

TEST(EventMarkers, EveryEventWithAPositionByItsLoggedActivity)
{
    const std::vector<Event> events = {
        Logged("57", "CTD", "CTD DEPLOYED", "32.956400", "-117.305400"),
        Logged("58", "BONGO", "BONGO DEPLOYED", "32.95", "-117.31"),
        Logged("59", "Ancillary", "SIGHTING", "-99.00000", "-99.00000"),
        Logged("60", "CTD", "CTD RECOVERED", "00.000000", "00.000000"),
        Logged("61", "", "ctd deployed", "32.8464", "-117.5312"),
    };
    const auto markers = EventMarkers(events, "LabEvents.txt");
    ASSERT_EQ(markers.size(), 3u) << "59 (-99) and 60 (no fix) have no position";
    EXPECT_EQ(markers[0].eventNumber, "57");
    EXPECT_EQ(markers[0].activity, "CTD");
    EXPECT_DOUBLE_EQ(markers[0].position.lat, 32.9564);
    EXPECT_EQ(markers[0].toolTip, "Event 57: CTD DEPLOYED (CTD)\nLine.Sta 93.3 26.7, 23-Dec-2026 10:30:05\n"
                                  "32.956400, -117.305400  JRB\ncalm");
    EXPECT_EQ(markers[1].activity, "BONGO");
    EXPECT_EQ(markers[2].activity, "Ancillary") << "an older row without its activity: the recorder's, in its own case";
}

TEST(EventMarkers, ActivitiesKeepTheirColours)
{
    EXPECT_EQ(ActivityColour("CTD"), ActivityColour("CTD"));
    EXPECT_NE(ActivityColour("CTD"), ActivityColour("BONGO"));
    EXPECT_NE(ActivityColour("CTD"), ActivityColour("STATION"));
    EXPECT_EQ(ActivityColour("ZOOPLANKTON PUMP"), ActivityColour("ZOOPLANKTON PUMP"));
}

TEST(EventMarkers, EventsAtOneSpotAreOneGroupThatCountsAndListsThem)
{
    std::vector<ScreenPoint> points(15, ScreenPoint{100, 100});
    points[3] = {103, 101};
    points.push_back({140, 100});
    const auto groups = MarkerGroups(points, 5);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 15u);
    EXPECT_EQ(groups[1], std::vector<std::size_t>{15});

    std::vector<EventMarker> markers;
    for (int k = 0; k < 15; ++k)
        markers.push_back({std::to_string(k), {}, "CTD", "Event " + std::to_string(k) + ": CTD\nsecond line"});
    std::vector<const EventMarker*> group;
    for (const EventMarker& m : markers)
        group.push_back(&m);
    const std::string tip = GroupToolTip(group);
    EXPECT_EQ(tip.rfind("15 events here:\nEvent 0: CTD\nEvent 1: CTD\n", 0), 0u) << tip;
    EXPECT_NE(tip.find("\nEvent 11: CTD\n... and 3 more"), std::string::npos) << tip;
    EXPECT_EQ(GroupToolTip({&markers[0]}), markers[0].toolTip) << "one event keeps its whole text";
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
        grid.setRows(2);
        grid.setCell(1, 0, "60");
    }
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
    logger.w.search.txtFindAct.text = "bon";
    EXPECT_EQ(shown(), (std::vector<std::string>{"58", "59"}));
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
    EXPECT_EQ(logger.app.frmMap.openings, openings + 1) << "each opening reads the log anew";

    frmMap_MarkerClick(logger.app, "60");
    EXPECT_EQ(logger.w.EventLog.rowSel(), 1);
    frmMap_MarkerClick(logger.app, "58");
    EXPECT_EQ(logger.w.EventLog.rowSel(), 1);
    EXPECT_EQ(logger.w.StatusBar1.text(1),
              "Event 58 is not in the grid's view: Config, Displayed Events, All Events shows it");
    frmMap_Close(logger.app);
    EXPECT_FALSE(logger.app.frmMap.visible);
}

TEST(MapWindow, OpensAroundTheCruiseAndStaysWhereTheOperatorLeftIt)
{
    testing::TestApp t;
    t.app.survey.StationTable[1] = {"93.3", "26.7", "32.9564", "117.3054", "STD", "230", ""};
    mnuCruiseMap_Click(t.app);
    ASSERT_EQ(t.app.frmMap.stations.size(), 1u);
    EXPECT_NEAR(t.app.frmMap.view.centre.lat, 32.9564, 1e-6);
    t.app.frmMap.view.pixelsPerDegree = 7;
    mnuCruiseMap_Click(t.app);
    EXPECT_EQ(t.app.frmMap.view.pixelsPerDegree, 7) << "opened again, the chart stays where the operator left it";
}

} // namespace
} // namespace morvane
