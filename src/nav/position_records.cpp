#include "nav/position_records.h"

namespace morvane {

std::string LatestSentence(const std::string& display, const std::string& identifier)
{
    if (identifier.empty())
        return "";
    // The newest sentence in the display: the position file carries the
    // latest fix, not one that is seconds old.
    const std::size_t start = display.rfind(identifier);
    if (start == std::string::npos)
        return "";
    const std::size_t cr = display.find('\r', start);
    return cr == std::string::npos ? display.substr(start) : display.substr(start, cr + 1 - start);
}

std::string WithoutRunIn(const std::string& sentence)
{
    // "$" and "!" start a sentence and appear nowhere inside one.
    const std::size_t next = sentence.find_first_of("$!", 1);
    return next == std::string::npos ? sentence : sentence.substr(0, next) + "\r";
}

std::string PositionRecords(const std::string& primary, const std::string& secondary)
{
    return "\"" + primary + "\"\r\n\"" + secondary + "\"\r\n";
}

} // namespace morvane
