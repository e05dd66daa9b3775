#include "nav/nmea_sentence.h"

#include "ground/formats.h"
#include "ground/text.h"
#include "ground/text.h"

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

// The date a secondary sentence gives, or nothing for another identifier.
std::optional<std::string> SecondaryDate(const std::string& secondaryId, const SentenceFields& secondary)
{
    if (secondaryId == "$GPZDA")
        return FormatNmeaDate(secondary[2] + secondary[3] + secondary[4]);
    if (secondaryId == "$GPRMC")
        return FormatNmeaDate(secondary[9]);
    return std::nullopt;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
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

bool DecodeSentences(const std::string& primaryId, const std::string& secondaryId, const SentenceFields& primary,
                     const SentenceFields& secondary, PositionFix& fix)
{
    PositionParts& p = fix.parts;
    if (primaryId == "$GPGGA") {
        fix.time = TimeText(primary[1]);
        CutDegrees(primary[2], 2, p.latDegrees, p.latMinutes);
        CutDegrees(primary[4], 3, p.lonDegrees, p.lonMinutes);
        if (auto date = SecondaryDate(secondaryId, secondary))
            fix.date = *date;
        return true;
    }
    if (primaryId == "$GPRMC") {
        fix.time = TimeText(primary[1]);
        fix.date = FormatNmeaDate(primary[9]);
        if (primary[3].size() < 2 || primary[5].size() < 3)
            return false;
        CutDegrees(primary[3], 2, p.latDegrees, p.latMinutes);
        CutDegrees(primary[5], 3, p.lonDegrees, p.lonMinutes);
        return true;
    }
    if (primaryId == "$GPWPL") {
        // A waypoint: latitude in field 1 and longitude in field 3, and no
        // time of its own, so the time and date come from the secondary
        // sentence as a GGA's date does.
        CutDegrees(primary[1], 2, p.latDegrees, p.latMinutes);
        CutDegrees(primary[3], 3, p.lonDegrees, p.lonMinutes);
        if (auto date = SecondaryDate(secondaryId, secondary)) {
            fix.date = *date;
            fix.time = TimeText(secondary[1]);
        }
        return true;
    }
    return true;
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
