#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvane {

// Why a file operation failed, as far as the operator can act on it. A
// refusal (read-only, refused, full, not found, in use) is the drive's
// answer, not a drive that is away: the event is kept locally and waits.
enum class FileFault {
    Other,    // the drive failed the request or did not answer
    NotFound, // the file or its folder is not there
    ReadOnly, // the drive takes no writes at all
    Refused,  // the drive refuses this write (permissions)
    Full,     // no room left on the drive
    InUse,    // another program holds the file open
};

// A few words for the operator: "the drive is read-only".
std::string FaultText(FileFault fault);
// The fault of a C library error number (errno).
FileFault FaultOfErrno(int error);

// A file operation that did not succeed. Handlers that have a failure path
// catch it; everything else lets it travel up to the handler that retries.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, const std::string& what, FileFault fault = FileFault::Other)
        : std::runtime_error(what + ": " + path), path_(std::move(path)), fault_(fault)
    {
    }
    const std::string& path() const { return path_; }
    FileFault fault() const { return fault_; }
    // The drive answered, and said no: retrying at once will not help.
    bool refused() const { return fault_ != FileFault::Other; }

private:
    std::string path_;
    FileFault fault_;
};

// One file of a folder.
struct FolderEntry {
    std::string name;
    bool folder = false;
    std::chrono::seconds age; // since it was last written, as the drive's clock has it
};

// The program's only way to the disk. Paths are in the configuration's own
// form ("C:\Morvane\Buttons.txt", "Q:\...\Events\"); the implementation maps
// them to the machine when it touches the disk.
class Files {
public:
    virtual ~Files() = default;

    // True when a file or folder is at the path, false when nothing is there.
    // A test that cannot tell (a drive that fails the request) throws
    // FileError: an unanswered question is no reason to start a new file.
    virtual bool exists(const std::string& path) = 0;
    // The whole file as bytes. Throws FileError.
    virtual std::string readAll(const std::string& path) = 0;
    // The whole file, or nullopt when nothing is at the path: one request
    // where a test and a read would be two. Throws FileError, also when the
    // drive cannot tell whether the file is there.
    virtual std::optional<std::string> readIfThere(const std::string& path) = 0;
    // At most the last `bytes` bytes of the file. Throws FileError.
    virtual std::string readTail(const std::string& path, std::size_t bytes) = 0;
    // Replaces the file so that a reader sees the old or the new content,
    // never a part of it; two writers never share a temporary file. Throws
    // FileError.
    virtual void replace(const std::string& path, const std::string& content) = 0;
    // For a one-line file of this computer's own, which no other computer
    // reads: writes the line over the file in place, in one write, when the
    // file is exactly as long as the line, and returns once it is on the
    // disk; any other file (missing, shorter, longer, not to be opened for
    // writing) and a line longer than a disk sector are replaced instead,
    // and nothing is ever cut. A crash part-way leaves the old line or the
    // new one. Throws FileError.
    virtual void overwrite(const std::string& path, const std::string& line) = 0;
    // Appends, creating the file when missing; the bytes reach the disk
    // before it returns. Never cuts the file: other computers may have
    // appended meanwhile. An empty file gets firstLine (a log's header) and
    // its line end before the content, in the same write. Content that
    // would follow a line left unfinished starts on a line of its own, but a
    // line that is the start of this very content (its write cut short)
    // is completed. The bytes are read back where they were written, past
    // any cache: a FileError when the disk holds others there (a share that
    // put them at a place of its own choosing). Throws FileError.
    virtual void append(const std::string& path, const std::string& content, const std::string& firstLine = {}) = 0;
    // Creates the file exclusively, with its content, and returns once the
    // bytes are on the disk: false when a file is already there. Another
    // computer may see it empty for a moment. A write that fails leaves the
    // file as it is: on some shares another computer may have made the same
    // file at the same moment. Throws FileError.
    virtual bool create(const std::string& path, const std::string& content) = 0;
    // Takes a lock: the folder `path` (its name ends in ".lock"), made only
    // when nothing has the name, and the holder's line in it; false when a
    // lock (a folder, or a file an older logger left) is there. A folder is
    // made exclusively by every share, an exclusive create of a file is not
    // (an SMB client through FUSE makes the file for both of two computers
    // at once). The holder's line is not waited for on the disk: a lock
    // matters only while its holder runs. Throws FileError.
    virtual bool createLock(const std::string& path, const std::string& content) = 0;
    // The holder's line of the lock at path; empty when there is none or it
    // cannot be read (gone, or not yet written).
    virtual std::string lockHolder(const std::string& path) = 0;
    // Whether a lock still stands at path, by one look that changes nothing:
    // what a logger waiting for a lock asks between its tries to take it.
    // On an SMB share through FUSE a try to make the lock while its holder
    // removes it leaves the client answering every call with an I/O error
    // for seconds; a look does not. False when the lock may be gone (then it
    // is tried); true also when the drive cannot tell, as a Windows share
    // answers a look at a folder that its holder is removing this moment.
    virtual bool lockStands(const std::string& /*path*/) { return false; }
    // Removes a lock (its name ends in ".lock", a folder or a file); nothing
    // else is ever removed, so no log of any computer can be. A missing lock
    // is no failure. Throws FileError, also for a path that names no lock.
    virtual void removeLock(const std::string& path) = 0;
    // Removes a lock that names no holder: false, and the lock stays, when
    // it names one by now (another logger that took it a moment ago is
    // writing its line). Throws FileError.
    virtual bool removeEmptyLock(const std::string& path)
    {
        removeLock(path);
        return true;
    }
    // The files and folders of a folder: names and how long ago each was
    // last written.
    // Empty for a folder that is not there. Throws FileError.
    virtual std::vector<FolderEntry> list(const std::string& folder) = 0;
    // Removes a temporary file (its name ends in ".tmp") that a writer left;
    // nothing else. A missing one is no failure. Throws FileError.
    virtual void removeTemporary(const std::string& path) = 0;
    // Creates the folder and any missing parents. Throws FileError.
    virtual void makeFolder(const std::string& path) = 0;
    // Where the path lies on this machine, for messages.
    virtual std::string nativePath(const std::string& path) = 0;
};

// The lines of a text; a line ends at CR LF or LF, and also at a lone CR
// when loneCrEnds is set (the current-position file).
std::vector<std::string> SplitLines(const std::string& text, bool loneCrEnds = false);
// Reads a text file into lines. Throws FileError.
std::vector<std::string> ReadLines(Files& files, const std::string& path, bool loneCrEnds = false);
// The first line of a text, empty for an empty one.
std::string FirstLine(const std::string& text);
// The first line of a text file, empty for an empty file. Throws FileError.
std::string ReadFirstLine(Files& files, const std::string& path);
// The lines, each ended by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

} // namespace morvane
