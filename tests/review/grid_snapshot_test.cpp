/*
 * Checks how the review grid is written to the cruise's snapshot file as comma separated lines. A
 * test fills the grid, by loading a log or cell by cell, and sets or inherits NextGridRow; save
 * then appends rows 1 up to and including that first free row. The closing free row gives a line
 * of empty fields, which marks the end of one snapshot within the file.
 */
#include "review/displayed_events.h"
#include "review/grid_snapshot.h"
#include "python_csv.h"
#include "review_test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::ReviewTestApp;

constexpr const char* kSnapshot = "C:\\Morvane\\2612SHEvents.ins";

struct GridSnapshotTest : ::testing::Test {
    ReviewTestApp t;
    void save() { SaveGridSnapshot(t.app.review, t.files, t.app.config, "2612SH"); }
};

TEST_F(GridSnapshotTest, AppendsRowsUpToTheFirstFreeRow)
{
    t.useFixtureLog();
    t.app.review.DisplayMode = "CURRENTSTA";
    LoadDisplayedEvents(t.app.review, t.files, t.app.config, "2612SH", {"93.3", "26.7"});
    // The file has a line already, so the test can tell appending from overwriting.
    t.drives.write(kSnapshot, ",,,,,,,,,\r\n");
    save();
    save();
    const std::string snapshot = "101,93.3,26.7,05-Apr-2026,14:05:09,CTD DEPLOYED,32.955,-117.30,JRB,\r\n"
                                 "103,93.3,26.70,06-Apr-2026,09:30:00,BONGO DEPLOYED,32.955,-117.30,DLW,\r\n"
                                 ",,,,,,,,,\r\n";
    // Two saves give the same block twice after the line that was there. The position is written
    // as cut by CURRENTSTA, not as logged.
    EXPECT_EQ(t.drives.read(kSnapshot), ",,,,,,,,,\r\n" + snapshot + snapshot);
}

// Every event shown, each row still the log's own line, is written as the
// grid shows it: the comments left out, the position whole.
TEST_F(GridSnapshotTest, AllEventsAreWrittenAsTheGridShowsThem)
{
    t.useFixtureLog();
    t.app.review.DisplayMode = "ALLEVENTS";
    LoadDisplayedEvents(t.app.review, t.files, t.app.config, "2612SH", {});
    save();
    // Of the two empty lines at the end, the first is the log's short last line and the second is
    // the free row.
    EXPECT_EQ(t.drives.read(kSnapshot),
              "101,93.3,26.7,05-Apr-2026,14:05:09,CTD DEPLOYED,32.955121,-117.305412,JRB,\r\n"
              "102,93.30,60,06-Apr-2026,02:10:00,STATION ARRIVAL,30.413333,-123.996667,AMK,\r\n"
              ",,,,,,,,,\r\n"
              "103,93.3,26.70,06-Apr-2026,09:30:00,BONGO DEPLOYED,32.955000,-117.305500,DLW,\r\n"
              "104,93.3,60.0,07-Apr-2026,03:00:00,CTD RECOVERED,30.413400,-123.996600,SEC,\r\n"
              ",,,,,,,,,\r\n"
              ",,,,,,,,,\r\n");
}

TEST_F(GridSnapshotTest, RowCounterAtOneWritesOneEmptyLineAndAtZeroNothing)
{
    // At 0 the file is not even created, so a grid that was never loaded leaves no trace.
    t.app.review.NextGridRow = 0;
    save();
    EXPECT_FALSE(t.drives.exists(kSnapshot));
    t.app.review.NextGridRow = 1;
    save();
    EXPECT_EQ(t.drives.read(kSnapshot), ",,,,,,,,,\r\n");
}

TEST_F(GridSnapshotTest, ARowCounterPastTheGridEndWritesAnEmptyLastLine)
{
    t.app.review.rows.setCell(1999, 0, "1999");
    // Rows 1 to 2000 are written, so lines[1998] is row 1999, the one with a cell set, and
    // lines[1999] is the row at the counter.
    t.app.review.NextGridRow = 2000;
    save();
    const auto lines = SplitLines(t.drives.read(kSnapshot));
    ASSERT_EQ(lines.size(), 2000u);
    EXPECT_EQ(lines[1998], "1999,,,,,,,,,");
    EXPECT_EQ(lines[1999], ",,,,,,,,,");
}

TEST_F(GridSnapshotTest, CommasQuotesAndLineBreaksInACellKeepEachRowOneLineOfTenFields)
{
    // The line break inside the comment becomes one blank, and fields with a comma or a quote are
    // quoted with their inner quotes doubled.
    const testing::Row cells = {"58",       "93.3",
                                "26.7",     "23-Dec-2026",
                                "10:30:00", "NET \"A\" DEPLOYED",
                                "32.86872", "-117.24280",
                                "JRB",      "net torn, rewound\r\nagain;23-Dec-2026 18:30:00"};
    for (int col = 0; col < 10; ++col)
        t.app.review.rows.setCell(1, col, cells[static_cast<std::size_t>(col)]);
    t.app.review.NextGridRow = 2;
    save();
    EXPECT_EQ(t.drives.read(kSnapshot),
              "58,93.3,26.7,23-Dec-2026,10:30:00,\"NET \"\"A\"\" DEPLOYED\",32.86872,-117.24280,JRB,"
              "\"net torn, rewound again;23-Dec-2026 18:30:00\"\r\n,,,,,,,,,\r\n");

    // A second reader with its own CSV rules has to get the same ten cells back. Without Python
    // the test is skipped at this point, after the byte comparison has already run.
    const auto python = testing::ReadWithPython(t.drives.native(kSnapshot), testing::PythonReader::Csv);
    if (!python)
        GTEST_SKIP() << "no python3 with its csv module on this machine";
    ASSERT_TRUE(python->ok) << python->error;
    ASSERT_EQ(python->rows.size(), 2u);
    testing::Row flattened = cells;
    flattened[9] = "net torn, rewound again;23-Dec-2026 18:30:00";
    EXPECT_EQ(python->rows[0], flattened);
    EXPECT_EQ(python->rows[1], testing::kEmptyRow);
}

TEST_F(GridSnapshotTest, AWriteFailureEndsItSilently)
{
    t.app.review.NextGridRow = 3;
    // NextGridRow is 3, so there are rows to write and the failure is really met. It must raise
    // neither an exception nor a dialog.
    t.files.failWrites(kSnapshot);
    EXPECT_NO_THROW(save());
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_FALSE(t.drives.exists(kSnapshot));
}

} // namespace
} // namespace morvane
