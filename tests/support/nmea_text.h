#pragma once

#include <cstdio>
#include <string>

namespace morvane::testing {

// "GNGGA,..." -> "$GNGGA,...*hh", with its true checksum.
inline std::string Sentence(const std::string& body)
{
    unsigned sum = 0;
    for (const char c : body)
        sum ^= static_cast<unsigned char>(c);
    char checksum[4];
    std::snprintf(checksum, sizeof checksum, "*%02X", sum);
    return "$" + body + checksum;
}

} // namespace morvane::testing
