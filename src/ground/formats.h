#pragma once

#include "platform/clock.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

// The value of the number a text starts with, as the logger reads numbers
// out of its files and boxes: blanks are skipped, reading stops at the first
// character that cannot continue the number, and a text that does not start
// with a number is 0.
double NumericValue(std::string_view text);
// The text's number as the single-precision value line, station and MET
// numbers travel as (so 93.3 matches 93.30 and 60 matches 60.0); beyond a
// float's range, the infinity of its sign, where a plain conversion of such
// a value is undefined.
float SingleValue(std::string_view text);

// A whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values
// beyond the range of long long give its nearest end, NaN gives 0.
long long RoundHalfEven(double value);

// The rounded value when it lies within [low, high]; nothing for a value
// out of range (a garbled file: "2E57", "1e300") or NaN.
std::optional<long long> WholeNumberIn(double value, long long low, long long high);

// Fixed-point text for patterns such as "00.00000", "#000.00000" or "##0.0":
// at least as many integer digits as the pattern has zeros before the point
// (leading zeros added), exactly as many decimals as it has after, halves
// rounded away from zero, a minus sign in front of a negative value.
std::string FormatNumber(double value, std::string_view pattern);

struct CivilTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

CivilTime ToCivil(LocalTime time);
LocalTime FromCivil(const CivilTime& civil);
int DayOfYear(LocalTime time);

// The value of the `count` decimal digits at `at` of the text, which holds
// them; -1 when one is no digit. Inline: the NMEA reader's dates and times
// are read so on every read of the position file.
inline int DigitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t k = at; k < at + count; ++k) {
        const unsigned digit = static_cast<unsigned char>(text[k]) - static_cast<unsigned>('0');
        if (digit > 9)
            return -1;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// "Jan" ... "Dec"; empty outside 1 to 12.
std::string MonthAbbreviation(int month);
// The months' names as the logs write them.
inline constexpr std::string_view kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// 1 to 12 for "Jan" ... "Dec" as they stand; 0 for any other text. Inline,
// and letter by letter: the NMEA reader reads back so, on every read of the
// position file, the date text it has just written a letter at a time, and
// a read of two letters at once waits until both have left for the cache.
inline int MonthOfAbbreviation(std::string_view name)
{
    if (name.size() != 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        const std::string_view month = kMonthNames[m];
        if (month[0] == name[0] && month[1] == name[1] && month[2] == name[2])
            return m + 1;
    }
    return 0;
}

// "23-Dec-2026": the logger's date form ("dd-mmm-yyyy", "DD-MMM-YYYY").
std::string FormatDate(LocalTime time);
// "07:05:09", 24-hour ("HH:MM:SS").
std::string FormatTime(LocalTime time);
// The long time form of the logs and boxes: fixed 24-hour HH:MM:SS, so that
// every logging computer writes the same text whatever its regional settings.
std::string FormatLongTime(LocalTime time);
// The short time form: 24-hour HH:MM.
std::string FormatShortTime(LocalTime time);

// "050407" or "05042007" -> "05-Apr-2007"; an unknown month gives no name.
std::string FormatNmeaDate(std::string_view compact);
// The longest such text: "dd-Mon-yyyy".
constexpr std::size_t kNmeaDateChars = 11;
// The same date text, written into out; returns its length.
std::size_t WriteNmeaDate(std::string_view compact, std::span<char, kNmeaDateChars> out);

// The two halves of a Julian event number, from the computer clock as it runs.
struct JulianParts {
    LocalTime date;
    std::string day;  // day of the year, three digits: "032"
    std::string time; // "0905", or "090512" with the long form
};
// longForm: configuration line 20 in upper case is "LONG".
JulianParts MakeJulianParts(LocalTime now, bool longForm);

} // namespace morvane
