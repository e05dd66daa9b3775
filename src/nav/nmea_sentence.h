#pragma once

#include "ground/platform/clock.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The fields of one sentence, views into its line, which must outlive them:
// 0 is the text before the first comma.
using SentenceFields = std::array<std::string_view, 21>;

// The fields DecodeSentences reads: 0 to 9 of either sentence.
constexpr std::size_t kDecodedFields = 10;

// Cuts the line at its commas into fields 0 to count - 1 (all of them by
// default), in place, and stops there; the text after the last comma is
// dropped and fields the line does not reach keep what they held. Fields
// are neither trimmed nor unquoted.
void SplitSentence(std::string_view line, SentenceFields& fields,
                   std::size_t count = std::tuple_size_v<SentenceFields>);

// Latitude and longitude as the sentence gives them, cut into degrees and
// minutes, with their hemisphere letters.
struct PositionParts {
    std::string latDegrees;
    std::string latMinutes;
    std::string lonDegrees;
    std::string lonMinutes;
    std::string latHemisphere = "N";
    std::string lonHemisphere = "W";
};

// Decimal degrees, latitude negative south and longitude negative west.
struct DecimalPosition {
    double latitude;
    double longitude;
};

// The position of the parts; nothing when a part is missing or cut short
// (two degree digits of latitude, three of longitude), a hemisphere
// letter is none of N, S, E, W, the minutes reach 60 or the position lies
// beyond 90 degrees of latitude or 180 of longitude.
std::optional<DecimalPosition> PositionOf(const PositionParts& parts);

// What one position file read decodes: the parts and the UTC date
// (dd-Mon-yyyy) and time (hh:mm:ss) texts; noFix says why the sentences
// give no live position, and is empty when they give one.
struct PositionFix {
    PositionParts parts;
    std::string date;
    std::string time;
    std::string noFix;
};

// Decodes the primary sentence, with the secondary one (null when the file
// has none) for the date where the primary has none, into fix; values a
// sentence does not give stay as they were. Identifiers match by their
// type, whatever the talker. A secondary of the same fix cycle taken just
// across midnight gives the primary's own date.
void DecodeSentences(std::string_view primaryId, std::string_view secondaryId, const SentenceFields& primary,
                     const SentenceFields* secondary, PositionFix& fix);

// The time of a decoded date text and time text, or nothing when they do
// not make a valid date and time.
std::optional<LocalTime> SentenceTime(std::string_view date, std::string_view time);

} // namespace morvane
