// The UDP sentence filter on one datagram. Whatever it takes must be a
// sentence by its own test; together with what it drops it accounts for
// every line.
#include "nav/nmea_filter.h"

#include <cstdint>
#include <cstdlib>

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view datagram(reinterpret_cast<const char*>(data), size);
    const DatagramSentences taken = SentencesOfDatagram(datagram);
    for (const std::string& sentence : taken.sentences)
        if (!IsNmeaSentence(sentence) || sentence.size() > kMaxNmeaSentence ||
            sentence.find_first_of("\r\n") != std::string::npos)
            std::abort();
    if (taken.dropped.total() < 0 || (taken.sentences.empty() && taken.dropped.total() == 0))
        std::abort();
    return 0;
}
