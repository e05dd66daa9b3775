#pragma once

#include "platform/clock.h"
#include "nav/field_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The fields of one sentence, found in its line, which must outlive them:
// 0 is the text before the first comma, and the text after the last comma
// is no field. Only where each field starts is kept, so that a split writes
// one number for each comma it finds.
class SentenceFields {
public:
    static constexpr std::size_t kMost = 21;

    // The field as a view into the line; empty for one the split did not reach.
    std::string_view operator[](std::size_t k) const
    {
        return k < count_ ? std::string_view(line_ + starts_[k], starts_[k + 1] - 1 - starts_[k]) : std::string_view();
    }
    std::size_t size() const { return count_; }

private:
    friend void SplitSentence(std::string_view line, SentenceFields& fields, std::size_t count);

    const char* line_ = nullptr;
    // Where field k starts; the field ends at the comma before starts_[k + 1].
    std::array<std::size_t, kMost + 1> starts_;
    std::size_t count_ = 0;
};

// The fields DecodeSentences reads: 0 to 9 of either sentence.
constexpr std::size_t kDecodedFields = 10;

// Cuts the line at its commas into fields 0 to count - 1 (all of them by
// default) and stops there; fields are neither trimmed nor unquoted.
void SplitSentence(std::string_view line, SentenceFields& fields, std::size_t count = SentenceFields::kMost);

// Latitude and longitude as the sentence gives them, cut into degrees and
// minutes, with their hemisphere letters.
struct PositionParts {
    FieldText latDegrees;
    FieldText latMinutes;
    FieldText lonDegrees;
    FieldText lonMinutes;
    FieldText latHemisphere{"N"};
    FieldText lonHemisphere{"W"};
};

// Decimal degrees, latitude negative south and longitude negative west.
struct DecimalPosition {
    double latitude;
    double longitude;
};

// The position of the parts; nothing when a part is missing, too long to
// hold or cut short (two degree digits of latitude, three of longitude), a
// hemisphere letter is none of N, S, E, W, the minutes reach 60 or the
// position lies beyond 90 degrees of latitude or 180 of longitude.
std::optional<DecimalPosition> PositionOf(const PositionParts& parts);

// What one position file read decodes: the parts and the UTC date
// (dd-Mon-yyyy) and time (hh:mm:ss) texts; noFix says why the sentences
// give no live position, and is empty when they give one.
struct PositionFix {
    PositionParts parts;
    FieldText date;
    FieldText time;
    std::string noFix;
};

// Decodes the primary sentence, with the secondary one (null when the file
// has none) for the date where the primary has none, into fix; values a
// sentence does not give stay as they were. Identifiers match by their
// type, whatever the talker. A secondary of the same fix cycle taken just
// across midnight gives the primary's own date. A cycle without a fix
// (GGA quality 0, an RMC of status V beside it or primary) still gives its
// time and date.
void DecodeSentences(std::string_view primaryId, std::string_view secondaryId, const SentenceFields& primary,
                     const SentenceFields* secondary, PositionFix& fix);

// The time of a decoded date text and time text, in at; false when they do
// not make a valid date and time.
bool SentenceTime(std::string_view date, std::string_view time, LocalTime& at);

} // namespace morvane
