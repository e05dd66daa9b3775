/*
 * Translates paths between drive-letter form and folders of this machine, by text alone: the disk
 * is not asked, so neither existence nor letter case is checked here. Both directions rest on one
 * table, filled through map() and keyed by upper-case letter. Mapping a letter again replaces its
 * folder.
 */
#include "platform/drive_map.h"

#include <cctype>

namespace morvane {

namespace {

char DriveLetter(const std::string& path)
{
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        return static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    return 0;
}

} // namespace

void DriveMap::map(char drive, std::filesystem::path folder)
{
    drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(drive)))] = std::move(folder);
}

std::optional<std::filesystem::path> DriveMap::folderOf(char drive) const
{
    auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(drive))));
    if (it == drives_.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::filesystem::path> DriveMap::toNative(const std::string& path) const
{
    const char drive = DriveLetter(path);
    if (drive == 0)
        return std::filesystem::path(path);
    auto folder = folderOf(drive);
    if (!folder) {
#ifdef _WIN32
        return std::filesystem::path(path);
#else
        return std::nullopt;
#endif
    }
    std::filesystem::path native = *folder;
    std::string part;
    // Starts past the colon and runs one step beyond the end, so a last part without a closing
    // separator is added too. With Q mapped to /mnt/q, "Q:\Events\a.txt" becomes
    // /mnt/q/Events/a.txt; the empty part before the first backslash is skipped.
    for (std::size_t i = 2; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\' || path[i] == '/') {
            if (!part.empty() && part != ".")
                native /= part;
            part.clear();
        } else {
            part += path[i];
        }
    }
    return native;
}

std::string DriveMap::toConfigForm(const std::filesystem::path& native) const
{
    const auto target = native.lexically_normal();
    for (const auto& [drive, folder] : drives_) {
        const auto rel = target.lexically_relative(folder.lexically_normal());
        // An empty result means no relative path exists; a leading ".." means the target lies
        // outside this folder.
        if (rel.empty() || *rel.begin() == "..")
            continue;
        std::string result{drive, ':'};
        for (const auto& part : rel) {
            if (part == ".")
                continue;
            result += '\\';
            result += part.string();
        }
        return result;
    }
    return native.string();
}

} // namespace morvane
