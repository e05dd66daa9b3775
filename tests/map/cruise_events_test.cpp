/*
 * Follows event rows from log text to events and their positions, and checks which file a cruise's
 * log is read from. EventsOfLog works on lines already in memory, while ReadCruiseEvents finds the
 * file through the configuration and returns its path with the events. The file tests write to the
 * test drives first, then read through the same file layer.
 */
#include "ground/cruise_files.h"
#include "ground/event_table.h"
#include "map/cruise_events.h"

#include "logger.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(CruiseEvents, EachEventOnceWithItsLatestRow)
{
    // Neither the header nor the row "short" becomes an event. That leaves three rows for two
    // event numbers.
    const std::vector<std::string> log = {
        "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DateLoc,TimeLoc,DecLat,DecLon,Activity,Event,Operator,DateUTC,"
        "TimeUTC,Comments,Ord_Occ",
        "2612SH,57,93.3,26.7,93.3,26.7,23-Dec-2026,10:30:05,32.9564,-117.3054,CTD,CTD DEPLOYED,JRB,23-Dec-2026,18:30:05,,1",
        "short",
        "2612SH,58,93.3,26.7,93.3,26.7,23-Dec-2026,10:45:00,32.95,-117.31,BONGO,BONGO DEPLOYED,JRB,23-Dec-2026,18:45:00,"
        "\"net torn, rewound\",1",
        // The correction of 57 takes its place.
        "2612SH,57,93.3,26.7,93.3,26.7,23-Dec-2026,10:30:05,32.9564,-117.3054,CTD,CTD DEPLOYED,DLW,23-Dec-2026,18:30:05,,1",
    };
    const auto events = EventsOfLog(log);
    ASSERT_EQ(events.size(), 2u);
    // 57 stays ahead of 58 although its latest row is the last of the log; the initials show that
    // the later row won.
    EXPECT_EQ(events[0].number, "57");
    EXPECT_EQ(events[0].initials, "DLW");
    // The comma inside the quotes doesn't split the field, and the quotes themselves are gone.
    EXPECT_EQ(events[1].comment, "net torn, rewound");
    ASSERT_TRUE(EventPosition(events[1]));
    EXPECT_DOUBLE_EQ(EventPosition(events[1])->lon, -117.31);
}

TEST(CruiseEvents, SpacesAroundTheCruiseNameLeadEveryReaderToTheLogTheRecorderWrote)
{
    testing::Logger logger;
    logger.start();
    // The blanks around the name must not reach the file names below. The reader gets its name
    // through CruiseName, so both sides arrive at 2612SH.
    logger.w.Text1[0].text = " 2612SH ";
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    for (const char* log : {"Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLastEvent.csv",
                            "C:\\Morvane\\2612SHEvents.csv", "C:\\Morvane\\2612SHEvents.htm"})
        EXPECT_TRUE(logger.drives.exists(log)) << log;
    const auto read = ReadCruiseEvents(logger.files, logger.app.config, CruiseName(logger.w.Text1[0].text));
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].number, "58");
}

TEST(CruiseEvents, APositionIsNeitherMissingNorEmptyNorNoFix)
{
    // One unusable half is enough: the second pair has a good longitude but an empty latitude.
    for (const auto& [lat, lon] : {std::pair{"-99", "-99"}, {"", "-117.3"}, {"00.000000", "00.000000"}, {"x", "y"}}) {
        // Only the two position fields are filled, so nothing else in the row can decide the
        // result.
        RowFields fields{};
        fields[kLatitudeField] = lat;
        fields[kLongitudeField] = lon;
        const Event e = EventOfFields(fields);
        EXPECT_FALSE(EventPosition(e)) << lat << "," << lon;
    }
}

TEST(CruiseEvents, TheSharedLogFirstTheLocalOneWhileItIsNotThere)
{
    testing::Logger logger;
    // Only the log on C: exists at this point, so the reader falls back to it. The row stands on
    // the first line without a header and still counts.
    logger.drives.write("C:\\Morvane\\2612SHEvents.csv",
                        "2612SH,1,93.3,26.7,,,23-Dec-2026,10:30:05,32.9,-117.3,CTD,CTD DEPLOYED,JRB,,,,\r\n");
    EXPECT_EQ(ReadCruiseEvents(logger.files, logger.app.config, "2612SH").path, "C:\\Morvane\\2612SHEvents.csv");
    EXPECT_EQ(ReadCruiseEvents(logger.files, logger.app.config, "2612SH").events.size(), 1u);
    // The local log stays in place, yet the shared one now wins. Its two rows against one let the
    // count tell which file was read.
    logger.drives.write("Q:\\Events\\2612SHEvents.csv",
                        "2612SH,1,93.3,26.7,,,23-Dec-2026,10:30:05,32.9,-117.3,CTD,CTD DEPLOYED,JRB,,,,\r\n"
                        "2612SH,2,93.3,26.7,,,23-Dec-2026,10:40:05,32.9,-117.3,CTD,CTD AT DEPTH,AMK,,,,\r\n");
    EXPECT_EQ(ReadCruiseEvents(logger.files, logger.app.config, "2612SH").path, "Q:\\Events\\2612SHEvents.csv");
    EXPECT_EQ(ReadCruiseEvents(logger.files, logger.app.config, "2612SH").events.size(), 2u);
}

} // namespace
} // namespace morvane
