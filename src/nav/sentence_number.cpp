#include "nav/sentence_number.h"

#include "ground/formats.h"

#include <charconv>

namespace morvane {

bool LongSentenceNumber(std::string_view field, double& value)
{
    // Read by the library; beyond the range of a double the logger's own
    // reading decides, as it always has.
    const char* const end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        value = NumericValue(field);
        return true;
    }
    return error == std::errc() && stop == end;
}

} // namespace morvane
