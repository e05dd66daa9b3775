/*
 * Follows events through the local journal, which keeps a RECORDING line with id and number, a ROW
 * line for each log row and a WRITTEN line once that log has it. Rows the shared drive refuses
 * wait there until ForwardWaitingEvents writes them, in the order recorded, and later events queue
 * behind them. The tests refuse writes, change the data folder, queue 300 events and kill the
 * logger at one write after another. They then check that rows are neither lost, doubled nor out
 * of order.
 */
#include "ground/event_table.h"
#include "flows/main_buttons.h"
#include "flows/startup.h"
#include "flows/waiting_events.h"
#include "logging/journal.h"
#include "ground/csv_row.h"
#include "fake_ports.h"
#include "logger.h"
#include "occurrences.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using testing::Logger;

using testing::Occurrences;

// The logs that gain a row for each event, three on each drive. The last-event file is not among
// them, as it holds a single row.
const char* const kLogs[] = {"C:\\Morvane\\2612SHEvents.csv", "C:\\Morvane\\2612SHLab.csv",
                             "C:\\Morvane\\2612SHEvents.htm", "Q:\\Events\\2612SHEvents.csv",
                             "Q:\\Events\\2612SHLab.csv",     "Q:\\Events\\2612SHEvents.htm"};

TEST(Journal, HoldsEveryRowBeforeTheLogsAndMarksEachWritten)
{
    Logger logger;
    logger.start();
    logger.fix("10:30:00", "18:30:00");
    // The bar also separates the parts of a ROW line, so this comment checks that one inside the
    // text does no harm.
    logger.w.txtComments.text = "Comments: calm | slight swell";
    logger.record();
    const std::string journal = logger.file("C:\\Morvane\\Journal.txt");
    const auto lines = SplitLines(journal);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("RECORDING ", 0), 0u) << journal;
    EXPECT_NE(lines[0].find(" 58 "), std::string::npos) << lines[0];
    // The number file named the event before the journal did: nothing to raise later.
    EXPECT_EQ(lines[0].find("Q:\\Events\\EventNumber.txt"), std::string::npos) << lines[0];
    // Six rows for the logs in kLogs and one for the last-event file. The line break in the search
    // text keeps the count to lines that begin with the word.
    EXPECT_EQ(Occurrences(journal, "\r\nROW "), 7);
    EXPECT_EQ(Occurrences(journal, "\r\nWRITTEN "), 7);
    // The rows come before the first WRITTEN line, and are the logs' own.
    EXPECT_LT(journal.rfind("\r\nROW "), journal.find("\r\nWRITTEN "));
    const std::string shared = logger.file("Q:\\Events\\2612SHEvents.csv");
    const std::string row = SplitLines(shared).back();
    // The log's row is the last part of its ROW line, character for character, so it can be
    // written later without being built again.
    EXPECT_NE(journal.find("|" + row + "\r\n"), std::string::npos);
    const auto entries = ReadJournal(logger.app.ports.files, logger.app.config);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].waiting());
    // Every row is in its log: none is kept to be written.
    EXPECT_TRUE(entries[0].rows.empty());
    // Reading the journal back takes a row out of rows when its WRITTEN line is met and keeps the
    // name of the step in written.
    EXPECT_EQ(entries[0].written.size(), 7u);
    EXPECT_EQ(logger.app.recording.JournalPending, 0);
}

TEST(Journal, AReadKeepsTheRowsSomeLogLacksSinceTheRecordingWasLastJournaled)
{
    Logger logger;
    // Journaled under 58, one row written; journaled again under 59 (the
    // number raised on a retry): what was written under 58 counts no more.
    logger.drives.write("C:\\Morvane\\Journal.txt",
                        "RECORDING 9-1 58 PC 23-Dec-2026 10:00:00\r\n"
                        "ROW 9-1 local-event-log csv local C:\\Morvane\\2612SHEvents.csv|H|2612SH,58\r\n"
                        "WRITTEN 9-1 local-event-log\r\n"
                        "RECORDING 9-1 59 PC 23-Dec-2026 10:00:00\r\n"
                        "ROW 9-1 local-event-log csv local C:\\Morvane\\2612SHEvents.csv|H|2612SH,59\r\n"
                        "ROW 9-1 shared-event-log csv shared Q:\\Events\\2612SHEvents.csv|H|2612SH,59\r\n"
                        "ROW 9-1 shared-list-log csv shared Q:\\Events\\2612SHLab.csv|H|2612SH,59\r\n"
                        "WRITTEN 9-1 shared-event-log\r\n"
                        "RECORDING 9-2 60 PC 23-Dec-2026 10:01:00\r\n"
                        "ROW 9-2 local-event-log csv local C:\\Morvane\\2612SHEvents.csv|H|2612SH,60\r\n"
                        "WRITTEN 9-2 local-event-log\r\n");
    // The second RECORDING of 9-1 starts that entry afresh with three rows, and one WRITTEN leaves
    // two. The entry of 9-2 has its single row written, so it waits for nothing.
    const auto entries = ReadJournal(logger.app.ports.files, logger.app.config);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].number, "59");
    ASSERT_EQ(entries[0].rows.size(), 2u);
    // The journal writes the step with hyphens, since spaces separate the words of a line. Reading
    // turns them back into spaces.
    EXPECT_EQ(entries[0].rows[0].step, "local event log");
    // Only the part after the second bar. The part between the bars, here H, is the header for a
    // log that has to be started.
    EXPECT_EQ(entries[0].rows[0].text, "2612SH,59");
    EXPECT_EQ(entries[0].rows[1].step, "shared list log");
    EXPECT_EQ(entries[0].written, std::vector<std::string>{"shared event log"});
    EXPECT_TRUE(entries[0].waiting());
    EXPECT_TRUE(entries[1].rows.empty());
    EXPECT_FALSE(entries[1].waiting());
}

// A shared drive that refuses the event's shared rows until it comes back.
struct AwayDrive : ::testing::Test {
    Logger logger;
    // Bound to a member of logger, so it has to be declared after it.
    FrmActivity& w = logger.w;
    void SetUp() override
    {
        logger.start();
        logger.fix("10:30:00", "18:30:00");
        logger.record(); // 58, everywhere
        // Comes after 58 is recorded and leaves the local copies alone. The shared logs then start
        // again from nothing, and what they hold later was put there by the events under test.
        for (const char* name : {"2612SHEvents.csv", "2612SHEvents.htm", "2612SHLastEvent.csv", "2612SHLab.csv"})
            std::filesystem::remove(logger.drives.q() / "Events" / name);
        // Two of the four files refuse writes. The Lab log and the last-event file do not, so the
        // drive is away in part only.
        for (const char* name : {"2612SHEvents.csv", "2612SHEvents.htm"})
            logger.files.failWrites(std::string("Q:\\Events\\") + name);
    }
    // A count of 0 ends the refusals. Nothing is forwarded by this alone; that takes a later
    // ForwardWaitingEvents.
    void back()
    {
        for (const char* name : {"2612SHEvents.csv", "2612SHEvents.htm"})
            logger.files.failWrites(std::string("Q:\\Events\\") + name, 0);
    }
};

TEST_F(AwayDrive, EventsSavedLocallyWaitAndReachTheSharedLogsInOrderWhenItReturns)
{
    logger.fix("10:40:00", "18:40:00");
    logger.record(); // 59
    logger.fix("10:50:00", "18:50:00");
    logger.record(); // 60
    // Counts events, not rows: 59 and 60 each owe several rows.
    EXPECT_EQ(logger.app.recording.JournalPending, 2);
    EXPECT_EQ(w.StatusBar1.text(4), "2 events waiting for the shared drive");
    // The second is told too, once, without a message box of its own.
    EXPECT_EQ(w.StatusBar1.text(1),
              "Event 60 waits behind earlier events for the shared drive; it is written there after them.");
    EXPECT_FALSE(logger.drives.exists("Q:\\Events\\2612SHEvents.csv"));

    // Still away: the tick tries, nothing changes, nothing is said.
    const auto shown = logger.dialogs.shown.size();
    ForwardWaitingEvents(logger.app);
    EXPECT_EQ(logger.dialogs.shown.size(), shown);
    EXPECT_EQ(logger.app.recording.JournalPending, 2);

    back();
    ForwardWaitingEvents(logger.app);
    EXPECT_EQ(logger.dialogs.shown.back().text,
              "2 events recorded while the shared drive was away are now in the shared logs.");
    EXPECT_EQ(w.StatusBar1.text(4), "");
    for (const char* log :
         {"Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv", "Q:\\Events\\2612SHEvents.htm"}) {
        const std::string text = logger.file(log);
        // A CSV log has the number between commas and the HTML log has it in a cell. Adding both
        // counts lets one check serve all three logs.
        EXPECT_EQ(Occurrences(text, ",59,") + Occurrences(text, "<TD>59</TD>"), 1) << log;
        EXPECT_EQ(Occurrences(text, ",60,") + Occurrences(text, "<TD>60</TD>"), 1) << log;
        // find gives npos, the largest value, for the form a log does not use, so min picks the
        // place of the one it does.
        const auto at59 = std::min(text.find(",59,"), text.find("<TD>59</TD>"));
        const auto at60 = std::min(text.find(",60,"), text.find("<TD>60</TD>"));
        EXPECT_LT(at59, at60) << log;
    }
    // The local logs had them already: once each.
    EXPECT_EQ(Occurrences(logger.file("C:\\Morvane\\2612SHEvents.csv"), ",59,"), 1);
    // Both events owed a row to this file. Written in order, the later one is what remains.
    EXPECT_NE(logger.file("Q:\\Events\\2612SHLastEvent.csv").find(",60,"), std::string::npos);
    // The number file never goes back.
    EXPECT_EQ(logger.file("Q:\\Events\\EventNumber.txt"), "60\r\n");
    // Everything done: the journal is compacted.
    EXPECT_EQ(logger.file("C:\\Morvane\\Journal.txt"), "");
    // A second forward has nothing to do.
    ForwardWaitingEvents(logger.app);
    EXPECT_EQ(Occurrences(logger.file("Q:\\Events\\2612SHEvents.csv"), ",60,"), 1);
}

TEST_F(AwayDrive, AnEventRecordedWhileAnEarlierOneWaitsFollowsItIntoTheSharedLogs)
{
    logger.fix("10:40:00", "18:40:00");
    logger.record(); // 59, waiting
    // The drive works again before 60 is recorded, but no tick has run. Writing 60's shared rows
    // at once would put them ahead of 59's.
    back();
    logger.fix("10:50:00", "18:50:00");
    logger.record(); // 60, before any tick
    ForwardWaitingEvents(logger.app);
    EXPECT_EQ(logger.app.recording.JournalPending, 0);
    for (const char* log :
         {"Q:\\Events\\2612SHEvents.csv", "Q:\\Events\\2612SHLab.csv", "Q:\\Events\\2612SHEvents.htm"}) {
        const std::string text = logger.file(log);
        EXPECT_EQ(Occurrences(text, ",59,") + Occurrences(text, "<TD>59</TD>"), 1) << log;
        EXPECT_EQ(Occurrences(text, ",60,") + Occurrences(text, "<TD>60</TD>"), 1) << log;
        EXPECT_LT(std::min(text.find(",59,"), text.find("<TD>59</TD>")),
                  std::min(text.find(",60,"), text.find("<TD>60</TD>")))
            << log;
    }
    EXPECT_NE(logger.file("Q:\\Events\\2612SHLastEvent.csv").find(",60,"), std::string::npos);
}

TEST_F(AwayDrive, AnEventRecordedWhileTheDriveIsPartlyBackWaitsBehindTheEarlierOne)
{
    logger.fix("10:40:00", "18:40:00");
    logger.record(); // 59, waiting
    // Only the HTML log is back: 60's own row would reach it before 59's.
    logger.files.failWrites("Q:\\Events\\2612SHEvents.htm", 0);
    logger.fix("10:50:00", "18:50:00");
    logger.record(); // 60
    // 60 waits as well, although the HTML log would now take its row.
    EXPECT_EQ(logger.app.recording.JournalPending, 2);
    EXPECT_EQ(w.StatusBar1.text(4), "2 events waiting for the shared drive");
    back();
    ForwardWaitingEvents(logger.app);
    // Only this log is checked, because it is the one that was open to 60 while 59 was still
    // missing from it.
    const std::string html = logger.file("Q:\\Events\\2612SHEvents.htm");
    EXPECT_EQ(Occurrences(html, "<TD>59</TD>"), 1) << html;
    EXPECT_EQ(Occurrences(html, "<TD>60</TD>"), 1) << html;
    EXPECT_LT(html.find("<TD>59</TD>"), html.find("<TD>60</TD>")) << html;
}

TEST_F(AwayDrive, ALaterEventInTheLastEventFileStaysAndTheMenuSaysWhatWaits)
{
    logger.fix("10:40:00", "18:40:00");
    logger.record(); // 59, waiting
    // The answer has to be queued before the click, which opens the message box and waits for it.
    logger.dialogs.expect("Events Waiting for the Shared Drive", Answer::Ok);
    mnuJournal_Click(logger.app);
    const std::string list = logger.dialogs.shown.back().text;
    EXPECT_EQ(list.rfind("Event 59 (", 0), 0u) << list;
    EXPECT_NE(list.find("Q:\\Events\\2612SHEvents.csv"), std::string::npos) << list;
    // Another computer has recorded 61 meanwhile.
    const std::string other = "2612SH,61,90.0,60.0,90.1,59.8,23-Dec-2026,10:45:00,32.4,-119.9,CTD,CTD DEPLOYED,AMK,"
                              "23-Dec-2026,18:45:00,,3";
    // The file now names a later event than the one waiting. Forwarding must still add 59 to the
    // logs, but writing its last-event row would take this file back from 61 to 59.
    logger.drives.write("Q:\\Events\\2612SHLastEvent.csv", other + "\r\n");
    back();
    ForwardWaitingEvents(logger.app);
    EXPECT_EQ(logger.file("Q:\\Events\\2612SHLastEvent.csv"), other + "\r\n");
    EXPECT_EQ(Occurrences(logger.file("Q:\\Events\\2612SHEvents.csv"), ",59,"), 1);
    logger.dialogs.expect("Events Waiting for the Shared Drive", Answer::Ok);
    mnuJournal_Click(logger.app);
    EXPECT_EQ(logger.dialogs.shown.back().text, "No event is waiting for the shared drive.");
}

TEST_F(AwayDrive, OnlyTheLogsAnEarlierEventWaitsForHoldALaterOneBack)
{
    logger.fix("10:40:00", "18:40:00");
    logger.record(); // 59, waiting for the logs of Q:\Events
    ASSERT_EQ(logger.app.recording.JournalPending, 1);
    // The data drive moves on (another data folder): its logs owe nothing.
    std::filesystem::create_directories(logger.drives.native("Q:\\Other\\"));
    // The waiting rows of 59 carry their full paths under Q:\Events, so the change does not move
    // them. The rows of 60 go to other files and have nothing to queue behind.
    logger.app.config.DataDirectory = "Q:\\Other\\";
    logger.fix("10:50:00", "18:50:00");
    logger.record(); // 60
    EXPECT_EQ(Occurrences(logger.file("Q:\\Other\\2612SHEvents.csv"), ",60,"), 1);
    // This is still 59. Its old logs go on refusing it, while 60 is already in place.
    EXPECT_EQ(logger.app.recording.JournalPending, 1);
}

// The logger dies at a chosen write of the disk: before it, or after it
// reached the disk.
struct Died {};
// Hands calls on to the real files and counts those that change the disk. Making and removing a
// lock count as writes too, so the logger can also die while holding one or just after letting it
// go. makeFolder is passed on uncounted.
class DyingFiles : public Files {
public:
    explicit DyingFiles(Files& real) : real_(real) {}
    // Dies at the n-th write from now.
    void arm(int n, bool afterTheWrite)
    {
        // Counted from the writes already made: after 12 of them, arm(3) picks the 15th. Arming
        // after the start therefore leaves the writes of the start out.
        dieAt_ = writes + n;
        after_ = afterTheWrite;
    }
    bool exists(const std::string& p) override { return real_.exists(on(p)); }
    std::string readAll(const std::string& p) override { return real_.readAll(on(p)); }
    std::optional<std::string> readIfThere(const std::string& p) override { return real_.readIfThere(on(p)); }
    std::string readTail(const std::string& p, std::size_t n) override { return real_.readTail(on(p), n); }
    void replace(const std::string& p, const std::string& c) override
    {
        write([&] { real_.replace(on(p), c); });
    }
    void overwrite(const std::string& p, const std::string& l) override
    {
        write([&] { real_.overwrite(on(p), l); });
    }
    void append(const std::string& p, const std::string& c, const std::string& firstLine = {}) override
    {
        write([&] { real_.append(on(p), c, firstLine); });
    }
    bool create(const std::string& p, const std::string& c) override
    {
        bool made = false;
        write([&] { made = real_.create(on(p), c); });
        return made;
    }
    bool createLock(const std::string& p, const std::string& c) override
    {
        bool made = false;
        // Dying after the write leaves the lock on the disk while the caller never receives the
        // result.
        write([&] { made = real_.createLock(on(p), c); });
        return made;
    }
    std::string lockHolder(const std::string& p) override { return real_.lockHolder(on(p)); }
    void removeLock(const std::string& p) override
    {
        write([&] { real_.removeLock(on(p)); });
    }
    std::vector<FolderEntry> list(const std::string& f) override { return real_.list(on(f)); }
    void removeTemporary(const std::string& p) override
    {
        write([&] { real_.removeTemporary(on(p)); });
    }
    void makeFolder(const std::string& p) override { real_.makeFolder(on(p)); }
    std::string nativePath(const std::string& p) override { return real_.nativePath(on(p)); }
    int writes = 0;
    int sharedCalls = 0; // calls on the shared drive, Q:

private:
    const std::string& on(const std::string& path)
    {
        // The comparison is done first and adds 1 for a path on Q: and 0 otherwise. Reads and
        // checks for existence count like writes.
        sharedCalls += path.rfind("Q:", 0) == 0;
        return path;
    }
    template <typename F> void write(F f)
    {
        // Equality means that one write dies and no other. Writes made by destructors while the
        // stack unwinds go through, where a second exception would end the whole process.
        const bool dies = ++writes == dieAt_;
        // Died has no base class, so a handler for std::exception in the code under test does not
        // catch it on the way out.
        if (dies && !after_)
            throw Died{};
        f();
        if (dies)
            throw Died{};
    }
    Files& real_;
    // The first write is number 1, so 0 means that none dies.
    int dieAt_ = 0;
    bool after_ = false;
};

// One logging computer on drives that outlive it.
struct Computer {
    // Takes the drives from outside. Destroying a Computer loses its memory but not its files, and
    // a second one on the same drives is a restart.
    explicit Computer(const testing::TempDrives& drives) : disk(drives.map()), files(disk) {}
    DiskFiles disk;
    DyingFiles files;
    testing::FakePorts fakes;
    testing::FakeDialogs& dialogs = fakes.dialogs;
    // Built last, because it works through fakes and files from its first moment.
    App app{fakes.over(files)};
    void start()
    {
        EXPECT_TRUE(LoadMainWindow(app));
        // Queued before the click. The first press of this button starts the logger, and later
        // presses record events.
        dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
        Command1_Click(app, 0);
    }
};

TEST(JournalForwarding, ABacklogGoesABatchATickInFewCallsWithItsProgressAndRecordingsGoOn)
{
    testing::TempDrives drives;
    drives.copyFixture("startup", "C:\\Morvane\\");
    drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    Computer computer(drives);
    computer.start();
    App& app = computer.app;
    // 300 events recorded while the shared logs were away: their rows wait.
    constexpr int kWaiting = 300;
    std::string journal;
    // Event i has id 1-i and number 58 + i, so the backlog runs from 58 to 357.
    for (int i = 0; i < kWaiting; ++i) {
        const std::string id = "1-" + std::to_string(i);
        const std::string row = "2612SH," + std::to_string(58 + i) +
                                ",93.3,26.7,93.8,26.6,23-Dec-2026,10:30:00,32.8,"
                                "-117.2,CTD,CTD DEPLOYED,JRB,23-Dec-2026,18:30:00,c=" +
                                std::to_string(i) + ";,1";
        journal += "RECORDING " + id + " " + std::to_string(58 + i) + " PC 23-Dec-2026 10:30:00\r\n";
        journal +=
            "ROW " + id + " shared-event-log csv shared Q:\\Events\\2612SHEvents.csv|Cruise,Event#|" + row + "\r\n";
        journal += "ROW " + id + " last-event-file last shared Q:\\Events\\2612SHLastEvent.csv||" + row + "\r\n";
    }
    // Written after the start, so the backlog is not dealt with while the logger starts.
    drives.write("C:\\Morvane\\Journal.txt", journal);
    // Says 357, as if the backlog had taken its numbers in the usual way. The recording below must
    // then get 358.
    drives.write("Q:\\Events\\EventNumber.txt", std::to_string(57 + kWaiting) + "\r\n");
    // Makes the running logger count the planted journal: afterwards all 300 events are pending.
    ASSERT_EQ(CompleteJournal(app, false, 1000), 0);
    ASSERT_EQ(app.recording.JournalPending, kWaiting);

    // Drops the calls made by the start, so the limit below covers the two ticks and the recording
    // between them.
    computer.files.sharedCalls = 0;
    ForwardWaitingEvents(app);
    // One tick takes at most 250 events here. The other 50 stay for the next, which leaves room
    // for a recording in between.
    EXPECT_EQ(app.frmActivity.StatusBar1.text(4), "Forwarding 250 of 300 events to the shared drive");
    // A recording meanwhile takes its number at once; its shared rows queue behind the backlog.
    Logger::Fix(app, "11:00:00", "19:00:00");
    app.frmActivity.Combo1.text = "CTD AT DEPTH";
    Command1_Click(app, 0);
    EXPECT_EQ(drives.read("Q:\\Events\\EventNumber.txt"), std::to_string(58 + kWaiting) + "\r\n");
    EXPECT_NE(drives.read("C:\\Morvane\\2612SHEvents.csv").find("2612SH," + std::to_string(58 + kWaiting) + ","),
              std::string::npos);
    // Takes the remaining 50 and the event just recorded, which brings the total in the message to
    // 301.
    ForwardWaitingEvents(app);
    EXPECT_EQ(app.recording.JournalPending, 0);
    EXPECT_EQ(computer.dialogs.shown.back().text,
              "301 events recorded while the shared drive was away are now in the shared logs.");
    // A few calls per log and batch, not per event.
    EXPECT_LT(computer.files.sharedCalls, 150);
    const auto lines = SplitLines(drives.read("Q:\\Events\\2612SHEvents.csv"));
    // A header, the 300 waiting events and the one recorded meanwhile: 302 lines. Line i + 1 must
    // hold number 58 + i, which proves the order as well as the count.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kWaiting + 2));
    for (int i = 0; i <= kWaiting; ++i)
        EXPECT_EQ(EventOfRow(lines[static_cast<std::size_t>(i + 1)]).number, std::to_string(58 + i));
    EXPECT_EQ(EventOfRow(drives.read("Q:\\Events\\2612SHLastEvent.csv")).number, std::to_string(58 + kWaiting));
}

TEST(JournalAfterADeath, EveryEventThatGotANumberIsInEveryLogOnceAfterTheRestart)
{
    int points = 0;
    for (const bool after : {false, true}) {
        // Has no upper limit. The loop ends at the first run that gets through the recording
        // alive, which means that dieAt has passed its last write.
        for (int dieAt = 1;; ++dieAt) {
            testing::TempDrives drives;
            drives.copyFixture("startup", "C:\\Morvane\\");
            drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
            bool died = false;
            {
                // The block destroys the dying computer before the next one starts, so nothing but
                // the drives carries over.
                Computer dying(drives);
                dying.start();
                Logger::Fix(dying.app, "10:30:00", "18:30:00");
                dying.app.frmActivity.txtComments.text = "Comments: the cast";
                // Armed after the start, so the writes counted are those of pressing the button to
                // record.
                dying.files.arm(dieAt, after);
                try {
                    Command1_Click(dying.app, 0);
                } catch (const Died&) {
                    died = true;
                }
            }
            if (!died)
                break;
            // Counts the deaths that took place over both rounds, before and after a write.
            ++points;
            // The event has its number once the journal holds it.
            const bool gotANumber = drives.exists("C:\\Morvane\\Journal.txt") &&
                                    drives.read("C:\\Morvane\\Journal.txt").find("RECORDING") != std::string::npos;
            Computer restarted(drives);
            restarted.start();
            // The shared logs take what they missed on the poll's next tick.
            if (restarted.app.recording.JournalPending > 0)
                ForwardWaitingEvents(restarted.app);
            EXPECT_EQ(restarted.app.recording.JournalPending, 0) << dieAt;
            const std::string number = drives.read("Q:\\Events\\EventNumber.txt");
            for (const char* log : kLogs) {
                const std::string text = drives.exists(log) ? drives.read(log) : "";
                // Without a number the event must be in no log at all, and with one it must be in
                // each log once. Two copies would mean that the restart repeated a row already
                // written.
                EXPECT_EQ(Occurrences(text, "the cast"), gotANumber ? 1 : 0)
                    << log << " dying at write " << dieAt << (after ? " after" : " before") << "\n"
                    << text;
            }
            // Without a journal entry the number file is not checked. It is raised before the
            // journal is written, so a death in between can leave it at 58 with no event.
            if (gotANumber) {
                EXPECT_EQ(number, "58\r\n") << dieAt;
                EXPECT_EQ(restarted.app.frmActivity.Text1[5].text, "59") << dieAt;
            }
        }
    }
    // Guards the test itself: if no write ever died, the loops would end at once and the checks
    // above would not have run.
    EXPECT_GT(points, 10);
}

} // namespace
} // namespace morvane
