#include "ground/platform/disk_files.h"

#include "ground/platform/computer_name.h"
#include "ground/platform/crash_points.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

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
    fs::directory_iterator it(folder, ec);
    listed = !ec;
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), name))
            return it->path();
    }
    return std::nullopt;
}

#ifdef _WIN32
using Handle = int;
Handle OpenForAppend(const fs::path& native)
{
    return ::_wopen(native.c_str(), _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
}
Handle OpenNew(const fs::path& native)
{
    return ::_wopen(native.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long long SizeOf(Handle h) { return ::_lseeki64(h, 0, SEEK_END); }
bool ReadByteAt(Handle h, long long at, char& c) { return ::_lseeki64(h, at, SEEK_SET) == at && ::_read(h, &c, 1) == 1; }
long long WriteOnce(Handle h, const std::string& bytes)
{
    return ::_write(h, bytes.data(), static_cast<unsigned>(bytes.size()));
}
bool Flush(Handle h) { return ::_commit(h) == 0; }
Handle OpenForReading(const fs::path& native) { return ::_wopen(native.c_str(), _O_RDONLY | _O_BINARY); }
long long ReadSome(Handle h, char* into, std::size_t bytes) { return ::_read(h, into, static_cast<unsigned>(bytes)); }
Handle OpenForUpdate(const fs::path& native) { return ::_wopen(native.c_str(), _O_RDWR | _O_BINARY); }
bool ReadAt(Handle h, long long at, std::string& bytes)
{
    return ::_lseeki64(h, at, SEEK_SET) == at &&
           ::_read(h, bytes.data(), static_cast<unsigned>(bytes.size())) == static_cast<int>(bytes.size());
}
bool WriteAt(Handle h, long long at, const std::string& bytes)
{
    return ::_lseeki64(h, at, SEEK_SET) == at && WriteOnce(h, bytes) == static_cast<long long>(bytes.size());
}
bool Close(Handle h) { return ::_close(h) == 0; }
#else
using Handle = int;
Handle OpenForAppend(const fs::path& native)
{
    return ::open(native.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}
Handle OpenNew(const fs::path& native) { return ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
long long SizeOf(Handle h) { return ::lseek(h, 0, SEEK_END); }
bool ReadByteAt(Handle h, long long at, char& c) { return ::pread(h, &c, 1, at) == 1; }
long long WriteOnce(Handle h, const std::string& bytes) { return ::write(h, bytes.data(), bytes.size()); }
bool Flush(Handle h) { return ::fsync(h) == 0; }
Handle OpenForReading(const fs::path& native) { return ::open(native.c_str(), O_RDONLY | O_CLOEXEC); }
long long ReadSome(Handle h, char* into, std::size_t bytes) { return ::read(h, into, bytes); }
Handle OpenForUpdate(const fs::path& native) { return ::open(native.c_str(), O_RDWR | O_CLOEXEC); }
bool ReadAt(Handle h, long long at, std::string& bytes)
{
    return ::pread(h, bytes.data(), bytes.size(), at) == static_cast<long long>(bytes.size());
}
bool WriteAt(Handle h, long long at, const std::string& bytes)
{
    return ::pwrite(h, bytes.data(), bytes.size(), at) == static_cast<long long>(bytes.size());
}
bool Close(Handle h) { return ::close(h) == 0; }
#endif

// One write of the whole content, so that no other computer's row can come
// between two pieces of it, then the flush to the disk.
bool WriteAndFlush(Handle h, const std::string& bytes)
{
    CrashPoint();
    const bool written = WriteOnce(h, bytes) == static_cast<long long>(bytes.size());
    CrashPoint();
    const bool flushed = written && Flush(h);
    CrashPoint();
    return flushed;
}

// A temporary name in the file's folder for this writer: this computer, this
// process and a count of its own.
fs::path TemporaryBeside(const fs::path& native)
{
    static std::atomic<unsigned> counter{0};
#ifdef _WIN32
    const long pid = ::_getpid();
#else
    const long pid = static_cast<long>(::getpid());
#endif
    fs::path temporary = native;
    temporary += "." + ComputerName() + "." + std::to_string(pid) + "." + std::to_string(++counter) + ".tmp";
    return temporary;
}

// Tries of a temporary name before the write is given up: another name is
// taken only when a file has the name already.
constexpr int kTemporaryNames = 100;

// Writes a temporary file beside the file, durably unless told otherwise,
// and gives its name. The file is made new and exclusively, so it is this
// writer's own even where two computers share a name or a process number
// comes round again: nothing there before is cut, and only it is removed
// when the write fails.
fs::path WriteTemporaryFile(const fs::path& native, const std::string& content, const std::string& path,
                            bool flushed = true)
{
    for (int tries = 0; tries < kTemporaryNames; ++tries) {
        const fs::path temporary = TemporaryBeside(native);
        const Handle h = OpenNew(temporary);
        if (h < 0 && errno == EEXIST)
            continue;
        if (h < 0)
            throw FileError(path, "Cannot open for writing");
        const bool written =
            flushed ? WriteAndFlush(h, content) : WriteOnce(h, content) == static_cast<long long>(content.size());
        const bool closed = Close(h);
        if (!written || !closed) {
            std::error_code ec;
            fs::remove(temporary, ec);
            throw FileError(path, "Cannot write");
        }
        return temporary;
    }
    throw FileError(path, "Cannot open for writing");
}

// Gives the finished temporary file the name, unless a file has it already.
bool LinkNew(const fs::path& temporary, const fs::path& native)
{
#ifdef _WIN32
    if (::MoveFileExW(temporary.c_str(), native.c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw std::system_error(static_cast<int>(error), std::system_category());
#else
    if (::link(temporary.c_str(), native.c_str()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    throw std::system_error(errno, std::generic_category());
#endif
}

// The whole file in as few calls as a disk allows: a read that gives less
// than it was asked for has reached the end of the file.
std::string ReadWhole(const fs::path& native, const std::string& path)
{
    const Handle h = OpenForReading(native);
    if (h < 0)
        throw FileError(path, "Cannot open for reading");
    std::string content;
    char block[1 << 16];
    for (;;) {
        const long long got = ReadSome(h, block, sizeof block);
        if (got < 0) {
            const bool folder = errno == EISDIR;
            Close(h);
            throw FileError(path, folder ? "Is a folder, not a file" : "Cannot read");
        }
        content.append(block, static_cast<std::size_t>(got));
        if (static_cast<std::size_t>(got) < sizeof block)
            break;
    }
    Close(h);
    return content;
}

std::string ReadTail(const fs::path& native, const std::string& path, std::size_t bytes)
{
    std::ifstream in(native, std::ios::binary);
    if (!in)
        throw FileError(path, "Cannot open for reading");
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    const std::size_t from = size > bytes ? size - bytes : 0;
    in.seekg(static_cast<std::streamoff>(from), std::ios::beg);
    std::string tail(size - from, '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    if (in.bad())
        throw FileError(path, "Cannot read");
    tail.resize(static_cast<std::size_t>(in.gcount()));
    return tail;
}

// Whether a part of a path is there; throws when the drive cannot tell.
bool Present(const fs::path& native, const std::string& path)
{
    std::error_code ec;
    const auto status = fs::status(native, ec);
    if (status.type() == fs::file_type::not_found)
        return false;
    if (ec)
        throw FileError(path, "Cannot tell whether it exists (" + ec.message() + ")");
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
        if (auto native = InKnownFolder(*folder, split->second, drives_.toNative(split->first) == *folder, path, found)) {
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
    return ReadWhole(*native, path);
}

std::string DiskFiles::readTail(const std::string& path, std::size_t bytes)
{
    return read(path, [&](const fs::path& native) { return ReadTail(native, path, bytes); });
}

void DiskFiles::replace(const std::string& path, const std::string& content)
{
    const auto native = resolveOrThrow(path);
    const fs::path temporary = WriteTemporaryFile(native, content, path);
    std::error_code ec;
    fs::rename(temporary, native, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw FileError(path, "Cannot replace");
    }
    CrashPoint();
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

void DiskFiles::append(const std::string& path, const std::string& content)
{
    const fs::path native = resolveOrThrow(path);
    const Handle h = OpenForAppend(native);
    if (h < 0)
        throw FileError(path, "Cannot open for writing");
    // A line left unfinished by a failed write stays as it is (it may be
    // followed by other computers' rows); the content starts a line of its own.
    const long long size = SizeOf(h);
    char last = '\n';
    bool ok = size >= 0 && (size == 0 || ReadByteAt(h, size - 1, last));
    ok = ok && WriteAndFlush(h, last == '\n' ? content : "\r\n" + content);
    const bool closed = Close(h);
    if (!ok || !closed)
        throw FileError(path, "Cannot write");
}

bool DiskFiles::replaceEnd(const std::string& path, const std::string& oldEnd, const std::string& newEnd)
{
    const fs::path native = resolveOrThrow(path);
    const Handle h = OpenForUpdate(native);
    if (h < 0)
        throw FileError(path, "Cannot open for writing");
    const long long size = SizeOf(h);
    const long long at = size - static_cast<long long>(oldEnd.size());
    std::string end(oldEnd.size(), '\0');
    const bool read = size >= 0 && (at < 0 || ReadAt(h, at, end));
    const bool matches = read && at >= 0 && end == oldEnd;
    // One write: a crash in it leaves an end that is not the old one, and
    // the next writer rebuilds the end from what is there.
    const bool written = !matches || (WriteAt(h, at, newEnd) && Flush(h));
    const bool closed = Close(h);
    if (!read)
        throw FileError(path, "Cannot read");
    if (!written || !closed)
        throw FileError(path, "Cannot write");
    return matches;
}

bool DiskFiles::create(const std::string& path, const std::string& content)
{
    return createFile(path, content, true);
}

bool DiskFiles::createLock(const std::string& path, const std::string& content)
{
    return createFile(path, content, false);
}

bool DiskFiles::createFile(const std::string& path, const std::string& content, bool flushed)
{
    const auto native = resolveOrThrow(path);
    const fs::path temporary = WriteTemporaryFile(native, content, path, flushed);
    bool created = false;
    std::error_code ec;
    try {
        created = LinkNew(temporary, native);
    } catch (const std::system_error&) {
        fs::remove(temporary, ec);
        throw FileError(path, "Cannot create");
    }
    CrashPoint();
    fs::remove(temporary, ec);
    return created;
}

void DiskFiles::removeLock(const std::string& path)
{
    if (!path.ends_with(".lock"))
        throw FileError(path, "Not a lock, not removed");
    const auto native = resolveOrThrow(path);
    std::error_code ec;
    fs::remove(native, ec);
    if (ec)
        throw FileError(path, "Cannot remove");
    CrashPoint();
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
