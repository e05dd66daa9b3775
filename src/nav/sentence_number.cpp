#include "nav/sentence_number.h"

#include "ground/formats.h"

#include <charconv>
#include <cstdint>

namespace morvane {

namespace {

// Up to this many digits the whole of them is exact in a double, and so is
// every power of ten up to kExactPowers: their quotient is the correctly
// rounded value, the one strtod gives.
constexpr std::size_t kExactDigits = 15;
constexpr double kExactPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<double> SentenceNumber(std::string_view field)
{
    if (field.empty() || field == ".")
        return std::nullopt;
    std::uint64_t digits = 0;
    std::size_t point = std::string_view::npos;
    for (std::size_t k = 0; k < field.size(); ++k)
        if (IsDigit(field[k]))
            digits = digits * 10 + static_cast<std::uint64_t>(field[k] - '0');
        else if (field[k] == '.' && point == std::string_view::npos)
            point = k;
        else
            return std::nullopt;
    const std::size_t decimals = point == std::string_view::npos ? 0 : field.size() - point - 1;
    if (field.size() - (point == std::string_view::npos ? 0 : 1) <= kExactDigits)
        return static_cast<double>(digits) / kExactPowers[decimals];
    // Longer fields are read by the library; beyond the range of a double
    // the logger's own reading decides, as it always has.
    const char* const end = field.data() + field.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(field.data(), end, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return NumericValue(field);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace morvane
