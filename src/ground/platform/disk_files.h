#pragma once

#include "ground/platform/drive_map.h"
#include "ground/platform/files.h"

namespace morvane {

// Files on this machine's disks through the drive map. When an exact name
// is missing it takes the same name in another letter case from that folder,
// since the ship's files are written on Windows.
class DiskFiles : public Files {
public:
    explicit DiskFiles(DriveMap drives) : drives_(std::move(drives)) {}

    bool exists(const std::string& path) override;
    std::string readAll(const std::string& path) override;
    void replace(const std::string& path, const std::string& content) override;
    std::string readTail(const std::string& path, std::size_t bytes) override;
    void append(const std::string& path, const std::string& content) override;
    bool replaceEnd(const std::string& path, const std::string& oldEnd, const std::string& newEnd) override;
    bool create(const std::string& path, const std::string& content) override;
    void remove(const std::string& path) override;
    void makeFolder(const std::string& path) override;
    std::string nativePath(const std::string& path) override;

    const DriveMap& drives() const { return drives_; }

private:
    // The native path with each existing part in its letter case on disk;
    // nullopt for an unmapped drive. Throws FileError when the drive cannot
    // tell whether a part is there.
    std::optional<std::filesystem::path> resolve(const std::string& path) const;
    std::filesystem::path resolveOrThrow(const std::string& path) const;

    DriveMap drives_;
};

} // namespace morvane
