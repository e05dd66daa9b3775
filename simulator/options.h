#pragma once

#include "track.h"

#include <optional>
#include <string>
#include <vector>

namespace gps_sim {

struct Options {
    std::string file;
    Track track;
    bool stale = false;  // every fix carries the same old time
    bool broken = false; // garbage lines instead of sentences
    bool once = false;   // write one fix and end
    bool help = false;
};

// The options of the command line (without the program name), or nothing
// with the reason in error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

} // namespace gps_sim
