/*
 * Measures what calls on one part of the drives cost in disk requests, while another Files object
 * does the work. Each file operation hands count its path and a lambda over the real call; count
 * reads native::Requests() before and after, and adds the difference to sharedRequests when the
 * path carries the prefix. Results and exceptions reach the caller unchanged.
 */
#pragma once

#include "platform/files.h"
#include "platform/native_file.h"

#include <string>

namespace morvane::testing {

// Passes every call to the real files and counts the requests each one
// made of the disk (opens, reads, writes, flushes, looks, renames,
// removals) on the files under a prefix: the shared drive, where each
// request is a round trip to the server.
class CountingFiles : public Files {
    // Runs the call; its requests count when its path is on the share.
    template <typename Call> auto count(const std::string& path, Call call)
    {
        // Only the growth of the counter matters: at 40 before the call and 43 after it, a path on
        // the share adds 3.
        const long long before = native::Requests();
        struct Tally {
            CountingFiles& files;
            bool shared;
            long long before;
            // The destructor does the adding, so it happens after the call in the return statement
            // has finished and also when that call throws. It also lets one template serve calls
            // that return a value and calls that return nothing.
            ~Tally()
            {
                if (shared)
                    files.sharedRequests += native::Requests() - before;
            }
        } tally{*this, path.starts_with(shared_), before};
        return call();
    }

public:
    // The prefix is compared character by character, so case and separators must match the paths
    // as callers write them; an empty prefix counts every path. The real files are held by
    // reference and must outlive this object.
    CountingFiles(Files& real, std::string sharedPrefix) : real_(real), shared_(std::move(sharedPrefix)) {}

    // A running total that no method sets back; to measure one step, zero it first or take a
    // difference.
    long long sharedRequests = 0;

    bool exists(const std::string& p) override
    {
        return count(p, [&] { return real_.exists(p); });
    }
    std::string readAll(const std::string& p) override
    {
        return count(p, [&] { return real_.readAll(p); });
    }
    std::optional<std::string> readIfThere(const std::string& p) override
    {
        return count(p, [&] { return real_.readIfThere(p); });
    }
    std::string readTail(const std::string& p, std::size_t n) override
    {
        return count(p, [&] { return real_.readTail(p, n); });
    }
    void replace(const std::string& p, const std::string& c) override
    {
        count(p, [&] { real_.replace(p, c); });
    }
    void overwrite(const std::string& p, const std::string& l) override
    {
        count(p, [&] { real_.overwrite(p, l); });
    }
    void append(const std::string& p, const std::string& c, const std::string& firstLine = {}) override
    {
        count(p, [&] { real_.append(p, c, firstLine); });
    }
    bool create(const std::string& p, const std::string& c) override
    {
        return count(p, [&] { return real_.create(p, c); });
    }
    bool createLock(const std::string& p, const std::string& c) override
    {
        return count(p, [&] { return real_.createLock(p, c); });
    }
    std::string lockHolder(const std::string& p) override
    {
        return count(p, [&] { return real_.lockHolder(p); });
    }
    bool lockStands(const std::string& p) override
    {
        return count(p, [&] { return real_.lockStands(p); });
    }
    void removeLock(const std::string& p) override
    {
        count(p, [&] { real_.removeLock(p); });
    }
    // The folder's own text must carry the prefix: with "Q:\Events\" as prefix, listing
    // "Q:\Events" is not counted.
    std::vector<FolderEntry> list(const std::string& f) override
    {
        return count(f, [&] { return real_.list(f); });
    }
    void removeTemporary(const std::string& p) override
    {
        count(p, [&] { real_.removeTemporary(p); });
    }
    void makeFolder(const std::string& p) override
    {
        count(p, [&] { real_.makeFolder(p); });
    }
    // Goes around count, so translating a name never changes the tally.
    std::string nativePath(const std::string& p) override { return real_.nativePath(p); }

private:
    Files& real_;
    std::string shared_;
};

} // namespace morvane::testing
