#include "platform/disk_files.h"

#include "platform/computer_name.h"
#include "platform/crash_points.h"
#include "platform/native_file.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <new>
#include <string_view>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace morvane {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of the folder that matches the name in any letter case;
// `listed` tells whether the folder could be read at all.
std::optional<fs::path> FindIgnoringCase(const fs::path& folder, const std::string& name, bool& listed)
{
    std::error_code ec;
    // The folder's open, read and close, each a request of the disk.
    native::Asked(3);
    fs::directory_iterator it(folder, ec);
    listed = !ec;
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), name))
            return it->path();
    }
    return std::nullopt;
}

using namespace native;

// Writes all the bytes, in one write where the disk takes them whole (so
// that no other computer's row comes between two pieces), then flushes
// them to the disk. A write cut short goes on from where it stopped.
bool WriteAndFlush(Handle h, std::string_view bytes)
{
    CrashPoint();
    while (!bytes.empty()) {
        const long long wrote = WriteOnce(h, bytes);
        if (wrote <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    CrashPoint();
    const bool flushed = Flush(h);
    CrashPoint();
    return flushed;
}

// Writes all the bytes at the offset in one write, then flushes them.
bool WriteAndFlushAt(Handle h, long long at, std::string_view bytes)
{
    CrashPoint();
    const bool wrote = WriteAt(h, at, bytes);
    CrashPoint();
    const bool flushed = wrote && Flush(h);
    CrashPoint();
    return flushed;
}

// A temporary name in the file's folder for this writer: this computer, this
// process and a count of its own. The leftovers of a process that died are
// known by it.
fs::path TemporaryBeside(const fs::path& native)
{
    static std::atomic<unsigned> counter{0};
    fs::path temporary = native;
    temporary += "." + ComputerName() + "." + std::to_string(ProcessId()) + "." + std::to_string(++counter) + ".tmp";
    return temporary;
}

// Tries of a temporary name before the write is given up: another name is
// taken only when a file has the name already.
constexpr int kTemporaryNames = 100;

[[noreturn]] void Fail(const std::string& path, const std::string& what) { throw FileError(path, what, LastFault()); }

// Whether the file can be opened for reading now.
bool Readable(const fs::path& native)
{
    const Handle h = OpenForReading(native);
    return h >= 0 && Close(h);
}

// This writer's own files that a failing drive would not let it remove (a
// full share, a share going away), and the temporary files of replaces that
// failed while the old file could not be read, which may hold that file's
// only content: removed at the next write that works in their folder, the
// latter once their file can be read again, so that none is left on the
// share. Only there: a write to this computer's own disk must not wait on a
// share that is away.
struct Unremoved {
    fs::path own;
    fs::path onlyCopyOf; // empty: nothing depends on it
};
std::mutex gUnremovedGuard;
std::vector<Unremoved> gUnremoved;

void Keep(Unremoved file)
{
    const std::lock_guard<std::mutex> guard(gUnremovedGuard);
    gUnremoved.push_back(std::move(file));
}

// Gone only once a look finds it gone: a share's client that was cut off
// from its server may answer a removal with "not there" from memory.
bool RemovedForSure(const fs::path& native)
{
    std::error_code ec;
    return Remove(native) && Look(native, ec) == Kind::Missing;
}

// Whose a file this writer makes is, and so when it may remove it.
enum class Owned {
    No,        // a shared name: another computer may have made it
    WhileHeld, // a lock's holder file: at once, never later, as the next holder's file has its name
    Always,    // a temporary file of this writer's: now, or once the drive answers again
};

void RemoveOwn(const fs::path& native, Owned owned = Owned::Always)
{
    if (!RemovedForSure(native) && owned == Owned::Always)
        Keep({native, {}});
}

void RemoveLeftBehind(const fs::path& folder)
{
    const std::lock_guard<std::mutex> guard(gUnremovedGuard);
    std::erase_if(gUnremoved, [&](const Unremoved& file) {
        return file.own.parent_path() == folder && (file.onlyCopyOf.empty() || Readable(file.onlyCopyOf)) &&
               RemovedForSure(file.own);
    });
}

// Makes the file new and exclusively, with its content, durably unless told
// otherwise: false when a file has the name already. It needs no hard links,
// which many shares lack. A failed write removes the file only when it is
// this writer's own: an SMB client through FUSE may have made a file of a
// shared name for another computer at the same moment.
bool CreateNew(const fs::path& native, std::string_view content, const std::string& path, bool flushed, Owned owned)
{
    const Handle h = OpenNew(native);
    if (h < 0) {
        if (LastWasExisting())
            return false;
        // A server that went away as it answered may have made the file all
        // the same: a temporary file is removed once the drive answers again.
        const FileFault fault = LastFault();
        if (owned == Owned::Always)
            Keep({native, {}});
        throw FileError(path, "Cannot create", fault);
    }
    const bool written =
        flushed ? WriteAndFlush(h, content) : WriteOnce(h, content) == static_cast<long long>(content.size());
    const FileFault fault = written ? FileFault::Other : LastFault();
    const bool closed = Close(h);
    if (!written || !closed) {
        if (owned != Owned::No)
            RemoveOwn(native, owned);
        throw FileError(path, "Cannot write", fault);
    }
    return true;
}

// Writes a temporary file of this writer's own beside the file and gives
// its name.
fs::path WriteTemporaryFile(const fs::path& native, const std::string& content, const std::string& path)
{
    for (int tries = 0; tries < kTemporaryNames; ++tries) {
        fs::path temporary = TemporaryBeside(native);
        if (CreateNew(temporary, content, path, true, Owned::Always))
            return temporary;
    }
    throw FileError(path, "Cannot open for writing");
}

// What an append writes after the file's last bytes (`tail`, the whole file
// when tailIsWhole). A line left unfinished that is the start of this very
// content (its write cut short, on a full drive say) is completed from
// there; any other unfinished line stays as it is (it may be another
// computer's) and the content starts a line of its own. An empty file gets
// its first line before the content.
std::string Continuation(std::string_view tail, bool tailIsWhole, const std::string& firstLine,
                         const std::string& content)
{
    const std::string whole = firstLine.empty() ? content : firstLine + "\r\n" + content;
    if (tail.empty())
        return tailIsWhole ? whole : content;
    if (tail.back() == '\n')
        return content;
    const auto lineStart = tail.rfind('\n');
    const bool fileStart = lineStart == std::string_view::npos && tailIsWhole;
    const std::string& ours = fileStart ? whole : content;
    if (lineStart != std::string_view::npos || tailIsWhole) {
        const std::string_view unfinished = fileStart ? tail : tail.substr(lineStart + 1);
        if (unfinished.size() < ours.size() && std::string_view(ours).starts_with(unfinished))
            return ours.substr(unfinished.size());
    }
    return "\r\n" + content;
}

// The file opened to be read past any size or bytes this computer keeps of
// it, and its size asked of the disk (or the share's server) first: a
// client answers a read at or past the size it keeps with nothing, and a
// file just replaced may be kept as empty. `size` is -1 when the disk did
// not tell it.
Handle OpenUncached(const fs::path& native, const std::string& path, long long& size)
{
    const Handle h = OpenForReadingUncached(native);
    if (h < 0)
        Fail(path, "Cannot open for reading");
    size = SizeOnDisk(h);
    return h;
}

// The file's bytes from an offset to its end as the disk holds them now,
// read through a handle of OpenUncached: a share's client may keep a size
// for a while, and another computer's row is after it. `end` is where the
// file ends. Throws FileError, and then closes the handle.
std::string BytesOnDisk(Handle h, const std::string& path, long long from, long long& end)
{
    constexpr std::size_t kBlocks = 16;
    constexpr std::size_t kBlock = kUncachedBlock * kBlocks;
    struct AlignedDelete {
        void operator()(char* p) const { ::operator delete[](p, std::align_val_t{kUncachedBlock}); }
    };
    const std::unique_ptr<char[], AlignedDelete> block(
        static_cast<char*>(::operator new[](kBlock, std::align_val_t{kUncachedBlock})));
    std::string bytes;
    end = std::max(from, 0LL);
    // Reads from the aligned place at or before the end seen so far, until a
    // read brings less than it asked for (the end of the file as the disk
    // has it) or nothing new; bounded, as a file that others keep appending
    // to may grow while it is read. A FUSE client answers a read that starts
    // at or past the size it holds with nothing, and one that starts before
    // it with the server's bytes to their end: the callers start before.
    for (int reads = 0; reads < (1 << 12); ++reads) {
        const long long at = end / static_cast<long long>(kUncachedBlock) * static_cast<long long>(kUncachedBlock);
        const long long got = ReadSomeAt(h, at, block.get(), kBlock);
        if (got < 0) {
            const bool folder = LastWasFolder();
            const FileFault fault = LastFault();
            Close(h);
            throw FileError(path, folder ? "Is a folder, not a file" : "Cannot read", fault);
        }
        if (at + got <= end)
            break;
        // A file longer than one read (a cruise's log at start-up) gets room
        // for the rest at once, not copied anew each time its text grows.
        if (reads == 0 && got == static_cast<long long>(kBlock)) {
            bytes.reserve(static_cast<std::size_t>(std::max(SizeOf(h) - end, got)) + kBlock);
            PreferLargePages(bytes.data(), bytes.capacity());
        }
        bytes.append(block.get() + (end - at), static_cast<std::size_t>(at + got - end));
        end = at + got;
        if (got < static_cast<long long>(kBlock))
            break;
    }
    return bytes;
}

// The whole file as the disk holds it now: a share's client may keep a
// file's old bytes a while after another computer replaced it with a new
// one of the same length (the number file), and a number read from them
// would be given twice.
std::string ReadWhole(const fs::path& native, const std::string& path)
{
    const Handle h = OpenForReadingUncached(native);
    if (h < 0)
        Fail(path, "Cannot open for reading");
    // Its size asked first only where a client may keep an old one (see
    // OpenUncached): the read from the start then gets the bytes to the end.
    if (MayKeepOldSize(native))
        SizeOnDisk(h);
    long long end = 0;
    std::string bytes = BytesOnDisk(h, path, 0, end);
    Close(h);
    return bytes;
}

std::string ReadTail(const fs::path& native, const std::string& path, std::size_t bytes)
{
    long long size = 0;
    const Handle h = OpenUncached(native, path, size);
    if (size < 0) {
        const FileFault fault = LastFault();
        Close(h);
        throw FileError(path, "Cannot read", fault);
    }
    long long end = 0;
    std::string tail = BytesOnDisk(h, path, size - static_cast<long long>(bytes), end);
    Close(h);
    if (tail.size() > bytes)
        tail.erase(0, tail.size() - bytes);
    return tail;
}

// Whether a part of a path is there; throws when the drive cannot tell.
bool Present(const fs::path& native, const std::string& path)
{
    std::error_code ec;
    const Kind kind = Look(native, ec);
    if (kind == Kind::Missing)
        return false;
    if (kind == Kind::Unknown)
        throw FileError(path, "Cannot tell whether it exists (" + ec.message() + ")", FaultOfErrno(ec.value()));
    return true;
}

// A path's folder as the configuration writes it ("Q:\\Events\\") and the
// name of the file in it; nullopt when the path ends in no name.
std::optional<std::pair<std::string, std::string>> FolderAndName(const std::string& path)
{
    const auto cut = path.find_last_of("\\/");
    if (cut == std::string::npos)
        return std::nullopt;
    std::string name = path.substr(cut + 1);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    return std::pair{path.substr(0, cut + 1), std::move(name)};
}

// The file in a folder found before, in its letter case on disk, with
// `found` set when it is there. A missing file is looked for in the folder
// alone when the folder is there in the path's own letter case (a look part
// by part would come to the same folder); otherwise nullopt, as the folder
// may have come back in the path's case.
std::optional<fs::path> InKnownFolder(const fs::path& folder, const std::string& name, bool pathsOwnCase,
                                      const std::string& path, bool& found)
{
    fs::path exact = folder / name;
    found = Present(exact, path);
    if (found)
        return exact;
    bool listed = false;
    const auto other = pathsOwnCase ? FindIgnoringCase(folder, name, listed) : std::nullopt;
    if (!listed)
        return std::nullopt;
    found = other.has_value();
    return found ? folder / other->filename() : exact;
}

} // namespace

std::optional<fs::path> DiskFiles::resolve(const std::string& path)
{
    bool found = false;
    return resolve(path, found);
}

std::optional<fs::path> DiskFiles::resolve(const std::string& path, bool& found)
{
    const auto split = FolderAndName(path);
    if (const auto folder = split ? resolved_.find(split->first) : nullptr) {
        if (auto native =
                InKnownFolder(*folder, split->second, drives_.toNative(split->first) == *folder, path, found)) {
            if (found)
                resolved_.keep(path, *native);
            return native;
        }
    }
    auto native = drives_.toNative(path);
    if (!native)
        return std::nullopt;
    fs::path result = native->root_path();
    int missing = 0;
    bool lastMissing = false;
    for (const auto& part : native->relative_path()) {
        if (part.empty())
            continue;
        fs::path exact = result / part;
        lastMissing = false;
        if (Present(exact, path)) {
            result = exact;
            continue;
        }
        bool listed = false;
        if (auto other = FindIgnoringCase(result.empty() ? fs::path(".") : result, part.string(), listed)) {
            result = result / other->filename();
        } else {
            result = exact;
            ++missing;
            lastMissing = true;
        }
    }
    found = missing == 0;
    if (found)
        resolved_.keep(path, result);
    if (split && (missing == 0 || (missing == 1 && lastMissing)))
        resolved_.keep(split->first, result.parent_path());
    return result;
}

template <typename Read> auto DiskFiles::read(const std::string& path, Read read)
{
    if (const auto kept = resolved_.find(path)) {
        try {
            return read(*kept);
        } catch (const FileError&) {
            // Renamed, removed or gone in another letter case: look again.
            resolved_.forget(path);
        }
    }
    return read(resolveOrThrow(path));
}

fs::path DiskFiles::nativeOf(const std::string& path)
{
    if (const auto kept = resolved_.find(path))
        return *kept;
    return resolveOrThrow(path);
}

fs::path DiskFiles::lockOf(const std::string& lock)
{
    if (!lock.ends_with(".lock"))
        throw FileError(lock, "Not a lock");
    // Beside the file it guards, in that file's letter case on disk: one
    // name for every computer, and no look for the lock itself. A lock of a
    // file not there yet is looked for as itself, in any letter case.
    const std::string guarded = lock.substr(0, lock.size() - 5);
    bool found = false;
    const auto kept = resolved_.find(guarded);
    auto native = kept ? std::optional<fs::path>(*kept) : resolve(guarded, found);
    if (!native || (!kept && !found))
        return resolveOrThrow(lock);
    *native += ".lock";
    return *native;
}

fs::path DiskFiles::resolveOrThrow(const std::string& path)
{
    auto native = resolve(path);
    if (!native)
        throw FileError(path, "No folder is mapped to this drive");
    return *native;
}

bool DiskFiles::exists(const std::string& path)
{
    if (const auto kept = resolved_.find(path)) {
        if (Present(*kept, path))
            return true;
        resolved_.forget(path);
    }
    bool found = false;
    return resolve(path, found) && found;
}

std::string DiskFiles::readAll(const std::string& path)
{
    return read(path, [&](const fs::path& native) { return ReadWhole(native, path); });
}

std::optional<std::string> DiskFiles::readIfThere(const std::string& path)
{
    if (const auto kept = resolved_.find(path)) {
        try {
            return ReadWhole(*kept, path);
        } catch (const FileError&) {
            resolved_.forget(path);
        }
    }
    bool found = false;
    const auto native = resolve(path, found);
    if (!native || !found)
        return std::nullopt;
    try {
        return ReadWhole(*native, path);
    } catch (const FileError& e) {
        // Gone between the look and the read: a share replaces a file by
        // removing it and renaming the new one, for a moment there is none.
        if (e.fault() == FileFault::NotFound)
            return std::nullopt;
        throw;
    }
}

std::string DiskFiles::readTail(const std::string& path, std::size_t bytes)
{
    return read(path, [&](const fs::path& native) { return ReadTail(native, path, bytes); });
}

// How often a step that another computer's open file refuses is tried at
// once, before it fails like any other.
constexpr int kBusyTries = 50;
constexpr std::chrono::milliseconds kBusyPause{20};

void DiskFiles::replace(const std::string& path, const std::string& content)
{
    const auto native = nativeOf(path);
    const fs::path temporary = WriteTemporaryFile(native, content, path);
    for (int tries = 1; !RenameOver(temporary, native); ++tries) {
        const FileFault fault = LastFault();
        // A share refuses to rename over a file that another computer reads
        // this very moment; readers let go within moments. An SMB client
        // that replaces by removing the old file first may fail after the
        // removal, and a removed file that another computer holds open keeps
        // its name, unreadable, until they let go: unless the old file can
        // still be read, the new file may be the only one, and is renamed
        // again, never removed.
        const bool standing = Readable(native);
        if ((fault == FileFault::InUse || !standing) && tries < kBusyTries) {
            std::this_thread::sleep_for(kBusyPause);
            continue;
        }
        if (standing)
            RemoveOwn(temporary);
        else
            Keep({temporary, native});
        throw FileError(path, "Cannot replace", fault);
    }
    CrashPoint();
    // The file stands under this name now: the next step finds it at once.
    resolved_.keep(path, native);
    RemoveLeftBehind(native.parent_path());
}

// The most a disk writes whole even when the power fails part-way.
constexpr std::size_t kSectorBytes = 512;

void DiskFiles::overwrite(const std::string& path, const std::string& line)
{
    if (line.size() > kSectorBytes)
        return replace(path, line);
    const fs::path native = resolveOrThrow(path);
    // A file that cannot be opened for writing (missing, or read-only while
    // its folder is not) is replaced, as it always was.
    const Handle h = OpenForUpdate(native);
    if (h < 0)
        return replace(path, line);
    // Only the very bytes of a line as long are written over: nothing is
    // ever cut, so no longer file (a log, say) loses a byte, and a longer
    // line never shows after a crash as its first bytes only.
    if (SizeOf(h) != static_cast<long long>(line.size())) {
        Close(h);
        return replace(path, line);
    }
    CrashPoint();
    const bool ok = WriteAt(h, 0, line) && Flush(h);
    CrashPoint();
    const bool closed = Close(h);
    if (!ok || !closed)
        throw FileError(path, "Cannot write");
}

// A row the disk took only part of, as it filled up, would stay a torn
// line once another computer appends after it. Under the log's lock the part
// is taken back, but only when what the disk holds past the end this append
// began at is exactly a beginning of its bytes, nothing else: never a byte
// of another computer's. What cannot be taken back is completed by the row
// written again, if nothing follows it by then.
void TakeBackPart(const fs::path& native, const std::string& path, long long from, std::string_view bytes)
{
    try {
        long long size = -1;
        const Handle r = OpenUncached(native, path, size);
        long long end = 0;
        const std::string written = BytesOnDisk(r, path, from, end);
        Close(r);
        if (written.empty() || written.size() >= bytes.size() || !bytes.starts_with(written))
            return;
        const Handle h = OpenForUpdate(native);
        if (h < 0)
            return;
        if (Truncate(h, from))
            Flush(h);
        Close(h);
    } catch (const FileError&) {
        // The drive is gone meanwhile: the part stays, to be completed.
    }
}

namespace {

// Whether the disk holds the bytes at the place they were written, read
// past the client's cache: a share may put an append at a place of its own
// choosing (an SMB client at a size it kept), and the row would be lost
// over another computer's or stand where no reader looks.
bool WrittenThere(Handle r, const std::string& path, long long at, std::string_view bytes)
{
    long long end = 0;
    return std::string_view(BytesOnDisk(r, path, at, end)).starts_with(bytes);
}

} // namespace

void DiskFiles::append(const std::string& path, const std::string& content, const std::string& firstLine)
{
    const fs::path native = nativeOf(path);
    const Handle h = OpenForAppend(native);
    if (h < 0)
        Fail(path, "Cannot open for writing");
    // Where this computer's append goes on a share whose client does not
    // leave the end to the server (an SMB client through FUSE): the size the
    // client holds, asked of the server now; a look by the file's name may
    // answer from a size kept since before another computer's row. Then the
    // end of the file as the disk holds it, read past that size: as long as
    // the content and its first line, enough to tell an unfinished line that
    // this content would complete. The same handle reads the bytes back.
    const long long need = static_cast<long long>(firstLine.size() + content.size() + 2);
    long long size = -1;
    long long end = 0;
    std::string tail;
    Handle r = -1;
    try {
        r = OpenUncached(native, path, size);
        if (size < 0) {
            const FileFault fault = LastFault();
            Close(r);
            throw FileError(path, "Cannot write", fault);
        }
        tail = BytesOnDisk(r, path, size - need, end);
    } catch (const FileError&) {
        Close(h);
        throw;
    }
    if (static_cast<long long>(tail.size()) > need)
        tail.erase(0, tail.size() - static_cast<std::size_t>(need));
    const std::string bytes = Continuation(tail, static_cast<long long>(tail.size()) == end, firstLine, content);
    if (end <= size) {
        // The append goes to the end: the server's, or the client's size that
        // is the end.
        if (!WriteAndFlush(h, bytes)) {
            const FileFault fault = LastFault();
            Close(r);
            Close(h);
            TakeBackPart(native, path, end, bytes);
            throw FileError(path, "Cannot write", fault);
        }
    } else {
        // Another computer's bytes lie past the size the client holds, and
        // an append of a client that writes at its own size would go over
        // them: the end read from the disk under the lock decides.
        const Handle at = OpenForUpdate(native);
        const bool ok = at >= 0 && WriteAndFlushAt(at, end, bytes);
        const FileFault fault = ok ? FileFault::Other : LastFault();
        const bool closed = at < 0 || Close(at);
        if (!ok || !closed) {
            Close(r);
            Close(h);
            if (!ok && at >= 0)
                TakeBackPart(native, path, end, bytes);
            throw FileError(path, "Cannot write", fault);
        }
    }
    if (!Close(h)) {
        Close(r);
        throw FileError(path, "Cannot write");
    }
    bool there = false;
    try {
        there = WrittenThere(r, path, end, bytes);
        Close(r);
    } catch (const FileError&) {
        // A read that fails closes the handle itself; the write is asked
        // about again.
    }
    if (!there)
        throw FileError(path, "The row did not reach the log whole");
    RemoveLeftBehind(native.parent_path());
}

bool DiskFiles::create(const std::string& path, const std::string& content)
{
    return CreateNew(resolveOrThrow(path), content, path, true, Owned::No);
}

namespace {

// The holder's line inside a lock folder.
fs::path HolderIn(const fs::path& lock) { return lock / "holder"; }

} // namespace

bool DiskFiles::createLock(const std::string& path, const std::string& content)
{
    const fs::path native = lockOf(path);
    std::error_code ec;
    if (!MakeFolder(native, ec)) {
        if (!ec)
            return false;
        throw FileError(path, "Cannot create the lock (" + ec.message() + ")", FaultOfErrno(ec.value()));
    }
    CrashPoint();
    // The lock is held from here; its line only says by whom. Unless the
    // folder is gone at once: another logger took it, found it naming no
    // holder yet, for one left behind.
    try {
        CreateNew(HolderIn(native), content, path, false, Owned::WhileHeld);
    } catch (const FileError& e) {
        if (e.fault() == FileFault::NotFound)
            return false;
    }
    return true;
}

std::string DiskFiles::lockHolder(const std::string& path)
{
    try {
        const fs::path native = lockOf(path);
        try {
            return ReadWhole(HolderIn(native), path);
        } catch (const FileError&) {
            // A lock file an older logger left holds the line itself.
            std::error_code ec;
            return Look(native, ec) == Kind::File ? ReadWhole(native, path) : "";
        }
    } catch (const FileError&) {
        return "";
    }
}

void DiskFiles::removeLock(const std::string& path)
{
    const fs::path native = lockOf(path);
    // The holder's line, then the folder; a lock file an older logger left
    // is removed as the file it is. A share refuses to remove a file that
    // another computer reads this very moment (a logger looking who holds
    // the lock).
    auto isFile = [&] {
        std::error_code ec;
        return Look(native, ec) == Kind::File;
    };
    auto removed = [&] {
        if (!Remove(HolderIn(native)) && !isFile())
            return false;
        return RemoveFolder(native) || (isFile() && Remove(native));
    };
    for (int tries = 1; !removed(); ++tries) {
        if (tries >= kBusyTries)
            Fail(path, "Cannot remove");
        std::this_thread::sleep_for(kBusyPause);
    }
    CrashPoint();
}

bool DiskFiles::lockStands(const std::string& path)
{
    std::error_code ec;
    return Look(lockOf(path), ec) != Kind::Missing;
}

bool DiskFiles::removeEmptyLock(const std::string& path)
{
    // Its holder's file goes only while it is empty (a taker killed between
    // making it and writing its line leaves it so): a line written into it
    // meanwhile keeps the lock.
    std::error_code ec;
    const fs::path native = lockOf(path);
    if (Look(native, ec) == Kind::File)
        return false;
    const fs::path holder = HolderIn(native);
    if (Look(holder, ec) == Kind::File) {
        try {
            if (!ReadWhole(holder, path).empty())
                return false;
        } catch (const FileError&) {
            return false;
        }
        if (!Remove(holder))
            return false;
    }
    const bool removed = RemoveFolder(native);
    CrashPoint();
    return removed;
}

std::vector<FolderEntry> DiskFiles::list(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    bool found = false;
    const auto native = resolve(folder, found);
    if (!native || !found)
        return entries;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    native::Asked(3);
    for (fs::directory_iterator it(*native, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code timeError;
        native::Asked();
        const auto written = it->last_write_time(timeError);
        const bool isFolder = it->is_directory(timeError);
        if (timeError || (!isFolder && !it->is_regular_file(timeError)))
            continue;
        entries.push_back({it->path().filename().string(), isFolder,
                           std::chrono::duration_cast<std::chrono::seconds>(now - written)});
    }
    if (ec)
        throw FileError(folder, "Cannot list the folder", FaultOfErrno(ec.value()));
    return entries;
}

void DiskFiles::removeTemporary(const std::string& path)
{
    if (!path.ends_with(".tmp"))
        throw FileError(path, "Not a temporary file, not removed");
    if (!Remove(resolveOrThrow(path)))
        Fail(path, "Cannot remove");
}

void DiskFiles::makeFolder(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(resolveOrThrow(path), ec);
    if (ec)
        throw FileError(path, "Cannot create the folder");
}

std::string DiskFiles::nativePath(const std::string& path)
{
    try {
        auto native = resolve(path);
        return native ? native->string() : path + " (no folder is mapped to this drive)";
    } catch (const FileError&) {
        return path;
    }
}

} // namespace morvane
