/*
 * One call of ClearLeftovers meets a folder holding every case at once, and its return value and
 * each file's fate are compared with the table. The owner comes from the name of a temporary file
 * but from the content of a lock. A dead owner on this computer condemns a file at once, while
 * another computer's file has to be old. A temporary file also needs its target to exist, or it
 * stays as the last copy.
 */
#include "logging/leftovers.h"

#include "platform/computer_name.h"
#include "platform/disk_files.h"
#include "temp_drives.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace morvane {
namespace {

#ifndef _WIN32
// The number of a process of this computer that has ended.
long EndedProcess()
{
    // The child must be waited for: until then it stays a zombie whose number still counts as a
    // process. _exit keeps the child from running the test program's exit handlers.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return static_cast<long>(child);
}

TEST(ClearLeftovers, RemovesWhatDeadLoggersOfThisComputerLeftAndAnyoneOldButNothingElse)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    const std::string me = ComputerName();
    const std::string dead = std::to_string(EndedProcess());
    // The test's own parent serves as a running process other than the test itself.
    const std::string alive = std::to_string(static_cast<long>(::getppid()));
    const struct {
        const char* name;
        std::string file;
        std::string content;
        bool old;
        bool removed;
    } cases[] = {
        {"a temporary file of a dead process here", "2612SHLastEvent.csv." + me + "." + dead + ".3.tmp", "x", false,
         true},
        {"a temporary file of a running process here", "EventNumber.txt." + me + "." + alive + ".1.tmp", "x", false,
         false},
        {"another computer's fresh temporary file", "EventNumber.txt.SHIPPC2." + dead + ".1.tmp", "x", false, false},
        {"another computer's temporary file of two hours", "EventNumber.txt.SHIPPC3.77.1.tmp", "x", true, true},
        {"a lock of a dead process here", "EventNumber.txt.lock", me + " process " + dead + " since x #1\r\n", false,
         true},
        {"a lock of a running process here", "2612SHEvents.csv.lock", me + " process " + alive + " since x #1\r\n",
         false, false},
        {"another computer's fresh lock", "2612SHEvents.htm.lock", "SHIPPC2 process " + dead + " since x #1\r\n", false,
         false},
        {"another computer's lock of two hours", "2612SHLab.csv.lock", "SHIPPC2 process 1 since x #1\r\n", true, true},
        {"a log of two hours", "2612SHEvents.csv", "a row of another computer\r\n", true, false},
        {"a file named like no writer's", "notes.tmp", "x", false, false},
        // A share's replace that removed the old file and could not rename
        // the new one: the temporary file holds the file's last content.
        {"a dead process's temporary file of a missing file", "2612SHCruise.csv." + me + "." + dead + ".4.tmp", "x",
         false, false},
        {"a temporary file of two hours of a missing file", "OrderOcc.txt.SHIPPC3.77.1.tmp", "x", true, false},
    };
    // These two targets make their temporary files spare copies. 2612SHCruise.csv and OrderOcc.txt
    // are not written, so their temporary files have to survive.
    drives.write("Q:\\Events\\2612SHLastEvent.csv", "a row\r\n");
    drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    for (const auto& c : cases) {
        drives.write("Q:\\Events\\" + c.file, c.content);
        if (c.old) {
            const auto native = drives.q() / "Events" / c.file;
            // Set after the write, which would itself renew the time.
            std::filesystem::last_write_time(native,
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
        }
    }
    // Each true adds one, so this table expects 4.
    int expected = 0;
    for (const auto& c : cases)
        expected += c.removed;
    EXPECT_EQ(ClearLeftovers(files, "Q:\\Events\\"), expected);
    for (const auto& c : cases)
        EXPECT_EQ(drives.exists("Q:\\Events\\" + c.file), !c.removed) << c.name;
    // A folder that does not exist counts as nothing removed and throws nothing.
    EXPECT_EQ(ClearLeftovers(files, "Q:\\NoSuchCruise\\"), 0);
}
#endif

} // namespace
} // namespace morvane
