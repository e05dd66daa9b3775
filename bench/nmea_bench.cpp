#include "nmea_bench.h"

#include "nav/nmea_sentence.h"
#include "pairs.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace morvane::bench {

namespace {

constexpr std::string_view kFile = "$GPGGA,183001.00,3252.1234,N,11714.5678,W,1,08,1.0,5.0,M,,,,*26\r\n"
                                   "$GPRMC,183001.00,A,3252.1234,N,11714.5678,W,0.0,0.0,231226,,,A*4D\r\n";

// The least a reader must do: find each line, split it at its commas and
// check the checksum after the star.
int SplitAndCheck(std::string_view text)
{
    int fields = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t star = line.find('*');
        unsigned char sum = 0;
        for (std::size_t i = 1; i < star && i < line.size(); ++i) {
            sum ^= static_cast<unsigned char>(line[i]);
            fields += line[i] == ',';
        }
        const auto hex = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
        if (star + 2 < line.size() && hex(line[star + 1]) * 16 + hex(line[star + 2]) == sum)
            ++fields;
    }
    return fields;
}

// What a read of the position file decodes from its text.
bool Decode(std::string_view text)
{
    const std::size_t split = text.find('\n');
    SentenceFields primary, secondary;
    SplitSentence(text.substr(0, split), primary, kDecodedFields);
    SplitSentence(text.substr(split + 1), secondary, kDecodedFields);
    PositionFix fix;
    DecodeSentences("$GPGGA", "$GPRMC", primary, &secondary, fix);
    LocalTime at;
    return fix.noFix.empty() && SentenceTime(fix.date, fix.time, at);
}

} // namespace

FigureMaker RegisterNmea()
{
    // Many at a time, so that the clock's own cost does not count.
    constexpr int kBatch = 1000;
    RegisterPair(
        "nmea",
        [] {
            for (int i = 0; i < kBatch; ++i)
                benchmark::DoNotOptimize(Decode(kFile));
        },
        [] {
            for (int i = 0; i < kBatch; ++i)
                benchmark::DoNotOptimize(SplitAndCheck(kFile));
        });
    return [](const Timings& t) {
        return std::vector<Figure>{
            {"NMEA decoding / split-and-checksum loop", Ratio(t, Subject("nmea"), Floor("nmea")), "x", 3}};
    };
}

} // namespace morvane::bench
