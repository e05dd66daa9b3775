#include "nav/nmea_sentence.h"

#include "ground/comma_search.h"
#include "ground/formats.h"
#include "nav/fix_cycle.h"
#include "nav/sentence_number.h"
#include "nav/sentence_type.h"

#include <algorithm>

namespace morvane {

namespace {

// "183001.00" -> "18:30:01", written over text; a field cut short gives
// what it has of each pair.
void WriteTime(std::string_view field, FieldText& text)
{
    text.overwrite([&](std::span<char, FieldText::kCapacity> out) {
        std::size_t length = 0;
        for (std::size_t at = 0; at < 6; at += 2) {
            if (at > 0)
                out[length++] = ':';
            for (std::size_t k = at; k < at + 2 && k < field.size(); ++k)
                out[length++] = field[k];
        }
        return length;
    });
}

// The first `width` characters are degrees, the rest minutes; a field
// shorter than that is both.
void CutDegrees(std::string_view field, std::size_t width, FieldText& degrees, FieldText& minutes)
{
    degrees.assign(field.substr(0, width));
    minutes.assign(field.size() < width ? field : field.substr(width));
}

void CutPosition(const SentenceFields& f, std::size_t latField, PositionParts& p)
{
    CutDegrees(f[latField], 2, p.latDegrees, p.latMinutes);
    p.latHemisphere.assign(f[latField + 1]);
    CutDegrees(f[latField + 2], 3, p.lonDegrees, p.lonMinutes);
    p.lonHemisphere.assign(f[latField + 3]);
}

bool CarriesDate(std::string_view type) { return type == "ZDA" || type == "RMC"; }

// The compact date (ddmmyy or ddmmyyyy) a secondary sentence of a type that
// carries a date gives, empty when it gives none; ZDA's day, month and year
// fields are joined in `joined`.
std::string_view CompactDate(std::string_view type, const SentenceFields& s, std::string& joined)
{
    if (type == "RMC")
        return s[9];
    if (s[2].empty() || s[3].empty() || s[4].empty())
        return {};
    joined.assign(s[2]).append(s[3]).append(s[4]);
    return joined;
}

// Says why the cycle gives no fix, unless an earlier reason was given.
void NoFix(PositionFix& fix, std::string_view why)
{
    if (fix.noFix.empty())
        fix.noFix.assign(why);
}

// "RMC status V", or "RMC status missing" for an empty field.
std::string RmcStatus(std::string_view status)
{
    return "RMC status " + std::string(status.empty() ? "missing" : status);
}

// The date of the primary's fix cycle from the secondary sentence; says in
// fix.noFix when the secondary gives none.
void DateFromSecondary(std::string_view secondaryId, const SentenceFields* secondary, std::string_view primaryTime,
                       PositionFix& fix)
{
    const std::string_view type = SentenceType(secondaryId);
    if (!CarriesDate(type))
        return;
    std::string joined;
    const std::string_view compact = secondary ? CompactDate(type, *secondary, joined) : std::string_view();
    if (compact.empty()) {
        NoFix(fix, "no date: no " + std::string(type) + " sentence with a date");
        return;
    }
    WriteShiftedDate(compact, DaysBetween((*secondary)[1], primaryTime), fix.date);
}

// The text's one character; none when it has more or fewer.
char Letter(const FieldText& text) { return text.size() == 1 ? text.view()[0] : '\0'; }

// One coordinate as the parts give it, its minutes still a text.
struct Coordinate {
    double degrees;
    std::string_view minutes;
};

// The coordinates of the parts; false when a part is missing, too long to
// hold or cut short (two degree digits of latitude, three of longitude), a
// hemisphere letter is none of N, S, E, W or the minutes reach 60.
bool ReadCoordinates(const PositionParts& p, Coordinate& latitude, Coordinate& longitude)
{
    const char north = Letter(p.latHemisphere), east = Letter(p.lonHemisphere);
    if (p.latDegrees.size() != 2 || p.lonDegrees.size() != 3 || p.latMinutes.cut() || p.lonMinutes.cut() ||
        (north != 'N' && north != 'S') || (east != 'E' && east != 'W'))
        return false;
    latitude.minutes = p.latMinutes;
    longitude.minutes = p.lonMinutes;
    return SentenceNumber(p.latDegrees, latitude.degrees) && SentenceNumberBelow(latitude.minutes, 60) &&
           SentenceNumber(p.lonDegrees, longitude.degrees) && SentenceNumberBelow(longitude.minutes, 60);
}

// In double, as the decimal degrees always were: a north-west fix keeps its
// single-precision value to the last digit. The minutes are known to be a
// number.
double Degrees(const Coordinate& c)
{
    double minutes = 0;
    SentenceNumber(c.minutes, minutes);
    return c.degrees + minutes / 60;
}

// Whether the coordinate's decimal degrees lie beyond the limit, mostly
// without the division: under 60 minutes add less than a degree, which the
// rounded sum takes at most up to the limit, and the sum never falls below
// the degrees; so only degrees within a degree below the limit need it.
bool Beyond(const Coordinate& c, double limit)
{
    if (c.degrees <= limit - 1)
        return false;
    return c.degrees > limit || Degrees(c) > limit;
}

// Whether the parts make a position, as PositionOf says, without working
// the position out.
bool IsPosition(const PositionParts& p)
{
    Coordinate latitude, longitude;
    return ReadCoordinates(p, latitude, longitude) && !Beyond(latitude, 90) && !Beyond(longitude, 180);
}

} // namespace

void SplitSentence(std::string_view line, SentenceFields& fields, std::size_t count)
{
    fields.line_ = line.data();
    fields.starts_[0] = 0;
    const std::size_t most = std::min(count, SentenceFields::kMost);
    std::size_t found = 0;
    // True when the fields are full.
    auto cut = [&](std::size_t comma) {
        fields.starts_[++found] = comma + 1;
        return found == most;
    };
    if (most != 0)
        ForEachComma(line, cut);
    fields.count_ = found;
}

std::optional<DecimalPosition> PositionOf(const PositionParts& p)
{
    Coordinate latitude, longitude;
    if (!ReadCoordinates(p, latitude, longitude) || Beyond(latitude, 90) || Beyond(longitude, 180))
        return std::nullopt;
    const double north = Degrees(latitude), east = Degrees(longitude);
    return DecimalPosition{Letter(p.latHemisphere) == 'S' ? -north : north,
                           Letter(p.lonHemisphere) == 'W' ? -east : east};
}

void DecodeSentences(std::string_view primaryId, std::string_view secondaryId, const SentenceFields& primary,
                     const SentenceFields* secondary, PositionFix& fix)
{
    PositionParts& p = fix.parts;
    const std::string_view type = SentenceType(primaryId);
    if (type == "GGA") {
        WriteTime(primary[1], fix.time);
        CutPosition(primary, 2, p);
        if (primary[6].empty() || primary[6] == "0")
            NoFix(fix, primary[6].empty() ? "GGA fix quality missing" : "GGA fix quality 0");
        // The receiver's own word on the cycle: an RMC of status V says the
        // fix is not valid, whatever the GGA beside it holds.
        if (secondary && IsOfType(secondaryId, "RMC") && (*secondary)[2] != "A")
            NoFix(fix, RmcStatus((*secondary)[2]));
        DateFromSecondary(secondaryId, secondary, primary[1], fix);
    } else if (type == "RMC") {
        WriteTime(primary[1], fix.time);
        CutPosition(primary, 3, p);
        if (primary[2] != "A")
            NoFix(fix, RmcStatus(primary[2]));
        if (primary[9].empty())
            NoFix(fix, "no date in the RMC sentence");
        else
            WriteShiftedDate(primary[9], 0, fix.date);
    } else if (type == "WPL") {
        // A waypoint: latitude in field 1 and longitude in field 3, and no
        // time of its own, so the time and date come from the secondary
        // sentence as a GGA's date does.
        CutPosition(primary, 1, p);
        if (secondary && CarriesDate(SentenceType(secondaryId)))
            WriteTime((*secondary)[1], fix.time);
        DateFromSecondary(secondaryId, secondary, secondary ? (*secondary)[1] : std::string_view(), fix);
    } else {
        return;
    }
    if (fix.noFix.empty() && !IsPosition(p))
        fix.noFix = "no valid position";
}

bool SentenceTime(std::string_view date, std::string_view time, LocalTime& at)
{
    using namespace std::chrono;
    // dd-Mon-yyyy (a one-digit day too) and hh:mm:ss.
    const std::size_t dash = date.size() == 10 ? 1 : 2;
    if ((date.size() != 10 && date.size() != 11) || date[dash] != '-' || date[dash + 4] != '-' || time.size() != 8 ||
        time[2] != ':' || time[5] != ':')
        return false;
    const int d = DigitsAt(date, 0, dash), y = DigitsAt(date, dash + 5, 4);
    const int h = DigitsAt(time, 0, 2), mi = DigitsAt(time, 3, 2), s = DigitsAt(time, 6, 2);
    const int month = MonthOfAbbreviation(date.substr(dash + 1, 3));
    if (d < 0 || y < 0 || h < 0 || mi < 0 || s < 0 || month == 0 || h > 23 || mi > 59 || s > 59)
        return false;
    const year_month_day ymd{year{y}, std::chrono::month{static_cast<unsigned>(month)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok())
        return false;
    at = local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

} // namespace morvane
