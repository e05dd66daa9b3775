#pragma once

#include "platform/files.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace morvane::native {

// The few operations on an open file that the disk files are made of, one
// set for each operating system. A handle below 0 is a failed open, and
// LastFault() tells why; every call that fails leaves its cause there too.
using Handle = int;

// Reads and writes, created when missing; every write goes to the end.
Handle OpenForAppend(const std::filesystem::path& native);
// A new file only: fails when a file is already there.
Handle OpenNew(const std::filesystem::path& native);
Handle OpenForReading(const std::filesystem::path& native);
// Reads and writes an existing file in place.
Handle OpenForUpdate(const std::filesystem::path& native);
// Reads past what this computer keeps of the file: every read asks the
// server of a share for its bytes as they are now (on the computer's own
// disk, the page cache is the disk's bytes as they are now). Its reads are
// aligned: offsets and sizes in whole kUncachedBlock, into memory aligned
// as much.
Handle OpenForReadingUncached(const std::filesystem::path& native);
constexpr std::size_t kUncachedBlock = 4096;
// Whether this computer may keep a size of the file that is not the disk's
// (a share's client does, the computer's own disk does not): SizeOnDisk
// then tells the disk's.
bool MayKeepOldSize(const std::filesystem::path& native);
// Asks that room about to be filled with a large file's bytes be backed by
// the system's large pages where it has them: filling a cruise's log then
// takes a few page faults, not one for every 4 KiB.
void PreferLargePages(void* room, std::size_t bytes);

long long SizeOf(Handle h);
// The size as the disk (or the share's server) has it now: a client that
// keeps sizes for a while is made to ask. An append of a client that does
// not leave the end to the server is written at this size.
long long SizeOnDisk(Handle h);
bool ReadAt(Handle h, long long at, std::string& bytes);
long long ReadSome(Handle h, char* into, std::size_t bytes);
// At most bytes from the offset; fewer at the end of the file; -1 on failure.
long long ReadSomeAt(Handle h, long long at, char* into, std::size_t bytes);
// At most the whole of bytes in one write; what it wrote, or -1.
long long WriteOnce(Handle h, std::string_view bytes);
bool WriteAt(Handle h, long long at, std::string_view bytes);
// Ends the file at `size`, dropping what lies past it.
bool Truncate(Handle h, long long size);
// The file's bytes are on the disk.
bool Flush(Handle h);
bool Close(Handle h);

// Why the last failed call failed.
FileFault LastFault();
// Whether the last failed call failed because the path is a folder, or
// because a file is already there.
bool LastWasFolder();
bool LastWasExisting();

// Gives the file `from` the name `to`, over a file that has it. False with
// LastFault() set when it cannot.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes the file; true also when it was not there.
bool Remove(const std::filesystem::path& native);

// What is at a path: nothing, a file, a folder, or Unknown when the disk
// did not answer (`error` tells why).
enum class Kind { Missing, File, Folder, Unknown };
Kind Look(const std::filesystem::path& native, std::error_code& error);
// Makes one folder: false with `error` set when the disk refuses, false
// with it clear when something has the name already.
bool MakeFolder(const std::filesystem::path& native, std::error_code& error);
// Removes an empty folder; true also when it was not there.
bool RemoveFolder(const std::filesystem::path& native);

// The requests made of the disks so far, by every call above (each one a
// round trip on a network share); a folder listing counts as the open,
// read and close it takes.
long long Requests();
void Asked(int requests = 1);

} // namespace morvane::native
