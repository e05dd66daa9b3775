#include "logging/shared_lock.h"
#include "faulty_files.h"
#include "log_desk_fixture.h"
#include "temp_drives.h"
#include "platform/computer_name.h"
#include "platform/disk_files.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

namespace morvane {
namespace {

using LockTaker = testing::LogDeskFixture;

// Other loggers take the lock again and again: it never stands still.
struct BusyLockFiles : testing::FaultyFiles {
    using FaultyFiles::FaultyFiles;
    std::string lockHolder(const std::string&) override
    {
        return "SHIPPC2 process 4242 #" + std::to_string(++turns) + "\r\n";
    }
    // Another logger holds every lock.
    bool createLock(const std::string&, const std::string&) override { return false; }
    void removeLock(const std::string& path) override
    {
        ++removed;
        FaultyFiles::removeLock(path);
    }
    int turns = 0;
    int removed = 0;
};

TEST(SharedLock, ALockThatCannotBeHadIsSaidAndFailsTheStep)
{
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    BusyLockFiles files{disk};
    testing::FakePorts fakes;
    LockTaker taker{fakes, files};
    bool ran = false;
    EXPECT_THROW(WithSharedLock(taker.desk, "Q:\\Events\\EventNumber.txt", [&] { ran = true; }), FileError);
    EXPECT_FALSE(ran);
    // A lock taken anew during the lease is never taken over.
    EXPECT_EQ(files.removed, 0);
    EXPECT_EQ(taker.said[1].rfind("Q:\\Events\\EventNumber.txt is locked by SHIPPC2 process 4242", 0), 0u)
        << taker.said[1];
}

// A waiter looks at a lock found taken, and tries to make it again only once
// the look finds it gone: on an SMB share a try that meets the holder's
// removal breaks that computer's client for seconds.
TEST(SharedLock, ALockFoundTakenIsLookedAtUntilItIsGoneThenTaken)
{
    struct ReleasedAfterLooks : testing::FaultyFiles {
        using FaultyFiles::FaultyFiles;
        bool createLock(const std::string& path, const std::string& content) override
        {
            ++creates;
            return FaultyFiles::createLock(path, content);
        }
        bool lockStands(const std::string& path) override
        {
            // The other logger lets go at the third look.
            if (++looks == 3)
                FaultyFiles::removeLock(path);
            return FaultyFiles::lockStands(path);
        }
        int creates = 0;
        int looks = 0;
    };
    testing::TempDrives drives;
    const std::string path = "Q:\\Events\\EventNumber.txt", lock = path + ".lock";
    drives.write(path, "57\r\n");
    DiskFiles disk{drives.map()};
    ReleasedAfterLooks files{disk};
    testing::FakePorts fakes;
    LockTaker taker{fakes, files};
    ASSERT_TRUE(disk.createLock(lock, "SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1 lease 5 s\r\n"));
    bool ran = false;
    WithSharedLock(taker.desk, path, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(files.looks, 3);
    EXPECT_EQ(files.creates, 2);
    EXPECT_FALSE(drives.exists(lock));
}

// A share answers a lock that another computer is taking or releasing with
// an I/O error for a while: the lock is waited for as one held while its
// folder answers, and the step fails at once when the folder does not or
// the drive refuses the lock.
TEST(SharedLock, ALockThatTheShareAnswersWithAnErrorIsWaitedForWhileItsFolderAnswers)
{
    const std::string path = "Q:\\Events\\EventNumber.txt", lock = path + ".lock";
    const struct {
        const char* name;
        FileFault fault;
        bool folderAnswers;
        bool ran;
    } cases[] = {
        {"an I/O error", FileFault::Other, true, true},
        {"an I/O error, the folder silent", FileFault::Other, false, false},
        {"a refusal", FileFault::ReadOnly, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDrives drives;
        drives.write(path, "57\r\n");
        DiskFiles disk{drives.map()};
        testing::FaultyFiles files{disk};
        testing::FakePorts fakes;
        LockTaker taker{fakes, files};
        files.failWrites(lock, 3, c.fault);
        if (!c.folderAnswers)
            files.failExists("Q:\\Events\\");
        bool ran = false;
        try {
            WithSharedLock(taker.desk, path, [&] { ran = true; });
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_EQ(e.fault(), c.fault);
        }
        EXPECT_EQ(ran, c.ran);
        // Polled at the lock's pace, never past its wait.
        EXPECT_EQ(fakes.clock.elapsed(), c.ran ? kLockPoll * 3 : std::chrono::milliseconds{0});
        EXPECT_FALSE(drives.exists(lock));
    }
}

#ifndef _WIN32
TEST(SharedLock, ALockOfAProcessOfThisComputerThatNoLongerRunsIsTakenAtOnce)
{
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    testing::FaultyFiles files{disk};
    testing::FakePorts fakes;
    LockTaker taker{fakes, files};
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string lock = "Q:\\Events\\EventNumber.txt.lock";
    drives.write(lock, ComputerName() + " process " + std::to_string(child) + " since 23-Dec-2026 10:00:00 #1\r\n");
    bool ran = false;
    WithSharedLock(taker.desk, "Q:\\Events\\EventNumber.txt", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_LT(fakes.clock.elapsed(), kLockPoll * 2);
    EXPECT_EQ(taker.said[1], "Took over the lock of Q:\\Events\\EventNumber.txt left by process " +
                                 std::to_string(child) + " of this computer, which no longer runs.");
    // Another computer's lock of the same process number keeps its lease.
    drives.write(lock, "SHIPPC2 process " + std::to_string(child) + " since 23-Dec-2026 10:00:00 #1\r\n");
    WithSharedLock(taker.desk, "Q:\\Events\\EventNumber.txt", [] {});
    EXPECT_GE(fakes.clock.elapsed(), kLockLease);
}
#endif

// A share on which every look at a lock takes its time, as a round trip does.
struct SlowShareFiles : testing::FaultyFiles {
    SlowShareFiles(Files& real, testing::FakeClock& clock) : FaultyFiles(real), clock_(clock) {}
    bool createLock(const std::string& path, const std::string& content) override
    {
        clock_.advance(std::chrono::milliseconds(120));
        return FaultyFiles::createLock(path, content);
    }
    std::string lockHolder(const std::string& path) override
    {
        ++holderReads;
        return FaultyFiles::lockHolder(path);
    }
    int holderReads = 0;
    testing::FakeClock& clock_;
};

// A logger taking the number file's lock on such a share.
struct SlowShareLock : ::testing::Test {
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    testing::FakePorts fakes;
    SlowShareFiles files{disk, fakes.clock};
    LockTaker taker{fakes, files};
    const std::string lock = "Q:\\Events\\EventNumber.txt.lock";
};

TEST_F(SlowShareLock, TheLeaseIsTimeNotPollsAndEachPollIsOneLook)
{
    drives.write(lock, "SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1\r\n");
    const auto start = fakes.clock.elapsed();
    bool ran = false;
    WithSharedLock(taker.desk, "Q:\\Events\\EventNumber.txt", [&] { ran = true; });
    EXPECT_TRUE(ran);
    const auto took = fakes.clock.elapsed() - start;
    // The lease and a poll or two; counting polls would make it 5 s of waits and 120 ms on each poll.
    EXPECT_GE(took, kLockLease);
    EXPECT_LT(took, kLockLease + std::chrono::seconds(1));
    // The holder is read when the lock is first found, when its lease ends (under the breaker),
    // by the breaker's release and by the release.
    EXPECT_LE(files.holderReads, 4);
    EXPECT_FALSE(drives.exists(lock));
}

// Two loggers whose leases on a dead computer's lock run out at the same
// moment: the one that holds the breaker removes it; the other leaves it
// alone meanwhile, and takes a breaker left behind only once it stood still.
TEST_F(SlowShareLock, AStaleLockIsRemovedOnlyUnderItsBreaker)
{
    drives.write(lock, "SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1 lease 5 s\r\n");
    ASSERT_TRUE(disk.createLock(lock + ".lock", "SHIPPC3 process 77 since 23-Dec-2026 10:00:04 #9 lease 5 s\r\n"));
    const auto start = fakes.clock.elapsed();
    bool ran = false;
    WithSharedLock(taker.desk, "Q:\\Events\\EventNumber.txt", [&] {
        ran = true;
        EXPECT_NE(disk.lockHolder(lock).find(ComputerName()), std::string::npos);
    });
    EXPECT_TRUE(ran);
    EXPECT_GE(fakes.clock.elapsed() - start, 2 * kLockLease);
    EXPECT_FALSE(drives.exists(lock));
    EXPECT_FALSE(drives.exists(lock + ".lock"));
}

TEST(SharedLock, AComputerFarFromTheShareDeclaresALongerLeaseAndOthersKeepIt)
{
    const struct {
        const char* holder;
        std::chrono::seconds lease;
    } cases[] = {
        {"SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1\r\n", std::chrono::seconds(5)},
        {"SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1 lease 2 s\r\n", std::chrono::seconds(5)},
        {"SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1 lease 30 s\r\n", std::chrono::seconds(30)},
        {"SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1 lease 99999 s\r\n", std::chrono::seconds(120)},
        {"SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1 lease x s\r\n", std::chrono::seconds(5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeclaredLease(c.holder), c.lease) << c.holder;

    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    testing::FakePorts fakes;
    LockTaker taker{fakes, disk};
    const std::string path = "Q:\\Events\\EventNumber.txt", lock = path + ".lock";
    // Another computer's lock of 30 s outlives the shortest lease and is taken over once its own has run out.
    drives.write(lock, cases[2].holder);
    const auto start = fakes.clock.elapsed();
    std::string mine;
    WithSharedLock(taker.desk, path, [&] {
        mine = disk.lockHolder(lock);
        // A share far away: this computer holds the lock three seconds.
        fakes.waits.wait(std::chrono::seconds(3));
    });
    const auto took = fakes.clock.elapsed() - start;
    EXPECT_GE(took, std::chrono::seconds(33));
    EXPECT_LT(took, std::chrono::seconds(35));
    EXPECT_EQ(DeclaredLease(mine), std::chrono::seconds(5)) << mine;
    // Its next lock declares four times its longest hold.
    WithSharedLock(taker.desk, path, [&] { mine = disk.lockHolder(lock); });
    EXPECT_EQ(DeclaredLease(mine), std::chrono::seconds(12)) << mine;
    EXPECT_FALSE(drives.exists(lock));
}

TEST(SharedLock, ALockOfThisVeryLoggerWhoseReleaseTheDriveFailedIsTakenAtOnce)
{
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    testing::FakePorts fakes;
    LockTaker taker{fakes, disk};
    const std::string path = "Q:\\Events\\EventNumber.txt";
    // The drive went away while this logger held the lock, and came back with it.
    drives.write(path + ".lock",
                 ComputerName() + " process " + std::to_string(ProcessId()) + " since 23-Dec-2026 10:00:00 #3\r\n");
    const auto start = fakes.clock.elapsed();
    bool ran = false;
    WithSharedLock(taker.desk, path, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_LT(fakes.clock.elapsed() - start, std::chrono::seconds(1));
    EXPECT_NE(taker.said[1].find("whose release the drive failed"), std::string::npos);
    EXPECT_FALSE(drives.exists(path + ".lock"));
}

TEST(SharedLock, ALoggerThatLostItsLockWhileItStalledReplacesNothing)
{
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    testing::FakePorts fakes;
    LockTaker taker{fakes, disk};
    const std::string path = "Q:\\Events\\EventNumber.txt", lock = path + ".lock";
    drives.write(path, "57\r\n");
    const std::string other = "SHIPPC2 process 4242 since 23-Dec-2026 10:00:00 #1 lease 5 s\r\n";
    EXPECT_THROW(WithSharedLock(taker.desk, path,
                                [&] {
                                    ReplaceUnderLock(taker.desk, path, "58\r\n");
                                    // A network cut past the lease: another logger took the lock over.
                                    disk.removeLock(lock);
                                    ASSERT_TRUE(disk.createLock(lock, other));
                                    ReplaceUnderLock(taker.desk, path, "59\r\n");
                                }),
                 FileError);
    EXPECT_EQ(drives.read(path), "58\r\n");
    // The other logger's lock is left as it is.
    EXPECT_EQ(disk.lockHolder(lock), other);
    // Outside any lock nothing is replaced either.
    EXPECT_THROW(ReplaceUnderLock(taker.desk, path, "60\r\n"), FileError);
    EXPECT_EQ(drives.read(path), "58\r\n");
}

// In the data directory the numbering's files are guarded by the number
// file's lock and every log and one-row file by the shared event log's, so
// that a recording's rows cost one lock; a file elsewhere by its own.
TEST(SharedLock, TheDataDirectorysFilesShareTwoLocks)
{
    Config config;
    config.DataDirectory = "Q:\\Events\\";
    config.EventNumberPath = "Q:\\Events\\EventNumber.txt";
    const std::string number = "Q:\\Events\\EventNumber.txt", log = "Q:\\Events\\2612SHEvents.csv";
    const struct {
        std::string path, guard;
    } cases[] = {
        {number, number},
        {"Q:\\Events\\OrderOcc.txt", number},
        {"Q:\\Events\\2612SHEvents.htm", log},
        {log, log},
        {"Q:\\Events\\2612SHLastEvent.csv", log},
        {"Q:\\Events\\2612CTDATDEPTH.csv", log},
        {"Q:\\Events\\Old\\2612SHEvents.csv", "Q:\\Events\\Old\\2612SHEvents.csv"},
        {"C:\\Morvane\\EventNumber.txt", "C:\\Morvane\\EventNumber.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuardedBy(config, "2612SH", c.path), c.guard) << c.path;
    // A fall-back to the program folder keeps the number file there and
    // guards the local data folder's files as the share's.
    config.EventNumberPath = "C:\\Morvane\\EventNumber.txt";
    config.DataDirectory = "C:\\Morvane\\2612\\";
    EXPECT_EQ(GuardedBy(config, "2612SH", "C:\\Morvane\\2612\\OrderOcc.txt"), "C:\\Morvane\\2612\\EventNumber.txt");
    EXPECT_EQ(GuardedBy(config, "2612SH", "C:\\Morvane\\2612\\2612SHLab.csv"), "C:\\Morvane\\2612\\2612SHEvents.csv");
}

// A step that takes the lock inside a handler that holds it runs at once,
// and the lock is the handler's until it ends.
TEST(SharedLock, AStepInsideTheHeldLockTakesItNotAgain)
{
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    testing::FakePorts fakes;
    LockTaker taker{fakes, disk};
    const std::string lock = "Q:\\Events\\2612SHEvents.csv.lock";
    drives.write("Q:\\Events\\2612SHEvents.csv", "header\r\n");
    std::string held;
    WithSharedLock(taker.desk, "Q:\\Events\\2612SHEvents.csv", [&] {
        held = disk.lockHolder(lock);
        WithSharedLock(taker.desk, "Q:\\Events\\2612SHEvents.htm", [&] {
            EXPECT_EQ(disk.lockHolder(lock), held);
            ReplaceUnderLock(taker.desk, "Q:\\Events\\2612SHLastEvent.csv", "row\r\n");
        });
        EXPECT_EQ(disk.lockHolder(lock), held);
    });
    EXPECT_FALSE(held.empty());
    EXPECT_EQ(disk.lockHolder(lock), "");
    EXPECT_FALSE(drives.exists("Q:\\Events\\2612SHEvents.htm.lock"));
    EXPECT_EQ(drives.read("Q:\\Events\\2612SHLastEvent.csv"), "row\r\n");
}

} // namespace
} // namespace morvane
