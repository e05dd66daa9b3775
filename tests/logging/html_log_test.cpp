#include "logging/event_record.h"
#include "logging/html_log.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

TEST(HtmlLogLines, KeepsTheLogUpToItsTableEnd)
{
    const Lines closing = {"</TABLE>", "</BODY>", "</HTML>"};
    const struct {
        const char* name;
        Lines existing;
        Lines kept;
    } cases[] = {
        {"blank lines are dropped", {"<HTML>", "", "<TR>a", "   ", "<TR>b", "</TABLE>", "</BODY>"}, {"<HTML>", "<TR>a", "<TR>b"}},
        {"text after the table end is dropped", {"<TR>a", "</table>", "<TR>lost", "</HTML>"}, {"<TR>a"}},
        {"a log without a table end keeps every line", {"<TR>a", "<TR>b"}, {"<TR>a", "<TR>b"}},
        {"a row that mentions the table end is kept",
         {"<TR><TD>net &lt;/TABLE&gt;</TD></TR>", "<TR><TD></TABLE> typed</TD></TR>", "  </TABLE>", "x"},
         {"<TR><TD>net &lt;/TABLE&gt;</TD></TR>", "<TR><TD></TABLE> typed</TD></TR>"}},
    };
    for (const auto& c : cases) {
        Lines expected = c.kept;
        expected.push_back("<TR>new");
        expected.insert(expected.end(), closing.begin(), closing.end());
        EXPECT_EQ(HtmlLogLines(c.existing, "<TR>new", "Pelorin", "2612SH"), expected) << c.name;
    }
}

TEST(HtmlLogLines, NeverDropsRowsOfALongCruise)
{
    Lines existing;
    for (int i = 0; i < 5000; ++i)
        existing.push_back("<TR>" + std::to_string(i));
    existing.push_back("</TABLE>");
    const Lines lines = HtmlLogLines(existing, "<TR>new", "Pelorin", "2612SH");
    ASSERT_EQ(lines.size(), 5004u);
    EXPECT_EQ(lines[4999], "<TR>4999");
    EXPECT_EQ(lines[5000], "<TR>new");
}

TEST(HtmlLogLines, ANewLogGetsTheSkeletonWithItsCharacterSet)
{
    const Lines lines = HtmlLogLines(std::nullopt, "<TR>row", "Pelorin", "2612SH");
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "<HTML>");
    EXPECT_EQ(lines[1], "<HEAD>");
    EXPECT_EQ(lines[2], "<TITLE>Pelorin 2612SH EVENT LOG</TITLE>");
    EXPECT_EQ(lines[3], "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">");
    EXPECT_EQ(lines[4], "</HEAD>");
    EXPECT_EQ(lines[6], "<H2><CENTER>Pelorin 2612SH EVENT LOG</CENTER></H2>");
    EXPECT_EQ(lines[9], "<TR>row");
    EXPECT_EQ(lines[10], "</TABLE>");
    EXPECT_EQ(lines[12], "</HTML>");
}

TEST(HtmlLogLines, ALogWrittenWithoutTheCharacterSetKeepsItsHead)
{
    const Lines head = {"<HTML>", "<HEAD>", "<TITLE>Pelorin 2612SH EVENT LOG</TITLE>", "</HEAD>", "<BODY>",
                        "<TABLE BORDER=1 CELLSPACING=1>", "<TR>old"};
    Lines existing = head;
    existing.insert(existing.end(), {"</TABLE>", "</BODY>", "</HTML>"});
    Lines expected = head;
    expected.insert(expected.end(), {"<TR>new", "</TABLE>", "</BODY>", "</HTML>"});
    EXPECT_EQ(HtmlLogLines(existing, "<TR>new", "Pelorin", "2612SH"), expected);
}

// A log on the shared drive, and the row the next event adds.
struct AddHtmlRowTest : ::testing::Test {
    testing::TestApp t;
    const std::string path = "Q:\\Events\\2612SHEvents.htm";
    const std::string row = "<TR ALIGN=RIGHT><TD>2612SH</TD><TD>3001</TD></TR>";

    void SetUp() override
    {
        t.app.config.Settings[1] = "Pelorin";
        t.app.frmActivity.Text1[0].text = "2612SH";
    }
    // What the log holds after the row is added to a log that holds `before`,
    // when it is read and rewritten whole.
    std::string rewritten(const std::string& before) const
    {
        return JoinCrLf(HtmlLogLines(SplitLines(before), row, "Pelorin", "2612SH"));
    }
};

TEST_F(AddHtmlRowTest, ALongLogGetsItsRowWithoutBeingReadAndEndsAsARewriteWouldLeaveIt)
{
    Lines lines = HtmlLogLines(std::nullopt, "<TR ALIGN=RIGHT><TD>2612SH</TD><TD>1</TD></TR>", "Pelorin", "2612SH");
    for (int i = 2; i <= 3000; ++i)
        lines.insert(lines.end() - 3, "<TR ALIGN=RIGHT><TD>2612SH</TD><TD>" + std::to_string(i) + "</TD></TR>");
    const std::string log = JoinCrLf(lines);
    t.drives.write(path, log);
    AddHtmlRow(t.app, path, row);
    EXPECT_EQ(t.drives.read(path), rewritten(log));
    EXPECT_EQ(t.files.readsOf(path), 0);
    EXPECT_FALSE(t.drives.exists(path + ".lock"));
}

TEST_F(AddHtmlRowTest, AnEndThatIsNotTheLoggersOwnIsRebuiltFromTheWholeLog)
{
    const std::string head = JoinCrLf(HtmlLogLines(std::nullopt, "<TR>1", "Pelorin", "2612SH"));
    const std::string rows = head.substr(0, head.find("</TABLE>"));
    const struct {
        const char* name;
        std::string log;
    } cases[] = {
        {"a row cut short by a crash", rows + "<TR ALIGN=RIGHT><TD>26"},
        {"a crash in the write over the closing lines", rows + "<TR ALIGN=RIGHT><TD>2612SH</TD><TD>2\r\n</TA"},
        {"closing lines without the last line break", rows + "</TABLE>\r\n</BODY>\r\n</HTML>"},
        {"closing lines in another letter case", rows + "</table>\r\n</body>\r\n</html>\r\n"},
        {"text after the table end", rows + "</TABLE>\r\n<P>note\r\n</BODY>\r\n</HTML>\r\n"},
        {"closing lines with LF only", rows + "</TABLE>\n</BODY>\n</HTML>\n"},
    };
    for (const auto& c : cases) {
        t.drives.write(path, c.log);
        AddHtmlRow(t.app, path, row);
        const std::string after = t.drives.read(path);
        EXPECT_EQ(after, rewritten(c.log)) << c.name;
        EXPECT_TRUE(after.ends_with("\r\n" + row + "\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n")) << c.name;
    }
}

TEST(HtmlRow, FifteenCellsWithTypedMarkupShownAsText)
{
    EventRecord record;
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = "f" + std::to_string(i);
    record[15] = "net </TABLE> & float";
    EXPECT_EQ(HtmlRow(record), "<TR ALIGN=RIGHT><TD>f0</TD><TD>f1</TD><TD>f2</TD><TD>f3</TD><TD>f6</TD><TD>f7</TD><TD>f8"
                               "</TD><TD>f9</TD><TD>f10</TD><TD>f11</TD><TD>f12</TD><TD>f13</TD><TD>f14</TD><TD>net "
                               "&lt;/TABLE&gt; &amp; float</TD><TD>f16</TD></TR>");
    EXPECT_EQ(CsvRow(record).substr(0, 9), "f0,f1,f2,");
}

TEST(HtmlRow, ALineBreakTypedIntoAFieldLeavesTheRowOneLine)
{
    EventRecord record;
    record[11] = "NET\nDEPLOYED";
    record[15] = "torn <net>\r\nrewound, \"twice\"\r";
    const std::string row = HtmlRow(record);
    EXPECT_EQ(row.find_first_of("\r\n"), std::string::npos) << row;
    EXPECT_NE(row.find("<TD>NET DEPLOYED</TD>"), std::string::npos) << row;
    EXPECT_NE(row.find("<TD>torn &lt;net&gt; rewound, \"twice\" </TD>"), std::string::npos) << row;
}

} // namespace
} // namespace morvane
