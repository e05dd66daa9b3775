/*
 * Runs the handling of event numbers through button presses and polls, on a logger whose drives,
 * dialogs, waits and clock belong to the test. The shared number file holds the last number used
 * and the box, Text1[5], shows the next one, so a file of 57 goes with a box of 58. Most tests
 * start a logger, change a file or make reads and writes fail, then record, poll or clear, and
 * compare the file, the box, the grid and the questions asked. Tests with two loggers put both on
 * one Q drive, where the number file, its lock and the shared logs are common to them.
 */
#include "flows/event_number_box.h"
#include "fake_ports.h"
#include "logger.h"
#include "occurrences.h"
#include "flows/position_poll.h"
#include "logging/shared_lock.h"

#include <cstring>
#include <set>
#include <thread>

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::Logger;

TEST(TakeEventNumberAtStart, TheBoxShowsTheNumberAfterTheFilesNumber)
{
    // The cases cover a leading space, which is skipped, and a step past 32767, where a signed
    // 16-bit number would overflow.
    const struct {
        const char* file;
        const char* box;
    } cases[] = {{"57\r\n", "58"}, {" 1\r\n", "2"}, {"32767\r\n", "32768"}, {"99999\r\n", "100000"}};
    for (const auto& c : cases) {
        Logger logger(c.file);
        logger.start();
        EXPECT_EQ(logger.w.Text1[5].text, c.box) << c.file;
        EXPECT_EQ(logger.w.Command1[0].text, "RECORD EVENT");
    }
}

TEST(TakeEventNumberAtStart, NumbersFrom32767UpAdvanceLikeAnyOther)
{
    Logger logger("32767\r\n");
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    // The record takes the number the box showed, 32768, and writes that same number to the file;
    // the box then moves one further, to 32769.
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "32768\r\n");
    EXPECT_EQ(logger.w.Text1[5].text, "32769");
}

TEST(TakeEventNumberAtStart, AMissingFileIsRetriedThenReplacedByALocalOne)
{
    // An empty text here means that no number file exists on the drive. A file that exists but is
    // blank takes another path, which BlankNumberFile covers by writing the file itself.
    Logger logger("");
    logger.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    logger.dialogs.expect("Unable to find Eventnumber.txt!", Answer::Retry);
    logger.dialogs.expect("Unable to find Eventnumber.txt!", Answer::Cancel);
    Command1_Click(logger.app, 0);
    const auto texts = logger.dialogs.texts();
    // The four texts are the start question, the missing-file question answered Retry, the same
    // question answered Cancel, and the notice of the new data path. Hence index 1 is the first
    // missing-file question and index 3 the notice.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "Unable to find Q:\\Events\\EventNumber.txt! 'Retry' tries to read from Q; 'Cancel' creates a "
                        "local version)");
    EXPECT_EQ(logger.dialogs.shown[1].buttons, Buttons::RetryCancel);
    EXPECT_EQ(texts[3], "Set the data path locally, to C:\\Morvane\\2612\\");
    const Config& c = logger.app.config;
    // Cancel moves all four paths together. The number file goes one folder above the data folder,
    // while the other files go inside it.
    EXPECT_EQ(c.EventNumberPath, "C:\\Morvane\\EventNumber.txt");
    EXPECT_EQ(c.DataDirectory, "C:\\Morvane\\2612\\");
    EXPECT_EQ(c.NavDirectory, "C:\\Morvane\\2612\\");
    EXPECT_EQ(c.PositionFilePath, "C:\\Morvane\\2612\\CurrPos.txt");
    // The new local file begins at 1, written with a leading space, so the first event recorded
    // gets 2. Recording then rewrites the file without the space.
    EXPECT_EQ(logger.file("C:\\Morvane\\EventNumber.txt"), " 1\r\n");
    EXPECT_EQ(logger.w.Text1[5].text, "2");
    EXPECT_EQ(logger.w.Command1[0].text, "RECORD EVENT");

    // The shared copies of the logs now land in the local data folder.
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    EXPECT_TRUE(logger.drives.exists("C:\\Morvane\\2612\\2612SHEvents.csv"));
    EXPECT_EQ(logger.file("C:\\Morvane\\EventNumber.txt"), "2\r\n");
    EXPECT_EQ(logger.dialogs.shown.size(), 4u);
}

TEST(TakeEventNumberAtStart, AFileThatIsAwayForAMomentIsLookedForAgainBeforeTheOperatorIsAsked)
{
    Logger logger;
    // A share replacing the file: it is not there, and the client says so
    // for three seconds more.
    logger.files.hide("Q:\\Events\\EventNumber.txt");
    // The waits drive this test: at the fifteenth one the file comes back. At 200 milliseconds a
    // look, that is the three seconds named above.
    int looks = 0;
    logger.waits.onWait = [&] {
        // Hiding a path replaces the one hidden before, so naming a folder that nothing uses makes
        // the number file visible again.
        if (++looks == 15)
            logger.files.hide("Q:\\NoSuchDrive\\");
    };
    logger.start();
    EXPECT_EQ(logger.w.Text1[5].text, "58");
    for (const Message& shown : logger.dialogs.shown)
        EXPECT_NE(shown.title, "Unable to find Eventnumber.txt!");
}

TEST(TakeEventNumberAtStart, TheLocalFallBackKeepsTheNumbersOfAnEarlierOne)
{
    Logger logger("");
    // A local number file from an earlier fall-back is already there. Starting afresh at 1 would
    // hand out numbers already used, so it must stay at 40 and the next number be 41.
    logger.drives.write("C:\\Morvane\\EventNumber.txt", "40\r\n");
    logger.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    logger.dialogs.expect("Unable to find Eventnumber.txt!", Answer::Cancel);
    Command1_Click(logger.app, 0);
    EXPECT_EQ(logger.file("C:\\Morvane\\EventNumber.txt"), "40\r\n");
    EXPECT_EQ(logger.w.Text1[5].text, "41");
}

TEST(TakeEventNumberAtStart, AnUnreadableFileEndsTheStartSequence)
{
    Logger logger;
    // With no count given, reads of this file go on failing. The loggers further down pass a
    // count, after which reads succeed again.
    logger.files.failReads("Q:\\Events\\EventNumber.txt");
    // This setting serves as a marker: the time options checked below still stand at the first
    // choice, not the third, which shows that the sequence ended before the setting took effect.
    logger.app.config.Settings[21] = "UTC";
    logger.start();
    // The cause follows the message, for whoever looks at the drive.
    EXPECT_EQ(logger.dialogs.texts().back(),
              "Unable to write to Network Drive!  Saved locally (C:\\Morvane\\2612SHEvents.csv). "
              "Injected read failure: Q:\\Events\\EventNumber.txt");
    EXPECT_TRUE(logger.w.optPST[0].value);
    EXPECT_FALSE(logger.w.optPST[2].value);
    // Only the short looks again of a share that failed a read, no 2-second wait.
    for (const auto wait : logger.waits.waits)
        EXPECT_LT(wait, std::chrono::seconds(1));
    // A read the share fails while another computer replaces the file is
    // made again at once under the file's lock, where none replaces it.
    Logger once;
    once.files.failReads("Q:\\Events\\EventNumber.txt", 1);
    once.start();
    EXPECT_EQ(once.w.Text1[5].text, "58");
    // A wait of 200 milliseconds is the pause between two looks at the file. Its absence shows
    // that the second read followed at once.
    for (const auto wait : once.waits.waits)
        EXPECT_NE(wait, std::chrono::milliseconds(200)) << "looked for again";
    // A read the share fails for a few seconds, then answers, starts as any other.
    Logger again;
    // Fifteen failures in a row are still outlasted by the start, so it ends with the usual box
    // and button and not with the network message.
    again.files.failReads("Q:\\Events\\EventNumber.txt", 15);
    again.start();
    EXPECT_EQ(again.w.Text1[5].text, "58");
    EXPECT_EQ(again.w.Command1[0].text, "RECORD EVENT");
}

TEST(TakeEventNumberAtStart, TheJulianSchemeNeedsNoFile)
{
    Logger logger("");
    logger.app.config.NumberScheme = "JULIAN";
    // The first of February is day 32 of the year, so the number is 032, a dot, and the time 09:05
    // as 0905.
    logger.clock.set({2026, 2, 1, 9, 5, 12});
    Command1_Click(logger.app, 0);
    EXPECT_EQ(logger.w.Text1[5].text, "032.0905");
    // The long form adds the seconds. The clock was set to 12 seconds and the press ended with a
    // 2-second wait, which the clock follows, giving 14.
    logger.app.config.Settings[20] = "long";
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(logger.w.Text1[5].text, "032.090514");
    // Not even the start question is shown under this scheme, which is why no answer was prepared
    // before the press.
    EXPECT_TRUE(logger.dialogs.shown.empty());
}

// Each test begins after a finished start with the file at 57 and the box at 58. The logger must
// stay declared before w, since members are initialised in that order and w refers into it.
struct PollTest : ::testing::Test {
    Logger logger;
    FrmActivity& w = logger.w;
    void SetUp() override { logger.start(); }
};

TEST_F(PollTest, FollowsTheFileButNeverLowersTheBox)
{
    logger.drives.write("Q:\\Events\\EventNumber.txt", "60\r\n");
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.Text1[5].text, "61");
    EXPECT_EQ(w.StatusBar1.text(1), "Reading Event Number file... 61");
    // A file put back to 57 would give 58, yet the box keeps 61 so that the operator does not see
    // the number fall.
    logger.drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.Text1[5].text, "61");
    // Only the box resists going down. The number kept behind it follows the file, so the two
    // differ here: 58 against 61.
    EXPECT_EQ(logger.app.numbering.NextEventNumber, 58);
}

TEST_F(PollTest, TheNumberIsTheFilesFirstLineWhateverItsLineEnd)
{
    struct Case {
        const char* text;
        std::int32_t next; // 0: the file holds no number, the box stays
    };
    // A blank first line counts as no number even when 70 stands on the second, and a second line
    // of 59 does not disturb the 60 above it. Spaces around the number are dropped.
    for (const Case c :
         {Case{"60\r\n", 61}, Case{"60\n", 61}, Case{"60", 61}, Case{"60\r\n59\r\n", 61}, Case{"62\n\r\n", 63},
          Case{" 64 \r\n", 65}, Case{"\r\n70\r\n", 0}, Case{"  \n70", 0}, Case{"", 0}}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        // Both values go back to 58 before each case. Without this, the box left at 63 by an
        // earlier case would hide what a later, lower number does.
        logger.app.numbering.NextEventNumber = 58;
        w.Text1[5].text = "58";
        logger.drives.write("Q:\\Events\\EventNumber.txt", c.text);
        const std::size_t asked = logger.dialogs.shown.size();
        EXPECT_TRUE(PollEventNumber(logger.app));
        EXPECT_EQ(logger.app.numbering.NextEventNumber, c.next ? c.next : 58);
        EXPECT_EQ(w.Text1[5].text, std::to_string(c.next ? c.next : 58));
        EXPECT_EQ(logger.dialogs.shown.size(), asked) << "no question";
    }
}

TEST_F(PollTest, AdoptsTheEventAnotherComputerRecorded)
{
    // The row has more fields than the grid shows. The second pair of positions, 90.1 and 59.8,
    // the CTD field, and the second date and time are left out, and the event text comes before
    // the coordinates in the grid.
    const std::string row = "2612SH,58,90.0,60.0,90.1,59.8,23-Dec-2026,10:31:00,32.41703,-119.94238,CTD,CTD DEPLOYED,"
                            "AMK,23-Dec-2026,18:31:00,calm;23-Dec-2026 18:31:00;,3";
    logger.drives.write("Q:\\Events\\2612SHLastEvent.csv", row + "\r\n");
    logger.drives.write("Q:\\Events\\EventNumber.txt", "58\r\n");
    // The poll finds 58 in the number file, which was the number this logger expected to use next,
    // and so reads the last-event file to learn what the other computer recorded.
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.Text1[5].text, "59");
    const std::vector<std::string> cells = {
        "58",           "90.0",     "60.0",       "23-Dec-2026", "10:31:00",
        "CTD DEPLOYED", "32.41703", "-119.94238", "AMK",         "calm;23-Dec-2026 18:31:00;"};
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(w.EventLog.cell(1, col), cells[static_cast<std::size_t>(col)]) << col;
    // The event filled row 1, below the headings in row 0, so the next free row is 2. The raw row
    // is kept as well, because it is what later polls can be compared with.
    EXPECT_EQ(logger.app.review.NextGridRow, 2);
    EXPECT_EQ(logger.app.review.LastEventLine, row);
    // The same event is not adopted twice.
    logger.drives.write("Q:\\Events\\EventNumber.txt", "59\r\n");
    // The number file has gone on to 59 while the last-event file still names 58. The row is
    // already in the grid, so nothing may be added and the headings must stay untouched.
    w.Text1[5].text = "59";
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(logger.app.review.NextGridRow, 2);
    EXPECT_EQ(w.EventLog.cell(0, 0), "Evt#");
}

TEST_F(PollTest, ThisComputersOwnEventIsNeverAdoptedAsAnothers)
{
    logger.fix("10:30:00", "18:30:00");
    logger.record(); // 58, named by the last-event file
    const int rows = logger.app.review.NextGridRow;
    // Another computer has taken 59 but not yet written its last event.
    logger.drives.write("Q:\\Events\\EventNumber.txt", "59\r\n");
    // The number file has moved, but the last-event file still holds this computer's own 58.
    // Taking that row as news would list the event twice.
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(logger.app.review.NextGridRow, rows);
    // The box follows the number file even though no row could be adopted: 59 is taken, so the
    // next event here must be 60.
    EXPECT_EQ(w.Text1[5].text, "60");
}

TEST_F(PollTest, ClearingAndManualEntryLeaveTheBoxAlone)
{
    // A poll free to change the box would show 71. While an event is being cleared or the number
    // is typed by hand, it returns true and leaves 58 standing.
    logger.drives.write("Q:\\Events\\EventNumber.txt", "70\r\n");
    logger.app.numbering.ClearingEvent = true;
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.Text1[5].text, "58");
    logger.app.numbering.ClearingEvent = false;
    logger.dialogs.expect("Enter Event Number Manually Y/N?", Answer::Yes);
    // The double-click names box 2, yet the box unlocked is number 5, so the index does not choose
    // which one is opened for typing.
    Text1_DblClick(logger.app, 2);
    EXPECT_FALSE(w.Text1[5].locked);
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.Text1[5].text, "58");
    EXPECT_EQ(logger.dialogs.shown.back().icon, Icon::Critical);
}

TEST_F(PollTest, AMissingFileIsReportedWithItsLooksCountedButNoQuestionNearer)
{
    std::filesystem::remove(logger.drives.native("Q:\\Events\\EventNumber.txt"));
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.StatusBar1.text(1), "Unable to find Event Number file...Retry 1.");
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.StatusBar1.text(1), "Unable to find Event Number file...Retry 2.");
    // A missing file is counted apart from a failed read. Only the failures counted here lead to
    // the question about quitting, so a file that stays away does not bring it closer.
    EXPECT_EQ(logger.app.numbering.EventNumberFailures, 0);
    // Found again: the count starts afresh.
    logger.drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    EXPECT_TRUE(PollEventNumber(logger.app));
    std::filesystem::remove(logger.drives.native("Q:\\Events\\EventNumber.txt"));
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.StatusBar1.text(1), "Unable to find Event Number file...Retry 1.");
}

TEST_F(PollTest, ReadFailuresAreRetriedThenTheOperatorTypesTheNumbers)
{
    logger.files.failReads("Q:\\Events\\EventNumber.txt");
    logger.dialogs.expect("Can't Find the Event Number file, Quit?", Answer::No);
    const auto waitsBefore = logger.waits.waits.size();
    EXPECT_TRUE(PollEventNumber(logger.app));
    // Seven waits pass within this single poll before the operator is asked, so the call returns
    // only after the question has been answered.
    EXPECT_EQ(logger.waits.waits.size() - waitsBefore, 7u);
    EXPECT_EQ(logger.dialogs.shown.back().text,
              "Unable to find Event Number file...Quit the program?\r  [Yes] to quit or [No] for manual entry");
    EXPECT_TRUE(logger.app.numbering.ManualEventNumber);
    EXPECT_FALSE(w.Text1[5].locked);
    // Answering No sets the count back to zero, so later failures are counted from the start again
    // and do not bring the question at once.
    EXPECT_EQ(logger.app.numbering.EventNumberFailures, 0);
    EXPECT_FALSE(logger.app.ending);
}

TEST_F(PollTest, ABoxTakenOverButNotTypedIntoTakesTheFilesNextNumberWhenAnEventIsRecorded)
{
    logger.files.failReads("Q:\\Events\\EventNumber.txt");
    logger.dialogs.expect("Can't Find the Event Number file, Quit?", Answer::No);
    EXPECT_TRUE(PollEventNumber(logger.app));
    ASSERT_TRUE(logger.app.numbering.ManualEventNumber);
    // A count of zero ends the failures set up above, so the file can be read again while manual
    // entry is still in force.
    logger.files.failReads("Q:\\Events\\EventNumber.txt", 0);
    // Other computers record meanwhile; nothing was typed into the box.
    logger.drives.write("Q:\\Events\\EventNumber.txt", "62\r\n");
    EXPECT_TRUE(PollEventNumber(logger.app));
    logger.fix("10:30:00", "18:30:00");
    // Manual entry alone does not fix the number. Because the box was not typed into, the record
    // takes the one after the file's 62; using the box's old 58 would repeat a number another
    // computer may have used.
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "63\r\n");
    EXPECT_NE(logger.file("Q:\\Events\\2612SHEvents.csv").find("2612SH,63,"), std::string::npos);
}

TEST_F(PollTest, WhileThePollWaitsForTheFileTheMainButtonShowsItTakesNoPress)
{
    ASSERT_TRUE(w.Command1[0].enabled);
    std::vector<bool> enabledAtWaits;
    // The button is sampled inside the waits, because it is enabled again by the time the poll
    // returns. Three failed reads give three waits, and so three samples.
    logger.waits.onWait = [&] { enabledAtWaits.push_back(w.Command1[0].enabled); };
    logger.files.failReads("Q:\\Events\\EventNumber.txt", 3);
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(enabledAtWaits, std::vector<bool>(3, false));
    EXPECT_TRUE(w.Command1[0].enabled);
}

TEST_F(PollTest, ReadFailuresPastTheBoundCanQuit)
{
    logger.files.failReads("Q:\\Events\\EventNumber.txt", 3);
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.StatusBar1.text(1), "Reading Event Number file... 58");
    // A read that succeeds does not clear the count: the three failures still stand after the poll
    // has shown 58.
    EXPECT_EQ(logger.app.numbering.EventNumberFailures, 3);
    logger.files.failReads("Q:\\Events\\EventNumber.txt");
    logger.dialogs.expect("Can't Find the Event Number file, Quit?", Answer::Yes);
    // False from the poll means that the operator chose to quit. PollPosition acts on it by
    // marking the program as ending and stopping the timer, as checked below.
    EXPECT_FALSE(PollEventNumber(logger.app));
    // The position poll, whose last step it is, ends the program then.
    logger.dialogs.expect("Can't Find the Event Number file, Quit?", Answer::Yes);
    w.mnuAuto.checked = true;
    PollPosition(logger.app);
    EXPECT_TRUE(logger.app.ending);
    EXPECT_FALSE(w.Timer1.enabled);
}

TEST_F(PollTest, ClearLastRollsTheNumberBack)
{
    logger.fix("10:30:00", "18:30:00");
    logger.record(); // 58
    logger.fix("10:40:00", "18:40:00");
    logger.record(); // 59
    // Events 58 and 59 stand in rows 1 and 2 and the file holds 59. Clearing takes each back by
    // one: file 58, box 59, row 2 emptied and free again.
    ASSERT_EQ(w.Text1[5].text, "60");
    logger.dialogs.expect("Erase Last Event?", Answer::Yes);
    Command1_Click(logger.app, 3);
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");
    EXPECT_EQ(w.Text1[5].text, "59");
    EXPECT_EQ(w.txtComments.text, "Comments: erase previous event ;");
    EXPECT_EQ(w.EventLog.cell(2, 0), "");
    EXPECT_EQ(w.EventLog.cell(1, 0), "58");
    EXPECT_EQ(logger.app.review.NextGridRow, 2);
    EXPECT_TRUE(w.Timer1.enabled);
    // The next event reuses the erased number and carries the note.
    logger.fix("10:50:00", "18:50:00");
    // Recording ends the clearing that the erase began. Until then the flag keeps polls from
    // changing the box, and the note waits in the comments to be written with this event.
    logger.record();
    const std::string shared = logger.file("Q:\\Events\\2612SHEvents.csv");
    EXPECT_NE(shared.find(",59,93.3,26.7,93.8,26.6,23-Dec-2026,10:30:"), std::string::npos);
    EXPECT_NE(shared.find("erase previous event ;;23-Dec-2026 18:50:00;"), std::string::npos) << shared;
    EXPECT_FALSE(logger.app.numbering.ClearingEvent);
}

TEST_F(PollTest, ClearLastTwiceGoesBackByTwo)
{
    for (const char* time : {"10:30:00", "10:40:00", "10:50:00"}) {
        logger.fix(time, "18:00:00");
        logger.record();
    }
    // Three events leave the file at 60, the box at 61 and row 4 free. Two clears with no record
    // between them bring these to 58, 59 and 2, so the second must work while the first is still
    // marked as under way.
    for (int i = 0; i < 2; ++i) {
        logger.dialogs.expect("Erase Last Event?", Answer::Yes);
        Command1_Click(logger.app, 3);
    }
    EXPECT_EQ(w.Text1[5].text, "59");
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");
    EXPECT_EQ(logger.app.review.NextGridRow, 2);
}

TEST_F(PollTest, ClearLastThatCannotWriteTheFileErasesNothing)
{
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    // The number file has to be written before anything else is erased. If that write fails, the
    // row, the box and the flag stay as they were, and the operator is told.
    logger.files.failWrites("Q:\\Events\\EventNumber.txt");
    logger.dialogs.expect("Erase Last Event?", Answer::Yes);
    Command1_Click(logger.app, 3);
    EXPECT_EQ(logger.dialogs.shown.back().title, "Last event not erased");
    EXPECT_EQ(w.EventLog.cell(1, 0), "58");
    EXPECT_EQ(w.Text1[5].text, "59");
    EXPECT_EQ(logger.app.review.NextGridRow, 2);
    EXPECT_FALSE(logger.app.numbering.ClearingEvent);
}

TEST_F(PollTest, ClearLastWithNothingShownOrAnsweredNoErasesNothing)
{
    // With an empty grid, Yes must change as little as No. Otherwise the file would fall from 57
    // to 56, and 57 would be handed out a second time.
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        logger.dialogs.expect("Erase Last Event?", answer);
        Command1_Click(logger.app, 3);
        EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "57\r\n");
        EXPECT_EQ(w.Text1[5].text, "58");
        EXPECT_EQ(w.Command1[0].text, "RECORD EVENT");
        EXPECT_TRUE(w.Command1[0].enabled);
    }
}

TEST(TwoLoggers, ShareOneRunOfEventNumbers)
{
    Logger a("0\r\n");
    // The second logger uses the first one's Q drive, so both work on the same number file, lock
    // and shared logs.
    Logger b(a.drives.q(), true);
    a.start();
    b.start();
    std::vector<std::string> used;
    for (int turn = 0; turn < 6; ++turn) {
        Logger& now = turn % 2 == 0 ? a : b;
        Logger& other = turn % 2 == 0 ? b : a;
        const std::string time = "10:" + std::to_string(10 + turn) + ":00";
        now.fix(time, "18:" + std::to_string(10 + turn) + ":00");
        now.record();
        // The logger that did not record learns of the event through this poll. It lands in that
        // logger's last filled row, one before the next free one.
        EXPECT_TRUE(PollEventNumber(other.app));
        used.push_back(other.w.EventLog.cell(other.app.review.NextGridRow - 1, 0));
        // Turn 0 records event 1, so the other box must show 2; turn 5 records 6 and leads to 7.
        EXPECT_EQ(other.w.Text1[5].text, std::to_string(turn + 2)) << "turn " << turn;
    }
    EXPECT_EQ(used, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    const std::string shared = a.file("Q:\\Events\\2612SHEvents.csv");
    // Seven line ends are the heading and six events, so two loggers adding to one file wrote the
    // heading once.
    EXPECT_EQ(std::count(shared.begin(), shared.end(), '\n'), 7) << shared;
    for (int n = 1; n <= 6; ++n)
        EXPECT_NE(shared.find("2612SH," + std::to_string(n) + ","), std::string::npos) << n;
}

} // namespace
} // namespace morvane

namespace morvane {
namespace {

TEST_F(PollTest, AnotherComputersEventIsAdoptedAfterAFailedReadOfIt)
{
    logger.drives.write("Q:\\Events\\2612SHLastEvent.csv", "2612SH,58,90.0,60.0,,,,,,,,STATION ARRIVAL,AMK,,,,3\r\n");
    logger.drives.write("Q:\\Events\\EventNumber.txt", "58\r\n");
    // One failed read of the last-event file must be made good within the same poll. Were the
    // number taken and the row given up, the event would be missing from this grid.
    logger.files.failReads("Q:\\Events\\2612SHLastEvent.csv", 1);
    EXPECT_TRUE(PollEventNumber(logger.app));
    EXPECT_EQ(w.EventLog.cell(1, 5), "STATION ARRIVAL");
    EXPECT_EQ(w.Text1[5].text, "59");
    EXPECT_NE(logger.app.review.LastEventLine.find("STATION ARRIVAL"), std::string::npos);
}

TEST(GarbledNumberFile, FailsAsAnUnreadableFileDoes)
{
    // These are exponent forms, values too large, a negative number, and 2147483647, which fits 32
    // bits but leaves no room for the number after it.
    for (const char* text : {"2E57\r\n", "1e300\r\n", "99999999999999999999\r\n", "2147483647\r\n", "-5\r\n"}) {
        {
            Logger logger(text);
            logger.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
            Command1_Click(logger.app, 0);
            // The message quotes the file's text without its line end: 2E57 with CR and LF is 6
            // characters long, of which the first 4 are kept.
            EXPECT_EQ(logger.dialogs.texts().back(),
                      "Unable to write to Network Drive!  Saved locally (C:\\Morvane\\2612SHEvents.csv). "
                      "Not an event number: " +
                          std::string(text, std::strlen(text) - 2) + ": Q:\\Events\\EventNumber.txt")
                << text;
        }
        Logger logger;
        logger.start();
        // The same texts now arrive after a good start. The poll treats them as failed reads, so
        // the box and the number behind it stay at 58 and the operator is asked.
        logger.drives.write("Q:\\Events\\EventNumber.txt", text);
        logger.dialogs.expect("Can't Find the Event Number file, Quit?", Answer::No);
        EXPECT_TRUE(PollEventNumber(logger.app));
        EXPECT_EQ(logger.w.Text1[5].text, "58") << text;
        EXPECT_EQ(logger.app.numbering.NextEventNumber, 58) << text;
        EXPECT_TRUE(logger.app.numbering.ManualEventNumber) << text;
    }
}

TEST(ManualEventNumber, ANumberTypedBelowTheFilesNumbersItsOwnEventOnly)
{
    Logger logger;
    logger.start();
    logger.dialogs.expect("Enter Event Number Manually Y/N?", Answer::Yes);
    Text1_DblClick(logger.app, 5);
    // 16 lies below the file's 57. The event is logged as 16, but the file must not go down, or
    // numbers 17 to 57 would be given out again.
    logger.w.Text1[5].text = "16";
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    EXPECT_NE(logger.file("Q:\\Events\\2612SHEvents.csv").find("2612SH,16,"), std::string::npos);
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "57\r\n");
    EXPECT_EQ(logger.w.Text1[5].text, "58");
    // Manual entry covered one event only. This record needs no question and takes 58, the number
    // after the file's.
    logger.fix("10:40:00", "18:40:00");
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");
    EXPECT_EQ(logger.w.Text1[5].text, "59");
    // Typed ahead of the file, the number becomes the shared last one.
    logger.dialogs.expect("Enter Event Number Manually Y/N?", Answer::Yes);
    Text1_DblClick(logger.app, 5);
    logger.w.Text1[5].text = "100";
    logger.fix("10:50:00", "18:50:00");
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "100\r\n");
    EXPECT_EQ(logger.w.Text1[5].text, "101");
}

TEST(ManualEventNumber, OnlyANumberTheFileMayHoldIsTakenAnythingElseIsRefusedWithNothingWritten)
{
    // A typed number must be whole, from 1 to 2147483646, with no sign, fraction or exponent.
    // Spaces around it and leading zeros are accepted, so " 0061 " is logged as 61.
    const struct {
        const char* typed;
        const char* logged; // nullptr: refused
        const char* file;
    } cases[] = {
        {"99999999999", nullptr, "57"}, {"2147483647", nullptr, "57"},
        {"abc", nullptr, "57"},         {"", nullptr, "57"},
        {"-5", nullptr, "57"},          {"70.6", nullptr, "57"},
        {"1e3", nullptr, "57"},         {"0", nullptr, "57"},
        {" 0061 ", "61", "61"},         {"2147483646", "2147483646", "2147483646"},
    };
    for (const auto& c : cases) {
        Logger logger;
        logger.start();
        logger.dialogs.expect("Enter Event Number Manually Y/N?", Answer::Yes);
        Text1_DblClick(logger.app, 5);
        logger.w.Text1[5].text = c.typed;
        logger.fix("10:30:00", "18:30:00");
        // The questions from the start and the double-click are dropped here, so that a refusal
        // can be checked as the single message shown.
        logger.dialogs.shown.clear();
        logger.record();
        EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), std::string(c.file) + "\r\n") << c.typed;
        if (!c.logged) {
            ASSERT_EQ(logger.dialogs.shown.size(), 1u) << c.typed;
            EXPECT_EQ(logger.dialogs.shown[0].title, "Enter Event Number Manually Y/N?");
            EXPECT_NE(logger.dialogs.shown[0].text.find("Nothing was recorded."), std::string::npos);
            // Not even this computer's own log may exist, which shows that the number is checked
            // before the first write and no half-recorded event is left behind.
            EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\2612SHEvents.csv")) << c.typed;
            EXPECT_EQ(logger.w.Command1[0].text, "RECORD EVENT");
            continue;
        }
        EXPECT_NE(logger.file("Q:\\Events\\2612SHEvents.csv").find(std::string("2612SH,") + c.logged + ","),
                  std::string::npos)
            << c.typed;
    }
    // Past the largest number the file holds, nothing more is written.
    Logger logger("2147483646\r\n");
    // With 2147483646 in the file, the next number would be one the file may not hold. The record
    // stops before writing either the file or the local log.
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    logger.dialogs.expect("Unable to READ from the server!", Answer::No);
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "2147483646\r\n");
    EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\2612SHEvents.csv"));
}

TEST(BlankNumberFile, TheNumbersGoOnFromTheHighestFoundElsewhere)
{
    // Three sources are compared and the highest wins. In the first case the copy says 50 and the
    // log 57, so the next is 58; in the second the 57 below the blank line is not read and the
    // copy's 70 gives 71.
    const struct {
        const char* name;
        const char* file;
        const char* copy; // this computer's copy; nullptr for none
        const char* journalNumber;
        const char* next;
        const char* said;
    } cases[] = {
        {"an empty file, the shared log ahead", "", "50\r\n", nullptr, "58",
         "Found: this computer's copy 50, the shared event log's last event 57, the journal's last event none. The "
         "next event number is 58."},
        {"a blank first line, the copy ahead", "\r\n57\r\n", "70\r\n", nullptr, "71",
         "Found: this computer's copy 70, the shared event log's last event 57, the journal's last event none. The "
         "next event number is 71."},
        {"the journal ahead", "", nullptr, "80", "81",
         "Found: this computer's copy none, the shared event log's last event 57, the journal's last event 80. The "
         "next event number is 81."},
    };
    for (const auto& c : cases) {
        Logger logger;
        logger.drives.write("Q:\\Events\\2612SHEvents.csv", "Cruise,Event#\r\n2612SH,56,93.3\r\n2612SH,57,93.3\r\n");
        if (c.copy)
            logger.drives.write("C:\\Morvane\\EventNumber.txt", c.copy);
        if (c.journalNumber)
            logger.drives.write("C:\\Morvane\\Journal.txt",
                                std::string("RECORDING 9-1 ") + c.journalNumber + " PC 23-Dec-2026 10:00:00\r\n");
        logger.drives.write("Q:\\Events\\EventNumber.txt", c.file);
        logger.start();
        EXPECT_EQ(logger.w.Text1[5].text, c.next) << c.name;
        const Message& told = logger.dialogs.shown.back();
        EXPECT_EQ(told.title, "Event number file blank") << c.name;
        EXPECT_EQ(told.text, "Q:\\Events\\EventNumber.txt was blank. " + std::string(c.said)) << c.name;
        const std::string highest = std::to_string(std::stoi(c.next) - 1);
        // The file is repaired with the highest number found, not the next one, since it holds the
        // last number used. Writing 71 in place of 70 would skip an event number.
        EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), highest + "\r\n") << c.name;
        EXPECT_FALSE(logger.drives.exists("Q:\\Events\\EventNumber.txt.lock")) << c.name;
    }
    // Read blank at the recording: the event takes the number after the highest.
    Logger logger;
    logger.start();
    logger.drives.write("Q:\\Events\\2612SHEvents.csv", "Cruise,Event#\r\n2612SH,90,93.3\r\n");
    // The file goes blank only after the start. The shared log's 90 is higher than the 57 known at
    // the start, so the event becomes 91 and the file ends at 91.
    logger.drives.write("Q:\\Events\\EventNumber.txt", "");
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "91\r\n");
    EXPECT_NE(logger.file("Q:\\Events\\2612SHEvents.csv").find("2612SH,91,"), std::string::npos);
}

TEST(MissingNumberFile, LostByAShareAfterStartIsMadeAgainFromTheHighestNumberFound)
{
    const struct {
        const char* name;
        const char* temporary; // what a share's failed replace left; nullptr for none
        const char* recorded;
    } cases[] = {
        {"the shared log's last event", nullptr, "91"},
        {"a temporary file that a failed replace left", "95\r\n", "96"},
    };
    for (const auto& c : cases) {
        Logger logger;
        logger.start();
        logger.drives.write("Q:\\Events\\2612SHEvents.csv", "Cruise,Event#\r\n2612SH,90,93.3\r\n");
        std::filesystem::remove(logger.drives.native("Q:\\Events\\EventNumber.txt"));
        // A replace that failed can leave the newest number in a temporary file beside the real
        // one. Here it holds 95 against the log's 90, so passing it over would give out 91 to 95
        // again.
        if (c.temporary)
            logger.drives.write("Q:\\Events\\EventNumber.txt.SHIPPC2.4242.7.tmp", c.temporary);
        logger.fix("10:30:00", "18:30:00");
        logger.record();
        const std::string found = std::to_string(std::stoi(c.recorded) - 1);
        EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), std::string(c.recorded) + "\r\n") << c.name;
        EXPECT_NE(logger.file("Q:\\Events\\2612SHEvents.csv").find(std::string("2612SH,") + c.recorded + ","),
                  std::string::npos)
            << c.name;
        // The message names the number found, one below the one recorded: 90 for event 91. It is
        // the second text, after the start question.
        EXPECT_EQ(logger.dialogs.texts().at(1),
                  "Q:\\Events\\EventNumber.txt was missing and was made again with the last "
                  "event number found, " +
                      found + ".")
            << c.name;
    }
    // A drive that is away is no lost file: nothing is made, the event waits.
    Logger logger;
    logger.start();
    // The whole folder disappears, not just the number file. Making a new file now could start a
    // second run of numbers beside the real one.
    logger.files.hide("Q:\\Events\\");
    logger.fix("10:30:00", "18:30:00");
    logger.dialogs.expect("Unable to READ from the server!", Answer::No);
    logger.record();
    // This brings the folder back, so that the check can read the file and find it still at 57.
    logger.files.hide("Q:\\NoSuchDrive\\");
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "57\r\n");
    for (const std::string& text : logger.dialogs.texts())
        EXPECT_EQ(text.find("was made again"), std::string::npos) << text;
}

TEST(ManualEventNumber, ALocalCopyWrittenOnARetryHoldsWhatTheSharedFileHolds)
{
    Logger logger;
    logger.start();
    logger.dialogs.expect("Enter Event Number Manually Y/N?", Answer::Yes);
    Text1_DblClick(logger.app, 5);
    logger.w.Text1[5].text = "16";
    // The first write of the local copy fails, so it has to be made again later. That second write
    // must use the shared file's 57 and not the typed 16, because the copy is one of the sources
    // when the shared file is found blank.
    logger.files.failWrites("C:\\Morvane\\EventNumber.txt", 1);
    logger.fix("10:30:00", "18:30:00");
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "57\r\n");
    EXPECT_EQ(logger.file("C:\\Morvane\\EventNumber.txt"), "57\r\n");
}

TEST(ClearLastGuard, NeverWritesANumberThatNoEventHad)
{
    Logger logger;
    // Events loaded from the log at start-up, the number not yet taken.
    logger.app.review.NextGridRow = 3;
    logger.dialogs.expect("Erase Last Event?", Answer::Yes);
    Command1_Click(logger.app, 3);
    EXPECT_EQ(logger.dialogs.shown.back().title, "Last event not erased");
    EXPECT_NE(logger.dialogs.shown.back().text.find("not known yet"), std::string::npos);
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "57\r\n");
    EXPECT_EQ(logger.app.review.NextGridRow, 3);
    EXPECT_FALSE(logger.app.numbering.ClearingEvent);
}

TEST(ClearLastGuard, KeepsTheNumbersOfEventsAnotherComputerRecordedSince)
{
    Logger a("0\r\n");
    Logger b(a.drives.q(), true);
    a.start();
    b.start();
    a.fix("10:30:00", "18:30:00");
    a.record(); // 1
    b.fix("10:31:00", "18:31:00");
    b.record(); // 2
    // The first logger's last event is 1, but the file already stands at 2 for the second
    // logger's. Going back by one would let number 2 be given to another event, so the clear is
    // refused and row 1 stays.
    a.dialogs.expect("Erase Last Event?", Answer::Yes);
    Command1_Click(a.app, 3);
    EXPECT_EQ(a.dialogs.shown.back().title, "Last event not erased");
    EXPECT_EQ(a.file("Q:\\Events\\EventNumber.txt"), "2\r\n");
    EXPECT_EQ(a.w.EventLog.cell(1, 0), "1");
}

TEST(SharedLock, ALockLeftByADeadLoggerIsTakenOverAfterItsLease)
{
    Logger logger;
    logger.start();
    // No running logger holds this lock, so nobody will remove it. The record has to wait out the
    // lease, take the lock over and delete it when done.
    logger.drives.write("Q:\\Events\\EventNumber.txt.lock", "SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1\r\n");
    logger.fix("10:30:00", "18:30:00");
    const auto waitsBefore = logger.waits.waits.size();
    logger.record();
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "58\r\n");
    EXPECT_FALSE(logger.drives.exists("Q:\\Events\\EventNumber.txt.lock"));
    std::chrono::milliseconds waited{0};
    for (auto i = waitsBefore; i < logger.waits.waits.size(); ++i)
        waited += logger.waits.waits[i];
    // The lease, and the 2 seconds that end every press.
    EXPECT_GE(waited, kLockLease + std::chrono::seconds(2));
    // The upper bound shows that the takeover came before the time at which waiting for a lock is
    // given up; the 2 seconds are again those that end the press.
    EXPECT_LT(waited, kLockWait + std::chrono::seconds(2));
}

TEST(TwoLoggers, RecordingAtTheSameMomentNeverShareANumberNorLoseARow)
{
    Logger a("0\r\n");
    Logger b(a.drives.q(), true);
    a.start();
    b.start();
    constexpr int kEach = 60;
    // Set for both before the threads begin, so neither thread sees the setting change while it
    // runs.
    a.waits.sleepsBelowASecond = b.waits.sleepsBelowASecond = true;
    // Each thread has its own second, 1 or 2, so no two fixes share a time. With 60 events the
    // hour stays at 10 and the minutes run from 00 to 59.
    auto run = [](Logger& logger, int second) {
        for (int i = 0; i < kEach; ++i) {
            char time[16];
            std::snprintf(time, sizeof time, "%02d:%02d:%02d", 10 + i / 60, i % 60, second);
            logger.fix(time, time);
            logger.w.Combo1.text = "CTD DEPLOYED";
            logger.record();
        }
    };
    // std::ref is needed because std::thread copies its arguments, and each thread must work on
    // the logger that is examined afterwards.
    std::thread one(run, std::ref(a), 1);
    std::thread two(run, std::ref(b), 2);
    // Both threads must have ended before the shared files are read, or rows still being written
    // would be missed.
    one.join();
    two.join();
    std::set<std::string> numbers;
    int rows = 0;
    for (const auto& line : SplitLines(a.file("Q:\\Events\\2612SHEvents.csv"))) {
        if (line.rfind("2612SH,", 0) != 0)
            continue;
        ++rows;
        // The prefix is 7 characters long, so the number runs from position 7 to the next comma:
        // in "2612SH,12,..." the comma is at 9 and the length is 2.
        numbers.insert(line.substr(7, line.find(',', 7) - 7));
    }
    // 120 rows show that none was lost, and 120 different numbers among them that none was used
    // twice. Either check alone would miss the other fault.
    EXPECT_EQ(rows, 2 * kEach);
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(2 * kEach));
    const std::string html = a.file("Q:\\Events\\2612SHEvents.htm");
    EXPECT_EQ(testing::Occurrences(html, "<TR ALIGN"), 2 * kEach);
    // The run began at 0, so after 120 events without a gap the last number used is 120.
    EXPECT_EQ(a.file("Q:\\Events\\EventNumber.txt"), std::to_string(2 * kEach) + "\r\n");
}

} // namespace
} // namespace morvane
