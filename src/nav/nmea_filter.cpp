/*
 * Separates NMEA sentences from other received text. SentencesOfDatagram cuts a datagram at its
 * line ends, ForEachSentence splits each line at the start characters, and SentenceFault accepts a
 * piece or names the cause for dropping it. The first test that fails sets the cause.
 */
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

std::optional<DropCause> SentenceFault(std::string_view text, bool whole)
{
    if (text.size() < 2 || (text[0] != '$' && text[0] != '!'))
        return DropCause::NotNmea;
    // The address field (talker and sentence type) is upper-case letters and digits.
    if (!((text[1] >= 'A' && text[1] <= 'Z') || (text[1] >= '0' && text[1] <= '9')))
        return DropCause::NotNmea;
    if (text.size() > kMaxNmeaSentence)
        return DropCause::TooLong;
    // Bytes from 0x80 up fail either way: as negative numbers where char is signed, as too large
    // where it is not.
    for (const char c : text)
        if (c < 0x20 || c > 0x7E)
            return DropCause::NotNmea;
    const auto star = text.find('*');
    if (star == std::string_view::npos)
        return whole ? std::nullopt : std::optional(DropCause::CutShort);
    // Exactly two characters must follow the "*". Fewer count as cut short only when no line end
    // came after the piece.
    if (star + 3 != text.size())
        return star + 3 > text.size() && !whole ? DropCause::CutShort : DropCause::BadChecksum;
    const int high = HexDigit(text[star + 1]);
    const int low = HexDigit(text[star + 2]);
    if (high < 0 || low < 0)
        return DropCause::BadChecksum;
    // The checksum is the XOR of the characters between start and "*": "$AB*03" passes, as 0x41 ^
    // 0x42 is 0x03.
    unsigned sum = 0;
    for (const char c : text.substr(1, star - 1))
        sum ^= static_cast<unsigned char>(c);
    if (sum != static_cast<unsigned>(high * 16 + low))
        return DropCause::BadChecksum;
    return std::nullopt;
}

DatagramSentences SentencesOfDatagram(std::string_view datagram)
{
    DatagramSentences result;
    if (datagram.size() > kMaxNmeaDatagram) {
        result.dropped.add(DropCause::TooLong);
        return result;
    }
    std::size_t start = 0;
    while (start < datagram.size()) {
        std::size_t end = start;
        while (end < datagram.size() && datagram[end] != '\r' && datagram[end] != '\n')
            ++end;
        // Text that runs to the end of the datagram may be incomplete, so its last sentence needs
        // a checksum to be taken.
        const bool whole = end < datagram.size();
        ForEachSentence(
            datagram.substr(start, end - start), whole,
            [&](std::string_view sentence) { result.sentences.emplace_back(sentence); },
            [&](DropCause cause) { result.dropped.add(cause); });
        start = end + 1;
    }
    if (result.sentences.empty() && result.dropped.total() == 0)
        result.dropped.add(DropCause::NotNmea);
    return result;
}

} // namespace morvane
