#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace morvane {

namespace comma_search {

constexpr std::size_t kWordChars = 8;

// The high bit of every byte of the word that is a comma.
inline std::uint64_t CommaBytes(std::uint64_t word)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    const std::uint64_t zeroAtComma = word ^ 0x2C2C2C2C2C2C2C2C;
    return ~(((zeroAtComma & kLow7) + kLow7) | zeroAtComma | kLow7);
}

// Eight characters as one word, the first in the lowest byte.
inline std::uint64_t Word(const char* chars)
{
    std::uint64_t word;
    std::memcpy(&word, chars, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (std::size_t k = 0; k < kWordChars; ++k, word >>= 8)
            swapped = swapped << 8 | (word & 0xFF);
        word = swapped;
    }
    return word;
}

} // namespace comma_search

// Calls `cut` with the offset of each comma of the text in turn until it
// returns true. The commas of the logs' rows and of the receivers' sentences
// are found eight characters at a time: a start-up cuts every row of the
// cruise, and a poll every sentence, so.
template <typename Cut> void ForEachComma(std::string_view text, Cut cut)
{
    using namespace comma_search;
    std::size_t at = 0;
    for (; text.size() - at >= kWordChars; at += kWordChars)
        for (std::uint64_t commas = CommaBytes(Word(text.data() + at)); commas != 0; commas &= commas - 1)
            if (cut(at + (static_cast<std::size_t>(std::countr_zero(commas)) >> 3)))
                return;
    for (; at != text.size(); ++at)
        if (text[at] == ',' && cut(at))
            return;
}

} // namespace morvane
