/*
 * Lays out what the receiver sends in one cycle and the matching row of the expected table. Both
 * work from the same Fix, so the table can be checked against the sentences.
 */
#include "receiver_cycle.h"

#include <cstdio>

namespace gps_sim {

// Names the six fields in the order ExpectedRow prints them.
const char* const kExpectedHeader = "lines,utc_date,utc_time,latitude,longitude,status";

std::vector<std::string> CycleSentences(const Receiver& receiver, const Fix& fix)
{
    const std::string gga = GgaSentence(fix, receiver.ggaTalker);
    const std::string rmc = RmcSentence(fix, receiver.rmcTalker);
    std::vector<std::string> sentences =
        receiver.rmcFirst ? std::vector<std::string>{rmc, gga} : std::vector<std::string>{gga, rmc};
    if (receiver.chatter)
        for (std::string& sentence : ChatterSentences(fix))
            sentences.push_back(std::move(sentence));
    return sentences;
}

std::string ExpectedRow(std::size_t lines, const Fix& fix)
{
    using namespace std::chrono;
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto day = floor<days>(fix.utc);
    const year_month_day ymd{day};
    // Fractions of a second are cut, not rounded: 23:59:59.900 stays 23:59:59 on the same day.
    const hh_mm_ss hms{floor<seconds>(fix.utc) - day};
    char row[128];
    // One decimal of degrees more than the minutes have: every digit the
    // sentence gives is in the table.
    const int decimals = fix.precision + 1;
    // The position is printed even when the status is NO FIX. With precision 4, a latitude of
    // 32.9558 is 57.3480 minutes and prints as 32.95580.
    std::snprintf(row, sizeof row, "%zu,%02u-%s-%04d,%02d:%02d:%02d,%.*f,%.*f,%s", lines,
                  static_cast<unsigned>(ymd.day()), months[static_cast<unsigned>(ymd.month()) - 1],
                  static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()), decimals,
                  SentenceDegrees(fix.latitude, fix.precision), decimals, SentenceDegrees(fix.longitude, fix.precision),
                  fix.valid ? "FIX" : "NO FIX");
    return row;
}

} // namespace gps_sim
