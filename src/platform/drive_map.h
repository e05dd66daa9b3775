#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace morvane {

// Maps the configuration's Windows paths ("Q:\Pelorin\Events\") to folders
// of this machine. A path that already is a native absolute path is used as
// it stands.
class DriveMap {
public:
    void map(char drive, std::filesystem::path folder);
    std::optional<std::filesystem::path> folderOf(char drive) const;

    // The native path, or nullopt for a drive that is not mapped.
    std::optional<std::filesystem::path> toNative(const std::string& path) const;
    // The configuration's form of a native path under a mapped drive
    // ("C:\Morvane\x.txt"); other paths are returned as they stand.
    std::string toConfigForm(const std::filesystem::path& native) const;

private:
    std::map<char, std::filesystem::path> drives_;
};

} // namespace morvane
