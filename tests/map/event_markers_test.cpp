/*
 * Turns logged events into map markers, gathers markers that lie close together on the screen, and
 * applies the search to what the map shows. EventMarkers drops events without a position,
 * MarkerGroups works on screen points alone and answers with their indices, and GroupToolTip joins
 * the texts of one group. The last test goes the whole way from a log file through
 * CruiseMapEvents.
 */
#include "ground/event_table.h"
#include "map/event_markers.h"

#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Fills the 17 fields of a log row in column order. Number, activity, text and position vary; the
// rest is fixed, so a tooltip can be compared as a whole.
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
    // Markers close up over dropped events: markers[2] is event 61, the fifth of the list, so an
    // index into one is no index into the other.
    ASSERT_EQ(markers.size(), 3u) << "59 (-99) and 60 (no fix) have no position";
    EXPECT_EQ(markers[0].eventNumber, "57");
    EXPECT_EQ(markers[0].activity, "CTD");
    EXPECT_DOUBLE_EQ(markers[0].position.lat, 32.9564);
    // The position appears as logged, with its trailing zeros, not reformatted from the number.
    EXPECT_EQ(markers[0].toolTip, "Event 57: CTD DEPLOYED (CTD)\nLine.Sta 93.3 26.7, 23-Dec-2026 10:30:05\n"
                                  "32.956400, -117.305400  JRB\ncalm");
    EXPECT_EQ(markers[1].activity, "BONGO");
    // Event 61 has an empty activity field and gets Ancillary, although its text reads "ctd
    // deployed".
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
    // Moved by 3 and 1 pixels, about 3.2 away and so within the reach of 5. The point at 140 is 40
    // pixels off and stays alone.
    points[3] = {103, 101};
    points.push_back({140, 100});
    const auto groups = MarkerGroups(points, 5);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 15u);
    // The group holds the index 15, which is the sixteenth point.
    EXPECT_EQ(groups[1], std::vector<std::size_t>{15});

    std::vector<EventMarker> markers;
    for (int k = 0; k < 15; ++k)
        markers.push_back({std::to_string(k), {}, "CTD", "Event " + std::to_string(k) + ": CTD\nsecond line"});
    std::vector<const EventMarker*> group;
    // The pointers lead into markers, so it must be full before they are taken: a later push_back
    // could move its elements.
    for (const EventMarker& m : markers)
        group.push_back(&m);
    const std::string tip = GroupToolTip(group);
    // rfind from position 0 tests whether the text starts this way. Only the first line of each
    // marker's tooltip is used.
    EXPECT_EQ(tip.rfind("15 events here:\nEvent 0: CTD\nEvent 1: CTD\n", 0), 0u) << tip;
    // Twelve events are listed, 0 to 11, and 15 - 12 leaves 3 more.
    EXPECT_NE(tip.find("\nEvent 11: CTD\n... and 3 more"), std::string::npos) << tip;
    EXPECT_EQ(GroupToolTip({&markers[0]}), markers[0].toolTip) << "one event keeps its whole text";
}

// The search hides what it hides in the grid: asked of each event of the
// log laid out as the grid lays out its row.
TEST(EventMarkers, TheCruisesEventsLessThoseTheSearchHides)
{
    testing::TestApp t;
    std::string log;
    log += EventCsvRow(Logged("57", "CTD", "CTD DEPLOYED", "32.9564", "-117.3054"), FixForm::Shown) + "\r\n";
    log += EventCsvRow(Logged("58", "BONGO", "BONGO DEPLOYED", "32.95", "-117.31"), FixForm::Shown) + "\r\n";
    log += EventCsvRow(Logged("59", "BONGO", "BONGO RECOVERED", "32.94", "-117.32"), FixForm::Shown) + "\r\n";
    t.drives.write("C:\\Morvane\\2612SHEvents.csv", log);
    // Reads the log again on each call, so the searches don't build on one another.
    const auto numbers = [&](const SearchTexts& boxes) {
        std::vector<std::string> shown;
        for (const EventMarker& m : CruiseMapEvents(t.files, t.app.config, "2612SH", SearchOfTexts(boxes)).markers)
            shown.push_back(m.eventNumber);
        return shown;
    };
    EXPECT_EQ(numbers({}), (std::vector<std::string>{"57", "58", "59"}));
    // Case doesn't matter, and a part of the field is enough, as "bon" shows for BONGO below.
    EXPECT_EQ(numbers({"deployed", "", "", "", ""}), (std::vector<std::string>{"57", "58"}));
    EXPECT_EQ(numbers({"", "bon", "", "", ""}), (std::vector<std::string>{"58", "59"}));
    // Comes last because every call of numbers needs this file readable.
    t.files.failReads("C:\\Morvane\\2612SHEvents.csv");
    EXPECT_EQ(CruiseMapEvents(t.files, t.app.config, "2612SH", {}).problem,
              "Unable to read C:\\Morvane\\2612SHEvents.csv: no events shown");
}

} // namespace
} // namespace morvane
