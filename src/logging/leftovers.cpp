#include "logging/leftovers.h"

#include "platform/computer_name.h"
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
struct Temporary {
    std::string file;
    Writer writer;
};

std::optional<Temporary> TemporaryNamed(const std::string& name)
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
    return Temporary{rest, Writer{parts[0], *pid}};
}

// This computer's writer that no longer runs; this very process holds
// nothing between two handlers, so what it left is a leftover too.
bool Dead(const Writer& writer)
{
    return GoneFromThisComputer(writer) || (writer.computer == ComputerName() && writer.pid == ProcessId());
}

bool DeadHolder(const std::string& lockContent)
{
    const auto holder = HolderOf(lockContent);
    return holder && Dead(*holder);
}

// A temporary file is a leftover when it is old or its writer is gone, and
// its file is there: a share's replace that removed the old file and failed
// to rename the new one leaves the file's last content in it alone.
bool LeftoverTemporary(Files& files, const std::string& folder, const FolderEntry& entry)
{
    if (entry.folder || !entry.name.ends_with(".tmp"))
        return false;
    const auto temporary = TemporaryNamed(entry.name);
    if (entry.age < kAbandonedAfter && !(temporary && Dead(temporary->writer)))
        return false;
    return !temporary || files.exists(folder + temporary->file);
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
                if (LeftoverTemporary(files, folder, entry)) {
                    files.removeTemporary(path);
                    ++removed;
                } else if (entry.name.ends_with(".lock") && (old || DeadHolder(files.lockHolder(path)))) {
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
