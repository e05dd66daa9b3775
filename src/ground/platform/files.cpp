/*
 * Turns errno values into file faults and faults into words for messages, and cuts text into lines
 * and joins it again. ReadLines and ReadFirstLine pass what Files::readAll returns to SplitLines,
 * so an error thrown by the read goes straight to the caller. SplitLines drops the line ends and
 * JoinCrLf puts CR LF after each line, so a text with lone LF ends comes back with CR LF.
 */
#include "ground/platform/files.h"

#include <cerrno>

namespace morvane {

std::string FaultText(FileFault fault)
{
    switch (fault) {
    case FileFault::NotFound: return "not found";
    case FileFault::ReadOnly: return "the drive is read-only";
    case FileFault::Refused: return "the drive refused the write";
    case FileFault::Full: return "the drive is full";
    case FileFault::InUse: return "open in another program";
    case FileFault::Other: break;
    }
    return "the drive did not answer";
}

FileFault FaultOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return FileFault::NotFound;
    case EROFS: return FileFault::ReadOnly;
    case EACCES:
    case EPERM:
    case EISDIR: // a folder where the file belongs
        return FileFault::Refused;
    case ENOSPC:
#ifdef EDQUOT
    // Defined on some platforms only, hence the guard; an exceeded quota counts as a full drive.
    case EDQUOT:
#endif
        return FileFault::Full;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return FileFault::InUse;
    default: return FileFault::Other;
    }
}

std::vector<std::string> SplitLines(const std::string& text, bool loneCrEnds)
{
    std::vector<std::string> lines;
    std::string line;
    // True while characters follow the last line end: "a\r\nb" gives "a" and "b", "a\r\n" only
    // "a", and an empty text no line at all.
    bool pending = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the LF that follows ends the line
        // Without loneCrEnds a lone CR stays in the line as a character.
        if (c == '\n' || (c == '\r' && loneCrEnds)) {
            lines.push_back(std::move(line));
            line.clear();
            pending = false;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending)
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> ReadLines(Files& files, const std::string& path, bool loneCrEnds)
{
    return SplitLines(files.readAll(path), loneCrEnds);
}

std::string ReadFirstLine(Files& files, const std::string& path)
{
    const auto lines = ReadLines(files, path);
    return lines.empty() ? "" : lines.front();
}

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
