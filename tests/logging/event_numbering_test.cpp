/*
 * Runs the polling and taking of event numbers without a window, on temporary drives whose reads
 * can be made to fail. A poll reads the shared number file, sets the box one past it and hands
 * another computer's event to a callback. A commit raises the number in the file under a lock and
 * then calls back, so what follows can rely on the file naming the event. The caller keeps the
 * state between calls, which is how repeats are recognised.
 */
#include "logging/event_numbering.h"
#include "faulty_files.h"
#include "ground/event_table.h"
#include "platform/disk_files.h"
#include "log_desk_fixture.h"
#include "temp_drives.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// The event numbering of one logger, with no window: the box is a string.
struct Numbers : testing::FakePorts {
    Numbers() { drives.write("Q:\\Events\\EventNumber.txt", "57\r\n"); }
    // The order of these members matters: disk is built from drives, files from disk, and logs
    // from files.
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    testing::FaultyFiles files{disk};
    testing::LogDeskFixture logs{*this, files};
    Numbering numbering;
    // One past the 57 in the number file, as a logger shows it between events.
    std::string box = "58";
    std::string lastEventLine;
    std::vector<Event> shown;

    NumberPoll poll()
    {
        return PollEventNumber(logs.desk, numbering, box, lastEventLine,
                               [&](const Event& event) { shown.push_back(event); });
    }
};

std::string Row(const std::string& number, const std::string& utcTime)
{
    Event e;
    e.cruise = "2612SH";
    e.number = number;
    e.event = "CTD DEPLOYED";
    e.utcDate = "23-Dec-2026";
    e.utcTime = utcTime;
    return EventCsvRow(e, FixForm::Shown);
}

TEST(PollEventNumber, AnotherComputersEventIsShownOnceAndTheBoxFollowsTheFile)
{
    Numbers n;
    // The file is now ahead of the box. The box must go from 58 to 61, one past the file's 60, and
    // not just one step up.
    n.drives.write("Q:\\Events\\EventNumber.txt", "60\r\n");
    n.drives.write("Q:\\Events\\2612SHLastEvent.csv", Row("60", "18:30:00") + "\r\n");
    EXPECT_EQ(n.poll(), NumberPoll::Read);
    ASSERT_EQ(n.shown.size(), 1u);
    EXPECT_EQ(n.shown[0].number, "60");
    EXPECT_EQ(n.box, "61");
    EXPECT_EQ(n.logs.said[1], "Reading Event Number file... 61");
    // The same last event is not shown again, nor one this computer logged itself.
    EXPECT_EQ(n.poll(), NumberPoll::Read);
    n.drives.write("Q:\\Events\\EventNumber.txt", "61\r\n");
    // The row in the local log is what marks 61 as this computer's own event. It is not shown, yet
    // the box still moves on to 62.
    n.drives.write("C:\\Morvane\\2612SHEvents.csv", Row("61", "18:31:00") + "\r\n");
    n.drives.write("Q:\\Events\\2612SHLastEvent.csv", Row("61", "18:31:00") + "\r\n");
    EXPECT_EQ(n.poll(), NumberPoll::Read);
    EXPECT_EQ(n.shown.size(), 1u);
    EXPECT_EQ(n.box, "62");
}

TEST(PollEventNumber, ReadFailuresPastTheBoundAskWhetherToQuitOrToTypeTheNumbers)
{
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        Numbers n;
        n.files.failReads("Q:\\Events\\EventNumber.txt");
        // The answer decides between the two results below, and in both cases the box keeps its
        // 58.
        n.dialogs.expect("Can't Find the Event Number file, Quit?", answer);
        EXPECT_EQ(n.poll(), answer == Answer::Yes ? NumberPoll::Quit : NumberPoll::TypeTheNumber);
        EXPECT_EQ(n.box, "58");
        // Six retries said, then the question.
        EXPECT_EQ(n.waits.waits.size(), 7u);
    }
}

TEST(CommitEventNumber, TheFileNamesTheNumberBeforeAnythingElseIsWritten)
{
    Numbers n;
    n.drives.write("Q:\\Events\\EventNumber.txt", "60\r\n");
    // Handed to both commits, like numbering and the box. The second call must find the number
    // already taken, leave the file alone and not run its callback.
    RecordProgress progress;
    std::string fileWhenKnown;
    bool numbered = false;
    CommitEventNumber(n.logs.desk, n.numbering, progress, n.box, [&](bool named) {
        numbered = named;
        // Read inside the callback, because a read after the commit returns could not show that
        // the file came first.
        fileWhenKnown = n.drives.read("Q:\\Events\\EventNumber.txt");
    });
    // Another computer recorded meanwhile: the box was raised past it.
    EXPECT_TRUE(numbered);
    EXPECT_EQ(n.box, "61");
    EXPECT_EQ(fileWhenKnown, "61\r\n");
    EXPECT_EQ(n.logs.said[1], "Reading Event Number file... 61");
    EXPECT_FALSE(n.drives.exists("Q:\\Events\\EventNumber.txt.lock"));
    // A retry of the recording does not take a number again.
    CommitEventNumber(n.logs.desk, n.numbering, progress, n.box, [&](bool) { ADD_FAILURE(); });
    EXPECT_EQ(n.drives.read("Q:\\Events\\EventNumber.txt"), "61\r\n");
}

} // namespace
} // namespace morvane
