/*
 * Checks what a press of RECORD EVENT leaves behind, from the window's boxes through the number
 * file to the local logs on C, the shared logs on Q, the grid and the journal. A press asks its
 * questions, takes the next number and only then writes logs; what Q refuses waits in the journal
 * until ForwardWaitingEvents delivers it. The tests start a logger, set a fix, arrange file faults
 * and dialog answers, then record and compare the files. A further event needs a new fix first, or
 * the unchanged clock box brings up the time question.
 */
#include "logging/event_record.h"
#include "logger.h"
#include "occurrences.h"
#include "flows/recording.h"
#include "flows/window_event.h"
#include "flows/waiting_events.h"

#include <gtest/gtest.h>

#include <set>

namespace morvane {
namespace {

using testing::Logger;

// The two headers differ in two of their seventeen columns: DateLoc and TimeLoc here, DatePST and
// TimePST in the list. Rows carry their seventeen fields in this order under either one.
const std::string kEventHeader = "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DateLoc,TimeLoc,DecLat,DecLon,"
                                 "Activity,Event,Operator,DateUTC,TimeUTC,Comments,Ord_Occ\r\n";
const std::string kListHeader = "Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DatePST,TimePST,DecLat,DecLon,"
                                "Activity,Event,Operator,DateUTC,TimeUTC,Comments,Ord_Occ\r\n";

std::string HtmlLog(const std::vector<std::string>& rows)
{
    // The page has fifteen columns against the seventeen of the CSV logs, as it leaves out the
    // calculated line and station. Tests compare the whole text, so the CRLF line ends count too.
    std::string text = "<HTML>\r\n<HEAD>\r\n<TITLE>Pelorin 2612SH EVENT LOG</TITLE>\r\n"
                       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n"
                       "</HEAD>\r\n<BODY>\r\n"
                       "<H2><CENTER>Pelorin 2612SH EVENT LOG</CENTER></H2>\r\n<TABLE BORDER=1 CELLSPACING=1>\r\n"
                       "<TR><TH>STUDY<TH>Event#<TH>Line<TH>Sta<TH>PST_Date<TH>PST_Time<TH>Latitude<TH>Longitude"
                       "<TH>Activity<TH>Event<TH>Init.<TH>UTC_Date<TH>UTC_Time<TH>Comments<TH>Ord_Occ\r\n";
    // The table stays open: every row is appended after the last.
    for (const auto& row : rows)
        text += row + "\r\n";
    return text;
}

struct RecordingTest : ::testing::Test {
    Logger logger;
    FrmActivity& w = logger.w;
    App& app = logger.app;

    // Plays one stage of a cast. Buttons 4, 5 and 6 stand for DEPLOYED, AT DEPTH and RECOVERED,
    // and the press joins the stage to the current activity, CTD with 4 making CTD DEPLOYED, so
    // the activity is set before the press. The time must be new on each call, or the time
    // question comes up.
    void ctdStage(int stageButton, const std::string& time, const std::string& utc, const std::string& comment)
    {
        logger.fix(time, utc);
        app.events.CurrentActivity = "CTD";
        Command1_Click(app, stageButton);
        w.txtComments.text = comment;
        app.events.RecordActivity = "CTD";
        logger.record();
    }
};

TEST_F(RecordingTest, TheRoadOfOneCtdCastThroughEveryLog)
{
    logger.clock.set({2026, 12, 23, 10, 30, 0});
    logger.start();
    // The number file holds the last number taken, 57 at this point, and the box shows the one
    // that comes next.
    EXPECT_EQ(w.Text1[5].text, "58");
    ctdStage(4, "10:30:00", "18:30:00", "Comments: calm");
    ASSERT_EQ(w.Command1[0].text, "RECORD EVENT");

    // The first event creates every log with its header or skeleton.
    const std::string local1 = "2612SH,58,93.3,26.7,93.8,26.6,23-Dec-2026,10:30:04,32.868725,-117.242798,CTD,"
                               "CTD DEPLOYED,JRB,23-Dec-2026,18:30:00,calm,1";
    // The local list has the position with five decimals, as the window shows it, where the local
    // event log has six.
    const std::string list1 = "2612SH,58,93.3,26.7,93.8,26.6,23-Dec-2026,10:30:04,32.86872,-117.24280,CTD,"
                              "CTD DEPLOYED,JRB,23-Dec-2026,18:30:00,calm,1";
    // The shared rows carry the long form of the comment: calm, then the UTC date and time between
    // semicolons. The local rows have just calm.
    const std::string shared1 = "2612SH,58,93.3,26.7,93.8,26.6,23-Dec-2026,10:30:04,32.86872,-117.24280,CTD,"
                                "CTD DEPLOYED,JRB,23-Dec-2026,18:30:00,calm;23-Dec-2026 18:30:00;,1";
    // The pages show six decimals on both drives, although the shared CSV rows have five.
    const std::string html1 = "<TR ALIGN=RIGHT><TD>2612SH</TD><TD>58</TD><TD>93.3</TD><TD>26.7</TD><TD>23-Dec-2026"
                              "</TD><TD>10:30:04</TD><TD>32.868725</TD><TD>-117.242798</TD><TD>CTD</TD><TD>CTD "
                              "DEPLOYED</TD><TD>JRB</TD><TD>23-Dec-2026</TD><TD>18:30:00</TD><TD>calm</TD><TD>1"
                              "</TD></TR>";
    const std::string sharedHtml1 = "<TR ALIGN=RIGHT><TD>2612SH</TD><TD>58</TD><TD>93.3</TD><TD>26.7</TD><TD>"
                                    "23-Dec-2026</TD><TD>10:30:04</TD><TD>32.868725</TD><TD>-117.242798</TD><TD>CTD"
                                    "</TD><TD>CTD DEPLOYED</TD><TD>JRB</TD><TD>23-Dec-2026</TD><TD>18:30:00</TD><TD>"
                                    "calm;23-Dec-2026 18:30:00;</TD><TD>1</TD></TR>";
    EXPECT_EQ(logger.file("C:\\Morvane\\2612SHEvents.csv"), kEventHeader + local1 + "\r\n");
    EXPECT_EQ(logger.file("C:\\Morvane\\2612SHLab.csv"), kListHeader + list1 + "\r\n");
    EXPECT_EQ(logger.file("C:\\Morvane\\2612SHEvents.htm"), HtmlLog({html1}));
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHEvents.csv"), kEventHeader + shared1 + "\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHLab.csv"), kListHeader + shared1 + "\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHEvents.htm"), HtmlLog({sharedHtml1}));
    // This file is replaced at each event, so it holds the newest row alone and has no header.
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHLastEvent.csv"), shared1 + "\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\2612CTDATDEPTH.csv"), shared1 + "\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");
    EXPECT_EQ(logger.file("C:\\Morvane\\EventNumber.txt"), "58\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\OrderOcc.txt"), "1\r\n");
    EXPECT_EQ(w.Text1[5].text, "59");
    EXPECT_EQ(w.txtComments.text, "Comments: ");
    // The grid takes its time from the box, 10:30:00, where the logs have 10:30:04, and its
    // comment lacks the closing semicolon. The first event fills row 1, so NextGridRow then stands
    // at 2.
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(w.EventLog.cell(1, col),
                  (std::vector<std::string>{"58", "93.3", "26.7", "23-Dec-2026", "10:30:00", "CTD DEPLOYED", "32.86872",
                                            "-117.24280", "JRB", "calm;23-Dec-2026 18:30:00"})[col]);
    EXPECT_EQ(app.review.NextGridRow, 2);

    // AT DEPTH: one more row everywhere; the CTD file now holds the AT DEPTH row.
    ctdStage(5, "10:41:00", "18:41:00", "Comments: ");
    // The box said 10:41:00, yet the row says 10:30:08: the local time of a row is read from the
    // PC clock, which the test set only once, while UTC comes from the fix.
    const std::string shared2 = "2612SH,59,93.3,26.7,93.8,26.6,23-Dec-2026,10:30:08,32.86872,-117.24280,CTD,"
                                "CTD AT DEPTH,JRB,23-Dec-2026,18:41:00,;23-Dec-2026 18:41:00;,1";
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHEvents.csv"), kEventHeader + shared1 + "\r\n" + shared2 + "\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHLastEvent.csv"), shared2 + "\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\2612CTDATDEPTH.csv"), shared2 + "\r\n");
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "59\r\n");
    const std::string local = logger.file("C:\\Morvane\\2612SHEvents.csv");
    // An empty comment stays an empty field in the local log, with two commas side by side, while
    // the shared row still carries the UTC stamp.
    EXPECT_NE(local.find("\r\n2612SH,59,93.3,26.7,93.8,26.6,23-Dec-2026,10:30:08,32.868725,-117.242798,CTD,CTD AT "
                         "DEPTH,JRB,23-Dec-2026,18:41:00,,1\r\n"),
              std::string::npos)
        << local;

    // A DEPLOYED row never replaces a pending AT DEPTH row; RECOVERED releases it.
    ctdStage(4, "10:50:00", "18:50:00", "Comments: ");
    // Event 60 is the DEPLOYED row that must not overwrite 59. Event 61, RECOVERED, leaves the
    // file as it is too, but it ends the wait for 59, so that 62 may take its place.
    EXPECT_EQ(logger.file("Q:\\Events\\2612CTDATDEPTH.csv"), shared2 + "\r\n");
    ctdStage(6, "11:00:00", "19:00:00", "Comments: ");
    EXPECT_EQ(logger.file("Q:\\Events\\2612CTDATDEPTH.csv"), shared2 + "\r\n");
    ctdStage(4, "11:10:00", "19:10:00", "Comments: ");
    EXPECT_NE(logger.file("Q:\\Events\\2612CTDATDEPTH.csv").find(",62,"), std::string::npos);
}

TEST_F(RecordingTest, DecliningTheNavigationQuestionRecordsNothing)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    // An empty latitude and a longitude of 0 count as not updated. After No the number file still
    // says 57, the grid is blank and no wait was spent, as if the button had not been pressed.
    w.Text1[3].text = "";
    w.Text1[4].text = "0";
    logger.dialogs.expect("Navigation fields not updated!", Answer::No);
    const auto waitsBefore = logger.waits.waits.size();
    logger.record();
    EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
    EXPECT_TRUE(w.Command1[0].enabled);
    EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\2612SHEvents.csv"));
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "57\r\n");
    EXPECT_EQ(w.EventLog.cell(1, 0), "");
    EXPECT_EQ(app.review.NextGridRow, 0);
    EXPECT_EQ(logger.waits.waits.size(), waitsBefore);
}

TEST_F(RecordingTest, TheTimeQuestionComesWhenTheClockBoxHasNotMoved)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    // No new fix comes between the two presses, so the box still has the time of event 58 and the
    // question appears. Yes records 59 all the same.
    logger.dialogs.expect("Time hasn't updated!", Answer::Yes);
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "59\r\n");
    EXPECT_EQ(app.review.NextGridRow, 3);
    const auto& question = logger.dialogs.shown.back();
    EXPECT_EQ(question.text, "GPS Time hasn't changed since the last event, record anyways? Y/N");
    EXPECT_EQ(question.icon, Icon::Exclamation);
}

TEST_F(RecordingTest, ARetryResumesAtTheStepThatFailed)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    // The shared event log fails once; the retry must not write any other log twice.
    logger.files.failWrites("Q:\\Events\\2612SHEvents.csv", 1);
    logger.fix("10:40:00", "18:40:00");
    const std::size_t waitsBefore = logger.waits.waits.size();
    logger.record();
    for (const char* log : {"C:\\Morvane\\2612SHEvents.csv", "C:\\Morvane\\2612SHLab.csv",
                            "Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv"}) {
        const std::string text = logger.file(log);
        // Three line ends are the header, 58 and 59. A retry that started again from the first log
        // would leave a fourth in the local files.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << log << "\n" << text;
        EXPECT_NE(text.find(",59,"), std::string::npos) << log;
    }
    // The skeleton of a page has line ends of its own, so here the rows are counted by the way
    // they begin.
    for (const char* log : {"C:\\Morvane\\2612SHEvents.htm", "Q:\\Events\\2612SHEvents.htm"}) {
        const std::string text = logger.file(log);
        EXPECT_EQ(testing::Occurrences(text, "<TR ALIGN"), 2) << log;
    }
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "59\r\n");
    // One wait before the retry, one at the end of the press.
    EXPECT_EQ(logger.waits.waits.size() - waitsBefore, 2u);
    EXPECT_EQ(w.Text1[5].text, "60");
}

TEST_F(RecordingTest, AReadThatFailsSixTimesThenWorksNeedsNoQuestion)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    logger.files.failReads("Q:\\Events\\EventNumber.txt", 7); // the refresh read, then six commit reads
    // The seventh commit read works and finds 57, so the event takes 58. The failed refresh read
    // before it does not matter, because the commit reads the file again for itself.
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");
    EXPECT_NE(logger.file("Q:\\Events\\2612SHEvents.csv").find(",58,"), std::string::npos);
    EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
}

TEST_F(RecordingTest, PastTheBoundTheOperatorCanAbandon)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    logger.files.failReads("Q:\\Events\\EventNumber.txt");
    // Yes starts another round of reads, and when these fail too the same question comes back; No
    // then ends the press. The number is taken before a log is touched, so giving up here leaves
    // no row behind.
    logger.dialogs.expect("Unable to READ from the server!", Answer::Yes);
    logger.dialogs.expect("Unable to READ from the server!", Answer::No);
    logger.record();
    const auto& question = logger.dialogs.shown.back();
    EXPECT_EQ(question.text,
              "Having trouble reading Q:\\Events\\EventNumber.txt Y to retry after checking Q is available.");
    EXPECT_EQ(question.icon, Icon::Critical);
    // After giving up, the main button stays locked in its saving state, which keeps out another
    // press until a stage is chosen.
    EXPECT_EQ(w.Command1[0].text, "Saving Event");
    EXPECT_FALSE(w.Command1[0].enabled);
    EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\2612SHEvents.csv"));
    // A stage button brings the main button back.
    Command1_Click(app, 6);
    EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
    EXPECT_TRUE(w.Command1[0].enabled);
}

TEST_F(RecordingTest, AnEventTheNumberFileRefusesWaitsInTheJournalAndTakesTheNextNumberWhenItIsBack)
{
    // The second logger is given the first one's Q drive, so both take their numbers from the same
    // file. The write fault below sits in the first logger's files only.
    testing::Logger other(logger.drives.q(), true);
    logger.start();
    other.start();
    logger.fix("10:30:00", "18:30:00");
    // The fault is on the lock file. Taking a number needs the lock, as otherwise two computers
    // could read the same last number and both use the next.
    logger.files.failWrites("Q:\\Events\\EventNumber.txt.lock", testing::FaultyFiles::kAlways, FileFault::ReadOnly);
    logger.dialogs.shown.clear();
    logger.record();
    EXPECT_EQ(
        logger.dialogs.texts(),
        (std::vector<std::string>{"Unable to write to Network Drive!  Saved locally (C:\\Morvane\\Journal.txt). "
                                  "Q:\\Events\\EventNumber.txt: the drive is read-only; the event gets its number "
                                  "and goes to the logs when the drive takes it."}));
    EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
    // Without a number the event cannot even go to the local logs, so the journal is its only
    // record until the number file can be used again.
    EXPECT_EQ(app.recording.JournalPending, 1);
    EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\2612SHEvents.csv"));
    // Meanwhile another computer, which the drive still serves, takes 58.
    other.fix("10:35:00", "18:35:00");
    other.record();
    ASSERT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");

    // A count of 0 lifts the fault. Forwarding has to read the number file afresh: 58 has gone to
    // the other computer, so the waiting event takes 59 and the box moves on to 60.
    logger.files.failWrites("Q:\\Events\\EventNumber.txt.lock", 0);
    ForwardWaitingEvents(app);
    EXPECT_EQ(app.recording.JournalPending, 0);
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "59\r\n");
    const std::string shared = logger.file("Q:\\Events\\2612SHEvents.csv");
    EXPECT_EQ(testing::Occurrences(shared, "2612SH,58,"), 1) << shared;
    EXPECT_EQ(testing::Occurrences(shared, "2612SH,59,"), 1) << shared;
    // A CSV row matches the first pattern and a page row the second. The sum is therefore 1 for
    // either kind of file when the row is there exactly once.
    for (const char* log :
         {"C:\\Morvane\\2612SHEvents.csv", "C:\\Morvane\\2612SHLab.csv", "C:\\Morvane\\2612SHEvents.htm",
          "Q:\\Events\\2612SHLab.csv", "Q:\\Events\\2612SHEvents.htm", "Q:\\Events\\2612SHLastEvent.csv"})
        EXPECT_EQ(testing::Occurrences(logger.file(log), "2612SH,59,") +
                      testing::Occurrences(logger.file(log), "<TD>2612SH</TD><TD>59</TD>"),
                  1)
            << log;
    EXPECT_EQ(w.Text1[5].text, "60");
}

TEST_F(RecordingTest, ALocalLogTheDriveRefusesIsNamedWithItsAnswer)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    // A local log is not put off the way a shared one is: the press stops with a question, and the
    // event does not count as recorded until the drive takes it. The fault kind Full becomes the
    // words about a full drive in the message.
    logger.files.failWrites("C:\\Morvane\\2612SHEvents.csv", testing::FaultyFiles::kAlways, FileFault::Full);
    logger.dialogs.expect("Unable to write to the server!", Answer::No);
    logger.record();
    EXPECT_EQ(logger.dialogs.shown.back().text,
              "Unable to write C:\\Morvane\\2612SHEvents.csv: the drive is full. The event is not recorded yet. Y to "
              "retry once the drive takes it, N to give the event up.");
}

TEST_F(RecordingTest, ASharedLogOpenInAnotherProgramHoldsTheEventBackAndSaysWhich)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    logger.record(); // 58
    // A file in use is treated as a passing trouble: it gets a line in panel 1 and no dialog, and
    // the event waits in the journal. The local log has 59 straight away.
    logger.files.failWrites("Q:\\Events\\2612SHEvents.csv", testing::FaultyFiles::kAlways, FileFault::InUse);
    logger.fix("10:40:00", "18:40:00");
    logger.dialogs.shown.clear();
    logger.record(); // 59
    EXPECT_TRUE(logger.dialogs.texts().empty());
    EXPECT_EQ(w.StatusBar1.text(1), "Q:\\Events\\2612SHEvents.csv is open in another program; the event waits and is "
                                    "written when it is closed.");
    EXPECT_EQ(app.recording.JournalPending, 1);
    EXPECT_NE(logger.file("C:\\Morvane\\2612SHEvents.csv").find(",59,"), std::string::npos);
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHEvents.csv").find(",59,"), std::string::npos);
    logger.files.failWrites("Q:\\Events\\2612SHEvents.csv", 0);
    ForwardWaitingEvents(app);
    EXPECT_EQ(app.recording.JournalPending, 0);
    // Forwarding may add 59 only where it is still lacking. A log that already took it during the
    // press must not get a second row.
    for (const char* log :
         {"Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv", "Q:\\Events\\2612SHEvents.htm"})
        EXPECT_EQ(
            testing::Occurrences(logger.file(log), ",59,") + testing::Occurrences(logger.file(log), "<TD>59</TD>"), 1)
            << log;
}

TEST_F(RecordingTest, OneBlockedSharedFileHoldsBackOnlyItsOwnRows)
{
    logger.start();
    // A folder where the last-event file belongs: it can never be replaced.
    std::filesystem::create_directories(logger.drives.q() / "Events" / "2612SHLastEvent.csv");
    // Each press needs a new time, or the second one would raise the time question. The same
    // string serves as UTC, since the checks look only at the numbers.
    for (const char* time : {"10:30:00", "10:40:00", "10:50:00"}) {
        logger.fix(time, time);
        logger.record(); // 58, 59, 60
    }
    for (const char* log :
         {"Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv", "Q:\\Events\\2612SHEvents.htm"})
        for (const char* number : {"58", "59", "60"})
            EXPECT_EQ(testing::Occurrences(logger.file(log), std::string(",") + number + ",") +
                          testing::Occurrences(logger.file(log), std::string("<TD>") + number + "</TD>"),
                      1)
                << log << " " << number;
    // Three events wait, but on a single path. What is still owed is tracked per file, so the
    // other shared logs have each row already, and just once.
    EXPECT_EQ(app.recording.JournalPending, 3);
    EXPECT_EQ(app.recording.WaitingLogs, std::set<std::string>{"Q:\\Events\\2612SHLastEvent.csv"});
}

TEST_F(RecordingTest, AnEmptyEventBoxIsAskedAboutBeforeAnythingIsLogged)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    // No has to come first: the check is whether the log exists, and Yes creates it. A box with
    // nothing but spaces counts as empty.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        w.Combo1.text = "  ";
        logger.dialogs.expect("No event!", answer);
        logger.record();
        EXPECT_EQ(logger.drives.exists("C:\\Morvane\\2612SHEvents.csv"), answer == Answer::Yes);
        EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
    }
}

TEST_F(RecordingTest, ALostSharedDriveFallsBackToTheLocalLogs)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    // The shared logs are gone and cannot be created again; the number file is still read.
    for (const char* name : {"2612SHEvents.csv", "2612SHEvents.htm", "2612SHLastEvent.csv", "2612SHLab.csv"})
        std::filesystem::remove(logger.drives.q() / "Events" / name);
    // The CSV log and the page are both refused, yet the message below names the page, so the page
    // is the first of the two to be tried.
    logger.files.failWrites("Q:\\Events\\2612SHEvents.csv");
    logger.files.failWrites("Q:\\Events\\2612SHEvents.htm");
    logger.fix("10:40:00", "18:40:00");
    logger.dialogs.shown.clear();
    logger.record();
    // Said once, with the first log that failed and why.
    EXPECT_EQ(
        logger.dialogs.texts(),
        (std::vector<std::string>{"Unable to write to Network Drive!  Saved locally (C:\\Morvane\\2612SHEvents.htm). "
                                  "Q:\\Events\\2612SHEvents.htm: the drive did not answer; the event is written "
                                  "there when the drive takes it."}));
    const std::string local = logger.file("C:\\Morvane\\2612SHEvents.csv");
    EXPECT_NE(local.find(",58,"), std::string::npos) << local;
    EXPECT_NE(local.find(",59,"), std::string::npos) << local;
    EXPECT_NE(logger.file("C:\\Morvane\\2612SHLab.csv").find(",59,"), std::string::npos);
    // The logs the drive still takes have the event at once.
    EXPECT_NE(logger.file("Q:\\Events\\2612SHLastEvent.csv").find(",59,"), std::string::npos);
    EXPECT_NE(logger.file("Q:\\Events\\2612SHLab.csv").find(",59,"), std::string::npos);
    // The number file still answers, so the event has its final number at once. The rows owed to Q
    // are kept for later under that same 59, and the next event can go on with 60.
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "59\r\n");
    EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
    EXPECT_EQ(w.Text1[5].text, "60");
}

TEST_F(RecordingTest, CommentsFormsFollowThePrefixAndTheAutoAddBox)
{
    // EventOfWindow only reads the boxes, so this test needs no started logger. With calm after
    // the prefix and T as the UTC text, the shared form is calm;T; while the box is checked and
    // plain calm when it is not. A prefix with nothing behind it gives an empty local comment.
    const struct {
        const char* comments;
        bool autoAdd;
        const char* local;
        const char* shared;
    } cases[] = {
        {"Comments: calm", true, "calm", "calm;T;"},
        {"net torn", true, ";T;", ";T;"},
        {"Comments: calm", false, "calm", "calm"},
        {"Comments: ", true, "", ";T;"},
    };
    for (const auto& c : cases) {
        w.txtComments.text = c.comments;
        w.Check2.value = c.autoAdd;
        w.Text1[6].text = "T";
        EXPECT_EQ(EventOfWindow(app, EventView::LocalLogs).comment, c.local) << c.comments;
        EXPECT_EQ(EventOfWindow(app, EventView::SharedLogs).comment, c.shared) << c.comments;
    }
}

} // namespace
} // namespace morvane

namespace morvane {
namespace {

TEST_F(RecordingTest, ATableEndTypedIntoTheCommentsNeverCutsALog)
{
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    w.txtComments.text = "Comments: net </TABLE> torn";
    logger.record();
    const std::string local = logger.file("C:\\Morvane\\2612SHEvents.csv");
    // The local CSV drops the tag but keeps the spaces on both sides of it, hence two between net
    // and torn. The shared CSV has the text as it was typed.
    EXPECT_EQ(local.find("</TABLE>"), std::string::npos);
    EXPECT_NE(local.find(",net  torn,"), std::string::npos) << local;
    EXPECT_NE(logger.file("Q:\\Events\\2612SHEvents.csv").find("net </TABLE> torn;"), std::string::npos);
    ASSERT_GE(logger.dialogs.shown.size(), 2u);
    EXPECT_NE(logger.dialogs.shown[1].text.find("net </TABLE> torn,1; "), std::string::npos);

    // A second event shows that the pages can still grow. Rows go to the end of a table that stays
    // open, so a table end inside a comment must neither close it nor cut off what follows. The
    // pages therefore escape its angle brackets, and a browser shows them as text.
    logger.fix("10:40:00", "18:40:00");
    logger.record();
    for (const char* log : {"C:\\Morvane\\2612SHEvents.htm", "Q:\\Events\\2612SHEvents.htm"}) {
        const std::string html = logger.file(log);
        EXPECT_NE(html.find("net &lt;/TABLE&gt; torn"), std::string::npos) << log;
        EXPECT_NE(html.find("<TD>59</TD>"), std::string::npos) << log;
    }
}

using testing::Occurrences;

// Brings each test to the point where 58 is recorded and a new fix is in the boxes. The next press
// is then event 59, raises no time question and meets logs that already hold a row.
struct RecordTwice : ::testing::Test {
    Logger logger;
    FrmActivity& w = logger.w;
    App& app = logger.app;
    void SetUp() override
    {
        logger.start();
        logger.fix("10:30:00", "18:30:00");
        logger.record(); // 58
        logger.fix("10:40:00", "18:40:00");
    }
};

TEST_F(RecordTwice, ARowWhoseWriteReachedTheLogButReportedAFailureIsLoggedOnce)
{
    // Here the row reaches the file although the write reports a failure. Before writing again,
    // the retry has to notice that the row is already in the log, or 59 would be there twice.
    for (const char* log :
         {"C:\\Morvane\\2612SHEvents.csv", "Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv"})
        logger.files.loseAppendAnswers(log, 1);
    logger.record();
    for (const char* log :
         {"C:\\Morvane\\2612SHEvents.csv", "Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv"}) {
        const std::string text = logger.file(log);
        EXPECT_EQ(Occurrences(text, ",59,"), 1) << log << "\n" << text;
        EXPECT_EQ(Occurrences(text, "\r\n"), 3) << log;
    }
}

TEST_F(RecordTwice, AnExistenceTestThatCannotTellNeverStartsTheHtmlLogAgain)
{
    // A test that fails to answer is not the same as a missing file. Taking it for one would start
    // a new skeleton and lose row 58. Two rows and a single opening tag show that the page was
    // only appended to.
    logger.files.failExists("Q:\\Events\\2612SHEvents.htm", 1);
    const auto shownBefore = logger.dialogs.shown.size();
    logger.record();
    const std::string html = logger.file("Q:\\Events\\2612SHEvents.htm");
    EXPECT_EQ(Occurrences(html, "<TR ALIGN"), 2) << html;
    EXPECT_EQ(Occurrences(html, "<HTML>"), 1);
    EXPECT_EQ(logger.dialogs.shown.size(), shownBefore);
}

TEST_F(RecordTwice, AnAbandonedRecordingLeavesTheGridAsTheLogsAre)
{
    logger.files.failReads("Q:\\Events\\EventNumber.txt");
    logger.dialogs.expect("Unable to READ from the server!", Answer::No);
    logger.record();
    // Both the number and the event column of row 2 are blank again, and NextGridRow has not
    // moved. Number 59 was never taken either, so the next event gets it and fills this same row,
    // with no gap in the numbers or the grid.
    EXPECT_EQ(w.EventLog.cell(2, 0), "");
    EXPECT_EQ(w.EventLog.cell(2, 5), "");
    EXPECT_EQ(app.review.NextGridRow, 2);
    // Recorded again once the drive is back, the event shows once.
    logger.files.failReads("Q:\\Events\\EventNumber.txt", 0);
    Command1_Click(app, 6);
    logger.fix("10:50:00", "18:50:00");
    logger.record();
    EXPECT_EQ(w.EventLog.cell(2, 0), "59");
    EXPECT_EQ(w.EventLog.cell(3, 0), "");
    EXPECT_EQ(app.review.NextGridRow, 3);
}

TEST_F(RecordTwice, APositionThePollDoesNotHaveAsksTheNavigationQuestion)
{
    // A tick without a fix puts -99 in the boxes. One such value is enough to raise the question,
    // whichever box it is in. Each No records nothing, so the number file stays at 58 and the loop
    // can go on with the same logger.
    const std::pair<const char*, const char*> positions[] = {
        {"-99", "-99"}, {"-99", "-117.24280"}, {"32.86872", "-99"}};
    for (const auto& [lat, lon] : positions) {
        w.Text1[3].text = lat;
        w.Text1[4].text = lon;
        logger.dialogs.expect("Navigation fields not updated!", Answer::No);
        logger.record();
        EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n") << lat << " " << lon;
    }
}

} // namespace
} // namespace morvane
