#pragma once

#include "platform/disk_files.h"

#include <filesystem>
#include <string>

namespace morvane::testing {

// A fresh temporary folder per test with a folder for drive C and one for
// drive Q, removed again at the end.
class TempDrives {
public:
    TempDrives();
    ~TempDrives();
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path c() const { return root_ / "C"; }
    std::filesystem::path q() const { return root_ / "Q"; }
    DriveMap map() const;

    // Native path of a file on a drive, e.g. native("C:\\Morvane\\x.txt").
    std::filesystem::path native(const std::string& path) const;
    // Writes bytes to a path in the configuration's form, creating folders.
    void write(const std::string& path, const std::string& bytes) const;
    std::string read(const std::string& path) const;
    bool exists(const std::string& path) const;
    // Copies a folder of tests/fixtures into a path such as "C:\\Morvane\\".
    void copyFixture(const std::string& fixture, const std::string& path) const;

private:
    std::filesystem::path root_;
};

} // namespace morvane::testing
