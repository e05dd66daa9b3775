/*
 * Gives a test its own folder tree that stands in for drives C and Q, and file helpers that take
 * paths in the drive-letter form. The helpers go through native(), which translates by the map of
 * these two drives, so a path that the map cannot place throws instead of reaching the real disk.
 * The constructor makes both drive folders and the destructor removes the whole tree.
 */
#include "temp_drives.h"

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>

#ifndef MORVANE_FIXTURES
#error "MORVANE_FIXTURES must name the tests/fixtures folder"
#endif

namespace fs = std::filesystem;

namespace morvane::testing {

TempDrives::TempDrives()
{
    static std::atomic<int> counter{0};
    std::random_device seed;
    // The random number keeps test processes running side by side apart, the counter the objects
    // within one process.
    root_ = fs::temp_directory_path() / ("morvane-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
    fs::create_directories(c());
    fs::create_directories(q());
}

TempDrives::~TempDrives()
{
    // The error_code form does not throw on a file that cannot be removed, which would end the
    // program from a destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

DriveMap TempDrives::map() const
{
    DriveMap drives;
    drives.map('C', c());
    drives.map('Q', q());
    return drives;
}

fs::path TempDrives::native(const std::string& path) const
{
    auto native = map().toNative(path);
    if (!native)
        throw std::invalid_argument("no test drive for " + path);
    return *native;
}

void TempDrives::write(const std::string& path, const std::string& bytes) const
{
    const fs::path target = native(path);
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempDrives::read(const std::string& path) const
{
    std::ifstream in(native(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("test cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempDrives::exists(const std::string& path) const { return fs::exists(native(path)); }

void TempDrives::copyFixture(const std::string& fixture, const std::string& path) const
{
    const fs::path target = native(path);
    fs::create_directories(target);
    // A signal (the fuzzer's timer) may interrupt the copy: it is done again.
    for (int attempt = 1;; ++attempt) {
        std::error_code ec;
        // Overwriting lets a repeated copy pass over the files that an interrupted attempt already
        // placed.
        fs::copy(fs::path(MORVANE_FIXTURES) / fixture, target,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (!ec)
            return;
        // Other errors throw at once; an interruption does so on the tenth attempt.
        if (ec != std::errc::interrupted || attempt == 10)
            throw fs::filesystem_error("cannot copy the fixture", fs::path(MORVANE_FIXTURES) / fixture, target, ec);
    }
}

} // namespace morvane::testing
