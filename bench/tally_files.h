/*
 * Counts the calls made on a Files object and keeps a copy of what was to be written, while the
 * wrapped object does the work. Calls that write go through note(), which records path, bytes and
 * kind before the call is forwarded; the others add to the count inline. The count and the list
 * only grow here, so a user compares or resets them between stretches.
 */
#pragma once

#include "platform/files.h"

#include <string>
#include <vector>

namespace morvane::bench {

// Passes every call to the real files and notes each one, and the bytes of
// each write, so that a figure can be set beside the same bytes written
// plainly.
class TallyFiles : public Files {
public:
    // How a write reaches the file.
    enum class Kind { Appended, Replaced, WrittenOver };
    struct Write {
        std::string path;
        std::string bytes;
        // False for lock files alone, which createLock notes that way.
        bool durable = true;
        Kind kind = Kind::Appended;
    };

    // Keeps a reference, so the real files must outlive this object.
    explicit TallyFiles(Files& real) : real_(real) {}

    int calls = 0;
    std::vector<Write> writes;

    // The comma counts the call first and then returns the real result, which works for the void
    // methods too.
    bool exists(const std::string& p) override { return ++calls, real_.exists(p); }
    std::string readAll(const std::string& p) override { return ++calls, real_.readAll(p); }
    std::optional<std::string> readIfThere(const std::string& p) override { return ++calls, real_.readIfThere(p); }
    std::string readTail(const std::string& p, std::size_t n) override { return ++calls, real_.readTail(p, n); }
    void replace(const std::string& p, const std::string& c) override
    {
        note(p, c, true, Kind::Replaced);
        real_.replace(p, c);
    }
    void overwrite(const std::string& p, const std::string& l) override
    {
        note(p, l, true, Kind::WrittenOver);
        real_.overwrite(p, l);
    }
    void append(const std::string& p, const std::string& c, const std::string& firstLine = {}) override
    {
        note(p, c);
        real_.append(p, c, firstLine);
    }
    bool create(const std::string& p, const std::string& c) override
    {
        // Noted before the outcome is known, so a create that returns false still leaves an entry.
        note(p, c);
        return real_.create(p, c);
    }
    bool createLock(const std::string& p, const std::string& c) override
    {
        note(p, c, false);
        return real_.createLock(p, c);
    }
    std::string lockHolder(const std::string& p) override { return ++calls, real_.lockHolder(p); }
    void removeLock(const std::string& p) override { return ++calls, real_.removeLock(p); }
    std::vector<FolderEntry> list(const std::string& f) override { return ++calls, real_.list(f); }
    void removeTemporary(const std::string& p) override { return ++calls, real_.removeTemporary(p); }
    void makeFolder(const std::string& p) override { return ++calls, real_.makeFolder(p); }
    // The one call that is passed on without being counted.
    std::string nativePath(const std::string& p) override { return real_.nativePath(p); }

private:
    // Counts the call itself, so a method that uses it must not add to calls as well.
    void note(const std::string& path, const std::string& bytes, bool durable = true, Kind kind = Kind::Appended)
    {
        ++calls;
        writes.push_back({path, bytes, durable, kind});
    }
    Files& real_;
};

} // namespace morvane::bench
