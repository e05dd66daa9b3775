#pragma once

#include "track.h"

#include <optional>
#include <string>
#include <vector>

namespace gps_sim {

// How the simulated receiver sends its fixes.
struct Receiver {
    std::string ggaTalker = "GP";
    std::string rmcTalker = "GP";
    int rate = 1;          // fix cycles a second, 1 to 10
    bool chatter = false;  // satellite sentences in every cycle
    bool noFix = false;    // quality 0 and status V, the last known position
    bool rmcFirst = false; // RMC before GGA in a cycle, as some receivers send
    // Decimals of the minutes: 4, or up to 8 as survey-grade (RTK) receivers
    // write them, with their longer sentences.
    int precision = 4;
};

struct Options {
    std::string file;    // the current-position file
    std::string serial;  // a serial device or pseudo-terminal
    std::string udpHost; // where each sentence goes as a datagram
    int udpPort = 0;
    std::string nmea;     // the sentences as a receiver log, each ended by CR LF
    std::string expected; // what each cycle of the log decodes to
    Track track;
    Receiver receiver;
    // The UTC of the first cycle; without it, this computer's clock.
    std::optional<std::chrono::sys_seconds> start;
    std::optional<long> cycles; // end after so many cycles
    bool stale = false;         // every fix carries the same old time
    bool broken = false;        // garbage lines instead of sentences
    bool once = false;          // write one fix and end
    bool help = false;
};

// The options of the command line (without the program name), or nothing
// with the reason in error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

} // namespace gps_sim
