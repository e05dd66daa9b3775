/*
 * Checks what a tick of the position poll does, from the position file through the window's boxes
 * to the survey line and station, and the clock timer that fills the date and time boxes for
 * sources that do not. A test sets the source and mode, writes sentences or a MET item list to the
 * position file, queues dialog answers, calls the handler and reads the boxes, status bar and
 * navigation state. File and answers must be in place first, since the handler runs to its end
 * within the call. Fixture state carries over between ticks, and the tests of remembered state
 * rely on that.
 */
#include "flows/event_number_box.h"
#include "logging/event_numbering.h"
#include "logging/event_record.h"
#include "flows/clock_boxes.h"
#include "flows/position_poll.h"
#include "logger.h"
#include "nav_app.h"

namespace morvane {
namespace {

using testing::Fix;
using testing::Logger;
using testing::NavApp;
using testing::NavFixture;
using testing::Record;

// A logger that has been started: Auto Fill on, the main button at
// RECORD EVENT, Julian event numbers (they leave the status bar alone).
struct Polling : NavApp {
    // These settings let a tick reach the position file: without Auto Fill it only stops the
    // timer, and with Start on the main button it leaves the file unread. Settings[9] is the poll
    // period as text.
    explicit Polling(const std::string& source = "GPS")
    {
        nav.PositionSource = source;
        w.mnuAuto.checked = true;
        w.Command1[0].text = "RECORD EVENT";
        app.config.Settings[9] = "15000";
        app.config.NumberScheme = "JULIAN";
    }
    void tick() { PollPosition(app); }
    // Works the number out again from the same clock and compares it with the box, which tells
    // whether the tick wrote the event number. It must be asked before the clock is moved. A tick
    // that leaves early keeps 000 in the box.
    bool refreshed() { return w.Text1[5].text == JulianEventNumber(app.numbering, app.ports.clock, app.config); }
    void option(int k)
    {
        // Exactly one button is on: 0 takes the PC clock as Pacific standard time, 1 takes one
        // hour off it, 2 takes eight hours off it.
        for (int j = 0; j < 3; ++j)
            w.optPST[j].value = j == k;
    }
};

TEST(PollPosition, GpsNotUpdatingCancelSwitchesToManualSelectionWithThePositionOfTheStaleSentence)
{
    Polling t;
    // Noon on the PC is 20:00:00 UTC, while the sentence in this file says 18:30:01, so the fix is
    // some ninety minutes old and the tick asks about it.
    t.clock.set({2026, 12, 23, 12, 0, 0});
    t.nav.PositionSource = "GPS";
    t.app.frmCommCheck.Timer1.enabled = true;
    t.w.mnuAuto.checked = true;
    t.w.mnuCalcLine.checked = true;
    t.w.mnuStndLine.checked = false;
    // Timer2 starts switched off, so the check after the tick proves that Cancel turned it on.
    // With the source at SELECT it is Timer2 that keeps the date and time boxes going.
    t.w.Timer2.enabled = false;
    t.position(NavFixture("gga_rmc.txt"));
    t.dialogs.expect("GPS is not Updating!", Answer::Cancel);
    t.tick();

    EXPECT_EQ(t.nav.PositionSource, "SELECT");
    EXPECT_FALSE(t.app.frmCommCheck.Timer1.enabled);
    EXPECT_TRUE(t.w.Timer2.enabled);
    EXPECT_EQ(t.nav.LogDate, "23-Dec-2026");
    EXPECT_EQ(t.nav.LogTime, "12:00:00");
    EXPECT_EQ(t.w.Text1[1].text, "23-Dec-2026");
    EXPECT_EQ(t.w.Text1[2].text, "12:00:00");
    // UTC is worked out here from the PC clock, 12:00:00 plus eight hours, and not taken from the
    // stale sentence.
    EXPECT_EQ(t.nav.UtcDate, "23-Dec-2026");
    EXPECT_EQ(t.nav.UtcTime, "20:00:00");
    EXPECT_EQ(t.w.Text1[6].text, "23-Dec-2026 20:00:00");
    EXPECT_FALSE(t.w.mnuAuto.checked);
    EXPECT_TRUE(t.app.survey.ManualLineSta);
    EXPECT_EQ(t.panel(2), "GPS Status: BAD");
    EXPECT_TRUE(t.w.mnuSelectLine.checked);
    EXPECT_FALSE(t.w.mnuCalcLine.checked);
    EXPECT_FALSE(t.w.mnuStndLine.checked);
    // With a start of 0, rfind can match only at the beginning, so this asks that the latitude
    // begins with 32 and a point.
    EXPECT_EQ(t.w.Text1[3].text.rfind("32.", 0), 0u) << t.w.Text1[3].text;
    EXPECT_EQ(t.app.config.Settings[16], "");
}

TEST(PollPosition, ShowsTheNmeaPositionAndSnapsTheGrid)
{
    // The UDP receiver keeps the same file as the serial GPS window.
    for (const char* source : {"GPS", "UDP", "NETWORK"}) {
        SCOPED_TRACE(source);
        Polling t(source);
        t.position(NavFixture("gga_rmc.txt"));
        // The fix gives station 26.6. The nearest entry is 26.7, a tenth away against 1.4 for
        // 28.0, so Combo4 takes that one.
        t.w.Combo4.items = {"26.7", "28.0"};
        t.tick();
        const FrmActivity& w = t.w;
        EXPECT_EQ(w.Text2.text, "23-Dec-2026,10:30:00");
        EXPECT_EQ(w.Text1[1].text, "23-Dec-2026");
        // Local time is the PC clock's 10:30:00 and UTC is the sentence's 18:30:01. The one second
        // between them tells which source filled which box.
        EXPECT_EQ(w.Text1[2].text, "10:30:00");
        EXPECT_EQ(w.Text1[3].text, "32.86872");
        EXPECT_EQ(w.Text1[4].text, "-117.24280");
        EXPECT_EQ(w.Text1[6].text, "23-Dec-2026 18:30:01");
        // The last fix is kept as a float. Near 32 neighbouring floats lie about 0.000004 apart,
        // so the sixth decimal shows rounding that the five decimals in the box hide.
        EXPECT_EQ(LastPositionText(t.nav, 0), "32.868725") << "single precision";
        EXPECT_EQ(LastPositionText(t.nav, 1), "-117.242798");
        EXPECT_EQ(t.app.survey.CalculatedLine, "93.8");
        EXPECT_EQ(t.app.survey.CalculatedStation, "26.6");
        EXPECT_EQ(w.Combo3.toolTip, "Calculated line = 93.8");
        EXPECT_EQ(w.Combo4.toolTip, "Calculated station = 26.6");
        EXPECT_EQ(w.Combo3.text, "93.8");
        EXPECT_EQ(w.Combo4.text, "26.7");
        EXPECT_EQ(w.Combo4.items, (std::vector<std::string>{"26.7", "28.0"})) << "line 93.8 has no station file";
        EXPECT_EQ(w.Timer1.interval, 15000);
        EXPECT_TRUE(t.refreshed());
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

TEST(PollPosition, ThePickersFollowTheLineStaMode)
{
    Polling calculated;
    calculated.position(NavFixture("gga_rmc.txt"));
    // With the calculated mode on, the pickers show the calculated values as they are: 26.6 is not
    // moved to a listed station.
    calculated.w.mnuStndLine.checked = false;
    calculated.w.mnuCalcLine.checked = true;
    calculated.tick();
    EXPECT_EQ(calculated.w.Combo3.text, "93.8");
    EXPECT_EQ(calculated.w.Combo4.text, "26.6");
    EXPECT_EQ(calculated.app.survey.StandardStation, "26.6");

    Polling selected;
    // The station list is found by the whole part of the standard line, 93.3 leading to
    // Line93.txt, and each line of that file becomes an entry of Combo4.
    selected.drives.write("C:\\Morvane\\Line93.txt", "26.7\r\n28.0\r\n");
    selected.position(Record("$GPGGA,183001.00,3257.3840,N,11718.3240,W,1,08") + NavFixture("rmc_only.txt"));
    selected.w.mnuStndLine.checked = false;
    selected.w.mnuSelectLine.checked = true;
    // These hand-picked values differ from what the fix gives. The tick may refill the station
    // list and set StandardLine, but it must leave both picker texts alone, or the operator's
    // choice would be lost at the next tick.
    selected.w.Combo3.text = "80.0";
    selected.w.Combo4.text = "60.0";
    selected.tick();
    EXPECT_EQ(selected.app.survey.StandardLine, "93.3");
    EXPECT_EQ(selected.w.Combo4.items, (std::vector<std::string>{"26.7", "28.0"}));
    EXPECT_EQ(selected.w.Combo3.text, "80.0");
    EXPECT_EQ(selected.w.Combo4.text, "60.0");
}

TEST(PollPosition, ThePacificClockFollowsThePcTimeSetting)
{
    struct Case {
        CivilTime clock;
        int option;
        const char* ddmmyy;
        const char* utc;
        const char* date;
        const char* time;
    };
    // Each clock and its sentence describe the same moment to within a second, so no case counts
    // as stale. In the last one, 00:05:09 on 1 January less one hour is 23:05:09 on 31 December,
    // and eight hours on from that is the 070509 UTC of 1 January in the sentence. The date must
    // therefore step back over the year together with the hour.
    const Case cases[] = {
        {{2026, 12, 23, 10, 30, 0}, 0, "231226", "183001", "23-Dec-2026", "10:30:00"},
        {{2026, 12, 23, 7, 30, 0}, 2, "231226", "073001", "22-Dec-2026", "23:30:00"},
        {{2026, 12, 23, 0, 30, 0}, 1, "231226", "073001", "22-Dec-2026", "23:30:00"},
        {{2027, 1, 1, 0, 5, 9}, 1, "010127", "070509", "31-Dec-2026", "23:05:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Polling t;
        t.clock.set(c.clock);
        t.option(c.option);
        t.position(Fix(c.ddmmyy, c.utc));
        t.tick();
        EXPECT_EQ(t.nav.LogDate, c.date);
        EXPECT_EQ(t.nav.LogTime, c.time);
        EXPECT_EQ(t.w.Text1[1].text, c.date);
        EXPECT_EQ(t.w.Text1[2].text, c.time);
        EXPECT_EQ(t.w.StatusBar1.text(2), "GPS Status: GOOD");
    }
}

TEST(PollPosition, ThePeriodComesFromTheSamplingRate)
{
    // Halves round to the even number, so 2.5 gives 2, while 250.6 gives 251. Zero, a negative
    // number, empty or non-numeric text and a number too large for the interval all fall back to
    // 20000, so a bad setting does not stop the poll.
    const std::pair<const char*, int> periods[] = {
        {"15000", 15000}, {"0", 20000}, {"", 20000},      {"abc", 20000},
        {"250.6", 251},   {"2.5", 2},   {"-1000", 20000}, {"22222222222222222222", 20000}};
    for (const auto& [setting, period] : periods) {
        Polling t;
        t.app.config.Settings[9] = setting;
        // With Start on the button the tick skips the position file but still sets the period, so
        // this test needs no file.
        t.w.Command1[0].text = "Start";
        t.tick();
        EXPECT_EQ(t.w.Timer1.interval, period) << setting;
    }
}

TEST(PollPosition, WithoutAutoFillTheTimerStopsAndNothingElseHappens)
{
    Polling t;
    t.position(NavFixture("gga_rmc.txt"));
    t.w.mnuAuto.checked = false;
    // This fix is a marker: a tick that went on would replace it, so reading 1 back shows that it
    // was left alone.
    t.nav.LastFix = LiveFix(1, 2);
    t.tick();
    EXPECT_FALSE(t.w.Timer1.enabled);
    EXPECT_EQ(LastPositionText(t.nav, 0), "01.000000");
    EXPECT_EQ(t.w.Text1[5].text, "000");
    EXPECT_EQ(t.files.readsOf(t.path()), 0);
}

TEST(PollPosition, BeforeStartOrStandingByOnlyTheEventNumberIsRefreshed)
{
    for (const char* caption : {"Start", "Standingby"}) {
        Polling t;
        t.position(NavFixture("gga_rmc.txt"));
        t.w.Command1[0].text = caption;
        // A real fix is put in first to show that the tick sets it back to zero, so no position
        // from an earlier tick is left standing.
        t.nav.LastFix = LiveFix(32.868725f, -117.242798f);
        t.tick();
        EXPECT_EQ(t.files.readsOf(t.path()), 0) << caption;
        EXPECT_EQ(LastPositionText(t.nav, 0), "00.000000");
        EXPECT_EQ(LastPositionText(t.nav, 1), "00.000000");
        EXPECT_EQ(t.w.Text2.text, "Timer Activity");
        EXPECT_TRUE(t.refreshed());
    }
}

TEST(PollPosition, AFixWithinADegreeOfTheEquatorOrGreenwichIsAPosition)
{
    // Zero degrees is a real value and must not be taken for a missing one: 52.1234 minutes over
    // 60 gives 0.86872. The sign comes from the hemisphere letter and has to survive the zero, as
    // in -00.86872.
    const struct {
        const char* gga;
        const char* lat;
        const char* lon;
    } cases[] = {
        {"$GPGGA,183001.00,0052.1234,N,11714.5678,W,1,08", "00.86872", "-117.24280"},
        {"$GPGGA,183001.00,0052.1234,S,00014.5678,E,1,08", "-00.86872", "000.24280"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gga);
        Polling t;
        t.position(Record(c.gga) + NavFixture("rmc_only.txt"));
        t.tick();
        EXPECT_EQ(t.w.Text1[3].text, c.lat);
        EXPECT_EQ(t.w.Text1[4].text, c.lon);
    }
}

TEST(PollPosition, AMissingValueMakesNoGridPosition)
{
    struct Case {
        const char* gga;
        const char* lat;
        const char* lon;
        const char* panel1;
    };
    const char* noPosition = "No GPS fix in Q:\\Events\\CurrPos.txt: no valid position";
    // The first record lacks a latitude; the second has a minus sign on a longitude whose
    // direction the letter W already gives. One bad coordinate discards both, so a good half is
    // not shown beside a -99.
    const Case cases[] = {
        {"$GPGGA,183001.00,,N,11714.5678,W,1,08", "-99.00000", "-099.00000", noPosition},
        {"$GPGGA,183001.00,3252.1234,N,-11714.5678,W,1,08", "-99.00000", "-099.00000", noPosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gga);
        Polling t;
        t.position(Record(c.gga) + NavFixture("rmc_only.txt"));
        // Without a position there is nothing to calculate a line from, so the text already in the
        // picker has to stay.
        t.w.Combo3.text = "90.0";
        t.tick();
        EXPECT_EQ(t.w.Text1[3].text, c.lat);
        EXPECT_EQ(t.w.Text1[4].text, c.lon);
        EXPECT_EQ(LastPositionText(t.nav, 1), "-99.000000");
        EXPECT_EQ(t.app.survey.CalculatedLine, "");
        EXPECT_EQ(t.w.Combo3.text, "90.0");
        EXPECT_EQ(t.w.StatusBar1.text(1), c.panel1);
        EXPECT_TRUE(t.refreshed());
    }
}

TEST(PollPosition, AMissingFileIsReportedBySource)
{
    struct Case {
        const char* source;
        bool selected;
        const char* panel;
    };
    // For the same missing file, GPS words its message differently when the line is selected by
    // hand. KNORR keeps the plain reading message because no record format belongs to it and the
    // file is not opened.
    const Case cases[] = {
        {"GPS", false, "Unable to find Q:\\Events\\CurrPos.txt file...retrying"},
        {"GPS", true, "Unable to find Q:\\Events\\CurrPos.txt file - retrying..."},
        {"MET", false, "Unable to find Q:\\Events\\CurrPos.txt file...retrying"},
        {"KNORR", false, "Reading Current Position file..."},
    };
    for (const Case& c : cases) {
        Polling t(c.source);
        t.w.mnuSelectLine.checked = c.selected;
        t.tick();
        EXPECT_EQ(t.w.StatusBar1.text(1), c.panel) << c.source;
        EXPECT_EQ(LastPositionText(t.nav, 0), "00.000000");
        EXPECT_TRUE(t.refreshed());
    }
}

TEST(PollPosition, SourcesWithoutARecordFormatReadNothing)
{
    for (const char* source : {"KNORR", "SCS", "SELECT"}) {
        Polling t(source);
        t.position(NavFixture("gga_rmc.txt"));
        // The box is filled beforehand, so finding it unchanged shows that the tick wrote no
        // position over it, although the last fix reads zero.
        t.w.Text1[3].text = "32.86872";
        t.tick();
        EXPECT_EQ(t.files.readsOf(t.path()), 0) << source;
        EXPECT_EQ(t.w.Text1[3].text, "32.86872");
        EXPECT_EQ(LastPositionText(t.nav, 0), "00.000000");
        EXPECT_TRUE(t.refreshed());
    }
}

TEST(PollPosition, TheMetItemListGivesDateTimePositionAndThermosalinograph)
{
    Polling t("MET");
    // Another marker: the MET path fills the date box but leaves nav.LogDate as it was.
    t.nav.LogDate = "kept";
    t.position(NavFixture("met.txt"));
    t.tick();
    EXPECT_EQ(t.w.Text1[1].text, "23-May-2026");
    EXPECT_EQ(t.w.Text1[2].text, "18:30:01");
    EXPECT_EQ(t.w.Text1[3].text, "32.87650");
    EXPECT_EQ(t.w.Text1[4].text, "-117.23450");
    EXPECT_EQ(t.w.Text1[6].text, "15.23;33.456");
    EXPECT_EQ(t.w.StatusBar1.text(1), "Reading Current Position file...");
    // There is no float equal to 32.8765; the nearest one prints as 32.876499 with six decimals
    // and as 32.87650 with five.
    EXPECT_EQ(LastPositionText(t.nav, 0), "32.876499");
    EXPECT_FALSE(t.app.survey.CalculatedLine.empty());
    EXPECT_EQ(t.nav.LogDate, "kept");

    // The position tags are remembered; the others are looked for anew.
    t.position("\"MET\", 230526 ,183101,32.9,X,-117.3,Y\r\n");
    t.tick();
    EXPECT_EQ(t.w.Text1[2].text, "18:31:01");
    // X and Y are not position tags, so 32.9 and -117.3 are found by the places learned in the
    // first tick. The thermosalinograph tags are missing as well, and that box goes back to zeros
    // instead of keeping 15.23;33.456.
    EXPECT_EQ(t.w.Text1[3].text, "32.90000");
    EXPECT_EQ(t.w.Text1[4].text, "-117.30000");
    EXPECT_EQ(t.w.Text1[6].text, "00.00;00.000");
}

TEST(PollPosition, AnUnreadableMetFileIsRetriedThenTheOperatorChooses)
{
    // MET and the numbers 0 to 200 make 202 items, more than the poll accepts as a readable list.
    std::string tooMany = "MET";
    for (int k = 0; k < 201; ++k)
        tooMany += "," + std::to_string(k);
    struct Case {
        const char* name;
        std::string content;
        Answer answer;
    };
    // In the middle case LAT is the very first item. A value stands before its tag, as -117.2 does
    // before LON, so this latitude has no item to be read from.
    const Case cases[] = {
        {"202 items, quit", tooMany, Answer::Yes},
        {"a tag in item 0, manual entry", "LAT,230526,183001,-117.2,LON\r\n", Answer::No},
        {"202 items, retry later", tooMany, Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Polling t("MET");
        t.position(c.content);
        t.nav.LastFix = LiveFix(1, 2);
        t.dialogs.expect("Can't Find the MET data file, Quit?", c.answer);
        t.tick();
        // Seven waits of two seconds, fourteen seconds in all, pass within this one tick before
        // the operator is asked.
        EXPECT_EQ(t.waits.waits, std::vector<std::chrono::milliseconds>(7, std::chrono::seconds(2)));
        const Message& question = t.dialogs.shown.at(0);
        EXPECT_EQ(question.text, "Unable to find Current Position file...Quit & Restart the program?\r[Yes] to quit or "
                                 "[No] for manual entry, [Cancel] to retry");
        EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(question.icon, Icon::Exclamation);
        EXPECT_EQ(t.w.StatusBar1.text(1), "Unable to find Q:\\Events\\CurrPos.txt file...retry: 7");
        EXPECT_EQ(LastPositionText(t.nav, 0), "01.000000") << "the tick ends";
        EXPECT_EQ(t.w.Text1[5].text, "000");
        // Yes ends the program. No goes over to manual selection and switches Auto Fill off.
        // Cancel changes neither source nor mode, so the next tick tries the MET file again.
        EXPECT_EQ(t.app.ending, c.answer == Answer::Yes);
        EXPECT_EQ(t.nav.PositionSource, c.answer == Answer::No ? "SELECT" : "MET");
        EXPECT_EQ(t.w.mnuSelectLine.checked, c.answer == Answer::No);
        EXPECT_EQ(t.w.mnuAuto.checked, c.answer != Answer::No);
        EXPECT_EQ(t.app.survey.ManualLineSta, c.answer == Answer::No);
    }
}

TEST(PollPosition, AMetFileThatRecoversIsReadInTheSameTick)
{
    Polling t("MET");
    t.position(NavFixture("met.txt"));
    // Two failed reads stay below the bound of seven: the tick waits twice, reads the list at the
    // third try and goes on to the event number without a question.
    t.files.failReads(t.path(), 2);
    t.tick();
    EXPECT_EQ(t.waits.waits.size(), 2u);
    EXPECT_EQ(t.w.Text1[3].text, "32.87650");
    EXPECT_EQ(t.w.StatusBar1.text(1), "Reading Current Position file...");
    EXPECT_TRUE(t.refreshed());
}

TEST(PollPosition, AStaleGpsAnsweredCancelEndsInManualSelection)
{
    Polling t;
    t.clock.set({2026, 12, 23, 12, 0, 0});
    t.position(NavFixture("gga_rmc.txt"));
    t.w.Combo3.text = "80.0";
    t.dialogs.expect("GPS is not Updating!", Answer::Cancel);
    t.tick();
    EXPECT_EQ(t.nav.PositionSource, "SELECT");
    EXPECT_EQ(t.w.Text1[3].text, "32.86872") << "the stale position is shown";
    EXPECT_EQ(t.w.Text1[6].text, "23-Dec-2026 20:00:00");
    EXPECT_EQ(t.w.Combo3.text, "80.0") << "selected by hand now";
    EXPECT_EQ(LastPositionText(t.nav, 0), "32.868725");
    // Timer1 is stopped by this second tick. A tick looks at Auto Fill when it begins, and the
    // first one began while it was still on.
    t.tick();
    EXPECT_FALSE(t.w.Timer1.enabled) << "Auto Fill is off";
}

TEST(Timer2, ShowsTheClockWhereNoSourceDoes)
{
    struct Case {
        const char* source;
        bool enabled;
        int option;
        CivilTime clock;
        const char* shown; // Text1(1), Text1(2), Text1(6)
    };
    // Two spaces stand for three empty boxes, as the test joins them. With option 0, 20:15:05 plus
    // eight hours is 04:15:05 UTC on the next day; 11:30 less one hour and 18:30 less eight both
    // give 10:30. GPS and MET fill these boxes from their own records, so Timer2 has to keep out
    // of them.
    const Case cases[] = {
        {"SELECT", true, 0, {2026, 12, 23, 10, 30, 0}, "23-Dec-2026 10:30:00 23-Dec-2026 18:30:00"},
        {"SELECT", true, 0, {2026, 12, 23, 20, 15, 5}, "23-Dec-2026 20:15:05 24-Dec-2026 04:15:05"},
        {"SELECT", true, 1, {2026, 12, 23, 11, 30, 0}, "23-Dec-2026 10:30:00 23-Dec-2026 18:30:00"},
        {"SELECT", true, 2, {2026, 12, 23, 18, 30, 0}, "23-Dec-2026 10:30:00 23-Dec-2026 18:30:00"},
        {"SELECT", false, 0, {2026, 12, 23, 10, 30, 0}, "  "},
        {"GPS", true, 0, {2026, 12, 23, 10, 30, 0}, "  "},
        {"MET", true, 0, {2026, 12, 23, 10, 30, 0}, "  "},
        {"KNORR", true, 0, {2026, 12, 23, 10, 30, 0}, "23-Dec-2026 10:30:00 23-Dec-2026 18:30:00"},
        {"SCS", true, 0, {2026, 12, 23, 10, 30, 0}, "23-Dec-2026 10:30:00 23-Dec-2026 18:30:00"},
        {"", true, 0, {2026, 12, 23, 10, 30, 0}, "  "}, // not started yet
    };
    for (const Case& c : cases) {
        Polling t(c.source);
        t.w.Timer2.enabled = c.enabled;
        t.option(c.option);
        t.clock.set(c.clock);
        Timer2_Timer(t.app);
        EXPECT_EQ(t.w.Text1[1].text + " " + t.w.Text1[2].text + " " + t.w.Text1[6].text, c.shown)
            << c.source << " option " << c.option;
    }
}

TEST(PollPosition, EveryHemisphereIsShownAndLoggedWithItsSigns)
{
    struct Case {
        const char* lat;
        const char* lon;
        const char* text3;
        const char* text4;
        const char* lastLat;
        const char* lastLon;
    };
    // Degrees and minutes become decimal degrees: 16709.165 is 167 + 9.165 / 60 = 167.15275, which
    // as a float is 167.152756 and therefore shows as 167.15276. The box pads a longitude to three
    // digits, 005.32210, while LastPositionText pads it to two, 05.322100.
    const Case cases[] = {
        {"4527.458,S", "16709.165,E", "-45.45763", "167.15276", "-45.457634", "167.152756"},
        {"3302.832,S", "07136.762,W", "-33.04720", "-071.61270", "-33.047199", "-71.612701"},
        {"6023.478,N", "00519.326,E", "60.39130", "005.32210", "60.391300", "05.322100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text3);
        Polling t;
        t.position(Record("$GNGGA,183001.00," + std::string(c.lat) + "," + c.lon + ",1,14,0.8,5.0,M,,,,*00") +
                   Record("$GNRMC,183001.00,A," + std::string(c.lat) + "," + c.lon + ",0.0,0.0,231226,,,A*00"));
        t.tick();
        EXPECT_EQ(t.w.Text1[3].text, c.text3);
        EXPECT_EQ(t.w.Text1[4].text, c.text4);
        EXPECT_EQ(LastPositionText(t.nav, 0), c.lastLat);
        EXPECT_EQ(LastPositionText(t.nav, 1), c.lastLon);
        EXPECT_EQ(t.w.StatusBar1.text(2), "GPS Status: GOOD");
        // A fix outside the grid is still a good fix: its position and GPS status stand, and only
        // the line and station stay blank, with the reason in panel 1.
        EXPECT_EQ(t.app.survey.CalculatedLine, "") << "no survey line off the grid";
        EXPECT_EQ(t.w.StatusBar1.text(1),
                  "No survey line and station at " + std::string(c.text3) + ", " + c.text4 + ": outside the grid");
    }
}

TEST(PollPosition, NoFixLeavesNoPositionForTheRecorder)
{
    Polling t;
    // The coordinates are well formed; the fix quality of 0 after the W is what rejects them. The
    // file itself was read without trouble, so the tick neither waits nor retries.
    t.position(Record("$GPGGA,183001.00,3252.1234,N,11714.5678,W,0,00,99.9,,M,,M,,*00") + NavFixture("rmc_only.txt"));
    t.tick();
    EXPECT_EQ(t.w.Text1[3].text, "-99.00000");
    EXPECT_EQ(t.w.Text1[4].text, "-099.00000");
    EXPECT_EQ(LastPositionText(t.nav, 0), "-99.000000");
    EXPECT_EQ(t.w.StatusBar1.text(2), "GPS Status: NO FIX");
    EXPECT_EQ(t.w.StatusBar1.text(1), "No GPS fix in Q:\\Events\\CurrPos.txt: GGA fix quality 0");
    EXPECT_TRUE(t.waits.waits.empty());
    EXPECT_TRUE(t.refreshed());
}

// Ticks of a started logger, one after the other: why a tick has no
// position stays in panel 1, with the event number after it, until a tick
// has its position again.
TEST(PollPosition, WhyThereIsNoPositionStaysInPanel1BesideTheEventNumber)
{
    // Numbers taken from the number file write their own message to panel 1, unlike Julian ones.
    // That message has to follow the reason and not replace it.
    const std::string number = "Reading Event Number file... 58";
    struct Tick {
        const char* what;
        std::string file; // empty: no position file
        std::string panel1;
    };
    // The order matters, because one logger runs through all the ticks. A tick with a fix comes
    // after failed ones, so a reason left over from before would show up in front of the number.
    const Tick ticks[] = {
        {"no file", "", "Unable to find Q:\\Events\\CurrPos.txt file...retrying; " + number},
        {"no fix",
         Record("$GPGGA,183001.00,3252.1234,N,11714.5678,W,0,00,99.9,,M,,M,,*00") + NavFixture("rmc_only.txt"),
         "No GPS fix in Q:\\Events\\CurrPos.txt: GGA fix quality 0; " + number},
        {"a fix", NavFixture("gga_rmc.txt"), number},
        {"no GGA sentence", NavFixture("rmc_only.txt"), "No GGA sentence in Q:\\Events\\CurrPos.txt; " + number},
        {"outside the grid",
         Record("$GNGGA,183001.00,4527.458,S,16709.165,E,1,14,0.8,5.0,M,,,,*00") +
             Record("$GNRMC,183001.00,A,4527.458,S,16709.165,E,0.0,0.0,231226,,,A*00"),
         "No survey line and station at -45.45763, 167.15276: outside the grid; " + number},
        {"no latitude", NavFixture("empty_latitude.txt"),
         "No GPS fix in Q:\\Events\\CurrPos.txt: no valid position; " + number},
        {"a fix again", NavFixture("gga_rmc.txt"), number},
    };
    Logger logger;
    logger.start();
    const std::string path = logger.app.config.PositionFilePath;
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.what);
        // The file is removed and not just emptied, since a missing file has a message of its own.
        if (tick.file.empty())
            std::filesystem::remove(logger.drives.native(path));
        else
            logger.drives.write(path, tick.file);
        PollPosition(logger.app);
        EXPECT_EQ(logger.w.StatusBar1.text(1), tick.panel1);
    }
}

} // namespace
} // namespace morvane
