/*
 * Follows one session through the logger: three events are recorded, the second is opened from the
 * grid, corrected and recorded again, then a new event is recorded and the program is closed. The
 * correction must rewrite its own grid row and append one more entry to each log, while the event
 * counter, the last-event file and the station order stay as they were. The steps build on each
 * other, so row and event numbers further down depend on everything recorded before them.
 */
#include "logger.h"
#include "ground/formats.h"
#include "flows/row_correction.h"

#include <gtest/gtest.h>

#include <map>

namespace morvane {
namespace {

using testing::Logger;

// The logs that grow by one entry when a correction is recorded, once in each of the two folders.
const char* const kAppendedLogs[] = {
    "C:\\Morvane\\2612SHEvents.csv", "C:\\Morvane\\2612SHLab.csv", "C:\\Morvane\\2612SHEvents.htm",
    "Q:\\Events\\2612SHEvents.csv",  "Q:\\Events\\2612SHLab.csv",  "Q:\\Events\\2612SHEvents.htm",
};

struct CorrectionTest : ::testing::Test {
    Logger logger;
    // These references bind into logger, which must stay declared above them because members are
    // initialised in declaration order.
    FrmActivity& w = logger.w;
    App& app = logger.app;

    // Sets the fix before recording, and sets the activity to BONGO whatever event is given, so
    // only the event text and the times differ between calls.
    void record(const std::string& event, const std::string& time, const std::string& utc)
    {
        logger.fix(time, utc);
        w.Combo1.text = event;
        w.txtComments.text = "Comments: calm";
        app.events.RecordActivity = "BONGO";
        logger.record();
    }
    // Returns ten cells even for an unused row, so an empty row equals a vector of ten empty
    // strings.
    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> cells;
        for (int col = 0; col < 10; ++col)
            cells.push_back(w.EventLog.cell(r, col));
        return cells;
    }
    std::size_t lineCount(const std::string& path) const { return SplitLines(logger.file(path)).size(); }
};

TEST_F(CorrectionTest, ARecordedRowCorrectedAndRecordedAgain)
{
    logger.start();
    record("BONGO DEPLOYED", "10:30:00", "18:30:00");
    record("BONGO RECOVERED", "10:45:00", "18:45:00");
    record("STATION DEPARTURE", "11:00:00", "19:00:00");
    // Events 58 to 60 fill rows 1 to 3, which leaves row 4 and number 61 for the next one.
    ASSERT_EQ(app.review.NextGridRow, 4);
    ASSERT_EQ(w.Text1[5].text, "61");

    std::map<std::string, std::string> before;
    for (const char* path : kAppendedLogs)
        before[path] = logger.file(path);
    const std::string lastEvent = logger.file("Q:\\Events\\2612SHLastEvent.csv");
    const std::string orderOccupied = logger.file("Q:\\Events\\OrderOcc.txt");
    const std::string occupiedShown = app.recording.OrderOccupied;

    // Event 59 was a PAIROVET tow, logged by AMK.
    w.EventLog.setRowSel(2);
    // The answer must be queued before the double-click that asks the question.
    logger.dialogs.expect("Edit selected row-activity.", Answer::Yes);
    EventLog_DblClick(app);
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_EQ(w.Text1[5].text, "59");
    w.Combo1.text = "PAIROVET RECOVERED";
    w.Combo2.text = "AMK";
    app.events.RecordActivity = "PAIROVET";
    // The appended log line carries the clock's time of the correction, while the grid row keeps
    // its own 10:45:00.
    const std::string stamp = FormatLongTime(logger.clock.now());
    logger.record();

    // The comment gains two UTC stamps: 18:45:00, when the event was first recorded, and 19:00:00
    // from the latest fix, which the third event set.
    EXPECT_EQ(row(2), (std::vector<std::string>{"59", "93.3", "26.7", "23-Dec-2026", "10:45:00", "PAIROVET RECOVERED",
                                                "32.86872", "-117.24280", "AMK",
                                                "calm;23-Dec-2026 18:45:00;23-Dec-2026 19:00:00"}));
    EXPECT_EQ(row(3)[0], "60");
    EXPECT_EQ(row(4), std::vector<std::string>(10));
    EXPECT_EQ(app.review.NextGridRow, 4);
    EXPECT_FALSE(app.review.EditingRow);
    EXPECT_TRUE(w.Timer1.enabled);
    EXPECT_EQ(w.Text1[5].text, "61");

    for (const char* path : kAppendedLogs) {
        const std::string after = logger.file(path);
        if (std::string(path).ends_with(".htm")) {
            // The first and the last match differ only if there are at least two cells for 59, so
            // the old row stays beside the corrected one.
            EXPECT_NE(after.find("<TD>59</TD>"), after.rfind("<TD>59</TD>")) << path << ": one more row for 59";
            EXPECT_NE(after.find("PAIROVET RECOVERED</TD><TD>AMK</TD>"), std::string::npos) << path;
            continue;
        }
        // Comparing the old length as a prefix proves that nothing earlier was rewritten; what
        // follows must be a single line.
        ASSERT_EQ(after.substr(0, before[path].size()), before[path]) << path << ": earlier lines stay";
        const auto added = SplitLines(after.substr(before[path].size()));
        ASSERT_EQ(added.size(), 1u) << path;
        EXPECT_TRUE(added[0].starts_with("2612SH,59,93.3,26.7,93.8,26.6,23-Dec-2026,")) << added[0];
        EXPECT_NE(added[0].find(",PAIROVET,PAIROVET RECOVERED,AMK,23-Dec-2026,19:00:00,"), std::string::npos)
            << added[0];
    }
    EXPECT_EQ(SplitLines(logger.file("Q:\\Events\\2612SHEvents.csv")).back(),
              "2612SH,59,93.3,26.7,93.8,26.6,23-Dec-2026," + stamp +
                  ",32.86872,-117.24280,PAIROVET,PAIROVET RECOVERED,AMK,23-Dec-2026,19:00:00,calm;23-Dec-2026 "
                  "18:45:00;23-Dec-2026 19:00:00;," +
                  occupiedShown);
    // Event 59 is not the latest one, so the last-event file is left alone and the counter stays
    // at 60.
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHLastEvent.csv"), lastEvent);
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "60\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\OrderOcc.txt"), orderOccupied);
    EXPECT_EQ(app.recording.OrderOccupied, occupiedShown);

    // The next event is new again: the next free row and the next number.
    record("CTD DEPLOYED", "11:20:00", "19:20:00");
    EXPECT_EQ(row(4)[0], "61");
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "61\r\n");

    // Quit answered Yes leaves the snapshot of rows 1 to 5, the last one empty.
    logger.dialogs.expect("Close Program? Y/N", Answer::Yes);
    Command1_Click(app, 2);
    EXPECT_TRUE(app.ending);
    const auto snapshot = SplitLines(logger.file("C:\\Morvane\\2612SHEvents.ins"));
    ASSERT_EQ(snapshot.size(), 5u);
    EXPECT_EQ(snapshot[1], "59,93.3,26.7,23-Dec-2026,10:45:00,PAIROVET RECOVERED,32.86872,-117.24280,AMK,"
                           "calm;23-Dec-2026 18:45:00;23-Dec-2026 19:00:00");
    EXPECT_TRUE(snapshot[3].starts_with("61,"));
    // Nine commas separate the ten empty cells of row 5.
    EXPECT_EQ(snapshot[4], ",,,,,,,,,");
    EXPECT_TRUE(logger.file("C:\\Morvane\\2612SHEvents.ins").ends_with("\r\n,,,,,,,,,\r\n"));
}

} // namespace
} // namespace morvane
