/*
 * Checks how DiskFiles treats Windows-style paths and file content, on real files in temporary
 * folders that stand for the drives. A test prepares a file through TempDrives, calls DiskFiles on
 * the same path and reads the result back through TempDrives, so both sides use one drive map.
 * SplitLines and JoinCrLf are tested on plain strings.
 */
#include "platform/disk_files.h"
#include "temp_drives.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace morvane {
namespace {

using testing::TempDrives;

struct DiskFilesTest : ::testing::Test {
    TempDrives drives;
    // Built from drives.map(), so drives has to stay declared above it: members are initialised in
    // the order of their declaration.
    DiskFiles files{drives.map()};
};

TEST_F(DiskFilesTest, ReplaceWritesTheWholeContentAndLeavesNoTemporaryFile)
{
    drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    files.replace("Q:\\Events\\EventNumber.txt", "58\r\n");
    EXPECT_EQ(drives.read("Q:\\Events\\EventNumber.txt"), "58\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(drives.q() / "Events"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(DiskFilesTest, AppendCreatesTheFileAndAddsToIt)
{
    files.append("C:\\log.csv", "a\r\n");
    files.append("C:\\log.csv", "b\r\n");
    EXPECT_EQ(drives.read("C:\\log.csv"), "a\r\nb\r\n");
}

TEST_F(DiskFilesTest, FindsNamesWrittenInAnotherLetterCase)
{
    drives.write("C:\\Morvane\\BUTTONS.TXT", "CTD\r\n");
    EXPECT_TRUE(files.exists("C:\\morvane\\Buttons.txt"));
    EXPECT_EQ(files.readAll("C:\\MORVANE\\buttons.txt"), "CTD\r\n");
    // The append has to find BUTTONS.TXT. On a file system that heeds letter case, a new
    // Buttons.txt would otherwise take the row and the first file would still end after "CTD".
    files.append("C:\\Morvane\\Buttons.txt", "BONGO\r\n");
    EXPECT_EQ(drives.read("C:\\Morvane\\BUTTONS.TXT"), "CTD\r\nBONGO\r\n");
}

TEST_F(DiskFilesTest, MissingThingsAreReportedAsSuch)
{
    EXPECT_FALSE(files.exists("C:\\Morvane\\Morvane.cfg"));
    EXPECT_FALSE(files.exists("Z:\\Morvane\\Morvane.cfg"));
    EXPECT_THROW(files.readAll("C:\\Morvane\\Morvane.cfg"), FileError);
    EXPECT_THROW(files.readAll("C:\\"), FileError);
    EXPECT_THROW(files.append("Z:\\x.csv", "x"), FileError);
    // The program never creates folders on its own: a write into a missing folder fails.
    EXPECT_THROW(files.append("Q:\\NoSuchCruise\\Events.csv", "x"), FileError);
    EXPECT_THROW(files.replace("Q:\\NoSuchCruise\\EventNumber.txt", "1"), FileError);
    try {
        files.readAll("Q:\\Events\\CurrPos.txt");
        FAIL() << "a missing file was read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), "Q:\\Events\\CurrPos.txt");
    }
}

TEST_F(DiskFilesTest, MakeFolderCreatesTheParentsToo)
{
    files.makeFolder("C:\\Morvane\\help\\html\\");
    EXPECT_TRUE(std::filesystem::is_directory(drives.c() / "Morvane" / "help" / "html"));
}

TEST(SplitLines, AcceptsTheLineEndsOfTheShipsFiles)
{
    // loneCr decides whether a carriage return without a line feed ends a line: "a\rb\r" gives "a"
    // and "b" with it. A line end at the close of the text adds no empty line, but an empty line
    // between two others is kept.
    const struct {
        const char* text;
        bool loneCr;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", false, {"a", "b"}},
        {"a\nb", false, {"a", "b"}},
        {"a\r\n\r\nb\r\n", false, {"a", "", "b"}},
        {"\"$GPGGA,1\r\"\r\n\"\"\r\n", true, {"\"$GPGGA,1", "\"", "\"\""}},
        {"a\rb\r", true, {"a", "b"}},
        {"", false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text, c.loneCr), c.lines) << c.text;
}

TEST(JoinCrLf, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(JoinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

} // namespace
} // namespace morvane

namespace morvane {
namespace {

#ifndef _WIN32
TEST(DiskFilesAppend, AFailedAppendLeavesTheFileAsItWas)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    drives.write("C:\\log.csv", "a\r\n");
    // A disk that fills up in the middle of a row: writes past 5 bytes fail.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be set
    // again afterwards.
    rlimit small = before;
    small.rlim_cur = 5;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The file holds 3 bytes and the row has 10, so at most 2 bytes of it fit under the limit of
    // 5. Those must be gone again when the append has thrown.
    EXPECT_THROW(files.append("C:\\log.csv", "bbbbbbbb\r\n"), FileError);
    ::setrlimit(RLIMIT_FSIZE, &before);
    // The default action of SIGXFSZ ends the process, so it was ignored during the append to let
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(drives.read("C:\\log.csv"), "a\r\n");
}
#endif

} // namespace
} // namespace morvane
