/*
 * Runs DiskFiles on real temporary folders mapped as drives C and Q and compares the bytes left on
 * disk with what each call should do. The TempDrives helper writes and reads the same files by its
 * own route, so results need not be judged by DiskFiles alone. Further DiskFiles on the same map
 * play other computers or writers. The tests go from replacing, appending and finding names in any
 * letter case to torn rows, locks, concurrent writers and the causes of failures. Those that need
 * inotify, a file size limit or symbolic links are built only outside Windows.
 */
#include "platform/disk_files.h"
#include "temp_drives.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace morvane {
namespace {

using testing::TempDrives;

struct DiskFilesTest : ::testing::Test {
    // Declared before files, which is built from its map; the members are also destroyed in
    // reverse, so the folders outlive their user.
    TempDrives drives;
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
    // One entry is the file itself; a second would be a temporary file left behind.
    EXPECT_EQ(entries, 1);
}

#ifndef _WIN32
// Files that already have the names this writer's next temporary files would
// take (left by a computer of the same name whose logger had the same process
// number, say) are neither cut nor removed: the writer takes other names.
TEST_F(DiskFilesTest, AFileThatHasATemporaryNameAlreadyIsLeftAsItIs)
{
    const std::filesystem::path folder = drives.q() / "Events";
    drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    // The name of the temporary file of one replace, as the folder saw it made.
    const int watch = ::inotify_init1(IN_NONBLOCK);
    // The watch does not block, so if the replace made no file the read below fails at once
    // instead of hanging the test.
    ASSERT_GE(watch, 0);
    // Set before the replace: inotify reports only what happens after the watch was added.
    ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    files.replace("Q:\\Events\\EventNumber.txt", "58\r\n");
    // Aligned for inotify_event, because the bytes are read through a pointer to that type below.
    alignas(inotify_event) char events[4096];
    const auto got = ::read(watch, events, sizeof events);
    ::close(watch);
    ASSERT_GT(got, 0);
    // Only the first event is used: the first file made in the folder during the replace is the
    // temporary one.
    const std::string made = reinterpret_cast<const inotify_event*>(events)->name;
    // The search starts just before ".tmp" and finds the point in front of the count. For a name
    // "a.7.tmp" of 7 characters it starts at 2, finds the point at 1 and gives 2; stol then reads
    // "7" from "7.tmp" and stops at the point, so next is 8.
    const std::size_t count = made.rfind('.', made.size() - 5) + 1; // "...<count>.tmp"
    const long next = std::stol(made.substr(count)) + 1;

    std::set<std::string> planted;
    for (long k = next; k < next + 5; ++k) {
        planted.insert(made.substr(0, count) + std::to_string(k) + ".tmp");
        drives.write("Q:\\Events\\" + *planted.rbegin(), "another writer's\r\n");
    }
    // Both ways of writing a whole file, replace and create, have to get past the taken names.
    files.replace("Q:\\Events\\EventNumber.txt", "59\r\n");
    EXPECT_TRUE(files.create("Q:\\Events\\OrderOcc.txt", "1\r\n"));
    EXPECT_EQ(drives.read("Q:\\Events\\EventNumber.txt"), "59\r\n");
    EXPECT_EQ(drives.read("Q:\\Events\\OrderOcc.txt"), "1\r\n");
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") {
            left.insert(entry.path().filename().string());
            EXPECT_EQ(drives.read("Q:\\Events\\" + entry.path().filename().string()), "another writer's\r\n");
        }
    // Equal sets show two things at once: no planted file was removed, and no temporary file of
    // this writer stayed.
    EXPECT_EQ(left, planted);
}
#endif

TEST_F(DiskFilesTest, AppendCreatesTheFileAndAddsToIt)
{
    files.append("C:\\log.csv", "a\r\n");
    files.append("C:\\log.csv", "b\r\n");
    EXPECT_EQ(drives.read("C:\\log.csv"), "a\r\nb\r\n");
}

// Whatever the file held, it holds the new line alone afterwards, whether
// it was written over in place (a line as long) or replaced.
TEST_F(DiskFilesTest, OverwriteLeavesTheNewLineAlone)
{
    // 602 bytes, far longer than the other lines, to test growing from a short file and shrinking
    // from a long one.
    const std::string longLine = std::string(600, '7') + "\r\n";
    struct Case {
        std::optional<std::string> before;
        std::string line;
    };
    // The lengths decide what can go wrong. "999\r\n" is one byte shorter than "1000\r\n", so
    // writing it in place without cutting the file would leave an extra "\n". An empty file and no
    // file at all are separate cases, which is why before is optional.
    for (const Case& c : {Case{"57\r\n", "58\r\n"}, Case{"1000\r\n", "999\r\n"}, Case{" 58\r\nold\r\n", "59\r\n"},
                          Case{"999\r\n", "1000\r\n"}, Case{"", "1\r\n"}, Case{std::nullopt, "1\r\n"},
                          Case{"5\r\n", longLine}, Case{longLine + longLine, "6\r\n"}}) {
        SCOPED_TRACE(c.before.value_or("(no file)") + " -> " + c.line);
        // Clears the result of the case before, so that nullopt really starts without a file.
        std::filesystem::remove(drives.native("C:\\Morvane\\EventNumber.txt"));
        if (c.before)
            drives.write("C:\\Morvane\\EventNumber.txt", *c.before);
        files.overwrite("C:\\Morvane\\EventNumber.txt", c.line);
        EXPECT_EQ(drives.read("C:\\Morvane\\EventNumber.txt"), c.line);
    }
    // The file in its own letter case is the one written.
    std::filesystem::remove(drives.native("C:\\Morvane\\EventNumber.txt"));
    // Where letter case counts, a writer that took the name literally would make a second file and
    // leave this one at 60.
    drives.write("C:\\Morvane\\EVENTNUMBER.TXT", "60\r\n");
    files.overwrite("C:\\Morvane\\EventNumber.txt", "61\r\n");
    EXPECT_EQ(drives.read("C:\\Morvane\\EVENTNUMBER.TXT"), "61\r\n");
}

TEST_F(DiskFilesTest, FindsNamesWrittenInAnotherLetterCase)
{
    // The paths below differ from this one in the folder, the file or both, and the append must
    // reach the same file rather than start another.
    drives.write("C:\\Morvane\\BUTTONS.TXT", "CTD\r\n");
    EXPECT_TRUE(files.exists("C:\\morvane\\Buttons.txt"));
    EXPECT_EQ(files.readAll("C:\\MORVANE\\buttons.txt"), "CTD\r\n");
    files.append("C:\\Morvane\\Buttons.txt", "BONGO\r\n");
    EXPECT_EQ(drives.read("C:\\Morvane\\BUTTONS.TXT"), "CTD\r\nBONGO\r\n");
}

TEST_F(DiskFilesTest, AFileReadBeforeIsFoundAgainAfterItsNamesChangeCase)
{
    drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    // These first calls let files meet the path under its old names. The same object is used after
    // each rename, so anything it keeps about the path is out of date by then.
    EXPECT_EQ(files.readAll("Q:\\Events\\EventNumber.txt"), "57\r\n");
    EXPECT_TRUE(files.exists("Q:\\Events\\EventNumber.txt"));
    std::filesystem::rename(drives.q() / "Events" / "EventNumber.txt", drives.q() / "Events" / "EVENTNUMBER.TXT");
    // Now both the folder and the file have changed case, so each part of the path has to be
    // looked up afresh.
    std::filesystem::rename(drives.q() / "Events", drives.q() / "EVENTS");
    EXPECT_TRUE(files.exists("Q:\\Events\\EventNumber.txt"));
    EXPECT_EQ(files.readAll("Q:\\Events\\EventNumber.txt"), "57\r\n");
    std::filesystem::rename(drives.q() / "EVENTS" / "EVENTNUMBER.TXT", drives.q() / "EVENTS" / "eventnumber.txt");
    // Each further rename is followed by another way of reading, since readTail and readIfThere
    // must recover as readAll does.
    EXPECT_EQ(files.readTail("Q:\\Events\\EventNumber.txt", 4), "57\r\n");
    std::filesystem::rename(drives.q() / "EVENTS" / "eventnumber.txt", drives.q() / "EVENTS" / "EventNumber.TXT");
    EXPECT_EQ(files.readIfThere("Q:\\Events\\EventNumber.txt"), "57\r\n");
    std::filesystem::remove(drives.q() / "EVENTS" / "EventNumber.TXT");
    // Once the file is truly gone, the same absence has three answers: nullopt here, false from
    // exists and a FileError from readAll.
    EXPECT_EQ(files.readIfThere("Q:\\Events\\EventNumber.txt"), std::nullopt);
    EXPECT_FALSE(files.exists("Q:\\Events\\EventNumber.txt"));
    EXPECT_THROW(files.readAll("Q:\\Events\\EventNumber.txt"), FileError);
    // Long enough to show that a big file comes back whole and not just its first part.
    const std::string big(300000, 'x');
    drives.write("Q:\\Events\\big.csv", big);
    EXPECT_EQ(files.readAll("Q:\\Events\\big.csv"), big);
}

TEST_F(DiskFilesTest, AFileWrittenInAnotherLetterCaseBesideOneFoundBeforeIsFound)
{
    drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    EXPECT_EQ(files.readAll("Q:\\Events\\EventNumber.txt"), "57\r\n");
    // This miss must not be remembered: the file appears right after it, under another case, and
    // has to be found.
    EXPECT_FALSE(files.exists("Q:\\Events\\OrderOcc.txt"));
    drives.write("Q:\\Events\\ORDEROCC.TXT", "1\r\n");
    EXPECT_TRUE(files.exists("Q:\\Events\\OrderOcc.txt"));
    files.append("Q:\\Events\\OrderOcc.txt", "2\r\n");
    EXPECT_EQ(drives.read("Q:\\Events\\ORDEROCC.TXT"), "1\r\n2\r\n");
}

TEST_F(DiskFilesTest, AFileBesideOneFoundBeforeIsFoundAfterTheFolderChangesCase)
{
    drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    drives.write("Q:\\Events\\OrderOcc.txt", "1\r\n");
    // Only EventNumber.txt is read before the folder is renamed. OrderOcc.txt is asked for first
    // afterwards, so what is out of date is the folder's name, not its own.
    EXPECT_EQ(files.readAll("Q:\\Events\\EventNumber.txt"), "57\r\n");
    std::filesystem::rename(drives.q() / "Events", drives.q() / "EVENTS");
    EXPECT_EQ(files.readAll("Q:\\Events\\OrderOcc.txt"), "1\r\n");
    // A file that does not exist yet has no name to match, so only its folder can be looked up; it
    // must land in EVENTS.
    files.append("Q:\\Events\\2612SHEvents.csv", "a\r\n");
    EXPECT_EQ(drives.read("Q:\\EVENTS\\2612SHEvents.csv"), "a\r\n");
    // No folder of the old name was made beside it (Windows may keep the
    // old case: the folder is the same one).
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(drives.q()))
        folders.push_back(entry.path().filename());
    EXPECT_EQ(folders.size(), 1u);
}

TEST_F(DiskFilesTest, MissingThingsAreReportedAsSuch)
{
    EXPECT_FALSE(files.exists("C:\\Morvane\\Morvane.cfg"));
    EXPECT_FALSE(files.exists("Z:\\Morvane\\Morvane.cfg"));
    EXPECT_THROW(files.readAll("C:\\Morvane\\Morvane.cfg"), FileError);
    // A path that leads to a folder is a failure too, not an empty content.
    EXPECT_THROW(files.readAll("C:\\"), FileError);
#ifndef _WIN32
    // On Windows a drive that is not mapped is the drive itself.
    EXPECT_THROW(files.append("Z:\\x.csv", "x"), FileError);
#endif
    // The program never creates folders on its own: a write into a missing folder fails.
    EXPECT_THROW(files.append("Q:\\NoSuchCruise\\Events.csv", "x"), FileError);
    EXPECT_THROW(files.replace("Q:\\NoSuchCruise\\EventNumber.txt", "1"), FileError);
    try {
        files.readAll("Q:\\Events\\CurrPos.txt");
        FAIL() << "a missing file was read";
    } catch (const FileError& error) {
        // The error names the path as the caller wrote it, not the native one it was mapped to.
        EXPECT_EQ(error.path(), "Q:\\Events\\CurrPos.txt");
    }
}

TEST_F(DiskFilesTest, MakeFolderCreatesTheParentsToo)
{
    // The trailing backslash must not matter, and neither "Morvane" nor "help" exists beforehand.
    files.makeFolder("C:\\Morvane\\help\\html\\");
    EXPECT_TRUE(std::filesystem::is_directory(drives.c() / "Morvane" / "help" / "html"));
}

TEST(SplitLines, AcceptsTheLineEndsOfTheShipsFiles)
{
    // loneCr says whether a CR without LF ends a line. With it, "a\r\r\n" gives "a" and then an
    // empty line: the first CR ends "a", the CR LF ends nothing. A line end at the very end of the
    // text adds no empty line, and a last line without one still counts.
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
        // A lone CR is the line's own unless it ends lines; the CR of CR LF never is.
        {"a\rb\r\r\nc\r", false, {"a\rb\r", "c\r"}},
        {"a\r\r\n", true, {"a", ""}},
        {"", false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text, c.loneCr), c.lines) << c.text;
}

TEST(JoinCrLf, EndsEveryLineWithCrLf) { EXPECT_EQ(JoinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n"); }

} // namespace
} // namespace morvane

namespace morvane {
namespace {

#ifndef _WIN32
// A disk that fills up in the middle of a row: writes past `bytes` fail.
struct FileSizeLimit {
    // The limit holds for the whole process, so it should cover only the write under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default this signal ends the process; ignored, it lets the write past the limit fail
        // with an error that DiskFiles can report.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit small = before;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before);
        // Comes after the old limit is back, so that no write can meet the small limit with the
        // signal's deadly default in force.
        std::signal(SIGXFSZ, SIG_DFL);
    }
    rlimit before{};
};

TEST(DiskFilesAppend, ARowTheDiskTookOnlyPartOfIsTakenBackAndTheNextRowsAreWhole)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    drives.write("Q:\\log.csv", "a\r\n");
    {
        // The file holds 3 bytes and the row has 10, so only 5 bytes of the row fit under 8. The
        // block ends the limit before the file is checked and written again.
        const FileSizeLimit limit(8);
        EXPECT_THROW(files.append("Q:\\log.csv", "bbbbbbbb\r\n"), FileError);
    }
    // The 5 bytes that did fit are gone again, so a row from elsewhere can follow without being
    // glued to them.
    EXPECT_EQ(drives.read("Q:\\log.csv"), "a\r\n");
    // Another computer appends before the row is written again.
    DiskFiles other{drives.map()};
    other.append("Q:\\log.csv", "c\r\n");
    files.append("Q:\\log.csv", "bbbbbbbb\r\n");
    EXPECT_EQ(drives.read("Q:\\log.csv"), "a\r\nc\r\nbbbbbbbb\r\n");
}

// A writer that died in the middle of a row: its row, written again, completes
// the part, unless another computer's row follows it by then.
TEST(DiskFilesAppend, ARowCutShortByAWriterThatDiedIsCompletedOrWrittenWholeAfterAnother)
{
    // "bbbbb" is the start of the row "bbbbbbbb\r\n", so writing that row again adds only
    // "bbb\r\n". If "c" comes first, it is no continuation: the part is closed with CR LF, "c"
    // gets its own line, and the row is then written whole at the end.
    const struct {
        bool anotherFirst;
        const char* after;
    } cases[] = {
        {false, "a\r\nbbbbbbbb\r\n"},
        {true, "a\r\nbbbbb\r\nc\r\nbbbbbbbb\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anotherFirst ? "another computer's row first" : "nothing between");
        testing::TempDrives drives;
        DiskFiles files{drives.map()};
        drives.write("Q:\\log.csv", "a\r\nbbbbb");
        if (c.anotherFirst)
            DiskFiles{drives.map()}.append("Q:\\log.csv", "c\r\n");
        files.append("Q:\\log.csv", "bbbbbbbb\r\n");
        EXPECT_EQ(drives.read("Q:\\log.csv"), c.after);
    }
}

TEST(DiskFilesAppend, WhatFollowsTheEndOfTheFile)
{
    // A torn end is completed only if it is the start of what is to be written. "row," begins
    // "row,1\r\n" and gets "1\r\n"; "row,1\r" gets just the LF; "row,2,x" begins nothing and is
    // closed with CR LF. "H1," is completed from the first line before the row follows.
    const struct {
        const char* name;
        std::string before;
        std::string firstLine;
        std::string after;
    } cases[] = {
        {"an empty file gets the first line", "", "H1,H2", "H1,H2\r\nrow,1\r\n"},
        {"a file with lines gets no first line", "H1,H2\r\nrow,0\r\n", "H1,H2", "H1,H2\r\nrow,0\r\nrow,1\r\n"},
        {"a torn first line is completed", "H1,", "H1,H2", "H1,H2\r\nrow,1\r\n"},
        {"a torn row of this content is completed", "H\r\nrow,", "", "H\r\nrow,1\r\n"},
        {"another torn row stays, on a line of its own", "H\r\nrow,2,x", "", "H\r\nrow,2,x\r\nrow,1\r\n"},
        {"a row torn before its LF is completed", "H\r\nrow,1\r", "", "H\r\nrow,1\r\n"},
        {"no file yet", "-", "H1,H2", "H1,H2\r\nrow,1\r\n"},
    };
    for (const auto& c : cases) {
        testing::TempDrives drives;
        DiskFiles files{drives.map()};
        // "-" stands for no file, as against "", an empty file.
        if (c.before != "-")
            drives.write("Q:\\log.csv", c.before);
        files.append("Q:\\log.csv", "row,1\r\n", c.firstLine);
        EXPECT_EQ(drives.read("Q:\\log.csv"), c.after) << c.name;
    }
}

// The end is read from the disk in aligned blocks: a file longer than a
// read, whose torn row runs across a block's edge, is completed where it
// stopped, and nothing before it is touched.
TEST(DiskFilesAppend, ATornRowAcrossABlockEdgeOfALongFileIsCompleted)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    std::string before;
    for (int row = 0; before.size() < 3 * 65536; ++row)
        before += "row," + std::to_string(row) + "\r\n";
    // Sets the length to 3 short of a multiple of 4096, padding with zero bytes where needed:
    // 196610 becomes 200701. The 6 bytes added next bring it to 200707, 3 past the edge, so the
    // "r" of "row," lies in one block and "ow," in the next.
    before.resize(before.size() + 4096 - (before.size() % 4096) - 3);
    before += "\r\nrow,";
    ASSERT_EQ(before.size() % 4096, 3u);
    drives.write("Q:\\log.csv", before);
    files.append("Q:\\log.csv", "row,last\r\n");
    // Comparing with all of before shows that the earlier bytes are unchanged as well as that
    // "last\r\n" was added.
    EXPECT_EQ(drives.read("Q:\\log.csv"), before + "last\r\n");
}

TEST(DiskFilesExists, ADriveThatCannotTellIsAFailureNotAMissingFile)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    std::filesystem::create_directories(drives.q() / "Events");
    // A link to itself can never be resolved, so the system answers with an error other than "not
    // found". Taking that for a missing file would tell the caller that nothing is there.
    std::filesystem::create_symlink("loop", drives.q() / "Events" / "loop");
    EXPECT_THROW(files.exists("Q:\\Events\\loop"), FileError);
    EXPECT_THROW(files.exists("Q:\\Events\\loop\\Events.htm"), FileError);
    EXPECT_THROW(files.readIfThere("Q:\\Events\\loop\\Events.htm"), FileError);
    EXPECT_FALSE(files.exists("Q:\\Events\\Events.htm"));
    // A part of the path that is a file: nothing can be below it.
    drives.write("Q:\\Events\\Events.csv", "x");
    EXPECT_FALSE(files.exists("Q:\\Events\\Events.csv\\more"));
}
#endif

TEST(DiskFilesCreate, CreatesOnlyWhenNothingIsThereAndWholeAtOnce)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    std::filesystem::create_directories(drives.q() / "Events");
    EXPECT_TRUE(files.create("Q:\\Events\\EventNumber.txt.lock", "PC1 10\r\n"));
    // A second create reports false and leaves the first content alone; false means taken, while a
    // missing folder throws.
    EXPECT_FALSE(files.create("Q:\\Events\\EventNumber.txt.lock", "PC2 20\r\n"));
    EXPECT_EQ(drives.read("Q:\\Events\\EventNumber.txt.lock"), "PC1 10\r\n");
    files.removeLock("Q:\\Events\\EventNumber.txt.lock");
    // Removing a lock that is already gone is no error.
    files.removeLock("Q:\\Events\\EventNumber.txt.lock");
    // Nothing but a lock can be removed: a log stays whatever the caller asks.
    drives.write("Q:\\Events\\2612SHEvents.csv", "a row of another computer\r\n");
    EXPECT_THROW(files.removeLock("Q:\\Events\\2612SHEvents.csv"), FileError);
    EXPECT_EQ(drives.read("Q:\\Events\\2612SHEvents.csv"), "a row of another computer\r\n");
    std::filesystem::remove(drives.q() / "Events" / "2612SHEvents.csv");
    EXPECT_TRUE(std::filesystem::is_empty(drives.q() / "Events"));
    EXPECT_THROW(files.create("Q:\\NoSuchCruise\\x.lock", "x"), FileError);
    // A lock is a folder: only one of two takers gets it, in any letter case,
    // and a lock file an older logger left holds it too.
    EXPECT_TRUE(files.createLock("Q:\\Events\\Events.htm.lock", "PC1 10\r\n"));
    EXPECT_FALSE(files.createLock("Q:\\Events\\events.htm.lock", "PC2 20\r\n"));
    // create must give way to a lock folder just as createLock gives way to a lock file below.
    EXPECT_FALSE(files.create("Q:\\Events\\Events.htm.lock", "PC2 20\r\n"));
    EXPECT_EQ(files.lockHolder("Q:\\Events\\Events.htm.lock"), "PC1 10\r\n");
    files.removeLock("Q:\\Events\\Events.htm.lock");
    EXPECT_FALSE(drives.exists("Q:\\Events\\Events.htm.lock"));
    // No lock at all gives an empty holder too, so "" alone does not tell whether a lock is there.
    EXPECT_EQ(files.lockHolder("Q:\\Events\\Events.htm.lock"), "");
    drives.write("Q:\\Events\\Events.htm.lock", "OLDPC process 7 since x\r\n");
    EXPECT_FALSE(files.createLock("Q:\\Events\\Events.htm.lock", "PC1 10\r\n"));
    // The holder's line is read the same way whether the lock is a folder or a plain file, and
    // removeLock clears both.
    EXPECT_EQ(files.lockHolder("Q:\\Events\\Events.htm.lock"), "OLDPC process 7 since x\r\n");
    files.removeLock("Q:\\Events\\Events.htm.lock");
    EXPECT_TRUE(std::filesystem::is_empty(drives.q() / "Events"));
    EXPECT_THROW(files.createLock("Q:\\NoSuchCruise\\x.lock", "x"), FileError);
}

TEST(DiskFilesLock, ALockThatNamesNoHolderIsRemovedOnlyWhileItNamesNone)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    const std::string lock = "Q:\\Events\\EventNumber.txt.lock";
    // A taker whose line the full drive refused leaves the lock naming no one.
    std::filesystem::create_directories(drives.q() / "Events" / "EventNumber.txt.lock");
    EXPECT_EQ(files.lockHolder(lock), "");
    EXPECT_TRUE(files.removeEmptyLock(lock));
    EXPECT_FALSE(drives.exists(lock));
    // A taker killed between making its holder's file and writing its line.
    std::filesystem::create_directories(drives.q() / "Events" / "EventNumber.txt.lock");
    // The holder's line is kept in the file "holder" inside the lock folder. Empty, it names no
    // one, just as when the file is missing.
    drives.write("Q:\\Events\\EventNumber.txt.lock\\holder", "");
    EXPECT_TRUE(files.removeEmptyLock(lock));
    EXPECT_FALSE(drives.exists(lock));
    // Another waiter took it meanwhile and wrote its line: it stays theirs.
    ASSERT_TRUE(files.createLock(lock, "PC2 process 20\r\n"));
    // The refusal must also leave the lock as it was, which the holder read next confirms.
    EXPECT_FALSE(files.removeEmptyLock(lock));
    EXPECT_EQ(files.lockHolder(lock), "PC2 process 20\r\n");
}

TEST(DiskFilesLock, OfManyTakersAtOnceExactlyOneGetsTheLock)
{
    testing::TempDrives drives;
    std::filesystem::create_directories(drives.q() / "Events");
    // A race may go well by chance once, so it is run 20 times with 8 threads each.
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> takers{0};
        std::vector<std::thread> threads;
        // t is captured by value, because the loop changes it while the threads run; the rest is
        // shared by reference and outlives them, as they are joined within the round.
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] {
                // A DiskFiles of its own for each thread, so that only the disk can decide between
                // them.
                DiskFiles files{drives.map()};
                if (files.createLock("Q:\\Events\\EventNumber.txt.lock", "PC" + std::to_string(t) + "\r\n"))
                    ++takers;
            });
        for (auto& thread : threads)
            thread.join();
        EXPECT_EQ(takers.load(), 1) << round;
        // Frees the lock, or no thread could take it in the next round.
        DiskFiles{drives.map()}.removeLock("Q:\\Events\\EventNumber.txt.lock");
    }
}

TEST(DiskFilesReplace, TwoWritersAtOnceNeverFailAndAReaderSeesOneWholeContent)
{
    testing::TempDrives drives;
    std::filesystem::create_directories(drives.q() / "Events");
    // The reader starts before the writers and needs a file to read from its first pass on.
    drives.write("Q:\\Events\\EventNumber.txt", "00000\r\n");
    std::atomic<int> failures{0};
    std::atomic<bool> done{false};
    auto writer = [&](char digit) {
        DiskFiles files{drives.map()};
        for (int i = 0; i < 300; ++i) {
            try {
                files.replace("Q:\\Events\\EventNumber.txt", std::string(5, digit) + "\r\n");
            } catch (const FileError&) {
                // Counted rather than let through: an exception that leaves a thread ends the
                // whole program.
                ++failures;
            }
        }
    };
    // Needs no mutex: only the reader touches it while threads run, and the test looks at it after
    // the join.
    std::set<std::string> seen;
    std::thread reader([&] {
        DiskFiles files{drives.map()};
        while (!done)
            seen.insert(files.readAll("Q:\\Events\\EventNumber.txt"));
    });
    std::thread one(writer, '1');
    std::thread two(writer, '2');
    one.join();
    two.join();
    // Set only after both writers are joined, so the reader keeps reading through all of their
    // replaces.
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    // The contents have the same length and one repeated digit each, so a mix such as "11222"
    // would be seen at once.
    for (const auto& content : seen)
        EXPECT_TRUE(content == "00000\r\n" || content == "11111\r\n" || content == "22222\r\n") << content;
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(drives.q() / "Events"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(DiskFilesFaults, AMissingFolderIsNotFoundAndTheCausesOfTheSystemAreKnown)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    try {
        files.append("Q:\\NoSuchCruise\\2612SHEvents.csv", "row\r\n");
        FAIL() << "appended into a missing folder";
    } catch (const FileError& e) {
        // The cause is kept apart from the text of the error, so a caller can act on it.
        EXPECT_EQ(e.fault(), FileFault::NotFound);
        EXPECT_TRUE(e.refused());
    }
    // Several system errors share one cause, and those without a cause of their own, such as EIO
    // and ETIMEDOUT, come out as Other.
    const struct {
        int error;
        FileFault fault;
    } causes[] = {{ENOENT, FileFault::NotFound}, {EROFS, FileFault::ReadOnly}, {EACCES, FileFault::Refused},
                  {EPERM, FileFault::Refused},   {ENOSPC, FileFault::Full},    {EBUSY, FileFault::InUse},
                  {EISDIR, FileFault::Refused},  {EIO, FileFault::Other},      {ETIMEDOUT, FileFault::Other}};
    for (const auto& c : causes)
        EXPECT_EQ(FaultOfErrno(c.error), c.fault) << c.error;
    // An error built without a cause does not count as refused.
    EXPECT_FALSE(FileError("Q:\\x", "Cannot write").refused());
}

TEST(DiskFilesReadTail, GivesTheLastBytesOrTheWholeShortFile)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    drives.write("C:\\log.csv", "header\r\nrow\r\n");
    // "row\r\n" is exactly 5 bytes; asking for more than the file has gives the whole file, not an
    // error.
    EXPECT_EQ(files.readTail("C:\\log.csv", 5), "row\r\n");
    EXPECT_EQ(files.readTail("C:\\log.csv", 500), "header\r\nrow\r\n");
    EXPECT_THROW(files.readTail("C:\\none.csv", 5), FileError);
}

TEST(DiskFilesReadTail, GivesTheLastBytesOfAFileLongerThanARead)
{
    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    std::string content;
    // Counting numbers never repeat a long stretch, so a tail taken from the wrong place would not
    // match.
    for (int row = 0; content.size() < 5 * 65536 + 123; ++row)
        content += std::to_string(row) + ",";
    drives.write("C:\\log.csv", content);
    // The sizes lie at one byte, around 4096, past 65536, and one below, at and one above the
    // file's length. For the last, min brings the count back to the length, so the whole content
    // is expected.
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{4095}, std::size_t{4096}, std::size_t{70000},
                                    content.size() - 1, content.size(), content.size() + 1})
        EXPECT_EQ(files.readTail("C:\\log.csv", bytes),
                  content.substr(content.size() - std::min(bytes, content.size())))
            << bytes;
}

} // namespace
} // namespace morvane
