/*
 * Injects drive failures in front of a real Files object. An operation first asks answer whether
 * the drive is away, then checks whether the path is hidden or has a fault due, and only then
 * reaches the real files. A hidden path usually settles the matter before Trip is called, so its
 * fault count is not spent.
 */
#include "faulty_files.h"

namespace morvane::testing {

// Spends one fault if any is left. A count of 2 fails two calls, then stays at 0 and lets calls
// pass; the negative kAlways is never counted down.
bool FaultyFiles::Trip(std::map<std::string, int>& faults, const std::string& path)
{
    auto it = faults.find(path);
    if (it == faults.end() || it->second == 0)
        return false;
    if (it->second > 0)
        --it->second;
    return true;
}

// A plain text prefix: hiding "Q:\Events" hides "Q:\EventsOld" as well. An empty prefix hides
// nothing.
bool FaultyFiles::hidden(const std::string& path) const
{
    return !hidden_.empty() && path.compare(0, hidden_.size(), hidden_) == 0;
}

void FaultyFiles::answer(const std::string& path) const
{
    if (!away_.empty() && path.compare(0, away_.size(), away_) == 0)
        throw FileError(path, "Injected: the drive did not answer");
}

int FaultyFiles::readsOf(const std::string& path) const
{
    auto it = reads_.find(path);
    return it == reads_.end() ? 0 : it->second;
}

bool FaultyFiles::exists(const std::string& path)
{
    answer(path);
    // Tested before hidden, so here a fault is spent even on a hidden path. Once the faults are
    // used up, a hidden path answers false instead of throwing.
    if (Trip(existsFaults_, path))
        throw FileError(path, "Injected failure of the existence test");
    return !hidden(path) && real_.exists(path);
}

std::string FaultyFiles::readAll(const std::string& path)
{
    answer(path);
    // Counts attempts, including those that fail by injection, but not calls stopped by answer.
    ++reads_[path];
    if (hidden(path) || Trip(readFaults_, path))
        throw FileError(path, "Injected read failure");
    return real_.readAll(path);
}

// Built from this class's own exists and readAll, so either one's faults can throw here. An absent
// file adds nothing to the read count.
std::optional<std::string> FaultyFiles::readIfThere(const std::string& path)
{
    if (!exists(path))
        return std::nullopt;
    return readAll(path);
}

std::string FaultyFiles::readTail(const std::string& path, std::size_t bytes)
{
    answer(path);
    ++reads_[path];
    if (hidden(path) || Trip(readFaults_, path))
        throw FileError(path, "Injected read failure");
    return real_.readTail(path, bytes);
}

void FaultyFiles::replace(const std::string& path, const std::string& content)
{
    answer(path);
    // All the writing calls, createLock among them, spend the same count for a path: with one
    // fault set, whichever comes first fails. The kind from writeFault is not used up, and is
    // Other for a path that failWrites never named.
    if (hidden(path) || Trip(writeFaults_, path))
        throw FileError(path, "Injected write failure", writeFault(path));
    real_.replace(path, content);
}

void FaultyFiles::overwrite(const std::string& path, const std::string& line)
{
    answer(path);
    if (hidden(path) || Trip(writeFaults_, path))
        throw FileError(path, "Injected write failure", writeFault(path));
    real_.overwrite(path, line);
}

void FaultyFiles::append(const std::string& path, const std::string& content, const std::string& firstLine)
{
    answer(path);
    if (hidden(path) || Trip(writeFaults_, path))
        throw FileError(path, "Injected write failure", writeFault(path));
    real_.append(path, content, firstLine);
    // Comes after the real append, so the content is already on disk when the caller sees the
    // error, and a blind retry would add it twice. A write fault throws earlier and leaves this
    // count alone.
    if (Trip(lostAnswers_, path))
        throw FileError(path, "Injected lost answer");
}

bool FaultyFiles::create(const std::string& path, const std::string& content)
{
    answer(path);
    if (hidden(path) || Trip(writeFaults_, path))
        throw FileError(path, "Injected write failure", writeFault(path));
    return real_.create(path, content);
}

bool FaultyFiles::createLock(const std::string& path, const std::string& content)
{
    answer(path);
    if (hidden(path) || Trip(writeFaults_, path))
        throw FileError(path, "Injected write failure", writeFault(path));
    return real_.createLock(path, content);
}

bool FaultyFiles::lockStands(const std::string& path)
{
    // Shares its fault count with exists, so a look at the lock can use up a failure set for the
    // existence test.
    answer(path);
    // A look that cannot tell answers that the lock stands, as the disk's does.
    if (Trip(existsFaults_, path))
        return true;
    return !hidden(path) && real_.lockStands(path);
}

// Faults set with failWrites do not apply here; only a hidden path or a drive taken away stops the
// removal.
void FaultyFiles::removeLock(const std::string& path)
{
    answer(path);
    if (hidden(path))
        throw FileError(path, "Injected failure");
    real_.removeLock(path);
}

std::vector<FolderEntry> FaultyFiles::list(const std::string& folder)
{
    answer(folder);
    // A hidden folder lists as empty rather than failing, unlike a folder on a drive taken away,
    // which throws.
    if (hidden(folder))
        return {};
    return real_.list(folder);
}

void FaultyFiles::removeTemporary(const std::string& path)
{
    answer(path);
    if (hidden(path))
        throw FileError(path, "Injected failure");
    real_.removeTemporary(path);
}

void FaultyFiles::makeFolder(const std::string& path)
{
    answer(path);
    if (hidden(path))
        throw FileError(path, "Injected failure");
    real_.makeFolder(path);
}

} // namespace morvane::testing
