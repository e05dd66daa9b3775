#include "nav/nmea_sentence.h"

#include "ground/formats.h"
#include "ground/text.h"
#include "nav/fix_cycle.h"
#include "nav/sentence_type.h"

namespace morvane {

namespace {

// "183001.00" -> "18:30:01".
std::string TimeText(std::string_view field)
{
    auto part = [&](std::size_t at) { return at < field.size() ? std::string(field.substr(at, 2)) : std::string(); };
    return part(0) + ":" + part(2) + ":" + part(4);
}

// The first `width` characters are degrees, the rest minutes; a field
// shorter than that is both.
void CutDegrees(const std::string& field, std::size_t width, std::string& degrees, std::string& minutes)
{
    degrees = Left(field, width);
    minutes = field.size() < width ? field : field.substr(width);
}

void CutPosition(const SentenceFields& f, std::size_t latField, PositionParts& p)
{
    CutDegrees(f[latField], 2, p.latDegrees, p.latMinutes);
    p.latHemisphere = f[latField + 1];
    CutDegrees(f[latField + 2], 3, p.lonDegrees, p.lonMinutes);
    p.lonHemisphere = f[latField + 3];
}

// The compact date (ddmmyy or ddmmyyyy) a secondary sentence gives, empty
// when it gives none; nothing for a type that carries no date.
std::optional<std::string> CompactDate(const std::string& type, const SentenceFields& s)
{
    if (type == "ZDA")
        return s[2].empty() || s[3].empty() || s[4].empty() ? "" : s[2] + s[3] + s[4];
    if (type == "RMC")
        return s[9];
    return std::nullopt;
}

// The date of the primary's fix cycle from the secondary sentence; says in
// fix.noFix when the secondary gives none.
void DateFromSecondary(const std::string& secondaryId, const SentenceFields* secondary,
                       std::string_view primaryTime, PositionFix& fix)
{
    const std::string type = SentenceType(secondaryId);
    if (type != "ZDA" && type != "RMC")
        return;
    const std::string compact = secondary ? CompactDate(type, *secondary).value_or("") : "";
    if (compact.empty()) {
        fix.noFix = "no date: no " + type + " sentence with a date";
        return;
    }
    fix.date = ShiftDate(FormatNmeaDate(compact), DaysBetween((*secondary)[1], primaryTime));
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A number of the sentence: digits with at most one decimal point.
std::optional<double> Number(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find('.') != text.rfind('.') || text == ".")
        return std::nullopt;
    return NumericValue(text);
}

} // namespace

void SplitSentence(std::string_view line, SentenceFields& fields)
{
    std::size_t start = 0;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos)
            return;
        fields[index] = std::string(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<DecimalPosition> PositionOf(const PositionParts& p)
{
    if (p.latDegrees.size() != 2 || p.lonDegrees.size() != 3)
        return std::nullopt;
    const auto latDegrees = Number(p.latDegrees), latMinutes = Number(p.latMinutes);
    const auto lonDegrees = Number(p.lonDegrees), lonMinutes = Number(p.lonMinutes);
    if (!latDegrees || !latMinutes || !lonDegrees || !lonMinutes || *latMinutes >= 60 || *lonMinutes >= 60)
        return std::nullopt;
    if ((p.latHemisphere != "N" && p.latHemisphere != "S") || (p.lonHemisphere != "E" && p.lonHemisphere != "W"))
        return std::nullopt;
    // In double, as the decimal degrees always were: a north-west fix keeps
    // its single-precision value to the last digit.
    const double latitude = *latDegrees + *latMinutes / 60;
    const double longitude = *lonDegrees + *lonMinutes / 60;
    if (latitude > 90 || longitude > 180)
        return std::nullopt;
    return DecimalPosition{p.latHemisphere == "S" ? -latitude : latitude,
                           p.lonHemisphere == "W" ? -longitude : longitude};
}

void DecodeSentences(const std::string& primaryId, const std::string& secondaryId, const SentenceFields& primary,
                     const SentenceFields* secondary, PositionFix& fix)
{
    PositionParts& p = fix.parts;
    const std::string type = SentenceType(primaryId);
    if (type == "GGA") {
        fix.time = TimeText(primary[1]);
        CutPosition(primary, 2, p);
        if (primary[6].empty() || primary[6] == "0")
            fix.noFix = "GGA fix quality " + (primary[6].empty() ? std::string("missing") : "0");
        else
            DateFromSecondary(secondaryId, secondary, primary[1], fix);
    } else if (type == "RMC") {
        fix.time = TimeText(primary[1]);
        CutPosition(primary, 3, p);
        if (primary[2] != "A")
            fix.noFix = "RMC status " + (primary[2].empty() ? std::string("missing") : primary[2]);
        else if (primary[9].empty())
            fix.noFix = "no date in the RMC sentence";
        else
            fix.date = FormatNmeaDate(primary[9]);
    } else if (type == "WPL") {
        // A waypoint: latitude in field 1 and longitude in field 3, and no
        // time of its own, so the time and date come from the secondary
        // sentence as a GGA's date does.
        CutPosition(primary, 1, p);
        if (secondary && CompactDate(SentenceType(secondaryId), *secondary))
            fix.time = TimeText((*secondary)[1]);
        DateFromSecondary(secondaryId, secondary, secondary ? (*secondary)[1] : "", fix);
    } else {
        return;
    }
    if (fix.noFix.empty() && !PositionOf(p))
        fix.noFix = "no valid position";
}

std::optional<LocalTime> SentenceTime(const std::string& date, const std::string& time)
{
    using namespace std::chrono;
    // dd-Mon-yyyy (a one-digit day too) and hh:mm:ss.
    const auto dash1 = date.find('-');
    const auto dash2 = dash1 == std::string::npos ? std::string::npos : date.find('-', dash1 + 1);
    if (dash2 == std::string::npos || time.size() != 8 || time[2] != ':' || time[5] != ':')
        return std::nullopt;
    const std::string dayText = date.substr(0, dash1);
    const std::string monthText = date.substr(dash1 + 1, dash2 - dash1 - 1);
    const std::string yearText = date.substr(dash2 + 1);
    const std::string hh = time.substr(0, 2), mm = time.substr(3, 2), ss = time.substr(6, 2);
    if (!AllDigits(dayText) || dayText.size() > 2 || !AllDigits(yearText) || yearText.size() != 4 || !AllDigits(hh) ||
        !AllDigits(mm) || !AllDigits(ss))
        return std::nullopt;
    int month = 0;
    for (int m = 1; m <= 12; ++m)
        if (monthText == MonthAbbreviation(m))
            month = m;
    const year_month_day ymd{year{std::stoi(yearText)}, std::chrono::month{static_cast<unsigned>(month)},
                             day{static_cast<unsigned>(std::stoi(dayText))}};
    const int h = std::stoi(hh), mi = std::stoi(mm), s = std::stoi(ss);
    if (month == 0 || !ymd.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

} // namespace morvane
