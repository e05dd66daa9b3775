#pragma once

#include "ground/nmea_drops.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The largest UDP payload that one Ethernet frame carries (1500 bytes less
// the IPv4 and UDP headers). NMEA senders put one or a few sentences in a
// datagram; anything larger is no NMEA feed.
constexpr std::size_t kMaxNmeaDatagram = 1472;
// The longest sentence taken, from its "$" or "!" to its checksum; the
// line end is not counted. The standard's 82 is exceeded by survey-grade
// receivers (87 to 92 characters with 8 decimals of minutes) and by
// proprietary sentences; three times that is still no run of line noise.
constexpr std::size_t kMaxNmeaSentence = 256;

// Why the text, one sentence without its line end, is not taken; nothing
// when it is: it starts with "$" or "!" followed by its address field (an
// upper-case letter or a digit first), holds printable ASCII only, is at
// most kMaxNmeaSentence long and ends in "*hh" with the checksum of its
// characters between the start and the "*". Without a "*" it is taken
// only when whole: a line end came after it, not the end of a datagram or
// the start of the next sentence.
std::optional<DropCause> SentenceFault(std::string_view text, bool whole);

// A whole sentence that SentenceFault takes.
inline bool IsNmeaSentence(std::string_view line) { return !SentenceFault(line, true); }

// The sentences of one line, split before every "$" and "!" (reserved
// characters that no field holds), so that sentences that ran together
// without a line end are each taken; NUL bytes around them are padding and
// left out. take(sentence) is called for each sentence, drop(cause) for
// each other piece. whole: a line end ended the line.
template <class Take, class Drop> void ForEachSentence(std::string_view line, bool whole, Take take, Drop drop)
{
    std::size_t start = 0;
    while (start < line.size()) {
        // A plain loop: a datagram feed at 10,000 a second is split on the
        // window's thread, and this scan is most of it.
        std::size_t next = start + 1;
        while (next < line.size() && line[next] != '$' && line[next] != '!')
            ++next;
        std::string_view piece = line.substr(start, next - start);
        start = next;
        const std::size_t first = piece.find_first_not_of('\0');
        if (first == std::string_view::npos)
            continue;
        piece = piece.substr(first, piece.find_last_not_of('\0') - first + 1);
        if (const auto fault = SentenceFault(piece, whole && start == line.size()))
            drop(*fault);
        else
            take(piece);
    }
}

// The sentences of one datagram, in order, and what of it was dropped: a
// datagram that is too large or holds nothing but line ends and padding
// counts as one, and so does each piece of it that is no sentence.
struct DatagramSentences {
    std::vector<std::string> sentences;
    DropCounts dropped;
};
DatagramSentences SentencesOfDatagram(std::string_view datagram);

} // namespace morvane
