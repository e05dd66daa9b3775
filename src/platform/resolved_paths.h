#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace morvane {

// The native form of paths that were found on the disk, each part in its
// letter case there, so that a file read every few seconds is not looked
// up part by part each time. An entry is dropped when a read through it
// fails: the path is then looked up again. A found path is shared, not
// copied: a copy of a path copies each of its parts.
class ResolvedPaths {
public:
    std::shared_ptr<const std::filesystem::path> find(const std::string& path) const;
    void keep(const std::string& path, const std::filesystem::path& native);
    void forget(const std::string& path);

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const std::filesystem::path>> paths_;
};

} // namespace morvane
