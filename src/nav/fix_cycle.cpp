#include "nav/fix_cycle.h"

#include "ground/formats.h"

#include <chrono>
#include <cstdlib>

namespace morvane {

namespace {

constexpr int kDay = 24 * 60 * 60;

bool Digits(std::string_view text)
{
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// How far apart two times of day are, the shorter way round the clock.
int Apart(int a, int b)
{
    const int d = std::abs(a - b);
    return std::min(d, kDay - d);
}

} // namespace

std::optional<int> SecondsOfDay(std::string_view field)
{
    if (field.size() < 6 || !Digits(field.substr(0, 6)))
        return std::nullopt;
    auto two = [&](std::size_t at) { return (field[at] - '0') * 10 + (field[at + 1] - '0'); };
    const int h = two(0), m = two(2), s = two(4);
    // 60 is a leap second.
    if (h > 23 || m > 59 || s > 60)
        return std::nullopt;
    return h * 3600 + m * 60 + s;
}

std::optional<std::size_t> NearestInTime(std::string_view primaryTime, const std::vector<std::string>& times)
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

std::string ShiftDate(const std::string& date, int days)
{
    using namespace std::chrono;
    if (days == 0)
        return date;
    const auto dash1 = date.find('-');
    const auto dash2 = dash1 == std::string::npos ? std::string::npos : date.find('-', dash1 + 1);
    if (dash2 == std::string::npos || !Digits(date.substr(0, dash1)) || dash1 == 0 ||
        !Digits(date.substr(dash2 + 1)) || date.size() != dash2 + 5)
        return date;
    unsigned month = 0;
    for (int m = 1; m <= 12; ++m)
        if (date.substr(dash1 + 1, dash2 - dash1 - 1) == MonthAbbreviation(m))
            month = static_cast<unsigned>(m);
    const year_month_day ymd{year{std::stoi(date.substr(dash2 + 1))}, std::chrono::month{month},
                             day{static_cast<unsigned>(std::stoi(date.substr(0, dash1)))}};
    if (!ymd.ok())
        return date;
    return FormatDate(LocalTime{local_days{ymd} + std::chrono::days{days}});
}

} // namespace morvane
