/*
 * Drives the menu, picker and timer handlers that decide whether line and station come from the
 * position or from a manual pick. The mode is spread over shared state (three menu checks,
 * mnuAuto, PositionSource, ManualLineSta, timers and Settings[16]), and the tests check which
 * parts a handler moves and which it leaves. A line picked while the source is automatic leads to
 * a question, and Yes leads on to PositionSource "SELECT" and a station lookup that fills the
 * position boxes. The last test goes the other way, leaving manual selection by four routes.
 */
#include "flows/manual_line_sta.h"
#include "flows/manual_selection.h"
#include "flows/position_poll.h"
#include "flows/line_sta_modes.h"
#include "flows/line_sta_pickers.h"
#include "flows/station_picker.h"
#include "flows/line_sta_menus.h"
#include "grid_app.h"
#include "ground/position_source.h"
#include "flows/clock_boxes.h"
#include "nav_app.h"
#include "flows/auto_fill.h"

#include <functional>

namespace morvane {
namespace {

using testing::Fix;
using testing::GridApp;

// Starts with a GPS source, Auto Fill on and Timer2 stopped, the opposite of what
// expectSelectedMode() demands, so a handler that skips one of those steps fails there. GridApp
// brings the rest, including a checked standard menu and the stations 26.7 and 28.0.
struct LineStaTest : ::testing::Test {
    GridApp t;
    FrmActivity& w = t.w;
    Survey& s = t.app.survey;

    LineStaTest()
    {
        // The two pairs differ in both line and station, so a picker filled from the wrong pair is
        // caught.
        s.CalculatedLine = "93.5";
        s.CalculatedStation = "26.2";
        s.StandardLine = "93.4";
        s.StandardStation = "26.4";
        t.app.nav.PositionSource = "GPS";
        t.app.frmCommCheck.Timer1.enabled = true;
        w.mnuAuto.checked = true;
        w.Timer2.enabled = false;
        w.Text1[3].text = "32.86872";
        w.Text1[4].text = "-117.24280";
    }
    // Packs the checks into one string in the order standard, calculated, selected. "S--" is the
    // standard menu alone; two menus checked at once would show as "SC-" or the like.
    std::string menus() const
    {
        return std::string(w.mnuStndLine.checked ? "S" : "-") + (w.mnuCalcLine.checked ? "C" : "-") +
               (w.mnuSelectLine.checked ? "M" : "-");
    }
    // Manual selection is complete only when all of these have moved together. The GPS input's
    // timer must stop while Timer2, which keeps the manual clock, must run.
    void expectSelectedMode()
    {
        EXPECT_EQ(menus(), "--M");
        EXPECT_FALSE(w.mnuAuto.checked);
        EXPECT_TRUE(s.ManualLineSta);
        EXPECT_EQ(t.app.nav.PositionSource, "SELECT");
        EXPECT_FALSE(t.app.frmCommCheck.Timer1.enabled);
        EXPECT_TRUE(w.Timer2.enabled);
    }
};

TEST_F(LineStaTest, StationFilesOfTheLineTexts)
{
    // Several texts can lead to one file: 91.7, 91.8 and 92 all give Line92.txt. The file number
    // is not always the rounded line, since 88.5 gives Line88.txt.
    const std::pair<const char*, const char*> files[] = {
        {"93.3", "Line93.txt"}, {"93", "Line93.txt"},   {"90.0", "Line90.txt"}, {"90", "Line90.txt"},
        {"91.7", "Line92.txt"}, {"91.8", "Line92.txt"}, {"92", "Line92.txt"},   {"86.7", "Line87.txt"},
        {"86.8", "Line87.txt"}, {"87", "Line87.txt"},   {"83.3", "Line83.txt"}, {"83", "Line83.txt"},
        {"80.0", "Line80.txt"}, {"80", "Line80.txt"},   {"76.7", "Line77.txt"}, {"77", "Line77.txt"},
        {"73.3", "Line73.txt"}, {"73", "Line73.txt"},   {"70.0", "Line70.txt"}, {"70", "Line70.txt"},
        {"81.7", "Line82.txt"}, {"81.8", "Line82.txt"}, {"82", "Line82.txt"},   {"85.4", "Line85.txt"},
        {"85", "Line85.txt"},   {"88.5", "Line88.txt"}, {"88", "Line88.txt"},   {"66.7", "Line67.txt"},
        {"67", "Line67.txt"},
    };
    for (const auto& [line, file] : files)
        EXPECT_EQ(StationFileForLine(line).value_or("none"), file) << line;
    // The lookup compares text, not numbers: "93.30" and " 93.3" have the value of 93.3 but find
    // no file. A line without a file gives an empty result.
    for (const char* line : {"63.3", "93.30", " 93.3", "93.4", ""})
        EXPECT_FALSE(StationFileForLine(line)) << line;
}

TEST_F(LineStaTest, TheStationPickerFollowsTheStandardLine)
{
    s.StandardLine = "93.3";
    LoadStationPicker(t.app);
    // The entries keep the spaces they have in the station file, so "  28.0" is expected with its
    // indent.
    EXPECT_EQ(w.Combo4.items, (std::vector<std::string>{"26.7", "  28.0", "30.0"}));
    EXPECT_EQ(w.Combo4.text, "26.7") << "refilling leaves the text alone";

    s.StandardLine = "63.3"; // no station file
    LoadStationPicker(t.app);
    s.StandardLine = "90.0"; // its file is missing
    LoadStationPicker(t.app);
    t.files.failReads("C:\\Morvane\\Line80.txt");
    s.StandardLine = "80.0";
    LoadStationPicker(t.app);
    EXPECT_EQ(w.Combo4.items, (std::vector<std::string>{"26.7", "  28.0", "30.0"}));
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(LineStaTest, TheStandardAndCalculatedMenusSetThePickersAndTheMethod)
{
    // The calculated menu comes first because the standard one is already checked, and clicking a
    // checked menu does nothing.
    mnuCalcLine_Click(t.app);
    EXPECT_EQ(menus(), "-C-");
    EXPECT_EQ(w.Combo3.text, "93.5");
    EXPECT_EQ(w.Combo4.text, "26.2");
    EXPECT_EQ(t.app.config.Settings[16], "CALCULATE");

    mnuStndLine_Click(t.app);
    EXPECT_EQ(menus(), "S--");
    EXPECT_EQ(w.Combo3.text, "93.4");
    EXPECT_EQ(w.Combo4.text, "26.4");
    EXPECT_EQ(t.app.config.Settings[16], "STANDARD");

    // Neither touches the position source, Auto Fill or the manual flag.
    EXPECT_EQ(t.app.nav.PositionSource, "GPS");
    EXPECT_TRUE(w.mnuAuto.checked);
    EXPECT_FALSE(s.ManualLineSta);
    EXPECT_EQ(w.Text1[3].text, "32.86872");
}

TEST_F(LineStaTest, AMenuAlreadyCheckedDoesNothing)
{
    // 80.0 is neither the standard nor the calculated line, so it survives only if the handler
    // returns before it sets the pickers. The empty Settings[16] shows that no method was recorded
    // either.
    w.Combo3.text = "80.0";
    mnuStndLine_Click(t.app);
    EXPECT_EQ(w.Combo3.text, "80.0");
    EXPECT_EQ(t.app.config.Settings[16], "");

    // CheckLineStaMode moves the menu checks but not the position source. That gives a checked
    // menu while the source is still GPS, and the click must not finish the switch.
    CheckLineStaMode(t.app, LineStaMode::Selected);
    mnuSelectLine_Click(t.app);
    EXPECT_EQ(t.app.nav.PositionSource, "GPS");
    EXPECT_TRUE(w.mnuAuto.checked);
}

TEST_F(LineStaTest, TheSelectedMenuEntersManualSelectionAtTheFirstStation)
{
    // The pickers start on another line and on its second station, to show that entering manual
    // selection resets both: the line goes to 93.3 and the station to the first in its file.
    w.Combo3.text = "80.0";
    w.Combo4.items = {"26.7", "28.0"};
    w.Combo4.text = "28.0";
    mnuSelectLine_Click(t.app);
    expectSelectedMode();
    EXPECT_EQ(t.app.config.Settings[16], "SELECT");
    EXPECT_EQ(w.Combo3.text, "93.3");
    EXPECT_EQ(w.Combo4.text, "26.7");
    EXPECT_EQ(w.Text1[3].text, "32.9564") << "the boxes show the picked station";
    EXPECT_EQ(w.Text1[4].text, "-117.3054");
}

TEST_F(LineStaTest, PickingALineWhileCalculatingAsksToStop)
{
    // A new GridApp for each answer keeps the dialogs and the mode of the first pass out of the
    // second.
    for (Answer answer : {Answer::Yes, Answer::No}) {
        GridApp u;
        u.app.nav.PositionSource = "GPS";
        u.w.mnuAuto.checked = true;
        u.w.Text1[3].text = "32.86872";
        u.w.Combo3.text = "80.0";
        u.dialogs.expect("Turn off Line.Sta Calculation?", answer);
        Combo3_Click(u.app);
        // The station list is refilled whatever the answer, so these checks stand outside the
        // branch. With No the pickers show the new line while the position still comes from GPS.
        EXPECT_EQ(u.w.Combo4.items, (std::vector<std::string>{"60.0", "70.0"}));
        EXPECT_EQ(u.w.Combo4.text, "60.0");
        EXPECT_EQ(u.w.Combo3.text, "80.0");
        EXPECT_EQ(u.app.config.Settings[16], "") << "the method is not recorded";
        const Message& question = u.dialogs.shown.at(0);
        EXPECT_EQ(question.text, "Line & Station are automatically calculated from Lat & Lon. Disable feature? Y/N");
        EXPECT_EQ(question.buttons, Buttons::YesNo);
        EXPECT_EQ(question.icon, Icon::Information);
        // Yes switches the source and fills the boxes from the first station, 60.0. It leaves
        // Settings[16] empty, whereas Yes to the question asked with Auto Fill off records
        // "SELECT".
        if (answer == Answer::Yes) {
            EXPECT_EQ(u.app.nav.PositionSource, "SELECT");
            EXPECT_TRUE(u.w.mnuSelectLine.checked);
            EXPECT_FALSE(u.w.mnuAuto.checked);
            EXPECT_EQ(u.w.Text1[3].text, "34.15");
            EXPECT_EQ(u.w.Text1[4].text, "-121.15");
        } else {
            EXPECT_EQ(u.app.nav.PositionSource, "GPS");
            EXPECT_TRUE(u.w.mnuStndLine.checked);
            EXPECT_TRUE(u.w.mnuAuto.checked);
            EXPECT_EQ(u.w.Text1[3].text, "32.86872");
        }
    }
}

TEST_F(LineStaTest, PickingALineWhileTemporarilyOffAsksAgain)
{
    struct Case {
        Answer answer;
        const char* source;
        const char* menus;
        const char* method;
    };
    // No and Cancel end in the same state: the source stays GPS and the method stays unrecorded.
    // Only Yes makes the selection permanent.
    const Case cases[] = {
        {Answer::No, "GPS", "--M", ""},
        {Answer::Yes, "SELECT", "--M", "SELECT"},
        {Answer::Cancel, "GPS", "--M", ""},
    };
    for (const Case& c : cases) {
        GridApp u;
        u.app.nav.PositionSource = "GPS";
        u.app.frmCommCheck.Timer1.enabled = true;
        // Auto Fill off and the selected menu checked, with the source still GPS, is the state
        // called temporarily off. It brings the three-button question instead of the Yes/No one.
        u.w.mnuAuto.checked = false;
        u.w.mnuStndLine.checked = false;
        u.w.mnuSelectLine.checked = true;
        u.w.Timer2.enabled = false;
        u.dialogs.expect("Turn off Line.Sta Auto-Calculation?", c.answer);
        Combo3_Click(u.app);
        EXPECT_EQ(u.dialogs.shown.at(0).text, "Line & Station are automatically calculated from Lat & Lon. Disable "
                                              "feature? Y/N (YES = OFF; NO = TEMPORARILY OFF");
        EXPECT_EQ(u.dialogs.shown.at(0).buttons, Buttons::YesNoCancel);
        EXPECT_EQ(u.app.nav.PositionSource, c.source);
        EXPECT_EQ(u.app.config.Settings[16], c.method);
        // The timers and the manual flag change hands together: Yes stops the GPS input's timer,
        // starts Timer2 and sets ManualLineSta, and the other answers leave all three as they
        // were.
        EXPECT_EQ(u.app.frmCommCheck.Timer1.enabled, c.answer != Answer::Yes);
        EXPECT_EQ(u.w.Timer2.enabled, c.answer == Answer::Yes);
        EXPECT_EQ(u.app.survey.ManualLineSta, c.answer == Answer::Yes);
        EXPECT_EQ(std::string(u.w.mnuStndLine.checked ? "S" : "-") + (u.w.mnuCalcLine.checked ? "C" : "-") +
                      (u.w.mnuSelectLine.checked ? "M" : "-"),
                  c.menus);
    }
}

TEST_F(LineStaTest, PickingALineInManualSelectionShowsItsFirstStation)
{
    // With the source already "SELECT" there is no automatic calculation to turn off, so the pick
    // goes straight to the lookup without a question.
    mnuSelectLine_Click(t.app);
    w.Combo3.text = "80.0";
    Combo3_Click(t.app);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(w.Combo4.text, "60.0");
    EXPECT_EQ(w.Text1[3].text, "34.15");
    EXPECT_EQ(w.Text1[4].text, "-121.15");
    // The pick also overwrites the calculated pair, which the fixture had set to 93.5 and 26.2.
    EXPECT_EQ(s.CalculatedLine, "80.0");
    EXPECT_EQ(s.CalculatedStation, "60.0");
}

TEST_F(LineStaTest, ALineWithoutStationsKeepsTheStationsAndAsks)
{
    // 63.3 has no station file at all, which is not an error: no file is named and the question
    // still comes. The picker keeps the stations of the line before.
    w.Combo3.text = "63.3";
    t.dialogs.expect("Turn off Line.Sta Calculation?", Answer::No);
    Combo3_Click(t.app);
    EXPECT_EQ(w.Combo4.items, (std::vector<std::string>{"26.7", "28.0"}));
    EXPECT_EQ(w.Combo4.text, "26.7");
}

TEST_F(LineStaTest, AStationFileThatCannotBeReadIsNamedAndNothingIsAsked)
{
    // Line90.txt is missing, while Line80.txt exists but fails on reading, so the two messages
    // differ. A failed load ends the click before the question, which is why no answer is queued
    // here and Auto Fill stays on.
    w.Combo3.text = "90.0";
    Combo3_Click(t.app);
    t.files.failReads("C:\\Morvane\\Line80.txt");
    w.Combo3.text = "80.0";
    Combo3_Click(t.app);
    EXPECT_EQ(t.dialogs.texts(), (std::vector<std::string>{"Unable to find C:\\Morvane\\Line90.txt",
                                                           "Unable to read C:\\Morvane\\Line80.txt"}));
    EXPECT_EQ(w.Combo4.items, (std::vector<std::string>{"26.7", "28.0"}));
    EXPECT_TRUE(w.mnuAuto.checked);
}

TEST_F(LineStaTest, TheStationPickerLooksUpThePositionOnlyInManualSelection)
{
    w.Combo3.text = "80.0";
    w.Combo4.text = "70.0";
    // The source is still GPS, so neither a changed nor a clicked station may overwrite the
    // position that the source delivers.
    Combo4_Change(t.app);
    Combo4_Click(t.app);
    EXPECT_EQ(w.Text1[3].text, "32.86872");
    EXPECT_EQ(menus(), "S--");

    t.app.nav.PositionSource = "SELECT";
    Combo4_Change(t.app);
    EXPECT_EQ(w.Text1[3].text, "33.8200") << "the last matching row wins";
    EXPECT_EQ(w.Text1[4].text, "-121.8500");
    EXPECT_EQ(menus(), "S--") << "a typed station changes no mode";

    // The spaces are trimmed before the station is stored. Without a matching row the boxes keep
    // the position of 70.0, so station and position no longer belong together.
    w.Combo4.text = " 61.0 "; // not in the list
    Combo4_Change(t.app);
    EXPECT_EQ(w.Text1[3].text, "33.8200");
    EXPECT_EQ(s.CalculatedStation, "61.0");
}

TEST_F(LineStaTest, ClickingAStationSelectsByHandAndShowsTheClock)
{
    t.app.nav.PositionSource = "SELECT";
    w.Combo3.text = "93.3";
    w.Combo4.text = "28.0";
    // Unlike Combo4_Change, a click also sets the mode. It fills the clock boxes too: 10:30:00
    // local time goes with 18:30:00 UTC, eight hours ahead.
    Combo4_Click(t.app);
    EXPECT_EQ(menus(), "--M");
    EXPECT_FALSE(w.mnuAuto.checked);
    EXPECT_TRUE(s.ManualLineSta);
    EXPECT_EQ(w.Text1[3].text, "32.9130");
    EXPECT_EQ(w.Text1[4].text, "-117.3944");
    EXPECT_EQ(w.Text1[1].text, "23-Dec-2026");
    EXPECT_EQ(w.Text1[2].text, "10:30:00");
    EXPECT_EQ(w.Text1[6].text, "23-Dec-2026 18:30:00");
    EXPECT_EQ(t.app.nav.UtcTime, "18:30:00");
}

// Runs the ticks of the main window's timers that are running, as the
// window does when their periods come round.
void TickRunningTimers(GridApp& g)
{
    // A handler runs only if its timer is enabled, so a way out of manual selection that leaves
    // the needed timer stopped shows up as boxes that keep their old time.
    if (g.w.Timer1.enabled)
        PollPosition(g.app);
    if (g.w.Timer2.enabled)
        Timer2_Timer(g.app);
}

TEST(ManualSelection, LeavingItKeepsTheClockAndThePositionRunning)
{
    // One route out of manual selection, with the answer it needs queued just before the handler
    // that asks.
    struct Way {
        const char* name;
        std::function<void(GridApp&)> leave;
    };
    const Way ways[] = {
        {"Auto Fill Data checked again",
         [](GridApp& g) {
             g.dialogs.expect("Turn On Auto Log? Y/N", Answer::Yes);
             mnuAuto_Click(g.app);
         }},
        {"Use nearest Standard Line.Sta", [](GridApp& g) { mnuStndLine_Click(g.app); }},
        {"Use calculated Line.Sta", [](GridApp& g) { mnuCalcLine_Click(g.app); }},
        {"No to Manual Line.Sta Select Mode is ON!",
         [](GridApp& g) {
             g.dialogs.expect("Manual Line.Sta Select Mode is ON!", Answer::No);
             AskManualLineSta(g.app);
         }},
    };
    // A minute after the pick: the boxes show that minute, from the source
    // or, for a source that gives no clock, from the manual clock.
    const std::string fix = Fix("231226", "183100");
    // What a configured source must show one minute after the pick. The configured name and the
    // resulting source can differ, as JORDAN gives "SCS".
    struct Source {
        const char* configured;
        const char* source;
        std::string file;
        const char* time;     // Text1(2)
        const char* utcBox;   // Text1(6)
        const char* utcTime;  // what the recorder logs
        const char* position; // Text1(3)
    };
    // An empty file text means that no position file is written. KNORR and JORDAN therefore keep
    // the picked station's 32.9564 while the clock still moves on to 10:31:00.
    const Source sources[] = {
        {"GPS", "GPS", fix, "10:31:00", "23-Dec-2026 18:31:00", "18:31:00", "32.86872"},
        {"UDP", "UDP", fix, "10:31:00", "23-Dec-2026 18:31:00", "18:31:00", "32.86872"},
        {"NETWORK", "NETWORK", fix, "10:31:00", "23-Dec-2026 18:31:00", "18:31:00", "32.86872"},
        // The MET system gives its own time and the sea temperature and
        // salinity in place of the UTC, and no UTC at all.
        {"MET", "MET", "MET,231226,103100,32.8765,LAT,-117.2345,LON,15.23,ST2,33.456,SA2\r\n", "10:31:00",
         "15.23;33.456", "", "32.87650"},
        {"KNORR", "KNORR", "", "10:31:00", "23-Dec-2026 18:31:00", "18:31:00", "32.9564"},
        {"JORDAN", "SCS", "", "10:31:00", "23-Dec-2026 18:31:00", "18:31:00", "32.9564"},
    };
    // Six sources times four ways give 24 runs, each with its own GridApp, and the trace names the
    // pair that failed.
    for (const Source& source : sources)
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(source.configured) + ", " + way.name);
            GridApp g;
            Config& c = g.app.config;
            c.Settings[11] = source.configured;
            c.Settings[14] = "$GPGGA";
            c.Settings[15] = "$GPRMC";
            c.NumberScheme = "JULIAN";
            c.PositionFilePath = "Q:\\Events\\CurrPos.txt";
            if (!source.file.empty())
                g.drives.write(c.PositionFilePath, source.file);
            g.app.nav.PositionSource = ConfiguredPositionSource(g.app.config);
            // Leaving manual selection is expected to restart the GPS input's timer, and the
            // expectation below ties that to an input marked as running.
            g.app.nav.input.GpsRunning = true;
            g.app.frmCommCheck.Timer1.enabled = true;
            g.w.mnuAuto.checked = true;
            g.w.Command1[0].text = "RECORD EVENT";
            mnuSelectLine_Click(g.app);
            Combo4_Click(g.app);
            ASSERT_EQ(g.app.nav.PositionSource, "SELECT");
            // These preconditions matter: 18:30:00 is the time of the pick, so a later 18:31:00
            // can only come from a tick after leaving.
            ASSERT_EQ(g.app.nav.UtcTime, "18:30:00");
            ASSERT_FALSE(g.app.frmCommCheck.Timer1.enabled);
            // The position file already holds another position for most sources, so this tick
            // shows that nothing overwrites the picked station while the mode is manual.
            TickRunningTimers(g);
            ASSERT_EQ(g.w.Text1[3].text, "32.9564") << "the picked station";

            way.leave(g);
            EXPECT_EQ(g.app.nav.PositionSource, source.source);
            EXPECT_FALSE(g.app.survey.ManualLineSta);
            EXPECT_TRUE(g.w.mnuAuto.checked);
            EXPECT_TRUE(g.app.frmCommCheck.Timer1.enabled) << "the running GPS input collects again";
            // The clock moves only after the mode has been left, so the values below come from the
            // timers and not from the leaving handler.
            g.clock.set({2026, 12, 23, 10, 31, 0});
            TickRunningTimers(g);
            EXPECT_EQ(g.w.Text1[2].text, source.time);
            EXPECT_EQ(g.w.Text1[6].text, source.utcBox);
            EXPECT_EQ(g.app.nav.UtcTime, source.utcTime);
            EXPECT_EQ(g.w.Text1[3].text, source.position);
        }
}

} // namespace
} // namespace morvane
