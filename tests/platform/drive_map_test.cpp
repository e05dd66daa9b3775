/*
 * Maps drive letters to folders and checks the translation of paths in both directions: toNative
 * from the Windows form to a native path, toConfigForm back again. Nothing is opened, so the
 * folders need not exist.
 */
#include "platform/drive_map.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(DriveMap, MapsWindowsPathsOntoTheDriveFolders)
{
    DriveMap drives;
    drives.map('C', "/data/c");
    // Mapped with a small letter, yet found below as Q.
    drives.map('q', "/mnt/ship");
    // Either slash separates, doubled and trailing ones vanish, and a path without a drive letter
    // passes unchanged.
    const struct {
        const char* path;
        const char* native;
    } cases[] = {
        {"C:\\Morvane\\Buttons.txt", "/data/c/Morvane/Buttons.txt"},
        {"c:\\Morvane\\", "/data/c/Morvane"},
        {"Q:\\Pelorin\\2026\\2612\\Events\\EventNumber.txt", "/mnt/ship/Pelorin/2026/2612/Events/EventNumber.txt"},
        {"Q:/Pelorin/Nav/CurrPos.txt", "/mnt/ship/Pelorin/Nav/CurrPos.txt"},
        {"Q:\\Pelorin\\\\Events\\", "/mnt/ship/Pelorin/Events"},
        {"/var/ship/Events/CurrPos.txt", "/var/ship/Events/CurrPos.txt"},
    };
    for (const auto& c : cases) {
        const auto native = drives.toNative(c.path);
        ASSERT_TRUE(native.has_value()) << c.path;
        EXPECT_EQ(native->generic_string(), c.native) << c.path;
    }
}

TEST(DriveMap, AnUnmappedDriveIsTheDriveItselfOnWindowsAndNoneElsewhere)
{
    DriveMap drives;
    drives.map('C', "/data/c");
    const auto native = drives.toNative("Z:\\Events\\x.csv");
#ifdef _WIN32
    ASSERT_TRUE(native.has_value());
    EXPECT_EQ(native->string(), "Z:\\Events\\x.csv");
#else
    EXPECT_FALSE(native.has_value());
#endif
}

TEST(DriveMap, GivesBackTheConfigurationFormOfANativePath)
{
    DriveMap drives;
    drives.map('C', "/data/c");
    drives.map('Q', "/mnt/ship");
    EXPECT_EQ(drives.toConfigForm("/data/c/Morvane/LabEvents.txt"), "C:\\Morvane\\LabEvents.txt");
    // "a/.." is resolved before the path is matched with a drive.
    EXPECT_EQ(drives.toConfigForm("/mnt/ship/a/../Events/x.csv"), "Q:\\Events\\x.csv");
    EXPECT_EQ(drives.toConfigForm("/elsewhere/x.txt"), "/elsewhere/x.txt");
    // "/data/cc" begins with the text "/data/c" but is another folder, so whole names must be
    // compared.
    EXPECT_EQ(drives.toConfigForm("/data/cc/x.txt"), "/data/cc/x.txt");
}

} // namespace
} // namespace morvane
