#include "flows/configuration_load.h"
#include "ground/configuration.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::TestApp;

const char* kConfigPath = "C:\\Morvane\\Morvane.cfg";

// A typical configuration; tests change single lines of it.
std::vector<std::string> TypicalLines()
{
    return {"Pelorin",
            "2612SH",
            "Q:\\Pelorin\\2026\\2612\\Events\\",
            "Q:\\Pelorin\\Nav\\",
            "BridgeEvents.txt",
            "Watch.txt",
            "EventNumber.txt",
            "CurrPos.txt",
            "15000",
            "NETWORK",
            "NETWORK",
            "1",
            "4800,n,8,1",
            "$GPGGA",
            "$GPRMC",
            "STANDARD",
            "LASTEVENT",
            "CommentOpt.txt",
            "NUMERIC",
            "SHORT",
            "PST"};
}

struct ConfigurationTest : ::testing::Test {
    TestApp t;
    // Ends each line, the last one included, with lineEnd. A second call in the same test replaces
    // the file and loads into the same app, which makes it a reload on top of the earlier state.
    void load(const std::vector<std::string>& lines, const char* lineEnd = "\r\n")
    {
        std::string text;
        for (const auto& line : lines)
            text += line + lineEnd;
        t.drives.write(kConfigPath, text);
        LoadConfiguration(t.app);
    }
    // Takes the physical line number, so index 0 of Settings stands for no line.
    const std::string& slot(int n) const { return t.app.config.Settings[static_cast<std::size_t>(n)]; }
};

TEST_F(ConfigurationTest, DerivesThePathsAndTheWindowTexts)
{
    load(TypicalLines());
    const Config& c = t.app.config;
    EXPECT_EQ(c.DataDirectory, "Q:\\Pelorin\\2026\\2612\\Events\\");
    EXPECT_EQ(c.NavDirectory, "Q:\\Pelorin\\Nav\\");
    EXPECT_EQ(c.EventListPath, "C:\\Morvane\\BridgeEvents.txt");
    // The ending Events.txt is cut from the file name: BridgeEvents.txt gives Bridge.
    EXPECT_EQ(c.EventListName, "Bridge");
    EXPECT_EQ(c.InitialsPath, "C:\\Morvane\\Watch.txt");
    EXPECT_EQ(c.EventNumberPath, "Q:\\Pelorin\\2026\\2612\\Events\\EventNumber.txt");
    EXPECT_EQ(c.LocalEventNumberPath, "C:\\Morvane\\EventNumber.txt");
    EXPECT_EQ(c.PositionFilePath, "Q:\\Pelorin\\Nav\\CurrPos.txt");
    EXPECT_EQ(c.CommentOptionsPath, "C:\\Morvane\\CommentOpt.txt");
    EXPECT_EQ(c.NumberScheme, "NUMERIC");
    EXPECT_EQ(c.CruisePrefix, "2612");
    EXPECT_EQ(c.SamplingInterval, 15000);
    EXPECT_TRUE(c.NetworkMode);
    EXPECT_EQ(t.app.review.DisplayMode, "LASTEVENT");

    const FrmActivity& w = t.app.frmActivity;
    EXPECT_EQ(w.Caption, "Pelorin 2612SH Morvane: Pelorin Event Log w/ GPS v0.1");
    EXPECT_EQ(w.Text1[0].text, "2612SH");
    EXPECT_EQ(w.mnuEventNumFile.caption, c.EventNumberPath);
    EXPECT_EQ(w.mnuCurrPos.caption, c.PositionFilePath);
    EXPECT_EQ(w.frmSelectEvent.text, "Bridge Events");
    EXPECT_EQ(w.frmSelectEvent.toolTip, "Events loaded from C:\\Morvane\\BridgeEvents.txt (Double-click to edit)");
}

TEST_F(ConfigurationTest, SlotNumbersFollowPhysicalLines)
{
    auto lines = TypicalLines();
    lines[3] = "";             // line 4 blank
    lines[9] = "   ";          // line 10 spaces only
    lines[10] = "  NETWORK  "; // line 11 padded
    load(lines);
    // A blank line keeps its slot. If it were skipped, BridgeEvents.txt would move up to slot 4
    // and every later setting would be read as its neighbour.
    EXPECT_EQ(slot(4), "");
    EXPECT_EQ(slot(5), "BridgeEvents.txt");
    EXPECT_EQ(slot(10), "");
    EXPECT_EQ(slot(11), "NETWORK");
    EXPECT_EQ(t.app.config.PositionFilePath, "CurrPos.txt");
}

TEST_F(ConfigurationTest, ReadsLfOnlyFiles)
{
    load(TypicalLines(), "\n");
    EXPECT_EQ(slot(21), "PST");
    EXPECT_EQ(slot(1), "Pelorin");
}

TEST_F(ConfigurationTest, SingleLineEdgeCases)
{
    // Each case changes one line and states all four derived values, so a change that leaks into
    // another value is caught too. A rate of 0, text or nothing gives 15000; 250.6 rounds to 251,
    // but 250.5 comes out as 250. The ending Events.txt is matched with its case, so labevents.txt
    // stays whole.
    const struct {
        int line;
        const char* value;
        const char* scheme;
        long interval;
        const char* listName;
        const char* prefix;
    } cases[] = {
        {19, "julian", "JULIAN", 15000, "Bridge", "2612"},
        {19, "", "", 15000, "Bridge", "2612"},
        {9, "0", "NUMERIC", 15000, "Bridge", "2612"},
        {9, "abc", "NUMERIC", 15000, "Bridge", "2612"},
        {9, "", "NUMERIC", 15000, "Bridge", "2612"},
        {9, "250.6", "NUMERIC", 251, "Bridge", "2612"},
        {9, "250.5", "NUMERIC", 250, "Bridge", "2612"},
        {9, "5000", "NUMERIC", 5000, "Bridge", "2612"},
        {5, "CUFESEvents.txt", "NUMERIC", 15000, "CUFES", "2612"},
        {5, "Lab.txt", "NUMERIC", 15000, "Lab.txt", "2612"},
        {5, "labevents.txt", "NUMERIC", 15000, "labevents.txt", "2612"},
        {2, "07", "NUMERIC", 15000, "Bridge", "07"},
        {2, "0701JD", "NUMERIC", 15000, "Bridge", "0701"},
    };
    // The cases share one app, so each load also has to replace what the case before it left:
    // after the rate of 5000, the CUFES case expects 15000 again.
    for (const auto& c : cases) {
        auto lines = TypicalLines();
        lines[static_cast<std::size_t>(c.line - 1)] = c.value;
        load(lines);
        const Config& config = t.app.config;
        EXPECT_EQ(config.NumberScheme, c.scheme) << "line " << c.line << " = " << c.value;
        EXPECT_EQ(config.SamplingInterval, c.interval) << "line " << c.line << " = " << c.value;
        EXPECT_EQ(config.EventListName, c.listName) << "line " << c.line << " = " << c.value;
        EXPECT_EQ(config.CruisePrefix, c.prefix) << "line " << c.line << " = " << c.value;
    }
}

TEST_F(ConfigurationTest, ARateThatIsNoPositiveNumberServesAsTheDefaultAndIsSaidOnce)
{
    // A negative number, a whole number too large for 64 bits, and one that only a floating-point
    // type can hold.
    for (const char* rate : {"-1000", "22222222222222222222", "1e300"}) {
        auto lines = TypicalLines();
        lines[8] = rate;
        // Dialogs pile up over the rounds, so the count is compared with the one taken just before
        // the load: one more means the message came once.
        const auto shownBefore = t.dialogs.shown.size();
        load(lines);
        EXPECT_EQ(t.app.config.SamplingInterval, 15000) << rate;
        ASSERT_EQ(t.dialogs.shown.size(), shownBefore + 1) << rate;
        EXPECT_EQ(t.dialogs.shown.back().text,
                  std::string("Line 9 of C:\\Morvane\\Morvane.cfg, the sampling rate, reads \"") + rate +
                      "\", which is not a positive number of milliseconds. Morvane samples every 15000 ms instead.");
    }
}

TEST_F(ConfigurationTest, ReadsTwentyTwoLinesAndIgnoresTheRest)
{
    auto lines = TypicalLines();
    lines.push_back("twenty-two");
    lines.push_back("twenty-three");
    lines.push_back("twenty-four");
    load(lines);
    EXPECT_EQ(slot(22), "twenty-two");
    EXPECT_EQ(t.app.config.Settings.size(), 23u);
}

TEST_F(ConfigurationTest, ShortFileLeavesTheLaterSlotsEmpty)
{
    load({"Pelorin", "2612SH", "Q:\\Events\\"});
    EXPECT_EQ(slot(3), "Q:\\Events\\");
    EXPECT_EQ(slot(9), "");
    EXPECT_EQ(t.app.config.SamplingInterval, 15000);
    EXPECT_EQ(t.app.config.EventListPath, "C:\\Morvane\\");
    EXPECT_EQ(t.app.config.EventNumberPath, "Q:\\Events\\");
}

TEST_F(ConfigurationTest, ReloadForgetsLinesNoLongerInTheFile)
{
    load(TypicalLines());
    auto lines = TypicalLines();
    lines[3] = "";
    // Slot 4 held the navigation directory after the first load and must be cleared, not kept.
    load(lines);
    EXPECT_EQ(slot(4), "");
}

TEST_F(ConfigurationTest, WriterWritesExactlyTwentyOneLines)
{
    auto lines = TypicalLines();
    lines.push_back("twenty-two");
    load(lines);
    t.app.config.Settings[16] = "SELECT";
    WriteConfiguration(t.app);
    std::string expected;
    lines.pop_back();
    lines[15] = "SELECT";
    for (const auto& line : lines)
        expected += line + "\r\n";
    EXPECT_EQ(t.drives.read(kConfigPath), expected);
}

TEST_F(ConfigurationTest, WriterWritesEmptySlotsAsEmptyLines)
{
    load({"Pelorin", "2612SH"});
    WriteConfiguration(t.app);
    std::string expected = "Pelorin\r\n2612SH\r\n";
    for (int line = 3; line <= 21; ++line)
        expected += "\r\n";
    EXPECT_EQ(t.drives.read(kConfigPath), expected);
}

// No file is written first; the error reaches the caller as an exception.
TEST_F(ConfigurationTest, MissingFileIsAFileError) { EXPECT_THROW(LoadConfiguration(t.app), FileError); }

} // namespace
} // namespace morvane
