#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

// The IPv4 addresses of one network, ADDRESS/BITS ("192.168.1.0/24"), or
// one address (ADDRESS, the same as ADDRESS/32).
struct AddressRange {
    std::uint32_t network = 0;
    int bits = 32;
};

// "192.168.1.0/24" -> its range; nothing when the text is no such range.
std::optional<AddressRange> ParseAddressRange(const std::string& text);

// A dotted IPv4 address, as a socket gives it ("10.1.2.3", also in its
// IPv6-mapped form "::ffff:10.1.2.3"); nothing for any other text.
std::optional<std::uint32_t> ParseIpv4(const std::string& text);

// True when the address is in one of the ranges, or when there are none.
bool SenderAllowed(const std::vector<AddressRange>& ranges, const std::string& address);

} // namespace morvane
