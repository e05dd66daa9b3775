/*
 * Follows the HTML event log from its head to its rows. A row is appended to what is there, and
 * the end of the log decides whether a new table has to be opened first. Cells show typed markup
 * as text and hold no line breaks, so a row stays one line and its text cannot pass for a closing
 * tag. The same row can later be given another event number.
 */
#include "logging/event_record.h"
#include "ground/event_table.h"
#include "logging/html_log.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(HtmlLogHead, ANewLogHasItsTitleCharacterSetAndHeaderRow)
{
    const std::vector<std::string> lines = SplitLines(HtmlLogHead("Pelorin", "2612SH"));
    // The head ends without a line break. Whoever adds the first row supplies it.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "<HTML>");
    EXPECT_EQ(lines[2], "<TITLE>Pelorin 2612SH EVENT LOG</TITLE>");
    EXPECT_EQ(lines[3], "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">");
    EXPECT_EQ(lines[6], "<H2><CENTER>Pelorin 2612SH EVENT LOG</CENTER></H2>");
    EXPECT_EQ(lines[7], "<TABLE BORDER=1 CELLSPACING=1>");
    EXPECT_TRUE(lines[8].starts_with("<TR><TH>STUDY<TH>Event#")) << lines[8];
}

TEST(HtmlRowAfter, ARowOpensANewTableOnlyWhereTheLastOneWasClosed)
{
    const std::string row = "<TR><TD>new</TD></TR>";
    const std::string table = "<TABLE BORDER=1 CELLSPACING=1>\r\n<TR><TH>STUDY";
    const struct {
        const char* name;
        // The end of the log before the row is added. Closing lines count in either case and with
        // LF alone, but a "</TABLE>" in the middle of a row's line does not close the table.
        std::string tail;
        bool newTable;
    } cases[] = {
        {"a new log", "", false},
        {"a log whose last line is a row", "<TR><TD>1</TD></TR>\r\n", false},
        {"closing lines of an older logger", "<TR><TD>1</TD></TR>\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n", true},
        {"closing lines in lower case, LF only", "<tr>1\n</table>\n</body>\n</html>\n", true},
        {"a table end alone", "<TR>1\r\n</TABLE>", true},
        {"a row that mentions the table end", "<TR><TD></TABLE> typed</TD></TR>\r\n", false},
    };
    for (const auto& c : cases) {
        const std::string after = HtmlRowAfter(c.tail, row);
        // The result is either the bare row or text that puts the row on a line of its own. Both
        // end in CR LF, ready for the next append.
        EXPECT_TRUE(after.ends_with("\r\n" + row + "\r\n") || after == row + "\r\n") << c.name;
        EXPECT_EQ(after.starts_with(table), c.newTable) << c.name;
    }
}

// A log on the shared drive, and the row the next event adds.
struct AddHtmlRowTest : ::testing::Test {
    testing::TestApp t;
    const std::string path = "Q:\\Events\\2612SHEvents.htm";
    const std::string row = "<TR ALIGN=RIGHT><TD>2612SH</TD><TD>3001</TD></TR>";
    void add() { AddHtmlRows(t.files, path, {row}, "Pelorin", "2612SH"); }
};

TEST_F(AddHtmlRowTest, ANewLogIsItsHeadAndTheRow)
{
    // Nothing has been written to Q: yet, so the folder must be made before the append.
    std::filesystem::create_directories(t.drives.q() / "Events");
    add();
    EXPECT_EQ(t.drives.read(path), HtmlLogHead("Pelorin", "2612SH") + "\r\n" + row + "\r\n");
}

TEST_F(AddHtmlRowTest, EveryByteOfTheLogStaysAndAClosedTableIsFollowedByANewOne)
{
    // 3000 rows make a log of about 150 KB, long enough for a loss far from its end to matter.
    // starts_with below compares all of it.
    std::string log = HtmlLogHead("Pelorin", "2612SH") + "\r\n";
    for (int i = 1; i <= 3000; ++i)
        log += "<TR ALIGN=RIGHT><TD>2612SH</TD><TD>" + std::to_string(i) + "</TD></TR>\r\n";
    const std::string closed = log + "</TABLE>\r\n</BODY>\r\n</HTML>\r\n";
    for (const std::string& before : {log, closed}) {
        t.drives.write(path, before);
        add();
        const std::string after = t.drives.read(path);
        // Even the closing lines stay. The new table follows the old "</HTML>".
        EXPECT_TRUE(after.starts_with(before));
        EXPECT_TRUE(after.ends_with("\r\n" + row + "\r\n"));
        // The row is 49 characters, so a bare append with its line break adds 51. Growth beyond
        // 149 means that a table head was added too, which is right for the closed log alone.
        EXPECT_EQ(after.size() - before.size() > row.size() + 100, before == closed);
    }
}

TEST(HtmlRow, FifteenCellsWithTypedMarkupShownAsText)
{
    RowFields record;
    // Each field names its own index, so the expected row shows which ones are left out: 4 and 5,
    // which makes 15 cells of 17 fields.
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = "f" + std::to_string(i);
    // The ampersand must be escaped once only. Escaping it after the brackets would turn "&lt;"
    // into "&amp;lt;".
    record[15] = "net </TABLE> & float";
    EXPECT_EQ(HtmlRow(EventOfFields(record), FixForm::Shown),
              "<TR ALIGN=RIGHT><TD>f0</TD><TD>f1</TD><TD>f2</TD><TD>f3</TD><TD>f6</TD><TD>f7</TD><TD>f8"
              "</TD><TD>f9</TD><TD>f10</TD><TD>f11</TD><TD>f12</TD><TD>f13</TD><TD>f14</TD><TD>net "
              "&lt;/TABLE&gt; &amp; float</TD><TD>f16</TD></TR>");
    EXPECT_EQ(CsvRow(record).substr(0, 9), "f0,f1,f2,");
}

TEST(WithEventNumber, ChangesTheNumberOfAnyLogsRowAndNothingElse)
{
    RowFields record;
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = "f" + std::to_string(i);
    record[1] = "58";
    // Repeats the number, a quote and a cell border inside the comment, so replacing by a plain
    // search for 58 would change the wrong place.
    record[15] = "net torn, \"5\" mesh </TD><TD> 58";
    RowFields numbered = record;
    numbered[1] = "61";
    EXPECT_EQ(WithEventNumber(CsvRow(record), false, "61"), CsvRow(numbered));
    EXPECT_EQ(WithEventNumber(HtmlRow(EventOfFields(record), FixForm::Shown), true, "61"),
              HtmlRow(EventOfFields(numbered), FixForm::Shown));
}

TEST(HtmlRow, ALineBreakTypedIntoAFieldLeavesTheRowOneLine)
{
    RowFields record;
    record[11] = "NET\nDEPLOYED";
    // The CR LF pair becomes one space and the CR at the end another. Quotes stay as typed, since
    // the text stands between tags.
    record[15] = "torn <net>\r\nrewound, \"twice\"\r";
    const std::string row = HtmlRow(EventOfFields(record), FixForm::Shown);
    EXPECT_EQ(row.find_first_of("\r\n"), std::string::npos) << row;
    EXPECT_NE(row.find("<TD>NET DEPLOYED</TD>"), std::string::npos) << row;
    EXPECT_NE(row.find("<TD>torn &lt;net&gt; rewound, \"twice\" </TD>"), std::string::npos) << row;
}

} // namespace
} // namespace morvane
