#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace gps_sim {

// Replaces the file so that a reader sees the old or the new content, never
// a part: a temporary file beside it, renamed over it. False with the
// reason in error.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text, std::string& error);

// Lines a broken feed might leave: junk bytes, a torn sentence, a long
// line. None holds "$GPGGA" or "$GPRMC".
std::string BrokenText(std::uint32_t seed);

} // namespace gps_sim
