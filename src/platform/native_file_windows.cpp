#include "platform/native_file.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace morvane::native {

namespace {

// Why this thread's last call failed: Windows' error where Windows said
// it, else the C library's.
struct LastFailure {
    DWORD windows = ERROR_SUCCESS;
    int error = 0;
    bool folder = false;
};
thread_local LastFailure last;

FileFault FaultOfWindows(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileFault::InUse;
    case ERROR_WRITE_PROTECT:
        return FileFault::ReadOnly;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileFault::Full;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileFault::NotFound;
    case ERROR_ACCESS_DENIED:
        return FileFault::Refused;
    default:
        return FileFault::Other;
    }
}

bool IsFolder(const std::filesystem::path& native)
{
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

template <typename Result> Result FailedWindows(DWORD error, Result result, bool folder = false)
{
    last = {error, 0, folder};
    return result;
}

// A C library call's failure, with the Windows error under it when there is one.
template <typename Result> Result FailedLibrary(Result result)
{
    last = {static_cast<DWORD>(_doserrno), errno, false};
    return result;
}

// The logger's own opens let every other computer and program read, write
// and replace the file while it is open here: the shared files are written
// by several computers at once, and a replace must not wait on a reader.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Handle Open(const std::filesystem::path& native, DWORD access, DWORD disposition, int flags,
            DWORD attributes = FILE_ATTRIBUTE_NORMAL)
{
    const HANDLE file = ::CreateFileW(native.c_str(), access, kShareAll, nullptr, disposition, attributes, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return FailedWindows(error, -1, error == ERROR_ACCESS_DENIED && IsFolder(native));
    }
    const int h = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), flags | _O_BINARY);
    if (h < 0) {
        ::CloseHandle(file);
        return FailedLibrary(-1);
    }
    return h;
}

// Windows refuses to replace a file while anyone holds it open, however
// the opener shares it: the file is in use, unless it may not be deleted
// at all (an open for deleting it is then refused too, and not by sharing).
bool InUseRatherThanForbidden(const std::filesystem::path& native)
{
    const HANDLE file = ::CreateFileW(native.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return true;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

} // namespace

// Append-only access: Windows itself puts every write at the end of the
// file, however many computers append at once.
Handle OpenForAppend(const std::filesystem::path& native)
{
    Asked();
    return Open(native, GENERIC_READ | FILE_APPEND_DATA, OPEN_ALWAYS, _O_RDWR);
}

Handle OpenNew(const std::filesystem::path& native)
{
    Asked();
    return Open(native, GENERIC_WRITE, CREATE_NEW, _O_WRONLY);
}

Handle OpenForReading(const std::filesystem::path& native)
{
    Asked();
    return Open(native, GENERIC_READ, OPEN_EXISTING, _O_RDONLY);
}

Handle OpenForUpdate(const std::filesystem::path& native)
{
    Asked();
    return Open(native, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, _O_RDWR);
}

// Windows' own cache of a file on a share is given up as soon as another
// client writes to it; unbuffered reads ask the server all the same.
Handle OpenForReadingUncached(const std::filesystem::path& native)
{
    Asked();
    return Open(native, GENERIC_READ, OPEN_EXISTING, _O_RDONLY, FILE_FLAG_NO_BUFFERING);
}

// Which folders lie on a share is not asked here: every file may.
bool MayKeepOldSize(const std::filesystem::path&) { return true; }

// Large pages there need a privilege the logger does not ask for.
void PreferLargePages(void*, std::size_t) {}

long long SizeOnDisk(Handle h)
{
    Asked();
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(reinterpret_cast<HANDLE>(::_get_osfhandle(h)), &size))
        return FailedWindows(::GetLastError(), -1LL);
    return size.QuadPart;
}

long long SizeOf(Handle h)
{
    Asked();
    const long long size = ::_lseeki64(h, 0, SEEK_END);
    return size < 0 ? FailedLibrary(-1LL) : size;
}

bool ReadAt(Handle h, long long at, std::string& bytes)
{
    Asked();
    if (::_lseeki64(h, at, SEEK_SET) != at)
        return FailedLibrary(false);
    const int got = ::_read(h, bytes.data(), static_cast<unsigned>(bytes.size()));
    if (got < 0)
        return FailedLibrary(false);
    return got == static_cast<int>(bytes.size()) || FailedWindows(ERROR_HANDLE_EOF, false);
}

long long ReadSome(Handle h, char* into, std::size_t bytes)
{
    Asked();
    const int got = ::_read(h, into, static_cast<unsigned>(bytes));
    return got < 0 ? FailedLibrary(-1LL) : got;
}

long long ReadSomeAt(Handle h, long long at, char* into, std::size_t bytes)
{
    Asked();
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD got = 0;
    if (::ReadFile(reinterpret_cast<HANDLE>(::_get_osfhandle(h)), into, static_cast<DWORD>(bytes), &got, &where))
        return got;
    const DWORD error = ::GetLastError();
    return error == ERROR_HANDLE_EOF ? 0 : FailedWindows(error, -1LL);
}

long long WriteOnce(Handle h, std::string_view bytes)
{
    Asked();
    const int wrote = ::_write(h, bytes.data(), static_cast<unsigned>(bytes.size()));
    return wrote < 0 ? FailedLibrary(-1LL) : wrote;
}

bool WriteAt(Handle h, long long at, std::string_view bytes)
{
    if (::_lseeki64(h, at, SEEK_SET) != at)
        return FailedLibrary(false);
    // Windows writes less than it was given only when the disk is full.
    const long long wrote = WriteOnce(h, bytes);
    return wrote == static_cast<long long>(bytes.size()) || (wrote >= 0 && FailedWindows(ERROR_DISK_FULL, false));
}

bool Truncate(Handle h, long long size)
{
    Asked();
    return ::_chsize_s(h, size) == 0 || FailedLibrary(false);
}

bool Flush(Handle h)
{
    Asked();
    return ::_commit(h) == 0 || FailedLibrary(false);
}

bool Close(Handle h)
{
    Asked();
    return ::_close(h) == 0 || FailedLibrary(false);
}

FileFault LastFault()
{
    if (last.windows != ERROR_SUCCESS)
        return FaultOfWindows(last.windows);
    return FaultOfErrno(last.error);
}

bool LastWasFolder() { return last.folder; }

bool LastWasExisting()
{
    return last.windows == ERROR_FILE_EXISTS || last.windows == ERROR_ALREADY_EXISTS ||
           (last.windows == ERROR_SUCCESS && last.error == EEXIST);
}

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    Asked();
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED && !IsFolder(to) && InUseRatherThanForbidden(to))
        return FailedWindows(ERROR_SHARING_VIOLATION, false);
    return FailedWindows(error, false, error == ERROR_ACCESS_DENIED && IsFolder(to));
}

bool Remove(const std::filesystem::path& native)
{
    Asked();
    if (::DeleteFileW(native.c_str()))
        return true;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           FailedWindows(error, false, error == ERROR_ACCESS_DENIED && IsFolder(native));
}

bool RemoveFolder(const std::filesystem::path& native)
{
    Asked();
    if (::RemoveDirectoryW(native.c_str()))
        return true;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || FailedWindows(error, false);
}

} // namespace morvane::native
