#include "logging/shared_lock.h"

#include "ground/formats.h"
#include "platform/computer_name.h"
#include "ground/text.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <sstream>

namespace morvane {

namespace {

// Who holds the lock, since when and for how long at most, unique to this
// taking of it.
std::string LockContent(LogDesk& desk)
{
    static std::atomic<unsigned> taken{0};
    const LocalTime now = desk.clock.now();
    const auto lease = std::clamp(4 * desk.locks.LongestHold, kLockLease, kLongestLease);
    return ComputerName() + " process " + std::to_string(ProcessId()) + " since " + FormatDate(now) + " " +
           FormatLongTime(now) + " #" + std::to_string(++taken) + " lease " +
           std::to_string(std::chrono::ceil<std::chrono::seconds>(lease).count()) + " s\r\n";
}

// The holder as the lock names it; empty when it is gone or cannot be read.
std::string Holder(Files& files, const std::string& lock) { return files.lockHolder(lock); }

// The holder lines of the locks held in this process now: a process may
// run more than one logger (the tests do), each holding locks of its own.
std::mutex heldGuard;
std::set<std::string> heldHere;

bool HeldInThisProcess(const std::string& content)
{
    const std::lock_guard lock(heldGuard);
    return heldHere.count(content) > 0;
}

void NoteHeld(const std::string& content, bool held)
{
    const std::lock_guard lock(heldGuard);
    if (held)
        heldHere.insert(content);
    else
        heldHere.erase(content);
}

// A lock left by a process of this computer that no longer runs (killed
// inside it) is taken at once and said in panel 1; any other lock keeps its
// lease. Each poll is one exclusive create; the holder is read when the lock is
// first found taken and again when its lease has run out, on a clock that
// only goes forward. A lock that another logger took meanwhile starts a
// lease of its own.
void Acquire(LogDesk& desk, const std::string& path, const std::string& lock, const std::string& mine)
{
    Files& files = desk.files;
    Clock& clock = desk.clock;
    const auto start = clock.elapsed();
    std::optional<std::string> seen;
    auto seenSince = start;
    std::chrono::milliseconds lease = kLockLease;
    for (;;) {
        try {
            if (files.createLock(lock, mine))
                return;
        } catch (const FileError& e) {
            // The drive's answer is about the file the lock guards.
            throw FileError(path, "Cannot take the lock", e.fault());
        }
        const auto now = clock.elapsed();
        if (!seen) {
            seen = Holder(files, lock);
            seenSince = now;
            lease = DeclaredLease(*seen);
            const auto holder = HolderOf(*seen);
            // This very logger holds no lock between two handlers but those it
            // is in: one of its own besides is one whose release the drive
            // failed, as it went away.
            const bool ownLeft =
                holder && holder->computer == ComputerName() && holder->pid == ProcessId() && !HeldInThisProcess(*seen);
            if (holder && (GoneFromThisComputer(*holder) || ownLeft) && Holder(files, lock) == *seen) {
                files.removeLock(lock);
                desk.status(1, "Took over the lock of " + path + " left by process " + std::to_string(holder->pid) +
                                   (ownLeft ? " of this computer, whose release the drive failed."
                                            : " of this computer, which no longer runs."));
                seen.reset();
                continue;
            }
        } else if (now - seenSince >= lease) {
            // Only the lock that was seen to stand still goes, never a fresh
            // one. One that names no holder goes only as long as it names
            // none: other loggers waiting on it take it too, and the first of
            // them may be writing its line into it.
            const std::string holder = Holder(files, lock);
            if (holder == *seen && !seen->empty())
                files.removeLock(lock);
            else if (holder == *seen)
                files.removeEmptyLock(lock);
            seen.reset();
            continue;
        }
        if (now - start >= kLockWait + (lease - kLockLease)) {
            desk.status(1, path + " is locked by " + Trim(ReplaceAll(*seen, "\r\n", "")) + "; trying again.");
            throw FileError(path, "Locked by another logger");
        }
        desk.waits.wait(kLockPoll);
    }
}

// Leaves a lock that another logger has taken over as it is.
void Release(Files& files, const std::string& lock, const std::string& mine)
{
    if (Holder(files, lock) != mine)
        return;
    try {
        files.removeLock(lock);
    } catch (const FileError&) {
        // A lock left behind is taken over once its lease has run out.
    }
}

} // namespace

std::optional<Writer> HolderOf(const std::string& lockContent)
{
    std::istringstream in(lockContent);
    std::string computer, word, pid;
    in >> computer >> word >> pid;
    if (word != "process" || pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return Writer{computer, std::stol(pid)};
}

std::chrono::seconds DeclaredLease(const std::string& lockContent)
{
    const auto at = lockContent.rfind(" lease ");
    const auto seconds =
        at == std::string::npos ? std::nullopt : WholeNumberIn(NumericValue(lockContent.substr(at + 7)), 0, 1e6);
    const std::chrono::seconds declared{seconds.value_or(0)};
    return std::clamp(declared, std::chrono::ceil<std::chrono::seconds>(kLockLease),
                      std::chrono::ceil<std::chrono::seconds>(kLongestLease));
}

bool GoneFromThisComputer(const Writer& writer)
{
    return writer.computer == ComputerName() && !ProcessRuns(writer.pid);
}

void WithSharedLock(LogDesk& desk, const std::string& path, const std::function<void()>& action)
{
    const std::string lock = path + ".lock";
    const std::string mine = LockContent(desk);
    Acquire(desk, path, lock, mine);
    desk.locks.Held[path] = mine;
    NoteHeld(mine, true);
    const auto taken = desk.clock.elapsed();
    const auto release = [&] {
        desk.locks.Held.erase(path);
        NoteHeld(mine, false);
        Release(desk.files, lock, mine);
        desk.locks.LongestHold = std::max(desk.locks.LongestHold, desk.clock.elapsed() - taken);
    };
    try {
        action();
    } catch (...) {
        release();
        throw;
    }
    release();
}

void ReplaceUnderLock(LogDesk& desk, const std::string& path, const std::string& content)
{
    const auto held = desk.locks.Held.find(path);
    if (held == desk.locks.Held.end() || Holder(desk.files, path + ".lock") != held->second)
        throw FileError(path, "The lock was taken over by another logger meanwhile");
    desk.files.replace(path, content);
}

} // namespace morvane
