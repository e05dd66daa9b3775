#pragma once

#include "ground/platform/clock.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The fields of one sentence: 0 is the text before the first comma.
using SentenceFields = std::array<std::string, 21>;

// Cuts the line at its commas into fields 0 to 20, in place; the text after
// the last comma is dropped and a 22nd field is not stored. Fields are
// neither trimmed nor unquoted.
void SplitSentence(std::string_view line, SentenceFields& fields);

// Latitude and longitude as the sentence gives them, cut into degrees and
// minutes. Hemisphere letters are not read: north and west throughout.
struct PositionParts {
    std::string latDegrees;
    std::string latMinutes;
    std::string lonDegrees;
    std::string lonMinutes;
};

// What one position file read decodes: the parts and the UTC date
// (dd-Mon-yyyy) and time (hh:mm:ss) texts.
struct PositionFix {
    PositionParts parts;
    std::string date;
    std::string time;
};

// Decodes the primary sentence, with the secondary one for the date where
// the primary has none, into fix; values a sentence does not give stay as
// they were. False when a field cannot be cut (the read then fails).
bool DecodeSentences(const std::string& primaryId, const std::string& secondaryId, const SentenceFields& primary,
                     const SentenceFields& secondary, PositionFix& fix);

// The time of a decoded date text and time text, or nothing when they do
// not make a valid date and time.
std::optional<LocalTime> SentenceTime(const std::string& date, const std::string& time);

} // namespace morvane
