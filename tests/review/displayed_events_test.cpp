/*
 * Checks how a cruise's event log becomes the rows of the review grid in the modes LASTEVENT,
 * LASTSTA, CURRENTSTA and ALLEVENTS. A test puts a log in place, calls load with a mode, then
 * compares the grid, NextGridRow and LastEventLine with what it expects. Grid row 0 holds the
 * headings and events start at row 1, so NextGridRow is the number of rows shown plus one, or 0
 * when the mode is unknown or the log cannot be read. LastEventLine is found apart from the rows,
 * so it may hold an event that the mode does not show.
 */
#include "ground/event_table.h"
#include "ground/csv_row.h"
#include "review/displayed_events.h"
#include "review_test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::kEmptyRow;
using testing::ReviewTestApp;
using testing::Row;

const std::string kHeader = "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DatePST,TimePST,DecLat,DecLon,Activity,"
                            "Event,Operator,DateUTC,TimeUTC,Comments,Ord_Occ";
const std::string kEvent104 = "2612SH,104,93.3,60.0,93.30,59.98,07-Apr-2026,03:00:00,30.413400,-123.996600,CTD,CTD "
                              "RECOVERED,SEC,07-Apr-2026,11:00:00,swell;07-Apr-2026 11:00:00;,4";

// The grid has its own column order: the event name comes before the position, and the calculated
// line, the activity and the UTC columns are left out. The last cell, the comments, is empty here
// because LASTEVENT is the one mode that fills it.
const Row kRow101 = {"101",          "93.3",      "26.7",        "05-Apr-2026", "14:05:09",
                     "CTD DEPLOYED", "32.955121", "-117.305412", "JRB",         ""};
const Row kRow102 = {"102",         "93.30", "60", "06-Apr-2026", "02:10:00", "STATION ARRIVAL", "30.413333",
                     "-123.996667", "AMK",   ""};
const Row kRow103 = {"103",         "93.3", "26.70", "06-Apr-2026", "09:30:00", "BONGO DEPLOYED", "32.955000",
                     "-117.305500", "DLW",  ""};
const Row kRow104 = {"104",           "93.3",      "60.0",        "07-Apr-2026", "03:00:00",
                     "CTD RECOVERED", "30.413400", "-123.996600", "SEC",         ""};

// The members are set up in order: review refers into t, so t has to be declared first. current
// stays empty unless a test sets it, and it matters to CURRENTSTA.
struct DisplayedEventsTest : ::testing::Test {
    ReviewTestApp t;
    Review& review = t.app.review;
    CurrentStation current; // the Line and Sta pickers

    void load(const std::string& mode)
    {
        // The mode has to be set before the call, as the loader takes it from review and not from
        // an argument.
        review.DisplayMode = mode;
        LoadDisplayedEvents(review, t.files, t.app.config, "2612SH", current);
    }
    // Expects exactly these rows from grid row 1 on. The row after them must be empty and
    // NextGridRow must point at it, so a surplus row fails the check as surely as a missing one.
    // It also requires that no dialog was shown.
    void expectRows(const std::vector<Row>& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(t.row(static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;
        EXPECT_EQ(t.row(static_cast<int>(rows.size()) + 1), kEmptyRow) << "the first free row";
        EXPECT_EQ(review.NextGridRow, static_cast<int>(rows.size()) + 1);
        EXPECT_EQ(review.rows.cell(0, 0), "Evt#");
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
};

TEST_F(DisplayedEventsTest, LastEventShowsTheNewestLongLineWithItsComments)
{
    t.useFixtureLog();
    load("LASTEVENT");
    // A copy, because kRow104 has no comments and the other modes expect it that way.
    Row withComments = kRow104;
    withComments[9] = "swell;07-Apr-2026 11:00:00;";
    expectRows({withComments});
    EXPECT_EQ(review.LastEventLine, kEvent104) << "the short last line is not the last event";
}

TEST_F(DisplayedEventsTest, LastStationMatchesLineAndStationByValue)
{
    // The last event is at 93.3 / 60.0; event 102 was logged as 93.30 / 60.
    // The short line after 102 splits into no fields and matches nothing.
    t.useFixtureLog();
    load("LASTSTA");
    // 93.30 / 60 equals 93.3 / 60.0 as numbers though the texts differ. Events 101 and 103 are at
    // station 26.7 and drop out.
    expectRows({kRow102, kRow104});
}

TEST_F(DisplayedEventsTest, CurrentStationMatchesThePickersAndCutsThePosition)
{
    t.useFixtureLog();
    current = {"93.3", "26.7"};
    load("CURRENTSTA");
    Row first = kRow101;
    // The position is cut, not rounded: -117.305412 becomes -117.30, where rounding to two
    // decimals would give -117.31. Latitude keeps three decimals and longitude two.
    first[6] = "32.955";
    first[7] = "-117.30";
    Row second = kRow103;
    second[6] = "32.955";
    second[7] = "-117.30";
    expectRows({first, second});
    // Event 104 is at another station and is not shown, yet it is still the last event of the log.
    EXPECT_EQ(review.LastEventLine, kEvent104);
}

TEST_F(DisplayedEventsTest, AllEventsShowsEveryLineAfterTheHeaderShortOnesToo)
{
    t.useFixtureLog();
    load("ALLEVENTS");
    // A short line takes up a grid row with empty cells, one after 102 and one after 104, so six
    // lines give six rows.
    expectRows({kRow101, kRow102, kEmptyRow, kRow103, kRow104, kEmptyRow});
}

TEST_F(DisplayedEventsTest, ModesAreExactKeywords)
{
    t.useFixtureLog();
    for (const char* mode : {"lastevent", "", "LastSta", "ALL"}) {
        load(mode);
        // 0 and not 1: a mode that matches no keyword adds no rows and leaves the counter where an
        // unloaded grid has it.
        EXPECT_EQ(review.NextGridRow, 0) << mode;
        EXPECT_EQ(t.row(1), kEmptyRow) << mode;
        EXPECT_EQ(review.LastEventLine, kEvent104) << mode << ": the log is still read for the last event";
    }
}

TEST_F(DisplayedEventsTest, HeaderOnlyLogShowsTheHeaderTextsInLastEventMode)
{
    t.drives.write(ReviewTestApp::kLog, kHeader + "\r\n");
    load("LASTEVENT");
    // With no event after it, the header is itself the newest long line, so its column names land
    // in the grid, "Comments" included.
    expectRows(
        {{"Event#", "StndLine", "StndSta", "DatePST", "TimePST", "Event", "DecLat", "DecLon", "Operator", "Comments"}});
    EXPECT_EQ(review.LastEventLine, kHeader);
}

TEST_F(DisplayedEventsTest, EmptyLogGivesOneEmptyRowInLastEventMode)
{
    t.drives.write(ReviewTestApp::kLog, "");
    load("LASTEVENT");
    // An empty line still counts as one row here, so NextGridRow is 2, unlike the 0 of a log that
    // is missing.
    expectRows({kEmptyRow});
    EXPECT_EQ(review.LastEventLine, "");
}

TEST_F(DisplayedEventsTest, LastStationWithoutStandardStationAlsoShowsTheHeader)
{
    // The standard line and station are empty while the calculated ones hold 93.28 and 26.71. The
    // calculated pair plays no part in the match.
    const std::string unplaced =
        "2612SH,7,,,93.28,26.71,05-Apr-2026,14:05:09,32.955121,-117.305412,CTD,CTD DEPLOYED,JRB,,,,1";
    t.drives.write(ReviewTestApp::kLog, kHeader + "\r\n" + kEvent104 + "\r\n" + unplaced + "\r\n");
    load("LASTSTA");
    // The header's words StndLine and StndSta match the empty fields of the last event, while the
    // numbers 93.3 and 60.0 of event 104 do not. The header's comments cell is empty because this
    // mode leaves that column out.
    expectRows({{"Event#", "StndLine", "StndSta", "DatePST", "TimePST", "Event", "DecLat", "DecLon", "Operator", ""},
                {"7", "", "", "05-Apr-2026", "14:05:09", "CTD DEPLOYED", "32.955121", "-117.305412", "JRB", ""}});
}

TEST_F(DisplayedEventsTest, MissingOrUnreadableLogLeavesTheGridEmptyWithoutAMessage)
{
    load("ALLEVENTS");
    EXPECT_EQ(review.NextGridRow, 0);
    EXPECT_EQ(t.row(1), kEmptyRow);

    // Now the log exists but reading it fails. The outcome has to be the same as for a missing
    // file, with LastEventLine empty too.
    t.useFixtureLog();
    t.files.failReads(ReviewTestApp::kLog);
    load("ALLEVENTS");
    EXPECT_EQ(review.NextGridRow, 0);
    EXPECT_EQ(t.row(1), kEmptyRow);
    EXPECT_EQ(review.LastEventLine, "");
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(DisplayedEventsTest, ALoadStartsFromAnEmptyGrid)
{
    // The window is loaded again after the configuration editor saves.
    t.useFixtureLog();
    load("ALLEVENTS");
    load("LASTEVENT");
    EXPECT_EQ(review.NextGridRow, 2);
    // ALLEVENTS filled rows 1 to 6 of the fixture log. LASTEVENT fills row 1 alone, so rows 2 to 6
    // would still show old events if the grid were not emptied first.
    for (int r = 2; r <= 7; ++r)
        EXPECT_EQ(t.row(r), kEmptyRow) << "row " << r;
}

TEST_F(DisplayedEventsTest, QuotedFieldsKeepTheirCommasAndQuotesInEveryMode)
{
    // Inside a quoted field a comma is text and a doubled quote stands for one, so the comment
    // reads: torn, "glassy" sea.
    const std::string last = "2612SH,203,93.3,60.0,93.30,59.98,07-Apr-2026,04:00:00,30.413400,-123.996600,CTD,\"CTD "
                             "RECOVERED, LATE\",SEC,07-Apr-2026,12:00:00,\"torn, \"\"glassy\"\" sea\",7";
    t.drives.write(ReviewTestApp::kLog,
                   kHeader + "\r\n" +
                       "2612SH,201,93.3,60.0,93.30,59.98,07-Apr-2026,03:00:00,30.413400,-123.996600,CTD,\"CTD "
                       "DEPLOYED, SPARE\",JRB,07-Apr-2026,11:00:00,\"calm, swell\",5\r\n"
                       // An older logger quoted nothing: its quotes are text.
                       "2612SH,202,93.3,60.0,93.30,59.98,07-Apr-2026,03:30:00,30.413400,-123.996600,NET,NET \"A\" "
                       "DEPLOYED,AMK,07-Apr-2026,11:30:00,swell,6\r\n" +
                       last + "\r\n");
    const Row deployed = {"201",         "93.3", "60.0", "07-Apr-2026", "03:00:00", "CTD DEPLOYED, SPARE", "30.413400",
                          "-123.996600", "JRB",  ""};
    const Row net = {"202",         "93.3", "60.0", "07-Apr-2026", "03:30:00", "NET \"A\" DEPLOYED", "30.413400",
                     "-123.996600", "AMK",  ""};
    const Row recovered = {"203",         "93.3", "60.0", "07-Apr-2026", "04:00:00", "CTD RECOVERED, LATE", "30.413400",
                           "-123.996600", "SEC",  ""};
    // Gives the row as CURRENTSTA shows it. The row is passed by value, so the expected rows of
    // the other modes keep the whole position.
    const auto cut = [](Row row) {
        row[6] = "30.413";
        row[7] = "-123.99";
        return row;
    };
    Row lastWithComments = recovered;
    lastWithComments[9] = "torn, \"glassy\" sea";
    const struct {
        const char* mode;
        std::vector<Row> rows;
    } cases[] = {
        {"LASTEVENT", {lastWithComments}},
        {"LASTSTA", {deployed, net, recovered}},
        {"CURRENTSTA", {cut(deployed), cut(net), cut(recovered)}},
        {"ALLEVENTS", {deployed, net, recovered}},
    };
    // All three events are at this station, so LASTSTA and CURRENTSTA both show them all and
    // differ in the cut position.
    current = {"93.3", "60.0"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        load(c.mode);
        expectRows(c.rows);
        // The last line is kept as it stands in the log, with its quotes, and is not put together
        // again from the split fields.
        EXPECT_EQ(review.LastEventLine, last);
    }
}

// Events 1 to n of cruise 2612SH, alternating between two stations.
std::string LongLog(int n, bool header)
{
    std::string text = header ? kHeader + "\r\n" : "";
    // Odd events are at station 26.7 and even ones at 28.0, so the last event's station depends on
    // whether n is odd or even. The calculated station is 26.7 throughout and cannot tell them
    // apart.
    for (int e = 1; e <= n; ++e)
        text +=
            "2612SH," + std::to_string(e) + ",93.3," + (e % 2 ? "26.7" : "28.0") +
            ",93.3,26.7,05-Apr-2026,14:05:09,32.955121,-117.305412,CTD,CTD DEPLOYED,JRB,05-Apr-2026,22:05:09,,1\r\n";
    return text;
}

TEST_F(DisplayedEventsTest, AllEventsOfALongCruiseAreShownInFileOrderAndTheGridGrows)
{
    t.drives.write(ReviewTestApp::kLog, LongLog(2500, true));
    load("ALLEVENTS");
    const CellTable& grid = review.rows;
    // 2500 events fill rows 1 to 2500 and the first free row is 2501. The grid needs more than
    // 2501 rows, because row 0 counts as one of them and the free row must exist too.
    ASSERT_EQ(review.NextGridRow, 2501);
    ASSERT_GT(grid.rows(), 2501);
    // ASSERT ends the test at the first wrong row; one shifted row would otherwise report
    // thousands of failures.
    for (int r = 1; r <= 2500; ++r)
        ASSERT_EQ(grid.cell(r, 0), std::to_string(r)) << "row " << r;
    EXPECT_EQ(t.row(2501), kEmptyRow);
}

TEST_F(DisplayedEventsTest, LastStationPastTheDesignRowsGrowsTheGridToo)
{
    t.drives.write(ReviewTestApp::kLog, LongLog(4500, false));
    load("LASTSTA");
    // Event 4500 is even, so the last station is 28.0 and the 2250 even events match: row 1 holds
    // event 2 and row 2250 event 4500.
    ASSERT_EQ(review.NextGridRow, 2251);
    EXPECT_EQ(review.rows.cell(1, 0), "2");
    EXPECT_EQ(review.rows.cell(2250, 0), "4500");
}

TEST_F(DisplayedEventsTest, LinesEndAsTheFileReaderEndsThem)
{
    const std::string older = "2612SH,103,93.3,26.70,06-Apr-2026,09:30:00,32.955000,-117.305500,BONGO,BONGO DEPLOYED";
    const struct {
        const char* name;
        std::string log;
    } cases[] = {
        {"LF line ends", kHeader + "\n" + older + "\n" + kEvent104 + "\n"},
        {"no line end after the last event", kHeader + "\r\n" + older + "\r\n" + kEvent104},
        {"short and blank lines after the last event", kHeader + "\r\n" + kEvent104 + "\r\n\r\nx,y\r\n   \n"},
        {"a lone CR inside a line and at the very end", kHeader + "\r\n" + older + "\rmore\r\n" + kEvent104 + "\r"},
        {"a CR before CR LF", kHeader + "\r\n" + kEvent104 + "\r\r\n"},
    };
    for (const auto& c : cases) {
        t.drives.write(ReviewTestApp::kLog, c.log);
        load("ALLEVENTS");
        // The expected values are worked out from SplitLines, so the loader must break the text,
        // lone CRs included, just as that function does.
        std::vector<std::string> lines = SplitLines(c.log);
        std::string last;
        // A line needs more than ten characters to count as an event. "x,y" and the line of blanks
        // are too short, so the event before them stays the last one.
        for (const auto& line : lines)
            if (line.size() > 10)
                last = line;
        EXPECT_EQ(review.LastEventLine, last) << c.name;
        // The header is a line but gets no row, so the rows number one less than the lines and the
        // next free row equals the line count.
        EXPECT_EQ(review.NextGridRow, static_cast<int>(lines.size())) << c.name;
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(review.rows.cell(static_cast<int>(i), 5), EventOfRow(lines[i]).event) << c.name;
    }
}

TEST_F(DisplayedEventsTest, AllEventsKeepsTheFirstEventOfALogWithoutHeader)
{
    t.drives.write(ReviewTestApp::kLog, LongLog(3, false));
    load("ALLEVENTS");
    // The first line is an event and not the header, so it must not be skipped: three events fill
    // rows 1 to 3 and row 4 is free.
    EXPECT_EQ(review.NextGridRow, 4);
    EXPECT_EQ(review.rows.cell(1, 0), "1");
    EXPECT_EQ(review.rows.cell(3, 0), "3");
}

} // namespace
} // namespace morvane
