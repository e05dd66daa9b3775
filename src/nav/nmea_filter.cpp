#include "nav/nmea_filter.h"

namespace morvane {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

bool IsNmeaSentence(std::string_view line)
{
    if (line.size() < 2 || line.size() > kMaxNmeaSentence || (line[0] != '$' && line[0] != '!'))
        return false;
    // The address field (talker and sentence type) is upper-case letters and digits.
    if (!((line[1] >= 'A' && line[1] <= 'Z') || (line[1] >= '0' && line[1] <= '9')))
        return false;
    for (const char c : line)
        if (c < 0x20 || c > 0x7E)
            return false;
    const auto star = line.find('*');
    if (star == std::string_view::npos)
        return true;
    if (star + 3 != line.size())
        return false;
    const int high = HexDigit(line[star + 1]);
    const int low = HexDigit(line[star + 2]);
    if (high < 0 || low < 0)
        return false;
    unsigned sum = 0;
    for (const char c : line.substr(1, star - 1))
        sum ^= static_cast<unsigned char>(c);
    return sum == static_cast<unsigned>(high * 16 + low);
}

DatagramSentences SentencesOfDatagram(std::string_view datagram)
{
    DatagramSentences result;
    if (datagram.size() > kMaxNmeaDatagram) {
        result.dropped = 1;
        return result;
    }
    bool anyLine = false;
    std::size_t start = 0;
    while (start <= datagram.size()) {
        std::size_t end = datagram.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = datagram.size();
        const std::string_view line = datagram.substr(start, end - start);
        if (!line.empty()) {
            anyLine = true;
            if (IsNmeaSentence(line))
                result.sentences.emplace_back(line);
            else
                ++result.dropped;
        }
        start = end + 1;
    }
    if (!anyLine)
        result.dropped = 1;
    return result;
}

} // namespace morvane
