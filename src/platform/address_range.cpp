/*
 * Turns dotted IPv4 text into a 32-bit number, first part highest, and ADDRESS/BITS text into a
 * network and its prefix length. ParseAddressRange stores the network already masked, and
 * SenderAllowed relies on that when it compares a sender masked with the same bits.
 */
#include "platform/address_range.h"

#include <charconv>

namespace morvane {

namespace {

// Zero bits is a case of its own, as shifting a 32-bit value by 32 is undefined; 24 bits give
// 0xFFFFFF00.
std::uint32_t Mask(int bits) { return bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits); }

// A whole decimal number from 0 to `most`.
std::optional<unsigned> Decimal(const std::string& text, unsigned most)
{
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 3 || ec != std::errc() || end != text.data() + text.size() || value > most)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::uint32_t> ParseIpv4(const std::string& text)
{
    const std::string mapped = "::ffff:";
    const std::string dotted = text.rfind(mapped, 0) == 0 ? text.substr(mapped.size()) : text;
    std::uint32_t address = 0;
    std::size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        // The fourth part runs to the end of the text, so in "1.2.3.4.5" it is "4.5", which
        // Decimal refuses.
        const std::size_t dot = part < 3 ? dotted.find('.', start) : dotted.size();
        if (dot == std::string::npos)
            return std::nullopt;
        const auto value = Decimal(dotted.substr(start, dot - start), 255);
        if (!value)
            return std::nullopt;
        address = address << 8 | *value;
        start = dot + 1;
    }
    return address;
}

std::optional<AddressRange> ParseAddressRange(const std::string& text)
{
    const std::size_t slash = text.find('/');
    const auto address = ParseIpv4(text.substr(0, slash));
    if (!address)
        return std::nullopt;
    int bits = 32;
    if (slash != std::string::npos) {
        const auto value = Decimal(text.substr(slash + 1), 32);
        if (!value)
            return std::nullopt;
        bits = static_cast<int>(*value);
    }
    return AddressRange{*address & Mask(bits), bits};
}

bool SenderAllowed(const std::vector<AddressRange>& ranges, const std::string& address)
{
    if (ranges.empty())
        return true;
    // Once there are ranges, a sender that is not IPv4 text is refused.
    const auto sender = ParseIpv4(address);
    if (!sender)
        return false;
    for (const AddressRange& range : ranges)
        if ((*sender & Mask(range.bits)) == range.network)
            return true;
    return false;
}

} // namespace morvane
