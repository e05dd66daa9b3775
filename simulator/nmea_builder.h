#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace gps_sim {

// One fix of the simulated receiver.
struct Fix {
    std::chrono::sys_seconds utc;
    double latitude = 0;  // decimal degrees, north positive
    double longitude = 0; // decimal degrees, east positive
    double knots = 0;
    double course = 0; // degrees true
};

// The two hex digits of an NMEA checksum: the XOR of the characters
// between "$" and "*".
std::string Checksum(std::string_view body);

// "$" + body + "*" + checksum.
std::string Sentence(const std::string& body);

std::string GgaSentence(const Fix& fix);
std::string RmcSentence(const Fix& fix);

// The current-position file as the logger's serial GPS window writes it:
// two records, each a quote, the sentence, CR, a quote, CR LF.
std::string PositionFileText(const std::string& primary, const std::string& secondary);

} // namespace gps_sim
