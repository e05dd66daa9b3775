#pragma once

#include "logging/log_desk.h"

#include <functional>
#include <optional>
#include <string>

namespace morvane {

// Runs the action while this logger holds the lock of a shared file: the
// lock "<file>.lock" beside the file that guards it, created only when no
// other logger's lock is there. The data directory's files are guarded by
// two locks (see GuardedBy), the numbering's and the logs', so that a
// recording takes one lock for all its shared rows, each lock being a few
// round trips to the share's server, while another computer takes its
// number meanwhile. Every Morvane takes it around a read,
// change and write of those files, so that two computers never take the
// same number or lose each other's row. A lock this logger holds already
// (the recording's, around a step that takes it too) is not taken again.
//
// A lock that stays the same for its lease, measured on a clock that only
// goes forward, is taken to be left by a logger that died while it held it,
// and is taken over: under a lock of its own ("<lock>.lock"), so that of
// several loggers whose leases run out at once only one removes it. When the
// lock cannot be had within kLockWait, status
// panel 1 says who holds it and a FileError is thrown: the handler's retry
// tries again.
void WithSharedLock(LogDesk& desk, const std::string& path, const std::function<void()>& action);

// The file whose lock guards the file at path: in the data directory, the
// event-number file's place guards it and the order-occupied file (the
// numbering's), the cruise's shared event log every other file (the logs
// and the one-row files); any other file guards itself.
std::string GuardedBy(const Config& config, const std::string& cruise, const std::string& path);
// The file whose lock guards the cruise's shared logs and one-row files.
std::string SharedLogsGuard(const Config& config, const std::string& cruise);

// Replaces the file whose lock this logger holds, only while it still holds
// it: a logger that stalled past its lease (a network cut) may have lost the
// lock to another, which read the file meanwhile. One look at the lock's
// holder first; a FileError when it is another's, so the step is retried
// under the lock anew.
void ReplaceUnderLock(LogDesk& desk, const std::string& path, const std::string& content);

// Who wrote a lock or a temporary file: the computer and its process.
struct Writer {
    std::string computer;
    long pid = 0;
};
// The holder a lock's content names ("<computer> process <pid> since ...").
std::optional<Writer> HolderOf(const std::string& lockContent);
// A writer of this computer whose process no longer runs.
bool GoneFromThisComputer(const Writer& writer);

// The lease a lock declares in its holder's line ("... lease 5 s"): four
// times the longest that its computer has held a lock, from kLockLease to
// kLongestLease. A lock that declares none has the shortest.
std::chrono::seconds DeclaredLease(const std::string& lockContent);

inline constexpr std::chrono::milliseconds kLockLease{5000};
inline constexpr std::chrono::milliseconds kLongestLease{120000};
// How long a taker waits for a lock of the shortest lease; for a longer one,
// as much longer.
inline constexpr std::chrono::milliseconds kLockWait{8000};
inline constexpr std::chrono::milliseconds kLockPoll{50};

} // namespace morvane
