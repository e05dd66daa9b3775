#include "nav/fix_cycle.h"

#include "ground/formats.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace morvane {

namespace {

constexpr int kDay = 24 * 60 * 60;

// How far apart two times of day are, the shorter way round the clock.
int Apart(int a, int b)
{
    const int d = std::abs(a - b);
    return std::min(d, kDay - d);
}

// The date a compact date gives, read as its text reads: two digits of day
// and of month, and a year of the last two digits after 20 (six characters
// or fewer) or of the last four; nothing when that is no date.
std::optional<std::chrono::year_month_day> CompactDateValue(std::string_view compact)
{
    if (compact.size() < 4)
        return std::nullopt;
    const std::size_t yearDigits = compact.size() <= 6 ? 2 : 4;
    const int day = DigitsAt(compact, 0, 2), month = DigitsAt(compact, 2, 2);
    const int years = DigitsAt(compact, compact.size() - yearDigits, yearDigits);
    if (day < 0 || month < 0 || years < 0)
        return std::nullopt;
    const auto date = std::chrono::year{compact.size() <= 6 ? 2000 + years : years} / month / day;
    return date.ok() ? std::optional(date) : std::nullopt;
}

} // namespace

std::optional<int> SecondsOfDay(std::string_view field)
{
    if (field.size() < 6)
        return std::nullopt;
    const int h = DigitsAt(field, 0, 2), m = DigitsAt(field, 2, 2), s = DigitsAt(field, 4, 2);
    // 60 is a leap second.
    if (h < 0 || m < 0 || s < 0 || h > 23 || m > 59 || s > 60)
        return std::nullopt;
    return h * 3600 + m * 60 + s;
}

std::optional<std::size_t> NearestInTime(std::string_view primaryTime, std::span<const std::string_view> times)
{
    if (times.empty())
        return std::nullopt;
    const auto primary = SecondsOfDay(primaryTime);
    std::size_t best = times.size() - 1;
    if (!primary)
        return best;
    int bestApart = kDay;
    for (std::size_t k = 0; k < times.size(); ++k)
        if (const auto t = SecondsOfDay(times[k]); t && Apart(*t, *primary) <= bestApart) {
            bestApart = Apart(*t, *primary);
            best = k;
        }
    return best;
}

int DaysBetween(std::string_view secondaryTime, std::string_view primaryTime)
{
    // Sentences of one fix cycle mostly give the very same time; the first
    // six characters are all of it that counts, and six compare at once.
    constexpr std::size_t kTimeChars = 6;
    if (secondaryTime.size() >= kTimeChars && primaryTime.size() >= kTimeChars &&
        secondaryTime.substr(0, kTimeChars) == primaryTime.substr(0, kTimeChars))
        return 0;
    const auto secondary = SecondsOfDay(secondaryTime);
    const auto primary = SecondsOfDay(primaryTime);
    if (!secondary || !primary)
        return 0;
    const int d = *primary - *secondary;
    if (d > kDay / 2)
        return -1;
    if (d < -kDay / 2)
        return 1;
    return 0;
}

void WriteShiftedDate(std::string_view compact, int days, FieldText& date)
{
    if (days != 0)
        if (const auto ymd = CompactDateValue(compact)) {
            date.assign(FormatDate(LocalTime{std::chrono::local_days{*ymd} + std::chrono::days{days}}));
            return;
        }
    date.overwrite(
        [&](std::span<char, FieldText::kCapacity> out) { return WriteNmeaDate(compact, out.first<kNmeaDateChars>()); });
}

} // namespace morvane
