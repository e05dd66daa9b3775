/*
 * Carries out file operations on C runtime handles, with renaming and deleting done by Win32
 * calls. The opens are all binary, so CR LF passes unchanged and offsets count the bytes on disk.
 * The fault queries read errno, so they must follow a failed runtime call before another one
 * overwrites it.
 */
#include "ground/platform/native_file.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace morvane::native {

Handle OpenForAppend(const std::filesystem::path& native)
{
    // Append mode moves to the end before each write, so the offset given to WriteAt has no effect
    // on this handle.
    return ::_wopen(native.c_str(), _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
}

Handle OpenNew(const std::filesystem::path& native)
{
    // _O_EXCL makes the open fail with EEXIST when the file is there, which LastWasExisting tests.
    return ::_wopen(native.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

Handle OpenForReading(const std::filesystem::path& native) { return ::_wopen(native.c_str(), _O_RDONLY | _O_BINARY); }

Handle OpenForUpdate(const std::filesystem::path& native) { return ::_wopen(native.c_str(), _O_RDWR | _O_BINARY); }

// Leaves the position at the end of the file.
long long SizeOf(Handle h) { return ::_lseeki64(h, 0, SEEK_END); }

// The caller sizes the buffer first; 10 bytes asked with 6 left gives false.
bool ReadAt(Handle h, long long at, std::string& bytes)
{
    return ::_lseeki64(h, at, SEEK_SET) == at &&
           ::_read(h, bytes.data(), static_cast<unsigned>(bytes.size())) == static_cast<int>(bytes.size());
}

long long ReadSome(Handle h, char* into, std::size_t bytes) { return ::_read(h, into, static_cast<unsigned>(bytes)); }

long long WriteOnce(Handle h, std::string_view bytes)
{
    return ::_write(h, bytes.data(), static_cast<unsigned>(bytes.size()));
}

bool WriteAt(Handle h, long long at, std::string_view bytes)
{
    return ::_lseeki64(h, at, SEEK_SET) == at && WriteOnce(h, bytes) == static_cast<long long>(bytes.size());
}

bool Flush(Handle h) { return ::_commit(h) == 0; }

bool Close(Handle h) { return ::_close(h) == 0; }

FileFault LastFault() { return FaultOfErrno(errno); }

bool LastWasFolder() { return errno == EISDIR; }

bool LastWasExisting() { return errno == EEXIST; }

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool Remove(const std::filesystem::path& native)
{
    // A file already gone counts as removed.
    return ::DeleteFileW(native.c_str()) != 0 || ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

} // namespace morvane::native
