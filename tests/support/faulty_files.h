#pragma once

#include "platform/files.h"

#include <map>
#include <string>

namespace morvane::testing {

// Passes every call to the real files, but fails the operations on chosen
// paths a set number of times (or always), as a lost network drive does.
class FaultyFiles : public Files {
public:
    static constexpr int kAlways = -1;

    explicit FaultyFiles(Files& real) : real_(real) {}

    // Reads of the path fail the next `times` calls (kAlways: every call).
    void failReads(const std::string& path, int times = kAlways) { readFaults_[path] = times; }
    // Writes (replace, overwrite, append, create) of the path fail likewise,
    // for the reason given.
    void failWrites(const std::string& path, int times = kAlways, FileFault fault = FileFault::Other)
    {
        writeFaults_[path] = times;
        writeFaultKinds_[path] = fault;
    }
    // Appends of the path reach the disk but report a failure the next
    // `times` calls, as a drive that loses its answer.
    void loseAppendAnswers(const std::string& path, int times) { lostAnswers_[path] = times; }
    // Existence tests of the path cannot tell the next `times` calls, as a
    // network share that fails one request and answers the next.
    void failExists(const std::string& path, int times = kAlways) { existsFaults_[path] = times; }
    // The path and everything under it reads as missing.
    void hide(const std::string& prefix) { hidden_ = prefix; }
    // Every call on the path and everything under it fails, as a drive that
    // is away altogether (its server gone) answers; empty: back again.
    void takeAway(const std::string& prefix) { away_ = prefix; }

    int readsOf(const std::string& path) const;

    bool exists(const std::string& path) override;
    std::string readAll(const std::string& path) override;
    // An existence test and a read, each with its injected faults.
    std::optional<std::string> readIfThere(const std::string& path) override;
    std::string readTail(const std::string& path, std::size_t bytes) override;
    void replace(const std::string& path, const std::string& content) override;
    void overwrite(const std::string& path, const std::string& line) override;
    void append(const std::string& path, const std::string& content, const std::string& firstLine = {}) override;
    bool create(const std::string& path, const std::string& content) override;
    bool createLock(const std::string& path, const std::string& content) override;
    std::string lockHolder(const std::string& path) override
    {
        return hidden(path) || (!away_.empty() && path.starts_with(away_)) ? "" : real_.lockHolder(path);
    }
    // A look; one that the path's injected existence faults trip answers
    // that the lock stands.
    bool lockStands(const std::string& path) override;
    void removeLock(const std::string& path) override;
    std::vector<FolderEntry> list(const std::string& folder) override;
    void removeTemporary(const std::string& path) override;
    void makeFolder(const std::string& path) override;
    std::string nativePath(const std::string& path) override { return real_.nativePath(path); }

private:
    static bool Trip(std::map<std::string, int>& faults, const std::string& path);
    bool hidden(const std::string& path) const;
    // Throws when the path lies on a drive taken away.
    void answer(const std::string& path) const;
    FileFault writeFault(const std::string& path) const
    {
        const auto kind = writeFaultKinds_.find(path);
        return kind == writeFaultKinds_.end() ? FileFault::Other : kind->second;
    }

    Files& real_;
    std::map<std::string, int> readFaults_;
    std::map<std::string, int> writeFaults_;
    std::map<std::string, FileFault> writeFaultKinds_;
    std::map<std::string, int> existsFaults_;
    std::map<std::string, int> lostAnswers_;
    std::map<std::string, int> reads_;
    std::string hidden_;
    std::string away_;
};

} // namespace morvane::testing
