#include "logging/leftovers.h"

#include "ground/platform/computer_name.h"
#include "logging/shared_lock.h"

#include <optional>

namespace morvane {

namespace {

constexpr std::chrono::hours kAbandonedAfter{1};

std::optional<long> Number(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return std::nullopt;
    return std::stol(text);
}

// A temporary file is named "<file>.<computer>.<process>.<count>.tmp".
std::optional<Writer> WriterOfTemporary(const std::string& name)
{
    std::string rest = name.substr(0, name.size() - 4);
    std::string parts[3];
    for (int i = 2; i >= 0; --i) {
        const auto dot = rest.rfind('.');
        if (dot == std::string::npos)
            return std::nullopt;
        parts[i] = rest.substr(dot + 1);
        rest.resize(dot);
    }
    const auto pid = Number(parts[1]);
    if (!pid || !Number(parts[2]))
        return std::nullopt;
    return Writer{parts[0], *pid};
}

// This computer's writer that no longer runs; this very process holds
// nothing between two handlers, so what it left is a leftover too.
bool Dead(const std::optional<Writer>& writer)
{
    return writer && (GoneFromThisComputer(*writer) || (writer->computer == ComputerName() && writer->pid == ProcessId()));
}

} // namespace

int ClearLeftovers(Files& files, const std::string& folder)
{
    int removed = 0;
    try {
        for (const FolderEntry& entry : files.list(folder)) {
            const std::string path = folder + entry.name;
            const bool old = entry.age >= kAbandonedAfter;
            try {
                if (!entry.folder && entry.name.ends_with(".tmp") && (old || Dead(WriterOfTemporary(entry.name)))) {
                    files.removeTemporary(path);
                    ++removed;
                } else if (entry.name.ends_with(".lock") && (old || Dead(HolderOf(files.lockHolder(path))))) {
                    files.removeLock(path);
                    ++removed;
                }
            } catch (const FileError&) {
                // Gone meanwhile, or out of reach: the next clearing tries again.
            }
        }
    } catch (const FileError&) {
    }
    return removed;
}

} // namespace morvane
