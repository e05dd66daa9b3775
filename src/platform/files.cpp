/*
 * Turns error numbers into faults and faults into words, and splits and joins text by lines. The
 * readers fetch a whole file through Files and hand it to the splitter, so a FileError from the
 * read passes straight to the caller.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>

namespace morvane {

std::string FaultText(FileFault fault)
{
    switch (fault) {
    case FileFault::NotFound:
        return "not found";
    case FileFault::ReadOnly:
        return "the drive is read-only";
    case FileFault::Refused:
        return "the drive refused the write";
    case FileFault::Full:
        return "the drive is full";
    case FileFault::InUse:
        return "open in another program";
    case FileFault::Other:
        break;
    }
    return "the drive did not answer";
}

FileFault FaultOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    // A parent in the path is a file, so nothing can be at the path.
    case ENOTDIR:
        return FileFault::NotFound;
    case EROFS:
        return FileFault::ReadOnly;
    case EACCES:
    case EPERM:
    case EISDIR: // a folder where the file belongs
        return FileFault::Refused;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileFault::Full;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return FileFault::InUse;
    default:
        // FileError::refused() is false for Other alone, so an unlisted error counts as a drive
        // that did not answer.
        return FileFault::Other;
    }
}

// Line ends are dropped and a closing one adds no empty last line: "a\r\nb\n" gives "a" and "b",
// while "a\n\nb" keeps the empty line between. Empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text, bool loneCrEnds)
{
    // Whole runs between line ends at once: a journal of a thousand waiting
    // events is split at start-up, before the window shows.
    std::vector<std::string> lines;
    const auto lineEnd = [&](std::size_t from) {
        if (!loneCrEnds)
            return text.find('\n', from);
        const auto at = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                     [](char c) { return c == '\r' || c == '\n'; });
        return at == text.end() ? std::string::npos : static_cast<std::size_t>(at - text.begin());
    };
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = lineEnd(start);
        if (end == std::string::npos) {
            lines.emplace_back(text, start);
            break;
        }
        // Only with loneCrEnds can the search stop at a CR; its LF is then skipped too, or it
        // would yield an extra empty line.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        // A CR just before the LF belongs to the line end, not to the line.
        const bool crBefore = text[end] == '\n' && end > start && text[end - 1] == '\r';
        lines.emplace_back(text, start, end - start - (crBefore ? 1 : 0));
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> ReadLines(Files& files, const std::string& path, bool loneCrEnds)
{
    return SplitLines(files.readAll(path), loneCrEnds);
}

// Splits without loneCrEnds, so a lone CR stays inside the line.
std::string FirstLine(const std::string& text)
{
    const auto lines = SplitLines(text);
    return lines.empty() ? "" : lines.front();
}

std::string ReadFirstLine(Files& files, const std::string& path) { return FirstLine(files.readAll(path)); }

// The last line gets its CR LF too, so SplitLines gives back the same lines as long as none
// contains an LF.
std::string JoinCrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace morvane
