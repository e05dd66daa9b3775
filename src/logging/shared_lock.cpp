#include "logging/shared_lock.h"

#include "ground/cruise_files.h"
#include "ground/formats.h"
#include "logging/order_occupied.h"
#include "logging/shared_drive.h"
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

// Whether the holder's line names a logger of this computer that holds it
// no longer: one that no longer runs (killed inside it), or this very
// logger, which holds no lock between two handlers but those it is in (one
// of its own besides is one whose release the drive failed, as it went
// away).
bool LeftHere(const std::optional<Writer>& holder, const std::string& content)
{
    return holder && (GoneFromThisComputer(*holder) || (holder->computer == ComputerName() &&
                                                        holder->pid == ProcessId() && !HeldInThisProcess(content)));
}

// Removes the lock if its holder's line is still the one seen. Other
// loggers waiting on the same lock may find it stood still at the same
// moment: the look and the removal are made under a lock of their own (the
// breaker, "<lock>.lock"), so that only the first removes it and the others
// find its fresh lock. A breaker that another logger holds leaves the lock
// for this round; one left behind goes when its holder is gone from this
// computer or when it stood still for the shortest lease, held as it is for
// a moment only.
enum class Removal { Removed, Changed, Wait };
Removal RemoveIfStill(LogDesk& desk, const std::string& lock, const std::string& seen, const std::string& mine,
                      std::optional<std::string>& breakerSeen, std::chrono::milliseconds& breakerSince)
{
    Files& files = desk.files;
    const std::string breaker = lock + ".lock";
    if (!files.createLock(breaker, mine)) {
        const std::string holder = Holder(files, breaker);
        const auto now = desk.clock.elapsed();
        if (!breakerSeen || *breakerSeen != holder) {
            breakerSeen = holder;
            breakerSince = now;
        }
        if (LeftHere(HolderOf(holder), holder) || now - breakerSince >= kLockLease) {
            files.removeLock(breaker);
            breakerSeen.reset();
        }
        return Removal::Wait;
    }
    breakerSeen.reset();
    Removal removal = Removal::Changed;
    try {
        // A lock that names no holder goes only as long as it names none:
        // a taker may be writing its line into it.
        if (Holder(files, lock) == seen) {
            if (!seen.empty())
                files.removeLock(lock);
            if (!seen.empty() || files.removeEmptyLock(lock))
                removal = Removal::Removed;
        }
    } catch (const FileError&) {
        Release(files, breaker, mine);
        throw;
    }
    Release(files, breaker, mine);
    return removal;
}

// A lock left by a process of this computer that no longer runs (killed
// inside it) is taken at once and said in panel 1; any other lock keeps its
// lease. The first try is one exclusive create, each poll after it one look
// and a create once the look finds the lock gone; the holder is read when
// the lock is first found taken and again when its lease has run out, on a
// clock that only goes forward. A lock that another logger took meanwhile
// starts a lease of its own.
void Acquire(LogDesk& desk, const std::string& path, const std::string& lock, const std::string& mine)
{
    Files& files = desk.files;
    Clock& clock = desk.clock;
    const auto start = clock.elapsed();
    std::optional<std::string> seen, breakerSeen;
    auto seenSince = start, breakerSince = start;
    std::chrono::milliseconds lease = kLockLease;
    bool breakerFound = false;
    for (;;) {
        try {
            // Once found taken, looked at until it is gone, and only then
            // tried: see Files::lockStands.
            if (!(seen && files.lockStands(lock)) && files.createLock(lock, mine))
                return;
        } catch (const FileError& e) {
            // An SMB share answers a lock that another computer is taking or
            // releasing this moment with an I/O error, while the folder it is
            // in answers: it is waited for as a lock held. Any other answer,
            // or no data directory, is the drive's about the file the lock guards.
            if (e.refused() || SharedDriveIsAway(files, desk.config))
                throw FileError(path, "Cannot take the lock", e.fault());
        }
        const auto now = clock.elapsed();
        if (!seen) {
            seen = Holder(files, lock);
            seenSince = now;
            lease = DeclaredLease(*seen);
            // One left here needs no lease: it has run out at once.
            if (LeftHere(HolderOf(*seen), *seen))
                seenSince = now - lease;
        }
        if (now - seenSince >= lease) {
            // Only the lock that was seen to stand still goes, never a fresh one.
            const auto holder = HolderOf(*seen);
            const bool leftHere = LeftHere(holder, *seen);
            const Removal removal = RemoveIfStill(desk, lock, *seen, mine, breakerSeen, breakerSince);
            if (removal == Removal::Removed && leftHere)
                desk.status(1,
                            "Took over the lock of " + path + " left by process " + std::to_string(holder->pid) +
                                (GoneFromThisComputer(*holder) ? " of this computer, which no longer runs."
                                                               : " of this computer, whose release the drive failed."));
            if (removal != Removal::Wait) {
                seen.reset();
                continue;
            }
            breakerFound = true;
        }
        // A breaker found held adds the time in which one left behind goes.
        const auto breakerWait = breakerFound ? kLockLease : std::chrono::milliseconds{0};
        if (now - start >= kLockWait + (lease - kLockLease) + breakerWait) {
            desk.status(1, path + " is locked by " + Trim(ReplaceAll(*seen, "\r\n", "")) + "; trying again.");
            throw FileError(path, "Locked by another logger");
        }
        desk.waits.wait(kLockPoll);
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

std::string GuardedBy(const Config& config, const std::string& cruise, const std::string& path)
{
    const std::string& folder = config.DataDirectory;
    if (folder.empty() || !path.starts_with(folder) || path.find('\\', folder.size()) != std::string::npos)
        return path;
    // The number file's name, also where a fall-back keeps the number file
    // itself in the program folder.
    const std::string& number = config.EventNumberPath;
    std::string numbering = folder + number.substr(number.rfind('\\') + 1);
    if (path == numbering || path == OrderOccupiedPath(config))
        return numbering;
    return SharedLogsGuard(config, cruise);
}

std::string SharedLogsGuard(const Config& config, const std::string& cruise)
{
    return CruiseFile(config.DataDirectory, cruise, "Events.csv");
}

void WithSharedLock(LogDesk& desk, const std::string& path, const std::function<void()>& action)
{
    const std::string guarded = GuardedBy(desk.config, desk.cruise, path);
    // Held already by the handler this step is part of.
    if (desk.locks.Held.count(guarded)) {
        action();
        return;
    }
    const std::string lock = guarded + ".lock";
    const std::string mine = LockContent(desk);
    Acquire(desk, path, lock, mine);
    desk.locks.Held[guarded] = mine;
    NoteHeld(mine, true);
    const auto taken = desk.clock.elapsed();
    const auto release = [&] {
        desk.locks.Held.erase(guarded);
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
    const std::string guarded = GuardedBy(desk.config, desk.cruise, path);
    const auto held = desk.locks.Held.find(guarded);
    if (held == desk.locks.Held.end() || Holder(desk.files, guarded + ".lock") != held->second)
        throw FileError(path, "The lock was taken over by another logger meanwhile");
    desk.files.replace(path, content);
}

} // namespace morvane
