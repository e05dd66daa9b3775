// The sentence decoder on one line: its fields, the fix each primary
// sentence gives with the line also as the secondary, and the time of it.
#include "nav/nmea_sentence.h"

#include <cstdint>

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const ids[] = {"$GPGGA", "$GNRMC", "$GPZDA", "$GPWPL", "$GNGGA"};
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    SentenceFields fields;
    SplitSentence(line, fields);
    for (const char* primary : ids)
        for (const char* secondary : ids) {
            PositionFix fix;
            DecodeSentences(primary, secondary, fields, &fields, fix);
            LocalTime at;
            if (fix.noFix.empty())
                SentenceTime(fix.date, fix.time, at);
            PositionFix alone;
            DecodeSentences(primary, secondary, fields, nullptr, alone);
        }
    // The date and time texts themselves, cut at the first line end.
    const auto end = line.find('\n');
    const std::string date(line.substr(0, end));
    const std::string time(end == std::string_view::npos ? "" : line.substr(end + 1));
    LocalTime at;
    SentenceTime(date, time, at);
    return 0;
}
