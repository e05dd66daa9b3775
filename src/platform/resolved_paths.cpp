/*
 * Every call holds the mutex throughout, and stored paths are never changed in place, so a path
 * that find handed out stays valid after keep replaces or forget erases its entry.
 */
#include "platform/resolved_paths.h"

namespace morvane {

std::shared_ptr<const std::filesystem::path> ResolvedPaths::find(const std::string& path) const
{
    const std::lock_guard lock(mutex_);
    const auto it = paths_.find(path);
    return it == paths_.end() ? nullptr : it->second;
}

void ResolvedPaths::keep(const std::string& path, const std::filesystem::path& native)
{
    const std::lock_guard lock(mutex_);
    paths_.insert_or_assign(path, std::make_shared<const std::filesystem::path>(native));
}

void ResolvedPaths::forget(const std::string& path)
{
    const std::lock_guard lock(mutex_);
    paths_.erase(path);
}

} // namespace morvane
