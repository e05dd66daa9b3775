/*
 * Reads numbers out of loosely typed text and writes numbers, dates and times in fixed forms that
 * do not depend on the computer's locale. Number reading first gathers the usable characters and
 * then converts them; number writing rounds a string of decimal digits and places the point by
 * counting. The date and time writers split a time through ToCivil and pad its parts, and the
 * Julian event number is put together from the same pieces.
 */
#include "ground/formats.h"

#include "ground/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace morvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one to a string of decimal digits.
void Increment(std::string& digits)
{
    // Nines turn to zero from the right until a lower digit takes the carry: "1299" becomes
    // "1300". "999" runs out of digits and grows to "1000", so callers must take the size
    // afterwards.
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(0, 1, '1');
}

// Appends n with at least `width` digits, as "%0*d" writes it.
void AppendPadded(std::string& out, int n, int width)
{
    char digits[16];
    // Widened before the sign is turned, because negating the lowest int would overflow.
    const auto end = std::to_chars(digits, digits + sizeof digits, n < 0 ? -static_cast<long long>(n) : n).ptr;
    const auto count = static_cast<int>(end - digits);
    if (n < 0)
        out += '-';
    // The minus sign counts towards the width: -5 in width 4 is "-005".
    out.append(static_cast<std::size_t>(std::max(0, width - count - (n < 0))), '0');
    out.append(digits, end);
}

} // namespace

double NumericValue(std::string_view text)
{
    std::string number;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        // from_chars takes no leading plus, so only a minus is passed on.
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Blanks inside the number are skipped as well, so "32 45.5" reads as 3245.5.
        if (IsBlank(c))
            continue;
        if (IsDigit(c)) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        // The D exponent is rewritten as e for from_chars: "1.5D3" is 1500. A letter without
        // digits after it is dropped, so "2E" is 2.
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            exponent += text[j++];
        const std::size_t digitsStart = j;
        while (j < text.size() && IsDigit(text[j]))
            exponent += text[j++];
        if (j > digitsStart)
            number += exponent;
    }
    // Read as the "C" locale writes numbers, whatever the operator's locale;
    // a value beyond a double's range counts as none.
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc{} && std::isfinite(value) ? value : 0.0;
}

float SingleValue(std::string_view text)
{
    const double value = NumericValue(text);
    constexpr double top = std::numeric_limits<float>::max();
    if (value > top || value < -top)
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

long long RoundHalfEven(double value)
{
    // 2^63 is exact as a double; every double below it converts safely.
    constexpr double top = 9223372036854775808.0;
    if (std::isnan(value))
        return 0;
    if (value >= top)
        return std::numeric_limits<long long>::max();
    // The lowest long long is exactly -2^63, so that value itself may still be converted.
    if (value < -top)
        return std::numeric_limits<long long>::min();
    // nearbyint follows the current rounding mode, so halves go to even only with this mode set;
    // the caller's mode is put back afterwards.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return static_cast<long long>(rounded);
}

std::optional<long long> WholeNumberIn(double value, long long low, long long high)
{
    // The half on either side keeps values that may still round into the range, and the second
    // test decides. With high 60, 60.5 rounds to 60 and is kept; with high 59, 59.5 becomes 60 and
    // is refused.
    if (std::isnan(value) || value < static_cast<double>(low) - 0.5 || value > static_cast<double>(high) + 0.5)
        return std::nullopt;
    const long long whole = RoundHalfEven(value);
    if (whole < low || whole > high)
        return std::nullopt;
    return whole;
}

std::string FormatNumber(double value, std::string_view pattern)
{
    const auto pointAt = pattern.find('.');
    const std::string_view whole = pattern.substr(0, pointAt);
    // Only zeros count before the point, so "#" asks for no digit; after the point every character
    // counts as a decimal.
    const int intDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    const int decimals = pointAt == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - pointAt - 1);
    if (!std::isfinite(value))
        value = 0.0;

    // Fifteen significant digits, then decimal rounding of those digits, so
    // that a value written 0.05 rounds as 0.05 and not as its binary neighbour.
    // to_chars writes what "%.14e" would, without printf's cost on every poll:
    // "d.ddddddddddddddde+xx".
    char buffer[64];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
    // The fifteen digits without their point: 32.845678 gives 328456780000000 with exponent 1.
    char mantissa[15];
    mantissa[0] = buffer[0];
    std::memcpy(mantissa + 1, buffer + 2, sizeof mantissa - 1);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    // For 32.845678 and five decimals this is 1 + 1 + 5 = 7: the digits 3284567 are kept, the next
    // one, 8, rounds them up to 3284568, and the point placed five from the end gives 32.84568.
    const int total = exponent + 1 + decimals; // digits of value * 10^decimals
    const auto width = static_cast<std::size_t>(decimals + intDigits);
    std::string scaled;
    scaled.reserve(std::max<std::size_t>(width, static_cast<std::size_t>(std::max(total, 0))) + 1);
    if (value == 0.0 || total < 0) {
        scaled.assign(1, '0');
    } else if (total == 0) {
        // The first digit stands just behind the last decimal kept, so it alone decides: 0.06 with
        // one decimal becomes 0.1, while 0.04 becomes 0.0.
        scaled.assign(1, mantissa[0] >= '5' ? '1' : '0');
    } else if (total < static_cast<int>(sizeof mantissa)) {
        scaled.assign(mantissa, static_cast<std::size_t>(total));
        if (mantissa[total] >= '5')
            Increment(scaled);
    } else {
        // All fifteen digits are needed, so nothing is rounded and zeros fill the places beyond
        // them.
        scaled.assign(mantissa, sizeof mantissa);
        scaled.append(static_cast<std::size_t>(total) - sizeof mantissa, '0');
    }
    // Filling up to the width also ensures at least `decimals` digits, without which the
    // subtraction below would wrap. 7.5 in "000.00000" goes from 750000 to 00750000, written
    // 007.50000.
    if (scaled.size() < width)
        scaled.insert(0, width - scaled.size(), '0');
    const std::size_t integerEnd = scaled.size() - static_cast<std::size_t>(decimals);
    std::size_t integerStart = 0;
    while (static_cast<int>(integerEnd - integerStart) > std::max(intDigits, 1) && scaled[integerStart] == '0')
        ++integerStart;
    // A value that rounds to zero loses its sign: -0.000001 in "00.00000" is 00.00000.
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;
    std::string text;
    text.reserve(integerEnd - integerStart + static_cast<std::size_t>(decimals) + 3);
    if (value < 0 && !zero)
        text += '-';
    // A pattern without a zero before the point still gets one digit there: 0.5 in "#.0" is 0.5.
    if (integerEnd == integerStart)
        text += '0';
    text.append(scaled, integerStart, integerEnd - integerStart);
    if (decimals > 0)
        text.append(1, '.').append(scaled, integerEnd, std::string::npos);
    return text;
}

CivilTime ToCivil(LocalTime time)
{
    using namespace std::chrono;
    // floor goes to the earlier midnight even before 1970, so the remainder is never negative.
    const auto day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss hms{time - day};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            static_cast<int>(hms.seconds().count())};
}

LocalTime FromCivil(const CivilTime& c)
{
    using namespace std::chrono;
    const local_days day{year{c.year} / c.month / c.day};
    // Parts past their range run on: hour 24 is the next midnight, and 30 February 2026 is 2
    // March. The month itself must be 1 to 12.
    return day + hours{c.hour} + minutes{c.minute} + seconds{c.second};
}

int DayOfYear(LocalTime time)
{
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day ymd{day};
    // The difference counts from 0, so one is added: 1 January is 1 and 1 February is 32.
    return static_cast<int>((day - local_days{ymd.year() / January / 1}).count()) + 1;
}

std::string MonthAbbreviation(int month)
{
    return month >= 1 && month <= 12 ? std::string(kMonthNames[month - 1]) : "";
}

std::string FormatDate(LocalTime time)
{
    const CivilTime c = ToCivil(time);
    std::string text;
    text.reserve(12);
    AppendPadded(text, c.day, 2);
    text.append(1, '-').append(MonthAbbreviation(c.month)).append(1, '-');
    AppendPadded(text, c.year, 4);
    return text;
}

std::string FormatTime(LocalTime time)
{
    const CivilTime c = ToCivil(time);
    std::string text;
    text.reserve(8);
    AppendPadded(text, c.hour, 2);
    text += ':';
    AppendPadded(text, c.minute, 2);
    text += ':';
    AppendPadded(text, c.second, 2);
    return text;
}

std::string FormatLongTime(LocalTime time) { return FormatTime(time); }

std::string FormatShortTime(LocalTime time)
{
    const CivilTime c = ToCivil(time);
    std::string text;
    AppendPadded(text, c.hour, 2);
    text += ':';
    AppendPadded(text, c.minute, 2);
    return text;
}

std::size_t WriteNmeaDate(std::string_view compact, std::span<char, kNmeaDateChars> out)
{
    const bool shortYear = compact.size() <= 6;
    // substr throws when it starts past the end, so a text of two characters or fewer gives an
    // empty month.
    const std::string_view month = compact.size() > 2 ? compact.substr(2, 2) : std::string_view();
    const int number =
        month.size() == 2 && IsDigit(month[0]) && IsDigit(month[1]) ? (month[0] - '0') * 10 + (month[1] - '0') : 0;
    // Character by character: the parts are too short for a copy to pay.
    std::size_t length = 0;
    // Nothing checks the room in `out`: both forms come to at most 11 characters, 2+1+3+3+2 or
    // 2+1+3+1+4.
    auto put = [&](std::string_view part) {
        for (const char c : part)
            out[length++] = c;
    };
    put(compact.substr(0, 2));
    put("-");
    put(number >= 1 && number <= 12 ? kMonthNames[number - 1] : std::string_view());
    put(shortYear ? "-20" : "-");
    // The year is taken from the end: "050407" gives "-20" and "07", "05042007" gives "-" and
    // "2007". The minimum keeps a shorter text from wrapping the start position.
    put(compact.substr(compact.size() - std::min<std::size_t>(compact.size(), shortYear ? 2 : 4)));
    return length;
}

std::string FormatNmeaDate(std::string_view compact)
{
    std::array<char, kNmeaDateChars> out;
    // The array starts uninitialised, so only the returned length of it is copied.
    return std::string(out.data(), WriteNmeaDate(compact, out));
}

JulianParts MakeJulianParts(LocalTime now, bool longForm)
{
    JulianParts parts;
    // Date, day and time all come from the one `now`, so they cannot fall on different sides of
    // midnight.
    parts.date = std::chrono::floor<std::chrono::days>(now);
    parts.day = std::to_string(DayOfYear(now));
    PadText(parts.day, 3, "L", "0");
    parts.time = ReplaceAll(longForm ? FormatLongTime(now) : FormatShortTime(now), ":", "");
    return parts;
}

} // namespace morvane
