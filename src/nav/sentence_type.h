#pragma once

#include <cstddef>
#include <string_view>

namespace morvane {

// The type of a sentence identifier: "$GPGGA" -> "GGA", "$GNRMC" -> "RMC",
// a view into the identifier. Empty for an identifier that is no "$", a
// two-letter talker and a three-letter type, such as a proprietary "$PSXN".
std::string_view SentenceType(std::string_view identifier);

// Where the first sentence of the identifier's type starts in the line,
// whatever its talker (GP, GN, GL, GA, GB, BD, GQ ...); an identifier
// without a type is looked for as it stands. npos when there is none, and
// for an empty identifier.
std::size_t FindSentence(std::string_view line, std::string_view identifier);

inline bool HoldsSentence(std::string_view line, std::string_view identifier)
{
    return FindSentence(line, identifier) != std::string_view::npos;
}

// True when the identifier, with any talker, is of this type ("GGA").
inline bool IsOfType(std::string_view identifier, std::string_view type) { return SentenceType(identifier) == type; }

} // namespace morvane
