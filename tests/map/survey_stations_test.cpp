/*
 * Checks the conversion from line and station to a position, and the station list that the map
 * draws from it. StandardStations merges the stations of the line files with those of the station
 * list; a listed position wins, and GridPosition fills in where there is none. The fixture writes
 * small versions of these files and loads the list window before each test.
 */
#include "map/survey_stations.h"

#include "grid/line_station.h"
#include "flows/station_list_window.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::TestApp;

TEST(GridPosition, IsTheInverseOfTheGridsLineAndStation)
{
    struct Case {
        double line, station;
        const char* lineText;
        const char* stationText;
    };
    // Each pair goes to a position and back. The way back takes floats and gives text with one
    // decimal, which absorbs the rounding.
    for (const Case c : {Case{80, 60, "80.0", "60.0"}, Case{93.3, 26.7, "93.3", "26.7"}, Case{90, 120, "90.0", "120.0"},
                         Case{66.7, 45, "66.7", "45.0"}, Case{76.7, 100, "76.7", "100.0"}}) {
        const GeoPoint p = GridPosition(c.line, c.station);
        std::string line, station;
        LineStationFromPosition(static_cast<float>(p.lat), static_cast<float>(p.lon), line, station);
        EXPECT_EQ(line, c.lineText) << p.lat << " " << p.lon;
        EXPECT_EQ(station, c.stationText) << p.lat << " " << p.lon;
    }
    // The grid's own worked example: 93.3 26.7 lies at about 32.9558 N, 117.3053 W.
    const GeoPoint p = GridPosition(93.30269783188953, 26.70318134879679);
    EXPECT_NEAR(p.lat, 32.9558, 1e-4);
    EXPECT_NEAR(p.lon, -117.3053, 1e-4);
}

// The files have to be on the drive before frmStaList_Load runs, as the tests use the survey of
// the app it has loaded.
struct StationsTest : ::testing::Test {
    TestApp t;
    void SetUp() override
    {
        t.drives.write("C:\\Morvane\\Lines.txt", "93.3\r\n  \r\n63.3\r\n80.0\r\n");
        t.drives.write("C:\\Morvane\\Line93.txt", "26.7\r\n28.0\r\n\r\n");
        // The list gives west longitude without a sign: 117.3054 becomes -117.3054 on the map. The
        // second row leaves its position empty.
        t.drives.write("C:\\Morvane\\StationList113.csv", "Line,Sta,DLat,DLon,StaType,BotD,\r\n"
                                                          "93.3,26.70,32.9564,117.3054,STD,230,\r\n"
                                                          "90.0,60.0,,,STD,4000,\r\n");
        frmStaList_Load(t.app);
    }
    // The result points into the vector passed in, so that must outlive it. Null means that no
    // station has this label.
    const MapStation* find(const std::vector<MapStation>& all, const std::string& label)
    {
        for (const MapStation& s : all)
            if (s.label == label)
                return &s;
        return nullptr;
    }
};

TEST_F(StationsTest, EveryStationOfTheLineFilesAndTheListOnceAtItsListedOrGridPosition)
{
    // Line 80.0 has no station file here and line 63.3 none at all: they add nothing.
    const auto stations = StandardStations(t.files, t.app.config, t.app.survey);
    // Two stations from the line file and two from the list, less the one they share, make three.
    ASSERT_EQ(stations.size(), 3u);
    const MapStation* listed = find(stations, "93.3 26.7");
    ASSERT_NE(listed, nullptr) << "the list's 26.70 is the line file's 26.7";
    EXPECT_DOUBLE_EQ(listed->position.lat, 32.9564);
    EXPECT_DOUBLE_EQ(listed->position.lon, -117.3054);
    const MapStation* gridOnly = find(stations, "93.3 28.0");
    ASSERT_NE(gridOnly, nullptr);
    const GeoPoint expected = GridPosition(93.3, 28.0);
    EXPECT_NEAR(gridOnly->position.lat, expected.lat, 1e-6);
    const MapStation* noPosition = find(stations, "90.0 60.0");
    ASSERT_NE(noPosition, nullptr) << "a listed station without a position stands where the grid puts it";
    EXPECT_NEAR(noPosition->position.lat, GridPosition(90, 60).lat, 1e-6);
}

TEST_F(StationsTest, UnreadableFilesLeaveOutTheirStationsOnly)
{
    // Set after SetUp, so the station list has already loaded and only the line file is lost.
    t.files.failReads("C:\\Morvane\\Line93.txt");
    const auto stations = StandardStations(t.files, t.app.config, t.app.survey);
    // Without the line file the label keeps the list's own spelling, 26.70 instead of 26.7.
    // Station 28.0 stood only in the line file and is gone.
    EXPECT_NE(find(stations, "93.3 26.70"), nullptr);
    EXPECT_EQ(find(stations, "93.3 28.0"), nullptr);
}

} // namespace
} // namespace morvane
