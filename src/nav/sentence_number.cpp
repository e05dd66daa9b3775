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
    if (field.empty() || field == ".")
        return std::nullopt;
    std::uint64_t digits = 0;
    const char* point = nullptr;
    const char* const end = field.data() + field.size();
    for (const char* c = field.data(); c != end; ++c) {
        const unsigned digit = static_cast<unsigned char>(*c) - static_cast<unsigned>('0');
        if (digit < 10)
            digits = digits * 10 + digit;
        else if (*c == '.' && point == nullptr)
            point = c;
        else
            return std::nullopt;
    }
    const std::size_t decimals = point == nullptr ? 0 : static_cast<std::size_t>(end - point - 1);
    if (field.size() - (point == nullptr ? 0 : 1) <= kExactDigits)
        return static_cast<double>(digits) / kExactPowers[decimals];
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
