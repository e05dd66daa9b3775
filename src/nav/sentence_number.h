#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane {

// SentenceNumber's reading of a field of digits and at most one point that
// has more digits than a double holds exactly.
bool LongSentenceNumber(std::string_view field, double& value);

// Up to this many digits make a whole number that a double holds exactly, as
// it does every power of ten they may need.
constexpr std::size_t kExactDigits = 15;

// The digits of a field read as one whole number (when there are at most
// kExactDigits of them), with how many there are and how many follow the
// point.
struct FieldDigits {
    std::uint64_t whole = 0;
    std::size_t count = 0;
    std::size_t decimals = 0;
};

// Reads the digits of a field of digits with at most one decimal point;
// false for any other text.
inline bool ReadFieldDigits(std::string_view field, FieldDigits& digits)
{
    const char* c = field.data();
    const char* const end = c + field.size();
    auto readDigits = [&] {
        for (unsigned digit; c != end && (digit = static_cast<unsigned char>(*c) - unsigned{'0'}) < 10; ++c)
            digits.whole = digits.whole * 10 + digit;
    };
    readDigits();
    const bool point = c != end && *c == '.';
    const char* const fraction = point ? ++c : c;
    if (point)
        readDigits();
    digits.count = field.size() - (point ? 1 : 0);
    digits.decimals = static_cast<std::size_t>(end - fraction);
    return c == end && digits.count != 0;
}

// Reads a number of a sentence field, digits with at most one decimal
// point, into value, as strtod reads it; false for any other text. Inline
// and without an optional, so that a decoder's few short numbers cost no
// call and no round trip through the stack.
inline bool SentenceNumber(std::string_view field, double& value)
{
    // The quotient of exact digits by an exact power is the correctly
    // rounded value, the one strtod gives.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    FieldDigits digits;
    if (!ReadFieldDigits(field, digits))
        return false;
    if (digits.count > kExactDigits)
        return LongSentenceNumber(field, value);
    value = static_cast<double>(digits.whole);
    // A whole number needs no division; degrees are most often one.
    if (digits.decimals != 0)
        value /= kPowers[digits.decimals];
    return true;
}

// Whether the field is a number, as SentenceNumber reads it, below a whole
// limit under 10,000, without a division for most: of at most kExactDigits
// digits, a number below the limit lies further below it than half a step
// of its double, so its digits are compared with the limit's in whole
// numbers.
inline bool SentenceNumberBelow(std::string_view field, std::uint64_t limit)
{
    static constexpr auto kPowers = [] {
        std::array<std::uint64_t, kExactDigits + 1> powers{1};
        for (std::size_t k = 1; k < powers.size(); ++k)
            powers[k] = powers[k - 1] * 10;
        return powers;
    }();
    FieldDigits digits;
    if (!ReadFieldDigits(field, digits))
        return false;
    if (digits.count <= kExactDigits)
        return digits.whole < limit * kPowers[digits.decimals];
    double value;
    return LongSentenceNumber(field, value) && value < static_cast<double>(limit);
}

} // namespace morvane
