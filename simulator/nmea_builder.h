#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace gps_sim {

// One fix of the simulated receiver.
struct Fix {
    std::chrono::sys_time<std::chrono::milliseconds> utc;
    double latitude = 0;  // decimal degrees, north positive
    double longitude = 0; // decimal degrees, east positive
    double knots = 0;
    double course = 0; // degrees true
    // False: the receiver has lost its fix and sends the last known
    // position with GGA quality 0 and RMC status V.
    bool valid = true;
    // Decimals of the minutes; above 4 the sentences are a survey-grade
    // (RTK) receiver's.
    int precision = 4;
};

// The two hex digits of an NMEA checksum: the XOR of the characters
// between "$" and "*".
std::string Checksum(std::string_view body);

// "$" + body + "*" + checksum.
std::string Sentence(const std::string& body);

// The sentences of a fix from a talker ("GP", "GN", "GL" ...).
std::string GgaSentence(const Fix& fix, const std::string& talker = "GP");
std::string RmcSentence(const Fix& fix, const std::string& talker = "GP");

// What a multi-constellation receiver sends in one cycle beside its fix:
// satellites in view of four constellations, the satellites used, the
// error estimates, course and speed, and the position once more; about
// 1.6 KB.
std::vector<std::string> ChatterSentences(const Fix& fix);

// The latitude or longitude as a sentence gives it, in decimal degrees:
// rounded to `precision` decimals of a minute.
double SentenceDegrees(double degrees, int precision = 4);

// The current-position file as the logger's serial GPS window writes it:
// two records, each a quote, the sentence, CR, a quote, CR LF.
std::string PositionFileText(const std::string& primary, const std::string& secondary);

} // namespace gps_sim
