/*
 * Checks that an event keeps its content on the way through the event log's CSV row, the grid's
 * cells and the column table behind the headers. EventCsvRow and EventOfRow are each other's
 * inverse, as GridCells and EventOfGridCells are for the fewer columns of the grid. FixText
 * decides how a position is written: the form asked for governs a live fix, while a position that
 * came as text keeps that text. OddEvents supplies the events for the round trip, and its first
 * one also serves the column tests.
 */
#include "ground/csv_row.h"
#include "ground/event_table.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Events whose texts a CSV row must carry whole: commas, quotes, empty
// fields, a typed position, no fix, a line break.
std::vector<Event> OddEvents()
{
    Event plain{"2612SH",
                "57",
                "93.3",
                "26.7",
                "93.8",
                "26.6",
                "23-Dec-2026",
                "10:30:05",
                LiveFix(32.868725f, -117.242798f),
                "CTD",
                "CTD DEPLOYED",
                "JRB",
                "23-Dec-2026",
                "18:30:05",
                "calm",
                "1"};
    Event quoted = plain;
    quoted.comment = "net torn, \"5\" mesh";
    quoted.event = "CTD, \"AT DEPTH\"";
    Event empty{};
    empty.number = "58";
    Event manual = plain;
    // The longitude holds a comma and is written as typed, so the row has to quote it or it would
    // split into two fields.
    manual.position = FixOfText("32.5", "-117,25", FixStatus::Manual);
    Event none = plain;
    none.position = NoFix();
    return {plain, quoted, empty, manual, none};
}

TEST(EventTable, AnEventReadBackFromItsRowIsTheSameEvent)
{
    for (const Event& event : OddEvents()) {
        const std::string row = EventCsvRow(event, FixForm::Shown);
        const Event read = EventOfRow(row);
        EXPECT_EQ(EventCsvRow(read, FixForm::Shown), row) << "the same bytes again";
        EXPECT_EQ(read.number, event.number) << row;
        EXPECT_EQ(read.event, event.event) << row;
        EXPECT_EQ(read.comment, event.comment) << row;
        EXPECT_EQ(read.orderOccupied, event.orderOccupied) << row;
        EXPECT_EQ(FixText(read.position, 1, FixForm::Shown), FixText(event.position, 1, FixForm::Shown)) << row;
        // Only having a fix or not is compared. The row has no column for the status, so a typed
        // position can't be told from a live one once it is read back.
        EXPECT_EQ(read.position.status == FixStatus::NoFix, event.position.status == FixStatus::NoFix) << row;
        // The count shows that commas inside the texts were quoted and did not make further
        // fields.
        EXPECT_EQ(SplitCsvRow(row).size(), kEventFieldCount) << row;
    }
}

TEST(EventTable, ThePositionIsWrittenAsTheBoxesShowItOrAsThePollRecordsIt)
{
    // The second argument picks the coordinate, 0 for latitude and 1 for longitude. Shown gives
    // five decimals and Polled six. Without a fix the two forms also differ in the longitude's
    // leading zero: -099.00000 against -99.000000.
    const Fix live = LiveFix(32.868725f, -117.242798f);
    EXPECT_EQ(FixText(live, 0, FixForm::Shown), "32.86872");
    EXPECT_EQ(FixText(live, 1, FixForm::Shown), "-117.24280");
    EXPECT_EQ(FixText(live, 0, FixForm::Polled), "32.868725");
    EXPECT_EQ(FixText(live, 1, FixForm::Polled), "-117.242798");
    EXPECT_EQ(FixText(NoFix(), 0, FixForm::Shown), "-99.00000");
    EXPECT_EQ(FixText(NoFix(), 1, FixForm::Shown), "-099.00000");
    EXPECT_EQ(FixText(NoFix(), 1, FixForm::Polled), "-99.000000");
    const Fix typed = FixOfText("32.5", "-117.25", FixStatus::Manual);
    EXPECT_EQ(typed.status, FixStatus::Manual);
    EXPECT_EQ(FixText(typed, 1, FixForm::Polled), "-117.25") << "a typed position is written as typed";
    // The no-fix numbers, a pair of zeros and an empty latitude each mean no fix, even though the
    // caller passes Manual.
    for (const auto& [lat, lon] : {std::pair{"-99.00000", "-099.00000"}, {"0", "0"}, {"", "-117.3"}})
        EXPECT_EQ(FixOfText(lat, lon, FixStatus::Manual).status, FixStatus::NoFix) << lat << "," << lon;
}

TEST(EventTable, TheHeadersTheGridAndTheExportsComeFromTheOneTable)
{
    // The two headers differ in the names of the local date and time alone: DateLoc and TimeLoc
    // here, DatePST and TimePST in the list log.
    EXPECT_EQ(EventLogHeader(), "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DateLoc,TimeLoc,DecLat,DecLon,"
                                "Activity,Event,Operator,DateUTC,TimeUTC,Comments,Ord_Occ");
    EXPECT_EQ(ListLogHeader(), "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DatePST,TimePST,DecLat,DecLon,"
                               "Activity,Event,Operator,DateUTC,TimeUTC,Comments,Ord_Occ");
    // Each field read back from its own name under the header: the row and the header agree.
    const Event event = OddEvents()[0];
    const auto names = SplitCsvRow(EventLogHeader());
    const auto fields = SplitCsvRow(EventCsvRow(event, FixForm::Polled));
    // The loop below pairs names, fields and columns by index, so unequal counts must end the
    // test.
    ASSERT_EQ(names.size(), fields.size());
    for (std::size_t f = 0; f < names.size(); ++f)
        EXPECT_EQ(names[f], kEventColumns[f].name);
    EXPECT_EQ(fields[kLatitudeField], "32.868725");
    EXPECT_EQ(fields[kCalculatedLineField], "93.8");

    // The grid's ten columns, Evt# to Comments.
    const std::array<std::string, kGridColumnCount> cells = {
        "57", "93.3", "26.7", "23-Dec-2026", "10:30:05", "CTD DEPLOYED", "32.86872", "-117.24280", "JRB", "calm"};
    // The cells leave out the cruise, the calculated line and station, the activity, the UTC date
    // and time and the order occupied. An event made from them therefore has no calculated line,
    // and only its cells can be compared.
    EXPECT_EQ(GridCells(event, FixForm::Shown), cells);
    const Event fromGrid = EventOfGridCells(cells);
    EXPECT_EQ(GridCells(fromGrid, FixForm::Shown), cells);
    EXPECT_EQ(fromGrid.position.status, FixStatus::Manual) << "a row's cells put into the boxes are typed";
    EXPECT_TRUE(fromGrid.calculatedLine.empty());

    // Fifteen HTML cells: all but the calculated line and station.
    int html = 0;
    // The flag counts as 1 when set, so the sum over the seventeen columns is the number of HTML
    // cells.
    for (const EventColumn& column : kEventColumns)
        html += column.html;
    EXPECT_EQ(html, 15);
    EXPECT_FALSE(kEventColumns[kCalculatedLineField].html);
    EXPECT_EQ(kEventColumns[kNumberField].value, ExportValue::WholeNumber);
    EXPECT_EQ(kEventColumns[kLongitudeField].value, ExportValue::Degrees);
    EXPECT_EQ(kEventColumns[kOrderOccupiedField].value, ExportValue::WholeNumber);
}

TEST(EventTable, TheLastEventRowOfAnotherComputerIsReadIntoTheEvent)
{
    // As another logger writes the last-event file: a quoted comment, the
    // boxes' five-decimal position.
    const std::string row = "2612SH,61,93.3,28.0,93.3,28.0,23-Dec-2026,12:01:00,32.91300,-117.39440,BONGO,"
                            "BONGO DEPLOYED,AMK,23-Dec-2026,20:01:00,\"torn, rewound\",2";
    const Event read = EventOfRow(row);
    // The expected event is built by hand, not by reading a row, so an error shared by the writer
    // and the reader can't cancel itself out. Its position is made from the same texts with status
    // Live, which is what EventOfRow gives a row with a fix.
    Event expected{"2612SH",
                   "61",
                   "93.3",
                   "28.0",
                   "93.3",
                   "28.0",
                   "23-Dec-2026",
                   "12:01:00",
                   FixOfText("32.91300", "-117.39440", FixStatus::Live),
                   "BONGO",
                   "BONGO DEPLOYED",
                   "AMK",
                   "23-Dec-2026",
                   "20:01:00",
                   "torn, rewound",
                   "2"};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.position.status, FixStatus::Live);
    EXPECT_DOUBLE_EQ(read.position.longitude, -117.3944);
    // Polled would write a live fix with six decimals, yet 32.91300 must come back with its five,
    // because the text read is kept beside the number.
    EXPECT_EQ(EventCsvRow(read, FixForm::Polled), row) << "a row read is written back as it was";
}

} // namespace
} // namespace morvane
