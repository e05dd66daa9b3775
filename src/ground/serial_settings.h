#pragma once

#include <optional>
#include <string>

namespace morvane {

// The parts of a settings text.
struct SerialSettings {
    int baud = 0;
    char parity = 'n'; // n, e, o, m or s
    int dataBits = 8;  // 5 to 8
    int stopBits = 1;  // 1 or 2
};

// "4800,n,8,1" -> its parts; nothing when the text is not a settings text
// (parts may carry spaces, the parity either case).
std::optional<SerialSettings> ParseSerialSettings(const std::string& text);

} // namespace morvane
