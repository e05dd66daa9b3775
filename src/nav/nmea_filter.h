#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The largest UDP payload that one Ethernet frame carries (1500 bytes less
// the IPv4 and UDP headers). NMEA senders put one or a few sentences in a
// datagram; anything larger is no NMEA feed.
constexpr std::size_t kMaxNmeaDatagram = 1472;
// The longest sentence taken, from its "$" or "!" to its checksum; the
// line end is not counted.
constexpr std::size_t kMaxNmeaSentence = 82;

// True for an NMEA 0183 sentence without its line end: it starts with "$"
// or "!" followed by its address field (an upper-case letter or a digit
// first), holds printable ASCII only, is at most kMaxNmeaSentence long and,
// when it carries a "*", ends in "*hh" with the checksum of its characters
// between the start and the "*".
bool IsNmeaSentence(std::string_view line);

// The sentences of one datagram, in order, and how many of its parts were
// dropped: a datagram that is too large or holds no line at all counts as
// one, and so does each line of it that is no sentence.
struct DatagramSentences {
    std::vector<std::string> sentences;
    long dropped = 0;
};
DatagramSentences SentencesOfDatagram(std::string_view datagram);

} // namespace morvane
