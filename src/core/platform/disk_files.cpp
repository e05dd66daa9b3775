/*
 * Carries out the core's file operations on the real disk. Each path is first mapped from its
 * drive to a native folder, then matched part by part without regard to letter case. Replacing
 * goes through a temporary file and appending is undone on failure, both by way of one routine
 * that flushes to the disk. Failures in reading, writing or making folders surface as FileError
 * with the caller's path, while existence checks just answer false.
 */
#include "platform/disk_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace morvane {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    // The casts to unsigned char are needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of the folder that matches the name in any letter case.
std::optional<fs::path> FindIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    // The error code keeps an unreadable or missing folder from throwing; it simply yields no
    // match.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), name))
            return it->path();
    }
    return std::nullopt;
}

// Writes and flushes the bytes to the disk before the handle is closed.
void WriteDurably(const fs::path& native, const std::string& content, bool appending, const std::string& path)
{
    std::FILE* file = std::fopen(native.string().c_str(), appending ? "ab" : "wb");
    if (!file)
        throw FileError(path, "Cannot open for writing");
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    bool flushed = std::fflush(file) == 0;
#ifdef _WIN32
    // fflush hands the bytes to the system and this call has them put on the disk, so the order
    // matters.
    flushed = flushed && _commit(_fileno(file)) == 0;
#else
    flushed = flushed && ::fsync(::fileno(file)) == 0;
#endif
    // The file is closed before any result is judged, so a failed write does not leak the handle.
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed || !closed)
        throw FileError(path, "Cannot write");
}

} // namespace

std::optional<fs::path> DiskFiles::resolve(const std::string& path) const
{
    auto native = drives_.toNative(path);
    if (!native)
        return std::nullopt;
    fs::path result = native->root_path();
    for (const auto& part : native->relative_path()) {
        if (part.empty())
            continue;
        fs::path exact = result / part;
        std::error_code ec;
        // An exact match wins over one that differs in case.
        if (fs::exists(exact, ec)) {
            result = exact;
            continue;
        }
        // A relative path starts with an empty result, so the current folder is searched. A part
        // with no match is kept as given, which lets a new file or folder be named.
        if (auto other = FindIgnoringCase(result.empty() ? fs::path(".") : result, part.string()))
            result = result / other->filename();
        else
            result = exact;
    }
    return result;
}

fs::path DiskFiles::resolveOrThrow(const std::string& path) const
{
    auto native = resolve(path);
    if (!native)
        throw FileError(path, "No folder is mapped to this drive");
    return *native;
}

bool DiskFiles::exists(const std::string& path)
{
    auto native = resolve(path);
    std::error_code ec;
    return native && fs::exists(*native, ec);
}

std::string DiskFiles::readAll(const std::string& path)
{
    const auto native = resolveOrThrow(path);
    std::error_code ec;
    // On some systems a folder can be opened as a stream, so it is refused beforehand.
    if (fs::is_directory(native, ec))
        throw FileError(path, "Is a folder, not a file");
    std::ifstream in(native, std::ios::binary);
    if (!in)
        throw FileError(path, "Cannot open for reading");
    // Block by block: a file another program is writing may grow meanwhile,
    // and a big one must not cost a character at a time.
    std::string content;
    in.seekg(0, std::ios::end);
    // The size is just a hint for the reservation; the loop below reads whatever is there.
    if (const auto size = in.tellg(); size > 0)
        content.reserve(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    char block[1 << 16];
    // The last, short block makes read fail, yet gcount still reports its bytes. A file of 70000
    // bytes comes as 65536, then 4464, then 0, which ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0)
        content.append(block, static_cast<std::size_t>(in.gcount()));
    // Tests bad, not fail, because reaching the end normally sets the fail bit too.
    if (in.bad())
        throw FileError(path, "Cannot read");
    return content;
}

void DiskFiles::replace(const std::string& path, const std::string& content)
{
    const auto native = resolveOrThrow(path);
    fs::path temporary = native;
    // The temporary sits in the target's own folder, so the rename stays on one volume and the old
    // content remains until the new is fully written.
    temporary += ".morvane-new";
    WriteDurably(temporary, content, false, path);
    std::error_code ec;
    fs::rename(temporary, native, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw FileError(path, "Cannot replace");
    }
}

void DiskFiles::append(const std::string& path, const std::string& content)
{
    const fs::path native = resolveOrThrow(path);
    std::error_code ec;
    const bool existed = fs::exists(native, ec);
    // Taken before writing, as the length to return to: if 30 bytes reach a 120-byte file before
    // the failure, it is cut back to 120.
    const auto size = existed ? fs::file_size(native, ec) : 0;
    try {
        WriteDurably(native, content, true, path);
    } catch (const FileError&) {
        // A failed append leaves the file as it was, so that writing the
        // row again cannot log it twice or after a torn half of it.
        if (existed)
            fs::resize_file(native, size, ec);
        else
            fs::remove(native, ec);
        throw;
    }
}

void DiskFiles::makeFolder(const std::string& path)
{
    std::error_code ec;
    // A folder that already exists is no error here, so callers need not check first.
    fs::create_directories(resolveOrThrow(path), ec);
    if (ec)
        throw FileError(path, "Cannot create the folder");
}

std::string DiskFiles::nativePath(const std::string& path)
{
    auto native = resolve(path);
    return native ? native->string() : path + " (no folder is mapped to this drive)";
}

} // namespace morvane
