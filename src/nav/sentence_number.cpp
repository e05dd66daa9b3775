#include "nav/sentence_number.h"

#include "ground/formats.h"

#include <charconv>
#include <cstdint>

namespace morvane {

namespace {

// Up to this many digits make a whole number that a double holds exactly, as
// it does every power of ten they may need: their quotient is then the
// correctly rounded value, the one strtod gives.
constexpr std::size_t kExactDigits = 15;
constexpr double kExactPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

std::optional<double> SentenceNumber(std::string_view field)
{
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
        return std::nullopt;
    if (count <= kExactDigits) {
        const auto whole = static_cast<double>(digits);
        // A whole number needs no division; degrees are most often one.
        return fraction == end ? whole : whole / kExactPowers[end - fraction];
    }
    // Longer fields are read by the library; beyond the range of a double
    // the logger's own reading decides, as it always has.
    double value = 0;
    const auto [stop, error] = std::from_chars(field.data(), end, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return NumericValue(field);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace morvane
