/*
 * Reads a serial settings text by cutting it at commas, trimming the parts and checking each one,
 * so the caller gets a complete set of values or nothing.
 */
#include "ground/serial_settings.h"

#include "ground/text.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace morvane {

namespace {

std::optional<int> WholeNumber(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole part: "8x" stops early and fails on end, and a value too
    // large for int fails on ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<SerialSettings> ParseSerialSettings(const std::string& text)
{
    std::vector<std::string> parts = SplitAtCommas(text);
    // A trailing comma makes a fifth, empty part, so "4800,n,8,1," is refused.
    if (parts.size() != 4)
        return std::nullopt;
    for (std::string& part : parts)
        part = Trim(part);
    const auto baud = WholeNumber(parts[0]);
    const auto dataBits = WholeNumber(parts[2]);
    const auto stopBits = WholeNumber(parts[3]);
    const std::string parity =
        parts[1].size() == 1 ? std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(parts[1][0]))))
                             : "";
    // The empty parity needs its own test, because find of an empty string succeeds at 0.
    if (!baud || *baud <= 0 || !dataBits || *dataBits < 5 || *dataBits > 8 || !stopBits ||
        (*stopBits != 1 && *stopBits != 2) || parity.empty() || std::string("neoms").find(parity) == std::string::npos)
        return std::nullopt;
    return SerialSettings{*baud, parity[0], *dataBits, *stopBits};
}

} // namespace morvane
