#pragma once

#include "platform/drive_map.h"
#include "platform/files.h"
#include "platform/resolved_paths.h"

namespace morvane {

// Files on this machine's disks through the drive map. When an exact name
// is missing it takes the same name in another letter case from that folder,
// since the ship's files are written on Windows. Reads go straight to the
// native path found for the same path before.
class DiskFiles : public Files {
public:
    explicit DiskFiles(DriveMap drives) : drives_(std::move(drives)) {}

    bool exists(const std::string& path) override;
    std::string readAll(const std::string& path) override;
    std::optional<std::string> readIfThere(const std::string& path) override;
    void replace(const std::string& path, const std::string& content) override;
    void overwrite(const std::string& path, const std::string& line) override;
    std::string readTail(const std::string& path, std::size_t bytes) override;
    void append(const std::string& path, const std::string& content, const std::string& firstLine = {}) override;
    bool create(const std::string& path, const std::string& content) override;
    bool createLock(const std::string& path, const std::string& content) override;
    std::string lockHolder(const std::string& path) override;
    void removeLock(const std::string& path) override;
    bool removeEmptyLock(const std::string& path) override;
    bool lockStands(const std::string& path) override;
    std::vector<FolderEntry> list(const std::string& folder) override;
    void removeTemporary(const std::string& path) override;
    void makeFolder(const std::string& path) override;
    std::string nativePath(const std::string& path) override;

    const DriveMap& drives() const { return drives_; }

private:
    // The native path with each existing part in its letter case on disk;
    // nullopt for an unmapped drive. A path found whole is kept for reads,
    // and the folder of a path, so that a file beside it costs one test.
    // Throws FileError when the drive cannot tell whether a part is there.
    std::optional<std::filesystem::path> resolve(const std::string& path);
    // As resolve; `found` tells whether the whole path is there.
    std::optional<std::filesystem::path> resolve(const std::string& path, bool& found);
    std::filesystem::path resolveOrThrow(const std::string& path);
    // The native path found for the path before, else resolveOrThrow.
    std::filesystem::path nativeOf(const std::string& path);
    // The native path of a lock (its name ends in ".lock"): beside the file
    // it guards. Throws FileError for any other name.
    std::filesystem::path lockOf(const std::string& lock);
    // Runs a read on the native path kept for the path, and once more on the
    // path looked up afresh when that fails.
    template <typename Read> auto read(const std::string& path, Read read);

    DriveMap drives_;
    ResolvedPaths resolved_;
};

} // namespace morvane
