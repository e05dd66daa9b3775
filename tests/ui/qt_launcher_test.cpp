/*
 * Starts a small shell script in place of an editor and reads back which arguments it received.
 * Drive-letter paths go to QtLauncher, which is built on a DiskFiles over a temporary drive tree,
 * and the script leaves its record in that tree's root. One test compares the record with the
 * native path; the other expects refusals and no record at all. The script runs as a separate
 * process, so both tests wait before they look at the disk.
 */
#include "ui/qt_launcher.h"

#include "temp_drives.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace morvane::ui {
namespace {

// An editor that writes each argument it was given on a line of a file.
fs::path RecordingEditor(const fs::path& folder)
{
    fs::path editor = folder / "editor.sh";
    // printf repeats its format for each argument, so a path split at a space would give several
    // lines, and a shell expanding $(id) would change the text. The temporary stream closes at the
    // end of this statement, before the script can be run.
    std::ofstream(editor) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n";
    fs::permissions(editor, fs::perms::owner_all);
    return editor;
}

TEST(QtLauncher, StartsTheGivenEditorWithTheFileAsItsOneArgument)
{
    testing::TempDrives drives;
    drives.write("C:\\Morvane\\cruise events; $(id).txt", "CTD\r\n");
    DiskFiles files(drives.map());
    const fs::path editor = RecordingEditor(drives.root());
    QtLauncher launcher(files, editor.string());

    // The name on disk is in another letter case, as files written on Windows may be.
    ASSERT_TRUE(launcher.startEditor("C:\\Morvane\\Cruise Events; $(id).txt"));
    const fs::path arguments = drives.root() / "arguments.txt";
    // The shell creates the file empty before printf fills it, so existence alone is not enough to
    // read it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(arguments) && fs::file_size(arguments) > 0; }, 5000));
    std::ifstream in(arguments);
    const std::string recorded{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(recorded, drives.native("C:\\Morvane\\cruise events; $(id).txt").string() + "\n");
}

TEST(QtLauncher, StartsNothingForAFileOnAnUnmappedDriveOrAMissingEditor)
{
    testing::TempDrives drives;
    drives.write("C:\\Morvane\\Morvane.cfg", "Pelorin\r\n");
    DiskFiles files(drives.map());
    const fs::path editor = RecordingEditor(drives.root());
    EXPECT_FALSE(QtLauncher(files, editor.string()).startEditor("X:\\Morvane\\Morvane.cfg"));
    EXPECT_FALSE(QtLauncher(files, "").startEditor("X:\\Morvane\\Morvane.cfg"));
    EXPECT_FALSE(
        QtLauncher(files, (drives.root() / "no-such-editor").string()).startEditor("C:\\Morvane\\Morvane.cfg"));
    // Gives a wrongly started script time to write its record; checked at once, the file could be
    // missing merely because the process was slow.
    QTest::qWait(100);
    EXPECT_FALSE(fs::exists(drives.root() / "arguments.txt"));
}

} // namespace
} // namespace morvane::ui
