#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane {

// SentenceNumber's reading of a field of digits and at most one point that
// has more digits than a double holds exactly.
bool LongSentenceNumber(std::string_view field, double& value);

// Reads a number of a sentence field, digits with at most one decimal
// point, into value, as strtod reads it; false for any other text. Inline
// and without an optional, so that a decoder's few short numbers cost no
// call and no round trip through the stack.
inline bool SentenceNumber(std::string_view field, double& value)
{
    // Up to this many digits make a whole number that a double holds exactly,
    // as it does every power of ten they may need: their quotient is then
    // the correctly rounded value, the one strtod gives.
    constexpr std::size_t kExactDigits = 15;
    static constexpr double kExactPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* c = field.data();
    const char* const end = c + field.size();
    std::uint64_t digits = 0;
    auto readDigits = [&] {
        for (unsigned digit; c != end && (digit = static_cast<unsigned char>(*c) - unsigned{'0'}) < 10; ++c)
            digits = digits * 10 + digit;
    };
    readDigits();
    const bool point = c != end && *c == '.';
    const char* const fraction = point ? ++c : c;
    if (point)
        readDigits();
    const std::size_t count = field.size() - (point ? 1 : 0);
    if (c != end || count == 0)
        return false;
    if (count > kExactDigits)
        return LongSentenceNumber(field, value);
    value = static_cast<double>(digits);
    // A whole number needs no division; degrees are most often one.
    if (fraction != end)
        value /= kExactPowers[end - fraction];
    return true;
}

} // namespace morvane
