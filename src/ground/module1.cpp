/*
 * Small text helpers that cut comma lines into fields, pad text to a width, and rewrite a date or
 * a clock reading; MakeJulianParts pads its day number with PadText.
 */
#include "ground/module1.h"

#include "ground/formats.h"
#include "ground/text.h"

namespace morvane {

void SplitCommaFields(std::string_view line, std::vector<std::string>& fields, int& count)
{
    std::string field;
    int index = 0;
    count = 0;
    for (const char c : line) {
        if (c != ',') {
            field += c;
            continue;
        }
        if (index >= static_cast<int>(fields.size()))
            return;
        fields[static_cast<std::size_t>(index)] = std::move(field);
        // A moved-from string holds an unspecified value, so it is cleared before the next field
        // is gathered.
        field.clear();
        count = ++index;
    }
}

void PadText(std::string& text, int width, std::string_view side, std::string_view pad)
{
    const int n = width - static_cast<int>(text.size());
    if (n <= 0)
        return;
    const std::string s = ToUpper(side);
    char fill = 0;
    if (pad == "0")
        fill = '0';
    else if (pad == "S" || (pad == " " && s == "R"))
        fill = ' ';
    // A fill still 0 marks a pad that is not known here, which includes " " on the left.
    if (fill == 0)
        return;
    if (s == "L")
        text.insert(0, static_cast<std::size_t>(n), fill);
    else if (s == "R")
        text.append(static_cast<std::size_t>(n), fill);
}

std::string FormatNmeaDate(std::string_view compact)
{
    const bool shortYear = compact.size() <= 6;
    const std::string day = Left(compact, 2);
    // substr(2) would throw on a text of fewer than two characters, so a short one gets an empty
    // month.
    const std::string month = compact.size() > 2 ? Left(compact.substr(2), 2) : "";
    static const char* numbers[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    std::string name;
    for (int m = 0; m < 12; ++m)
        if (month == numbers[m])
            name = MonthAbbreviation(m + 1);
    return shortYear ? day + "-" + name + "-20" + Right(compact, 2) : day + "-" + name + "-" + Right(compact, 4);
}

JulianParts MakeJulianParts(LocalTime now, bool longForm)
{
    JulianParts parts;
    // All three parts come from the one reading, so they cannot fall on two sides of midnight.
    parts.date = std::chrono::floor<std::chrono::days>(now);
    parts.day = std::to_string(DayOfYear(now));
    PadText(parts.day, 3, "L", "0");
    parts.time = ReplaceAll(longForm ? FormatLongTime(now) : FormatShortTime(now), ":", "");
    return parts;
}

} // namespace morvane
