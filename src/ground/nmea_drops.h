#pragma once

#include <array>
#include <cstddef>
#include <numeric>

namespace morvane {

// Why a piece of GPS input is not taken as a sentence.
enum class DropCause {
    NotNmea,     // no "$" or "!" with an address field, or not printable ASCII
    TooLong,     // a sentence or a datagram beyond its bound
    BadChecksum, // "*hh" that is not the sum of the sentence
    CutShort,    // no checksum and no line end after it: a fragment
};
constexpr std::size_t kDropCauses = 4;

// What was dropped, by cause.
struct DropCounts {
    std::array<long, kDropCauses> by{};
    void add(DropCause cause, long n = 1) { by[static_cast<std::size_t>(cause)] += n; }
    void add(const DropCounts& other)
    {
        for (std::size_t k = 0; k < kDropCauses; ++k)
            by[k] += other.by[k];
    }
    long total() const { return std::accumulate(by.begin(), by.end(), 0L); }
    long operator[](DropCause cause) const { return by[static_cast<std::size_t>(cause)]; }
    friend bool operator==(const DropCounts&, const DropCounts&) = default;
};

} // namespace morvane
