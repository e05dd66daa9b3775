#include "map/event_markers.h"

#include "map/map_window.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

Grid EventGrid()
{
    Grid g;
    g.setRows(8);
    g.setCols(10);
    const std::vector<std::vector<std::string>> rows = {
        {"57", "93.3", "26.7", "23-Dec-2026", "10:30:05", "CTD DEPLOYED", "32.956400", "-117.305400", "JRB", "calm"},
        {"58", "93.3", "26.7", "23-Dec-2026", "10:45:00", "BONGO DEPLOYED", "32.95", "-117.31", "JRB", ""},
        {"59", "93.3", "28.0", "23-Dec-2026", "11:00:00", "SIGHTING", "-99.00000", "-99.00000", "AMK", ""},
        {"60", "93.3", "28.0", "23-Dec-2026", "11:10:00", "CTD RECOVERED", "00.000000", "00.000000", "AMK", ""},
        {"61", "", "", "", "", "NOTE", "", "", "", ""},
        {"62", "93.3", "30.0", "23-Dec-2026", "12:00:00", "ctd deployed", "32.8464", "-117.5312", "", ""},
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            g.setCell(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
    return g;
}

TEST(EventMarkers, EveryRowWithAPositionByTheActivityItLogs)
{
    const auto markers = EventMarkers(EventGrid(), "LabEvents.txt");
    ASSERT_EQ(markers.size(), 3u) << "rows 3 (-99), 4 (no fix), 5 (no position) and the empty rows have none";
    EXPECT_EQ(markers[0].row, 1);
    EXPECT_EQ(markers[0].activity, "CTD");
    EXPECT_DOUBLE_EQ(markers[0].position.lat, 32.9564);
    EXPECT_DOUBLE_EQ(markers[0].position.lon, -117.3054);
    EXPECT_EQ(markers[0].toolTip, "Event 57: CTD DEPLOYED (CTD)\nLine.Sta 93.3 26.7, 23-Dec-2026 10:30:05\n"
                                  "32.956400, -117.305400  JRB\ncalm");
    EXPECT_EQ(markers[1].activity, "BONGO");
    EXPECT_EQ(markers[2].row, 6);
    EXPECT_EQ(markers[2].activity, "Ancillary") << "CTD is matched in its own case, as the recorder does";
}

TEST(EventMarkers, ActivitiesKeepTheirColours)
{
    EXPECT_EQ(ActivityColour("CTD"), ActivityColour("CTD"));
    EXPECT_NE(ActivityColour("CTD"), ActivityColour("BONGO"));
    EXPECT_NE(ActivityColour("CTD"), ActivityColour("STATION"));
    EXPECT_EQ(ActivityColour("ZOOPLANKTON PUMP"), ActivityColour("ZOOPLANKTON PUMP"));
}

TEST(MapWindow, OpensAroundTheCruiseAndAMarkerClickSelectsItsRow)
{
    testing::TestApp t;
    t.app.frmActivity.EventLog = EventGrid();
    t.app.survey.StationTable[1] = {"93.3", "26.7", "32.9564", "117.3054", "STD", "230", ""};
    mnuCruiseMap_Click(t.app);
    EXPECT_TRUE(t.app.frmMap.visible);
    ASSERT_EQ(t.app.frmMap.stations.size(), 1u);
    EXPECT_NEAR(t.app.frmMap.view.centre.lat, 32.9564, 1e-6);

    t.app.frmMap.view.pixelsPerDegree = 7;
    mnuCruiseMap_Click(t.app);
    EXPECT_EQ(t.app.frmMap.view.pixelsPerDegree, 7) << "opened again, the chart stays where the operator left it";

    frmMap_MarkerClick(t.app, 6);
    EXPECT_EQ(t.app.frmActivity.EventLog.rowSel(), 6);
    frmMap_MarkerClick(t.app, 0);
    EXPECT_EQ(t.app.frmActivity.EventLog.rowSel(), 6) << "the header row is no event";
    frmMap_Close(t.app);
    EXPECT_FALSE(t.app.frmMap.visible);
}

} // namespace
} // namespace morvane
