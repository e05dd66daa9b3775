#include "platform/native_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <linux/magic.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace morvane::native {

Handle OpenForAppend(const std::filesystem::path& native)
{
    Asked();
    return ::open(native.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

Handle OpenNew(const std::filesystem::path& native)
{
    Asked();
    return ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

Handle OpenForReading(const std::filesystem::path& native)
{
    Asked();
    return ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
}

Handle OpenForUpdate(const std::filesystem::path& native)
{
    Asked();
    return ::open(native.c_str(), O_RDWR | O_CLOEXEC);
}

namespace {

// Whether the file's folder lies on a disk of this computer, whose page cache is the
// disk itself: a network file system (FUSE, SMB, NFS) may keep another
// computer's old bytes and sizes. Looked up once a folder; a folder that
// cannot tell counts as on the network, and is asked again next time.
bool OnLocalDisk(const std::filesystem::path& file)
{
    // The folder is the file's path up to its last slash, without the
    // parts of a path made anew on every read.
    const std::string_view path = file.native();
    const std::size_t slash = path.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
    static std::mutex guard;
    static std::map<std::string, bool, std::less<>> known;
    const std::lock_guard lock(guard);
    if (const auto at = known.find(folder); at != known.end())
        return at->second;
    struct statfs disk {};
    std::string name(folder);
    if (::statfs(name.c_str(), &disk) != 0)
        return false;
    static const std::set<long> kLocal = {EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC,       BTRFS_SUPER_MAGIC,
                                          TMPFS_MAGIC,      OVERLAYFS_SUPER_MAGIC, F2FS_SUPER_MAGIC,
                                          RAMFS_MAGIC,      MSDOS_SUPER_MAGIC,     0x2011BAB0 /* exfat */,
                                          0x2FC12FC1 /* zfs */};
    return known[std::move(name)] = kLocal.count(static_cast<long>(disk.f_type)) > 0;
}

} // namespace

Handle OpenForReadingUncached(const std::filesystem::path& native)
{
    Asked();
    // The computer's own disk answers from its page cache, which is the disk.
    if (OnLocalDisk(native))
        return ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    // O_DIRECT goes past the page cache and past the size the kernel keeps
    // of a FUSE file; a file system without it is read as it is.
    const Handle h = ::open(native.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (h >= 0 || errno != EINVAL)
        return h;
    return OpenForReading(native);
}

bool MayKeepOldSize(const std::filesystem::path& native) { return !OnLocalDisk(native); }

void PreferLargePages(void* room, std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto past = [page](const char* p) { return reinterpret_cast<std::uintptr_t>(p) % page; };
    // The whole pages inside the room.
    char* const start = static_cast<char*>(room);
    char* const from = start + (past(start) ? page - past(start) : 0);
    char* const to = start + bytes - past(start + bytes);
    // Only advice: where it cannot be followed the room is filled as ever.
    if (to > from)
        ::madvise(from, static_cast<std::size_t>(to - from), MADV_HUGEPAGE);
}

long long SizeOf(Handle h)
{
    Asked();
    return ::lseek(h, 0, SEEK_END);
}

long long SizeOnDisk(Handle h)
{
    Asked();
    // A FUSE client keeps a file's size for its attribute timeout, and a look
    // at the file by its name within it answers from there: the forced look
    // asks the client's server. The kernel's append then goes to that size.
    struct statx seen {};
    if (::statx(h, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &seen) == 0 && (seen.stx_mask & STATX_SIZE))
        return static_cast<long long>(seen.stx_size);
    if (errno != ENOSYS && errno != EINVAL)
        return -1;
    struct stat plain {};
    return ::fstat(h, &plain) == 0 ? static_cast<long long>(plain.st_size) : -1;
}

bool ReadAt(Handle h, long long at, std::string& bytes)
{
    Asked();
    return ::pread(h, bytes.data(), bytes.size(), at) == static_cast<long long>(bytes.size());
}

long long ReadSome(Handle h, char* into, std::size_t bytes)
{
    Asked();
    return ::read(h, into, bytes);
}

long long ReadSomeAt(Handle h, long long at, char* into, std::size_t bytes)
{
    Asked();
    return ::pread(h, into, bytes, at);
}

long long WriteOnce(Handle h, std::string_view bytes)
{
    Asked();
    return ::write(h, bytes.data(), bytes.size());
}

bool WriteAt(Handle h, long long at, std::string_view bytes)
{
    Asked();
    return ::pwrite(h, bytes.data(), bytes.size(), at) == static_cast<long long>(bytes.size());
}

bool Truncate(Handle h, long long size)
{
    Asked();
    return ::ftruncate(h, size) == 0;
}

bool Flush(Handle h)
{
    Asked();
    return ::fsync(h) == 0;
}

bool Close(Handle h)
{
    Asked();
    return ::close(h) == 0;
}

FileFault LastFault() { return FaultOfErrno(errno); }

bool LastWasFolder() { return errno == EISDIR; }

bool LastWasExisting() { return errno == EEXIST; }

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    Asked();
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    // An SMB share refuses to rename over a file that another client holds open.
    if (errno == EEXIST)
        errno = EBUSY;
    return false;
}

bool Remove(const std::filesystem::path& native)
{
    Asked();
    return ::unlink(native.c_str()) == 0 || errno == ENOENT;
}

bool RemoveFolder(const std::filesystem::path& native)
{
    Asked();
    return ::rmdir(native.c_str()) == 0 || errno == ENOENT;
}

} // namespace morvane::native
