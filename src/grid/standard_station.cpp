/*
 * Turns a calculated line and station into the survey's standard ones by fixed ranges. The line
 * rule runs first, on the line text in exact tenths, and for some lines settles the station as
 * well. Otherwise the station rule takes over, using the rounded station, the rounded line and the
 * line just chosen. Values that no rule covers pass through as calculated.
 */
#include "grid/standard_station.h"

#include "ground/formats.h"

#include <string_view>

namespace morvane {

namespace {

// A calculated line text in tenths ("93.3" -> 933); -1 for a text not of
// the "##0.0" form, which no rule names.
int Tenths(std::string_view text)
{
    // Accepts one to four characters before the point and exactly one after it, with a leading
    // zero only as in "0.5"; a minus sign fails the digit check below.
    const auto point = text.find('.');
    if (point == std::string_view::npos || point == 0 || point > 4 || point + 2 != text.size() ||
        (text[0] == '0' && point > 1))
        return -1;
    int tenths = 0;
    for (const char c : text) {
        if (c == '.')
            continue;
        if (c < '0' || c > '9')
            return -1;
        tenths = tenths * 10 + (c - '0');
    }
    return tenths;
}

// "93.0 to 93.3", in tenths.
bool Between(int tenths, int from, int to) { return tenths >= from && tenths <= to; }

// The line rule, on the exact calculated line text. Returns true when the
// row also fixes the station (the station rule is then skipped).
bool SnapLine(const std::string& text, double c, std::string& line, std::string& station)
{
    auto fixBoth = [&](const char* l, const char* s) {
        line = l;
        station = s;
        return true;
    };
    // Whole tenths keep the range ends exact. The ranges leave gaps: 93.7 gives 937, which none
    // holds, so the line stays as calculated, as it does for -1.
    const int t = Tenths(text);
    if (Between(t, 930, 933))
        line = "93.3";
    else if (Between(t, 934, 936)) {
        if (c < 26.6)
            return fixBoth("93.4", "26.4");
        line = "93.3";
    } else if (Between(t, 898, 902))
        line = "90.0";
    else if (Between(t, 916, 918))
        return fixBoth("91.7", "26.4");
    else if (Between(t, 884, 886))
        return fixBoth("88.5", "30.1");
    else if (Between(t, 865, 870)) {
        if (c < 32.8)
            return fixBoth("86.8", "32.5");
        line = "86.7";
    } else if (Between(t, 853, 855))
        return fixBoth("85.4", "35.8");
    else if (Between(t, 830, 835))
        line = "83.3";
    else if (Between(t, 816, 820))
        return c > 44.5 ? fixBoth("81.8", "46.9") : fixBoth("81.7", "43.5");
    else if (Between(t, 798, 802))
        line = "80.0";
    else if (Between(t, 765, 770))
        line = "76.7";
    else if (Between(t, 731, 735))
        line = "73.3";
    else if (Between(t, 698, 702))
        line = "70.0";
    else if (Between(t, 666, 670))
        line = "66.7";
    else if (Between(t, 631, 634))
        line = "63.3";
    else if (Between(t, 599, 602))
        line = "60.0";
    else
        line = text;
    return false;
}

// The station rule, on the calculated station rounded to a whole number s.
std::string SnapStation(long long s, long long L, double c, const std::string& standardLine,
                        const std::string& calculated)
{
    switch (s) {
    case 27:
        return "26.7";
    case 28:
        return L == 90 && c < 27.9 ? "27.7" : "28.0";
    case 29:
        return "28.0";
    case 30:
    case 31:
        return "30.0";
    case 32:
    case 33:
        return "33.0";
    case 34:
    case 35:
    case 36:
        return "35.0";
    case 37:
    case 38:
        return "37.0";
    case 39:
        return L == 83 ? "39.4" : "40.0";
    case 40:
        return L == 83 && c < 40.3 ? "39.4" : "40.0";
    case 41:
        return "40.6";
    case 42:
        return "42.0";
    case 45:
        return "45.0";
    case 47:
        return "46.9";
    case 49:
        return "49.0";
    case 50:
        // This case reads the line SnapLine chose, so 79.8 counts as 80 but 80.4, which stays as
        // it is, does not.
        return NumericValue(standardLine) == 80 ? "50.5" : "50.0";
    case 51:
        return L == 80 && c < 50.8 ? "50.5" : "51.0";
    case 53:
    case 55:
    case 60:
    case 65:
    case 70:
    case 75:
    case 80:
    case 85:
    case 90:
    case 95:
    case 100:
    case 110:
    case 120:
        return std::to_string(s) + ".0";
    // Numbers without a case, such as 44 from 43.8, keep the calculated text.
    default:
        return calculated;
    }
}

} // namespace

void SnapToStandardStation(const std::string& calculatedLine, const std::string& calculatedStation, bool calculatedMode,
                           std::string& standardLine, std::string& standardStation)
{
    const long long L = RoundHalfEven(NumericValue(calculatedLine));
    const double c = NumericValue(calculatedStation);
    if (calculatedMode) {
        standardLine = calculatedLine;
        standardStation = calculatedStation;
        return;
    }
    if (SnapLine(calculatedLine, c, standardLine, standardStation))
        return;
    // SnapLine has set standardLine on every path by now, which SnapStation needs for its case 50.
    standardStation = SnapStation(RoundHalfEven(c), L, c, standardLine, calculatedStation);
}

} // namespace morvane
